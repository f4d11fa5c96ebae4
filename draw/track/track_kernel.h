// The shared track painter kernel: a ride type's pieces are constant rows
// (images, support, blocked segments, tunnels, clearance) that one routine
// paints; multi-tile pieces pick their row by sequence, bounded by the piece's
// tile count. The builders make the rows of pieces that reuse another piece's
// painting (turned, mirrored, sequences permuted). Code is left for what the
// rows cannot say: stations, animation, flat-ride structures.
//
// Sections: segment and support helpers; rows; builders; painters; the
// station painter; the flat-ride scheme.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "draw/track/track_paint.h"
#include "draw/track_paint_common.h"

struct Entity;
struct RideRecord;

// ---- Segment and support helpers -------------------------------------------------------

// Segment masks: bit n is support segment n (0-3 corners, 4 centre, 5-8 edge middles).
constexpr uint16_t TrackSegments(std::initializer_list<int> segments)
{
    uint16_t mask = 0;
    for (int s : segments)
        mask = static_cast<uint16_t>(mask | (1u << s));
    return mask;
}
constexpr uint16_t kSegmentsAll = 0x1FF;

// Sets the height of every segment in mask to 0xFFFF.
void TrackBlockSegments(uint16_t mask);
// Segments in mask get height with slope byte 0x20 (blocked when height is 0xFFFF).
void TrackSetSegmentsFlat(uint16_t mask, int height);
// Raises the general support height (slot 9) to height + clearance; 0xFFFF
// when that sum is 0xFFFF.
void TrackRaiseGeneralSupport(int height, int clearance);
// The colour word of a TrackColour index.
uint32_t TrackColourWord(uint8_t colour);

// ---- Rows ------------------------------------------------------------------------------

enum class TrackImageCall : uint8_t {
    None,     // no image
    WithBox,  // PaintAddImageWithBox at image offset (ox, oy)
    Plain,    // PaintAddImage: the box starts at the image offset
    Child,    // PaintAddImageAsChild
};

// One image of a tile: the colour word by TrackColour index, the image
// number, offsets and lengths in the painter's frame.
struct TrackImage {
    TrackImageCall call;
    uint8_t colour;
    uint16_t image;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    int8_t z;             // added to the height
    uint8_t attachTarget; // 1: the struct becomes the block supports' top parent
};

enum class TrackSupport : uint8_t {
    None,
    Post,           // PaintSupportPost (h, segment, type, S, extra)
    PostCheckered,  // PaintSupportPostCheckered
    Blocks,         // PaintSupportBlocks (h, style, S, 0)
    BlocksThird,    // PaintSupportBlocks (h, style, W3, 0)
    BlocksAbove16,  // PaintSupportBlocksAboveBase (h + 16, style, S, 0)
};

constexpr uint8_t kTrackNoTunnel = 0xFF;
struct TrackTunnel {
    uint8_t side = kTrackNoTunnel; // 0 or 1
    uint8_t type = 0;
    int8_t offset = 0;
};

// One tile of a piece in one direction, painted in this order: images,
// support, blocked segments, tunnels, general support height.
struct TrackTileRow {
    TrackImage images[2];
    TrackSupport support;
    uint8_t supportArg;     // post: segment; blocks: style
    uint8_t supportType;    // post: support type
    uint16_t postExtra;     // 16-bit, a negative extra as its complement
    uint16_t blocked;       // segment mask
    TrackTunnel tunnels[2];
    uint8_t clearance;      // 0 leaves the general support height alone
    uint8_t chainOffset;    // added to every image number of a chain-lift element
    uint8_t altOffset;      // added when element byte 1 bit 5 is set
};

// A piece: rows by direction, then sequence.
template <size_t N>
struct TrackPieceRows {
    std::array<TrackTileRow, 4 * N> rows;
    static constexpr size_t kSequences = N;
    constexpr const TrackTileRow& At(int direction, int sequence) const { return rows[(direction & 3) * N + sequence]; }
};

// Paints one row.
void TrackPaintRow(const TrackTileRow& row, const MapElement* element, int height);

// The painter of a piece's rows: sequences at or beyond the tile count draw nothing.
template <const auto& Piece>
void TrackPaintPiece(const MapElement* element, int direction, int height, int sequence)
{
    using P = std::remove_cvref_t<decltype(Piece)>;
    if (sequence < 0 || static_cast<size_t>(sequence) >= P::kSequences)
        return;
    TrackPaintRow(Piece.At(direction, sequence), element, height);
}
// The group of a row piece: one painter serves all four directions.
template <const auto& Piece>
constexpr TrackPaintGroup kTrackRowGroup = {{TrackPaintPiece<Piece>, TrackPaintPiece<Piece>, TrackPaintPiece<Piece>,
                                             TrackPaintPiece<Piece>}};

// A painter that dispatches by sequence into a table of painters (bounded).
template <const auto& Table>
void TrackSequenceDispatcher(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence >= 0 && static_cast<size_t>(sequence) < Table.size())
        Table[static_cast<size_t>(sequence)](element, direction, height, sequence);
}

// The group of track types a ride type does not draw, and a ride type's map
// with that group in every entry, for the drawn entries to be set.
constexpr TrackPaintGroup kTrackEmptyGroup = {{TrackPaintEmpty, TrackPaintEmpty, TrackPaintEmpty, TrackPaintEmpty}};
template <size_t Count>
constexpr std::array<const TrackPaintGroup*, Count> TrackEmptyMap()
{
    std::array<const TrackPaintGroup*, Count> map{};
    for (auto& group : map)
        group = &kTrackEmptyGroup;
    return map;
}
// The map of a ride type that draws one piece, its last track type.
template <size_t Count>
constexpr std::array<const TrackPaintGroup*, Count> TrackOnePieceMap(const TrackPaintGroup* piece)
{
    auto map = TrackEmptyMap<Count>();
    map[Count - 1] = piece;
    return map;
}
// One painter for all four directions.
constexpr TrackPaintGroup TrackSameGroup(TrackPiecePainter painter) { return {{painter, painter, painter, painter}}; }

// ---- Builders --------------------------------------------------------------------------

// Rows of a piece that draws, in direction d and sequence s, what the owner
// draws in direction (d + turn) mod 4 and sequence order[s].
template <size_t N>
constexpr TrackPieceRows<N> TrackReuse(const TrackPieceRows<N>& owner, int turn, const std::array<uint8_t, N>& order)
{
    TrackPieceRows<N> piece{};
    for (int d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s)
            piece.rows[d * N + s] = owner.At((d + turn) & 3, order[s]);
    return piece;
}
// A one-tile piece run the other way: the owner turned by turn (two for a reverse).
constexpr TrackPieceRows<1> TrackTurned(const TrackPieceRows<1>& owner, int turn)
{
    return TrackReuse<1>(owner, turn, {{0}});
}
// Directions 2 and 3 draw what 0 and 1 draw.
template <size_t N>
constexpr TrackPieceRows<N> TrackPairDirections(const TrackPieceRows<N>& owner)
{
    TrackPieceRows<N> piece = owner;
    for (size_t s = 0; s < N; ++s) {
        piece.rows[2 * N + s] = owner.At(0, static_cast<int>(s));
        piece.rows[3 * N + s] = owner.At(1, static_cast<int>(s));
    }
    return piece;
}
// Sequence orders of mirrored and reversed pieces.
constexpr std::array<uint8_t, 4> kTrackOrderQuarter = {{3, 1, 2, 0}};
constexpr std::array<uint8_t, 5> kTrackOrderEighth = {{4, 2, 3, 1, 0}};
constexpr std::array<uint8_t, 7> kTrackOrderSeven = {{6, 4, 5, 3, 1, 2, 0}};

// A half turn from quarter runs of R tiles: direction d is run d then run
// d + 1; a reversed half turn reads run d + 1 then run d, each in order.
template <size_t R>
constexpr TrackPieceRows<2 * R> TrackHalfTurn(const std::array<std::array<TrackTileRow, R>, 4>& runs, bool reversed,
                                              const std::array<uint8_t, R>& order)
{
    TrackPieceRows<2 * R> piece{};
    for (int d = 0; d < 4; ++d) {
        const auto& first = runs[reversed ? (d + 1) & 3 : d];
        const auto& second = runs[reversed ? d : (d + 1) & 3];
        for (size_t s = 0; s < R; ++s) {
            piece.rows[d * 2 * R + s] = first[reversed ? order[s] : s];
            piece.rows[d * 2 * R + R + s] = second[reversed ? order[s] : s];
        }
    }
    return piece;
}

// Image shorthands.
constexpr TrackImage TrackBoxImage(uint8_t colour, uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx,
                                   int8_t by, int8_t bz)
{
    return {TrackImageCall::WithBox, colour, image, 0, 0, lx, ly, lz, bx, by, bz, 0, 0};
}
constexpr TrackImage TrackPlainImage(uint8_t colour, uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly,
                                     uint8_t lz)
{
    return {TrackImageCall::Plain, colour, image, ox, oy, lx, ly, lz, 0, 0, 0, 0, 0};
}
constexpr TrackTunnel kNoTunnel = {kTrackNoTunnel, 0, 0};

// ---- The station painter ---------------------------------------------------------------

// Images of one station piece in one direction (shared by the ride types that
// use the station scheme).
struct TrackStationImages {
    uint16_t backBeside;   // back rail beside the entrance or exit
    uint16_t backOther;    // back rail elsewhere
    uint16_t front;
    uint16_t edge;         // platform edge
    uint16_t cap;          // end cap; 0 none
    int8_t capX, capY;
    uint8_t capLx, capLy;
};
// By station track type 1-3 (index 0-2) and direction.
extern const std::array<std::array<TrackStationImages, 4>, 3> kTrackStationImages;

// What differs between the ride types that use the scheme.
struct TrackStationStyle {
    uint8_t baseLz;           // base and track box heights
    uint16_t trackImage[2];   // by axis (directions 0/2, 1/3), station types 2 and 3
    uint16_t endImage[2];     // track type 1
    uint8_t endAltOffset;     // added to the end image when element byte 1 bit 5 is set
    bool endRailBit7;         // element byte 5 bit 7 adds 2 to the end piece's rails (directions 0, 3)
};
void TrackPaintStation(const TrackStationStyle& style, const MapElement* element, int direction, int height);

// True when the tile one step beyond the fence edge (step k of the packed
// tile steps from the current tile) is the entrance or exit of the element's station.
bool TrackStationBesideEntrance(const MapElement* element, int k);

// ---- The flat-ride scheme -----------------------------------------------------------------

// The ride's first vehicle (null when the trains do not exist, the index is
// none or the entity is not a vehicle).
const Entity* FlatRideVehicle(const RideRecord& ride);
const RideRecord* TrackElementRide(const MapElement* element);
// The image base of the ride's vehicles (ride object byte 50); 0 with no object.
uint32_t FlatRideImageBase(const RideRecord& ride);
// Tile position of a flat-ride sequence in a direction: R applied direction
// times to the direction-0 position, R(i, j) = (j, shift - i).
struct FlatRideTile {
    int8_t i, j;
};
constexpr FlatRideTile FlatRideRotate(FlatRideTile t, int direction, int shift)
{
    for (int n = 0; n < (direction & 3); ++n)
        t = {t.j, static_cast<int8_t>(shift - t.i)};
    return t;
}
// The fences and floor of a flat-ride tile on a square from lo to hi; the
// back fences are left out beside the station's entrance or exit.
void FlatRidePaintFences(const MapElement* element, int height, FlatRideTile tile, int lo, int hi);
// Corner segments at h + 2 on the square's corner tiles, every other segment blocked.
void FlatRideSetSegments(int height, FlatRideTile tile, int lo, int hi);
// Saves the interaction record and names the vehicle in it while alive.
class FlatRideInteraction {
public:
    explicit FlatRideInteraction(const Entity* vehicle);
    ~FlatRideInteraction();
    FlatRideInteraction(const FlatRideInteraction&) = delete;
    FlatRideInteraction& operator=(const FlatRideInteraction&) = delete;

private:
    uint8_t m_kind;
    int16_t m_x, m_y;
    void* m_pThing;
};
// Structure colour words from colour scheme 0: A (main, supports), Bc (main,
// additional), V (first vehicle colours); all three the third colour word
// for a preview or highlighted element.
struct FlatRideColours {
    uint32_t a, bc, v;
};
FlatRideColours FlatRideColoursOf(const RideRecord& ride);
// Rider colour word of a pair of seats (remap on, two colours).
constexpr uint32_t FlatRideRiderPairColour(uint8_t first, uint8_t second)
{
    return 0xA0000000u | static_cast<uint32_t>(first & 0x1F) << 19 | static_cast<uint32_t>(second & 0x1F) << 24;
}
// Sets the sticky box offset and its absolute base z.
void FlatRideSetStickyBox(int x, int y, int z);
// Zoom of the current draw target (0 with none).
int TrackPaintZoom();
