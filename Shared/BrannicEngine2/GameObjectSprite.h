// A game object drawing one textured quad: one region of a DataTexture at a
// size, around the region's pivot, in the object's transform and colour. It
// scrolls its texture coordinates, plays sprite animations and follows
// object animations. The particle and every GUI object build on it.
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/GameObject.h"

class DataAnimSet;
class DataObjectAnimSet;
class ObjectAnimController;
class SpriteAnimController;

class GameObjectSprite : public GameObject {
public:
    GameObjectSprite();
    ~GameObjectSprite() override;

    void Draw() override;
    bool Update(float dt) override;
    void DrawLightPass(float intensity) override;
    void DrawRefraction(int buffer, const Matrix43& transform, float uScale, float vScale) override;
    void CreateDefaultShader() override;
    virtual void SetTexture(DataTexture* texture);
    virtual void SetHalfTexelInset(bool inset) { m_bHalfTexelInset = inset; }
    virtual bool GetHalfTexelInset() const { return m_bHalfTexelInset; }
    virtual void AnimationSetDisplayedRegion(int region, bool resize);
    virtual int GetDisplayedRegion() const { return m_iRegion; }
    virtual void UpdateTexCoords();
    virtual void UpdateGeometry();
    virtual void ResetSizeToRegion();
    virtual bool UpdateObjectAnim(float dt);

    void SetAdditiveBlend(bool on) { m_bAdditive = on; }
    void SetPremultipliedAlpha(bool on) { m_bPremultiplied = on; }
    void SetSize(float width, float height);
    void SetDisplaySize(float width, float height) { SetSize(width, height); }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    void SetTexScrollSpeed(float uPerSecond, float vPerSecond);
    void SetTexOffset(float u, float v);
    float GetTexOffsetU() const { return m_fTexOffsetU; }
    float GetTexOffsetV() const { return m_fTexOffsetV; }
    void SetAnimSet(DataAnimSet* set);
    void PlayAnim(const char* name, bool resize, bool destroyWhenDone);
    void SetObjectAnimSet(DataObjectAnimSet* set);
    bool PlayObjectAnim(const char* name);
    bool IsObjectAnimPlaying() const;
    SpriteAnimController* GetSpriteAnim() const { return m_pSpriteAnim; }
    // Corners in triangle-strip order: 0 bottom-left, 1 bottom-right, 2 top-left, 3 top-right.
    const float* GetVertices() const { return m_aVertices; }
    const float* GetTexCoords() const { return m_aTexCoords; }

protected:
    // Rebuilds texture coordinates and geometry when marked dirty.
    void RefreshDirty();
    void ApplyBlend();

    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    bool m_bAdditive = false;
    bool m_bPremultiplied = false;
    float m_fScrollSpeedU = 0.0f;
    float m_fScrollSpeedV = 0.0f;
    float m_fTexOffsetU = 0.0f;
    float m_fTexOffsetV = 0.0f;
    bool m_bTexCoordsDirty = false;
    bool m_bGeometryDirty = false;
    bool m_bHalfTexelInset = false;
    float m_fPivotX = 0.0f;
    float m_fPivotY = 0.0f;
    int32_t m_iRegion = 0;
    SpriteAnimController* m_pSpriteAnim = nullptr;
    ObjectAnimController* m_pObjectAnim = nullptr;
    float m_aVertices[8] = {};
    float m_aTexCoords[8] = {};
    float m_aLightVertices[8] = {};
    Matrix43 m_LightTransform{};
    float m_fLightIntensity = 0.0f;
    BEShader* m_pLightShader = nullptr;
};
