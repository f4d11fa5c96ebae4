// The texture resource: one GL texture (made through the engine's platform
// operations), the size of the image inside it, its pixel format and its
// table of regions (sprite frames, glyphs, interface pieces).
#pragma once

#include <cstdint>

#include "Shared/BrannicEngine2/DataTypes/DataBase.h"

class TiXmlDocument;
class TiXmlElement;

// Pixel formats.
enum TexturePixelFormat : int32_t {
    kPixelNone = 0,
    kPixelRGBA8888 = 1,
    kPixelRGBA4444 = 2,
    kPixelRGB565 = 3,
    kPixelRGBA5551 = 4,
    kPixelA8 = 5,
    kPixelPVRTC4 = 6,
    kPixelRGB888 = 7,
};

// Bytes of one pixel of a format; 0 for PVRTC and unknown formats.
int TexturePixelBytes(int format);

// One region: corners 0 (left, lower), 1 (right, lower), 2 (left, upper),
// 3 (right, upper) as (u, v) pairs in triangle-strip order, where "upper" is
// nearer the image's first row; then the size in pixels the region stands
// for and the displacement of the trimmed region inside it.
struct sTextureRegion {
    float corners[8];
    float sourceWidth;
    float sourceHeight;
    float offsetX;
    float offsetY;
};
static_assert(sizeof(sTextureRegion) == 12 * sizeof(float));

constexpr int kMaxPlistRegions = 1024; // the most regions a region file of either format gives

class DataTexture : public DataBase {
public:
    DataTexture();
    ~DataTexture() override;

    // Makes (or remakes) the GL texture; pixels may be null (an empty texture).
    void CreateGLTexture(const void* pixels, int format, int textureWidth, int textureHeight, bool defaultRegion,
                         float imageWidth, float imageHeight);
    void SetFormatAndSize(int format, float imageWidth, float imageHeight);
    void SetFilter(int minMode, int magMode);     // 0 linear, 1 nearest, 2 mipmapped (min) / linear (mag)
    void MakeGridRegions(int columns, int rows);
    void SetGridRegions(int columns, int rows) { MakeGridRegions(columns, rows); }
    DataTexture* Unload() { return this; }
    // Sets the fractions of the texture the image covers (a loader that
    // decodes now and uploads later).
    void SetMaxUV(float maxU, float maxV) { m_fMaxU = maxU; m_fMaxV = maxV; }

    bool GetTexCoordsForReg(float* out, int index) const;
    bool GetTexOffsetForReg(float* out, int index) const;
    float GetRegWidth(int index) const;
    float GetRegHeight(int index) const;
    float GetRegSourceWidth(int index) const;
    float GetRegSourceHeight(int index) const;
    const sTextureRegion* GetRegion(int index) const;   // null when out of range
    int GetRegionCount() const { return m_iRegionCount; }
    uint32_t GetTextureID() const { return m_uTexture; }
    int GetPixelFormat() const { return m_iPixelFormat; }
    void SetPixelFormat(int format) { m_iPixelFormat = format; }
    float GetMaxU() const { return m_fMaxU; }
    float GetMaxV() const { return m_fMaxV; }
    float GetImageWidth() const { return m_fImageWidth; }
    float GetImageHeight() const { return m_fImageHeight; }
    bool IsDoubleResolution() const { return GetFileVariant() == 1 || GetFileVariant() == 3; }

    // Region files (the "regionInfo" format and the property-list format).
    void LoadRegionFile(const char* path);
    void LoadRegions(TiXmlDocument& document);
    void ParseXMLRegion(TiXmlElement* root);
    void ParsePlistRegion(TiXmlElement* root);

private:
    bool CheckIndex(int index, const char* operation) const;
    void SetRegions(sTextureRegion* regions, int count);
    void DeleteGLTexture();

    uint32_t m_uTexture = 0;
    int32_t m_iPixelFormat = kPixelNone;
    float m_fImageWidth = 0.0f;
    float m_fImageHeight = 0.0f;
    float m_fMaxU = 0.0f;
    float m_fMaxV = 0.0f;
    sTextureRegion* m_pRegions = nullptr;
    int32_t m_iRegionCount = 0;
};
