// The window's loop.
#include "platform/linux/LinuxWindowRun.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "draw/png_writer.h"
#include "draw/presenter.h"
#include "gui/GUIManager.h"
#include "gui/GUIObject.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudFrontend.h"
#include "platform/linux/BrannicEngineLinux.h"
#include "platform/linux/GLUtils.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxEAGLView.h"
#include "platform/linux/LinuxGLContext.h"
#include "platform/linux/LinuxImport.h"
#include "platform/linux/LinuxInputScript.h"
#include "platform/linux/LinuxOptions.h"
#include "platform/linux/LinuxPostProcess.h"
#include "platform/linux/LinuxSDL.h"
#include "platform/linux/LinuxWindowInput.h"

namespace {
constexpr int kVirtualShift = 16;
constexpr int kVirtualControl = 17;
constexpr int kVirtualLeft = 37;
constexpr int kVirtualUp = 38;
constexpr int kVirtualRight = 39;
constexpr int kVirtualDown = 40;
constexpr int kVirtualF1 = 112;   // F1 to F12 are 112 to 123

// An environment switch: set and not "0".
bool EnvironmentSwitchOn(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' && std::strcmp(value, "0") != 0;
}

// QUARNBY_WHOLE_FRAMES: every frame is drawn whole, as for a window that does
// not keep its picture (to compare the two ways).
bool LinuxWholeFramesAsked() { return EnvironmentSwitchOn("QUARNBY_WHOLE_FRAMES"); }

// QUARNBY_PICTURED_FRAMES: a scripted run draws only the frames it takes a
// picture of; the others are updated alone. On software GL drawing is most
// of a frame's cost, and what a picture shows does not depend on the frames
// drawn before it (the game's state is made by the updates; a window that
// keeps its picture draws what changed since the frame it last drew).
bool LinuxPicturedFramesAsked() { return EnvironmentSwitchOn("QUARNBY_PICTURED_FRAMES"); }

// The window's size when it was last closed, kept with the user data as two
// 32-bit numbers of points; false when none is kept.
constexpr const char* kWindowSizeKey = "WindowSize";

bool LoadWindowSize(BrannicEngineLinux& engine, int* width, int* height)
{
    int32_t size[2] = {};
    int length = static_cast<int>(sizeof size);
    if (!engine.UserDataLoad(size, &length, kWindowSizeKey) || length != static_cast<int>(sizeof size) ||
        size[0] <= 0 || size[1] <= 0)
        return false;
    *width = size[0];
    *height = size[1];
    return true;
}

void SaveWindowSize(BrannicEngineLinux& engine, const LinuxWindowGL& window)
{
    int32_t size[2] = {};
    window.GetPointSize(&size[0], &size[1]);
    if (size[0] > 0 && size[1] > 0 && !engine.UserDataSave(size, static_cast<int>(sizeof size), kWindowSizeKey))
        DebugLogWarning("Window: its size could not be kept for the next start");
}

// Writes what the window shows as a PNG.
bool WriteWindowPicture(const char* path, int width, int height)
{
    const std::vector<uint8_t> pixels = GLUtilsReadPixels(width, height);
    return !pixels.empty() && PngWriteRgba(path, pixels.data(), width, height);
}

class WindowLoop {
public:
    WindowLoop(BrannicEngineLinux& engine, LinuxWindowGL& window, LinuxEAGLView& view)
        : m_Window(window), m_Input(engine, view)
    {
    }

    // The window closes: the application resigns first.
    void Close() { m_Input.Close(); }

    // False when the window is closed.
    bool HandleEvents()
    {
        m_Input.BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            int width = 0, height = 0;
            m_Window.GetPointSize(&width, &height);
            if (!m_Input.Handle(event, width, height))
                return false;
        }
        return true;
    }

private:
    LinuxWindowGL& m_Window;
    LinuxWindowInput m_Input;
};

// A press released on a GUI object of the name, as a screen's button sends it.
void PressNamed(const std::string& name)
{
    if (g_pEngine == nullptr || g_pHudManager == nullptr)
        return;
    GUIObject* object = g_pEngine->SpawnGUIView(0);
    if (object == nullptr)
        return;
    object->SetID(name.c_str());
    object->SetCanDraw(false);
    g_pHudManager->OnGUIEvent(object, kGUIEventReleased);
    g_pEngine->DestroyGUIObject(object);
}

// A screen of a layout type opened with its integers, as its opener would, or
// the screens of the type closed.
void OpenOrCloseLayout(const LinuxInputStep& step)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (layouts == nullptr)
        return;
    if (step.kind == LinuxInputKind::Close) {
        layouts->CloseType(step.steps);
        return;
    }
    const int a = step.values.empty() ? 0 : static_cast<int>(step.values[0]);
    if (step.values.size() >= 2)
        layouts->CreateWithTwoArgs(step.steps, a, static_cast<int>(step.values[1]), false);
    else if (step.values.size() == 1)
        layouts->CreateWithArg(step.steps, a, false);
    else
        layouts->Create(step.steps, false);
}

// The steps of an input script come to the window as its own events would,
// at the start of their frame; pictures are asked for at its end.
class InputScript {
public:
    InputScript(std::vector<LinuxInputStep> steps, SDL_Window* window) : m_Steps(std::move(steps)), m_pWindow(window) {}

    // Posts this frame's events; the pictures of the frame go to pictures.
    void Post(int frame, std::vector<std::string>& pictures)
    {
        for (; m_iNext < m_Steps.size() && m_Steps[m_iNext].frame <= frame; ++m_iNext) {
            const LinuxInputStep& step = m_Steps[m_iNext];
            if (step.kind == LinuxInputKind::Shot) {
                pictures.push_back(step.text);
                continue;
            }
            if (step.kind == LinuxInputKind::Press) {
                PressNamed(step.text);
                continue;
            }
            if (step.kind == LinuxInputKind::Open || step.kind == LinuxInputKind::Close) {
                OpenOrCloseLayout(step);
                continue;
            }
            if (step.kind == LinuxInputKind::Resize) {
                // The window system answers with the size-changed event, as to a drag of the edge.
                SDL_SetWindowSize(m_pWindow, static_cast<int>(step.x), static_cast<int>(step.y));
                continue;
            }
            if (step.kind == LinuxInputKind::Effect) {
                if (step.on && g_pEngine != nullptr && !g_pEngine->GetConfig()->bPostProcessing)
                    g_pEngine->EnablePostProcessing(true);
                alignas(8) unsigned char record[kPPRecordMaxSize] = {};
                PPRecordFromValues(step.steps, step.values, record);
                if (g_pEngine != nullptr)
                    g_pEngine->SetPPEffect(step.steps, step.on, step.values.empty() ? nullptr : record);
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
    SDL_Window* m_pWindow;
    size_t m_iNext = 0;
};

// Reads and checks the script of --input; false (told on err) when it cannot be used.
bool ReadInputScript(const std::string& path, std::vector<LinuxInputStep>& steps, std::FILE* err)
{
    if (path.empty())
        return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(err, "quarnby: the input script %s cannot be read\n", TextEscapeForTerminal(path).c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!LinuxInputScriptParse(text.str(), steps, error)) {
        std::fprintf(err, "quarnby: %s: %s\n", TextEscapeForTerminal(path).c_str(), TextEscapeForTerminal(error).c_str());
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
    // The punctuation keys, as the typing keyboard's table reads them.
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_QUOTE: return 192;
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

int LinuxWindowRun(const LinuxOptions& options, BrannicEngineLinux& engine, std::FILE* out, std::FILE* err, int width,
                   int height)
{
    // The size it had when last closed, else the first size; made to fit the display either way.
    LoadWindowSize(engine, &width, &height);
    LinuxWindowGL window(engine.GetConfig()->szAppName, width, height);
    if (!window.IsValid()) {
        DebugLogWarning("Window: %s; running headless", window.GetError().c_str());
        return -1;
    }
    // A desktop window: the HUD's units follow the window's height (320 of
    // them from the bottom to the top), so every window size lays out alike;
    // a window narrower than 4:3 is fitted to its width.
    engine.GetConfig()->iDeviceType = kDeviceDesktopWindow;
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
    const bool partial = window.KeepsPicture() && !LinuxWholeFramesAsked();
    glView.SetKeepsPicture(partial);
    DebugLog("Window: %s", partial ? "each frame draws only what changed" : "each frame is drawn whole");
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
            std::fprintf(err, "quarnby: %s could not be imported\n", TextEscapeForTerminal(launch.openFile).c_str());
        else
            std::fprintf(out, "Imported %s as %s\n", TextEscapeForTerminal(launch.openFile).c_str(),
                         TextEscapeForTerminal(copy).c_str());
        launch.openFile.clear();
    }
    std::vector<LinuxInputStep> steps;
    if (!ReadInputScript(options.inputScript, steps, err))
        return kHeadlessFailed;
    InputScript script(std::move(steps), window.GetWindow());
    const LinuxRunSetup setup = {glView.GetWindowX(), glView.GetWindowY(), true, true};
    // The game moves the system's pointer (the right-button drag keeps it in the window).
    engine.SetPointerWarp([&window, &engine](const Vector2& position) {
        const BEConfig& config = *engine.GetConfig();
        const float contentScale = config.fContentScale > 0.0f ? config.fContentScale : 1.0f;
        SDL_WarpMouseInWindow(window.GetWindow(), static_cast<int>(position.x / contentScale),
                              static_cast<int>((static_cast<float>(config.iScreenHeight) - position.y) / contentScale));
    });
    const int status = LinuxRunGame(launch, out, err, setup, [&](const LinuxOptions& run, std::FILE* output, std::FILE* errors) {
        // Without a park named the window opens on the main menu over the
        // title park, or on the park (or editor) a quick save brought back;
        // a named park plays under the in-game HUD.
        HudFrontend* frontEnd = g_pHudManager != nullptr ? g_pHudManager->GetFrontend() : nullptr;
        const uint8_t state = g_pGameManager->GetStatus()->state;
        if (run.openFile.empty() && frontEnd != nullptr && state == kTarnelStateTitlePark) {
            frontEnd->ResetTitle();
        } else if (state < kTarnelStateScenarioEditor || state > kTarnelStateWorkspaceVariant) {
            if (state != kTarnelStateParkGame)
                g_pGameManager->ContinueCurrentPark();
            if (g_pHudManager != nullptr)
                g_pHudManager->PlayCurrentPark();
        }
        const double begun = LinuxClockSeconds();
        glView.ResetTElapse(begun);
        // A scripted run steps the game by the frame's period, not by the
        // clock, and does not wait for the display: the same script gives
        // the same frames on a busy machine as on an idle one.
        const bool scripted = !options.inputScript.empty();
        glView.SetScriptedClock(scripted);
        const bool picturedOnly = scripted && LinuxPicturedFramesAsked();
        int frames = 0;
        while (run.frames < 0 || frames < run.frames) {
            // The script's events of the frame come in with the window's own.
            script.Post(frames + 1, pictures);
            if (!loop.HandleEvents())
                break;
            const double start = scripted ? begun + frames * glView.GetFrameSeconds() : LinuxClockSeconds();
            ++frames;
            if (run.frames >= 0 && frames == run.frames && !run.screenshot.empty()) {
                screenshot = run.screenshot;   // the last frame is read back before it is shown
                pictures.push_back(screenshot);
            }
            glView.MainUpdate(start, !picturedOnly || !pictures.empty());
            const double rest = glView.GetFrameSeconds() - (LinuxClockSeconds() - start);
            if (!scripted && rest > 0.0)
                SDL_Delay(static_cast<uint32_t>(rest * 1000.0));
        }
        // The run's end closes the window as the player would.
        loop.Close();
        std::fprintf(output, "Ran %d frames in the window\n", frames);
        const uint8_t end = g_pGameManager->GetStatus()->state;
        if (end == kTarnelStateTitlePark || end == kTarnelStateParkGame)
            std::fprintf(output, "%s\n", HeadlessFiguresText(HeadlessFiguresRead(0)).c_str());
        for (const std::string& picture : unwritten)
            std::fprintf(errors, "quarnby: the picture %s could not be written\n", TextEscapeForTerminal(picture).c_str());
        if (g_pSoundManager != nullptr)
            std::fprintf(output, "Sounds started: %u effects, %u music streams\n", g_pSoundManager->GetEffectsStarted(),
                         g_pSoundManager->GetMusicStarted());
        if (!run.screenshot.empty()) {
            if (!pictureWritten) {
                std::fprintf(errors, "quarnby: the screenshot could not be written to %s\n",
                             TextEscapeForTerminal(run.screenshot).c_str());
                return kHeadlessFailed;
            }
            std::fprintf(output, "Screenshot written to %s\n", TextEscapeForTerminal(run.screenshot).c_str());
        }
        return kHeadlessOk;
    });
    SaveWindowSize(engine, window);
    engine.SetPointerWarp(nullptr);
    engine.SetView(nullptr);
    return status;
}
