// The shared track painter kernel: a ride type's pieces are constant rows
// (images, supports, blocked segments, tunnels, clearance) that one routine
// paints; multi-tile pieces pick their row by sequence, bounded by the piece's
// tile count. A ride type's map names the group that draws each track type;
// a piece drawn as another piece turned or mirrored names that piece in the
// map (TrackPaintMap::DrawAs), the builders make rows for the rest. Code is
// left for what the rows cannot say: stations, animation, flat-ride
// structures. draw/track/README.md tells how a ride type's painter file and
// its tests are made.
//
// Sections: segment and support helpers; rows; the map; builders; shared
// layouts; the station scheme; image ranges; the flat-ride scheme.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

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
// The element after this one on its tile, read to see what stands on it:
// null when the element is the last of its tile, or when it or the one after
// it lies outside the map's element store (an element painted alone, as the
// construction preview's, has none after it).
const MapElement* TrackNextOnTile(const MapElement* element);
// The colour word of a TrackColour index, or of kTrackColourCombined.
uint32_t TrackColourWord(uint8_t colour);
// A fifth colour word for structures: the supports colour word with the
// track colour word's second colour and remap bit when the track word has
// its remap bit, else the supports colour word alone.
constexpr uint8_t kTrackColourCombined = 4;

// ---- Shared images ---------------------------------------------------------------------

// Pictures many ride types draw, named once; by axis where there are two
// (along x, then along y).
inline constexpr uint16_t kTrackPlateImage = 22471;   // a plain plate over the tile: under track type 114, the generic painter's
inline constexpr uint32_t kTrackPlateOwnColours = 0x20000000u | kTrackPlateImage;   // in colours of its own (a preview's too)
inline constexpr std::array<uint16_t, 2> kTrackStationPlates = {{22465, 22466}};   // the base plate under station track
inline constexpr std::array<uint16_t, 2> kTrackStationFloors = {{22467, 22468}};   // the floor under station track on posts
inline constexpr std::array<uint16_t, 2> kTrackStationNarrowFloors = {{22469, 22470}};   // under raised or hung station track
inline constexpr std::array<uint16_t, 2> kTrackPlatformEdges = {{22409, 22410}};   // the platform edge beside level station track
// The level steel track that ride types 44, 51 and 57 draw alike (and the
// kernel's track type 114): the level piece (its lift chain's pictures 342
// on, 344 in directions 2 and 3), 99, 216 (the stations' end) and the
// station track.
inline constexpr std::array<uint16_t, 2> kTrackSteelLevel = {{17181, 17182}};
inline constexpr std::array<uint16_t, 2> kTrackSteelLevel99 = {{17183, 17184}};
inline constexpr std::array<uint16_t, 2> kTrackSteelLevel216 = {{17185, 17186}};
inline constexpr std::array<uint16_t, 2> kTrackSteelStation = {{17191, 17192}};

// ---- Rows ------------------------------------------------------------------------------

enum class TrackImageCall : uint8_t {
    None,       // no image
    WithBox,    // PaintAddImageWithBox at image offset (ox, oy)
    Plain,      // PaintAddImage: the box starts at the image offset
    Child,      // PaintAddImageAsChild
    OnSupports, // PaintAddImageOnSupports over the row's first support's result, with a plate
    Pair,       // an image pair: the structure layer (WithBox, the track colour word with the supports
                // colour as its primary colour), then image + pair as its child in the track colour word
};

// TrackImage flags.
constexpr uint8_t kTrackImageTopParent = 1; // the struct becomes the block supports' top parent
constexpr uint8_t kTrackImageSupported = 2; // drawn only when the row's first support drew something
constexpr uint8_t kTrackImageKeepBox = 4;   // box arguments 0x7FFFFFFF: the sticky box stays

// One image of a tile: the colour word by TrackColour index, the image
// number, offsets and lengths in the painter's frame. The chain-lift and
// alternate offsets of the row apply to images in the track colour word.
struct TrackImage {
    TrackImageCall call;
    uint8_t colour;
    uint16_t image;
    int8_t ox, oy;
    uint8_t lx, ly, lz;
    int8_t bx, by;
    int16_t bz;
    int8_t z;             // added to the height
    uint8_t flags;        // kTrackImage... bits
    uint16_t plate;       // OnSupports: the plate under the image, in the supports colour word
    int8_t plateZ;        // OnSupports: the plate's height above the image's
    uint16_t pair;        // Pair: the track layer's image number less the structure layer's
};

enum class TrackSupport : uint8_t {
    None,
    Post,            // PaintSupportPost (h + z, arg = segment, type, S, extra)
    PostCheckered,   // PaintSupportPostCheckered
    PostLimited,     // PaintSupportPostLimitedBrace
    Blocks,          // PaintSupportBlocks (h + z, arg = style, S, type = top piece)
    BlocksAboveBase, // PaintSupportBlocksAboveBase
};

// One support call of a tile, always in the supports colour word (S).
struct TrackSupportCall {
    TrackSupport kind;
    uint8_t arg;        // post: segment; blocks: style
    uint8_t type;       // post: support type; blocks: top piece (0 none)
    int8_t z;           // added to the height
    uint16_t extra;     // post: 16-bit, a negative extra as its complement
};
constexpr TrackSupportCall TrackPost(uint8_t segment, uint8_t type, uint16_t extra = 0, int8_t z = 0)
{
    return {TrackSupport::Post, segment, type, z, extra};
}
constexpr TrackSupportCall TrackCheckeredPost(uint8_t segment, uint8_t type, uint16_t extra = 0, int8_t z = 0)
{
    return {TrackSupport::PostCheckered, segment, type, z, extra};
}
constexpr TrackSupportCall TrackLimitedPost(uint8_t segment, uint8_t type, uint16_t extra = 0, int8_t z = 0)
{
    return {TrackSupport::PostLimited, segment, type, z, extra};
}
constexpr TrackSupportCall TrackBlocks(uint8_t style, uint8_t topPiece = 0, int8_t z = 0)
{
    return {TrackSupport::Blocks, style, topPiece, z, 0};
}
constexpr TrackSupportCall TrackBlocksAboveBase(uint8_t style, int8_t z = 0)
{
    return {TrackSupport::BlocksAboveBase, style, 0, z, 0};
}

constexpr uint8_t kTrackNoTunnel = 0xFF;
struct TrackTunnel {
    uint8_t side = kTrackNoTunnel; // 0 or 1, or 2 the vertical entry
    uint8_t type = 0;
    int16_t offset = 0;
    int8_t z = 0;                  // added to the height passed (the offset stays as given)
};

// The order of a row's steps; tunnels and the general support height always
// come last. The order matters to what a support finds in the segments and
// to the order of the paint structs.
enum class TrackRowOrder : uint8_t {
    ImagesFirst,    // images, supports, segments
    SupportsFirst,  // supports, images (some drawn on what the first support drew), segments
    SegmentsFirst,  // images, segments, supports
};

// One tile of a piece in one direction.
struct TrackTileRow {
    TrackImage images[3];
    TrackSupportCall supports[2];
    uint16_t blocked;       // segment mask, set to 0xFFFF
    TrackTunnel tunnels[2];
    uint8_t clearance;      // 0 leaves the general support height alone, unless raiseToHeight
    uint16_t chainOffset;   // added to the track images of a chain-lift element
    uint8_t altOffset;      // added to the track images when element byte 1 bit 5 is set
    TrackRowOrder order;
    bool raiseToHeight;     // with clearance 0: the general support height rises to the height itself
    uint16_t atHeight;      // segment mask set to the height with the flat slope mark, after the blocked ones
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

// Paints a piece's rows: sequences at or beyond the tile count draw nothing.
template <size_t N>
void TrackPaintPieceRows(const TrackPieceRows<N>& piece, const MapElement* element, int direction, int height,
                         int sequence)
{
    if (sequence < 0 || static_cast<size_t>(sequence) >= N)
        return;
    TrackPaintRow(piece.At(direction, sequence), element, height);
}

// The painter of a piece's rows.
template <const auto& Piece>
void TrackPaintPiece(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(Piece, element, direction, height, sequence);
}
// The group of a row piece: one painter serves all four directions.
template <const auto& Piece>
constexpr TrackPaintGroup kTrackRowGroup = {{TrackPaintPiece<Piece>, TrackPaintPiece<Piece>, TrackPaintPiece<Piece>,
                                             TrackPaintPiece<Piece>}};

// A piece whose supports follow the ground: the rows of a tile whose general
// support height lies below the element's height, and those of one where it
// does not (a post standing in the air, or nothing, in place of the blocks).
template <size_t N>
struct TrackGroundPiece {
    TrackPieceRows<N> below;
    TrackPieceRows<N> notBelow;
};
// True when the tile's general support height lies below height.
bool TrackGroundBelow(int height);
template <const auto& Piece>
void TrackPaintGroundPiece(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(TrackGroundBelow(height) ? Piece.below : Piece.notBelow, element, direction, height, sequence);
}
template <const auto& Piece>
constexpr TrackPaintGroup kTrackGroundGroup = {{TrackPaintGroundPiece<Piece>, TrackPaintGroundPiece<Piece>,
                                                TrackPaintGroundPiece<Piece>, TrackPaintGroundPiece<Piece>}};

// A piece drawn in two variants: the normal one, and the inverted one of an
// element whose byte 6 bit 2 is set (the track hung above the cars). Only
// the variant's rows are painted: nothing of the other is drawn first.
template <size_t N>
struct TrackInvertiblePiece {
    TrackPieceRows<N> normal;
    TrackPieceRows<N> inverted;
};
// True when the element is drawn in its inverted variant.
bool TrackElementInverted(const MapElement* element);
template <const auto& Piece>
void TrackPaintInvertiblePiece(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(TrackElementInverted(element) ? Piece.inverted : Piece.normal, element, direction, height,
                        sequence);
}
template <const auto& Piece>
constexpr TrackPaintGroup kTrackInvertibleGroup = TrackSameGroup(TrackPaintInvertiblePiece<Piece>);

// A one-tile piece whose element may carry any sequence: its one row drawn whatever the sequence.
template <const TrackPieceRows<1>& Piece>
void TrackPaintAnySequence(const MapElement* element, int direction, int height, int)
{
    TrackPaintRow(Piece.At(direction, 0), element, height);
}
template <const TrackPieceRows<1>& Piece>
constexpr TrackPaintGroup kTrackAnySequenceGroup = TrackSameGroup(TrackPaintAnySequence<Piece>);

// The same for a piece that is a member of a set of pieces, and for one that
// is an element of an array: clang takes no reference to a part of an object
// as a template argument, so these name the whole object, and the member or
// the place in the array.
template <const auto& Set, auto Member>
void TrackPaintMemberPiece(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(Set.*Member, element, direction, height, sequence);
}
template <const auto& Set, auto Member>
constexpr TrackPaintGroup kTrackMemberRowGroup = {{TrackPaintMemberPiece<Set, Member>, TrackPaintMemberPiece<Set, Member>,
                                                   TrackPaintMemberPiece<Set, Member>, TrackPaintMemberPiece<Set, Member>}};
template <const auto& Pieces, size_t I>
void TrackPaintPieceAt(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(Pieces[I], element, direction, height, sequence);
}
template <const auto& Pieces, size_t I>
constexpr TrackPaintGroup kTrackRowGroupAt = {{TrackPaintPieceAt<Pieces, I>, TrackPaintPieceAt<Pieces, I>,
                                               TrackPaintPieceAt<Pieces, I>, TrackPaintPieceAt<Pieces, I>}};

// The groups of an array of row pieces, by place in the array.
template <const auto& Pieces, size_t... I>
constexpr std::array<const TrackPaintGroup*, sizeof...(I)> TrackRowGroupsOf(std::index_sequence<I...>)
{
    return {{&kTrackRowGroupAt<Pieces, I>...}};
}
template <const auto& Pieces>
inline constexpr auto kTrackRowGroups =
    TrackRowGroupsOf<Pieces>(std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Pieces)>>>());
// The same for an array of pieces drawn in two variants (TrackInvertiblePiece).
template <const auto& Pieces, size_t I>
void TrackPaintInvertiblePieceAt(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceRows(TrackElementInverted(element) ? Pieces[I].inverted : Pieces[I].normal, element, direction,
                        height, sequence);
}
template <const auto& Pieces, size_t I>
constexpr TrackPaintGroup kTrackInvertibleGroupAt = TrackSameGroup(TrackPaintInvertiblePieceAt<Pieces, I>);
template <const auto& Pieces, size_t... I>
constexpr std::array<const TrackPaintGroup*, sizeof...(I)> TrackInvertibleGroupsOf(std::index_sequence<I...>)
{
    return {{&kTrackInvertibleGroupAt<Pieces, I>...}};
}
template <const auto& Pieces>
inline constexpr auto kTrackInvertibleGroups = TrackInvertibleGroupsOf<Pieces>(
    std::make_index_sequence<std::tuple_size_v<std::remove_cvref_t<decltype(Pieces)>>>());

// A ride type's pieces as a table, a row a piece: the track type it draws
// and its rows (TrackPieceRows, TrackInvertiblePiece or TrackGroundPiece,
// one kind a table). TrackPaintMap::DrawPieces draws each.
template <class Piece>
struct TrackTypePiece {
    uint8_t trackType;
    Piece piece;
};
// Such a table, its length counted from its rows.
template <class Piece, size_t N>
constexpr std::array<TrackTypePiece<Piece>, N> TrackTypePieces(TrackTypePiece<Piece> (&&rows)[N])
{
    std::array<TrackTypePiece<Piece>, N> table{};
    for (size_t i = 0; i < N; ++i)
        table[i] = rows[i];
    return table;
}
template <size_t N>
void TrackPaintPieceOf(const TrackPieceRows<N>& piece, const MapElement* element, int direction, int height,
                       int sequence)
{
    TrackPaintPieceRows(piece, element, direction, height, sequence);
}
template <size_t N>
void TrackPaintPieceOf(const TrackInvertiblePiece<N>& piece, const MapElement* element, int direction, int height,
                       int sequence)
{
    TrackPaintPieceRows(TrackElementInverted(element) ? piece.inverted : piece.normal, element, direction, height,
                        sequence);
}
template <size_t N>
void TrackPaintPieceOf(const TrackGroundPiece<N>& piece, const MapElement* element, int direction, int height,
                       int sequence)
{
    TrackPaintPieceRows(TrackGroundBelow(height) ? piece.below : piece.notBelow, element, direction, height, sequence);
}
template <const auto& Pieces, size_t I>
void TrackPaintTablePiece(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintPieceOf(Pieces[I].piece, element, direction, height, sequence);
}
template <const auto& Pieces, size_t I>
constexpr TrackPaintGroup kTrackTablePieceGroup = TrackSameGroup(TrackPaintTablePiece<Pieces, I>);
// The size of an array given as a template argument.
template <const auto& Pieces>
inline constexpr size_t kTrackCountOf = std::tuple_size_v<std::remove_cvref_t<decltype(Pieces)>>;

// A painter that dispatches by sequence into a table of painters (bounded).
template <const auto& Table>
void TrackSequenceDispatcher(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence >= 0 && static_cast<size_t>(sequence) < Table.size())
        Table[static_cast<size_t>(sequence)](element, direction, height, sequence);
}

// One painter for all four directions.
constexpr TrackPaintGroup TrackSameGroup(TrackPiecePainter painter) { return {{painter, painter, painter, painter}}; }

// ---- The map ---------------------------------------------------------------------------

// The group of track types a ride type does not draw.
inline constexpr TrackPaintGroup kTrackEmptyGroup = {{TrackPaintEmpty, TrackPaintEmpty, TrackPaintEmpty, TrackPaintEmpty}};

// Sequence orders of mirrored and reversed pieces.
constexpr std::array<uint8_t, 4> kTrackOrderQuarter = {{3, 1, 2, 0}};
constexpr std::array<uint8_t, 3> kTrackOrderBackwards3 = {{2, 1, 0}};
constexpr std::array<uint8_t, 4> kTrackOrderBackwards4 = {{3, 2, 1, 0}};
constexpr std::array<uint8_t, 7> kTrackOrderBackwards7 = {{6, 5, 4, 3, 2, 1, 0}};
constexpr std::array<uint8_t, 5> kTrackOrderEighth = {{4, 2, 3, 1, 0}};
constexpr std::array<uint8_t, 7> kTrackOrderSeven = {{6, 4, 5, 3, 1, 2, 0}};
// The half helices run backwards: two quarters of four and of seven tiles.
constexpr std::array<uint8_t, 8> kTrackOrderHalfHelixSmall = {{7, 5, 6, 4, 3, 1, 2, 0}};
constexpr std::array<uint8_t, 14> kTrackOrderHalfHelixLarge = {{13, 11, 12, 10, 8, 9, 7, 6, 4, 5, 3, 1, 2, 0}};

// A piece drawn as another piece turned (a mirrored turn, a piece run from
// its other end), sequence s as the owner's order[s] where it has an order.
struct TrackMirror {
    uint8_t piece;
    uint8_t owner;
    uint8_t turn;
    const uint8_t* order;    // null: the sequence passes unchanged
    uint8_t sequences;       // the order's length
};
constexpr TrackMirror TrackMirrorOf(uint8_t piece, uint8_t owner, uint8_t turn) { return {piece, owner, turn, nullptr, 0}; }
template <size_t N>
constexpr TrackMirror TrackMirrorOf(uint8_t piece, uint8_t owner, uint8_t turn, const std::array<uint8_t, N>& order)
{
    return {piece, owner, turn, order.data(), static_cast<uint8_t>(N)};
}
// The mirrored and reversed pieces every ride type draws alike, each as the
// piece it is turned; where either of a pair may be the one with painters,
// both ways stand.
inline constexpr TrackMirror kTrackStandardMirrors[] = {
    // the five-tile turns (seven sequences) and their mirrors
    TrackMirrorOf(16, 17, 1, kTrackOrderSeven), TrackMirrorOf(17, 16, 3, kTrackOrderSeven),
    TrackMirrorOf(22, 23, 1, kTrackOrderSeven), TrackMirrorOf(23, 22, 3, kTrackOrderSeven),
    TrackMirrorOf(36, 35, 1, kTrackOrderSeven), TrackMirrorOf(35, 36, 3, kTrackOrderSeven),
    TrackMirrorOf(34, 37, 1, kTrackOrderSeven), TrackMirrorOf(37, 34, 3, kTrackOrderSeven),
    TrackMirrorOf(223, 222, 1, kTrackOrderSeven), TrackMirrorOf(221, 224, 1, kTrackOrderSeven),
    TrackMirrorOf(224, 221, 3, kTrackOrderSeven), TrackMirrorOf(104, 103, 1, kTrackOrderSeven),
    TrackMirrorOf(102, 105, 1, kTrackOrderSeven), TrackMirrorOf(108, 107, 1, kTrackOrderSeven),
    TrackMirrorOf(106, 109, 1, kTrackOrderSeven), TrackMirrorOf(81, 82, 1, kTrackOrderSeven),
    // the three-tile turns (four sequences)
    TrackMirrorOf(42, 43, 1, kTrackOrderQuarter), TrackMirrorOf(43, 42, 3, kTrackOrderQuarter),
    TrackMirrorOf(44, 45, 1, kTrackOrderQuarter), TrackMirrorOf(48, 47, 1, kTrackOrderQuarter),
    TrackMirrorOf(46, 49, 1, kTrackOrderQuarter), TrackMirrorOf(49, 46, 3, kTrackOrderQuarter),
    TrackMirrorOf(219, 218, 1, kTrackOrderQuarter), TrackMirrorOf(217, 220, 1, kTrackOrderQuarter),
    TrackMirrorOf(178, 181, 1, kTrackOrderQuarter), TrackMirrorOf(180, 179, 1, kTrackOrderQuarter),
    TrackMirrorOf(85, 86, 1, kTrackOrderQuarter),
    // the half helices
    TrackMirrorOf(89, 88, 0, kTrackOrderHalfHelixSmall), TrackMirrorOf(87, 90, 0, kTrackOrderHalfHelixSmall),
    TrackMirrorOf(93, 92, 0, kTrackOrderHalfHelixLarge), TrackMirrorOf(91, 94, 0, kTrackOrderHalfHelixLarge),
    // the turns to and from the diagonal
    TrackMirrorOf(135, 134, 2, kTrackOrderEighth), TrackMirrorOf(136, 133, 3, kTrackOrderEighth),
    TrackMirrorOf(139, 138, 2, kTrackOrderEighth), TrackMirrorOf(140, 137, 3, kTrackOrderEighth),
    // the pieces run from their other end
    TrackMirrorOf(57, 56, 0, kTrackOrderBackwards4), TrackMirrorOf(121, 118, 2, kTrackOrderBackwards4),
    TrackMirrorOf(122, 119, 2, kTrackOrderBackwards4), TrackMirrorOf(192, 191, 0, kTrackOrderBackwards4),
    TrackMirrorOf(60, 59, 1, kTrackOrderBackwards3), TrackMirrorOf(61, 58, 3, kTrackOrderBackwards3),
    TrackMirrorOf(189, 187, 2, kTrackOrderBackwards3), TrackMirrorOf(187, 189, 2, kTrackOrderBackwards3),
    TrackMirrorOf(190, 188, 2, kTrackOrderBackwards3), TrackMirrorOf(188, 190, 2, kTrackOrderBackwards3),
    TrackMirrorOf(195, 194, 1, kTrackOrderBackwards3), TrackMirrorOf(196, 193, 3, kTrackOrderBackwards3),
    TrackMirrorOf(54, 52, 2, kTrackOrderBackwards3), TrackMirrorOf(55, 53, 2, kTrackOrderBackwards3),
    TrackMirrorOf(185, 184, 0, kTrackOrderBackwards7), TrackMirrorOf(186, 183, 0, kTrackOrderBackwards7),
    // the falling diagonals: the rising one turned by two, from its other end
    TrackMirrorOf(148, 142, 2, kTrackOrderBackwards4), TrackMirrorOf(149, 143, 2, kTrackOrderBackwards4),
    TrackMirrorOf(150, 147, 2, kTrackOrderBackwards4), TrackMirrorOf(151, 146, 2, kTrackOrderBackwards4),
    TrackMirrorOf(152, 145, 2, kTrackOrderBackwards4), TrackMirrorOf(153, 144, 2, kTrackOrderBackwards4),
    TrackMirrorOf(171, 170, 2, kTrackOrderBackwards4), TrackMirrorOf(160, 159, 2, kTrackOrderBackwards4),
    TrackMirrorOf(161, 158, 2, kTrackOrderBackwards4), TrackMirrorOf(166, 165, 2, kTrackOrderBackwards4),
    TrackMirrorOf(167, 164, 2, kTrackOrderBackwards4), TrackMirrorOf(168, 163, 2, kTrackOrderBackwards4),
    TrackMirrorOf(169, 162, 2, kTrackOrderBackwards4),
    // one-tile pieces (or pieces drawn whatever their sequence)
    TrackMirrorOf(97, 96, 1), TrackMirrorOf(95, 98, 1), TrackMirrorOf(98, 95, 3),
    TrackMirrorOf(115, 111, 2), TrackMirrorOf(116, 110, 2), TrackMirrorOf(127, 126, 2),
    TrackMirrorOf(51, 50, 3), TrackMirrorOf(251, 250, 1), TrackMirrorOf(252, 249, 3),
    // the banked gentle slopes going down: the ascending piece from its other end
    TrackMirrorOf(229, 228, 2), TrackMirrorOf(230, 227, 2), TrackMirrorOf(231, 226, 2), TrackMirrorOf(232, 225, 2),
    TrackMirrorOf(237, 236, 2), TrackMirrorOf(238, 235, 2), TrackMirrorOf(239, 234, 2), TrackMirrorOf(240, 233, 2),
    TrackMirrorOf(245, 244, 2), TrackMirrorOf(246, 243, 2), TrackMirrorOf(247, 242, 2), TrackMirrorOf(248, 241, 2),
};

// A descending one-tile piece and the ascending piece it is as seen from its
// other end (track types 10 to 15, the bank transitions, the steep
// transitions and the second set's slopes).
struct TrackDescent {
    uint8_t descending;
    uint8_t ascending;
};
constexpr std::array<TrackDescent, 21> kTrackStandardDescents = {{
    {10, 4}, {11, 5}, {12, 9}, {13, 8}, {14, 7}, {15, 6},     // slopes
    {20, 19}, {21, 18}, {28, 27}, {29, 26}, {30, 25}, {31, 24}, {33, 32}, // banks
    {64, 63}, {65, 62},                                       // level to steep
    {75, 69}, {76, 70}, {77, 74}, {78, 73}, {79, 72}, {80, 71}, // the second set's slopes
}};

// A ride type's map of Count track types, made at compile time: every track
// type starts empty (drawn by TrackPaintEmpty); Draw names the group of a
// track type, DrawAs draws one as another. Used as a constexpr variable, whose
// Table() is the ride type's TrackPieceTable.
template <size_t Count>
struct TrackPaintMap {
    std::array<TrackPaintEntry, Count> entries;
    std::array<bool, Count> drawn; // (groups' addresses cannot be compared while the map is made)

    constexpr TrackPaintMap()
        : entries{}
        , drawn{}
    {
        for (TrackPaintEntry& e : entries)
            e = {&kTrackEmptyGroup, 0, 0, nullptr};
    }
    constexpr bool Drawn(int trackType) const { return drawn.at(trackType); }

    constexpr TrackPaintMap& Draw(int trackType, const TrackPaintGroup& group)
    {
        entries.at(trackType) = {&group, 0, 0, nullptr};
        drawn.at(trackType) = true;
        return *this;
    }
    constexpr TrackPaintMap& Draw(std::initializer_list<int> trackTypes, const TrackPaintGroup& group)
    {
        for (int t : trackTypes)
            Draw(t, group);
        return *this;
    }
    // Every entry of another ride type's map that this map has room for, as
    // that map draws it: ride types that share most of their painters.
    template <size_t Other>
    constexpr TrackPaintMap& DrawAsIn(const TrackPaintMap<Other>& other)
    {
        for (size_t t = 0; t < Count && t < Other; ++t) {
            entries[t] = other.entries[t];
            drawn[t] = other.drawn[t];
        }
        return *this;
    }
    // Every piece of tables of TrackTypePiece rows, each drawing its track type.
    template <const auto&... Tables>
    constexpr TrackPaintMap& DrawPieces()
    {
        (DrawPiecesOf<Tables>(std::make_index_sequence<kTrackCountOf<Tables>>()), ...);
        return *this;
    }
    // The pieces of an array of row pieces, drawing track types first, first + 1 and on.
    template <const auto& Pieces>
    constexpr TrackPaintMap& DrawRun(int first)
    {
        const auto& groups = kTrackRowGroups<Pieces>;
        for (size_t i = 0; i < groups.size(); ++i)
            Draw(first + static_cast<int>(i), *groups[i]);
        return *this;
    }
    // The pieces of an array of row pieces, each drawing the track type of a
    // list that runs beside it: track type numbers, or rows with a trackType.
    template <const auto& Pieces, class List>
    constexpr TrackPaintMap& DrawEach(const List& list)
    {
        const auto& groups = kTrackRowGroups<Pieces>;
        if (std::size(list) != groups.size())
            throw "a list of track types as long as its pieces";
        for (size_t i = 0; i < groups.size(); ++i) {
            if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(list[i])>>)
                Draw(list[i], *groups[i]);
            else
                Draw(list[i].trackType, *groups[i]);
        }
        return *this;
    }
    // The track types drawn by nothing again.
    constexpr TrackPaintMap& Erase(std::initializer_list<int> trackTypes)
    {
        for (int t : trackTypes) {
            entries.at(t) = {&kTrackEmptyGroup, 0, 0, nullptr};
            drawn.at(t) = false;
        }
        return *this;
    }
    // trackType in direction d draws what owner draws in direction (d + turn) & 3.
    constexpr TrackPaintMap& DrawAs(int trackType, int owner, int turn)
    {
        const TrackPaintEntry& o = entries.at(owner);
        if (!Drawn(owner))
            throw "the owner of a piece drawn as another must be drawn";
        entries.at(trackType) = {o.group, static_cast<uint8_t>((o.turn + turn) & 3), o.sequences, o.order};
        drawn.at(trackType) = true;
        return *this;
    }
    // ... and sequence s as the owner's sequence order[s].
    template <size_t N>
    constexpr TrackPaintMap& DrawAs(int trackType, int owner, int turn, const std::array<uint8_t, N>& order)
    {
        return DrawAs(TrackMirrorOf(static_cast<uint8_t>(trackType), static_cast<uint8_t>(owner),
                                    static_cast<uint8_t>(turn), order));
    }
    constexpr TrackPaintMap& DrawAs(const TrackMirror& m)
    {
        if (m.order == nullptr)
            return DrawAs(m.piece, m.owner, m.turn);
        const TrackPaintEntry& o = entries.at(m.owner);
        if (!Drawn(m.owner) || o.order != nullptr)
            throw "a piece drawn in another order must be drawn as a piece with painters of its own";
        entries.at(m.piece) = {o.group, static_cast<uint8_t>((o.turn + m.turn) & 3), m.sequences, m.order};
        drawn.at(m.piece) = true;
        return *this;
    }
    // Every standard mirror not drawn yet whose owner is drawn, drawn as
    // its owner (kTrackStandardMirrors, in its order).
    constexpr TrackPaintMap& StandardMirrors()
    {
        for (const TrackMirror& m : kTrackStandardMirrors)
            if (m.piece < Count && m.owner < Count && Drawn(m.owner) && !Drawn(m.piece))
                DrawAs(m);
        return *this;
    }

private:
    template <const auto& Pieces, size_t... I>
    constexpr TrackPaintMap& DrawPiecesOf(std::index_sequence<I...>)
    {
        for (size_t i = 0; i < sizeof...(I); ++i)
            for (size_t j = 0; j < i; ++j)
                if (Pieces[i].trackType == Pieces[j].trackType)
                    throw "a table of pieces names a track type twice";
        (Draw(Pieces[I].trackType, kTrackTablePieceGroup<Pieces, I>), ...);
        return *this;
    }

public:
    // Every standard descent not drawn yet whose ascending piece is drawn:
    // drawn as the ascending piece turned by two.
    constexpr TrackPaintMap& StandardDescents()
    {
        for (const TrackDescent& d : kTrackStandardDescents)
            if (d.ascending < Count && d.descending < Count && Drawn(d.ascending) && !Drawn(d.descending))
                DrawAs(d.descending, d.ascending, 2);
        return *this;
    }
    constexpr TrackPieceTable Table(const TrackImageRange* images, size_t ranges) const
    {
        return {entries.data(), static_cast<uint16_t>(Count), images, static_cast<uint8_t>(ranges)};
    }
};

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
// Directions 2 and 3 draw the tiles of directions 0 and 1 in reverse order.
template <size_t N>
constexpr TrackPieceRows<N> TrackPairDirectionsReversed(const TrackPieceRows<N>& owner)
{
    TrackPieceRows<N> piece = owner;
    for (size_t s = 0; s < N; ++s) {
        piece.rows[2 * N + s] = owner.At(0, static_cast<int>(N - 1 - s));
        piece.rows[3 * N + s] = owner.At(1, static_cast<int>(N - 1 - s));
    }
    return piece;
}
// The rows of a piece as four runs, run q being direction q's rows.
template <size_t N>
constexpr std::array<std::array<TrackTileRow, N>, 4> TrackRuns(const TrackPieceRows<N>& piece)
{
    std::array<std::array<TrackTileRow, N>, 4> runs{};
    for (int q = 0; q < 4; ++q)
        for (size_t s = 0; s < N; ++s)
            runs[q][s] = piece.At(q, static_cast<int>(s));
    return runs;
}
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
// The four half turns of a ride type whose half turns are two quarters each
// (track types 87 to 90 on four-tile quarters, 91 to 94 on seven-tile ones),
// from the runs of its climbing and its falling quarter (TrackRuns): the
// falling one read from its far end (87, 91), the climbing one (88, 92), it
// read from its far end (89, 93), the falling one (90, 94).
template <size_t R>
constexpr std::array<TrackTypePiece<TrackPieceRows<2 * R>>, 4> TrackHalfTurns(
    const std::array<std::array<TrackTileRow, R>, 4>& climbing, const std::array<std::array<TrackTileRow, R>, 4>& falling)
{
    static_assert(R == 4 || R == 7, "half turns are made of four-tile or seven-tile quarters");
    constexpr uint8_t first = R == 4 ? 87 : 91;
    std::array<uint8_t, R> order{};
    if constexpr (R == 4)
        order = kTrackOrderQuarter;
    else
        order = kTrackOrderSeven;
    return {{
        {first, TrackHalfTurn(falling, true, order)},
        {static_cast<uint8_t>(first + 1), TrackHalfTurn(climbing, false, order)},
        {static_cast<uint8_t>(first + 2), TrackHalfTurn(climbing, true, order)},
        {static_cast<uint8_t>(first + 3), TrackHalfTurn(falling, false, order)},
    }};
}
// A half helix from the rows of a quarter turn of N tiles (direction q its
// quarter q): direction d is quarter d, then quarter d + 1. The quarters'
// ends post with extras and push tunnels at offsets of their own (the one
// end 8 higher than the other); the helix blocks segments of its own.
template <size_t N>
constexpr TrackPieceRows<2 * N> TrackHalfHelix(TrackPieceRows<N> quarters, const std::array<uint16_t, 4 * N>& blocked,
                                               uint16_t firstExtra, uint16_t lastExtra, int16_t firstOffset,
                                               int16_t lastOffset)
{
    for (size_t i = 0; i < 4 * N; ++i) {
        TrackTileRow& row = quarters.rows[i];
        const bool first = i % N == 0;
        row.blocked = blocked[i];
        if (row.supports[0].kind != TrackSupport::None)
            row.supports[0].extra = first ? firstExtra : lastExtra;
        if (row.tunnels[0].side != kTrackNoTunnel)
            row.tunnels[0].offset = first ? firstOffset : lastOffset;
    }
    return TrackHalfTurn(TrackRuns(quarters), false, std::array<uint8_t, N>{});
}

// Rows drawn again with another ride type's pictures, laid out alike: each
// run of image numbers moved to where the other ride type's run of the same
// pieces begins, every post of another support type, the tunnel types of the
// tile sides moved by a table (the vertical entry keeps its type), and a
// lift chain's offset, where a row has one, replaced.
struct TrackImageRun {
    uint16_t first, last;   // the image numbers of the rows
    uint16_t to;            // where the other ride type's run begins
};
struct TrackTunnelMove {
    uint8_t from, to;
};
struct TrackRestyle {
    const TrackImageRun* runs;
    size_t runCount;
    uint8_t postType;
    std::array<TrackTunnelMove, 4> tunnels;
    uint16_t chainOffset;
};
constexpr uint16_t TrackRestyledImage(const TrackRestyle& style, uint16_t image)
{
    for (size_t i = 0; i < style.runCount; ++i) {
        const TrackImageRun& r = style.runs[i];
        if (image >= r.first && image <= r.last)
            return static_cast<uint16_t>(r.to + (image - r.first));
    }
    throw "a picture that the other ride type has no run for";
}
template <size_t N>
constexpr TrackPieceRows<N> TrackRestyled(TrackPieceRows<N> piece, const TrackRestyle& style)
{
    for (TrackTileRow& row : piece.rows) {
        for (TrackImage& image : row.images)
            if (image.call != TrackImageCall::None)
                image.image = TrackRestyledImage(style, image.image);
        for (TrackSupportCall& support : row.supports)
            if (support.kind != TrackSupport::None)
                support.type = style.postType;
        for (TrackTunnel& tunnel : row.tunnels)
            if (tunnel.side == 0 || tunnel.side == 1)
                for (const TrackTunnelMove& move : style.tunnels)
                    if (tunnel.type == move.from) {
                        tunnel.type = move.to;
                        break;
                    }
        if (row.chainOffset != 0)
            row.chainOffset = style.chainOffset;
    }
    return piece;
}

// Image shorthands.
constexpr TrackImage TrackBoxImage(uint8_t colour, uint16_t image, uint8_t lx, uint8_t ly, uint8_t lz, int8_t bx,
                                   int8_t by, int16_t bz)
{
    return {TrackImageCall::WithBox, colour, image, 0, 0, lx, ly, lz, bx, by, bz, 0, 0, 0, 0, 0};
}
constexpr TrackImage TrackPlainImage(uint8_t colour, uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly,
                                     uint8_t lz)
{
    return {TrackImageCall::Plain, colour, image, ox, oy, lx, ly, lz, 0, 0, 0, 0, 0, 0, 0, 0};
}
// An image pair (TrackImageCall::Pair) in the track colour word: the
// structure layer image, its track layer image + pair.
constexpr TrackImage TrackPairImage(uint16_t image, uint16_t pair, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly,
                                    uint8_t lz, int8_t bx, int8_t by, int16_t bz)
{
    return {TrackImageCall::Pair, TrackColour::Track, image, ox, oy, lx, ly, lz, bx, by, bz, 0, 0, 0, 0, pair};
}
// The track image of a piece along the painter's x axis (directions 0, 2) or
// y axis (1, 3): 32 x 20 (20 x 32) boxed 6 in across the track, box z bz,
// raised by z.
constexpr TrackImage TrackAlongImage(int direction, uint16_t image, uint8_t lz = 4, int16_t bz = 0, int8_t z = 0)
{
    TrackImage i = (direction & 1) ? TrackBoxImage(TrackColour::Track, image, 20, 32, lz, 6, 0, bz)
                                   : TrackBoxImage(TrackColour::Track, image, 32, 20, lz, 0, 6, bz);
    i.z = z;
    return i;
}
// The same image raised by z, or at the image offset (ox, oy).
constexpr TrackImage TrackRaised(TrackImage image, int8_t z)
{
    image.z = z;
    return image;
}
constexpr TrackImage TrackAt(TrackImage image, int8_t ox, int8_t oy)
{
    image.ox = ox;
    image.oy = oy;
    return image;
}
constexpr TrackTunnel TrackTn(uint8_t side, uint8_t type, int16_t offset = 0) { return {side, type, offset}; }
constexpr TrackTunnel kNoTunnel = {kTrackNoTunnel, 0, 0};

// ---- The standard one-tile pieces ------------------------------------------------------

// The segments a piece along the painter's x axis (directions 0, 2) or y
// axis (1, 3) covers: the centre and the two ends.
constexpr uint16_t TrackSegmentsAlong(int direction)
{
    return (direction & 1) ? TrackSegments({4, 5, 8}) : TrackSegments({4, 6, 7});
}

// What the level and sloped one-tile pieces share whatever the ride type:
// the tunnel each direction pushes and the clearance.
struct TrackStandardShape {
    TrackTunnel tunnels[4];
    uint8_t clearance;
};
inline constexpr TrackStandardShape kTrackShapeLevel = {
    {TrackTn(0, 0, 0), TrackTn(1, 0, 0), TrackTn(0, 0, 0), TrackTn(1, 0, 0)}, 32};        // 0 and its like
inline constexpr TrackStandardShape kTrackShapeLevelTunnel6 = {
    {TrackTn(0, 6, 0), TrackTn(1, 6, 0), TrackTn(0, 6, 0), TrackTn(1, 6, 0)}, 32};        // 0 with tunnel type 6
inline constexpr TrackStandardShape kTrackShapeGentle = {
    {TrackTn(0, 1, -8), TrackTn(1, 2, 8), TrackTn(0, 2, 8), TrackTn(1, 1, -8)}, 56};      // 4
inline constexpr TrackStandardShape kTrackShapeSteep = {
    {TrackTn(0, 1, -8), TrackTn(1, 2, 56), TrackTn(0, 2, 56), TrackTn(1, 1, -8)}, 104};   // 5
inline constexpr TrackStandardShape kTrackShapeLevelToGentle = {
    {TrackTn(0, 0, 0), TrackTn(1, 2, 0), TrackTn(0, 2, 0), TrackTn(1, 0, 0)}, 48};        // 6
inline constexpr TrackStandardShape kTrackShapeGentleSteep = {
    {TrackTn(0, 1, -8), TrackTn(1, 2, 24), TrackTn(0, 2, 24), TrackTn(1, 1, -8)}, 72};    // 7 and 8
inline constexpr TrackStandardShape kTrackShapeGentleToLevel = {
    {TrackTn(0, 0, -8), TrackTn(1, 12, 8), TrackTn(0, 12, 8), TrackTn(1, 0, -8)}, 40};    // 9
// The same pieces of ride types whose level track pushes tunnel type 6.
inline constexpr TrackStandardShape kTrackShapeGentleTunnel6 = {
    {TrackTn(0, 7, -8), TrackTn(1, 8, 8), TrackTn(0, 8, 8), TrackTn(1, 7, -8)}, 56};      // 4
inline constexpr TrackStandardShape kTrackShapeSteepTunnel6 = {
    {TrackTn(0, 7, -8), TrackTn(1, 8, 56), TrackTn(0, 8, 56), TrackTn(1, 7, -8)}, 104};   // 5
inline constexpr TrackStandardShape kTrackShapeLevelToGentleTunnel6 = {
    {TrackTn(0, 6, 0), TrackTn(1, 8, 0), TrackTn(0, 8, 0), TrackTn(1, 6, 0)}, 48};        // 6
inline constexpr TrackStandardShape kTrackShapeGentleSteepTunnel6 = {
    {TrackTn(0, 7, -8), TrackTn(1, 8, 24), TrackTn(0, 8, 24), TrackTn(1, 7, -8)}, 72};    // 7 and 8
inline constexpr TrackStandardShape kTrackShapeGentleToLevelTunnel6 = {
    {TrackTn(0, 6, -8), TrackTn(1, 14, 8), TrackTn(0, 14, 8), TrackTn(1, 6, -8)}, 40};    // 9

// Level to steep (62) and steep to level (63), with the level end's tunnel type 0.
inline constexpr TrackStandardShape kTrackShapeLevelToSteep = {
    {TrackTn(0, 0, 0), TrackTn(1, 2, 24), TrackTn(0, 2, 24), TrackTn(1, 0, 0)}, 64};      // 62
inline constexpr TrackStandardShape kTrackShapeSteepToLevel = {
    {TrackTn(0, 1, -8), TrackTn(1, 0, 24), TrackTn(0, 0, 24), TrackTn(1, 1, -8)}, 72};    // 63

// A one-tile piece: direction d's row as make(d) gives it, then the shape's
// tunnel and clearance.
template <class Make>
constexpr TrackPieceRows<1> TrackStandardPiece(const TrackStandardShape& shape, Make make)
{
    TrackPieceRows<1> piece{};
    for (int d = 0; d < 4; ++d) {
        TrackTileRow row = make(d);
        row.tunnels[0] = shape.tunnels[d];
        row.clearance = shape.clearance;
        piece.rows[d] = row;
    }
    return piece;
}

// ---- Shared layouts --------------------------------------------------------------------

// The seven-tile quarter turn to the right of the ride types whose pieces
// come upright and inverted (track type 17; its slopes and banks lie the
// same way), by direction and tile: the image's lengths and box offset
// (none on the two tiles the curve only clips), the segments it
// covers, on the two end tiles a post on the centre and the segment beside
// it that the inverted post tile takes too, and the side of a tunnel mouth.
struct TrackLargeTurnTile {
    uint8_t lx, ly;         // 0: no image
    int8_t bx, by;
    uint16_t blocked;
    uint8_t beside;         // kTrackTurnNoPost: no post
    uint8_t tunnelSide;     // kTrackNoTunnel: none
};
inline constexpr uint8_t kTrackTurnNoPost = 0xFF;
inline constexpr TrackLargeTurnTile kTrackLargeTurnClipped = {0, 0, 0, 0, 0, kTrackTurnNoPost, kTrackNoTunnel};
inline constexpr std::array<TrackLargeTurnTile, 28> kTrackLargeTurnTiles = {{
    {32, 20, 0, 6, TrackSegments({2, 4, 6, 7}), 5, 0}, kTrackLargeTurnClipped,                          // direction 0
    {32, 16, 0, 16, TrackSegments({2, 3, 4, 6, 7, 8}), kTrackTurnNoPost, kTrackNoTunnel},
    {16, 16, 0, 0, TrackSegments({0, 4, 5, 6}), kTrackTurnNoPost, kTrackNoTunnel}, kTrackLargeTurnClipped,
    {16, 32, 16, 0, TrackSegments({1, 3, 4, 5, 7, 8}), kTrackTurnNoPost, kTrackNoTunnel},
    {20, 32, 6, 0, TrackSegments({1, 4, 5, 8}), 6, 1},
    {20, 32, 6, 0, TrackSegments({3, 4, 5, 8}), 6, kTrackNoTunnel}, kTrackLargeTurnClipped,                         // direction 1
    {16, 32, 16, 0, TrackSegments({1, 3, 4, 5, 7, 8}), kTrackTurnNoPost, kTrackNoTunnel},
    {16, 16, 0, 16, TrackSegments({2, 4, 6, 8}), kTrackTurnNoPost, kTrackNoTunnel}, kTrackLargeTurnClipped,
    {32, 16, 0, 0, TrackSegments({0, 1, 4, 5, 6, 7}), kTrackTurnNoPost, kTrackNoTunnel},
    {32, 20, 0, 6, TrackSegments({0, 4, 6, 7}), 8, 0},
    {32, 20, 0, 6, TrackSegments({1, 4, 6, 7}), 8, kTrackNoTunnel}, kTrackLargeTurnClipped,                         // direction 2
    {32, 16, 0, 0, TrackSegments({0, 1, 4, 5, 6, 7}), kTrackTurnNoPost, kTrackNoTunnel},
    {16, 16, 16, 16, TrackSegments({3, 4, 7, 8}), kTrackTurnNoPost, kTrackNoTunnel}, kTrackLargeTurnClipped,
    {16, 32, 0, 0, TrackSegments({0, 2, 4, 5, 6, 8}), kTrackTurnNoPost, kTrackNoTunnel},
    {20, 32, 6, 0, TrackSegments({2, 4, 5, 8}), 7, kTrackNoTunnel},
    {20, 32, 6, 0, TrackSegments({0, 4, 5, 8}), 7, 1}, kTrackLargeTurnClipped,                          // direction 3
    {16, 32, 0, 0, TrackSegments({0, 2, 4, 5, 6, 8}), kTrackTurnNoPost, kTrackNoTunnel},
    {16, 16, 16, 0, TrackSegments({1, 4, 5, 7}), kTrackTurnNoPost, kTrackNoTunnel}, kTrackLargeTurnClipped,
    {32, 16, 0, 16, TrackSegments({2, 3, 4, 6, 7, 8}), kTrackTurnNoPost, kTrackNoTunnel},
    {32, 20, 0, 6, TrackSegments({3, 4, 6, 7}), 5, kTrackNoTunnel},
}};
// The image of a drawn tile by its sequence, 0-4 (none on the clipped tiles).
inline constexpr std::array<int8_t, 7> kTrackLargeTurnImageIndex = {{0, -1, 1, 2, -1, 3, 4}};

// The four-tile quarter turn to the right (track type 43, and the turns and
// helix quarters laid out as it is), by direction and tile: the image's
// lengths and box offset (no image on tile 1, which the track only grazes),
// a post on the centre, the tile side of the tunnel mouth and the segments
// the track covers.
struct TrackQuarterTile {
    uint8_t lx, ly;        // 0: no image
    int8_t bx, by;
    bool post;
    uint8_t tunnelSide;    // kTrackNoTunnel: none
    uint16_t blocked;
};
inline constexpr std::array<TrackQuarterTile, 16> kTrackQuarterTurnTiles = {{
    {32, 20, 0, 6, true, 0, TrackSegments({2, 4, 6, 7})},                 // direction 0
    {0, 0, 0, 0, false, kTrackNoTunnel, 0},
    {16, 16, 16, 16, false, kTrackNoTunnel, TrackSegments({3, 4, 7, 8})},
    {20, 32, 6, 0, true, 1, TrackSegments({1, 4, 5, 8})},
    {20, 32, 6, 0, true, kTrackNoTunnel, TrackSegments({3, 4, 5, 8})},    // direction 1
    {0, 0, 0, 0, false, kTrackNoTunnel, 0},
    {16, 16, 16, 0, false, kTrackNoTunnel, TrackSegments({1, 4, 5, 7})},
    {32, 20, 0, 6, true, 0, TrackSegments({0, 4, 6, 7})},
    {32, 20, 0, 6, true, kTrackNoTunnel, TrackSegments({1, 4, 6, 7})},    // direction 2
    {0, 0, 0, 0, false, kTrackNoTunnel, 0},
    {16, 16, 0, 0, false, kTrackNoTunnel, TrackSegments({0, 4, 5, 6})},
    {20, 32, 6, 0, true, kTrackNoTunnel, TrackSegments({2, 4, 5, 8})},
    {20, 32, 6, 0, true, 1, TrackSegments({0, 4, 5, 8})},                 // direction 3
    {0, 0, 0, 0, false, kTrackNoTunnel, 0},
    {16, 16, 0, 16, false, kTrackNoTunnel, TrackSegments({2, 4, 6, 8})},
    {32, 20, 0, 6, true, kTrackNoTunnel, TrackSegments({3, 4, 6, 7})},
}};

// The four-tile quarter turn on block supports: the layout above with the
// images from `image` on, three a direction (tile 1 has none and only raises
// the general support height), the end tiles on blocks of a style by
// direction (4, 5, 2, 3) with every segment closed but segment 7 on direction
// 1's first tile, the corner tile without supports. The images stand in their
// boxes (PaintAddImageWithBox) or, `plain`, at the box's place (PaintAddImage).
struct TrackBlockQuarterTurnStyle {
    uint16_t image;
    uint8_t lz;
    bool plain;
    uint8_t tunnelType;
    uint8_t clearance;
};
constexpr TrackPieceRows<4> TrackBlockQuarterTurn(const TrackBlockQuarterTurnStyle& style)
{
    constexpr uint8_t kStyles[4] = {4, 5, 2, 3};
    TrackPieceRows<4> piece{};
    uint16_t image = style.image;
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const TrackQuarterTile& t = kTrackQuarterTurnTiles[static_cast<size_t>(d * 4 + s)];
            TrackTileRow& row = piece.rows[static_cast<size_t>(d * 4 + s)];
            row.clearance = style.clearance;
            if (s == 1)
                continue;
            row.images[0] = style.plain ? TrackPlainImage(TrackColour::Track, image, t.bx, t.by, t.lx, t.ly, style.lz)
                                        : TrackBoxImage(TrackColour::Track, image, t.lx, t.ly, style.lz, t.bx, t.by, 0);
            ++image;
            if (s == 2) {
                row.blocked = t.blocked;
            } else {
                row.supports[0] = TrackBlocks(kStyles[d]);
                row.blocked = d == 1 && s == 0 ? static_cast<uint16_t>(kSegmentsAll & ~TrackSegments({7})) : kSegmentsAll;
            }
            if (t.tunnelSide != kTrackNoTunnel)
                row.tunnels[0] = TrackTn(t.tunnelSide, style.tunnelType);
        }
    return piece;
}

// The five-tile quarter turn to the right on block supports (track type 17,
// seven sequences, and the turns laid out as it is), by direction and
// sequence: the pictures' box (0 long on the two tiles the turn only grazes,
// which set their segments alone), the block style, the segments and the
// side of a tunnel mouth at a piece end. The pictures of the drawn tiles
// follow kTrackLargeTurnImageIndex.
struct TrackBlockTurnTile {
    uint8_t lx, ly;        // 0: no picture
    int8_t bx, by;
    uint8_t style;         // kTrackNoBlocks: none
    uint16_t blocked;
    uint8_t tunnelSide = kTrackNoTunnel;
};
inline constexpr uint8_t kTrackNoBlocks = 0xFF;
constexpr TrackBlockTurnTile TrackBlockTurnGraze(std::initializer_list<int> segments)
{
    return {0, 0, 0, 0, kTrackNoBlocks, TrackSegments(segments), kTrackNoTunnel};
}
constexpr uint16_t TrackSegmentsBut(int segment) { return static_cast<uint16_t>(kSegmentsAll & ~(1u << segment)); }
inline constexpr std::array<TrackBlockTurnTile, 28> kTrackBlockLargeTurnTiles = {{
    {32, 32, 0, 2, 0, kSegmentsAll, 0}, TrackBlockTurnGraze({0, 5, 6}),                               // direction 0
    {32, 16, 0, 16, 4, TrackSegments({2, 3, 4, 6, 7, 8}), kTrackNoTunnel},
    {16, 16, 0, 0, 2, TrackSegmentsBut(3), kTrackNoTunnel}, TrackBlockTurnGraze({0, 5, 6}),
    {16, 32, 16, 0, 4, TrackSegments({1, 3, 4, 5, 7, 8}), kTrackNoTunnel},
    {32, 32, 2, 0, 1, kSegmentsAll, 1},
    {32, 32, 2, 0, 1, kSegmentsAll, kTrackNoTunnel}, TrackBlockTurnGraze({2, 6, 8}),                  // direction 1
    {16, 34, 16, 0, 5, TrackSegments({1, 3, 4, 5, 7, 8}), kTrackNoTunnel},
    {16, 16, 0, 16, 3, TrackSegmentsBut(1), kTrackNoTunnel}, TrackBlockTurnGraze({2, 6, 8}),
    {32, 16, 0, 0, 5, TrackSegments({0, 1, 4, 5, 6, 7}), kTrackNoTunnel},
    {32, 27, 0, 2, 0, kSegmentsAll, 0},
    {32, 27, 0, 2, 0, kSegmentsAll, kTrackNoTunnel}, TrackBlockTurnGraze({3, 7, 8}),                  // direction 2
    {32, 16, 0, 0, 2, TrackSegments({0, 1, 4, 5, 6, 7}), kTrackNoTunnel},
    {16, 16, 16, 16, 4, TrackSegmentsBut(0), kTrackNoTunnel}, TrackBlockTurnGraze({3, 7, 8}),
    {16, 32, 0, 0, 2, TrackSegments({0, 2, 4, 5, 6, 8}), kTrackNoTunnel},
    {27, 32, 2, 0, 1, kSegmentsAll, kTrackNoTunnel},
    {27, 32, 2, 0, 1, kSegmentsAll, 1}, TrackBlockTurnGraze({1, 5, 6}),                               // direction 3
    {16, 32, 0, 0, 3, TrackSegments({0, 2, 4, 5, 6, 8}), kTrackNoTunnel},
    {16, 16, 16, 0, 5, TrackSegmentsBut(2), kTrackNoTunnel}, TrackBlockTurnGraze({1, 5, 6}),
    {32, 16, 0, 16, 3, TrackSegments({2, 3, 4, 6, 7, 8}), kTrackNoTunnel},
    {32, 32, 0, 2, 0, kSegmentsAll, kTrackNoTunnel},
}};

// The four-tile S-bends to the left (track type 38) and to the right (39)
// in directions 0 and 1 (directions 2 and 3 read them backwards), by tile:
// the image's lengths and box offset, the post's segment (-1 none) and its
// extra, the segments the track covers and the tunnel side.
struct TrackSBendTile {
    uint8_t lx, ly;
    int8_t bx, by;
    int8_t post;
    uint16_t extra;
    uint16_t blocked;
    uint8_t tunnelSide;    // kTrackNoTunnel: none
};
inline constexpr std::array<TrackSBendTile, 8> kTrackSBendLeftTiles = {{
    {32, 27, 0, 2, 4, 0, TrackSegments({0, 4, 6, 7}), 0},                // direction 0
    {32, 26, 0, 0, 5, 0, TrackSegments({0, 1, 4, 5, 6, 7}), kTrackNoTunnel},
    {32, 26, 0, 6, -1, 0, TrackSegments({2, 3, 4, 6, 7, 8}), kTrackNoTunnel},
    {32, 27, 0, 2, 4, 0, TrackSegments({3, 4, 6, 7}), kTrackNoTunnel},
    {27, 32, 2, 0, 4, 0, TrackSegments({2, 4, 5, 8}), kTrackNoTunnel},   // direction 1
    {26, 32, 0, 0, 6, 1, TrackSegments({0, 2, 4, 5, 6, 8}), kTrackNoTunnel},
    {26, 32, 6, 0, -1, 0, TrackSegments({1, 3, 4, 5, 7, 8}), kTrackNoTunnel},
    {27, 32, 2, 0, 4, 0, TrackSegments({1, 4, 5, 8}), 1},
}};
inline constexpr std::array<TrackSBendTile, 8> kTrackSBendRightTiles = {{
    {32, 27, 0, 2, 4, 0, TrackSegments({2, 4, 6, 7}), 0},                // direction 0
    {32, 26, 0, 6, 8, 0, TrackSegments({2, 3, 4, 6, 7, 8}), kTrackNoTunnel},
    {32, 26, 0, 0, -1, 0, TrackSegments({0, 1, 4, 5, 6, 7}), kTrackNoTunnel},
    {32, 27, 0, 2, 4, 0, TrackSegments({1, 4, 6, 7}), kTrackNoTunnel},
    {27, 32, 2, 0, 4, 0, TrackSegments({3, 4, 5, 8}), kTrackNoTunnel},   // direction 1
    {26, 32, 6, 0, 7, 0, TrackSegments({1, 3, 4, 5, 7, 8}), kTrackNoTunnel},
    {26, 32, 0, 0, -1, 0, TrackSegments({0, 2, 4, 5, 6, 8}), kTrackNoTunnel},
    {27, 32, 2, 0, 4, 0, TrackSegments({0, 4, 5, 8}), 1},
}};

// The four-tile diagonal pieces run from tile 0 to tile 3 over the corner the
// four tiles share. By direction, the tile that draws the image (its origin
// is the shared corner) and each tile's corner segment at the shared corner;
// tile 3 carries the post.
constexpr std::array<uint8_t, 4> kTrackDiagonalImageTile = {{1, 3, 2, 0}};
constexpr uint8_t kTrackDiagonalCorner[4][4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};
// The segments a diagonal tile covers: its corner at the shared corner, the
// centre and the two edge middles beside that corner.
constexpr uint16_t TrackDiagonalSegments(int direction, int tile)
{
    constexpr uint8_t kEdges[4][2] = {{5, 6}, {5, 7}, {6, 8}, {7, 8}};
    const int corner = kTrackDiagonalCorner[direction & 3][tile & 3];
    return TrackSegments({corner, 4, kEdges[corner][0], kEdges[corner][1]});
}

// The two posts and the signal beside track type 114 (third colour word) by
// direction: the post at two offsets, the signal at one; the signal shows its
// second picture, 4 on, once a vehicle has passed.
struct TrackSignalImages {
    uint16_t post;
    int8_t postX[2], postY[2];
    uint16_t signal;
    int8_t signalX, signalY;
};
inline constexpr std::array<TrackSignalImages, 4> kTrackSignalImages = {{
    {25670, {26, 26}, {0, 31}, 25664, 6, 0},     // direction 0
    {25671, {0, 31}, {6, 6}, 25665, 0, 26},      // 1
    {25672, {6, 6}, {0, 31}, 25662, 26, 31},     // 2
    {25673, {0, 31}, {26, 26}, 25663, 31, 6},    // 3
}};
// The device at height + z: the post at both its offsets, then the signal,
// its second picture while element byte 5 is above 15 (the countdown a
// passing vehicle starts in its bits 4-7 runs).
void TrackPaintSignal(const TrackSignalImages& images, const MapElement* element, int z);
// Track type 114, the block piece with its signal, as most ride types draw
// it: its tunnel (first, or after the track), the plate over the tile
// (kTrackPlateImage), two posts beside the track at the element's height,
// every segment blocked, the track (by axis: 32 x 20 boxed 6 in), the signal
// 3 up (kTrackSignalImages) and the clearance. A ride type's piece is data.
struct TrackSignalTrack {
    std::array<uint16_t, 2> track;      // the track images by axis
    std::array<uint8_t, 2> postType;    // the posts' support type by axis
    uint8_t lz = 1;                     // the track images' height
    int8_t trackZ = 0;                  // their height above the element
    int8_t boxZ = 3;                    // their box's height above that
    int8_t inset = 0;                   // their image offset across the piece
    uint16_t postExtra = 0;
    uint8_t tunnelType = 6;
    bool tunnelLast = false;            // the tunnel after the track, not first
    uint8_t clearance = 48;
    uint32_t plate = kTrackPlateOwnColours;   // the plate's image word
    bool plateInThird = false;          // the plate in the third colour word instead
    bool firstOnly = false;             // only sequence 0 draws; else whatever the sequence bits hold (the countdown shares their byte)
};
void TrackPaintSignalTrack(const TrackSignalTrack& piece, const MapElement* element, int direction, int height,
                           int sequence);
// Its base alone, for a ride type whose track there is its own: the plate (its
// image word), the two posts and every segment blocked.
void TrackPaintSignalBase(uint32_t plate, int direction, int height, uint8_t postType, uint16_t postExtra);
template <const TrackSignalTrack& Piece>
void TrackPaintSignalTrackOf(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintSignalTrack(Piece, element, direction, height, sequence);
}
template <const TrackSignalTrack& Piece>
constexpr TrackPaintGroup kTrackSignalGroup = TrackSameGroup(TrackPaintSignalTrackOf<Piece>);
// The same upright and, for an element whose byte 6 bit 2 is set, inverted.
struct TrackInvertibleSignalTrack {
    TrackSignalTrack normal;
    TrackSignalTrack inverted;
};
template <const TrackInvertibleSignalTrack& Piece>
void TrackPaintInvertibleSignalTrack(const MapElement* element, int direction, int height, int sequence)
{
    TrackPaintSignalTrack(TrackElementInverted(element) ? Piece.inverted : Piece.normal, element, direction, height,
                          sequence);
}
template <const TrackInvertibleSignalTrack& Piece>
constexpr TrackPaintGroup kTrackInvertibleSignalGroup = TrackSameGroup(TrackPaintInvertibleSignalTrack<Piece>);
// The kernel's own: on the level steel track (kTrackSteelLevel), thin and 3
// up, the tunnel (type 6) first, clearance 48, on posts of a ride type's
// support type.
constexpr TrackSignalTrack TrackSignalTrackOnPosts(uint8_t postType)
{
    return {kTrackSteelLevel, {postType, postType}};
}

// ---- The station scheme ----------------------------------------------------------------

// The edge images of one station piece in one direction.
struct TrackStationImages {
    uint16_t nearBeside;   // near edge beside the station's entrance or exit
    uint16_t nearOther;    // near edge elsewhere
    uint16_t far;          // far edge
    uint16_t platformEdge;
    uint16_t end;          // end piece; 0 none
    int8_t endX, endY;
    uint8_t endLx, endLy;
};
// By station track type 1-3 (index 0-2) and direction.
using TrackStationImageTable = std::array<std::array<TrackStationImages, 4>, 3>;
// The edge images that most ride types share: near beside, near otherwise,
// far, platform edge, end piece with its offset and lengths.
inline constexpr TrackStationImageTable kTrackStationImages = {{
    {{
        {22427, 22419, 22427, 22409, 0, 0, 0, 0, 0},          // end piece, direction 0
        {22402, 22404, 22402, 22426, 22424, 0, 31, 8, 1},     // 1
        {22401, 22403, 22401, 22425, 22423, 31, 0, 1, 8},     // 2
        {22428, 22420, 22428, 22410, 0, 0, 0, 0, 0},          // 3
    }},
    {{
        {22401, 22403, 22401, 22411, 22413, 31, 0, 1, 8},     // begin piece, direction 0
        {22408, 22406, 22408, 22410, 0, 0, 0, 0, 0},          // 1
        {22407, 22405, 22407, 22409, 0, 0, 0, 0, 0},          // 2
        {22402, 22404, 22402, 22412, 22414, 0, 31, 8, 1},     // 3
    }},
    {{
        {22401, 22403, 22401, 22409, 0, 0, 0, 0, 0},          // middle piece, direction 0
        {22402, 22404, 22402, 22410, 0, 0, 0, 0, 0},          // 1
        {22401, 22403, 22401, 22409, 0, 0, 0, 0, 0},          // 2
        {22402, 22404, 22402, 22410, 0, 0, 0, 0, 0},          // 3
    }},
}};


// The edges of stations whose three pieces look alike (no end piece):
// beside the entrance or exit, elsewhere, far, the platform edge, by axis.
inline constexpr TrackStationImages kTrackStationEdgesX = {22455, 22453, 22451, 22409, 0, 0, 0, 0, 0};
inline constexpr TrackStationImages kTrackStationEdgesY = {22456, 22454, 22452, 22410, 0, 0, 0, 0, 0};
inline constexpr TrackStationImageTable kTrackStationImagesAlike = {{
    {{kTrackStationEdgesX, kTrackStationEdgesY, kTrackStationEdgesX, kTrackStationEdgesY}},
    {{kTrackStationEdgesX, kTrackStationEdgesY, kTrackStationEdgesX, kTrackStationEdgesY}},
    {{kTrackStationEdgesX, kTrackStationEdgesY, kTrackStationEdgesX, kTrackStationEdgesY}},
}};

// The shared edge images with the platform edges of stations whose track
// runs raised above the floor: those edges stand lower under the rails.
constexpr TrackStationImageTable TrackStationImagesRaised()
{
    TrackStationImageTable table = kTrackStationImages;
    for (auto& type : table)
        for (TrackStationImages& images : type) {
            switch (images.platformEdge) {
            case 22409: images.platformEdge = 22431; break;
            case 22410: images.platformEdge = 22432; break;
            case 22411: images.platformEdge = 22433; break;
            case 22412: images.platformEdge = 22434; break;
            case 22425: images.platformEdge = 22435; break;
            case 22426: images.platformEdge = 22436; break;
            default: break;
            }
        }
    return table;
}
inline constexpr TrackStationImageTable kTrackStationImagesRaised = TrackStationImagesRaised();

// A ride type's station pieces. Each paints, in this order: the station
// style, the front row of its direction (what lies under the station's
// furniture: floor, track, supports, segments, tunnel), the near edge (the
// next fence image and the other near edge unless the tile beyond it is the
// station's entrance or exit), the fence and the far edge at height + railZ,
// the platform edge and platform (only on a tile whose surface was drawn or
// that is being previewed) and the end piece at height + platformZ, the row
// after it, then the clearance. With endBit7, element byte 5 bit 7 moves
// both edges of the end piece (track type 1) on by two in directions 0 and 3.
struct TrackStationScheme {
    TrackPieceRows<1> front;      // station track types 2 and 3
    TrackPieceRows<1> endFront;   // station track type 1
    const TrackStationImageTable* images;
    uint8_t styleFlags;           // StationPaintSetStyle flags
    int8_t railZ;
    int8_t platformZ;
    bool endBit7;
    uint8_t clearance;
    TrackPieceRows<1> after;      // painted after the end piece, before the clearance (a late tunnel)
};
void TrackPaintStation(const TrackStationScheme& scheme, const MapElement* element, int direction, int height);

// The station painter of a scheme (one-tile pieces: sequences other than 0 draw nothing).
template <const TrackStationScheme& Scheme>
void TrackStationPainter(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence == 0)
        TrackPaintStation(Scheme, element, direction, height);
}
template <const TrackStationScheme& Scheme>
constexpr TrackPaintGroup kTrackStationGroup = TrackSameGroup(TrackStationPainter<Scheme>);

// A station on the shared edge images (kTrackStationImages) whose end piece
// moves its edges on by element byte 5 bit 7: the front rows of the middle
// pieces and of the end piece, the heights of the fence and of the platform,
// the clearance.
constexpr TrackStationScheme TrackStationSchemeOf(const TrackPieceRows<1>& front, const TrackPieceRows<1>& endFront,
                                                  int8_t railZ, int8_t platformZ, uint8_t clearance)
{
    TrackStationScheme scheme{};
    scheme.front = front;
    scheme.endFront = endFront;
    scheme.images = &kTrackStationImages;
    scheme.railZ = railZ;
    scheme.platformZ = platformZ;
    scheme.endBit7 = true;
    scheme.clearance = clearance;
    return scheme;
}

// The same from the rows make fills: make(row, direction, alongY, end) for
// the middle pieces (end false) and for the end piece (end true).
template <class Make>
constexpr TrackStationScheme TrackStationSchemeFrom(Make make, int8_t railZ, int8_t platformZ, uint8_t clearance)
{
    TrackPieceRows<1> front{};
    TrackPieceRows<1> endFront{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        make(front.rows[d], d, alongY, false);
        make(endFront.rows[d], d, alongY, true);
    }
    return TrackStationSchemeOf(front, endFront, railZ, platformZ, clearance);
}

// The station on posts that several ride types share: the floor (third
// colour word, 22467 / 22468) two below the track with a box of height lz, the
// track chained to it (the end piece's images, with its alternate offset,
// for track type 1; set in across the piece by trackInset), posts of support
// type 3 in segments 5 and 8 (6 and 7 along y), every segment blocked and a
// tunnel of type 6; edges 5 and platform 7 above the track, the shared edge
// images, clearance 32.
struct TrackStationOnPosts {
    uint8_t lz;
    uint16_t track[2];        // by axis: directions 0 and 2, 1 and 3
    uint16_t endTrack[2];
    uint8_t endAltOffset;
    bool endBit7;
    int8_t trackInset = 0;    // the track's image offset across the piece (its box stays at 0, 0)
};
constexpr TrackStationScheme TrackStationSchemeOnPosts(const TrackStationOnPosts& p)
{
    TrackStationScheme scheme = TrackStationSchemeFrom(
        [&](TrackTileRow& row, int, bool alongY, bool end) {
            row.images[0] = alongY ? TrackBoxImage(TrackColour::Third, kTrackStationFloors[1], 28, 32, p.lz, 2, 0, 2)
                                   : TrackBoxImage(TrackColour::Third, kTrackStationFloors[0], 32, 28, p.lz, 0, 2, 2);
            row.images[0].z = -2;
            const uint16_t track = end ? p.endTrack[alongY] : p.track[alongY];
            row.images[1] = alongY ? TrackBoxImage(TrackColour::Track, track, 20, 32, p.lz, 0, 0, 0)
                                   : TrackBoxImage(TrackColour::Track, track, 32, 20, p.lz, 0, 0, 0);
            row.images[1].call = TrackImageCall::Child;
            row.images[1].ox = alongY ? p.trackInset : 0;
            row.images[1].oy = alongY ? 0 : p.trackInset;
            row.supports[0] = TrackPost(alongY ? 6 : 5, 3);
            row.supports[1] = TrackPost(alongY ? 7 : 8, 3);
            row.blocked = kSegmentsAll;
            row.tunnels[0] = TrackTn(alongY ? 1 : 0, 6, 0);
            row.altOffset = end ? p.endAltOffset : 0;
        },
        5, 7, 32);
    scheme.endBit7 = p.endBit7;
    return scheme;
}

// The stations of the ride types whose track comes upright and inverted
// (62 and 64, 57 and 58). Upright: the track by axis (the end piece's its
// own, two on while element byte 1 bit 5 is set) in a box 3 up on the base
// plate (third colour word), the fence and near edge 9 up, the platform 11
// up. Inverted: the rail hung `hungZ` up over the narrower floor, a strip
// in the supports colour word hung with it (chained to it, 6 in across the
// track, keeping its box), the furniture 3 lower and the raised platform
// edges. Both on two posts, every segment blocked, a tunnel of their type.
struct TrackInvertibleStationImages {
    std::array<uint16_t, 2> track;      // upright, by axis
    std::array<uint16_t, 2> endTrack;
    std::array<uint16_t, 2> hung;       // the inverted rail
    std::array<uint16_t, 2> strip;      // under the inverted rail
    uint8_t postType;
    int8_t hungZ;
    uint8_t tunnelType;
    uint8_t hungTunnelType;
};
struct TrackInvertibleStation {
    TrackStationScheme normal;
    TrackStationScheme inverted;
};
constexpr TrackStationScheme TrackInvertibleStationScheme(const TrackInvertibleStationImages& p, bool inverted)
{
    TrackStationScheme scheme = TrackStationSchemeFrom(
        [&](TrackTileRow& row, int, bool alongY, bool end) {
            if (inverted) {
                const uint16_t floor = kTrackStationNarrowFloors[alongY];
                row.images[0] = alongY ? TrackBoxImage(TrackColour::Third, floor, 28, 32, 2, 2, 0, 0)
                                       : TrackBoxImage(TrackColour::Third, floor, 32, 28, 2, 0, 2, 0);
                row.images[1] = alongY ? TrackBoxImage(TrackColour::Track, p.hung[1], 20, 32, 4, 6, 0, 0)
                                       : TrackBoxImage(TrackColour::Track, p.hung[0], 32, 20, 4, 0, 6, 0);
                row.images[1].z = p.hungZ;
                row.images[2] = TrackAt(alongY ? TrackBoxImage(TrackColour::Supports, p.strip[1], 20, 32, 2, 0, 0, 0)
                                               : TrackBoxImage(TrackColour::Supports, p.strip[0], 32, 20, 2, 0, 0, 0),
                                        alongY ? 6 : 0, alongY ? 0 : 6);
                row.images[2].call = TrackImageCall::Child;
                row.images[2].z = p.hungZ;
                row.images[2].flags = kTrackImageKeepBox;
            } else {
                const uint16_t track = end ? p.endTrack[alongY] : p.track[alongY];
                row.images[0] = alongY ? TrackBoxImage(TrackColour::Track, track, 20, 32, 2, 6, 0, 3)
                                       : TrackBoxImage(TrackColour::Track, track, 32, 20, 2, 0, 6, 3);
                row.images[1] = TrackPlainImage(TrackColour::Third, kTrackStationPlates[alongY], 0, 0, 32, 32, 2);
                row.altOffset = end ? 2 : 0;
            }
            row.supports[0] = TrackPost(alongY ? 6 : 5, p.postType);
            row.supports[1] = TrackPost(alongY ? 7 : 8, p.postType);
            row.blocked = kSegmentsAll;
            row.tunnels[0] = TrackTn(alongY ? 1 : 0, inverted ? p.hungTunnelType : p.tunnelType);
        },
        inverted ? 6 : 9, inverted ? 8 : 11, 32);
    if (inverted)
        scheme.images = &kTrackStationImagesRaised;
    return scheme;
}
constexpr TrackInvertibleStation TrackInvertibleStationOf(const TrackInvertibleStationImages& p)
{
    return {TrackInvertibleStationScheme(p, false), TrackInvertibleStationScheme(p, true)};
}
template <const TrackInvertibleStation& Station>
void TrackPaintInvertibleStation(const MapElement* element, int direction, int height, int sequence)
{
    if (sequence == 0)
        TrackPaintStation(TrackElementInverted(element) ? Station.inverted : Station.normal, element, direction,
                          height);
}
template <const TrackInvertibleStation& Station>
constexpr TrackPaintGroup kTrackInvertibleStationGroup = TrackSameGroup(TrackPaintInvertibleStation<Station>);

// True when the tile one step beyond the fence edge (step k of the packed
// tile steps from the current tile) is the entrance or exit of the element's station.
bool TrackStationBesideEntrance(const MapElement* element, int k);

// ---- Image ranges ----------------------------------------------------------------------

// The station images that many ride types share: edges, platform edges and
// end pieces.
constexpr TrackImageRange kTrackStationEdgeImages = {22401, 22436};
// The shared images above as runs.
constexpr TrackImageRange kTrackStationPlateImages = {kTrackStationPlates[0], kTrackStationPlates[1]};
constexpr TrackImageRange kTrackStationFloorImages = {kTrackStationFloors[0], kTrackStationFloors[1]};
constexpr TrackImageRange kTrackStationNarrowFloorImages = {kTrackStationNarrowFloors[0], kTrackStationNarrowFloors[1]};
constexpr TrackImageRange kTrackPlatformEdgeImages = {kTrackPlatformEdges[0], kTrackPlatformEdges[1]};
constexpr TrackImageRange kTrackPlateImages = {kTrackPlateImage, kTrackPlateImage};
// The posts and signals beside track type 114 (kTrackSignalImages).
constexpr TrackImageRange kTrackSignalImageRange = {25662, 25673};
// The edges of stations whose pieces look alike (kTrackStationImagesAlike).
constexpr TrackImageRange kTrackStationAlikeEdgeImages = {22451, 22456};

// ---- The flat-ride scheme -----------------------------------------------------------------

// The ride's first vehicle (null when the trains do not exist, the index is
// none or the entity is not a vehicle).
const Entity* FlatRideVehicle(const RideRecord& ride);
// The same for the first vehicle of train `train` (null beyond the trains).
const Entity* FlatRideTrainVehicle(const RideRecord& ride, int train);
const RideRecord* TrackElementRide(const MapElement* element);
// The image base of the ride's vehicles (ride object byte 50); 0 with no object.
uint32_t FlatRideImageBase(const RideRecord& ride);
// Whether the ride has its object: without it (a damaged park) a painter
// draws none of the object's pictures.
bool FlatRideHasObject(const RideRecord& ride);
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
// The fence images of a square's four edges and their colour word (a
// TrackColour index).
struct FlatRideFenceImages {
    uint8_t colour;
    uint16_t lowX, highY, highX, lowY;
    bool shortCorner;      // the front corner tile's two fences are shorter, set back by one
    bool chainFarYAtNearX; // the far y fence of the tile on the near x edge is chained to the floor
    bool cornerFarYFirst;  // the front corner draws far y before far x, both whole (no short corner)
};
// The fences most flat rides share.
inline constexpr FlatRideFenceImages kFlatRideFences = {TrackColour::Third, 22177, 22178, 22179, 22180, true, false,
                                                        false};
// The fences of a flat-ride tile on a square from lo to hi: the back fences
// (near y, then near x, chained to the floor) are left out beside the
// station's entrance or exit; the front fences (far x before far y on the
// front corner unless cornerFarYFirst, else far y before far x) always stand,
// the far x fence chained to the image before with chainFarX.
void FlatRidePaintFences(const MapElement* element, int height, FlatRideTile tile, int lo, int hi,
                         const FlatRideFenceImages& fences = kFlatRideFences, bool chainFarX = false);
// The tile of a 2 x 2 flat ride by sequence and direction: sequence s lies
// at (s / 2, s % 2) in direction 0. The fences of those squares (ride types
// 21 and 38).
constexpr FlatRideTile FlatRideSmallSquareTile(int sequence, int direction)
{
    return FlatRideRotate({static_cast<int8_t>((sequence >> 1) & 1), static_cast<int8_t>(sequence & 1)}, direction, 1);
}
inline constexpr FlatRideFenceImages kFlatRideSmallSquareFences = {TrackColour::Track, 20603, 20604, 20605, 20606,
                                                                   false, false, false};
// The fences of the 3 x 3 platforms that a pole stands on (ride types 14 and 69).
inline constexpr FlatRideFenceImages kFlatRidePoleFences = {TrackColour::Track, 15025, 15026, 15027, 15028,
                                                            false, false, false};
// The tiles of a 3 x 3 flat ride by sequence in direction 0, from the centre tile.
inline constexpr std::array<FlatRideTile, 9> kFlatRideSquareTiles = {{
    {0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0},
}};
// The floor of a tile of a 3 x 3 flat ride by its place: the far corner, the
// rest of the far x edge, the rest of the far y edge, every other tile.
constexpr uint32_t FlatRideSquareFloorImage(FlatRideTile tile)
{
    return tile.i == 1 && tile.j == 1 ? 22173 : tile.i == 1 ? 22174 : tile.j == 1 ? 22175 : 22176;
}
// The floor image id of a square whose tile (-1, +1) lays the plain floor
// in the supports colour word; the other tiles' floors by their place, in
// the track colour word.
uint32_t FlatRideSquareFloorSupportsCorner(FlatRideTile tile);
// The foot of a tile of a 3 x 3 flat ride: block supports (third colour
// word, style by the direction's axis), the floor (its image id, colour word
// included) and the fences of the square's edges.
void FlatRidePaintSquareFloor(const MapElement* element, int direction, int height, FlatRideTile tile,
                              uint32_t floor, const FlatRideFenceImages& fences = kFlatRideFences);
// The place of a tile of a 3 x 3 flat ride: its index in kFlatRideSquareTiles
// (0 the centre, 1-8 round it), -1 for a tile off the square.
constexpr int FlatRideSquarePlace(FlatRideTile tile)
{
    for (size_t p = 0; p < kFlatRideSquareTiles.size(); ++p)
        if (kFlatRideSquareTiles[p].i == tile.i && kFlatRideSquareTiles[p].j == tile.j)
            return static_cast<int>(p);
    return -1;
}
// Corner segments at h + 2 on the square's corner tiles, every other segment blocked.
void FlatRideSetSegments(int height, FlatRideTile tile, int lo, int hi);
// The segments along the square's outer edges that a tile lies on.
constexpr uint16_t FlatRideOuterEdgeSegments(FlatRideTile tile, int lo, int hi)
{
    uint16_t outer = 0;
    if (tile.i == lo)
        outer |= TrackSegments({0, 6, 2});
    if (tile.i == hi)
        outer |= TrackSegments({1, 7, 3});
    if (tile.j == lo)
        outer |= TrackSegments({0, 5, 1});
    if (tile.j == hi)
        outer |= TrackSegments({2, 8, 3});
    return outer;
}
// Those segments blocked, every other segment at h + 2.
void FlatRideBlockOuterEdges(int height, FlatRideTile tile, int lo, int hi);
// A fenced floor tile of a square from lo to hi: the floor in the supports
// colour word, the fences of its outer edges, the segments along those edges
// blocked and the others at the floor's top (height + 2), whether a fence
// was left out or not.
void FlatRidePaintFencedFloor(const MapElement* element, int height, FlatRideTile tile, int lo, int hi,
                              uint16_t floor, const FlatRideFenceImages& fences);
// The ride's picture over the centre of a 3 x 3 square, (x, y) from the tile painted.
using FlatRidePicture = void (*)(const MapElement* element, const RideRecord& ride, int direction, int height, int x,
                                 int y);
// A 3 x 3 flat ride whose tiles are its foot (FlatRidePaintSquareFloor),
// the picture drawn from the six tiles that are not the centre or its
// neighbours towards -x and -y, the segments (FlatRideSetSegments) and the
// clearance.
struct FlatRideSquare {
    FlatRidePicture picture;
    int clearance;
    bool plainCorner = false;     // tile (-1, +1) lays the plain floor in the supports colour word
    uint16_t cornerPlusMinus = 0; // the segments tile (+1, -1) leaves at h + 2, when not its corner's three
};
// True on the six tiles of a 3 x 3 square that draw the picture.
constexpr bool FlatRideSquareShowsPicture(FlatRideTile tile)
{
    return !((tile.i == 0 && tile.j == 0) || (tile.i == -1 && tile.j == 0) || (tile.i == 0 && tile.j == -1));
}
// One tile of a square flat ride (a sequence beyond its nine tiles draws nothing).
void FlatRidePaintSquareTile(const FlatRideSquare& square, const MapElement* element, int direction, int height,
                             int sequence);
// The picture of a square that stands still: the ride object's image of
// the direction, 3 above the floor, picked as the ride's vehicle.
void FlatRidePaintDirectionPicture(const MapElement* element, const RideRecord& ride, int direction, int height, int x,
                                   int y);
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
