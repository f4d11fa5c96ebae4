// LinuxEAGLView: buffers, targets, GL state, shaders, the frame and touches.
#include "platform/linux/LinuxEAGLView.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

#include "Shared/BrannicEngine2/BEShader.h"
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/presenter.h"
#include "platform/linux/BrannicEngineLinux.h"

namespace {
constexpr int kLogTextSize = 256;    // the compiler's and linker's log, at most
// The rate that frame intervals are counted in: an interval of 2 is every second refresh, 30
// frames per second.
constexpr float kDisplayRate = 60.0f;

// The programs no shader class applies: the view's own vertex-colour
// program and the two that are made and located only.
LinuxShaderProgram g_aPrograms[kShaderProgramCount] = {
    {"VertColor", {"a_Position", "a_Color"}, {"u_ModelViewProjection"}, 0, {}, {}},
    {"TextureVertColor", {"a_Position", "a_TexCoord", "a_Color"}, {"u_ModelViewProjection", "u_Texture"}, 0, {}, {}},
    {"LightmapCombine", {"a_Position", "a_TexCoord"},
     {"u_ModelViewProjection", "u_Texture", "u_LightmapTexture", "u_AmbientColor", "u_Contrast"}, 0, {}, {}},
};

// The search ends at the first null, so a name list must be filled from the front without gaps.
// Returns -1 for a name that is not listed.
int IndexOf(const char* const* names, int count, const char* name)
{
    for (int i = 0; i < count && names[i] != nullptr; ++i)
        if (std::strcmp(names[i], name) == 0)
            return i;
    return -1;
}

// Makes the program and looks up its locations after linking.
bool ProgramSetUp(LinuxShaderProgram& entry)
{
    // A made program is kept, so this may be called as often as needed. A failed one stays 0 and
    // is tried again on the next call.
    if (entry.program != 0)
        return true;
    entry.program = g_pEngine != nullptr ? g_pEngine->CreateShaderProgram(entry.name) : 0;
    // The linker picks the attribute locations, as none are bound beforehand, so they must be read
    // from the linked program. Empty places and failed programs get -1, the value GL itself gives
    // for an unknown name.
    for (int i = 0; i < kShaderMaxAttributes; ++i)
        entry.attributeLocations[i] =
            entry.program != 0 && entry.attributes[i] != nullptr ? glGetAttribLocation(entry.program, entry.attributes[i])
                                                                 : -1;
    for (int i = 0; i < kShaderMaxUniforms; ++i)
        entry.uniformLocations[i] =
            entry.program != 0 && entry.uniforms[i] != nullptr ? glGetUniformLocation(entry.program, entry.uniforms[i])
                                                               : -1;
    return entry.program != 0;
}

// These wrappers give the set-up table functions without arguments. Their numbers are positions in
// g_aPrograms, so reordering that table means changing them too.
void SetUpVertColor() { ProgramSetUp(g_aPrograms[0]); }
void SetUpTextureVertColor() { ProgramSetUp(g_aPrograms[1]); }
void SetUpLightmapCombine() { ProgramSetUp(g_aPrograms[2]); }

// Every program but the two 8-bit ones, in the order the view makes them;
// the frame presenter makes the 8-bit ones on first use.
constexpr void (*kProgramSetUpOrder[])() = {
    BEShaderTexColor::SetUp, BEShaderTexColorMod::SetUp, BEShaderTexMonochrome::SetUp, BEShaderUniColor::SetUp,
    SetUpVertColor,          SetUpTextureVertColor,      BEShaderBlurX::SetUp,         BEShaderBlurY::SetUp,
    BEShaderBrightPass::SetUp, BEShaderTexCombine::SetUp, BEShaderLightmap::SetUp,    SetUpLightmapCombine,
    BEShaderTexture::SetUp,
};
} // namespace

bool LinuxShaderSourceRead(const std::string& path, std::string* text, const char** why)
{
    text->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *why = "cannot be read";
        return false;
    }
    char block[4096];
    // The last read usually comes up short and sets the fail state, but its bytes still count. A
    // file of 5000 bytes gives 4096, then 904, then 0, which ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        text->append(block, static_cast<size_t>(in.gcount()));
        // Checked after each block, so a huge file is given up at most one block past the limit
        // instead of being read whole.
        if (text->size() > kShaderSourceMax) {
            *why = "is too long for a shader";
            return false;
        }
    }
    // The loop ends the same way at the end of the file and on a read error; only the bad state
    // tells them apart.
    if (in.bad()) {
        *why = "cannot be read";
        return false;
    }
    if (text->empty()) {
        *why = "is empty";
        return false;
    }
    // CompileShader passes the text to GL without a length, so GL would stop at a zero byte and
    // compile only the part before it.
    if (text->find('\0') != std::string::npos) {
        *why = "holds a zero byte";
        return false;
    }
    return true;
}

// The steady clock does not jump when the system time is changed. Its zero point has no meaning,
// so only differences between two readings are of use.
double LinuxClockSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The lower limit is applied last and wins if the two cross. With limits of 0.1 and 0.01, a pause
// of 0.5 seconds counts as 0.1 and a step of 0.002 as 0.01.
float FrameStepClamp(float seconds, float maxStep, float minStep)
{
    if (seconds > maxStep)
        seconds = maxStep;
    if (seconds < minStep)
        seconds = minStep;
    return seconds;
}

// Refreshes per frame: 1 for 60, 2 for 30. Any other rate gives 0, meaning no whole interval, and
// SetTargetFramerate then works with the period in seconds.
int FrameDriverInterval(float framesPerSecond)
{
    if (framesPerSecond == 60.0f || framesPerSecond == 30.0f)
        return static_cast<int>(kDisplayRate / framesPerSecond);
    return 0;
}

LinuxShaderProgram* LinuxShaderPrograms()
{
    return g_aPrograms;
}

// Only forgets the programs and deletes none in GL here. With program at 0 the next set-up makes
// each one anew and overwrites its old locations, as a new GL context needs.
void LinuxShaderProgramsForget()
{
    for (LinuxShaderProgram& entry : g_aPrograms)
        entry.program = 0;
    BEShaderForgetPrograms();
}

// Makes the program on first request, so a current GL context is needed. Null means either an
// unknown name or a program that could not be built.
LinuxShaderProgram* LinuxShaderProgramGet(const char* name)
{
    for (LinuxShaderProgram& entry : g_aPrograms)
        if (std::strcmp(entry.name, name) == 0)
            return ProgramSetUp(entry) ? &entry : nullptr;
    return nullptr;
}

// Gives -1 both for a name outside the table and for one the linked program does not use. Before
// set-up the table holds 0, which looks like a real location, so take the entry from
// LinuxShaderProgramGet first.
int LinuxShaderAttribute(const LinuxShaderProgram& program, const char* name)
{
    const int i = IndexOf(program.attributes, kShaderMaxAttributes, name);
    return i >= 0 ? program.attributeLocations[i] : -1;
}

int LinuxShaderUniform(const LinuxShaderProgram& program, const char* name)
{
    const int i = IndexOf(program.uniforms, kShaderMaxUniforms, name);
    return i >= 0 ? program.uniformLocations[i] : -1;
}

// Settles scale, screen size and frame rate in the engine's configuration; the framebuffer and
// shaders wait for the first LayoutSubviews. The engine must not be null, as its configuration is
// read in the initializer list.
LinuxEAGLView::LinuxEAGLView(BrannicEngineLinux* engine, int width, int height, float scale, bool windowFramebuffer,
                             std::function<void()> present)
    : m_pEngine(engine), m_pConfig(engine->GetConfig()), m_Present(std::move(present)),
      m_bWindowFramebuffer(windowFramebuffer), m_iPointsWidth(width), m_iPointsHeight(height)
{
    DebugLog("Bounds %f %f", static_cast<double>(width), static_cast<double>(height));
    // A positive argument overrides the configured scale; otherwise the configured one stays, or 1
    // if that is not positive. The negated comparison below also catches a NaN. A view of 800 by
    // 600 points at 1.5 has 1200 by 900 pixels.
    if (scale > 0.0f)
        m_pConfig->fContentScale = scale;
    if (!(m_pConfig->fContentScale > 0.0f))
        m_pConfig->fContentScale = 1.0f;
    m_pConfig->iScreenWidth = static_cast<int>(static_cast<float>(width) * m_pConfig->fContentScale);
    m_pConfig->iScreenHeight = static_cast<int>(static_cast<float>(height) * m_pConfig->fContentScale);
    DebugLog("ScaleFactor %f", static_cast<double>(m_pConfig->fContentScale));
    DebugLog("Screensize %f %f", static_cast<double>(m_pConfig->iScreenWidth),
             static_cast<double>(m_pConfig->iScreenHeight));
    MthMatrix34_Identity(m_ProjectionMatrix);
    // Only the shader renderer exists on this platform; GL ES 1 has no context here.
    if (m_pConfig->iRenderer != 1) {
        DebugLogWarning("LinuxEAGLView: renderer %d is not available", m_pConfig->iRenderer);
        return;
    }
    if (m_pConfig->bAccelerometer)
        DebugLog("LinuxEAGLView: there is no accelerometer on this platform");
    SetTargetFramerate(m_pConfig->fFrameRate);
    // Reached only with the shader renderer, so this marks a view that can be used; the early
    // return above leaves it unset.
    m_bValid = true;
}

// Needs the GL context still current. The off-screen texture is deleted here because
// DestroyFramebuffer leaves it alone.
LinuxEAGLView::~LinuxEAGLView()
{
    LinuxShaderProgramsForget();
    if (m_uOffScreenTexture != 0)
        glDeleteTextures(1, &m_uOffScreenTexture);
    if (m_bFrameBufferCreated)
        DestroyFramebuffer();
}

// The frame -------------------------------------------------------------------

float LinuxEAGLView::TakeFrameStep(double now)
{
    // Subtracted as doubles and narrowed afterwards. After 100,000 seconds a float can only tell
    // times about 0.008 seconds apart, half a frame at 60 per second.
    const float step = static_cast<float>(now - m_dLastTime);
    m_dLastTime = now;
    return FrameStepClamp(step, m_pConfig->fMaxFrameStep, m_pConfig->fMinFrameStep);
}

// Called after long work such as loading, so that its time is not counted as a step. A scripted
// clock has its own times, and mixing in the real one would give a meaningless step.
void LinuxEAGLView::ResetFrameClock()
{
    if (!m_bScriptedClock)
        m_dLastTime = LinuxClockSeconds();
}

// The time step is taken whether or not the frame is drawn, so a skipped picture does not make the
// next update longer.
void LinuxEAGLView::MainUpdate(double now, bool draw)
{
    m_pEngine->Update(TakeFrameStep(now));
    if (draw)
        m_pEngine->DrawFrame();
}

void LinuxEAGLView::SetTargetFramerate(float framesPerSecond)
{
    // A rate of 0 or less would stop the frames or make their period
    // negative; the driver keeps its rate.
    if (!(framesPerSecond > 0.0f)) {
        DebugLogWarning("LinuxEAGLView: frame rate %f ignored", static_cast<double>(framesPerSecond));
        return;
    }
    // For 60 the interval is 1 and the period 1/60 second; for 30 they are 2 and 2/60. For 50 the
    // interval is 0 and the period is 1/50, 0.02 seconds.
    m_iFrameInterval = FrameDriverInterval(framesPerSecond);
    m_dFrameSeconds = m_iFrameInterval > 0 ? m_iFrameInterval / static_cast<double>(kDisplayRate)
                                           : 1.0 / static_cast<double>(framesPerSecond);
}

void LinuxEAGLView::StartBGDraw()
{
    // Comes before the redirection below, which picks another target when needed; the other way
    // round this call would bind the screen again.
    RenderToBackBuffer();
    // With an effect on (or refraction drawn last frame) the scene goes to
    // post-processing buffer 0, cleared every frame.
    const bool redirected = m_PostProcess.RedirectScene(m_pEngine->GetRefractionObjectCount());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The colour is kept from the last frame unless the configuration asks for clearing, the
    // picture has no valid content yet, or the scene goes to the post-processing buffer. Depth is
    // cleared every frame when there is a depth buffer.
    const bool colour = m_pConfig->bClearEachFrame || m_bFirstDraw || redirected;
    GLbitfield mask = colour ? GL_COLOR_BUFFER_BIT : 0;
    if (m_uScreenDepthBuffer != 0)
        mask |= GL_DEPTH_BUFFER_BIT;
    if (mask != 0)
        glClear(mask);
    m_bFirstDraw = false;
    // A screen that keeps its picture draws only what changed over the last
    // frame's, unless this frame was cleared or goes through post-processing.
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->BeginWindowFrame(m_iBackingWidth, m_iBackingHeight,
                                               m_bKeepsPicture && !redirected && !m_PostProcess.Exists(), colour);
}

void LinuxEAGLView::StartDraw()
{
    // The world pass looks at the whole screen, one unit per pixel: the
    // engine keeps no camera of its own.
    SetOrtho(0.0f, static_cast<float>(m_iBackingWidth), 0.0f, static_cast<float>(m_iBackingHeight));
    // Called after the projection is set, so the handler starts its world drawing with one unit
    // per pixel.
    if (IExternalObject* handler = m_pEngine->GetGfxContextHandler())
        handler->OnGfxBeginWorld();
}

void LinuxEAGLView::StartUIDraw()
{
    if (IExternalObject* handler = m_pEngine->GetGfxContextHandler())
        handler->OnGfxBeginUI();
    // A negative layer puts the post-processed picture on the screen here, before the interface is
    // drawn, so the effects do not touch the interface.
    if (m_pConfig->iPostProcessLayer < 0)
        m_pEngine->DrawPostProcessBuffer();
    // Set again because the handler and the compositing above may have left another viewport or
    // projection.
    SetFullScreenProjection();
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->BeginInterfacePass();
}

void LinuxEAGLView::FinishUIDraw()
{
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->EndInterfacePass();
}

void LinuxEAGLView::FinishDraw()
{
    // The handler and the presenter finish their drawing before the present callback shows the
    // frame; anything drawn after that would miss it. The callback may be empty, and then nothing
    // is shown.
    if (IExternalObject* handler = m_pEngine->GetGfxContextHandler())
        handler->OnGfxPresent();
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->EndWindowFrame();
    if (m_Present)
        m_Present();
}

void LinuxEAGLView::LayoutSubviews()
{
    // The buffers and shaders are made once, on the first layout; later layouts only notify and
    // redraw. The framebuffer comes before the shaders, and both need the GL context current.
    if (!m_bFrameBufferCreated) {
        DestroyFramebuffer();
        CreateFramebuffer();
        CompileShaders();
    }
    m_pEngine->NotifyScreenLayout(kLayoutReasonRotation);
    // Touches held across a layout are forgotten: their positions belong to the old screen. Later
    // moves and ends with those ids find no slot and are ignored.
    m_TouchSlots.clear();
    m_pEngine->DrawFrame();
}

void LinuxEAGLView::ResizeWindow(int width, int height)
{
    // Only a view that draws into the window's own framebuffer follows its size. Empty sizes and
    // repeats of the current one are ignored, which spares a layout and a redraw.
    if (!m_bWindowFramebuffer || width <= 0 || height <= 0 ||
        (width == m_iPointsWidth && height == m_iPointsHeight))
        return;
    m_iPointsWidth = width;
    m_iPointsHeight = height;
    m_iBackingWidth = static_cast<int>(static_cast<float>(width) * m_pConfig->fContentScale);
    m_iBackingHeight = static_cast<int>(static_cast<float>(height) * m_pConfig->fContentScale);
    m_pConfig->iScreenWidth = m_iBackingWidth;
    m_pConfig->iScreenHeight = m_iBackingHeight;
    m_bFirstDraw = true;   // what was outside the old size is cleared once
    // These buffers have the size of the screen, so they are remade, but only if they were there
    // before. This must follow the new backing size, which they are made from.
    if (m_PostProcess.Exists())
        CreatePostProcessBuffer();   // the effects stay as they were set
    LayoutSubviews();
}

// Touches -----------------------------------------------------------------------

Vector2 LinuxEAGLView::TouchPosition(float x, float y) const
{
    Vector2 position;
    position.x = x * m_pConfig->fContentScale;
    position.y = static_cast<float>(m_pConfig->iScreenHeight) - y * m_pConfig->fContentScale;
    return position;
}

int LinuxEAGLView::GetTouchSlot(int64_t id) const
{
    const auto found = m_TouchSlots.find(id);
    return found != m_TouchSlots.end() ? found->second : -1;
}

void LinuxEAGLView::TouchesBegan(int64_t id, float x, float y)
{
    // A touch that stops a movie does nothing else. It gets no slot, so its later moves and its
    // end are ignored as well.
    if (m_pEngine->StopMovie())
        return;
    // A second start for an id still down is ignored; a new slot would replace the first in the
    // map, and the first would then never be removed.
    if (m_TouchSlots.count(id) != 0)
        return;
    const Vector2 position = TouchPosition(x, y);
    const int slot = m_pEngine->TouchAddPosition(&position, -1);
    // A negative slot means the engine took no touch, so nothing is stored and the id can be tried
    // again.
    if (slot >= 0)
        m_TouchSlots[id] = slot;
}

void LinuxEAGLView::TouchesMoved(int64_t id, float x, float y)
{
    const int slot = GetTouchSlot(id);
    if (slot < 0)
        return;
    const Vector2 position = TouchPosition(x, y);
    m_pEngine->TouchMovePosition(slot, &position);
}

void LinuxEAGLView::TouchesEnded(int64_t id)
{
    const int slot = GetTouchSlot(id);
    if (slot < 0)
        return;
    // The id is freed together with its slot, so the same id can begin a new touch.
    m_TouchSlots.erase(id);
    m_pEngine->TouchRemovePosition(slot);
}

// Buffers and targets -------------------------------------------------------------

bool LinuxEAGLView::CreateFramebuffer()
{
    // Computed from the points again, so a size set by ResizeWindow before the first layout is
    // used here.
    m_iBackingWidth = static_cast<int>(static_cast<float>(m_iPointsWidth) * m_pConfig->fContentScale);
    m_iBackingHeight = static_cast<int>(static_cast<float>(m_iPointsHeight) * m_pConfig->fContentScale);
    m_pConfig->iScreenWidth = m_iBackingWidth;
    m_pConfig->iScreenHeight = m_iBackingHeight;
    if (m_bWindowFramebuffer) {
        m_uViewFrameBuffer = 0;   // the window's own
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        glGenFramebuffers(1, &m_uViewFrameBuffer);
        glGenRenderbuffers(1, &m_uViewRenderBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_uViewFrameBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_uViewRenderBuffer);
        // An 8-bit colour format for renderbuffers that OpenGL ES 2 offers only through an
        // extension, hence the size check below, which asks GL what it really allocated.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, m_iBackingWidth, m_iBackingHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_uViewRenderBuffer);
        GLint width = 0, height = 0;
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
        glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
        if (width != m_iBackingWidth || height != m_iBackingHeight)
            DebugLog("Framebuffer created does not have the expected size!");
    }
    // Set before the completeness check: if that fails, the destructor still sees buffers to
    // delete. CreatePostProcessBuffer also does nothing until this is true.
    m_bFrameBufferCreated = true;
    // In the configured sizes 0 means no buffer and -1 the size of the screen. The off-screen
    // colour buffer comes before its depth buffer, which is attached to the framebuffer made
    // there.
    CreateScreenDepthBuffer(m_pConfig->iDepthBufferWidth, m_pConfig->iDepthBufferHeight);
    CreateOffScreenBuffer(m_pConfig->iOffScreenWidth, m_pConfig->iOffScreenHeight);
    CreateOffScreenDepthBuffer(m_pConfig->iOffScreenDepthWidth, m_pConfig->iOffScreenDepthHeight);
    // The calls above may leave the off-screen framebuffer bound, so the view's own is bound again
    // before its status is read.
    glBindFramebuffer(GL_FRAMEBUFFER, m_uViewFrameBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        DebugLogWarning("Failed to make complete framebuffer object %x", status);
        return false;
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    CreatePostProcessBuffer();
    return true;
}

void LinuxEAGLView::CreatePostProcessBuffer()
{
    if (!m_pConfig->bPostProcessing || m_pConfig->iRenderer != 1 || !m_bFrameBufferCreated)
        return;
    m_PostProcess.Create(m_iBackingWidth, m_iBackingHeight);
    // Making the effect buffers binds framebuffers of their own; this returns drawing to the
    // view's target.
    glBindFramebuffer(GL_FRAMEBUFFER, m_uViewFrameBuffer);
}

// Drawing into another target, or the post-processing's picture over the
// screen, may touch any pixel: the frame is drawn whole.
void LinuxEAGLView::DrawWholeFrame()
{
    if (g_pGameViewPresenter != nullptr)
        g_pGameViewPresenter->DrawWindowWhole();
}

void LinuxEAGLView::DrawPostProcessBuffer()
{
    // Compositing may change any pixel of the screen, so the presenter is told beforehand not to
    // rely on last frame's picture.
    if (m_PostProcess.Exists())
        DrawWholeFrame();
    m_PostProcess.Composite(*m_pEngine, m_uViewFrameBuffer, m_ProjectionMatrix);
}

void LinuxEAGLView::DestroyFramebuffer()
{
    m_PostProcess.Destroy();
    // In a window this is 0, as the framebuffer belongs to the window, and nothing is deleted.
    if (m_uViewFrameBuffer != 0)
        glDeleteFramebuffers(1, &m_uViewFrameBuffer);
    for (uint32_t* buffer : {&m_uViewRenderBuffer, &m_uScreenDepthBuffer, &m_uOffScreenDepthBuffer})
        if (*buffer != 0)
            glDeleteRenderbuffers(1, buffer);
    if (m_uOffScreenFrameBuffer != 0)
        glDeleteFramebuffers(1, &m_uOffScreenFrameBuffer);
    // Zeroed so that a second call deletes nothing; LayoutSubviews calls this before the first
    // creation too. The off-screen texture is kept until CreateOffScreenBuffer or the destructor
    // deletes it.
    m_uViewFrameBuffer = m_uViewRenderBuffer = m_uScreenDepthBuffer = 0;
    m_uOffScreenFrameBuffer = m_uOffScreenDepthBuffer = 0;
    m_bFrameBufferCreated = false;
}

// Deletes the old buffer in every case and returns the new name, or 0 when either size is 0. With
// a screen of 1280 by 720, sizes of -1 and 512 give 1280 by 512. The given framebuffer stays bound
// afterwards, so callers must bind the one they need.
uint32_t LinuxEAGLView::RemakeDepthBuffer(uint32_t old, uint32_t framebuffer, int width, int height)
{
    if (old != 0)
        glDeleteRenderbuffers(1, &old);
    if (width == 0 || height == 0)
        return 0;
    if (width == -1)
        width = m_iBackingWidth;
    if (height == -1)
        height = m_iBackingHeight;
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer);
    // Lets a fragment of equal depth through, so of two surfaces at the same depth the one drawn
    // later shows; GL's own default would keep the first.
    glDepthFunc(GL_LEQUAL);
    return buffer;
}

bool LinuxEAGLView::CreateScreenDepthBuffer(int width, int height)
{
    m_uScreenDepthBuffer = RemakeDepthBuffer(m_uScreenDepthBuffer, m_uViewFrameBuffer, width, height);
    return true;
}

// Call this again after CreateOffScreenBuffer: a remade off-screen framebuffer starts without a
// depth attachment.
bool LinuxEAGLView::CreateOffScreenDepthBuffer(int width, int height)
{
    m_uOffScreenDepthBuffer = RemakeDepthBuffer(m_uOffScreenDepthBuffer, m_uOffScreenFrameBuffer, width, height);
    return true;
}

// Replaces the old texture and framebuffer. A size of 0 only removes them, and -1 takes the
// screen's size for that side.
bool LinuxEAGLView::CreateOffScreenBuffer(int width, int height)
{
    if (m_uOffScreenFrameBuffer != 0)
        glDeleteFramebuffers(1, &m_uOffScreenFrameBuffer);
    if (m_uOffScreenTexture != 0)
        glDeleteTextures(1, &m_uOffScreenTexture);
    m_uOffScreenFrameBuffer = m_uOffScreenTexture = 0;
    if (width == 0 || height == 0)
        return true;
    m_iOffscreenbufferWidth = width == -1 ? m_iBackingWidth : width;
    m_iOffscreenbufferHeight = height == -1 ? m_iBackingHeight : height;
    m_iOffScreenTextureWidth = m_iOffscreenbufferWidth;
    m_iOffScreenTextureHeight = m_iOffscreenbufferHeight;
    // OpenGL ES 2 does not sample a texture of other sizes with the default repeat wrapping, so
    // the texture is rounded up. A buffer of 1280 by 720 gets a texture of 2048 by 1024 and uses
    // only part of it.
    MthNextPowerOfTwo(m_iOffScreenTextureWidth);
    MthNextPowerOfTwo(m_iOffScreenTextureHeight);
    glGenTextures(1, &m_uOffScreenTexture);
    glBindTexture(GL_TEXTURE_2D, m_uOffScreenTexture);
    // The default filter expects mipmaps, and this texture has one level only, so without this
    // line it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_iOffScreenTextureWidth, m_iOffScreenTextureHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &m_uOffScreenFrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uOffScreenFrameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_uOffScreenTexture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // The engine keeps its own record of the bound texture. It has to hear of the direct binding
    // here, or it could skip a bind it takes for already done.
    m_pEngine->SetBoundTexture(0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uViewFrameBuffer);
    return true;
}

void LinuxEAGLView::SetOrtho(float left, float right, float bottom, float top)
{
    MthMatrix34_Ortho(m_ProjectionMatrix, left, right, bottom, top, -1.0f, 1.0f);
}

void LinuxEAGLView::SetFullScreenProjection()
{
    // Viewport and projection cover the same pixels, so one unit is one pixel with the origin at
    // the lower left.
    glViewport(0, 0, m_iBackingWidth, m_iBackingHeight);
    SetOrtho(0.0f, static_cast<float>(m_iBackingWidth), 0.0f, static_cast<float>(m_iBackingHeight));
}

void LinuxEAGLView::RenderToBackBuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_uViewFrameBuffer);
    SetFullScreenProjection();
}

void LinuxEAGLView::RenderToPPBuffer(int index)
{
    const uint32_t frameBuffer = m_PostProcess.GetFrameBuffer(index);
    // An effect buffer that does not exist leaves the current target and projection as they are.
    if (frameBuffer == 0)
        return;
    DrawWholeFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    SetFullScreenProjection();
}

void LinuxEAGLView::RenderToOffScreenBuffer()
{
    DrawWholeFrame();
    glBindFramebuffer(GL_FRAMEBUFFER, m_uOffScreenFrameBuffer);
    // Covers the buffer's used size and not the rounded texture. With 1280 by 720 in 2048 by 1024,
    // the picture ends at texture coordinates 0.625 and about 0.703.
    glViewport(0, 0, m_iOffscreenbufferWidth, m_iOffscreenbufferHeight);
    SetOrtho(0.0f, static_cast<float>(m_iOffscreenbufferWidth), 0.0f, static_cast<float>(m_iOffscreenbufferHeight));
}

void LinuxEAGLView::SetScissorRect(int x, int y, int width, int height)
{
    // Only a rectangle with both sides 0 turns clipping off. With one side 0 the test stays on and
    // lets no pixel through. Coordinates are in pixels from the lower left corner.
    if (width == 0 && height == 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

// Saves into the single m_Saved, so pairs cannot be nested: a second push overwrites the first.
// Give PopContext the same flag, or it restores a projection from an earlier push.
void LinuxEAGLView::PushContext(bool matrices)
{
    if (matrices)
        m_Saved.projection = m_ProjectionMatrix;
    GLint value = 0;
    m_Saved.cullFace = glIsEnabled(GL_CULL_FACE) != GL_FALSE;
    glGetIntegerv(GL_CULL_FACE_MODE, &m_Saved.cullFaceMode);
    glGetIntegerv(GL_FRONT_FACE, &m_Saved.frontFace);
    m_Saved.scissorTest = glIsEnabled(GL_SCISSOR_TEST) != GL_FALSE;
    glGetIntegerv(GL_SCISSOR_BOX, m_Saved.scissorBox);
    m_Saved.depthTest = glIsEnabled(GL_DEPTH_TEST) != GL_FALSE;
    glGetIntegerv(GL_DEPTH_FUNC, &m_Saved.depthFunc);
    m_Saved.blend = glIsEnabled(GL_BLEND) != GL_FALSE;
    glGetIntegerv(GL_BLEND_SRC_RGB, &value);
    m_Saved.blendSrc = value;
    glGetIntegerv(GL_BLEND_DST_RGB, &value);
    m_Saved.blendDst = value;
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &value);
    m_Saved.blendEquation = value;
}

void LinuxEAGLView::PopContext(bool matrices)
{
    const auto enable = [](GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); };
    enable(GL_CULL_FACE, m_Saved.cullFace);
    glCullFace(static_cast<GLenum>(m_Saved.cullFaceMode));
    glFrontFace(static_cast<GLenum>(m_Saved.frontFace));
    enable(GL_SCISSOR_TEST, m_Saved.scissorTest);
    glScissor(m_Saved.scissorBox[0], m_Saved.scissorBox[1], m_Saved.scissorBox[2], m_Saved.scissorBox[3]);
    enable(GL_DEPTH_TEST, m_Saved.depthTest);
    glDepthFunc(static_cast<GLenum>(m_Saved.depthFunc));
    enable(GL_BLEND, m_Saved.blend);
    // Sets colour and alpha factors alike from the saved colour ones, so separate alpha factors
    // set before the push do not come back.
    glBlendFunc(static_cast<GLenum>(m_Saved.blendSrc), static_cast<GLenum>(m_Saved.blendDst));
    glBlendEquation(static_cast<GLenum>(m_Saved.blendEquation));
    if (matrices)
        m_ProjectionMatrix = m_Saved.projection;
}

// Makes the listed arrays the only active ones. With 0 and 1 on and a request for 0 and 2, array 1
// goes off, 2 goes on and 0 needs no call. An empty list changes nothing; a bad index is logged
// and skipped.
void LinuxEAGLView::ActivateVertexArrays(const int* indices, int count)
{
    if (indices == nullptr || count <= 0)
        return;
    bool wanted[kVertexArrayCount] = {};
    for (int i = 0; i < count; ++i) {
        if (indices[i] < 0 || indices[i] >= kVertexArrayCount) {
            DebugLog("GL ERROR! BAD VERTEX ARRAY INDEX OF %d", indices[i]);
            continue;
        }
        wanted[indices[i]] = true;
    }
    for (int i = 0; i < kVertexArrayCount; ++i) {
        // The flags mirror GL's state to save calls. Arrays switched directly through GL elsewhere
        // would make them wrong, so changes have to go through here.
        if (wanted[i] == m_bVertexAttribArrayActive[i])
            continue;
        wanted[i] ? glEnableVertexAttribArray(static_cast<GLuint>(i)) : glDisableVertexAttribArray(static_cast<GLuint>(i));
        m_bVertexAttribArrayActive[i] = wanted[i];
    }
}

int LinuxEAGLView::GetMaxTextureSize() const
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// Shaders ---------------------------------------------------------------------------

uint32_t LinuxEAGLView::CompileShader(const char* name, uint32_t type)
{
    const std::string path = m_pEngine->GetResourcePath(name, type == GL_VERTEX_SHADER ? "vshader" : "fshader");
    std::string text;
    const char* why = "";
    if (!LinuxShaderSourceRead(path, &text, &why)) {
        DebugLogWarning("Error loading shader: %s (%s)", path.c_str(), why);
        return 0;
    }
    const GLuint shader = glCreateShader(type);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[kLogTextSize] = {};
        // GL cuts the log to the buffer and ends it with a zero, so at most 255 characters are
        // shown.
        glGetShaderInfoLog(shader, kLogTextSize, nullptr, log);
        DebugLogWarning("Error compiling shader %s: %s", path.c_str(), log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

uint32_t LinuxEAGLView::CreateShaderProgram(const char* name)
{
    const GLuint vertex = CompileShader(name, GL_VERTEX_SHADER);
    // Not tried when the vertex shader failed, so one broken program gives one warning. Zero here
    // covers both failures, and only a finished vertex shader is left to delete.
    const GLuint fragment = vertex != 0 ? CompileShader(name, GL_FRAGMENT_SHADER) : 0;
    if (fragment == 0) {
        if (vertex != 0)
            glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // The shaders are still attached, so GL only marks them and frees them together with the
    // program. Doing it before the link check covers both outcomes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (linked != GL_TRUE) {
        char log[kLogTextSize] = {};
        glGetProgramInfoLog(program, kLogTextSize, nullptr, log);
        DebugLogWarning("Error linking shader program %s: %s", name, log);
        glDeleteProgram(program);
        return 0;
    }
    // The new program is left in use, selected through the engine instead of by a direct GL call,
    // so code that runs next should select its own.
    m_pEngine->UseProgram(program);
    return program;
}

void LinuxEAGLView::CompileShaders()
{
    if (m_pConfig->iRenderer != 1)
        return;
    // Results are not looked at: a program that fails has already logged its warning, and the
    // others are still made.
    for (void (*setUp)() : kProgramSetUpOrder)
        setUp();
}
