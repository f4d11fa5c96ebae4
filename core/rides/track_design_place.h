// Track designs on the map: the one walker over the current design (its
// footprint, the height it needs, its ghost, its preview, its placement and
// the removal of a ghost), the station and entrance links of a ride built
// from a design, mirroring the design, the preview on a scratch map and the
// placement tool. Every change to the map goes through game commands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/rides/track_design.h"

// ---- The placement run ------------------------------------------------------------------

enum TrackDesignRunMode : uint8_t {
    kTrackDesignRunMark = 0,    // footprint tiles and extents; no command
    kTrackDesignRunQuery = 1,   // check and price
    kTrackDesignRunApply = 2,
    kTrackDesignRunMeasure = 3, // the raise the design needs and its lowest scenery; no command
    kTrackDesignRunGhost = 4,
    kTrackDesignRunPreview = 5, // applied quietly and free
    kTrackDesignRunRemove = 6,  // takes away what a ghost run placed
};
constexpr uint8_t kTrackDesignRunModeMask = 0x7F;
constexpr uint8_t kTrackDesignRunSkipScenery = 0x80; // mode byte bit: the scenery list is left out

// Result bits of a run.
constexpr uint8_t kTrackDesignResultEntrancePlaced = 0x01;
constexpr uint8_t kTrackDesignResultSceneryMissing = 0x02; // an entry's object is not loaded or not placeable
constexpr uint8_t kTrackDesignResultHasScenery = 0x04;
constexpr uint8_t kTrackDesignResultScenerySkipped = 0x80;

struct TrackDesignRunState {
    uint8_t mode;         // kTrackDesignRun... without the skip bit
    uint8_t ride;         // the ride every command of the run names
    bool skipScenery;
    uint8_t result;       // kTrackDesignResult... bits
    int32_t minX, maxX;   // extents reached, map units
    int32_t minY, maxY;
    int32_t minZ, maxZ;
    int16_t lowestScenery; // measure mode: the lowest scenery height, relative to the run's height plus the raise
    // Position of the track walk.
    int32_t x, y, z;
    uint8_t direction;
    // What the footprint marking remembers for the selection display.
    int32_t markX, markY, markLand;
    uint8_t markRotation;
};

extern uint8_t g_uTrackDesignRotation;          // 0-3: the design's turn on the map, set before a run
extern TrackDesignRunState g_TrackDesignRun;
extern bool g_bTrackDesignPreviewNoScenery;     // the preview's without-scenery setting

// Runs the current design at map point (x, y) and height z (map units) in the
// mode byte's mode for the ride. *raise gets the measure mode's result, *cost
// the sum of the command results or g_iMoneyFail. Returns the last command's result.
int32_t TrackDesignPlaceRun(int32_t x, int32_t y, int32_t z, uint8_t modeByte, int ride, int16_t* raise,
                            int32_t* cost);

// Numbers the ride's station pieces and links each of its entrances and exits
// to the station it faces; one that faces none, or a station already served,
// is taken away.
void TrackDesignLinkStations(int ride);

// Mirrors the current design across its own x axis, in place.
void TrackDesignMirror();

// Where the entrance and scenery lists of the current design begin in its
// variable area; kTrackDesignAreaSize when the list is missing.
size_t TrackDesignAreaEntrances();
size_t TrackDesignAreaScenery();
// True when every scenery object of the current design is loaded
// (ObjectsLoadForTrackDesign loads what it can).
bool TrackDesignSceneryAllLoaded();

// Moves a track walk from the joint where a piece starts (x, y, z, heading
// direction, 4-7 diagonal) to the joint where the next one starts.
void TrackDesignPieceAdvance(int rideType, int trackType, int32_t* x, int32_t* y, int32_t* z, uint8_t* direction);
// Copies the design's entrance style, track colours and vehicle colours into a ride.
void TrackDesignApplyColours(RideRecord& record);

// The piece list of the current design in order: visit(entry offset in the
// area, track type with the stored 101 read as 255, flag byte) returns false
// to stop.
template <typename Visit>
void TrackDesignForEachPiece(Visit visit)
{
    const uint8_t* area = g_TrackDesign.area;
    for (size_t at = 0; at + 1 < kTrackDesignAreaSize && area[at] != kTrackDesignListEnd; at += 2) {
        const int trackType = area[at] == kTrackDesignStoredType255 ? 255 : area[at];
        if (!visit(at, trackType, area[at + 1]))
            return;
    }
}

// The maze list of the current design up to its four zero bytes:
// visit(entry offset, entry) returns false to stop.
template <typename Visit>
void TrackDesignForEachMazeEntry(Visit visit)
{
    const uint8_t* area = g_TrackDesign.area;
    for (size_t at = 0; at + sizeof(TrackDesignMazeEntry) <= kTrackDesignAreaSize; at += sizeof(TrackDesignMazeEntry)) {
        TrackDesignMazeEntry entry;
        std::memcpy(&entry, area + at, sizeof entry);
        if (entry.x == 0 && entry.y == 0 && entry.low == 0 && entry.high == 0)
            return;
        if (!visit(at, entry))
            return;
    }
}

inline bool TrackDesignMazeEntryIsDoor(const TrackDesignMazeEntry& entry)
{
    return entry.high == kTrackDesignMazeEntrance || entry.high == kTrackDesignMazeExit;
}

// Height the ground needs under a point, in map units: the surface's base
// plus its raised corners, or the water surface when that lies higher.
int32_t TrackDesignGroundHeight(int32_t x, int32_t y);

// ---- Preview and placement records the facade hands to its screens ------------------------

constexpr uint8_t kDesignStatInversions = 0x01;
constexpr uint8_t kDesignStatGForces = 0x02;
constexpr uint8_t kDesignStatDrops = 0x04;
constexpr uint8_t kDesignStatHoles = 0x08;
constexpr uint8_t kDesignStatSpeeds = 0x10;
constexpr uint8_t kDesignStatLength = 0x20;
constexpr uint8_t kDesignStatAirTime = 0x40;
constexpr uint8_t kDesignStatFootprint = 0x80;

struct TrackDesignPreviewInfo {
    const char* name;          // the listed design's name
    uint16_t status;           // 1 when loaded
    uint8_t extended;          // design flag bit 31
    uint8_t statistics;        // kDesignStat... bits: the figures that mean something
    uint8_t rotation;          // 0-3
    int8_t viewport;           // the preview view of that rotation; -1 closed
    uint8_t built;             // the preview could be built
    uint8_t withScenery;        // the player has the design's scenery built with it
    uint8_t hasScenery;         // the design carries scenery
    uint8_t sceneryUnavailable; // some scenery object of the design is not loaded
    uint8_t vehicleUnavailable;
    uint16_t excitement;       // hundredths
    uint16_t intensity;
    uint16_t nausea;
    int32_t cost;              // of the design as built in the preview; 0 when it could not be built
    uint8_t footprintX;        // tiles
    uint8_t footprintY;
    uint16_t rideLength;
    int32_t maxSpeed;
    int32_t averageSpeed;
    uint8_t holes;
    uint8_t drops;
    float highestDrop;         // metres (RideDropMetres)
    uint8_t inversions;
    int16_t maxPositiveVerticalG; // hundredths of g
    int16_t maxNegativeVerticalG;
    int16_t maxLateralG;
    uint16_t airTime;
};

constexpr int32_t kDesignPlacementReady = 10;
constexpr int32_t kDesignPlacementFailed = -17;
constexpr int32_t kDesignPlacementCodeError = -16382; // the text holds an error
constexpr int kDesignPlacementTextSize = 512;

struct TrackDesignPlacementInfo {
    int32_t status;            // kDesignPlacementReady or kDesignPlacementFailed
    uint8_t ghostRide;         // 255 none
    int32_t code;              // 0 or kDesignPlacementCodeError
    char text[kDesignPlacementTextSize]; // "title\nmessage" of a failure
    int64_t cost;              // of the ghost
    int64_t result;            // of the real placement
    int32_t x, y, z;           // the placed ride's reference point
    uint8_t entrancePlaced;
    uint8_t needsEntrance;
    uint8_t rideTypeFlag;      // the ride type's doors-across-the-track flag
    uint8_t noMirror;          // the design cannot be mirrored (every piece of this game's has its mirror: 0)
    int64_t subject;           // ride << 8 | 7
    int64_t reserved[4];
    int32_t outlineViewport;
};

// ---- Preview ------------------------------------------------------------------------------

void TrackDesignPreviewViewportsOpen(int32_t width, int32_t height);
void TrackDesignPreviewViewportsClose();
int TrackDesignPreviewViewport(int rotation); // -1 when closed
// Loads list entry index and builds its preview; 0 when the file fails.
int TrackDesignPreviewLoad(TrackDesignPreviewInfo* info, int listIndex, int rotation, int withScenery);
void TrackDesignPreviewSetRotation(TrackDesignPreviewInfo* info, int rotation);
void TrackDesignPreviewSetScenery(TrackDesignPreviewInfo* info, int withScenery);
// Builds the current design on a scratch map and renders the open previews;
// the park is left exactly as it was. True when the design could be built;
// *cost its price there.
bool TrackDesignPreviewBuild(int32_t* cost, bool* vehicleUnavailable, bool* sceneryUnavailable);
// The zoom level at which a picture width x height screen units large (at
// the closest zoom) fits a view of viewWidth x viewHeight pixels with two
// pixels to spare at each side: the closest from level 0, at most 3.
int TrackDesignPreviewZoom(int32_t width, int32_t height, int32_t viewWidth, int32_t viewHeight);
// The middle of the last built preview's extents and the larger of its x
// and y extents, map units (valid after a build).
void TrackDesignPreviewExtents(int32_t* x, int32_t* y, int32_t* z, int32_t* size);

// ---- Placement tool ------------------------------------------------------------------------

void TrackDesignPlacementBegin(int rotation, TrackDesignPlacementInfo* info);
void TrackDesignPlacementMove(int32_t x, int32_t y); // x, y with bit 15: no position
void TrackDesignPlacementConfirm();
void TrackDesignPlacementRotate();
void TrackDesignPlacementMirror();
void TrackDesignPlacementEnd();
// Ground height under the point plus the raise the design needs there.
int32_t TrackDesignPlacementBaseHeight(int32_t x, int32_t y);
// Draws the plan of the design into an 8-bit buffer (pitch = width).
void TrackDesignPlacementOutlineDraw(uint8_t* pixels, int32_t width, int32_t height, int rotation);
bool TrackDesignPlacementGhostPresent();
