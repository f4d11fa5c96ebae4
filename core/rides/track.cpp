// Track elements: a ride's pieces on the map, the steps from one piece to the
// next and the previous, the visit of every block of a piece, the marked run
// of a cable lift and the track tile animations.
//
//   element helpers | finding a ride's start | next and previous piece |
//   locating a piece | the marked run | tile animations
#include "core/rides/track.h"

#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/park_state.h"
#include "core/rides/track_tables.h"
#include "core/world/map.h"

uint8_t g_uTrackDesignCaptureRide = 255;

namespace {
// Shared state of the finders below. TrackGetNextPiece and TrackGetPreviousPiece set it from the
// element they are given and leave it set, so a direct call of TrackFindPieceStartingAt or
// TrackFindPieceEndingAt needs TrackSetCurrentRide first, and again after a step along another
// ride.
int s_currentRide = 0; // the ride whose pieces the next and previous steps match

constexpr uint16_t kTextCableLiftRun = 3142;

bool IsTrackOfRide(const MapElement& e, int ride)
{
    // The element type is tested first, so the track fields are read only from a track element.
    return e.GetType() == MapElementType::Track && e.track.rideIndex == ride;
}

int RideTypeOfRide(int ride)
{
    // Only the range is checked, not whether the record is in use. The check keeps the array
    // access in bounds for an element's ride index that names no record.
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity))
        return kRideTypeNull;
    return g_ParkState.park.rides[ride].type;
}

// The block of the element's sequence in its ride type's set.
const TrackBlock* ElementBlock(const MapElement* element, const TrackBlock** list)
{
    *list = TrackBlocksOf(TrackElementRideType(element), element->track.trackType);
    return TrackBlockFind(*list, element->track.Sequence());
}

// The element's start (or end) point: x, y, z and the direction.
struct Joint {
    int32_t x;
    int32_t y;
    int32_t z;
    // 0-3, or 4-7 when the piece's direction offset carries bit 2, as TrackDirectionOffsetTurn
    // builds it.
    int direction;
};

// Calls visit for each element of each tile, not once a tile, with y running fastest. A false from
// visit ends the whole walk. The elements of a tile lie one after another up to the one marked as
// last, so visit must not insert or remove elements.
template <typename Visit>
void ForEachTile(Visit visit)
{
    for (int32_t x = 0; x < kMapUnitsEnd; x += kMapTileUnits)
        for (int32_t y = 0; y < kMapUnitsEnd; y += kMapTileUnits) {
            MapElement* element = MapGetFirstElement(x, y);
            if (element == nullptr)
                continue;
            for (;; ++element) {
                if (!visit(x, y, element))
                    return;
                if (element->IsLastOfTile())
                    break;
            }
        }
}

// Takes the first station piece in map order whose type is neither skipA nor skipB. Failing that,
// it settles for the ride's first track element in map order, which may be of a skipped type: the
// skips only bar a piece from ending the search early. With no track at all the outputs are null
// and 0, 0.
bool FindRideStart(int ride, int32_t* outX, int32_t* outY, MapElement** outElement, int skipA, int skipB)
{
    MapElement* first = nullptr;
    int32_t firstX = 0;
    int32_t firstY = 0;
    ForEachTile([&](int32_t x, int32_t y, MapElement* element) {
        if (!IsTrackOfRide(*element, ride))
            return true;
        if (first == nullptr) {
            first = element;
            firstX = x;
            firstY = y;
        }
        const int type = element->track.trackType;
        if (type != skipA && type != skipB && TrackTypeIsStation(type)) {
            first = element;
            firstX = x;
            firstY = y;
            return false;
        }
        return true;
    });
    *outElement = first;
    *outX = firstX;
    *outY = firstY;
    return first != nullptr;
}

// The first track element of the current ride on the tile that match accepts.
template <typename Match>
MapElement* FindOnTile(int32_t x, int32_t y, Match match)
{
    return MapTileFind(x, y, [&](const MapElement& e) { return IsTrackOfRide(e, s_currentRide) && match(e); });
}
} // namespace

// ---- Element helpers ----------------------------------------------------------------

int TrackElementRideType(const MapElement* element)
{
    return RideTypeOfRide(element->track.rideIndex);
}

bool TrackElementIsStation(const MapElement* element)
{
    return TrackTypeIsStation(element->track.trackType);
}

bool TrackIsBlockPiece(const MapElement& element)
{
    // Three types count whatever their state. The other four count only while the element has a
    // chain lift, so the answer for them can change without the piece being replaced.
    switch (element.track.trackType) {
    case 1: case 123: case 216: return true;
    case 9: case 63: case 147: case 155: return element.TrackHasChainLift();
    default: return false;
    }
}

// The low four bits count only when the 0x20 bit is set: flags 0x25 give 5, flags 0x05 give 0. The
// flags are looked up by ride type, track type and sequence, so the bits are not turned by the
// element's direction; a caller that needs map directions must rotate them.
uint8_t TrackPathOpenings(const MapElement& element)
{
    constexpr uint8_t kSequenceOpensToPaths = 0x20;
    const uint8_t flags =
        TrackSequenceFlagsOf(TrackElementRideType(&element), element.track.trackType, element.track.Sequence());
    return (flags & kSequenceOpensToPaths) != 0 ? flags & 0x0F : 0;
}

// The low two bits wrap round the four directions, while bit 2 is taken from the offset alone and
// any bit 2 in direction is dropped. Direction 3 with offset 2 gives 1; direction 3 with offset 6
// gives 5. The finders take a result of 4 or more to mean that the neighbouring piece joins on the
// same tile.
int TrackDirectionOffsetTurn(int direction, int offset)
{
    return ((direction + offset) & 3) | (offset & 4);
}

void TrackSetCurrentRide(int ride)
{
    s_currentRide = ride;
}

int TrackCurrentRide()
{
    return s_currentRide;
}

// Works back from any block of a piece to the point its block offsets are measured from. The z is
// that zero level, not the height of the first block, which can have an offset of its own: a block
// at z 16 standing at 112 gives 96. On false, out is left untouched.
bool TrackElementPieceOrigin(int32_t x, int32_t y, const MapElement* element, TrackPieceOrigin* out)
{
    const TrackBlock* list = nullptr;
    const TrackBlock* block = ElementBlock(element, &list);
    if (block == nullptr)
        return false;
    int32_t rx = 0;
    int32_t ry = 0;
    TrackRotateOffset(element->GetDirection(), block->x, block->y, &rx, &ry);
    out->x = x - rx;
    out->y = y - ry;
    out->z = element->BaseZ() - block->z;
    return true;
}

// ---- Finding a ride's start --------------------------------------------------------------

bool TrackFindRideStart(int ride, int32_t* x, int32_t* y, MapElement** element)
{
    // Types 2 and 3 do not end the search, so another station type is preferred wherever it lies
    // on the map.
    return FindRideStart(ride, x, y, element, 2, 3);
}

// As TrackFindRideStart, but it passes over types 1 and 3, so the two can return different pieces
// of the same ride.
bool TrackFindRideStartForDesign(int ride, int32_t* x, int32_t* y, MapElement** element)
{
    return FindRideStart(ride, x, y, element, 1, 3);
}

// ---- Next and previous piece ------------------------------------------------------------

MapElement* TrackFindPieceStartingAt(int32_t* x, int32_t* y, int32_t z, int direction)
{
    // Steps one tile ahead, in the caller's own x and y; a direction of 4 or more stays on the
    // tile. The step remains in place when nothing is found, and TrackGetNextPiece reports it as
    // the place where a next piece would go.
    if (direction < 4) {
        *x += kMapDirectionStepX[direction];
        *y += kMapDirectionStepY[direction];
    }
    const int rideType = RideTypeOfRide(s_currentRide);
    return FindOnTile(*x, *y, [&](const MapElement& e) {
        // A piece is entered at its first block, so the other blocks on the tile cannot match.
        if (e.track.Sequence() != 0)
            return false;
        const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, e.track.trackType);
        const TrackBlock* blocks = TrackBlocksOf(rideType, e.track.trackType);
        if (ends == nullptr || blocks == nullptr)
            return false;
        // The direction must agree in bit 2 as well, and the height compared is that of the
        // piece's start, not of its block. A first block at 96 with block z 0 and startZ 16
        // matches z 112.
        return TrackDirectionOffsetTurn(e.GetDirection(), ends->startDirection) == direction
            && e.BaseZ() + ends->startZ - blocks[0].z == z;
    });
}

// The mirror of TrackFindPieceStartingAt: it steps back against the direction and matches the ends
// of pieces. x and y are moved even when nothing is found, but originX and originY are written
// only on success, so the caller must give them a value beforehand.
MapElement* TrackFindPieceEndingAt(int32_t* x, int32_t* y, int32_t z, int direction, int32_t* originX,
                                   int32_t* originY)
{
    if (direction < 4) {
        *x -= kMapDirectionStepX[direction];
        *y -= kMapDirectionStepY[direction];
    }
    const int rideType = RideTypeOfRide(s_currentRide);
    const TrackPieceEnds* found = nullptr;
    MapElement* element = FindOnTile(*x, *y, [&](const MapElement& e) {
        const TrackBlock* list = TrackBlocksOf(rideType, e.track.trackType);
        const TrackBlock* block = TrackBlockFind(list, e.track.Sequence());
        const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, e.track.trackType);
        // The block on the piece's end tile: its last one, or for the pieces
        // that end on their first tile (the vertical and tower pieces, whose
        // last block lies behind) their first.
        if (block == nullptr || ends == nullptr || block->x != ends->endX || block->y != ends->endY)
            return false;
        if (TrackDirectionOffsetTurn(e.GetDirection(), ends->endDirection) != direction
            || ends->endZ + e.BaseZ() - block->z != z)
            return false;
        // Kept for the origin computed after the search, which needs the end offsets of the
        // accepted element.
        found = ends;
        return true;
    });
    if (element != nullptr) {
        int32_t rx = 0;
        int32_t ry = 0;
        // The match required the block's offset to equal the end offset, so the end offset also
        // leads from this tile back to the piece's origin.
        TrackRotateOffset(element->GetDirection(), found->endX, found->endY, &rx, &ry);
        *originX = *x - rx;
        *originY = *y - ry;
    }
    return element;
}

// Any block of the piece will do as element, provided x and y are that block's tile. On success
// the outputs describe the next piece's first block, with outDirection still the direction of the
// joint. On false they give the place, height and direction at which a next piece would start, or
// the element's own position when the tables hold nothing for it.
bool TrackGetNextPiece(int32_t x, int32_t y, MapElement* element, int32_t* outX, int32_t* outY, int32_t* outZ,
                       int* outDirection, MapElement** outElement)
{
    s_currentRide = element->track.rideIndex;
    const int rideType = TrackElementRideType(element);
    const TrackBlock* list = nullptr;
    const TrackBlock* block = ElementBlock(element, &list);
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, element->track.trackType);
    *outElement = nullptr;
    if (block == nullptr || ends == nullptr) {
        *outX = x;
        *outY = y;
        *outZ = element->BaseZ();
        *outDirection = element->GetDirection();
        return false;
    }
    const int d = element->GetDirection();
    int32_t rx = 0;
    int32_t ry = 0;
    // The end is taken relative to this block rather than the origin, so no separate step back to
    // the piece's start is needed.
    TrackRotateOffset(d, ends->endX - block->x, ends->endY - block->y, &rx, &ry);
    // Subtracting the block's z first removes its own rise: an element at 112 with block z 16 and
    // endZ 32 puts the joint at 128.
    Joint joint{x + rx, y + ry, element->BaseZ() + ends->endZ - block->z, TrackDirectionOffsetTurn(d, ends->endDirection)};
    *outDirection = joint.direction;
    *outZ = joint.z;
    *outX = joint.x;
    *outY = joint.y;
    MapElement* next = TrackFindPieceStartingAt(outX, outY, joint.z, joint.direction);
    if (next == nullptr)
        return false;
    *outZ = next->BaseZ();
    *outElement = next;
    return true;
}

// Finds the piece whose end meets this piece's start. The element returned is the previous piece's
// end block and tileX, tileY its tile, so these three can be passed straight back in to walk on;
// originX, originY and originZ place the piece's start instead.
bool TrackGetPreviousPiece(int32_t x, int32_t y, MapElement* element, TrackPreviousPiece* out)
{
    s_currentRide = element->track.rideIndex;
    const int rideType = TrackElementRideType(element);
    const TrackBlock* list = nullptr;
    const TrackBlock* block = ElementBlock(element, &list);
    const TrackPieceEnds* ends = TrackPieceEndsOf(rideType, element->track.trackType);
    out->element = nullptr;
    TrackPieceOrigin origin{x, y, element->BaseZ()};
    if (block == nullptr || ends == nullptr || !TrackElementPieceOrigin(x, y, element, &origin)) {
        out->originX = x;
        out->originY = y;
        out->originZ = element->BaseZ();
        // Flipping bit 1 reverses the direction and leaves bit 2 alone: 1 becomes 3, and 5 becomes
        // 7.
        out->reversedDirection = element->GetDirection() ^ 2;
        out->startDirection = element->GetDirection();
        out->tileX = x;
        out->tileY = y;
        return false;
    }
    const int d = element->GetDirection();
    const int32_t startZ = element->BaseZ() + ends->startZ - block->z;
    const int startDirection = TrackDirectionOffsetTurn(d, ends->startDirection);
    int32_t tileX = origin.x;
    int32_t tileY = origin.y;
    int32_t originX = origin.x;
    int32_t originY = origin.y;
    // tileX and tileY go in as this piece's origin and come back moved to the tile behind it,
    // found or not.
    MapElement* previous = TrackFindPieceEndingAt(&tileX, &tileY, startZ, startDirection, &originX, &originY);
    out->reversedDirection = startDirection ^ 2;
    if (previous == nullptr) {
        // Where a new piece would end: the tile behind the start.
        out->originX = tileX;
        out->originY = tileY;
        out->originZ = startZ;
        out->tileX = tileX;
        out->tileY = tileY;
        out->startDirection = startDirection;
        return false;
    }
    // The end and block lookups cannot fail here: TrackFindPieceEndingAt accepted this element
    // only after finding both for the same ride type.
    const TrackPieceEnds* previousEnds = TrackPieceEndsOf(rideType, previous->track.trackType);
    const TrackBlock* previousList = TrackBlocksOf(rideType, previous->track.trackType);
    const TrackBlock* previousBlock = TrackBlockFind(previousList, previous->track.Sequence());
    out->element = previous;
    out->tileX = tileX;
    out->tileY = tileY;
    out->originX = originX;
    out->originY = originY;
    // Goes from the end block down to the zero level and up to the first block: 128 with block z
    // 32 and a first block at z 0 gives 96.
    out->originZ = previous->BaseZ() - previousBlock->z + previousList[0].z;
    out->startDirection = TrackDirectionOffsetTurn(previous->GetDirection(), previousEnds->startDirection);
    return true;
}

// ---- Locating a piece ----------------------------------------------------------------

bool TrackPieceLocate(int32_t x, int32_t y, int32_t z, int trackType, int direction, int flags, int value,
                      int32_t* originX, int32_t* originY, int32_t* originZ, MapElement** element)
{
    // The ride is not asked for, so the element found decides it. A block with sequence 0 ends the
    // search at once; otherwise the last match on the tile stands. The given z becomes a base
    // height by dividing by 8, so 112 looks for 14.
    MapElement* found = nullptr;
    MapElement* run = MapGetFirstElement(x, y);
    for (MapElement* e = run; e != nullptr; ++e) {
        if (e->GetType() == MapElementType::Track && e->baseHeight == z / 8 && e->GetDirection() == direction
            && e->track.trackType == trackType) {
            found = e;
            if (e->track.Sequence() == 0)
                break;
        }
        if (e->IsLastOfTile())
            break;
    }
    if (found == nullptr)
        return false;
    const int ride = found->track.rideIndex;
    const int rideType = RideTypeOfRide(ride);
    const TrackBlock* list = TrackBlocksOf(rideType, trackType);
    const TrackBlock* block = TrackBlockFind(list, found->track.Sequence());
    if (block == nullptr)
        return false;
    int32_t rx = 0;
    int32_t ry = 0;
    TrackRotateOffset(direction, block->x, block->y, &rx, &ry);
    const int32_t pieceX = x - rx;
    const int32_t pieceY = y - ry;
    const int32_t pieceZ = found->BaseZ() - block->z;
    MapElement* first = nullptr;
    // Visits the blocks up to the 0xFF end mark, applying the flags as it goes. If a block is
    // missing the result is false, the outputs are not written, and blocks already visited keep
    // their changes.
    for (const TrackBlock* b = list; b->sequence != 0xFF; ++b) {
        TrackRotateOffset(direction, b->x, b->y, &rx, &ry);
        const int32_t bx = pieceX + rx;
        const int32_t by = pieceY + ry;
        const int base = (pieceZ + b->z) / 8;
        // Done for each block visited even when flags is 0, so a plain lookup also has the piece's
        // tiles redrawn.
        MapInvalidateTile(bx, by);
        MapElement* e = MapTileFind(bx, by, [&](const MapElement& m) {
            return m.GetType() == MapElementType::Track && m.baseHeight == base && m.GetDirection() == direction
                && m.track.Sequence() == b->sequence && m.track.trackType == trackType && m.track.rideIndex == ride;
        });
        if (e == nullptr)
            return false;
        if (b == list)
            first = e;
        // Clearing comes before setting, so with both flags given the highlight ends up set. The
        // marked run below has the opposite order, and there clearing wins.
        if (flags & kLocateClearHighlight)
            e->typeAndDirection &= static_cast<uint8_t>(~kTrackHighlight);
        if (flags & kLocateSetHighlight)
            e->typeAndDirection |= kTrackHighlight;
        if (flags & kLocateSetColourScheme)
            e->track.colour = static_cast<uint8_t>((e->track.colour & ~kTrackColourSchemeMask) | (value & 3));
        // Replaces the high four bits and keeps the low four: colour 0x03 with value 2 becomes
        // 0x23.
        if (flags & kLocateSetRotation)
            e->track.colour = static_cast<uint8_t>((e->track.colour & 0x0F) | (value & 0x0F) << 4);
        if (flags & kLocateSetMarkedRun)
            e->track.colour |= kTrackMarkedRun;
        if (flags & kLocateClearMarkedRun)
            e->track.colour &= static_cast<uint8_t>(~kTrackMarkedRun);
    }
    *originX = pieceX;
    *originY = pieceY;
    *originZ = pieceZ + list[0].z;
    *element = first;
    return true;
}

// ---- The marked run ---------------------------------------------------------------------

bool TrackMarkStationRun(int mode, int ride)
{
    // Each refusal in this function sets the error text itself, so a caller need only test the
    // result.
    if (ride < 0 || ride >= static_cast<int>(kRideCapacity)) {
        g_uErrorMessageId = kTextCableLiftRun;
        return false;
    }
    const RideRecord& record = g_ParkState.park.rides[ride];
    // The first station slot that has a start is used; with all four empty there is nowhere to
    // walk from.
    int station = 0;
    while (station < 4 && record.stationStarts[station] == kRideTileNull)
        ++station;
    if (station == 4) {
        g_uErrorMessageId = kTextCableLiftRun;
        return false;
    }
    // The start is packed with the tile x in the low byte and the tile y in the high byte: 0x0A05
    // is tile 5, 10.
    const int32_t x = (record.stationStarts[station] & 0xFF) * kMapTileUnits;
    const int32_t y = (record.stationStarts[station] >> 8) * kMapTileUnits;
    const int height = record.stationHeights[station];
    MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
        return IsTrackOfRide(e, ride) && e.baseHeight == height && TrackElementIsStation(&e);
    });
    if (element == nullptr) {
        g_uErrorMessageId = kTextCableLiftRun;
        return false;
    }
    // Marking changes flag bits only, so the element pointers stay valid.
    const MapElement* first = element;
    // 0 while looking for the run, 1 inside it, 2 once it is complete. The walk goes backwards, so
    // types met as 123, 4, 0, 1 mark the first three, and the 1 closes the run unmarked. A track
    // without type 123 passes with nothing marked.
    int state = 0;
    int32_t cx = x;
    int32_t cy = y;
    // The limit ends the walk on track that loops without coming back to the starting element.
    for (int steps = 0; steps < 4096; ++steps) {
        TrackPreviousPiece previous{};
        // An open track has no further piece behind it; this ends the walk without an error.
        if (!TrackGetPreviousPiece(cx, cy, element, &previous))
            return true;
        MapElement* piece = previous.element;
        const int type = piece->track.trackType;
        bool mark = false;
        if (state == 0) {
            mark = type == 123;
            if (mark)
                state = 1;
        } else if (state == 1) {
            if (type == 1) {
                state = 2;
            } else if (type == 0 || (type >= 4 && type <= 9) || type == 118) {
                mark = true;
            } else {
                // Inside the run any other type is refused, a second 123 included. With mode bit 0
                // set, the pieces already passed have been rewritten by then; with it clear the
                // walk only checks.
                g_uErrorMessageId = kTextCableLiftRun;
                return false;
            }
        }
        cx = previous.tileX;
        cy = previous.tileY;
        if (mode & 1) {
            int32_t ox = 0;
            int32_t oy = 0;
            int32_t oz = 0;
            MapElement* origin = nullptr;
            // Pieces outside the run have their mark cleared, which also removes marks left from
            // an earlier run. The origin outputs are not needed here.
            TrackPieceLocate(cx, cy, piece->BaseZ(), type, piece->GetDirection(),
                             mark ? kLocateSetMarkedRun : kLocateClearMarkedRun, 0, &ox, &oy, &oz, &origin);
        }
        // Tested after the piece has been handled, so the starting station piece gets its mark
        // updated too before the lap ends.
        if (piece == first)
            return true;
        element = piece;
    }
    return true;
}

// ---- Tile animations ------------------------------------------------------------------

namespace {
MapElement* AnimatedTrackAt(int32_t x, int32_t y, int32_t baseHeight, int trackType)
{
    return MapTileFind(x, y, [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.baseHeight == baseHeight && e.track.trackType == trackType;
    });
}

// Returns 0 when the piece no longer stands there, and 1 after invalidating the tile. low and high
// are offsets above the base in the units of z, not of baseHeight: a base height of 14 is 112, so
// offsets 14 and 60 cover 126 to 172.
int AnimateRange(int32_t x, int32_t y, int32_t baseHeight, int trackType, int low, int high, ZoomFilter filter)
{
    if (AnimatedTrackAt(x, y, baseHeight, trackType) == nullptr)
        return 0;
    const int32_t base = baseHeight * 8;
    MapInvalidateTileHeights(x, y, base + low, base + high, filter);
    return 1;
}
} // namespace

int TrackAnimateTile112(int32_t x, int32_t y, int32_t baseHeight)
{
    return AnimateRange(x, y, baseHeight, 112, 14, 60, ZoomFilter::Zoom0);
}

int TrackAnimateTile113(int32_t x, int32_t y, int32_t baseHeight)
{
    return AnimateRange(x, y, baseHeight, 113, 14, 32, ZoomFilter::Zoom0);
}

int TrackAnimateTile120(int32_t x, int32_t y, int32_t baseHeight)
{
    return AnimateRange(x, y, baseHeight, 120, 14, 32, ZoomFilter::Zoom0);
}

int TrackAnimateTile173(int32_t x, int32_t y, int32_t baseHeight)
{
    return AnimateRange(x, y, baseHeight, 173, 14, 46, ZoomFilter::Zoom0Or1);
}

int TrackAnimateTile114(int32_t x, int32_t y, int32_t baseHeight)
{
    MapElement* element = AnimatedTrackAt(x, y, baseHeight, 114);
    if (element == nullptr)
        return 0;
    // Comes before the countdown test, so the tile is invalidated once more on the call that finds
    // the countdown at 0.
    MapInvalidateTileHeights(x, y, element->BaseZ(), element->ClearanceZ(), ZoomFilter::Zoom0Or1);
    const uint8_t countdown = element->track.sequence >> 4;
    if (countdown == 0)
        return 0;
    // The countdown lives in the high four bits, and the low four must survive the write. A value
    // of 0x32 goes to 0x22, 0x12 and 0x02, returning 1 each time; the fourth call returns 0.
    element->track.sequence = static_cast<uint8_t>((element->track.sequence & 0x0F) | (countdown - 1) << 4);
    return 1;
}
