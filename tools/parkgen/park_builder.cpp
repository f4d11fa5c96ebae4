// Building a park from its script: one handler per verb, run in the order of
// the script, over the scenario editor and the game commands.
//
//   1. The builder's state and helpers (objects by name, tiles, commands)
//   2. Scenario, names, money and objective
//   3. Land, water, entrance and spawn
//   4. Paths and scenery
//   5. Rides, track and staff
//   6. Running and saving
#include "tools/parkgen/park_builder.h"

#include <array>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/files/park_file_save.h"
#include "core/objects/object_selection.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/objectives.h"
#include "core/park/park.h"
#include "core/park/research.h"
#include "core/park_state.h"
#include "core/rides/ride_object.h"
#include "core/rides/rides.h"
#include "core/rides/track.h"
#include "core/rides/track_tables.h"
#include "core/sim/editor.h"
#include "core/sim/editor_tools.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/water.h"
#include "draw/paint_session.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tools/tool_core.h"

namespace {

// ---- 1. The builder's state and helpers ------------------------------------------------

constexpr int kRightsSquare = 10;          // tiles per application of the land-rights tool
constexpr int kKindOwned = 1;              // land-rights kind: owned land
constexpr int kQueueFlag = 0x80;           // path type: a queue
constexpr int kChainLift = 0x10000;        // track place extra word: a chain lift
constexpr int kMaxTicks = 200000;          // what a script may run before saving
constexpr float kTickSeconds = 0.025f;     // one tick of the game clock
constexpr long kTestCheckTicks = 40;       // a run looks for finished test runs once a second

struct Builder {
    const ParkScript& script;
    const ScriptLine* line = nullptr;
    std::string error;
    ParkBuildOutput output;
    bool editorDone = false;
    // Editor options applied when the editor's steps are finished.
    std::string parkName = "Quarnby Park";
    std::string scenarioName;
    std::string details;
    long cash = 10000;                     // whole units of the currency
    long loan = 10000;
    long maximumLoan = 20000;
    long entryFee = -1;                    // -1: rides pay, the gate is free
    uint8_t objectiveType = kObjectiveGuestsByDate;
    long objectiveCount = 1000;
    long objectiveValue = 0;
    long objectiveYears = 3;
    // The ride being built.
    int ride = -1;
    int rideType = 0;
    int32_t trackX = 0, trackY = 0, trackZ = 0;
    int trackDirection = 0;
    bool trackStarted = false;
    const ParkRunDone* runDone = nullptr;  // ends a run early

    explicit Builder(const ParkScript& s) : script(s) {}

    bool Fail(const std::string& reason)
    {
        error = script.name + ":" + std::to_string(line != nullptr ? line->number : 0) + ": " +
                (line != nullptr ? line->verb + ": " : std::string()) + reason;
        return false;
    }
    bool Refused(const char* what)
    {
        std::string reason = std::string(what) + " refused";
        if (g_uErrorMessageId != kTextIdNone)
            reason += " (message " + std::to_string(g_uErrorMessageId) + ")";
        if (g_szCommandError[0] != '\0') {
            std::string text = g_szCommandError;
            for (char& c : text)
                c = c == '\n' ? ' ' : c;
            reason += ": " + text;
        }
        return Fail(reason);
    }
    bool Arity(size_t low, size_t high)
    {
        if (line->args.size() < low || line->args.size() > high)
            return Fail("takes " + std::to_string(low) + (high != low ? " to " + std::to_string(high) : "") +
                        " arguments, not " + std::to_string(line->args.size()));
        return true;
    }
    bool Number(size_t index, long low, long high, long* value)
    {
        if (index >= line->args.size() || !ParkScriptNumber(line->args[index], low, high, value))
            return Fail("argument " + std::to_string(index + 1) + " must be a number from " + std::to_string(low) +
                        " to " + std::to_string(high));
        return true;
    }
    bool Tile(size_t index, long* tx, long* ty)
    {
        const long last = static_cast<long>(g_uMapSize) - 2;
        return Number(index, 1, last, tx) && Number(index + 1, 1, last, ty);
    }
    // Two corners in any order, as the lowest and highest tile.
    bool Area(size_t index, long* x1, long* y1, long* x2, long* y2)
    {
        if (!Tile(index, x1, y1) || !Tile(index + 2, x2, y2))
            return false;
        if (*x1 > *x2)
            std::swap(*x1, *x2);
        if (*y1 > *y2)
            std::swap(*y1, *y2);
        return true;
    }
    bool Direction(size_t index, int* direction)
    {
        long d = 0;
        if (!Number(index, 0, 3, &d))
            return false;
        *direction = static_cast<int>(d);
        return true;
    }
    // The slot of a loaded object of a type, by its eight-character name.
    bool Object(size_t index, int type, int* slot)
    {
        const std::string& name = line->args[index];
        for (int s = 0; s < kObjectSlotCounts[type]; ++s) {
            if (ObjectSlotData(type, s) == nullptr)
                continue;
            const ObjectHeader& header = g_aObjectSlots[ObjectSlotBase(type) + s].header;
            std::string loaded(header.name, sizeof header.name);
            loaded.erase(loaded.find_last_not_of(' ') + 1);
            if (loaded == name) {
                *slot = s;
                return true;
            }
        }
        return Fail("no object \"" + name + "\" of that kind is in the park's selection");
    }
    bool NeedRide()
    {
        if (ride < 0)
            return Fail("no ride: start one with \"ride\"");
        return true;
    }
};

int32_t T(long tile) { return static_cast<int32_t>(tile * kMapTileUnits); }

int32_t Command(int command, int32_t x, int32_t y, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0,
                int32_t* extra1 = nullptr, int32_t* extra2 = nullptr)
{
    g_uErrorMessageId = kTextIdNone;
    g_szCommandError[0] = '\0';
    return GameCommandExecute(command, x, y, kCommandFlagApply, a, b, c, d, extra1, extra2);
}

bool Failed(int32_t cost) { return cost == g_iMoneyFail; }

// The land's height (element units) at a tile.
int GroundHeight(long tx, long ty)
{
    const MapElement* surface = MapGetSurfaceElement(T(tx), T(ty));
    return surface != nullptr ? surface->baseHeight : 0;
}

// Where track laid on a tile starts: on the water's surface where the tile
// lies under water, else on the ground.
int TrackStartHeight(long tx, long ty)
{
    const MapElement* surface = MapGetSurfaceElement(T(tx), T(ty));
    if (surface == nullptr)
        return 0;
    const int water = SurfaceWaterLevel(*surface) * 2;
    return water > surface->baseHeight ? water : surface->baseHeight;
}

// ---- 2. Scenario, names, money and objective ------------------------------------------------

bool VerbScenario(Builder& b)
{
    if (!b.Arity(2, 2))
        return false;
    const std::string& file = b.line->args[1];
    const bool known = file.size() > 4 && (file.ends_with(".sc6") || file.ends_with(".sea"));
    if (!known || file.find('/') != std::string::npos)
        return b.Fail("the file must be a plain name ending in \".sc6\" or \".sea\"");
    b.scenarioName = b.line->args[0];
    b.output.fileName = file;
    // The writer works on ".sc6"; a ".sea" is scrambled when it is published.
    b.output.savedName = file.substr(0, file.size() - 4) + ".sc6";
    return true;
}

bool VerbPark(Builder& b)
{
    if (!b.Arity(1, 1))
        return false;
    b.parkName = b.line->args[0];
    return true;
}

bool VerbDetails(Builder& b)
{
    if (!b.Arity(1, 1))
        return false;
    b.details = b.line->args[0];
    return true;
}

// money CASH LOAN MAXIMUM-LOAN: whole units of the currency.
bool VerbMoney(Builder& b)
{
    return b.Arity(3, 3) && b.Number(0, 0, 1000000, &b.cash) && b.Number(1, 0, 1000000, &b.loan) &&
           b.Number(2, 0, 1000000, &b.maximumLoan);
}

// entry-fee AMOUNT: whole units at the gate.
bool VerbEntryFee(Builder& b) { return b.Arity(1, 1) && b.Number(0, 0, 200, &b.entryFee); }

// objective guests COUNT YEARS | value AMOUNT YEARS | fun | rating COUNT
bool VerbObjective(Builder& b)
{
    if (!b.Arity(1, 3))
        return false;
    const std::string& kind = b.line->args[0];
    if (kind == "guests" && b.Arity(3, 3)) {
        b.objectiveType = kObjectiveGuestsByDate;
        return b.Number(1, 1, 9999, &b.objectiveCount) && b.Number(2, 1, 10, &b.objectiveYears);
    }
    if (kind == "value" && b.Arity(3, 3)) {
        b.objectiveType = kObjectiveParkValueByDate;
        return b.Number(1, 1, 10000000, &b.objectiveValue) && b.Number(2, 1, 10, &b.objectiveYears);
    }
    if (kind == "fun" && b.Arity(1, 1)) {
        b.objectiveType = kObjectiveHaveFun;
        return true;
    }
    if (kind == "rating" && b.Arity(2, 2)) {
        b.objectiveType = kObjectiveGuestsAndRating;
        return b.Number(1, 1, 9999, &b.objectiveCount);
    }
    return b.error.empty() ? b.Fail("unknown objective \"" + kind + "\" (guests, value, fun, rating)") : false;
}

bool EditorStep(Builder& b, int step, const char* what)
{
    EditorGoToStep(step);
    if (g_EditorState.step == step)
        return true;
    std::string text = g_EditorState.errorText;
    for (char& c : text)
        c = c == '\n' ? ' ' : c;
    return b.Fail(std::string("the scenario editor refused to leave the ") + what + ": " + text);
}

// The editor's remaining steps: the landscape check, the invention list,
// the options and the objective, as the scenario maker leaves them.
bool FinishEditor(Builder& b)
{
    if (b.editorDone)
        return true;
    b.editorDone = true;
    if (!EditorStep(b, kEditorStepOptions, "landscape"))
        return false;
    // The editor counts money in tenths; scripts in whole units.
    EditorSetOptionValue(kEditorOptionCash, static_cast<int32_t>(b.cash * 10));
    EditorSetOptionValue(kEditorOptionMaximumLoan, static_cast<int32_t>(b.maximumLoan * 10));
    EditorSetOptionValue(kEditorOptionLoan, static_cast<int32_t>(b.loan * 10));
    if (b.entryFee >= 0) {
        ListModel& entry = g_EditorState.entryType;
        for (int i = 0; i < entry.count; ++i)
            if (entry.entries[i].value == 1)
                EditorSetOptionChoice(kEditorOptionEntryType, i);
        EditorSetOptionValue(kEditorOptionEntryFee, static_cast<int32_t>(b.entryFee * 10));
    }
    if (!EditorStep(b, kEditorStepObjective, "options"))
        return false;
    const ListModel& objectives = g_EditorState.objectiveType;
    for (int i = 0; i < objectives.count; ++i)
        if (objectives.entries[i].value == b.objectiveType)
            EditorSetOptionChoice(kEditorOptionObjectiveType, i);
    if (g_ParkState.objectiveType != b.objectiveType)
        return b.Fail("the editor does not offer the objective");
    if (b.objectiveType == kObjectiveGuestsByDate || b.objectiveType == kObjectiveGuestsAndRating)
        EditorSetOptionValue(kEditorOptionObjectiveGuests, static_cast<int32_t>(b.objectiveCount));
    if (b.objectiveType == kObjectiveParkValueByDate)
        EditorSetOptionValue(kEditorOptionObjectiveValue, static_cast<int32_t>(b.objectiveValue * 10));
    if (b.objectiveType == kObjectiveGuestsByDate || b.objectiveType == kObjectiveParkValueByDate)
        EditorSetOptionValue(kEditorOptionObjectiveYear, static_cast<int32_t>(b.objectiveYears));
    EditorSetText(kEditorOptionParkName, b.parkName.c_str());
    EditorSetText(kEditorOptionScenarioName, b.scenarioName.c_str());
    EditorSetText(kEditorOptionDetails, b.details.c_str());
    return EditorStep(b, kEditorStepSave, "objective");
}

// select NAME...: objects the park uses beyond the editor's defaults (with
// what they need, and a scenery group with its members).
bool VerbSelect(Builder& b)
{
    if (!b.Arity(1, 32))
        return false;
    for (const std::string& name : b.line->args) {
        const ObjectHeader* found = nullptr;
        for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr && found == nullptr;
             entry = ObjectIndexNext(entry)) {
            ObjectIndexEntryView view{};
            if (!ObjectIndexEntryRead(entry, &view))
                continue;
            std::string indexed(view.header->name, sizeof view.header->name);
            indexed.erase(indexed.find_last_not_of(' ') + 1);
            if (indexed == name)
                found = view.header;
        }
        if (found == nullptr)
            return b.Fail("no object \"" + name + "\" in the data folder");
        if (!ObjectSelectionSet(*found, kSelectSelect | kSelectRequired | kSelectMembers, 0))
            return b.Refused(("selecting " + name).c_str());
    }
    return true;
}

// invented NAME...: ride objects of the selection the player may build from
// the start, as the scenario maker moves them above the invention list's
// line; the rest wait for research.
bool VerbInvented(Builder& b)
{
    if (!b.Arity(1, 32))
        return false;
    for (size_t arg = 0; arg < b.line->args.size(); ++arg) {
        int object = 0;
        if (!b.Object(arg, kObjectTypeRide, &object))
            return false;
        const ResearchItem* list = g_ParkState.park.researchList;
        for (int i = 0; i < static_cast<int>(kResearchListCapacity) && list[i].item != kResearchMarkerEnd; ++i) {
            const int32_t item = list[i].item;
            if (item < 0 || (item & kResearchItemRide) == 0 || (item & 0xFF) != object)
                continue;
            int line = 0;
            while (list[line].item != kResearchMarkerInvented)
                ++line;
            if (i > line)
                EditorInventionListMove(i, line);
        }
    }
    return true;
}

// ---- 3. Land, water, entrance and spawn -------------------------------------------------------

bool VerbLandRights(Builder& b)
{
    long x1, y1, x2, y2;
    if (!b.Arity(4, 4) || !b.Area(0, &x1, &y1, &x2, &y2))
        return false;
    EditorLandRightsToolStart();
    EditorLandRightsSetKind(kKindOwned);
    for (long ty = y1; ty <= y2; ty += kRightsSquare)
        for (long tx = x1; tx <= x2; tx += kRightsSquare) {
            EditorLandRightsToolSetArea(T(tx), T(ty), kRightsSquare);
            EditorLandRightsApply();
        }
    EditorLandRightsToolEnd();
    return true;
}

// raise/lower/hill X1 Y1 X2 Y2 STEPS: whole tiles up or down, or the mountain
// tool, which slopes the sides.
bool LandArea(Builder& b, int command, int32_t kind)
{
    long x1, y1, x2, y2, steps;
    if (!b.Arity(5, 5) || !b.Area(0, &x1, &y1, &x2, &y2) || !b.Number(4, 1, 30, &steps))
        return false;
    for (long i = 0; i < steps; ++i)
        if (Failed(Command(command, T(x1), T(y1), T(x2), T(y2), kind)))
            return b.Refused("the land tool");
    return true;
}

bool VerbRaise(Builder& b) { return LandArea(b, kCommandRaiseLand, kLandWholeTile); }
bool VerbLower(Builder& b) { return LandArea(b, kCommandLowerLand, kLandWholeTile); }
bool VerbHill(Builder& b) { return LandArea(b, kCommandSmoothMountain, 1); }

// lake X1 Y1 X2 Y2 DEPTH: the land dug down, then filled to the old ground.
bool VerbLake(Builder& b)
{
    long x1, y1, x2, y2, depth;
    if (!b.Arity(5, 5) || !b.Area(0, &x1, &y1, &x2, &y2) || !b.Number(4, 1, 10, &depth))
        return false;
    const int ground = GroundHeight(x1, y1);
    for (long i = 0; i < depth; ++i)
        if (Failed(Command(kCommandLowerLand, T(x1), T(y1), T(x2), T(y2), kLandWholeTile)))
            return b.Refused("lowering the lake bed");
    for (int i = 0; i < 4 * depth; ++i) {
        const MapElement* surface = MapGetSurfaceElement(T(x1), T(y1));
        if (surface != nullptr && (surface->data[1] & 0x1F) * 2 >= ground)
            return true;
        if (Failed(Command(kCommandRaiseWater, T(x1), T(y1), T(x2), T(y2))))
            return b.Refused("filling the lake");
    }
    return true;
}

bool VerbParkEntrance(Builder& b)
{
    long tx, ty;
    int direction = 0;
    if (!b.Arity(3, 3) || !b.Tile(0, &tx, &ty) || !b.Direction(2, &direction))
        return false;
    EditorEntranceToolStart();
    // The tool takes the direction as seen in the view.
    EditorEntranceToolPlaceGhost(T(tx), T(ty), (direction + g_uViewRotation) & 3);
    EditorEntrancePlace();
    EditorEntranceToolEnd();
    if (g_EditorState.result == 0)
        return b.Fail("the park entrance tool refused: " + std::string(g_EditorState.errorText));
    return true;
}

bool VerbSpawn(Builder& b)
{
    long tx, ty;
    int direction = 0;
    if (!b.Arity(3, 3) || !b.Tile(0, &tx, &ty) || !b.Direction(2, &direction))
        return false;
    EditorSpawnToolStart();
    EditorSpawnToolGhost(T(tx), T(ty), GroundHeight(tx, ty) * 8, direction);
    EditorSpawnPlace();
    EditorSpawnToolEnd();
    if (g_EditorState.result == 0)
        return b.Fail("the guest spawn tool refused: " + std::string(g_EditorState.errorText));
    return true;
}

// view X Y: where the park's main view looks when it is opened.
bool VerbView(Builder& b)
{
    constexpr int32_t kWidth = 1024;
    constexpr int32_t kHeight = 768;
    long tx, ty;
    if (!b.Arity(2, 2) || !b.Tile(0, &tx, &ty))
        return false;
    int32_t sx = 0;
    int32_t sy = 0;
    ViewMapToScreen(T(tx) + kMapTileUnits / 2, T(ty) + kMapTileUnits / 2, GroundHeight(tx, ty) * 8, &sx, &sy, 0);
    const ViewRecord record = {sx - kWidth / 2, sy - kHeight / 2, kWidth, kHeight, 0};
    ViewSetView(0, &record);
    return true;
}

// ---- 4. Paths and scenery ----------------------------------------------------------------

// path OBJECT X1 Y1 X2 Y2 [ADDITION]: every tile of the area, on the land.
bool PathArea(Builder& b, int flags)
{
    long x1, y1, x2, y2;
    int object = 0;
    int addition = -1;
    if (!b.Arity(5, 6) || !b.Object(0, kObjectTypeFootpath, &object) || !b.Area(1, &x1, &y1, &x2, &y2))
        return false;
    if (b.line->args.size() == 6 && !b.Object(5, kObjectTypePathAddition, &addition))
        return false;
    for (long ty = y1; ty <= y2; ++ty)
        for (long tx = x1; tx <= x2; ++tx)
            if (Failed(Command(kCommandPlaceFootpath, T(tx), T(ty), GroundHeight(tx, ty), object | flags, 0,
                               addition + 1)))
                return b.Refused(("the path at " + std::to_string(tx) + "," + std::to_string(ty)).c_str());
    return true;
}

bool VerbPath(Builder& b) { return PathArea(b, 0); }
bool VerbQueue(Builder& b) { return PathArea(b, kQueueFlag); }

// scenery OBJECT X1 Y1 X2 Y2 STEP [DIRECTION]: an item every STEP tiles of the area.
bool VerbScenery(Builder& b)
{
    long x1, y1, x2, y2, step;
    int object = 0;
    int direction = 0;
    if (!b.Arity(6, 7) || !b.Object(0, kObjectTypeSmallScenery, &object) || !b.Area(1, &x1, &y1, &x2, &y2) ||
        !b.Number(5, 1, 64, &step))
        return false;
    if (b.line->args.size() == 7 && !b.Direction(6, &direction))
        return false;
    // A scatter: tiles the item cannot stand on (a slope, a path, a ride) are passed over.
    int placed = 0;
    for (long ty = y1; ty <= y2; ty += step)
        for (long tx = x1; tx <= x2; tx += step)
            placed += !Failed(Command(kCommandPlaceSmallScenery, T(tx), T(ty), GroundHeight(tx, ty) * 8, object,
                                      direction << 8, 0));
    return placed > 0 || b.Refused("every item");
}

// ---- 5. Rides, track and staff ------------------------------------------------------------

// ride OBJECT: a new ride of the object's first ride type.
bool VerbRide(Builder& b)
{
    int object = 0;
    if (!b.Arity(1, 1) || !b.Object(0, kObjectTypeRide, &object))
        return false;
    const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, object));
    b.rideType = data->rideTypes[0];
    int32_t index = -1;
    g_uErrorTitleId = kTextIdNone;
    if (Failed(Command(kCommandCreateRide, 0, 0, b.rideType, object, 0, 0, &index)) || index < 0)
        return b.Refused("creating the ride");
    b.ride = index;
    b.trackStarted = false;
    return true;
}

struct PieceName {
    const char* name;
    int trackType;
};
// The pieces a script lays by name; "+lift" after a name puts a chain lift on it.
constexpr std::array<PieceName, 26> kPieceNames = {{
    {"flat", 0},             // level track
    {"station-end", 1},      // station front
    {"station-start", 2},    // station rear
    {"station", 3},          // station middle
    {"up", 4},               // gentle slope up
    {"up-start", 6},         // level to gentle up
    {"up-end", 9},           // gentle up to level
    {"down", 10},            // gentle slope down
    {"down-start", 12},      // level to gentle down
    {"down-end", 15},        // gentle down to level
    {"steep-start", 7},      // gentle up to steep up
    {"steep", 5},            // steep slope up
    {"steep-end", 8},        // steep up to gentle up
    {"steep-down-start", 13}, // gentle down to steep down
    {"steep-down", 11},      // steep slope down
    {"steep-down-end", 14},  // steep down to gentle down
    {"vertical-start", 128}, // steep up to vertical up
    {"left", 42},            // small left turn
    {"right", 43},           // small right turn
    {"left-large", 16},      // large left turn
    {"right-large", 17},     // large right turn
    {"left-tight", 50},      // one-tile left turn
    {"right-tight", 51},     // one-tile right turn
    {"tower-up", 124},       // level track up into an upright tower
    {"tower", 125},          // the upright track and tower on up
    {"pole", 67},            // a section of a pole or tower, on its base or the section below
}};

bool LayPieces(Builder& b, size_t first)
{
    for (size_t i = first; i < b.line->args.size(); ++i) {
        std::string name = b.line->args[i];
        bool lift = false;
        if (name.ends_with("+lift")) {
            lift = true;
            name.resize(name.size() - 5);
        }
        const PieceName* piece = nullptr;
        for (const PieceName& p : kPieceNames)
            if (name == p.name)
                piece = &p;
        if (piece == nullptr)
            return b.Fail("unknown track piece \"" + name + "\"");
        const int type = piece->trackType;
        const int32_t pieceZ = b.trackZ - kTrackPieceEndsMain[type].startZ;
        int32_t extra1 = 0;
        int32_t extra2 = lift ? kChainLift : 0;
        if (Failed(Command(kCommandPlaceTrack, b.trackX, b.trackY, pieceZ, b.trackDirection, b.ride, type, &extra1,
                           &extra2)))
            return b.Refused(("piece " + std::to_string(i - first + 1) + " (" + name + ")").c_str());
        const int blockZ = TrackBlocksOf(b.rideType, type)[0].z;
        MapElement* element = MapTileFind(b.trackX, b.trackY, [&](const MapElement& e) {
            return e.GetType() == MapElementType::Track && e.track.rideIndex == b.ride && e.track.Sequence() == 0 &&
                   e.BaseZ() == pieceZ + blockZ;
        });
        if (element == nullptr)
            return b.Fail("piece " + name + " was placed but cannot be found");
        MapElement* next = nullptr;
        TrackGetNextPiece(b.trackX, b.trackY, element, &b.trackX, &b.trackY, &b.trackZ, &b.trackDirection, &next);
    }
    return true;
}

// track X Y DIRECTION PIECES...: track from a tile, on the land, in a direction.
bool VerbTrack(Builder& b)
{
    long tx, ty;
    if (!b.NeedRide() || !b.Arity(4, 64) || !b.Tile(0, &tx, &ty) || !b.Direction(2, &b.trackDirection))
        return false;
    b.trackX = T(tx);
    b.trackY = T(ty);
    b.trackZ = TrackStartHeight(tx, ty) * 8;
    b.trackStarted = true;
    return LayPieces(b, 3);
}

// more PIECES...: the track goes on where the last piece ended.
bool VerbMore(Builder& b)
{
    if (!b.NeedRide() || !b.Arity(1, 64))
        return false;
    if (!b.trackStarted)
        return b.Fail("no track to go on from: start it with \"track\"");
    return LayPieces(b, 0);
}

// place X Y DIRECTION: the one piece of a flat ride, stall or facility, or
// the base of a pole or tower, whose sections "more" then stacks on it.
bool VerbPlace(Builder& b)
{
    long tx, ty;
    int direction = 0;
    if (!b.NeedRide() || !b.Arity(3, 3) || !b.Tile(0, &tx, &ty) || !b.Direction(2, &direction))
        return false;
    const int piece = kRideTypeBuildInfo[b.rideType].startPiece;
    int32_t extra1 = 0;
    int32_t extra2 = 0;
    const int32_t z = GroundHeight(tx, ty) * 8;
    if (Failed(Command(kCommandPlaceTrack, T(tx), T(ty), z, direction, b.ride, piece, &extra1, &extra2)))
        return b.Refused("the ride's piece");
    MapElement* element = MapTileFind(T(tx), T(ty), [&](const MapElement& e) {
        return e.GetType() == MapElementType::Track && e.track.rideIndex == b.ride && e.track.Sequence() == 0 &&
               e.BaseZ() == z;
    });
    if (element == nullptr)
        return b.Fail("the ride's piece was placed but cannot be found");
    MapElement* next = nullptr;
    TrackGetNextPiece(T(tx), T(ty), element, &b.trackX, &b.trackY, &b.trackZ, &b.trackDirection, &next);
    b.trackStarted = true;
    return true;
}

// maze X Y DIRECTIONS...: a maze's path, cut from the corner cell of tile
// (X, Y) half a tile a step in each direction given, the hedges left standing
// round it.
bool VerbMaze(Builder& b)
{
    long tx, ty;
    if (!b.NeedRide() || !b.Arity(3, 64) || !b.Tile(0, &tx, &ty))
        return false;
    std::vector<int> steps(b.line->args.size() - 2);
    for (size_t i = 0; i < steps.size(); ++i)
        if (!b.Direction(i + 2, &steps[i]))
            return false;
    int32_t x = T(tx);
    int32_t y = T(ty);
    const int32_t z = GroundHeight(tx, ty) * 8;
    constexpr int kNoDirection = 4;
    if (Failed(Command(kCommandMaze, x, y, z, b.ride, kNoDirection, 0)))
        return b.Refused("the maze's first cell");
    for (size_t i = 0; i < steps.size(); ++i) {
        x += kMapDirectionStepX[steps[i]] / 2;
        y += kMapDirectionStepY[steps[i]] / 2;
        if (Failed(Command(kCommandMaze, x, y, z, b.ride, steps[i], 0)))
            return b.Refused(("the maze's step " + std::to_string(i + 1)).c_str());
    }
    return true;
}

bool RideEntrance(Builder& b, int exit)
{
    long tx, ty;
    int direction = 0;
    if (!b.NeedRide() || !b.Arity(3, 3) || !b.Tile(0, &tx, &ty) || !b.Direction(2, &direction))
        return false;
    if (Failed(Command(kCommandPlaceRideEntrance, T(tx), T(ty), direction, b.ride, exit, 0)))
        return b.Refused(exit != 0 ? "the ride exit" : "the ride entrance");
    return true;
}

bool VerbRideEntrance(Builder& b) { return RideEntrance(b, 0); }
bool VerbRideExit(Builder& b) { return RideEntrance(b, 1); }

// price AMOUNT: tenths of the currency unit.
bool VerbPrice(Builder& b)
{
    long price = 0;
    if (!b.NeedRide() || !b.Arity(1, 1) || !b.Number(0, 0, 200, &price))
        return false;
    if (Failed(Command(kCommandSetRidePrice, 0, 0, b.ride, 0, static_cast<int32_t>(price))))
        return b.Refused("the price");
    return true;
}

bool VerbOpen(Builder& b)
{
    if (!b.NeedRide() || !b.Arity(0, 0))
        return false;
    if (Failed(Command(kCommandSetRideStatus, 0, 0, b.ride, kRideStatusOpen)))
        return b.Refused("opening the ride");
    return true;
}

// test: the ride runs its test; a run opens it once the test is done.
bool VerbTest(Builder& b)
{
    if (!b.NeedRide() || !b.Arity(0, 0))
        return false;
    if (Failed(Command(kCommandSetRideStatus, 0, 0, b.ride, kRideStatusTesting)))
        return b.Refused("testing the ride");
    return true;
}

// Opens the rides whose test run is done, as the park's manager would.
void OpenTestedRides()
{
    for (int index = 0; index < static_cast<int>(kRideCapacity); ++index) {
        const RideRecord& ride = g_ParkState.park.rides[index];
        if (RideExists(ride) && ride.status == kRideStatusTesting && (ride.lifecycleFlags & kRideFlagTested) != 0)
            Command(kCommandSetRideStatus, 0, 0, index, kRideStatusOpen);
    }
}

struct StaffKind {
    const char* name;
    int type;
};
constexpr std::array<StaffKind, 4> kStaffKinds = {{
    {"handyman", 0},
    {"mechanic", 1},
    {"guard", 2},
    {"entertainer", 3},
}};

// staff KIND COUNT: hired at the park entrance.
bool VerbStaff(Builder& b)
{
    long count = 0;
    if (!b.Arity(2, 2) || !b.Number(1, 1, 50, &count))
        return false;
    for (const StaffKind& kind : kStaffKinds)
        if (b.line->args[0] == kind.name) {
            for (long i = 0; i < count; ++i)
                if (Failed(Command(kCommandHireStaff, 0, 0, kind.type)))
                    return b.Refused("hiring");
            return true;
        }
    return b.Fail("unknown staff \"" + b.line->args[0] + "\" (handyman, mechanic, guard, entertainer)");
}

// ---- 6. Running and saving ---------------------------------------------------------------------

// run TICKS: the editor's steps are finished, the park opens and runs as in
// the game, so that trains test and guests come in before the save; a ride
// that finished its test run opens.
bool VerbRun(Builder& b)
{
    long ticks = 0;
    if (!b.Arity(1, 1) || !b.Number(0, 1, kMaxTicks, &ticks) || !FinishEditor(b))
        return false;
    g_bScreenMode = kScreenModePark;
    if (Failed(Command(kCommandParkSetOption, 0, 0, 0, kParkOptionOpen)))
        return b.Refused("opening the park");
    g_bGameSpeed = 0;
    for (long i = 0; i < ticks; ++i) {
        FrameUpdate(kTickSeconds);
        if (i % kTestCheckTicks == 0) {
            OpenTestedRides();
            if (*b.runDone && (*b.runDone)())
                break;
        }
    }
    g_bScreenMode = kScreenModeScenarioEditor;
    return true;
}

using VerbHandler = bool (*)(Builder&);
struct Verb {
    const char* name;
    VerbHandler handler;
};
constexpr std::array<Verb, 29> kVerbs = {{
    {"scenario", VerbScenario},
    {"park", VerbPark},
    {"details", VerbDetails},
    {"money", VerbMoney},
    {"entry-fee", VerbEntryFee},
    {"objective", VerbObjective},
    {"invented", VerbInvented},
    {"land-rights", VerbLandRights},
    {"raise", VerbRaise},
    {"lower", VerbLower},
    {"hill", VerbHill},
    {"lake", VerbLake},
    {"park-entrance", VerbParkEntrance},
    {"spawn", VerbSpawn},
    {"view", VerbView},
    {"path", VerbPath},
    {"queue", VerbQueue},
    {"scenery", VerbScenery},
    {"ride", VerbRide},
    {"track", VerbTrack},
    {"more", VerbMore},
    {"place", VerbPlace},
    {"maze", VerbMaze},
    {"ride-entrance", VerbRideEntrance},
    {"ride-exit", VerbRideExit},
    {"price", VerbPrice},
    {"open", VerbOpen},
    {"test", VerbTest},
    {"staff", VerbStaff},
}};

// One statement: the object selection ends at the first statement that is
// not a "select"; nothing but opening rides and hiring staff follows a run.
bool RunStatement(Builder& b, bool* atSelection)
{
    const ScriptLine& line = *b.line;
    if (line.verb == "select")
        return *atSelection ? VerbSelect(b) : b.Fail("objects are selected before anything is built");
    if (*atSelection) {
        *atSelection = false;
        if (!EditorStep(b, kEditorStepLandscape, "object selection"))
            return false;
    }
    if (line.verb == "run")
        return VerbRun(b);
    for (const Verb& verb : kVerbs) {
        if (line.verb != verb.name)
            continue;
        if (b.editorDone && verb.handler != VerbOpen && verb.handler != VerbStaff)
            return b.Fail("the park is built before it runs: only \"open\", \"staff\" and \"run\" follow a run");
        return verb.handler(b);
    }
    return b.Fail("unknown statement");
}

} // namespace

bool ParkBuild(const ParkScript& script, ParkBuildOutput* output, std::string* error, const ParkRunDone& runDone)
{
    Builder b(script);
    b.runDone = &runDone;
    // A fixed random start and tick count (guests and rides look at the tick
    // counter, which a new scenario leaves running): the same script gives
    // the same park whatever was built before it.
    g_aRandomState[0] = 0x51A7E5u;
    g_aRandomState[1] = 0x0B0E5Eu;
    EditorStartNewScenario();
    g_uGameTicks = 0;
    bool atSelection = true;
    for (const ScriptLine& line : script.lines) {
        b.line = &line;
        if (!RunStatement(b, &atSelection)) {
            *error = b.error;
            return false;
        }
    }
    b.line = nullptr;
    if (b.output.fileName.empty()) {
        *error = script.name + ": no \"scenario\" statement names the file";
        return false;
    }
    if (!FinishEditor(b)) {
        *error = b.error;
        return false;
    }
    *output = b.output;
    return true;
}

bool ParkSave(const ParkBuildOutput& output, std::string* error)
{
    return ToolCoreSaveScenario(output.savedName, error);
}
