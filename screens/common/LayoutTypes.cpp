// The screens by layout type number: which creation operation of the
// layout manager accepts each, and how it is made (each room of screens/
// keeps the makers of its screens). A row without a maker is a screen still
// to be written; creating it is refused as an unknown type.
#include <iterator>

#include "hud/framework/HudLayoutTypes.h"
#include "screens/construction/ConstructionMakers.h"
#include "screens/controls/ControlMakers.h"
#include "screens/editors/EditorMakers.h"
#include "screens/front/FrontScreenMakers.h"
#include "screens/info/InfoWindowMakers.h"

namespace {
// Ties layout type numbers to a name, a mask of creation operations and the function that makes
// the screen. It holds data only: nothing here opens a screen, and the makers come from the
// headers of the separate screen rooms. The third column is a bit mask, so a screen that may be
// made in more than one way joins its operations with a bitwise or, as the ride, visitor, staff
// and guest list rows do. An operation whose bit is absent from a row is not one that the row
// accepts.
constexpr uint32_t kInfo = kCreateInfoWindow;
} // namespace

// A row's place in the table equals its type number: the unused rows 0, 4 and 17 are written out
// at their own places so that the rows after them keep theirs. Insert or remove a row in the
// middle and every later screen shifts by one. Rows left off the end would be zero-filled by the
// language, with no name, no operation and no maker, while one row too many does not compile. The
// masks differ between similar screens: a guest's window opens by index through
// kCreateGuestInfoById, a ride's or staff member's through kCreateInfoWindowById, and the park's
// only through kCreateParkInfo.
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
    {kLayoutInfoRide, "LoInfoRide", kInfo | kCreateInfoWindowById, &MakeInfoRide},
    {kLayoutInfoVisitor, "LoInfoVisitor", kInfo | kCreateGuestInfoById, &MakeInfoVisitor},
    {kLayoutInfoStaff, "LoInfoStaff", kInfo | kCreateInfoWindowById, &MakeInfoStaff},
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
