// The screens' test bench: the HUD's bench (the real GUI toolkit, the fake
// facade, time passed in) with the steps a screen test takes: find the
// newest screen of a type, click or press an object where the GUI shows it,
// and hear what the GUI events bring to a listening screen.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../hud/hud_test_env.h"
#include "../hud/recording_layout.h"
#include "Shared/BrannicEngine2/Audio/SoundManager.h"
#include "gui/GUIObject.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"

// A screen that records the name of every named object released (event
// 24) while it listens.
class ListeningLayout : public RecordingLayout {
public:
    void OnGUIEvent(GUIObject* object, int type) override
    {
        RecordingLayout::OnGUIEvent(object, type);
        if (type == kGUIEventReleased && object != nullptr && std::string(object->GetID()) != "NO ID SET!")
            released.push_back(object->GetID());
    }
    std::vector<std::string> released;
};

// The fake facade with what the screens read and ask of the game: the
// park's figures (through GetStatus), the followed thing, the park's pick,
// saves, view turns, news and screenshots, recorded for the tests.
class ScreenGameManager : public FakeGameManager {
public:
    ScreenGameManager()
    {
        GetStatus()->month = 2;
        GetStatus()->year = 1;
        park.state = 1;
        park.subjectCode = kThingPark;
        park.subjectKind = kThingPark;
        target.followed = kThingRefNone;
    }
    void SavePark(const char* name) override
    {
        saved.push_back(name != nullptr ? name : "");
        GetStatus()->state = kTarnelStateParkSaving;
    }
    const ViewportTargetInfo* GetViewportTargetInfo(int, bool) override { return &target; }
    int RotateViewport(int, int steps) override
    {
        rotations.push_back(steps);
        return 0;
    }
    const PickResult* GetMapElementInfo(int kind, int) override { return kind == kThingPark ? &park : nullptr; }
    int GetStaffUniformColour0() override { return 0; }
    int GetStaffUniformColour1() override { return 0; }
    void SwapViewportTargets(int) override { ++swaps; }
    bool CanSaveLandscape() override { return canSaveLandscape; }
    const ScreenshotResult* TakeScreenshot(int kind) override
    {
        shots.push_back(kind);
        shot = {};
        shot.success = shotFails ? 0 : 1;
        shot.destination = kind == 0 ? 0 : 1;
        std::snprintf(shot.name, sizeof shot.name, "%s", kind == 0 ? "EntireParkScreenshot" : "screenshot_1");
        return &shot;
    }
    int GetRecentMessages(const NewsMessageRecord** list, int* count) override
    {
        if (list != nullptr)
            *list = news.data();
        if (count != nullptr)
            *count = static_cast<int>(news.size());
        return static_cast<int>(news.size());
    }
    const NewsMessageRecord* GetCurrentNews() override { return &current; }
    void DismissCurrentNews() override { ++dismissed; }
    void FocusMainViewOnObject(const ThingRecord& thing, int, int mode) override
    {
        focused.push_back(thing.code);
        focusMode = mode;
    }
    const PickResult* PickAtScreenPoint(int, float, float, uint32_t) override { return &picked; }
    ObjectInfoRecord* GetObjectInfo(const ThingRecord&, ObjectInfoRecord* out, int) override
    {
        if (out != nullptr)
            *out = info;
        return out;
    }
    bool IsTutorialHintsOn() override { return hintsOn; }
    bool SetTutorialHintsOn(bool on) override { return hintsOn = on; }
    bool IsTutorialHintSeen(int hint) override { return hint >= 0 && hint < 256 && seen[hint]; }
    bool MarkTutorialHintSeen(int hint) override
    {
        if (hint < 0 || hint >= 256)
            return false;
        seen[hint] = true;
        return true;
    }

    std::vector<std::string> saved;
    std::vector<int> rotations;
    std::vector<int> shots;
    std::vector<int64_t> focused;
    int focusMode = -1;
    int swaps = 0;
    int dismissed = 0;
    bool canSaveLandscape = true;
    bool shotFails = false;
    bool hintsOn = true;
    bool seen[256] = {};
    PickResult park = {};
    PickResult picked = {-1, 255, 0, 0, 0, -1, 255, nullptr, 0, {}, 0, 0, 0, 0, 0, 0, 0, {}};
    ObjectInfoRecord info = {};
    ViewportTargetInfo target = {};
    ScreenshotResult shot = {};
    std::vector<NewsMessageRecord> news;
    NewsMessageRecord current = {};
};

class ScreenTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        auto screenGame = std::make_unique<ScreenGameManager>();
        facade = screenGame.get();
        game = std::move(screenGame);
    }
    // The park game as it runs: the in-game HUD, the state of a running park,
    // and a frame in which the HUD makes its bars.
    void StartParkGame(bool money = true)
    {
        facade->GetStatus()->noMoneyOrEditor = money ? 0 : 1;
        hud->ShowInGameHud();
        facade->GetStatus()->state = kTarnelStateParkGame;
        Frame();
    }
    // A key pressed and let go, as the window gives it.
    void Key(int code)
    {
        hud->OnKeyDown(code, 0);
        hud->OnKeyUp(code, 0);
    }

    // The open screen of a type made last (a closed one waits for deletion).
    template <typename T = HudLayout> T* Open(int type)
    {
        HudLayout* found = nullptr;
        for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
            HudLayout* layout = layouts().GetLayout(slot);
            if (layout != nullptr && layout->GetTypeId() == type && !layout->IsClosed())
                found = layout;
        }
        return static_cast<T*>(found);
    }
    // The centre of an object's bounds, in pixels from the bottom left.
    static Vector2 Centre(GUIObject* object)
    {
        Vector2 min;
        Vector2 max;
        object->GetBounds(min, max, false);
        return Vector2{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    }
    // A frame first: new objects take their places in their first update.
    void ClickObject(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Frame();
        const Vector2 at = Centre(object);
        Click(at.x, at.y);
    }
    // Adds a screen that hears every GUI event (owned by the layout manager).
    ListeningLayout* Listen()
    {
        auto* listener = new ListeningLayout();
        listener->hit = false;
        layouts().AdoptLayout(listener, kLayoutTerraform, false);
        return listener;
    }
    // The handle of the sound an interface channel started last: a new one
    // for every sound started.
    uint32_t Stamp(int channel) { return g_pSoundManager->GetUISlot(channel).channel; }
    int SoundOn(int channel) { return g_pSoundManager->GetUISlot(channel).soundId; }

    ScreenGameManager* facade = nullptr;   // game, as the screens' fake
};
