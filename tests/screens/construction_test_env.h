// The construction screens' test bench: the HUD's bench with the
// construction fake as the facade, the input style chosen per test, and the
// ride tool made and ended by the test as the in-game HUD would.
#pragma once

#include <memory>

#include "../hud/hud_test_env.h"
#include "construction_fake.h"
#include "gui/GUIObject.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ToolWidgets.h"
#include "screens/construction/HudRide.h"

class ConstructionTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        auto replacement = std::make_unique<ConstructionFake>();
        fake = replacement.get();
        game = std::move(replacement);
        hud->ResetKeyMap();
    }
    void TearDown() override
    {
        ride.reset();
        HudTest::TearDown();
    }

    void UsePointer(bool pointer)
    {
        fake->SetTouchScreenUIOn(!pointer);
        hud->SetPointerInterface(false);
    }

    // The in-game HUD, which makes the footpath and scenery tools by kind and
    // passes them the park's touches.
    HudGame& InGameHud()
    {
        if (g_pHudGame == nullptr)
            hud->ShowInGameHud();
        return *g_pHudGame;
    }

    // The ride tool as the in-game HUD makes it.
    HudRide& MakeRide(bool showSelector)
    {
        ride = std::make_unique<HudRide>(showSelector);
        return *ride;
    }

    template <typename T> T* Open(int type) { return static_cast<T*>(layouts().FindType(type)); }

    // The centre of an object on the screen (pixels, y up).
    static Vector2 Centre(GUIObject* object)
    {
        Vector2 min;
        Vector2 max;
        object->GetBounds(min, max, false);
        return {(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
    }
    // A click on an object as the GUI reports it: pressed, then released on it.
    void ClickOn(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        const Vector2 at = Centre(object);
        Click(at.x, at.y);
    }
    // A GUI event straight to the HUD (what the toolkit posts for an object).
    void Event(GUIObject* object, int type) { hud->OnGUIEvent(object, type); }
    void Release(GUIObject* object) { Event(object, kGUIEventReleased); }

    ConstructionFake* fake = nullptr;
    std::unique_ptr<HudRide> ride;
};
