// The fixed tables of track pieces (one row per track type, in two sets: the
// main set and the flat-ride set of flat rides, stalls and shops) and of ride
// types. Rows are generated from data/track/track_pieces.py.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/rides/ride_scale.h" // RideSpeedShown, RideDropMetres

constexpr int kTrackTypeCount = 256;
constexpr int kTrackTypeCountFlat = 253; // the flat-ride set holds track types 0-252
constexpr int kRideTypeTableSize = 91; // ride types 0-90 (the state block keeps kRideTypeCount values of each)
constexpr int kTrackBlockMax = 16;

// One block (one tile) of a piece; a list ends with sequence 0xFF.
struct TrackBlock {
    uint8_t sequence;  // 0-15; 0xFF ends the list
    int16_t x;         // offset of the block's tile from the origin, map units, direction 0
    int16_t y;
    int16_t z;         // height of the block's element above the piece's z, units
    uint8_t clearance; // height the block needs, units, added to the ride type's vehicle clearance
    uint8_t quarters;  // low nibble occupied quarters (direction 0); high nibble skipped land corners
    uint8_t flags;     // kTrackBlock... bits
};

constexpr uint8_t kTrackBlockSmall = 0x01;         // occupies one quarter or none
constexpr uint8_t kTrackBlockPreviewOrigin = 0x02; // the construction preview centres on the origin
constexpr uint8_t kTrackBlockLowClearance = 0x04;  // vehicle clearance limited to 24

struct TrackPieceEnds {
    uint8_t startDirection; // offset added to the piece direction; bit 2 a diagonal heading
    uint8_t endDirection;
    int16_t startZ;         // units above the piece's z
    int16_t endZ;
    int16_t endX;           // the end tile, from the origin, direction 0
    int16_t endY;
};

struct TrackSequenceBytes {
    uint8_t block[16];
};

// TrackSequenceFlags bits.
constexpr uint8_t kTrackSequenceSidesMask = 0x0F; // sides where an entrance or exit may join
constexpr uint8_t kTrackSequenceStation = 0x10;   // first byte: a station type
constexpr uint8_t kTrackSequenceFootpath = 0x20;  // the sides open to footpaths too
constexpr uint8_t kTrackSequenceWalls = 0x40;     // read by wall placement

// TrackTypeFlags bits.
constexpr uint16_t kTrackTypeOddHeight = 1 << 8;        // z is 8 more than a multiple of 16
constexpr uint16_t kTrackTypeNotUnderground = 1 << 9;
constexpr uint16_t kTrackTypeChainResearched = 1 << 10; // a chain lift needs researched feature bit 4
constexpr uint16_t kTrackTypeHelix = 1 << 11;
constexpr uint16_t kTrackTypeChainAllowed = 1 << 12;
constexpr uint16_t kTrackTypeChainFeature = 1 << 13;
constexpr uint16_t kTrackTypeInverts = 1 << 14;
constexpr uint16_t kTrackTypeBanked = 1 << 15;

// A piece's bank at its ends, and a motion path entry's (its third orientation byte).
constexpr uint8_t kTrackBankLeft = 2;
constexpr uint8_t kTrackBankRight = 4;
constexpr uint8_t kTrackBankInverted = 15;
// How far banked track leans its cars, 256ths of a turn (22.5 degrees): the
// rides' forces, the cars' banked pictures and the swept track all lean this far.
constexpr int kTrackBankAngle = 16;
constexpr double kTrackBankRadians = kTrackBankAngle * 3.14159265358979323846 / 128;

struct TrackPieceShape {
    uint8_t key;        // 0 not a special piece; bit 7: only for ride type key & 0x7F; else a feature bit
    uint8_t endSlope;   // 0 flat, 2 up, 4 up steep, 6 down, 8 down steep, 10 up vertical, 18 down vertical
    uint8_t startSlope;
    uint8_t endBank;    // 0 none, 2 left, 4 right, 15 upside down
    uint8_t startBank;
    int8_t previewHeight;
    uint8_t extra[2];
};

struct TrackPieceNextChoice {
    uint16_t forward;  // curve choice restored on stepping forward onto the piece (256 + t: special piece t)
    uint16_t backward;
};

// Per ride type.
struct RideTypeFlagsRow {
    uint32_t flags;
    uint8_t extra[4]; // [1] highest operation option (the ratings' limit too), [2] highest speed setting of track type 100
};

struct RideTypeTrackInfo {
    uint8_t maxHeight;       // highest track above the ground, steps of 16 units
    uint8_t vehicleClearance; // units, added to every block's clearance
    uint8_t markerOffset;    // z offset of the height marker
    uint8_t rest[5];
};

struct RideTypeInfo {
    uint16_t flags;          // bit 0 doors across the track, bit 3 inverted variant, bit 7 airtime, bit 15 starts inverted
    uint8_t alternativeType; // the ride type whose pieces the inverted variant uses; 255 none
    uint8_t reserved[3];
    uint8_t flagByte;        // bit 1: track type 100 is a speed piece (text 3473); bit 2: text 3474
    uint8_t speedShift;      // shift of track type 100's speed setting for display
};

struct RideTypeBuildInfo {
    uint8_t startPiece;       // track type construction starts with
    uint8_t constructionKind; // 0 maze, 1 stall or shop, 2 flat ride, 3 one multi-tile piece, 4 and 5 tracked
};

struct RideTypePriceRow {
    uint16_t piece;      // price of one piece
    uint16_t heightStep; // price of one height step of ground below the piece
};

static_assert(sizeof(TrackPieceShape) == 8);
static_assert(sizeof(RideTypeFlagsRow) == 8);
static_assert(sizeof(RideTypeTrackInfo) == 8);
static_assert(sizeof(RideTypeInfo) == 8);
static_assert(sizeof(RideTypeBuildInfo) == 2);
static_assert(sizeof(RideTypePriceRow) == 4);

// RideTypeFlags bits read by the track code.
constexpr uint16_t kRideTypeInfoDoors = 1u << 0; // RideTypeInfo: walls with doors may stand across the track
constexpr uint16_t kRideTypeInfoInverted = 1u << 3; // RideTypeInfo: an inverted variant on the alternative type's pieces
constexpr uint16_t kRideTypeInfoStartsInverted = 1u << 15; // RideTypeInfo: a new ride starts on the inverted variant
constexpr uint16_t kRideTypeInfoAirtime = 1u << 7; // RideTypeInfo: the ratings adjust for airtime
constexpr uint8_t kRideTypeInfoSpeedPiece = 1u << 1; // RideTypeInfo flag byte: track type 100 is a speed piece
constexpr uint32_t kRideTypeOneTileStations = 1u << 3;
constexpr uint32_t kRideTypeOnWater = 1u << 6;
constexpr uint32_t kRideTypeGForces = 1u << 7;      // tests of the type measure G-forces
constexpr uint32_t kRideTypeCheckCircuit = 1u << 8; // gentle slopes; construction walks the circuit first
constexpr uint32_t kRideTypeSteepSlopes = 1u << 9;
constexpr uint32_t kRideTypeDrops = 1u << 10;       // tests of the type count drops
constexpr uint32_t kRideTypeAlternativeTrack = 1u << 12;
constexpr uint32_t kRideTypeFlatRide = 1u << 15;
constexpr uint32_t kRideTypeFacesFootpath = 1u << 17;
constexpr uint32_t kRideTypeRemovesAllWalls = 1u << 18;
constexpr uint32_t kRideTypeFlatSet = 1u << 19;
constexpr uint32_t kRideTypeTrackDesigns = 1u << 28;

// ---- The tables ---------------------------------------------------------------------

extern const uint16_t kTrackBlockOffsetMain[kTrackTypeCount];
extern const uint16_t kTrackBlockOffsetFlat[kTrackTypeCountFlat];
extern const TrackBlock* const kTrackBlocksMain;
extern const TrackBlock* const kTrackBlocksFlat;
extern const TrackPieceEnds kTrackPieceEndsMain[kTrackTypeCount];
extern const TrackPieceEnds kTrackPieceEndsFlat[kTrackTypeCountFlat];
extern const TrackSequenceBytes kTrackSequenceFlagsMain[kTrackTypeCount];
extern const TrackSequenceBytes kTrackSequenceFlagsFlat[kTrackTypeCountFlat];
extern const TrackSequenceBytes kTrackWallSidesMain[kTrackTypeCount];
extern const TrackSequenceBytes kTrackWallSidesFlat[kTrackTypeCountFlat];
extern const uint16_t kTrackTypeFlagsMain[kTrackTypeCount];
extern const uint16_t kTrackTypeFlagsFlat[kTrackTypeCountFlat];
extern const uint32_t kTrackHeightMarkerBits[kTrackTypeCount];
extern const TrackPieceShape kTrackPieceShapeMain[kTrackTypeCount];
extern const TrackPieceShape kTrackPieceShapeFlat[kTrackTypeCountFlat];
extern const TrackPieceNextChoice kTrackPieceNextChoice[kTrackTypeCount];
extern const uint16_t kTrackPieceNameText[kTrackTypeCount];
extern const uint32_t kTrackPiecePriceMain[kTrackTypeCount];
extern const uint32_t kTrackPiecePriceFlat[kTrackTypeCountFlat];
extern const uint32_t kTrackPieceLength[kTrackTypeCount];
extern const uint8_t kTrackMirrorPiece[kTrackTypeCount];
extern const uint8_t kTrackAlternativePiece[kTrackTypeCount];

extern const RideTypeFlagsRow kRideTypeFlags[kRideTypeTableSize];
extern const RideTypeTrackInfo kRideTypeTrackInfo[kRideTypeTableSize];
extern const RideTypeInfo kRideTypeInfo[kRideTypeTableSize];
extern const RideTypeBuildInfo kRideTypeBuildInfo[kRideTypeTableSize];
extern const RideTypePriceRow kRideTypePrice[kRideTypeTableSize];

// The price factor of track type 100 on ride types whose RideTypeInfo flag
// byte has bit 1 (a speed piece costs more than brakes).
constexpr uint32_t kTrackPiecePriceSpeedPiece = 98304;

// ---- Lookups by ride type (the set follows RideTypeFlags bit 19) ----------------------

// Out-of-range ride types (255 a free record) read as ride type 0's main set
// but answer no flags.
uint32_t RideTypeFlagsOf(int rideType);
uint8_t RideTypeHighestOperationValue(int rideType); // of the operation option (RideTypeFlags' second byte)
// Whether a test's speeds, length and inversions mean anything for the type.
bool RideTypeShowsTrackFigures(int rideType);
constexpr uint8_t kRideTypeMiniGolf = 67;           // its inversion count holds the holes
bool RideTypeUsesFlatSet(int rideType);
// The block list of a track type; null for a track type the set lacks.
const TrackBlock* TrackBlocksOf(int rideType, int trackType);
const TrackBlock* TrackBlockFind(const TrackBlock* list, int sequence); // null when absent
int TrackBlockCount(const TrackBlock* list);
bool TrackBlockIsLast(const TrackBlock* block); // the entry after it ends the list
const TrackPieceEnds* TrackPieceEndsOf(int rideType, int trackType);
uint8_t TrackSequenceFlagsOf(int rideType, int trackType, int sequence);
uint8_t TrackWallSidesOf(int rideType, int trackType, int sequence);
uint16_t TrackTypeFlagsOf(int rideType, int trackType);
const TrackPieceShape* TrackPieceShapeOf(int rideType, int trackType);
bool TrackTypeIsStation(int trackType); // bit 4 of the first sequence byte, main set
// A ride of one multi-tile piece that is itself its station (the base of a
// pole or tower): no circuit to close and no platform to lengthen.
bool RideTypeIsOnePieceStation(int rideType);
// The piece's price factor, 16.16.
uint32_t TrackPiecePriceOf(int rideType, int trackType);
const RideTypeTrackInfo& RideTypeTrackInfoOf(int rideType);
const RideTypeInfo& RideTypeInfoOf(int rideType);
const RideTypePriceRow& RideTypePriceOf(int rideType);

// Block offsets and quarter masks turned to a piece direction (0-3).
void TrackRotateOffset(int direction, int32_t x, int32_t y, int32_t* outX, int32_t* outY);
uint8_t TrackRotateQuarters(int direction, uint8_t quarters); // each nibble rotated left
