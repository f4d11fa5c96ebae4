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
    // A touch on the park sets pressed; in the touch interface a move beyond
    // the drag distance clears it.
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    bool IsPressed() const { return m_bPressed; }
    // A touch began somewhere on the screen (also over a screen).
    void NoteTouchBegan() {}
    // The next update starts the game view again (after a load ended).
    void ResetGameView() {}
    void ClosePause() {}
    // Opens the information window of the thing under a screen point; 0 when none opened.
    int OpenInfoWindowAtPoint(const Vector2& /*point*/, int /*mode*/) { return 0; }

private:
    bool m_bPressed = false;
};

extern HudGame* g_pHudGame;
