// The makers of the park-wide windows.
#include "screens/ParkWindowMakers.h"

#include "screens/LoFinance.h"
#include "screens/LoFinanceCampaign.h"

HudLayout* MakeFinance(const HudLayoutArgs&)
{
    return new LoFinance();
}

HudLayout* MakeFinanceCampaign(const HudLayoutArgs& args)
{
    return new LoFinanceCampaign(args.a);
}
