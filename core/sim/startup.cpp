// The core's start-up stages, one per frame.
#include "core/sim/startup.h"

#include <cstdio>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/core_util.h"
#include "core/base/draw_seam.h"
#include "core/base/file_system.h"
#include "core/base/lists.h"
#include "core/base/sound_glue.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/date.h"
#include "core/park/news.h"
#include "core/park/park.h"
#include "core/park/weather.h"
#include "core/park_state.h"
#include "core/people/guests.h"
#include "core/people/staff.h"
#include "core/rides/motion_data.h"
#include "core/rides/rides.h"
#include "core/rides/track_design.h"
#include "core/sim/tick.h"
#include "core/text/glyphs.h"
#include "core/text/text.h"
#include "core/world/entity_pool.h"
#include "core/world/map.h"
#include "core/world/map_new.h"
#include "core/world/scenery.h"

// Runs the core's start-up as a state machine: each call of CoreStartupStep executes the stage
// held in g_bStartupStage and stores the one to run next. Stages normally advance by one, but the
// object index stage and the sprite stage can repeat, and a current object index skips its
// rebuild. The file system stays busy from the object scan until stage 11, covering the index, the
// lists, the track designs and the sprites. The last stage resets the game modules and sets
// g_bCoreStarted, which ends the sequence until CoreStartupReset.
uint8_t g_bCoreStarted = 0;
uint8_t g_bStartupStage = 0;
// Only the sprite stage records a failure here. Because 0 means none, a failure of stage 0 could
// not be told apart.
uint8_t g_bStartupFailedStage = kStartupNoFailure;
const uint32_t g_uConfigVersionCurrent = kConfigVersion;
int g_iStartupDay = 0;
int g_iStartupMonth = 0;

namespace {
constexpr int kCoreVersionMajor = 2;
constexpr int kCoreVersionMinor = 12;
constexpr int kCoreVersionBuild = 2;
constexpr uint8_t kStartupStageObjectScan = 6;
constexpr uint8_t kStartupStageLists = 8;
// Must stay one below kStartupStageCount, which CoreStartupProgress divides by.
constexpr uint8_t kStartupStageLast = 12;
constexpr int kDesignRideTypeAll = 0;

void StageResets()
{
    // Pads the minor number to two digits and the build to three, giving "2.12.002".
    std::snprintf(g_szCoreVersion, sizeof g_szCoreVersion, "%d.%02d.%03d", kCoreVersionMajor, kCoreVersionMinor,
                  kCoreVersionBuild);
    OptionSwitchesBuild();
    g_fTickAccumulator = 0.0f;
    g_bViewsDirty = 0;
    g_DrawSeam.reset();
    g_pElementStoreBase = g_ParkState.elementStore;
    ListsReset();
    ObjectsReset();
    MotionDataInit();
    MemoryManager::EmptyHook();
}

void StageFinal()
{
    // Stage 12 is reached only after loadSpriteFile has succeeded, so this step and the glyph
    // set-up run with the sprite file loaded.
    g_DrawSeam.buildPaletteMaps();
    TextInitGlyphs();
    AudioReset();
    NewsReset();
    WallClockRead();
    ParkEntrancesReset();
    UserStringsClear();
    EntityPoolReset();
    RideResetAll();
    PeepResetNumbering();
    StaffResetAll();
    PeepPickupClear();
    MapReset();
    ParkReset();
    DateReset();
    WeatherReset(0);
    SceneryTabsRefresh();
    RideModuleReset();
    PeepResetState();
    StaffModuleReset();
    PeepTrailClearAll();
    DebugLog("Current config version %08x", static_cast<uint32_t>(g_ConfigRecord.version));
    DebugLog("This code config version %08x", g_uConfigVersionCurrent);
    // Set last, so that callers see the core as started only once every reset above has run.
    g_bCoreStarted = 1;
}
} // namespace

int CoreStartupStep()
{
    if (g_bCoreStarted != 0)
        return 1;
    // The default successor; a case overwrites it to repeat itself or to jump.
    uint8_t next = static_cast<uint8_t>(g_bStartupStage + 1);
    switch (g_bStartupStage) {
    case 0:
        StageResets();
        break;
    case 1:
        ConfigDefaults();
        break;
    case 2:
        LocalDateGet(&g_iStartupDay, &g_iStartupMonth);
        break;
    case 3:
        ParkFileSystemReset();
        LanguageLoad();
        break;
    case 4:
        ConfigLoad();
        break;
    case 5:
        // A missing or older file is replaced by this version's.
        ConfigSave();
        break;
    case kStartupStageObjectScan:
        // Paired with the leave in stage 11. Both ways out of this stage pass through there, so a
        // new jump must not bypass it.
        FileSystemBusyEnter(g_pCoreFileSystem);
        if (ObjectIndexIsCurrent()) {
            next = kStartupStageLists;
        } else {
            ObjectIndexRebuildBegin();
            next = kStartupStageObjectIndex;
        }
        break;
    case kStartupStageObjectIndex:
        // While the rebuild is unfinished the stage number stays 7, so the progress stands at 53
        // percent.
        next = ObjectIndexRebuildStep() ? kStartupStageLists : kStartupStageObjectIndex;
        break;
    case kStartupStageLists:
        ScenarioRecordsLoad();
        ScenarioListScan();
        SavedGameListReset();
        SavedGameListRefresh();
        break;
    case 9:
        TrackDesignListBuild(kTrackDesignRideTypeRebuildIfStale, kDesignRideTypeAll);
        break;
    case kStartupStageSprites:
        if (g_DrawSeam.loadSpriteFile() != 0) {
            g_bStartupFailedStage = kStartupNoFailure;
        } else {
            // Tried again every frame; said once.
            if (g_bStartupFailedStage != kStartupStageSprites)
                DebugLog("Startup: the sprite file \"g1.dat\" could not be read; stage %d is retried",
                         kStartupStageSprites);
            // Set after the check above, so the first failure is logged and the repeats stay
            // silent until a success clears it.
            g_bStartupFailedStage = kStartupStageSprites;
            next = kStartupStageSprites;
        }
        break;
    case 11:
        FileSystemBusyLeave(g_pCoreFileSystem);
        break;
    case kStartupStageLast:
        StageFinal();
        // Returns without storing next: the stage stays 12, and g_bCoreStarted answers later
        // calls.
        return 1;
    default:
        // A stage number outside the sequence is our own corruption: start over.
        DebugLog("Startup: stage %d is no stage; starting again", g_bStartupStage);
        next = 0;
        break;
    }
    g_bStartupStage = next;
    return 0;
}

int CoreStartupProgress()
{
    if (g_bCoreStarted != 0)
        return 100;
    // Integer division rounds down: stage 12 gives 1200 / 13 = 92, so 100 comes only from the
    // started flag.
    return g_bStartupStage * 100 / kStartupStageCount;
}

void CoreStartupReset()
{
    g_bCoreStarted = 0;
    g_bStartupStage = 0;
    g_bStartupFailedStage = kStartupNoFailure;
    ConfigMarkUnread();
}
