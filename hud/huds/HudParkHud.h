// What the in-game HUD and the editor HUD share as the HUDs over a park: each
// owns the park view overlay and its HUD objects by kind (the construction
// tools, and in a game the pause object and the tutorial hints), passes keys,
// the wheel, the secondary button and touches on to the overlay and the
// tools, and, in the pointer interface, lets go of the secondary button as a
// removal of the thing a world tool points at unless the pointer was dragged.
#pragma once

#include <memory>

#include "hud/framework/HudObject.h"
#include "hud/huds/HudGameParts.h"

class Hud3DView;
struct PickResult;

// A pick that found something.
bool HudPicked(const PickResult* pick);

class HudParkHud : public HudObject {
public:
    HudParkHud();
    ~HudParkHud() override;

    // The overlay's keys, then the HUD's view-option shortcuts.
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int key, int extra) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnSecondaryButtonDown() override;
    // In the pointer interface a hover step runs at once with the removal armed.
    void OnSecondaryButtonUp() override;

    Hud3DView* GetView() const { return m_pWorldView.get(); }
    HudObject* GetPart(HudGamePart part) const { return m_apParts[part].get(); }

protected:
    // Whether the pointer's hover step runs (each HUD reads the pointer interface its own way).
    virtual bool HoversWithPointer() const = 0;
    virtual void HoverStep() = 0;

    // The overlay first, then the construction tools that exist.
    void PassTouchBegan(int slot, const Vector2& position);
    void PassTouchMoved(int slot, const Vector2& from, const Vector2& to);
    void PassTouchEnded(int slot, const Vector2& position);
    // A hover step's start: the pointer now, and a secondary button dragged
    // further than the drag distance since the last step is no removal.
    Vector2 TrackPointer();
    // A press released on the object of that name.
    static bool IsReleasedOn(GUIObject* object, int eventType, const char* name);

    std::unique_ptr<Hud3DView> m_pWorldView;
    std::unique_ptr<HudObject> m_apParts[kHudGamePartCount];
    bool m_bSecondaryHeld = false;                // held, and not dragged beyond the drag distance
    bool m_bRemoveOnRelease = false;              // the button was just let go: remove what lies under the pointer
    Vector2 m_vLastPointer{0.0f, 0.0f};           // at the previous hover step

private:
    template <typename Call> void ForEachTool(Call call);
};
