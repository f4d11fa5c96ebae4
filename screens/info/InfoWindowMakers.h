// The makers of the information windows for the layout type table: the
// ride, guest and staff windows and their lists, the park map, the finance
// window and its campaign screen, the park window, and the sign and banner
// windows.
#pragma once

struct HudLayoutArgs;
class HudLayout;

HudLayout* MakeFinance(const HudLayoutArgs& args);
HudLayout* MakeFinanceCampaign(const HudLayoutArgs& args);
HudLayout* MakeInfoPark(const HudLayoutArgs& args);
HudLayout* MakeInfoSign(const HudLayoutArgs& args);
HudLayout* MakeInfoBanner(const HudLayoutArgs& args);
HudLayout* MakeInfoRide(const HudLayoutArgs& args);
HudLayout* MakeInfoStaff(const HudLayoutArgs& args);
HudLayout* MakeInfoVisitor(const HudLayoutArgs& args);
HudLayout* MakeListRide(const HudLayoutArgs& args);
HudLayout* MakeListStaff(const HudLayoutArgs& args);
HudLayout* MakeListGuest(const HudLayoutArgs& args);
HudLayout* MakeMap(const HudLayoutArgs& args);
