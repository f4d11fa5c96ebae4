// The layout type numbers (1 to 60) of every screen, the arguments the
// layout manager's creation operations pass to a screen's constructor, and
// the table that says, per type, which creation operation accepts it and
// how the screen is made. The table is the screens' (screens/), read here.
#pragma once

#include <cstdint>

class HudLayout;
class GUIObject;

enum HudLayoutType : int32_t {
    kLayoutDebug = 1,
    kLayoutMain01 = 2,
    kLayoutMain02 = 3,
    kLayoutTerraform = 5,
    kLayoutPause = 6,
    kLayoutOptions = 7,
    kLayoutScreenshot = 8,
    kLayoutDialog = 9,
    kLayoutDialogYesNo = 10,
    kLayoutWarning = 11,
    kLayoutKeyboard = 12,
    kLayoutHelpBox = 13,
    kLayoutMainMenu = 14,
    kLayoutLoadScenarioProgression = 15,
    kLayoutAboutPage = 16,
    kLayoutLoadGame = 18,
    kLayoutSaveGame = 19,
    kLayoutSaveTrack = 20,
    kLayoutExportFile = 21,
    kLayoutScenerySelector = 22,
    kLayoutRideSelector = 23,
    kLayoutRideDesign = 24,
    kLayoutRideDesignPlace = 25,
    kLayoutRideConstruction = 26,
    kLayoutPathConstruction = 27,
    kLayoutColourSelector = 28,
    kLayoutTextSelector = 29,
    kLayoutTarnelButtonSelector = 30,
    kLayoutSpeedSelector = 31,
    kLayoutInfoBanner = 32,
    kLayoutInfoSign = 33,
    kLayoutInfoRide = 34,
    kLayoutInfoVisitor = 35,
    kLayoutInfoStaff = 36,
    kLayoutInfoPark = 37,
    kLayoutListRide = 38,
    kLayoutListStaff = 39,
    kLayoutListGuest = 40,
    kLayoutMag = 41,
    kLayoutMessage = 42,
    kLayoutMessageRecent = 43,
    kLayoutMap = 44,
    kLayoutFinance = 45,
    kLayoutFinanceCampaign = 46,
    kLayoutLoadingHint = 47,
    kLayoutTutorialHint = 48,
    kLayoutEditorMain01 = 49,
    kLayoutEditorObject = 50,
    kLayoutEditorLandscape = 51,
    kLayoutEditorInvention = 52,
    kLayoutEditorOptions = 53,
    kLayoutEditorObjective = 54,
    kLayoutEditorLoadLandscape = 55,
    kLayoutEditorSaveLandscape = 56,
    kLayoutEditorTrackDesigner = 57,
    kLayoutEditorLoad = 58,
    kLayoutEditorSave = 59,
    kLayoutKeyDefine = 60,
};
constexpr int kHudLayoutTypeCount = 61;   // rows 0 to 60; 0, 4 and 17 have no screen

// The creation operations of the layout manager, as bits: a row of the
// table names the operations that accept its type.
enum HudCreateOp : uint32_t {
    kCreate = 1u << 0,                // Create
    kCreateWithArg = 1u << 1,         // one integer
    kCreateWithText = 1u << 2,        // a text
    kCreateWarning = 1u << 3,         // CreateWarning, CreateWarningEx
    kCreateColourOrSpeed = 1u << 4,   // prefix, two integers
    kCreateDialog = 1u << 5,          // text, dismissable
    kCreateTarnelSelector = 1u << 6,  // CreateTarnelSelector, CreateTarnelSelectorFromSource
    kCreateDialogYesNo = 1u << 7,     // name, text, kind
    kCreateKeyboard = 1u << 8,        // name, text, maximum length, mode
    kCreateInfoWindow = 1u << 9,      // info record
    kCreateParkInfo = 1u << 10,       // info record, integer
    kCreateInfoWindowById = 1u << 11, // id record
    kCreateGuestInfoById = 1u << 12,  // id record, integer
    kCreateRideConstruction = 1u << 13, // ride record
    kCreateWithTwoArgs = 1u << 14,    // two integers
    kCreateMessage = 1u << 15,        // news item
};

// Everything a creation operation hands to a constructor; each screen reads
// the fields its creation operation fills. Records belong to the caller and
// stay valid for the call (the game's records live for the process).
struct HudLayoutArgs {
    const char* text = nullptr;       // the text of dialogs, warnings, help and design names
    const char* name = nullptr;       // element name or prefix
    int32_t a = 0;                    // the integers, in the order the operation takes them
    int32_t b = 0;
    int32_t c = 0;
    float seconds = 0.0f;             // a warning's display time
    int32_t mapX = -1, mapY = -1, mapZ = -1;   // a warning's map position; -1 each: none
    const void* record = nullptr;     // info, id, ride, news or image-list record; image source
    bool fromSource = false;          // the button selector was given an image source, not a table
    bool byId = false;                // the info window was asked for by an id record
};

using HudLayoutCreate = HudLayout* (*)(const HudLayoutArgs& args);

struct HudLayoutTypeRow {
    int32_t type;
    const char* className;            // the screen's class name; null: no screen has this number
    uint32_t operations;              // HudCreateOp bits
    HudLayoutCreate create;           // null: the screen is not built yet
};

// One row per type number 0 to 60 (row i is type i), defined by the screens.
extern const HudLayoutTypeRow g_aHudLayoutTypes[kHudLayoutTypeCount];
