// Ride type 2: a track carried 29 units above the element on posts of
// support type 0: flat track and a second level piece, every one-tile slope
// up to the steep one (the gentle ones with lift chain pictures), the
// seven-tile turns level, rising and falling, the S-bends, the four-tile
// turns, the seven-tile turns that bank, the five-tile turns to the diagonal
// and the two-by-two diagonal pieces. Every post but the stations' stands on
// a segment the piece has already blocked, so it braces across from a free
// neighbour. The stations lay a floor under the raised track, with the tall
// fences of the station style.
#include <array>
#include <iterator>

#include "draw/track/ride_paint_tables.h"
#include "draw/track/ride7_shapes.h"
#include "draw/track/track_kernel.h"

namespace {

using T = TrackColour;
constexpr auto Tn = TrackTn;

constexpr int8_t kRailZ = 29;
constexpr RaisedTrack kTrack = {kRailZ, {0, 0}};

// ---- One-tile pieces ----------------------------------------------------------------------

constexpr TrackPieceRows<1> OneTile(const RaisedOneTile& p) { return RaisedOneTilePiece(kTrack, p); }

// track type: images, second images, box z, post segments and height, chain, tall height, shape
// 99 and 216
constexpr auto kFlat99 =
    OneTile({{26164, 26165, 26164, 26165}, {}, 0, {4, 4, 4, 4}, 44, 0, 0, kRaisedShapeLevel});
constexpr auto kOneTiles = TrackTypePieces<TrackPieceRows<1>>({
    {0, OneTile({{26008, 26009, 26008, 26009}, {}, 0, {4, 4, 4, 4}, 44, 2, 0, kRaisedShapeLevel})},
    {4, OneTile({{26020, 26021, 26022, 26023}, {}, 16, {6, 8, 7, 5}, 62, 28, 0, kRaisedShapeGentle})},
    {5, OneTile({{26036, 26037, 26038, 26039}, {}, 64, {-1, -1, -1, -1}, 0, 0, 82, kRaisedShapeSteep})},
    {6, OneTile({{26012, 26013, 26014, 26015}, {}, 8, {6, 8, 7, 5}, 54, 28, 0, kRaisedShapeLevelToGentle})},
    {7, OneTile({{26024, 26028, 26029, 26027}, {0, 26025, 26026, 0}, 32, {-1, -1, -1, -1}, 0, 0, 50,
                kRaisedShapeGentleSteep})},
    {8, OneTile({{26030, 26034, 26035, 26033}, {0, 26031, 26032, 0}, 32, {6, 8, 7, 5}, 76, 0, 50,
                kRaisedShapeGentleSteep})},
    {9, OneTile({{26016, 26017, 26018, 26019}, {}, 8, {6, 8, 7, 5}, 52, 28, 0, kRaisedShapeGentleToLevel})},
});

// ---- Level and sloped multi-tile pieces -----------------------------------------------------

// An image with its box at the image offset (PaintAddImage), and one with a box of its own.
constexpr TrackImage Img(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, uint8_t lz = 4)
{
    return TrackPlainImage(T::Track, image, ox, oy, lx, ly, lz);
}
constexpr TrackImage Box(uint16_t image, uint8_t lx, uint8_t ly, int8_t bx, int8_t by, int16_t bz = 0)
{
    return TrackBoxImage(T::Track, image, lx, ly, 4, bx, by, bz);
}
constexpr TrackImage BoxAt(uint16_t image, int8_t ox, int8_t oy, uint8_t lx, uint8_t ly, int16_t bz)
{
    return TrackAt(TrackBoxImage(T::Track, image, lx, ly, 4, ox, oy, bz), ox, oy);
}
constexpr TrackTunnel kNone = kNoTunnel;

// A tile: image, segments, post (segment 4 unless given; -1 none) and its height, tunnel, clearance.
constexpr RaisedTile Tile(TrackImage image, TrackSegmentList blocked, int8_t post, int8_t postZ, TrackTunnel tunnel,
                          uint8_t clearance)
{
    return {image, blocked, post, 0, postZ, tunnel, clearance};
}
// The level pieces: post 44 above, tunnel type 3, clearance 48.
constexpr RaisedTile L(TrackImage image, TrackSegmentList blocked, int8_t post = -1, int8_t tunnelSide = -1)
{
    return Tile(image, blocked, post, 44, tunnelSide < 0 ? kNone : Tn(static_cast<uint8_t>(tunnelSide), 3, 0), 48);
}
// The rising and falling turns: post 54 above, clearance 88 (80 on a middle tile).
constexpr RaisedTile R(TrackImage image, TrackSegmentList blocked, int8_t post = -1, TrackTunnel tunnel = kNone,
                       uint8_t clearance = 88)
{
    return Tile(image, blocked, post, 54, tunnel, clearance);
}
constexpr RaisedTile kClear48 = RaisedClearance(48);
constexpr RaisedTile kClear72 = RaisedClearance(72);
constexpr RaisedTile kClear88 = RaisedClearance(88);

// The level seven-tile turn (track type 17); 16 is it mirrored.
constexpr auto kLargeTurn = RaisedPiece<7>(kTrack, {{
    L(Box(26052, 32, 20, 0, 6), {2, 4, 5, 6, 7}, 4, 0),          // direction 0
    kClear48,
    L(Box(26053, 32, 16, 0, 16), {2, 3, 4, 6, 7, 8}),
    L(Img(26054, 0, 0, 16, 16), {0, 4, 5, 6}),
    kClear48,
    L(Box(26055, 16, 32, 16, 0), {1, 3, 4, 5, 7, 8}),
    L(Box(26056, 20, 32, 6, 0), {1, 4, 5, 6, 8}, 4, 1),
    L(Box(26057, 20, 32, 6, 0), {3, 4, 5, 6, 8}, 4),             // direction 1
    kClear48,
    L(Box(26058, 16, 32, 16, 0), {1, 3, 4, 5, 7, 8}),
    L(Box(26059, 16, 16, 0, 16), {2, 4, 6, 8}),
    kClear48,
    L(Img(26060, 0, 0, 32, 16), {0, 1, 4, 5, 6, 7}),
    L(Box(26061, 32, 20, 0, 6), {0, 4, 6, 7, 8}, 4, 0),
    L(Box(26062, 32, 20, 0, 6), {1, 4, 6, 7, 8}, 4),             // direction 2
    kClear48,
    L(Img(26063, 0, 0, 32, 16), {0, 1, 4, 5, 6, 7}),
    L(Box(26064, 16, 16, 16, 16), {3, 4, 7, 8}),
    kClear48,
    L(Img(26065, 0, 0, 16, 32), {0, 2, 4, 5, 6, 8}),
    L(Box(26066, 20, 32, 6, 0), {2, 4, 5, 7, 8}, 4),
    L(Box(26067, 20, 32, 6, 0), {0, 4, 5, 7, 8}, 4, 1),          // direction 3
    kClear48,
    L(Img(26068, 0, 0, 16, 32), {0, 2, 4, 5, 6, 8}),
    L(Box(26069, 16, 16, 16, 0), {1, 4, 5, 7}),
    kClear48,
    L(Box(26070, 32, 16, 0, 16), {2, 3, 4, 6, 7, 8}),
    L(Box(26071, 32, 20, 0, 6), {3, 4, 5, 6, 7}, 4),
}});

// The rising seven-tile turn (track type 35); 36 is it mirrored.
constexpr auto kLargeTurnUp = RaisedPiece<7>(kTrack, {{
    R(Img(26124, 0, 6, 32, 20), {2, 4, 5, 6, 7}, 4, Tn(0, 4, -8)), // direction 0
    kClear88,
    R(Img(26125, 0, 16, 32, 16), {2, 3, 4, 6, 7, 8}),
    R(Img(26126, 0, 0, 16, 16), {0, 4, 5, 6}, -1, kNone, 80),
    kClear88,
    R(BoxAt(26127, 16, 0, 16, 32, 8), {1, 3, 4, 5, 7, 8}),
    R(Img(26128, 6, 0, 20, 32), {1, 4, 5, 6, 8}, 4, Tn(1, 5, 8)),
    R(Img(26129, 6, 0, 20, 32), {3, 4, 5, 6, 8}, 4),             // direction 1
    kClear88,
    R(Img(26130, 16, 0, 16, 32), {1, 3, 4, 5, 7, 8}),
    R(Img(26131, 0, 16, 16, 16), {2, 4, 6, 8}, -1, kNone, 80),
    kClear88,
    R(Img(26132, 0, 0, 32, 16), {0, 1, 4, 5, 6, 7}),
    R(Img(26133, 0, 6, 32, 20), {0, 4, 6, 7, 8}, 4, Tn(0, 5, 8)),
    R(Img(26134, 0, 6, 32, 20, 12), {1, 4, 6, 7, 8}, 4),         // direction 2
    kClear88,
    R(Img(26135, 0, 0, 32, 16), {0, 1, 4, 5, 6, 7}),
    R(Img(26136, 16, 16, 16, 16), {3, 4, 7, 8}, -1, kNone, 80),
    kClear88,
    R(Img(26137, 0, 0, 16, 32), {0, 2, 4, 5, 6, 8}),
    R(Img(26138, 6, 0, 20, 32), {2, 4, 5, 7, 8}, 4),
    R(Img(26139, 6, 0, 20, 32), {0, 4, 5, 7, 8}, 4, Tn(1, 4, -8)), // direction 3
    kClear88,
    R(Img(26140, 0, 0, 16, 32), {0, 2, 4, 5, 6, 8}),
    R(Img(26141, 16, 0, 16, 16), {1, 4, 5, 7}, -1, kNone, 80),
    kClear88,
    R(Img(26142, 0, 16, 32, 16), {2, 3, 4, 6, 7, 8}),
    R(Img(26143, 0, 6, 32, 20), {3, 4, 5, 6, 7}, 4),
}});

// The falling seven-tile turn (track type 37); 34 is it mirrored.
constexpr auto kLargeTurnDown = RaisedPiece<7>(kTrack, {{
    R(Img(26163, 0, 6, 32, 20), {2, 4, 5, 6, 7}, 4, Tn(0, 5, 8)), // direction 0
    kClear88,
    R(BoxAt(26162, 0, 16, 32, 16, 8), {2, 3, 4, 6, 7, 8}),
    R(Img(26161, 0, 0, 16, 16), {0, 4, 5, 6}, -1, kNone, 80),
    kClear88,
    R(Img(26160, 16, 0, 16, 32), {1, 3, 4, 5, 7, 8}),
    R(Img(26159, 6, 0, 20, 32), {1, 4, 5, 6, 8}, 4, Tn(1, 4, -8)),
    R(Img(26148, 6, 0, 20, 32), {3, 4, 5, 6, 8}, 4),             // direction 1
    kClear88,
    R(Img(26147, 16, 0, 16, 32), {1, 3, 4, 5, 7, 8}),
    R(Img(26146, 0, 16, 16, 16), {2, 4, 6, 8}, -1, kNone, 80),
    kClear88,
    R(Img(26145, 0, 0, 32, 16), {0, 1, 4, 5, 6, 7}),
    R(Img(26144, 0, 6, 32, 20), {0, 4, 6, 7, 8}, 4, Tn(0, 4, -8)),
    R(Img(26153, 0, 6, 32, 20), {1, 4, 6, 7, 8}, 4),             // direction 2
    kClear88,
    R(Img(26152, 0, 0, 32, 16), {0, 1, 4, 5, 6, 7}),
    R(Img(26151, 16, 16, 16, 16), {3, 4, 7, 8}, -1, kNone, 80),
    kClear88,
    R(Img(26150, 0, 0, 16, 32), {0, 2, 4, 5, 6, 8}),
    R(Img(26149, 6, 0, 20, 32, 12), {2, 4, 5, 7, 8}, 4),
    R(Img(26158, 6, 0, 20, 32), {0, 4, 5, 7, 8}, 4, Tn(1, 5, 8)), // direction 3
    kClear88,
    R(Img(26157, 0, 0, 16, 32), {0, 2, 4, 5, 6, 8}),
    R(Img(26156, 16, 0, 16, 16), {1, 4, 5, 7}, -1, kNone, 80),
    kClear88,
    R(Img(26155, 0, 16, 32, 16), {2, 3, 4, 6, 7, 8}),
    R(Img(26154, 0, 6, 32, 20), {3, 4, 5, 6, 7}, 4),
}});

// The S-bends (track types 38 and 39): directions 2 and 3 draw 0 and 1 from the other end.
constexpr auto kSBendLeft = TrackPairDirectionsReversed(RaisedPiece<4>(kTrack, {{
    L(Img(26186, 0, 6, 32, 20), {0, 4, 6, 7}, 4, 0),             // direction 0
    L(Img(26187, 0, 0, 32, 26), {0, 1, 4, 5, 6, 7}, 5),
    L(Img(26188, 0, 6, 32, 26), {2, 3, 4, 6, 7, 8}),
    L(Img(26189, 0, 6, 32, 20), {3, 4, 6, 7}, 4),
    L(Img(26193, 6, 0, 20, 32), {2, 4, 5, 8}, 4),                // direction 1
    L(Img(26192, 0, 0, 26, 32), {0, 2, 4, 5, 6, 8}, 6),
    L(Img(26191, 6, 0, 26, 32), {1, 3, 4, 5, 7, 8}),
    L(Img(26190, 6, 0, 20, 32), {1, 4, 5, 8}, 4, 1),
    kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48,
}}));
constexpr auto kSBendRight = TrackPairDirectionsReversed(RaisedPiece<4>(kTrack, {{
    L(Img(26182, 0, 6, 32, 20), {2, 4, 6, 7}, 4, 0),             // direction 0
    L(Img(26183, 0, 6, 32, 26), {2, 3, 4, 6, 7, 8}, 8),
    L(Img(26184, 0, 0, 32, 26), {0, 1, 4, 5, 6, 7}),
    L(Img(26185, 0, 6, 32, 20), {1, 4, 6, 7}, 4),
    L(Img(26197, 6, 0, 20, 32), {3, 4, 5, 8}, 4),                // direction 1
    L(Img(26196, 6, 0, 26, 32), {1, 3, 4, 5, 7, 8}, 7),
    L(Img(26195, 0, 0, 26, 32), {0, 2, 4, 5, 6, 8}),
    L(Img(26194, 6, 0, 20, 32), {0, 4, 5, 8}, 4, 1),
    kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48, kClear48,
}}));

// The level four-tile turn (track type 43); 42 is it mirrored.
constexpr auto kQuarterTurn = RaisedPiece<4>(kTrack, {{
    L(Box(26112, 32, 20, 0, 6), {2, 4, 5, 6, 7}, 4, 0),          // direction 0
    kClear48,
    L(Box(26113, 16, 16, 16, 16), {3, 4, 7, 8}),
    L(Box(26114, 20, 32, 6, 0), {1, 4, 5, 6, 8}, 4, 1),
    L(Box(26115, 20, 32, 6, 0), {3, 4, 5, 6, 8}, 4),             // direction 1
    kClear48,
    L(Box(26116, 16, 16, 16, 0), {1, 4, 5, 7}),
    L(Box(26117, 32, 20, 0, 6), {0, 4, 6, 7, 8}, 4, 0),
    L(Box(26118, 32, 20, 0, 6), {1, 4, 6, 7, 8}, 4),             // direction 2
    kClear48,
    L(Img(26119, 0, 0, 16, 16), {0, 4, 5, 6}),
    L(Box(26120, 20, 32, 6, 0), {2, 4, 5, 7, 8}, 4),
    L(Box(26121, 20, 32, 6, 0), {0, 4, 5, 7, 8}, 4, 1),          // direction 3
    kClear48,
    L(Box(26122, 16, 16, 0, 16), {2, 4, 6, 8}),
    L(Box(26123, 32, 20, 0, 6), {3, 4, 5, 6, 7}, 4),
}});

// The rising and falling four-tile turns (track types 47 and 49); 48 and 46 are them mirrored.
constexpr auto kQuarterTurnUp = RaisedPiece<4>(kTrack, {{
    R(Img(26166, 0, 6, 32, 20), {2, 4, 5, 6, 7}, 4, Tn(0, 4, -8)), // direction 0
    kClear72, kClear72,
    R(Img(26167, 6, 0, 20, 32), {1, 4, 5, 6, 8}, 4, Tn(1, 5, 8)),
    R(Img(26168, 6, 0, 20, 32), {3, 4, 5, 6, 8}, 4),             // direction 1
    kClear72, kClear72,
    R(Img(26169, 0, 6, 32, 20), {0, 4, 6, 7, 8}, 4, Tn(0, 5, 8)),
    R(Img(26170, 0, 6, 32, 20, 12), {1, 4, 6, 7, 8}, 4),         // direction 2
    kClear72, kClear72,
    R(Img(26171, 6, 0, 20, 32), {2, 4, 5, 7, 8}, 4),
    R(Img(26172, 6, 0, 20, 32), {0, 4, 5, 7, 8}, 4, Tn(1, 4, -8)), // direction 3
    kClear72, kClear72,
    R(Img(26173, 0, 6, 32, 20), {3, 4, 5, 6, 7}, 4),
}});
constexpr auto kQuarterTurnDown = RaisedPiece<4>(kTrack, {{
    R(Img(26174, 0, 6, 32, 20), {2, 4, 5, 6, 7}, 4, Tn(0, 5, 8)), // direction 0
    kClear72, kClear72,
    R(Img(26175, 6, 0, 20, 32), {1, 4, 5, 6, 8}, 4, Tn(1, 4, -8)),
    R(Img(26176, 6, 0, 20, 32), {3, 4, 5, 6, 8}, 4),             // direction 1
    kClear72, kClear72,
    R(Img(26177, 0, 6, 32, 20), {0, 4, 6, 7, 8}, 4, Tn(0, 4, -8)),
    R(Img(26178, 0, 6, 32, 20), {1, 4, 6, 7, 8}, 4),             // direction 2
    kClear72, kClear72,
    R(Img(26179, 6, 0, 20, 32, 12), {2, 4, 5, 7, 8}, 4),
    R(Img(26180, 6, 0, 20, 32), {0, 4, 5, 7, 8}, 4, Tn(1, 5, 8)), // direction 3
    kClear72, kClear72,
    R(Img(26181, 0, 6, 32, 20), {3, 4, 5, 6, 7}, 4),
}});

// The banking seven-tile turns (track types 107 and 109; 108 and 106 are
// them mirrored): images at the image offset 0 with boxes of their own,
// the first and last tiles on posts.
constexpr auto kBankTurnLeft = RaisedBankTurnPiece(kTrack, 26072, {{6, 14}, {46, 58}, {0, 16}});   // 107
constexpr auto kBankTurnRight = RaisedBankTurnPiece(kTrack, 26092, {{14, 6}, {58, 46}, {16, 0}});  // 109

// ---- Five-tile pieces ---------------------------------------------------------------------

constexpr RaisedEighth kEighth = {4, 44, 3, 48};
// Track type 133, the turn to the diagonal on the left; 136 is it reversed.
constexpr auto kEighthLeft = RaisedEighthPiece(kTrack, kEighth, {{
    {26214, 32, 20, 0, 6, {4, 6, 7, 8}, 4},                      // direction 0
    {26215, 32, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {26216, 16, 16, 0, 16, {2, 3, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {26217, 16, 16, 16, 16, {2, 3, 4, 5, 6, 7, 8}, 3},
    {26218, 20, 32, 6, 0, {4, 5, 7, 8}, 4},                      // direction 1
    {26219, 16, 34, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {26220, 16, 16, 16, 16, {1, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {26221, 18, 16, 16, 0, {1, 3, 4, 5, 6, 7, 8}, 1},
    {26222, 32, 20, 0, 6, {4, 5, 6, 7}, 4},                      // direction 2
    {26223, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {26224, 16, 16, 16, 0, {0, 1, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {26225, 16, 16, 0, 0, {0, 1, 4, 5, 6, 7, 8}, 0},
    {26226, 20, 32, 6, 0, {4, 5, 6, 8}, 4},                      // direction 3
    {26227, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {26228, 16, 16, 0, 0, {0, 2, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {26229, 16, 16, 0, 16, {0, 2, 4, 5, 6, 7, 8}, 2},
}});
// Track type 134, the turn to the diagonal on the right; 135 is it reversed.
constexpr auto kEighthRight = RaisedEighthPiece(kTrack, kEighth, {{
    {26198, 32, 20, 0, 6, {4, 5, 6, 7}, 4},                      // direction 0
    {26199, 32, 16, 0, 16, {2, 3, 4, 6, 7, 8}, -1},
    {26200, 16, 16, 0, 0, {0, 1, 4, 5, 6}, -1},
    {0, 0, 0, 0, 0, {3, 4, 7, 8}, -1},
    {26201, 16, 16, 16, 0, {0, 1, 4, 5, 6, 7, 8}, 1},
    {26202, 20, 32, 6, 0, {4, 5, 6, 8}, 4},                      // direction 1
    {26203, 16, 32, 16, 0, {1, 3, 4, 5, 7, 8}, -1},
    {26204, 16, 16, 0, 16, {0, 2, 4, 6, 8}, -1},
    {0, 0, 0, 0, 0, {1, 4, 5, 7}, -1},
    {26205, 16, 16, 0, 0, {0, 2, 4, 5, 6, 7, 8}, 0},
    {26206, 32, 20, 0, 6, {4, 6, 7, 8}, 4},                      // direction 2
    {26207, 34, 16, 0, 0, {0, 1, 4, 5, 6, 7}, -1},
    {26208, 28, 28, 4, 4, {2, 3, 4, 7, 8}, -1},
    {0, 0, 0, 0, 0, {0, 4, 5, 6}, -1},
    {26209, 16, 18, 0, 16, {1, 2, 4, 5, 6, 7, 8}, 2},
    {26210, 20, 32, 6, 0, {4, 5, 7, 8}, 4},                      // direction 3
    {26211, 16, 32, 0, 0, {0, 2, 4, 5, 6, 8}, -1},
    {26212, 16, 16, 16, 0, {1, 3, 4, 5, 7}, -1},
    {0, 0, 0, 0, 0, {2, 4, 6, 8}, -1},
    {26213, 16, 16, 16, 16, {1, 3, 4, 5, 6, 7, 8}, 3},
}});

// ---- Two-by-two diagonal pieces -----------------------------------------------------------

constexpr auto kPost = TrackSupport::Post;
constexpr auto kLimited = TrackSupport::PostLimited;
// images by direction, box z, the post, its height and extra by axis, clearance, chain offset
constexpr RaisedDiagonal kDiagFlat = {{26230, 26231, 26232, 26233}, 0, kPost, 44, {0, 0}, 48, 28};
constexpr RaisedDiagonal kDiagGentle = {{26234, 26235, 26236, 26237}, 8, kPost, 48, {0, 0}, 64, 28};
constexpr RaisedDiagonal kDiagFlatToGentle = {{26238, 26239, 26240, 26241}, 8, kPost, 50, {0, 0}, 72, 28};
constexpr RaisedDiagonal kDiagGentleToFlat = {{26242, 26243, 26244, 26245}, 16, kPost, 56, {0, 0}, 72, 28};
constexpr RaisedDiagonal kDiagGentleToSteep = {{26246, 26247, 26248, 26249}, 32, kLimited, 44, {16, 16}, 88, 0};
constexpr RaisedDiagonal kDiagSteepToGentle = {{26250, 26251, 26252, 26253}, 32, kLimited, 44, {21, 21}, 88, 0};
constexpr RaisedDiagonal kDiagSteep = {{26254, 26255, 26256, 26257}, 64, kLimited, 44, {32, 36}, 120, 0};

// Two images keep boxes of their own wherever they are drawn.
constexpr TrackPieceRows<4> Diagonal(RaisedDiagonal p)
{
    return RaisedDiagonalOwnBoxesPiece(kTrack, p, {26251, 26255});
}
constexpr auto kDiagonals =
    RaisedDiagonalGentlePieces({kDiagFlat, kDiagGentle, kDiagFlatToGentle, kDiagGentleToFlat}, Diagonal);
// The steep pieces' partners: posts of extra 8 and 17, none under the steep one.
constexpr auto kSteepDiagonals = RaisedDiagonalSteepPieces(
    {kDiagGentleToSteep, kDiagSteepToGentle, kDiagSteep, {{{8, 8}}, {{17, 17}}, {{0, 0}, false}}}, Diagonal);

// ---- Stations -----------------------------------------------------------------------------

// The flat track's lift chain pictures over the floor, on posts of type 0.
constexpr TrackStationScheme kStation = RaisedStationScheme(
    kTrack, {{TrackBoxImage(T::Track, 26010, 32, 20, 4, 0, 6, 0), TrackBoxImage(T::Track, 26011, 20, 32, 4, 6, 0, 0)},
             {22439, 22440}, 0, 9, 3, 48});

// ---- The map ------------------------------------------------------------------------------

constexpr int kRide2TrackTypes = 217;
constexpr TrackPaintMap<kRide2TrackTypes> MakeMap()
{
    TrackPaintMap<kRide2TrackTypes> map;
    map.DrawPieces<kOneTiles, kDiagonals, kSteepDiagonals>()
        .Draw({1, 2, 3}, kTrackStationGroup<kStation>)
        .Draw(17, kTrackRowGroup<kLargeTurn>)
        .Draw(35, kTrackRowGroup<kLargeTurnUp>)
        .Draw(37, kTrackRowGroup<kLargeTurnDown>)
        .Draw(38, kTrackRowGroup<kSBendLeft>)
        .Draw(39, kTrackRowGroup<kSBendRight>)
        .Draw(43, kTrackRowGroup<kQuarterTurn>)
        .Draw(47, kTrackRowGroup<kQuarterTurnUp>)
        .Draw(49, kTrackRowGroup<kQuarterTurnDown>)
        .Draw({99, 216}, kTrackRowGroup<kFlat99>)
        .Draw(107, kTrackRowGroup<kBankTurnLeft>)
        .Draw(109, kTrackRowGroup<kBankTurnRight>)
        .Draw(133, kTrackRowGroup<kEighthLeft>)
        .Draw(134, kTrackRowGroup<kEighthRight>)
        .StandardDescents()
        .StandardMirrors();
    return map;
}
constexpr auto kRide2PaintMap = MakeMap();
constexpr TrackImageRange kRide2Images[] = {
    {26008, 26273},              // the ride type's own pieces and their lift chain pictures
    kTrackStationEdgeImages,
    {22439, 22440},              // chained to the station track
    kTrackStationNarrowFloorImages,  // the station floors
};

} // namespace

const TrackPieceTable kRide2PaintTable = kRide2PaintMap.Table(kRide2Images, std::size(kRide2Images));
