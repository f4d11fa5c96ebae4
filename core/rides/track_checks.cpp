// The checks a ride's track passes before the ride opens, the removal of all
// of a ride's track and the track length.
//
//   walking the circuit | removal | the six checks | block sections | length
#include "core/rides/track_checks.h"

#include <algorithm>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/park_state.h"
#include "core/rides/maze.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/world/map.h"

namespace {

// Bounds Walk when the joints lead into a ring that does not pass through the first piece again:
// the test for the first piece would then fail for ever. Walk reports the cap as a lap.
constexpr int kWalkLimit = 4096; // more pieces than any ride can hold: the walk is looping
constexpr uint16_t kTextBlockBrakesAfterStation = 3234;
constexpr uint16_t kTextBlockBrakesAfterBlockBrakes = 3235;
constexpr uint16_t kTextBlockBrakesAfterChainLift = 3236;

// Names a piece by its origin, track type and direction instead of by an element, so two elements
// of the same piece compare equal. That matters because a forward step arrives on a piece's block
// 0, a backward step on its last block, and a walk may begin on yet another block. The z keeps
// apart pieces of one type stacked over the same tile.
struct PieceKey {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int type = -1;
    int direction = -1;
    bool operator==(const PieceKey&) const = default;
};

PieceKey KeyOf(int32_t x, int32_t y, const MapElement* element)
{
    PieceKey key;
    TrackPieceOrigin origin{};
    if (TrackElementPieceOrigin(x, y, element, &origin)) {
        key.x = origin.x;
        key.y = origin.y;
        key.z = origin.z;
    }
    key.type = element->track.trackType;
    key.direction = element->GetDirection();
    return key;
}

// One step of a walk: a piece and its tile.
struct Step {
    int32_t x;
    int32_t y;
    MapElement* element;
};

bool StepForwards(Step* step)
{
    // TrackGetNextPiece fills in the tile of a would-be next piece even when it returns false, so
    // it writes to locals and the caller's step stays as it was at the end of the track.
    int32_t x = step->x;
    int32_t y = step->y;
    int32_t z = 0;
    int direction = 0;
    MapElement* next = nullptr;
    if (!TrackGetNextPiece(step->x, step->y, step->element, &x, &y, &z, &direction, &next))
        return false;
    *step = {x, y, next};
    return true;
}

bool StepBackwards(Step* step)
{
    // The step taken is to the previous piece's last block, not its block 0, so the tile must be
    // that of the last block too. The origin fields of the struct are not needed here.
    TrackPreviousPiece previous{};
    if (!TrackGetPreviousPiece(step->x, step->y, step->element, &previous))
        return false;
    *step = {previous.tileX, previous.tileY, previous.element};
    return true;
}

enum class WalkEnd { Lap, EndOfTrack, Stopped };

// Calls visit(from, to) for each joint walked forwards (or backwards) until
// the walk comes round to the first piece, the track ends or visit returns
// false; the step is left at the last piece reached.
template <typename Visit>
WalkEnd Walk(Step* step, bool forwards, Visit visit)
{
    // Taken before the first step and compared after each one, so the starting piece itself ends
    // the walk.
    const PieceKey first = KeyOf(step->x, step->y, step->element);
    for (int i = 0; i < kWalkLimit; ++i) {
        Step next = *step;
        if (!(forwards ? StepForwards(&next) : StepBackwards(&next)))
            return WalkEnd::EndOfTrack;
        // The joint is shown to visit before the step moves, so a Stopped walk leaves the step on
        // the piece in front of the refused joint. The joint back to the first piece is visited as
        // well: a circuit of A, B and C gives A-B, B-C and C-A.
        if (!visit(*step, next))
            return WalkEnd::Stopped;
        *step = next;
        if (KeyOf(next.x, next.y, next.element) == first)
            return WalkEnd::Lap;
    }
    return WalkEnd::Lap;
}

const TrackPieceShape& ShapeOf(const MapElement* element)
{
    // Static because the function hands out a reference: a local default would be gone by the time
    // the caller reads it.
    static constexpr TrackPieceShape kNone{};
    const TrackPieceShape* shape = TrackPieceShapeOf(TrackElementRideType(element), element->track.trackType);
    return shape != nullptr ? *shape : kNone;
}

// Banks 0 and 15 swap on the inverted variant of ride types that build one.
int BankOf(const MapElement* element, int bank)
{
    const int rideType = TrackElementRideType(element);
    // Applied to both sides of a joint, each with its own element. A piece on the inverted variant
    // that ends at bank 0 counts as 15 and so joins an ordinary piece that starts at bank 15,
    // while two inverted pieces still match each other, as both values swap alike.
    if ((RideTypeInfoOf(rideType).flags & 0x08) != 0 && element->track.IsInverted()) {
        if (bank == 0)
            return 15;
        if (bank == 15)
            return 0;
    }
    return bank;
}

bool IsMaze(const MapElement* element)
{
    return element->track.trackType == kMazeTrackType;
}

bool CheckEveryPiece(int32_t x, int32_t y, MapElement* element, uint16_t forbidden)
{
    if (IsMaze(element))
        return true;
    const int rideType = TrackElementRideType(element);
    // The first piece is tested by hand because Walk passes on the pieces it arrives at, and an
    // open track does not come back to its first one.
    if ((TrackTypeFlagsOf(rideType, element->track.trackType) & forbidden) != 0)
        return false;
    Step step{x, y, element};
    bool clean = true;
    // The result of the walk is not looked at: reaching the end of an open track is no failure
    // here, and only a forbidden piece makes the answer false.
    Walk(&step, true, [&](const Step&, const Step& to) {
        clean = (TrackTypeFlagsOf(rideType, to.element->track.trackType) & forbidden) == 0;
        return clean;
    });
    return clean;
}

// The first existing station's piece of a ride.
bool FirstStationPiece(int ride, Step* step)
{
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity))
        return false;
    const RideRecord& record = g_ParkState.park.rides[ride];
    for (int i = 0; i < 4; ++i) {
        if (record.stationStarts[i] == kRideTileNull)
            continue;
        // The packed tile holds x in its low byte and y in the high byte, both in tiles: 0x0503 is
        // tile x 3, y 5.
        const int32_t x = (record.stationStarts[i] & 0xFF) * kMapTileUnits;
        const int32_t y = (record.stationStarts[i] >> 8) * kMapTileUnits;
        const int height = record.stationHeights[i];
        // The station is recognised by the flag of its sequence rather than by track types 1 to 3,
        // so rides whose stations are other pieces are found too.
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.baseHeight == height
                && (TrackSequenceFlagsOf(record.type, e.track.trackType, e.track.Sequence()) & kTrackSequenceStation)
                    != 0;
        });
        // The search ends at the first filled slot. If its element is not on the map the answer is
        // false, and later slots are not tried.
        if (element == nullptr)
            return false;
        *step = {x, y, element};
        return true;
    }
    return false;
}

} // namespace

// ---- Removal -----------------------------------------------------------------------------

int32_t RideRemoveAllTrack(int ride)
{
    // The remove command refuses to work while the game is paused unless it is given the quiet
    // flag, which is not passed below. The old state is put back after the last tile.
    const uint8_t paused = g_bGamePaused;
    g_bGamePaused = 0;
    int64_t sum = 0;
    auto add = [&sum](int32_t cost) {
        // A refused command answers with the fail value, which is no amount and would swamp the
        // sum. Refunds arrive as negative costs.
        if (cost != g_iMoneyFail)
            sum += cost;
    };
    for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits) {
        for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits) {
            // A removal that refuses leaves its element: the walk steps over it
            // rather than asking again for ever.
            int index = 0;
            for (;;) {
                // Read again on every turn, since a command takes elements out and can shift those
                // that remain. The index stays put after a success because the following elements
                // close up into the gap.
                MapElement* first = MapGetFirstElement(x, y);
                const int count = MapTileElementCount(first);
                while (index < count
                       && !(first[index].GetType() == MapElementType::Track && first[index].track.rideIndex == ride))
                    ++index;
                if (first == nullptr || index >= count)
                    break;
                // A copy, because the commands below change the tile while their later arguments
                // and calls still need the element's values.
                const MapElement element = first[index];
                if (IsMaze(&element)) {
                    // A maze tile is taken apart in its four quarters, 16 units apart, with the
                    // four directions for each: 16 commands in all.
                    const int32_t positions[4][2] = {{x, y}, {x, y + 16}, {x + 16, y + 16}, {x + 16, y}};
                    for (const auto& p : positions)
                        for (int d = 0; d < 4; ++d)
                            add(GameCommandExecute(kCommandMaze, p[0], p[1], kCommandFlagApply, element.BaseZ(), ride, d, 2));
                } else {
                    // The last word carries the sequence in its low byte and the ride from bit 16
                    // up, as the remove command unpacks it: sequence 3 of ride 5 is 0x50003.
                    add(GameCommandExecute(kCommandRemoveTrack, x, y, kCommandFlagApply, element.BaseZ(), element.GetDirection(),
                                           element.track.trackType, element.track.Sequence() | ride << 16));
                }
                if (MapTileElementCount(MapGetFirstElement(x, y)) >= count)
                    ++index;
            }
        }
    }
    g_bGamePaused = paused;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN + 1, INT32_MAX));
}

// ---- The six checks -----------------------------------------------------------------------

bool TrackCircuitCheckContinuity(int32_t* x, int32_t* y, MapElement** element)
{
    if (IsMaze(*element))
        return true;
    Step step{*x, *y, *element};
    const WalkEnd end = Walk(&step, true, [](const Step& from, const Step& to) {
        // Because Walk also visits the joint back to the first piece, a lap means that the closing
        // joint matches too. A mismatch stops the walk on the piece before the bad joint, which is
        // what the caller gets back.
        const TrackPieceShape& a = ShapeOf(from.element);
        const TrackPieceShape& b = ShapeOf(to.element);
        return a.endSlope == b.startSlope
            && BankOf(from.element, a.endBank) == BankOf(to.element, b.startBank);
    });
    *x = step.x;
    *y = step.y;
    *element = step.element;
    return end == WalkEnd::Lap;
}

bool TrackCheckSpecialPieceSpacing(int32_t x, int32_t y, MapElement* element)
{
    Step step{x, y, element};
    uint16_t error = 0;
    const WalkEnd end = Walk(&step, true, [&error](const Step& from, const Step& to) {
        // Only a joint that leads into a block brake can fail, so the rule looks at the piece
        // before it. Track types 209 and 210 may carry a chain lift directly before one.
        if (to.element->track.trackType != 216)
            return true;
        const int type = from.element->track.trackType;
        if (type == 1)
            error = kTextBlockBrakesAfterStation;
        else if (type == 216)
            error = kTextBlockBrakesAfterBlockBrakes;
        else if (from.element->TrackHasChainLift() && type != 209 && type != 210)
            error = kTextBlockBrakesAfterChainLift;
        return error == 0;
    });
    if (end == WalkEnd::Lap)
        return true;
    // An error stops the walk, so a lap cannot carry one. Getting here with no error set means
    // that the track ended.
    g_uErrorMessageId = error != 0 ? error : kTextBlockBrakesAfterStation;
    return false;
}

bool TrackCheckNoInversion(int32_t x, int32_t y, MapElement* element)
{
    return CheckEveryPiece(x, y, element, kTrackTypeInverts);
}

bool TrackCheckNoBanking(int32_t x, int32_t y, MapElement* element)
{
    return CheckEveryPiece(x, y, element, kTrackTypeBanked);
}

bool TrackCheckStationLengths(int32_t x, int32_t y, MapElement* element)
{
    Step step{x, y, element};
    // On an open track this first walk does the positioning itself, as it stops on the very first
    // piece.
    if (Walk(&step, false, [](const Step&, const Step&) { return true; }) == WalkEnd::Lap) {
        // A circuit: start counting behind a station, so no run is cut in two.
        Walk(&step, false, [](const Step& from, const Step&) { return TrackElementIsStation(from.element); });
    }
    // The piece the count starts on is not reported by the walk, so it is counted beforehand. This
    // matters for an open track that begins with a station.
    int run = TrackElementIsStation(step.element) ? 1 : 0;
    bool singles = false;
    Walk(&step, true, [&](const Step&, const Step& to) {
        if (TrackElementIsStation(to.element)) {
            ++run;
        } else {
            singles |= run == 1;
            run = 0;
        }
        return true;
    });
    // Judges a run that reaches the end of an open track. Station, station, plain, station gives
    // runs of 2 and 1, and the 1 is seen only here.
    singles |= run == 1;
    return !singles;
}

bool TrackFindShuttleEnds(int32_t x, int32_t y, MapElement* element)
{
    Step step{x, y, element};
    // Walks back to the track's first piece. A circuit has no ends and fails, and the ride index
    // is tested before it is used to pick the record.
    if (Walk(&step, false, [](const Step&, const Step&) { return true; }) == WalkEnd::Lap
        || !TrackElementIsStation(step.element) || step.element->track.rideIndex >= kRideCapacity)
        return false;
    RideRecord& record = g_ParkState.park.rides[step.element->track.rideIndex];
    record.shuttleStartTile = RidePackTile(step.x / kMapTileUnits, step.y / kMapTileUnits);
    record.shuttleStartHeight = step.element->baseHeight;
    // Starts from the piece the backward walk ended on, so it crosses the whole track to the far
    // end.
    if (Walk(&step, true, [](const Step&, const Step&) { return true; }) == WalkEnd::Lap
        || !TrackElementIsStation(step.element))
        return false;
    record.shuttleEndTile = RidePackTile(step.x / kMapTileUnits, step.y / kMapTileUnits);
    record.shuttleEndHeight = step.element->baseHeight;
    return true;
}

// ---- Block sections -----------------------------------------------------------------------------

int RideCountLapBlockPieces(int ride)
{
    Step step{};
    if (!FirstStationPiece(ride, &step))
        return -1;
    int count = 0;
    const WalkEnd end = Walk(&step, true, [&count](const Step&, const Step& to) {
        count += TrackIsBlockPiece(*to.element) ? 1 : 0;
        return true;
    });
    // The lap ends on the first piece, so each piece was counted once.
    return end == WalkEnd::Lap ? count : 0;
}

// ---- Length -----------------------------------------------------------------------------------

int32_t RideGetTrackLength(int ride)
{
    Step start{};
    if (!FirstStationPiece(ride, &start))
        return 0;
    int64_t best = 0;
    // On a circuit both directions add up the same pieces. On an open track each direction covers
    // the part on its side of the station: 10 behind, a station of 32 and 50 ahead give 82 and 42,
    // and 82 is returned.
    for (bool forwards : {true, false}) {
        Step step = start;
        int64_t sum = kTrackPieceLength[step.element->track.trackType];
        const WalkEnd end = Walk(&step, forwards, [&sum](const Step&, const Step& to) {
            sum += kTrackPieceLength[to.element->track.trackType];
            return true;
        });
        // A lap counted the first piece twice.
        if (end == WalkEnd::Lap)
            sum -= kTrackPieceLength[start.element->track.trackType];
        best = std::max(best, sum);
    }
    return static_cast<int32_t>(std::min<int64_t>(best, INT32_MAX));
}
