// The track painter entry: every track element in view goes through
// TrackPaintElement to the painter of its ride type, track type and
// direction in RideTypePaintTable; TrackPaintTemporaryPiece draws a piece
// that is not on the map (the construction preview) through the same
// painters.
#pragma once

#include <array>
#include <cstdint>

struct MapElement;

// Ride type 20's wall styles, picked by the ride's first supports colour
// (brick walls, hedges, ice blocks, wooden fences): the first of each style's
// kMazeWallImages images. A style beyond the table draws style 0.
constexpr std::array<uint16_t, 4> kMazeWallStyles = {{21990, 21977, 22003, 22016}};
constexpr uint16_t kMazeWallImages = 13;

// Every track painter: the element, the drawing direction (element direction
// plus view rotation, 0-3), the height (base height x 8) and the sequence.
using TrackPiecePainter = void (*)(const MapElement* element, int direction, int height, int sequence);

// The four painters of one track type, by drawing direction.
struct TrackPaintGroup {
    TrackPiecePainter painters[4];
};

// One track type of a ride type's table: the group that draws it and how the
// element's direction and sequence reach that group. The group draws the
// direction turned by turn; with an order, sequence s is drawn as the
// group's sequence order[s], and sequences at or beyond the order's length
// draw nothing. A piece drawn as another piece turned or mirrored thus needs
// no painters of its own.
struct TrackPaintEntry {
    const TrackPaintGroup* group;
    uint8_t turn;            // 0-3
    uint8_t sequences;       // the order's length
    const uint8_t* order;    // null: the sequence passes unchanged
};

// A run of image numbers that a ride type's painters draw.
struct TrackImageRange {
    uint16_t first;
    uint16_t last;           // included
};

// A ride type's piece table: one entry per track type up to the largest the
// ride type uses, and the runs of image numbers its painters draw (every
// image they add lies in one of them).
struct TrackPieceTable {
    const TrackPaintEntry* entries;
    uint16_t count;
    const TrackImageRange* images;
    uint8_t imageRanges;
};

// Runs the painter that an entry names for the element's direction and sequence.
void TrackPaintEntryRun(const TrackPaintEntry& entry, const MapElement* element, int direction, int height,
                        int sequence);

constexpr int kRideTypePaintTableSize = 91;
// By ride type; null draws nothing (ride types 85 and 89).
extern const TrackPieceTable* const RideTypePaintTable[kRideTypePaintTableSize];

// Tests only: when set, used in place of RideTypePaintTable's entry for
// every ride type that has one.
extern const TrackPieceTable* g_pTrackPaintTableOverride;

// The element being painted; painters and the support and station routines
// may read it.
extern constinit thread_local const MapElement* g_pTrackCurrentElement; // per drawing thread

// Colour words of a ghost and of the highlighted (blinking) piece.
constexpr uint32_t kTrackHighlightColour = 0x21880000;
// Height marker: sprite 5804 with primary remap colour 7.
constexpr uint32_t kTrackHeightMarkerImage = 0x203816AC;

// The element painter of map elements of type 2.
void TrackPaintElement(const MapElement* element, int direction, int height);
// Whether a ride type's painters draw a track type: false where its piece
// table leaves the track type empty (or ends before it), and for the ride
// types that draw nothing. A ride type with an inverted variant may draw a
// piece in one of its two forms only: its painters are tried once in both
// (on a thread of their own, so that no paint in progress is disturbed), and
// a form that draws nothing where the other draws counts as not drawn.
bool TrackPaintTableDraws(int rideType, int trackType, bool inverted);
// Whether a piece of a ride type with an inverted variant has none of its
// own: it draws its upright track in both forms, whatever the element says
// (the loops and the pieces between the two forms, on some ride types). A
// piece that draws alike in both forms with its track hung over the cars
// (every tile's boxes at the hung rail or above) comes hung only: not this.
bool TrackPaintInvertedDrawnUpright(int rideType, int trackType);
// Draws every block of a piece of trackType with its origin at (x, y, z)
// for ride in direction into the current target, then sorts and draws the
// paint. flags bit 16: chain lift; bit 17: the inverted variant; bits 18-19:
// the ride's colour scheme (kTrackPieceSchemeShift); a maze tile's walls in
// bits 0-15.
void TrackPaintTemporaryPiece(int32_t x, int32_t y, int32_t z, int ride, int direction, int trackType,
                              uint32_t flags);

// The painter every ride type uses until its own painters exist: a plate
// over the tile, with the segments and clearance a piece leaves behind.
void TrackPaintGeneric(const MapElement* element, int direction, int height, int sequence);
