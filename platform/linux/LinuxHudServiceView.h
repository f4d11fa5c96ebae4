// The local game service's view in the game: its overlay is the HUD's dialog
// (closed by a tap on it), and its banners are HUD warnings. Every text comes
// from the HUD's text table.
#pragma once

#include <string>
#include <vector>

#include "platform/linux/SocialManagerLinux.h"

class HudLayout;

class LinuxHudServiceView : public GameServiceView {
public:
    bool Show(int kind, const std::vector<GameServiceRow>& rows) override;
    bool IsShowing() override;
    void Dismiss() override;
    void Banner(const std::string& title, const std::string& message) override;

    // The overlay's text for those rows (the title's line, then one a row).
    static std::string OverlayText(int kind, const std::vector<GameServiceRow>& rows);

private:
    HudLayout* m_pShown = nullptr;
};
