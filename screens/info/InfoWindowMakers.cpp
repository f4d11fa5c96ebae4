// The makers of the information windows.
#include "screens/info/InfoWindowMakers.h"

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayoutTypes.h"
#include "screens/info/LoFinance.h"
#include "screens/info/LoFinanceCampaign.h"
#include "screens/info/LoInfoPark.h"
#include "screens/info/LoInfoRide.h"
#include "screens/info/LoInfoSign.h"
#include "screens/info/LoInfoStaff.h"
#include "screens/info/LoInfoVisitor.h"
#include "screens/info/LoListGuest.h"
#include "screens/info/LoListRide.h"
#include "screens/info/LoListStaff.h"
#include "screens/info/LoMap.h"

namespace {
// An information window (the ride's, a staff member's) from a pick of the
// park, or from the thing's id record (a list, a hire, a news item).
template <typename Window> HudLayout* MakeInfoWindowOf(const HudLayoutArgs& args)
{
    if (args.record == nullptr)
        return nullptr;
    if (args.byId)
        return new Window(*static_cast<const ThingRecord*>(args.record));
    return new Window(*static_cast<const PickResult*>(args.record));
}
} // namespace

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

HudLayout* MakeInfoRide(const HudLayoutArgs& args)
{
    return MakeInfoWindowOf<LoInfoRide>(args);
}

HudLayout* MakeInfoStaff(const HudLayoutArgs& args)
{
    return MakeInfoWindowOf<LoInfoStaff>(args);
}

HudLayout* MakeListStaff(const HudLayoutArgs&)
{
    return new LoListStaff();
}

HudLayout* MakeListRide(const HudLayoutArgs&)
{
    return new LoListRide();
}

HudLayout* MakeMap(const HudLayoutArgs&)
{
    return new LoMap();
}

// The guest window (from a pick, or from a person record with a side flag)
// and the guest list (plain, or with a filter kind and a ride).
HudLayout* MakeInfoVisitor(const HudLayoutArgs& args)
{
    if (args.record == nullptr)
        return nullptr;
    if (args.byId)
        return LoInfoVisitor::FromPerson(*static_cast<const ThingRecord*>(args.record), args.a);
    return LoInfoVisitor::FromPick(*static_cast<const PickResult*>(args.record));
}

HudLayout* MakeListGuest(const HudLayoutArgs& args)
{
    return new LoListGuest(args.a, args.b, args.a != 0 || args.b != 0);
}
