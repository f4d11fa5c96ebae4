// Lookups in the track piece and ride-type tables: the set of a ride type
// (main or flat-ride), block lists, rotations.
#include <algorithm>
#include <iterator>

#include "core/rides/track_tables.h"

namespace {
bool ValidRideType(int rideType)
{
    return rideType >= 0 && rideType < kRideTypeTableSize;
}

// A ride type outside the table reads ride type 0's rows, which only the
// free record (type 255) and damaged files can ask for.
int RowOf(int rideType)
{
    return ValidRideType(rideType) ? rideType : 0;
}

// Checks only the upper bound, so the callers refuse a negative track type before they ask.
bool InFlatSet(int rideType, int trackType)
{
    return RideTypeUsesFlatSet(rideType) && trackType < kTrackTypeCountFlat;
}
} // namespace

uint32_t RideTypeFlagsOf(int rideType)
{
    return ValidRideType(rideType) ? kRideTypeFlags[rideType].flags : 0;
}

bool RideTypeShowsTrackFigures(int rideType)
{
    // Flat rides, rides that float or fly, transport, the maze and the like.
    constexpr uint8_t kNoTrackFigures[] = {8, 20, 21, 25, 26, 27, 33, 37, 38, 39, 40, 41, 46, 47, 49, 70, 71, 77, 78, 81};
    return ValidRideType(rideType) &&
           std::find(std::begin(kNoTrackFigures), std::end(kNoTrackFigures), rideType) == std::end(kNoTrackFigures);
}

uint8_t RideTypeHighestOperationValue(int rideType)
{
    return ValidRideType(rideType) ? kRideTypeFlags[rideType].extra[1] : 0;
}

bool RideTypeUsesFlatSet(int rideType)
{
    return (RideTypeFlagsOf(rideType) & kRideTypeFlatSet) != 0;
}

// Returns a pointer into a shared block array, not a copy. The list runs until an entry whose
// sequence is 0xFF. A flat-set ride type asking for a piece past the flat count gets null and does
// not fall back to the main set.
const TrackBlock* TrackBlocksOf(int rideType, int trackType)
{
    if (trackType < 0 || trackType >= kTrackTypeCount)
        return nullptr;
    if (RideTypeUsesFlatSet(rideType))
        return trackType < kTrackTypeCountFlat ? kTrackBlocksFlat + kTrackBlockOffsetFlat[trackType] : nullptr;
    return kTrackBlocksMain + kTrackBlockOffsetMain[trackType];
}

const TrackBlock* TrackBlockFind(const TrackBlock* list, int sequence)
{
    if (list == nullptr)
        return nullptr;
    // 0xFF is the end mark and is tested first, so it can never be found as a sequence. In a list
    // 0, 1, 3, 0xFF a search for 2 stops at the mark and gives null.
    for (; list->sequence != 0xFF; ++list)
        if (list->sequence == sequence)
            return list;
    return nullptr;
}

int TrackBlockCount(const TrackBlock* list)
{
    int count = 0;
    // The null test sits in the loop condition, so a missing list counts 0. The end mark is not
    // counted: 0, 1, 0xFF gives 2.
    while (list != nullptr && list[count].sequence != 0xFF)
        ++count;
    return count;
}

bool TrackBlockIsLast(const TrackBlock* block)
{
    // Looks one entry ahead, so the block must be a real entry of a list closed by 0xFF. Given the
    // end mark itself, it would read past the list.
    return block[1].sequence == 0xFF;
}

const TrackPieceEnds* TrackPieceEndsOf(int rideType, int trackType)
{
    if (trackType < 0 || trackType >= kTrackTypeCount)
        return nullptr;
    if (RideTypeUsesFlatSet(rideType))
        return trackType < kTrackTypeCountFlat ? &kTrackPieceEndsFlat[trackType] : nullptr;
    return &kTrackPieceEndsMain[trackType];
}

uint8_t TrackSequenceFlagsOf(int rideType, int trackType, int sequence)
{
    // Each row is read with sequences 0 to 15 only. Anything outside, like an unknown track type,
    // has no flags.
    if (trackType < 0 || trackType >= kTrackTypeCount || sequence < 0 || sequence > 15)
        return 0;
    if (RideTypeUsesFlatSet(rideType))
        return InFlatSet(rideType, trackType) ? kTrackSequenceFlagsFlat[trackType].block[sequence] : 0;
    return kTrackSequenceFlagsMain[trackType].block[sequence];
}

uint8_t TrackWallSidesOf(int rideType, int trackType, int sequence)
{
    if (trackType < 0 || trackType >= kTrackTypeCount || sequence < 0 || sequence > 15)
        return 0;
    if (RideTypeUsesFlatSet(rideType))
        return InFlatSet(rideType, trackType) ? kTrackWallSidesFlat[trackType].block[sequence] : 0;
    return kTrackWallSidesMain[trackType].block[sequence];
}

uint16_t TrackTypeFlagsOf(int rideType, int trackType)
{
    if (trackType < 0 || trackType >= kTrackTypeCount)
        return 0;
    if (RideTypeUsesFlatSet(rideType))
        return InFlatSet(rideType, trackType) ? kTrackTypeFlagsFlat[trackType] : 0;
    return kTrackTypeFlagsMain[trackType];
}

const TrackPieceShape* TrackPieceShapeOf(int rideType, int trackType)
{
    if (trackType < 0 || trackType >= kTrackTypeCount)
        return nullptr;
    if (RideTypeUsesFlatSet(rideType))
        return InFlatSet(rideType, trackType) ? &kTrackPieceShapeFlat[trackType] : nullptr;
    return &kTrackPieceShapeMain[trackType];
}

bool TrackTypeIsStation(int trackType)
{
    // Reads block 0 in the main set whatever the ride, which is why no ride type is asked for.
    return trackType >= 0 && trackType < kTrackTypeCount
        && (kTrackSequenceFlagsMain[trackType].block[0] & kTrackSequenceStation) != 0;
}

bool RideTypeIsOnePieceStation(int rideType)
{
    constexpr uint8_t kOneMultiTilePiece = 3; // the construction kind
    // The range test must come first, because the build-info table is indexed directly. The start
    // piece is then looked up in the ride type's own set.
    return ValidRideType(rideType) && kRideTypeBuildInfo[rideType].constructionKind == kOneMultiTilePiece
        && (TrackSequenceFlagsOf(rideType, kRideTypeBuildInfo[rideType].startPiece, 0) & kTrackSequenceStation) != 0;
}

uint32_t TrackPiecePriceOf(int rideType, int trackType)
{
    if (trackType < 0 || trackType >= kTrackTypeCount)
        return 0;
    // Stands before the set lookup so that this special price wins in both the main and the flat
    // set.
    if (trackType == 100 && (RideTypeInfoOf(rideType).flagByte & 0x02) != 0)
        return kTrackPiecePriceSpeedPiece;
    if (RideTypeUsesFlatSet(rideType))
        return InFlatSet(rideType, trackType) ? kTrackPiecePriceFlat[trackType] : 0;
    return kTrackPiecePriceMain[trackType];
}

const RideTypeTrackInfo& RideTypeTrackInfoOf(int rideType)
{
    // A reference cannot be null, so this and the two lookups below fall back to row 0, where the
    // flag lookups answer 0.
    return kRideTypeTrackInfo[RowOf(rideType)];
}

const RideTypeInfo& RideTypeInfoOf(int rideType)
{
    return kRideTypeInfo[RowOf(rideType)];
}

const RideTypePriceRow& RideTypePriceOf(int rideType)
{
    return kRideTypePrice[RowOf(rideType)];
}

void TrackRotateOffset(int direction, int32_t x, int32_t y, int32_t* outX, int32_t* outY)
{
    // Masking folds the diagonal directions 4 to 7 onto 0 to 3. In direction 1 the offset (32, 0)
    // becomes (0, -32).
    switch (direction & 3) {
    case 0: *outX = x; *outY = y; break;
    case 1: *outX = y; *outY = -x; break;
    case 2: *outX = -x; *outY = -y; break;
    default: *outX = -y; *outY = x; break;
    }
}

uint8_t TrackRotateQuarters(int direction, uint8_t quarters)
{
    const int d = direction & 3;
    // Turns four bits left as a ring, and each half of the byte turns on its own. With direction
    // 1, 0x18 becomes 0x21: the low 8 wraps round to 1 and the high 1 moves to 2.
    auto nibble = [d](int n) { return ((n << d) | (n >> (4 - d))) & 0x0F; };
    return static_cast<uint8_t>(nibble(quarters & 0x0F) | nibble(quarters >> 4) << 4);
}
