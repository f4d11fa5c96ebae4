// Saving a ride as a track design: the capture of its settings, statistics,
// track (or maze), entrances and footprint into the design record, the
// selection of the scenery around it that the design carries, and the save.
//
//   1. Capture state and small helpers
//   2. The footprint
//   3. Capture of a tracked ride and of a maze
//   4. Scenery selection
//   5. Saving
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <tuple>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/invalidate.h"
#include "core/base/sound_glue.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/track.h"
#include "core/rides/track_design.h"
#include "core/rides/track_design_place.h"
#include "core/rides/track_tables.h"
#include "core/text/text_format.h"
#include "core/view/view_state.h"
#include "core/world/entrances.h"
#include "core/world/large_scenery.h"
#include "core/world/map.h"
#include "core/world/paths.h"
#include "core/world/picking.h"
#include "core/world/scenery.h"
#include "core/world/walls.h"

// ---- 1. Capture state ---------------------------------------------------------------------------

namespace {

constexpr uint8_t kPauseSceneryPick = 0x04;   // bit of the pause byte held while scenery is picked
constexpr uint16_t kTextSaveTitle = 3351;
constexpr uint16_t kTextSaveFailed = 3352;
constexpr uint16_t kTextTrackTooLong = 3353;
constexpr uint16_t kTextPickTitle = 3394;
constexpr uint16_t kTextPickTooMuch = 3395;
constexpr size_t kMazeEntryLimit = 8153;      // a maze entry must start before this record offset
constexpr int kOffsetMin = -126;              // range of every stored offset, in its own steps
constexpr int kOffsetMax = 127;
constexpr int kPickKindSmallScenery = 5;      // pick kinds that toggle a selection
constexpr int kPickKindFootpath = 6;
constexpr int kPickKindWall = 9;
constexpr int kPickKindLargeScenery = 10;

// Shared by capture, selection and saving. Origin and rotation are set by a capture and read
// afterwards when offsets are computed. The selection is kept twice: here as element pointers, and
// in the record as picked entries. The two counts can differ, since a large scenery item of four
// pieces takes four pointers but one entry.
struct CaptureState {
    int ride = -1;                   // the ride design save and scenery selection work on
    int32_t originX = 0;             // world units
    int32_t originY = 0;
    int32_t originZ = 0;
    int rotation = 0;                // the first piece's direction
    // Borrowed pointers into the map's elements, compared by address. The extra slot keeps room
    // for the closing null when the list is full.
    MapElement* selected[kTrackDesignSelectedCapacity + 1] = {}; // ended by null
    int selectedCount = 0;
};
CaptureState s_Capture;

// The picked scenery, kept inside the record after the room that the longest
// piece and entrance lists can take, with absolute map positions.
TrackDesignSceneryEntry* Picked()
{
    return reinterpret_cast<TrackDesignSceneryEntry*>(reinterpret_cast<uint8_t*>(&g_TrackDesign)
                                                      + kTrackDesignPickedSceneryOffset);
}

// No count is stored, so the list is walked up to its end mark. The capacity test comes first and
// stops the walk if no mark is met.
int PickedCount()
{
    const TrackDesignSceneryEntry* picked = Picked();
    int count = 0;
    while (count < kTrackDesignMaxScenery && picked[count].object.bytes[0] != kTrackDesignListEnd)
        ++count;
    return count;
}

// Writing the end mark into the first entry is enough to empty the list; the bytes behind it stay
// but are no longer reached.
void PickedClear() { Picked()[0].object.bytes[0] = kTrackDesignListEnd; }

// (dx, dy) turned against the design rotation.
void Unrotate(int rotation, int32_t dx, int32_t dy, int32_t* outX, int32_t* outY)
{
    // With rotation 1 the offset (64, 32) becomes (-32, 64); with rotation 3 it becomes (32, -64).
    // The caller passes offsets from the design origin, not map positions.
    switch (rotation & 3) {
    case 0: *outX = dx;  *outY = dy;  break;
    case 1: *outX = -dy; *outY = dx;  break;
    case 2: *outX = -dx; *outY = -dy; break;
    default: *outX = dy; *outY = -dx; break;
    }
}

bool InRange(int32_t value) { return value >= kOffsetMin && value <= kOffsetMax; }

// Minus one would turn into the byte 255, so it has a code of its own. Other negative steps are
// stored as two's complement, -5 as 251. Callers check the range first, because the cast would
// wrap silently.
uint8_t HeightByte(int32_t steps) { return steps == -1 ? kTrackDesignHeightMinusOne : static_cast<uint8_t>(steps); }

// ---- 2. The footprint ------------------------------------------------------------------------

// The footprint is what the placement run marks at the design's rotation,
// run far from the map's edges; the marked tiles are hidden again.
void MeasureFootprint(TrackDesign& design)
{
    // The run takes its rotation from this global, so the user's value is put aside and restored
    // right after the run.
    const uint8_t rotation = g_uTrackDesignRotation;
    g_uTrackDesignRotation = static_cast<uint8_t>(s_Capture.rotation & 3);
    // World position 4096 is tile 128 on both axes. The position itself drops out of the result,
    // as only differences of the run's bounds are used below.
    TrackDesignPlaceRun(4096, 4096, 0, kTrackDesignRunMark, s_Capture.ride, nullptr, nullptr);
    g_uTrackDesignRotation = rotation;
    MapSelectionFlags &= static_cast<uint16_t>(~kMapSelectionTilesShown);
    MapSelectionTilesInvalidate();
    const TrackDesignRunState& run = g_TrackDesignRun;
    // The bounds are tile positions in world units and both ends count, hence the plus one: 4096
    // to 4192 is 96 units, 3 steps, so 4 tiles.
    design.footprintX = static_cast<uint8_t>(((run.maxX - run.minX) >> 5) + 1);
    design.footprintY = static_cast<uint8_t>(((run.maxY - run.minY) >> 5) + 1);
}

// ---- 3. Capture -----------------------------------------------------------------------------

void CaptureSettings(const RideRecord& ride)
{
    // Fills the fixed part of the record and clears the area behind it. It has to run before the
    // track or maze is captured, because it resets the feature and flag words and wipes the room
    // for the lists.
    TrackDesign& d = g_TrackDesign;
    d.rideType = ride.type;
    d.reserved1 = 0;
    const int vehicleSlot = ObjectSlotBase(kObjectTypeRide) + ride.objectIndex;
    // The index is checked before the slot is read; an index beyond the slot count gives an empty
    // header.
    d.vehicleObject = ride.objectIndex < kObjectSlotCounts[kObjectTypeRide] ? g_aObjectSlots[vehicleSlot].header
                                                                               : ObjectHeader{};
    d.operatingMode = ride.operatingMode;
    // The colour mode sits in the low two bits and the version starts at bit 2, so one byte
    // carries both.
    d.versionAndColourMode = static_cast<uint8_t>((ride.vehicleColourMode & 3) | kTrackDesignVersion << 2);
    std::memcpy(d.vehicleColours, ride.vehicleColours, sizeof d.vehicleColours);
    std::memcpy(d.vehicleTertiaryColours, ride.vehicleTertiaryColours, sizeof d.vehicleTertiaryColours);
    std::memcpy(d.trackMainColours, ride.trackColourMain, sizeof d.trackMainColours);
    std::memcpy(d.trackAdditionalColours, ride.trackColourAdditional, sizeof d.trackAdditionalColours);
    std::memcpy(d.trackSupportsColours, ride.trackColourSupports, sizeof d.trackSupportsColours);
    d.oldTrackMainColour = 0;
    d.entranceStyle = ride.stationStyle;
    d.departureFlags = ride.departureFlags;
    d.trainCount = ride.trainCount;
    d.carsPerTrain = ride.carsPerTrain;
    d.minWaitingTime = ride.minWaitingTime;
    d.maxWaitingTime = ride.maxWaitingTime;
    d.operationOption = ride.operationOption;
    // Lift speed takes the low five bits and circuits the top three: speed 5 with 2 circuits gives
    // 5 | 64 = 69. Larger values are cut by the masks, so 8 circuits would be stored as 0.
    d.liftSpeedAndCircuits = static_cast<uint8_t>((ride.liftHillSpeed & 0x1F) | (ride.circuits & 7) << 5);

    // 2131 is the largest value whose scaled result fits the byte: 2131 * 123 / 1024 is 255, while
    // 2132 would give 256. Longer air time is stored as 0, not as the maximum.
    d.airTime = ride.airTime > 2131 ? 0 : static_cast<uint8_t>(ride.airTime * 123 / 1024);
    // Speeds are 16.16 fixed point and the whole part is kept, so 0x00280000 is stored as 40.
    d.maxSpeed = static_cast<uint8_t>(static_cast<uint32_t>(ride.maxSpeed) >> 16);
    d.averageSpeed = static_cast<uint8_t>(static_cast<uint32_t>(ride.averageSpeed) >> 16);
    // The lengths are added with their fractions and shortened once at the end. Two stations of
    // 0x18000 (1.5) give 3; cutting each one first would give 2.
    uint32_t length = 0;
    for (uint32_t stationLength : ride.stationLength)
        length += stationLength;
    d.rideLength = static_cast<uint16_t>(length >> 16);
    // The three G values are stored in steps of 32, so 160 becomes 5. The shift rounds negative
    // values down: -50 becomes -2.
    d.maxPositiveVerticalG = static_cast<int8_t>(ride.maxPositiveVerticalG >> 5);
    d.maxNegativeVerticalG = static_cast<int8_t>(ride.maxNegativeVerticalG >> 5);
    d.maxLateralG = static_cast<int8_t>(ride.maxLateralG >> 5);
    d.inversions = ride.inversions & 0x1F;
    d.drops = ride.drops & 0x3F;
    d.highestDrop = ride.highestDropHeight;
    // Ratings lose their last decimal digit to fit a byte: 678 is stored as 67. The byte holds
    // ratings up to 2559.
    d.excitement = static_cast<uint8_t>(ride.excitement / 10);
    d.intensity = static_cast<uint8_t>(ride.intensity / 10);
    d.nausea = static_cast<uint8_t>(ride.nausea / 10);
    d.rideStatistic = ride.designStatistic;
    // Both words are built up by OR while the pieces are walked, so they must start from a known
    // state here.
    d.pieceFeatures = 0;
    d.flags = (ride.lifecycleFlags & (1u << 19)) != 0 ? kTrackDesignFlagExtended : 0;
    // Clearing stops where the picked scenery begins, so this step leaves the current selection in
    // place.
    std::memset(d.area, 0, kTrackDesignPickedSceneryOffset - kTrackDesignAreaOffset);
}

// Feature and flag bits a piece of this track type sets.
void NotePieceType(TrackDesign& d, int type, bool speedPiece)
{
    // Bits are only added, so the result does not depend on the order of the pieces or on how
    // often a type occurs.
    uint32_t features = d.pieceFeatures;
    uint32_t flags = d.flags;
    if (type == 40 || type == 41)
        features |= kTrackDesignFeature40;
    else if (type >= 52 && type <= 55)
        features |= kTrackDesignFeature52;
    else if (type == 56 || type == 57)
        features |= kTrackDesignFeature56;
    else if (type >= 58 && type <= 61)
        features |= kTrackDesignFeature58;
    else if (type == 117)
        features |= kTrackDesignFeature117;
    else if (type >= 174 && type <= 177)
        features |= kTrackDesignFeature174;
    else if (type == 182)
        features |= kTrackDesignFeature182;
    else if (type >= 183 && type <= 186)
        features |= kTrackDesignFeature183;
    // Types 172 and 100 are noted in the flags word, not the feature word, which is why they are
    // tested apart from the chain above.
    if (type == 172)
        flags |= kTrackDesignFlagPiece172;
    // Type 100 alone is not enough: the same number counts as a speed piece only on ride types
    // whose flag byte has bit 0x02.
    if (type == 100 && speedPiece)
        flags |= kTrackDesignFlagSpeedPiece;
    d.pieceFeatures = features;
    d.flags = flags;
}

// Packs one element into the two bytes of a piece entry. The second byte holds a four-bit value
// from the element, the colour scheme from bit 4, then inversion (0x40) and chain lift (0x80). A
// value of 3 with scheme 2 and a chain gives 0x03 | 0x20 | 0x80 = 0xA3.
TrackDesignPieceEntry PieceEntryOf(const MapElement& element, int rideType)
{
    const int type = element.track.trackType;
    const bool speedPiece = type == 100 && (RideTypeInfoOf(rideType).flagByte & 0x02) != 0;
    // Type 99 and speed pieces keep their value in the high half of the sequence byte, other
    // pieces in the high half of the colour byte. The test must use the ride type as well as the
    // piece type.
    const uint8_t upper = (type == 99 || speedPiece) ? element.track.sequence >> 4 : element.track.colour >> 4;
    uint8_t flags = static_cast<uint8_t>(upper | element.track.ColourScheme() << 4);
    // The inverted state is stored only for ride types with this flag; for other types it is
    // dropped.
    if ((RideTypeInfoOf(rideType).flags & 0x08) != 0 && element.track.IsInverted())
        flags |= 0x40;
    if (element.TrackHasChainLift())
        flags |= 0x80;
    // Type 255 goes out under a substitute number, so whoever reads the list has to map it back.
    return {static_cast<uint8_t>(type == 255 ? kTrackDesignStoredType255 : type), flags};
}

// An element is always passed along with its tile position, because the track functions used here
// ask for both.
struct PieceAt {
    int32_t x, y;
    MapElement* element;
};

// The piece and the tile of the element's piece origin, for telling pieces apart.
bool SamePiece(const PieceAt& a, const PieceAt& b)
{
    // Elements on different tiles of one long piece lead to the same origin and so compare equal.
    // Height is part of the test, which keeps tracks crossing above each other apart. If an origin
    // cannot be worked out, the elements' addresses decide.
    TrackPieceOrigin oa{}, ob{};
    if (!TrackElementPieceOrigin(a.x, a.y, a.element, &oa) || !TrackElementPieceOrigin(b.x, b.y, b.element, &ob))
        return a.element == b.element;
    return oa.x == ob.x && oa.y == ob.y && oa.z == ob.z && a.element->track.trackType == b.element->track.trackType
           && a.element->GetDirection() == b.element->GetDirection();
}

// Where the ride's track begins: the piece before which nothing connects, or
// on a circuit the station piece found first.
PieceAt FindStart(const PieceAt& found)
{
    // Walks backwards along the track. On a circuit of 10 pieces found at piece 0, step 0 reaches
    // piece 9 and remembers it; step 10 reaches piece 9 again, which proves the loop closed, and
    // the found piece is returned.
    PieceAt current = found;
    PieceAt firstPrevious{};
    // The bound ends a walk that neither runs out of track nor comes back to its first step; the
    // found piece then serves as the start.
    for (int steps = 0; steps < kTrackDesignMaxPieces * 2; ++steps) {
        TrackPreviousPiece previous{};
        if (!TrackGetPreviousPiece(current.x, current.y, current.element, &previous))
            return current;
        const PieceAt next{previous.tileX, previous.tileY, previous.element};
        if (steps == 0)
            firstPrevious = next;
        else if (SamePiece(next, firstPrevious))
            return found;
        current = next;
    }
    return found;
}

// Writes entries from at onwards, first the entrances of all stations and then the exits, and
// closes the list. Origin and rotation must already be set. False means a height out of range or
// no room left before end, and entries written so far remain.
bool CaptureEntrances(const RideRecord& ride, uint8_t* at, const uint8_t* end)
{
    for (int exits = 0; exits < 2; ++exits) {
        for (size_t station = 0; station < kRideStationCount; ++station) {
            const uint16_t tile = exits != 0 ? ride.stationExits[station] : ride.stationEntrances[station];
            if (tile == kRideTileNull)
                continue;
            // The low byte is the tile's x and the high byte its y: 0x0A05 is tile (5, 10), world
            // position (160, 320).
            const int32_t x = (tile & 0xFF) * 32;
            const int32_t y = (tile >> 8) * 32;
            // The element is looked up for its direction, which the ride record's tile number does
            // not give.
            const MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
                return e.GetType() == MapElementType::Entrance && e.baseHeight == ride.stationHeights[station];
            });
            // A missing entrance or exit does not fail the capture; it is logged and left out of
            // the design.
            if (element == nullptr) {
                DebugLog("TrackDesign: station %zu has no %s on its tile", station, exits != 0 ? "exit" : "entrance");
                continue;
            }
            // Base heights count steps of 8 world units. Station height 14 is 112; with an origin
            // at 96 the difference of 16 is stored as 2 steps.
            const int32_t height = (ride.stationHeights[station] * 8 - s_Capture.originZ) >> 3;
            if (!InRange(height) || at + sizeof(TrackDesignEntranceEntry) >= end)
                return false;
            TrackDesignEntranceEntry entry{};
            entry.height = HeightByte(height);
            // Directions are stored relative to the first piece, and the mask wraps negatives:
            // direction 1 in a design turned by 3 becomes (1 - 3) & 3 = 2.
            entry.direction = static_cast<uint8_t>(((element->GetDirection() - s_Capture.rotation) & 3)
                                                   | (exits != 0 ? kTrackDesignEntranceExit : 0));
            int32_t dx = 0, dy = 0;
            Unrotate(s_Capture.rotation, x - s_Capture.originX, y - s_Capture.originY, &dx, &dy);
            // These offsets stay in world units, unlike the maze and scenery offsets, which count
            // tiles.
            entry.x = static_cast<int16_t>(dx);
            entry.y = static_cast<int16_t>(dy);
            std::memcpy(at, &entry, sizeof entry);
            at += sizeof entry;
        }
    }
    // The scenery list has to be closed even when scenery follows later, because its start is
    // found again from the finished record before the picked entries are stored.
    at[0] = kTrackDesignListEnd; // the entrance list
    at[1] = kTrackDesignListEnd; // and the scenery list, empty
    return true;
}

// Finds the first piece, fixes origin and rotation from it, then follows the track forwards and
// writes one entry per piece. The entrance list comes directly after the piece list. On false the
// record may be partly filled.
bool CaptureTrack(int rideIndex, const RideRecord& ride)
{
    TrackDesign& d = g_TrackDesign;
    PieceAt found{};
    if (!TrackFindRideStartForDesign(rideIndex, &found.x, &found.y, &found.element))
        return false;
    const PieceAt start = FindStart(found);
    s_Capture.rotation = start.element->GetDirection();
    TrackPieceOrigin origin{};
    const TrackPieceEnds* startEnds = TrackPieceEndsOf(ride.type, start.element->track.trackType);
    if (!TrackElementPieceOrigin(start.x, start.y, start.element, &origin) || startEnds == nullptr)
        return false;
    s_Capture.originX = origin.x;
    s_Capture.originY = origin.y;
    // The height at which the first piece is entered is added, so stored heights count from the
    // track's starting point and not from the base of the piece.
    s_Capture.originZ = origin.z + startEnds->startZ;

    auto* pieces = reinterpret_cast<TrackDesignPieceEntry*>(d.area);
    int count = 0;
    PieceAt current = start;
    for (;;) {
        // Tested before the write, so a track of exactly the maximum length still passes: after
        // its last piece the walk ends below and does not come back here.
        if (count == kTrackDesignMaxPieces) {
            // A design holds no more pieces than this; the rest would be lost.
            g_uErrorMessageId = kTextTrackTooLong;
            DebugLog("TrackDesign: ride %d has more than %d pieces", rideIndex, kTrackDesignMaxPieces);
            return false;
        }
        const int type = current.element->track.trackType;
        NotePieceType(d, type, type == 100 && (RideTypeInfoOf(ride.type).flagByte & 0x02) != 0);
        pieces[count++] = PieceEntryOf(*current.element, ride.type);
        PieceAt next{};
        int32_t z = 0;
        int direction = 0;
        // The walk ends when nothing follows on an open track, or when a circuit returns to the
        // first piece, which must not be stored twice. The returned height and direction are not
        // needed.
        if (!TrackGetNextPiece(current.x, current.y, current.element, &next.x, &next.y, &z, &direction,
                               &next.element)
            || SamePiece(next, start))
            break;
        current = next;
    }
    // The mark takes the place where the next piece entry would start, and the entrances begin one
    // byte later.
    uint8_t* end = reinterpret_cast<uint8_t*>(&pieces[count]);
    *end = kTrackDesignListEnd;
    // The picked scenery is the upper bound for the entrance entries.
    return CaptureEntrances(ride, end + 1, reinterpret_cast<uint8_t*>(Picked()));
}

// An entrance or exit element of the ride on the station-0 tile, or null.
const MapElement* MazeDoor(int rideIndex, uint16_t tile, uint8_t kind)
{
    // The tests for kind and ride index keep another ride's entrance on the same tile from
    // matching.
    if (tile == kRideTileNull)
        return nullptr;
    return MapTileFind((tile & 0xFF) * 32, (tile >> 8) * 32, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Entrance && e.data[0] == kind && e.data[3] == rideIndex;
    });
}

// A maze has no order of pieces to follow, so the whole map is scanned and one entry is written
// for each maze element. Two entries for the doors follow, then a zero entry and an empty scenery
// list.
bool CaptureMaze(int rideIndex, const RideRecord& ride)
{
    auto isMaze = [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == rideIndex
               && e.track.trackType == kMazeTrackType;
    };
    uint8_t* const record = reinterpret_cast<uint8_t*>(&g_TrackDesign);
    auto* entries = reinterpret_cast<TrackDesignMazeEntry*>(g_TrackDesign.area);
    int count = 0;
    bool haveOrigin = false;
    for (int ty = 0; ty < kMapTilesPerSide; ++ty) {
        for (int tx = 0; tx < kMapTilesPerSide; ++tx) {
            MapElement* element = MapGetFirstElement(tx * 32, ty * 32);
            for (; element != nullptr; ++element) {
                if (isMaze(*element)) {
                    // The scan goes row by row, so the origin is the westmost-by-x maze tile in
                    // the lowest row that has one. Later x offsets can therefore be negative while
                    // y offsets cannot: with origin (10, 5), tile (8, 6) is stored as (-2, 1).
                    if (!haveOrigin) {
                        s_Capture.originX = tx * 32;
                        s_Capture.originY = ty * 32;
                        s_Capture.originZ = element->BaseZ();
                        haveOrigin = true;
                    }
                    // The offset is measured from the start of the record, not of the area, and is
                    // checked before each write.
                    if (reinterpret_cast<uint8_t*>(&entries[count]) - record >= static_cast<ptrdiff_t>(kMazeEntryLimit))
                        return false;
                    entries[count++] = {static_cast<int8_t>(tx - s_Capture.originX / 32),
                                        static_cast<int8_t>(ty - s_Capture.originY / 32), element->track.sequence,
                                        element->track.colour};
                }
                // Tested after the element has been handled, so the last one on the tile is looked
                // at too.
                if (element->IsLastOfTile())
                    break;
            }
        }
    }
    // A maze is stored as it stands on the map. The footprint and scenery steps read this
    // rotation, so a value left from an earlier track must be replaced.
    s_Capture.rotation = 0;
    const MapElement* entrance = MazeDoor(rideIndex, ride.stationEntrances[0], kEntranceKindRide);
    const MapElement* exit = MazeDoor(rideIndex, ride.stationExits[0], kEntranceKindExit);
    // A maze needs both an entrance and an exit at station 0; without either the capture fails,
    // although the tile entries are already written.
    if (!haveOrigin || entrance == nullptr || exit == nullptr)
        return false;
    // Door entries share the layout of maze tiles, but their last two bytes hold the direction and
    // the door kind.
    for (const auto& [tile, door, kind] : {std::tuple{ride.stationEntrances[0], entrance, kTrackDesignMazeEntrance},
                                           std::tuple{ride.stationExits[0], exit, kTrackDesignMazeExit}})
        entries[count++] = {static_cast<int8_t>((tile & 0xFF) - s_Capture.originX / 32),
                            static_cast<int8_t>((tile >> 8) - s_Capture.originY / 32), door->GetDirection(), kind};
    entries[count] = {};
    reinterpret_cast<uint8_t*>(&entries[count + 1])[0] = kTrackDesignListEnd; // no scenery
    return true;
}

} // namespace

void TrackDesignSetRide(int ride) { s_Capture.ride = ride; }
int TrackDesignCurrentRide() { return s_Capture.ride; }

// Returns 1 on success and 0 on failure. An invalid ride is refused before anything is written; a
// failure later leaves the record partly overwritten.
int TrackDesignCapture(int rideIndex)
{
    const RideRecord* ride = rideIndex >= 0 && rideIndex < static_cast<int>(kRideCapacity)
                                 ? &g_ParkState.park.rides[rideIndex]
                                 : nullptr;
    if (ride == nullptr || !RideExists(*ride) || ride->type >= kRideTypeTableSize)
        return 0;
    CaptureSettings(*ride);
    const bool captured = ride->type == kMazeRideType ? CaptureMaze(rideIndex, *ride)
                                                                  : CaptureTrack(rideIndex, *ride);
    if (!captured)
        return 0;
    // Comes last, because the placement run needs the finished lists and the rotation that the
    // capture has set.
    MeasureFootprint(g_TrackDesign);
    return 1;
}

// ---- 4. Scenery selection ----------------------------------------------------------------------

namespace {

// Compares addresses, so two identical objects on one tile are still told apart.
bool IsSelected(const MapElement* element)
{
    for (int i = 0; i < s_Capture.selectedCount; ++i)
        if (s_Capture.selected[i] == element)
            return true;
    return false;
}

// Does not check for room; TrackDesignSceneryCanAdd has to agree first. The list stays closed by
// null after each addition.
void SelectedAdd(MapElement* element)
{
    s_Capture.selected[s_Capture.selectedCount++] = element;
    s_Capture.selected[s_Capture.selectedCount] = nullptr;
}

ObjectHeader SlotHeader(int type, int slot)
{
    return ObjectSlotIsValid(type, slot) ? g_aObjectSlots[ObjectSlotBase(type) + slot].header : ObjectHeader{};
}

// The scenery entry of an element as it stands on the map.
TrackDesignSceneryEntry EntryOf(const MapElement& e, int32_t tileX, int32_t tileY)
{
    // Removal builds the entry again and looks for an equal one, so the same element must give the
    // same bytes each time. Starting from zero keeps the fields a kind does not use equal.
    TrackDesignSceneryEntry entry{};
    // Positions are absolute tile numbers squeezed into signed bytes: tile 200 is held as -56.
    // StorePickedScenery reads them back as unsigned.
    entry.x = static_cast<int8_t>(tileX);
    entry.y = static_cast<int8_t>(tileY);
    entry.z = static_cast<int8_t>(e.baseHeight);
    switch (e.GetType()) {
    case MapElementType::SmallScenery:
        entry.object = SlotHeader(kObjectTypeSmallScenery, SmallScenerySlot(e));
        // Direction in bits 0-1 and quadrant in bits 2-3: direction 1 in quadrant 2 gives 1 | 8 =
        // 9.
        entry.placement = static_cast<uint8_t>(e.GetDirection() | SmallSceneryQuadrant(e) << 2);
        entry.colour1 = SmallSceneryPrimary(e);
        entry.colour2 = SmallScenerySecondary(e);
        break;
    case MapElementType::Footpath:
        entry.object = SlotHeader(kObjectTypeFootpath, PathObjectSlot(e));
        // Edges in bits 0-3, the slope flag in bit 4, the slope direction in bits 5-6 and the
        // queue flag in bit 7. TurnPlacement relies on this layout.
        entry.placement = static_cast<uint8_t>(PathEdges(e) | (PathIsSloped(e) ? 0x10 : 0)
                                               | PathSlopeDirection(e) << 5 | (PathIsQueue(e) ? 0x80 : 0));
        break;
    case MapElementType::Wall:
        entry.object = SlotHeader(kObjectTypeWall, WallSlot(e));
        entry.placement = static_cast<uint8_t>(WallEdge(e) | e.data[1] << 2);
        entry.colour1 = WallColour1(e);
        entry.colour2 = WallColour2(e);
        break;
    // Whatever is not one of the kinds above is read as large scenery, so callers must filter the
    // element types beforehand.
    default:
        entry.object = SlotHeader(kObjectTypeLargeScenery, LargeScenerySlot(e));
        entry.placement = e.GetDirection();
        entry.colour1 = LargeSceneryColour1(e);
        entry.colour2 = LargeSceneryColour2(e);
        break;
    }
    return entry;
}

bool SameEntry(const TrackDesignSceneryEntry& a, const TrackDesignSceneryEntry& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void PickedAppend(const TrackDesignSceneryEntry& entry)
{
    TrackDesignSceneryEntry* picked = Picked();
    // Counted before the write, because the new entry replaces the end mark that the count relies
    // on. Room is the caller's concern.
    const int count = PickedCount();
    picked[count] = entry;
    picked[count + 1].object.bytes[0] = kTrackDesignListEnd;
}

// Every piece of the large scenery item the element belongs to, with its
// tile; the element of piece 0 first. False when a piece cannot be found.
struct LargePiece {
    MapElement* element;
    int32_t x, y;
};
// Finds the item's origin from this one element, then looks up each piece of the object from
// there. Pieces not on the map are skipped, so the result can be below the object's piece count; 0
// is also returned when the object or the element's own piece is unknown. out needs room for every
// piece.
int LargeSceneryPieces(MapElement* element, int32_t x, int32_t y, LargePiece* out)
{
    const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(*element));
    LargeSceneryTile own{};
    if (object == nullptr || !LargeSceneryPiece(*object, LargeSceneryPieceOf(*element), &own))
        return 0;
    const int direction = element->GetDirection();
    int32_t ox = 0, oy = 0;
    LargeSceneryRotate(own.x, own.y, direction, &ox, &oy);
    // Taking away the element's own turned offset gives the item's origin: an element at x 320
    // with a turned offset of 32 belongs to an item at 288.
    const int32_t originX = x - ox;
    const int32_t originY = y - oy;
    const int32_t originZ = element->BaseZ() - own.z;
    const int pieces = LargeSceneryPieceCount(*object);
    int found = 0;
    for (int piece = 0; piece < pieces; ++piece) {
        LargeSceneryTile tile{};
        if (!LargeSceneryPiece(*object, piece, &tile))
            continue;
        int32_t rx = 0, ry = 0;
        LargeSceneryRotate(tile.x, tile.y, direction, &rx, &ry);
        const int32_t px = originX + rx;
        const int32_t py = originY + ry;
        // Direction, slot, piece number and height must all agree, so that a neighbouring item of
        // the same object is not mistaken for this one.
        MapElement* match = MapTileFind(px, py, [&](const MapElement& e) {
            return e.GetType() == MapElementType::LargeScenery && e.GetDirection() == direction
                   && LargeScenerySlot(e) == LargeScenerySlot(*element) && LargeSceneryPieceOf(e) == piece
                   && e.BaseZ() == originZ + tile.z;
        });
        if (match != nullptr)
            out[found++] = {match, px, py};
    }
    return found;
}

// The most references the element can add. Large scenery counts every piece of its object, even if
// some turn out not to be on the map.
int NeededReferences(const MapElement* element)
{
    if (element->GetType() != MapElementType::LargeScenery)
        return 1;
    const LargeSceneryObjectData* object = LargeSceneryObjectOf(LargeScenerySlot(*element));
    return object != nullptr ? LargeSceneryPieceCount(*object) : 1;
}

void Unselect(MapElement* element, int32_t x, int32_t y)
{
    MapInvalidateTile(x, y);
    for (int i = 0; i < s_Capture.selectedCount; ++i) {
        if (s_Capture.selected[i] != element)
            continue;
        // Moves the closing null along with the later pointers: with 5 selected and i = 2, the
        // three slots 3, 4 and 5 move down by one.
        std::memmove(&s_Capture.selected[i], &s_Capture.selected[i + 1],
                     sizeof(MapElement*) * static_cast<size_t>(s_Capture.selectedCount - i));
        --s_Capture.selectedCount;
        return;
    }
}

void PickedRemove(const TrackDesignSceneryEntry& entry)
{
    TrackDesignSceneryEntry* picked = Picked();
    const int count = PickedCount();
    for (int i = 0; i < count; ++i) {
        if (!SameEntry(picked[i], entry))
            continue;
        // The number of entries moved includes the one with the end mark, so the list stays
        // closed. Of several equal entries the first goes, which makes no difference to the
        // result.
        std::memmove(&picked[i], &picked[i + 1], sizeof(TrackDesignSceneryEntry) * static_cast<size_t>(count - i));
        return;
    }
}

} // namespace

// A large scenery item asks for room for all its pieces in both lists,
// though it adds one entry.
int TrackDesignSceneryCanAdd(MapElement* element, int32_t, int32_t)
{
    const int needed = NeededReferences(element);
    return needed <= kTrackDesignSelectedCapacity - s_Capture.selectedCount
                   && needed <= kTrackDesignMaxScenery - PickedCount()
               ? 1
               : 0;
}

// Adds or removes one item in both lists and returns 1 when done, 0 when it is refused. A nonzero
// selected asks for removal; with 0 the pointer list decides. For large scenery, any piece stands
// for the whole item.
int TrackDesignSceneryToggle(int selected, MapElement* element, int, int32_t x, int32_t y)
{
    const bool large = element->GetType() == MapElementType::LargeScenery;
    if (selected != 0 || IsSelected(element)) {
        if (!large) {
            Unselect(element, x, y);
            // The entry is rebuilt from the element as it is now, so it is found only if the
            // element still reads as it did when picked.
            PickedRemove(EntryOf(*element, x >> 5, y >> 5));
            return 1;
        }
        LargePiece pieces[kLargeSceneryMaxPieces];
        const int count = LargeSceneryPieces(element, x, y, pieces);
        for (int i = 0; i < count; ++i)
            Unselect(pieces[i].element, pieces[i].x, pieces[i].y);
        // The item's single entry was made from piece 0, so it has to be removed through piece 0
        // as well.
        if (count > 0 && LargeSceneryPieceOf(*pieces[0].element) == 0)
            PickedRemove(EntryOf(*pieces[0].element, pieces[0].x >> 5, pieces[0].y >> 5));
        return 1;
    }
    // Asked before either list is touched, so a refusal leaves the selection as it was.
    if (TrackDesignSceneryCanAdd(element, x, y) == 0)
        return 0;
    if (!large) {
        MapInvalidateTile(x, y);
        SelectedAdd(element);
        PickedAppend(EntryOf(*element, x >> 5, y >> 5));
        return 1;
    }
    LargePiece pieces[kLargeSceneryMaxPieces];
    const int count = LargeSceneryPieces(element, x, y, pieces);
    if (count == 0 || LargeSceneryPieceOf(*pieces[0].element) != 0)
        return 0; // an item whose first piece is not on the map cannot be carried
    // Every piece found gets a pointer, so that each of them counts as selected, while the design
    // carries one entry for the item.
    for (int i = 0; i < count; ++i) {
        MapInvalidateTile(pieces[i].x, pieces[i].y);
        SelectedAdd(pieces[i].element);
    }
    PickedAppend(EntryOf(*pieces[0].element, pieces[0].x >> 5, pieces[0].y >> 5));
    return 1;
}

// Both lists are emptied together, as they describe the same selection. The ride stays set.
void TrackDesignScenerySelectClear()
{
    s_Capture.selectedCount = 0;
    s_Capture.selected[0] = nullptr;
    PickedClear();
}

int TrackDesignScenerySelectCount() { return s_Capture.selectedCount; }

bool TrackDesignSceneryIsSelected(const MapElement* element) { return IsSelected(element); }

// Sets the ride first, empties the selection and turns on the picking state. Pausing uses a bit of
// its own, so other reasons for a pause are kept.
void TrackDesignScenerySelectBegin(int ride)
{
    TrackDesignSetRide(ride);
    TrackDesignScenerySelectClear();
    g_bGamePaused |= kPauseSceneryPick;
    g_bPaintMode |= kPaintModeDesignCapture;
    g_uTrackDesignCaptureRide = static_cast<uint8_t>(ride);
    AudioPauseGameSounds();
    ScreenRefreshAllRequest();
}

// Takes back just the two bits set at the beginning. The ride and the selection stay, so they can
// still be saved afterwards.
void TrackDesignScenerySelectEnd()
{
    g_bGamePaused &= static_cast<uint8_t>(~kPauseSceneryPick);
    g_bPaintMode &= static_cast<uint8_t>(~kPaintModeDesignCapture);
    AudioPauseGameSounds();
    ScreenRefreshAllRequest();
}

namespace {

// The first byte of the buffer is the success flag and the text follows from the second: empty on
// success, title and message on failure. A buffer under two bytes is left untouched.
void ResultWrite(char* result, size_t capacity, bool success, uint16_t title, uint16_t message)
{
    if (result == nullptr || capacity < 2)
        return;
    result[0] = success ? 1 : 0;
    result[1] = '\0';
    if (!success)
        TextFormatTitleAndMessage(title, message, result + 1, capacity - 1);
}

} // namespace

void TrackDesignScenerySelectPick(char* result, size_t capacity, const PickResult* pick)
{
    bool success = true;
    // A pick that hits nothing selectable changes nothing and is still reported as a success.
    if (pick != nullptr && pick->state > 0 && pick->isElement != 0 && pick->pThing != nullptr
        && (pick->kind == kPickKindSmallScenery || pick->kind == kPickKindFootpath || pick->kind == kPickKindWall
            || pick->kind == kPickKindLargeScenery)) {
        MapElement* element = static_cast<MapElement*>(pick->pThing);
        // Passing 0 lets the toggle decide, so picking a selected element again removes it.
        success = TrackDesignSceneryToggle(0, element, pick->kind, pick->elementX, pick->elementY) != 0;
    }
    ResultWrite(result, capacity, success, kTextPickTitle, kTextPickTooMuch);
}

// Visits every tile that holds something of the ride and selects the scenery on it and on its
// eight neighbours. Existing selections are kept.
void TrackDesignScenerySelectNearby()
{
    const int ride = s_Capture.ride;
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity))
        return;
    auto belongs = [&](const MapElement& e) {
        switch (e.GetType()) {
        case MapElementType::Track:
            return e.track.rideIndex == ride;
        case MapElementType::Entrance:
            return e.data[0] <= kEntranceKindExit && e.data[3] == ride;
        case MapElementType::Footpath:
            // Queue paths name their ride in data[3]; plain paths are not taken as part of the
            // ride.
            return PathIsQueue(e) && e.data[3] == ride;
        default:
            return false;
        }
    };
    auto wanted = [&](const MapElement& e) {
        switch (e.GetType()) {
        case MapElementType::Footpath:
            // Plain paths are carried, but queues only if they belong to this ride.
            return !PathIsQueue(e) || e.data[3] == ride;
        case MapElementType::SmallScenery:
        case MapElementType::Wall:
        case MapElementType::LargeScenery:
            return true;
        default:
            return false;
        }
    };
    for (int ty = 0; ty < kMapTilesPerSide; ++ty) {
        for (int tx = 0; tx < kMapTilesPerSide; ++tx) {
            if (MapTileFind(tx * 32, ty * 32, belongs) == nullptr)
                continue;
            for (int ny = ty - 1; ny <= ty + 1; ++ny) {
                for (int nx = tx - 1; nx <= tx + 1; ++nx) {
                    if (nx < 0 || ny < 0 || nx >= kMapTilesPerSide || ny >= kMapTilesPerSide)
                        continue;
                    MapElement* element = MapGetFirstElement(nx * 32, ny * 32);
                    for (; element != nullptr; ++element) {
                        // The blocks around neighbouring tiles overlap, so an element is often met
                        // more than once. Without the IsSelected test the second visit would
                        // toggle it off again. Refusals are ignored: after a large item finds no
                        // room, smaller ones may still fit.
                        if (wanted(*element) && !IsSelected(element))
                            TrackDesignSceneryToggle(0, element, 0, nx * 32, ny * 32);
                        if (element->IsLastOfTile())
                            break;
                    }
                }
            }
        }
    }
}

// ---- 5. Saving ---------------------------------------------------------------------------------

namespace {

// The placement byte of a picked entry turned by -r, by object type.
uint8_t TurnPlacement(int objectType, uint8_t placement, int r)
{
    switch (objectType) {
    case kObjectTypeWall:
        // The edge is turned and the upper six bits are kept: placement 9 turned by 2 gives 8 |
        // ((9 - 2) & 3) = 11.
        return static_cast<uint8_t>((placement & 0xFC) | ((placement - r) & 3));
    case kObjectTypeFootpath: {
        const uint8_t edges = placement & 0x0F;
        // Rotates the four edge bits to the right, with bits falling off the low end coming back
        // at the top: edges 0001 turned by 1 become 1000. The mask drops what the left shift
        // pushes beyond bit 3.
        const uint8_t turned = static_cast<uint8_t>(((edges >> (r & 3)) | (edges << (4 - (r & 3)))) & 0x0F);
        // The mask also removes the queue flag, which the shift brings down to bit 2; the next
        // line takes it, and the slope flag, from the original byte.
        const uint8_t slope = static_cast<uint8_t>((((placement >> 5) - r) & 3) << 5);
        return static_cast<uint8_t>(turned | slope | (placement & 0x90));
    }
    default:
        // Direction and quadrant turn separately, without a borrow between them: small scenery
        // placement 9 turned by 1 has direction 0 and quadrant 1, so it becomes 4.
        return static_cast<uint8_t>(((placement - r) & 3) | ((((placement >> 2) - r) & 3) << 2));
    }
}

// Converts the picked scenery into the record's scenery list, relative to the
// design's origin; false when an entry lies out of the stored range.
bool StorePickedScenery()
{
    // Works in a separate buffer, since source and destination lie in the same record and may
    // overlap. It also means that an entry out of range fails before the record has been changed.
    // Needs the origin, rotation and lists of a finished capture.
    const int count = PickedCount();
    static TrackDesignSceneryEntry s_Converted[kTrackDesignMaxScenery];
    const TrackDesignSceneryEntry* picked = Picked();
    for (int i = 0; i < count; ++i) {
        TrackDesignSceneryEntry entry = picked[i];
        int32_t dx = 0, dy = 0;
        // Picked entries hold tile numbers 0-255 and base heights.
        Unrotate(s_Capture.rotation, static_cast<uint8_t>(entry.x) * 32 - s_Capture.originX,
                 static_cast<uint8_t>(entry.y) * 32 - s_Capture.originY, &dx, &dy);
        // Turned in world units first, then reduced to tiles: tile 12 with an origin at 320 is 64
        // units away, so 2 tiles.
        dx >>= 5;
        dy >>= 5;
        // Base height 12 is 96 world units; with an origin at 112 the difference of -16 becomes -2
        // steps. Unlike entrance heights, -1 is stored here as a plain signed byte.
        const int32_t dz = (static_cast<uint8_t>(entry.z) * 8 - s_Capture.originZ) >> 3;
        if (!InRange(dx) || !InRange(dy) || !InRange(dz))
            return false;
        entry.x = static_cast<int8_t>(dx);
        entry.y = static_cast<int8_t>(dy);
        entry.z = static_cast<int8_t>(dz);
        const ObjectHeader header = entry.object;
        entry.placement = TurnPlacement(ObjectHeaderType(header), entry.placement, s_Capture.rotation);
        s_Converted[i] = entry;
    }
    uint8_t* record = reinterpret_cast<uint8_t*>(&g_TrackDesign);
    const size_t at = TrackDesignSceneryOffset(g_TrackDesign);
    const size_t bytes = sizeof(TrackDesignSceneryEntry) * static_cast<size_t>(count);
    // The extra byte is for the end mark.
    if (at + bytes + 1 > kTrackDesignSize)
        return false;
    std::memcpy(record + at, s_Converted, bytes);
    // The rest of the record is cleared, so no remains of earlier lists are written to the file.
    // The end mark must follow, because this range covers its place.
    std::memset(record + at + bytes, 0, kTrackDesignSize - at - bytes);
    record[at + bytes] = kTrackDesignListEnd;
    return true;
}

} // namespace

// Captures the ride chosen through TrackDesignSetRide, adds the picked scenery if asked, and
// writes the file. Returns 1 or 0, and fills result with the flag and any error text.
int TrackDesignSaveRide(char* result, size_t capacity, int withScenery, const char* name)
{
    // Set first as the general message; the capture replaces it when it knows a more exact reason.
    g_uErrorMessageId = kTextSaveFailed;
    const int ride = s_Capture.ride;
    const RideRecord* record = ride >= 0 && ride < static_cast<int>(kRideCapacity) ? &g_ParkState.park.rides[ride]
                                                                                     : nullptr;
    // The picked scenery shares the record with the capture: keep it aside.
    static TrackDesignSceneryEntry s_Picked[kTrackDesignMaxScenery + 1];
    // One entry more than the maximum is copied, so that the end mark of a full list comes along.
    std::memcpy(s_Picked, Picked(), sizeof s_Picked);
    // The tests run from left to right, and the capture is last, so a ride that is untested,
    // unrated or of an unsuitable type does not touch the record.
    bool saved = record != nullptr && RideExists(*record) && (record->lifecycleFlags & kRideFlagTested) != 0
                 && record->excitement != 0xFFFF && (RideTypeFlagsOf(record->type) & kRideTypeTrackDesigns) != 0
                 && TrackDesignCapture(ride) != 0;
    if (saved) {
        // The capture can write over the place of the picked list, so the copy goes back before
        // the list is read.
        std::memcpy(Picked(), s_Picked, sizeof s_Picked);
        if (withScenery != 0) {
            saved = StorePickedScenery();
        } else {
            // Everything from the start of the scenery list is cleared, picked entries included,
            // and an empty list is left.
            const size_t at = TrackDesignSceneryOffset(g_TrackDesign);
            uint8_t* bytes = reinterpret_cast<uint8_t*>(&g_TrackDesign);
            std::memset(bytes + at, 0, kTrackDesignSize - at);
            bytes[at] = kTrackDesignListEnd;
        }
    }
    char fileName[kCoreFileNameMax + 1];
    if (saved) {
        // snprintf returns the length it would have needed, so a result as large as the buffer
        // means the name was cut. Such a name is refused instead of saving under a shortened one.
        saved = name != nullptr && std::snprintf(fileName, sizeof fileName, "%s.td6", name) < static_cast<int>(sizeof fileName)
                && TrackDesignWriteFile(CoreFolderDocuments, fileName) != 0;
    }
    // Rebuilt after the file is written, so that the new design can be included.
    if (saved)
        TrackDesignIndexRebuild(1);
    ResultWrite(result, capacity, saved, kTextSaveTitle, g_uErrorMessageId);
    return saved ? 1 : 0;
}
