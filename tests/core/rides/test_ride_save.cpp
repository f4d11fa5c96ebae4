#include <gtest/gtest.h>

#include <cstring>

#include "core/park/park.h"
#include "core/rides/rides.h"
#include "tests/core/park_file_fixture.h"

namespace {

using RideSave = ParkFileTest;

constexpr int kTypeMine = 17;

// Every byte of the record set to a pattern, with the fields the load
// repairs or rebuilds holding values they keep.
void FillRide(RideRecord& ride, uint8_t seed)
{
    uint8_t* bytes = reinterpret_cast<uint8_t*>(&ride);
    for (size_t i = 0; i < sizeof ride; ++i)
        bytes[i] = static_cast<uint8_t>(i * 37 + seed);
    ride.type = kTypeMine;
    ride.objectIndex = kRideObjectNone;
    ride.operatingMode = kRideModeCircuit;
    ride.musicStyle = 3;
    ride.stationCount = 4; // the load refuses counts past 4 stations and 32 trains
    ride.trainCount = 32;
    ride.requestedTrainCount = 7;
    std::memset(ride.stationPersonCounts, 0, sizeof ride.stationPersonCounts);
    for (uint8_t s = 0; s < kRideStationCount; ++s) { // and station tiles off the map
        ride.stationStarts[s] = RidePackTile(2 + s, seed % 32);
        ride.stationEntrances[s] = RidePackTile(6 + s, seed % 32);
        ride.stationExits[s] = RidePackTile(10 + s, seed % 32);
    }
}

TEST_F(RideSave, SaveAndLoadKeepEveryRideField)
{
    ResetPark();
    BuildPark();
    FillRide(g_ParkState.park.rides[7], 11);
    FillRide(g_ParkState.park.rides[254], 200);
    const RideRecord first = g_ParkState.park.rides[7];
    const RideRecord last = g_ParkState.park.rides[254];
    ASSERT_EQ(SaveGame("Rides.sv6"), 0);

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Rides.sv6"), 0);
    EXPECT_EQ(std::memcmp(&g_ParkState.park.rides[7], &first, sizeof first), 0);
    EXPECT_EQ(std::memcmp(&g_ParkState.park.rides[254], &last, sizeof last), 0);
    EXPECT_FALSE(RideExists(g_ParkState.park.rides[8]));
}

TEST_F(RideSave, ARatedRideCarriesItsFiguresIntoTheParkAfterALoad)
{
    ResetPark();
    BuildPark();
    int32_t index = -1;
    ASSERT_NE(GameCommandExecute(kCommandCreateRide, 0, 0, kCommandFlagApply, kTypeMine, 255, -1, -1, &index),
              g_iMoneyFail);
    RideRecord& ride = g_ParkState.park.rides[index];
    ride.stationStarts[0] = RidePackTile(20, 20);
    ride.stationEntrances[0] = RidePackTile(20, 21);
    ride.stationExits[0] = RidePackTile(20, 19);
    ride.stationLengths[0] = 1;
    ride.stationCount = 1;
    for (int tx = 20; tx < 26; ++tx) {
        const int base = MapGetSurfaceElement(tx * 32, 20 * 32)->baseHeight + 2;
        MapElement* track = Put(tx * 32, 20 * 32, MapElementType::Track, base, base + 2);
        track->track.rideIndex = static_cast<uint8_t>(index);
    }
    ride.status = kRideStatusOpen; // the pieces above make no circuit, so the status command would refuse
    ride.lifecycleFlags |= kRideFlagTested; // rated once its test has run
    RideScanWhole(index);
    ASSERT_NE(ride.excitement, 0xFFFF);
    ASSERT_NE(ride.value, 0xFFFF);
    const RideRecord rated = ride;
    const ParkMoney value = ParkValueCalculate();
    const uint16_t rating = ParkRatingCalculate();
    ASSERT_EQ(SaveGame("Rated.sv6"), 0);

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Rated.sv6"), 0);
    EXPECT_EQ(std::memcmp(&g_ParkState.park.rides[index], &rated, sizeof rated), 0);
    EXPECT_EQ(ParkValueCalculate(), value);
    EXPECT_EQ(ParkRatingCalculate(), rating);
    // The rated ride counts: without it the park is worth less.
    g_ParkState.park.rides[index].value = 0xFFFF;
    EXPECT_LT(ParkValueCalculate(), value);
}

} // namespace
