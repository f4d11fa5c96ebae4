// The makers of the park-wide windows for the layout type table: the
// finance window and its campaign screen, the park window, and the sign
// and banner windows.
#pragma once

#include "hud/framework/HudLayoutTypes.h"

HudLayout* MakeFinance(const HudLayoutArgs& args);
HudLayout* MakeFinanceCampaign(const HudLayoutArgs& args);
HudLayout* MakeInfoPark(const HudLayoutArgs& args);
HudLayout* MakeInfoSign(const HudLayoutArgs& args);
HudLayout* MakeInfoBanner(const HudLayoutArgs& args);
