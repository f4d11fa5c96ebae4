// The GL ES 2 contexts.
#include "platform/linux/LinuxGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/linux/LinuxSDL.h"

namespace {
// Must be called straight after the EGL call that failed: eglGetError reports on the latest call
// and resets the code, so any other EGL call in between would lose the reason.
std::string EglError(const char* what)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%x)", what, static_cast<unsigned>(eglGetError()));
    return text;
}
} // namespace

// Each step that fails leaves its reason in m_sError and returns. Members are set only once their
// step has succeeded, so the destructor can tell from them what there is to undo.
LinuxHeadlessGL::LinuxHeadlessGL()
{
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        m_sError = "EGL has no platform displays";
        return;
    }
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || eglInitialize(display, &major, &minor) != EGL_TRUE) {
        m_sError = EglError("the surfaceless EGL display");
        return;
    }
    // Kept only after eglInitialize has succeeded; from here on the destructor terminates the
    // display, whichever later step fails.
    m_pDisplay = display;
    // The surface type is named although no surface is made: left out, EGL would ask for window
    // support, which a display without windows need not offer.
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is not an error to EGL: the call succeeds with a count of 0, hence the
    // separate test.
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE || eglChooseConfig(display, attributes, &config, 1, &count) != EGL_TRUE ||
        count < 1) {
        m_sError = EglError("choosing a GL ES 2 configuration");
        return;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        m_sError = EglError("making a GL ES 2 context");
        return;
    }
    // Made current with no surface, the context has no frame buffer of its own to draw in; drawing
    // needs a frame buffer object.
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        // The error text is taken before the context is destroyed, since that call would replace
        // the error code. m_pContext is still null here, so the destructor won't destroy the
        // context again.
        m_sError = EglError("making the context current");
        eglDestroyContext(display, context);
        return;
    }
    m_pContext = context;
}

LinuxHeadlessGL::~LinuxHeadlessGL()
{
    if (m_pDisplay == nullptr)
        return;
    // Released first, because a context that is still current is only marked for deletion.
    eglMakeCurrent(m_pDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_pContext != nullptr)
        eglDestroyContext(m_pDisplay, m_pContext);
    eglTerminate(m_pDisplay);
}

// Looks only at the environment and opens no connection, so a window may still fail to open. A
// variable set to nothing counts as unset.
bool LinuxDisplayAvailable()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

void LinuxFitWindowSize(int usableWidth, int usableHeight, int* width, int* height)
{
    if (usableWidth <= 0 || usableHeight <= 0 || *width <= 0 || *height <= 0)
        return;
    // The window's frame and title take some of the area: a window fills at most nine tenths of it.
    const double roomWidth = usableWidth * 0.9;
    const double roomHeight = usableHeight * 0.9;
    // One factor for both sides keeps the shape, and the 1.0 keeps a small window from growing.
    // With 1000 x 1000 usable, 1800 x 1200 gives min(1, 0.5, 0.75) = 0.5, so 900 x 600.
    const double shrink = std::min({1.0, roomWidth / *width, roomHeight / *height});
    *width = static_cast<int>(*width * shrink);
    *height = static_cast<int>(*height * shrink);
}

LinuxWindowGL::LinuxWindowGL(const char* title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_sError = std::string("the window system cannot start: ") + SDL_GetError();
        return;
    }
    // SDL reads these attributes when it makes the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Nothing drawn in the window tests depth, and a software renderer
    // blends a colour over the whole window at half the speed while the
    // window has a depth buffer, even one never tested.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Rect usable{};
    // If the usable area can't be read, the requested size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        LinuxFitWindowSize(usable.w, usable.h, &width, &height);
    m_pWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_pWindow == nullptr) {
        m_sError = std::string("the window cannot be opened: ") + SDL_GetError();
        return;
    }
    m_pContext = SDL_GL_CreateContext(m_pWindow);
    if (m_pContext == nullptr) {
        m_sError = std::string("the window has no GL ES 2: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(m_pWindow, m_pContext);
    SDL_GL_SetSwapInterval(1);
    // Comes last, as it draws and swaps and so needs the context current.
    m_bKeepsPicture = ProbeKeepsPicture();
}

bool LinuxWindowGL::ProbeKeepsPicture()
{
    // Three frames in three shades all but black, each shown: a buffer swap
    // that copies leaves the last one in the buffer drawn next; one that
    // turns two or three buffers round leaves an older one, and one that
    // leaves the buffer undefined is most unlikely to match at every point.
    constexpr int kShades = 3;
    for (int shade = 1; shade <= kShades; ++shade) {
        // Shade 3 is cleared as 3/255 and reads back as the byte 3 from an eight-bit channel.
        glClearColor(static_cast<float>(shade) / 255.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(m_pWindow);
    }
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_pWindow, &width, &height);
    const int points[5][2] = {{0, 0}, {width - 1, 0}, {width / 2, height / 2}, {0, height - 1}, {width - 1, height - 1}};
    bool kept = width > 0 && height > 0;
    for (const auto& point : points) {
        // Zeroed for each point, so a read that writes nothing leaves red at 0 and fails the match
        // with 3.
        uint8_t pixel[4] = {};
        glReadPixels(point[0], point[1], 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        kept = kept && pixel[0] == kShades && pixel[1] == 0 && pixel[2] == 0;
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    return kept && glGetError() == GL_NO_ERROR;
}

// Also cleans up after a constructor that stopped early, hence the null tests. The context goes
// before the window it was made for.
LinuxWindowGL::~LinuxWindowGL()
{
    if (m_pContext != nullptr)
        SDL_GL_DeleteContext(m_pContext);
    if (m_pWindow != nullptr)
        SDL_DestroyWindow(m_pWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, whereas GetPointSize gives window units: at a display scale of 2, a 640 x 480 window
// has a 1280 x 960 drawable.
void LinuxWindowGL::GetDrawableSize(int* width, int* height) const
{
    SDL_GL_GetDrawableSize(m_pWindow, width, height);
}

void LinuxWindowGL::GetPointSize(int* width, int* height) const
{
    SDL_GetWindowSize(m_pWindow, width, height);
}

void LinuxWindowGL::Present()
{
    SDL_GL_SwapWindow(m_pWindow);
}
