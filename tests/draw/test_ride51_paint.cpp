// Ride type 51's painters through the recording session: the level and
// straight pieces with their variants, the stations with their edges by the
// entrance test, the signal piece, the one-tile slopes and banks with their
// front images and descents, the banked slopes and the uprights over their
// vertical entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/track/track_kernel.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride51PaintTest = TrackPainterFixture;
// Every support segment blocked, as stations and corner tiles expect.
constexpr int kAll = kSegmentsAll;
// Names the blocked segments directly, whereas the tables of the flat rides name the ones left
// open. Mixing up the two readings would invert an expectation.
constexpr int Blocked(std::initializer_list<int> segments) { return TrackSegments(segments); }
// The centre and the two segments on the line of a track along x. Segments 5 and 8 stay open
// beside it, as do the four corners.
constexpr int kAlongX = TrackSegments({4, 6, 7});
// The same for a track along y: the centre with 5 and 8, while 6 and 7 stay open. Straight pieces
// use this mask in directions 1 and 3.
constexpr int kAlongY = TrackSegments({4, 5, 8});
// The tile painted is (2, 2): at view rotation 0 the neighbour beyond an x station's back edge is (2, 1).
constexpr uint16_t kLowY = 1 << 8 | 2;

// Chained level track uses a separate block of images. Direction 1 goes from 17182 to 17182 + 342
// = 17524, and direction 2 starts from the image of direction 0, 17181, and adds 344 to reach
// 17525. Mirrored slopes add two to the direction instead: 116 in direction 3 is 110 in direction
// (3 + 2) & 3 = 1, and 115 in direction 0 is 111 in direction 2.
TEST_F(Ride51PaintTest, StationsAndStraightPieces)
{
    // Joins a station's calls in painting order: the style first, then the track, floor, posts and
    // tunnel, then the edges. The comparison is exact, so a call moved between the two parts
    // without changing the joined order makes no difference, but any reordering fails.
    const auto station = [](const std::vector<std::string>& front, const std::vector<std::string>& rest) {
        std::vector<std::string> calls = {"StationSetStyle"};
        calls.insert(calls.end(), front.begin(), front.end());
        calls.insert(calls.end(), rest.begin(), rest.end());
        return calls;
    };
    // Shared by type 2 in direction 0 and type 3 in direction 2, since opposite directions paint
    // the same track and floor. The posts stand on 5 and 8, beside the line of the track; along y
    // they move to 6 and 7.
    const std::vector<std::string> alongX = {"W 17191+0 32,20,2 @0,6,3", "P 22465+0 32,32,2 @0,0",
                                             "Post seg5 type0 extra0", "Post seg8 type0 extra0",
                                             "Tunnel side0 type6 +0"};
    // The entrance test decides two things at once: with the exit at kLowY the near edge is 22455
    // and StationNextImage is missing, without it the style is stepped and the edge is 22453. A
    // tile without a surface loses the far edge and the platform but keeps its fence. The block
    // flag, 0x20 in byte 1, moves the image 2 on, from 17186 to 17188 along y. A foreign type must
    // leave the slots at 0.
    const TrackPaintCase cases[] = {
        {"the level piece along x", 0, 0, 0, {},
         {"W 17181+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"... with the chain in direction 1: 342 on", 0, 1, 0, {.chain = true},
         {"W 17524+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 48 + 32, kAlongY},
        {"... in direction 2: 344 on", 0, 2, 0, {.chain = true},
         {"W 17525+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"99 in direction 2 draws as in direction 0", 99, 2, 0, {},
         {"W 17183+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"100 along y", 100, 3, 0, {},
         {"W 17190+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 48 + 32, kAlongY},
        {"216 with the block flag: 2 on, not 99's images", 216, 0, 0, {.byte1 = 0x20},
         {"W 17187+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"... without it, along y", 216, 1, 0, {},
         {"W 17186+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 48 + 32, kAlongY},
        {"110 in direction 1: its image in the tall box at the front", 110, 1, 0, {},
         {"W 17952+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra8", "Tunnel side1 type8 +8"}, 48 + 56, kAlongY},
        {"116 in direction 3 is 110 in direction 1", 116, 3, 0, {},
         {"W 17952+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra8", "Tunnel side1 type8 +8"}, 48 + 56, kAlongY},
        {"111 in direction 0: the flat box", 111, 0, 0, {},
         {"W 17955+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type7 -8"}, 48 + 56, kAlongX},
        {"115 in direction 0 is 111 in direction 2", 115, 0, 0, {},
         {"W 17957+0 32,1,35 @0,27,0", "Checkered seg4 type0 extra8", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
        {"114: the tunnel first, the fixed-colour plate, the track on it, posts and signal", 114, 0, 0, {},
         {"Tunnel side0 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg5 type0 extra0", "Post seg8 type0 extra0",
          "W 17181+0 32,20,1 @0,6,3", "P 25670+3 1,1,20 @26,0", "P 25670+3 1,1,20 @26,31", "P 25664+3 1,1,20 @6,0"},
         48 + 48, kAll},
        {"... its signal's second picture while the countdown runs", 114, 1, 0, {.byte5 = 0x30},
         {"Tunnel side1 type6 +0", "P 22471+0 32,32,2 @0,0", "Post seg6 type0 extra0", "Post seg7 type0 extra0",
          "W 17182+0 20,32,1 @6,0,3", "P 25671+3 1,1,20 @0,6", "P 25671+3 1,1,20 @31,6", "P 25669+3 1,1,20 @0,26"},
         48 + 48, kAll},
        {"a station beside its exit: the near edge 22455, the style not stepped", 2, 0, 0, {.exit = kLowY},
         station(alongX, {"P 22455+9 32,8,2 @0,0", "StationFence +9 along0 offset9", "P 22451+9 32,8,2 @0,24",
                          "P 22409+11 32,1,8 @0,31", "StationPlatform +11 direction3 offset11"}),
         48 + 32, kAll},
        {"3 draws as 2, here beside no entrance: stepped, then 22453", 3, 2, 0, {},
         station(alongX, {"StationNextImage", "P 22453+9 32,8,2 @0,0", "StationFence +9 along0 offset9",
                          "P 22451+9 32,8,2 @0,24", "P 22409+11 32,1,8 @0,31",
                          "StationPlatform +11 direction3 offset11"}),
         48 + 32, kAll},
        {"the end piece along y with the block flag, on a tile without a surface", 1, 1, 0,
         {.byte1 = 0x20, .surface = 0},
         station({"W 17188+0 20,32,2 @6,0,3", "P 22466+0 32,32,2 @0,0", "Post seg6 type0 extra0",
                  "Post seg7 type0 extra0", "Tunnel side1 type6 +0"},
                 {"StationNextImage", "P 22454+9 8,32,2 @0,0", "StationFence +9 along1 offset9",
                  "P 22452+9 8,32,2 @24,0"}),
         48 + 32, kAll},
        {"123 is drawn by the other ride type, not by this one", 123, 0, 0, {}, {}, 0, 0},
    };
    // The ride type is given here and not in the rows, so the same row form serves the other
    // rides' tests. The row's name is the first thing to read when a case fails.
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// Chained slopes are 294 images on, for the main and the front image alike: 17246 and 17249 become
// 17540 and 17543 for type 7 in direction 1. Type 18 has no chained set, so the chain flag must
// leave its 17193 and 17201 unchanged.
TEST_F(Ride51PaintTest, OneTileSlopesAndBanks)
{
    // Where the image would hide what stands behind it, it gets a thin box at the front edge
    // instead of the flat one: type 5 uses 32,20,4 in direction 0 but 1,32,99 at x 27 in direction
    // 1. The box decides the sorting, so the right image in the wrong box is still an error. The
    // general height is raised, never lowered: type 6 asks for 48 + 48 = 96, and a stored 500
    // stays.
    const TrackPaintCase cases[] = {
        {"7 in direction 1 with the chain: main and front image 294 on", 7, 1, 0, {.chain = true},
         {"W 17540+0 20,32,4 @6,0,0", "W 17543+0 1,32,67 @27,0,0", "Checkered seg4 type0 extra12",
          "Tunnel side1 type8 +24"},
         48 + 72, kAlongY},
        {"5 with the chain", 5, 0, 0, {.chain = true},
         {"W 17551+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra32", "Tunnel side0 type7 -8"}, 48 + 104, kAlongX},
        {"5 in direction 1: one image, in the tall thin box", 5, 1, 0, {},
         {"W 17258+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra32", "Tunnel side1 type8 +56"}, 48 + 104, kAlongY},
        {"18 ignores the chain: flat, then its front image", 18, 0, 0, {.chain = true},
         {"W 17193+0 32,20,4 @0,6,0", "W 17201+0 32,1,27 @0,27,0", "Checkered seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         48 + 32, kAlongX},
        {"25 in direction 3: front image 17216 35 high", 25, 3, 0, {},
         {"W 17214+0 20,32,4 @6,0,0", "W 17216+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra3",
          "Tunnel side1 type6 +0"},
         48 + 48, kAlongY},
        {"10 in direction 0 is 4 in direction 2", 10, 0, 0, {},
         {"W 17243+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
        {"9 in direction 3: its first mouth", 9, 3, 0, {},
         {"W 17240+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra6", "Tunnel side1 type6 -8"}, 48 + 40, kAlongY},
        {"32 in direction 1: thin only", 32, 1, 0, {},
         {"W 17230+0 1,32,27 @27,0,0", "Checkered seg4 type0 extra0", "Tunnel side1 type6 +0"}, 48 + 32, kAlongY},
        {"33 in direction 0 is 32 in direction 2: flat", 33, 0, 0, {},
         {"W 17231+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32, kAlongX},
        {"another sequence draws as the first", 6, 0, 2, {},
         {"W 17233+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra3", "Tunnel side0 type6 +0"}, 48 + 48, kAlongX},
        {"a general support height above the piece's stays", 6, 0, 0, {.generalBefore = 500},
         {"W 17233+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra3", "Tunnel side0 type6 +0"}, 500, kAlongX},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// Front images lie at a fixed distance from the main ones: 7 on for the banked slopes (17932 and
// 17939, 17960 and 17967), 8 on for the uprights (18038 and 18046, 18041 and 18049). Type 225 has
// no chained images, so its 17959 must not move when the flag is set.
TEST_F(Ride51PaintTest, BankedSlopesAndUprights)
{
    // Three kinds of turn appear here: 232 is 225 turned by two, 251 is 250 turned by one, and 252
    // is 249 turned by three. An upright opens a vertical tunnel at +96, the same height as its
    // clearance, and paints its back plate, its front plate or both depending on the direction.
    // Its second tile touches neither the calls nor the slots, unlike the blank tiles of the turns
    // below.
    const TrackPaintCase cases[] = {
        {"241 in direction 1: flat, then the front image", 241, 1, 0, {},
         {"W 17932+0 20,32,4 @6,0,0", "W 17939+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra3",
          "Tunnel side1 type8 +0"},
         48 + 48, kAlongY},
        {"234 in direction 2: the main image thin", 234, 2, 0, {},
         {"W 17985+0 32,1,35 @0,27,0", "Checkered seg4 type0 extra3", "Tunnel side0 type8 +0"}, 48 + 48, kAlongX},
        {"... in direction 3 flat", 234, 3, 0, {},
         {"W 17986+0 20,32,4 @6,0,0", "Checkered seg4 type0 extra3", "Tunnel side1 type6 +0"}, 48 + 48, kAlongY},
        {"232 in direction 3 is 225 in direction 1", 232, 3, 0, {},
         {"W 17960+0 20,32,4 @6,0,0", "W 17967+0 1,32,35 @27,0,0", "Checkered seg4 type0 extra8",
          "Tunnel side1 type8 +8"},
         48 + 56, kAlongY},
        {"225 has no chain variant", 225, 0, 0, {.chain = true},
         {"W 17959+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra8", "Tunnel side0 type7 -8"}, 48 + 56, kAlongX},
        {"249 in direction 0: the back plate alone, the vertical entry", 249, 0, 0, {},
         {"W 18035+0 2,20,64 @4,6,8", "Tunnel side2 type6 +96"}, 48 + 96, kAlongX},
        {"... its second tile draws nothing and keeps the slots", 249, 0, 1, {}, {}, 0, 0},
        {"251 in direction 0 is 250 in direction 1: the front plate", 251, 0, 0, {},
         {"W 18048+0 20,2,64 @6,24,8", "Tunnel side2 type6 +96"}, 48 + 96, kAlongY},
        {"252 in direction 0 is 249 in direction 3: back, then front", 252, 0, 0, {},
         {"W 18038+0 20,2,64 @6,4,8", "W 18046+0 20,2,64 @6,24,8", "Tunnel side2 type6 +96"}, 48 + 96, kAlongY},
        {"an upright under a higher general support height leaves it", 250, 2, 0, {.generalBefore = 400},
         {"W 18041+0 2,20,64 @4,6,8", "W 18049+0 2,20,64 @24,6,8", "Tunnel side2 type6 +96"}, 400, kAlongX},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// A left and a right turn share one painting: the partner is turned by one and its tiles are read
// backwards, 3 minus the sequence. Type 44 tile 0 is therefore 45 in direction 1, tile 3, and 219
// in direction 3, tile 3 is 218 in direction (3 + 1) & 3 = 0, tile 0.
TEST_F(Ride51PaintTest, FourTileSBendsAndQuarterTurns)
{
    // Type 43 has three pictures for its four tiles: 17261, 17262 and 17263 belong to sequences 0,
    // 2 and 3. Sequence 1 paints nothing but still raises the general height to 80, so an empty
    // list does not mean that the tile has no effect. On the climbing turns the blank tile reaches
    // 56 where the end tiles reach 72. An image in a thin box keeps its own origin, as in
    // "from0,6".
    const TrackPaintCase cases[] = {
        {"43's first tile in direction 0", 43, 0, 0, {},
         {"W 17261+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7})},
        {"... its second tile only raises the general support height", 43, 0, 1, {}, {}, 48 + 32, 0},
        {"... its third", 43, 0, 2, {}, {"W 17262+0 16,16,4 @16,16,0"}, 48 + 32, Blocked({3, 4, 7, 8})},
        {"... its last", 43, 0, 3, {},
         {"W 17263+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({1, 4, 5, 8})},
        {"38 in direction 3 reads direction 1 backwards", 38, 3, 0, {},
         {"W 17352+0 20,32,4 @6,0,0", "Post seg4 type0 extra0", "Tunnel side1 type6 +0"}, 48 + 32,
         Blocked({1, 4, 5, 8})},
        {"44 tile 0 is 45's direction 1 tile 3: main and front image", 44, 0, 0, {},
         {"W 17278+0 32,20,4 @0,6,0", "W 17285+0 32,1,27 @0,27,0", "Post seg4 type0 extra0",
          "Tunnel side0 type6 +0"},
         48 + 32, Blocked({0, 4, 6, 7})},
        {"47 in direction 2, last tile: the image at its offset, extra 10", 47, 2, 3, {},
         {"P 17406+0 20,32,4 @6,0", "Post seg4 type0 extra10"}, 48 + 72, Blocked({2, 4, 5, 8})},
        {"a blank tile of 46", 46, 1, 1, {}, {}, 48 + 56, 0},
        {"219 tile 0 is 218's direction 1 tile 3, standing in the thin box", 219, 0, 0, {},
         {"W 18054+0 32,1,35 @0,27,0 from0,6", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 48 + 72,
         Blocked({0, 4, 6, 7})},
        {"219 in direction 3, last tile: 218's first in direction 0", 219, 3, 3, {},
         {"P 18051+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 48 + 72,
         Blocked({2, 4, 6, 7})},
        {"217's blank tile", 217, 0, 1, {}, {}, 48 + 56, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// The long turns are checked through a few tiles each: full rows where boxes, posts or clearances
// differ, bare image numbers where the choice of picture is the only question, and separate checks
// for the helix post and the steep turns.
TEST_F(Ride51PaintTest, SevenTileTurnsHelicesAndTurnsOntoTheDiagonal)
{
    // Blank tiles take the clearance of their piece, 32 on the level turn and 72 on the climbing
    // one. The chained diagonal is 70 images on: 17825, listed without the chain further down,
    // becomes 17895.
    const TrackPaintCase cases[] = {
        {"17's first tile in direction 0", 17, 0, 0, {},
         {"W 17287+0 32,20,4 @0,6,0", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 32,
         Blocked({2, 4, 6, 7})},
        {"... its tiles 1 and 4 only raise the general support height", 17, 0, 4, {}, {}, 48 + 32, 0},
        {"... by 72 on the climbing turn", 35, 2, 1, {}, {}, 48 + 72, 0},
        {"224's first tile in direction 0: the falling turn's last picture", 224, 0, 0, {},
         {"W 18034+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 48 + 72, -1},
        {"222 in direction 2, tile 3: in a post-thin box, the middle clearance", 222, 2, 3, {},
         {"W 18007+0 1,1,35 @30,30,0"}, 48 + 64, Blocked({3, 4, 7, 8})},
        {"141 on a lift chain: 70 on", 141, 0, 1, {.chain = true}, {"W 17895+0 32,32,4 @-16,-16,0 from-16,-16"},
         48 + 32, -1},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);

    // The pictures of the helices, the steep one-tile turns and the turns
    // onto the diagonal, by track type, direction and tile.
    struct Pictures {
        // Only pictures are compared for these rows; a wrong box, support or tunnel would not show
        // up here.
        int trackType, direction, sequence;
        std::vector<uint32_t> images;
    };
    // The second image of a tile is its front image. For the helix it is 7 on, 17422 and 17429,
    // and for the steep one-tile turns 4 on, 17329 and 17333.
    const Pictures pictures[] = {
        {88, 1, 3, {17422, 17429}},       // the front image 7 on
        {96, 0, 0, {17329, 17333}},
        {95, 1, 0, {17339, 17343}},       // 98 in direction 2
        {141, 0, 1, {17825}},
        {136, 1, 0, {17586}},             // 133's exit tile in direction 0
        {140, 0, 0, {17630}},             // 137's exit tile in direction 3
    };
    for (const Pictures& p : pictures) {
        std::vector<uint32_t> images;
        // The low 19 bits are the image number. Cutting off the colour bits keeps the expected
        // lists independent of the colours in use.
        for (uint32_t id : Paint(51, p.trackType, p.direction, p.sequence).images)
            images.push_back(id & 0x7FFFF);
        // Comparing whole lists checks the number of images and their order as well, so a missing
        // front image fails.
        EXPECT_EQ(images, p.images) << p.trackType << " " << p.direction << " " << p.sequence;
    }
    // The exit post of the large helix passes 3 in direction 1, 7 elsewhere.
    const auto posts = [&](int d, int s, const char* post) {
        // Paints the given tile of type 92 and counts the calls equal to the text. The calls are
        // strings, so the comparison is by content and the extra value at the end must match too.
        const std::vector<std::string> calls = Paint(51, 92, d, s).calls;
        return std::count(calls.begin(), calls.end(), post);
    };
    // A count of 1 rules out both a post with another extra value, which would give 0, and one
    // painted twice.
    EXPECT_EQ(posts(1, 6, "Post seg4 type0 extra3"), 1);
    EXPECT_EQ(posts(0, 6, "Post seg4 type0 extra7"), 1);
    // The steep one-tile turns block every segment and reach 104 up.
    const TrackPaintResult steep = Paint(51, 97, 2, 0);
    // 48 + 104 = 152. The value is written as a sum to keep the base height apart from what the
    // piece adds.
    EXPECT_EQ(steep.state.slots[kSupportSlotGeneral].height, 48 + 104);
    for (int s = 0; s < kSupportSegmentCount; ++s)
        EXPECT_EQ(steep.state.slots[s].height, 0xFFFF) << s;
}

// A diagonal piece spreads its work over its tiles: one tile paints the picture, in a box starting
// 16 back along both axes, another carries the post, and the rest may paint nothing. Type 158 in
// direction 0 has its images on tile 1 and its post on tile 3. Mirrored types are turned by two,
// so 152 in direction 2 shows the picture of 145 in direction 0, on tile 2 instead of tile 1.
TEST_F(Ride51PaintTest, DiagonalSlopesAndBanks)
{
    // The lift chain adds 70 here too: 17841 becomes 17911. A banked piece has a second image in a
    // box only 1 high at 27 up, which sorts it above a passing vehicle's base; for type 158 it is
    // 4 on, from 17865 to 17869, while 170 in direction 0 has this lid and no main picture. Type
    // 166 shows that the clearance can depend on the tile: 48 on the first, 56 on the others.
    const TrackPaintCase cases[] = {
        {"145's picture in direction 0", 145, 0, 1, {}, {"W 17841+0 32,32,4 @-16,-16,0 from-16,-16"}, 48 + 72, -1},
        {"... on a lift chain 70 on, where ride type 68 has none", 145, 0, 1, {.chain = true},
         {"W 17911+0 32,32,4 @-16,-16,0 from-16,-16"}, 48 + 72, -1},
        {"144 on a lift chain", 144, 0, 1, {.chain = true}, {"W 17899+0 32,32,4 @-16,-16,0 from-16,-16"}, 48 + 48, -1},
        {"151 in direction 3: 146's small picture, chained", 151, 3, 0, {.chain = true},
         {"W 17916+0 16,16,4 @0,0,0 from-16,-16"}, 48 + 72, -1},
        {"152 in direction 2 shows 145's picture on its tile 2", 152, 2, 2, {},
         {"W 17841+0 32,32,4 @-16,-16,0 from-16,-16"}, 48 + 72, -1},
        {"... and its post on tile 3", 152, 2, 3, {}, {"Limited seg2 type0 extra8"}, 48 + 72, -1},
        {"158 in direction 0: the main picture and the top image", 158, 0, 1, {},
         {"W 17865+0 32,32,4 @-16,-16,0 from-16,-16", "W 17869+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32, -1},
        {"... its post", 158, 0, 3, {}, {"Post seg1 type0 extra0"}, 48 + 32, -1},
        {"170 in direction 0: the lid alone", 170, 0, 1, {}, {"W 17861+0 32,32,1 @-16,-16,27 from-16,-16"}, 48 + 32, -1},
        {"166's first tile in direction 0 reaches 48", 166, 0, 0, {}, {}, 48 + 48, -1},
        {"... its others 56", 166, 0, 2, {}, {}, 48 + 56, -1},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// Reversing a four-tile transition turns it by two and counts the tiles from the other end: 121 in
// direction 2, tile 0 is 118 in direction 0, tile 3, and 122 in direction 3, tile 3 is 119 in
// direction 1, tile 0.
TEST_F(Ride51PaintTest, FourTileTransitions)
{
    // The pictures follow the tiles, 18067 on the first and 18067 + 3 = 18070 on the last. The
    // level end has a tunnel, the steep end has none, and the clearance grows from 48 to 80
    // between them. Type 123 lies beside these numbers but belongs to the flat square, so it must
    // leave calls and slots empty.
    const TrackPaintCase cases[] = {
        {"118's last tile in direction 0: no tunnel, posts of its own", 118, 0, 3, {},
         {"W 18070+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra18"}, 48 + 80, kAlongX},
        {"... its first: the level tunnel", 118, 0, 0, {},
         {"W 18067+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra3", "Tunnel side0 type6 +0"}, 48 + 48, kAlongX},
        {"122 in direction 3, tile 3 is 119 in direction 1, tile 0: the tall thin box", 122, 3, 3, {},
         {"W 18087+0 1,32,99 @27,0,0", "Checkered seg4 type0 extra20"}, 48 + 80, kAlongY},
        {"121 in direction 2, tile 0 is 118 in direction 0, tile 3", 121, 2, 0, {},
         {"W 18070+0 32,20,4 @0,6,0", "Checkered seg4 type0 extra18"}, 48 + 80, kAlongX},
        {"123 draws nothing here", 123, 2, 1, {}, {}, 0, 0},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// None of these rows contains a post or a checkered support, so an added support call would fail
// the exact comparison. The tunnels on side 2 are the vertical openings; those on sides 0 and 1
// are mouths in the tile's edges.
TEST_F(Ride51PaintTest, PiecesWithoutSupports)
{
    // Mirrored pieces differ in how they treat the sequence. 129 paints the first tile of 128 even
    // for sequence 1, although 128 itself paints nothing there, whereas 208 reads 207 backwards in
    // the same direction, its tile 0 being 207's tile 2. The fourth tile of 208 must write nothing
    // at all: a stored height of 16, lower than the base of 48, has to survive.
    const TrackPaintCase cases[] = {
        {"128's second tile draws nothing", 128, 0, 1, {}, {}, 0, 0},
        {"129 in direction 2 draws 128's direction 0 whatever its sequence", 129, 2, 1, {},
         {"W 17555+0 32,20,4 @0,6,0", "Tunnel side2 type6 +56", "Tunnel side0 type7 -8"}, 48 + 56, kAlongX},
        {"131 in direction 0: 130's plate beyond the far edge, no shaft entry", 131, 0, 0, {},
         {"W 17561+0 2,20,32 @39,6,8", "Tunnel side0 type8 +48"}, 48 + 80, kAlongX},
        {"... its second tile draws nothing", 131, 0, 1, {}, {}, 0, 0},
        {"126 opens the shaft, no mouth", 126, 3, 0, {}, {"W 17566+0 20,2,32 @6,4,8", "Tunnel side2 type6 +32"},
         48 + 32, kAlongY},
        {"127 in direction 1 is 126 in direction 3", 127, 1, 0, {}, {"W 17566+0 20,2,32 @6,4,8", "Tunnel side2 type6 +32"},
         48 + 32, kAlongY},
        {"207 in direction 0 covers the segments along y, here its middle tile", 207, 0, 1, {},
         {"W 18100+0 2,20,32 @-8,6,0"}, 48 + 64, kAlongY},
        {"208's first tile is 207's last", 208, 0, 0, {},
         {"W 18101+0 32,20,4 @0,6,24", "Tunnel side0 type6 +16"}, 48 + 48, kAlongY},
        {"208's fourth tile draws nothing, under the height too", 208, 1, 3, {.generalBefore = 16}, {}, 16, 0},
        {"208 in direction 1, tile 0 is 207's direction 1, tile 2", 208, 1, 0, {}, {"W 18104+0 20,2,32 @6,24,8"},
         48 + 48, kAlongY},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// Every tile here paints two images, the upper one 24 numbers on: 17679 and 17703, 17698 and
// 17722. The upper box is 1 high and normally 28 up; on the first tile of 176 it is 44 up.
TEST_F(Ride51PaintTest, SixTileSideShifts)
{
    // Since the track moves sideways, the blocked segments are not the plain line along one axis:
    // the first tile of 174 adds 2 and 8 to the centre, 6 and 7. Turning by two must therefore
    // turn the mask as well as the picture, giving 1 and 5 in direction 2. Posts belong to certain
    // tiles only, and a middle tile expects none.
    const TrackPaintCase cases[] = {
        {"174's first tile in direction 0", 174, 0, 0, {},
         {"W 17679+0 32,20,4 @0,6,0", "W 17703+0 32,20,1 @0,6,28", "Post seg2 type0 extra2", "Tunnel side0 type6 +0"},
         48 + 32, Blocked({2, 4, 6, 7, 8})},
        {"... in direction 2 its last tile of direction 0", 174, 2, 0, {},
         {"W 17685+0 32,20,4 @0,6,0", "W 17709+0 32,20,1 @0,6,28", "Post seg1 type0 extra2"}, 48 + 32,
         Blocked({1, 4, 5, 6, 7})},
        {"176's first tile is 174's fourth: the upper image 44 up, no post", 176, 0, 0, {},
         {"W 17687+0 32,20,4 @0,6,0", "W 17711+0 32,20,1 @0,6,44", "Tunnel side0 type9 +0"}, 48 + 48,
         Blocked({0, 4, 5, 6, 7})},
        {"177 in direction 3, tile 2 is 175's direction 1, tile 0", 177, 3, 2, {},
         {"W 17694+0 20,32,4 @6,0,0", "W 17718+0 20,32,1 @6,0,28", "Post seg2 type0 extra2"}, 48 + 32,
         Blocked({2, 4, 5, 6, 8})},
        {"175's tile 4 in direction 0 covers its neighbours' side, where the track runs", 175, 0, 4, {},
         {"W 17698+0 32,20,4 @0,6,0", "W 17722+0 32,20,1 @0,6,28"}, 48 + 48, Blocked({2, 3, 4, 6, 7, 8})},
        {"a middle tile draws no post", 175, 1, 4, {},
         {"W 17701+0 20,32,4 @6,0,0", "W 17725+0 20,32,1 @6,0,28"}, 48 + 48, Blocked({1, 3, 4, 5, 7, 8})},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// The ten-tile pieces are their own reverse: turned by two, the tile becomes 9 minus the sequence,
// so tile 0 in direction 2 is tile 9 in direction 0. Type 57 reads the four tiles of 56 backwards:
// its tile 0 shows 17666 and its tile 3 shows 17663.
TEST_F(Ride51PaintTest, TallPiecesOfTenAndFourTiles)
{
    // A picture raised by 32 does not raise the clearance with it: tile 3 of 41 paints at +32 but
    // still expects 48 + 48 = 96, measured from the tile's own height. The tall tile needs a box
    // of its own, 120 high, and a clearance of 168. The blank tiles still raise the general
    // height, though they block no segment.
    const TrackPaintCase cases[] = {
        {"40's blank tiles only raise the general support height", 40, 3, 4, {}, {}, 48 + 48, 0},
        {"... the same painter for both", 40, 0, 5, {}, {}, 48 + 48, 0},
        {"40 in direction 2, tile 0 is direction 0's tile 9", 40, 2, 0, {},
         {"P 17638+0 32,20,4 @0,6", "Post seg4 type0 extra8"}, 48 + 56, Blocked({2, 3, 4, 6, 7, 8})},
        {"a tall tile in its own box", 40, 0, 2, {}, {"W 17633+0 3,16,120 @16,0,0 from16,0"}, 48 + 168,
         Blocked({1, 4, 5, 7})},
        {"a raised tile 32 up, its clearance from the height", 41, 1, 3, {}, {"P 17651+32 16,32,4 @16,0"}, 48 + 48,
         Blocked({1, 3, 4, 5, 7, 8})},
        {"41 in direction 3, tile 0 is direction 1's tile 9", 41, 3, 0, {},
         {"P 17647+0 20,32,4 @6,0", "Post seg4 type0 extra8", "Tunnel side1 type7 -8"}, 48 + 56,
         Blocked({0, 2, 4, 5, 6, 8})},
        {"57's first tile is 56's raised last", 57, 0, 0, {}, {"P 17666+32 32,16,4 @0,0", "Tunnel side0 type6 +0"},
         48 + 48, Blocked({4, 6, 7})},
        {"... its last 56's first", 57, 0, 3, {},
         {"P 17663+0 32,20,4 @0,6", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 48 + 56, Blocked({4, 6, 7})},
        {"56's second tile in direction 1: boxed, the post before all nine", 56, 1, 1, {},
         {"W 17672+0 20,3,64 @6,28,0 from14,0", "Post seg4 type0 extra15"}, 48 + 72, kAll},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// The mirrored types are turned by one and read backwards over their own length. For the
// three-tile turn, 61 in direction 1, tile 0 is 58 in direction 0, tile 2; for the four-tile one,
// 178 in direction 0, tile 0 is 181 in direction 1, tile 3.
TEST_F(Ride51PaintTest, ClimbingTurnsFourTileTurnsAndPiece182)
{
    // The recorded calls do not show when the slots are written, so the order of post and segments
    // cannot be read from the lists alone; the first two rows start with segmentsBefore set for
    // that reason. A post normally starts at the tile's height, but tile 2 of 58 asks for it 35
    // up, which the recorder shows as a final +35. The front image of 179 is 12 on, 17755 and
    // 17767, and its blank middle tiles reach 48 where its end tiles reach 64.
    const TrackPaintCase cases[] = {
        {"58 in direction 2, tile 0: segments first, then the post", 58, 2, 0, {.segmentsBefore = 8},
         {"W 17733+0 32,20,4 @0,6,4", "Post seg4 type0 extra0"}, 48 + 48, -1},
        {"59 in direction 2: the post first", 59, 2, 0, {.segmentsBefore = 8},
         {"W 17745+0 32,20,4 @0,6,4", "Post seg4 type0 extra0"}, 48 + 48, -1},
        {"58 in direction 0, tile 2: the post asked for 35 up, no mouth", 58, 0, 2, {},
         {"W 17729+0 20,32,4 @6,0,24", "Post seg4 type0 extra0 +35"}, 48 + 48, Blocked({1, 4, 5, 7, 8})},
        {"61 in direction 1, tile 0 is 58's direction 0, tile 2", 61, 1, 0, {},
         {"W 17729+0 20,32,4 @6,0,24", "Post seg4 type0 extra0 +35"}, 48 + 48, Blocked({1, 4, 5, 7, 8})},
        {"the corner tile over every segment", 59, 3, 1, {}, {"W 17749+0 20,20,4 @6,6,10"}, 48 + 72, kAll},
        {"179's middle tiles are blank", 179, 1, 2, {}, {}, 48 + 48, 0},
        {"178 tile 0 is 181's direction 1 tile 3", 178, 0, 0, {},
         {"P 17762+0 32,20,4 @0,6", "Post seg4 type0 extra0", "Tunnel side0 type6 +0"}, 48 + 64,
         Blocked({0, 4, 6, 7})},
        {"179 in direction 2, tile 0: the front image 12 on", 179, 2, 0, {},
         {"P 17755+0 32,20,4 @0,6", "W 17767+0 32,1,27 @0,27,0 from0,6", "Post seg4 type0 extra0"}, 48 + 64,
         Blocked({1, 4, 6, 7})},
        {"... its tile 3 a post of extra 2", 179, 2, 3, {}, {"P 17756+0 20,32,4 @6,0", "Post seg4 type0 extra2"},
         48 + 64, Blocked({2, 4, 5, 8})},
        {"182 in direction 2", 182, 2, 0, {},
         {"W 17515+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type8 +8"}, 48 + 56, kAlongX},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

// Each direction has seven pictures in a row. For 183 the number is 17769 + 7 * direction +
// sequence: direction 2, tile 3 gives 17769 + 14 + 3 = 17786. For 184 the directions run down,
// 17797 + 7 * (3 - direction) + sequence: direction 0, tile 2 gives 17797 + 21 + 2 = 17820.
TEST_F(Ride51PaintTest, TallSevenTilePieces)
{
    // 185 and 186 read 184 and 183 from the other end in the same direction, tile 6 minus the
    // sequence, so 186's tile 0 is 183's tile 6, 17769 + 6 = 17775. The lower end has a mouth in
    // directions 0 and 3 but none in 1 and 2. On the fourth tile the image hangs 200 up with a
    // clearance of 224, and its post moves to an edge segment whose number and extra value change
    // with the direction, so one direction cannot stand for the rest.
    const TrackPaintCase cases[] = {
        {"183's first tile in direction 0: a centre post, the mouth on side 0", 183, 0, 0, {},
         {"W 17769+0 32,20,4 @0,6,0", "Post seg4 type0 extra8", "Tunnel side0 type7 -8"}, 48 + 56, kAlongX},
        {"... in direction 3 on side 1", 183, 3, 0, {},
         {"W 17790+0 20,32,4 @6,0,0", "Post seg4 type0 extra8", "Tunnel side1 type7 -8"}, 48 + 56, kAlongY},
        {"... in direction 1 no mouth, the second tile 10 high", 183, 1, 1, {},
         {"W 17777+0 20,32,10 @6,0,0", "Post seg4 type0 extra9"}, 48 + 72, kAlongY},
        {"the fourth tile's post on an edge, extra 22 in direction 1", 183, 1, 3, {},
         {"W 17779+0 16,32,1 @0,0,200", "Post seg6 type0 extra22"}, 48 + 224, Blocked({0, 2, 4, 5, 6, 8})},
        {"... 20 in direction 2", 183, 2, 3, {},
         {"W 17786+0 32,16,1 @0,16,200", "Post seg8 type0 extra20"}, 48 + 224, Blocked({2, 3, 4, 6, 7, 8})},
        {"183's fifth tile 110 up in direction 1", 183, 1, 4, {},
         {"W 17780+0 16,16,1 @16,0,110"}, 48 + 128, Blocked({1, 4, 5, 7})},
        {"... 100 up in direction 2", 183, 2, 4, {},
         {"W 17787+0 16,16,1 @0,0,100"}, 48 + 128, Blocked({0, 4, 5, 6})},
        {"184 counts its pictures down by direction, the opposite half", 184, 0, 2, {},
         {"W 17820+0 32,16,4 @0,16,0"}, 48 + 88, Blocked({2, 3, 4, 6, 7, 8})},
        {"... its post of extra 22 in direction 2", 184, 2, 3, {},
         {"W 17807+0 32,16,1 @0,0,200", "Post seg5 type0 extra22"}, 48 + 224, Blocked({0, 1, 4, 5, 6, 7})},
        {"... its second tile 10 high in direction 2", 184, 2, 1, {},
         {"W 17805+0 32,20,10 @0,6,0", "Post seg4 type0 extra9"}, 48 + 72, kAlongX},
        {"the last tile 32 up, a mouth of type 6", 184, 3, 6, {},
         {"W 17803+0 16,32,1 @16,0,32", "Tunnel side1 type6 +0"}, 48 + 40, Blocked({1, 3, 4, 5, 7, 8})},
        {"186 in direction 0, tile 0 is 183's last", 186, 0, 0, {},
         {"W 17775+0 32,16,1 @0,16,32", "Tunnel side0 type6 +0"}, 48 + 40, Blocked({2, 3, 4, 6, 7, 8})},
        {"185 in direction 3, tile 6 is 184's first", 185, 3, 6, {},
         {"W 17797+0 20,32,4 @6,0,0", "Post seg4 type0 extra8", "Tunnel side1 type7 -8"}, 48 + 56, kAlongY},
        {"... in direction 2 no mouth", 185, 2, 6, {},
         {"W 17804+0 32,20,4 @0,6,0", "Post seg4 type0 extra8"}, 48 + 56, kAlongX},
    };
    for (const TrackPaintCase& c : cases)
        ExpectCase(51, c);
}

} // namespace
