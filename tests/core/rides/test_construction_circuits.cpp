// Coasters built piece by piece through construction, as a player builds
// them: a long station, a chained lift, the drop, turns both ways, banked
// turns and a loop where the type has one. Each piece built is charged once,
// stands on the map, adds its length to the ride's and draws; at every joint
// on the way, each piece the controls and the special list offer can be
// placed there, or is refused only by the ground or the track around it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/base/draw_seam.h"
#include "core/park/finance.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_checks.h"
#include "core/rides/track_construction.h"
#include "core/world/map.h"
#include "tests/core/rides/track_fixture.h"

namespace {

constexpr int kGround = 112;
constexpr int kAnySpecial = -1;
// The turn controls (12-19) used here.
constexpr int kTurnLeftMedium = 13;
constexpr int kTurnLeftLarge = 14;
constexpr int kTurnRightMedium = 17;

// One build: the controls pressed first, or a special piece chosen from the
// list (a track type), then the build button.
struct Step {
    std::vector<int> controls;
    int special = kAnySpecial;
};

// The refusals that say "not here": the ground, the height, the land and what
// stands in the way. Any other refusal of an offered piece is a fault.
const std::set<uint16_t> kRefusedByThePlace = {
    877,  // too low
    878,  // too high
    895,  // partly above and partly below ground
    1033, // may not be built underground
    1031, // in water
    1363, // too high above the ground
    933,  // the land is in the way
};

struct Circuit {
    int rideType;
    bool loop;
};

class CoasterBuildTest : public TrackConstructionTest, public ::testing::WithParamInterface<Circuit> {
protected:
    // The ride's track on the map, ghosts apart: its elements, and the length
    // of its pieces (counted at their first block).
    struct Track {
        int elements = 0;
        int64_t length = 0;
    };
    static Track TrackOnMap()
    {
        Track track;
        for (int ty = 0; ty < 128; ++ty)
            for (int tx = 0; tx < 128; ++tx)
                for (const MapElement* e = MapGetFirstElement(T(tx), T(ty)); e != nullptr; ++e) {
                    if (e->GetType() == MapElementType::Track && e->track.rideIndex == kRide && !e->IsPreview()) {
                        ++track.elements;
                        if (e->track.Sequence() == 0)
                            track.length += kTrackPieceLength[e->track.trackType];
                    }
                    if (e->IsLastOfTile())
                        break;
                }
        return track;
    }

    // Every piece offered at this joint, by a piece control or the special
    // list, is placed as a ghost by the tick, or refused by the place alone.
    void CheckOffersAtJoint(int rideType, const std::string& where)
    {
        const TrackConstructionParams saved = g_TrackConstruction.params;
        const ConstructionStatus offered = status;
        const ParkMoney cash = g_iParkCash;
        auto tryIt = [&](const std::string& what) {
            TrackConstructionDrawPreview();
            if (status.noPiece || (g_TrackConstruction.blinkFlags & kBlinkPieceGhost) != 0)
                return;
            EXPECT_TRUE(kRefusedByThePlace.count(g_uErrorMessageId) != 0)
                << where << ": " << what << " is offered but refused with error " << g_uErrorMessageId << " ("
                << status.message << ")";
        };
        for (int control = kControlStraight; control <= kControlBankRight; ++control) {
            if (!offered.shown[control] || !offered.enabled[control] || control == kControlChainLift)
                continue;
            g_TrackConstruction.params = saved;
            TrackConstructionAction(control);
            tryIt("control " + std::to_string(control));
        }
        // The list names every piece it offers apart from the others (the
        // hands of an S-bend, a helix up and down).
        std::map<uint16_t, int> named;
        for (int i = 0; i < offered.specialPieces.count; ++i) {
            const int piece = static_cast<int>(offered.specialPieces.entries[i].value);
            const auto [at, isNew] = named.emplace(kTrackPieceNameText[piece], piece);
            EXPECT_TRUE(isNew) << where << ": special pieces " << at->second << " and " << piece << " share a name";
        }
        for (int i = 0; i < offered.specialPieces.count; ++i) {
            if (offered.specialPieces.entries[i].flag != 0)
                continue;
            g_TrackConstruction.params = saved;
            TrackConstructionSelectSpecial(i);
            const int piece = static_cast<int>(offered.specialPieces.entries[i].value);
            EXPECT_TRUE(g_DrawSeam.trackPieceDrawn(rideType, piece, false)) << where << ": special " << piece;
            tryIt("special piece " + std::to_string(piece));
        }
        g_TrackConstruction.params = saved;
        TrackConstructionRefreshStatus();
        TrackConstructionDrawPreview();
        EXPECT_EQ(g_iParkCash, cash) << where << ": a ghost is free";
    }

    // Builds the steps from a first piece at (tx, ty), checking each build.
    void BuildCircuit(int rideType, int tx, int ty, const std::vector<Step>& steps)
    {
        MakeRide(kRide, rideType);
        Invent(rideType);
        TrackConstructionStartNewRide(kRide, &status);
        TrackConstructionPlaceFirstPiece(T(tx), T(ty), kGround);
        ASSERT_EQ(status.statusCode, kConstructionStatusReady) << status.message;
        int n = 0;
        for (const Step& step : steps) {
            const std::string where = "ride type " + std::to_string(rideType) + ", step " + std::to_string(n++);
            CheckOffersAtJoint(rideType, where);
            for (int control : step.controls) {
                ASSERT_TRUE(status.enabled[control]) << where << ": control " << control << " is not offered";
                TrackConstructionAction(control);
            }
            if (step.special != kAnySpecial) {
                int entry = -1;
                for (int i = 0; i < status.specialPieces.count; ++i)
                    if (static_cast<int>(status.specialPieces.entries[i].value) == step.special)
                        entry = i;
                ASSERT_GE(entry, 0) << where << ": special piece " << step.special << " is not offered";
                TrackConstructionSelectSpecial(entry);
            }
            TrackConstructionDrawPreview();
            ASSERT_TRUE(TrackConstructionChoosePiece()) << where << ": no piece";
            const int piece = static_cast<int>(g_TrackConstruction.pieceWord >> 8 & 0xFF);
            const ParkMoney cash = g_iParkCash;
            const Track before = TrackOnMap();
            TrackConstructionAction(kControlBuild);
            ASSERT_EQ(status.statusCode, kConstructionStatusBuilt) << where << ", track type " << piece << ": "
                                                                   << status.message;
            EXPECT_GT(status.lastCost, 0) << where;
            EXPECT_EQ(cash - g_iParkCash, status.lastCost) << where << ": charged once, what the status says";
            int blocks = 0;
            for (const TrackBlock* b = TrackBlocksOf(rideType, piece); b->sequence != 0xFF; ++b)
                ++blocks;
            const Track after = TrackOnMap();
            EXPECT_EQ(after.elements - before.elements, blocks) << where << ", track type " << piece;
            EXPECT_EQ(after.length - before.length, kTrackPieceLength[piece]) << where << ", track type " << piece;
            EXPECT_TRUE(g_DrawSeam.trackPieceDrawn(rideType, piece, false)) << where << ", track type " << piece;
            TrackConstructionDrawPreview();
        }
        EXPECT_EQ(Ride().stationLengths[0], 5);
        // Walked from the station's front, the ride's length takes in every
        // piece but the four of the platform behind it.
        TrackConstructionEnd();
        EXPECT_EQ(RideGetTrackLength(kRide), TrackOnMap().length - kTrackPieceLength[1] * 4);
    }
};

// A station of five, a lift, the drop, a turn each way and a banked turn.
std::vector<Step> CommonCircuit()
{
    return {
        {}, {}, {},                                        // the platform construction suggests
        {{}, 1}, {{}, 1},                                  // and two more pieces from the list
        {{kControlStraight}},                              // level track
        {{kControlUpGentle, kControlChainLift}},           // the lift: up, chained
        {{}}, {{}},
        {{kControlFlat}},                                  // over the crest
        {{kControlDownGentle}}, {{}},                      // the drop
        {{kControlFlat}},
        {{kTurnLeftMedium}},                            // a turn to the left
        {{kControlStraight}},
        {{kTurnRightMedium}},                           // and one to the right
        {{kControlStraight, kControlBankLeft}},            // into a bank
        {{kTurnLeftLarge}},                             // a banked turn
        {{kControlStraight, kControlBankNone}},            // and out of it
    };
}

TEST_P(CoasterBuildTest, ACoasterIsBuiltPieceByPiece)
{
    std::vector<Step> steps = CommonCircuit();
    if (GetParam().loop) {
        steps.push_back({{kControlStraight, kControlUpGentle}});
        steps.push_back({{}, 40});
        steps.push_back({{kControlStraight, kControlFlat}}); // out of the loop's fall
    }
    BuildCircuit(GetParam().rideType, 90, 40, steps);
}

INSTANTIATE_TEST_SUITE_P(Coasters, CoasterBuildTest,
                         ::testing::Values(Circuit{52, false},  // wooden coaster
                                           Circuit{17, false},  // mine train coaster
                                           Circuit{15, true},   // looping coaster
                                           Circuit{19, true},   // twisting steel coaster
                                           Circuit{0, false},   // spiral lift coaster
                                           Circuit{57, false},  // lying-flat coaster
                                           Circuit{90, false})); // launched looping coaster

} // namespace
