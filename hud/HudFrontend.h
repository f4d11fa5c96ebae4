// The HUD of the front end: the title park behind the menus. The HUD
// manager creates it after start-up request 0 and on the way back from a
// game; g_pHudFrontend points at it while it exists.
#pragma once

#include "hud/HudObject.h"

class HudFrontend : public HudObject {
public:
    HudFrontend();
    ~HudFrontend() override;

    bool Update(float dt) override;
    // Shows the main menu again (after the title park has loaded).
    void ResetTitle() {}
};

extern HudFrontend* g_pHudFrontend;
