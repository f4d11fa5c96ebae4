// The makers of the construction windows for the table of layout types: the
// terraforming, scenery and footpath windows, the ride selector, the track
// design placement and the ride construction.
#pragma once

struct HudLayoutArgs;
class HudLayout;

HudLayout* MakeTerraform(const HudLayoutArgs& args);
HudLayout* MakeScenerySelector(const HudLayoutArgs& args);
HudLayout* MakePathConstruction(const HudLayoutArgs& args);
HudLayout* MakeRideSelector(const HudLayoutArgs& args);
HudLayout* MakeRideDesignPlace(const HudLayoutArgs& args);
HudLayout* MakeRideConstruction(const HudLayoutArgs& args);
