// The tutorial tips of the park game: which tip to show and when. Some
// follow each other on timers while the park runs, others come when a
// screen opens or a button is used; each shows at most once (the game
// keeps the tips shown and the switch that turns them off). The tip itself
// is a screen (layout type 48). The in-game HUD owns the one manager;
// g_pHudTutorialManager points at it.
#pragma once

#include <cstdint>

#include "hud/framework/HudObject.h"

constexpr int kTutorialHintCount = 256;
constexpr int kNoTipScreen = -1;

class HudTutorialManager : public HudObject {
public:
    HudTutorialManager();
    ~HudTutorialManager() override;

    bool Update(float dt) override;             // never asks to be deleted
    // screen: the layout type the tip speaks of (kNoTipScreen: the park as a
    // whole); such a tip goes when its screen closes or another window comes
    // over it, so that it never tells of a screen no longer in front.
    void ShowHint(int hint, int screen = kNoTipScreen);
    // A tip has gone. A tip that the next one sent out tells of it too, an
    // update later, when the next one already shows: only the close of the
    // tip showing counts.
    void OnHintClosed(int hint);
    void OnLayoutOpened(int type);
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void SetHintTarget(int target) { m_iHintTarget = target; }
    // The ride window, once it has settled over a ride whose stations are
    // complete: tip 16 while the ride construction's last kind was 2. The
    // tip tells of the ride window and goes with it.
    void TriggerHint16();
    // The core's request: only tip 10, after ten seconds of asking.
    void RequestHint(int hint);

    bool IsHintShowing() const { return m_bHintShowing; }
    float GetTimer() const { return m_fTimer; }
    float GetRequestTimer() const { return m_fRequestTimer; }

private:
    void CheckTimedHints(float dt);
    bool IsBlocked() const;   // a tip, a loading hint or the text entry open, or the game paused
    void FollowTipScreen();   // sends the tip out once its screen is gone or covered

    bool m_bHintShowing = false;
    float m_fTimer = 0.0f;
    float m_fRequestTimer = 0.0f;
    int32_t m_iHintTarget = -1;
    int32_t m_iTipScreen = kNoTipScreen;   // the screen the tip showing speaks of
    int32_t m_iShownHint = -1;             // the tip showing
};

extern HudTutorialManager* g_pHudTutorialManager;

// The manager, made for the in-game HUD's table of parts.
HudObject* MakeHudTutorialManager(int value);
