// Quick saves: the running game kept in "auto.qds" (every 1,200 ticks of
// play) and "gtbg.qds" (when the application goes to the background), so
// that a park survives an interruption. A quick save is the park state block
// and the person trails behind a 140-byte header, bound to the device that
// wrote it by its check value; it is written into "temp.qds" and takes the
// target's name only when complete. The park file loaders read it back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/unaligned.h"

struct CoreFileStream;

constexpr uint8_t kQuickSaveModePark = 0;
constexpr uint8_t kQuickSaveModeScenarioEditor = 1;
constexpr uint8_t kQuickSaveModeTrackDesigner = 2;
constexpr uint8_t kQuickSaveNewestBackground = 0x80; // ParkFileQuickSaveNewest: "gtbg.qds" won
constexpr uint8_t kQuickSaveNone = 255;
constexpr int kQuickSaveLoadStamps = 4;
constexpr int kQuickSaveCallsPerStep = 17;          // the in-memory save writes one step every 17 frames
constexpr uint32_t kQuickSaveTrailChunkMax = 131072;

struct QuickSaveHeader {
    uint8_t gameMode;                   // 0: kQuickSaveMode...
    uint8_t zero[35];
    char saveName[64];                  // 36: the current save name
    Unaligned<int64_t> saveTime;        // 100: seconds since 1970
    Unaligned<int64_t> loadStamps[kQuickSaveLoadStamps]; // 108: 0 = empty
};
static_assert(sizeof(QuickSaveHeader) == 140);
static_assert(offsetof(QuickSaveHeader, saveName) == 36);
static_assert(offsetof(QuickSaveHeader, saveTime) == 100);
static_assert(offsetof(QuickSaveHeader, loadStamps) == 108);
constexpr int32_t kQuickSaveHeaderSize = sizeof(QuickSaveHeader);

// inMemory 1: the periodic save to "auto.qds", written from copies a step at
// a time while the park plays on; 0: the save to "gtbg.qds". Returns 1 when a
// quick save was started (or finished, or the screen mode saves nothing), 0
// when it could not start (a park file is open, or "temp.qds" cannot be made).
int ParkFileQuickSaveBegin(int inMemory);
// Once per frame in the running modes; 1 while a quick save is in progress.
int ParkFileQuickSaveStep();
void ParkFileQuickSaveFinish();              // runs the remaining steps now
int ParkFileQuickSaveError();                // of the last quick save: 0, or -5 when it could not be written
// The game mode of the newest quick save that may be offered, with bit 7 set
// when it is "gtbg.qds"; 255 when none.
uint8_t ParkFileQuickSaveNewest();
int ParkFileQuickSaveVerify(CoreFileStream* stream); // 1 when the check value is right; position left at 0
void ParkFileQuickSaveMarkLoaded(const char* name, int folder);
// A quick save that cannot be resumed (unsound, or a load of it failed) is
// kept aside as "<name>.damaged" (".damaged.2", ...) before the quick saves
// are put away or written anew: the park it holds is never lost with it.
void ParkFileQuickSaveKeepAside(const char* name, int folder);
void ParkFileQuickSaveDeleteAll();

// The check value of a byte sum on this device.
uint32_t QuickSaveCheckValue(uint32_t sum);
