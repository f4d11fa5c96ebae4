// A fresh map with no rides, ride objects standing in their slots (their
// data built in code and listed under their ride types), and helpers to run
// the ride commands through the game-command table and to lay track.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/rides_internal.h"
#include "tests/core/map_fixture.h"

class RideTest : public MapTest {
protected:
    void SetUp() override
    {
        MapTest::SetUp();
        RideResetAll();
        RideObjectListsReset();
        RideModuleReset();
        std::memset(g_ParkState.rideTypeValues, 0, sizeof g_ParkState.rideTypeValues);
        std::memset(g_ParkState.itemPriceFlags, 0, sizeof g_ParkState.itemPriceFlags);
        g_bScreenMode = kScreenModePark;
        g_bCommandNesting = 0;
        g_iParkCash = 100000;
        g_RefreshQueue.batching = false;
    }
    void TearDown() override
    {
        for (int slot = 0; slot < kRideObjectSlots; ++slot) {
            uint8_t*& data = g_apObjectData[ObjectSlotBase(kObjectTypeRide) + slot];
            data = nullptr;
            g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].length = 0;
        }
        RideObjectListsReset();
        MapTest::TearDown();
    }

    // A ride object in a slot, serving one ride type.
    RideObjectData& PutRideObject(int slot, uint8_t rideType, uint8_t minCars = 1, uint8_t maxCars = 1,
                                  uint8_t soldItem = 255)
    {
        std::vector<uint8_t>& bytes = m_objects.emplace_back(sizeof(RideObjectData), 0);
        RideObjectData& object = *reinterpret_cast<RideObjectData*>(bytes.data());
        object.rideTypes[0] = rideType;
        object.rideTypes[1] = object.rideTypes[2] = 255;
        object.minCarsPerTrain = minCars;
        object.maxCarsPerTrain = maxCars;
        object.defaultCarsPerTrain = minCars;
        object.soldItem = soldItem;
        object.secondaryItem = 255;
        for (int w = 0; w < 2; ++w)
            StoreLe32(object.trackFeatures[w], RideTypeDefaultFeatures(rideType, w));
        g_apObjectData[ObjectSlotBase(kObjectTypeRide) + slot] = bytes.data();
        g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + slot].length = sizeof(RideObjectData);
        RideObjectListAdd(rideType, slot);
        return object;
    }

    // Command n applied with flags 1 and the error title 988; the cost or the failure value.
    static int32_t Command(int command, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0, int32_t* extra = nullptr,
                       GameCommandFlags flags = kCommandFlagApply)
    {
        g_uErrorTitleId = kTextCannotCreateRide;
        return GameCommandExecute(command, 0, 0, flags, a, b, c, d, extra);
    }
    static int Create(int rideType, int objectSlot = 255)
    {
        int32_t index = -1;
        EXPECT_NE(Command(kCommandCreateRide, rideType, objectSlot, -1, -1, &index), g_iMoneyFail) << g_uErrorMessageId;
        return index;
    }
    static RideRecord& Ride(int index) { return g_ParkState.park.rides[index]; }

    // One station piece at tile (tx, ty) as station s of the ride.
    static void GiveStation(int ride, int s, int tx, int ty, bool entrance = true, bool exit = true)
    {
        RideRecord& record = Ride(ride);
        record.stationStarts[s] = RidePackTile(tx, ty);
        record.stationLengths[s] = 1;
        record.stationEntrances[s] = entrance ? RidePackTile(tx, ty + 1) : kRideTileNull;
        record.stationExits[s] = exit ? RidePackTile(tx, ty - 1) : kRideTileNull;
        record.stationCount = static_cast<uint8_t>(record.stationCount + 1);
    }

    // A track piece of the ride at a tile (block 0 unless told).
    static MapElement* PutTrack(int ride, int tx, int ty, int base, uint8_t trackType = 0, uint8_t direction = 0,
                                uint8_t sequence = 0, int height = 2)
    {
        MapElement* element = Put(T(tx), T(ty), MapElementType::Track, base, base + height, 0x0F, direction);
        element->track.trackType = trackType;
        element->track.sequence = sequence;
        element->track.rideIndex = static_cast<uint8_t>(ride);
        return element;
    }

    static int SurfaceBase(int tx, int ty) { return MapGetSurfaceElement(T(tx), T(ty))->baseHeight; }

private:
    std::vector<std::vector<uint8_t>> m_objects;
};
