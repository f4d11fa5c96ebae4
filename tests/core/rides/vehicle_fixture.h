// A track world whose ride has a stand-in coaster object in slot 3.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/core/rides/track_fixture.h"
#include "tests/core/rides/vehicle_helpers.h"

class VehicleObjectTest : public TrackTest {
public:
    static constexpr int kObjectSlot = 3;

protected:
    void SetUp() override
    {
        TrackTest::SetUp();
        PutVehicleObject(m_object, kObjectSlot, kCoaster);
    }
    void TearDown() override
    {
        RemoveVehicleObject(kObjectSlot);
        TrackTest::TearDown();
    }

private:
    std::vector<uint8_t> m_object;
};
