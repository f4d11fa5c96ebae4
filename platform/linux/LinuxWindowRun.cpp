// The window's loop.
#include "platform/linux/LinuxWindowRun.h"

#include <SDL.h>

#include <memory>
#include <vector>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/png_writer.h"
#include "draw/presenter.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGLContext.h"
#include "platform/linux/LinuxImport.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxViewControls.h"

namespace {
constexpr int kVirtualShift = 16;
constexpr int kVirtualControl = 17;
constexpr int kVirtualLeft = 37;
constexpr int kVirtualUp = 38;
constexpr int kVirtualRight = 39;
constexpr int kVirtualDown = 40;

// Writes what the window shows as a PNG.
bool WriteWindowPicture(const char* path, int width, int height)
{
    const std::vector<uint8_t> pixels = GLUtilsReadPixels(width, height);
    return !pixels.empty() && PngWriteRgba(path, pixels.data(), width, height);
}

class WindowLoop {
public:
    WindowLoop(BrannicEngineLinux& engine, LinuxWindowGL& window, LinuxEAGLView& view)
        : m_Engine(engine), m_Window(window), m_View(view)
    {
    }

    // False when the window is closed.
    bool HandleEvents()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (!Handle(event))
                return false;
        }
        return true;
    }

    void SetPark(LinuxViewControls* park) { m_pPark = park; }

private:
    bool Handle(const SDL_Event& event)
    {
        int width = 0, height = 0;
        m_Window.GetPointSize(&width, &height);
        switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                m_View.TouchesBegan(kMouseTouchId, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                m_View.TouchesMoved(kMouseTouchId, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                m_View.TouchesEnded(kMouseTouchId);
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
            if (m_pPark != nullptr)
                m_pPark->Zoom(event.wheel.y > 0 ? 1 : event.wheel.y < 0 ? -1 : 0);
            break;
        case SDL_DROPFILE:
            // Handed over: copied for the import screen, never opened in place.
            if (event.drop.file != nullptr)
                LinuxImportFile(event.drop.file, m_Engine.GetDocumentPath());
            SDL_free(event.drop.file);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN); break;
        default: break;
        }
        return true;
    }

    // Leaving and coming back: the engine pauses while minimised, and the
    // frame step starts again from the moment it is back.
    void HandleWindow(uint8_t what)
    {
        switch (what) {
        case SDL_WINDOWEVENT_MINIMIZED: m_Engine.OnPause(); break;
        case SDL_WINDOWEVENT_RESTORED:
            m_Engine.OnResume();
            m_Engine.ResetFrameTimer();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_Engine.ResetFrameTimer(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int width = 0, height = 0;
            m_Window.GetPointSize(&width, &height);
            m_View.ResizeWindow(width, height);
            if (g_pGameViewPresenter != nullptr)
                g_pGameViewPresenter->SetDeviceSize(m_View.GetWindowX(), m_View.GetWindowY());
            break;
        }
        default: break;
        }
    }

    void HandleKey(SDL_Keycode key, bool down)
    {
        m_Engine.SetKeyDown(LinuxVirtualKey(key), down);
        if (m_pPark == nullptr)
            return;
        const int x = (m_Engine.IsKeyDown(kVirtualRight) ? 1 : 0) - (m_Engine.IsKeyDown(kVirtualLeft) ? 1 : 0);
        const int y = (m_Engine.IsKeyDown(kVirtualUp) ? 1 : 0) - (m_Engine.IsKeyDown(kVirtualDown) ? 1 : 0);
        m_pPark->SetKeyScroll(x, y);
        if (down && (key == SDLK_PLUS || key == SDLK_EQUALS || key == SDLK_KP_PLUS))
            m_pPark->Zoom(1);
        if (down && (key == SDLK_MINUS || key == SDLK_KP_MINUS))
            m_pPark->Zoom(-1);
    }

    BrannicEngineLinux& m_Engine;
    LinuxWindowGL& m_Window;
    LinuxEAGLView& m_View;
    LinuxViewControls* m_pPark = nullptr;
};
} // namespace

int LinuxVirtualKey(int sdlKey)
{
    switch (sdlKey) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kVirtualShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kVirtualControl;
    case SDLK_LEFT: return kVirtualLeft;
    case SDLK_UP: return kVirtualUp;
    case SDLK_RIGHT: return kVirtualRight;
    case SDLK_DOWN: return kVirtualDown;
    case SDLK_RETURN: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: break;
    }
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return 'A' + (sdlKey - SDLK_a);
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return sdlKey;
    return 0;
}

int LinuxWindowRun(const LinuxOptions& options, BrannicEngineLinux& engine, std::FILE* out, std::FILE* err)
{
    LinuxWindowGL window(engine.GetConfig()->szAppName, kWindowWidth, kWindowHeight);
    if (!window.IsValid()) {
        DebugLogWarning("Window: %s; running headless", window.GetError().c_str());
        return -1;
    }
    int pointWidth = 0, pointHeight = 0, pixelWidth = 0, pixelHeight = 0;
    window.GetPointSize(&pointWidth, &pointHeight);
    window.GetDrawableSize(&pixelWidth, &pixelHeight);
    const float scale = pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0f;
    const char* picture = nullptr;   // a picture of the next frame is asked for
    bool pictureWritten = false;
    LinuxEAGLView* shown = nullptr;
    auto view = std::make_unique<LinuxEAGLView>(&engine, pointWidth, pointHeight, scale, true, [&] {
        if (picture != nullptr && shown != nullptr)
            pictureWritten = WriteWindowPicture(picture, shown->GetWindowX(), shown->GetWindowY());
        picture = nullptr;
        window.Present();
    });
    if (!view->IsValid()) {
        std::fprintf(err, "quarnby: the window's GL view cannot be made\n");
        return kHeadlessFailed;
    }
    LinuxEAGLView& glView = *view;
    shown = &glView;
    engine.SetView(std::move(view));
    glView.LayoutSubviews();
    WindowLoop loop(engine, window, glView);
    std::fprintf(out, "Window %d x %d\n", glView.GetWindowX(), glView.GetWindowY());

    // A file the game does not open itself (a track design) is handed over
    // for the import screen, and the game starts as it would without it.
    LinuxOptions launch = options;
    if (!launch.openFile.empty() && !LinuxOpensDirectly(launch.openFile)) {
        const std::string copy = LinuxImportFile(launch.openFile, engine.GetDocumentPath());
        if (copy.empty())
            std::fprintf(err, "quarnby: %s could not be imported\n", launch.openFile.c_str());
        else
            std::fprintf(out, "Imported %s as %s\n", launch.openFile.c_str(), copy.c_str());
        launch.openFile.clear();
    }
    const LinuxRunSetup setup = {glView.GetWindowX(), glView.GetWindowY(), true, true};
    const int status = LinuxRunGame(launch, out, err, setup, [&](const LinuxOptions& run, std::FILE* output, std::FILE* errors) {
        // Until a HUD takes the input, the window's own controls move the view.
        LinuxViewControls park;
        g_pEngine->AddExternalUpdate(&park);
        g_pEngine->SetExternalTouchHandler(&park);
        loop.SetPark(&park);
        glView.ResetTElapse(LinuxClockSeconds());
        int frames = 0;
        while ((run.frames < 0 || frames < run.frames) && loop.HandleEvents()) {
            const double start = LinuxClockSeconds();
            ++frames;
            if (run.frames >= 0 && frames == run.frames && !run.screenshot.empty())
                picture = run.screenshot.c_str();   // the last frame is read back before it is shown
            glView.MainUpdate(start);
            const double rest = glView.GetFrameSeconds() - (LinuxClockSeconds() - start);
            if (rest > 0.0)
                SDL_Delay(static_cast<uint32_t>(rest * 1000.0));
        }
        loop.SetPark(nullptr);
        g_pEngine->ClearExternalTouchHandler();
        g_pEngine->RemoveExternalUpdate(&park);
        std::fprintf(output, "Ran %d frames in the window\n", frames);
        if (g_pSoundManager != nullptr)
            std::fprintf(output, "Sounds started: %u effects, %u music streams\n", g_pSoundManager->GetEffectsStarted(),
                         g_pSoundManager->GetMusicStarted());
        if (!run.screenshot.empty()) {
            if (!pictureWritten) {
                std::fprintf(errors, "quarnby: the screenshot could not be written to %s\n", run.screenshot.c_str());
                return kHeadlessFailed;
            }
            std::fprintf(output, "Screenshot written to %s\n", run.screenshot.c_str());
        }
        return kHeadlessOk;
    });
    engine.SetView(nullptr);
    return status;
}
