// DataTexture: the GL texture through the engine's platform operations, its
// grid regions and the region queries.
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"

// Owns one GL texture and a table of regions cut from the image inside it. CreateGLTexture
// replaces the texture through g_pEngine, settles the image size and the fractions of the texture
// it covers, and can then lay a one-cell grid over the image. MakeGridRegions derives its cells
// from those values, so they must be set first. The region queries check the index and, for width
// and height, turn texture coordinates back into pixels.
int TexturePixelBytes(int format)
{
    switch (format) {
    case kPixelRGBA8888: return 4;
    case kPixelRGBA4444:
    case kPixelRGB565:
    case kPixelRGBA5551: return 2;
    case kPixelA8: return 1;
    case kPixelRGB888: return 3;
    default: return 0;
    }
}

DataTexture::DataTexture()
{
    m_iKind = kDataKindTexture;
}

DataTexture::~DataTexture()
{
    DeleteGLTexture();
    delete[] m_pRegions;
}

void DataTexture::DeleteGLTexture()
{
    if (m_uTexture == 0)
        return;
    if (g_pEngine != nullptr) {
        // GL may give a deleted number to a later texture, so the engine must not go on holding
        // this one as bound.
        if (g_pEngine->GetBoundTexture() == m_uTexture)
            g_pEngine->SetBoundTexture(0);
        g_pEngine->GfxDeleteTexture(m_uTexture);
    }
    m_uTexture = 0;
}

void DataTexture::CreateGLTexture(const void* pixels, int format, int textureWidth, int textureHeight,
                                  bool defaultRegion, float imageWidth, float imageHeight)
{
    DeleteGLTexture();
    if (g_pEngine != nullptr)
        m_uTexture = g_pEngine->GfxGenTexture();
    // Also reached without an engine, which is why g_pEngine can be used unchecked further down.
    // The old texture is already gone, but format, image size and regions keep their values.
    if (m_uTexture == 0) {
        DebugLog("ERROR: Failed to generate OGL Texture");
        return;
    }
    if (format < kPixelRGBA8888 || format > kPixelRGB888) {
        std::printf("broken pixel format!\n");
    } else {
        // Negative sizes count as 0, so the conversion to size_t cannot wrap to a huge number.
        const size_t texels = static_cast<size_t>(textureWidth > 0 ? textureWidth : 0)
                            * static_cast<size_t>(textureHeight > 0 ? textureHeight : 0);
        // PVRTC4 packs two texels into a byte, which TexturePixelBytes cannot express: 512 by 512
        // texels take 131072 bytes.
        const size_t bytes = format == kPixelPVRTC4 ? texels / 2 : texels * static_cast<size_t>(TexturePixelBytes(format));
        if (!g_pEngine->GfxTexImage(m_uTexture, format, textureWidth, textureHeight, pixels, bytes))
            DebugLog("Texture Create GL Error!");
    }
    m_iPixelFormat = format;
    // Fractions already set, by SetMaxUV or an earlier call, take precedence over the size
    // arguments: a 512 wide texture with max U 0.75 holds an image 384 wide. Otherwise the
    // fractions follow from the arguments, 384 / 512 = 0.75.
    if (m_fMaxU != 0.0f || m_fMaxV != 0.0f) {
        m_fImageWidth = static_cast<float>(textureWidth) * m_fMaxU;
        m_fImageHeight = static_cast<float>(textureHeight) * m_fMaxV;
    } else {
        m_fImageWidth = imageWidth;
        m_fImageHeight = imageHeight;
        m_fMaxU = textureWidth > 0 ? imageWidth / static_cast<float>(textureWidth) : 0.0f;
        m_fMaxV = textureHeight > 0 ? imageHeight / static_cast<float>(textureHeight) : 0.0f;
    }
    // Comes last because the grid reads the fractions and image size set above.
    if (defaultRegion)
        MakeGridRegions(1, 1);
}

void DataTexture::SetFormatAndSize(int format, float imageWidth, float imageHeight)
{
    m_iPixelFormat = format;
    m_fImageWidth = imageWidth;
    m_fImageHeight = imageHeight;
}

void DataTexture::SetFilter(int minMode, int magMode)
{
    if (g_pEngine != nullptr && m_uTexture != 0)
        g_pEngine->GfxSetTextureFilter(m_uTexture, minMode, magMode);
}

// Takes ownership of the array, which must come from new[], and frees the table before it;
// pointers from GetRegion are then invalid.
void DataTexture::SetRegions(sTextureRegion* regions, int count)
{
    delete[] m_pRegions;
    m_pRegions = regions;
    m_iRegionCount = regions != nullptr ? count : 0;
}

// Cells are numbered row by row from the image's first row: in a grid of 4 columns and 2 rows,
// index 5 is row 1, column 1. A count of 0 or less leaves the old table in place.
void DataTexture::MakeGridRegions(int columns, int rows)
{
    if (columns <= 0 || rows <= 0)
        return;
    // The trailing parentheses zero the array, which gives the cells an offset of 0.
    auto* regions = new sTextureRegion[static_cast<size_t>(columns) * static_cast<size_t>(rows)]();
    // Divides the part the image covers, not the whole texture: max U 0.75 over 4 columns gives
    // 0.1875, so column 1 runs from 0.1875 to 0.375.
    const float cellWidth = m_fMaxU / static_cast<float>(columns);
    const float cellHeight = m_fMaxV / static_cast<float>(rows);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            sTextureRegion& r = regions[i * columns + j];
            const float left = static_cast<float>(j) * cellWidth;
            const float right = static_cast<float>(j + 1) * cellWidth;
            const float upper = static_cast<float>(i) * cellHeight;
            const float lower = static_cast<float>(i + 1) * cellHeight;
            const float corners[8] = {left, lower, right, lower, left, upper, right, upper};
            std::memcpy(r.corners, corners, sizeof corners);
            r.sourceWidth = m_fImageWidth / static_cast<float>(columns);
            r.sourceHeight = m_fImageHeight / static_cast<float>(rows);
        }
    SetRegions(regions, columns * rows);
}

bool DataTexture::CheckIndex(int index, const char* operation) const
{
    // Both bounds: a negative index would read before the table.
    if (index >= 0 && index < m_iRegionCount)
        return true;
    DebugLog("DataTexture: %s() RegIndex %d too large in %s", operation, index, GetFileName());
    return false;
}

// Unlike the queries below, a bad index is not logged here.
const sTextureRegion* DataTexture::GetRegion(int index) const
{
    return index >= 0 && index < m_iRegionCount ? &m_pRegions[index] : nullptr;
}

bool DataTexture::GetTexCoordsForReg(float* out, int index) const
{
    if (!CheckIndex(index, "GetTexCoordsForReg"))
        return false;
    // A null out turns the call into a plain index check.
    if (out != nullptr)
        std::memcpy(out, m_pRegions[index].corners, sizeof m_pRegions[index].corners);
    return true;
}

bool DataTexture::GetTexOffsetForReg(float* out, int index) const
{
    if (!CheckIndex(index, "GetTexOffsetForReg"))
        return false;
    if (out != nullptr) {
        out[0] = m_pRegions[index].offsetX;
        out[1] = m_pRegions[index].offsetY;
    }
    return true;
}

// Image width over max U gives back the texture width, which the region's u span then scales: 384
// / 0.75 = 512, and a span of 0.1875 is 96 pixels. The test for 0 avoids dividing by it before the
// fractions are set.
float DataTexture::GetRegWidth(int index) const
{
    if (!CheckIndex(index, "GetRegWidth") || m_fMaxU == 0.0f)
        return 0.0f;
    const float* c = m_pRegions[index].corners;
    return std::fabs(m_fImageWidth / m_fMaxU * (c[2] - c[0]));
}

float DataTexture::GetRegHeight(int index) const
{
    if (!CheckIndex(index, "GetRegHeight") || m_fMaxV == 0.0f)
        return 0.0f;
    const float* c = m_pRegions[index].corners;
    // c[3] is the lower v and c[5] the upper one; fabs keeps the height positive for a region
    // stored upside down.
    return std::fabs(m_fImageHeight / m_fMaxV * (c[3] - c[5]));
}

// The size the region stands for before trimming, which may exceed GetRegWidth.
float DataTexture::GetRegSourceWidth(int index) const
{
    return CheckIndex(index, "GetRegSourceWidth") ? m_pRegions[index].sourceWidth : 0.0f;
}

float DataTexture::GetRegSourceHeight(int index) const
{
    return CheckIndex(index, "GetRegSourceHeight") ? m_pRegions[index].sourceHeight : 0.0f;
}
