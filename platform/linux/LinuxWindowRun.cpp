// The window's loop.
#include "platform/linux/LinuxWindowRun.h"

#include <SDL.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "draw/png_writer.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudManager.h"
#include "draw/presenter.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGLContext.h"
#include "platform/linux/LinuxImport.h"
#include "platform/linux/LinuxInputScript.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxViewControls.h"

namespace {
constexpr int kVirtualShift = 16;
constexpr int kVirtualControl = 17;
constexpr int kVirtualLeft = 37;
constexpr int kVirtualUp = 38;
constexpr int kVirtualRight = 39;
constexpr int kVirtualDown = 40;
constexpr int kVirtualF1 = 112;   // F1 to F12 are 112 to 123
constexpr int kDesktopDeviceType = 4;   // the GUI scale is the window's height / 320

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
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            SetPointer(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT)
                m_View.TouchesBegan(kMouseTouchId, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            else if (event.button.button == SDL_BUTTON_RIGHT && g_pHudManager != nullptr)
                g_pHudManager->OnSecondaryButtonDown();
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
            if (event.button.button == SDL_BUTTON_LEFT)
                m_View.TouchesEnded(kMouseTouchId);
            else if (event.button.button == SDL_BUTTON_RIGHT && g_pHudManager != nullptr)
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
            if (g_pHudManager != nullptr)
                g_pHudManager->OnScrollWheel(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y));
            // Over a screen the wheel is the screen's.
            if (m_pPark != nullptr && !PointerOverScreen())
                m_pPark->Zoom(event.wheel.y > 0 ? 1 : event.wheel.y < 0 ? -1 : 0);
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
        case SDL_WINDOWEVENT_ENTER: m_Engine.SetPointerInWindow(true); break;
        case SDL_WINDOWEVENT_LEAVE: m_Engine.SetPointerInWindow(false); break;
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

    void HandleKey(SDL_Keycode key, bool down, bool repeat)
    {
        const int virtualKey = LinuxVirtualKey(key);
        m_Engine.SetKeyDown(virtualKey, down);
        // The HUD hears each press once (a held key's repeats are left out).
        if (g_pHudManager != nullptr && virtualKey != 0 && !repeat) {
            if (down)
                g_pHudManager->OnKeyDown(virtualKey, 0);
            else
                g_pHudManager->OnKeyUp(virtualKey, 0);
        }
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

    // The pointer in the engine's pixels, origin bottom left.
    void SetPointer(int x, int y)
    {
        m_Engine.SetPointerInWindow(true);
        m_Engine.SetPointerPosition(m_View.TouchPosition(static_cast<float>(x), static_cast<float>(y)));
    }

    bool PointerOverScreen() const
    {
        return g_pHudLayoutManager != nullptr && g_pHudLayoutManager->IsPointOverLayout(m_Engine.GetPointerPosition());
    }

    BrannicEngineLinux& m_Engine;
    LinuxWindowGL& m_Window;
    LinuxEAGLView& m_View;
    LinuxViewControls* m_pPark = nullptr;
};

// The steps of an input script come to the window as its own events would,
// at the start of their frame; pictures are asked for at its end.
class InputScript {
public:
    explicit InputScript(std::vector<LinuxInputStep> steps) : m_Steps(std::move(steps)) {}

    // Posts this frame's events; the pictures of the frame go to pictures.
    void Post(int frame, std::vector<std::string>& pictures)
    {
        for (; m_iNext < m_Steps.size() && m_Steps[m_iNext].frame <= frame; ++m_iNext) {
            const LinuxInputStep& step = m_Steps[m_iNext];
            if (step.kind == LinuxInputKind::Shot) {
                pictures.push_back(step.text);
                continue;
            }
            SDL_Event event{};
            switch (step.kind) {
            case LinuxInputKind::KeyDown:
            case LinuxInputKind::KeyUp:
                event.type = step.kind == LinuxInputKind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
                event.key.keysym.sym = SDL_GetKeyFromName(step.text.c_str());
                break;
            case LinuxInputKind::ButtonDown:
            case LinuxInputKind::ButtonUp:
                event.type = step.kind == LinuxInputKind::ButtonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                event.button.button = static_cast<uint8_t>(step.button);
                event.button.x = static_cast<int>(step.x);
                event.button.y = static_cast<int>(step.y);
                break;
            case LinuxInputKind::Move:
                event.type = SDL_MOUSEMOTION;
                event.motion.x = static_cast<int>(step.x);
                event.motion.y = static_cast<int>(step.y);
                break;
            case LinuxInputKind::Wheel:
                event.type = SDL_MOUSEWHEEL;
                event.wheel.y = step.steps;
                break;
            default: break;
            }
            SDL_PushEvent(&event);
        }
    }

private:
    std::vector<LinuxInputStep> m_Steps;
    size_t m_iNext = 0;
};

// Reads and checks the script of --input; false (told on err) when it cannot be used.
bool ReadInputScript(const std::string& path, std::vector<LinuxInputStep>& steps, std::FILE* err)
{
    if (path.empty())
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(err, "quarnby: the input script %s cannot be read\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!LinuxInputScriptParse(text.str(), steps, error)) {
        std::fprintf(err, "quarnby: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}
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
    case SDLK_PAUSE: return 19;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_EQUALS: return 187;
    case SDLK_MINUS: return 189;
    default: break;
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12)
        return kVirtualF1 + (sdlKey - SDLK_F1);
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
    // A desktop window: the HUD's units follow the window's height (320 of
    // them from the bottom to the top), so every window size lays out alike.
    engine.GetConfig()->iDeviceType = kDesktopDeviceType;
    int pointWidth = 0, pointHeight = 0, pixelWidth = 0, pixelHeight = 0;
    window.GetPointSize(&pointWidth, &pointHeight);
    window.GetDrawableSize(&pixelWidth, &pixelHeight);
    const float scale = pointWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pointWidth) : 1.0f;
    std::vector<std::string> pictures;   // the pictures of the frame being drawn
    std::vector<std::string> unwritten;  // pictures that could not be written
    bool pictureWritten = false;         // the picture of --screenshot
    std::string screenshot;              // the --screenshot picture is of this frame
    LinuxEAGLView* shown = nullptr;
    auto view = std::make_unique<LinuxEAGLView>(&engine, pointWidth, pointHeight, scale, true, [&] {
        for (const std::string& picture : pictures) {
            const bool written = shown != nullptr && WriteWindowPicture(picture.c_str(), shown->GetWindowX(),
                                                                         shown->GetWindowY());
            if (picture == screenshot)
                pictureWritten = written;
            else if (!written)
                unwritten.push_back(picture);
        }
        pictures.clear();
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
    std::vector<LinuxInputStep> steps;
    if (!ReadInputScript(options.inputScript, steps, err))
        return kHeadlessFailed;
    InputScript script(std::move(steps));
    const LinuxRunSetup setup = {glView.GetWindowX(), glView.GetWindowY(), true, true};
    const int status = LinuxRunGame(launch, out, err, setup, [&](const LinuxOptions& run, std::FILE* output, std::FILE* errors) {
        // Until the in-game HUD's park view takes the input, the window's own
        // controls move the view: the HUD passes them the touches that begin
        // outside its screens.
        LinuxViewControls park;
        g_pEngine->AddExternalUpdate(&park);
        if (g_pHudManager != nullptr)
            g_pHudManager->SetParkControls(&park);
        else
            g_pEngine->SetExternalTouchHandler(&park);
        loop.SetPark(&park);
        glView.ResetTElapse(LinuxClockSeconds());
        int frames = 0;
        while (run.frames < 0 || frames < run.frames) {
            // The script's events of the frame come in with the window's own.
            script.Post(frames + 1, pictures);
            if (!loop.HandleEvents())
                break;
            const double start = LinuxClockSeconds();
            ++frames;
            if (run.frames >= 0 && frames == run.frames && !run.screenshot.empty()) {
                screenshot = run.screenshot;   // the last frame is read back before it is shown
                pictures.push_back(screenshot);
            }
            glView.MainUpdate(start);
            const double rest = glView.GetFrameSeconds() - (LinuxClockSeconds() - start);
            if (rest > 0.0)
                SDL_Delay(static_cast<uint32_t>(rest * 1000.0));
        }
        loop.SetPark(nullptr);
        if (g_pHudManager != nullptr)
            g_pHudManager->SetParkControls(nullptr);
        else
            g_pEngine->ClearExternalTouchHandler();
        g_pEngine->RemoveExternalUpdate(&park);
        std::fprintf(output, "Ran %d frames in the window\n", frames);
        for (const std::string& picture : unwritten)
            std::fprintf(errors, "quarnby: the picture %s could not be written\n", picture.c_str());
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
