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
        const TrackPaintEntry& o = entries.at(owner);
        if (!Drawn(owner) || o.order != nullptr)
            throw "a piece drawn in another order must be drawn as a piece with painters of its own";
        entries.at(trackType) = {o.group, static_cast<uint8_t>((o.turn + turn) & 3), static_cast<uint8_t>(N),
                                 order.data()};
        drawn.at(trackType) = true;
        return *this;
    }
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
// Track type 114 on the level track's sprites 17181 and 17182: the tunnel
// (type 6) first, the base plate 22471 in its own colours, two posts of the
// post type at the element's height, every segment, the track thin and 3 up,
// the device 3 up, clearance 48. The painter draws whatever the sequence
// bits hold (the countdown shares their byte).
void TrackPaintSignalTrack(const MapElement* element, int direction, int height, uint8_t postType);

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
    TrackStationScheme scheme{};
    for (int d = 0; d < 4; ++d) {
        const bool alongY = (d & 1) != 0;
        for (bool end : {false, true}) {
            TrackTileRow& row = end ? scheme.endFront.rows[d] : scheme.front.rows[d];
            row.images[0] = alongY ? TrackBoxImage(TrackColour::Third, 22468, 28, 32, p.lz, 2, 0, 2)
                                   : TrackBoxImage(TrackColour::Third, 22467, 32, 28, p.lz, 0, 2, 2);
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
        }
    }
    scheme.images = &kTrackStationImages;
    scheme.railZ = 5;
    scheme.platformZ = 7;
    scheme.endBit7 = p.endBit7;
    scheme.clearance = 32;
    return scheme;
}

// True when the tile one step beyond the fence edge (step k of the packed
// tile steps from the current tile) is the entrance or exit of the element's station.
bool TrackStationBesideEntrance(const MapElement* element, int k);

// ---- Image ranges ----------------------------------------------------------------------

// The station images that many ride types share: edges, platform edges and
// end pieces.
constexpr TrackImageRange kTrackStationEdgeImages = {22401, 22436};
// The floor under the station track (third colour word), along x and y.
constexpr TrackImageRange kTrackStationFloorImages = {22467, 22468};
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
