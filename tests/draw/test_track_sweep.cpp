// The paths the sprite generator sweeps the track along: the cars' way over
// each piece with its heading, pitch and bank, in direction 0 from the origin
// tile's corner, turned to a direction as the vehicles turn it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/spritegen/track_sweep.h"

namespace {

constexpr int kRideType = 19;

const PathFrame& Highest(const std::vector<PathFrame>& path)
{
    return *std::max_element(path.begin(), path.end(),
                             [](const PathFrame& a, const PathFrame& b) { return a.at.z < b.at.z; });
}

void ExpectNear(const Vec3& a, const Vec3& b, double tolerance, const char* what)
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Level track runs from its tile's far edge to its near one along -x,
// upright; turned to direction 1 it runs along +y from the tile's -y edge.
TEST(TrackSweep, LevelTrackRunsAcrossItsTileUpright)
{
    const std::vector<PathFrame> path = TrackPiecePath(kRideType, 0);
    ASSERT_GE(path.size(), 16u);
    ExpectNear(path.front().at, {32, 16, 0}, 0.01, "way in");
    ExpectNear(path.back().at, {0, 16, 0}, 0.01, "way out");
    for (const PathFrame& f : path) {
        ExpectNear(f.forward, {-1, 0, 0}, 0.01, "heading");
        ExpectNear(f.up, {0, 0, 1}, 0.01, "up");
    }
    const std::vector<PathFrame> turned = TurnedPath(path, 1);
    ExpectNear(turned.front().at, {16, 0, 0}, 0.01, "way in, direction 1");
    ExpectNear(turned.front().forward, {0, 1, 0}, 0.01, "heading, direction 1");
}

// The shapes a player tells apart: a loop turns over at its top and comes
// out upright the way it went in; a helix turns back and climbs without
// turning over; a bank leans the track into it; a steep slope climbs four
// times as fast as a gentle one.
TEST(TrackSweep, PiecesClimbTurnBankAndLoopAsTheyShould)
{
    const std::vector<PathFrame> loop = TrackPiecePath(kRideType, 40);
    ASSERT_FALSE(loop.empty());
    const PathFrame& top = Highest(loop);
    EXPECT_GT(top.at.z, 140);
    EXPECT_LT(top.up.z, -0.9);                      // upside down
    EXPECT_GT(top.forward.x, 0.9);                  // running back over its way in
    EXPECT_GT(loop.back().up.z, 0.85);
    ExpectNear(loop.back().at, {-32, -16, 0}, 0.01, "loop's way out");

    const std::vector<PathFrame> helix = TrackPiecePath(kRideType, 88);   // small right helix up
    ASSERT_FALSE(helix.empty());
    EXPECT_GT(helix.back().forward.x, 0.99);        // turned right round
    EXPECT_NEAR(helix.back().at.z - helix.front().at.z, 16, 0.01);
    for (const PathFrame& f : helix)
        EXPECT_GT(f.up.z, 0.8);                     // banked, never over
    EXPECT_GT(helix[helix.size() / 2].left.z, 0.3); // banked right: its left side high

    const std::vector<PathFrame> bank = TrackPiecePath(kRideType, 32);     // left bank
    EXPECT_LT(bank[bank.size() / 2].left.z, -0.3);  // the left side lower

    const std::vector<PathFrame> gentle = TrackPiecePath(kRideType, 4), steep = TrackPiecePath(kRideType, 5);
    EXPECT_NEAR(gentle.back().at.z, 16, 0.5);
    EXPECT_NEAR(steep.back().at.z, 64, 0.5);
}

} // namespace
