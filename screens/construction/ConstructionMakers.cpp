// The makers of the construction windows.
#include "screens/construction/ConstructionMakers.h"

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayoutTypes.h"
#include "screens/construction/LoPathConstruction.h"
#include "screens/construction/LoRideConstruction.h"
#include "screens/construction/LoRideDesignPlace.h"
#include "screens/construction/LoRideSelector.h"
#include "screens/construction/LoScenerySelector.h"
#include "screens/construction/LoTerraform.h"

// Allocates each construction window on the heap and returns it as a HudLayout, the common
// signature letting one table hold all six makers; four ignore their arguments.
HudLayout* MakePathConstruction(const HudLayoutArgs&)
{
    return new LoPathConstruction();
}

HudLayout* MakeRideSelector(const HudLayoutArgs&)
{
    return new LoRideSelector();
}

HudLayout* MakeScenerySelector(const HudLayoutArgs&)
{
    return new LoScenerySelector();
}

HudLayout* MakeTerraform(const HudLayoutArgs&)
{
    return new LoTerraform();
}

HudLayout* MakeRideDesignPlace(const HudLayoutArgs& args)
{
    return new LoRideDesignPlace(args.text);
}

HudLayout* MakeRideConstruction(const HudLayoutArgs& args)
{
    // The window is built from a reference, so a null record gives no window. The cast relies on
    // the caller passing a RideConstructionStatus.
    if (args.record == nullptr)
        return nullptr;
    return new LoRideConstruction(*static_cast<const RideConstructionStatus*>(args.record));
}
