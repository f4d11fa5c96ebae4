// The window's input.
#include "platform/linux/LinuxWindowInput.h"

#include <cstdlib>

#include "draw/presenter.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxImport.h"
#include "platform/linux/LinuxSDL.h"
#include "platform/linux/LinuxWindowRun.h"

bool LinuxWindowInput::Handle(const SDL_Event& event, int width, int height)
{
    switch (event.type) {
    case SDL_QUIT:
        Close();
        return false;
    case SDL_WINDOWEVENT: HandleWindow(event.window.event, width, height); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        SetPointer(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) {
            if (IsStaleSecondPress(event.button.x, event.button.y)) {
                m_bDropRelease = true;
                break;
            }
            m_View.TouchesBegan(kMouseTouchId, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        } else if (event.button.button == SDL_BUTTON_RIGHT && g_pHudManager != nullptr) {
            g_pHudManager->OnSecondaryButtonDown();
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            break;
        SetPointer(event.motion.x, event.motion.y);
        m_View.TouchesMoved(kMouseTouchId, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;
        SetPointer(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT) {
            m_iReleaseFrame = m_iFrame;
            m_iReleaseX = event.button.x;
            m_iReleaseY = event.button.y;
            if (m_bDropRelease)
                m_bDropRelease = false;
            else
                m_View.TouchesEnded(kMouseTouchId);
        } else if (event.button.button == SDL_BUTTON_RIGHT && g_pHudManager != nullptr)
            g_pHudManager->OnSecondaryButtonUp();
        break;
    case SDL_FINGERDOWN:
        m_View.TouchesBegan(static_cast<int64_t>(event.tfinger.fingerId), event.tfinger.x * static_cast<float>(width),
                            event.tfinger.y * static_cast<float>(height));
        break;
    case SDL_FINGERMOTION:
        m_View.TouchesMoved(static_cast<int64_t>(event.tfinger.fingerId), event.tfinger.x * static_cast<float>(width),
                            event.tfinger.y * static_cast<float>(height));
        break;
    case SDL_FINGERUP: m_View.TouchesEnded(static_cast<int64_t>(event.tfinger.fingerId)); break;
    case SDL_MOUSEWHEEL:
        // The HUD gives the wheel to the screen under the pointer, or zooms the park.
        if (g_pHudManager != nullptr)
            g_pHudManager->OnScrollWheel(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
        break;
    case SDL_DROPFILE:
        // Handed over: copied for the import screen, never opened in place.
        if (event.drop.file != nullptr)
            LinuxImportFile(event.drop.file, m_Engine.GetDocumentPath());
        SDL_free(event.drop.file);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0); break;
    default: break;
    }
    return true;
}

// The second press of a double click whose first click opened a screen
// under the pointer (a double click on the main menu's "Start playing")
// would land on that screen, on whatever stands there (a locked park of the
// scenario list): it is dropped, with its release. A screen opened elsewhere
// leaves the second press alone: the pause button, whose first click opens
// the pause menu and the speed pop-up beside it, takes a quick second click
// that ends the pause. Our own rule: a press within 24 frames (0.4 seconds)
// of the last release and 4 points of it.
bool LinuxWindowInput::IsStaleSecondPress(int x, int y)
{
    constexpr int kDoubleClickFrames = 24;
    constexpr int kDoubleClickPoints = 4;
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    const int opened = layouts != nullptr ? layouts->GetOpenedCount() : 0;
    const bool second = m_iFrame - m_iReleaseFrame <= kDoubleClickFrames &&
                        std::abs(x - m_iReleaseX) <= kDoubleClickPoints && std::abs(y - m_iReleaseY) <= kDoubleClickPoints;
    const bool stale = second && layouts != nullptr && opened != m_iOpenedAtPress &&
                       layouts->IsPointOverLayoutOpenedSince(
                           m_View.TouchPosition(static_cast<float>(x), static_cast<float>(y)), m_iOpenedAtPress);
    m_iOpenedAtPress = opened;
    return stale;
}

// Leaving and coming back: minimised, the application resigns and goes to
// the background (the engine pauses); restored from there, it comes to the
// foreground and becomes active again (a restore after a maximise is none of
// these), and the frame step starts again from the moment it is back.
void LinuxWindowInput::HandleWindow(int what, int width, int height)
{
    switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (m_bInBackground)
            break;
        m_bInBackground = true;
        if (g_pAppManager != nullptr)
            g_pAppManager->OnEnterBackground();
        else
            m_Engine.OnPause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (m_bInBackground) {
            m_bInBackground = false;
            if (g_pAppManager != nullptr)
                g_pAppManager->OnBecomeActive();
            else
                m_Engine.OnResume();
        }
        m_Engine.ResetFrameTimer();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: m_Engine.ResetFrameTimer(); break;
    case SDL_WINDOWEVENT_ENTER: m_Engine.SetPointerInWindow(true); break;
    case SDL_WINDOWEVENT_LEAVE: m_Engine.SetPointerInWindow(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_View.ResizeWindow(width, height);
        if (g_pGameViewPresenter != nullptr)
            g_pGameViewPresenter->SetDeviceSize(m_View.GetWindowX(), m_View.GetWindowY());
        // What is on screen is laid out again for the new size, as after a change of the UI scale.
        if (g_pHudManager != nullptr) {
            int windowWidth = 0, windowHeight = 0;
            m_Engine.GetWindowSize(&windowWidth, &windowHeight);
            g_pHudManager->OnResize(windowWidth, windowHeight);
        }
        break;
    default: break;
    }
}

void LinuxWindowInput::Close()
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    if (!m_bInBackground && g_pAppManager != nullptr)
        g_pAppManager->OnWillResignActive();
}

void LinuxWindowInput::HandleKey(int key, bool down, bool repeat)
{
    const int virtualKey = LinuxVirtualKey(key);
    // The held state first: the HUD's shortcuts and the arrow keys' scrolling read it.
    m_Engine.SetKeyDown(virtualKey, down);
    // The HUD hears each press once (a held key's repeats are left out).
    if (g_pHudManager != nullptr && virtualKey != 0 && !repeat) {
        if (down)
            g_pHudManager->OnKeyDown(virtualKey, 0);
        else
            g_pHudManager->OnKeyUp(virtualKey, 0);
    }
}

// The pointer in the engine's pixels, origin bottom left.
void LinuxWindowInput::SetPointer(int x, int y)
{
    m_Engine.SetPointerInWindow(true);
    m_Engine.TrackPointer(m_View.TouchPosition(static_cast<float>(x), static_cast<float>(y)));
}
