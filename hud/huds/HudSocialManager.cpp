// The achievements.
#include "hud/huds/HudSocialManager.h"

#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"

// Registers a fixed table of achievements with the engine at construction, and afterwards passes
// unlocks on by index. Both steps need g_pEngine: a manager made without an engine still publishes
// itself in the global pointer but defines no achievement.
HudSocialManager* g_pHudSocialManager = nullptr;

// The first field is the key the engine gets with the definition, and UnlockAchievement passes the
// same numbers, so the indices must stay 0 to 10 without gaps or repeats.
const AchievementRow kAchievements[kAchievementCount] = {
    {0, "CompleteGraphite", "qztc_complete_graphite", "qztc_svc2_ach_0000"},
    {1, "CompleteEmerald", "qztc_complete_emerald", "qztc_svc2_ach_0001"},
    {2, "CompleteRuby", "qztc_complete_ruby", "qztc_svc2_ach_0002"},
    {3, "CompleteSapphire", "qztc_complete_sapphire", "qztc_svc2_ach_0003"},
    {4, "CompleteAmethyst", "qztc_complete_amethyst", "qztc_svc2_ach_0004"},
    {5, "CompleteCoral", "qztc_complete_coral", "qztc_svc2_ach_0005"},
    {6, "CompleteIvory", "qztc_complete_ivory", "qztc_svc2_ach_0006"},
    {7, "CompleteBronze", "qztc_complete_bronze", "qztc_svc2_ach_0007"},
    {8, "CompleteSilver", "qztc_complete_silver", "qztc_svc2_ach_0008"},
    {9, "CompleteGold", "qztc_complete_gold", "qztc_svc2_ach_0009"},
    {10, "CompleteBonus", "qztc_complete_bonus", "qztc_svc2_ach_0010"},
};
static_assert(std::size(kAchievements) == kAchievementCount);

HudSocialManager::HudSocialManager()
{
    if (g_pEngine != nullptr)
        g_pEngine->SetExternalSocialHandler(this);
    g_pHudSocialManager = this;
    if (g_pEngine == nullptr)
        return;
    for (const AchievementRow& row : kAchievements) {
        const char* const ids[5] = {row.name, row.serviceId, row.secondServiceId, "", ""};
        g_pEngine->AddAchievementDefinition(row.index, ids);
    }
}

HudSocialManager::~HudSocialManager()
{
    if (g_pEngine != nullptr)
        g_pEngine->ClearExternalSocialHandler();
    // The pointer is cleared only while it still names this object, so destroying an older manager
    // after a newer one was made leaves the newer one reachable.
    if (g_pHudSocialManager == this)
        g_pHudSocialManager = nullptr;
}

void HudSocialManager::UnlockAchievement(int index)
{
    // Negative indices are outside the table as much as those past its end.
    if (index < 0 || index >= kAchievementCount || g_pEngine == nullptr)
        return;
    g_pEngine->UnlockAchievement(index);
}
