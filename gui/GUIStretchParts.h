// What the frame view and the bar view share: an image stretched from one
// texture region in parts, with its own colour, size, center, can-scale
// flags, owned shader and world-space vertices. kVertices is the number of
// vertices of all parts (two triangles each).
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIManager.h"
#include "gui/GUIOwnedShader.h"
#include "gui/GUIReaders.h"

class DataTexture;

template <int kVertices> class GUIStretchParts {
public:
    explicit GUIStretchParts(const Matrix43* identity) : m_pIdentity(identity) { CreateShader(); }
    GUIStretchParts(const GUIStretchParts&) = delete;
    GUIStretchParts& operator=(const GUIStretchParts&) = delete;

    // The vertices are already on the screen: the transform is the identity.
    void CreateShader() { m_Shader.Create(vertices, texCoords, m_pIdentity, m_aDrawColour); }
    // The new shader takes the bindings it lacks from the current one.
    void SetShader(BEShader* shader, bool owns) { m_Shader.Set(shader, owns); }
    BEShader* GetShader() const { return m_Shader.Get(); }

    // Stores the size; false when everything was already so.
    bool SetSizeAndCenter(const Vector2* center, float newWidth, float newHeight, bool scaleWidth, bool scaleHeight)
    {
        const Vector2 newCenter = center != nullptr ? *center : this->center;
        if (hasSize && newWidth == width && newHeight == height && newCenter.x == this->center.x
            && newCenter.y == this->center.y && scaleWidth == canScaleWidth && scaleHeight == canScaleHeight)
            return false;
        width = newWidth;
        height = newHeight;
        this->center = newCenter;
        canScaleWidth = scaleWidth;
        canScaleHeight = scaleHeight;
        hasSize = true;
        return true;
    }

    void SetColour(const float* rgba)
    {
        if (rgba != nullptr)
            for (int i = 0; i < 4; ++i)
                colour[i] = rgba[i];
    }

    // Local vertices (all zero: nothing shows) moved onto the screen.
    void ToWorld(const Matrix43& world)
    {
        for (int i = 0; i < kVertices; ++i) {
            Vector2 p{vertices[2 * i], vertices[2 * i + 1]};
            MthMatrix34_TransformPoint2(world, p);
            vertices[2 * i] = p.x;
            vertices[2 * i + 1] = p.y;
        }
    }
    void ClearVertices()
    {
        for (float& v : vertices)
            v = 0.0f;
    }

    // Whether the owner may draw at all: the colour's alpha gates everything.
    bool IsShown(float masterAlpha) const { return masterAlpha != 0.0f && colour[3] != 0.0f; }
    // Draws the parts as a triangle list with the colour (alpha times the master alpha).
    void Draw(float masterAlpha)
    {
        if (texture == nullptr || g_pEngine == nullptr)
            return;
        for (int i = 0; i < 3; ++i)
            m_aDrawColour[i] = colour[i];
        m_aDrawColour[3] = colour[3] * masterAlpha;
        g_pEngine->DrawWithShader(kPrimTriangles, kVertices, m_Shader.Get(), texture);
    }
    void WidenBounds(Vector2& min, Vector2& max) const
    {
        if (hasSize)
            GUIBoundsOfPoints(vertices, kVertices, &min, &max, false);
    }
    bool ContainsPoint(const Vector2& point) const
    {
        return GUIManager::PointInTriangleStrip(point, vertices, kVertices * 2);
    }

    float colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    DataTexture* texture = nullptr;          // not owned
    int32_t region = -1;
    float vertices[kVertices * 2] = {};
    float texCoords[kVertices * 2] = {};
    float width = 0.0f;
    float height = 0.0f;
    Vector2 center;
    bool canScaleWidth = true;
    bool canScaleHeight = true;
    bool hasSize = false;

private:
    const Matrix43* m_pIdentity;
    GUIOwnedShader m_Shader;
    float m_aDrawColour[4] = {};
};
