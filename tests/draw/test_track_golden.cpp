// Golden pictures of a small park with track drawn by the view renderer, the
// built sprite file and the starter ride objects: a ride of type 50 with its
// station, lift, slopes and turns, and the flat rides 40, 81 and 77, in two
// view rotations; and a scene a ride type with painters of its own (its
// station, slopes, turns and special pieces, or a flat ride with its
// object's structure), in two view rotations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/MemoryManager.h"
#include "core/base/config.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/rides/track_tables.h"
#include "core/sim/tick.h"
#include "core/world/land.h"
#include "draw/paint_session.h"
#include "draw/palette.h"
#include "draw/sprite.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tests/draw/golden.h"
#include "tests/draw/golden_park_fixture.h"
#include "tests/draw/map_fixture.h"
#include "tests/draw/starter_objects.h"

namespace {

constexpr int kParkTiles = 16;
constexpr int32_t kPictureWidth = 640;
constexpr int32_t kPictureHeight = 448;
class TrackGolden : public GoldenParkFixture {
protected:
    void SetUp() override
    {
        SetUpPark(kParkTiles);
        for (int r = 0; r < 4; ++r)
            m_savedRides[r] = g_ParkState.park.rides[r];
        SetRide(0, 50, Load("ride/GHOSTTR1"), 5, 12, 20);
        SetRide(1, 40, Load("ride/TOPSPIN1"), 2, 18, 24);
        SetRide(2, 81, Load("ride/PINWHL1"), 28, 7, 21);
        SetRide(3, 77, Load("ride/CARPET1"), 14, 3, 12);
        BuildPark();
    }
    void TearDown() override
    {
        for (int r = 0; r < 4; ++r)
            g_ParkState.park.rides[r] = m_savedRides[r];
        GoldenParkFixture::TearDown();
    }

    static uint8_t Load(const std::string& name) { return static_cast<uint8_t>(LoadStarterObject(name)); }

    static void SetRide(int index, uint8_t type, uint8_t object, uint8_t main, uint8_t additional, uint8_t supports)
    {
        RideRecord& ride = g_ParkState.park.rides[index];
        ride = RideRecord{};
        ride.type = type;
        ride.objectIndex = object;
        ride.trackColourMain[0] = main;
        ride.trackColourAdditional[0] = additional;
        ride.trackColourSupports[0] = supports;
        ride.vehicleColours[0] = {main, additional};
        ride.stationStyle = 1;
        for (int s = 0; s < 4; ++s)
            ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
    }

    // Every tile of a piece placed from the block table, direction 0.
    void Piece(int ride, int trackType, int tileX, int tileY, uint8_t base, bool chain = false)
    {
        const int rideType = g_ParkState.park.rides[ride].type;
        for (const TrackBlock* b = TrackBlocksOf(rideType, trackType); b != nullptr && b->sequence != 0xFF; ++b) {
            MapElement e = MakeElement(MapElementType::Track, static_cast<uint8_t>(base + b->z / 8));
            e.clearanceHeight = static_cast<uint8_t>(e.baseHeight + 4);
            e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | (chain ? 0x80 : 0));
            e.track.trackType = static_cast<uint8_t>(trackType);
            e.track.sequence = b->sequence;
            e.track.rideIndex = static_cast<uint8_t>(ride);
            const int x = tileX + b->x / 32;
            const int y = tileY + b->y / 32;
            m_tiles[static_cast<size_t>(y * kParkTiles + x)].elements.push_back(e);
        }
    }

    void BuildPark()
    {
        for (int y = 0; y < kParkTiles; y++)
            for (int x = 0; x < kParkTiles; x++)
                m_tiles.push_back({x, y, {Land()}});
        // Ride type 50: a station of three pieces with its entrance beside the
        // middle one, a lift, slopes up to raised track, and turns.
        Piece(0, 1, 3, 2, kGround);
        Piece(0, 3, 4, 2, kGround);
        Piece(0, 2, 5, 2, kGround);
        g_ParkState.park.rides[0].stationEntrances[0] = static_cast<uint16_t>(1 << 8 | 4);
        Piece(0, 0, 6, 2, kGround, true);
        Piece(0, 0, 7, 2, kGround, true);
        Piece(0, 50, 2, 2, kGround);
        Piece(0, 43, 9, 3, kGround);
        Piece(0, 0, 8, 4, kGround);
        Piece(0, 6, 7, 4, kGround);
        Piece(0, 4, 6, 4, kGround + 1);
        Piece(0, 9, 5, 4, kGround + 3);
        Piece(0, 0, 4, 4, kGround + 4);
        Piece(0, 51, 3, 4, kGround + 4);
        Piece(0, 173, 2, 5, kGround);
        // The flat rides.
        Piece(1, 123, 3, 9, kGround);
        Piece(2, 111, 9, 9, kGround);
        Piece(3, 95, 12, 3, kGround);
        std::vector<TileRun> runs = m_tiles;
        SetTiles(runs);
    }

    // The picture, drawn as one render, or (stripWidth > 0) as renders of
    // strips that wide, side by side.
    std::vector<uint8_t> Render(int rotation, int32_t stripWidth = 0)
    {
        int32_t cx, cy;
        ViewMapToScreen(kParkTiles * 16, kParkTiles * 16, kGround * 8, &cx, &cy, rotation);
        std::vector<uint8_t> pixels(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0);
        DrawTarget target{pixels.data(), cx - kPictureWidth / 2, cy - kPictureHeight / 2 - 32, kPictureWidth,
                          kPictureHeight, 0, 0};
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        const int32_t width = stripWidth > 0 ? stripWidth : kPictureWidth;
        for (int32_t x = 0; x < kPictureWidth; x += width) {
            DrawTarget strip = target;
            strip.pBits += x;
            strip.x += x;
            strip.width = std::min(width, kPictureWidth - x);
            strip.pitch = kPictureWidth - strip.width;
            ViewRequestFullRedraw(0);
            ViewportRender(&strip, 0, rotation, 0);
            ViewsDirtyClear();
        }
        return pixels;
    }

    std::vector<TileRun> m_tiles;
    RideRecord m_savedRides[4];
    uint8_t m_savedScreenMode = 0;
    uint8_t m_savedOptions = 0;
    uint32_t m_savedTicks = 0;
};

} // namespace

TEST_F(TrackGolden, RideOfType50AndThreeFlatRidesInTwoRotations)
{
    for (int rotation : {0, 1}) {
        const std::vector<uint8_t> pixels = Render(rotation);
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }), 1000);
        ExpectGolden("track_r" + std::to_string(rotation), pixels.data(), kPictureWidth, kPictureHeight);
    }
}

// The track pieces chain images to one another, so the strips their images
// meet are painted one by one; the rest of a render is painted once and split
// into strips. Both draw what renders of each strip alone draw.
TEST_F(TrackGolden, ARenderDrawsWhatItsStripsDrawAlone)
{
    for (int rotation : {0, 1})
        EXPECT_EQ(Render(rotation), Render(rotation, 32)) << "rotation " << rotation;
}

// ---- A golden picture a ride type --------------------------------------------------------

namespace {

// One piece of a ride type's picture: its origin tile, its base above the
// ground in steps of 8 units, its direction, the lift chain.
struct ScenePiece {
    uint8_t trackType;
    int8_t tileX, tileY;
    int8_t step;
    uint8_t direction = 0;
    bool chain = false;
    bool inverted = false;   // element byte 6 bit 2: the piece's inverted variant
    int32_t walls = -1;      // ride type 20: the wall mask of bytes 5 and 6 (-1: the piece's own bytes)
};
// A ride type's scene: a station with its entrance, level track, slopes,
// turns and its special pieces; the picture at rotations 0 and 1.
struct RideTypeScene {
    uint8_t rideType;
    const char* name;
    std::vector<ScenePiece> pieces;
    const char* object = nullptr;   // the ride object whose pictures a flat ride shows
};

constexpr int kSceneTiles = 10;
constexpr int32_t kSceneWidth = 640;
constexpr int32_t kSceneHeight = 400;

// The station (pieces 1, 3, 2 along y 1) and a hill up and down (x 8 to 2
// along y 3) that most scenes have; the ride type's own pieces lie below them.
std::vector<ScenePiece> StationAndHill(const std::vector<ScenePiece>& more, bool chain = false)
{
    std::vector<ScenePiece> pieces = {
        {1, 2, 1, 0}, {3, 3, 1, 0}, {2, 4, 1, 0}, {0, 5, 1, 0}, {0, 6, 1, 0},
        {6, 8, 3, 0, 0, chain}, {4, 7, 3, 1, 0, chain}, {9, 6, 3, 3, 0, chain}, {0, 5, 3, 4},
        {12, 4, 3, 3}, {10, 3, 3, 1}, {15, 2, 3, 0},
    };
    pieces.insert(pieces.end(), more.begin(), more.end());
    return pieces;
}

// Ride types 62 and 64: the seven-tile turns level and banked, into a bank
// and out, the block brake and diagonals; inverted, the station and the hill
// too.
std::vector<ScenePiece> Ride62Pieces(bool inverted)
{
    std::vector<ScenePiece> pieces = {
        {17, 9, 5, 0}, {23, 4, 5, 0},                   // the turns
        {18, 7, 9, 0}, {32, 6, 9, 0}, {20, 5, 9, 0},    // into a bank and out
        {114, 8, 1, 0}, {141, 1, 1, 0}, {158, 2, 8, 0}, // the block brake, diagonals
    };
    if (inverted)
        pieces = StationAndHill(pieces);
    for (ScenePiece& p : pieces)
        p.inverted = inverted;
    return pieces;
}
// The same pieces, every one inverted.
std::vector<ScenePiece> AllInverted(std::vector<ScenePiece> pieces)
{
    for (ScenePiece& p : pieces)
        p.inverted = true;
    return pieces;
}

// Ride types 57 and 58: the seven-tile turns level and banked, into a
// bank, up onto the other bank and out, the steep climb, the block piece
// and the speed piece; inverted, the station and the hill too.
std::vector<ScenePiece> Ride57Pieces(bool inverted)
{
    std::vector<ScenePiece> pieces = {
        {17, 9, 5, 0}, {23, 4, 5, 0},                  // the turns
        {18, 7, 9, 0}, {32, 6, 9, 0},                  // into a bank
        {24, 5, 9, 0}, {27, 4, 9, 1}, {21, 3, 9, 2},   // up from the bank onto the other bank, and out
        {7, 4, 6, 0}, {5, 3, 6, 4}, {8, 2, 6, 12},     // up the steep slope
        {216, 8, 1, 0}, {99, 9, 1, 0},                 // the block piece, the speed piece
    };
    if (inverted)
        pieces = StationAndHill(pieces);
    for (ScenePiece& p : pieces)
        p.inverted = inverted;
    return pieces;
}

// Ride types 57 and 58's turns and special pieces: the half loop, the signal
// piece, the steep one-tile turn and a falling one-tile slope; the steep
// seven-tile turn, the sloped and banked four-tile turns; a half helix, an
// S-bend, the diagonals level, rising and banked, and a later sloped turn.
std::vector<ScenePiece> Ride57Turns(bool inverted)
{
    std::vector<ScenePiece> pieces = {
        {191, 9, 1, 0}, {114, 5, 0, 0}, {96, 4, 0, 0}, {229, 2, 0, 0},   // the half loop, one-tile pieces
        {35, 9, 2, 0}, {47, 5, 2, 0}, {45, 2, 2, 0},                     // the turns
        {88, 9, 6, 0}, {38, 6, 7, 0},                                    // a half helix, an S-bend
        {141, 2, 6, 0}, {142, 2, 8, 0}, {158, 1, 4, 0}, {218, 5, 8, 0},  // diagonals, a sloped turn
    };
    for (ScenePiece& p : pieces)
        p.inverted = inverted;
    return pieces;
}

// A shop or facility in each direction.
// The large half loops, each up from a gentle climb and over onto its back,
// then back down the other hand's from its top and out: up left and down
// right (183, 186) behind, up right and down left (184, 185) in front.
std::vector<ScenePiece> LargeHalfLoops()
{
    return {
        {6, 8, 4, 0},  {183, 7, 4, 1}, {186, 7, 3, 1, 2}, {15, 5, 2, 0},
        {6, 7, 6, 0},  {184, 6, 6, 1}, {185, 6, 7, 1, 2}, {15, 4, 8, 0},
    };
}

std::vector<ScenePiece> StallsFacingFourWays()
{
    return {{118, 3, 3, 0, 0}, {118, 6, 3, 0, 1}, {118, 3, 6, 0, 2}, {118, 6, 6, 0, 3}};
}

// Ride type 20: a block of tiles each with walls of its own mask: every
// wall, the outer ring, the inner cross, the four cells, corners, a
// diagonal run, a single wall; one tile turned.
std::vector<ScenePiece> MazeOfWallMasks()
{
    const int32_t masks[] = {0xFFFF, 0x3333, 0x4444, 0x8888, 0x2013, 0x0321, 0x7777, 0x1248, 0x0001};
    std::vector<ScenePiece> pieces;
    for (int i = 0; i < 9; ++i)
        pieces.push_back({101, static_cast<int8_t>(3 + i % 3), static_cast<int8_t>(3 + i / 3), 0, 0, false, false,
                          masks[i]});
    pieces.push_back({101, 7, 4, 0, 1, false, false, 0x2013});
    return pieces;
}

const std::vector<RideTypeScene>& Scenes()
{
    static const std::vector<RideTypeScene> scenes = {
        {2, "ride2", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and a shift
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},  // onto the diagonal, diagonals
                         {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                     }, true)},
        {5, "ride5", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and a shift
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},  // onto the diagonal, diagonals
                     })},
        {17, "ride17", StationAndHill({
                          {17, 9, 5, 0}, {23, 4, 5, 0}, {38, 3, 8, 0},     // the turns, banked, and a shift
                          {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                          {133, 9, 9, 0}, {142, 5, 8, 0},                  // onto the diagonal, a diagonal
                          {99, 6, 1, 0}, {114, 8, 1, 0},                   // brakes, the trackside device
                      }, true)},
        {54, "ride54", StationAndHill({
                          {43, 9, 5, 0}, {42, 6, 5, 0}, {50, 4, 5, 0},     // the small turns, a one-tile turn
                          {51, 3, 6, 0}, {7, 8, 8, 0}, {5, 7, 8, 4},       // and the other; up the steep slope
                          {8, 6, 8, 12}, {216, 3, 8, 0}, {99, 2, 8, 0},    // the block brakes, brakes
                      }, true)},
        {7, "ride7", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and a shift
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},  // onto the diagonal, diagonals
                     }, true)},
        {12, "ride12", {{66, 3, 4, 0}, {67, 3, 4, 12}, {67, 3, 4, 16}, {66, 7, 6, 0, 1}}},  // two bases, one with two sections
        {16, "ride16", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},
                          {7, 9, 9, 0}, {5, 8, 9, 4}, {8, 7, 9, 12},      // up the steep slope
                          {68, 5, 9, 0}, {71, 4, 9, 0},                   // the second set
                      }, true)},
        {24, "ride24", StationAndHill({
                          {50, 5, 5, 0}, {51, 4, 5, 0},                   // one-tile turns
                          {112, 9, 5, 0}, {113, 8, 5, 0}, {114, 7, 5, 0}, {120, 6, 5, 0},
                          {112, 9, 7, 0, 1}, {113, 9, 8, 0, 1}, {114, 5, 8, 0, 1},
                      })},
        {61, "ride61", StationAndHill({
                          {43, 5, 5, 0}, {50, 8, 6, 0}, {51, 7, 6, 0},   // the quarter turn, one-tile turns
                      })},
        {65, "ride65", StationAndHill({
                          {16, 9, 7, 0}, {42, 5, 6, 0}, {39, 3, 5, 0},
                          {211, 9, 9, 0}, {99, 5, 9, 0}, {0, 4, 9, 0, 0, true},
                      }, true)},
        {72, "ride72", {
                           {1, 2, 1, 2}, {3, 3, 1, 2}, {2, 4, 1, 2}, {0, 5, 1, 2}, {0, 6, 1, 2},
                           {39, 8, 3, 2}, {17, 9, 5, 4}, {16, 3, 7, 2}, {42, 6, 6, 6},
                           {38, 9, 9, 4}, {43, 5, 8, 2},
                       }},
        {90, "ride90", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {40, 2, 7, 0},    // turns and a loop
                          {96, 6, 8, 0},                                  // a steep quarter turn
                          {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0}, // onto the diagonal, diagonals
                      }, true)},
        {90, "ride90_shafts", {
                                  {128, 3, 3, 0}, {126, 3, 3, 7}, {130, 3, 3, 11},  // up a shaft
                                  {131, 7, 2, 11}, {127, 7, 2, 7}, {129, 7, 2, 0},  // and down one
                                  {249, 2, 7, 0}, {252, 7, 7, 0},                   // the twists
                                  {207, 2, 4, 0}, {208, 8, 5, 16},                  // over the top
                              }},
        {15, "ride15", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {40, 2, 7, 0},    // its loop's supports hang from the track
                          {159, 6, 8, 0}, {133, 9, 9, 0}, {142, 2, 8, 0},
                      }, true)},
        {4, "ride4", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},
                     }, true)},
        {74, "ride74", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},    // the turns and a shift
                          {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0}, // onto the diagonal, diagonals
                          {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},      // up the steep slope
                          {68, 1, 7, 0},                                  // the block-supported straight
                      }, true)},
        {42, "ride42", {
                           {1, 2, 1, 0}, {3, 3, 1, 0}, {2, 4, 1, 0}, {0, 5, 1, 0}, {0, 6, 1, 0},
                           {124, 9, 5, 0}, {125, 3, 5, 30},   // the tower and a section above
                       }},
        {76, "ride76", StationAndHill({
                          {42, 5, 6, 0}, {47, 9, 5, 0}, {50, 2, 5, 0},
                          {62, 9, 9, 0, 0, true}, {5, 8, 9, 3}, {63, 7, 9, 11}, {216, 6, 9, 14},
                          {7, 9, 8, 0}, {8, 8, 8, 4},
                      }, true)},
        {22, "ride22", StationAndHill({
                          {50, 5, 5, 0}, {51, 4, 5, 0}, {50, 6, 6, 0, 1}, // one-tile turns
                      })},
        {79, "ride79", {
                           {1, 2, 1, 0}, {3, 3, 1, 0}, {2, 4, 1, 0}, {0, 5, 1, 0}, {0, 6, 1, 0},
                           {17, 9, 3, 0}, {16, 3, 6, 0}, {38, 7, 8, 0},     // the turns with their lids, an S-bend
                       }},
        {78, "ride78", {
                           {1, 2, 1, 2}, {3, 3, 1, 2}, {2, 4, 1, 2}, {0, 5, 1, 2}, {0, 6, 1, 2},
                           {43, 9, 3, 2}, {42, 4, 6, 2}, {50, 7, 7, 2}, {51, 6, 8, 2}, // the turns, sunk as the track is
                       }},
        {52, "ride52", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},    // the turns and an S-bend
                          {47, 9, 8, 0},                                  // a climbing turn
                          {18, 7, 9, 0}, {32, 6, 9, 0}, {20, 5, 9, 0},    // into a bank and out
                          {7, 4, 9, 0}, {5, 3, 9, 4}, {8, 2, 9, 12},      // up the steep slope
                          {114, 8, 1, 0}, {141, 1, 1, 0}, {96, 0, 4, 0},  // the signal, a diagonal, a steep turn
                      }, true)},
        {52, "ride52_loops", {
                                    {40, 5, 3, 0}, {117, 9, 6, 0}, {88, 2, 5, 0}, {133, 9, 9, 0},   // loop, water, helix
                                    {179, 9, 3, 0}, {178, 6, 9, 0},   // small turns climbing out of a bank
                                }},
        {49, "ride49", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/MARQUEE1"},   // two squares, the second turned
        {13, "ride13", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},    // the turns and an S-bend
                          {18, 8, 9, 0}, {32, 7, 9, 0}, {216, 6, 9, 0},   // tiles with images of their own
                      }, true)},
        {75, "ride75", {
                           {1, 2, 1, 0}, {3, 3, 1, 0}, {2, 4, 1, 0}, {0, 5, 1, 0}, {0, 6, 1, 0},
                           {17, 9, 3, 0}, {23, 5, 3, 0},                  // the turns in both styles
                           {124, 9, 9, 0}, {125, 2, 6, 0}, {213, 6, 7, 0}, // the tall pieces
                       }},
        {86, "ride86", StationAndHill({
                          {126, 8, 6, 0}, {130, 6, 6, 0}, {249, 4, 6, 0}, // into the ground
                      })},
        {53, "ride53", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},    // the turns and an S-bend
                          {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0}, // onto the diagonal, diagonals
                      }, true)},
        {6, "ride6", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and a shift
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},  // onto the diagonal, diagonals
                     })},
        {10, "ride10", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {39, 3, 6, 0},
                          {134, 9, 8, 0}, {141, 5, 8, 0, 0, true}, {147, 2, 8, 0},
                      }, true)},
        {67, "ride67", StationAndHill({
                          {50, 5, 5, 0}, {51, 4, 5, 0}, {0, 3, 5, 2},     // the turns, level track off the ground
                          {201, 9, 5, 0}, {203, 9, 7, 0}, {204, 6, 8, 0}, // the pieces of two and three tiles
                      })},
        {70, "ride70", {{111, 1, 1, 0}, {111, 9, 9, 0, 2}}},
        {71, "ride71", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/SKEWHSE1"},
        {18, "ride18", StationAndHill({
                          {50, 5, 5, 0}, {51, 4, 5, 0}, {50, 6, 6, 0, 1}, // one-tile turns on their poles
                      })},
        {60, "ride60", StationAndHill({
                          {17, 9, 5, 0}, {38, 3, 6, 0},                   // a turn and an S-bend
                          {7, 9, 9, 0}, {5, 8, 9, 4}, {8, 7, 9, 12},      // up the steep slope
                      })},
        {26, "ride26", {{116, 4, 2, 0}, {116, 8, 6, 0, 1}}, "ride/ROCKBRG1"},   // two rows, the second turned
        {39, "ride39", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/PICDOME1"},
        {46, "ride46", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/WHIRLIG1"},
        {14, "ride14", {{66, 4, 4, 0}, {67, 4, 4, 12}, {67, 4, 4, 16}, {66, 7, 7, 0, 1}}},  // a pole of two sections
        {21, "ride21", {{110, 4, 4, 0}, {110, 7, 7, 0, 1}}},
        {38, "ride38", {{110, 4, 4, 0}, {110, 7, 7, 0, 1}}, "ride/LANTERN1"},
        {59, "ride59", StationAndHill({
                          {43, 5, 5, 0}, {50, 8, 5, 0}, {51, 8, 7, 0},    // the quarter turn, one-tile turns
                      }, true)},
        {9, "ride9", StationAndHill({
                         {43, 5, 5, 0}, {47, 8, 5, 0, 0, true}, {50, 2, 5, 0}, {51, 1, 5, 0},   // the turns
                         {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                         {62, 8, 9, 0}, {63, 6, 9, 0},                    // level to steep and back
                     }, true)},
        {23, "ride23", StationAndHill({
                          {43, 5, 5, 0}, {38, 3, 6, 0}, {39, 9, 8, 0},    // the turn and the S-bends
                          {114, 8, 5, 0}, {172, 9, 5, 0},                 // the signal, the second level piece
                      })},
        {41, "ride41", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/TUBSPIN1"},   // two squares, the second turned
        {47, "ride47", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/LOOKOUT1"},   // two squares, the second turned
        {33, "ride33", {{123, 3, 5, 0}, {123, 7, 5, 0, 1}}, "ride/PLATTER1"},   // two squares, the second turned
        {25, "ride25", {{111, 3, 4, 0}}, "ride/TOPSYHL1"},   // the roofed square
        {88, "ride88", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},    // the turns and an S-bend
                          {18, 7, 9, 0}, {32, 6, 9, 0}, {20, 5, 9, 0},    // into a bank and out
                          {114, 8, 1, 0}, {141, 1, 1, 0}, {158, 2, 8, 0}, // the trackside device, diagonals
                      })},
        {1, "ride1", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and an S-bend
                         {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {114, 8, 1, 0},  // onto the diagonal, a diagonal, the signal
                     }, true)},
        {1, "ride1_loops", {
                               {40, 5, 3, 0}, {56, 9, 1, 0}, {87, 2, 6, 0},  // a loop, a half loop, a U-turn
                               {22, 9, 9, 0}, {44, 5, 9, 0}, {58, 6, 7, 0},  // banked turns, a steep turn
                           }},
        {1, "ride1_run_back", {
                                  // the corkscrews up, each on into a corkscrew down from its top
                                  {59, 8, 0, 0}, {60, 7, 2, 0, 1}, {58, 8, 8, 0}, {61, 7, 6, 0, 3},
                                  // diagonals up and down, gentle and steep
                                  {142, 4, 0, 0}, {147, 3, 1, 2}, {150, 2, 2, 2}, {148, 1, 3, 0},
                                  {151, 4, 5, 12}, {149, 3, 6, 4}, {152, 2, 7, 0},
                              }},
        {3, "ride3_large_half_loops", LargeHalfLoops()},
        {3, "ride3", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and a shift
                         {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},  // onto the diagonal, diagonals
                         {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                         {114, 8, 1, 0}, {56, 0, 9, 0, 3},                // the signal, over the top
                     }, true)},
        {73, "ride73", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and a shift
                          {133, 9, 9, 0}, {141, 5, 8, 0}, {142, 2, 8, 0},  // onto the diagonal, diagonals
                          {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                          {114, 8, 1, 0},                                  // the trackside device
                      }, true)},
        {73, "ride73_loops", {
                                    {40, 5, 3, 0}, {56, 3, 1, 0}, {58, 8, 1, 0},    // loop, up and over, curl
                                    {96, 8, 4, 0}, {126, 2, 8, 0}, {129, 4, 8, 0},  // whole tile, into the shaft
                                    {52, 8, 8, 0}, {158, 6, 6, 0}, {137, 3, 6, 0},  // a raised side, diagonals
                                }},
        {44, "ride44", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {40, 2, 7, 0},    // turns and a loop
                          {96, 6, 8, 0}, {114, 8, 1, 0},                  // a steep quarter turn, the signal
                          {133, 9, 9, 0}, {142, 2, 8, 0},                 // onto the diagonal, a diagonal
                      }, true)},
        {62, "ride62", StationAndHill(Ride62Pieces(false), true)},
        {64, "ride64", Ride62Pieces(true)},   // the same pieces hung above the cars
        {62, "ride62_loops", {{40, 5, 3, 0}, {41, 8, 6, 0}}},   // ride type 19's loop pictures
        {19, "ride19", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},      // the turns and a shift
                          {118, 5, 7, 0}, {96, 1, 7, 11}, {119, 5, 9, 0},   // into the steep climb, a steep turn
                          {133, 9, 9, 0}, {158, 1, 1, 0}, {114, 8, 1, 0},   // onto the diagonal, a bank, the signal
                      }, true)},
        {19, "ride19_loops", {
                                {40, 5, 3, 0}, {56, 9, 1, 0}, {87, 2, 6, 0},  // a loop, a half loop, a U-turn
                                {22, 9, 9, 0}, {44, 5, 9, 0}, {58, 6, 7, 0},  // banked turns, a steep turn
                            }},
        {27, "ride27", {{119, 4, 3, 0}, {119, 6, 7, 0, 1}}, "ride/KEELOVR1"},   // two rows, the second turned
        {68, "ride68", StationAndHill({
                          {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and an S-bend
                          {18, 7, 9, 0}, {32, 6, 9, 0}, {20, 5, 9, 0},     // into a bank and out
                          {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                          {114, 8, 1, 0}, {141, 1, 1, 0},                  // the signal, a diagonal
                      }, true)},
        {51, "ride51", StationAndHill({
                          {18, 7, 5, 0}, {32, 6, 5, 0}, {20, 5, 5, 0},     // into the bank and out
                          {241, 8, 7, 0}, {225, 7, 7, 1}, {243, 6, 7, 3},  // a banked hill
                          {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                          {114, 8, 1, 0}, {249, 4, 8, 0},                  // the trackside device, an upright
                      }, true)},
        {51, "ride51_tall", LargeHalfLoops()},
        // The half loop up, and down, placed so that both tops stay in the frame in every rotation.
        {51, "ride51_half_loops", {{56, 6, 3, 0}, {57, 5, 6, 0}}},
        {36, "ride36", StallsFacingFourWays(), "ride/TOILET1"},
        {48, "ride48", StallsFacingFourWays(), "ride/CAREHUT1"},
        {43, "ride43", {{66, 2, 5, 0}, {67, 2, 5, 12}, {67, 2, 5, 16}, {66, 7, 3, 0, 1}}},   // a tower of two sections
        {69, "ride69", {{66, 2, 5, 0}, {67, 2, 5, 12}, {67, 2, 5, 16}, {66, 7, 3, 0, 1}}},   // a pole of two sections
        {20, "ride20", MazeOfWallMasks(), "ride/YEWMAZE1"},
        {8, "ride8", {
                         {1, 2, 1, 0}, {3, 3, 1, 0}, {2, 4, 1, 0}, {0, 5, 1, 0},   // the station and level track
                         {50, 6, 1, 0}, {0, 6, 2, 0, 1}, {51, 6, 3, 0, 1},        // corners
                         {0, 5, 3, 0}, {0, 4, 3, 0},
                     }},
        {0, "ride0", StationAndHill({
                         {17, 9, 5, 0}, {43, 5, 5, 0}, {38, 3, 6, 0},     // the turns and an S-bend
                         {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},       // up the steep slope
                         {18, 7, 9, 0}, {32, 6, 9, 0}, {20, 5, 9, 0},     // into a bank and out
                         {133, 9, 9, 0}, {141, 2, 8, 0}, {114, 8, 1, 0},  // onto the diagonal, a diagonal, the signal
                     }, true)},
        {87, "ride87", StationAndHill({
                          {23, 9, 5, 0}, {45, 5, 5, 0}, {39, 3, 6, 0},    // the banked turns and an S-bend
                          {24, 7, 8, 0}, {26, 6, 8, 2}, {99, 4, 8, 0},    // a banked hump, a plain piece
                      })},
        {55, "ride55", StationAndHill({
                          {114, 8, 1, 0}, {99, 7, 1, 0}, {216, 8, 5, 0},   // the block brake, level pieces
                          {6, 8, 7, 0, 0, false, true}, {4, 7, 7, 1, 0, false, true},   // the hill inverted
                          {9, 6, 7, 3, 0, false, true}, {0, 5, 7, 4, 0, false, true},
                          {12, 4, 7, 3, 0, false, true}, {10, 3, 7, 1, 0, false, true},
                          {15, 2, 7, 0, 0, false, true},
                          {43, 9, 8, 0}, {45, 6, 8, 0, 0, false, true},  // the quarter turns
                          {32, 2, 5, 0}, {18, 3, 5, 0, 0, false, true},  // banked, upright and inverted
                          {38, 7, 6, 0}, {39, 4, 8, 0, 0, false, true},  // the S-bends
                          {141, 1, 4, 0},                                 // the diagonal
                      }, true)},
        {55, "ride55_half_turns", {
                                      {92, 2, 0, 0}, {94, 5, 0, 2}, {88, 8, 0, 0}, {90, 8, 5, 2},
                                      {89, 5, 9, 0}, {87, 2, 9, 2},
                                  }},
        {55, "ride55_diagonals", {
                                     {133, 9, 9, 0}, {137, 9, 2, 0, 0, false, true},   // onto the diagonal
                                     {134, 9, 4, 0}, {138, 9, 6, 0, 0, false, true},
                                     {142, 1, 8, 0}, {170, 4, 8, 0, 0, false, true},   // diagonals
                                     {158, 1, 0, 0}, {164, 4, 0, 0, 0, false, true},
                                     {128, 2, 4, 1}, {126, 2, 4, 8}, {130, 2, 4, 12},  // up a shaft
                                     {131, 2, 6, 12, 0, false, true}, {127, 2, 6, 8, 0, false, true},  // and down
                                     {129, 2, 6, 1, 0, false, true},
                                 }},
        {55, "ride55_drops", {
                                 // up a shaft, over onto hung track and back down a shaft upright
                                 {126, 2, 1, 0}, {253, 2, 1, 4}, {0, 5, 1, 16, 2, false, true},
                                 {206, 6, 1, 16, 2, false, true}, {127, 8, 1, 0},
                                 // off level track forward into a shaft, hung
                                 {0, 8, 4, 16}, {206, 7, 4, 16}, {127, 5, 4, 0, 2, false, true},
                                 // up a shaft hung, over onto level track upright
                                 {126, 2, 7, 0, 0, false, true}, {253, 2, 7, 4, 0, false, true}, {0, 5, 7, 16, 2},
                             }},
        {56, "ride56", AllInverted(StationAndHill({
                           {114, 8, 1, 0}, {99, 7, 1, 0}, {216, 8, 5, 0},  // the block brake, level pieces
                           {7, 4, 7, 0}, {5, 3, 7, 4}, {8, 2, 7, 12},      // up the steep slope
                           {43, 9, 8, 0}, {45, 6, 8, 0}, {42, 3, 9, 0},    // the quarter turns
                           {141, 1, 4, 0},                                 // the diagonal
                           {23, 7, 4, 0}, {189, 9, 6, 0},                  // the large turn, out of the hanging track
                       }))},
        {57, "ride57", StationAndHill(Ride57Pieces(false), true)},
        {58, "ride58", Ride57Pieces(true)},   // the same pieces hung above the cars
        {57, "ride57_turns", Ride57Turns(false)},
        {57, "ride57_half_turns", {{191, 8, 2, 0}, {192, 4, 6, 0}}},   // the climbing half turn up, and down
        {58, "ride58_turns", Ride57Turns(true)},
    };
    return scenes;
}

class RideTypeGolden : public GoldenParkFixture, public ::testing::WithParamInterface<size_t> {
protected:
    static constexpr int kRide = 0;

    void SetUp() override
    {
        SetUpPark(kSceneTiles);
        m_savedRide = g_ParkState.park.rides[kRide];
        const RideTypeScene& scene = Scenes()[GetParam()];
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride = RideRecord{};
        ride.type = scene.rideType;
        ride.objectIndex = scene.object != nullptr ? static_cast<uint8_t>(LoadStarterObject(scene.object)) : 255;
        ride.vehicleColours[0] = {8, 20};
        ride.trackColourMain[0] = 8;
        ride.trackColourAdditional[0] = 20;
        ride.trackColourSupports[0] = 24;
        ride.stationStyle = 1;
        for (int s = 0; s < 4; ++s)
            ride.stationEntrances[s] = ride.stationExits[s] = 0xFFFF;
        ride.stationEntrances[0] = 3; // tile (3, 0), beyond the near edge of the middle station piece
        std::vector<TileRun> tiles;
        for (int y = 0; y < kSceneTiles; y++)
            for (int x = 0; x < kSceneTiles; x++)
                tiles.push_back({x, y, {Land()}});
        for (const ScenePiece& p : scene.pieces)
            Place(tiles, scene.rideType, p);
        // A tile's elements stand in height order over its land, as the map
        // keeps them (a piece may list a high tile before a low one under it).
        for (TileRun& tile : tiles)
            std::stable_sort(tile.elements.begin() + 1, tile.elements.end(),
                             [](const MapElement& a, const MapElement& b) { return a.baseHeight < b.baseHeight; });
        SetTiles(tiles);
    }
    void TearDown() override
    {
        g_ParkState.park.rides[kRide] = m_savedRide;
        GoldenParkFixture::TearDown();
    }

    // Every tile of a piece from its block table, turned to its direction.
    static void Place(std::vector<TileRun>& tiles, int rideType, const ScenePiece& p)
    {
        for (const TrackBlock* b = TrackBlocksOf(rideType, p.trackType); b != nullptr && b->sequence != 0xFF; ++b) {
            int32_t x = 0;
            int32_t y = 0;
            TrackRotateOffset(p.direction, b->x, b->y, &x, &y);
            MapElement e = MakeElement(MapElementType::Track, static_cast<uint8_t>(kGround + p.step + b->z / 8));
            e.clearanceHeight = static_cast<uint8_t>(e.baseHeight + 4);
            e.SetDirection(p.direction);
            e.typeAndDirection = static_cast<uint8_t>(e.typeAndDirection | (p.chain ? 0x80 : 0));
            e.track.trackType = p.trackType;
            e.track.sequence = b->sequence;
            e.track.rideIndex = kRide;
            e.track.colour = static_cast<uint8_t>(p.inverted ? 4 : 0);
            if (p.walls >= 0) {
                e.track.sequence = static_cast<uint8_t>(p.walls & 0xFF);
                e.track.colour = static_cast<uint8_t>(p.walls >> 8);
            }
            const int tx = p.tileX + x / 32;
            const int ty = p.tileY + y / 32;
            if (tx < 0 || ty < 0 || tx >= kSceneTiles || ty >= kSceneTiles) {
                ADD_FAILURE() << "track type " << static_cast<int>(p.trackType) << " reaches beyond the scene";
                continue;
            }
            tiles[static_cast<size_t>(ty * kSceneTiles + tx)].elements.push_back(e);
        }
    }

    // The scene's picture; zoomed out (zoom 1) the same part of the view at half the size.
    std::vector<uint8_t> Render(int rotation, int zoom = 0)
    {
        int32_t cx, cy;
        ViewMapToScreen(kSceneTiles * 16, kSceneTiles * 16, kGround * 8, &cx, &cy, rotation);
        std::vector<uint8_t> pixels(static_cast<size_t>(kSceneWidth >> zoom) * (kSceneHeight >> zoom), 0);
        DrawTarget target{pixels.data(), (cx - kSceneWidth / 2) & -(1 << zoom),
                          (cy - kSceneHeight / 2 - 24) & -(1 << zoom), kSceneWidth, kSceneHeight, 0,
                          static_cast<uint8_t>(zoom)};
        g_aViews[0].rotation = static_cast<uint8_t>(rotation);
        ViewRequestFullRedraw(0);
        ViewportRender(&target, 0, rotation, 0);
        ViewsDirtyClear();
        return pixels;
    }

    RideRecord m_savedRide;
};

} // namespace

// With QUARNBY_GOLDEN_VIEWS naming a folder, every scene is written there
// too in all four rotations at zooms 0 and 1 (NAME_rR_zZ.png), to be looked at.
TEST_P(RideTypeGolden, ASceneOfItsPiecesInTwoRotations)
{
    const RideTypeScene& scene = Scenes()[GetParam()];
    for (int rotation : {0, 1}) {
        const std::vector<uint8_t> pixels = Render(rotation);
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint8_t p) { return p != 0; }), 1000);
        ExpectGolden(std::string(scene.name) + "_r" + std::to_string(rotation), pixels.data(), kSceneWidth,
                     kSceneHeight);
    }
    GoldenWriteViews(scene.name, kSceneWidth, kSceneHeight,
                     [this](int rotation, int zoom) { return Render(rotation, zoom); });
}

INSTANTIATE_TEST_SUITE_P(RideTypes, RideTypeGolden, ::testing::Range<size_t>(0, Scenes().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Scenes()[info.param].name; });
