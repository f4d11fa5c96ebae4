// Post-processing: sizes, chain and warp mesh, then the GL buffers and the
// composite.
#include "platform/linux/LinuxPostProcess.h"

#include <GLES2/gl2.h>

#include <cstring>
#include <type_traits>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/GLUtils.h"

namespace {
// Applies to each side, so a pass over an effect texture fills one sixty-fourth of the pixels of a
// full-size one.
constexpr int kFXDivisor = 8;
// Indexed by effect number, so the order has to follow PPEffect. SetEffect copies exactly this
// many bytes from the caller's record.
constexpr size_t kRecordSizes[kPPEffectCount] = {sizeof(PPDynamicLightData), sizeof(PPBloomData),
                                                 sizeof(PPMonochromeData), sizeof(PPColourModData),
                                                 sizeof(PPScreenWarpData)};
constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
// Four x, y, z corners of a triangle strip in clip space, bottom left first. DrawQuad lists its
// texture coordinates in the same corner order.
constexpr float kScreenQuad[12] = {-1, -1, 0, 1, -1, 0, -1, 1, 0, 1, 1, 0};

// Column-major orthographic box 0..width, 0..height, -1..1.
void OrthoBox(float width, float height, float out[16])
{
    std::memcpy(out, kIdentity, sizeof kIdentity);
    // x becomes 2x / width - 1: in a box 240 wide, 0 goes to -1, 120 to 0 and 240 to 1.
    out[0] = 2.0f / width;
    out[5] = 2.0f / height;
    out[10] = -1.0f;
    out[12] = -1.0f;
    out[13] = -1.0f;
}
} // namespace

bool PPRecordFromValues(int effect, const std::vector<float>& values, void* record)
{
    if (effect < 0 || effect >= kPPEffectCount || record == nullptr)
        return false;
    // Start from the defaults; the numbers given replace fields from the first.
    PPDynamicLightData light;
    PPBloomData bloom;
    PPMonochromeData monochrome;
    PPColourModData colourMod;
    PPScreenWarpData warp;
    const size_t count = values.size();
    // The field arrives by reference, so its plain type is needed for the cast. An integer field
    // drops the fraction: 3.9 blur passes become 3.
    auto take = [&values, count](size_t at, auto& field) {
        if (at < count)
            field = static_cast<std::remove_reference_t<decltype(field)>>(values[at]);
    };
    switch (effect) {
    case kPPDynamicLight:
        for (size_t i = 0; i < 4; ++i)
            take(i, light.ambient[i]);
        take(4, light.intensity);
        take(5, light.blurPasses);
        std::memcpy(record, &light, sizeof light);
        break;
    case kPPBloom:
        take(0, bloom.intensity);
        take(1, bloom.threshold);
        take(2, bloom.blurPasses);
        std::memcpy(record, &bloom, sizeof bloom);
        break;
    case kPPMonochrome:
        take(0, monochrome.saturation);
        std::memcpy(record, &monochrome, sizeof monochrome);
        break;
    case kPPColourMod:
        for (size_t i = 0; i < 4; ++i)
            take(i, colourMod.colour[i]);
        std::memcpy(record, &colourMod, sizeof colourMod);
        break;
    // Only the screen warp gets here, since the range check has turned away every other number.
    default:
        take(0, warp.cell);
        take(1, warp.originX);
        take(2, warp.originY);
        take(3, warp.width);
        take(4, warp.height);
        std::memcpy(record, &warp, sizeof warp);
        break;
    }
    return true;
}

// Sizes, chain, mesh ----------------------------------------------------------------

PPSizes PPSizesFor(int backingWidth, int backingHeight)
{
    // A 1920 x 1080 screen gives 2048 x 2048 buffers and 256 x 256 effect textures. The scene then
    // covers u = 0.9375 and v = 0.527 of a texture, and the effect region is 240 x 135.
    PPSizes sizes;
    sizes.ppWidth = backingWidth;
    sizes.ppHeight = backingHeight;
    MthNextPowerOfTwo(sizes.ppWidth);
    MthNextPowerOfTwo(sizes.ppHeight);
    sizes.fxWidth = sizes.ppWidth / kFXDivisor;
    sizes.fxHeight = sizes.ppHeight / kFXDivisor;
    // Guards the divisions; without a usable size u, v and the region stay 0.
    if (sizes.ppWidth > 0 && sizes.ppHeight > 0) {
        sizes.u = static_cast<float>(backingWidth) / static_cast<float>(sizes.ppWidth);
        sizes.v = static_cast<float>(backingHeight) / static_cast<float>(sizes.ppHeight);
    }
    sizes.fxRegionWidth = sizes.u * static_cast<float>(sizes.fxWidth);
    sizes.fxRegionHeight = sizes.v * static_cast<float>(sizes.fxHeight);
    return sizes;
}

// Dynamic light is no step of the chain, because Composite blends it into buffer 0 beforehand; the
// first step therefore reads buffer 0. With bloom, monochrome and warp on, the steps are bloom 0
// to 1, monochrome 1 to 0 and warp 0 to the screen. A lone effect goes from 0 straight to the
// screen.
std::vector<PPChainStep> PPChain(const bool enabled[kPPEffectCount])
{
    std::vector<PPChainStep> steps;
    int source = 0;
    int lastTarget = 0;
    for (int effect = kPPBloom; effect < kPPEffectCount; ++effect) {
        if (!enabled[effect])
            continue;
        bool higher = false;
        for (int later = effect + 1; later < kPPEffectCount; ++later)
            higher = higher || enabled[later];
        // The source is the last target, so taking the other buffer keeps a step from reading the
        // texture it is drawing into, which GL leaves undefined.
        const int target = higher ? 1 - lastTarget : kPPScreen;
        steps.push_back({effect, source, target});
        if (target == kPPScreen)
            break;
        lastTarget = target;
        source = target;
    }
    return steps;
}

// The default record, 1024 pixels in cells of 48, gives 1024 / 48 + 1 = 22 columns and as many
// rows: 484 vertices and 21 * 46 = 966 indices. The mesh is emptied first, so a refused record
// leaves nothing of the old one behind.
bool PPWarpMeshMake(const PPScreenWarpData& record, PPWarpMesh& mesh)
{
    mesh = PPWarpMesh();
    if (record.width < 1 || record.height < 1 || record.cell < 1)
        return false;
    const int columns = record.width / record.cell + 1;
    const int rows = record.height / record.cell + 1;
    // One column or row has no extent to spread the texture over.
    if (columns < 2 || rows < 2 || static_cast<long>(columns) * rows > 65536)
        return false;
    mesh.columns = columns;
    mesh.rows = rows;
    mesh.positions.resize(static_cast<size_t>(columns * rows) * 2);
    mesh.texCoords.assign(mesh.positions.size(), 0.0f);
    mesh.texCoordOffsets.assign(mesh.positions.size(), 0.0f);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            const size_t at = static_cast<size_t>(i * columns + j) * 2;
            mesh.positions[at] = static_cast<float>(record.originX + j * record.cell);
            mesh.positions[at + 1] = static_cast<float>(record.originY + i * record.cell);
        }
    // Each strip between two rows takes two indices per column, plus one extra at its start and
    // one at its end.
    mesh.indices.reserve(static_cast<size_t>((rows - 1) * (2 * columns + 2)));
    for (int i = 0; i + 1 < rows; ++i) {
        const auto top = static_cast<uint16_t>(i * columns);
        const auto bottom = static_cast<uint16_t>((i + 1) * columns);
        const bool even = i % 2 == 0;
        // The first index is doubled, since the loop pushes it again at k = 0. With 3 columns and
        // 3 rows the list is 0 0 3 1 4 2 5 5, then 6 6 3 7 4 8 5 5.
        mesh.indices.push_back(even ? top : bottom);
        for (int k = 0; k < columns; ++k) {
            mesh.indices.push_back(static_cast<uint16_t>((even ? top : bottom) + k));
            mesh.indices.push_back(static_cast<uint16_t>((even ? bottom : top) + k));
        }
        // Together with the doubled start of the next row this makes triangles with a repeated
        // corner, such as 5 5 6 and 5 6 6. They have no area, so one draw call can cover all rows.
        mesh.indices.push_back(mesh.indices.back());
    }
    return true;
}

// Finds where the record's rectangle lands on the screen and spreads that part of the scene
// texture evenly over the mesh. The offsets are added on top, so an offset of 0.1 shifts a
// vertex's sample by a tenth of the rectangle's extent. The offsets themselves are left as they
// are, ready for the next draw.
void PPWarpTexCoords(PPWarpMesh& mesh, const PPScreenWarpData& record, const Matrix43& projection, float u, float v)
{
    // The loops divide by columns - 1 and rows - 1, so an empty or single-line mesh must stop
    // here.
    if (mesh.columns < 2 || mesh.rows < 2)
        return;
    Vector3 first{static_cast<float>(record.originX), static_cast<float>(record.originY), 0.0f};
    Vector3 second{static_cast<float>(record.originX + record.width), static_cast<float>(record.originY + record.height),
                   0.0f};
    MthMatrix34_TransformPoint3(projection, first);
    MthMatrix34_TransformPoint3(projection, second);
    // Clip space -1..1 becomes 0..1 and is then scaled to the covered share: x = 0 with u = 0.9375
    // gives 0.46875.
    const float left = u * (first.x + 1.0f) / 2.0f;
    const float span = u * (second.x + 1.0f) / 2.0f - left;
    const float bottom = v * (first.y + 1.0f) / 2.0f;
    const float height = v * (second.y + 1.0f) / 2.0f - bottom;
    for (int i = 0; i < mesh.rows; ++i)
        for (int j = 0; j < mesh.columns; ++j) {
            const size_t at = static_cast<size_t>(i * mesh.columns + j) * 2;
            mesh.texCoords[at] = left + span * static_cast<float>(j) / static_cast<float>(mesh.columns - 1) +
                                 span * mesh.texCoordOffsets[at];
            mesh.texCoords[at + 1] = bottom + height * static_cast<float>(i) / static_cast<float>(mesh.rows - 1) +
                                     height * mesh.texCoordOffsets[at + 1];
        }
}

// The GL buffers -------------------------------------------------------------------------

LinuxPostProcess::~LinuxPostProcess()
{
    Destroy();
}

bool LinuxPostProcess::MakeTarget(int width, int height, uint32_t& texture, uint32_t& frameBuffer)
{
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and with none made the texture would count as
    // incomplete. Clamping keeps filtered samples at a border from wrapping round to the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindTexture(GL_TEXTURE_2D, 0);
    // The engine remembers which texture is bound so that repeated binds can be skipped. It has to
    // hear of this change, or its record would name a texture that is no longer bound.
    if (g_pEngine != nullptr)
        g_pEngine->SetBoundTexture(0);
    return complete;
}

void LinuxPostProcess::MakeRecords()
{
    // The flag set below tells a later Create that the records hold settings to keep; Destroy
    // clears it.
    m_LightData = PPDynamicLightData();
    m_BloomData = PPBloomData();
    m_MonochromeData = PPMonochromeData();
    m_ColourModData = PPColourModData();
    m_WarpData = PPScreenWarpData();
    m_bRecordsMade = true;
}

bool LinuxPostProcess::Create(int backingWidth, int backingHeight)
{
    // A remake for a new screen size keeps what the effects were set to.
    const bool remake = m_bRecordsMade;
    // The old GL objects go before their names are overwritten. The first call passes zeros, which
    // the glDelete functions ignore.
    DestroyScreenWarpBuffers();
    for (int i = 0; i < 2; ++i) {
        glDeleteFramebuffers(1, &m_FrameBuffer[i]);
        glDeleteTextures(1, &m_Texture[i]);
        glDeleteFramebuffers(1, &m_FXFrameBuffer[i]);
        glDeleteTextures(1, &m_FXTexture[i]);
        m_FrameBuffer[i] = m_Texture[i] = m_FXFrameBuffer[i] = m_FXTexture[i] = 0;
    }
    // By now the old buffers are gone, so Exists is false after a bad size. The records and their
    // flag stay, and a later call with a usable size still counts as a remake.
    if (backingWidth <= 0 || backingHeight <= 0)
        return false;
    m_iBackingWidth = backingWidth;
    m_iBackingHeight = backingHeight;
    m_Sizes = PPSizesFor(backingWidth, backingHeight);
    bool made = true;
    for (int i = 0; i < 2; ++i) {
        // MakeTarget stands before the && so that it runs even after an earlier failure. All the
        // names are then filled in for Destroy to free.
        made = MakeTarget(m_Sizes.ppWidth, m_Sizes.ppHeight, m_Texture[i], m_FrameBuffer[i]) && made;
        made = MakeTarget(m_Sizes.fxWidth, m_Sizes.fxHeight, m_FXTexture[i], m_FXFrameBuffer[i]) && made;
    }
    if (!made) {
        DebugLogWarning("LinuxPostProcess: the post-processing buffers cannot be made");
        // This also clears the records flag, so the next successful Create starts from the default
        // records.
        Destroy();
        return false;
    }
    // The warp mesh was dropped at the start of this call, so an enabled warp needs it built again
    // from the kept record.
    if (!remake)
        MakeRecords();
    else if (m_bEnabled[kPPScreenWarp])
        CreateScreenWarpBuffers();
    return true;
}

// The zero checks let an object that never had buffers be destroyed without any GL call, and make
// a second call harmless. Otherwise the GL context that owns the buffers must be current.
void LinuxPostProcess::Destroy()
{
    DestroyScreenWarpBuffers();
    for (int i = 0; i < 2; ++i) {
        if (m_FrameBuffer[i] != 0)
            glDeleteFramebuffers(1, &m_FrameBuffer[i]);
        if (m_Texture[i] != 0)
            glDeleteTextures(1, &m_Texture[i]);
        if (m_FXFrameBuffer[i] != 0)
            glDeleteFramebuffers(1, &m_FXFrameBuffer[i]);
        if (m_FXTexture[i] != 0)
            glDeleteTextures(1, &m_FXTexture[i]);
        m_FrameBuffer[i] = m_Texture[i] = m_FXFrameBuffer[i] = m_FXTexture[i] = 0;
    }
    m_bRecordsMade = false;
}

void LinuxPostProcess::SetEffect(int effect, bool on, const void* record)
{
    if (effect < 0 || effect >= kPPEffectCount || !Exists())
        return;
    m_bEnabled[effect] = on;
    void* const records[kPPEffectCount] = {&m_LightData, &m_BloomData, &m_MonochromeData, &m_ColourModData, &m_WarpData};
    // A null record changes only the switch and keeps the effect's values. Otherwise it must point
    // to the struct that belongs to this effect number, since the copy cannot check the type.
    if (record != nullptr)
        std::memcpy(records[effect], record, kRecordSizes[effect]);
    if (effect != kPPScreenWarp)
        return;
    // Switching the warp on rebuilds the mesh even if it was on already, because the record may
    // describe another grid. Offsets written through GetWarpMesh are reset to zero by this.
    if (on)
        CreateScreenWarpBuffers();
    else
        DestroyScreenWarpBuffers();
}

const void* LinuxPostProcess::GetRecord(int effect) const
{
    const void* const records[kPPEffectCount] = {&m_LightData, &m_BloomData, &m_MonochromeData, &m_ColourModData,
                                                 &m_WarpData};
    return effect >= 0 && effect < kPPEffectCount ? records[effect] : nullptr;
}

bool LinuxPostProcess::AreEffectsActive() const
{
    // Dynamic light is left out: it can be blended directly over a scene on the screen, while
    // these four need the finished scene as a texture to read from.
    return m_bEnabled[kPPBloom] || m_bEnabled[kPPMonochrome] || m_bEnabled[kPPColourMod] || m_bEnabled[kPPScreenWarp];
}

void LinuxPostProcess::CreateScreenWarpBuffers()
{
    DestroyScreenWarpBuffers();
    if (!PPWarpMeshMake(m_WarpData, m_Warp)) {
        DebugLogWarning("Screen Mesh failed to create");
        // Without a mesh DrawWarp draws nothing, and as the highest effect the warp would be the
        // step that writes the screen. Switching it off lets the chain end on another effect.
        m_bEnabled[kPPScreenWarp] = false;
        return;
    }
    glGenBuffers(1, &m_WarpIndexVBO);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_WarpIndexVBO);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Warp.indices.size() * sizeof(uint16_t)),
                 m_Warp.indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m_WarpPositionVBO);
    glBindBuffer(GL_ARRAY_BUFFER, m_WarpPositionVBO);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Warp.positions.size() * sizeof(float)),
                 m_Warp.positions.data(), GL_STATIC_DRAW);
    // The texture coordinates are uploaded again at every warp draw, hence the dynamic hint;
    // positions and indices stay as made.
    glGenBuffers(1, &m_WarpTexCoordVBO);
    glBindBuffer(GL_ARRAY_BUFFER, m_WarpTexCoordVBO);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Warp.texCoords.size() * sizeof(float)),
                 m_Warp.texCoords.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    DebugLog("Screen Mesh Created %d x %d (%d verts)", m_Warp.columns, m_Warp.rows, m_Warp.columns * m_Warp.rows);
}

void LinuxPostProcess::DestroyScreenWarpBuffers()
{
    for (uint32_t* buffer : {&m_WarpPositionVBO, &m_WarpTexCoordVBO, &m_WarpIndexVBO})
        if (*buffer != 0) {
            glDeleteBuffers(1, buffer);
            *buffer = 0;
        }
    // An empty mesh makes GetWarpMesh return null and DrawWarp return early.
    m_Warp = PPWarpMesh();
}

// The frame ---------------------------------------------------------------------------------

bool LinuxPostProcess::RedirectScene(int refractionObjectsLastFrame)
{
    // Has to run before the scene is drawn, as it decides where the scene goes. Composite reads
    // the flag later in the frame to know whether buffer 0 holds the picture.
    m_bSceneRedirected = Exists() && (AreEffectsActive() || refractionObjectsLastFrame > 0);
    if (m_bSceneRedirected)
        glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer[0]);
    return m_bSceneRedirected;
}

// Draws into whatever frame buffer and viewport the caller has set. One shader object of each kind
// is built, and the one whose kind matches does the drawing; an unknown kind draws nothing.
void LinuxPostProcess::DrawQuad(int kind, uint32_t texture, const float* parameter, const float* colour)
{
    // The full-screen quad, or the effect region's under its own box.
    const float texCoords[8] = {0, 0, m_Sizes.u, 0, 0, m_Sizes.v, m_Sizes.u, m_Sizes.v};
    BEShaderTexColor texColor;
    BEShaderTexColorMod colourMod;
    BEShaderTexMonochrome monochrome;
    BEShaderBlurX blurX;
    BEShaderBlurY blurY;
    BEShaderBrightPass brightPass;
    BEShaderTexCombine combine;
    BEShader* shaders[] = {&texColor, &colourMod, &monochrome, &blurX, &blurY, &brightPass, &combine};
    BEShader* shader = nullptr;
    for (BEShader* candidate : shaders)
        if (candidate->m_iKind == kind)
            shader = candidate;
    if (shader == nullptr)
        return;
    // These passes fill only the effect region, so their callers first set the viewport to its
    // size. The same u and v suit both texture sizes, because the region covers the same share of
    // an effect texture as the scene does of a full one: 240 / 256 = 1920 / 2048.
    const bool region = kind == kShaderBlurX || kind == kShaderBlurY || kind == kShaderBrightPass;
    float mvp[16];
    float regionQuad[12] = {0, 0, 0, m_Sizes.fxRegionWidth, 0, 0, 0, m_Sizes.fxRegionHeight, 0,
                            m_Sizes.fxRegionWidth, m_Sizes.fxRegionHeight, 0};
    if (region)
        OrthoBox(m_Sizes.fxRegionWidth, m_Sizes.fxRegionHeight, mvp);
    else
        std::memcpy(mvp, kIdentity, sizeof mvp);
    shader->m_pPositions = region ? regionQuad : kScreenQuad;
    shader->m_iComponents = 3;
    shader->m_pTexCoords = texCoords;
    shader->m_pMVP = mvp;
    shader->m_pColour = colour;
    shader->m_pParameter = parameter;
    GLUtilsDrawWithShaderTexture(0, 4, shader, texture);
}

void LinuxPostProcess::Blur(int passes)
{
    // One texel in texture coordinates, 1/256 for a texture 256 wide.
    const float scaleX = 1.0f / static_cast<float>(m_Sizes.fxWidth);
    const float scaleY = 1.0f / static_cast<float>(m_Sizes.fxHeight);
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass goes from effect texture 0 to 1 along x and back along y. The result therefore
        // ends in texture 0, where Composite looks for it, and zero passes leave the input there
        // unblurred.
        glBindFramebuffer(GL_FRAMEBUFFER, m_FXFrameBuffer[1]);
        DrawQuad(kShaderBlurX, m_FXTexture[0], &scaleX, nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, m_FXFrameBuffer[0]);
        DrawQuad(kShaderBlurY, m_FXTexture[1], &scaleY, nullptr);
    }
}

void LinuxPostProcess::RenderBloomFX(int source)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_FXFrameBuffer[0]);
    glViewport(0, 0, static_cast<int>(m_Sizes.fxRegionWidth), static_cast<int>(m_Sizes.fxRegionHeight));
    // The bright parts come from the buffer this chain step reads, at an eighth of the size. The
    // full viewport is set again afterwards, since the combine step draws over the whole screen.
    DrawQuad(kShaderBrightPass, m_Texture[source], &m_BloomData.threshold, nullptr);
    Blur(m_BloomData.blurPasses);
    glViewport(0, 0, m_iBackingWidth, m_iBackingHeight);
}

void LinuxPostProcess::RenderDynamicLightFX(BrannicEngine& engine)
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_FXFrameBuffer[0]);
    glViewport(0, 0, static_cast<int>(m_Sizes.fxRegionWidth), static_cast<int>(m_Sizes.fxRegionHeight));
    // The ambient colour is the base that the lights are blended onto; with no lights it is the
    // whole result.
    glClearColor(m_LightData.ambient[0], m_LightData.ambient[1], m_LightData.ambient[2], m_LightData.ambient[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    engine.DrawLightPass(m_LightData.intensity);
    // The blur passes must replace what their target holds, not blend with it.
    glDisable(GL_BLEND);
    if (m_LightData.blurPasses >= 1)
        Blur(m_LightData.blurPasses);
    glViewport(0, 0, m_iBackingWidth, m_iBackingHeight);
}

void LinuxPostProcess::DrawWarp(BrannicEngine& engine, uint32_t texture, const Matrix43& projection)
{
    if (m_Warp.indices.empty() || BEShaderTexColor::GetProgram() == 0)
        return;
    engine.UseProgram(BEShaderTexColor::GetProgram());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_WarpIndexVBO);
    // Goes through the engine's record of the bound texture and updates it, so the two stay in
    // step.
    if (texture != engine.GetBoundTexture()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        engine.SetBoundTexture(texture);
    }
    glUniform1i(BEShaderTexColor::GetTextureLocation(), 0);
    const int position = BEShaderTexColor::GetPositionLocation();
    const int texCoord = BEShaderTexColor::GetTexCoordLocation();
    const int locations[2] = {position, texCoord};
    engine.ActivateVertexArrays(locations, 2);
    glBindBuffer(GL_ARRAY_BUFFER, m_WarpPositionVBO);
    // With a buffer bound the pointer is an offset into it, so the position buffer has to be bound
    // before this call. The stride of 8 bytes is one pair of floats.
    glVertexAttribPointer(static_cast<GLuint>(position), 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    float mvp[16];
    MthMatrix34_ToMatrix44(projection, mvp);
    glUniformMatrix4fv(BEShaderTexColor::GetMVPLocation(), 1, GL_FALSE, mvp);
    glUniform4fv(BEShaderTexColor::GetColorLocation(), 1, kWhite);
    // Worked out at every draw, because the projection may have moved and the offsets can be
    // edited through GetWarpMesh.
    PPWarpTexCoords(m_Warp, m_WarpData, projection, m_Sizes.u, m_Sizes.v);
    glBindBuffer(GL_ARRAY_BUFFER, m_WarpTexCoordVBO);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Warp.texCoords.size() * sizeof(float)),
                 m_Warp.texCoords.data(), GL_DYNAMIC_DRAW);
    glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    glDrawElements(GL_TRIANGLE_STRIP, static_cast<GLsizei>(m_Warp.indices.size()), GL_UNSIGNED_SHORT, nullptr);
    // While a buffer stays bound, GL would take a later pointer to client memory as an offset into
    // that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void LinuxPostProcess::Composite(BrannicEngine& engine, uint32_t screenFrameBuffer, const Matrix43& projection)
{
    if (!Exists())
        return;
    const bool active = AreEffectsActive();
    // The blend factors are read here and put back at the end, as the light pass and the composite
    // change them.
    GLint blendSource = GL_SRC_ALPHA;
    GLint blendDestination = GL_ONE_MINUS_SRC_ALPHA;
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSource);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDestination);
    // A scene drawn into buffer 0 for its refraction objects alone still
    // reaches the screen.
    if (!active && m_bSceneRedirected) {
        glBindFramebuffer(GL_FRAMEBUFFER, screenFrameBuffer);
        glDisable(GL_BLEND);
        DrawQuad(kShaderTexColor, m_Texture[0], nullptr, kWhite);
    }
    if (m_bEnabled[kPPDynamicLight]) {
        RenderDynamicLightFX(engine);
        // With a chain to follow, the light goes into buffer 0 so that the effects see the lit
        // scene; otherwise it goes straight onto the screen.
        glBindFramebuffer(GL_FRAMEBUFFER, active ? m_FrameBuffer[0] : screenFrameBuffer);
        glEnable(GL_BLEND);
        // The result is light * scene + scene * (1 - light alpha). A scene value of 0.5 under the
        // default ambient of 0.2 with alpha 0.4 becomes 0.1 + 0.3 = 0.4.
        glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        DrawQuad(kShaderTexColor, m_FXTexture[0], nullptr, kWhite);
    }
    glDisable(GL_BLEND);
    if (active) {
        for (const PPChainStep& step : PPChain(m_bEnabled)) {
            // This binds the effect frame buffers, so it has to come before the step's own target
            // is bound.
            if (step.effect == kPPBloom)
                RenderBloomFX(step.source);
            glBindFramebuffer(GL_FRAMEBUFFER, step.target == kPPScreen ? screenFrameBuffer : m_FrameBuffer[step.target]);
            const uint32_t source = m_Texture[step.source];
            switch (step.effect) {
            case kPPBloom:
                // The combine shader reads two textures: the blurred bright parts on unit 1 and
                // the scene on unit 0. Unit 0 is made active again before the quad is drawn, and
                // unit 1 is emptied afterwards so that the effect texture is not still bound when
                // it is next drawn into.
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, m_FXTexture[0]);
                glActiveTexture(GL_TEXTURE0);
                DrawQuad(kShaderTexCombine, source, &m_BloomData.intensity, nullptr);
                glActiveTexture(GL_TEXTURE1);
                glBindTexture(GL_TEXTURE_2D, 0);
                glActiveTexture(GL_TEXTURE0);
                break;
            case kPPMonochrome: DrawQuad(kShaderTexMonochrome, source, &m_MonochromeData.saturation, nullptr); break;
            case kPPColourMod: DrawQuad(kShaderTexColorMod, source, m_ColourModData.colour, kWhite); break;
            case kPPScreenWarp: DrawWarp(engine, source, projection); break;
            default: break;
            }
        }
    }
    glBlendFunc(static_cast<GLenum>(blendSource), static_cast<GLenum>(blendDestination));
    // Blending is left on whatever its state was on entry; only the factors are restored.
    glEnable(GL_BLEND);
    m_bSceneRedirected = false;
}
