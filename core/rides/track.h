// Track elements: finding a ride's pieces, stepping from a piece to its
// neighbours, visiting every block of a piece, and the track tile animations.
#pragma once

#include <cstdint>

struct MapElement;

// Byte 0 and byte 6 bits of a track element beyond those of map_element.h.
constexpr uint8_t kTrackHighlight = 0x40;    // byte 0: drawn in the highlight colour
constexpr uint8_t kTrackChainLift = 0x80;    // byte 0
constexpr uint8_t kTrackIndestructible = 0x40; // byte 1
constexpr uint8_t kTrackColourSchemeMask = 0x03; // byte 6
constexpr uint8_t kTrackInverted = 0x04;     // byte 6
constexpr uint8_t kTrackMarkedRun = 0x08;    // byte 6
constexpr uint8_t kTrackStationIndexMask = 0x70; // byte 5 on station pieces

// TrackPieceLocate flags.
constexpr int kLocateClearHighlight = 0x01;
constexpr int kLocateSetHighlight = 0x02;
constexpr int kLocateSetColourScheme = 0x04;
constexpr int kLocateSetMarkedRun = 0x08;
constexpr int kLocateClearMarkedRun = 0x10;
constexpr int kLocateSetRotation = 0x20;

// The ride whose track alone is drawn while the view shows only the design
// capture's ride (paint mode bit 0); the design capture sets it.
extern uint8_t g_uTrackDesignCaptureRide;

// A piece that begins a block section (a station front, a chain lift's top,
// block brakes): its byte 1 bit 5 marks the section after it held by a train.
bool TrackIsBlockPiece(const MapElement& element);

// The ride type of the element's ride (255 for a free record).
int TrackElementRideType(const MapElement* element);
bool TrackElementIsStation(const MapElement* element); // bit 4 of its first sequence byte, main set
// The sides of the element's block (bits 0-3, relative to the piece's
// direction) that footpaths join: the entrance sides of a block whose sequence
// byte opens them to paths (flat rides and stalls); 0 otherwise.
uint8_t TrackPathOpenings(const MapElement& element);
int TrackDirectionOffsetTurn(int direction, int offset); // (d + offset) & 3 with bit 2 of the offset kept

// Tile animations of kinds 4-8, by the track type they follow.
int TrackAnimateTile112(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile113(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile114(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile120(int32_t x, int32_t y, int32_t baseHeight);
int TrackAnimateTile173(int32_t x, int32_t y, int32_t baseHeight);

// The ride's first track element on the map, scanned x outer, y inner,
// replaced once by the first station piece of another kind than 2 and 3
// (for a design: than 1 and 3); false when the ride has none.
bool TrackFindRideStart(int ride, int32_t* x, int32_t* y, MapElement** element);
bool TrackFindRideStartForDesign(int ride, int32_t* x, int32_t* y, MapElement** element);

// The piece that continues the element's piece. True with its block 0
// element, tile and z (its base x 8) and the joint direction; false with the
// tile where a next piece would start, the joint z and direction.
bool TrackGetNextPiece(int32_t x, int32_t y, MapElement* element, int32_t* outX, int32_t* outY, int32_t* outZ,
                       int* outDirection, MapElement** outElement);

struct TrackPreviousPiece {
    int32_t tileX;   // the tile of the previous piece's last block
    int32_t tileY;
    int32_t originX; // the previous piece's origin; or where a new piece would end
    int32_t originY;
    int32_t originZ;
    int reversedDirection;
    int startDirection; // the previous piece's start direction
    MapElement* element; // its last block; null when nothing connects
};
// The piece that leads into the element's piece.
bool TrackGetPreviousPiece(int32_t x, int32_t y, MapElement* element, TrackPreviousPiece* out);

// The lookups the two above use once they know the joint (the current ride's
// set is chosen by its ride type).
MapElement* TrackFindPieceStartingAt(int32_t* x, int32_t* y, int32_t z, int direction);
MapElement* TrackFindPieceEndingAt(int32_t* x, int32_t* y, int32_t z, int direction, int32_t* originX,
                                   int32_t* originY);
void TrackSetCurrentRide(int ride);
int TrackCurrentRide();

// Finds the piece with a block of this type and direction at (x, y, z),
// changes every block by flags (kLocate... bits) and returns its origin and
// block 0 element; false when the piece is incomplete.
bool TrackPieceLocate(int32_t x, int32_t y, int32_t z, int trackType, int direction, int flags, int value,
                      int32_t* originX, int32_t* originY, int32_t* originZ, MapElement** element);

// Checks, and with mode bit 0 marks, the run from the first station to the
// cable lift piece (track type 123) ahead of it; false with error text 3142.
bool TrackMarkStationRun(int mode, int ride);

// The element's piece: its direction 0-3, the origin tile and the z of the
// piece (the height its block z offsets are taken from).
struct TrackPieceOrigin {
    int32_t x;
    int32_t y;
    int32_t z;
};
bool TrackElementPieceOrigin(int32_t x, int32_t y, const MapElement* element, TrackPieceOrigin* out);
