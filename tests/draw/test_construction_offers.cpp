// What construction offers a player against what the painters draw, for every
// shipped ride object: construction walked as a player can
// (tools/featuregen/construction_walk.h) offers only pieces that draw, keeps
// offering the flat straight piece and the start piece, leaves on no control
// that builds nothing, and the ride types' feature words lose no piece that
// draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/base/park_chunks.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "draw/track/track_paint.h"
#include "tools/featuregen/construction_walk.h"

namespace {

// One ride record and one ride object slot are reused for each shipped object in turn, so the
// fixture has just these two places to put back.
constexpr int kRide = 5;
constexpr int kObjectSlot = 7;

struct ShippedRide {
    std::string file;
    std::vector<uint8_t> data; // the object's decoded data
    // Reads the decoded bytes in place, so the result is valid only while data is alive and
    // unresized. It relies on the loader having dropped objects shorter than RideObjectData.
    const RideObjectData& Object() const { return *reinterpret_cast<const RideObjectData*>(data.data()); }
};

// The ride objects of the built data folder.
std::vector<ShippedRide> ShippedRideObjects()
{
    std::vector<ShippedRide> rides;
    for (const auto& entry : std::filesystem::directory_iterator(QUARNBY_DATA_DIR)) {
        if (entry.path().extension() != ".pob")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes(std::filesystem::file_size(entry.path()));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // The size test comes first because the later ones index into the bytes. The low four bits
        // of byte 0 hold the object type, byte 16 must be 1 for the run-length data decoded here,
        // bytes 17 to 20 hold the little-endian encoded length, and the data starts at 21.
        if (bytes.size() < 21 || (bytes[0] & 0x0F) != kObjectTypeRide || bytes[16] != 1)
            continue;
        // Decoding goes into a 4 MiB buffer (1 << 22 bytes), whose size also bounds the decoder;
        // it is cut to the decoded length afterwards.
        ShippedRide ride{entry.path().filename().string(), std::vector<uint8_t>(1 << 22)};
        size_t decoded = 0;
        if (!RunLengthDecode(bytes.data() + 21, LoadLe32(bytes.data() + 17), ride.data.data(), ride.data.size(),
                             &decoded)
            || decoded < sizeof(RideObjectData)) {
            // A non-fatal failure: the test is marked failed, yet the remaining objects are still
            // loaded and checked.
            ADD_FAILURE() << ride.file << " does not decode";
            continue;
        }
        ride.data.resize(decoded);
        rides.push_back(std::move(ride));
    }
    // Directory iteration has no specified order, so sorting by file name keeps the order of
    // failure messages the same from run to run.
    std::sort(rides.begin(), rides.end(), [](const ShippedRide& a, const ShippedRide& b) { return a.file < b.file; });
    return rides;
}

// Installs shipped objects into global park state. MakeRide undoes nothing between objects; the
// state from before the test comes back only in TearDown.
class ConstructionOffers : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedObject = g_apObjectData[Slot()];
        m_savedLength = g_aObjectSlots[Slot()].length;
        m_savedRide = g_ParkState.park.rides[kRide];
        std::memcpy(m_savedInvented, g_ParkState.inventedRideTypes, sizeof m_savedInvented);
        std::memcpy(m_savedValues, g_ParkState.rideTypeValues, sizeof m_savedValues);
    }
    void TearDown() override
    {
        // By now the test's own object list is destroyed, so the slot's pointer leads to freed
        // memory until this line restores the old one.
        g_apObjectData[Slot()] = m_savedObject;
        g_aObjectSlots[Slot()].length = m_savedLength;
        g_ParkState.park.rides[kRide] = m_savedRide;
        std::memcpy(g_ParkState.inventedRideTypes, m_savedInvented, sizeof m_savedInvented);
        std::memcpy(g_ParkState.rideTypeValues, m_savedValues, sizeof m_savedValues);
    }
    // Index into the slot tables that span all object types; a ride record's objectIndex instead
    // counts within the ride type, so it takes kObjectSlot alone.
    static int Slot() { return ObjectSlotBase(kObjectTypeRide) + kObjectSlot; }

    // A new ride of the object, its type invented by research.
    static void MakeRide(ShippedRide& object)
    {
        // The slot borrows the object's buffer without copying it, so the caller must keep the
        // object alive and its data unresized while the ride is in use.
        g_apObjectData[Slot()] = object.data.data();
        g_aObjectSlots[Slot()].length = static_cast<uint32_t>(object.data.size());
        RideRecord& ride = g_ParkState.park.rides[kRide];
        ride = RideRecord{};
        const int type = object.Object().rideTypes[0];
        ride.type = static_cast<uint8_t>(type);
        ride.objectIndex = kObjectSlot;
        // Zeroing the record is not enough here: a station without a place is marked by
        // kRideTileNull.
        for (int s = 0; s < 4; ++s)
            ride.stationStarts[s] = ride.stationEntrances[s] = ride.stationExits[s] = kRideTileNull;
        // The type goes into bits 8 and up and the slot into the low byte, under the flag 0x10000:
        // type 52 in slot 7 gives 0x13407.
        ResearchMarkInvented(0x10000 | type << 8 | kObjectSlot, 0);
    }

private:
    uint8_t* m_savedObject = nullptr;
    uint32_t m_savedLength = 0;
    RideRecord m_savedRide{};
    uint8_t m_savedInvented[32] = {};
    int32_t m_savedValues[kRideTypeCount][2] = {};
};

// Matches on track type alone, so a piece offered only in its inverted form counts as offered too.
bool Offers(const std::set<OfferedPiece>& offered, int trackType)
{
    return std::any_of(offered.begin(), offered.end(),
                       [&](const OfferedPiece& piece) { return piece.trackType == trackType; });
}

TEST_F(ConstructionOffers, EveryShippedRideOffersOnlyPiecesThatDrawAndNoControlThatBuildsNothing)
{
    std::vector<ShippedRide> objects = ShippedRideObjects();
    // With no objects the loop below would check nothing and the test would pass, so an empty list
    // ends it here.
    ASSERT_FALSE(objects.empty());
    for (ShippedRide& object : objects) {
        MakeRide(object);
        const int type = object.Object().rideTypes[0];
        ControlUse use;
        const std::set<OfferedPiece> offered = ConstructionWalk(kRide, &use);
        // Checked in one direction: each control the walk found usable must also be among those it
        // built something with.
        for (const int control : use.usable)
            EXPECT_TRUE(use.building.count(control) != 0)
                << object.file << " (ride type " << type << ") leaves control " << control
                << " on, but nothing is ever built with it";
        for (const OfferedPiece& piece : offered)
            EXPECT_TRUE(TrackPieceDraws(kRide, {piece.trackType, piece.inverted, false}))
                << object.file << " (ride type " << type << ") offers track type " << piece.trackType
                << (piece.inverted ? " inverted" : "") << ", which draws nothing";
        // A maze is laid cell by cell, not piece by piece.
        const int kind = kRideTypeBuildInfo[type].constructionKind;
        const int start = kRideTypeBuildInfo[type].startPiece;
        if (kind != 0) {
            EXPECT_TRUE(Offers(offered, start)) << object.file << ": the start piece " << start;
        }
        // Kinds 1 and 2 have their start piece checked above but need not offer the flat straight
        // piece.
        const bool tracked = kind >= 3;
        // The flat piece is demanded only where the type's paint table draws it; otherwise this
        // would contradict the check that offered pieces draw.
        if (tracked && TrackPaintTableDraws(type, 0, false)) {
            EXPECT_TRUE(Offers(offered, 0)) << object.file << ": the flat straight piece";
        }
    }
}

TEST_F(ConstructionOffers, TheFeatureWordsLoseNoPieceThatDraws)
{
    constexpr uint32_t kLongSteep = 1u << 8;
    std::vector<ShippedRide> objects = ShippedRideObjects();
    for (ShippedRide& object : objects) {
        MakeRide(object);
        const int type = object.Object().rideTypes[0];
        const std::array<uint32_t, 2> defaults = {RideTypeDefaultFeatures(type, 0), RideTypeDefaultFeatures(type, 1)};
        // The object compiler gives a shipped object its type's words (and
        // those of the type its inverted variant builds with).
        const RideTypeInfo& info = RideTypeInfoOf(type);
        // Both conditions are needed: 255 stands for no alternative type and must not reach the
        // feature lookup below.
        const bool inverts = (info.flags & kRideTypeInfoInverted) != 0 && info.alternativeType != 255;
        // Each stored word must equal the expected one exactly, so an extra feature bit fails as
        // surely as a missing one.
        for (int w = 0; w < 2; ++w)
            EXPECT_EQ(LoadLe32(object.Object().trackFeatures[w]),
                      defaults[w] | (inverts ? RideTypeDefaultFeatures(info.alternativeType, w) : 0))
                << object.file << " word " << w;
        // Every feature besides (the long steep transitions as the type has them) adds no piece that draws.
        const std::array<uint32_t, 2> every = {~0u, (defaults[1] & kLongSteep) != 0 ? ~0u : ~kLongSteep};
        const std::set<JointPiece> withDefaults = ConstructionDrawnByJoint(kRide, defaults);
        const std::set<JointPiece> withEvery = ConstructionDrawnByJoint(kRide, every);
        std::vector<JointPiece> lost;
        // Keeps what is drawn with every feature but not with the defaults. Both inputs must be
        // sorted alike, which std::set provides.
        std::set_difference(withEvery.begin(), withEvery.end(), withDefaults.begin(), withDefaults.end(),
                            std::back_inserter(lost));
        EXPECT_TRUE(lost.empty()) << object.file << " (ride type " << type << ") loses " << lost.size()
                                  << " pieces, the first of track type "
                                  << (lost.empty() ? -1 : lost.front().piece.trackType)
                                  << ": run featuregen core/rides/ride_types.cpp";
    }
}

// The double-width pieces are the switchback ride's own: its construction
// offers both hands, and no other shipped ride offers either.
TEST_F(ConstructionOffers, OnlyTheSwitchbackRideOffersTheDoubleWidthPieces)
{
    constexpr int kSwitchbackRide = 65;
    std::vector<ShippedRide> objects = ShippedRideObjects();
    // Without a ride of this type the comparisons below would all be false against false and pass,
    // so its presence is checked at the end.
    bool seen = false;
    for (ShippedRide& object : objects) {
        MakeRide(object);
        const int type = object.Object().rideTypes[0];
        const std::set<OfferedPiece> offered = ConstructionWalk(kRide, nullptr);
        seen = seen || type == kSwitchbackRide;
        // Comparing for equality tests both directions at once: the switchback ride must offer
        // each piece, and any other type offering one fails.
        for (const int piece : {211, 212})
            EXPECT_EQ(Offers(offered, piece), type == kSwitchbackRide)
                << object.file << " (ride type " << type << ") and track type " << piece;
    }
    EXPECT_TRUE(seen) << "a shipped ride of the switchback type";
}

} // namespace
