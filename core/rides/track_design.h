// Track designs: the one design record (the decoded content of a ".td6"
// file), its files, the design index "tracks.idx" and the design lists, the
// capture of a ride into the record with its scenery selection, the placement
// tool and the design command.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/base/game_command.h"
#include "core/objects/object_header.h"
#include "core/rides/maze.h"
#include "core/rides/ride_record.h"
#include "core/unaligned.h"

// ---- The design record -------------------------------------------------------------------
// Laid out byte for byte as the decoded file (format version 2); multi-byte
// values little-endian, held through Unaligned where they sit off alignment.

constexpr size_t kTrackDesignSize = 24735;
constexpr size_t kTrackDesignAreaOffset = 163;   // the variable area: pieces (or maze), entrances, scenery
constexpr size_t kTrackDesignAreaSize = 24572;
constexpr uint8_t kTrackDesignVersion = 2;       // written now; 0 and 1 are read
constexpr uint8_t kTrackDesignListEnd = 255;     // ends the piece, entrance and scenery lists
constexpr uint8_t kTrackDesignStoredType255 = 101; // track type 255 is stored as 101 (the maze's own type)
constexpr int kTrackDesignMaxPieces = 3998;
constexpr int kTrackDesignMaxMazeEntries = 1997;
constexpr int kTrackDesignMaxScenery = 749;
constexpr uint8_t kTrackDesignNoFootprint = 255; // footprintX when none was measured

// Piece features (bit: the track types that set it).
constexpr uint32_t kTrackDesignFeature40 = 1u << 7;        // 40, 41
constexpr uint32_t kTrackDesignFeature52 = 1u << 17;       // 52-55
constexpr uint32_t kTrackDesignFeature56 = 1u << 18;       // 56, 57
constexpr uint32_t kTrackDesignFeature58 = 1u << 19;       // 58-61
constexpr uint32_t kTrackDesignFeature117 = 1u << 27;      // 117
constexpr uint32_t kTrackDesignFeature174 = 1u << 29;      // 174-177
constexpr uint32_t kTrackDesignFeature182 = 1u << 30;      // 182
constexpr uint32_t kTrackDesignFeature183 = 1u << 31;      // 183-186
// Design flags.
constexpr uint32_t kTrackDesignFlagPiece172 = 1u << 1;     // the track holds a piece of type 172
constexpr uint32_t kTrackDesignFlagSpeedPiece = 1u << 15;  // a type-100 speed piece (written with its own checksum addend)
constexpr uint32_t kTrackDesignFlagExtended = 1u << 31;    // the ride's flag bit 19

struct TrackDesign {
    uint8_t rideType;                       // 0: 0-90
    uint8_t reserved1;                      // 1
    Unaligned<uint32_t> pieceFeatures;      // 2: kTrackDesignFeature... bits
    uint8_t operatingMode;                  // 6: the ride's setting 0
    uint8_t versionAndColourMode;           // 7: bits 0-1 vehicle colour mode, bits 2-7 format version
    VehicleColour vehicleColours[32];       // 8: one pair per train or car (12 in versions 0 and 1)
    uint8_t oldTrackMainColour;             // 72: reserved in version 2; version 0: the track's main colour
    uint8_t entranceStyle;                  // 73: version 0: the track's additional colour
    uint8_t airTime;                        // 74: ride air time x 123 / 1024; version 0: the supports colour
    uint8_t departureFlags;                 // 75: setting 1
    uint8_t trainCount;                     // 76
    uint8_t carsPerTrain;                   // 77
    uint8_t minWaitingTime;                 // 78: setting 2
    uint8_t maxWaitingTime;                 // 79: setting 3
    uint8_t operationOption;                // 80: setting 4
    uint8_t maxSpeed;                       // 81: bits 16-23 of the ride's maximum speed
    uint8_t averageSpeed;                   // 82: the same of its average speed
    Unaligned<uint16_t> rideLength;         // 83: the stations' summed lengths >> 16
    int8_t maxPositiveVerticalG;            // 85: the ride's value >> 5
    int8_t maxNegativeVerticalG;            // 86
    int8_t maxLateralG;                     // 87
    uint8_t inversions;                     // 88: bits 0-4 (holes for ride type 67)
    uint8_t drops;                          // 89: bits 0-5
    uint8_t highestDrop;                    // 90
    uint8_t excitement;                     // 91: rating / 10
    uint8_t intensity;                      // 92
    uint8_t nausea;                         // 93
    Unaligned<int16_t> rideStatistic;       // 94: carried, never read back
    uint8_t trackMainColours[4];            // 96: per colour scheme
    uint8_t trackAdditionalColours[4];      // 100
    uint8_t trackSupportsColours[4];        // 104
    Unaligned<uint32_t> flags;              // 108: kTrackDesignFlag... bits
    Unaligned<ObjectHeader> vehicleObject;  // 112: the ride object
    uint8_t footprintX;                     // 128: tiles; kTrackDesignNoFootprint when not measured
    uint8_t footprintY;                     // 129
    uint8_t vehicleTertiaryColours[32];     // 130
    uint8_t liftSpeedAndCircuits;           // 162: bits 0-4 lift hill chain speed, bits 5-7 circuits
    uint8_t area[kTrackDesignAreaSize];     // 163: the variable area
};

static_assert(sizeof(TrackDesign) == kTrackDesignSize && alignof(TrackDesign) == 1);
static_assert(offsetof(TrackDesign, pieceFeatures) == 2);
static_assert(offsetof(TrackDesign, operatingMode) == 6);
static_assert(offsetof(TrackDesign, versionAndColourMode) == 7);
static_assert(offsetof(TrackDesign, vehicleColours) == 8);
static_assert(offsetof(TrackDesign, oldTrackMainColour) == 72);
static_assert(offsetof(TrackDesign, entranceStyle) == 73);
static_assert(offsetof(TrackDesign, airTime) == 74);
static_assert(offsetof(TrackDesign, departureFlags) == 75);
static_assert(offsetof(TrackDesign, trainCount) == 76);
static_assert(offsetof(TrackDesign, carsPerTrain) == 77);
static_assert(offsetof(TrackDesign, minWaitingTime) == 78);
static_assert(offsetof(TrackDesign, maxWaitingTime) == 79);
static_assert(offsetof(TrackDesign, operationOption) == 80);
static_assert(offsetof(TrackDesign, maxSpeed) == 81);
static_assert(offsetof(TrackDesign, averageSpeed) == 82);
static_assert(offsetof(TrackDesign, rideLength) == 83);
static_assert(offsetof(TrackDesign, maxPositiveVerticalG) == 85);
static_assert(offsetof(TrackDesign, maxNegativeVerticalG) == 86);
static_assert(offsetof(TrackDesign, maxLateralG) == 87);
static_assert(offsetof(TrackDesign, inversions) == 88);
static_assert(offsetof(TrackDesign, drops) == 89);
static_assert(offsetof(TrackDesign, highestDrop) == 90);
static_assert(offsetof(TrackDesign, excitement) == 91);
static_assert(offsetof(TrackDesign, intensity) == 92);
static_assert(offsetof(TrackDesign, nausea) == 93);
static_assert(offsetof(TrackDesign, rideStatistic) == 94);
static_assert(offsetof(TrackDesign, trackMainColours) == 96);
static_assert(offsetof(TrackDesign, trackAdditionalColours) == 100);
static_assert(offsetof(TrackDesign, trackSupportsColours) == 104);
static_assert(offsetof(TrackDesign, flags) == 108);
static_assert(offsetof(TrackDesign, vehicleObject) == 112);
static_assert(offsetof(TrackDesign, footprintX) == 128);
static_assert(offsetof(TrackDesign, footprintY) == 129);
static_assert(offsetof(TrackDesign, vehicleTertiaryColours) == 130);
static_assert(offsetof(TrackDesign, liftSpeedAndCircuits) == 162);
static_assert(offsetof(TrackDesign, area) == kTrackDesignAreaOffset);

extern TrackDesign g_TrackDesign;        // the current design
extern char g_szTrackDesignName[256];    // its file name without ".td6" (the ride's name on placement)

inline int TrackDesignVersionOf(const TrackDesign& design) { return design.versionAndColourMode >> 2; }

// ---- Entries of the variable area ----------------------------------------------------------

// One piece of the track, in track order; positions follow from the pieces before.
struct TrackDesignPieceEntry {
    uint8_t trackType;   // 255 stored as kTrackDesignStoredType255; kTrackDesignListEnd ends the list
    uint8_t flags;       // bits 0-3 byte 6 >> 4 (speed pieces: byte 5 >> 4), 4-5 colour scheme, 6 inverted, 7 chain lift
};
static_assert(sizeof(TrackDesignPieceEntry) == 2);
constexpr uint8_t kTrackDesignPieceInverted = 0x40;

// A ride entrance or exit after the piece list (entrances of every station, then the exits).
struct TrackDesignEntranceEntry {
    uint8_t height;      // steps of 8 units from the origin, signed; -1 stored as 128; 255 ends the list
    uint8_t direction;   // bits 0-1 relative to the design; bit 7 an exit
    Unaligned<int16_t> x; // world units from the origin
    Unaligned<int16_t> y;
};
static_assert(sizeof(TrackDesignEntranceEntry) == 6);
constexpr uint8_t kTrackDesignEntranceExit = 0x80;
constexpr uint8_t kTrackDesignHeightMinusOne = 128;

// A maze tile, or the maze's entrance (kind 8) or exit (kind 0x80); four zero bytes end the list.
struct TrackDesignMazeEntry {
    int8_t x;            // tiles from the origin
    int8_t y;
    uint8_t low;         // a maze tile: the element's byte 5; entrance and exit: the direction
    uint8_t high;        // a maze tile: byte 6; else kTrackDesignMazeEntrance / kTrackDesignMazeExit
};
static_assert(sizeof(TrackDesignMazeEntry) == 4);
constexpr uint8_t kTrackDesignMazeEntrance = 8;
constexpr uint8_t kTrackDesignMazeExit = 0x80;

// Scenery carried with the design.
struct TrackDesignSceneryEntry {
    Unaligned<ObjectHeader> object; // 0: its type in the low four bits of byte 0 (1, 2, 3, 5); 255 ends the list
    int8_t x;                       // 16: tiles from the origin, -126 to 127
    int8_t y;                       // 17
    int8_t z;                       // 18: steps of 8 units from the origin
    uint8_t placement;              // 19: direction, quadrant, wall byte 5 or path edges, by object type
    uint8_t colour1;                // 20: 5 bits; 0 for paths
    uint8_t colour2;                // 21
};
static_assert(sizeof(TrackDesignSceneryEntry) == 22 && alignof(TrackDesignSceneryEntry) == 1);
static_assert(offsetof(TrackDesignSceneryEntry, x) == 16);
static_assert(offsetof(TrackDesignSceneryEntry, placement) == 19);
static_assert(offsetof(TrackDesignSceneryEntry, colour2) == 21);

// ---- Files ---------------------------------------------------------------------------------

// Loads "name" of the folder into g_TrackDesign and the name without its last
// four characters into g_szTrackDesignName. A file that does not open, fails
// its checksum, ends early, decodes to more than the record or has a version
// above 2 is refused whole: 0, and the record is as it was.
int TrackDesignLoad(int folder, const char* fileName);
// Writes g_TrackDesign as "name" of the folder (through a temporary file). 1 or 0.
int TrackDesignWriteFile(int folder, const char* fileName);

// Where the variable area's lists begin and end in a design record.
size_t TrackDesignEntrancesOffset(const TrackDesign& design); // after the piece list's end byte (maze: the four zeros)
size_t TrackDesignSceneryOffset(const TrackDesign& design);   // after the entrance list's end byte
bool TrackDesignHasScenery(const TrackDesign& design);         // its scenery list holds an entry

// ---- The design index and the design lists -------------------------------------------------
constexpr const char* kTrackDesignListNoEntry = "<<NO TRACK DESIGN AT THIS INDEX";
constexpr int kTrackDesignRideTypeRebuild = 252;        // TrackDesignListBuild: rebuild the index only
constexpr int kTrackDesignRideTypeRebuildIfStale = 253; // TrackDesignListBuild: refresh the index only
constexpr int kTrackDesignListCapacity = 2000;

int TrackDesignIndexLoad();                 // reads "tracks.idx" whole; 1 or 0
void TrackDesignIndexRebuild(int force);
int TrackDesignIndexUserCountChanged(int count); // 1 when it rebuilt
void TrackDesignListRefresh(int rideType, int rideObjectSlot, int userList);
int TrackDesignListBuild(int rideType, int rideObjectSlot); // the count; 252 and 253 leave it empty
int TrackDesignListBuildUser();                              // the designs of the documents folder
int TrackDesignListCount();
bool TrackDesignListIsCut();                     // more designs would have matched
const char* TrackDesignListGetName(int index);   // kTrackDesignListNoEntry past the end
int TrackDesignListGetValue(int index);          // the design's folder; 0 past the end
const char* TrackDesignDefaultName();            // a file name for the current ride's design

// ---- Capture and scenery selection -----------------------------------------------------------

struct MapElement;
struct PickResult;

constexpr size_t kTrackDesignPickedSceneryOffset = 8219; // the picked scenery, kept in the record meanwhile
constexpr int kTrackDesignSelectedCapacity = 1499;       // selected element references
constexpr size_t kTrackDesignResultSize = 256;           // a result byte, then on failure "title\nmessage"

void TrackDesignSetRide(int ride);
int TrackDesignCurrentRide();
// Fills g_TrackDesign from the ride; 1 or 0 (a track longer than a design
// holds is refused with text 3353 in g_uErrorMessageId).
int TrackDesignCapture(int ride);
// Captures the current ride and writes "name.td6" to the documents folder,
// with the picked scenery or without. result[0] is 1 or 0, then on failure
// the title and message. 1 or 0.
int TrackDesignSaveRide(char* result, size_t capacity, int withScenery, const char* name);

// Picking the scenery a design carries (the game pauses meanwhile and the
// views show the ride alone). Element references stay valid because the
// tile store does not compact while the views are in this mode.
void TrackDesignScenerySelectBegin(int ride);
void TrackDesignScenerySelectEnd();
// Toggles what a map pick found: result as for TrackDesignSaveRide.
void TrackDesignScenerySelectPick(char* result, size_t capacity, const PickResult* pick);
int TrackDesignSceneryToggle(int selected, MapElement* element, int kind, int32_t x, int32_t y); // 1 or 0
int TrackDesignSceneryCanAdd(MapElement* element, int32_t x, int32_t y);
void TrackDesignScenerySelectNearby();  // everything next to the current ride's track, entrances and queues
void TrackDesignScenerySelectClear();
int TrackDesignScenerySelectCount();    // selected element references
bool TrackDesignSceneryIsSelected(const MapElement* element);

// ---- Placement tool and the design command ------------------------------------------------

void TrackDesignPlacementTick(); // every simulation tick, also when paused

// 47: place the current design; the new ride's index comes back in the first extra value.
void GameCommandPlaceTrackDesign(int32_t x, int32_t y, GameCommandFlags flags, int32_t z, int32_t, int32_t, int32_t,
                                 int32_t* cost, int32_t* rideIndex, int32_t*);

// The two rides the design placement remembers are forgotten (after a park is loaded).
void TrackDesignPlacementRidesReset();
