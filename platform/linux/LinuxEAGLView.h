// LinuxEAGLView: the one GL ES 2 view of the game. It owns the screen's
// frame and render buffers (its own when drawing without a window), the
// optional depth and off-screen buffers, the shader programs, the frame step
// and the touch slots of the fingers and the mouse, and prepares the GL state
// at the four points of each frame.
//
// The GL context is made current by the caller (the window or the headless
// surface) before the view is made, and stays current on this thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "Shared/BrannicEngine2/MthUtil.h"
#include "platform/linux/LinuxPostProcess.h"

class BrannicEngineLinux;
class DataTexture;
struct BEConfig;

constexpr int kVertexArrayCount = 8;
constexpr int kLayoutReasonRotation = 4;  // the notice of a layout: touch slots freed

// Seconds of the monotonic clock.
double LinuxClockSeconds();
// The frame step the engine sees: the time since the previous frame, at most
// the largest step, then at least the smallest one.
float FrameStepClamp(float seconds, float maxStep, float minStep);
// The frame driver a target rate asks for: a display link's frame interval
// (1 at 60, 2 at 30), or 0 for a timer of 1 / rate seconds.
int FrameDriverInterval(float framesPerSecond);

// A program that no shader class applies (the shader classes keep their
// own): its attributes and uniforms, as named in the sources, and their
// locations once it is made.
constexpr int kShaderMaxAttributes = 3;
constexpr int kShaderMaxUniforms = 5;
struct LinuxShaderProgram {
    const char* name;
    const char* attributes[kShaderMaxAttributes];
    const char* uniforms[kShaderMaxUniforms];
    uint32_t program;
    int attributeLocations[kShaderMaxAttributes];
    int uniformLocations[kShaderMaxUniforms];
};
constexpr int kShaderProgramCount = 3;    // the programs no shader class applies
LinuxShaderProgram* LinuxShaderPrograms();
// Forgets the programs (their context is gone).
void LinuxShaderProgramsForget();
// The program of that name in the table, made now when it is not yet; null
// when the name is not in the table or the program cannot be made.
LinuxShaderProgram* LinuxShaderProgramGet(const char* name);
// The source of a shader file ("NAME.vshader", "NAME.fshader"), or false
// with the reason: it cannot be read, is empty, is longer than any shader of
// ours would be, or holds a zero byte (the GL would compile only what comes
// before it and say nothing of the rest).
constexpr size_t kShaderSourceMax = 65536;
bool LinuxShaderSourceRead(const std::string& path, std::string* text, const char** why);
// Locations of an attribute or uniform of a program in the table, -1 when none.
int LinuxShaderAttribute(const LinuxShaderProgram& program, const char* name);
int LinuxShaderUniform(const LinuxShaderProgram& program, const char* name);

class LinuxEAGLView {
public:
    // A view over the engine's configuration, for a screen of width x height
    // points at the given scale (0: the configuration's, then 1). present
    // shows a finished frame (the window's buffer swap; none headless).
    // windowFramebuffer: the screen is the context's own frame buffer (a
    // window); otherwise the view makes a render buffer of that size.
    LinuxEAGLView(BrannicEngineLinux* engine, int width, int height, float scale, bool windowFramebuffer,
                  std::function<void()> present);
    ~LinuxEAGLView();
    LinuxEAGLView(const LinuxEAGLView&) = delete;
    LinuxEAGLView& operator=(const LinuxEAGLView&) = delete;

    // False when the configuration asks for a renderer other than GL ES 2.
    bool IsValid() const { return m_bValid; }

    // The frame: step from the clock reading now (seconds), update, and
    // draw unless draw is false.
    void MainUpdate(double now, bool draw = true);
    float TakeFrameStep(double now);
    void ResetTElapse(double now) { m_dLastTime = now; }
    // The next step counts from now on the real clock (after a load or a
    // lost focus), unless a script steps the frames: its clock knows no
    // waits, and the next step stays one frame's period.
    void ResetFrameClock();
    void SetScriptedClock(bool scripted) { m_bScriptedClock = scripted; }
    void SetTargetFramerate(float framesPerSecond);  // 0 or less is ignored
    double GetFrameSeconds() const { return m_dFrameSeconds; }
    int GetFrameInterval() const { return m_iFrameInterval; }

    // The frame points. The interface pass, from StartUIDraw to
    // FinishUIDraw, is drawn at its end, only where it changed when the
    // window keeps its picture.
    void StartBGDraw();
    void StartDraw();
    void StartUIDraw();
    void FinishUIDraw();
    void FinishDraw();
    // The first layout makes the buffers and the programs; every layout frees
    // the touch slots and draws one frame.
    void LayoutSubviews();
    // The window's new size in points: its own frame buffer follows it, and
    // the layout notice and a frame follow. Nothing for a view with a
    // render buffer of its own.
    void ResizeWindow(int width, int height);

    // Touches, by the platform's id of each finger (the mouse is one more);
    // positions in points, y down, as the window reports them.
    void TouchesBegan(int64_t id, float x, float y);
    void TouchesMoved(int64_t id, float x, float y);
    void TouchesEnded(int64_t id);
    Vector2 TouchPosition(float x, float y) const;   // pixels, origin bottom left
    int GetTouchSlot(int64_t id) const;              // -1 when it holds none

    // Buffers and targets.
    bool CreateFramebuffer();
    void DestroyFramebuffer();
    bool CreateScreenDepthBuffer(int width, int height);
    bool CreateOffScreenBuffer(int width, int height);
    bool CreateOffScreenDepthBuffer(int width, int height);
    void RenderToBackBuffer();
    void RenderToPPBuffer(int index);
    // Post-processing: its buffers exist while the configuration asks for
    // them and the screen's buffers exist.
    void CreatePostProcessBuffer();
    void DestroyPostProcessBuffer() { m_PostProcess.Destroy(); }
    void DrawPostProcessBuffer();
    // The screen keeps its picture after it is shown (a window whose buffer
    // swap copies): each frame then draws only what changed. Off by default.
    void SetKeepsPicture(bool on) { m_bKeepsPicture = on; }
    LinuxPostProcess& GetPostProcess() { return m_PostProcess; }
    void RenderToOffScreenBuffer();
    void SetScissorRect(int x, int y, int width, int height);
    void PushContext(bool matrices);
    void PopContext(bool matrices);
    void ActivateVertexArrays(const int* indices, int count);
    bool IsVertexArrayActive(int index) const { return m_bVertexAttribArrayActive[index]; }

    // Shaders: the sources are the game data's "NAME.vshader" and "NAME.fshader".
    // A missing source or a failed compile or link is logged and gives 0.
    uint32_t CompileShader(const char* name, uint32_t type);
    uint32_t CreateShaderProgram(const char* name);
    void CompileShaders();

    int GetWindowX() const { return m_iBackingWidth; }
    int GetWindowY() const { return m_iBackingHeight; }
    int GetMaxTextureSize() const;
    uint32_t GetScreenFramebuffer() const { return m_uViewFrameBuffer; }
    uint32_t GetScreenDepthBuffer() const { return m_uScreenDepthBuffer; }
    uint32_t GetOffScreenFramebuffer() const { return m_uOffScreenFrameBuffer; }
    uint32_t GetOffScreenDepthBuffer() const { return m_uOffScreenDepthBuffer; }
    uint32_t GetOffScreenTexture() const { return m_uOffScreenTexture; }
    int GetOffScreenTextureWidth() const { return m_iOffScreenTextureWidth; }
    int GetOffScreenTextureHeight() const { return m_iOffScreenTextureHeight; }
    int GetOffScreenWidth() const { return m_iOffscreenbufferWidth; }
    int GetOffScreenHeight() const { return m_iOffscreenbufferHeight; }
    const Matrix43& GetProjectionMatrix() const { return m_ProjectionMatrix; }
    bool IsFramebufferCreated() const { return m_bFrameBufferCreated; }

private:
    void SetFullScreenProjection();
    void SetOrtho(float left, float right, float bottom, float top);
    void DrawWholeFrame();
    uint32_t RemakeDepthBuffer(uint32_t old, uint32_t framebuffer, int width, int height);

    BrannicEngineLinux* m_pEngine;
    BEConfig* m_pConfig;
    std::function<void()> m_Present;
    bool m_bValid = false;
    bool m_bWindowFramebuffer;
    int m_iBackingWidth = 0;
    int m_iBackingHeight = 0;
    int m_iPointsWidth;
    int m_iPointsHeight;
    uint32_t m_uViewRenderBuffer = 0;
    uint32_t m_uViewFrameBuffer = 0;
    uint32_t m_uScreenDepthBuffer = 0;
    uint32_t m_uOffScreenFrameBuffer = 0;
    uint32_t m_uOffScreenDepthBuffer = 0;
    uint32_t m_uOffScreenTexture = 0;
    int m_iOffScreenTextureWidth = 0;
    int m_iOffScreenTextureHeight = 0;
    int m_iOffscreenbufferWidth = 0;
    int m_iOffscreenbufferHeight = 0;
    bool m_bFirstDraw = true;
    bool m_bKeepsPicture = false;
    bool m_bFrameBufferCreated = false;
    bool m_bVertexAttribArrayActive[kVertexArrayCount] = {};
    std::map<int64_t, int> m_TouchSlots;   // a touch's engine slot
    double m_dLastTime = 0.0;
    bool m_bScriptedClock = false;       // the frames' clock readings come from a script
    double m_dFrameSeconds = 1.0 / 60.0;   // the timer's period when no display link is used
    int m_iFrameInterval = 1;              // the display link's interval, 0 with a timer
    Matrix43 m_ProjectionMatrix;
    LinuxPostProcess m_PostProcess;

    // The one saved set of GL state (what GL ES 2 keeps of it).
    struct SavedState {
        bool cullFace, scissorTest, depthTest, blend;
        int cullFaceMode, frontFace, depthFunc, blendSrc, blendDst, blendEquation;
        int scissorBox[4];
        Matrix43 projection;
    } m_Saved = {};
};
