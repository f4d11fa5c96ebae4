// Track construction: the piece chosen for each state and set of parameters,
// a ride built, stepped along and taken down again through the construction
// operations, the controls offered, and the entrance spot search.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "core/base/config.h"
#include "core/base/game_clock.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_construction.h"
#include "core/view/view_state.h"
#include "core/world/map.h"
#include "draw/paint_session.h"
#include "tests/core/rides/track_fixture.h"

namespace {

constexpr int kGround = 112;
constexpr uint32_t kNoLongSteep = 0;
constexpr uint32_t kLongSteep = 1u << 8;

TrackConstructionParams Params(uint16_t curve, uint8_t jointSlope, uint8_t chosenSlope, uint8_t jointBank = 0,
                               uint8_t chosenBank = 0, uint8_t modifiers = 0)
{
    TrackConstructionParams p{};
    p.curveChoice = curve;
    p.jointSlope = jointSlope;
    p.chosenSlope = chosenSlope;
    p.jointBank = jointBank;
    p.chosenBank = chosenBank;
    p.modifiers = modifiers;
    return p;
}

TEST(TrackSelection, PieceByStateAndParameters)
{
    struct Row {
        const char* what;
        int state;
        int direction;
        TrackConstructionParams params;
        int rideType;
        uint32_t feature2;
        int expected;
    };
    const Row rows[] = {
        {"flat straight", 1, 0, Params(0, 0, 0), 52, kNoLongSteep, 0},
        {"flat to banked left", 1, 0, Params(0, 0, 0, 0, 2), 52, kNoLongSteep, 18},
        {"banked left on", 1, 0, Params(0, 0, 0, 2, 2), 52, kNoLongSteep, 32},
        {"banked left back to flat", 1, 0, Params(0, 0, 0, 2, 0), 52, kNoLongSteep, 20},
        {"banked left to right", 1, 0, Params(0, 0, 0, 2, 4), 52, kNoLongSteep, -1},
        {"flat to gentle up", 1, 0, Params(0, 0, 2), 52, kNoLongSteep, 6},
        {"backwards from flat, gentle", 2, 0, Params(0, 0, 2), 52, kNoLongSteep, 9},
        {"flat to steep", 1, 0, Params(0, 0, 4), 52, kNoLongSteep, 62},
        {"flat to steep, long transitions", 1, 0, Params(0, 0, 4), 52, kLongSteep, 118},
        {"diagonal flat to steep, long transitions", 1, 4, Params(0, 0, 4), 52, kLongSteep, -1},
        {"medium turn on a steep slope", 1, 0, Params(3, 4, 4), 52, kNoLongSteep, 95},
        {"small turn on a steep slope", 1, 0, Params(5, 4, 4), 52, kNoLongSteep, 95},
        {"large turn with a slope change", 1, 0, Params(1, 0, 2), 52, kNoLongSteep, -1},
        {"large right banked", 1, 0, Params(2, 0, 0, 0, 4), 52, kNoLongSteep, 23},
        {"diagonal flat", 1, 5, Params(0, 0, 0), 52, kNoLongSteep, 141},
        {"to diagonal, forwards", 1, 0, Params(7, 0, 0), 52, kNoLongSteep, 133},
        {"from diagonal, forwards", 1, 4, Params(8, 0, 0), 52, kNoLongSteep, 136},
        {"station special on a slope", 1, 0, Params(256 + 1, 2, 2), 52, kNoLongSteep, -1},
        {"station special on the flat", 1, 0, Params(256 + 1, 0, 0), 52, kNoLongSteep, 1},
        {"none", 1, 0, Params(0xFFFF, 0, 0), 52, kNoLongSteep, -1},
        {"alternative straight on 74", 1, 0, Params(0, 0, 0, 0, 0, kModifierAlternative), 74, kNoLongSteep, 68},
        {"alternative gentle on 74 stays", 1, 0, Params(0, 2, 2, 0, 0, kModifierAlternative), 74, kNoLongSteep, 4},
    };
    for (const Row& row : rows)
        EXPECT_EQ(TrackConstructionPieceFor(row.state, row.direction, row.params, row.rideType, row.feature2),
                  row.expected)
            << row.what;
}

class ConstructionTest : public TrackConstructionTest {
protected:
    // Builds the current ghost for real and runs the tick that places the
    // next ghost.
    void Build()
    {
        TrackConstructionAction(kControlBuild);
        TrackConstructionDrawPreview();
    }

    // A new ride of the type whose first piece, a straight heading along x,
    // is built on a row of the map of its own, below the last one's.
    void StartOnARow(int rideType)
    {
        MakeRide(kRide, rideType);
        g_TrackConstruction.direction = 0;
        TrackConstructionStartNewRide(kRide, &status);
        TrackConstructionAction(kControlStraight);
        TrackConstructionPlaceFirstPiece(T(60), T(m_rowY), kGround);
        m_rowY += 14;
        Build();
    }

private:
    int m_rowY = 10;
};

TEST_F(ConstructionTest, BuildsStepsAndRemovesAStraightRun)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
    EXPECT_EQ(g_TrackConstruction.state, kConstructionFirstPiece);
    EXPECT_TRUE(status.firstPieceMode);

    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    EXPECT_EQ(status.statusCode, kConstructionStatusReady);
    EXPECT_NE(g_TrackConstruction.blinkFlags & kBlinkPieceGhost, 0);
    MapElement* ghost = TrackAt(20, 20, 0);
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->IsPreview());
    EXPECT_EQ(ghost->BaseZ(), kGround);

    Build();
    EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionForwards);
    ASSERT_NE(TrackAt(20, 20, 0), nullptr);
    EXPECT_FALSE(TrackAt(20, 20, 0)->IsPreview());
    // Direction 0 heads towards lower x: the next piece goes one tile on.
    EXPECT_EQ(g_TrackConstruction.x, T(19));
    EXPECT_EQ(g_TrackConstruction.y, T(20));
    EXPECT_EQ(g_TrackConstruction.z, kGround);

    Build();
    Build();
    EXPECT_EQ(g_TrackConstruction.x, T(17));
    for (int tx = 18; tx <= 20; ++tx) {
        ASSERT_NE(TrackAt(tx, 20, 0), nullptr) << tx;
        EXPECT_FALSE(TrackAt(tx, 20, 0)->IsPreview()) << tx;
    }
    EXPECT_NE(TrackAt(17, 20, 0), nullptr) << "the ghost of the next piece";

    // Remove in state 1 takes the piece ending at the joint.
    TrackConstructionAction(kControlRemove);
    EXPECT_EQ(TrackAt(18, 20, 0), nullptr);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionForwards);
    EXPECT_EQ(g_TrackConstruction.x, T(18));

    // Previous selects the last piece; removing it continues at the one before.
    TrackConstructionAction(kControlPrevious);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionSelected);
    EXPECT_EQ(g_TrackConstruction.x, T(19));
    TrackConstructionAction(kControlRemove);
    EXPECT_EQ(TrackAt(19, 20, 0), nullptr);

    // The only piece removed: back to the first piece with the old direction.
    TrackConstructionAction(kControlRemove);
    TrackConstructionAction(kControlRemove);
    EXPECT_EQ(TrackAt(20, 20, 0), nullptr);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionFirstPiece);
    EXPECT_EQ(g_TrackConstruction.direction, 0);
    EXPECT_EQ(Ride().trackOrigin, kRideTileNull);

    // Ending on a ride without track deletes the ride.
    TrackConstructionEnd();
    EXPECT_EQ(Ride().type, kRideTypeNull);
    EXPECT_EQ(TrackConstructionGetRide(), 255);
}

TEST_F(ConstructionTest, EndingWithOnlyAGhostDeletesTheRide)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    ASSERT_NE(TrackAt(20, 20, 0), nullptr);
    TrackConstructionEnd();
    EXPECT_EQ(TrackAt(20, 20, 0), nullptr);
    EXPECT_EQ(Ride().type, kRideTypeNull);
}

TEST_F(ConstructionTest, ANewRideStartsWithItsStationAndEachBuildLengthensIt)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    ASSERT_EQ(status.statusCode, kConstructionStatusReady);
    ASSERT_NE(TrackAt(20, 20, 1), nullptr) << "the station front";
    for (int length = 1; length < kStationSuggestedLength; ++length) {
        Build();
        EXPECT_EQ(g_TrackConstruction.params.curveChoice, kCurveSpecial + 1) << "a short station grows: " << length;
        EXPECT_TRUE(status.selected[kControlSpecialList]) << length;
        EXPECT_FALSE(status.enabled[kControlUpGentle]) << length;
    }
    Build();
    // Three pieces in a row make a platform, rear, middle and front; building
    // on from it offers straight track with its slope and lift controls.
    ASSERT_NE(TrackAt(20, 20, 2), nullptr);
    ASSERT_NE(TrackAt(19, 20, 3), nullptr);
    ASSERT_NE(TrackAt(18, 20, 1), nullptr);
    EXPECT_EQ(Ride().stationLengths[0], 3);
    EXPECT_EQ(g_TrackConstruction.params.curveChoice, kCurveStraight);
    EXPECT_TRUE(status.selected[kControlStraight]);
    EXPECT_FALSE(status.selected[kControlSpecialList]);
    for (int control : {kControlUpGentle, kControlFlat, kControlDownGentle})
        EXPECT_TRUE(status.enabled[control]) << control;
    Build();
    EXPECT_NE(TrackAt(17, 20, 0), nullptr);
}

// Construction suggests straight track after a short platform, but the
// station piece stays in the special list: choosing it lengthens the platform
// up to the longest station a ride may have, and no further.
TEST_F(ConstructionTest, AStationIsLengthenedFromTheSpecialListToTheLongest)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(30), T(20), kGround);
    ASSERT_EQ(status.statusCode, kConstructionStatusReady);
    auto stationEntry = [&]() {
        for (int i = 0; i < status.specialPieces.count; ++i)
            if (status.specialPieces.entries[i].value == 1)
                return i;
        return -1;
    };
    for (int length = 1; length <= kStationSuggestedLength; ++length)
        Build();
    ASSERT_EQ(Ride().stationLengths[0], kStationSuggestedLength);
    ASSERT_EQ(g_TrackConstruction.params.curveChoice, kCurveStraight);
    for (int length = kStationSuggestedLength + 1; length <= 12; ++length) {
        const int entry = stationEntry();
        ASSERT_GE(entry, 0) << "the station piece is offered after " << length - 1;
        EXPECT_EQ(status.specialPieces.entries[entry].flag, 0) << "and can be chosen";
        TrackConstructionSelectSpecial(entry);
        EXPECT_EQ(status.specialPieces.selected, entry) << "the list names the piece being built";
        EXPECT_TRUE(status.selected[kControlSpecialList]);
        Build();
        ASSERT_EQ(status.statusCode, kConstructionStatusBuilt) << status.message;
        EXPECT_EQ(Ride().stationLengths[0], length);
    }
    EXPECT_EQ(Ride().stationCount, 1);
    // A thirteenth piece would make the station too long.
    TrackConstructionSelectSpecial(stationEntry());
    Build();
    EXPECT_EQ(status.statusCode, kConstructionStatusFailed);
    EXPECT_EQ(g_uErrorMessageId, 1026) << "the station is too long";
    EXPECT_EQ(Ride().stationLengths[0], 12);
}

// A pole or tower starts with its base, which is its station; each build
// then stacks a section on the base's centre tile.
TEST_F(ConstructionTest, APoleStartsWithItsBaseAndEachBuildStacksASection)
{
    MakeRide(kRide, 69);
    Invent(69);
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    ASSERT_EQ(status.statusCode, kConstructionStatusReady) << status.message;
    Build();
    ASSERT_NE(TrackAt(20, 20, 66), nullptr);
    EXPECT_EQ(Ride().stationStarts[0], RidePackTile(20, 20));
    Build();
    Build();
    for (int z : {kGround + 96, kGround + 128}) {
        const MapElement* section = MapTileFind(T(20), T(20), [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.trackType == 67 && e.BaseZ() == z && !e.IsPreview();
        });
        EXPECT_NE(section, nullptr) << z;
    }
}

TEST_F(ConstructionTest, FirstPieceOnASlopeFindsTheFirstHeightThatTakesIt)
{
    Shape(20, 20, 14, 0x01);
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    EXPECT_EQ(status.statusCode, kConstructionStatusReady);
    const MapElement* ghost = TrackAt(20, 20, 0);
    ASSERT_NE(ghost, nullptr);
    EXPECT_GE(ghost->BaseZ(), kGround + 16);
}

TEST_F(ConstructionTest, ParameterActionsChooseThePiece)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    Build();
    ASSERT_EQ(g_TrackConstruction.state, kConstructionForwards);
    TrackConstructionAction(kControlUpGentle);
    EXPECT_EQ(g_TrackConstruction.params.chosenSlope, 2);
    ASSERT_TRUE(TrackConstructionChoosePiece());
    EXPECT_EQ(g_TrackConstruction.pieceWord >> 8 & 0xFF, 6u);
    EXPECT_TRUE(status.selected[kControlUpGentle]);
    // Selecting a list index beyond the list is refused.
    const uint16_t curve = g_TrackConstruction.params.curveChoice;
    TrackConstructionSelectSpecial(status.specialPieces.count + 2);
    EXPECT_EQ(status.statusCode, kConstructionStatusInvalid);
    EXPECT_EQ(g_TrackConstruction.params.curveChoice, curve);
    TrackConstructionAction(99);
    EXPECT_EQ(status.statusCode, kConstructionStatusInvalid);
}

// A turn the player chose stays chosen after its Build: the next piece is
// the same turn again (an eighth turn onto the diagonal goes on off it), and
// the ghost stands at the new end of the track.
TEST_F(ConstructionTest, AfterATurnIsBuiltTheNextPieceIsTheSameTurnAgain)
{
    // The wooden coaster draws no one-tile turns: the steel zigzag coaster builds those.
    constexpr int kZigzagCoaster = 54;
    struct Row {
        const char* what;
        int rideType;
        int control;
        int first, next;
    } rows[] = {
        {"large left", kCoaster, 14, 16, 16},
        {"large right", kCoaster, 18, 17, 17},
        {"medium left", kCoaster, 13, 42, 42},
        {"medium right", kCoaster, 17, 43, 43},
        {"one-tile left", kZigzagCoaster, 12, 50, 50},
        {"one-tile right", kZigzagCoaster, 16, 51, 51},
        {"eighth left", kCoaster, 15, 133, 135},
        {"eighth right", kCoaster, 19, 134, 136},
    };
    Invent(kZigzagCoaster);
    for (const Row& row : rows) {
        StartOnARow(row.rideType);   // a new ride for each
        ASSERT_EQ(g_TrackConstruction.state, kConstructionForwards) << row.what;
        TrackConstructionAction(row.control);
        const uint16_t curve = g_TrackConstruction.params.curveChoice;
        ASSERT_TRUE(TrackConstructionChoosePiece()) << row.what;
        EXPECT_EQ(g_TrackConstruction.pieceWord >> 8 & 0xFF, static_cast<uint32_t>(row.first)) << row.what;
        Build();
        EXPECT_EQ(status.statusCode, kConstructionStatusBuilt) << row.what;
        EXPECT_EQ(g_TrackConstruction.params.curveChoice, curve) << row.what;
        EXPECT_TRUE(status.selected[row.control]) << row.what;
        ASSERT_TRUE(TrackConstructionChoosePiece()) << row.what;
        EXPECT_EQ(g_TrackConstruction.pieceWord >> 8 & 0xFF, static_cast<uint32_t>(row.next)) << row.what;
        EXPECT_EQ(g_TrackConstruction.ghostX, g_TrackConstruction.x) << row.what << ": the ghost at the end";
        EXPECT_EQ(g_TrackConstruction.ghostY, g_TrackConstruction.y) << row.what;
        TrackConstructionEnd();
    }
}

// On banked track a turn banks into its own side: after a left-banked
// straight the left turns are offered and build banked left, their end is a
// left-banked joint, and the same turn follows again; after a right-banked
// straight the same for the right turns, and the other side's are out.
TEST_F(ConstructionTest, ABankedTurnFollowsTrackBankedToItsSide)
{
    constexpr uint8_t L = kTrackBankLeft, R = kTrackBankRight;
    const struct {
        const char* what;
        int bankControl, bankPiece, turnControl, first, next;
        uint8_t bank;
        std::array<int, 3> otherSide;
        std::array<int, 2> helixes, otherHelixes; // in the special list, banked as the joint or not
    } rows[] = {
        {"large left", kControlBankLeft, 18, 14, 22, 22, L, {17, 18, 19}, {87, 91}, {88, 92}},
        {"large right", kControlBankRight, 19, 18, 23, 23, R, {13, 14, 15}, {88, 92}, {87, 91}},
        {"medium left", kControlBankLeft, 18, 13, 44, 44, L, {17, 18, 19}, {87, 91}, {88, 92}},
        {"medium right", kControlBankRight, 19, 17, 45, 45, R, {13, 14, 15}, {88, 92}, {87, 91}},
        {"eighth left", kControlBankLeft, 18, 15, 137, 139, L, {17, 18, 19}, {87, 91}, {88, 92}},
        {"eighth right", kControlBankRight, 19, 19, 138, 140, R, {13, 14, 15}, {88, 92}, {87, 91}},
    };
    const auto greyed = [this](int trackType) {
        for (int i = 0; i < status.specialPieces.count; ++i)
            if (static_cast<int>(status.specialPieces.entries[i].value) == trackType)
                return status.specialPieces.entries[i].flag != 0;
        ADD_FAILURE() << "track type " << trackType << " is not listed";
        return true;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        StartOnARow(kCoaster);
        TrackConstructionAction(row.bankControl);
        ASSERT_TRUE(TrackConstructionChoosePiece());
        EXPECT_EQ(g_TrackConstruction.pieceWord >> 8 & 0xFF, static_cast<uint32_t>(row.bankPiece));
        Build();
        ASSERT_EQ(g_TrackConstruction.params.jointBank, row.bank);
        for (const int helix : row.helixes)
            EXPECT_FALSE(greyed(helix)) << helix;
        for (const int helix : row.otherHelixes)
            EXPECT_TRUE(greyed(helix)) << helix;
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "after the banked straight" : "after the banked turn");
            EXPECT_TRUE(status.enabled[row.turnControl]);
            for (const int control : row.otherSide)
                EXPECT_FALSE(status.enabled[control]) << control;
            if (pass == 0)
                TrackConstructionAction(row.turnControl);
            ASSERT_TRUE(TrackConstructionChoosePiece());
            const int expected = pass == 0 ? row.first : row.next;
            EXPECT_EQ(g_TrackConstruction.pieceWord >> 8 & 0xFF, static_cast<uint32_t>(expected));
            if (pass == 0) {
                Build();
                EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
                EXPECT_EQ(g_TrackConstruction.params.jointBank, row.bank);
            }
        }
        TrackConstructionEnd();
    }
}

// A small turn climbs out of a bank: from banked level track, the turn of
// the bank's side chosen with the gentle climb leaves the bank behind and
// ends on the gentle slope, 24 up; its twin down the slope ends banked.
TEST_F(ConstructionTest, ASmallTurnClimbsOutOfABankOntoTheGentleSlope)
{
    const struct {
        const char* what;
        int bankControl, turnControl, piece;
    } rows[] = {
        {"left", kControlBankLeft, 13, 178},
        {"right", kControlBankRight, 17, 179},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        StartOnARow(kCoaster);
        TrackConstructionAction(row.bankControl);
        Build();
        const int32_t z = g_TrackConstruction.z;
        TrackConstructionAction(row.turnControl);
        TrackConstructionAction(kControlUpGentle);
        ASSERT_TRUE(TrackConstructionChoosePiece());
        EXPECT_EQ(g_TrackConstruction.pieceWord >> 8 & 0xFF, static_cast<uint32_t>(row.piece));
        Build();
        EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
        EXPECT_EQ(g_TrackConstruction.params.jointSlope, 2);
        EXPECT_EQ(g_TrackConstruction.params.jointBank, 0);
        EXPECT_EQ(g_TrackConstruction.z, z + 24);
        TrackConstructionEnd();
    }
}

TEST_F(ConstructionTest, ControlsByConstructionKind)
{
    struct Row {
        int rideType;
        int kind;
        bool showsNext;
        bool showsEntrance;
    };
    const Row rows[] = {
        {20, 0, false, true},
        {21, 2, false, true},
        {52, 5, true, true},
    };
    for (const Row& row : rows) {
        MakeRide(1, row.rideType);
        ConstructionStatus s{};
        g_TrackConstruction.ride = 1;
        TrackConstructionResetStatus(s, 1);
        EXPECT_EQ(s.constructionKind, row.kind) << row.rideType;
        EXPECT_EQ(s.shown[kControlNext] != 0, row.showsNext) << row.rideType;
        EXPECT_EQ(s.shown[kControlEntrance] != 0, row.showsEntrance) << row.rideType;
        EXPECT_FALSE(s.enabled[kControlEntrance]) << row.rideType;
    }
}

// The level-track window has no slope row: a tracked ride whose type can
// climb must open the full window, or its slopes and lift are never offered.
TEST_F(ConstructionTest, EveryTrackedRideThatCanClimbOpensTheWindowWithSlopes)
{
    for (int type = 0; type < kRideTypeTotal; ++type) {
        MakeRide(1, type);
        Invent(type);
        ConstructionStatus s{};
        g_TrackConstruction.ride = 1;
        TrackConstructionResetStatus(s, 1);
        if (s.constructionKind < 4)
            continue;
        bool slopes = false;
        for (int control = kControlUpGentle; control <= kControlDownVertical; ++control)
            slopes = slopes || s.shown[control] != 0;
        if (slopes) {
            EXPECT_EQ(s.constructionKind, 5) << "ride type " << type;
        }
    }
}

TEST_F(ConstructionTest, SelectedPieceDisablesThePieceControls)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    Build();
    TrackConstructionAction(kControlPrevious);
    ASSERT_EQ(g_TrackConstruction.state, kConstructionSelected);
    for (int control : {11, 12, 14, 16, 18, 20, 21, 23, 24, 25, 27, 28, 29, 30})
        EXPECT_FALSE(status.enabled[control]) << control;
    EXPECT_TRUE(status.enabled[kControlRemove]);
}

TEST_F(ConstructionTest, BuildingBackwardsFromTheStart)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    Build();
    Build();
    ASSERT_EQ(g_TrackConstruction.x, T(18));
    TrackConstructionAction(kControlPrevious); // the piece on tile 19
    TrackConstructionAction(kControlPrevious); // the piece on tile 20
    EXPECT_EQ(g_TrackConstruction.state, kConstructionSelected);
    EXPECT_EQ(g_TrackConstruction.x, T(20));
    TrackConstructionAction(kControlPrevious); // nothing before it
    EXPECT_EQ(g_TrackConstruction.state, kConstructionBackwards);
    EXPECT_EQ(g_TrackConstruction.x, T(21));
    EXPECT_EQ(g_TrackConstruction.direction, 2);
    Build();
    EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
    ASSERT_NE(TrackAt(21, 20, 0), nullptr);
    EXPECT_FALSE(TrackAt(21, 20, 0)->IsPreview());
    EXPECT_EQ(g_TrackConstruction.state, kConstructionBackwards);
    EXPECT_EQ(g_TrackConstruction.x, T(22));
}

TEST_F(ConstructionTest, BackwardsPieceEndsOnTheJoint)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionState& c = g_TrackConstruction;
    c.state = kConstructionBackwards;
    c.x = T(20);
    c.y = T(20);
    c.z = kGround;
    c.direction = 2; // the joint faces direction 0
    c.params = TrackConstructionParams{};
    c.params.chosenSlope = 2;
    ASSERT_TRUE(TrackConstructionChoosePiece());
    const int type = c.pieceWord >> 8 & 0xFF;
    EXPECT_EQ(type, 9);
    const TrackPieceEnds& ends = kTrackPieceEndsMain[type];
    int32_t rx = 0, ry = 0;
    TrackRotateOffset(c.pieceDirection & 3, ends.endX, ends.endY, &rx, &ry);
    EXPECT_EQ(c.pieceX + rx, T(20));
    EXPECT_EQ(c.pieceY + ry, T(20));
    EXPECT_EQ(static_cast<int16_t>(c.pieceZWord & 0xFFFF) + ends.endZ, kGround);
    EXPECT_EQ(TrackDirectionOffsetTurn(c.pieceDirection & 3, ends.endDirection), 0);
}

TEST_F(ConstructionTest, FeatureWordsAreTheResearchedOnesAndTheVehicles)
{
    constexpr int kInvertible = 55; // its inverted variant builds with type 56's pieces
    ASSERT_EQ(RideTypeInfoOf(kInvertible).alternativeType, 56);
    std::vector<uint8_t> object(sizeof(RideObjectData), 0);
    const int slot = ObjectSlotBase(kObjectTypeRide) + 3;
    struct Row {
        const char* what;
        int rideType;
        bool invented;
        bool alternativeInvented;
        bool withObject;
        uint32_t objectWords[2];
        uint8_t modifiers;
        uint32_t expected[2];
    };
    const auto defaults = [](int type) {
        return std::array<uint32_t, 2>{RideTypeDefaultFeatures(type, 0), RideTypeDefaultFeatures(type, 1)};
    };
    const std::array<uint32_t, 2> coaster = defaults(kCoaster);
    const Row rows[] = {
        {"invented, no object: the type's defaults", kCoaster, true, false, false, {0, 0}, 0, {coaster[0], coaster[1]}},
        {"not invented", kCoaster, false, false, false, {0, 0}, 0, {0, 0}},
        {"the vehicle narrows them", kCoaster, true, false, true, {0x30, 0x100}, 0, {coaster[0] & 0x30, coaster[1] & 0x100}},
        {"a vehicle without words offers nothing", kCoaster, true, false, true, {0, 0}, 0, {0, 0}},
        {"a vehicle cannot add to a type not invented", kCoaster, false, false, true, {~0u, ~0u}, 0, {0, 0}},
        {"inverted: the alternative type's research", kInvertible, true, false, false, {0, 0}, kModifierInverted,
         {0, 0}},
        {"inverted, the alternative invented", kInvertible, false, true, false, {0, 0}, kModifierInverted,
         {defaults(56)[0], defaults(56)[1]}},
        {"not inverted: the ride's own type", kInvertible, true, false, false, {0, 0}, 0,
         {defaults(kInvertible)[0], defaults(kInvertible)[1]}},
    };
    for (const Row& row : rows) {
        MakeRide(kRide, row.rideType);
        Invent(kCoaster, false);
        Invent(row.rideType, row.invented);
        Invent(56, row.alternativeInvented);
        auto& data = *reinterpret_cast<RideObjectData*>(object.data());
        for (int w = 0; w < 2; ++w)
            StoreLe32(data.trackFeatures[w], row.objectWords[w]);
        g_apObjectData[slot] = row.withObject ? object.data() : nullptr;
        g_aObjectSlots[slot].length = row.withObject ? static_cast<uint32_t>(object.size()) : 0;
        Ride().objectIndex = row.withObject ? 3 : 255;
        g_TrackConstruction.ride = kRide;
        g_TrackConstruction.params.modifiers = row.modifiers;
        TrackConstructionLoadFeatures();
        EXPECT_EQ(g_TrackConstruction.features[0], row.expected[0]) << row.what;
        EXPECT_EQ(g_TrackConstruction.features[1], row.expected[1]) << row.what;
    }
    g_apObjectData[slot] = nullptr;
    g_aObjectSlots[slot].length = 0;
}

TEST_F(ConstructionTest, ControlsFollowTheChoices)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    Build();
    ASSERT_EQ(g_TrackConstruction.state, kConstructionForwards);
    EXPECT_TRUE(status.enabled[kControlStraight]);
    EXPECT_TRUE(status.enabled[kControlUpGentle]);
    EXPECT_TRUE(status.enabled[kControlBuild]);
    EXPECT_FALSE(status.enabled[kControlNext]) << "nothing follows the joint";
    EXPECT_TRUE(status.selected[kControlStraight]);
    EXPECT_TRUE(status.selected[kControlFlat]);
    // A special piece takes the slope, bank and chain controls away.
    ASSERT_GT(status.specialPieces.count, 0);
    TrackConstructionSelectSpecial(0);
    EXPECT_TRUE(status.selected[kControlSpecialList]);
    for (int control : {20, 21, 23, 24, 25, 27, 28, 29, 30})
        EXPECT_FALSE(status.enabled[control]) << control;
    // A left bank leaves the medium, large and diagonal right turns out (the
    // small turns are left to the piece choice, which has no banked one).
    TrackConstructionAction(kControlStraight);
    TrackConstructionAction(kControlBankLeft);
    EXPECT_TRUE(status.selected[kControlBankLeft]);
    for (int control : {17, 18, 19})
        EXPECT_FALSE(status.enabled[control]) << control;
}

// The ride types that build vertical shafts reach them with the slope
// buttons after a steep climb, as well as from the list of special pieces.
TEST_F(ConstructionTest, AfterASteepClimbTheVerticalButtonBuildsAShaft)
{
    const int verticalTypes[] = {44, 55, 73, 86, 90};
    for (size_t row = 0; row < std::size(verticalTypes); ++row) {
        const int type = verticalTypes[row];
        const int ride = static_cast<int>(row) + 1;
        MakeRide(ride, type);
        Invent(type);
        TrackConstructionStartNewRide(ride, &status);
        TrackConstructionAction(kControlStraight); // a straight, not the station a new ride starts with
        TrackConstructionPlaceFirstPiece(T(10), T(10 + 4 * static_cast<int>(row)), kGround);
        Build();
        for (const int control : {kControlUpGentle, kControlUpSteep, kControlUpSteep}) {
            TrackConstructionAction(control);
            Build();
        }
        ASSERT_EQ(g_TrackConstruction.params.jointSlope, 4) << "ride type " << type;
        EXPECT_TRUE(status.shown[kControlUpVertical] && status.enabled[kControlUpVertical]) << "ride type " << type;
        TrackConstructionAction(kControlUpVertical);
        EXPECT_TRUE(status.selected[kControlUpVertical]) << "ride type " << type;
        EXPECT_TRUE(status.enabled[kControlBuild]) << "ride type " << type;
        Build();
        EXPECT_EQ(g_TrackConstruction.params.jointSlope, 10) << "ride type " << type;
        EXPECT_TRUE(status.enabled[kControlUpVertical]) << "ride type " << type << ": the shaft goes on up";
        TrackConstructionEnd();
    }
}

// The track that runs upright or hung climbs a shaft and over onto level
// track hung (253), and runs off that over into a shaft down (254, the hung
// track's drop), going on upright: each is offered from the list at the ends
// it starts from, and construction goes on in the other variant.
TEST_F(ConstructionTest, TheClimbAndTheDropTurnTheTrackOverOntoItsOtherVariant)
{
    constexpr int kTwoWayTrack = 55;
    MakeRide(kRide, kTwoWayTrack);
    Invent(kTwoWayTrack);
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionAction(kControlStraight);
    TrackConstructionPlaceFirstPiece(T(12), T(20), kGround);
    Build();
    const auto listed = [this](int trackType) {
        for (int i = 0; i < status.specialPieces.count; ++i)
            if (static_cast<int>(status.specialPieces.entries[i].value) == trackType)
                return i;
        return -1;
    };
    const auto hung = [] { return (g_TrackConstruction.params.modifiers & kModifierInverted) != 0; };
    // On level upright track the drop is offered; the climb wants a shaft.
    ASSERT_GE(listed(206), 0);
    EXPECT_EQ(status.specialPieces.entries[listed(206)].flag, 0);
    ASSERT_GE(listed(253), 0);
    EXPECT_NE(status.specialPieces.entries[listed(253)].flag, 0);
    for (const int control : {kControlUpGentle, kControlUpSteep, kControlUpSteep, kControlUpVertical}) {
        TrackConstructionAction(control);
        Build();
    }
    // A piece that cannot follow itself suggests straight track after it: on up the shaft.
    EXPECT_TRUE(status.selected[kControlStraight]);
    Build();
    ASSERT_EQ(g_TrackConstruction.params.jointSlope, 10);
    ASSERT_GE(listed(253), 0);
    EXPECT_EQ(status.specialPieces.entries[listed(253)].flag, 0) << "up a shaft, the climb";
    EXPECT_EQ(kTrackPieceNameText[253], kTrackPieceNameText[126]) << "named as the shaft it climbs";
    EXPECT_NE(kTrackPieceNameText[206], kTrackPieceNameText[253]);
    TrackConstructionSelectSpecial(listed(253));
    ASSERT_TRUE(status.enabled[kControlBuild]);
    Build();
    EXPECT_EQ(g_TrackConstruction.params.jointSlope, 0);
    EXPECT_EQ(g_TrackConstruction.params.jointBank, 0);
    EXPECT_TRUE(hung()) << "over the top the track goes on hung";
    EXPECT_TRUE(status.selected[kControlStraight]);
    // Hung, the list offers the hung track's drop.
    EXPECT_LT(listed(206), 0);
    ASSERT_GE(listed(254), 0);
    EXPECT_EQ(status.specialPieces.entries[listed(254)].flag, 0);
    Build();
    TrackConstructionSelectSpecial(listed(254));
    ASSERT_TRUE(status.enabled[kControlBuild]);
    Build();
    EXPECT_EQ(g_TrackConstruction.params.jointSlope, 18);
    EXPECT_FALSE(hung()) << "down the shaft the track goes on upright";
    EXPECT_TRUE(status.selected[kControlStraight]);
    ASSERT_TRUE(status.selected[kControlDownVertical]);
    Build();
    TrackConstructionEnd(); // the next piece's ghost goes
    // Each piece joins the one before: walked back from the shaft's foot.
    const int expected[] = {127, 254, 0, 253, 126, 128};
    MapElement* element = nullptr;
    int32_t x = 0, y = 0;
    for (int tx = 0; tx < 30 && element == nullptr; ++tx)
        if (MapElement* e = TrackAt(tx, 20, 127)) {
            element = e;
            x = T(tx);
            y = T(20);
        }
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->track.IsInverted());
    for (size_t i = 1; i < std::size(expected); ++i) {
        TrackPreviousPiece previous{};
        ASSERT_TRUE(TrackGetPreviousPiece(x, y, element, &previous)) << expected[i - 1];
        EXPECT_EQ(previous.element->track.trackType, expected[i]);
        element = previous.element;
        x = previous.tileX;
        y = previous.tileY;
        EXPECT_EQ(element->track.IsInverted(), expected[i] == 254 || expected[i] == 0) << expected[i];
    }
}

TEST_F(ConstructionTest, EntranceSpotsLieOnTheStationsLongSides)
{
    // A station of three pieces heading towards lower x, from tile 22 to 20.
    ASSERT_TRUE(Lay(22, 20, kGround, 0, {1, 2, 3}));
    ASSERT_NE(Ride().stationStarts[0], kRideTileNull);
    g_TrackConstruction.ride = kRide;
    g_TrackConstruction.entranceStation = 0;
    struct Row {
        int tx;
        int ty;
        bool found;
        int direction;
    };
    const Row rows[] = {
        {21, 19, true, 3},  // low-y side
        {21, 21, true, 1},  // high-y side
        {19, 19, false, 0}, // a corner of the grown rectangle
        {19, 20, false, 0}, // the end, parallel to the station
        {23, 20, false, 0}, // the other end
        {21, 23, false, 0}, // away from the station
    };
    for (const Row& row : rows) {
        g_TrackConstruction.touchX = T(row.tx) + 5;
        g_TrackConstruction.touchY = T(row.ty) + 5;
        EXPECT_EQ(TrackConstructionFindEntranceSpot(), row.found) << row.tx << "," << row.ty;
        if (row.found) {
            EXPECT_EQ(g_TrackConstruction.spotDirection, row.direction) << row.tx << "," << row.ty;
            EXPECT_EQ(g_TrackConstruction.spotX, T(row.tx));
        }
    }
}

// The place command itself refuses a door that opens away from the platform
// or onto the track: only the tile beside a long side, facing the station,
// is a door anyone can use.
TEST_F(ConstructionTest, TheEntranceCommandTakesOnlyADoorFacingItsStation)
{
    ASSERT_TRUE(Lay(22, 20, kGround, 0, {1, 2, 3}));
    struct Row {
        int tx;
        int ty;
        int facing; // the one direction accepted; -1 none
    };
    const Row rows[] = {
        {21, 19, 1},  // low-y side: faces +y, the station
        {21, 21, 3},  // high-y side
        {19, 20, -1}, // the end of the platform, where the track goes on
        {19, 19, -1}, // a corner
        {21, 22, -1}, // a tile away from the station
    };
    for (const Row& row : rows) {
        for (int direction = 0; direction < 4; ++direction) {
            const int32_t query = GameCommandExecute(kCommandPlaceRideEntrance, T(row.tx), T(row.ty), 0, direction,
                                                     kRide, 0, 0);
            EXPECT_EQ(query != g_iMoneyFail, direction == row.facing) << row.tx << "," << row.ty << " " << direction;
            if (direction != row.facing) {
                EXPECT_EQ(g_uErrorMessageId, kTextEntranceMustFaceStation);
            }
        }
    }
    ASSERT_NE(GameCommandExecute(kCommandPlaceRideEntrance, T(21), T(21), kCommandFlagApply, 3, kRide, 1, 0),
              g_iMoneyFail);
    EXPECT_EQ(Ride().stationExits[0], RidePackTile(21, 21));
}

TEST_F(ConstructionTest, EntranceThenExitThenDone)
{
    ASSERT_TRUE(Lay(22, 20, kGround, 0, {1, 2, 3}));
    int result = 0;
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionBeginAt(T(22), T(20), TrackAt(22, 20), &result);
    ASSERT_EQ(result, 1);
    TrackConstructionAction(kControlEntrance);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionEntrance);
    EXPECT_TRUE(status.entranceMode);
    TrackConstructionMoveEntrance(T(21), T(19), kGround);
    EXPECT_EQ(status.statusCode, kConstructionStatusReady);
    EXPECT_TRUE(status.enabled[kControlBuild]);
    TrackConstructionAction(kControlBuild);
    EXPECT_NE(Ride().stationEntrances[0], kRideTileNull);
    // The exit of the same station comes next.
    EXPECT_EQ(g_TrackConstruction.state, kConstructionEntrance);
    EXPECT_EQ(g_TrackConstruction.entranceIsExit, 1);
    // Touching the new entrance while placing removes it again.
    MapElement* entrance = MapTileFind(T(21), T(19), [](const MapElement& e) {
        return e.GetType() == MapElementType::Entrance;
    });
    ASSERT_NE(entrance, nullptr);
    TrackConstructionTouch(T(21), T(19), entrance, &status);
    EXPECT_EQ(Ride().stationEntrances[0], kRideTileNull);
    EXPECT_EQ(g_TrackConstruction.entranceIsExit, 0) << "placing the touched kind";
    TrackConstructionMoveEntrance(T(21), T(19), kGround);
    TrackConstructionAction(kControlBuild);
    ASSERT_NE(Ride().stationEntrances[0], kRideTileNull);
    EXPECT_EQ(g_TrackConstruction.entranceIsExit, 1);
    TrackConstructionMoveEntrance(T(21), T(21), kGround);
    TrackConstructionAction(kControlBuild);
    EXPECT_NE(Ride().stationExits[0], kRideTileNull);
    EXPECT_NE(g_TrackConstruction.state, kConstructionEntrance);
}

} // namespace

namespace {

class FlatRideConstructionTest : public ConstructionTest {
protected:
    static constexpr int kFlat = 21;

    void SetUp() override
    {
        ConstructionTest::SetUp();
        MakeRide(kRide, kFlat);
    }

    // Touches the tiles around (cx, cy) until one takes the ghost; true when
    // one was found and built.
    bool PlaceBeside(int cx, int cy, int reach)
    {
        for (int tx = cx - reach; tx <= cx + reach; ++tx) {
            for (int ty = cy - reach; ty <= cy + reach; ++ty) {
                TrackConstructionMoveEntrance(T(tx) + 16, T(ty) + 16, kGround);
                if (status.enabled[kControlBuild]) {
                    TrackConstructionAction(kControlBuild);
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(FlatRideConstructionTest, BuildingTheRideAndItsEntrancesCompletesIt)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    ASSERT_EQ(status.statusCode, kConstructionStatusReady) << status.message;
    Build();
    EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
    // The piece is down; the missing entrance is asked for next.
    ASSERT_NE(Ride().stationStarts[0], kRideTileNull);
    ASSERT_EQ(g_TrackConstruction.state, kConstructionEntrance);
    EXPECT_TRUE(status.entranceMode);
    EXPECT_FALSE(status.complete);
    g_TrackConstruction.entranceStation = 0;
    ASSERT_TRUE(PlaceBeside(20, 20, 3));
    EXPECT_NE(Ride().stationEntrances[0], kRideTileNull);
    EXPECT_EQ(g_TrackConstruction.entranceIsExit, 1);
    ASSERT_TRUE(PlaceBeside(20, 20, 3));
    EXPECT_NE(Ride().stationExits[0], kRideTileNull);
    EXPECT_TRUE(status.complete);
}

// A flat ride's piece stands: the entrance and exit buttons keep placing
// what the ride still lacks, and leave placing of what it already has.
TEST_F(FlatRideConstructionTest, TheButtonsKeepPlacingWhatTheRideStillLacks)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    Build();
    ASSERT_EQ(g_TrackConstruction.state, kConstructionEntrance);
    struct Step {
        int control;
        bool placing; // still placing after the press
        bool exit;
    };
    const Step lacking[] = {
        {kControlEntrance, true, false},
        {kControlEntrance, true, false},
        {kControlExit, true, true},
        {kControlExit, true, true},
        {kControlEntrance, true, false},
    };
    for (const Step& step : lacking) {
        TrackConstructionAction(step.control);
        EXPECT_EQ(g_TrackConstruction.state == kConstructionEntrance, step.placing) << step.control;
        EXPECT_EQ(g_TrackConstruction.entranceIsExit != 0, step.exit) << step.control;
        EXPECT_EQ(status.selected[step.control] != 0, step.placing) << step.control;
    }
    ASSERT_TRUE(PlaceBeside(20, 20, 3));
    ASSERT_NE(Ride().stationEntrances[0], kRideTileNull);
    ASSERT_TRUE(PlaceBeside(20, 20, 3));
    ASSERT_NE(Ride().stationExits[0], kRideTileNull);
    // Both placed: a second press leaves placing again.
    TrackConstructionAction(kControlEntrance);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionEntrance);
    TrackConstructionAction(kControlEntrance);
    EXPECT_NE(g_TrackConstruction.state, kConstructionEntrance);
    EXPECT_FALSE(status.entranceMode);
}

// The underground view comes on when a piece is built below the land, and
// stays off for a ride that stands on it: a flat ride's blocks have no
// height, and its entrance is placed over the land as the player sees it.
TEST_F(FlatRideConstructionTest, OnlyAPieceBelowTheLandTurnsTheViewUnderground)
{
    struct Case {
        const char* what;
        int rideType;
        int landSteps;   // the surface around the ride's tile raised by this many height steps
        bool underground;
    };
    const Case cases[] = {
        {"a flat ride on the land", kFlat, 0, false},
        {"a station on the land", kCoaster, 0, false},
        {"a station dug under a raised tile", kCoaster, 6, true},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const int ride = kRide + 1 + i;
        const int tx = 20 + 10 * i;
        MakeRide(ride, c.rideType);
        Invent(c.rideType);
        // The next piece's ghost, a tile on, stands under the same land.
        for (int x = tx - 3; x <= tx + 3; ++x)
            for (int y = 17; y <= 23; ++y) {
                MapElement* surface = MapGetSurfaceElement(T(x), T(y));
                ASSERT_NE(surface, nullptr);
                surface->baseHeight = static_cast<uint8_t>(surface->baseHeight + c.landSteps);
                surface->clearanceHeight = surface->baseHeight;
            }
        status = ConstructionStatus{};
        g_TrackConstruction.active = false;
        g_TrackConstruction.state = 0;
        g_TrackConstruction.blinkFlags = 0;
        ViewFlagsSet(0);
        TrackConstructionStartNewRide(ride, &status);
        TrackConstructionPlaceFirstPiece(T(tx), T(20), kGround);
        ASSERT_EQ(status.statusCode, kConstructionStatusReady) << status.message;
        Build();
        ASSERT_EQ(status.statusCode, kConstructionStatusBuilt) << status.message;
        EXPECT_EQ((ViewFlagsGet() & kViewFlagUnderground) != 0, c.underground);
    }
}

} // namespace

namespace {

// The ride fields the place, remove and maze commands change.
struct RideTrackFields {
    uint16_t stationStarts[4];
    uint8_t stationLengths[4];
    uint8_t stationCreated[4];
    uint8_t stationCount;
    uint16_t trackOrigin;
    uint16_t mazeTileCount;
    uint16_t excitement;
    uint32_t lifecycleFlags;

    static RideTrackFields Of(const RideRecord& r)
    {
        RideTrackFields f{};
        std::copy(std::begin(r.stationStarts), std::end(r.stationStarts), f.stationStarts);
        std::copy(std::begin(r.stationLengths), std::end(r.stationLengths), f.stationLengths);
        std::copy(std::begin(r.stationCreated), std::end(r.stationCreated), f.stationCreated);
        f.stationCount = r.stationCount;
        f.trackOrigin = r.trackOrigin;
        f.mazeTileCount = r.mazeTileCount;
        f.excitement = r.excitement;
        f.lifecycleFlags = r.lifecycleFlags;
        return f;
    }
    bool operator==(const RideTrackFields& o) const
    {
        return std::equal(std::begin(stationStarts), std::end(stationStarts), o.stationStarts)
            && std::equal(std::begin(stationLengths), std::end(stationLengths), o.stationLengths)
            && std::equal(std::begin(stationCreated), std::end(stationCreated), o.stationCreated)
            && stationCount == o.stationCount && trackOrigin == o.trackOrigin && mazeTileCount == o.mazeTileCount
            && excitement == o.excitement && lifecycleFlags == o.lifecycleFlags;
    }
};

TEST_F(ConstructionTest, AGhostLeavesTheRideRecordAsItWas)
{
    TrackConstructionStartNewRide(kRide, &status);
    g_TrackConstruction.params.curveChoice = kCurveSpecial + 1; // a station front first
    Ride().excitement = 420; // rated before: a ghost does not throw the ratings away
    const RideTrackFields before = RideTrackFields::Of(Ride());
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    ASSERT_NE(g_TrackConstruction.blinkFlags & kBlinkPieceGhost, 0);
    ASSERT_NE(TrackAt(20, 20, 1), nullptr) << "a station piece";
    EXPECT_TRUE(RideTrackFields::Of(Ride()) == before);
    EXPECT_EQ(Ride().stationCount, 0);
    EXPECT_EQ(Ride().trackOrigin, kRideTileNull);

    // Built for real, the station is registered; the ghost beside it changes nothing.
    TrackConstructionAction(kControlBuild);
    ASSERT_EQ(Ride().stationCount, 1);
    ASSERT_EQ(g_TrackConstruction.blinkFlags & kBlinkPieceGhost, 0);
    const RideTrackFields built = RideTrackFields::Of(Ride());
    TrackConstructionDrawPreview();
    ASSERT_NE(g_TrackConstruction.blinkFlags & kBlinkPieceGhost, 0);
    EXPECT_TRUE(RideTrackFields::Of(Ride()) == built);
    TrackConstructionRemoveGhost();
    EXPECT_TRUE(RideTrackFields::Of(Ride()) == built);
    ASSERT_NE(TrackAt(20, 20), nullptr);
    EXPECT_EQ(TrackAt(20, 20)->track.trackType, 1) << "the built piece is a station front again";
}

TEST_F(ConstructionTest, TheRideReferenceNeedsTrack)
{
    uint32_t reference = 0;
    EXPECT_EQ(TrackConstructionGetRideRef(&reference), nullptr) << "inactive";
    TrackConstructionStartNewRide(kRide, &status);
    EXPECT_EQ(TrackConstructionGetRideRef(&reference), nullptr) << "no track yet";
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    EXPECT_EQ(TrackConstructionGetRideRef(&reference), nullptr) << "a ghost is no track";
    Build();
    ASSERT_EQ(TrackConstructionGetRideRef(&reference), &reference);
    EXPECT_EQ(reference, static_cast<uint32_t>(kRide) << 8 | 7);
    TrackConstructionEnd();
    EXPECT_EQ(TrackConstructionGetRideRef(&reference), nullptr) << "ended";
}

TEST_F(ConstructionTest, ASwitchKeepsEntrancesFromPickingTheirRide)
{
    MapElement entrance{};
    entrance.SetType(MapElementType::Entrance);
    entrance.data[0] = 1; // an exit
    entrance.data[3] = kRide;
    EXPECT_EQ(TrackConstructionPickRide(&entrance), kRide);
    g_uOptionSwitchBits = kOptionSwitchNoEntrancePick;
    EXPECT_EQ(TrackConstructionPickRide(&entrance), 255);
    g_uOptionSwitchBits = 0;
    entrance.data[0] = 2; // a park entrance never picks a ride
    EXPECT_EQ(TrackConstructionPickRide(&entrance), 255);
}

// A ride started, its first piece touched, three straights built and the
// last taken back, through the calls the game facade makes.
TEST_F(ConstructionTest, TheFacadesCallsBuildARide)
{
    TrackConstructionBeginNew(kRide, 0, 0, &status);
    EXPECT_EQ(TrackConstructionGetRide(), kRide);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionFirstPiece);
    g_bGamePaused = 1;
    TrackConstructionStep(T(20), T(20), kGround);
    EXPECT_EQ(g_bGamePaused, 1) << "the pause comes back after the step";
    g_bGamePaused = 0;
    EXPECT_EQ(status.statusCode, kConstructionStatusReady);
    for (int piece = 0; piece < 3; ++piece) {
        TrackConstructionControl(kControlBuild);
        EXPECT_EQ(status.statusCode, kConstructionStatusBuilt) << piece;
        EXPECT_NE(g_TrackConstruction.blinkFlags & kBlinkPieceGhost, 0) << "the next ghost is drawn at once";
    }
    EXPECT_EQ(g_TrackConstruction.x, T(17));
    TrackConstructionControl(kControlRemove);
    const MapElement* removed = TrackAt(18, 20);
    EXPECT_TRUE(removed == nullptr || removed->IsPreview()) << "only the ghost of the next piece";
    EXPECT_EQ(g_TrackConstruction.x, T(18));
    TrackConstructionControl(kControlPrevious);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionSelected);
}

// While the game is paused the next piece still stands as a ghost with its
// price, a newly chosen one too; only building it waits for play.
TEST_F(ConstructionTest, ThePausedGameShowsTheNextPieceAndItsPrice)
{
    TrackConstructionBeginNew(kRide, 0, 0, &status);
    TrackConstructionStep(T(20), T(20), kGround);
    TrackConstructionControl(kControlBuild);
    ASSERT_EQ(status.statusCode, kConstructionStatusBuilt);
    g_bGamePaused = 1;
    for (const int control : {kControlStraight + 2, static_cast<int>(kControlStraight), static_cast<int>(kControlUpGentle)}) {
        SCOPED_TRACE(control);
        TrackConstructionControl(control);
        TrackConstructionDrawPreview();
        EXPECT_NE(g_TrackConstruction.blinkFlags & kBlinkPieceGhost, 0) << "the ghost of the chosen piece";
        EXPECT_NE(g_TrackConstruction.ghostPrice, g_iMoneyFail) << "and its price";
    }
    const int32_t x = g_TrackConstruction.x;
    TrackConstructionControl(kControlBuild);
    EXPECT_EQ(g_TrackConstruction.x, x) << "nothing is built while paused";
    g_bGamePaused = 0;
}

TEST_F(ConstructionTest, TheEntranceTouchRunsWhilePausedAndItsGhostIsNoEntrance)
{
    ASSERT_TRUE(Lay(22, 20, kGround, 0, {1, 2, 3}));
    int result = 0;
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionBeginAt(T(22), T(20), TrackAt(22, 20), &result);
    TrackConstructionControl(kControlEntrance);
    g_bGamePaused = 1;
    TrackConstructionPlaceAt(T(21), T(19), kGround);
    EXPECT_EQ(g_bGamePaused, 1);
    g_bGamePaused = 0;
    EXPECT_EQ(status.statusCode, kConstructionStatusReady);
    EXPECT_NE(g_TrackConstruction.blinkFlags & kBlinkEntranceGhost, 0);
    EXPECT_EQ(Ride().stationEntrances[0], kRideTileNull) << "a ghost entrance leaves the record as it was";
    TrackConstructionControl(kControlBuild);
    EXPECT_EQ(Ride().stationEntrances[0], RidePackTile(21, 19));
    EXPECT_EQ(g_TrackConstruction.blinkFlags & kBlinkEntranceGhost, 0);
}

class MazeConstructionTest : public ConstructionTest {
protected:
    void SetUp() override
    {
        ConstructionTest::SetUp();
        MakeRide(kRide, 20);
        g_uViewRotation = 0;
    }
    void TearDown() override
    {
        g_uViewRotation = 0;
        ConstructionTest::TearDown();
    }
    static MapElement* MazeAt(int tx, int ty) { return TrackAt(tx, ty, 101); }
};

TEST_F(MazeConstructionTest, TheGhostGoesAndTheBaseIsBuilt)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    ASSERT_NE(MazeAt(20, 20), nullptr);
    EXPECT_TRUE(MazeAt(20, 20)->IsPreview());
    EXPECT_EQ(Ride().mazeTileCount, 0) << "a ghost leaves the record as it was";
    TrackConstructionRemoveGhost();
    EXPECT_EQ(MazeAt(20, 20), nullptr) << "every quarter cleared";

    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    TrackConstructionAction(kControlBuild);
    EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionMazeBuild);
    ASSERT_NE(MazeAt(20, 20), nullptr);
    EXPECT_FALSE(MazeAt(20, 20)->IsPreview());
    EXPECT_EQ(Ride().mazeTileCount, 1);
}

TEST_F(MazeConstructionTest, CursorMovesFollowTheModeAndTheView)
{
    TrackConstructionStartNewRide(kRide, &status);
    TrackConstructionPlaceFirstPiece(T(20), T(20), kGround);
    TrackConstructionAction(kControlBuild);
    ASSERT_EQ(g_TrackConstruction.state, kConstructionMazeBuild);
    EXPECT_TRUE(status.selected[kControlMazeBuild]);
    EXPECT_FALSE(status.enabled[kControlMazeBuild]);
    EXPECT_TRUE(status.enabled[kControlMazeClear]);
    for (int move = 39; move <= 42; ++move)
        EXPECT_TRUE(status.enabled[move]) << move;
    const int32_t x0 = g_TrackConstruction.x;
    const int32_t y0 = g_TrackConstruction.y;

    // Building: 39 heads direction 0 on an unturned view, half a tile into
    // the next tile, which the move lays.
    TrackConstructionAction(39);
    EXPECT_EQ(g_TrackConstruction.x, x0 - 16);
    EXPECT_EQ(g_TrackConstruction.y, y0);
    ASSERT_NE(MazeAt(19, 20), nullptr);
    EXPECT_EQ(Ride().mazeTileCount, 2);
    EXPECT_EQ(status.statusCode, kConstructionStatusBuilt);
    EXPECT_GT(status.lastCost, 0);

    // Moving: the cursor walks over the maze but not off it.
    TrackConstructionAction(kControlMazeMove);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionMazeMove);
    TrackConstructionAction(41); // direction 2: back towards higher x
    EXPECT_EQ(g_TrackConstruction.x, x0);
    TrackConstructionAction(41);
    EXPECT_EQ(g_TrackConstruction.x, x0 + 16);
    TrackConstructionAction(41);
    EXPECT_EQ(g_TrackConstruction.x, x0 + 16) << "no maze on the next tile";
    EXPECT_EQ(status.statusCode, kConstructionStatusFailed);
    EXPECT_EQ(MazeAt(21, 20), nullptr);

    // With the view turned three quarters, 39 heads direction 1.
    g_uViewRotation = 3;
    TrackConstructionAction(39);
    EXPECT_EQ(g_TrackConstruction.x, x0 + 16);
    EXPECT_EQ(g_TrackConstruction.y, y0 + 16) << "direction 1 heads towards higher y";

    // Clearing needs a maze to clear.
    TrackConstructionAction(kControlMazeClear);
    EXPECT_EQ(g_TrackConstruction.state, kConstructionMazeClear);
}

} // namespace
