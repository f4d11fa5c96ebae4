// A textured band between two points, optionally tiled along its length and
// scrolling (the trails of people on the park map).
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/GameObject.h"

class GameObjectBeam : public GameObject {
public:
    GameObjectBeam();
    ~GameObjectBeam() override;

    void Draw() override;
    bool Update(float dt) override;
    void DrawLightPass(float intensity) override;
    void CreateDefaultShader() override;

    void SetTexture(DataTexture* texture);
    void SetRegion(int region);
    void SetStartPoint(const Vector3& point);
    void SetEndPoint(const Vector3& point);
    void SetWidth(float halfWidth);
    void SetScrollSpeed(float uPerSecond) { m_fScrollSpeed = uPerSecond; }
    void SetAdditiveBlend(bool on) { m_bAdditive = on; }
    void SetTileScale(float scale);
    void SetTileAlongLength(bool on);
    const float* GetVertices() const { return m_aVertices; }
    const float* GetTexCoords() const { return m_aTexCoords; }
    // Rebuilds what is marked dirty (drawing does it too).
    void Refresh();

private:
    bool CanDraw() const;
    void UpdateGeometry();
    void UpdateTexCoords();
    void MovedEnds();

    float m_aVertices[8] = {};
    float m_aTexCoords[8] = {};
    bool m_bGeometryDirty = false;
    bool m_bTexCoordsDirty = false;
    int32_t m_iRegion = 0;
    Vector3 m_vStart;
    Vector3 m_vEnd;
    float m_fLength = 0.0f;
    float m_fTileScale = 1.0f;             // repetitions per region width of length
    float m_fWidth = 0.0f;                 // half the band's width
    bool m_bAdditive = false;
    float m_fScrollSpeed = 0.0f;
    float m_fScrollOffset = 0.0f;
    bool m_bTileAlongLength = true;
    float m_aLightVertices[8] = {};
    float m_fLightIntensity = 0.0f;
    BEShader* m_pLightShader = nullptr;
};
