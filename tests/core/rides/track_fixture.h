// An owned world with one ride record and helpers that lay track through the
// place command, piece after piece along the joints the track code reports.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_commands.h"
#include "core/rides/track_construction.h"
#include "core/rides/track_tables.h"
#include "tests/core/world_fixture.h"

class TrackTest : public OwnedWorldTest {
public:
    static constexpr int kRide = 0;
    static constexpr int kCoaster = 52;

    void SetUp() override
    {
        OwnedWorldTest::SetUp();
        MakeRide(kRide, kCoaster);
        g_bTrackBuildingDesignPreview = false;
        std::fill(std::begin(g_ParkState.inventedRideTypes), std::end(g_ParkState.inventedRideTypes), uint8_t{0});
        Invent(kCoaster);
    }

    // Research has given the park the ride type, and with it the type's track
    // features (or has not: none).
    static void Invent(int rideType, bool invented = true)
    {
        uint8_t& bits = g_ParkState.inventedRideTypes[rideType / 8];
        bits = static_cast<uint8_t>(invented ? bits | 1 << rideType % 8 : bits & ~(1 << rideType % 8));
        if (invented)
            RideTypeCopyDefaultValues(rideType);
        else
            g_ParkState.rideTypeValues[rideType][0] = g_ParkState.rideTypeValues[rideType][1] = 0;
    }

    static RideRecord& Ride(int ride = kRide) { return g_ParkState.park.rides[ride]; }

    static void MakeRide(int ride, int type)
    {
        RideRecord& record = g_ParkState.park.rides[ride];
        record = RideRecord{};
        record.type = static_cast<uint8_t>(type);
        record.trackOrigin = kRideTileNull;
        for (int i = 0; i < 4; ++i) {
            record.stationStarts[i] = kRideTileNull;
            record.stationEntrances[i] = kRideTileNull;
            record.stationExits[i] = kRideTileNull;
        }
        record.objectIndex = 255;
    }

    // Command 3 with the extra words; returns the cost or the failure value.
    static int32_t Place(int tx, int ty, int z, int direction, int trackType, GameCommandFlags flags = 1,
                         int ride = kRide, uint32_t extra2 = 0)
    {
        int32_t e1 = 0;
        int32_t e2 = static_cast<int32_t>(extra2);
        return GameCommandExecute(3, T(tx), T(ty), flags, z, direction, ride, trackType, &e1, &e2);
    }

    static int32_t Remove(int tx, int ty, int z, int direction, int trackType, int sequence = 0,
                          GameCommandFlags flags = 1, int ride = kRide)
    {
        return GameCommandExecute(4, T(tx), T(ty), flags, z, direction, trackType, sequence | ride << 16);
    }

    static MapElement* TrackAt(int tx, int ty, int trackType = -1, int ride = kRide)
    {
        return MapTileFind(T(tx), T(ty), [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == ride
                && (trackType < 0 || e.track.trackType == trackType);
        });
    }

    // Lays the pieces one after the other, starting at tile (tx, ty), height
    // z and direction; each next piece starts at the joint of the last; bit i
    // of chains puts a chain lift on piece i. Returns false (with a test
    // failure) when a piece is refused.
    static bool Lay(int tx, int ty, int z, int direction, const std::vector<int>& types, uint32_t chains = 0)
    {
        int32_t x = T(tx);
        int32_t y = T(ty);
        int index = 0;
        for (int type : types) {
            const TrackPieceEnds& ends = kTrackPieceEndsMain[type];
            const int32_t pieceZ = z - ends.startZ;
            int32_t e1 = 0;
            int32_t e2 = index < 32 && ((chains >> index) & 1) != 0 ? 0x10000 : 0; // pieces past 32 have none
            ++index;
            const int32_t cost = GameCommandExecute(3, x, y, 1, pieceZ, direction & 3, kRide, type, &e1, &e2);
            EXPECT_NE(cost, g_iMoneyFail) << "track type " << type << " error " << g_uErrorMessageId;
            if (cost == g_iMoneyFail)
                return false;
            MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
                // Station pieces may have been renamed by the station they joined.
                return e.GetType() == MapElementType::Track && e.track.rideIndex == kRide && e.track.Sequence() == 0
                    && e.BaseZ() == pieceZ + TrackBlocksOf(kCoaster, type)[0].z;
            });
            int32_t nz = 0;
            int nd = 0;
            MapElement* next = nullptr;
            TrackGetNextPiece(x, y, element, &x, &y, &nz, &nd, &next);
            z = nz;
            direction = nd;
        }
        return true;
    }
};

// Track construction from a clean start: no ride under construction, no
// ghost, and the status record the tests read.
class TrackConstructionTest : public TrackTest {
protected:
    void SetUp() override
    {
        TrackTest::SetUp();
        status = ConstructionStatus{};
        g_TrackConstruction.active = false;
        g_TrackConstruction.ride = 255;
        g_TrackConstruction.state = 0;
        g_TrackConstruction.direction = 0; // a new ride starts in the last direction built
        g_TrackConstruction.blinkFlags = 0;
        g_TrackConstruction.previewViewport = -1;
    }

    ConstructionStatus status{};
};
