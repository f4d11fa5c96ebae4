// The makers of the park-wide windows.
#include "screens/info/ParkWindowMakers.h"

#include "screens/info/LoFinance.h"
#include "screens/info/LoFinanceCampaign.h"
#include "screens/info/LoInfoPark.h"
#include "screens/info/LoInfoSign.h"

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

// The pick of the sign or banner touched.
HudLayout* MakeInfoSign(const HudLayoutArgs& args)
{
    return new LoInfoSign(static_cast<const PickResult*>(args.record));
}

HudLayout* MakeInfoBanner(const HudLayoutArgs& args)
{
    return new LoInfoBanner(static_cast<const PickResult*>(args.record));
}
