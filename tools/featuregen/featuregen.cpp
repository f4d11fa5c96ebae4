// featuregen: the track feature words of every ride type, from what its
// painters draw (construction_walk.h), written into the core's table.
//   featuregen FILE          rewrites the rows of kRideTypeFeatures in FILE
//   featuregen --check FILE  lists the rows that differ; exit status 1 if any
// FILE is core/rides/ride_types.cpp; a row's comment stays as it is.
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/byte_order.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/ride_types.h"
#include "core/rides/rides.h"
#include "core/rides/track_tables.h"
#include "draw/draw_seam.h"
#include "tools/featuregen/construction_walk.h"
#include "tools/tool_files.h"

namespace {

constexpr char kTableStart[] = "constexpr uint32_t kRideTypeFeatures[kRideTypeTotal][2] = {";
constexpr int kRide = 0;
constexpr int kObjectSlot = 0;

// A ride of the type, made of an object that names every feature.
void MakeRide(int rideType, std::vector<uint8_t>& object)
{
    object.assign(sizeof(RideObjectData), 0);
    auto& data = *reinterpret_cast<RideObjectData*>(object.data());
    data.rideTypes[0] = static_cast<uint8_t>(rideType);
    data.rideTypes[1] = data.rideTypes[2] = kRideObjectNone;
    for (int w = 0; w < 2; ++w)
        StoreLe32(data.trackFeatures[w], ~0u);
    const int slot = ObjectSlotBase(kObjectTypeRide) + kObjectSlot;
    g_apObjectData[slot] = object.data();
    g_aObjectSlots[slot].length = static_cast<uint32_t>(object.size());
    RideRecord& ride = g_ParkState.park.rides[kRide];
    ride = RideRecord{};
    ride.type = static_cast<uint8_t>(rideType);
    ride.objectIndex = kObjectSlot;
    for (int s = 0; s < 4; ++s) {
        ride.stationStarts[s] = ride.stationEntrances[s] = ride.stationExits[s] = kRideTileNull;
    }
}

// The types whose inverted variant builds with another type's pieces come
// after that type, whose words they build with.
std::vector<int> DerivationOrder()
{
    std::vector<int> order;
    for (const bool inverts : {false, true})
        for (int type = 0; type < kRideTypeTotal; ++type) {
            const RideTypeInfo& info = RideTypeInfoOf(type);
            if (((info.flags & kRideTypeInfoInverted) != 0 && info.alternativeType != 255) == inverts)
                order.push_back(type);
        }
    return order;
}

} // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: featuregen [--check] core/rides/ride_types.cpp\n");
        return 2;
    }
    const std::string path = argv[argc - 1];
    std::string text;
    if (!ToolFileRead(path, text)) {
        std::fprintf(stderr, "featuregen: cannot read %s\n", path.c_str());
        return 1;
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    size_t first = 0;
    while (first < lines.size() && lines[first] != kTableStart)
        ++first;
    if (first + kRideTypeTotal >= lines.size()) {
        std::fprintf(stderr, "featuregen: %s holds no table of the ride types' features\n", path.c_str());
        return 1;
    }
    ++first;

    DrawSeamFill(); // construction asks the painters what they draw
    RideResetAll();
    std::vector<uint8_t> object;
    std::array<std::array<uint32_t, 2>, kRideTypeTotal> words{};
    for (const int type : DerivationOrder()) {
        MakeRide(type, object);
        words[type] = RideTypeFeaturesDerive(kRide);
        // The words an inverted variant of a later type builds with.
        g_ParkState.rideTypeValues[type][0] = static_cast<int32_t>(words[type][0]);
        g_ParkState.rideTypeValues[type][1] = static_cast<int32_t>(words[type][1]);
    }

    int differing = 0;
    for (int type = 0; type < kRideTypeTotal; ++type) {
        std::string& line = lines[first + static_cast<size_t>(type)];
        const size_t comment = line.find("//");
        if (comment == std::string::npos) {
            std::fprintf(stderr, "featuregen: row %d of the table has no comment\n", type);
            return 1;
        }
        char values[64];
        std::snprintf(values, sizeof values, "    {0x%08" PRIX32 "u, 0x%08" PRIX32 "u}, ", words[type][0],
                      words[type][1]);
        const std::string row = values + line.substr(comment);
        if (row == line)
            continue;
        ++differing;
        if (check)
            std::printf("ride type %d: %s\n", type, values + 4);
        line = row;
    }
    if (check)
        return differing == 0 ? 0 : 1;
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    std::vector<uint8_t> bytes(out.begin(), out.end());
    if (!ToolFileWrite(path, bytes)) {
        std::fprintf(stderr, "featuregen: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("featuregen: %d rows changed\n", differing);
    return 0;
}
