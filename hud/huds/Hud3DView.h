// The park view overlay: input on the park view becomes view movement.
// One-finger drags scroll with a fling after release, two fingers pinch
// the zoom, the wheel and two key shortcuts step it; with a pointer, a
// right-button drag, the arrow keys and the screen edges scroll. It owns the
// two overlays over the park, the floating money texts and the trail of a
// followed person, and gives them its input first. The in-game HUD (and the
// editor HUD) make it when their game starts; g_pHud3DView points at it.
// Every view change goes to the main view (index 0) through the facade.
#pragma once

#include <cstdint>
#include <memory>

#include "Shared/BrannicEngine2/IExternalObject.h"

class HudFloatingInfo;
class HudPersonTrails;
struct ThingRecord;

constexpr float kFlingMinimum = 20.0f;            // points a last move must exceed to fling
constexpr float kEdgeScrollBorder = 10.0f;        // points from a window edge that scroll
constexpr int kScrollSpeedShownOffset = 4;        // the scroll speed option s shows as s + 4
constexpr int kScrollSpeedDefaultShown = 3;       // the option's default (-1) as shown
constexpr int kShortcutZoomOut = 10;              // Page Up
constexpr int kShortcutZoomIn = 11;               // Page Down
constexpr int kEngineKeyLeft = 37;
constexpr int kEngineKeyUp = 38;
constexpr int kEngineKeyRight = 39;
constexpr int kEngineKeyDown = 40;

class Hud3DView : public IExternalObject {
public:
    Hud3DView();
    ~Hud3DView() override;

    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int key, int extra) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnSecondaryButtonDown() override;
    void OnSecondaryButtonUp() override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    bool Update(float dt);                        // false: the overlay stays
    void DrawOverlays();                          // the trail's step, from the HUD's draw pass

    // Removes a thing with its own command: a refusal shows the game's reason
    // at the pointer for two seconds, a removal its cost floating up.
    void RemoveThing(const ThingRecord& thing, const Vector2& pointer);
    // Money floating up at a map point: a cost (spent shows "-" in red) or income.
    void ShowFloatingCost(int32_t amount, int32_t x, int32_t y, int32_t z);
    void ShowFloatingMoney(int32_t amount, int32_t x, int32_t y, int32_t z);

    // The followed person's trail (the guest window and the main bar ask).
    void StartPersonTrail(int person);
    void StopPersonTrail();
    void ClearPersonTrail();
    bool TrailCanStepBack() const;
    bool TrailCanStepForward() const;
    void TrailStepBack();
    void TrailStepForward();
    void TrailFollowPerson();
    bool IsOverTrailMarker(const Vector2& point) const;

    // Tool screens switch these off while a tool uses the finger.
    void SetDragScrollEnabled(bool on) { m_bDragScrollEnabled = on; }
    bool IsDragScrollEnabled() const { return m_bDragScrollEnabled; }
    void SetPinchZoomEnabled(bool on) { m_bPinchZoomEnabled = on; }
    bool IsPinchZoomEnabled() const { return m_bPinchZoomEnabled; }
    bool IsMouseButtonHeld() const { return m_bButtonHeld; }
    bool IsMouseDown() const { return m_bButtonDown; }   // also two frames after the release
    bool IsMouseDragged() const { return m_bMoved; }
    bool IsViewDragActive() const { return m_bViewDragActive; }
    Vector2 GetFlingVelocity() const { return m_vVelocity; }

    HudFloatingInfo* GetFloatingInfo() const { return m_pFloating.get(); }
    HudPersonTrails* GetPersonTrails() const { return m_pTrails.get(); }

private:
    void StopFling();
    void EndViewDrag();
    // The right-button drag: the pointer's movement drags the view.
    void DragWithPointer();
    // Arrow keys and, out of windowed mode, the screen edges.
    void ScrollWithKeys();

    bool m_bDragScrollEnabled = true;
    bool m_bPinchZoomEnabled = true;
    bool m_bViewDragActive = false;
    bool m_bTouchActive = false;
    bool m_bOneFinger = false;
    Vector2 m_vLastTouch{0.0f, 0.0f};
    Vector2 m_vLastDelta{0.0f, 0.0f};
    Vector2 m_vVelocity{0.0f, 0.0f};              // points per frame
    Vector2 m_vDeceleration{0.0f, 0.0f};          // per second
    int m_iSignX = 0;                             // the fling's start signs: 1 positive, 0 otherwise
    int m_iSignY = 0;
    bool m_bPinchZoomed = false;
    float m_fTime = 0.0f;
    bool m_bButtonHeld = false;
    bool m_bButtonDown = false;
    int m_iReleaseCountdown = 0;
    bool m_bReleaseCounting = false;
    bool m_bMoved = false;
    Vector2 m_vLastPointer{0.0f, 0.0f};
    Vector2 m_vDownPointer{0.0f, 0.0f};
    std::unique_ptr<HudPersonTrails> m_pTrails;
    std::unique_ptr<HudFloatingInfo> m_pFloating;
};

extern Hud3DView* g_pHud3DView;
