// Ride type 17's painters through the recording session: the track-type map
// and its reuse of painters, the eighth turns and the diagonal pieces.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/rides/track_tables.h"
#include "tests/draw/track_painter_fixture.h"

namespace {

using Ride17PaintTest = TrackPainterFixture;
using Lines = std::vector<std::string>;

// Paints a piece and the piece it borrows from, and expects the same recorded calls from both.
// This ties the tile order and the turn of direction together, where a slip in either would show
// as the wrong part of the track.
TEST_F(Ride17PaintTest, MapReusesPaintersOfTurnedAndMirroredPieces)
{
    struct Case {
        int trackType, direction, sequence;
        int ownerType, ownerDirection, ownerSequence;
    };
    // The left half of a row is the piece asked for, the right half the piece, direction and tile
    // whose painter it shares. A descent is the climb turned by two: 10 in direction 1 is 4 in
    // direction 3. 140 adds three to the direction and counts tiles from 4 down, so direction 2,
    // tile 3 becomes 137 in direction (2 + 3) & 3 = 1, tile 1. 139 does not simply count down: its
    // tile 1 is tile 2 of 138.
    const Case cases[] = {
        {10, 1, 0, 4, 3, 0},   {28, 0, 0, 27, 2, 0},  {33, 3, 0, 32, 1, 0},  {99, 2, 0, 99, 0, 0},
        {216, 3, 0, 216, 1, 0}, {139, 0, 1, 138, 2, 2}, {139, 1, 4, 138, 3, 0}, {140, 0, 0, 137, 3, 4},
        {140, 2, 3, 137, 1, 1},
        {16, 0, 0, 17, 1, 6},  {16, 0, 6, 17, 1, 0},  {34, 3, 1, 37, 0, 4},  {42, 2, 0, 43, 3, 3},
        {88, 1, 0, 88, 0, 4},  {89, 0, 0, 88, 0, 7},  {87, 2, 4, 90, 2, 3},  {93, 0, 0, 92, 0, 13},
        {38, 2, 0, 38, 0, 3},  {39, 3, 1, 39, 1, 2},  {135, 0, 1, 134, 2, 2}, {136, 1, 0, 133, 0, 4},
    };
    for (const Case& c : cases) {
        const TrackPaintResult r = Paint(17, c.trackType, c.direction, c.sequence);
        EXPECT_EQ(r.calls, Paint(17, c.ownerType, c.ownerDirection, c.ownerSequence).calls)
            << c.trackType << " " << c.direction << " " << c.sequence;
        // Two pieces that both draw nothing would also compare equal. A drawn tile raises the
        // general height, so a value other than 0 shows that a painter ran.
        EXPECT_NE(r.state.slots[kSupportSlotGeneral].height, 0);
    }
}

TEST_F(Ride17PaintTest, EighthTurnTiles)
{
    // Sequence 3 draws no image but a block support, and blocks every segment.
    const TrackPaintResult empty = Paint(17, 137, 0, 3);
    EXPECT_EQ(empty.calls, (Lines{"Blocks style11"}));
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(empty.state.slots[s].height, 0xFFFF);
    EXPECT_EQ(Paint(17, 138, 2, 4).calls, (Lines{"W 20518+0 16,18,1 @0,16,27"}));
    EXPECT_EQ(Paint(17, 137, 1, 1).calls, (Lines{"W 20528+0 16,34,1 @0,0,27", "Blocks style7"}));
    // Direction 0 pushes a tunnel at the turn's straight end; the loop below expects none there in
    // directions 1 and 2.
    EXPECT_EQ(Paint(17, 137, 0, 0).calls, (Lines{"W 20523+0 32,1,27 @0,27,0", "Blocks style6", "Tunnel side0 type6 +0"}));
    for (int t : {137, 138})
        for (int d : {1, 2})
            for (const std::string& call : Paint(17, t, d, 0).calls)
                EXPECT_EQ(call.find("Tunnel"), std::string::npos) << t << " " << d;
    // A general support height already above h + 32 stays, slope byte included.
    m_generalHeight = 200;
    const TrackPaintResult high = Paint(17, 137, 2, 0);
    EXPECT_EQ(high.state.slots[kSupportSlotGeneral].height, 200);
    EXPECT_EQ(high.state.slots[kSupportSlotGeneral].slope, 0);
}

TEST_F(Ride17PaintTest, MultiTileSupportsByTile)
{
    // The support call each tile makes, or "" for none.
    auto support = [&](int trackType, int direction, int sequence) {
        // rfind with position 0 is a test of the prefix, and the first match is returned.
        // "BlocksAbove" passes the same test, so a tile supported that way would come back with
        // that name.
        for (const std::string& call : Paint(17, trackType, direction, sequence).calls)
            if (call.rfind("Blocks", 0) == 0 || call.rfind("Post", 0) == 0)
                return call;
        return std::string();
    };
    struct Case {
        int trackType, direction, sequence;
        const char* call;
    };
    // In the flat turns the corner tiles take style 8 plus the direction: 17 has 8 and 9 on tile 2
    // in directions 0 and 1, then 10 and 11 on tile 4 in directions 2 and 3. The sloped turns
    // break this in direction 1, where 35 and 47 give style 3 instead of 9.
    const Case cases[] = {
        // Whole tiles along the direction, a quarter at the corner a turn clips.
        {17, 0, 0, "Blocks style6"},  {17, 1, 0, "Blocks style7"}, {17, 0, 2, "Blocks style8"},
        {17, 1, 2, "Blocks style9"},  {17, 2, 4, "Blocks style10"}, {17, 3, 4, "Blocks style11"},
        {43, 0, 1, "Blocks style8"},  {43, 2, 1, "Blocks style10"}, {45, 3, 1, "Blocks style11"},
        // The sloped turns take the first family's quarter where it stands (x 0, y 16).
        {35, 1, 2, "Blocks style3"},  {35, 0, 2, "Blocks style8"}, {47, 1, 1, "Blocks style3"},
        {49, 2, 1, "Blocks style10"},
        // The eighth turns onto the diagonal, as 137 and 138.
        {133, 0, 2, "Blocks style9"}, {133, 0, 3, "Blocks style11"}, {133, 1, 3, "Blocks style8"},
        {134, 0, 2, "Blocks style8"}, {134, 3, 3, "Blocks style9"},   {133, 0, 4, ""},
        // The helices stand on posts; the tiles they only clip carry none.
        {88, 0, 0, "Post seg4 type3 extra0"}, {88, 0, 1, ""}, {92, 2, 6, "Post seg4 type3 extra0"},
        {94, 1, 2, ""},
        {38, 0, 1, "Blocks style6"},  {39, 3, 2, "Blocks style7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(support(c.trackType, c.direction, c.sequence), c.call)
            << c.trackType << " d" << c.direction << " s" << c.sequence;
    // Every style the multi-tile pieces stand on.
    std::set<std::string> styles;
    // Fourteen covers the longest pieces, the U-turns with tiles 0 to 13. Where a tile has no
    // block support the helper returns an empty string, which the prefix test keeps out of the
    // set.
    for (int t : {16, 17, 22, 23, 34, 35, 36, 37, 38, 39, 42, 43, 44, 45, 46, 47, 48, 49, 87, 88, 89, 90, 91, 92, 93, 94,
                  133, 134, 135, 136})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 14; ++s)
                if (const std::string call = support(t, d, s); call.rfind("Blocks", 0) == 0)
                    styles.insert(call);
    // The whole set is compared, so the test fails both when a new style appears and when one of
    // these is no longer used.
    EXPECT_EQ(styles, (std::set<std::string>{"Blocks style3", "Blocks style6", "Blocks style7", "Blocks style8",
                                             "Blocks style9", "Blocks style10", "Blocks style11"}));
}

// A diagonal piece covers four tiles but draws its track from one of them, and the direction
// decides which: tile 1 in direction 0, tile 3 in 1, tile 2 in 2 and tile 0 in 3. The other tiles
// still have to reserve their space.
TEST_F(Ride17PaintTest, DiagonalPiecesDrawOneImageFromTheirImageTile)
{
    for (int s : {0, 3}) {
        const TrackPaintResult r = Paint(17, 141, 0, s);
        EXPECT_TRUE(r.images.empty());
        for (int seg = 0; seg < 9; ++seg)
            EXPECT_EQ(r.state.slots[seg].height, 0xFFFF);
        EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 48 + 32);
    }
    // The box runs from -16 to 16 on both axes, so it is centred on the tile's corner, where the
    // four tiles meet.
    EXPECT_EQ(Paint(17, 141, 0, 1).calls, (Lines{"W 20397+0 32,32,2 @-16,-16,0 from-16,-16", "Blocks style8"}));
    // The low 19 bits hold the image number, and the mask drops the colour bits above them. The
    // chain images follow the direction: 20425 in direction 0 and 20425 + 3 = 20428 in direction
    // 3.
    EXPECT_EQ(Paint(17, Chain(Element(141, 1)), 0).images.at(0) & 0x7FFFF, 20425u);
    EXPECT_EQ(Paint(17, Chain(Element(141, 0)), 3).images.at(0) & 0x7FFFF, 20428u);
    EXPECT_EQ(Paint(17, Chain(Element(143, 1)), 0).images.at(0) & 0x7FFFF, 20421u);
    EXPECT_EQ(Paint(17, Chain(Element(143, 0)), 3).images.at(0) & 0x7FFFF, 20424u);
    EXPECT_EQ(Paint(17, Chain(Element(148, 1)), 0).images.at(0) & 0x7FFFF, 20411u + 28);
    EXPECT_EQ(Paint(17, 142, 2, 2).images.at(0) & 0x7FFFF, 20411u);
    EXPECT_EQ(Paint(17, 142, 0, 2).calls.back(), "BlocksAbove style10 +16");
    EXPECT_EQ(Paint(17, 146, 1, 3).calls, (Lines{"W 20418+0 16,16,2 @0,0,0 from-16,-16"}));
    m_generalHeight = 48 + 50;
    // The general height is raised but not lowered. It starts at 98 here; tile 0 leaves it there,
    // while tile 1 needs 48 + 56 = 104 and lifts it.
    EXPECT_EQ(Paint(17, 150, 0, 0).state.slots[kSupportSlotGeneral].height, 48 + 50);
    EXPECT_EQ(Paint(17, 150, 0, 1).state.slots[kSupportSlotGeneral].height, 48 + 56);
    m_generalHeight = 0;
    EXPECT_EQ(Paint(17, 164, 0, 1).calls, (Lines{"W 20455+0 32,32,2 @-16,-16,0 from-16,-16", "W 20459+0 32,32,1 @-16,-16,35 from-16,-16",
                                                 "BlocksAbove style8 +16"}));
    EXPECT_EQ(Paint(17, 164, 1, 3).images.size(), 1u);
    const TrackPaintResult r170 = Paint(17, 170, 0, 1);
    EXPECT_EQ(r170.calls, (Lines{"W 20441+0 32,32,1 @-16,-16,27 from-16,-16", "Blocks style8"}));
    // These segments stay at 0 and not at 0xFFFF, so this piece leaves them open for other
    // supports.
    for (int seg : {1, 2, 3, 7, 8})
        EXPECT_EQ(r170.state.slots[seg].height, 0) << seg;
}

// The extra image is recorded last, after the track, its support, the tunnel and the two posts, so
// the checks below take it from the back of the list.
TEST_F(Ride17PaintTest, Type114IsLevelTrackWithTwoPostsAndAThirdImage)
{
    const TrackPaintResult r = Paint(17, 114, 1);
    EXPECT_EQ(r.calls, (Lines{"W 20092+0 20,32,2 @6,0,0", "Blocks style7", "Tunnel side1 type0 +0",
                              "Post seg6 type0 extra0", "Post seg7 type0 extra0", "W 20394+0 1,32,20 @30,0,0"}));
    // The upper 13 bits carry the colour, the part that the 0x7FFFF mask removes elsewhere.
    EXPECT_EQ(r.images.back() & 0xFFF80000u, kTrackColourThirdPlain);
    // The sequence is written straight into the element, because 16 is no tile of this one-tile
    // piece; the third image is chosen with it.
    MapElement late = Element(114, 0);
    late.track.sequence = 16;
    EXPECT_EQ(Paint(17, late, 0).images.back() & 0x7FFFF, 20395u);
    EXPECT_EQ(r.state.slots[kSupportSlotGeneral].height, 48 + 48);
}

} // namespace
