// The HUD of a running park. The HUD manager creates it when a game starts,
// passes it every touch, key, wheel, button and GUI event, and runs its
// update every frame; g_pHudGame points at it while it exists.
#pragma once

#include "hud/HudObject.h"

class HudGame : public HudObject {
public:
    HudGame();
    ~HudGame() override;

    bool Update(float dt) override;
    // A touch began somewhere on the screen (also over a screen).
    void NoteTouchBegan() {}
    // The next update starts the game view again (after a load ended).
    void ResetGameView() {}
    void ClosePause() {}
    // Opens the information window of the thing under a screen point; 0 when none opened.
    int OpenInfoWindowAtPoint(const Vector2& /*point*/, int /*mode*/) { return 0; }
};

extern HudGame* g_pHudGame;
