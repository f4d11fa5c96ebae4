// GL ES 2 contexts: one without a window through EGL's surfaceless platform
// (headless runs and tests, on Mesa's software renderer when there is no
// GPU), and the window's, through SDL.
#pragma once

#include <string>

struct SDL_Window;

class LinuxHeadlessGL {
public:
    LinuxHeadlessGL();   // made current on success; see IsValid and GetError
    ~LinuxHeadlessGL();
    LinuxHeadlessGL(const LinuxHeadlessGL&) = delete;
    LinuxHeadlessGL& operator=(const LinuxHeadlessGL&) = delete;

    bool IsValid() const { return m_pContext != nullptr; }
    const std::string& GetError() const { return m_sError; }

private:
    void* m_pDisplay = nullptr;
    void* m_pContext = nullptr;
    std::string m_sError;
};

class LinuxWindowGL {
public:
    // Opens a resizable window of that size with a GL ES 2 context, current;
    // a size larger than the display's usable area is made smaller, in
    // proportion, to fit it.
    LinuxWindowGL(const char* title, int width, int height);
    ~LinuxWindowGL();
    LinuxWindowGL(const LinuxWindowGL&) = delete;
    LinuxWindowGL& operator=(const LinuxWindowGL&) = delete;

    bool IsValid() const { return m_pContext != nullptr; }
    const std::string& GetError() const { return m_sError; }
    SDL_Window* GetWindow() const { return m_pWindow; }
    // The drawable size in pixels and the window's size in points.
    void GetDrawableSize(int* width, int* height) const;
    void GetPointSize(int* width, int* height) const;
    void Present();
    // The window keeps its picture in the buffer drawn next after a frame is
    // shown (a buffer swap that copies, as a software renderer's does):
    // looked at once when the window opens.
    bool KeepsPicture() const { return m_bKeepsPicture; }

private:
    bool ProbeKeepsPicture();

    SDL_Window* m_pWindow = nullptr;
    bool m_bKeepsPicture = false;
    void* m_pContext = nullptr;
    std::string m_sError;
};

// Whether a display is there for a window (SDL's video can start).
bool LinuxDisplayAvailable();

// A window size (points) made smaller in proportion until the window fits a
// display's usable area with room for its frame; a size that fits is kept.
void LinuxFitWindowSize(int usableWidth, int usableHeight, int* width, int* height);
