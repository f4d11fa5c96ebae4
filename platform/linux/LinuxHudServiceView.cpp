// The game service's overlay and banners through the HUD.
#include "platform/linux/LinuxHudServiceView.h"

#include <cinttypes>
#include <cstdio>

#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"

namespace {
constexpr float kBannerSeconds = 3.0f;

// Without a resource manager the text is empty, so the overlay can still be built.
std::string Text(const char* key)
{
    return g_pHudResourceManager != nullptr ? g_pHudResourceManager->GetMLTString(key) : std::string();
}
} // namespace

std::string LinuxHudServiceView::OverlayText(int kind, const std::vector<GameServiceRow>& rows)
{
    // Any kind other than the two named gets the dashboard's title.
    const char* title = kind == kGameServiceLeaderboard    ? "HUD_GAME_SERVICE_LEADERBOARD"
                        : kind == kGameServiceAchievements ? "HUD_GAME_SERVICE_ACHIEVEMENTS"
                                                           : "HUD_GAME_SERVICE_DASHBOARD";
    std::string text = Text(title) + "\n";
    if (rows.empty())
        text += "\n" + Text("HUD_GAME_SERVICE_EMPTY");
    // Room for the longest int64_t, 20 characters; a longer word for "complete" is cut by snprintf
    // to fit.
    char value[48];
    for (const GameServiceRow& row : rows) {
        // A score shows its number and a finished achievement the word for it. Otherwise the
        // percentage loses its fraction, so 99.9 shows as 99%.
        if (row.isScore)
            std::snprintf(value, sizeof value, "%" PRId64, row.score);
        else if (row.complete)
            std::snprintf(value, sizeof value, "%s", Text("HUD_GAME_SERVICE_COMPLETE").c_str());
        else
            std::snprintf(value, sizeof value, "%d%%", static_cast<int>(row.percentage));
        text += "\n" + row.name + ": " + value;
    }
    text += "\n\n" + Text("HUD_GAME_SERVICE_CLOSE");
    return text;
}

bool LinuxHudServiceView::Show(int kind, const std::vector<GameServiceRow>& rows)
{
    if (g_pHudManager == nullptr || g_pHudLayoutManager == nullptr)
        return false;
    g_pHudManager->ShowDialog(OverlayText(kind, rows).c_str());
    // The dialog is looked up after it is shown, and its pointer is kept to tell it from later
    // ones.
    m_pShown = g_pHudLayoutManager->FindType(kLayoutDialog);
    return m_pShown != nullptr;
}

// Compares pointers only and never reads through m_pShown, which may be gone. If the dialog was
// closed or another took its place, the pointer is forgotten.
bool LinuxHudServiceView::IsShowing()
{
    if (m_pShown != nullptr && (g_pHudLayoutManager == nullptr || g_pHudLayoutManager->FindType(kLayoutDialog) != m_pShown))
        m_pShown = nullptr;
    return m_pShown != nullptr;
}

void LinuxHudServiceView::Dismiss()
{
    // CloseType goes by type, so this check keeps it from closing a dialog that is not ours. It
    // also ensures that the layout manager exists.
    if (IsShowing())
        g_pHudLayoutManager->CloseType(kLayoutDialog);
    m_pShown = nullptr;
}

void LinuxHudServiceView::Banner(const std::string& title, const std::string& message)
{
    if (g_pHudManager != nullptr)
        g_pHudManager->ShowWarning((title + "\n" + message).c_str(), kBannerSeconds);
}
