// The makers of the park-wide windows.
#include "screens/ParkWindowMakers.h"

#include "screens/LoFinance.h"
#include "screens/LoFinanceCampaign.h"
#include "screens/LoInfoPark.h"

HudLayout* MakeFinance(const HudLayoutArgs&)
{
    return new LoFinance();
}

HudLayout* MakeFinanceCampaign(const HudLayoutArgs& args)
{
    return new LoFinanceCampaign(args.a);
}

// The park's pick, and 1 to place the window above the bar.
HudLayout* MakeInfoPark(const HudLayoutArgs& args)
{
    return new LoInfoPark(static_cast<const PickResult*>(args.record), args.a != 0);
}
