// Track and ride images of the sprite generator: every id the painters draw
// gets a picture: a piece's track its path swept with its ride type's style,
// the part near the image's box; anything else a prism of the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "draw/sprite_file.h"
#include "draw/supports.h"
#include "tools/spritegen/spritegen.h"

namespace {

// The pixels a run-length image draws: the lengths of its runs, row by row.
int OpaquePixels(const SpriteImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        size_t at = image.data[4 * y] | image.data[4 * y + 1] << 8 | image.data[4 * y + 2] << 16
                  | static_cast<size_t>(image.data[4 * y + 3]) << 24;
        for (bool last = false; !last;) {
            const uint8_t header = image.data[at];
            const int length = header & (kSpriteRunLast - 1);
            last = (header & kSpriteRunLast) != 0;
            count += length;
            at += 3 + static_cast<size_t>(length);
        }
    }
    return count;
}

// Whether a run-length image draws the pixel at (x, y) from its anchor.
bool OpaqueAt(const SpriteImage& image, int x, int y)
{
    const int row = y - image.yOffset;
    if (row < 0 || row >= image.height)
        return false;
    size_t at = image.data[4 * row] | image.data[4 * row + 1] << 8 | image.data[4 * row + 2] << 16
              | static_cast<size_t>(image.data[4 * row + 3]) << 24;
    for (bool last = false; !last;) {
        const uint8_t header = image.data[at];
        const int length = header & (kSpriteRunLast - 1);
        const int start = image.xOffset + (image.data[at + 1] | image.data[at + 2] << 8);
        last = (header & kSpriteRunLast) != 0;
        if (x >= start && x < start + length)
            return true;
        at += 3 + static_cast<size_t>(length);
    }
    return false;
}

TEST(SpritegenTrack, EveryIdThePaintersDrawIsDrawnNotAPlaceholder)
{
    const std::vector<uint32_t> ids = TrackPainterImageIds();
    // One image of each kind of this set of painters: flat track, a slope's
    // side wall, a station base, a turn, the lift chain, a flat-ride floor,
    // fence and frame, the generic plate, level track, a tower.
    for (uint32_t id : {28870u, 28892u, 22467u, 28900u, 16945u, 17060u, 22173u, 22180u, 22041u, 22471u, 15039u, 22243u})
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
    // The images painters draw only now and then: every frame of an
    // animation, the near edge beside a station's entrance, the picture of a
    // passed signal, a descending slope's own image.
    const uint32_t seldom[][2] = {
        {28914, 28929},   // ride type 50's animation
        {21251, 21298},   // ride type 24's: track type 112
        {21299, 21316},   // 113
        {21317, 21332},   // 120
        {25662, 25673},   // the posts and signal of 114
        {22455, 22456},   // ride type 24's near edges beside an entrance
        {22427, 22430},   // the end piece's edges, byte 5 bit 7 among them
        {21559, 21572},   // ride type 65's chain pictures
        {15041, 15044},   // ride type 90's level track on a lift chain, one a direction
        {15057, 15058},   // its station end and 216 while element byte 1 bit 5 is set
        {15087, 15114},   // its slopes on a lift chain
        {15399, 15402},   // ride type 15's loop images chained to a post that stood
        {15483, 15510},   // ride type 90's diagonals on a lift chain
        {27960, 27961},   // ride type 4's level track on a lift chain
        {27990, 28029},   // its sloped turns on a lift chain
        {28148, 28163},   // its small sloped turns on a lift chain
        {28242, 28243},   // its station end and 216 while byte 1 bit 5 is set
        {28282, 28297},   // its diagonals on a lift chain
        {23788, 23791},   // ride type 52's level track on a lift chain, one a direction
        {23610, 23621},   // its gentle slopes on a lift chain
        {23638, 23643},   // ... their near timber
        {24090, 24113},   // its diagonals on a lift chain
        {23798, 23803},   // its station end and 216 while byte 1 bit 5 is set
        {23528, 23531},   // its signal's second pictures
        {24658, 24661},   // the rails of its level track on a lift chain
        {14450, 14459},   // ride type 67's turn off the ground
        {20579, 20582},   // ride type 18's station end figure, by the station phase
        {20607, 20790},   // ride type 21's occupant, every frame of each direction
        {21527, 21542},   // ride type 59's pieces on a lift chain
        {28626, 28665},   // ride type 9's slopes on a lift chain
        {25666, 25669},   // ride type 23's signal after a train has passed
        {25430, 25501},   // ride type 1's pieces on a lift chain
        {25598, 25613},   // its small sloped turns on a lift chain
        {25800, 25827},   // its diagonals on a lift chain
        {25620, 25621},   // its station end and 216 while byte 1 bit 5 is set
        {26644, 26651},   // ride type 73's pieces into the shaft on a lift chain
        {26656, 26659},   // ... and out of it
        {26660, 26687},   // its slopes on a lift chain
        {26856, 26871},   // its diagonals on a lift chain
        {14594, 14594},   // ride type 69's cap on the top section, the last element of its tile
        {21977, 22028},   // ride type 20's walls, by every bit of the mask in each wall style
        {17523, 17526},   // ride type 44's level track on a lift chain, one a direction
        {17187, 17188},   // its station end and 216 while byte 1 bit 5 is set
        {17501, 17512},   // its pieces that rise steeply from the level on a lift chain
        {17527, 17554},   // its slopes on a lift chain
        {17895, 17930},   // its diagonals on a lift chain
        {16261, 16264},   // ride types 62 and 64: level track on a lift chain
        {16269, 16270},   // their station end and 216 while byte 1 bit 5 is set
        {26602, 26607},   // their inverted level track and stations
        {22461, 22462},   // ... the inverted stations' rails
        {16341, 16368},   // their slopes on a lift chain (inverted among ride type 73's above)
        {16731, 16758},   // their diagonals on a lift chain (inverted among ride type 73's above)
        {25666, 25669},   // the block brake's signal after a train has passed
        {16261, 16264},   // ride type 19's level track on a lift chain, one a direction
        {16341, 16368},   // its slopes on a lift chain
        {16731, 16758},   // its diagonals on a lift chain
        {16269, 16270},   // its station end and 216 while byte 1 bit 5 is set
        {22445, 22446},   // ride type 8's station plates beside an entrance
        {27178, 27179},   // ride types 57 and 58: inverted level track on a lift chain
        {27288, 27299},   // ... their inverted slopes on a lift chain
    };
    for (const auto& run : seldom)
        for (uint32_t id = run[0]; id <= run[1]; ++id)
            EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
    // A flat ride's structure drawn from its object in the third colour word
    // (ride type 47's) numbers its images from 0 here, where the generator's
    // ride has no object: those are the interface's first images, not drawn.
    ASSERT_FALSE(ids.empty());
    EXPECT_GE(ids.front(), 1000u);
    ImageList images;
    DrawTrackPieces(images);
    for (uint32_t id : ids)
        EXPECT_TRUE(images.Drawn(id)) << id;
}

// Ride type 19's images, direction 0.
constexpr uint32_t kLevel = 16259, kGentle = 16321, kSteep = 16337, kGentleOnChain = 16349, kBrakes = 16265;
constexpr uint32_t kLoopFarSide = 16599;

// The pictures follow the pieces: level track lies across its tile on its
// anchor (no higher, nothing floats over it); a steep slope stands taller
// than a gentle one, a loop's upright side taller than both; a lift's chain
// and brakes' fins mark their pieces.
TEST(SpritegenTrack, TrackImagesAreTheirPiecesSwept)
{
    ImageList images;
    DrawTrackPieces(images);
    const auto& all = images.Images();
    const SpriteImage& level = all[kLevel];
    // Across the diamond: the tile's length and the width of its ties; from
    // the anchor's row (a few units high) to the row of the tile's near edge.
    EXPECT_NEAR(level.width, 32 + 12, 3);
    EXPECT_NEAR(level.yOffset, 3, 3);
    EXPECT_NEAR(level.yOffset + level.height, 28, 3);
    EXPECT_GT(all[kSteep].height, all[kGentle].height + 20);
    EXPECT_GT(all[kLoopFarSide].height, all[kSteep].height);
    EXPECT_GT(all[kLoopFarSide].height, 90);      // most of the way up its 152
    EXPECT_NE(all[kGentleOnChain].data, all[kGentle].data);
    EXPECT_NE(all[kBrakes].data, all[kLevel].data);
}

// A post standing beside a narrow track holds it by an arm: ride type 72's
// S-bend stands the post of its second tile at the tile's middle, where the
// beam has already moved off toward the tile's side. The post's point, just
// under the beam, is part of the tile's picture: the arm's foot.
TEST(SpritegenTrack, APostBesideANarrowTrackHoldsItByAnArm)
{
    ImageList images;
    DrawTrackPieces(images);
    const auto& all = images.Images();
    constexpr uint32_t kSBendSecondTile = 16898;
    // The post's column at the tile's middle (16, 16), four and five units
    // under the anchor's height: the arm's top, beside the beam, not behind it.
    for (int y : {(16 + 16) / 2 + 4, (16 + 16) / 2 + 5})
        EXPECT_TRUE(OpaqueAt(all[kSBendSecondTile], 16 - 16, y)) << y;
}

// The rocking pod's frame stands its legs at the sides of its cabin, never in
// front of it or behind it, so that the painter may draw the frame before the
// cabin or after it: the column the cabin hangs in is clear from the floor
// to the cabin's roof, and the legs stand either side of it. The thin side
// parts draw nothing.
TEST(SpritegenTrack, TheRockingPodsFrameStandsClearOfItsCabin)
{
    ImageList images;
    DrawRockingPodFrame(images);
    const auto& all = images.Images();
    for (uint32_t id = 22193; id <= 22196; ++id) {
        // The image's anchor is 16 along x and y from the cabin's middle.
        for (int z = 0; z <= 36; z += 2)
            EXPECT_FALSE(OpaqueAt(all[id], 0, 16 - z)) << id << " z " << z;
        EXPECT_TRUE(OpaqueAt(all[id], -12, 16 - 12)) << id;
        EXPECT_TRUE(OpaqueAt(all[id], 12, 16 - 12)) << id;
    }
    for (uint32_t id = 22197; id <= 22200; ++id)
        EXPECT_EQ(OpaquePixels(all[id]), 0) << id;
}

// Supports: posts are slender columns; a block of the trestle family is an
// open frame through which the ground shows, not a solid block.
TEST(SpritegenTrack, SupportsAreColumnsAndOpenFrames)
{
    ImageList images;
    DrawSupports(images);
    const auto& all = images.Images();
    EXPECT_LE(all[kSupportPostBase + 15].width, 5);
    const SpriteImage& block = all[kSupportBlockStyles[0].block32];
    EXPECT_LT(OpaquePixels(block), block.width * block.height * 2 / 3);
}

} // namespace
