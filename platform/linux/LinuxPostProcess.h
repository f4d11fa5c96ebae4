// Post-processing of the GL view: the scene drawn into an off-screen buffer
// and composited to the screen through up to five effects, 0 dynamic light,
// 1 bloom, 2 monochrome, 3 colour modulation, 4 screen warp. Bloom and light
// work at one eighth of the buffer's size; the chain ping-pongs between the
// two full-size buffers and writes its last step straight to the screen.
//
// The sizes, the chain and the warp mesh are plain functions (tested without
// GL); LinuxPostProcess holds the GL buffers and draws.
#pragma once

#include <cstdint>
#include <vector>

#include "Shared/BrannicEngine2/MthUtil.h"

constexpr int kPPEffectCount = 5;
enum PPEffect : int { kPPDynamicLight = 0, kPPBloom = 1, kPPMonochrome = 2, kPPColourMod = 3, kPPScreenWarp = 4 };
constexpr int kPPScreen = -1;              // the chain's target: the screen's frame buffer

// The effects' records, as SetPPEffect copies them from the caller.
// PPRecordFromValues fills effect e's record from numbers given in field
// order (the input script's "effect" line); false for a bad effect.
bool PPRecordFromValues(int effect, const std::vector<float>& values, void* record);
struct PPDynamicLightData {
    float ambient[4] = {0.2f, 0.2f, 0.2f, 0.4f};
    float intensity = 1.2f;
    int32_t blurPasses = 0;
};
struct PPBloomData {
    float intensity = 1.0f;
    float threshold = 0.4f;
    int32_t blurPasses = 2;
};
struct PPMonochromeData {
    float saturation = 1.0f;
};
struct PPColourModData {
    float colour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
struct PPScreenWarpData {
    int32_t cell = 48;                     // pixels
    int32_t originX = 0;
    int32_t originY = 0;
    int32_t width = 1024;
    int32_t height = 1024;
};
constexpr size_t kPPRecordMaxSize = 24;
static_assert(sizeof(PPDynamicLightData) == 24 && sizeof(PPBloomData) == 12 && sizeof(PPMonochromeData) == 4 &&
              sizeof(PPColourModData) == 16 && sizeof(PPScreenWarpData) == 20);

// The buffers' sizes for a screen: the post-processing textures (each side
// rounded up to a power of two), the effect textures (an eighth), the share
// of the texture the scene covers (u, v) and the effect region (fxW, fxH).
struct PPSizes {
    int ppWidth = 0, ppHeight = 0;
    int fxWidth = 0, fxHeight = 0;
    float u = 0.0f, v = 0.0f;
    float fxRegionWidth = 0.0f, fxRegionHeight = 0.0f;
};
PPSizes PPSizesFor(int backingWidth, int backingHeight);

// One step of the chain over effects 1 to 4: the effect drawn from a source
// buffer into a target buffer (0 or 1) or the screen (kPPScreen).
struct PPChainStep {
    int effect;
    int source;
    int target;
};
std::vector<PPChainStep> PPChain(const bool enabled[kPPEffectCount]);

// The warp mesh: columns x rows vertices, a triangle strip of indices that
// runs left to right on every row with repeated indices joining the rows.
struct PPWarpMesh {
    int columns = 0, rows = 0;
    std::vector<float> positions;          // pairs, pixels
    std::vector<float> texCoords;          // pairs, recomputed every warp draw
    std::vector<float> texCoordOffsets;    // pairs, in units of the mesh's extent; zero when made
    std::vector<uint16_t> indices;
};
// False (the mesh empty) for a record whose mesh would have fewer than two
// columns or rows, or more vertices than 16-bit indices reach.
bool PPWarpMeshMake(const PPScreenWarpData& record, PPWarpMesh& mesh);
// The texture coordinates of the mesh under a projection, with the scene's share u, v.
void PPWarpTexCoords(PPWarpMesh& mesh, const PPScreenWarpData& record, const Matrix43& projection, float u, float v);

class BrannicEngine;

class LinuxPostProcess {
public:
    LinuxPostProcess() = default;
    ~LinuxPostProcess();
    LinuxPostProcess(const LinuxPostProcess&) = delete;
    LinuxPostProcess& operator=(const LinuxPostProcess&) = delete;

    // Makes the buffers for a screen of that many pixels (a remake keeps the
    // records and remakes the warp mesh); false when GL refuses them.
    bool Create(int backingWidth, int backingHeight);
    void Destroy();
    bool Exists() const { return m_FrameBuffer[0] != 0; }

    // Sets one effect; nothing for e outside 0-4 or without buffers.
    void SetEffect(int effect, bool on, const void* record);
    bool IsEffectOn(int effect) const { return effect >= 0 && effect < kPPEffectCount && m_bEnabled[effect]; }
    bool AreEffectsActive() const;         // any of effects 1 to 4
    const PPSizes& GetSizes() const { return m_Sizes; }
    uint32_t GetTexture(int buffer) const { return buffer == 0 || buffer == 1 ? m_Texture[buffer] : 0; }
    uint32_t GetFrameBuffer(int buffer) const { return buffer == 0 || buffer == 1 ? m_FrameBuffer[buffer] : 0; }
    PPWarpMesh* GetWarpMesh() { return m_Warp.indices.empty() ? nullptr : &m_Warp; }
    const PPScreenWarpData& GetWarpRecord() const { return m_WarpData; }
    const void* GetRecord(int effect) const;   // null for e outside 0-4

    // The frame: whether the scene goes to buffer 0, then the composite onto
    // the screen's frame buffer. projection: the view's current one.
    bool RedirectScene(int refractionObjectsLastFrame);
    void Composite(BrannicEngine& engine, uint32_t screenFrameBuffer, const Matrix43& projection);

private:
    void MakeRecords();
    bool MakeTarget(int width, int height, uint32_t& texture, uint32_t& frameBuffer);
    void CreateScreenWarpBuffers();
    void DestroyScreenWarpBuffers();
    void RenderBloomFX(int source);
    void RenderDynamicLightFX(BrannicEngine& engine);
    void Blur(int passes);
    void DrawQuad(int kind, uint32_t texture, const float* parameter, const float* colour);
    void DrawWarp(BrannicEngine& engine, uint32_t texture, const Matrix43& projection);

    PPSizes m_Sizes;
    int m_iBackingWidth = 0, m_iBackingHeight = 0;
    uint32_t m_FrameBuffer[2] = {0, 0};
    uint32_t m_Texture[2] = {0, 0};
    uint32_t m_FXFrameBuffer[2] = {0, 0};
    uint32_t m_FXTexture[2] = {0, 0};
    bool m_bEnabled[kPPEffectCount] = {};
    bool m_bRecordsMade = false;
    bool m_bSceneRedirected = false;
    PPDynamicLightData m_LightData;
    PPBloomData m_BloomData;
    PPMonochromeData m_MonochromeData;
    PPColourModData m_ColourModData;
    PPScreenWarpData m_WarpData;
    PPWarpMesh m_Warp;
    uint32_t m_WarpPositionVBO = 0, m_WarpTexCoordVBO = 0, m_WarpIndexVBO = 0;
};
