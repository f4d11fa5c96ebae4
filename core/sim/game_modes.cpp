// Entering the title park, a scenario, a saved park and the editors; the
// preparations before a load; the load and save forwarders.
//
// Index: helpers; the title park; a scenario; a saved park; the main view;
// before a load; the editors; load and save modes; the editor's set-ups.
#include "core/sim/game_modes.h"

#include <algorithm>
#include <cstring>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/draw_seam.h"
#include "core/base/facade_calls.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/lists.h"
#include "core/base/sound_glue.h"
#include "core/files/park_file_load.h"
#include "core/files/park_file_save.h"
#include "core/files/quick_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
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
#include "core/sim/editor.h"
#include "core/text/text_format.h"
#include "core/view/projection.h"
#include "core/world/effects.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/path_tool.h"
#include "core/world/scenery.h"

// A block from the memory manager holding a copy of the whole park state. TitleParkEnter makes it
// and TitleSnapshotRelease gives it back; it is null whenever no copy exists.
ParkState* g_pTitleSnapshot = nullptr;
// Carries the random state across a scenario load: BeforeLoadScenario stores it and ScenarioStart
// puts it back.
uint32_t g_uRandomStateAtLoad[2] = {0, 0};

namespace {
// Stops the build if the key field and the key size constant drift apart.
static_assert(sizeof(ParkBlock::scenarioKey) == kScenarioKeySize);

// Whether the running save writes a scenario-format file, kept from its begin to its steps.
bool s_bSaveScenario = false;

// The footpath tool starts with the type the path object load chose.
void ListsResetKeepingPathType()
{
    // The reset comes first and the path type is saved after it, so the tool remembers the type as
    // it stands once the lists are ready.
    ListsResetAndNameRides();
    PathToolSaveSelectedType();
}

void PlayCountersReset()
{
    g_uPlayTicks16 = 0;
    g_uRunTicks = 0;
    g_uFrameTicks = 0;
}

// What entering a scenario and continuing a saved park share at the start of play.
void StartOfPlay()
{
    // Comes last in both ways into play, after the lists are reset and the screen mode is set.
    // Work that belongs to a fresh scenario alone must stay in ScenarioStart, or continuing a save
    // would repeat it.
    StaffStartOfPlay();
    RideQueueCountsRebuild();
    GuestLinesForget();
    g_DrawSeam.applyWaterPalette();
    PlayCountersReset();
    ViewFlagsClear();
    ScenarioCloudForceUpdate();
}

void EntitiesRebound()
{
    EntitySpatialRestore();
    EntityRehashAll();
}

// The texts of the loaded scenario text object name the park and the scenario.
void ScenarioTextObjectApply()
{
    // An absent or too short object leaves the names as the caller set them.
    const uint8_t* data = ObjectSlotData(kObjectTypeScenarioText, 0);
    if (data == nullptr || ObjectSlotLength(kObjectTypeScenarioText, 0) < sizeof(ScenarioTextObjectData))
        return;
    ScenarioTextObjectData text;
    // Copied out rather than read in place, as raw object bytes need not be aligned for the
    // structure.
    std::memcpy(&text, data, sizeof text);
    char parkName[kParkNameLimit];
    // The text order differs from the order of use: entry 0 names the scenario, entry 1 the park,
    // and entry 2 gives the details.
    TextFormat(text.stringIds[1], parkName, sizeof parkName, nullptr);
    ParkSetName(parkName);
    TextFormat(text.stringIds[0], g_szScenarioName, sizeof g_szScenarioName, nullptr);
    TextFormat(text.stringIds[2], g_szScenarioDetails, sizeof g_szScenarioDetails, nullptr);
}

void BeforeLoadCommon()
{
    // Lets go of what belongs to the park being left: its map picture, sounds, title copy and any
    // person being carried. It must run before new park data arrives.
    g_DrawSeam.parkMapRelease();
    AudioStopAll();
    TitleSnapshotRelease();
    PeepPickupClear();
}
} // namespace

// ---- The title park --------------------------------------------------------------------------

void TitleSnapshotRelease()
{
    if (g_pTitleSnapshot != nullptr && g_pMemoryManager != nullptr)
        g_pMemoryManager->Free(g_pTitleSnapshot);
    g_pTitleSnapshot = nullptr;
}

void TitleParkEnter(const char* fileName, int kind)
{
    ScenarioKeyMake(g_ParkState.park.scenarioKey, fileName, kind);
    ListsResetKeepingPathType();

    // The earlier copy goes before a new one is requested, so two full park states are not held at
    // once.
    TitleSnapshotRelease();
    if (g_pMemoryManager != nullptr)
        g_pTitleSnapshot = static_cast<ParkState*>(g_pMemoryManager->Alloc(static_cast<int32_t>(sizeof(ParkState))));
    // Without room for the snapshot the title park runs as it was loaded,
    // without the rebuild below.
    if (g_pTitleSnapshot != nullptr) {
        // Taken before the rebuild below, so the copy holds the park as loaded, with its lists
        // reset but its research, news and effects untouched.
        std::memcpy(g_pTitleSnapshot, &g_ParkState, sizeof(ParkState));
        g_bScreenMode = kScreenModeTitle;
        // Tile pointers are rebuilt before the entities are bound again and the ride module is
        // reset, so the later steps find a usable map.
        MapRebuildTilePointers();
        EntitiesRebound();
        RideModuleReset();
        ResearchReset(0);
        SceneryTabsRefresh();
        NewsReset();
        PlayCountersReset();
        EffectEntitiesRemoveKind8();
    }

    // These last two steps run with or without a snapshot.
    ViewFlagsClear();
    ParkFileQuickSaveDeleteAll();
}

// ---- A scenario ------------------------------------------------------------------------------

void ScenarioStart(const char* fileName, int kind)
{
    // The key is written into the park itself, so it travels with later saves; SavedParkContinue
    // uses it to find the scenario's details again.
    ScenarioKeyMake(g_ParkState.park.scenarioKey, fileName, kind);
    ListsResetKeepingPathType();

    g_bScreenMode = kScreenModePark;
    EntityRehashAll();
    RideModuleReset();

    // Brings back the state kept before the load, so play continues the earlier random sequence
    // and not whatever the load left behind. It relies on BeforeLoadScenario having run.
    g_aRandomState[0] = g_uRandomStateAtLoad[0];
    g_aRandomState[1] = g_uRandomStateAtLoad[1];

    // The scenario carries its wish in one flag and play reads another. Both branches are needed,
    // since a loaded park may arrive with the playing flag already set.
    if ((g_uParkFlags & kParkFlagNoMoneyRequested) != 0)
        g_uParkFlags |= kParkFlagNoMoney;
    else
        g_uParkFlags &= ~kParkFlagNoMoney;

    ResearchReset(1);
    SceneryTabsRefresh();
    NewsReset();

    g_ParkState.parkRating = ParkRatingCalculate();
    g_ParkState.parkValue = ParkValueCalculate();
    g_ParkState.park.companyValue = CompanyValueGet();
    // The opening balance is cash less loan: 10,000 in cash with a loan of 10,000 gives 0.
    g_ParkState.park.oldestMonthTotal = g_iParkCash - g_iParkLoan;

    // Copies as many bytes as the destination holds, so a long text could fill it without an end.
    // The two lines after the copies force the terminator.
    std::memcpy(g_szScenarioName, g_ScenarioInfo.name, sizeof g_szScenarioName);
    std::memcpy(g_szScenarioDetails, g_ScenarioInfo.details, sizeof g_szScenarioDetails);
    g_szScenarioName[sizeof g_szScenarioName - 1] = '\0';
    g_szScenarioDetails[sizeof g_szScenarioDetails - 1] = '\0';
    // Must follow the copies above, because the text object's names replace those from the
    // scenario record.
    ScenarioTextObjectApply();

    // From here the running totals, histories, dates and penalties are cleared, so nothing from
    // the park's making counts towards the new game.
    FinanceTotalsClear();
    g_ParkState.park.guestSpendingTotal = 0;
    g_ParkState.park.objectiveStatus = kObjectiveStatusInProgress;

    ParkHistoriesReset();
    RideScenarioDateReset();
    DateReset();
    EffectEntitiesRemoveKind8();
    ParkOwnedLandCount();
    StaffScenarioReset();

    std::memset(g_ParkState.campaignWeeks, 0, sizeof g_ParkState.campaignWeeks);
    g_ParkState.ratingPenalty = 0;
    // The climate was loaded with the scenario, and the weather starts afresh from it.
    WeatherReset(g_ParkState.park.weather.climate);
    ParkFileBuiltinScenarioFixes();

    // Without money there is nothing to charge, so the park opens at once and entry costs 0. The
    // test needs the flag settled near the top of this function.
    if ((g_uParkFlags & kParkFlagNoMoney) != 0) {
        g_uParkFlags |= kParkFlagOpen;
        g_ParkState.tail.entryFee = 0;
    }
    g_uParkFlags |= kParkFlagScenarioStarted;

    StartOfPlay();
}

// ---- A saved park ----------------------------------------------------------------------------

void SavedParkContinue()
{
    // A saved park does not hold its scenario's details: they are read again
    // from the scenario it was started from, while that file is there.
    ScenarioReadDetailsOfKey(g_ParkState.park.scenarioKey, g_szScenarioDetails, sizeof g_szScenarioDetails);
    // Unlike ScenarioStart, nothing here resets money, dates, research or the random state: those
    // values belong to the save and must go on unchanged.
    ListsResetKeepingPathType();
    g_bScreenMode = kScreenModePark;
    StartOfPlay();
}

// ---- The main view ---------------------------------------------------------------------------

void MainViewRestore(int32_t* x, int32_t* y, int* zoom, int* rotation, int* halfZoom)
{
    const SavedMainView& view = g_ParkState.park.savedView;
    // One word holds both values, zoom in the low byte and rotation in the two bits above it.
    // 0x0102 means zoom 2 and rotation 1.
    const int viewRotation = (view.rotationZoom >> 8) & 3;
    int viewZoom;
    int viewHalfZoom;
    if (g_ParkState.park.formatStamp < kParkFileVersionViewZoom) {
        // Limits the stored byte to the farthest zoom level, 3, so a larger value cannot pass
        // through.
        viewZoom = std::min(view.rotationZoom & 0xFF, 3);
        viewHalfZoom = 0;
        // Older files knew only the small screen: one step closer on a large one.
        if (FacadeIsLargeScreen()) {
            // The half step must be decided before the zoom is lowered. Zoom 2 becomes 1 without a
            // half step, and zoom 0 stays 0 with one. In the other order, zoom 1 would drop to 0
            // and gain the half step too, moving two steps closer.
            viewHalfZoom = viewZoom == 0 ? 1 : 0;
            viewZoom = std::max(viewZoom - 1, 0);
        }
    } else {
        viewZoom = g_ParkState.park.savedViewZoom;
        viewHalfZoom = g_ParkState.park.savedViewSubZoom;
    }
    int32_t mapX = 0;
    int32_t mapY = 0;
    // The stored position is in screen units and depends on the rotation, so the saved rotation is
    // passed in rather than the current one.
    ViewScreenToMapFlat(view.x, view.y, &mapX, &mapY, viewRotation);
    // Each output may be null, so a caller can ask for just the values it needs.
    if (x != nullptr)
        *x = mapX;
    if (y != nullptr)
        *y = mapY;
    if (zoom != nullptr)
        *zoom = viewZoom;
    if (rotation != nullptr)
        *rotation = viewRotation;
    if (halfZoom != nullptr)
        *halfZoom = viewHalfZoom;
}

// ---- Before a load ---------------------------------------------------------------------------

void BeforeLoadFromFrontEnd() { BeforeLoadCommon(); }

void BeforeLoadScenario()
{
    BeforeLoadCommon();
    // Must happen before the file is read, since ScenarioStart restores exactly these two words.
    g_uRandomStateAtLoad[0] = g_aRandomState[0];
    g_uRandomStateAtLoad[1] = g_aRandomState[1];
}

void BeforeLoadSavedPark() { BeforeLoadCommon(); }

void BeforeLoadFromEditor()
{
    BeforeLoadCommon();
    FileSystemBusyEnter(g_pCoreFileSystem);
}

void LeaveToFrontEnd()
{
    BeforeLoadCommon();
    FileSystemBusyEnter(g_pCoreFileSystem);
    PeepTrailClearAll();
}

// ---- The editors -----------------------------------------------------------------------------

void EditorEnter(int kind)
{
    ListsResetKeepingPathType();
    // Kind 1 begins a new scenario; every other value continues from a scenario.
    if (kind == 1)
        EditorStartNewScenario();
    else
        EditorStartFromScenario();
    // Left after the set-up, so a busy state entered beforehand lasts until the editor is ready.
    FileSystemBusyLeave(g_pCoreFileSystem);
}

void EditorEnterFromPark(int, int value)
{
    // The lists and the screen mode are set before the park is turned into an editor park. The
    // first parameter is ignored; the second goes on unchanged.
    ListsResetKeepingPathType();
    g_bScreenMode = kScreenModeScenarioEditor;
    EditorStartFromPark(value);
}

void EditorEnterLandscape()
{
    ListsResetKeepingPathType();
    EditorStartNewScenario();
    FileSystemBusyEnter(g_pCoreFileSystem);
}

void EditorEnterTrackDesigner()
{
    ListsResetKeepingPathType();
    EditorStartTrackDesigner();
    FileSystemBusyLeave(g_pCoreFileSystem);
}

void EditorEnterDesignWorkspace()
{
    ListsResetKeepingPathType();
    EditorStartDesignManager();
    FileSystemBusyLeave(g_pCoreFileSystem);
}

// Unlike the entries above, this does not save the footpath type, and the mode passed in makes no
// difference.
void ListsResetForMode(int) { ListsResetAndNameRides(); }

void EditorStepForward(int value) { EditorChangeStep(value); }

// ---- Load and save modes ---------------------------------------------------------------------

int FileLoadBegin(const char* name, int folder) { return ParkFileLoadGameBegin(name, folder); }
int FileLoadStep(int* progress, int* error) { return ParkFileLoadGameStep(progress, error); }

int FileSaveBegin(const char* name, int folder, int scenario, int finished, int marker)
{
    // Remembered because FileSaveStep receives no format of its own. A second begin before the
    // first save is done would switch the steps to its format.
    s_bSaveScenario = scenario != 0;
    if (s_bSaveScenario) {
        // The marker is put into the editor's state before the writer begins, so the file can
        // carry it from the start.
        EditorSetSaveMarker(finished, marker);
        return ParkFileSaveScenarioBegin(name, folder, finished, marker);
    }
    return ParkFileSaveGameBegin(name, folder);
}

int FileSaveStep(int* progress, int* error)
{
    // Must go to the same writer that FileSaveBegin chose, as each begin has its own matching
    // step.
    return s_bSaveScenario ? ParkFileSaveScenarioStep(progress, error) : ParkFileSaveGameStep(progress, error);
}

int LandscapeLoadBegin(const char* name, int folder)
{
    // The editor is told of the name first, while its present state is still whole; the load
    // starts after that.
    EditorBeforeLoad(name);
    return ParkFileLoadEditorBegin(name, folder);
}

int LandscapeLoadStep(int* progress, int* error) { return ParkFileLoadEditorStep(progress, error); }
int ScenarioLoadBegin(const char* name, int folder) { return ParkFileLoadScenarioBegin(name, folder); }
int ScenarioLoadStep(int* progress, int* error) { return ParkFileLoadScenarioStep(progress, error); }
int QuickSaveBegin(int inMemory) { return ParkFileQuickSaveBegin(inMemory); }
int QuickSaveStep() { return ParkFileQuickSaveStep(); }
// Reading leaves the flag set, so it keeps reporting a repair until LoadRepairFlagClear is called.
int LoadRepairFlagGet() { return g_bMapRepaired; }
void LoadRepairFlagClear() { g_bMapRepaired = 0; }
