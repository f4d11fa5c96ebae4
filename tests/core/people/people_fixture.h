// A small park for the person tests: a path from the arrival point at the
// west to the park entrance, a loop of path behind it, a ride with a queue,
// an entrance and an exit off the loop's east side, a food stall and toilets
// beside the loop; and a tick that runs the park's arrivals and the persons.
//
//   spawn (3,12) ... (8,12)  gate (9,12)  (10,12) (11,12)  loop x 12-20, y 10-14
//   queue (21,12) (22,12)  ride entrance (23,12)  exit (21,14)
//   food stall (16,11)  toilets (16,13)
#pragma once

#include <cstring>
#include <vector>

#include "core/base/game_clock.h"
#include "core/base/random.h"
#include "core/people/guests.h"
#include "core/people/people_internal.h"
#include "core/people/staff.h"
#include "core/park/park.h"
#include "core/rides/ride_record.h"
#include "core/rides/rides.h"
#include "core/world/paths.h"
#include "tests/core/world/ride_fixture.h"
#include "tests/core/world_fixture.h"

class PeopleTest : public OwnedWorldTest {
protected:
    static constexpr int kBase = 14;
    static constexpr int kQueueType = 0x80;

    void SetUp() override
    {
        OwnedWorldTest::SetUp();
        std::memset(g_aPathObjects, 0, sizeof g_aPathObjects);
        std::memset(g_aPathAdditionObjects, 0, sizeof g_aPathAdditionObjects);
        g_aPathObjects[0] = {true, 3600, 40000, 40109, kPathObjectSupportBoxes, 0, 1};
        g_uPathSelectedType = 0;
        PathForgetLastQueue();
        PathTouchedRidesReset();
        for (RideRecord& ride : g_ParkState.park.rides)
            ride.type = kRideTypeNull;
        for (size_t i = 0; i < kParkEntranceCount; ++i)
            g_ParkState.park.parkEntrances.x[i] = static_cast<int16_t>(0x8000);
        std::memset(&g_ParkState.park.staffPatrols, 0, sizeof g_ParkState.park.staffPatrols);
        PeepTrailClearAll();
        PeepResetNumbering();
        StaffScenarioReset();
        g_ParkState.guestsInPark = 0;
        g_ParkState.guestsHeadingForPark = 0;
        g_ParkState.guestTotals[0] = g_ParkState.guestTotals[1] = 0;
        g_ParkState.tail.entryFee = 100;
        g_ParkState.newGuestCash = 1000;
        g_ParkState.newGuestHappiness = kNewGuestHappinessReset;
        g_ParkState.newGuestHunger = kNewGuestHungerReset;
        g_ParkState.newGuestThirst = kNewGuestThirstReset;
        g_uParkFlags = kParkFlagOpen;
        std::memset(g_ParkState.expenditure, 0, sizeof g_ParkState.expenditure);
        std::memset(g_ParkState.campaignWeeks, 0, sizeof g_ParkState.campaignWeeks);
        g_ParkState.rideValueSum = 0;
        g_ParkState.ratingPenalty = 0;
    }

    static void Path(int tx, int ty, int type = 0)
    {
        ASSERT_NE(Run(kCommandPlaceFootpath, T(tx), T(ty), kCommandFlagApply, kBase, type, 0, 0), g_iMoneyFail)
            << tx << "," << ty;
    }

    static RideRecord& OpenRide(int index, uint8_t type, uint16_t price)
    {
        RideRecord& ride = MakeTestRide(index);
        ride.type = type;
        ride.price = price;
        ride.excitement = ride.intensity = ride.nausea = 0xFFFF;
        return ride;
    }

    // A shop or facility, open, standing on the ground at the tile.
    static RideRecord& StallAt(int index, uint8_t type, uint16_t price, int tx, int ty)
    {
        RideRecord& stall = OpenRide(index, type, price);
        stall.stationStarts[0] = RidePackTile(tx, ty);
        stall.status = kRideStatusOpen;
        Put(T(tx), T(ty), MapElementType::Track, kBase, kBase + 4, 0x0F, 0)->track.rideIndex = static_cast<uint8_t>(index);
        return stall;
    }

    // A guest walking in the park at the tile's centre for a while now,
    // facing the direction and heading for the ride (kNoRide: none); its
    // needs as a new guest's.
    static Entity* WalkingGuestAt(int tx, int ty, uint8_t direction, uint8_t goal = kNoRide)
    {
        Entity* guest = GuestCreateAt(T(tx) + 16, T(ty) + 16, kBase * 8);
        if (guest == nullptr)
            return nullptr;
        EntityPerson& p = guest->person;
        p.outsidePark = 0;
        p.state = kStateWalking;
        p.goalRide = goal;
        p.direction = direction;
        p.timeInPark = 100;
        return guest;
    }

    // A hungry guest walking in the park at the tile's centre, facing west.
    static Entity* HungryGuestAt(int tx, int ty)
    {
        Entity* guest = WalkingGuestAt(tx, ty, 0);
        if (guest == nullptr)
            return nullptr;
        EntityPerson& p = guest->person;
        p.hunger = 220;
        p.thirst = p.toilet = p.nausea = 0;
        return guest;
    }

    // The goal each of the guests heads for now.
    static std::vector<uint8_t> GoalsOf(const std::vector<Entity*>& guests)
    {
        std::vector<uint8_t> goals;
        for (const Entity* guest : guests)
            goals.push_back(guest->person.goalRide);
        return goals;
    }

    // The whole park; the guests arrive at the spawn point.
    void BuildPark()
    {
        for (int tx = 1; tx <= 8; ++tx)
            Path(tx, 12);
        Path(10, 12);
        Path(11, 12);
        for (int tx = 12; tx <= 20; ++tx) {
            Path(tx, 10);
            Path(tx, 14);
        }
        for (int ty = 11; ty <= 13; ++ty) {
            Path(12, ty);
            Path(20, ty);
        }
        ASSERT_EQ(Run(kCommandPlaceParkEntrance, T(9), T(12), kCommandFlagApply, kBase / 2, 0), 0);

        OpenRide(0, 1, 20);
        ASSERT_EQ(PlaceDoorOfTracklessRide(23, 12, kCommandFlagApply, 2, 0, 0), 0) << g_uErrorMessageId;
        ASSERT_EQ(PlaceDoorOfTracklessRide(21, 14, kCommandFlagApply, 2, 0, 1), 0);
        PathForgetLastQueue();
        Path(22, 12, kQueueType);
        Path(21, 12, kQueueType);

        StallAt(1, 28, 15, 16, 11);
        StallAt(2, 36, 5, 16, 13);

        for (int r = 0; r < 3; ++r)
            g_ParkState.park.rides[r].status = kRideStatusOpen;
        g_ParkState.tail.guestSpawnPoints[0] = {static_cast<int16_t>(T(3) + 16), static_cast<int16_t>(T(12) + 16),
                                                kBase / 2, 0};
    }

    // One tick of what moves guests: arrivals at a fixed chance, then the persons.
    static void Tick(uint16_t arrivalChance = 2048)
    {
        ++g_uScenarioTicks;
        ++g_uGameTicks;
        if (g_uScenarioTicks % 512 != 0) {
            g_ParkState.guestArrivalChance = arrivalChance;
            ParkUpdate();
        }
        PersonsUpdate();
    }

    // The state block as a save takes it: the element store compacted into
    // tile order first, since the tile pointers that lead into it live
    // outside the block and are rebuilt from that order.
    static std::vector<uint8_t> TakeBlock()
    {
        MapElementsCompact();
        EntityStepsSettle();
        const uint8_t* block = reinterpret_cast<const uint8_t*>(&g_ParkState);
        return std::vector<uint8_t>(block, block + sizeof g_ParkState);
    }
    // Copies a block back in and rebuilds what lives beside it, as a load does.
    static void PutBlock(const std::vector<uint8_t>& block)
    {
        std::memcpy(&g_ParkState, block.data(), block.size());
        MapRebuildTilePointers();
        EntitySpatialRebuild();
        PeepTrailStartAll();
    }
    // Index of the first byte where the block differs from a taken one; its size when none does.
    static size_t FirstDifference(const std::vector<uint8_t>& block)
    {
        EntityStepsSettle();
        const uint8_t* now = reinterpret_cast<const uint8_t*>(&g_ParkState);
        size_t at = 0;
        while (at < block.size() && block[at] == now[at])
            ++at;
        return at;
    }

    static int CountPersons(uint8_t personType)
    {
        int count = 0;
        EntityListForEach(EntityList::Persons, [&](const Entity& e) { count += e.personType == personType; });
        return count;
    }
};
