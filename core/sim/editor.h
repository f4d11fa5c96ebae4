// The scenario editor and the track designer: entering their modes, the
// numbered steps with the check before each step forward, the editor state
// record the editor screens read, and the scenario options with their limits
// and messages. The tools of the landscape and invention-list steps are
// core/sim/editor_tools.h; the object selection is core/objects/object_selection.h.
#pragma once

#include <cstdint>

#include "core/base/core_util.h"
#include "core/objects/object_selection.h"

// ---- Steps ------------------------------------------------------------------------------
constexpr int kEditorStepObjectSelection = 0;
constexpr int kEditorStepLandscape = 1;
constexpr int kEditorStepInventionList = 2;
constexpr int kEditorStepOptions = 3;
constexpr int kEditorStepObjective = 4;
constexpr int kEditorStepSave = 5;
constexpr int kEditorStepTrackDesigner = 6;
constexpr int kEditorStepTrackManager = 7;
constexpr int kEditorStepCount = 8;
// The screen's text key of each step.
extern const char* const kEditorStepKeys[kEditorStepCount];

// ---- Options ----------------------------------------------------------------------------
constexpr int kEditorOptionNoMoney = 0;
constexpr int kEditorOptionForbidMarketing = 1;
constexpr int kEditorOptionCash = 2;
constexpr int kEditorOptionLoan = 3;
constexpr int kEditorOptionMaximumLoan = 4;
constexpr int kEditorOptionInterestRate = 5;
constexpr int kEditorOptionPreferLessIntense = 6;
constexpr int kEditorOptionPreferMoreIntense = 7;
constexpr int kEditorOptionGuestCash = 8;
constexpr int kEditorOptionGuestHappiness = 9;
constexpr int kEditorOptionGuestHunger = 10;
constexpr int kEditorOptionGuestThirst = 11;
constexpr int kEditorOptionForbidTreeRemoval = 12;
constexpr int kEditorOptionForbidLandscape = 13;
constexpr int kEditorOptionForbidHighConstruction = 14;
constexpr int kEditorOptionHarderRating = 15;
constexpr int kEditorOptionHarderGuests = 16;
constexpr int kEditorOptionEntryType = 17;
constexpr int kEditorOptionLandPrice = 18;
constexpr int kEditorOptionRightsPrice = 19;
constexpr int kEditorOptionEntryFee = 20;
constexpr int kEditorOptionObjectiveType = 21;
constexpr int kEditorOptionObjectiveGuests = 22;
constexpr int kEditorOptionObjectiveValue = 23;
constexpr int kEditorOptionObjectiveYear = 24;
constexpr int kEditorOptionClimate = 25;
constexpr int kEditorOptionParkName = 26;
constexpr int kEditorOptionScenarioName = 27;
constexpr int kEditorOptionScenarioGroup = 28;
constexpr int kEditorOptionDetails = 29;
constexpr int kEditorOptionCount = 30;

// Message ids of the steps.
constexpr uint16_t kTextEditorCannotLeaveSelection = 3182;
constexpr uint16_t kTextEditorCannotLeaveLandscape = 3333;
constexpr uint16_t kTextEditorNoGuestSpawn = 3332;
constexpr uint16_t kTextEditorNoParkEntrance = 3334;
constexpr uint16_t kTextEditorNoLandOwned = 3335;
constexpr uint16_t kTextEditorEntrancePathBlocked = 3336;
constexpr uint16_t kTextEditorEntrancePathNowhere = 3337;

constexpr size_t kEditorErrorTextSize = 512;

// The record the editor screens read (EditorGetState). The tool fields are
// kept by core/sim/editor_tools.cpp.
struct EditorState {
    int32_t step;
    uint8_t backRefused;          // the scenario editor cannot step back: the park holds persons or has run
    uint8_t result;               // 1 after a success; 0 when errorText holds the title and message
    char errorText[kEditorErrorTextSize];
    uint8_t missingType;          // object type missing from the last completeness check
    int32_t previewViewport;      // -1 none
    uint8_t previewEmpty;

    ObjectSelectionRecord selection;

    // Land rights and guest spawns.
    uint8_t landToolActive;
    int32_t landToolX;            // map units, -1 none
    int32_t landToolY;
    int32_t landToolSize;         // tiles
    uint8_t landRightsKind;       // 0-4
    uint8_t spawnToolActive;
    int32_t spawnGhostX;          // 0xFFFF none
    int32_t spawnGhostY;
    int32_t spawnGhostZ;
    uint8_t spawnDirection;

    // Park entrances.
    uint8_t entranceToolActive;
    int32_t entranceToolState;    // 0 none, 1 ghost placed, 2 existing entrance chosen
    int64_t entranceToolWord;     // -1 at tool start
    int32_t entranceX;            // -1 none
    int32_t entranceY;
    int32_t entranceHeight;
    uint8_t entranceDirection;

    int32_t mapSize;              // tiles

    // Invention list.
    int32_t inventionCount;
    int32_t inventionPreInvented;
    int32_t inventionAfterMarker;
    int32_t inventionToInvent;
    struct InventionEntry* inventionEntries;
    int32_t inventionSelected;    // -1 none
    char inventionName[256];
    char inventionCategory[128];

    // Options.
    uint8_t noMoney;
    uint8_t forbidMarketing;
    ValueRange cash;
    ValueRange loan;
    ValueRange maximumLoan;
    ValueRange interestRate;
    uint8_t preferLessIntense;
    uint8_t preferMoreIntense;
    ValueRange guestCash;
    ValueRange guestHappiness;
    ValueRange guestHunger;
    ValueRange guestThirst;
    uint8_t forbidTreeRemoval;
    uint8_t forbidLandscape;
    uint8_t forbidHighConstruction;
    uint8_t harderRating;
    uint8_t harderGuests;
    ListModel entryType;
    ValueRange landPrice;
    ValueRange rightsPrice;
    ValueRange entryFee;

    // Objective.
    ListModel objectiveType;
    ValueRange objectiveGuests;
    ValueRange objectiveValue;
    ValueRange objectiveYear;
    uint8_t showGuests;
    uint8_t showMoney;
    uint8_t showYear;
    uint8_t showLength;
    uint8_t showExcitement;
    ListModel climate;
    char parkName[64];
    uint8_t parkNameEditable;
    char scenarioName[128];
    uint8_t scenarioNameEditable;
    ListModel scenarioGroup;
    char details[256];
    uint8_t detailsEditable;
    uint8_t licensedBrand;        // park flag bit 19
    uint8_t spare;

    uint8_t stepBeforeSave;
    uint8_t stepBeforeLoad;
    uint8_t converted;            // 1 after entering as a new or converted scenario

    // The options window's tab pictures: financial, guests, park.
    uint32_t optionTabImages[3];
};

extern EditorState g_EditorState;

// The no-money wish and the licensed-brand park of the scenario being made.
constexpr uint32_t kParkFlagLicensedBrand = 1u << 19;

// ---- Mode entry ---------------------------------------------------------------------------
// (EditorStartNewScenario and the other starts are declared in game_modes.h.)
void EditorStartTrackDesignerSelect();
void EditorEnd();
// A file to load into the editor right after its mode is entered; empty = none.
void EditorSetPendingLoad(const char* name, int folder);
// The pending file's name (empty when none) and folder; the facade empties it once loaded.
const char* EditorPendingLoadName(int* folder);
void EditorPendingLoadClear();

// ---- Steps -------------------------------------------------------------------------------------
bool EditorLeaveStepForward();
bool EditorLeaveStepBack();
void EditorGoToStep(int step);
void EditorSetupStep();
bool EditorCanLeaveStep();

// ---- State and options -----------------------------------------------------------------------
EditorState* EditorGetState();
void EditorResetOptions();
void EditorSetOptionFlag(int option, bool on);
void EditorSetOptionValue(int option, int32_t value);
void EditorSetOptionChoice(int option, int index);
void EditorSetText(int option, const char* utf8);
void EditorSetupObjectiveLists();
void EditorSetupObjectiveHolders(bool force);
void EditorFinaliseScenario();
bool EditorLandscapeCheck();

// ---- Saving and loading ------------------------------------------------------------------------
void EditorSetSaveMarker(int finished, int marker);

// ---- Object selection screen ---------------------------------------------------------------------
constexpr int kEditorPreviewSide = 112; // pixels of the preview view
// The editor's preview view (opened when none is), or null without one.
struct DrawTarget;
DrawTarget* EditorPreviewTarget();
bool EditorObjectToggle(int entry);
void EditorObjectPreview(int entry);
// The image of an option tab's icon (animate: the frame counter moves it).
uint32_t EditorTabImageSetup(int tab, bool animate, uint32_t frame);

// The error text: the title and the message on two lines; clears the result flag.
void EditorSetError(uint16_t title, uint16_t message);
