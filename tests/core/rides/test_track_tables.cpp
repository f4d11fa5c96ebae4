// The track piece and ride-type tables: tile counts as the painters expect
// them, the quoted rows, and properties over whole tables.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"

namespace {

constexpr int kMainRide = 52;  // a coaster: main set
constexpr int kFlatRide = 40;  // a flat ride: flat-ride set

struct TileCountRange {
    int first;
    int last;
    int tiles;
};

// Tile counts of the main set as the track painters of every ride type
// dispatch on them (one painter per tile and direction).
const std::vector<TileCountRange> kPainterTileCounts = {
    {0, 15, 1},    {16, 17, 7},   {18, 21, 1},   {22, 23, 7},   {24, 33, 1},   {34, 37, 7},   {38, 39, 4},
    {40, 41, 10},  {42, 49, 4},   {50, 51, 1},   {52, 55, 3},   {56, 57, 4},   {58, 61, 3},   {62, 65, 1},
    {66, 66, 9},   {67, 67, 2},   {87, 90, 8},   {91, 94, 14},  {95, 100, 1},  {102, 109, 7}, {110, 116, 1},
    {117, 117, 5}, {118, 119, 4}, {121, 123, 4}, {124, 124, 7}, {125, 128, 2}, {129, 130, 1}, {131, 131, 2},
    {132, 132, 1}, {133, 140, 5}, {141, 171, 4}, {172, 173, 1}, {174, 175, 6}, {176, 177, 3}, {178, 181, 4},
    {182, 182, 1}, {183, 186, 7}, {187, 190, 3}, {191, 192, 4}, {193, 196, 3}, {201, 203, 2}, {204, 205, 3},
    {206, 206, 4}, {207, 207, 3}, {208, 210, 4}, {211, 212, 6}, {213, 213, 4}, {214, 214, 2}, {215, 215, 7}, {216, 216, 1}, {217, 220, 4},
    {221, 224, 7}, {225, 248, 1}, {249, 252, 2}, {253, 253, 3}, {254, 254, 4}, {255, 255, 3},
};

TEST(TrackTables, TileCountsAgreeWithThePainters)
{
    for (const TileCountRange& range : kPainterTileCounts)
        for (int t = range.first; t <= range.last; ++t)
            EXPECT_EQ(TrackBlockCount(TrackBlocksOf(kMainRide, t)), range.tiles) << "track type " << t;
}

TEST(TrackTables, FlatRideFootprints)
{
    const std::vector<std::pair<int, int>> footprints = {
        {95, 4}, {110, 4}, {111, 16}, {116, 5}, {118, 1}, {119, 4}, {121, 1}, {123, 9}};
    for (auto [trackType, tiles] : footprints)
        EXPECT_EQ(TrackBlockCount(TrackBlocksOf(kFlatRide, trackType)), tiles) << "track type " << trackType;
    // Outside the differing types the two sets agree; the flat set stops at 252.
    EXPECT_EQ(TrackBlockCount(TrackBlocksOf(kFlatRide, 16)), 7);
    EXPECT_EQ(TrackBlocksOf(kFlatRide, 253), nullptr);
    // A tracked ride reading track type 111 gets the one-tile piece.
    EXPECT_EQ(TrackBlockCount(TrackBlocksOf(kMainRide, 111)), 1);
}

TEST(TrackTables, QuotedRows)
{
    const TrackBlock* flat = TrackBlocksOf(kMainRide, 0);
    EXPECT_EQ(flat->clearance, 0);
    EXPECT_EQ(flat->quarters, 0x0F);
    const TrackBlock* slope = TrackBlocksOf(kMainRide, 4);
    EXPECT_EQ(slope->clearance, 16);
    EXPECT_EQ(slope->quarters, 0xCF);
    const TrackBlock* turn = TrackBlocksOf(kMainRide, 16);
    EXPECT_EQ(turn[6].x, -64);
    EXPECT_EQ(turn[6].y, -64);
    const TrackBlock* sbend = TrackBlocksOf(kMainRide, 38);
    const std::vector<std::pair<int, int>> sbendTiles = {{0, 0}, {-32, 0}, {-32, -32}, {-64, -32}};
    for (size_t i = 0; i < sbendTiles.size(); ++i)
        EXPECT_EQ(std::make_pair(static_cast<int>(sbend[i].x), static_cast<int>(sbend[i].y)), sbendTiles[i]);
    const TrackBlock* tower = TrackBlocksOf(kMainRide, 66);
    EXPECT_EQ(tower[0].clearance, 64);
    EXPECT_EQ(tower[8].flags, kTrackBlockPreviewOrigin);
    EXPECT_EQ(TrackBlocksOf(kMainRide, 123)[3].z, -96);
    const TrackBlock* square = TrackBlocksOf(kFlatRide, 123);
    EXPECT_EQ(square[8].flags, kTrackBlockPreviewOrigin);

    EXPECT_EQ(kTrackPieceEndsMain[4].endZ, 16);
    EXPECT_EQ(kTrackPieceEndsMain[16].endDirection, 3);
    EXPECT_EQ(kTrackPieceEndsMain[16].endX, -64);
    EXPECT_EQ(kTrackPieceEndsMain[66].endZ, 96);
    EXPECT_EQ(kTrackSequenceFlagsMain[1].block[0], 0x5A);
    EXPECT_EQ(kTrackSequenceFlagsFlat[1].block[0], 0x1A);
    EXPECT_EQ(kTrackHeightMarkerBits[16], 0x41u);
    EXPECT_EQ(kTrackHeightMarkerBits[17], 0x41u);
    EXPECT_EQ(kTrackHeightMarkerBits[38], 0x09u);
    EXPECT_EQ(kTrackPiecePriceMain[0], 65536u);
    EXPECT_EQ(kTrackPiecePriceMain[1], 98304u);
    EXPECT_EQ(kTrackPiecePriceMain[17], 257359u);
    EXPECT_EQ(kTrackPieceLength[0], 32u);
    EXPECT_EQ(kTrackPieceLength[16], 124u);
    EXPECT_EQ(kTrackPieceLength[39], 96u);
    EXPECT_EQ(kTrackPieceNameText[1], 991);
    EXPECT_EQ(kTrackPieceNameText[99], 1672);
    EXPECT_EQ(kTrackPieceNameText[100], 1673);
    EXPECT_EQ(kTrackPieceNameText[216], 1689);
    EXPECT_EQ(RideTypeTrackInfoOf(20).maxHeight, 6);
}

// The drops and climbs of the track that runs upright or hung: 206 (and 254,
// its blocks 32 lower) runs off level track over into a shaft down, ending on
// the block behind the shaft; 253 (and 255, 32 higher) climbs a shaft and over
// onto level track heading back. Each turns the track over onto its other
// variant (end bank upside down) and rises or falls 96 on its way.
TEST(TrackTables, TheDropsAndClimbsHaveThePaintersTiles)
{
    struct Tile {
        int x, z;
    };
    const struct {
        int trackType;
        std::vector<Tile> tiles;
        int startZ, endZ, endX;
        int startSlope, endSlope;
    } cases[] = {
        {206, {{0, 0}, {-32, -40}, {-64, -96}, {-96, -96}}, 0, -96, -96, 0, 18},
        {254, {{0, -32}, {-32, -72}, {-64, -128}, {-96, -128}}, -32, -128, -96, 0, 18},
        {253, {{0, 0}, {32, 56}, {64, 96}}, 0, 96, 64, 10, 0},
        {255, {{0, 32}, {32, 88}, {64, 128}}, 32, 128, 64, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trackType);
        const TrackBlock* blocks = TrackBlocksOf(kMainRide, c.trackType);
        ASSERT_EQ(TrackBlockCount(blocks), static_cast<int>(c.tiles.size()));
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            EXPECT_EQ(blocks[i].x, c.tiles[i].x) << i;
            EXPECT_EQ(blocks[i].y, 0) << i;
            EXPECT_EQ(blocks[i].z, c.tiles[i].z) << i;
        }
        if (c.tiles.size() == 4) { // the block behind the shaft holds its place only
            EXPECT_EQ(blocks[3].quarters, 0);
        }
        const TrackPieceEnds& ends = kTrackPieceEndsMain[c.trackType];
        EXPECT_EQ(ends.startDirection, 0);
        EXPECT_EQ(ends.endDirection, 2);
        EXPECT_EQ(ends.startZ, c.startZ);
        EXPECT_EQ(ends.endZ, c.endZ);
        EXPECT_EQ(ends.endX, c.endX);
        EXPECT_EQ(ends.endY, 0);
        const TrackPieceShape& shape = kTrackPieceShapeMain[c.trackType];
        EXPECT_EQ(shape.startSlope, c.startSlope);
        EXPECT_EQ(shape.endSlope, c.endSlope);
        EXPECT_EQ(shape.startBank, 0);
        EXPECT_EQ(shape.endBank, kTrackBankInverted);
        EXPECT_NE(kTrackTypeFlagsMain[c.trackType] & kTrackTypeInverts, 0);
        EXPECT_EQ(kTrackPieceLength[c.trackType], 144u);
    }
}

// The large half loops as their painters draw them: seven tiles, the first
// two whole and in line, the next two the half of their tiles on the side
// the loop leans to, a quarter at the far end of the row beside, and the
// last two the half of that row toward the way up; the top 32 over its tile,
// heading back the way it came, upside down, a row to the left (183) or the
// right (184). 186 and 185 are 183 and 184 from the top: in any direction,
// their tile s lies where their owner's tile 6 - s does, as its painters
// draw it, and at the same height.
TEST(TrackTables, TheLargeHalfLoopsHaveThePaintersTiles)
{
    constexpr int kLevel = 0, kGentleUp = 2, kGentleDown = 6, kUnbanked = 0;
    struct Tile {
        int x, y, z, quarters;
    };
    const std::vector<Tile> left = {{0, 0, 0, 0xCF},     {-32, 0, 16, 0xCF},   {-64, 0, 16, 0x06},
                                    {-96, 0, 32, 0x06},  {-96, -32, 72, 0x01}, {-64, -32, 32, 0x09},
                                    {-32, -32, 168, 0x09}};
    const struct {
        int trackType;
        int side;       // the row the top lies in
        int lowHalf, quarter, highHalf;
    } cases[] = {{183, -32, 0x06, 0x01, 0x09}, {184, 32, 0x09, 0x02, 0x06}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trackType);
        const TrackBlock* blocks = TrackBlocksOf(kMainRide, c.trackType);
        ASSERT_EQ(TrackBlockCount(blocks), 7);
        for (int i = 0; i < 7; ++i) {
            const Tile& t = left[static_cast<size_t>(i)];
            EXPECT_EQ(blocks[i].x, t.x) << i;
            EXPECT_EQ(blocks[i].y, c.side < 0 ? t.y : -t.y) << i;
            EXPECT_EQ(blocks[i].z, t.z) << i;
        }
        EXPECT_EQ(blocks[0].quarters, 0xCF);
        EXPECT_EQ(blocks[1].quarters, 0xCF);
        EXPECT_EQ(blocks[2].quarters, c.lowHalf);
        EXPECT_EQ(blocks[3].quarters, c.lowHalf);
        EXPECT_EQ(blocks[4].quarters, c.quarter);
        EXPECT_EQ(blocks[5].quarters, c.highHalf);
        EXPECT_EQ(blocks[6].quarters, c.highHalf);
        const TrackPieceEnds& ends = kTrackPieceEndsMain[c.trackType];
        EXPECT_EQ(ends.startDirection, 0);
        EXPECT_EQ(ends.endDirection, 2);
        EXPECT_EQ(ends.startZ, 0);
        EXPECT_EQ(ends.endZ, blocks[6].z + 32);
        EXPECT_EQ(ends.endX, blocks[6].x);
        EXPECT_EQ(ends.endY, blocks[6].y);
        const TrackPieceShape& shape = kTrackPieceShapeMain[c.trackType];
        EXPECT_EQ(shape.startSlope, kGentleUp);
        EXPECT_EQ(shape.endSlope, kLevel);
        EXPECT_EQ(shape.startBank, kUnbanked);
        EXPECT_EQ(shape.endBank, kTrackBankInverted);
        EXPECT_NE(kTrackTypeFlagsMain[c.trackType] & kTrackTypeInverts, 0);
        EXPECT_EQ(kTrackTypeFlagsMain[c.trackType] & kTrackTypeBanked, 0);
    }
    for (auto [down, up] : {std::pair{186, 183}, std::pair{185, 184}}) {
        SCOPED_TRACE(down);
        const TrackBlock* blocks = TrackBlocksOf(kMainRide, down);
        const TrackBlock* owner = TrackBlocksOf(kMainRide, up);
        ASSERT_EQ(TrackBlockCount(blocks), 7);
        const TrackPieceEnds& ends = kTrackPieceEndsMain[down];
        const TrackPieceEnds& ownerEnds = kTrackPieceEndsMain[up];
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 7; ++s) {
                int32_t x = 0, y = 0, ox = 0, oy = 0, ex = 0, ey = 0;
                TrackRotateOffset(d, blocks[s].x, blocks[s].y, &x, &y);
                TrackRotateOffset(d, owner[6 - s].x, owner[6 - s].y, &ox, &oy);
                TrackRotateOffset(d, owner[6].x, owner[6].y, &ex, &ey);
                EXPECT_EQ(std::make_pair(x, y), std::make_pair(ox - ex, oy - ey)) << d << " " << s;
                EXPECT_EQ(blocks[s].z - blocks[0].z, owner[6 - s].z - owner[6].z) << s;
            }
        EXPECT_EQ(ends.startDirection, 0);
        EXPECT_EQ(ends.endDirection, 2);
        EXPECT_EQ(ends.startZ, ownerEnds.endZ);
        EXPECT_EQ(ends.endZ, 0);
        const TrackPieceShape& shape = kTrackPieceShapeMain[down];
        EXPECT_EQ(shape.startSlope, kLevel);
        EXPECT_EQ(shape.endSlope, kGentleDown);
        EXPECT_EQ(shape.startBank, kTrackBankInverted);
        EXPECT_EQ(shape.endBank, kUnbanked);
    }
    EXPECT_EQ(kTrackMirrorPiece[183], 184);
    EXPECT_EQ(kTrackMirrorPiece[185], 186);
}

TEST(TrackTables, EveryBlockListIsWellFormed)
{
    for (int rideType : {kMainRide, kFlatRide}) {
        const int count = RideTypeUsesFlatSet(rideType) ? kTrackTypeCountFlat : kTrackTypeCount;
        for (int t = 0; t < count; ++t) {
            const TrackBlock* blocks = TrackBlocksOf(rideType, t);
            const int n = TrackBlockCount(blocks);
            ASSERT_GE(n, 1) << t;
            ASSERT_LE(n, kTrackBlockMax) << t;
            std::set<int> sequences;
            for (int i = 0; i < n; ++i)
                sequences.insert(blocks[i].sequence);
            EXPECT_EQ(static_cast<int>(sequences.size()), n) << t;
            EXPECT_EQ(*sequences.rbegin(), n - 1) << t;
            EXPECT_TRUE(TrackBlockIsLast(&blocks[n - 1])) << t;
        }
    }
}

// Track on a slope joins 8 above the 16 grid; every piece starts and ends on
// the grid of its end slopes, so that any piece may follow any other whose
// slope matches.
TEST(TrackTables, PiecesJoinOnTheGridOfTheirSlopes)
{
    auto onSlope = [](int slope) { return slope == 2 || slope == 4 || slope == 6 || slope == 8; };
    for (int t = 0; t < kTrackTypeCount; ++t) {
        const int pieceZ = (kTrackTypeFlagsMain[t] & kTrackTypeOddHeight) != 0 ? 8 : 0;
        const TrackPieceEnds& ends = kTrackPieceEndsMain[t];
        const TrackPieceShape& shape = kTrackPieceShapeMain[t];
        EXPECT_EQ((pieceZ + ends.startZ + 32) % 16, onSlope(shape.startSlope) ? 8 : 0) << t;
        EXPECT_EQ((pieceZ + ends.endZ + 32) % 16, onSlope(shape.endSlope) ? 8 : 0) << t;
    }
}

TEST(TrackTables, MirrorAndAlternativePieces)
{
    for (int t = 0; t < kTrackTypeCount; ++t) {
        const int mirror = kTrackMirrorPiece[t];
        EXPECT_EQ(kTrackMirrorPiece[mirror], t) << t;
        EXPECT_EQ(TrackBlockCount(TrackBlocksOf(kMainRide, mirror)), TrackBlockCount(TrackBlocksOf(kMainRide, t)))
            << t;
    }
    EXPECT_EQ(kTrackMirrorPiece[16], 17);
    EXPECT_EQ(kTrackMirrorPiece[0], 0);
    EXPECT_EQ(kTrackMirrorPiece[252], 251);
    EXPECT_EQ(kTrackAlternativePiece[0], 68);
    EXPECT_EQ(kTrackAlternativePiece[17], 82);
    EXPECT_EQ(kTrackAlternativePiece[43], 86);
    EXPECT_EQ(kTrackAlternativePiece[18], 18);
    for (int t = 0; t < kTrackTypeCount; ++t)
        EXPECT_EQ(TrackBlockCount(TrackBlocksOf(kMainRide, kTrackAlternativePiece[t])),
                  TrackBlockCount(TrackBlocksOf(kMainRide, t)))
            << t;
}

// The way each heading steps across the map (x, y), direction 0 first.
constexpr int kHeadingStep[8][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

// A point (or a heading's step) mirrored across the line a piece starts along.
std::pair<int, int> Mirrored(int x, int y, int startDirection)
{
    const int ux = kHeadingStep[startDirection][0], uy = kHeadingStep[startDirection][1];
    const int k = 2 * (x * ux + y * uy) / (ux * ux + uy * uy);
    return {k * ux - x, k * uy - y};
}

int MirroredHeading(int direction, int startDirection)
{
    const auto [x, y] = Mirrored(kHeadingStep[direction][0], kHeadingStep[direction][1], startDirection);
    for (int d = 0; d < 8; ++d)
        if (kHeadingStep[d][0] == x && kHeadingStep[d][1] == y)
            return d;
    return -1;
}

int OtherSide(int bank)
{
    return bank == kTrackBankLeft ? kTrackBankRight : bank == kTrackBankRight ? kTrackBankLeft : bank;
}

// A left piece and its right twin are one shape seen in a mirror along the
// way they start: headings, end and tiles mirrored, heights and slopes the
// same, each bank to the other side. A banked piece that turns leans into
// its turn.
TEST(TrackTables, EveryLeftPieceIsTheMirrorOfItsRightTwin)
{
    for (int t = 0; t < kTrackTypeCount; ++t) {
        const int m = kTrackMirrorPiece[t];
        if (m == t)
            continue;
        SCOPED_TRACE(testing::Message() << "track types " << t << " and " << m);
        const TrackPieceEnds& a = kTrackPieceEndsMain[t];
        const TrackPieceEnds& b = kTrackPieceEndsMain[m];
        const TrackPieceShape& sa = kTrackPieceShapeMain[t];
        const TrackPieceShape& sb = kTrackPieceShapeMain[m];
        EXPECT_EQ(b.startDirection, MirroredHeading(a.startDirection, a.startDirection));
        EXPECT_EQ(b.endDirection, MirroredHeading(a.endDirection, a.startDirection));
        EXPECT_EQ(std::make_pair(int{b.endX}, int{b.endY}), Mirrored(a.endX, a.endY, a.startDirection));
        EXPECT_EQ(b.startZ, a.startZ);
        EXPECT_EQ(b.endZ, a.endZ);
        EXPECT_EQ(sb.startSlope, sa.startSlope);
        EXPECT_EQ(sb.endSlope, sa.endSlope);
        EXPECT_EQ(sb.startBank, OtherSide(sa.startBank));
        EXPECT_EQ(sb.endBank, OtherSide(sa.endBank));
        EXPECT_EQ(kTrackPieceLength[m], kTrackPieceLength[t]);
        std::multiset<std::vector<int>> mirroredTiles, twinTiles;
        const TrackBlock* blocks = TrackBlocksOf(kMainRide, t);
        const TrackBlock* twin = TrackBlocksOf(kMainRide, m);
        for (int i = 0; i < TrackBlockCount(blocks); ++i) {
            const auto [x, y] = Mirrored(blocks[i].x, blocks[i].y, a.startDirection);
            mirroredTiles.insert({x, y, blocks[i].z});
        }
        for (int i = 0; i < TrackBlockCount(twin); ++i)
            twinTiles.insert({twin[i].x, twin[i].y, twin[i].z});
        EXPECT_EQ(mirroredTiles, twinTiles);
        // The side the piece ends on, seen along its start: left positive.
        const int ux = kHeadingStep[a.startDirection][0], uy = kHeadingStep[a.startDirection][1];
        const int side = ux * a.endY - uy * a.endX;
        for (const int bank : {int{sa.startBank}, int{sa.endBank}})
            if (side != 0 && (bank == kTrackBankLeft || bank == kTrackBankRight)) {
                EXPECT_EQ(bank, side > 0 ? kTrackBankLeft : kTrackBankRight) << "track type " << t << " leans out";
            }
    }
}

// The banks at both ends of the banked pieces, as construction picks them
// by the bank at the joint and the one the player chose.
TEST(TrackTables, BankedPiecesCarryTheirOwnBanks)
{
    constexpr int L = kTrackBankLeft, R = kTrackBankRight;
    const struct {
        int trackType, startBank, endBank;
    } rows[] = {
        {22, L, L},  {23, R, R},  {44, L, L},  {45, R, R},  {87, L, L},  {88, R, R},  {89, L, L},  {90, R, R},
        {91, L, L},  {92, R, R},  {93, L, L},  {94, R, R},  {102, L, L}, {103, R, R}, {104, L, L}, {105, R, R},
        {137, L, L}, {138, R, R}, {139, L, L}, {140, R, R},
        {217, L, L}, {218, R, R}, {219, L, L}, {220, R, R}, {221, L, L}, {222, R, R}, {223, L, L}, {224, R, R},
        {24, L, 0},  {25, R, 0},  {26, 0, L},  {27, 0, R},  {241, 0, L}, {242, 0, R}, {243, L, 0}, {244, R, 0},
        {245, 0, L}, {246, 0, R}, {247, L, 0}, {248, R, 0}, {178, L, 0}, {179, R, 0}, {180, 0, L}, {181, 0, R},
    };
    for (const auto& row : rows) {
        const TrackPieceShape& shape = kTrackPieceShapeMain[row.trackType];
        EXPECT_EQ(shape.startBank, row.startBank) << "track type " << row.trackType;
        EXPECT_EQ(shape.endBank, row.endBank) << "track type " << row.trackType;
        EXPECT_NE(kTrackTypeFlagsMain[row.trackType] & kTrackTypeBanked, 0) << "track type " << row.trackType;
    }
}

TEST(TrackTables, RideTypes)
{
    const std::set<int> flatSet = {21, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                   45, 46, 47, 48, 49, 70, 71, 77, 80, 81, 82, 83, 84};
    for (int r = 0; r < kRideTypeTableSize; ++r) {
        const uint32_t flags = RideTypeFlagsGet(r);
        EXPECT_EQ((flags & kRideTypeFlatSet) != 0, flatSet.count(r) == 1) << r;
        EXPECT_EQ((flags & kRideTypeFlatSet) != 0, (flags & kRideTypeFlatRide) != 0) << r;
        // Construction starts with a piece the ride type's set holds.
        EXPECT_NE(TrackBlocksOf(r, kRideTypeBuildInfo[r].startPiece), nullptr) << r;
    }
    EXPECT_EQ(RideTypeFlagsGet(kRideTypeNull), 0u);
    EXPECT_NE(RideTypeFlagsGet(8) & kRideTypeOnWater, 0u);
    EXPECT_NE(RideTypeFlagsGet(78) & kRideTypeOnWater, 0u);
    EXPECT_EQ(kRideTypeBuildInfo[20].startPiece, 101);
    EXPECT_EQ(kRideTypeBuildInfo[20].constructionKind, 0);
    EXPECT_EQ(kRideTypeBuildInfo[40].startPiece, 123);
    EXPECT_EQ(kRideTypeInfo[55].alternativeType, 56);
    EXPECT_EQ(kRideTypeInfo[15].speedShift, 1);
    EXPECT_EQ(kRideTypeInfo[68].speedShift, 2);
    int specialPieces = 0;
    for (int t = 0; t < kTrackTypeCount; ++t)
        specialPieces += kTrackPieceShapeMain[t].key != 0;
    EXPECT_EQ(specialPieces, 95);
    // The tower's climb and its upright section are two pieces with two names.
    EXPECT_NE(kTrackPieceNameText[124], kTrackPieceNameText[125]);
    // Every special piece the construction list offers has a name (the maze
    // tile is built by its own controls).
    for (int t = 0; t < kTrackTypeCount; ++t) {
        if (kTrackPieceShapeMain[t].key != 0 && t != 101) {
            EXPECT_NE(kTrackPieceNameText[t], 0) << t;
        }
    }
}

// The double-width pieces as the switchback ride's painters draw them: two
// rows of three tiles at the one height, the way in and the way out both in
// the row the piece is entered by, the mirror the same across; the
// construction list offers them to that ride type alone.
TEST(TrackTables, TheDoubleWidthPiecesHaveThePaintersTiles)
{
    constexpr int kSwitchbackRide = 65;
    struct Tile {
        int x, y;
    };
    const std::vector<Tile> left = {{0, 0}, {0, -32}, {-32, -32}, {-64, -32}, {-32, 0}, {-64, 0}};
    for (const int type : {211, 212}) {
        SCOPED_TRACE(type);
        const int ySign = type == 211 ? 1 : -1;
        const TrackBlock* blocks = TrackBlocksOf(kSwitchbackRide, type);
        ASSERT_NE(blocks, nullptr);
        ASSERT_EQ(TrackBlockCount(blocks), 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(blocks[i].sequence, i);
            EXPECT_EQ(blocks[i].x, left[i].x) << i;
            EXPECT_EQ(blocks[i].y, ySign * left[i].y) << i;
            EXPECT_EQ(blocks[i].z, 0) << i;
        }
        const TrackPieceEnds& ends = kTrackPieceEndsMain[type];
        EXPECT_EQ(ends.startDirection, 0);
        EXPECT_EQ(ends.endDirection, 0);
        EXPECT_EQ(ends.startZ, 0);
        EXPECT_EQ(ends.endZ, 0);
        EXPECT_EQ(ends.endX, -64);
        EXPECT_EQ(ends.endY, 0);
        const TrackPieceShape& shape = kTrackPieceShapeMain[type];
        EXPECT_EQ(shape.key, 0x80 | kSwitchbackRide);
        EXPECT_EQ(shape.startSlope, 0);
        EXPECT_EQ(shape.endSlope, 0);
        EXPECT_EQ(shape.startBank, 0);
        EXPECT_EQ(shape.endBank, 0);
        EXPECT_EQ(kTrackPieceLength[type], 96u);
    }
    EXPECT_EQ(kTrackMirrorPiece[211], 212);
    EXPECT_EQ(kTrackMirrorPiece[212], 211);
}

} // namespace
