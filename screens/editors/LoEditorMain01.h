// The bar that stays at the bottom of the screen through every step of the
// scenario editor, the track designer and the track designs manager: the
// step's name between a back and a next button, and in the bottom right
// corner the pause button with the game-speed indicator above it. The bar
// only asks the editor HUD for a step; the game decides whether it is
// allowed, and the editor HUD opens the new step's screen or shows the
// game's reason for refusing.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIText;
class GUIView;

constexpr float kEditorBarHoldSeconds = 0.3f;    // a longer press on pause opens the speed pop-up (designer)
constexpr float kEditorBarBlinkSeconds = 0.4f;   // the speed indicator's blink period, shown for the first half
constexpr const char* kEditorSpeedPopUp = "EditorSpeedPopUp";

// What the bar shows at a step: the title key ("" for an unknown step) and
// the names of its step buttons (null: the button has no name there).
struct EditorBarStep {
    const char* titleKey;
    const char* backName;
    const char* nextName;
};
EditorBarStep EditorBarStepOf(int step, bool trackDesigner);
// Whether the back and next buttons show at a step (fromSavedPark: the
// scenario is made from a saved park and cannot step back but from the save).
bool EditorBarShowsBack(int step, bool fromSavedPark);
bool EditorBarShowsNext(int step);

class LoEditorMain01 : public HudLayout {
public:
    LoEditorMain01();
    ~LoEditorMain01() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnKeyDown(int key, int extra) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override { return nullptr; }
    // The pause button while the bare pause menu is open: the cancel key
    // leaves the menu as a second press of the button does.
    GUIObject* GetLeaveButton() override;

    // What the tests read.
    GUIText* GetTitle() const { return m_pTitle; }
    GUIButtonFrame* GetBar() const { return m_pBar; }
    GUIButtonIcon* GetBackButton() const { return m_pBack; }
    GUIButtonIcon* GetNextButton() const { return m_pNext; }
    GUIButtonIcon* GetPauseButton() const { return m_pPause; }
    GUIView* GetSpeedIndicator() const { return m_pSpeed; }
    GUIView* GetSpeedArea() const { return m_pSpeedArea; }
    bool IsBackShown() const { return m_bBackShown; }
    bool IsNextShown() const { return m_bNextShown; }
    bool IsHoldPending() const { return m_bHold; }

private:
    void ShowStepButtons(int step);
    void RunHold(float dt);
    void ShowSpeed(float dt, int step);
    void OnPressed(GUIObject* object);
    void OnReleased(GUIObject* object);
    void TogglePause();
    void OpenSpeedPopUp(int mode);
    void ClearHold();

    GUIText* m_pTitle = nullptr;
    GUIButtonFrame* m_pBar = nullptr;
    GUIButtonIcon* m_pBack = nullptr;
    GUIButtonIcon* m_pNext = nullptr;
    GUIView* m_pPauseBack = nullptr;
    GUIButtonIcon* m_pPause = nullptr;
    GUIView* m_pSpeed = nullptr;
    GUIView* m_pSpeedArea = nullptr;
    bool m_bBackShown = false;
    bool m_bNextShown = false;
    bool m_bBackWasShown = false;
    bool m_bNextWasShown = false;
    bool m_bHold = false;
    float m_fHoldTime = 0.0f;
    GUIObject* m_pHeld = nullptr;
    float m_fBlink = 0.0f;
};
