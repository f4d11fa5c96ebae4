// The track designs that come with the game: each one's stored figures are
// those of a fresh test run of the same ride in the track designer, and they
// are the figures of a ride of its kind that a player would be glad to build
// (no check of its type failed, so nothing halved its ratings), laid out on
// a plot about as deep as it is wide rather than a long strip (but for a
// shuttle, out and back along one line), and saved with the trains its
// block sections keep apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/base/file_system.h"
#include "core/rides/ride_types.h"
#include "core/rides/track_design.h"
#include "core/sim/editor.h"
#include "core/world/map.h"
#include "tools/designgen/designs.h"
#include "tools/tool_core.h"

namespace fs = std::filesystem;

namespace {

// What a design of each kind measures and rates: excitement and intensity in
// hundredths, the length in metres, the top speed in m/s.
struct Expected {
    const char* fileName;
    int minExcitement, maxExcitement;
    int minIntensity, maxIntensity;
    int minLength;
    int minTopSpeed, maxTopSpeed;
    int mostTiles = 0; // a small coaster's plot: the tiles across its longer side at most
};
constexpr Expected kExpected[] = {
    {"Copper Hollow Run.td6", 300, 700, 200, 800, 370, 10, 22}, // mine train: a long run of drops and turns
    {"Whisker Twist.td6", 300, 700, 250, 900, 170, 7, 16},      // mouse: tight turns up high, then drops
    // Trough and sled coasters: long slow lifts and long runs down, rated
    // lower than the steel coasters of steep drops.
    {"Thornhedge Tumble.td6", 400, 700, 400, 800, 300, 12, 20},
    {"Rimefall Chute.td6", 450, 700, 400, 800, 370, 12, 20},
    // The small coasters: short lifts, little hills and tight turns.
    {"Crowstep Zigzag.td6", 600, 750, 400, 800, 170, 8, 16},
    {"Hazelnut Hurry.td6", 400, 700, 400, 800, 300, 12, 20},
    {"Thistledown Flit.td6", 400, 700, 400, 800, 200, 12, 20},
    {"Hayrick Derby.td6", 400, 700, 400, 800, 240, 12, 20},
    // A water coaster: its boats splash into their channel, or it would
    // keep an eighth of its excitement.
    {"Otterbank Splash.td6", 400, 700, 400, 800, 300, 12, 20},
    // A launched tower: fast, and one tall drop back down it.
    {"Soot Stack Shot.td6", 600, 800, 400, 800, 150, 25, 35},
    {"Lantern Lane.td6", 150, 400, 10, 300, 180, 3, 6},         // ghost train: a slow ride, long enough
    // The big coasters, worth the ten-coaster objectives' excitement of 6
    // (the mine train near it, its kind rated lower): tall lifts, steep drops
    // and hills.
    {"Fernbrake Plunge.td6", 600, 800, 400, 900, 450, 15, 24},
    {"Kettle Ridge Flyer.td6", 600, 800, 400, 900, 450, 15, 24},
    {"Sawmill Stampede.td6", 600, 800, 400, 900, 450, 15, 24},
    {"Tinderbox Shaft.td6", 550, 800, 400, 900, 450, 15, 24},
    {"Thornback Dive.td6", 600, 800, 400, 900, 450, 15, 24},
    {"Hoopwood Loops.td6", 600, 800, 400, 950, 450, 15, 24},     // the loopers: the same, with loops
    {"Pennant Looper.td6", 600, 800, 400, 950, 450, 15, 24},
    {"Glassmoor Glide.td6", 600, 800, 400, 950, 450, 15, 24},
    {"Nightfall Streak.td6", 600, 800, 400, 950, 450, 15, 24},
    {"Bellrope Swing.td6", 600, 800, 400, 950, 450, 15, 24},
    {"Canopy Weave.td6", 600, 800, 400, 950, 450, 15, 24},
    // The coasters of the ride types that had no design, kept gentle enough
    // for most riders: an intensity of 8 at most, 9 for the launched looper,
    // the rolling seats and the standing coaster, whose riders feel every
    // force the more (it rates lower for it).
    {"Tiptoe Tearaway.td6", 450, 700, 400, 900, 450, 15, 24},
    {"Rafter Swoop.td6", 600, 800, 400, 800, 450, 15, 24},
    {"Kite Tail Drift.td6", 600, 800, 400, 800, 450, 14, 24},
    {"Swiftreed Skim.td6", 600, 800, 400, 800, 450, 14, 24},
    {"Skylark Sling.td6", 600, 800, 400, 900, 400, 15, 24},
    {"Hawkspire Rebound.td6", 600, 800, 400, 800, 200, 20, 29},
    {"Barnroof Hairpins.td6", 500, 700, 250, 800, 250, 10, 16}, // hairpin cars: a mouse's field, higher
    {"Saddleback Tumble.td6", 600, 800, 400, 900, 450, 15, 24},
    {"Petrel Turnover.td6", 600, 800, 400, 900, 450, 15, 24},
    // The small coasters for a plot beside the walk: one drop from a short
    // lift, a loop or a hill, and turns; milder than the big ones.
    {"Wrenwing Loop.td6", 350, 600, 250, 600, 170, 12, 20, 18},
    {"Hawthorn Stoop.td6", 350, 600, 250, 600, 170, 14, 22, 24},
    {"Acorn Hop.td6", 250, 500, 250, 600, 120, 8, 16, 16},
    // Wooden switchback cars: a short lift and little hills, carried by its six stretches of double track.
    {"Dovecote Dodge.td6", 400, 600, 300, 700, 200, 8, 14},
};

// The tiles from one side of the designer's track to the other, across x and y.
void TrackExtent(int* across, int* along)
{
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
    for (int y = 0; y < kMapTilesPerSide; ++y)
        for (int x = 0; x < kMapTilesPerSide; ++x)
            if (MapTileFind(x * 32, y * 32, [](const MapElement& e) { return e.GetType() == MapElementType::Track; }) !=
                nullptr) {
                x1 = std::min(x1, x);
                y1 = std::min(y1, y);
                x2 = std::max(x2, x);
                y2 = std::max(y2, y);
            }
    *across = x2 - x1 + 1;
    *along = y2 - y1 + 1;
}

TrackDesign Load(int folder, const char* fileName)
{
    EXPECT_EQ(TrackDesignLoad(folder, fileName), 1) << fileName;
    return g_TrackDesign;
}

TEST(BuiltInDesigns, StoredFiguresAreAFreshTestRunsAndRateAsTheirKind)
{
    ASSERT_EQ(BuiltInDesigns().size(), std::size(kExpected));
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "builtin_designs";
    fs::remove_all(work);
    ToolCore core(QUARNBY_DATA_DIR, "designtest", work);
    std::string error;
    ASSERT_TRUE(core.Start(&error)) << error;
    for (const BuiltInDesign& design : BuiltInDesigns()) {
        SCOPED_TRACE(design.fileName);
        const Expected* expected = nullptr;
        for (const Expected& e : kExpected)
            if (std::strcmp(e.fileName, design.fileName) == 0)
                expected = &e;
        ASSERT_NE(expected, nullptr);
        const TrackDesign stored = Load(CoreFolderGameData, design.fileName);
        ASSERT_TRUE(DesignBuildInDesigner(design, &error)) << error;
        int across = 0, along = 0;
        TrackExtent(&across, &along);
        const TrackDesign fresh = Load(CoreFolderDocuments, design.fileName);
        std::printf("%s: %u m, top %u m/s, average %u m/s, vertical %d/%d, lateral %d (x 0.32 g), drops %u, "
                    "highest %u, excitement %u, intensity %u, nausea %u (x 0.1)\n",
                    design.fileName, static_cast<unsigned>(fresh.rideLength), fresh.maxSpeed, fresh.averageSpeed,
                    fresh.maxPositiveVerticalG, fresh.maxNegativeVerticalG, fresh.maxLateralG, fresh.drops & 0x3F,
                    fresh.highestDrop, fresh.excitement, fresh.intensity, fresh.nausea);

        // The shipped file holds what the run measured, every figure of it.
        EXPECT_EQ(stored.maxSpeed, fresh.maxSpeed);
        EXPECT_EQ(stored.averageSpeed, fresh.averageSpeed);
        EXPECT_EQ(stored.rideLength, fresh.rideLength);
        EXPECT_EQ(stored.maxPositiveVerticalG, fresh.maxPositiveVerticalG);
        EXPECT_EQ(stored.maxNegativeVerticalG, fresh.maxNegativeVerticalG);
        EXPECT_EQ(stored.maxLateralG, fresh.maxLateralG);
        EXPECT_EQ(stored.inversions, fresh.inversions);
        EXPECT_EQ(stored.drops, fresh.drops);
        EXPECT_EQ(stored.highestDrop, fresh.highestDrop);
        EXPECT_EQ(stored.excitement, fresh.excitement);
        EXPECT_EQ(stored.intensity, fresh.intensity);
        EXPECT_EQ(stored.nausea, fresh.nausea);
        // Placed, the ride runs the trains the design was tested with.
        EXPECT_EQ(stored.trainCount, design.trains);

        std::printf("%s: %d x %d tiles\n", design.fileName, across, along);
        // A shuttle runs out and back along one line: its plot is a strip.
        if (stored.operatingMode == kRideModePoweredShuttle)
            EXPECT_EQ(std::min(across, along), 1) << across << " x " << along;
        else
            EXPECT_LE(std::max(across, along), 2 * std::min(across, along)) << across << " x " << along;

        if (expected->mostTiles > 0) {
            EXPECT_LE(std::max(across, along), expected->mostTiles) << across << " x " << along;
        }

        EXPECT_GE(fresh.excitement * 10, expected->minExcitement);
        EXPECT_LE(fresh.excitement * 10, expected->maxExcitement);
        EXPECT_GE(fresh.intensity * 10, expected->minIntensity);
        EXPECT_LE(fresh.intensity * 10, expected->maxIntensity);
        EXPECT_GE(fresh.rideLength, expected->minLength);
        EXPECT_GE(fresh.maxSpeed, expected->minTopSpeed);
        EXPECT_LE(fresh.maxSpeed, expected->maxTopSpeed);
    }
    EditorEnd();
}

// The same circuit turning the other way: every left piece for its right
// twin and back.
std::string Mirrored(const std::string& track)
{
    std::istringstream in(track);
    std::string out, piece;
    while (in >> piece) {
        size_t at = piece.find("left");
        if (at != std::string::npos)
            piece.replace(at, 4, "right");
        else if ((at = piece.find("right")) != std::string::npos)
            piece.replace(at, 5, "left");
        out += (out.empty() ? "" : " ") + piece;
    }
    return out;
}

// A design's mirror image is a whole circuit, its banked turns leaning into
// their turns as the original's do, and measures and rates as the original.
TEST(BuiltInDesigns, TheMirrorOfADesignRatesAsTheDesign)
{
    const fs::path work = fs::path(QUARNBY_TEST_TMP) / "tools" / "builtin_designs_mirrored";
    fs::remove_all(work);
    ToolCore core(QUARNBY_DATA_DIR, "designtest", work);
    std::string error;
    ASSERT_TRUE(core.Start(&error)) << error;
    int banked = 0;
    for (const BuiltInDesign& design : BuiltInDesigns()) {
        if (design.track.find("banked") == std::string::npos)
            continue;
        SCOPED_TRACE(design.fileName);
        ++banked;
        const TrackDesign stored = Load(CoreFolderGameData, design.fileName);
        const std::string fileName = std::string("Mirrored ") + design.fileName;
        const BuiltInDesign mirror{fileName.c_str(), design.vehicle, design.rideType, Mirrored(design.track),
                                   design.trains, design.launchSpeed};
        ASSERT_TRUE(DesignBuildInDesigner(mirror, &error)) << error;
        const TrackDesign fresh = Load(CoreFolderDocuments, mirror.fileName);
        EXPECT_EQ(fresh.rideLength, stored.rideLength);
        EXPECT_EQ(fresh.maxSpeed, stored.maxSpeed);
        EXPECT_EQ(fresh.maxPositiveVerticalG, stored.maxPositiveVerticalG);
        EXPECT_EQ(fresh.maxNegativeVerticalG, stored.maxNegativeVerticalG);
        EXPECT_EQ(fresh.maxLateralG, stored.maxLateralG);
        EXPECT_EQ(fresh.excitement, stored.excitement);
        EXPECT_EQ(fresh.intensity, stored.intensity);
        EXPECT_EQ(fresh.nausea, stored.nausea);
    }
    EXPECT_GT(banked, 0);
    EditorEnd();
}

} // namespace
