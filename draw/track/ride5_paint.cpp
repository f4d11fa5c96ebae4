// Ride type 5: a track standing on block supports, with a plate in the
// supports colour under the track wherever blocks were drawn. Stations,
// the flat piece, one-tile slopes (their blocks end in a top piece fitted to
// the slope), seven-tile and four-tile quarter turns, lateral shifts, turns
// between straight and diagonal, and diagonal pieces, level and sloped. The
// descending slopes, the left turns and directions 2 and 3 of the shifts are
// drawn as their twins.
//
// Sections: plates and tiles; stations, flat piece and slopes; turns and
// shifts; turns to and from the diagonal; diagonal pieces; the map.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr TrackTunnel Tn(uint8_t side, uint8_t type, int8_t offset = 0) { return TrackTn(side, type, offset); }
constexpr uint16_t Segs(std::initializer_list<int> segments) { return TrackSegments(segments); }
constexpr uint16_t kAll = kSegmentsAll;

// ---- Plates and tiles ----------------------------------------------------------------------

// The plate under the track by block style: the whole tile along x (0) and
// along y (1), one quarter each (2 to 5).
constexpr uint16_t kPlates[6] = {3427, 3428, 3433, 3434, 3435, 3436};
// A plate drawn alone: its lengths and box by style.
constexpr TrackImage PlateAlone(int style, int8_t z)
{
    constexpr int8_t kBoxX[6] = {0, 0, 0, 0, 16, 16};
    constexpr int8_t kBoxY[6] = {0, 0, 0, 16, 16, 0};
    const uint8_t length = style < 2 ? 32 : 16;
    TrackImage image = TrackBoxImage(T::Supports, kPlates[style], length, length, 1, kBoxX[style], kBoxY[style], 0);
    image.z = z;
    image.flags = kTrackImageSupported;
    return image;
}

// What a tile draws.
enum class Kind : uint8_t {
    Empty,        // no image
    OnSupports,   // blocks, then the image on them with the style's plate
    OnBlocks,     // blocks, then the image with a box of its own, no plate
    ImageOnly,    // the image with a box, no supports
    PlainOnly,    // the image with its box at the image offset, no supports
    PlateOnly,    // blocks, then the plate alone when they drew
};
// A tile's kind, image, supports and marks.
struct Tile {
    Kind kind;
    uint16_t image;
    int8_t style;        // blocks style; -1 none
    bool aboveBase;      // PaintSupportBlocksAboveBase
    int8_t s;            // the blocks' height above the track
    int8_t p;            // the plate's height above the image
    uint16_t plate;      // 0: the style's own
    int8_t tunnel;       // side with tunnel type 6; -1 none
    bool noClearance;
};
// Where a tile's image lies: offset, lengths, box offset, and the segments it marks.
struct Place {
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by, bz;
    uint16_t blocked;
};

constexpr Tile Empty(bool clearance = true) { return {Kind::Empty, 0, -1, false, 0, 0, 0, -1, !clearance}; }
constexpr Tile On(uint16_t image, int style, int tunnel = -1)
{
    return {Kind::OnSupports, image, static_cast<int8_t>(style), false, 0, 0, 0, static_cast<int8_t>(tunnel), false};
}
constexpr Tile OnPlate(uint16_t image, int style, uint16_t plate, int tunnel = -1)
{
    Tile t = On(image, style, tunnel);
    t.plate = plate;
    return t;
}
constexpr Tile OnBlocks(uint16_t image, int style)
{
    return {Kind::OnBlocks, image, static_cast<int8_t>(style), false, 0, 0, 0, -1, false};
}
constexpr Tile Only(uint16_t image, bool clearance = true)
{
    return {Kind::ImageOnly, image, -1, false, 0, 0, 0, -1, !clearance};
}
constexpr Tile Plain(uint16_t image) { return {Kind::PlainOnly, image, -1, false, 0, 0, 0, -1, false}; }
constexpr Tile Plate(int style, int s = 0, bool aboveBase = false)
{
    return {Kind::PlateOnly, 0, static_cast<int8_t>(style), aboveBase, static_cast<int8_t>(s), 0, 0, -1, false};
}
// The diagonals' raised tiles: blocks to H + s (above the base when asked), the plate raised by p.
constexpr Tile Raised(Tile t, int s, int p, bool aboveBase)
{
    t.s = static_cast<int8_t>(s);
    t.p = static_cast<int8_t>(p);
    t.aboveBase = aboveBase;
    return t;
}

constexpr TrackTileRow Row(const Tile& t, const Place& at, uint8_t clearance)
{
    TrackTileRow row{};
    row.order = TrackRowOrder::SupportsFirst;
    if (t.style >= 0)
        row.supports[0] = t.aboveBase ? TrackBlocksAboveBase(static_cast<uint8_t>(t.style), t.s)
                                      : TrackBlocks(static_cast<uint8_t>(t.style), 0, t.s);
    TrackImage image = TrackAt(TrackBoxImage(T::Track, t.image, at.lx, at.ly, at.lz, at.bx, at.by, at.bz), at.ox, at.oy);
    switch (t.kind) {
    case Kind::Empty:
        break;
    case Kind::OnSupports:
        image.call = TrackImageCall::OnSupports;
        image.plate = t.plate != 0 ? t.plate : kPlates[t.style];
        image.plateZ = t.p;
        row.images[0] = image;
        break;
    case Kind::OnBlocks:
    case Kind::ImageOnly:
        row.images[0] = image;
        break;
    case Kind::PlainOnly:
        row.images[0] = TrackPlainImage(T::Track, t.image, at.ox, at.oy, at.lx, at.ly, at.lz);
        break;
    case Kind::PlateOnly:
        row.images[0] = PlateAlone(t.style, t.s);
        break;
    }
    row.blocked = at.blocked;
    if (t.tunnel >= 0)
        row.tunnels[0] = Tn(static_cast<uint8_t>(t.tunnel), 6);
    row.clearance = t.noClearance ? 0 : clearance;
    return row;
}
template <size_t N>
constexpr TrackPieceRows<N> Piece(const std::array<Tile, 4 * N>& tiles, const std::array<Place, 4 * N>& places,
                                  uint8_t clearance)
{
    TrackPieceRows<N> piece{};
    for (size_t i = 0; i < tiles.size(); ++i)
        piece.rows[i] = Row(tiles[i], places[i], clearance);
    return piece;
}
constexpr Place P(int ox, int oy, int lx, int ly, int lz, int bx, int by, uint16_t blocked = kAll)
{
    return {static_cast<int8_t>(ox), static_cast<int8_t>(oy), static_cast<uint8_t>(lx), static_cast<uint8_t>(ly),
            static_cast<uint8_t>(lz), static_cast<int8_t>(bx), static_cast<int8_t>(by), 0, blocked};
}
constexpr Place kNowhere = {0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Place Marks(uint16_t blocked) { return {0, 0, 0, 0, 0, 0, 0, 0, blocked}; }

// ---- Stations, flat piece and slopes -------------------------------------------------------

// Blocks under a floor in the third colour word, the track chained to it;
// edges 7 and platform 9 above the track; a clearance of 30.
constexpr TrackStationScheme Station()
{
    TrackPieceRows<1> front{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        TrackTileRow& row = front.rows[d];
        row.order = TrackRowOrder::SupportsFirst;
        row.supports[0] = TrackBlocks(alongY ? 1 : 0);
        row.images[0] = TrackRaised(alongY ? TrackBoxImage(T::Third, kTrackStationPlates[1], 28, 32, 3, 2, 0, 2)
                                           : TrackBoxImage(T::Third, kTrackStationPlates[0], 32, 28, 3, 0, 2, 2), -2);
        row.images[1] = alongY ? TrackAt(TrackBoxImage(T::Track, 23443, 20, 32, 3, 0, 0, 0), 6, 0)
                               : TrackAt(TrackBoxImage(T::Track, 23442, 32, 20, 3, 0, 0, 0), 0, 6);
        row.images[1].call = TrackImageCall::Child;
        row.blocked = kAll;
        row.tunnels[0] = Tn(alongY ? 1 : 0, 6);
    }
    return TrackStationSchemeOf(front, front, 7, 9, 30);
}
constexpr TrackStationScheme kStation = Station();


// One-tile slopes: the image first, then blocks of its axis ending in a top piece.
struct Slope {
    uint16_t images[4];
    uint8_t topPieces[4];
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
constexpr TrackPieceRows<1> SlopePiece(const Slope& p)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow& row = piece.rows[d];
        row.images[0] = (d & 1) ? TrackAt(TrackBoxImage(T::Track, p.images[d], 25, 32, 3, 3, 0, 0), 2, 0)
                                : TrackAt(TrackBoxImage(T::Track, p.images[d], 32, 25, 3, 0, 3, 0), 0, 2);
        row.supports[0] = TrackBlocks(static_cast<uint8_t>(d & 1), p.topPieces[d]);
        row.blocked = kAll;
        row.tunnels[0] = p.tunnels[d];
        row.clearance = p.clearance;
    }
    return piece;
}
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    // The flat piece: directions 2 and 3 draw as 0 and 1.
    {0, TrackPairDirections(Piece<1>(
        {{On(23380, 0, 0), On(23381, 1, 1), On(23380, 0, 0), On(23381, 1, 1)}},
        {{P(0, 6, 32, 20, 3, 0, 6), P(6, 0, 20, 32, 3, 6, 0), P(0, 6, 32, 20, 3, 0, 6), P(6, 0, 20, 32, 3, 6, 0)}},
        32))},
    {4, SlopePiece({{23418, 23424, 23420, 23425}, {45, 46, 47, 48},
                    {Tn(0, 7, -8), Tn(1, 8, 8), Tn(0, 8, 8), Tn(1, 7, -8)}, 56})},
    {6, SlopePiece({{23419, 23426, 23421, 23427}, {37, 38, 39, 40},
                    {Tn(0, 6), Tn(1, 8), Tn(0, 8), Tn(1, 6)}, 48})},
    {9, SlopePiece({{23423, 23429, 23422, 23428}, {41, 42, 43, 44},
                    {Tn(0, 6, -8), Tn(1, 14, 8), Tn(0, 14, 8), Tn(1, 6, -8)}, 40})},
});

// ---- Turns and shifts ------------------------------------------------------------------------

// Seven-tile quarter turn right (17); 16 is it mirrored.
constexpr auto kLargeTurn = Piece<7>(
    {{
        On(23382, 0, 0), Empty(), On(23383, 4), On(23384, 2), Empty(), On(23385, 4), On(23386, 1, 1),   // direction 0
        On(23387, 1), Empty(), On(23388, 5), On(23389, 3), Empty(), On(23390, 5), On(23391, 0, 0),      // 1
        On(23392, 0), Empty(), On(23393, 2), OnBlocks(23394, 4), Empty(), On(23395, 2), On(23396, 1),   // 2
        On(23397, 1, 1), Empty(), On(23398, 3), On(23399, 5), Empty(), On(23400, 3), On(23401, 0),      // 3
    }},
    {{
        P(0, 2, 32, 32, 3, 0, 2), Marks(Segs({0, 5, 6})), P(0, 16, 32, 16, 3, 0, 16, Segs({2, 3, 4, 6, 7, 8})),
        P(0, 0, 16, 16, 3, 0, 0, Segs({0, 1, 2, 4, 5, 6, 7, 8})), Marks(Segs({0, 5, 6})),
        P(16, 0, 16, 32, 3, 16, 0, Segs({1, 3, 4, 5, 7, 8})), P(2, 0, 32, 32, 3, 2, 0),               // direction 0
        P(2, 0, 32, 32, 3, 2, 0), Marks(Segs({2, 6, 8})), P(16, 0, 16, 34, 3, 16, 0, Segs({1, 3, 4, 5, 7, 8})),
        P(0, 16, 16, 16, 3, 0, 16, Segs({0, 2, 3, 4, 5, 6, 7, 8})), Marks(Segs({2, 6, 8})),
        P(0, 0, 32, 16, 3, 0, 0, Segs({0, 1, 4, 5, 6, 7})), P(0, 2, 32, 27, 3, 0, 2),                  // 1
        P(0, 2, 32, 27, 3, 0, 2), Marks(Segs({3, 7, 8})), P(0, 0, 32, 16, 3, 0, 0, Segs({0, 1, 4, 5, 6, 7})),
        P(16, 16, 16, 16, 3, 16, 16, Segs({1, 2, 3, 4, 5, 6, 7, 8})), Marks(Segs({3, 7, 8})),
        P(0, 0, 16, 32, 3, 0, 0, Segs({0, 2, 4, 5, 6, 8})), P(2, 0, 27, 32, 3, 2, 0),                  // 2
        P(2, 0, 27, 32, 3, 2, 0), Marks(Segs({1, 5, 6})), P(0, 0, 16, 32, 3, 0, 0, Segs({0, 2, 4, 5, 6, 8})),
        P(16, 0, 16, 16, 3, 16, 0, Segs({0, 1, 3, 4, 5, 6, 7, 8})), Marks(Segs({1, 5, 6})),
        P(0, 16, 32, 16, 3, 0, 16, Segs({2, 3, 4, 6, 7, 8})), P(0, 2, 32, 32, 3, 0, 2),                // 3
    }},
    32);

// Lateral shifts (38 left, 39 right) in directions 0 and 1; 2 and 3 read them backwards.
constexpr std::array<Place, 16> ShiftPlaces(bool left)
{
    const Place a = P(0, 0, 32, 26, 3, 0, 0, Segs({0, 1, 4, 5, 6, 7}));
    const Place b = P(0, 6, 32, 26, 3, 0, 6, Segs({2, 3, 4, 6, 7, 8}));
    const Place c = P(0, 0, 26, 32, 3, 0, 0, Segs({0, 2, 4, 5, 6, 8}));
    const Place e = P(6, 0, 26, 32, 3, 6, 0, Segs({1, 3, 4, 5, 7, 8}));
    const Place x = P(0, 2, 32, 27, 3, 0, 2);
    const Place y = P(2, 0, 27, 32, 3, 2, 0);
    return {{x, left ? a : b, left ? b : a, x, y, left ? c : e, left ? e : c, y,
             kNowhere, kNowhere, kNowhere, kNowhere, kNowhere, kNowhere, kNowhere, kNowhere}};
}
constexpr auto kShiftLeft = TrackPairDirectionsReversed(Piece<4>(
    {{On(23406, 0, 0), On(23407, 5), On(23408, 3), On(23409, 0),
      On(23413, 1), On(23412, 2), On(23411, 4), On(23410, 1, 1),
      Empty(), Empty(), Empty(), Empty(), Empty(), Empty(), Empty(), Empty()}},
    ShiftPlaces(true), 32));
constexpr auto kShiftRight = TrackPairDirectionsReversed(Piece<4>(
    {{On(23402, 0, 0), On(23403, 4), On(23404, 2), On(23405, 0),
      On(23417, 1), On(23416, 5), On(23415, 3), On(23414, 1, 1),
      Empty(), Empty(), Empty(), Empty(), Empty(), Empty(), Empty(), Empty()}},
    ShiftPlaces(false), 32));

// Four-tile quarter turn right (43); 42 is it mirrored. Tile 1 marks nothing.
constexpr auto kSmallTurn = Piece<4>(
    {{
        On(23430, 4, 0), Empty(), Plain(23431), On(23432, 4, 1),    // direction 0
        On(23433, 5), Empty(), Plain(23434), On(23435, 5, 0),       // 1
        On(23436, 2), Empty(), Plain(23437), On(23438, 2),          // 2
        On(23439, 3, 1), Empty(), Plain(23440), On(23441, 3),       // 3
    }},
    {{
        P(0, 6, 32, 20, 4, 0, 6), Marks(0), P(16, 16, 16, 16, 4, 16, 16, Segs({3, 4, 7, 8})), P(6, 0, 20, 32, 4, 6, 0),
        P(6, 0, 20, 32, 4, 6, 0, Segs({0, 1, 2, 3, 4, 5, 6, 8})), Marks(0),
        P(16, 0, 16, 16, 4, 16, 0, Segs({1, 4, 5, 7})), P(0, 6, 32, 20, 4, 0, 6),
        P(0, 6, 32, 20, 4, 0, 6), Marks(0), P(0, 0, 16, 16, 4, 0, 0, Segs({0, 4, 5, 6})), P(6, 0, 20, 32, 4, 6, 0),
        P(6, 0, 20, 32, 4, 6, 0), Marks(0), P(0, 16, 16, 16, 4, 0, 16, Segs({2, 4, 6, 8})), P(0, 6, 32, 20, 4, 0, 6),
    }},
    32);

// ---- Turns to and from the diagonal ---------------------------------------------------------

// Every image at offset (0, 0); every tile marks all nine segments.
constexpr Place B(int lx, int ly, int lz, int bx, int by) { return P(0, 0, lx, ly, lz, bx, by); }
constexpr Place kPlateTile = Marks(kAll);

// 133: onto the diagonal to the left; 134: to the right.
constexpr auto kToDiagonalLeft = Piece<5>(
    {{
        On(23460, 0, 0), On(23461, 0), On(23462, 3), Plate(5), On(23463, 1),      // direction 0
        On(23464, 1), On(23465, 1), On(23466, 4), Plate(2), On(23467, 0),         // 1
        On(23468, 0), On(23469, 0), On(23470, 5), Plate(3), On(23471, 1),         // 2
        On(23472, 1, 1), On(23473, 1), On(23474, 2), Plate(4), On(23475, 0),      // 3
    }},
    {{
        B(32, 32, 3, 0, 0), B(32, 16, 3, 0, 0), B(16, 16, 3, 0, 16), kPlateTile, B(30, 30, 1, 0, 0),
        B(32, 32, 3, 0, 0), B(16, 34, 3, 0, 0), B(14, 14, 3, 16, 16), kPlateTile, B(34, 32, 1, 0, 0),
        B(32, 32, 3, 0, 0), B(32, 16, 3, 0, 16), B(16, 16, 3, 16, 0), kPlateTile, B(16, 16, 3, 0, 0),
        B(32, 32, 3, 0, 0), B(16, 32, 3, 16, 0), B(16, 16, 3, 0, 0), kPlateTile, B(32, 32, 1, 0, 0),
    }},
    32);
constexpr auto kToDiagonalRight = Piece<5>(
    {{
        OnPlate(23444, 0, 3428, 0), OnPlate(23445, 0, 3428), On(23446, 2), Plate(4), On(23447, 1),   // direction 0
        On(23448, 1), On(23449, 1), On(23450, 3), Plate(5), On(23451, 0),                            // 1
        On(23452, 0), On(23453, 0), On(23454, 4), Plate(2), On(23455, 1),                            // 2
        On(23456, 1, 1), On(23457, 1), On(23458, 5), Plate(3), On(23459, 0),                         // 3
    }},
    {{
        B(32, 32, 3, 0, 0), B(32, 16, 3, 0, 16), B(16, 16, 3, 0, 0), kPlateTile, B(32, 32, 1, 0, 0),
        B(32, 32, 3, 0, 0), B(16, 32, 3, 16, 0), B(16, 16, 3, 0, 16), kPlateTile, B(16, 16, 3, 0, 0),
        B(32, 32, 3, 0, 0), B(34, 16, 3, 0, 0), B(28, 28, 3, 4, 4), kPlateTile, B(32, 34, 1, 0, 0),
        B(32, 32, 3, 0, 0), B(16, 32, 3, 0, 0), B(16, 16, 3, 16, 0), kPlateTile, B(30, 30, 1, 0, 0),
    }},
    32);
// 135 and 136, from the diagonal back to straight track, show the images of
// 134 and 133 in the reverse order; their first tile has no supports and no clearance.
constexpr auto kFromDiagonalLeft = Piece<5>(
    {{
        Only(23455, false), On(23454, 4), Plate(2), On(23453, 0), On(23452, 0),                          // direction 0
        Only(23459, false), On(23458, 5), Plate(3), On(23457, 1), On(23456, 1, 1),                       // 1
        Only(23447, false), On(23446, 2), Plate(4), OnPlate(23445, 0, 3428), OnPlate(23444, 0, 3428, 0), // 2
        Only(23451, false), On(23450, 3), Plate(5), On(23449, 1), On(23448, 1),                          // 3
    }},
    {{
        B(16, 18, 3, 0, 16), B(28, 28, 3, 4, 4), kPlateTile, B(34, 16, 3, 0, 0), B(32, 32, 3, 0, 0),
        B(14, 14, 3, 16, 16), B(16, 16, 3, 16, 0), kPlateTile, B(16, 32, 3, 0, 0), B(32, 32, 3, 0, 0),
        B(16, 16, 3, 16, 0), B(16, 16, 3, 0, 0), kPlateTile, B(32, 16, 3, 0, 16), B(32, 32, 3, 0, 0),
        B(16, 16, 3, 0, 0), B(16, 16, 3, 0, 16), kPlateTile, B(16, 32, 3, 16, 0), B(32, 32, 3, 0, 0),
    }},
    32); // 135
constexpr auto kFromDiagonalRight = Piece<5>(
    {{
        Only(23475, false), On(23474, 2), Plate(4), On(23473, 1), On(23472, 1, 1),   // direction 0
        Only(23463, false), On(23462, 3), Plate(5), On(23461, 0), On(23460, 0, 0),   // 1
        Only(23467, false), On(23466, 4), Plate(2), On(23465, 1), On(23464, 1),      // 2
        Only(23471, false), On(23470, 5), Plate(3), On(23469, 0), On(23468, 0),      // 3
    }},
    {{
        B(16, 16, 3, 0, 16), B(16, 16, 3, 0, 0), kPlateTile, B(16, 32, 3, 16, 0), B(32, 32, 3, 0, 0),
        B(14, 14, 3, 16, 16), B(16, 16, 3, 0, 16), kPlateTile, B(32, 16, 3, 0, 0), B(32, 32, 3, 0, 0),
        B(18, 16, 3, 16, 0), B(14, 14, 3, 16, 16), kPlateTile, B(16, 34, 3, 0, 0), B(32, 32, 3, 0, 0),
        B(16, 16, 3, 0, 0), B(16, 16, 3, 16, 0), kPlateTile, B(32, 16, 3, 0, 16), B(32, 32, 3, 0, 0),
    }},
    32); // 136

// ---- Diagonal pieces -----------------------------------------------------------------------

// Tile 0 draws nothing but in direction 3 (the image alone) and sets no
// clearance; every tile marks all nine segments. The image lies at (-16,
// -16), 32 x 32 x 3, its box z given by the tile.
constexpr TrackPieceRows<4> Diagonal(const std::array<Tile, 16>& tiles, const std::array<int8_t, 16>& boxZ,
                                     uint8_t clearance)
{
    std::array<Place, 16> places{};
    for (size_t i = 0; i < places.size(); ++i) {
        places[i] = P(-16, -16, 32, 32, 3, -16, -16);
        places[i].bz = boxZ[i];
    }
    return Piece<4>(tiles, places, clearance);
}
constexpr Tile kNothing = Empty(false);

// The level diagonal and the gentle ones that rise 8 over it, by their four images.
constexpr TrackPieceRows<4> LevelDiagonal(const std::array<uint16_t, 4>& images, uint8_t clearance)
{
    return Diagonal({{
                        kNothing, On(images[0], 2), Plate(4), Plate(0),              // direction 0
                        kNothing, Plate(3), Plate(5), On(images[1], 1),              // 1
                        kNothing, Plate(4), On(images[2], 2), Plate(0),              // 2
                        Only(images[3], false), Plate(5), Plate(3), Plate(1),        // 3
                    }},
                    {}, clearance);
}
constexpr auto kDiagonal = LevelDiagonal({23476, 23477, 23478, 23479}, 32);              // 141
constexpr auto kDiagonalGentleToFlat = LevelDiagonal({23480, 23481, 23482, 23483}, 48);  // 144
constexpr auto kDiagonalFlatToGentleDown = LevelDiagonal({23482, 23483, 23480, 23481}, 48); // 153

// The image's box is 8 up on the sloped diagonals (the tiles carrying the
// image: direction 0 tile 1, 1 tile 3, 2 tile 2, 3 tile 0), but for one tile each piece names.
constexpr std::array<int8_t, 16> kRaisedBoxes = {{0, 8, 0, 0, 0, 0, 0, 8, 0, 0, 8, 0, 8, 0, 0, 0}};
// 142 and 147 rise 16 and 8 on the diagonal, with block columns stepped to the slope.
constexpr TrackPieceRows<4> RisingDiagonal(const std::array<uint16_t, 4>& images, bool lowLastTile)
{
    std::array<int8_t, 16> boxes = kRaisedBoxes;
    boxes[7] = 0;
    return Diagonal({{
                        kNothing, Raised(On(images[0], 2), 8, 8, true), Plate(4, 8, true), Plate(0, 8),     // direction 0
                        kNothing, Plate(3, -8, true), Plate(5, -8, true),
                        lowLastTile ? Raised(On(images[1], 1), 0, 8, false) : Raised(On(images[1], 1), 8, 8, false), // 1
                        kNothing, Plate(4, 8, true), Raised(On(images[2], 2), 8, 8, true), Plate(0, 8),     // 2
                        Only(images[3], false), Plate(5, -8, true), Plate(3, -8, true), Plate(1, 8),        // 3
                    }},
                    boxes, 56);
}
constexpr auto kDiagonalGentle = RisingDiagonal({23488, 23489, 23490, 23491}, false);        // 142
constexpr auto kDiagonalFlatToGentle = RisingDiagonal({23484, 23485, 23486, 23487}, true);   // 147

// 148 and 150 fall on the diagonal.
struct Falling {
    uint16_t images[4];
    int8_t s0;            // blocks of direction 0, tiles 1 and 2
    int8_t s2;            // blocks of direction 2, tiles 1 and 2
    int8_t s1Image;       // blocks under the image of direction 1
    int8_t p1Image;       // its plate
};
constexpr TrackPieceRows<4> FallingDiagonal(const Falling& f)
{
    std::array<int8_t, 16> boxes = kRaisedBoxes;
    boxes[1] = 0;
    return Diagonal({{
                        kNothing, Raised(On(f.images[0], 2), f.s0, 8, true), Plate(4, f.s0, true), Plate(0),   // direction 0
                        kNothing, Plate(3, -8, true), Plate(5, -8, true),
                        Raised(On(f.images[1], 1), f.s1Image, f.p1Image, false),                                // 1
                        kNothing, Plate(4, f.s2, true), Raised(On(f.images[2], 2), f.s2, 8, true), Plate(0),   // 2
                        Only(f.images[3], false), Plate(5, -8, true), Plate(3, -8, true), Plate(1, -8),        // 3
                    }},
                    boxes, 56);
}
constexpr auto kDiagonalGentleDown = FallingDiagonal({{23490, 23491, 23488, 23489}, 16, 16, 0, -8});      // 148
constexpr auto kDiagonalGentleDownToFlat = FallingDiagonal({{23486, 23487, 23484, 23485}, 16, 8, -8, -8}); // 150

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide5TrackTypes = 154;
constexpr TrackPaintMap<kRide5TrackTypes> MakeMap()
{
    TrackPaintMap<kRide5TrackTypes> map;
    map.DrawPieces<kOneTiles>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .Draw(38, kTrackRowGroup<kShiftLeft>)
        .Draw(39, kTrackRowGroup<kShiftRight>)
        .Draw(43, kTrackRowGroup<kSmallTurn>)
        .Draw(133, kTrackRowGroup<kToDiagonalLeft>)
        .Draw(134, kTrackRowGroup<kToDiagonalRight>)
        .Draw(135, kTrackRowGroup<kFromDiagonalLeft>)
        .Draw(136, kTrackRowGroup<kFromDiagonalRight>)
        .Draw(141, kTrackRowGroup<kDiagonal>)
        .Draw(142, kTrackRowGroup<kDiagonalGentle>)
        .Draw(144, kTrackRowGroup<kDiagonalGentleToFlat>)
        .Draw(147, kTrackRowGroup<kDiagonalFlatToGentle>)
        .Draw(148, kTrackRowGroup<kDiagonalGentleDown>)
        .Draw(150, kTrackRowGroup<kDiagonalGentleDownToFlat>)
        .Draw(153, kTrackRowGroup<kDiagonalFlatToGentleDown>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide5PaintMap = MakeMap();
constexpr TrackImageRange kRide5Images[] = {
    {23380, 23491},              // the ride type's own pieces
    kTrackStationPlateImages,    // station floors
    {22401, 22414},              // station edges, platform edges and end pieces
    {22419, 22430},
    {3427, 3428},                // plates under the track
    {3433, 3436},
};

} // namespace

const TrackPieceTable kRide5PaintTable = kRide5PaintMap.Table(kRide5Images, std::size(kRide5Images));
