// The screens by layout type number: which creation operation of the
// layout manager accepts each, and how it is made. A row without a maker
// is a screen still to be written; creating it is refused as an unknown type.
#include <iterator>

#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudSelectorList.h"
#include "screens/construction/LoPathConstruction.h"
#include "screens/construction/LoRideConstruction.h"
#include "screens/construction/LoRideDesignPlace.h"
#include "screens/construction/LoRideSelector.h"
#include "screens/construction/LoScenerySelector.h"
#include "screens/construction/LoTerraform.h"
#include "screens/controls/LoColourSelector.h"
#include "screens/controls/LoDebug.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoHelpBox.h"
#include "screens/controls/LoKeyboard.h"
#include "screens/controls/LoMag.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoMain02.h"
#include "screens/controls/LoMessage.h"
#include "screens/controls/LoMessageRecent.h"
#include "screens/controls/LoPause.h"
#include "screens/controls/LoScreenshot.h"
#include "screens/controls/LoSpeedSelector.h"
#include "screens/controls/LoTarnelButtonSelector.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/controls/LoTutorialHint.h"
#include "screens/controls/LoWarning.h"
#include "screens/editors/EditorStepMakers.h"
#include "screens/front/FrontScreenMakers.h"
#include "screens/info/LoInfoRide.h"
#include "screens/info/LoInfoStaff.h"
#include "screens/info/LoInfoVisitor.h"
#include "screens/info/LoListGuest.h"
#include "screens/info/LoListRide.h"
#include "screens/info/LoListStaff.h"
#include "screens/info/LoMap.h"
#include "screens/info/ParkWindowMakers.h"
// The scenario editor's set-up windows.
#include "screens/editors/LoEditorInvention.h"
#include "screens/editors/LoEditorObjective.h"
#include "screens/editors/LoEditorOptions.h"

namespace {
HudLayout* MakeDebug(const HudLayoutArgs&)
{
    return new LoDebug();
}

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

HudLayout* MakeRideDesignPlace(const HudLayoutArgs& args)
{
    return new LoRideDesignPlace(args.text);
}

HudLayout* MakeRideConstruction(const HudLayoutArgs& args)
{
    if (args.record == nullptr)
        return nullptr;
    return new LoRideConstruction(*static_cast<const RideConstructionStatus*>(args.record));
}

HudLayout* MakeMain01(const HudLayoutArgs&)
{
    return new LoMain01();
}

HudLayout* MakeMain02(const HudLayoutArgs&)
{
    return new LoMain02();
}

HudLayout* MakeScreenshot(const HudLayoutArgs&)
{
    return new LoScreenshot();
}

HudLayout* MakeKeyboard(const HudLayoutArgs& args)
{
    return new LoKeyboard(args.name, args.text, args.a, args.b);
}

// The strip shows the game's current message (the core's item is its notice).
HudLayout* MakeMessage(const HudLayoutArgs&)
{
    return new LoMessage();
}

HudLayout* MakeMessageRecent(const HudLayoutArgs&)
{
    return new LoMessageRecent();
}

HudLayout* MakeTutorialHint(const HudLayoutArgs& args)
{
    return new LoTutorialHint(args.a);
}

HudLayout* MakeMag(const HudLayoutArgs& args)
{
    return new LoMag(static_cast<const PickResult*>(args.record));
}

HudLayout* MakePause(const HudLayoutArgs&)
{
    return new LoPause();
}

HudLayout* MakeHelpBox(const HudLayoutArgs& args)
{
    return new LoHelpBox(args.text);
}

HudLayout* MakeDialog(const HudLayoutArgs& args)
{
    return new LoDialog(args.text, args.a != 0);
}

HudLayout* MakeDialogYesNo(const HudLayoutArgs& args)
{
    return new LoDialogYesNo(args.text, args.name, args.a);
}

HudLayout* MakeColourSelector(const HudLayoutArgs& args)
{
    return new LoColourSelector(args.name, args.a, args.b);
}

HudLayout* MakeTextSelector(const HudLayoutArgs& args)
{
    return new LoTextSelector(args.name);
}

HudLayout* MakeTarnelSelector(const HudLayoutArgs& args)
{
    if (args.fromSource)
        return new LoTarnelButtonSelector(args.name, nullptr, static_cast<const HudImageSource*>(args.record), args.a,
                                          args.b);
    return new LoTarnelButtonSelector(args.name, static_cast<const HudImageTable*>(args.record), nullptr, args.a,
                                      args.b);
}

// The game speed, then 1 for the pop-up of the paused game (no dismiss area).
HudLayout* MakeSpeedSelector(const HudLayoutArgs& args)
{
    return new LoSpeedSelector(args.name, args.a, args.b == 1);
}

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

// The scenario editor's set-up windows: research list, options, objective.
HudLayout* MakeEditorInvention(const HudLayoutArgs&)
{
    return new LoEditorInvention();
}
HudLayout* MakeEditorOptions(const HudLayoutArgs&)
{
    return new LoEditorOptions();
}
HudLayout* MakeEditorObjective(const HudLayoutArgs&)
{
    return new LoEditorObjective();
}

constexpr uint32_t kInfo = kCreateInfoWindow;
} // namespace

const HudLayoutTypeRow g_aHudLayoutTypes[kHudLayoutTypeCount] = {
    {0, nullptr, 0, nullptr},
    {kLayoutDebug, "LoDebug", kCreate, &MakeDebug},
    {kLayoutMain01, "LoMain01", kCreate, &MakeMain01},
    {kLayoutMain02, "LoMain02", kCreate, &MakeMain02},
    {4, nullptr, 0, nullptr},
    {kLayoutTerraform, "LoTerraform", kCreate, &MakeTerraform},
    {kLayoutPause, "LoPause", kCreate, &MakePause},
    {kLayoutOptions, "LoOptions", kCreate, &MakeOptions},
    {kLayoutScreenshot, "LoScreenshot", kCreate, &MakeScreenshot},
    {kLayoutDialog, "LoDialog", kCreateDialog, &MakeDialog},
    {kLayoutDialogYesNo, "LoDialogYesNo", kCreateDialogYesNo, &MakeDialogYesNo},
    {kLayoutWarning, "LoWarning", kCreateWarning, &MakeWarning},
    {kLayoutKeyboard, "LoKeyboard", kCreateKeyboard, &MakeKeyboard},
    {kLayoutHelpBox, "LoHelpBox", kCreateWithText, &MakeHelpBox},
    {kLayoutMainMenu, "LoMainMenu", kCreate, &MakeMainMenu},
    {kLayoutLoadScenarioProgression, "LoLoadScenarioProgression", kCreateWithArg, &MakeScenarioSelection},
    {kLayoutAboutPage, "LoAboutPage", kCreate, &MakeAboutPage},
    {17, nullptr, 0, nullptr},
    {kLayoutLoadGame, "LoLoadGame", kCreateWithArg, &MakeLoadGame},
    {kLayoutSaveGame, "LoSaveGame", kCreate, &MakeSaveGame},
    {kLayoutSaveTrack, "LoSaveTrack", kCreateWithArg, &MakeSaveTrack},
    {kLayoutExportFile, "LoExportFile", kCreate, &MakeExportFile},
    {kLayoutScenerySelector, "LoScenerySelector", kCreate, &MakeScenerySelector},
    {kLayoutRideSelector, "LoRideSelector", kCreate, &MakeRideSelector},
    {kLayoutRideDesign, "LoRideDesign", kCreateWithTwoArgs, &MakeRideDesign},
    {kLayoutRideDesignPlace, "LoRideDesignPlace", kCreateWithText, &MakeRideDesignPlace},
    {kLayoutRideConstruction, "LoRideConstruction", kCreateRideConstruction, &MakeRideConstruction},
    {kLayoutPathConstruction, "LoPathConstruction", kCreate, &MakePathConstruction},
    {kLayoutColourSelector, "LoColourSelector", kCreateColourOrSpeed, &MakeColourSelector},
    {kLayoutTextSelector, "LoTextSelector", kCreateWithText, &MakeTextSelector},
    {kLayoutTarnelButtonSelector, "LoTarnelButtonSelector", kCreateTarnelSelector, &MakeTarnelSelector},
    {kLayoutSpeedSelector, "LoSpeedSelector", kCreateColourOrSpeed, &MakeSpeedSelector},
    {kLayoutInfoBanner, "LoInfoBanner", kInfo, &MakeInfoBanner},
    {kLayoutInfoSign, "LoInfoSign", kInfo, &MakeInfoSign},
    {kLayoutInfoRide, "LoInfoRide", kInfo | kCreateInfoWindowById, &MakeInfoWindowOf<LoInfoRide>},
    {kLayoutInfoVisitor, "LoInfoVisitor", kInfo | kCreateGuestInfoById, &MakeInfoVisitor},
    {kLayoutInfoStaff, "LoInfoStaff", kInfo | kCreateInfoWindowById, &MakeInfoWindowOf<LoInfoStaff>},
    {kLayoutInfoPark, "LoInfoPark", kCreateParkInfo, &MakeInfoPark},
    {kLayoutListRide, "LoListRide", kCreate, &MakeListRide},
    {kLayoutListStaff, "LoListStaff", kCreate, &MakeListStaff},
    {kLayoutListGuest, "LoListGuest", kCreate | kCreateWithTwoArgs, &MakeListGuest},
    {kLayoutMag, "LoMag", kInfo, &MakeMag},
    {kLayoutMessage, "LoMessage", kCreateMessage, &MakeMessage},
    {kLayoutMessageRecent, "LoMessageRecent", kCreate, &MakeMessageRecent},
    {kLayoutMap, "LoMap", kCreate, &MakeMap},
    {kLayoutFinance, "LoFinance", kCreate, &MakeFinance},
    {kLayoutFinanceCampaign, "LoFinanceCampaign", kCreateWithArg, &MakeFinanceCampaign},
    {kLayoutLoadingHint, "LoLoadingHint", kCreate, &MakeLoadingHint},
    {kLayoutTutorialHint, "LoTutorialHint", kCreateWithArg, &MakeTutorialHint},
    {kLayoutEditorMain01, "LoEditorMain01", kCreate, &MakeEditorMain01},
    {kLayoutEditorObject, "LoEditorObject", kCreate, &MakeEditorObject},
    {kLayoutEditorLandscape, "LoEditorLandscape", kCreate, &MakeEditorLandscape},
    {kLayoutEditorInvention, "LoEditorInvention", kCreate, &MakeEditorInvention},
    {kLayoutEditorOptions, "LoEditorOptions", kCreate, &MakeEditorOptions},
    {kLayoutEditorObjective, "LoEditorObjective", kCreate, &MakeEditorObjective},
    {kLayoutEditorLoadLandscape, "LoEditorLoadLandscape", kCreate, &MakeEditorLoadLandscape},
    {kLayoutEditorSaveLandscape, "LoEditorSaveLandscape", kCreateWithArg, &MakeEditorSaveLandscape},
    {kLayoutEditorTrackDesigner, "LoEditorTrackDesigner", kCreate, &MakeEditorTrackDesigner},
    {kLayoutEditorLoad, "LoEditorLoad", kCreate, &MakeEditorLoad},
    {kLayoutEditorSave, "LoEditorSave", kCreate, &MakeEditorSave},
    {kLayoutKeyDefine, "LoKeyDefine", kCreate, &MakeKeyDefine},
};

static_assert(std::size(g_aHudLayoutTypes) == kHudLayoutTypeCount);
