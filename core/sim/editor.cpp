// The scenario editor and the track designer: mode entry, the step machine,
// the editor state record and the scenario options.
//
// Index: state and helpers; the option table; mode entry; steps; the
// landscape check; options and the objective; saving and loading; the object
// selection screen.
#include "core/sim/editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/objects/objects.h"
#include "core/park/date.h"
#include "core/park/finance.h"
#include "core/park/news.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park/weather.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/staff.h"
#include "core/rides/rides.h"
#include "core/sim/editor_tools.h"
#include "core/sim/game_modes.h"
#include "core/text/text.h"
#include "core/text/text_format.h"
#include "core/world/banner.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "core/world/paths.h"
#include "core/world/scenery.h"

// Keeps one shared editor record and moves it through a chain of steps. Mode entry resets or
// converts the park, picks a step and calls EditorSetupStep; EditorChangeStep later leaves the
// current step, subject to its checks, and sets up the one it reaches. Edits go to the park state
// or the scenario information first, and EditorGetState then copies flags and current values back
// into the record for the screens. A refused step or a clamped value leaves a zero in result,
// usually with a text in errorText.
EditorState g_EditorState;

const char* const kEditorStepKeys[kEditorStepCount] = {
    "HUD_EDITOR_OBJECT_SELECTION",  "HUD_EDITOR_LANDSCAPE_EDITOR",    "HUD_EDITOR_INVENTION_LIST",
    "HUD_EDITOR_OPTIONS_SELECTION", "HUD_EDITOR_OBJECTIVE_SELECTION", "HUD_EDITOR_SAVE_SCENARIO",
    "HUD_EDITOR_TRACK_DESIGNER",    "HUD_EDITOR_TRACK_MANAGER",
};

namespace {

constexpr char kSaveNameNewScenario[] = "new scenario";
// Differs from kSaveNameNewScenario in case alone. SetSaveNameFrom compares without case, so this
// default counts as a scenario not named yet and does not replace the save name.
constexpr char kScenarioNameNew[] = "New Scenario";
constexpr char kSaveNameWorkspace[] = "workspace";
// Passed to EditorSetError as the message when the title alone is to be shown.
constexpr uint16_t kTextNone = 0xFFFF;
constexpr uint16_t kTextEntryFree = 3284;
constexpr uint16_t kTextEntryPaid = 3285;
constexpr uint16_t kTextClimateFirst = 3295;
constexpr uint16_t kTextScenarioGroupFirst = 3066;
constexpr uint16_t kTextObjectiveListFirst = 2397;
constexpr uint8_t kScenarioGroupOther = 4;
constexpr int kEditorClimateCount = 4;

EditorState& S = g_EditorState;

// An empty string means no load is pending. Clearing empties the name and leaves the folder number
// as it was.
char s_szPendingLoad[256];
int s_iPendingFolder = 0;
int s_iStepAfterLoad = 0;
DrawTarget s_PreviewTarget; // the preview view's target as last fetched

void PlayCountersReset()
{
    g_uPlayTicks16 = 0;
    g_uRunTicks = 0;
    g_uFrameTicks = 0;
}

void StepSet(int step) { S.step = step; }

bool IsTrackDesigner() { return (g_bScreenMode & kScreenModeTrackDesigner) != 0; }

void ClosePreviewViewport()
{
    // -1 stands for no open view. Storing it after the close lets this run on each step change
    // without closing the same view twice.
    if (S.previewViewport >= 0)
        FacadeCloseViewport(S.previewViewport);
    S.previewViewport = -1;
}

// ---- The option table -----------------------------------------------------------------------

enum class OptionKind : uint8_t { Flag, Value, Choice, Text };

// A flag row uses flag alone, and a value row uses the range, the step and the two text ids shown
// when a value is above or below the range. Choice and text rows carry nothing but their kind,
// which makes EditorSetOptionFlag and EditorSetOptionValue turn them away.
struct OptionRow {
    OptionKind kind;
    uint32_t flag;       // park flag of a flag option
    int32_t minimum;     // value options
    int32_t maximum;
    int32_t step;
    uint16_t tooHigh;
    uint16_t tooLow;
};

constexpr uint16_t kHigh = 3269;
constexpr uint16_t kLow = 3270;
// The option number is the index here, so the rows must stay in the order of the kEditorOption
// constants. The two objective rows hold an empty range because theirs depends on the objective
// type; EditorSetOptionValue takes it from the holder instead.
constexpr std::array<OptionRow, kEditorOptionCount> kOptions = {{
    {OptionKind::Flag, kParkFlagNoMoneyRequested, 0, 0, 0, 0, 0},     // 0 no money
    {OptionKind::Flag, kParkFlagMarketingForbidden, 0, 0, 0, 0, 0},   // 1 forbid marketing
    {OptionKind::Value, 0, 0, 100000, 5000, 3253, 3254},              // 2 initial cash
    {OptionKind::Value, 0, 0, 50000000, 10000, 3255, 3256},           // 3 initial loan
    {OptionKind::Value, 0, 0, 50000000, 10000, 3257, 3258},           // 4 maximum loan
    {OptionKind::Value, 0, 5, 80, 1, 3259, 3260},                     // 5 interest rate
    {OptionKind::Flag, kParkFlagPreferLessIntense, 0, 0, 0, 0, 0},    // 6 guests prefer less intense rides
    {OptionKind::Flag, kParkFlagPreferMoreIntense, 0, 0, 0, 0, 0},    // 7 guests prefer more intense rides
    {OptionKind::Value, 0, 100, 1000, 10, kHigh, kLow},               // 8 new guest cash
    {OptionKind::Value, 0, 40, 252, 4, kHigh, kLow},                  // 9 new guest happiness
    {OptionKind::Value, 0, 40, 252, 4, kHigh, kLow},                  // 10 new guest hunger
    {OptionKind::Value, 0, 40, 252, 4, kHigh, kLow},                  // 11 new guest thirst
    {OptionKind::Flag, kParkFlagTallSceneryKept, 0, 0, 0, 0, 0},      // 12 forbid tree removal
    {OptionKind::Flag, kParkFlagLandscapeLocked, 0, 0, 0, 0, 0},      // 13 forbid landscape changes
    {OptionKind::Flag, kParkFlagHeightLimit, 0, 0, 0, 0, 0},          // 14 forbid high construction
    {OptionKind::Flag, kParkFlagHarderRating, 0, 0, 0, 0, 0},         // 15 park rating harder
    {OptionKind::Flag, kParkFlagGuestLimitByCapacity, 0, 0, 0, 0, 0}, // 16 guest generation harder
    {OptionKind::Choice, 0, 0, 0, 0, 0, 0},                           // 17 park entry type
    {OptionKind::Value, 0, 50, 2000, 10, kHigh, kLow},                // 18 land price
    {OptionKind::Value, 0, 50, 2000, 10, kHigh, kLow},                // 19 construction rights price
    {OptionKind::Value, 0, 20, 1000, 10, kHigh, kLow},                // 20 entry fee
    {OptionKind::Choice, 0, 0, 0, 0, 0, 0},                           // 21 objective type
    {OptionKind::Value, 0, 0, 0, 0, kHigh, kLow},                     // 22 objective guests (by objective type)
    {OptionKind::Value, 0, 0, 0, 0, kHigh, kLow},                     // 23 objective value (by objective type)
    {OptionKind::Value, 0, 1, 25, 1, kHigh, kLow},                    // 24 objective year
    {OptionKind::Choice, 0, 0, 0, 0, 0, 0},                           // 25 climate
    {OptionKind::Text, 0, 0, 0, 0, 0, 0},                             // 26 park name
    {OptionKind::Text, 0, 0, 0, 0, 0, 0},                             // 27 scenario name
    {OptionKind::Choice, 0, 0, 0, 0, 0, 0},                           // 28 scenario group
    {OptionKind::Text, 0, 0, 0, 0, 0, 0},                             // 29 scenario details
}};
// The array takes its length from kEditorOptionCount, so this pins that constant. It does not
// notice rows in the wrong order, nor a dropped row, which would turn the last one into a flag row
// with no bit.
static_assert(kOptions.size() == 30);

// The park value behind a value option.
int32_t OptionTarget(int option)
{
    // OptionTarget, OptionTargetSet and OptionHolder must list the same options. One missing here
    // would show as 0 on the screen, because EditorGetState copies this result into the holder's
    // current value.
    ParkState& p = g_ParkState;
    switch (option) {
    case kEditorOptionCash: return g_iParkCash;
    case kEditorOptionLoan: return g_iParkLoan;
    case kEditorOptionMaximumLoan: return p.maximumLoan;
    case kEditorOptionInterestRate: return p.park.interestRate;
    case kEditorOptionGuestCash: return p.newGuestCash;
    case kEditorOptionGuestHappiness: return p.newGuestHappiness;
    case kEditorOptionGuestHunger: return p.newGuestHunger;
    case kEditorOptionGuestThirst: return p.newGuestThirst;
    case kEditorOptionLandPrice: return g_uLandPrice;
    case kEditorOptionRightsPrice: return g_uConstructionRightsPrice;
    case kEditorOptionEntryFee: return g_ParkState.tail.entryFee;
    case kEditorOptionObjectiveGuests: return p.objectiveGuests;
    case kEditorOptionObjectiveValue: return p.objectiveValue;
    case kEditorOptionObjectiveYear: return p.objectiveYear;
    default: return 0;
    }
}

void OptionTargetSet(int option, int32_t v)
{
    // The casts to narrower fields rely on EditorSetOptionValue having clamped the value first.
    // The table's limits fit them: 252 for happiness, hunger and thirst in 8 bits, 2000 for land
    // prices in 16 bits.
    ParkState& p = g_ParkState;
    switch (option) {
    case kEditorOptionCash: g_iParkCash = v; break; // the save scrambles it
    case kEditorOptionLoan: g_iParkLoan = v; break;
    case kEditorOptionMaximumLoan: p.maximumLoan = v; break;
    case kEditorOptionInterestRate: p.park.interestRate = static_cast<uint8_t>(v); break;
    case kEditorOptionGuestCash: p.newGuestCash = static_cast<uint16_t>(v); break;
    case kEditorOptionGuestHappiness: p.newGuestHappiness = static_cast<uint8_t>(v); break;
    case kEditorOptionGuestHunger: p.newGuestHunger = static_cast<uint8_t>(v); break;
    case kEditorOptionGuestThirst: p.newGuestThirst = static_cast<uint8_t>(v); break;
    case kEditorOptionLandPrice: g_uLandPrice = static_cast<uint16_t>(v); break;
    case kEditorOptionRightsPrice: g_uConstructionRightsPrice = static_cast<uint16_t>(v); break;
    case kEditorOptionEntryFee: g_ParkState.tail.entryFee = static_cast<uint16_t>(v); break;
    case kEditorOptionObjectiveGuests: p.objectiveGuests = static_cast<uint16_t>(v); break;
    case kEditorOptionObjectiveValue: p.objectiveValue = v; break;
    case kEditorOptionObjectiveYear: p.objectiveYear = static_cast<uint8_t>(v); break;
    default: break;
    }
}

// The holder a value option shows in the state record.
ValueRange* OptionHolder(int option)
{
    switch (option) {
    case kEditorOptionCash: return &S.cash;
    case kEditorOptionLoan: return &S.loan;
    case kEditorOptionMaximumLoan: return &S.maximumLoan;
    case kEditorOptionInterestRate: return &S.interestRate;
    case kEditorOptionGuestCash: return &S.guestCash;
    case kEditorOptionGuestHappiness: return &S.guestHappiness;
    case kEditorOptionGuestHunger: return &S.guestHunger;
    case kEditorOptionGuestThirst: return &S.guestThirst;
    case kEditorOptionLandPrice: return &S.landPrice;
    case kEditorOptionRightsPrice: return &S.rightsPrice;
    case kEditorOptionEntryFee: return &S.entryFee;
    case kEditorOptionObjectiveGuests: return &S.objectiveGuests;
    case kEditorOptionObjectiveValue: return &S.objectiveValue;
    case kEditorOptionObjectiveYear: return &S.objectiveYear;
    // A null result tells the loops over all options that this one has no range to fill, so they
    // can run through flags, choices and texts as well.
    default: return nullptr;
    }
}

uint8_t* OptionFlagField(int option)
{
    // Covers the same options as the flag rows of kOptions. A new flag row needs a case here too,
    // or the park flag would change while the record never shows it.
    switch (option) {
    case kEditorOptionNoMoney: return &S.noMoney;
    case kEditorOptionForbidMarketing: return &S.forbidMarketing;
    case kEditorOptionPreferLessIntense: return &S.preferLessIntense;
    case kEditorOptionPreferMoreIntense: return &S.preferMoreIntense;
    case kEditorOptionForbidTreeRemoval: return &S.forbidTreeRemoval;
    case kEditorOptionForbidLandscape: return &S.forbidLandscape;
    case kEditorOptionForbidHighConstruction: return &S.forbidHighConstruction;
    case kEditorOptionHarderRating: return &S.harderRating;
    case kEditorOptionHarderGuests: return &S.harderGuests;
    default: return nullptr;
    }
}

// ---- The objective's holders by type ------------------------------------------------------------

struct ObjectiveHolders {
    uint8_t type;
    uint8_t guests;      // the guests holder is shown (guests, or with length the ride length)
    uint8_t money;
    uint8_t year;
    uint8_t length;
    uint8_t excitement;
    // One range serves whichever of the guests, length, money or excitement holders the row shows.
    // The year is not part of it; EditorSetupObjectiveHolders gives it a fixed range.
    int32_t minimum, maximum, initial, step; // of the guests or money holder
};

// Example: type 2 shows money and year, and its range of 10000 to 20000000, starting at 500000,
// goes to the value holder. Type 8 shows the length, and its 1000 to 5000, starting at 1200, goes
// to the guests holder.
constexpr ObjectiveHolders kObjectiveHolders[] = {
    {kObjectiveGuestsByDate, 1, 0, 1, 0, 0, 500, 5000, 1500, 100},               // 1
    {kObjectiveParkValueByDate, 0, 1, 1, 0, 0, 10000, 20000000, 500000, 10000},  // 2
    {kObjectiveGuestsAndRating, 1, 0, 0, 0, 0, 500, 5000, 2000, 100},            // 6
    {kObjectiveRideIncome, 0, 1, 0, 0, 0, 10000, 20000000, 100000, 10000},       // 7
    {kObjectiveTenLongCoasters, 0, 0, 0, 1, 0, 1000, 5000, 1200, 100},           // 8
    {kObjectiveFinishFiveCoasters, 0, 0, 0, 0, 1, 400, 1000, 670, 10},           // 9
    {kObjectiveRepayLoan, 0, 1, 0, 0, 0, 10000, 20000000, 500000, 10000},        // 10
    {kObjectiveShopProfit, 0, 1, 0, 0, 0, 1000, 20000000, 10000, 10000},         // 11
};

const ObjectiveHolders* HoldersOf(uint8_t type)
{
    for (const ObjectiveHolders& row : kObjectiveHolders)
        if (row.type == type)
            return &row;
    return nullptr; // 3 and 5: nothing to set
}

// The length and guest targets share the guests field; money and excitement the value field.
bool HolderUsesGuestsField(const ObjectiveHolders& h) { return h.guests != 0 || h.length != 0; }

// The numbers are objective types, and their order is the order in the list on the screen. Types
// 1, 2, 7, 10 and 11 are offered with money alone, 3 and 9 without it alone, and 5, 6 and 8 in
// both cases.
constexpr uint8_t kObjectivesNoMoney[] = {6, 5, 8, 9, 3};
constexpr uint8_t kObjectivesMoney[] = {1, 11, 10, 2, 7, 6, 5, 8};

void FormatTexts()
{
    // The park name is a text id that needs its arguments to become readable, while the scenario
    // name and details are plain characters already. All three are cut to the size of the record's
    // buffers.
    TextFormatArgs args = ParkNameArgs();
    TextFormat(g_ParkState.tail.parkName, S.parkName, sizeof S.parkName, &args);
    std::snprintf(S.scenarioName, sizeof S.scenarioName, "%s", g_ScenarioInfo.name);
    std::snprintf(S.details, sizeof S.details, "%s", g_ScenarioInfo.details);
}

bool ScenarioTextLoaded() { return ObjectSlotData(kObjectTypeScenarioText, 0) != nullptr; }

void SetSaveNameFrom(const char* name)
{
    // The default name is skipped, so a save name set earlier stays in place until the scenario
    // gets a name of its own.
    if (TextCompareNoCase(name, kSaveNameNewScenario) != 0)
        ParkFileSetSaveName(name);
}

// ---- Mode entry -------------------------------------------------------------------------------------

void ModeResets(uint8_t mode)
{
    ObjectsUnloadAll();
    // The designer is tested as a bit because EditorStartTrackDesignerSelect adds a second bit to
    // the mode. An equality test would send that mode to the full map reset.
    if ((mode & kScreenModeTrackDesigner) != 0 || mode == kScreenModeTrackDesignsManager)
        MapResetWorkspace();
    else
        MapReset();
    // The scenario editor gets no land rights here. There, owning land is part of the landscape
    // step, and EditorLandscapeCheck refuses a park that owns none.
    if (mode != kScreenModeScenarioEditor)
        MapSetInteriorLandRights();
    BannerTableReset();
    ParkEntrancesReset();
    UserStringsClear();
    EntityPoolReset();
    RideResetAll();
    PeepResetNumbering();
    StaffResetAll();
    ParkReset();
    FinanceReset();
    DateReset();
    PeepResetState();
    StaffModuleReset();
    RideModuleReset();
    NewsReset();
    // The mode must be set before the calls below: EditorSetupStep and EditorGetState both read
    // it, and would otherwise act for the mode being left.
    g_bScreenMode = mode;
    EditorResetOptions();
    // EditorSetupStep goes by the step number, so the step comes first. EditorGetState follows the
    // setup because it reads the selection counts, which the setup has just rebuilt.
    StepSet(kEditorStepObjectSelection);
    EditorSetupStep();
    EditorGetState();
    g_DrawSeam.applyWaterPalette();
    ScreenRefreshAllRequest();
    PlayCountersReset();
}

// The scenario's own name, details and text object: those of a scenario yet to be named.
void ScenarioTextsReset()
{
    std::memset(&g_ScenarioInfo.textObject, 0xFF, sizeof g_ScenarioInfo.textObject);
    TextFormat(kTextScenarioDetailsDefault, g_ScenarioInfo.details, sizeof g_ScenarioInfo.details, nullptr);
    std::snprintf(g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, "%s", kScenarioNameNew);
}

// A loaded scenario or a park that has run becomes a scenario to be made again.
void ConvertToScenario(bool fromScenario, bool resetStep)
{
    // The flag in force is read before it is overwritten. Whether the park had money moves into
    // the requested flag, which the options screen shows, and the flag in force is then set in
    // either case. A park with money thus ends with the requested flag clear and kParkFlagNoMoney
    // set.
    const bool noMoney = (g_uParkFlags & kParkFlagNoMoney) != 0;
    g_uParkFlags = (g_uParkFlags & ~kParkFlagNoMoneyRequested) | (noMoney ? kParkFlagNoMoneyRequested : 0);
    g_uParkFlags |= kParkFlagNoMoney;
    g_uParkFlags &= ~kParkFlagRecordNamePending;
    std::snprintf(g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, "%s", g_szScenarioName);
    std::snprintf(g_ScenarioInfo.details, sizeof g_ScenarioInfo.details, "%s", g_szScenarioDetails);
    ScenarioObjectiveFromPark(g_ScenarioInfo);
    WeatherReset(g_ParkState.park.weather.climate);
    // With the scenario text object gone, ScenarioTextLoaded turns false, and the objective step
    // offers the name, park name and details for editing instead of showing the object's fixed
    // strings.
    if (ScenarioTextLoaded()) {
        ObjectUnload(g_aObjectSlots[ObjectSlotBase(kObjectTypeScenarioText)].header);
        ObjectsReloadAll();
    }
    ScenarioTextsReset();
    EntityRehashAll();
    SceneryTabsRefresh();
    if (fromScenario) {
        // The reset writes the ranges and leaves the current values at zero. EditorGetState then
        // fills those in from the park, so the two must run in this order.
        EditorResetOptions();
        EditorGetState();
        g_bScreenMode = kScreenModeScenarioEditor;
    }
    // Starting again from object selection makes EditorGoToStep below pass through each step and
    // its checks. Without the reset the walk begins at the step the park was in.
    if (fromScenario || resetStep) {
        StepSet(kEditorStepObjectSelection);
        g_ScenarioInfo.category = kScenarioGroupOther;
    }
    EditorSetupStep();
    // This may stop short: if the object selection or the landscape is refused, the editor stays
    // at that step with the reason in errorText.
    EditorGoToStep(kEditorStepObjective);
    g_DrawSeam.applyWaterPalette();
    ParkFileSetSaveName(kSaveNameNewScenario);
    S.converted = 1;
}

// The design modes offer every ride type and vehicle of the loaded objects.
void RidesAllResearched()
{
    // A ride object can hold up to three ride types, and unused places hold kRideObjectNone.
    // Testing the slot in the inner loop's condition skips an unloaded slot without asking for its
    // types.
    ResearchListBuild(2);
    for (int slot = 0; slot < kObjectSlotCounts[kObjectTypeRide]; ++slot)
        for (int which = 0; which < 3 && RideObjectIsLoaded(slot); ++which)
            if (const uint8_t type = RideObjectRideType(slot, which); type != kRideObjectNone)
                ResearchMarkInvented(ResearchRideItem(type, slot), 0);
}

void DesignerObjectsLoad()
{
    // The selection has to be applied before the rest, because RidesAllResearched looks at the
    // loaded ride objects and would find none to mark.
    ObjectSelectionBegin(kSelectionModeInvented);
    ObjectSelectionApply();
    SceneryMarkAllInvented();
    SceneryTabsRefresh();
    RidesAllResearched();
}

} // namespace

void EditorStartNewScenario()
{
    ModeResets(kScreenModeScenarioEditor);
    // Ours: the scenario information outlives the park before (the title
    // park's name and details would be offered, and its name saved over).
    ScenarioTextsReset();
    g_uParkFlags |= kParkFlagRealNames;
    g_ScenarioInfo.category = kScenarioGroupOther;
    ParkFileSetSaveName(kSaveNameNewScenario);
    S.converted = 1;
}

void EditorStartFromScenario() { ConvertToScenario(true, false); }

void EditorStartFromPark(int resetStep)
{
    // A park whose scenario has not started is still an editor project, so it keeps its step,
    // flags and texts. The palette and counters are refreshed, and converted is cleared to tell it
    // from a converted park.
    if ((g_uParkFlags & kParkFlagScenarioStarted) == 0) {
        g_DrawSeam.applyWaterPalette();
        PlayCountersReset();
        S.converted = 0;
        return;
    }
    ConvertToScenario(false, resetStep != 0);
}

void EditorStartTrackDesigner()
{
    ModeResets(kScreenModeTrackDesigner);
    DesignerObjectsLoad();
    StepSet(kEditorStepObjectSelection);
    EditorSetupStep(); // the selection again, now of the loaded objects
    // Leaves object selection through the usual check. As the designer bit is set, the next step
    // is the track designer and not the landscape. If the check refuses, the mode stays at the
    // selection with its error.
    EditorChangeStep(1);
    ParkFileSetSaveName(kSaveNameWorkspace);
}

void EditorStartTrackDesignerSelect()
{
    // Stops at the selection screen with no objects loaded by the mode itself, unlike
    // EditorStartTrackDesigner. The designer bit is still set, so leaving the selection leads to
    // the track designer.
    ModeResets(kScreenModeTrackDesigner | kScreenModeDesignerAtSelection);
    ParkFileSetSaveName(kSaveNameWorkspace);
}

void EditorStartDesignManager() { ModeResets(kScreenModeTrackDesignsManager); }

void EditorEnd()
{
    ObjectSelectionFree();
    EditorInventionListLeave();
    ClosePreviewViewport();
}

void EditorSetPendingLoad(const char* name, int folder)
{
    // A null name is stored as an empty string, which reads as nothing pending. A name longer than
    // 255 bytes is cut.
    std::snprintf(s_szPendingLoad, sizeof s_szPendingLoad, "%s", name != nullptr ? name : "");
    s_iPendingFolder = folder;
}

const char* EditorPendingLoadName(int* folder)
{
    if (folder != nullptr)
        *folder = s_iPendingFolder;
    return s_szPendingLoad;
}

void EditorPendingLoadClear() { s_szPendingLoad[0] = '\0'; }

// ---- Steps -------------------------------------------------------------------------------------------

void EditorSetError(uint16_t title, uint16_t message)
{
    char line[256];
    TextFormat(title, S.errorText, sizeof S.errorText, nullptr);
    if (message != kTextNone) {
        TextFormat(message, line, sizeof line, nullptr);
        // The message goes on a second line after the title, limited to the room left in the
        // buffer, so a long title shortens the message and nothing is written past the end.
        const size_t used = std::strlen(S.errorText);
        std::snprintf(S.errorText + used, sizeof S.errorText - used, "\n%s", line);
    }
    S.result = 0;
}

bool EditorCanLeaveStep()
{
    // The landscape check is left to EditorLeaveStepForward, so true here does not promise that
    // the landscape step will be left.
    if (S.step != kEditorStepObjectSelection)
        return true;
    int missing = 0;
    return ObjectSelectionCheck(&missing);
}

bool EditorLeaveStepForward()
{
    FacadeFlushSpriteTextureCache();
    switch (S.step) {
    case kEditorStepObjectSelection: {
        int missing = 0;
        // The check reports the object type that is lacking and leaves its reason in
        // g_uErrorMessageId. Both are stored at once for the screen, and the step does not change.
        if (!ObjectSelectionCheck(&missing)) {
            S.missingType = static_cast<uint8_t>(missing);
            EditorSetError(kTextEditorCannotLeaveSelection, g_uErrorMessageId);
            return false;
        }
        // Applying the selection is bracketed as file system work. The leave call has to follow on
        // every path, which is why the refusal above returns before the enter.
        FileSystemBusyEnter(g_pCoreFileSystem);
        ObjectSelectionApply();
        FileSystemBusyLeave(g_pCoreFileSystem);
        if (IsTrackDesigner() || g_bScreenMode == kScreenModeTrackDesignsManager) {
            // Done after the selection is applied, since the ride types to mark come from the
            // objects that are loaded now.
            RidesAllResearched();
            StepSet(IsTrackDesigner() ? kEditorStepTrackDesigner : kEditorStepTrackManager);
        } else {
            StepSet(kEditorStepLandscape);
        }
        return true;
    }
    case kEditorStepLandscape:
        // Each failing path of EditorLandscapeCheck sets g_uErrorMessageId, so the id read below
        // belongs to this refusal and not to an earlier one.
        if (!EditorLandscapeCheck()) {
            EditorSetError(kTextEditorCannotLeaveLandscape, g_uErrorMessageId);
            return false;
        }
        StepSet(kEditorStepInventionList);
        return true;
    case kEditorStepInventionList:
        EditorInventionListLeave();
        StepSet(kEditorStepOptions);
        return true;
    case kEditorStepOptions:
        StepSet(kEditorStepObjective);
        // Built on entry to the step because the options just left decide the list: no money swaps
        // the whole set of objectives, and a paid entrance takes ride income out of it.
        EditorSetupObjectiveLists();
        return true;
    case kEditorStepObjective:
        // Runs while the step is still the objective, so the save step begins with the scenario's
        // name, text object and objective already filled in. Going back and forward again repeats
        // it with the changed values.
        EditorFinaliseScenario();
        StepSet(kEditorStepSave);
        return true;
    default:
        return false;
    }
}

bool EditorLeaveStepBack()
{
    FacadeFlushSpriteTextureCache();
    // Going back is refused once the first entity list no longer holds the whole pool or the
    // scenario has started. The designer is exempt, and so is the save step, so that the objective
    // can still be changed.
    if (!IsTrackDesigner() && S.step != kEditorStepSave &&
        (g_ParkState.tail.listCounts[0] != kEntityPoolSize || (g_uParkFlags & kParkFlagScenarioStarted) != 0))
        return false;
    switch (S.step) {
    case kEditorStepInventionList:
        EditorInventionListLeave();
        StepSet(kEditorStepLandscape);
        return true;
    case kEditorStepOptions:
        StepSet(kEditorStepInventionList);
        return true;
    case kEditorStepObjective:
        StepSet(kEditorStepOptions);
        return true;
    case kEditorStepSave:
        // The lists are built again because the way forward into the objective step is not the one
        // taken here. EditorSetupStep does not build them.
        StepSet(kEditorStepObjective);
        EditorSetupObjectiveLists();
        return true;
    case kEditorStepLandscape:
    case kEditorStepTrackDesigner:
    case kEditorStepTrackManager:
        StepSet(kEditorStepObjectSelection);
        return true;
    default:
        return false;
    }
}

void EditorChangeStep(int direction)
{
    ClosePreviewViewport();
    // A step that goes through says so, whatever the last call left: a
    // refusal sets the failure and its text again.
    S.result = 1;
    const int before = S.step;
    // The screens read the status: a step made clears an earlier refusal (a
    // clamped option's), and a step refused is one even without a message.
    S.result = 1;
    S.errorText[0] = '\0';
    // Zero counts as forward. The result of the leave call is not used: whether the step number
    // changed decides between setting up the new step and reporting a failure.
    if (direction < 0)
        EditorLeaveStepBack();
    else
        EditorLeaveStepForward();
    // A leave call that refuses without a text, such as going forward from the save step, still
    // ends with result 0 here, while errorText stays empty.
    if (S.step != before)
        EditorSetupStep();
    else
        S.result = 0;
}

void EditorGoToStep(int step)
{
    // Needed for the case where the editor is at the wanted step already: the loop does not run,
    // and an old failure would otherwise remain.
    S.result = 1;
    while (S.step != step) {
        // Each pass makes one step in the direction of the target. Without the comparison a
        // refused step would be tried for ever; with it the walk ends there and keeps the
        // refusal's text.
        const int before = S.step;
        EditorChangeStep(step < S.step ? -1 : 1);
        if (S.step == before)
            break;
    }
}

void EditorSetupStep()
{
    switch (S.step) {
    case kEditorStepObjectSelection:
        // The designs manager starts its selection with nothing loaded, so the objects of the last
        // choice are dropped before the selection is rebuilt.
        if (g_bScreenMode == kScreenModeTrackDesignsManager)
            ObjectsUnloadAll();
        ObjectSelectionRebuild();
        ObjectSelectionListBuild(&S.selection);
        break;
    case kEditorStepLandscape:
    case kEditorStepTrackDesigner:
        SceneryMarkAllInvented();
        SceneryTabsRefresh();
        break;
    case kEditorStepInventionList:
        EditorInventionListEnter();
        break;
    // The objective step also lands here. Its lists are built by the two leave methods, when it is
    // entered from the options or from the save step.
    default:
        break;
    }
}

// ---- The landscape check -------------------------------------------------------------------------------

bool EditorLandscapeCheck()
{
    // Counts the owned tiles afresh, so that the test below sees the land as it has just been
    // edited.
    ParkOwnedLandCount();
    if (g_ParkState.ownedLandCount == 0) {
        g_uErrorMessageId = kTextEditorNoLandOwned;
        return false;
    }
    const ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    bool any = false;
    // Every entrance that is placed has to pass, and the first failure ends the check. Empty
    // places in the table are skipped, and a table with empty places alone is reported after the
    // loop.
    for (size_t i = 0; i < kParkEntranceCount; ++i) {
        if (entrances.x[i] == kParkEntranceNone)
            continue;
        any = true;
        // The guests' own search, out of the entrance's front (the side that
        // faces the map edge) to the edge, where they come in.
        uint8_t search = 0;
        // A result other than zero is a failure, and bit 0x40 of the search state picks the
        // message: a blocked path if it is set, a path that leads nowhere if not.
        if (PeepPathSearch(entrances.x[i], entrances.y[i], entrances.z[i] / 8, entrances.direction[i], 0, &search) != 0) {
            g_uErrorMessageId = (search & 0x40) != 0 ? kTextEditorEntrancePathBlocked : kTextEditorEntrancePathNowhere;
            return false;
        }
    }
    if (!any) {
        g_uErrorMessageId = kTextEditorNoParkEntrance;
        return false;
    }
    // One placed spawn point is enough, unlike the entrances.
    for (const GuestSpawnPoint& spawn : g_ParkState.tail.guestSpawnPoints)
        if (spawn.x != kSpawnPointNone)
            return true;
    g_uErrorMessageId = kTextEditorNoGuestSpawn;
    return false;
}

// ---- Options and the objective ----------------------------------------------------------------------------

void EditorResetOptions()
{
    S.previewViewport = -1;
    S.previewEmpty = 1;
    EditorToolsReset();
    for (int option = 0; option < kEditorOptionCount; ++option) {
        const OptionRow& row = kOptions[option];
        // The current value starts at zero and stays so until EditorGetState reads the park. The
        // objective's guests and value get an empty range here, until EditorSetupObjectiveHolders
        // knows the type.
        if (ValueRange* holder = OptionHolder(option))
            ValueRangeInit(*holder, row.minimum, row.maximum, 0, row.step);
    }
    // The screens start hunger and thirst at 20; the option itself refuses values below 40.
    S.guestHunger.minimum = 20;
    S.guestThirst.minimum = 20;
    // Free must be entry 0 and paid entry 1: EditorGetState writes the selected index directly,
    // and EditorSetOptionChoice takes the value 1 as paid.
    ListModelClear(S.entryType);
    ListModelAddStringId(S.entryType, kTextEntryFree, nullptr, 0);
    ListModelAddStringId(S.entryType, kTextEntryPaid, nullptr, 1);
}

EditorState* EditorGetState()
{
    // Tells the screen in advance that EditorLeaveStepBack would turn the player down, by the same
    // test of entities and started scenario.
    S.backRefused = !IsTrackDesigner() && (g_ParkState.tail.listCounts[0] != kEntityPoolSize ||
                                           (g_uParkFlags & kParkFlagScenarioStarted) != 0);
    // The counts are read during object selection alone; at other steps the record keeps the last
    // ones.
    if (S.step == kEditorStepObjectSelection) {
        for (int type = 0; type < kObjectTypeCount; ++type) {
            S.selection.selectedCount[type] = ObjectSelectionSelectedCount(type);
            S.selection.allowedCount[type] = ObjectSelectionAllowed(type);
        }
        S.selection.imagesUsed = ObjectSelectionImagesUsed();
        S.selection.imageBudget = kObjectImageBudget;
    }
    S.mapSize = g_uMapSize;
    for (int option = 0; option < kEditorOptionCount; ++option) {
        if (uint8_t* field = OptionFlagField(option))
            *field = (g_uParkFlags & kOptions[option].flag) != 0;
        // The current value alone is replaced. The range stays, which matters for the objective
        // holders, whose limits depend on the type.
        if (ValueRange* holder = OptionHolder(option))
            holder->current = OptionTarget(option);
    }
    S.entryType.selected = (g_uParkFlags & kParkFlagCampaignsRestricted) != 0 ? 0 : 1;
    for (int tab = 0; tab < 3; ++tab)
        S.optionTabImages[tab] = EditorTabImageSetup(tab, false, 0);
    return &S;
}

void EditorSetOptionFlag(int option, bool on)
{
    if (option < 0 || option >= kEditorOptionCount || kOptions[option].kind != OptionKind::Flag)
        return;
    const uint32_t bit = kOptions[option].flag;
    g_uParkFlags = on ? g_uParkFlags | bit : g_uParkFlags & ~bit;
    // The two preferences exclude each other, so switching one on clears the other. Switching one
    // off leaves the other as it is, and both may be off.
    if (on && option == kEditorOptionPreferLessIntense)
        g_uParkFlags &= ~kOptions[kEditorOptionPreferMoreIntense].flag;
    if (on && option == kEditorOptionPreferMoreIntense)
        g_uParkFlags &= ~kOptions[kEditorOptionPreferLessIntense].flag;
    EditorGetState();
}

void EditorSetOptionValue(int option, int32_t value)
{
    if (option < 0 || option >= kEditorOptionCount || kOptions[option].kind != OptionKind::Value)
        return;
    S.result = 1;
    const OptionRow& row = kOptions[option];
    int32_t minimum = row.minimum;
    int32_t maximum = row.maximum;
    // The table's range for these two is empty and would force every value to 0. With objective
    // type 1 the holder gives 500 to 5000, so 6000 guests become 5000.
    if (option == kEditorOptionObjectiveGuests || option == kEditorOptionObjectiveValue) {
        minimum = OptionHolder(option)->minimum;
        maximum = OptionHolder(option)->maximum;
    }
    // A value out of range is not dropped: the nearest limit is stored and the failure reported as
    // well. A hunger of 20 is stored as 40 with the text for too low. The step size is not
    // enforced, so a value between two steps is stored as given.
    if (value > maximum) {
        OptionTargetSet(option, maximum);
        EditorSetError(row.tooHigh, kTextNone);
    } else if (value < minimum) {
        OptionTargetSet(option, minimum);
        EditorSetError(row.tooLow, kTextNone);
    } else {
        OptionTargetSet(option, value);
        // The loan may not exceed the maximum loan, so the maximum rises with it. With a maximum
        // of 150000, a loan of 200000 lifts the maximum to 200000.
        if (option == kEditorOptionLoan && g_ParkState.maximumLoan < value)
            g_ParkState.maximumLoan = value;
    }
    EditorGetState();
}

void EditorSetOptionChoice(int option, int index)
{
    // The screen passes a position in the list, which need not equal the value behind it. A
    // position outside the list makes the caller return with the park unchanged.
    const auto valueAt = [index](const ListModel& list, uint32_t* value) {
        if (index < 0 || index >= list.count)
            return false;
        *value = list.entries[index].value;
        return true;
    };
    uint32_t value = 0;
    switch (option) {
    case kEditorOptionEntryType:
        if (!valueAt(S.entryType, &value))
            return;
        // Changing the entry type also replaces the fee: 100 for a paid entrance, 0 for a free
        // one. A fee set before is lost, even if the same type is chosen again.
        if (value == 1) {
            g_uParkFlags &= ~kParkFlagCampaignsRestricted;
            g_ParkState.tail.entryFee = 100;
        } else {
            g_uParkFlags |= kParkFlagCampaignsRestricted;
            g_ParkState.tail.entryFee = 0;
        }
        break;
    case kEditorOptionObjectiveType:
        if (!valueAt(S.objectiveType, &value))
            return;
        S.objectiveType.selected = static_cast<uint8_t>(index);
        g_ParkState.objectiveType = static_cast<uint8_t>(value);
        // Must be forced. The line that sets selected has already made the list agree with the
        // park's type, so an unforced call would return early and leave the old type's ranges.
        EditorSetupObjectiveHolders(true);
        // The starting values go into the park before EditorGetState at the end reads them back;
        // otherwise the old type's numbers would return to the holders. Choosing type 8 gives 1200
        // for the guests field, 0 for the value and year 3.
        g_ParkState.objectiveGuests = static_cast<uint16_t>(S.objectiveGuests.current);
        g_ParkState.objectiveValue = S.objectiveValue.current;
        g_ParkState.objectiveYear = static_cast<uint8_t>(S.objectiveYear.current);
        break;
    case kEditorOptionClimate:
        if (!valueAt(S.climate, &value))
            return;
        g_ParkState.park.weather.climate = static_cast<uint8_t>(value);
        S.climate.selected = static_cast<uint8_t>(index);
        break;
    case kEditorOptionScenarioGroup:
        if (!valueAt(S.scenarioGroup, &value))
            return;
        g_ScenarioInfo.category = static_cast<uint8_t>(value);
        S.scenarioGroup.selected = static_cast<uint8_t>(index);
        break;
    default:
        return;
    }
    EditorGetState();
}

void EditorSetText(int option, const char* utf8)
{
    if (utf8 == nullptr)
        return;
    switch (option) {
    case kEditorOptionDetails:
        TextFromUtf8(utf8, g_ScenarioInfo.details, sizeof g_ScenarioInfo.details);
        break;
    case kEditorOptionScenarioName:
        TextFromUtf8(utf8, g_ScenarioInfo.name, sizeof g_ScenarioInfo.name);
        // An empty name falls back to the default, which SetSaveNameFrom then ignores, so clearing
        // the name does not change the save name.
        if (g_ScenarioInfo.name[0] == '\0')
            std::snprintf(g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, "%s", kScenarioNameNew);
        SetSaveNameFrom(g_ScenarioInfo.name);
        break;
    case kEditorOptionParkName: {
        char name[kParkNameLimit];
        TextFromUtf8(utf8, name, sizeof name);
        ParkSetName(name);
        break;
    }
    default:
        return;
    }
    // Called for the texts it formats first. As it is not forced, it then returns early while the
    // list agrees with the park's objective type, and a change of name does not reset the
    // objective's ranges.
    EditorSetupObjectiveHolders(false);
}

void EditorSetupObjectiveLists()
{
    const bool noMoney = (g_uParkFlags & kParkFlagNoMoneyRequested) != 0;
    const bool freeEntry = (g_uParkFlags & kParkFlagCampaignsRestricted) != 0;
    ListModelClear(S.objectiveType);
    bool offered = false;
    const auto offer = [&](uint8_t type) {
        // The text id follows from the type, so type 6 shows text 2397 + 6 = 2403. The type itself
        // is the entry's value, since the position in the list differs between the two sets.
        ListModelAddStringId(S.objectiveType, static_cast<uint16_t>(kTextObjectiveListFirst + type), nullptr, type);
        offered = offered || type == g_ParkState.objectiveType;
    };
    if (noMoney) {
        for (uint8_t type : kObjectivesNoMoney)
            offer(type);
    } else {
        for (uint8_t type : kObjectivesMoney)
            if (type != kObjectiveRideIncome || freeEntry)
                offer(type);
    }
    // The park's objective may have dropped out, for example ride income after the entrance was
    // made a paid one. The replacement gets the starting numbers of its row in kObjectiveHolders:
    // 2000 guests without money, or 1500 guests and year 3 with it.
    if (!offered) {
        g_ParkState.objectiveType = noMoney ? kObjectiveGuestsAndRating : kObjectiveGuestsByDate;
        g_ParkState.objectiveGuests = noMoney ? 2000 : 1500;
        if (!noMoney)
            g_ParkState.objectiveYear = 3;
    }
    // Has to follow the replacement above, so that the type looked for is one that the list holds.
    ListModelSelectByValue(S.objectiveType, g_ParkState.objectiveType);

    ListModelClear(S.climate);
    for (int i = 0; i < kEditorClimateCount; ++i)
        ListModelAddStringId(S.climate, static_cast<uint16_t>(kTextClimateFirst + i), nullptr, static_cast<uint32_t>(i));
    ListModelSelectByValue(S.climate, g_ParkState.park.weather.climate);
    ListModelClear(S.scenarioGroup);
    for (int i = 0; i < kScenarioCategoryCount; ++i)
        ListModelAddStringId(S.scenarioGroup, static_cast<uint16_t>(kTextScenarioGroupFirst + i), nullptr,
                             static_cast<uint32_t>(i));
    ListModelSelectByValue(S.scenarioGroup, g_ScenarioInfo.category);

    if (ScenarioTextLoaded()) {
        const auto* text = reinterpret_cast<const ScenarioTextObjectData*>(ObjectSlotData(kObjectTypeScenarioText, 0));
        // The object's strings come in the order scenario name, park name, details. They are
        // fixed, so the three fields are shown but marked as not editable.
        TextFormat(text->stringIds[0], S.scenarioName, sizeof S.scenarioName, nullptr);
        TextFormat(text->stringIds[1], S.parkName, sizeof S.parkName, nullptr);
        TextFormat(text->stringIds[2], S.details, sizeof S.details, nullptr);
        S.parkNameEditable = S.scenarioNameEditable = S.detailsEditable = 0;
    } else {
        FormatTexts();
        S.parkNameEditable = S.scenarioNameEditable = S.detailsEditable = 1;
    }
    S.licensedBrand = (g_uParkFlags & kParkFlagLicensedBrand) != 0;
    // Forced because the list has been rebuilt: its selection may agree with the type while the
    // ranges still belong to an earlier one.
    EditorSetupObjectiveHolders(true);
}

void EditorSetupObjectiveHolders(bool force)
{
    if (!ScenarioTextLoaded())
        FormatTexts();
    const uint8_t type = g_ParkState.objectiveType;
    // The selected index is compared with the count before it is used, so an empty list is never
    // read and goes on to the full setup instead.
    const bool listed = S.objectiveType.selected < S.objectiveType.count;
    if (!force && listed && S.objectiveType.entries[S.objectiveType.selected].value == type)
        return;
    ListModelSelectByValue(S.objectiveType, type);
    // Everything is hidden and emptied first. Types 3 and 5 have no row in the table and return
    // below in just this state, with no holder shown.
    S.showGuests = S.showMoney = S.showYear = S.showLength = S.showExcitement = 0;
    ValueRangeInit(S.objectiveGuests, 0, 0, 0, 0);
    ValueRangeInit(S.objectiveValue, 0, 0, 0, 0);
    ValueRangeInit(S.objectiveYear, 1, 25, 3, 1);
    const ObjectiveHolders* h = HoldersOf(type);
    if (h == nullptr)
        return;
    // One of the two holders gets the row's range and the other stays empty, which tells
    // EditorSetOptionValue the limits for the field in use.
    ValueRangeInit(HolderUsesGuestsField(*h) ? S.objectiveGuests : S.objectiveValue, h->minimum, h->maximum,
                   h->initial, h->step);
    S.showGuests = h->guests;
    S.showMoney = h->money;
    S.showYear = h->year;
    S.showLength = h->length;
    S.showExcitement = h->excitement;
}

void EditorFinaliseScenario()
{
    if (ScenarioTextLoaded()) {
        // The text object is stored by its header, and the scenario takes its name from the object
        // even if another was typed before.
        g_ScenarioInfo.textObject = g_aObjectSlots[ObjectSlotBase(kObjectTypeScenarioText)].header;
        const auto* text = reinterpret_cast<const ScenarioTextObjectData*>(ObjectSlotData(kObjectTypeScenarioText, 0));
        TextFormat(text->stringIds[0], g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, nullptr);
    } else {
        // A zeroed header with the list end flag stands for no text object, so a header left from
        // an earlier pass does not stay behind.
        std::memset(&g_ScenarioInfo.textObject, 0, sizeof g_ScenarioInfo.textObject);
        g_ScenarioInfo.textObject.flags = kObjectHeaderListEnd;
    }
    // A scenario without a name takes the park's. This precedes SetSaveNameFrom, so that the save
    // name follows it as well.
    if (g_ScenarioInfo.name[0] == '\0') {
        TextFormatArgs args = ParkNameArgs();
        TextFormat(g_ParkState.tail.parkName, g_ScenarioInfo.name, sizeof g_ScenarioInfo.name, &args);
    }
    SetSaveNameFrom(g_ScenarioInfo.name);
    ScenarioObjectiveFromPark(g_ScenarioInfo);
    // For guests and rating the park is marked open from the start. No other objective sets this
    // here.
    if (g_ParkState.objectiveType == kObjectiveGuestsAndRating)
        g_uParkFlags |= kParkFlagOpen;
}

// ---- Saving and loading ---------------------------------------------------------------------------------

void EditorSetSaveMarker(int, int)
{
    // The step goes into the first byte of the scenario information; the
    // park-file writer then makes it 255 for a finished scenario or sets bit 7
    // for the marker.
    S.stepBeforeSave = static_cast<uint8_t>(S.step);
    g_ScenarioInfo.editorMarker = static_cast<uint8_t>(S.step);
}

void EditorAfterSave()
{
    // The finished mark of 255 must stay whole, since clearing bit 7 would leave 127. A marker for
    // step 3 was written as 131, and this brings it back to 3.
    if (g_ScenarioInfo.editorMarker != kEditorMarkerFinished)
        g_ScenarioInfo.editorMarker &= static_cast<uint8_t>(~kEditorMarkerFlag);
    if (S.step == kEditorStepObjectSelection)
        EditorSetupStep();
}

void EditorBeforeLoad(const char*)
{
    // The step is kept for a designer or a started park. Otherwise the editor moves to the
    // landscape step, without EditorSetupStep and without any check, and records that as the step
    // before the load.
    if (IsTrackDesigner() || (g_uParkFlags & kParkFlagScenarioStarted) != 0) {
        S.stepBeforeLoad = static_cast<uint8_t>(S.step);
        return;
    }
    StepSet(kEditorStepLandscape);
    S.stepBeforeLoad = kEditorStepLandscape;
}

// Removes the marker bit, so a stored 131 gives step 3. The step is kept until EditorAfterLoad
// uses it.
void EditorStartAtStep(int step) { s_iStepAfterLoad = step & 0x7F; }

void EditorAfterLoad()
{
    // For a scenario still being made, the selection is set up from object selection first, so
    // that it is rebuilt before the editor moves on to the stored step.
    if ((g_uParkFlags & kParkFlagScenarioStarted) == 0) {
        StepSet(kEditorStepObjectSelection);
        EditorSetupStep();
    }
    // Sets the step directly, so none of the checks for leaving earlier steps run. The clamp keeps
    // a number beyond the last step within range.
    StepSet(std::clamp(s_iStepAfterLoad, 0, kEditorStepCount - 1));
    EditorSetupStep();
}

// ---- The object selection screen ---------------------------------------------------------------------

bool EditorObjectToggle(int entry)
{
    S.result = 1;
    // Asks for the opposite of the entry's present state. An entry outside the list asks for
    // deselection and is left to ObjectSelectionToggle to deal with.
    const bool select = entry >= 0 && entry < S.selection.entryCount && S.selection.entries[entry].selected == 0;
    uint16_t title = 0;
    const bool done = ObjectSelectionToggle(entry, select, &title);
    if (!done)
        EditorSetError(title, g_uErrorMessageId);
    // Rebuilt after a refusal too, so that the list shows what is selected now. The failure set
    // above stays in the record, as neither call below writes result.
    ObjectSelectionListBuild(&S.selection);
    EditorGetState();
    return done;
}

DrawTarget* EditorPreviewTarget()
{
    // The view is opened at the first use and kept for later previews, until ClosePreviewViewport
    // resets the handle to -1.
    if (S.previewViewport < 0) {
        S.previewViewport = FacadeOpenViewport(0);
        if (S.previewViewport < 0)
            return nullptr;
        constexpr uint8_t kBackground[4] = {32, 32, 32, 255};
        FacadeSetViewportBackgroundColour(S.previewViewport, kBackground);
        FacadeSetViewportPaletteGroup(S.previewViewport, 1);
        FacadeResizeViewport(S.previewViewport, kEditorPreviewSide, kEditorPreviewSide, true);
        FacadeSetViewportZoom(S.previewViewport, 0, 0);
        FacadeSetViewportRotation(S.previewViewport, 0);
        FacadeScrollViewportTo(S.previewViewport, kEditorPreviewSide / 2, kEditorPreviewSide / 2,
                               kEditorPreviewSide / 2, 0);
    }
    const ViewportView* view = FacadeGetViewportView(S.previewViewport);
    if (view == nullptr)
        return nullptr;
    // The caller gets the address of this copy, not of the view's own target. The next call
    // overwrites it, so it should not be kept between previews.
    s_PreviewTarget = view->target;
    return &s_PreviewTarget;
}

void EditorObjectPreview(int entry)
{
    // Set to empty before anything can fail, and cleared below if there was a target to draw to.
    S.previewEmpty = 1;
    DrawTarget* target = EditorPreviewTarget();
    // Called even without a view, so target may be null here.
    ObjectSelectionPreview(entry, &S.selection, target);
    if (target != nullptr)
        S.previewEmpty = 0;
}

uint32_t EditorTabImageSetup(int tab, bool animate, uint32_t frame)
{
    switch (tab) {
    // The image changes every second frame and repeats after 16 frames: frame 6 gives 5296 + 3 =
    // 5299. The next tab changes every fourth frame, so frame 13 gives 5603 + 3 = 5606. Without
    // animation each shows its first image.
    case 0: return animate ? 5296 + ((frame >> 1) & 7) : 5296;
    case 1: return animate ? 5603 + ((frame >> 2) & 7) : 5603;
    case 2: return 5501;
    default: return 5235;
    }
}
