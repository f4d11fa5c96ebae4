// The track painter fixture with a vehicle for the ride's first train (its
// frame, riders and their colours) and a drawing target of a chosen zoom,
// for the flat rides' structures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/draw_target.h"
#include "core/world/entity.h"
#include "core/world/entity_pool.h"
#include "draw/draw_target.h"
#include "draw/track/ride_paint_tables.h"
#include "tests/draw/track_painter_fixture.h"

class FlatRidePainterFixture : public TrackPainterFixture {
protected:
    static constexpr uint16_t kVehicle = 40;

    void SetUp() override
    {
        TrackPainterFixture::SetUp();
        // Saved before a test can call AddVehicle, which overwrites this pool slot in place.
        m_savedEntity = g_aEntities[kVehicle];
        m_savedTarget = g_pDrawTarget;
    }
    void TearDown() override
    {
        g_aEntities[kVehicle] = m_savedEntity;
        g_pDrawTarget = m_savedTarget;
        TrackPainterFixture::TearDown();
    }
    Entity& AddVehicle(uint8_t frame, uint8_t riders)
    {
        Entity& v = g_aEntities[kVehicle];
        // Clears what an earlier call in the same test left behind.
        v = Entity{};
        v.type = static_cast<uint8_t>(EntityType::Vehicle);
        v.index = kVehicle;
        v.frame = frame;
        v.vehicle.riderCount = riders;
        // Sixteen different colours, 1 to 16, so a mixed-up rider index shows in the result.
        for (int k = 0; k < 16; ++k)
            v.vehicle.riderColours[k] = static_cast<uint8_t>(k + 1);
        RideRecord& ride = g_ParkState.park.rides[kRide];
        // Only this bit is added; the ride's other lifecycle flags stay.
        ride.lifecycleFlags |= kRideFlagHasVehicles;
        ride.trainVehicles[0] = kVehicle;
        return v;
    }
    void SetZoom(uint8_t zoom)
    {
        m_target = DrawTarget{};
        m_target.zoomShift = zoom;
        // 16384 units each way starting at -8192, so the origin lies in the middle and negative
        // coordinates are covered too.
        m_target.width = m_target.height = 1 << 14;
        m_target.x = m_target.y = -(1 << 13);
        // The global now points into this fixture, so TearDown has to put the old target back
        // before the object goes.
        g_pDrawTarget = &m_target;
    }
    static std::vector<uint32_t> Numbers(const TrackPaintResult& r)
    {
        std::vector<uint32_t> n;
        // Keeps the low 19 bits of each image id: 0x80005 becomes 5.
        for (uint32_t id : r.images)
            n.push_back(id & 0x7FFFF);
        return n;
    }

private:
    Entity m_savedEntity{};
    DrawTarget* m_savedTarget = nullptr;
    DrawTarget m_target{};
};
