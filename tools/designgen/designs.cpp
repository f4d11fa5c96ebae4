// Builds, tests and saves the built-in track designs in the track designer.
#include "tools/designgen/designs.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/objects/object_selection.h"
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

// As a player does in the designer: a vehicle it does not start with is
// picked in its object selection and loaded beside the others.
bool SelectVehicle(const char* name)
{
    ObjectHeader header{};
    header.flags = kObjectTypeRide;
    std::memset(header.name, ' ', sizeof header.name);
    std::memcpy(header.name, name, std::min(std::strlen(name), sizeof header.name));
    EditorGoToStep(kEditorStepObjectSelection);
    return ObjectSelectionSet(header, kSelectSelect | kSelectRequired, 0) && EditorLeaveStepForward();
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
        // "+over": the piece of the ride's other variant, its cars turned over:
        // hung beneath the rail of an upright ride, riding on it of a hung one.
        const bool over = name.ends_with("+over");
        if (over)
            name.resize(name.size() - 5);
        if (!ParkTrackPiece(name, &type, &lift))
            return Refused(error, "no piece \"" + name + "\"");
        const TrackPieceEnds* ends = TrackPieceEndsOf(design.rideType, type);
        const TrackBlock* blocks = TrackBlocksOf(design.rideType, type);
        if (ends == nullptr || blocks == nullptr)
            return Refused(error, "track type " + std::to_string(type) + " unknown");
        const int32_t pieceZ = z - ends->startZ;
        int32_t extra1 = 0;
        int32_t extra2 = (lift ? 0x10000 : 0) | (over ? 0x20000 : 0);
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

// " piece piece ...": the pieces times times, each time after a space.
std::string Repeat(const std::string& pieces, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += " " + pieces;
    return out;
}

// The runs a designer lays again and again, by their pieces' park script
// names, each after a space so that they join.
std::string Station() { return "station-start station station-end"; }
// A station of n middle pieces between its two ends.
std::string LongStation(int n) { return "station-start" + Repeat("station", n) + " station-end"; }
std::string Flats(int n) { return Repeat("flat", n); }
// A chain lift from level track up n gentle slopes and back to level.
std::string Lift(int n) { return " up-start+lift" + Repeat("up+lift", n) + " up-end+lift"; }
std::string Climb(int n) { return " up-start" + Repeat("up", n) + " up-end"; }
std::string Fall(int n) { return " down-start" + Repeat("down", n) + " down-end"; }
std::string Hill(int n) { return Climb(n) + Fall(n); }
// A drop from level track: gentle slopes, then steep ones, then level again.
std::string Dive(int steep, int gentle = 0)
{
    return " down-start" + Repeat("down", gentle) + " steep-down-start" + Repeat("steep-down", steep) +
           " steep-down-end down-end";
}
// A short steep hill where the riders leave their seats.
std::string SteepHill() { return " up-start steep-start steep-end up-end down-start steep-down-start steep-down-end down-end"; }
std::string Corner() { return " right-large"; }
std::string BankedCorner() { return " right-bank right-large-banked right-unbank"; }
// Vertical loops, each from a gentle climb into a gentle drop; the left one
// ends a tile to the left, the right one a tile to the right.
std::string LoopLeft() { return " up-start loop-left down-end"; }
std::string LoopRight() { return " up-start loop-right down-end"; }
std::string Loops() { return LoopLeft() + LoopRight(); }
// A half helix falling to the left and one falling to the right, banked: the
// track snakes down and on, a width of turns to one side.
std::string HelixSnake()
{
    return " left-bank left-large-helix-down left-unbank right-bank right-large-helix-down right-unbank";
}
std::string LeftBankedCorner() { return " left-bank left-large-banked left-unbank"; }
// From a gentle climb up and over onto the riders' backs, heading back 120
// above the track it came along, and a banked turn off its line.
std::string HalfTurnOver() { return " up-start climbing-half-turn-up" + LeftBankedCorner(); }

} // namespace

const std::vector<BuiltInDesign>& BuiltInDesigns()
{
    // Each a circuit laid as a designer would lay it on a plot of its own,
    // about as deep as it is wide: the station heads -x and the track turns
    // towards +y, so the entrance and exit stand free on the station's -y side.
    static const std::vector<BuiltInDesign> kDesigns = {
        // A mine train wound into a block of about 27 by 16 tiles: a lift
        // from the station, a U-turn at its top and the drop straight into
        // a tall hill where the riders leave their seats, a rise that slows
        // the train for the U-turn back over the hollow, two hills and a
        // climb to a raised U-turn, its drop, and the long run home round
        // the outside to block brakes before the station, so that two
        // trains run, one loading while the other is out.
        {"Copper Hollow Run.td6", "MINETRN1", 17,
         "station-start station station-end flat flat up-start+lift" + Repeat("up+lift", 7) +
             " up-end+lift flat right-large right-large down-start" + Repeat("down", 7) +
             " down-end up-start up up up-end down-start down down down-end up-start up-end left-large left-large flat"
             " up-start up up-end down-start down down-end down-start down-end" + Repeat("flat", 6) + " up-start" +
             Repeat("up", 3) +
             " up-end right-large right-large down-start" + Repeat("down", 3) + " down-end" + Repeat("flat", 16) +
             " right-large" + Repeat("flat", 10) + " right-large flat flat block-brakes flat flat",
         2},
        // A mouse: a lift of 6.4 m, then seven hairpins of one-tile turns
        // that fold the top into a field of switchbacks, taken slowly, with
        // block brakes at the field's end, a drop, a hill, a swerve round the
        // field's corner and the run home to block brakes before the
        // station: three cars run at once, each in a section of its own.
        {"Whisker Twist.td6", "MOUSE1", 54,
         "station-start station station-end up-start+lift" + Repeat("up+lift", 3) + " up-end+lift flat" +
             Repeat("right-tight right-tight" + Repeat("flat", 4) + " left-tight left-tight" + Repeat("flat", 4), 2) +
             " right-tight right-tight" + Repeat("flat", 4) + " left-tight left-tight flat flat block-brakes flat" +
             " right-tight right-tight down-start down down down-end up-start up-end down-start down down-end"
             " left right right" + Repeat("flat", 7) + " right flat block-brakes flat",
         3},
        // A tall lift, a banked turn over its top and a dive into two steep hills where the riders
        // leave their seats and a gentle one, banked round the fast corner; a second, shorter lift
        // on the far side, its drop and a steep hill, then the run home over two more hills.
        {"Fernbrake Plunge.td6", "OSPREY1", 68,
         Station() + Lift(14) + Flats(5) + BankedCorner() + Flats(1) + Dive(2, 2) + SteepHill() +
         SteepHill() + Hill(1) + BankedCorner() + Hill(1) + Lift(4) + Flats(1) + Dive(0, 0) +
         SteepHill() + BankedCorner() + Flats(15) + Hill(2) + SteepHill() + BankedCorner() + Flats(1),
         2},
        // A long lift, a plain turn at its top, a steep drop, a steep hill, a gentle one and
        // another steep one along the side; a hill and a steep hill after the banked corner, a
        // second lift and its drop, and two gentle hills home.
        {"Kettle Ridge Flyer.td6", "FENWHIP1", 0,
         Station() + Lift(13) + Flats(10) + Corner() + Flats(1) + Dive(2, 1) + SteepHill() + Hill(2) +
         SteepHill() + Flats(1) + BankedCorner() + Hill(1) + SteepHill() + Flats(1) + Lift(5) +
         Flats(1) + Dive(0, 1) + BankedCorner() + Flats(18) + Hill(2) + Hill(1) + BankedCorner() +
         Flats(1),
         2},
        // A wooden run: a tall lift, a banked turn and a dive into three steep hills in a row, a
        // hill by the far corner, a second lift, its drop and a steep hill, then the run home over
        // a hill and a steep one.
        {"Sawmill Stampede.td6", "TIMBRJK1", 52,
         Station() + Lift(13) + Flats(9) + BankedCorner() + Dive(2, 1) + SteepHill() + SteepHill() +
         SteepHill() + Corner() + Hill(2) + Flats(1) + Lift(5) + Flats(1) + Dive(0, 1) + SteepHill() +
         Corner() + Flats(17) + Hill(1) + SteepHill() + BankedCorner() + Flats(1),
         2},
        // A mine train from a tall lift: a banked turn at its top, the drop and three steep hills
        // before the corner, a steep hill and a hill after it, a second lift and its drop, and the
        // run home over one more steep hill.
        {"Tinderbox Shaft.td6", "MINETRN1", 17,
         Station() + Lift(14) + Flats(8) + BankedCorner() + Flats(1) + Dive(2, 2) + SteepHill() +
         SteepHill() + SteepHill() + BankedCorner() + SteepHill() + Hill(1) + Flats(1) + Lift(5) +
         Flats(1) + Dive(0, 1) + BankedCorner() + Flats(25) + SteepHill() + BankedCorner() + Flats(1),
         2},
        // A tall lift, a banked turn, a steep dive, a steep hill, a hill and a steep hill; after
        // the corner a steep hill and a second lift, its drop and a hill, and the run home over a
        // hill and a steep one.
        {"Thornback Dive.td6", "SHRIKE1", 44,
         Station() + Lift(12) + Flats(12) + BankedCorner() + Dive(2, 0) + SteepHill() + Hill(2) +
         SteepHill() + Corner() + SteepHill() + Flats(1) + Lift(6) + Flats(1) + Dive(0, 2) + Hill(1) +
         BankedCorner() + Flats(16) + Hill(1) + SteepHill() + Corner() + Flats(1),
         2},
        // A tall lift, a banked turn over its top, a dive into a loop, a hill and a second loop, a
        // steep hill and a banked corner; a hill and a second lift on the far side whose drop
        // leads into two more loops, then the run home over a hill and a steep one.
        {"Hoopwood Loops.td6", "HOOPLA1", 15,
         Station() + Lift(14) + Flats(5) + BankedCorner() + Flats(1) + Dive(2, 2) + LoopLeft() +
         Hill(1) + LoopRight() + SteepHill() + BankedCorner() + Hill(1) + Lift(4) + Flats(1) +
         Dive(0, 0) + Loops() + BankedCorner() + Flats(15) + Hill(2) + SteepHill() + BankedCorner() +
         Flats(1),
         2},
        // A lift, a banked turn, a steep drop, a steep hill, two loops and a hill along the side;
        // a hill and a second lift on the far side, its drop into two more loops, and the run home
        // over a hill and a steep one.
        {"Pennant Looper.td6", "WAGTAIL1", 19,
         Station() + Lift(13) + Flats(9) + BankedCorner() + Flats(1) + Dive(2, 1) + SteepHill() +
         Loops() + Hill(1) + BankedCorner() + Hill(1) + Lift(5) + Flats(1) + Dive(0, 1) + LoopLeft() +
         Flats(1) + LoopRight() + BankedCorner() + Flats(16) + Hill(1) + SteepHill() + BankedCorner() +
         Flats(1),
         2},
        // A hanging train from a tall lift: the dive, a steep hill, a loop, another steep hill and
        // a second loop round the side; a hill, a second lift, its drop and a hill, then a steep
        // hill and a hill home.
        {"Glassmoor Glide.td6", "GLIDEWG1", 62,
         Station() + Lift(14) + Flats(5) + BankedCorner() + Flats(1) + Dive(2, 2) + SteepHill() +
         LoopLeft() + SteepHill() + LoopRight() + BankedCorner() + Hill(2) + Lift(4) + Flats(1) +
         Dive(0, 0) + Hill(1) + BankedCorner() + Flats(19) + SteepHill() + Hill(1) + BankedCorner() +
         Flats(1),
         2},
        // A tall lift and a dive into two loops in a row, a steep hill and a hill, a steep hill
        // and a second lift whose drop leads into two more loops, and the run home over two hills.
        {"Nightfall Streak.td6", "NIGHTJR1", 51,
         Station() + Lift(14) + Flats(7) + BankedCorner() + Flats(1) + Dive(2, 2) + Loops() +
         SteepHill() + Hill(1) + BankedCorner() + SteepHill() + Lift(4) + Flats(1) + Dive(0, 0) +
         Loops() + BankedCorner() + Flats(17) + Hill(2) + Hill(1) + BankedCorner() + Flats(1),
         2},
        // A swinging train: a lift, a dive into a loop, a hill, a second loop and a hill; a steep
        // hill, a second, higher lift whose drop leads into two more loops, then a steep hill and
        // a hill home.
        {"Bellrope Swing.td6", "HARRIER1", 73,
         Station() + Lift(12) + Flats(13) + BankedCorner() + Flats(1) + Dive(2, 0) + LoopLeft() +
         Hill(1) + LoopRight() + Hill(1) + BankedCorner() + SteepHill() + Lift(6) + Flats(1) +
         Dive(0, 2) + Loops() + BankedCorner() + Flats(13) + SteepHill() + Hill(1) + BankedCorner() +
         Flats(1),
         2},
        // A lift and a banked turn, a steep drop, a steep hill, a loop, a hill and a second loop;
        // a hill, a second lift with its drop and a steep hill, and two hills home.
        {"Canopy Weave.td6", "CANOPYR1", 3,
         Station() + Lift(13) + Flats(8) + BankedCorner() + Flats(1) + Dive(2, 1) + SteepHill() +
         LoopLeft() + Hill(2) + LoopRight() + BankedCorner() + Hill(1) + Lift(5) + Flats(1) +
         Dive(0, 1) + SteepHill() + BankedCorner() + Flats(20) + Hill(1) + Hill(1) + BankedCorner() +
         Flats(1),
         2},
        // Riders stand in narrow cars: a lift, a banked turn over its top and a steep drop into two
        // hills, a steep hill and a hill along the side; a second lift whose top winds down a
        // banked helix, round once, then the run home over a hill and a steep one.
        {"Tiptoe Tearaway.td6", "TIPTOE1", 1,
         Station() + Lift(10) + Flats(5) + BankedCorner() + Flats(1) + Dive(1, 2) + Hill(2) + SteepHill() + Hill(1) +
             BankedCorner() + Flats(4) + Hill(1) + Lift(4) + Flats(1) +
             " right-bank right-helix-down right-helix-down right-unbank" + Fall(2) + BankedCorner() + Flats(14) +
             Hill(2) + SteepHill() + BankedCorner() + Flats(3),
         2},
        // Riders lying face down under the rail: a lift, a long gentle run into a short steep drop,
        // a hill and a loop taken low and fast, a banked swoop round the corner; a second lift, its
        // drop into a second loop, and the run home over two hills.
        {"Rafter Swoop.td6", "BATROST1", 64,
         Station() + Lift(12) + Flats(5) + BankedCorner() + Flats(1) + Dive(1, 4) + Hill(2) + LoopLeft() +
         BankedCorner() + Hill(2) + Lift(4) + Flats(1) + Dive(0, 0) + Hill(1) + LoopRight() + BankedCorner() +
         Flats(7) + SteepHill() + Hill(1) + BankedCorner() + Flats(6),
         2},
        // Riders hang face down and trail along under the rail: a short lift and drop, three hills,
        // then the climb up and over onto their backs, heading back high above the way they came,
        // a banked turn off it and the fall; a second lift, its drop and hills, and the run home.
        {"Kite Tail Drift.td6", "KITEDRF1", 58,
         Station() + Lift(8) + Flats(5) + BankedCorner() + Flats(1) + Dive(1, 0) + Hill(1) + Hill(2) + Hill(1) +
             Flats(4) + HalfTurnOver() + Fall(7) + Hill(1) + Lift(4) + Flats(1) + Dive(0, 0) + Hill(1) +
             BankedCorner() + Flats(11) + SteepHill() + Hill(1) + BankedCorner() + Flats(14),
         2},
        // Riders tip forward to lie along the rail and skim low: a lift and a long gentle drop, a
        // swerve through two S-bends and two hills, the climb over onto their backs and back above
        // them, a banked turn and the fall; a second lift into a steep hill, and two hills home.
        {"Swiftreed Skim.td6", "SWIFTLN1", 57,
         Station() + Lift(9) + Flats(5) + BankedCorner() + Flats(1) + Dive(0, 5) + " s-left s-right" + Hill(1) +
             Hill(1) + Flats(2) + HalfTurnOver() + Fall(7) + Hill(2) + Lift(4) + Flats(1) + Dive(0, 0) +
             SteepHill() + BankedCorner() + Flats(11) + Hill(2) + Hill(1) + BankedCorner() + Flats(17),
         2},
        // Flung out of the station at 21 m/s along the launch track into a loop, a climb to a banked
        // turn high up, a corkscrew each way, the fall and a hill; a roll along the far side and
        // two hills, a roll the other way and block brakes before the last turn, and block brakes
        // before the station, so that two trains run.
        {"Skylark Sling.td6", "SKYLARK1", 90,
         Station() + Flats(3) + LoopRight() + Flats(1) + " s-left" + Climb(3) + BankedCorner() +
             " corkscrew-right-up corkscrew-left-down" + Fall(3) + Hill(2) + BankedCorner() + Flats(14) +
             " roll-left-up roll-left-down" + Hill(1) + Hill(1) + BankedCorner() + Flats(3) +
             " roll-right-up roll-right-down" + Hill(1) + " block-brakes" + BankedCorner() + Flats(14) +
             " block-brakes" + Flats(1),
         2, 21},
        // Launched at 29 m/s from the station over a tall steep hill and up a sheer spike, the
        // train falls back the way it came, over the hill again and backwards through the station.
        {"Hawkspire Rebound.td6", "HAWKSPR1", 86,
         Station() + Flats(2) + " up-start up steep-start steep steep steep-end up up-end down-start down" +
             " steep-down-start steep-down steep-down steep-down-end down down-end" + Flats(3) +
             " up-start up steep-start steep vertical-start vertical vertical vertical",
         1, 29},
        // Single hanging cars: a lift of 15 m, then six hairpins of one-tile turns folded into a
        // field of switchbacks high up, taken slowly, block brakes at its end, the drop straight
        // over the edge into a steep fall, a hill, a climb that slows the car for the swerve round
        // the corner, two more hills and block brakes before the station: three cars run at once.
        {"Barnroof Hairpins.td6", "SWALLOW1", 76,
         Station() + Lift(6) + Flats(1) +
             Repeat("right-tight right-tight" + Flats(4) + " left-tight left-tight" + Flats(4), 2) +
             " right-tight right-tight" + Flats(4) + " left-tight left-tight" + Flats(2) + " block-brakes" + Flats(1) +
             " right-tight right-tight level-steep-down steep-down steep-down-level" + Hill(0) + Flats(2) +
             Climb(1) + Flats(1) + " left right right" + Fall(1) + Hill(0) + " right" +
             Flats(1) + " block-brakes" + Flats(2),
         3},
        // Riders sit astride the rail: a tall lift, and at its top the track runs over the edge
        // into a shaft, turning the cars over to hang beneath it; hung, it falls back under the
        // lift, swerves aside, climbs a shaft and over onto its top again, upright, then dives to
        // the ground; hills and banked turns round the side and block brakes before the station.
        {"Saddleback Tumble.td6", "GANNETR1", 55,
         Station() + Lift(14) + Flats(2) + " over-into-shaft vertical-down-end+over steep-down-end+over" +
             " down-end+over s-left+over flat+over flat+over flat+over up-start+over steep-start+over" +
             " vertical-start+over shaft-over+over" + Flats(2) + Dive(2, 2) + Flats(2) + BankedCorner() + Hill(2) +
             Hill(1) + Flats(5) + BankedCorner() + Flats(20) + SteepHill() + Hill(1) + BankedCorner() + Flats(14) +
             Hill(1) + BankedCorner() + Flats(5) + " block-brakes" + Flats(1),
         2},
        // The cars hang beneath the rail: a lift, and at its top the rail runs over the edge into a
        // shaft that turns them over to ride on top; so they fall back under the lift, swerve aside,
        // climb a shaft and turn over to hang again at its top; a dive, an S-bend, hills and banked
        // turns round the side and block brakes before the station.
        {"Petrel Turnover.td6", "PETRELH1", 56,
         Station() + Lift(12) + Flats(2) + " over-into-shaft-hung vertical-down-end+over steep-down-end+over" +
             " down-end+over s-left+over flat+over flat+over flat+over up-start+over steep-start+over" +
             " vertical-start+over shaft-over-hung+over" + Flats(2) + Dive(2, 0) + Flats(1) + " s-right s-left" +
             BankedCorner() + Hill(1) + Hill(2) + Flats(4) + BankedCorner() + Flats(20) + Hill(1) + SteepHill() +
             BankedCorner() + Flats(11) + Hill(2) + BankedCorner() + Flats(4) + " block-brakes" + Flats(1),
         2},
        // A walled trough of timber on a plot of about 32 by 24 tiles: a tall,
        // slow chain lift, a corner at its top and the long straight drop,
        // then the cars scramble over hump after hump, through S-bends left
        // and right, round the far corners and home; two trains, one loading.
        {"Thornhedge Tumble.td6", "GORSEWL1", 53,
         Station() + Flats(1) + Lift(11) + Flats(1) + Corner() + Fall(11) + Climb(2) + Corner() + Fall(2) +
             Hill(0) + " s-left s-right" + Hill(2) + Hill(0) + Corner() + " s-right s-left" + Hill(0) + Hill(0) +
             Flats(3) + Corner() + Flats(8),
         2},
        // A sled run of about 31 by 30 tiles that falls all the way from its
        // lift: banked corners, a snake of two half helices down the far
        // side, a banked swerve, a second snake and the long run out to the
        // block brakes, so that a second train waits there while one loads.
        {"Rimefall Chute.td6", "FROSTSL1", 13,
         Station() + Flats(3) + Lift(12) + Flats(1) + BankedCorner() + Fall(3) + BankedCorner() + Fall(2) +
             " left-bank left-large-helix-down left-unbank" + Flats(1) + " right-bank right-large-helix-down right-unbank" +
             Fall(0) + LeftBankedCorner() + BankedCorner() + Flats(1) + BankedCorner() + Fall(0) + HelixSnake() +
             Flats(19) + " block-brakes" + BankedCorner() + Flats(2),
         2},
        // A timber zigzag of about 19 by 25 tiles: a lift, a turn into a
        // field of four hairpins taken slowly up high, a steep drop off its
        // end into a steep hill where the riders leave their seats, then
        // quick hops over little hills round three turns home. Three cars
        // run at once, a station piece apart.
        {"Crowstep Zigzag.td6", "JACKDAW1", 9,
         Station() + Lift(8) + Flats(1) + " right" + Flats(4) +
             Repeat("right-tight right-tight" + Flats(3) + " left-tight left-tight" + Flats(3), 2) + Dive(1, 0) +
             SteepHill() + Hill(0) + " right" + Hill(0) + Hill(0) + Flats(3) + " right" + Hill(0) + Hill(0) + Hill(0) +
             Flats(9) + " right" + Flats(1),
         3},
        // A compact coaster of about 27 by 38 tiles: a lift, a banked turn,
        // a steep drop and a steep hill where the riders lift from their
        // seats, a snake of helices climbing and falling round the far side,
        // a second lift into a tighter snake and its steep drop, then the
        // run home to block brakes, so that two trains run.
        {"Hazelnut Hurry.td6", "COPSEDR1", 87,
         Station() + Flats(1) + Lift(10) + Flats(1) + BankedCorner() + Dive(1, 1) + SteepHill() + Fall(0) +
             Hill(0) + BankedCorner() + Hill(0) + " left-bank left-large-helix-up left-unbank" +
             " right-bank right-large-helix-down right-unbank" + Hill(0) + Flats(5) + BankedCorner() + Lift(6) +
             " left-bank left-helix-down left-unbank right-bank right-helix-down right-unbank" + Dive(0, 0) + Hill(0) +
             Flats(13) + " block-brakes" + BankedCorner() + Flats(2),
         2},
        // Light cars on a raised track, about 27 by 23 tiles: a lift, a
        // corner and the long drop, then hill after hill, an S-bend and a
        // quick turn on the far side, and three more hills home.
        {"Thistledown Flit.td6", "LARKRUN1", 7,
         Station() + Flats(5) + Lift(8) + Flats(1) + Corner() + Fall(8) + Hill(0) + Flats(3) + " right" + Hill(0) +
             " s-left s-right" + Hill(2) + Hill(0) + Corner() + Hill(2) + Hill(0) + Hill(0) + Corner() + Flats(2),
         2},
        // A racecourse of about 34 by 26 tiles: a gallop along the level to
        // the lift, the long drop and hurdle after hurdle of little hills
        // with S-bends between them, a second short lift and its drop, and
        // block brakes before the last corner, so that two trains race.
        {"Hayrick Derby.td6", "GALLOPR1", 10,
         Station() + Flats(11) + Lift(9) + Flats(1) + Corner() + Fall(9) + Hill(0) + Hill(0) + Corner() + Hill(0) +
             " s-right s-left" + Hill(0) + Hill(0) + " s-left s-right" + Hill(0) + Corner() + Lift(4) + Fall(4) +
             Hill(0) + Flats(2) + " block-brakes" + Corner() + Flats(2),
         2},
        // A water coaster of about 28 by 28 tiles: a tall lift, a banked
        // turn, a steep drop into a steep hill of air time, another on the
        // far side, then the boats splash down into their channel, float
        // round its corner, climb a second lift to a steep drop and two
        // hills, and wait at block brakes, so that two trains run.
        {"Otterbank Splash.td6", "BROOKSP1", 74,
         Station() + Flats(1) + Lift(11) + Flats(1) + BankedCorner() + Dive(1, 1) + SteepHill() + Fall(1) + Flats(3) +
             BankedCorner() + SteepHill() + Hill(0) + Flats(3) + Repeat("alt-flat", 6) + " alt-right-large" +
             Repeat("alt-flat", 2) + Lift(4) + Dive(0, 0) + Hill(0) + Hill(0) + " block-brakes" + BankedCorner() +
             Flats(2),
         2},
        // A launched tower on a strip of 18 tiles: the cars are flung out
        // of the station along eight tiles of level track, up the curve and
        // the tall chimney of three sections, and fall back the same way.
        {"Soot Stack Shot.td6", "CHIMNEY1", 75, Station() + Flats(8) + " tower-up" + Repeat("tower", 3), 1},
        // Small coasters for a plot of about 10 by 17 tiles (the tall dive's
        // 13 by 24), the kind a park has room for beside its walk: the
        // station and the lift along one side, a turn at the top, the drop
        // down the far side and two turns home, with block brakes before
        // them so that two trains run.
        // A looper: a lift, a turn over its top and a steep drop into a loop.
        {"Wrenwing Loop.td6", "WAGTAIL1", 19,
         Station() + Lift(5) + " right-large" + Flats(4) + " right-large" + Dive(0, 0) + LoopRight() + Fall(0) +
             " block-brakes right-large" + Flats(3) + " right-large" + Flats(1),
         2},
        // A tall lift, banked turns over its top and a long dive, then a hill.
        {"Hawthorn Stoop.td6", "SHRIKE1", 44,
         Station() + Lift(9) + BankedCorner() + Flats(5) + BankedCorner() + Dive(1, 1) + Flats(1) + Hill(0) +
             Flats(5) + " block-brakes right-large" + Flats(7) + " right-large" + Flats(3),
         2},
        // A lift and a turn, a steep drop and hops over a little hill on each of the last two sides.
        {"Acorn Hop.td6", "COPSEDR1", 87,
         Station() + Lift(4) + " right-large" + Flats(4) + " right-large" + Dive(0, 0) + Hill(0) +
             " block-brakes right-large" + Hill(0) + " right-large",
         2},
        // A ghost train packed into its shed, about 14 by 13 tiles: out of
        // the station into a bend, up and down three long aisles, back along
        // the far wall over a hump, then a dodge round an S-bend and home.
        // Wooden cars on a plot of about 20 by 17 tiles: a long station, a
        // short lift and its drop round the first corner, then six stretches
        // of double track, two on each of three sides, and a hill on each of
        // the last two; the wide track keeps to the inside of the circuit.
        {"Dovecote Dodge.td6", "BACKRUN1", 65,
         LongStation(5) + Flats(1) + Lift(3) + Flats(1) + Corner() + Fall(3) + Repeat("double-right", 2) + Flats(1) +
             Corner() + Hill(1) + Repeat("double-right", 2) + Flats(2) + Corner() + Repeat("double-right", 2) +
             Hill(0) + Flats(2) + Corner(),
         1},
        {"Lantern Lane.td6", "GHOSTTR1", 50,
         "station-start station station-end flat right" + Repeat("flat", 6) + " left left" + Repeat("flat", 5) +
             " right right" + Repeat("flat", 8) + " right" + Repeat("flat", 3) +
             " up-start up-end down-start down-end" + Repeat("flat", 3) + " right right left flat left right flat flat right",
         1},
    };
    return kDesigns;
}

bool DesignBuildInDesigner(const BuiltInDesign& design, std::string* error)
{
    EditorStartTrackDesigner();
    g_bGamePaused = 0;
    if (VehicleSlot(design.rideType, design.vehicle) < 0 && !SelectVehicle(design.vehicle))
        return Refused(error, std::string("selecting ") + design.vehicle);
    const int slot = VehicleSlot(design.rideType, design.vehicle);
    if (slot < 0)
        return Refused(error, std::string("no vehicle ") + design.vehicle);
    int32_t ride = -1;
    if (Command(kCommandCreateRide, 0, 0, design.rideType, slot, -1, -1, &ride) == g_iMoneyFail)
        return Refused(error, "the ride");
    if (!LayTrack(ride, design, error))
        return false;
    if (design.launchSpeed > 0
        && Command(kCommandRideOperatingSetting, 0, 0, ride, kRideOperatingOption, design.launchSpeed) == g_iMoneyFail)
        return Refused(error, "the launch speed");

    // The entrance and the exit beside the station, on the side away from the loop.
    const int32_t sideY = (kStartTile - 1) * 32;
    if (Command(kCommandPlaceRideEntrance, (kStartTile - 1) * 32, sideY, kDirectionPlusY, ride, 0, 0) == g_iMoneyFail)
        return Refused(error, "the entrance");
    if (Command(kCommandPlaceRideEntrance, (kStartTile - 2) * 32, sideY, kDirectionPlusY, ride, 1, 0) == g_iMoneyFail)
        return Refused(error, "the exit");

    const RideRecord& record = g_ParkState.park.rides[ride];
    const auto test = [&] {
        if (Command(kCommandSetRideStatus, 0, 0, ride, kRideStatusTesting) == g_iMoneyFail)
            return Refused(error, "the test");
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            if ((record.lifecycleFlags & kRideFlagTested) != 0 && record.excitement != 0xFFFF)
                break;
            FrameUpdate(kFrameSeconds);
        }
        return true;
    };
    if (!test())
        return false;
    // As a player does: once the first test has shown how many trains the
    // station takes, close the ride, add the trains and test it again.
    if (design.trains > 1) {
        if (Command(kCommandSetRideStatus, 0, 0, ride, kRideStatusClosed) == g_iMoneyFail
            || Command(kCommandRideVehicleSetting, 0, 0, ride, kRideVehicleTrains, design.trains) == g_iMoneyFail)
            return Refused(error, "the trains");
        if (!test())
            return false;
    }

    std::string name = design.fileName;
    name.resize(name.size() - 4);
    char result[kTrackDesignResultSize];
    TrackDesignSetRide(ride);
    if (TrackDesignSaveRide(result, sizeof result, 0, name.c_str()) == 0)
        return Refused(error, std::string("saving: ") + (result + 1));
    return true;
}
