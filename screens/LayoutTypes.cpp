// The screens by layout type number: which creation operation of the
// layout manager accepts each, and how it is made. A row without a maker
// is a screen still to be written; creating it is refused as an unknown type.
#include <iterator>

#include "hud/HudLayoutTypes.h"
#include "screens/LoDebug.h"
#include "screens/LoPathConstruction.h"
#include "screens/LoRideConstruction.h"
#include "screens/LoRideDesignPlace.h"
#include "screens/LoRideSelector.h"
#include "screens/LoScenerySelector.h"
#include "screens/LoTerraform.h"
#include "screens/LoWarning.h"

namespace {
// Ties each layout type number to its class name, the creation operations it accepts and the
// function that makes it. The makers are private to this file and are reached through the pointers
// in the table at the end. They share one signature, so every operation fills the same
// HudLayoutArgs and each maker reads just the fields its screen needs. A maker and the operations
// in its row must therefore agree: a row that accepts an operation which doesn't fill those fields
// would build the screen from unset values.
HudLayout* MakeDebug(const HudLayoutArgs&)
{
    return new LoDebug();
}

// Needs the text, the three map coordinates and the seconds together, which is why its row accepts
// kCreateWarning and not the plain kCreate.
HudLayout* MakeWarning(const HudLayoutArgs& args)
{
    return new LoWarning(args.text, args.mapX, args.mapY, args.mapZ, args.seconds);
}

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

// Reads only the text, in line with kCreateWithText in its row.
HudLayout* MakeRideDesignPlace(const HudLayoutArgs& args)
{
    return new LoRideDesignPlace(args.text);
}

// Can return null, unlike the other makers here, so a caller has to test the result before using
// the screen.
HudLayout* MakeRideConstruction(const HudLayoutArgs& args)
{
    // The record is dereferenced below, so a missing one has to end the creation here, before
    // anything is allocated.
    if (args.record == nullptr)
        return nullptr;
    // The cast is not checked at run time: record must really point to a RideConstructionStatus,
    // or the screen reads foreign memory. A new operation added to this type's row has to supply
    // the same record.
    return new LoRideConstruction(*static_cast<const RideConstructionStatus*>(args.record));
}

// Shorthand for the table, where info windows combine it with further bits. LoInfoRide, for
// example, accepts the general info operation and the by-id one, while LoInfoPark leaves it out
// and accepts kCreateParkInfo alone.
constexpr uint32_t kInfo = kCreateInfoWindow;
} // namespace

// Rows stand in order of type number, and the unused numbers 0, 4 and 17 keep placeholder rows at
// those same positions, with no name, no operations and no maker. Removing one would shift every
// later row down by one, so that LoLoadGame, now at position 18, would land at 17. The third
// column is a bit mask: LoListGuest can be created plainly or with two arguments, and a mask of 0
// accepts nothing. A new type needs its row at its own number and kHudLayoutTypeCount raised to
// match.
const HudLayoutTypeRow g_aHudLayoutTypes[kHudLayoutTypeCount] = {
    {0, nullptr, 0, nullptr},
    {kLayoutDebug, "LoDebug", kCreate, &MakeDebug},
    {kLayoutMain01, "LoMain01", kCreate, nullptr},
    {kLayoutMain02, "LoMain02", kCreate, nullptr},
    {4, nullptr, 0, nullptr},
    {kLayoutTerraform, "LoTerraform", kCreate, &MakeTerraform},
    {kLayoutPause, "LoPause", kCreate, nullptr},
    {kLayoutOptions, "LoOptions", kCreate, nullptr},
    {kLayoutScreenshot, "LoScreenshot", kCreate, nullptr},
    {kLayoutDialog, "LoDialog", kCreateDialog, nullptr},
    {kLayoutDialogYesNo, "LoDialogYesNo", kCreateDialogYesNo, nullptr},
    {kLayoutWarning, "LoWarning", kCreateWarning, &MakeWarning},
    {kLayoutKeyboard, "LoKeyboard", kCreateKeyboard, nullptr},
    {kLayoutHelpBox, "LoHelpBox", kCreateWithText, nullptr},
    {kLayoutMainMenu, "LoMainMenu", kCreate, nullptr},
    {kLayoutLoadScenarioProgression, "LoLoadScenarioProgression", kCreateWithArg, nullptr},
    {kLayoutAboutPage, "LoAboutPage", kCreate, nullptr},
    {17, nullptr, 0, nullptr},
    {kLayoutLoadGame, "LoLoadGame", kCreateWithArg, nullptr},
    {kLayoutSaveGame, "LoSaveGame", kCreate, nullptr},
    {kLayoutSaveTrack, "LoSaveTrack", kCreateWithArg, nullptr},
    {kLayoutExportFile, "LoExportFile", kCreate, nullptr},
    {kLayoutScenerySelector, "LoScenerySelector", kCreate, &MakeScenerySelector},
    {kLayoutRideSelector, "LoRideSelector", kCreate, &MakeRideSelector},
    {kLayoutRideDesign, "LoRideDesign", kCreateWithTwoArgs, nullptr},
    {kLayoutRideDesignPlace, "LoRideDesignPlace", kCreateWithText, &MakeRideDesignPlace},
    {kLayoutRideConstruction, "LoRideConstruction", kCreateRideConstruction, &MakeRideConstruction},
    {kLayoutPathConstruction, "LoPathConstruction", kCreate, &MakePathConstruction},
    {kLayoutColourSelector, "LoColourSelector", kCreateColourOrSpeed, nullptr},
    {kLayoutTextSelector, "LoTextSelector", kCreateWithText, nullptr},
    {kLayoutTarnelButtonSelector, "LoTarnelButtonSelector", kCreateTarnelSelector, nullptr},
    {kLayoutSpeedSelector, "LoSpeedSelector", kCreateColourOrSpeed, nullptr},
    {kLayoutInfoBanner, "LoInfoBanner", kInfo, nullptr},
    {kLayoutInfoSign, "LoInfoSign", kInfo, nullptr},
    {kLayoutInfoRide, "LoInfoRide", kInfo | kCreateInfoWindowById, nullptr},
    {kLayoutInfoVisitor, "LoInfoVisitor", kInfo | kCreateGuestInfoById, nullptr},
    {kLayoutInfoStaff, "LoInfoStaff", kInfo | kCreateInfoWindowById, nullptr},
    {kLayoutInfoPark, "LoInfoPark", kCreateParkInfo, nullptr},
    {kLayoutListRide, "LoListRide", kCreate, nullptr},
    {kLayoutListStaff, "LoListStaff", kCreate, nullptr},
    {kLayoutListGuest, "LoListGuest", kCreate | kCreateWithTwoArgs, nullptr},
    {kLayoutMag, "LoMag", kInfo, nullptr},
    {kLayoutMessage, "LoMessage", kCreateMessage, nullptr},
    {kLayoutMessageRecent, "LoMessageRecent", kCreate, nullptr},
    {kLayoutMap, "LoMap", kCreate, nullptr},
    {kLayoutFinance, "LoFinance", kCreate, nullptr},
    {kLayoutFinanceCampaign, "LoFinanceCampaign", kCreateWithArg, nullptr},
    {kLayoutLoadingHint, "LoLoadingHint", kCreate, nullptr},
    {kLayoutTutorialHint, "LoTutorialHint", kCreateWithArg, nullptr},
    {kLayoutEditorMain01, "LoEditorMain01", kCreate, nullptr},
    {kLayoutEditorObject, "LoEditorObject", kCreate, nullptr},
    {kLayoutEditorLandscape, "LoEditorLandscape", kCreate, nullptr},
    {kLayoutEditorInvention, "LoEditorInvention", kCreate, nullptr},
    {kLayoutEditorOptions, "LoEditorOptions", kCreate, nullptr},
    {kLayoutEditorObjective, "LoEditorObjective", kCreate, nullptr},
    {kLayoutEditorLoadLandscape, "LoEditorLoadLandscape", kCreate, nullptr},
    {kLayoutEditorSaveLandscape, "LoEditorSaveLandscape", kCreateWithArg, nullptr},
    {kLayoutEditorTrackDesigner, "LoEditorTrackDesigner", kCreate, nullptr},
    {kLayoutEditorLoad, "LoEditorLoad", kCreate, nullptr},
    {kLayoutEditorSave, "LoEditorSave", kCreate, nullptr},
    {kLayoutKeyDefine, "LoKeyDefine", kCreate, nullptr},
};

static_assert(std::size(g_aHudLayoutTypes) == kHudLayoutTypeCount);
