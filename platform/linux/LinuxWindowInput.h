// The window's input: SDL's events become the GL view's touches (the left
// button and fingers), the HUD's keys, wheel and right button, the engine's
// key state and pointer, and the window's own life (minimised, resized).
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

private:
    void HandleWindow(int what, int windowWidth, int windowHeight);
    void HandleKey(int sdlKey, bool down, bool repeat);
    void SetPointer(int x, int y);

    BrannicEngineLinux& m_Engine;
    LinuxEAGLView& m_View;
};
