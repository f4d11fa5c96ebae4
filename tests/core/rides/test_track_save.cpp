// A park with a circuit, its station and a maze keeps them through a save and
// a load, and the load's track repairs leave a sound track alone.
#include <gtest/gtest.h>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/park/finance.h"
#include "core/rides/ride_types.h"
#include "core/rides/track.h"
#include "core/rides/track_checks.h"
#include "core/world/land.h"
#include "tests/core/park_file_fixture.h"
#include "tests/core/rides/earlier_track.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int32_t T(int tile) { return tile * 32; }
constexpr int kGround = 112;

using TrackSaveTest = ParkFileTest;

void MakeRide(int ride, int type)
{
    RideRecord& record = g_ParkState.park.rides[ride];
    record = RideRecord{};
    record.type = static_cast<uint8_t>(type);
    record.operatingMode = RideTypeRowGet(type).defaultMode; // a mode the type offers, as the load keeps
    record.objectIndex = kRideObjectNone;
    record.trackOrigin = kRideTileNull;
    for (int i = 0; i < 4; ++i)
        record.stationStarts[i] = record.stationEntrances[i] = record.stationExits[i] = kRideTileNull;
}

int32_t PlaceAt(int32_t x, int32_t y, int z, int direction, int type)
{
    int32_t e1 = 0;
    int32_t e2 = 0;
    return GameCommandExecute(3, x, y, kCommandFlagApply, z, direction, 0, type, &e1, &e2);
}

// Every track element with its tile, in map order.
std::vector<std::pair<int, uint64_t>> TrackElements()
{
    std::vector<std::pair<int, uint64_t>> out;
    for (int32_t x = 0; x < kMapUnitsEnd; x += 32)
        for (int32_t y = 0; y < kMapUnitsEnd; y += 32) {
            const MapElement* e = MapGetFirstElement(x, y);
            for (int i = 0, n = MapTileElementCount(e); i < n; ++i)
                if (e[i].GetType() == MapElementType::Track) {
                    uint64_t bytes = 0;
                    std::memcpy(&bytes, &e[i], sizeof bytes);
                    out.emplace_back(MapTileIndex(x, y), bytes);
                }
        }
    return out;
}

Bytes RideBytes(int ride)
{
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&g_ParkState.park.rides[ride]);
    return Bytes(bytes, bytes + sizeof(RideRecord));
}

// The park owns the tiles from..to - 1 (both ways) and can pay for building.
void ReadyToBuild(int from, int to)
{
    for (int32_t x = T(from); x < T(to); x += 32)
        for (int32_t y = T(from); y < T(to); y += 32)
            MapGetSurfaceElement(x, y)->data[3] = kOwnershipOwned;
    g_bGamePaused = 0;
    g_bCommandNesting = 0;
    g_iParkCash = 1000000;
}

// Lays the pieces one after another from the tile (20, 20), the first
// starting at height z heading direction 0, each where the one before ends.
void LayRun(int rideType, int z, const std::vector<int>& pieces)
{
    int32_t x = T(20);
    int32_t y = T(20);
    int direction = 0;
    for (int type : pieces) {
        const int pieceZ = z - kTrackPieceEndsMain[type].startZ;
        ASSERT_NE(PlaceAt(x, y, pieceZ, direction & 3, type), g_iMoneyFail) << type << " error " << g_uErrorMessageId;
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.Sequence() == 0
                && e.BaseZ() == pieceZ + TrackBlocksOf(rideType, type)[0].z;
        });
        MapElement* next = nullptr;
        TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next);
    }
}

// The track from the tile (20, 20) on runs through these pieces in turn.
void ExpectRun(const std::vector<int>& pieces)
{
    int32_t x = T(20);
    int32_t y = T(20);
    int z = 0;
    int direction = 0;
    MapElement* e = MapTileFind(x, y, [](const MapElement& m) { return m.GetType() == MapElementType::Track; });
    for (size_t i = 0; i < pieces.size(); ++i) {
        ASSERT_NE(e, nullptr) << "piece " << i;
        EXPECT_EQ(e->track.trackType, pieces[i]) << "piece " << i;
        MapElement* next = nullptr;
        TrackGetNextPiece(x, y, e, &x, &y, &z, &direction, &next);
        e = next;
    }
}

TEST_F(TrackSaveTest, TrackStationsAndMazesSurviveSaveAndLoad)
{
    ReadyToBuild(10, 40);
    MakeRide(0, 52);
    MakeRide(1, 20);

    // A circuit: a station, a small right turn, and so on round.
    int32_t x = T(20);
    int32_t y = T(20);
    int z = kGround;
    int direction = 0;
    for (int type : {1, 43, 43, 0, 43, 43}) {
        ASSERT_NE(PlaceAt(x, y, z, direction, type), g_iMoneyFail) << type;
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.Sequence() == 0 && e.BaseZ() == z;
        });
        MapElement* next = nullptr;
        TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next);
    }
    for (int tx = 30; tx < 33; ++tx)
        ASSERT_NE(GameCommandExecute(38, T(tx), T(30), kCommandFlagApply, kGround, 1, 4, 0), g_iMoneyFail);

    const int32_t length = RideGetTrackLength(0);
    ASSERT_GT(length, 0);
    ASSERT_EQ(SaveGame("Track.sv6"), 0);
    const auto elements = TrackElements();
    ASSERT_EQ(elements.size(), 1u + 4 * 4 + 1 + 3);
    const Bytes coaster = RideBytes(0);
    const Bytes maze = RideBytes(1);

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Track.sv6"), 0);
    EXPECT_EQ(g_bMapRepaired, 0);
    EXPECT_EQ(TrackElements(), elements);
    EXPECT_EQ(RideBytes(0), coaster);
    EXPECT_EQ(RideBytes(1), maze);
    EXPECT_EQ(RideGetTrackLength(0), length);
    EXPECT_EQ(g_ParkState.park.rides[0].stationCount, 1);
    EXPECT_EQ(g_ParkState.park.rides[0].stationStarts[0], RidePackTile(20, 20));
    EXPECT_EQ(g_ParkState.park.rides[1].mazeTileCount, 3);
    int32_t sx = T(20);
    int32_t sy = T(20);
    MapElement* start = MapTileFind(sx, sy, [](const MapElement& e) { return e.GetType() == MapElementType::Track; });
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(TrackCircuitCheckContinuity(&sx, &sy, &start));
}

// A park saved before the corkscrews down and the rising diagonals were laid
// as they are now holds their tiles at the heights they had then: it loads
// with every tile where the place command lays it now, and the track runs on
// through them.
TEST_F(TrackSaveTest, EarlierShapesOfTheClimbsLoadAsTheyAreLaidNow)
{
    ReadyToBuild(2, 60);
    MakeRide(0, 1);
    g_ParkState.inventedRideTypes[0] |= 1 << 1;
    RideTypeCopyDefaultValues(1);

    const std::vector<int> pieces = {0, 59, 60, 0, 133, 144, 142, 147, 141};
    ASSERT_NO_FATAL_FAILURE(LayRun(1, kGround, pieces));
    const auto laid = TrackElements();
    AgeTrack();
    ASSERT_NE(TrackElements(), laid);
    ASSERT_EQ(SaveGame("Earlier.sv6"), 0);

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "Earlier.sv6"), 0);
    EXPECT_EQ(g_bMapRepaired, 1);
    EXPECT_EQ(TrackElements(), laid);
    ExpectRun(pieces);
}

// A park saved when the large half loops were laid as the large banked turns
// on the gentle slope holds those turns' tiles under the half loops' track
// types: it loads with the turns where they lay, the track running on through
// them. A ride whose type draws no such turn loses those tiles, with a
// warning, and keeps the rest.
TEST_F(TrackSaveTest, LargeHalfLoopsSavedInTheShapesOfTurnsLoadAsThoseTurns)
{
    constexpr int kHangingCoaster = 3;
    constexpr int kMiniatureRailway = 5;
    ReadyToBuild(2, 60);
    MakeRide(0, kHangingCoaster);
    g_ParkState.inventedRideTypes[0] |= 1 << kHangingCoaster;
    RideTypeCopyDefaultValues(kHangingCoaster);

    const std::vector<int> pieces = {221, 222, 223, 224, 221};
    // On the grid of the slope, the hanging cars clear of the ground.
    ASSERT_NO_FATAL_FAILURE(LayRun(kHangingCoaster, kGround + 72, pieces));
    const auto laid = TrackElements();
    // Then: the same tiles under the track types of the half loops.
    const auto age = [] {
        for (int32_t tx = 0; tx < kMapUnitsEnd; tx += kMapTileUnits)
            for (int32_t ty = 0; ty < kMapUnitsEnd; ty += kMapTileUnits) {
                MapElement* e = MapGetFirstElement(tx, ty);
                for (int i = 0, n = MapTileElementCount(e); i < n; ++i)
                    if (e[i].GetType() == MapElementType::Track && e[i].track.trackType >= 221
                        && e[i].track.trackType <= 224)
                        e[i].track.trackType = static_cast<uint8_t>(e[i].track.trackType - 221 + 183);
            }
    };
    age();
    ASSERT_NE(TrackElements(), laid);
    ASSERT_EQ(SaveGame("EarlierLoops.sv6"), 0);

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "EarlierLoops.sv6"), 0);
    EXPECT_EQ(g_bMapRepaired, 1);
    EXPECT_EQ(TrackElements(), laid);
    ExpectRun(pieces);

    // A ride type that draws none of those turns: its pieces go.
    g_ParkState.park.rides[0].type = kMiniatureRailway;
    age();
    ASSERT_EQ(SaveGame("EarlierLoops.sv6"), 0);
    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "EarlierLoops.sv6"), 0);
    EXPECT_EQ(g_bMapRepaired, 1);
    EXPECT_TRUE(TrackElements().empty());
}

} // namespace
