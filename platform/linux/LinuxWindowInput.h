// The window's input: SDL's events become the GL view's touches (the left
// button and fingers), the HUD's keys, wheel and right button, the engine's
// key state and pointer, and the window's own life: minimised, it goes to
// the background as a phone's application does (the game pauses and writes
// its background quick save), and back when restored; closed, it resigns
// first; resized, it lays out again.
// The park view is moved by the HUD (its park view overlay), not here.
#pragma once

union SDL_Event;
class BrannicEngineLinux;
class LinuxEAGLView;

class LinuxWindowInput {
public:
    LinuxWindowInput(BrannicEngineLinux& engine, LinuxEAGLView& view) : m_Engine(engine), m_View(view) {}

    // One event; the window's size in points for the fingers and resizes.
    // False when the window is closed.
    bool Handle(const SDL_Event& event, int windowWidth, int windowHeight);
    // A new frame's events come next.
    void BeginFrame() { ++m_iFrame; }
    // The window closes (asked by the player, or the run ends): the
    // application resigns active, unless it is in the background already.
    void Close();

private:
    void HandleWindow(int what, int windowWidth, int windowHeight);
    void HandleKey(int sdlKey, bool down, bool repeat);
    void SetPointer(int x, int y);
    bool IsStaleSecondPress(int x, int y);

    BrannicEngineLinux& m_Engine;
    LinuxEAGLView& m_View;
    bool m_bInBackground = false;   // minimised: the application went to the background
    bool m_bClosed = false;
    // The left button's last press and release, for the second press of a
    // double click (IsStaleSecondPress).
    int m_iFrame = 0;
    int m_iReleaseFrame = -1000;
    int m_iReleaseX = 0, m_iReleaseY = 0;
    int m_iOpenedAtPress = 0;       // the HUD's count of opened screens at the last press
    bool m_bDropRelease = false;    // the press was dropped: so is its release
};
