// The base of everything the engine draws from its lists: its list node and
// place, a 3x4 transform, a colour with alpha, a texture, an optional owned
// shader and a small fade machine. It draws nothing itself.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/BELinkedList.h"
#include "Shared/BrannicEngine2/MthUtil.h"

class BEShader;
class DataTexture;

enum DrawableKind : int32_t {
    kDrawablePlain = 0, kDrawableSprite = 1, kDrawableBeam = 2, kDrawableText = 3, kDrawableGUI = 4,
};

class GameObject {
public:
    GameObject();
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    virtual void Draw() {}
    virtual bool Update(float dt);             // false when the object deleted itself
    virtual void DrawLightPass(float /*intensity*/) {}
    virtual void DrawRefraction(int /*buffer*/, const Matrix43& /*transform*/, float /*uScale*/, float /*vScale*/) {}
    virtual Matrix43* GetTransform() { return &m_Transform; }
    virtual void SetAlpha(float alpha) { m_Colour[3] = alpha; }
    virtual void SetShader(BEShader* shader, bool owned);
    virtual void CreateDefaultShader() {}
    virtual void SetTag(bool tag) { m_bTag = tag; }
    virtual bool GetTag() const { return m_bTag; }
    virtual void PrepareFadeIn();
    virtual void PrepareFadeOut();
    virtual void ApplyFade();

    // Starts a fade of duration seconds after delay seconds; the object
    // fades to 1 (in) or to 0 (out), and with destroyWhenFaded a finished
    // fade-out removes it.
    void StartFade(bool fadeIn, float delay, float duration, bool destroyWhenFaded);

    void SetPosition(float x, float y, float z) { MthMatrix34_SetTranslationXYZ(m_Transform, x, y, z); }
    void SetPositionV(const Vector3& p) { MthMatrix34_SetTranslation3(m_Transform, p); }
    void GetPosition(Vector3& out) const { MthMatrix34_GetTranslation3(m_Transform, out); }
    // Where an object animation moves the object from: its placement (a GUI
    // object answers with its layout position, which its own transform holds).
    virtual Vector2 GetObjectAnimBase() const
    {
        Vector2 position;
        MthMatrix34_GetTranslation2(m_Transform, position);
        return position;
    }
    void SetColourRGBA(float r, float g, float b, float a);
    void SetColour(const float colour[4]);
    void GetColour(float* out) const;
    float GetAlpha() const { return m_Colour[3]; }
    void SetListPlace(int slot, int layer) { m_iListSlot = slot; m_iLayer = layer; }
    int GetListSlot() const { return m_iListSlot; }
    int GetLayer() const { return m_iLayer; }
    void SetListKind(int kind) { m_iListKind = kind; }
    int GetListKind() const { return m_iListKind; }
    int GetDrawableKind() const { return m_iDrawableKind; }
    bool IsRefraction() const { return m_bRefraction; }
    void SetRefraction(bool on) { m_bRefraction = on; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool IsVisible() const { return m_bVisible; }
    void SetLightScale(float scale) { m_fLightScale = scale; }
    BEShader* GetShader() const { return m_pShader; }
    DataTexture* GetTexture() const { return m_pTexture; }
    BELinkedListNode* GetNode() { return &m_Node; }

protected:
    // Makes an owned BEShaderTexColor over the quad the default shader of
    // sprites and beams draws.
    void CreateQuadShader(const float* vertices, const float* texCoords);
    // Moves a texture-coordinate offset by speed x dt and wraps it into -max..max.
    static void ScrollOffset(float& offset, float speed, float dt, float maximum);

    BELinkedListNode m_Node;
    int32_t m_iDrawableKind = kDrawablePlain;
    int32_t m_iListKind = 0;
    Matrix43 m_Transform;
    float m_Colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* m_pTexture = nullptr;          // not owned
    int32_t m_iListSlot = -1;
    int32_t m_iLayer = -1;
    bool m_bTag = false;
    BEShader* m_pShader = nullptr;
    bool m_bOwnsShader = true;
    float m_fFadeDelay = 0.0f;                  // seconds
    float m_fFadeDuration = 0.0f;
    float m_fFadeRemaining = 0.0f;
    bool m_bFadingIn = false;
    bool m_bDestroyWhenFaded = false;
    float m_fFadeStartAlpha = 0.0f;
    float m_fLightScale = 0.0f;                 // 0: nothing in the light pass
    bool m_bRefraction = false;
    bool m_bVisible = true;
};
