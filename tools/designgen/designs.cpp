// Builds, tests and saves the built-in track designs in the track designer.
#include "tools/designgen/designs.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_design.h"
#include "core/rides/track_tables.h"
#include "core/sim/editor.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/map.h"
#include "draw/view_render.h"
#include "tools/parkgen/park_builder.h"

namespace {

constexpr int kStartTile = 100;      // the middle of the designer's workspace
constexpr int32_t kGroundZ = 112;    // new land lies at height 14
constexpr int kDirectionMinusX = 0;  // the stations head -x; the track turns towards +y
constexpr int kDirectionPlusY = 1;
constexpr int kMaxFrames = 20000;    // a test lap and the ratings take far fewer
constexpr float kFrameSeconds = 0.1f;

bool Refused(std::string* error, const std::string& what)
{
    *error = what + " (error text " + std::to_string(g_uErrorMessageId) + ")";
    return false;
}

// The slot of the loaded ride object of that name serving the ride type; -1 none.
int VehicleSlot(int rideType, const char* name)
{
    char padded[8];
    std::memset(padded, ' ', sizeof padded);
    std::memcpy(padded, name, std::min(std::strlen(name), sizeof padded));
    for (const uint8_t* slot = RideTypeObjectList(rideType); slot != nullptr && *slot != 255; ++slot) {
        const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(kObjectTypeRide) + *slot].header;
        if (std::memcmp(header.name, padded, sizeof padded) == 0)
            return *slot;
    }
    return -1;
}

int32_t Command(int command, int32_t x, int32_t y, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0,
                int32_t* extra = nullptr)
{
    int32_t unused = 0;
    return GameCommandExecute(command, x, y, kCommandFlagApply, a, b, c, d, extra != nullptr ? extra : &unused);
}

// Each piece starts at the joint where the one before it ends.
bool LayTrack(int ride, const BuiltInDesign& design, std::string* error)
{
    int32_t x = kStartTile * 32;
    int32_t y = kStartTile * 32;
    int32_t z = kGroundZ;
    int direction = kDirectionMinusX;
    std::istringstream pieces(design.track);
    std::string name;
    for (int i = 0; pieces >> name; ++i) {
        int type = 0;
        bool lift = false;
        if (!ParkTrackPiece(name, &type, &lift))
            return Refused(error, "no piece \"" + name + "\"");
        const TrackPieceEnds* ends = TrackPieceEndsOf(design.rideType, type);
        const TrackBlock* blocks = TrackBlocksOf(design.rideType, type);
        if (ends == nullptr || blocks == nullptr)
            return Refused(error, "track type " + std::to_string(type) + " unknown");
        const int32_t pieceZ = z - ends->startZ;
        int32_t extra1 = 0;
        int32_t extra2 = lift ? 0x10000 : 0;
        if (GameCommandExecute(kCommandPlaceTrack, x, y, kCommandFlagApply, pieceZ, direction & 3, ride, type, &extra1,
                               &extra2)
            == g_iMoneyFail)
            return Refused(error, "piece " + std::to_string(i) + " (" + name + ")");
        MapElement* element = MapTileFind(x, y, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == ride && e.track.Sequence() == 0
                   && e.BaseZ() == pieceZ + blocks[0].z;
        });
        MapElement* next = nullptr;
        if (element == nullptr)
            return Refused(error, "piece " + std::to_string(i) + " not found after placing it");
        TrackGetNextPiece(x, y, element, &x, &y, &z, &direction, &next);
    }
    return true;
}

// " piece piece ...": the piece's name times times, each after a space.
std::string Repeat(const char* piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += std::string(" ") + piece;
    return out;
}

} // namespace

const std::vector<BuiltInDesign>& BuiltInDesigns()
{
    // Each a loop: a row from the station, a U-turn of two right turns, the
    // row back and another U-turn into the station. The rows hold the same
    // run of pieces seen from above (their S-bends swing outwards, away from
    // each other), so the loop closes wherever their hills and drops lie.
    static const std::vector<BuiltInDesign> kDesigns = {
        // A mine train: a lift of 17.6 m and the drop straight after it, a
        // hill over which the riders leave their seats, a climb to the first
        // U-turn where the train has slowed, a second drop and hill, and the
        // long run home.
        {"Copper Hollow Run.td6", "MINETRN1", 17,
         "station-start station station-end up-start+lift" + Repeat("up+lift", 10) + " up-end+lift down-start" +
             Repeat("down", 10) + " down-end up-start up up-end down-start down down-end" + Repeat("flat", 10) +
             " up-start" + Repeat("up", 5) + " up-end right-large right-large down-start" + Repeat("down", 5) +
             " down-end flat flat up-start up up-end down-start down down-end" + Repeat("flat", 35) +
             " right-large right-large"},
        // A mouse: a lift of 6.4 m, hairpins of one-tile turns along the top
        // taken slowly, then a drop, a hill and a last drop to the station.
        {"Whisker Twist.td6", "MOUSE1", 54,
         "station-start station station-end up-start+lift" + Repeat("up+lift", 3) +
             " up-end+lift flat left-tight right-tight flat right-tight left-tight flat left-tight right-tight flat"
             " right-tight left-tight" + Repeat("flat", 5) + " right right left-tight right-tight flat right-tight"
             " left-tight flat left-tight right-tight flat right-tight left-tight down-start down down down-end"
             " up-start up-end down-start down down-end" + Repeat("flat", 5) + " right right"},
        // A ghost train: a slow, long wander with S-bends and a rise and fall.
        {"Lantern Lane.td6", "GHOSTTR1", 50,
         "station-start station station-end" + Repeat("flat", 3) + " left right right left" + Repeat("flat", 4) +
             " up-start up-end down-start down-end" + Repeat("flat", 4) + " left right right left flat flat right right"
             " flat flat left right right left" + Repeat("flat", 4) + " up-start up-end down-start down-end" +
             Repeat("flat", 4) + " left right right left" + Repeat("flat", 6) + " right right"},
    };
    return kDesigns;
}

bool DesignBuildInDesigner(const BuiltInDesign& design, std::string* error)
{
    EditorStartTrackDesigner();
    g_bGamePaused = 0;
    const int slot = VehicleSlot(design.rideType, design.vehicle);
    if (slot < 0)
        return Refused(error, std::string("no vehicle ") + design.vehicle);
    int32_t ride = -1;
    if (Command(kCommandCreateRide, 0, 0, design.rideType, slot, -1, -1, &ride) == g_iMoneyFail)
        return Refused(error, "the ride");
    if (!LayTrack(ride, design, error))
        return false;

    // The entrance and the exit beside the station, on the side away from the loop.
    const int32_t sideY = (kStartTile - 1) * 32;
    if (Command(kCommandPlaceRideEntrance, (kStartTile - 1) * 32, sideY, kDirectionPlusY, ride, 0, 0) == g_iMoneyFail)
        return Refused(error, "the entrance");
    if (Command(kCommandPlaceRideEntrance, (kStartTile - 2) * 32, sideY, kDirectionPlusY, ride, 1, 0) == g_iMoneyFail)
        return Refused(error, "the exit");

    if (Command(kCommandSetRideStatus, 0, 0, ride, kRideStatusTesting) == g_iMoneyFail)
        return Refused(error, "the test");
    const RideRecord& record = g_ParkState.park.rides[ride];
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        if ((record.lifecycleFlags & kRideFlagTested) != 0 && record.excitement != 0xFFFF)
            break;
        FrameUpdate(kFrameSeconds);
    }

    std::string name = design.fileName;
    name.resize(name.size() - 4);
    char result[kTrackDesignResultSize];
    TrackDesignSetRide(ride);
    if (TrackDesignSaveRide(result, sizeof result, 0, name.c_str()) == 0)
        return Refused(error, std::string("saving: ") + (result + 1));
    return true;
}
