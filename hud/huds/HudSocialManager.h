// The game's achievements with the game service: one for each scenario
// group, defined at creation and reported as completed when the core's
// progression check finds the group done. It is the engine's social
// handler but acts on no social event. g_pHudSocialManager points at it.
#pragma once

#include "Shared/BrannicEngine2/IExternalObject.h"

constexpr int kAchievementCount = 11;            // scenario groups 0 to 10

struct AchievementRow {
    int index;
    const char* name;
    const char* serviceId;                       // the game service's identifier
    const char* secondServiceId;                 // a second game service's (18 characters)
};
extern const AchievementRow kAchievements[kAchievementCount];

class HudSocialManager : public IExternalObject {
public:
    HudSocialManager();
    ~HudSocialManager() override;

    // Reports achievement 0-10 as completed; any other index is ignored.
    void UnlockAchievement(int index);
};

extern HudSocialManager* g_pHudSocialManager;
