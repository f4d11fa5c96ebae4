// Building a park from its script: one handler per verb, run in the order of
// the script, over the scenario editor and the game commands.
//
//   1. The builder's state and helpers (objects by name, tiles, commands, themes)
//   2. Scenario, names, money and objective
//   3. Land, water, entrance and spawn; the shaped land and the gate
//   4. Paths and scenery; woods and gardens
//   5. Rides, track and staff; attractions along the avenue
//   6. Running and saving
#include "tools/parkgen/park_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/base/file_system.h"
#include "core/base/game_clock.h"
#include "core/base/game_command.h"
#include "core/base/invalidate.h"
#include "core/base/screen_mode.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/text/text_format.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/IHudManager.h"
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
#include "core/rides/track_construction.h"
#include "core/rides/track_tables.h"
#include "core/sim/editor.h"
#include "core/sim/editor_tools.h"
#include "core/sim/game_modes.h"
#include "core/sim/tick.h"
#include "core/world/land.h"
#include "core/world/map.h"
#include "core/world/path_tool.h"
#include "core/world/paths.h"
#include "core/world/scenery_tools.h"
#include "core/world/water.h"
#include "draw/paint_session.h"
#include "draw/view_render.h"
#include "draw/viewport.h"
#include "tools/parkgen/park_terrain.h"
#include "tools/tool_core.h"

namespace {

// ---- 1. The builder's state and helpers ------------------------------------------------

constexpr int kKindOwned = 1;              // land-rights kind: owned land
constexpr int kQueueFlag = 0x80;           // path type: a queue
constexpr int kChainLift = 0x10000;        // track place extra word: a chain lift
constexpr int kMaxTicks = 200000;          // what a script may run before saving
constexpr float kTickSeconds = 0.025f;     // one tick of the game clock
constexpr long kTestCheckTicks = 40;       // a run looks for finished test runs once a second
constexpr int32_t kViewWidth = 1024;       // the main view a park is saved with, in pixels
constexpr int32_t kViewHeight = 768;

// A park's look: the land's styles by where a tile lies, its cliffs' faces,
// the climate, the paths, and the trees, shrubs and flowers of its woods and
// gardens (objects of the theme's scenery, selected with it).
struct Theme {
    const char* name;
    int ground, floor, shore, high, top;   // terrain styles: most land, under the woods, by water, upland, summits
    int edge;                              // cliff and bank faces
    int climate;                           // the editor's climates, 0 cool and wet - 3 cold
    const char* path;
    std::array<const char*, 3> trees;      // woods, the first most
    std::array<const char*, 3> garden;     // gardens: the beds, then their rims
    std::array<int, 2> heads;              // the shapes an avenue's head takes (kHeadShapes), by the park's seed
};
constexpr std::array<Theme, 10> kThemes = {{
    {"green", 0, 6, 0, 0, 6, 0, 0, "PATHSTN1", {"TREEOAK1", "TREEPOP1", "SHRUB1"}, {"FLOWER1", "FLOWER2", "SHRUB1"}, {1, 3}},
    {"coast", 0, 6, 1, 6, 3, 0, 1, "PATHBRD1", {"TREEPIN1", "TREEPOP1", "SHRUB1"}, {"FLOWER2", "FLOWER1", "SHRUB1"}, {2, 0}},
    {"woodland", 0, 6, 3, 6, 3, 3, 0, "PATHSTN1", {"TREEOAK1", "TREEPIN1", "TREEOAK1"}, {"FLOWER1", "SHRUB1", "SHRUB1"}, {1, 3}},
    {"quarry", 0, 2, 3, 3, 3, 0, 0, "PATHSTN1", {"TREEPIN1", "TREEPOP1", "SHRUB1"}, {"FLOWER2", "SHRUB1", "SHRUB1"}, {0, 2}},
    {"desert", 1, 13, 12, 12, 3, 0, 2, "PATHSTN1", {"SHRUB1", "TREEPOP1", "SHRUB1"}, {"FLOWER2", "SHRUB1", "SHRUB1"}, {0, 1}},
    {"snow", 7, 3, 3, 7, 7, 0, 3, "PATHSTN1", {"TREEPIN1", "TREEPIN1", "SHRUB1"}, {"FLOWER1", "SHRUB1", "TREEPIN1"}, {1, 0}},
    {"town", 0, 6, 3, 0, 6, 2, 0, "PATHSTN1", {"TREEPOP1", "TREEOAK1", "SHRUB1"}, {"FLOWER1", "FLOWER2", "SHRUB1"}, {0, 2}},
    {"tropics", 0, 6, 1, 6, 2, 3, 1, "PATHBRD1", {"TREEOAK1", "SHRUB1", "TREEPOP1"}, {"FLOWER2", "FLOWER1", "SHRUB1"}, {2, 1}},
    {"fire", 2, 6, 3, 3, 4, 0, 2, "PATHSTN1", {"TREEPIN1", "SHRUB1", "SHRUB1"}, {"FLOWER2", "SHRUB1", "SHRUB1"}, {0, 1}},
    {"heights", 0, 6, 6, 3, 7, 0, 0, "PATHSTN1", {"TREEPIN1", "TREEOAK1", "SHRUB1"}, {"FLOWER1", "FLOWER2", "SHRUB1"}, {3, 1}},
}};
constexpr int kThemeHighSteps = 7;         // upland styles from this many steps above the water
constexpr int kThemeTopSteps = 12;         // summits
constexpr int kHeadDepth = 6;              // the deepest shape of an avenue's head (kHeadShapes), which the gate's level site reaches over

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
    // The shaped land, laid at the first statement that builds on it.
    const Theme* theme = nullptr;
    int climate = -1;                      // the script's own climate; -1: the theme's
    std::unique_ptr<Terrain> terrain;
    bool landLaid = false;
    std::vector<uint8_t> keepOpen;         // per tile: a level site, left open by woods and gardens
    int waterBed = -1;                     // the style showing through open water; -1 the dark bed
    bool noMoney = false;
    // The gate and the avenue into the park, along which attractions stand.
    bool gate = false;
    long gateX = 0, gateY = 0;
    int gateDirection = 0;                 // the way the walk goes out
    int plotAt[2] = {2, 2};                // tiles along the avenue (or street) taken on each side
    // A street the attractions that follow line instead of the avenue: the
    // tile before its first, the way along it, its tiles + 1, its sides (bit 0 left, bit 1 right).
    long streetX = 0, streetY = 0;
    int streetIn = -1;
    long streetLength = 0;
    int streetSides = 3;
    long avenueLength = 0;                 // its path tiles from the gate inwards
    bool headDone = false;                 // the avenue's head is laid (or has no room)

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
            // The title, then the message after it.
            const size_t lineEnd = text.find('\n');
            if (lineEnd != std::string::npos)
                text.replace(lineEnd, 1, ": ");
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
    bool Object(size_t index, int type, int* slot) { return ObjectNamed(line->args[index], type, slot); }
    bool ObjectNamed(const std::string& name, int type, int* slot)
    {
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

// The title a refusal of each command the builder gives is shown under, as
// the game's own tool for it shows it; a command left out has none.
struct CommandTitle {
    int command;
    uint16_t title;
};
constexpr CommandTitle kCommandTitles[] = {
    {kCommandSetLandHeight, kTextLandRaiseTitle},
    {kCommandRaiseLand, kTextLandRaiseTitle},
    {kCommandLowerLand, kTextLandLowerTitle},
    {kCommandSmoothMountain, kTextLandRaiseTitle},
    {kCommandSetLandStyle, kTextLandStyleTitle},
    {kCommandRaiseWater, kTextWaterRaiseTitle},
    {kCommandPlaceFootpath, kTextPathBuildTitle},
    {kCommandPlaceSmallScenery, kTextSceneryPlaceTitle},
    {kCommandPlaceWall, kTextSceneryPlaceTitle},
    {kCommandCreateRide, kTextCannotCreateRide},
    {kCommandPlaceTrack, kTextTrackBuildTitle},
    {kCommandMaze, kTextTrackBuildTitle},
    {kCommandPlaceRideEntrance, kTextTrackBuildTitle},
};

uint16_t CommandTitleOf(int command)
{
    for (const CommandTitle& t : kCommandTitles)
        if (t.command == command)
            return t.title;
    return kTextIdNone;
}

int32_t Command(int command, int32_t x, int32_t y, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0,
                int32_t* extra1 = nullptr, int32_t* extra2 = nullptr)
{
    g_uErrorTitleId = CommandTitleOf(command);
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

// Whether a tile lies under water.
bool UnderWater(long tx, long ty)
{
    const MapElement* surface = MapGetSurfaceElement(T(tx), T(ty));
    return surface != nullptr && SurfaceWaterLevel(*surface) * 2 > surface->baseHeight;
}

// Where track laid on a tile starts: on the water's surface where the tile
// lies under water, else on the ground.
int TrackStartHeight(long tx, long ty)
{
    const MapElement* surface = MapGetSurfaceElement(T(tx), T(ty));
    if (surface == nullptr)
        return 0;
    return UnderWater(tx, ty) ? SurfaceWaterLevel(*surface) * 2 : surface->baseHeight;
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

// entry-fee AMOUNT: whole units at the gate; 0 opens the gate free and the rides charge.
bool VerbEntryFee(Builder& b) { return b.Arity(1, 1) && b.Number(0, 0, 200, &b.entryFee); }

// The objectives a script names, with the editor's kind and which of the
// count, value and years follow the word.
struct ObjectiveWord {
    const char* word;
    uint8_t type;
    bool count, value, years;
};
constexpr uint8_t kObjectiveNone = 0;     // the park sets the player no task
constexpr std::array<ObjectiveWord, 11> kObjectiveWords = {{
    {"none", kObjectiveNone, false, false, false},                  // (the title park)
    {"guests", kObjectiveGuestsByDate, true, false, true},          // COUNT YEARS
    {"value", kObjectiveParkValueByDate, false, true, true},        // AMOUNT YEARS
    {"fun", kObjectiveHaveFun, false, false, false},                // (a park without money)
    {"coasters", kObjectiveTenCoasters, false, false, false},
    {"rating", kObjectiveGuestsAndRating, true, false, false},      // COUNT
    {"ride-income", kObjectiveRideIncome, false, true, false},      // AMOUNT a month (a park with a free gate)
    {"long-coasters", kObjectiveTenLongCoasters, true, false, false}, // LENGTH in metres
    {"finish-coasters", kObjectiveFinishFiveCoasters, false, true, false}, // EXCITEMENT in hundredths (no money)
    {"repay", kObjectiveRepayLoan, false, true, false},             // AMOUNT
    {"shop-profit", kObjectiveShopProfit, false, true, false},      // AMOUNT a month
}};

// objective WORD [COUNT | AMOUNT | EXCITEMENT] [YEARS]: amounts in whole units.
bool VerbObjective(Builder& b)
{
    if (!b.Arity(1, 3))
        return false;
    const std::string& kind = b.line->args[0];
    for (const ObjectiveWord& word : kObjectiveWords) {
        if (kind != word.word)
            continue;
        const size_t wanted = 1 + (word.count || word.value ? 1 : 0) + (word.years ? 1 : 0);
        if (!b.Arity(wanted, wanted))
            return false;
        b.objectiveType = word.type;
        if (word.count && !b.Number(1, 1, 9999, &b.objectiveCount))
            return false;
        if (word.value && !b.Number(1, 1, 10000000, &b.objectiveValue))
            return false;
        return !word.years || b.Number(wanted - 1, 1, 25, &b.objectiveYears);
    }
    std::string known;
    for (const ObjectiveWord& word : kObjectiveWords)
        known += std::string(known.empty() ? "" : ", ") + word.word;
    return b.Fail("unknown objective \"" + kind + "\" (" + known + ")");
}

// climate NAME: the park's weather in place of its theme's (kClimates), as
// the scenario maker chooses it among the options.
constexpr std::array<const char*, 4> kClimates = {"cool-wet", "warm", "hot-dry", "cold"};
bool VerbClimate(Builder& b)
{
    if (!b.Arity(1, 1))
        return false;
    for (size_t i = 0; i < kClimates.size(); ++i)
        if (b.line->args[0] == kClimates[i]) {
            b.climate = static_cast<int>(i);
            return true;
        }
    std::string known;
    for (const char* name : kClimates)
        known += std::string(known.empty() ? "" : ", ") + name;
    return b.Fail("unknown climate \"" + b.line->args[0] + "\" (" + known + ")");
}

// no-money: a park without money; the editor then offers the objectives of such parks.
bool VerbNoMoney(Builder& b)
{
    if (!b.Arity(0, 0))
        return false;
    b.noMoney = true;
    return true;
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

// An option as the scenario maker types it; the editor stores a value out of
// its range as the nearer bound and says so, which a script must not pass over.
bool SetOption(Builder& b, int option, const char* what, long value)
{
    EditorSetOptionValue(option, static_cast<int32_t>(value));
    if (g_EditorState.result != 0)
        return true;
    std::string text = g_EditorState.errorText;
    for (char& c : text)
        c = c == '\n' ? ' ' : c;
    return b.Fail(std::string("the editor would not take ") + what + " of " + std::to_string(value) + ": " + text);
}

// In the game the HUD writes the lengths in a text; a tool has no HUD and
// would leave them out. This stands in for it with the HUD's own formatter
// while the objective is put into words.
class LengthWriter final : public IHudManager {
public:
    int Update(float) override { return 0; }
    bool HasOptionalObject() const override { return false; }
    void UpdateOptionalObject(float) override {}
    void OnStartupState() override {}
    void DrawWorldOverlay() override {}
    void SetBusyScreenSaving(int) override {}
    void OnFileImported() override {}
    void OnForegroundHook() override {}
    void OnResumeHook() override {}
    void RestoreGamePause() override {}
    void PauseGameForMenu() override {}
    void SuspendMixer() override {}
    void OnBackgroundHook() override {}
    void FormatDistance(int metres, char* text, size_t capacity) override { ::FormatDistance(text, capacity, metres); }
};

// The objective as the scenario list states it, from the park's options.
std::string ObjectiveSentence()
{
    ScenarioInfo info = g_ScenarioInfo;
    ScenarioObjectiveFromPark(info);
    return ParkObjectiveInWords(info);
}

// A sentence ends with a full stop unless it already ends with its own mark
// (one objective ends with "!").
std::string Sentence(std::string text)
{
    if (text.empty() || std::string_view(".!?").find(text.back()) == std::string_view::npos)
        text += '.';
    return text;
}

// The park's and the scenario's names and the details, as the scenario maker types them.
bool FinishTexts(Builder& b, const std::string& details)
{
    if (details.size() >= sizeof g_ScenarioInfo.details)
        return b.Fail("the details and the objective take " + std::to_string(details.size()) + " characters, more than " +
                      std::to_string(sizeof g_ScenarioInfo.details - 1));
    EditorSetText(kEditorOptionParkName, b.parkName.c_str());
    EditorSetText(kEditorOptionScenarioName, b.scenarioName.c_str());
    EditorSetText(kEditorOptionDetails, details.c_str());
    return true;
}

// The editor's remaining steps: the landscape check, the invention list,
// the options and the objective, as the scenario maker leaves them. The
// details end with the objective in the words the game shows it in.
bool FinishEditor(Builder& b)
{
    if (b.editorDone)
        return true;
    b.editorDone = true;
    if (!EditorStep(b, kEditorStepOptions, "landscape"))
        return false;
    if (b.noMoney)
        EditorSetOptionFlag(kEditorOptionNoMoney, true);
    // The editor counts money in tenths; scripts in whole units.
    if (!b.noMoney && (!SetOption(b, kEditorOptionCash, "a starting cash", b.cash * 10) ||
                       !SetOption(b, kEditorOptionMaximumLoan, "a maximum loan", b.maximumLoan * 10) ||
                       !SetOption(b, kEditorOptionLoan, "a loan", b.loan * 10)))
        return false;
    if (b.entryFee >= 0) {
        // The entry types' values: 0 a free gate, 1 a fee at the gate.
        const uint32_t paid = b.entryFee > 0 ? 1 : 0;
        ListModel& entry = g_EditorState.entryType;
        for (int i = 0; i < entry.count; ++i)
            if (entry.entries[i].value == paid)
                EditorSetOptionChoice(kEditorOptionEntryType, i);
        if (paid != 0 && !SetOption(b, kEditorOptionEntryFee, "an entry fee", b.entryFee * 10))
            return false;
    }
    if (!EditorStep(b, kEditorStepObjective, "options"))
        return false;
    // The climate is chosen with the objective, from the list that step makes.
    const int climate = b.climate >= 0 ? b.climate : b.theme != nullptr ? b.theme->climate : -1;
    if (climate >= 0) {
        EditorSetOptionChoice(kEditorOptionClimate, climate);
        if (g_ParkState.park.weather.climate != climate)
            return b.Fail("the editor does not offer the park's climate");
    }
    // The editor offers no such objective to a scenario maker; the title
    // park, which runs behind the menus and is never played to an end, has
    // its objective cleared.
    if (b.objectiveType == kObjectiveNone) {
        g_ParkState.objectiveType = kObjectiveNone;
        return FinishTexts(b, b.details) && EditorStep(b, kEditorStepSave, "objective");
    }
    const ListModel& objectives = g_EditorState.objectiveType;
    for (int i = 0; i < objectives.count; ++i)
        if (objectives.entries[i].value == b.objectiveType)
            EditorSetOptionChoice(kEditorOptionObjectiveType, i);
    if (g_ParkState.objectiveType != b.objectiveType)
        return b.Fail("the editor does not offer the objective for this park");
    const EditorState& s = g_EditorState;
    if ((s.showGuests || s.showLength) && !SetOption(b, kEditorOptionObjectiveGuests, "the objective's number", b.objectiveCount))
        return false;
    if ((s.showMoney || s.showExcitement) &&
        !SetOption(b, kEditorOptionObjectiveValue, "the objective's amount",
                   s.showExcitement ? b.objectiveValue : b.objectiveValue * 10))
        return false;
    if (s.showYear && !SetOption(b, kEditorOptionObjectiveYear, "the objective's year", b.objectiveYears))
        return false;
    // The table's own category for a built-in scenario.
    if (const ScenarioTableRow* row = ScenarioTableFind(b.output.fileName.c_str()))
        EditorSetOptionChoice(kEditorOptionScenarioGroup, row->category);
    return FinishTexts(b, b.details.empty() ? ObjectiveSentence() : b.details + " " + Sentence(ObjectiveSentence())) &&
           EditorStep(b, kEditorStepSave, "objective");
}

// The index entry of an object of the data folder, by its eight-character name.
const ObjectHeader* IndexedObject(const std::string& name, int type = -1)
{
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectIndexEntryView view{};
        if (!ObjectIndexEntryRead(entry, &view) || (type >= 0 && ObjectHeaderType(*view.header) != type))
            continue;
        std::string indexed(view.header->name, sizeof view.header->name);
        indexed.erase(indexed.find_last_not_of(' ') + 1);
        if (indexed == name)
            return view.header;
    }
    return nullptr;
}

bool SelectObject(Builder& b, const std::string& name)
{
    const ObjectHeader* found = IndexedObject(name);
    if (found == nullptr)
        return b.Fail("no object \"" + name + "\" in the data folder");
    if (!ObjectSelectionSet(*found, kSelectSelect | kSelectRequired | kSelectMembers, 0))
        return b.Refused(("selecting " + name).c_str());
    return true;
}

template <typename Names>
bool SelectObjects(Builder& b, const Names& names)
{
    for (const auto& name : names)
        if (!SelectObject(b, name))
            return false;
    return true;
}

// Every object of the type out of the selection.
void DeselectType(int type)
{
    for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr; entry = ObjectIndexNext(entry)) {
        ObjectIndexEntryView view{};
        if (ObjectIndexEntryRead(entry, &view) && ObjectHeaderType(*view.header) == type)
            ObjectSelectionSet(*view.header, 0, 0);
    }
}

// select NAME...: objects the park uses beyond the editor's defaults (with
// what they need, and a scenery group with its members). An object of a type
// a park holds only one of (its gate, its water) takes the place of the one
// selected.
bool VerbSelect(Builder& b)
{
    if (!b.Arity(1, 32))
        return false;
    for (const std::string& name : b.line->args) {
        const ObjectHeader* found = IndexedObject(name);
        if (found == nullptr)
            return b.Fail("no object \"" + name + "\" in the data folder");
        const int type = ObjectHeaderType(*found);
        if (kObjectSlotCounts[type] == 1)
            DeselectType(type);
    }
    return SelectObjects(b, b.line->args);
}

// rides NAME...: the park's ride objects, in place of the editor's default
// rides: the invention list is made of these; as many as the ride slots.
bool VerbRides(Builder& b)
{
    if (!b.Arity(1, kObjectSlotCounts[kObjectTypeRide]))
        return false;
    for (const std::string& name : b.line->args)
        if (IndexedObject(name, kObjectTypeRide) == nullptr)
            return b.Fail("no ride object \"" + name + "\" in the data folder");
    DeselectType(kObjectTypeRide);
    return SelectObjects(b, b.line->args);
}

// theme NAME: the park's look (kThemes); selects the theme's scenery.
bool VerbTheme(Builder& b)
{
    if (!b.Arity(1, 1))
        return false;
    for (const Theme& theme : kThemes)
        if (b.line->args[0] == theme.name) {
            b.theme = &theme;
            return SelectObject(b, "SGGARDEN") && SelectObject(b, theme.path) && SelectObjects(b, theme.trees) &&
                   SelectObjects(b, theme.garden);
        }
    std::string known;
    for (const Theme& theme : kThemes)
        known += std::string(known.empty() ? "" : ", ") + theme.name;
    return b.Fail("unknown theme \"" + b.line->args[0] + "\" (" + known + ")");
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

// ---- The shaped land ----

// terrain SEED BASE RELIEF SCALE [LEVEL]: the park's land from noise: a
// floor BASE steps (of two height units) up, which takes LEVEL percent of the
// land (half unless given), and rounded hills up to RELIEF steps above it,
// SCALE tiles across; its water lies level with the floor until
// "water-level" says otherwise.
bool VerbTerrain(Builder& b)
{
    long seed, base, relief, scale, level = 50;
    if (!b.Arity(4, 5) || !b.Number(0, 0, 1000000, &seed) || !b.Number(1, 2, 24, &base) ||
        !b.Number(2, 0, 16, &relief) || !b.Number(3, 4, 200, &scale) ||
        (b.line->args.size() == 5 && !b.Number(4, 0, 99, &level)))
        return false;
    b.terrain = std::make_unique<Terrain>(g_uMapSize);
    b.terrain->SetWaterLevel(static_cast<int>(base));
    b.terrain->Relief(static_cast<uint32_t>(seed), static_cast<float>(base), static_cast<float>(relief),
                      static_cast<float>(scale), static_cast<int>(level));
    b.keepOpen.assign(static_cast<size_t>(g_uMapSize) * g_uMapSize, 0);
    return true;
}

bool NeedTerrain(Builder& b)
{
    if (b.terrain == nullptr)
        return b.Fail("no land to shape: start it with \"terrain\"");
    return true;
}

// water-level STEPS: the surface of the water that follows.
bool VerbWaterLevel(Builder& b)
{
    long level;
    if (!NeedTerrain(b) || !b.Arity(1, 1) || !b.Number(0, 1, kWaterHighest / 2 - 1, &level))
        return false;
    b.terrain->SetWaterLevel(static_cast<int>(level));
    return true;
}

// water-bed STYLE: the terrain style that shows through open water, the
// middle of a lake or the sea, in place of the dark bed (a crater's glowing
// floor).
bool VerbWaterBed(Builder& b)
{
    long style;
    if (!NeedTerrain(b) || !b.Arity(1, 1) || !b.Number(0, 0, kTerrainStyleCount - 1, &style))
        return false;
    b.waterBed = static_cast<int>(style);
    return true;
}

// SEED X Y RADIUS STEPS: a shape of the land round a tile, its size in steps.
bool RoundShape(Builder& b, long mostSteps, void (Terrain::*shape)(uint32_t, float, float, float, int))
{
    long seed, x, y, radius, steps;
    if (!NeedTerrain(b) || !b.Arity(5, 5) || !b.Number(0, 0, 1000000, &seed) || !b.Tile(1, &x, &y) ||
        !b.Number(3, 2, 60, &radius) || !b.Number(4, 1, mostSteps, &steps))
        return false;
    (b.terrain.get()->*shape)(static_cast<uint32_t>(seed), static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(radius), static_cast<int>(steps));
    return true;
}

// mere SEED X Y RADIUS DEPTH: a lake of natural shape round a tile.
bool VerbMere(Builder& b) { return RoundShape(b, 6, &Terrain::Lake); }

// river SEED X1 Y1 X2 Y2 WIDTH DEPTH: a meandering river between two tiles
// (a map edge's tile lets it run off the map).
bool VerbRiver(Builder& b)
{
    long seed, x1, y1, x2, y2, width, depth;
    if (!NeedTerrain(b) || !b.Arity(7, 7) || !b.Number(0, 0, 1000000, &seed) || !b.Number(1, 0, g_uMapSize, &x1) ||
        !b.Number(2, 0, g_uMapSize, &y1) || !b.Number(3, 0, g_uMapSize, &x2) || !b.Number(4, 0, g_uMapSize, &y2) ||
        !b.Number(5, 2, 30, &width) || !b.Number(6, 1, 6, &depth))
        return false;
    b.terrain->River(static_cast<uint32_t>(seed), static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                     static_cast<float>(y2), static_cast<float>(width), static_cast<int>(depth));
    return true;
}

// sea SEED SIDE WIDTH: the sea along a map edge (a direction, 0 -x .. 3 -y).
bool VerbSea(Builder& b)
{
    long seed, side, width;
    if (!NeedTerrain(b) || !b.Arity(3, 3) || !b.Number(0, 0, 1000000, &seed) || !b.Number(1, 0, 3, &side) ||
        !b.Number(2, 3, 100, &width))
        return false;
    b.terrain->Sea(static_cast<uint32_t>(seed), static_cast<int>(side), static_cast<float>(width));
    return true;
}

// plateau SEED X Y RADIUS STEPS: land raised behind cliffs round a tile.
bool VerbPlateau(Builder& b) { return RoundShape(b, 8, &Terrain::Plateau); }

// How open a tile is kept: 0 not at all; a level site's tiles by how far in
// they lie (1 at its edge), so that woods may reach a little way over its rim;
// kKeptClear where nothing of the woods may stand (the gate, its walk and avenue).
constexpr uint8_t kKeptClear = 255;
constexpr int kSiteRim = 3;          // how deep into a level site the woods' edge wanders

void KeepOpen(Builder& b, long x1, long y1, long x2, long y2, bool rim = false)
{
    for (long y = std::max(0L, y1); y <= std::min<long>(g_uMapSize - 1, y2); ++y)
        for (long x = std::max(0L, x1); x <= std::min<long>(g_uMapSize - 1, x2); ++x) {
            const long in = 1 + std::min({x - x1, x2 - x, y - y1, y2 - y});
            const uint8_t depth = rim ? static_cast<uint8_t>(std::min<long>(in, kSiteRim + 1)) : kKeptClear;
            uint8_t& kept = b.keepOpen[static_cast<size_t>(y * g_uMapSize + x)];
            kept = std::max(kept, depth);
        }
}

// level X1 Y1 X2 Y2 [STEPS]: a level site at its land's height or the one
// given; the land round slopes to it; woods and gardens leave it open.
bool VerbLevel(Builder& b)
{
    long x1, y1, x2, y2, height = 0;
    if (!NeedTerrain(b) || !b.Arity(4, 5) || !b.Area(0, &x1, &y1, &x2, &y2) ||
        (b.line->args.size() == 5 && !b.Number(4, 2, 28, &height)))
        return false;
    b.terrain->Level(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                     static_cast<int>(height));
    KeepOpen(b, x1, y1, x2, y2, true);
    return true;
}

// Well away from the shore the bed shows dark through the water, as deep
// water looks; the shallows take the theme's shore. Only lakes, the sea and
// broad rivers have such a middle: in a river a few tiles wide the dark bed
// would lie in broken strips down its course.
constexpr int kWaterBedStyle = 6;
constexpr int kDeepWaterReach = 3;   // tiles of water all round a deep bed

bool OpenWater(const std::vector<TerrainTile>& tiles, int size, int x, int y)
{
    for (int dy = -kDeepWaterReach; dy <= kDeepWaterReach; ++dy)
        for (int dx = -kDeepWaterReach; dx <= kDeepWaterReach; ++dx)
            if (tiles[static_cast<size_t>(std::clamp(y + dy, 0, size - 1) * size + std::clamp(x + dx, 0, size - 1))].water == 0)
                return false;
    return true;
}

// The terrain style of a tile by the theme: by the water, on the heights,
// on the summits, or the ground (the woods lay their own floor).
int ThemeStyle(const Theme& theme, const std::vector<TerrainTile>& tiles, int size, int waterSteps, int bed, int x, int y)
{
    const TerrainTile& tile = tiles[static_cast<size_t>(y * size + x)];
    const int steps = tile.height / 2;
    if (tile.water != 0 && OpenWater(tiles, size, x, y))
        return bed >= 0 ? bed : kWaterBedStyle;
    bool byWater = tile.water != 0;
    for (int dy = -1; dy <= 1 && !byWater; ++dy)
        for (int dx = -1; dx <= 1 && !byWater; ++dx) {
            const int ox = std::clamp(x + dx, 0, size - 1);
            const int oy = std::clamp(y + dy, 0, size - 1);
            byWater = tiles[static_cast<size_t>(oy * size + ox)].water != 0 && steps <= waterSteps + 1;
        }
    if (byWater)
        return theme.shore;
    if (steps >= waterSteps + kThemeTopSteps)
        return theme.top;
    if (steps >= waterSteps + kThemeHighSteps)
        return theme.high;
    return theme.ground;
}

// Lays the shaped land through the land and water commands and paints it
// in the theme's styles; once, before the first statement that builds.
bool LayLand(Builder& b)
{
    if (b.landLaid || b.terrain == nullptr)
        return true;
    b.landLaid = true;
    const std::vector<TerrainTile> tiles = b.terrain->Finish();
    const int size = b.terrain->Tiles();
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const TerrainTile& tile = tiles[static_cast<size_t>(y * size + x)];
            if (Failed(Command(kCommandSetLandHeight, T(x), T(y), tile.height, tile.slope)))
                return b.Refused(("the land at " + std::to_string(x) + "," + std::to_string(y)).c_str());
        }
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const TerrainTile& tile = tiles[static_cast<size_t>(y * size + x)];
            for (int height = tile.height + 2; tile.water != 0 && height <= tile.water; height += 2)
                if (Failed(Command(kCommandRaiseWater, T(x), T(y), T(x), T(y))))
                    return b.Refused(("the water at " + std::to_string(x) + "," + std::to_string(y)).c_str());
        }
    if (b.theme == nullptr)
        return true;
    // A row's runs of one style go down in one command.
    const int water = b.terrain->WaterLevel();
    for (int y = 1; y < size - 1; ++y) {
        int x = 1;
        while (x < size - 1) {
            const int style = ThemeStyle(*b.theme, tiles, size, water, b.waterBed, x, y);
            int end = x;
            while (end + 1 < size - 1 && ThemeStyle(*b.theme, tiles, size, water, b.waterBed, end + 1, y) == style)
                ++end;
            if (Failed(Command(kCommandSetLandStyle, T(x), T(y), T(end), T(y), style, b.theme->edge)))
                return b.Refused("the land's style");
            x = end + 1;
        }
    }
    return true;
}

// land-rights X1 Y1 X2 Y2 [KIND]: every tile of the area owned (the default),
// for-sale, rights (construction rights only), rights-for-sale or none, as
// the land-rights tool leaves it one tile at a time.
bool VerbLandRights(Builder& b)
{
    constexpr std::array<const char*, 5> kKinds = {"none", "owned", "rights", "for-sale", "rights-for-sale"};
    long x1, y1, x2, y2;
    if (!b.Arity(4, 5) || !b.Area(0, &x1, &y1, &x2, &y2))
        return false;
    int kind = kKindOwned;
    if (b.line->args.size() == 5) {
        const auto found = std::find(kKinds.begin(), kKinds.end(), b.line->args[4]);
        if (found == kKinds.end())
            return b.Fail("unknown kind \"" + b.line->args[4] + "\" (owned, for-sale, rights, rights-for-sale, none)");
        kind = static_cast<int>(found - kKinds.begin());
    }
    EditorLandRightsToolStart();
    EditorLandRightsSetKind(kind);
    for (long ty = y1; ty <= y2; ++ty)
        for (long tx = x1; tx <= x2; ++tx) {
            EditorLandRightsToolSetArea(T(tx), T(ty), 1);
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

bool PlaceParkEntrance(Builder& b, long tx, long ty, int direction)
{
    EditorEntranceToolStart();
    // The tool takes the direction as seen in the view.
    EditorEntranceToolPlaceGhost(T(tx), T(ty), (direction + g_uViewRotation) & 3);
    EditorEntrancePlace();
    EditorEntranceToolEnd();
    if (g_EditorState.result == 0)
        return b.Fail("the park entrance tool refused: " + std::string(g_EditorState.errorText));
    return true;
}

bool PlaceSpawn(Builder& b, long tx, long ty, int direction)
{
    EditorSpawnToolStart();
    EditorSpawnToolGhost(T(tx), T(ty), GroundHeight(tx, ty) * 8, direction);
    EditorSpawnPlace();
    EditorSpawnToolEnd();
    if (g_EditorState.result == 0)
        return b.Fail("the guest spawn tool refused: " + std::string(g_EditorState.errorText));
    return true;
}

void SetView(long tx, long ty)
{
    int32_t sx = 0;
    int32_t sy = 0;
    ViewMapToScreen(T(tx) + kMapTileUnits / 2, T(ty) + kMapTileUnits / 2, GroundHeight(tx, ty) * 8, &sx, &sy, 0);
    const ViewRecord record = {sx - kViewWidth / 2, sy - kViewHeight / 2, kViewWidth, kViewHeight, 0};
    ViewSetView(0, &record);
}

bool VerbParkEntrance(Builder& b)
{
    long tx, ty;
    int direction = 0;
    return b.Arity(3, 3) && b.Tile(0, &tx, &ty) && b.Direction(2, &direction) && PlaceParkEntrance(b, tx, ty, direction);
}

bool VerbSpawn(Builder& b)
{
    long tx, ty;
    int direction = 0;
    return b.Arity(3, 3) && b.Tile(0, &tx, &ty) && b.Direction(2, &direction) && PlaceSpawn(b, tx, ty, direction);
}

// view X Y [ZOOM]: where the park's main view looks when it is opened, and
// how near (0 nearest, 3 furthest; one step out unless given, to show the
// park round the gate).
bool VerbView(Builder& b)
{
    long tx, ty, zoom = b.output.viewZoom;
    if (!b.Arity(2, 3) || !b.Tile(0, &tx, &ty) || (b.line->args.size() == 3 && !b.Number(2, 0, 3, &zoom)))
        return false;
    SetView(tx, ty);
    b.output.viewZoom = static_cast<int>(zoom);
    return true;
}

// A path at a height (element units), flat or sloped (the path command's
// slope byte: 4 + the direction it rises to).
bool PlacePathAt(Builder& b, int object, int flags, long tx, long ty, int height, int slope, int addition)
{
    if (Failed(Command(kCommandPlaceFootpath, T(tx), T(ty), height, object | flags, slope, addition + 1)))
        return b.Refused(("the path at " + std::to_string(tx) + "," + std::to_string(ty)).c_str());
    return true;
}

bool PlacePath(Builder& b, int object, int flags, long tx, long ty, int addition = -1)
{
    return PlacePathAt(b, object, flags, tx, ty, GroundHeight(tx, ty), 0, addition);
}

int StepX(int direction) { return kMapDirectionStepX[direction & 3] / kMapTileUnits; }
int StepY(int direction) { return kMapDirectionStepY[direction & 3] / kMapTileUnits; }

// gate X Y DIRECTION [LENGTH]: the park entrance at a tile, facing the map
// edge its walk comes from (a direction), the walk from that edge with the
// guests' spawn at its end, an avenue LENGTH tiles (8 unless given) into the
// park, a level site under them all, and the park's view on the gate.
bool VerbGate(Builder& b)
{
    long tx, ty, length = 8;
    int direction = 0;
    if (!b.Arity(3, 4) || !b.Tile(0, &tx, &ty) || !b.Direction(2, &direction) ||
        (b.line->args.size() == 4 && !b.Number(3, 1, 100, &length)))
        return false;
    const int dx = StepX(direction);
    const int dy = StepY(direction);
    const long size = g_uMapSize;
    // The walk's tiles run out to the first tile inside the map's edge.
    long walk = 0;
    while (tx + dx * (walk + 1) >= 1 && tx + dx * (walk + 1) <= size - 2 && ty + dy * (walk + 1) >= 1 &&
           ty + dy * (walk + 1) <= size - 2)
        ++walk;
    if (walk < 1)
        return b.Fail("the gate stands on the map's edge");
    if (b.terrain != nullptr && !b.landLaid) {
        // The gate stands at the height of a level site it opens onto, else
        // at the land's.
        float height = b.terrain->CornerHeight(static_cast<int>(tx), static_cast<int>(ty));
        for (long i = length + 1; i >= 0; --i)
            for (long side = -1; side <= 1; ++side) {
                const float site = b.terrain->SiteHeight(static_cast<int>(tx - dx * i + dy * side),
                                                         static_cast<int>(ty - dy * i + dx * side));
                height = site >= 0.0f ? site : height;
            }
        const int level = std::max(static_cast<int>(std::lround(height)), b.terrain->WaterLevel());
        const auto site = [&](long from, long to, long half) {
            const long ax = tx + dx * from, ay = ty + dy * from, bx = tx + dx * to, by = ty + dy * to;
            const long x1 = std::min(ax, bx) - (dx == 0 ? half : 0), x2 = std::max(ax, bx) + (dx == 0 ? half : 0);
            const long y1 = std::min(ay, by) - (dy == 0 ? half : 0), y2 = std::max(ay, by) + (dy == 0 ? half : 0);
            b.terrain->Level(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2), level);
            // The whole site stands as the gate does, on a plateau or off it:
            // a rim across the avenue left guests at a cliff by the gate.
            b.terrain->LiftAs(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                              static_cast<int>(tx), static_cast<int>(ty));
            KeepOpen(b, x1, y1, x2, y2);
        };
        site(1, walk, 1);       // the walk
        site(-length - 2 - kHeadDepth, 0, 4); // the gate, its square, the avenue with room for rides beside it and its head
    }
    if (!LayLand(b))
        return false;
    const char* pathName = b.theme != nullptr ? b.theme->path : "PATHSTN1";
    int path = 0;
    if (!b.ObjectNamed(pathName, kObjectTypeFootpath, &path) || !PlaceParkEntrance(b, tx, ty, direction))
        return false;
    for (long i = 1; i <= walk; ++i)
        if (!PlacePath(b, path, 0, tx + dx * i, ty + dy * i))
            return false;
    if (!PlaceSpawn(b, tx + dx * walk, ty + dy * walk, (direction + 2) & 3))
        return false;
    for (long i = 1; i <= length; ++i)
        if (!PlacePath(b, path, 0, tx - dx * i, ty - dy * i))
            return false;
    b.gate = true;
    b.avenueLength = length;
    b.gateX = tx;
    b.gateY = ty;
    b.gateDirection = direction;
    SetView(tx - dx * 6, ty - dy * 6);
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
            if (!PlacePath(b, object, flags, tx, ty, addition))
                return false;
    return true;
}

bool VerbPath(Builder& b) { return PathArea(b, 0); }
bool VerbQueue(Builder& b) { return PathArea(b, kQueueFlag); }

// bridge OBJECT X1 Y1 X2 Y2 [ADDITION]: a path along a row or a column
// across the water on it, laid as the path tool lays it: on the land up to
// the level ground of each bank, then a level deck over the bank's slope and
// the water, at the banks' height where that stands a step above the water,
// else a step higher with a ramp up from each bank; the addition on its
// level tiles. Off the land the path stands on its supports between its
// railings. The banks' level ground lies at one height, and no land between
// them rises to the deck.
constexpr int kPathSlopeRising = 4;   // the slope byte of a path rising to a direction
constexpr int kPathStep = 2;          // what a sloped path climbs, in element units
bool VerbBridge(Builder& b)
{
    long x1, y1, x2, y2;
    int object = 0;
    int addition = -1;
    if (!b.Arity(5, 6) || !b.Object(0, kObjectTypeFootpath, &object) || !b.Area(1, &x1, &y1, &x2, &y2) ||
        (b.line->args.size() == 6 && !b.Object(5, kObjectTypePathAddition, &addition)))
        return false;
    if (x1 != x2 && y1 != y2)
        return b.Fail("a bridge runs along one row or one column");
    const bool alongX = x1 != x2;
    const long count = alongX ? x2 - x1 + 1 : y2 - y1 + 1;
    const int forwards = alongX ? 2 : 1;  // the direction from the line's first tile to its last
    const auto tileX = [&](long i) { return alongX ? x1 + i : x1; };
    const auto tileY = [&](long i) { return alongX ? y1 : y1 + i; };
    const auto where = [&](long i) { return std::to_string(tileX(i)) + "," + std::to_string(tileY(i)); };
    const auto surfaceOf = [&](long i) { return MapGetSurfaceElement(T(tileX(i)), T(tileY(i))); };
    const auto level = [&](long i) { return !UnderWater(tileX(i), tileY(i)) && SurfaceSlope(*surfaceOf(i)) == 0; };
    long first = -1, last = -1;
    for (long i = 0; i < count; ++i)
        if (UnderWater(tileX(i), tileY(i))) {
            first = first < 0 ? i : first;
            last = i;
        }
    if (first < 0)
        return b.Fail("no water lies under the bridge");
    // Each bank's level ground: the first level dry tile out from the water.
    long in = first - 1, out = last + 1;
    while (in >= 0 && !level(in))
        --in;
    while (out < count && !level(out))
        ++out;
    if (in < 0 || out >= count)
        return b.Fail("the bridge ends short of level ground beyond the water");
    const int bank = surfaceOf(in)->baseHeight;
    if (surfaceOf(out)->baseHeight != bank)
        return b.Fail("its banks at " + where(in) + " and " + where(out) + " stand at different heights");
    const int water = SurfaceWaterLevel(*surfaceOf(first)) * 2;
    const bool ramps = bank < water + kPathStep;
    const int deck = ramps ? bank + kPathStep : bank;
    for (long i = in + 1; i < out; ++i) {
        const MapElement& surface = *surfaceOf(i);
        const uint8_t slope = SurfaceSlope(surface);
        const int top = surface.baseHeight + ((slope & 0x0F) != 0 ? kPathStep : 0) + ((slope & 0x10) != 0 ? kPathStep : 0);
        if (top > deck)
            return b.Fail("the land at " + where(i) + " rises above the bridge's deck");
    }
    for (long i = 0; i < count; ++i) {
        const long tx = tileX(i), ty = tileY(i);
        bool laid;
        if (i < in || i > out || (!ramps && (i == in || i == out)))
            laid = PlacePath(b, object, 0, tx, ty, addition);
        else if (i == in)
            laid = PlacePathAt(b, object, 0, tx, ty, bank, kPathSlopeRising + forwards, -1);
        else if (i == out)
            laid = PlacePathAt(b, object, 0, tx, ty, bank, kPathSlopeRising + (forwards ^ 2), -1);
        else
            laid = PlacePathAt(b, object, 0, tx, ty, deck, 0, addition);
        if (!laid)
            return false;
    }
    return true;
}

// walk X Y: the path on the tile joined to the walk the gate's guests take,
// by the shortest way over the land, laid as the path tool lays it: level on
// level land, up or down a tile that slopes along the way, trees and shrubs
// cleared; it turns where it must (a turn costs kWalkTurnCost steps: a way
// laid by hand runs straight). For what stands apart from the avenue: a
// bridge's far end, a landing, a street. The avenue's head is laid first, so
// that the way may end at it.
constexpr int kWalkTurnCost = 3;
constexpr size_t kWalkMostStates = 200000;
bool LayAvenueHead(Builder& b);
bool VerbWalk(Builder& b)
{
    long tx, ty;
    if (!b.Arity(2, 2) || !b.Tile(0, &tx, &ty))
        return false;
    if (!b.gate)
        return b.Fail("no gate: lay one with \"gate\"");
    if (!LayAvenueHead(b))
        return false;
    const auto footpath = [](long x, long y) {
        return MapTileFind(T(x), T(y), [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; });
    };
    const MapElement* start = footpath(tx, ty);
    if (start == nullptr || PathIsQueue(*start))
        return b.Fail("no path on " + std::to_string(tx) + "," + std::to_string(ty) + " to join to the walk");
    const int object = PathObjectSlot(*start);
    std::map<std::pair<long, long>, const MapElement*> walk;
    for (const ParkWalkTile& tile : ParkWalkTiles())
        walk[{tile.first.first / kMapTileUnits, tile.first.second / kMapTileUnits}] = tile.second;
    if (walk.count({tx, ty}) != 0)
        return true;
    // A path's height at its edge towards a direction; false where it has
    // no edge there (the sides of a slope).
    const auto edge = [](int base, int slope, int d, int* height) {
        if (slope == 0) {
            *height = base;
            return true;
        }
        const int rise = (slope - kPathSlopeRising) & 3;
        *height = base + (d == rise ? kPathStep : 0);
        return (d & 1) == (rise & 1);
    };
    // The path a free tile takes as the land lies: its height and slope byte.
    const auto shape = [&](long x, long y, int* base, int* slope) {
        const long last = static_cast<long>(g_uMapSize) - 2;
        if (x < 1 || y < 1 || x > last || y > last || UnderWater(x, y) || footpath(x, y) != nullptr)
            return false;
        const MapElement* surface = MapGetSurfaceElement(T(x), T(y));
        *slope = PathSlopeOfLand(SurfaceSlope(*surface));
        *base = surface->baseHeight;
        return *slope != 8 && !Failed(GameCommandExecute(kCommandPlaceFootpath, T(x), T(y), 0, *base, object, *slope, 0));
    };
    struct Step {
        long x, y;
        int base, slope, in;     // in: the direction it was reached by, -1 at the start
    };
    std::vector<Step> steps = {{tx, ty, start->baseHeight, PathIsSloped(*start) ? kPathSlopeRising + PathSlopeDirection(*start) : 0, -1}};
    std::vector<size_t> from = {0};
    using Open = std::pair<int, size_t>;   // cost, step
    std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
    open.push({0, 0});
    std::set<std::tuple<long, long, int>> done;
    while (!open.empty() && steps.size() < kWalkMostStates) {
        const auto [cost, index] = open.top();
        open.pop();
        const Step at = steps[index];
        if (!done.insert({at.x, at.y, at.in}).second)
            continue;
        for (int d = 0; d < 4; ++d) {
            int height = 0;
            if (!edge(at.base, at.slope, d, &height))
                continue;
            const long nx = at.x + StepX(d), ny = at.y + StepY(d);
            const auto joined = walk.find({nx, ny});
            if (joined != walk.end()) {
                const MapElement& path = *joined->second;
                const bool across = PathIsSloped(path) && (PathSlopeDirection(path) & 1) != (d & 1);
                if (across || PathEdgeHeight(path, d ^ 2) != height)
                    continue;
                // Reached: the way back to the start, laid from the walk outwards.
                for (size_t i = index; i != 0; i = from[i])
                    if (!PlacePathAt(b, object, 0, steps[i].x, steps[i].y, steps[i].base, steps[i].slope, -1))
                        return false;
                return true;
            }
            int base = 0, slope = 0, back = 0;
            if (!shape(nx, ny, &base, &slope) || !edge(base, slope, d ^ 2, &back) || back != height ||
                done.count({nx, ny, d}) != 0)
                continue;
            steps.push_back({nx, ny, base, slope, d});
            from.push_back(index);
            open.push({cost + 1 + (at.in >= 0 && at.in != d ? kWalkTurnCost : 0), steps.size() - 1});
        }
    }
    return b.Fail("no way over the land joins " + std::to_string(tx) + "," + std::to_string(ty) + " to the walk");
}

// An item standing on the land wherever it may (a slope, a river bank);
// false where it may not.
bool PlaceOnLand(int object, long tx, long ty, int direction)
{
    return !Failed(Command(kCommandPlaceSmallScenery, T(tx), T(ty), 0, object, direction << 8, 0));
}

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
    // A scatter, each item on the ground as the scenery tool sets it down (a
    // height of 0 lets the command find the land or the water): it stands on
    // a slope unless it needs level land, and on a tile under water when it
    // may stand on water. Tiles it may not stand on (a slope for one that
    // needs level land, water for the rest, a path, a ride) are passed over.
    int placed = 0;
    for (long ty = y1; ty <= y2; ty += step)
        for (long tx = x1; tx <= x2; tx += step)
            placed += PlaceOnLand(object, tx, ty, direction);
    return placed > 0 || b.Refused("every item");
}

// wall OBJECT X1 Y1 X2 Y2 EDGE [COLOUR]: the wall on the EDGE side (a
// direction) of every tile of the area, standing on the land and leaning
// with its slope as the wall tool lays it. A tile the wall may not stand on
// (under water, across a path, too steep for it) is passed over, a gap where
// the land breaks the line; a line of which none stands is an error.
bool VerbWall(Builder& b)
{
    long x1, y1, x2, y2, colour = 0;
    int object = 0;
    int edge = 0;
    if (!b.Arity(6, 7) || !b.Object(0, kObjectTypeWall, &object) || !b.Area(1, &x1, &y1, &x2, &y2) ||
        !b.Direction(5, &edge) || (b.line->args.size() == 7 && !b.Number(6, 0, 31, &colour)))
        return false;
    int placed = 0;
    for (long ty = y1; ty <= y2; ++ty)
        for (long tx = x1; tx <= x2; ++tx)
            placed += !Failed(Command(kCommandPlaceWall, T(tx), T(ty), 0, object, edge, static_cast<int32_t>(colour)));
    return placed > 0 || b.Refused("every wall");
}

// ---- Woods and gardens ----

uint32_t TileHash(uint32_t seed, long x, long y)
{
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    return h;
}

// Whether the woods may stand on a tile: open ground, or a level site's rim
// where the noise of the woods' seed lets them over it, a ragged edge rather
// than the site's straight one.
bool OpenGround(const Builder& b, uint32_t seed, long x, long y)
{
    const uint8_t kept = b.keepOpen.empty() ? 0 : b.keepOpen[static_cast<size_t>(y * g_uMapSize + x)];
    if (kept == 0)
        return true;
    if (kept > kSiteRim)
        return false;
    const float reach = 0.5f + 0.5f * TerrainFractal(seed + 23u, x / 4.0f, y / 4.0f, 2);
    return reach * (kSiteRim + 1) > static_cast<float>(kept) + 0.5f;
}

bool ThemeObjects(Builder& b, const std::array<const char*, 3>& names, int slots[3])
{
    if (b.theme == nullptr)
        return b.Fail("no theme: name one with \"theme\"");
    for (int i = 0; i < 3; ++i)
        if (!b.ObjectNamed(names[static_cast<size_t>(i)], kObjectTypeSmallScenery, &slots[i]))
            return false;
    return true;
}

// SEED COVER X1 Y1 X2 Y2: the arguments of a planting of the theme's trees over an area.
bool TreesOverArea(Builder& b, long* seed, long* cover, long* x1, long* y1, long* x2, long* y2, int trees[3])
{
    return b.Number(0, 0, 1000000, seed) && b.Number(1, 1, 100, cover) && b.Area(2, x1, y1, x2, y2) &&
           ThemeObjects(b, b.theme != nullptr ? b.theme->trees : kThemes[0].trees, trees);
}

// woods SEED COVER X1 Y1 X2 Y2: woods of the theme's trees over COVER
// percent of the area, in clusters with open ground between them, thick
// inside and thinning to their edges, with lone trees out in the open round
// them; level sites stay open.
constexpr float kWoodFringe = 0.3f;  // how far past a wood's edge (in its noise) lone trees stand
constexpr float kLoneTrees = 0.12f;  // their share of the tiles next to the edge
bool VerbWoods(Builder& b)
{
    long seed, cover, x1, y1, x2, y2;
    int trees[3];
    if (!b.Arity(6, 6) || !TreesOverArea(b, &seed, &cover, &x1, &y1, &x2, &y2, trees))
        return false;
    const auto seedWord = static_cast<uint32_t>(seed);
    const auto woodness = [&](long x, long y) { return TerrainFractal(seedWord, x / 11.0f, y / 11.0f, 4); };
    // The wood's edge: the noise value above which COVER percent of the area lies.
    std::vector<float> values;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x)
            values.push_back(woodness(x, y));
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, values.size() * static_cast<size_t>(100 - cover) / 100);
    const float edge = values[at];
    int placed = 0;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) {
            const float inside = woodness(x, y) - edge;
            if (inside <= -kWoodFringe || !OpenGround(b, seedWord, x, y))
                continue;
            const uint32_t h = TileHash(seedWord, x, y);
            // Thick inside, thinning to the edge, and past it a fringe of lone
            // trees standing out into the fields.
            const float thickness = inside > 0.0f ? 0.3f + 0.55f * std::min(1.0f, inside / 0.2f)
                                                  : kLoneTrees * (1.0f + inside / kWoodFringe);
            if (static_cast<float>(h & 0xFFFF) / 65536.0f >= thickness)
                continue;
            // Kinds in stands: the first kind most, the others where a second noise says.
            const float stand = TerrainFractal(seedWord + 11u, x / 6.0f, y / 6.0f, 2);
            const int kind = stand < 0.15f ? 0 : stand < 0.45f ? 1 : 2;
            if (PlaceOnLand(trees[kind], x, y, static_cast<int>(h >> 20) & 3)) {
                ++placed;
                // The wood's own floor under its trees (not the lone ones), where
                // the land is the theme's ground.
                const MapElement* surface = MapGetSurfaceElement(T(x), T(y));
                if (inside > 0.0f && surface != nullptr && SurfaceTerrainStyle(*surface) == b.theme->ground)
                    Command(kCommandSetLandStyle, T(x), T(y), T(x), T(y), b.theme->floor, -1);
            }
        }
    return placed > 0 || b.Fail("not a tree found room in the area");
}

// garden SEED X Y RADIUS: a garden of the theme's beds round a tile, ragged at
// its rim, with its borders at the rim.
bool VerbGarden(Builder& b)
{
    long seed, cx, cy, radius;
    int plants[3];
    if (!b.Arity(4, 4) || !b.Number(0, 0, 1000000, &seed) || !b.Tile(1, &cx, &cy) || !b.Number(3, 1, 20, &radius) ||
        !ThemeObjects(b, b.theme != nullptr ? b.theme->garden : kThemes[0].garden, plants))
        return false;
    const auto seedWord = static_cast<uint32_t>(seed);
    int placed = 0;
    for (long y = std::max(1L, cy - 2 * radius); y <= std::min<long>(g_uMapSize - 2, cy + 2 * radius); ++y)
        for (long x = std::max(1L, cx - 2 * radius); x <= std::min<long>(g_uMapSize - 2, cx + 2 * radius); ++x) {
            const float dx = static_cast<float>(x - cx);
            const float dy = static_cast<float>(y - cy);
            const float angle = std::atan2(dy, dx);
            const float rim = radius * (1.0f + 0.3f * TerrainFractal(seedWord, 1.5f * std::cos(angle), 1.5f * std::sin(angle), 2));
            const float t = std::hypot(dx, dy) / rim;
            const uint32_t h = TileHash(seedWord, x, y);
            if (t >= 1.0f || (t > 0.7f && (h & 3) == 0))
                continue;
            const int kind = t > 0.7f ? 2 : TerrainNoise(seedWord + 5u, x / 2.5f, y / 2.5f) > 0.0f ? 1 : 0;
            placed += PlaceOnLand(plants[kind], x, y, static_cast<int>(h >> 20) & 3) ? 1 : 0;
        }
    return placed > 0 || b.Fail("not a plant found room round the tile");
}

// waterside SEED COVER X1 Y1 X2 Y2 [OBJECT]: trees along the banks of the
// area's water: on COVER percent of the dry tiles beside it and a third of
// that a tile further back, the theme's trees unless an object is named;
// level sites stay open.
constexpr int kBankDepth = 2;        // how far back from the water the bank's trees stand
bool VerbWaterside(Builder& b)
{
    long seed, cover, x1, y1, x2, y2;
    int trees[3];
    if (!b.Arity(6, 7) || !TreesOverArea(b, &seed, &cover, &x1, &y1, &x2, &y2, trees))
        return false;
    if (b.line->args.size() == 7 && !b.Object(6, kObjectTypeSmallScenery, &trees[0]))
        return false;
    const bool named = b.line->args.size() == 7;
    const auto seedWord = static_cast<uint32_t>(seed);
    int placed = 0;
    for (long y = y1; y <= y2; ++y)
        for (long x = x1; x <= x2; ++x) {
            if (UnderWater(x, y) || !OpenGround(b, seedWord, x, y))
                continue;
            // How far the nearest water lies, the larger of the two ways.
            int reach = kBankDepth + 1;
            for (long dy = -kBankDepth; dy <= kBankDepth; ++dy)
                for (long dx = -kBankDepth; dx <= kBankDepth; ++dx)
                    if (UnderWater(std::clamp<long>(x + dx, 1, g_uMapSize - 2), std::clamp<long>(y + dy, 1, g_uMapSize - 2)))
                        reach = std::min<int>(reach, static_cast<int>(std::max(std::abs(dx), std::abs(dy))));
            if (reach > kBankDepth)
                continue;
            const uint32_t h = TileHash(seedWord, x, y);
            const long chance = reach == 1 ? cover : cover / 3;
            if (static_cast<long>(h % 100) >= chance)
                continue;
            const int kind = named || (h >> 8) % 4 != 0 ? 0 : 1 + static_cast<int>(h >> 12) % 2;
            placed += PlaceOnLand(trees[kind], x, y, static_cast<int>(h >> 20) & 3) ? 1 : 0;
        }
    return placed > 0 || b.Fail("not a tree found a bank in the area");
}

// ---- 5. Rides, track and staff ------------------------------------------------------------

// ride OBJECT: a new ride of the object's first ride type.
bool CreateRide(Builder& b, int object)
{
    const auto* data = reinterpret_cast<const RideObjectData*>(ObjectSlotData(kObjectTypeRide, object));
    b.rideType = data->rideTypes[0];
    int32_t index = -1;
    if (Failed(Command(kCommandCreateRide, 0, 0, b.rideType, object, 0, 0, &index)) || index < 0)
        return b.Refused("creating the ride");
    b.ride = index;
    b.trackStarted = false;
    return true;
}

bool VerbRide(Builder& b)
{
    int object = 0;
    return b.Arity(1, 1) && b.Object(0, kObjectTypeRide, &object) && CreateRide(b, object);
}

struct PieceName {
    const char* name;
    int trackType;
};
// The pieces a script lays by name; "+lift" after a name puts a chain lift on it.
constexpr std::array<PieceName, 83> kPieceNames = {{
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
    {"level-steep-down", 64}, // level track straight over into a steep drop
    {"steep-down-level", 65},
    {"left", 42},            // small left turn
    {"right", 43},           // small right turn
    {"left-large", 16},      // large left turn
    {"right-large", 17},     // large right turn
    {"block-brakes", 216},   // level track that holds a train till the section ahead is clear
    {"left-tight", 50},      // one-tile left turn
    {"right-tight", 51},     // one-tile right turn
    {"tower-up", 124},       // level track up into an upright tower
    {"tower", 125},          // the upright track and tower on up
    {"pole", 67},            // a section of a pole or tower, on its base or the section below
    {"brakes", 99},          // level track that slows a train
    {"left-bank", 18},       // level track rolling into a left bank
    {"right-bank", 19},
    {"left-unbank", 20},     // a left bank rolling back to level
    {"right-unbank", 21},
    {"left-large-banked", 22}, // large turn, banked
    {"right-large-banked", 23},
    {"left-banked", 44},     // small turn, banked
    {"right-banked", 45},
    {"left-large-up", 34},   // large turn climbing a gentle slope
    {"right-large-up", 35},
    {"left-large-down", 36}, // large turn falling on a gentle slope
    {"right-large-down", 37},
    {"left-up", 46},         // small turn climbing a gentle slope
    {"right-up", 47},
    {"left-down", 48},
    {"right-down", 49},
    {"s-left", 38},          // S-bend one tile to the left
    {"s-right", 39},
    {"loop-left", 40},       // vertical loop from gentle up to gentle down, ending a tile to the left
    {"loop-right", 41},
    {"left-helix-up", 87},   // small banked helix half way round, climbing
    {"right-helix-up", 88},
    {"left-helix-down", 89},
    {"right-helix-down", 90},
    {"left-large-helix-up", 91}, // large banked helix half way round
    {"right-large-helix-up", 92},
    {"left-large-helix-down", 93},
    {"right-large-helix-down", 94},
    {"corkscrew-left-up", 58}, // rolling onto its back as it climbs and turns left
    {"corkscrew-right-up", 59},
    {"corkscrew-left-down", 60}, // from its back, rolling upright as it falls and turns left
    {"corkscrew-right-down", 61},
    {"roll-left-up", 52},    // rolling left onto its back, rising
    {"roll-right-up", 53},
    {"roll-left-down", 54},  // rolling on from its back upright, falling
    {"roll-right-down", 55},
    {"vertical", 126},       // straight up
    {"vertical-down-end", 129}, // vertical down to steep down
    {"climbing-half-turn-up", 191}, // from a gentle climb up and over onto its back, heading back 120 up
    {"climbing-half-turn-down", 192}, // the same run from its top down
    {"large-half-loop-left-up", 183}, // from a gentle climb up over four tiles and onto its back, heading back 200 up a row to the left
    {"large-half-loop-right-up", 184},
    {"large-half-loop-left-down", 185}, // from its back over and down a row to the left, onto a gentle fall
    {"large-half-loop-right-down", 186},
    {"over-into-shaft", 206}, // level track over the top into a shaft down, the cars turning over
    {"shaft-over", 253},     // up a shaft and over onto level track heading back, the cars turning over
    {"over-into-shaft-hung", 254}, // the same from hung track
    {"shaft-over-hung", 255},
    {"alt-flat", 68},        // level track of the ride's other track (a water coaster's channel)
    {"alt-left-large", 81},  // large turns of the other track
    {"alt-right-large", 82},
    {"double-left", 211},    // three tiles on, the track two tiles wide, its second row to the left
    {"double-right", 212},   // the same, its second row to the right
}};

// PIECES... [trains N]: the pieces, then, as a player would set them once
// the circuit is closed, the trains the ride runs (within what its block
// sections keep apart).
bool LayPieces(Builder& b, size_t first)
{
    size_t end = b.line->args.size();
    long trains = 0;
    if (end >= first + 2 && b.line->args[end - 2] == "trains") {
        if (!b.Number(end - 1, 1, static_cast<long>(kRideTrainCount), &trains))
            return false;
        end -= 2;
    }
    for (size_t i = first; i < end; ++i) {
        const std::string& name = b.line->args[i];
        int type = 0;
        bool lift = false;
        if (!ParkTrackPiece(name, &type, &lift))
            return b.Fail("unknown track piece \"" + name + "\"");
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
    if (trains != 0 && Failed(Command(kCommandRideVehicleSetting, 0, 0, b.ride, kRideVehicleTrains, trains))) {
        const int most = g_ParkState.park.rides[b.ride].maxTrains;
        return b.Fail("the track keeps at most " + std::to_string(most) +
                      (most == 1 ? " train" : " trains") + " apart, not " + std::to_string(trains));
    }
    return true;
}

// track X Y DIRECTION PIECES... [trains N]: track from a tile, on the land, in a direction.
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

// more PIECES... [trains N]: the track goes on where the last piece ended.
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

// ---- Attractions along the avenue ----

// The tiles a ride's one piece covers when placed facing a direction, as
// offsets from the tile it is placed at.
struct Footprint {
    long x1, y1, x2, y2;
};
Footprint PieceFootprint(int rideType, int direction)
{
    const int piece = kRideTypeBuildInfo[rideType].startPiece;
    Footprint f = {0, 0, 0, 0};
    for (const TrackBlock* block = TrackBlocksOf(rideType, piece); block != nullptr && block->sequence != 0xFF; ++block) {
        int32_t x = 0;
        int32_t y = 0;
        TrackRotateOffset(direction, block->x, block->y, &x, &y);
        f.x1 = std::min<long>(f.x1, x / kMapTileUnits);
        f.y1 = std::min<long>(f.y1, y / kMapTileUnits);
        f.x2 = std::max<long>(f.x2, x / kMapTileUnits);
        f.y2 = std::max<long>(f.y2, y / kMapTileUnits);
    }
    return f;
}

// A place along the avenue: tiles `along` from the gate inwards and `across`
// out from the avenue's line on a side (0 left, 1 right of the way in).
struct Avenue {
    long gx, gy;
    int in;                                 // the direction into the park
    long Tx(int side, long along, long across) const
    {
        return gx + StepX(in) * along + StepX(in + (side == 0 ? 1 : 3)) * across;
    }
    long Ty(int side, long along, long across) const
    {
        return gy + StepY(in) * along + StepY(in + (side == 0 ? 1 : 3)) * across;
    }
    int Out(int side) const { return (in + (side == 0 ? 1 : 3)) & 3; } // from the avenue to the side
};


// Whether a tile holds no path, ride, stall or ride door, where a door may go.
bool DoorTileFree(long tx, long ty)
{
    return MapTileFind(T(tx), T(ty), [](const MapElement& e) {
               return e.GetType() == MapElementType::Footpath || e.GetType() == MapElementType::Track ||
                      e.GetType() == MapElementType::Entrance;
           }) == nullptr;
}

// One attraction on the first plot of a side that takes it: a stall faces
// the avenue from beside it; a flat ride stands a tile back, its entrance
// and exit on the tiles between.
bool PlaceAttraction(Builder& b, const Avenue& avenue, int side, long avenueLength, bool* placed)
{
    *placed = false;
    const int kind = kRideTypeBuildInfo[b.rideType].constructionKind;
    const int piece = kRideTypeBuildInfo[b.rideType].startPiece;
    for (long along = b.plotAt[side]; along < avenueLength; ++along)
        for (int turn = 0; turn < 4; ++turn) {
            const int direction = kind == 1 ? (avenue.Out(side) + 2) & 3 : turn;
            if (kind == 1 && turn > 0)
                break;
            const Footprint f = PieceFootprint(b.rideType, direction);
            // The footprint's extent along the avenue and out from it, whatever way it is turned.
            long alongLow = 1 << 20, alongHigh = -(1 << 20), acrossLow = 1 << 20;
            for (long y = f.y1; y <= f.y2; ++y)
                for (long x = f.x1; x <= f.x2; ++x) {
                    const long a = x * StepX(avenue.in) + y * StepY(avenue.in);
                    const long c = x * StepX(avenue.Out(side)) + y * StepY(avenue.Out(side));
                    alongLow = std::min(alongLow, a);
                    alongHigh = std::max(alongHigh, a);
                    acrossLow = std::min(acrossLow, c);
                }
            const long across = kind == 1 ? 1 : 2;
            if (along + (alongHigh - alongLow) >= avenueLength)
                continue;
            const long ox = avenue.Tx(side, along - alongLow, across - acrossLow);
            const long oy = avenue.Ty(side, along - alongLow, across - acrossLow);
            if (ox < 1 || oy < 1 || ox > g_uMapSize - 2 || oy > g_uMapSize - 2)
                continue;
            // At the avenue's level, which its entrance and exit meet.
            const int32_t z = GroundHeight(avenue.Tx(side, along, 0), avenue.Ty(side, along, 0)) * 8;
            int32_t extra1 = 0;
            int32_t extra2 = 0;
            if (Failed(Command(kCommandPlaceTrack, T(ox), T(oy), z, direction, b.ride, piece, &extra1, &extra2)))
                continue;
            if (kind != 1) {
                const long last = along + (alongHigh - alongLow);
                const long exitAlong = last > along ? last : along + 1;
                // Each door's back to the ride, its open side to the avenue:
                // the way guests and mechanics walk in and out.
                const int toRide = avenue.Out(side);
                // A ride turned so that its blocks do not open onto both doors,
                // or whose doors would stand on a path or where another ride or
                // its door stands (a park built on since), is taken up again
                // and tried another way or further along.
                if (!DoorTileFree(avenue.Tx(side, along, 1), avenue.Ty(side, along, 1)) ||
                    !DoorTileFree(avenue.Tx(side, exitAlong, 1), avenue.Ty(side, exitAlong, 1)) ||
                    !RideEntranceFacesStation(b.ride, 0, T(avenue.Tx(side, along, 1)), T(avenue.Ty(side, along, 1)),
                                              toRide)
                    || !RideEntranceFacesStation(b.ride, 0, T(avenue.Tx(side, exitAlong, 1)),
                                                 T(avenue.Ty(side, exitAlong, 1)), toRide)) {
                    Command(kCommandRemoveTrack, T(ox), T(oy), z, direction, piece, b.ride << 16);
                    continue;
                }
                if (Failed(Command(kCommandPlaceRideEntrance, T(avenue.Tx(side, along, 1)), T(avenue.Ty(side, along, 1)),
                                   toRide, b.ride, 0, 0)) ||
                    Failed(Command(kCommandPlaceRideEntrance, T(avenue.Tx(side, exitAlong, 1)),
                                   T(avenue.Ty(side, exitAlong, 1)), toRide, b.ride, 1, 0)))
                    return b.Refused(("the entrance or exit by the avenue at " + std::to_string(along) + " tiles in").c_str());
            }
            b.plotAt[side] = along + (alongHigh - alongLow) + 2;
            *placed = true;
            return true;
        }
    return true;
}

// street X1 Y1 X2 Y2 [SIDES]: a straight street of the theme's path from one
// tile to the other (over any path already there), which the attractions
// that follow line in place of the avenue: on both sides, or only on the left
// or the right, walking from the first tile.
bool VerbStreet(Builder& b)
{
    long x1, y1, x2, y2;
    if (!b.Arity(4, 5) || !b.Tile(0, &x1, &y1) || !b.Tile(2, &x2, &y2))
        return false;
    if ((x1 != x2) == (y1 != y2))
        return b.Fail("a street runs straight along x or y between two different tiles");
    constexpr std::array<const char*, 4> kSides = {"", "left", "right", "both"};
    int sides = 3;
    if (b.line->args.size() == 5) {
        const auto found = std::find(kSides.begin() + 1, kSides.end(), b.line->args[4]);
        if (found == kSides.end())
            return b.Fail("unknown side \"" + b.line->args[4] + "\" (left, right, both)");
        sides = static_cast<int>(found - kSides.begin());
    }
    int in = 0;
    while (StepX(in) != (x2 > x1) - (x2 < x1) || StepY(in) != (y2 > y1) - (y2 < y1))
        ++in;
    // A path laid before (the avenue, a street of the script's or of a
    // player's, in whatever path the park has) is walked as it is.
    int path = -1;
    const long tiles = std::abs(x2 - x1) + std::abs(y2 - y1) + 1;
    for (long i = 0; i < tiles; ++i) {
        const long tx = x1 + StepX(in) * i;
        const long ty = y1 + StepY(in) * i;
        const bool laid = MapTileFind(T(tx), T(ty), [](const MapElement& e) {
                              return e.GetType() == MapElementType::Footpath;
                          }) != nullptr;
        if (laid)
            continue;
        if (path < 0 && !b.ObjectNamed(b.theme != nullptr ? b.theme->path : "PATHSTN1", kObjectTypeFootpath, &path))
            return false;
        if (!PlacePath(b, path, 0, tx, ty))
            return false;
    }
    b.streetX = x1 - StepX(in);
    b.streetY = y1 - StepY(in);
    b.streetIn = in;
    b.streetLength = tiles + 1;
    b.streetSides = sides;
    b.plotAt[0] = b.plotAt[1] = 1;
    return true;
}

// attractions OBJECT...: flat rides, stalls and facilities along the gate's
// avenue or the last street, on alternate sides (or the street's one), each
// on the first plot that takes it, opened.
bool VerbAttractions(Builder& b)
{
    if (!b.Arity(1, 32))
        return false;
    if (!b.gate && b.streetIn < 0)
        return b.Fail("no avenue: lay one with \"gate\" or \"street\"");
    Avenue avenue = {b.gateX, b.gateY, (b.gateDirection + 2) & 3};
    long length = 1;
    if (b.streetIn >= 0) {
        avenue = {b.streetX, b.streetY, b.streetIn};
        length = b.streetLength;
    } else {
        // The avenue's length: its path tiles from the gate inwards.
        while (MapTileFind(T(avenue.Tx(0, length, 0)), T(avenue.Ty(0, length, 0)),
                           [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; }) != nullptr)
            ++length;
    }
    for (size_t i = 0; i < b.line->args.size(); ++i) {
        int object = 0;
        if (!b.Object(i, kObjectTypeRide, &object) || !CreateRide(b, object))
            return false;
        const int kind = kRideTypeBuildInfo[b.rideType].constructionKind;
        if (kind != 1 && kind != 2)
            return b.Fail(b.line->args[i] + " is not a flat ride, stall or facility");
        const int first = b.streetSides == 2 || (b.streetSides == 3 && b.plotAt[1] < b.plotAt[0]) ? 1 : 0;
        bool placed = false;
        const bool refused = !PlaceAttraction(b, avenue, first, length, &placed) ||
                             (!placed && b.streetSides == 3 && !PlaceAttraction(b, avenue, 1 - first, length, &placed));
        if (refused || !placed) {
            // The ride made for it goes again: left without its piece it
            // would stand in the ride list, and open, with nothing built.
            Command(kCommandDemolishRide, 0, 0, b.ride, 0);
            if (refused)
                return false;
            return b.Fail("no room along the avenue or street for " + b.line->args[i] + ": lengthen it");
        }
        if (Failed(Command(kCommandSetRideStatus, 0, 0, b.ride, kRideStatusOpen)))
            return b.Refused(("opening " + b.line->args[i]).c_str());
    }
    return true;
}

// ---- The avenue's head ----

// Where the avenue ends, unless the script leads streets of its own from it:
// a shape of path that closes on itself, so the way in does not stop in the
// grass, planted in the theme's trees and beds. Tiles are `along` past the
// avenue's last tile and `across` it (negative to the left of the way in).
struct HeadShape {
    const char* name;
    int depth, half;            // the tiles it takes past the avenue, and either side of its line
    bool (*path)(int along, int across);   // true where the shape is walked
};
constexpr std::array<HeadShape, 4> kHeadShapes = {{
    // A square of paving.
    {"square", 3, 1, [](int, int) { return true; }},
    // A ring round a bed.
    {"round", 5, 2, [](int a, int c) { return a == 1 || a == 5 || c == -2 || c == 2; }},
    // A broad terrace across the avenue's end.
    {"terrace", 2, 3, [](int, int) { return true; }},
    // A green walked round.
    {"green", 6, 3, [](int a, int c) { return a == 1 || a == 6 || c == -3 || c == 3; }},
}};

// Whether a head of the shape fits: owned, level land at the avenue's height,
// dry and free, where the path command takes every tile.
bool HeadFits(const Builder& b, const Avenue& avenue, const HeadShape& shape, int pathObject)
{
    const long end = b.avenueLength;
    const MapElement* endSurface =
        MapGetSurfaceElement(T(avenue.Tx(0, end, 0)), T(avenue.Ty(0, end, 0)));
    if (endSurface == nullptr)
        return false;
    for (int a = 1; a <= shape.depth; ++a)
        for (int c = -shape.half; c <= shape.half; ++c) {
            const long tx = avenue.Tx(1, end + a, c);
            const long ty = avenue.Ty(1, end + a, c);
            if (tx < 1 || ty < 1 || tx > g_uMapSize - 2 || ty > g_uMapSize - 2)
                return false;
            const MapElement* surface = MapGetSurfaceElement(T(tx), T(ty));
            if (surface == nullptr || !SurfaceIsOwned(*surface) || SurfaceSlope(*surface) != 0 ||
                surface->baseHeight != endSurface->baseHeight || SurfaceWaterLevel(*surface) * 2 > surface->baseHeight)
                return false;
            if (shape.path(a, c)) {
                int32_t unused = 0;
                if (Failed(GameCommandExecute(kCommandPlaceFootpath, T(tx), T(ty), 0, surface->baseHeight, pathObject,
                                              0, 0, &unused)))
                    return false;
            }
        }
    return true;
}

// Whether a "path" statement lays path on the avenue, beside it or where its
// head would go: a path laid well apart from it (a quay below the park, a
// walk by the water) leaves the avenue its head.
bool PathLeadsFromAvenue(const Builder& b, const Avenue& avenue, const ScriptLine& line)
{
    long x1, y1, x2, y2;
    if (line.args.size() < 5 || !ParkScriptNumber(line.args[1], 0, 255, &x1) ||
        !ParkScriptNumber(line.args[2], 0, 255, &y1) || !ParkScriptNumber(line.args[3], 0, 255, &x2) ||
        !ParkScriptNumber(line.args[4], 0, 255, &y2))
        return true;
    const auto [xLow, xHigh] = std::minmax(x1, x2);
    const auto [yLow, yHigh] = std::minmax(y1, y2);
    constexpr long kReach = 4;   // across the avenue: its level site's half width
    for (long a = 0; a <= b.avenueLength + kHeadDepth + 1; ++a)
        for (long c = -kReach; c <= kReach; ++c) {
            const long tx = avenue.Tx(1, a, c), ty = avenue.Ty(1, a, c);
            if (tx >= xLow && tx <= xHigh && ty >= yLow && ty <= yHigh)
                return true;
        }
    return false;
}

// Lays the head once, before the park first runs or is finished.
bool LayAvenueHead(Builder& b)
{
    if (b.headDone || !b.gate || b.theme == nullptr)
        return true;
    b.headDone = true;
    // Nor where an old park's fair lines the avenue (attractions open from
    // the first day): the fair is its end, and a park to rescue gains nothing
    // new before the player comes.
    const Avenue avenue = {b.gateX, b.gateY, (b.gateDirection + 2) & 3};
    for (const ScriptLine& line : b.script.lines)
        if ((line.verb == "path" && PathLeadsFromAvenue(b, avenue, line)) || line.verb == "queue" ||
            line.verb == "street" || line.verb == "attractions")
            return true;
    int pathObject = 0;
    int plants[6];
    if (!b.ObjectNamed(b.theme->path, kObjectTypeFootpath, &pathObject) || !ThemeObjects(b, b.theme->trees, plants) ||
        !ThemeObjects(b, b.theme->garden, plants + 3))
        return false;
    const uint32_t h = TileHash(static_cast<uint32_t>(b.gateDirection), b.gateX, b.gateY);
    const int choices[3] = {b.theme->heads[h & 1], b.theme->heads[(h & 1) ^ 1], 0};
    const HeadShape* shape = nullptr;
    for (int choice : choices)
        if (shape == nullptr && HeadFits(b, avenue, kHeadShapes[static_cast<size_t>(choice)], pathObject))
            shape = &kHeadShapes[static_cast<size_t>(choice)];
    if (shape == nullptr)
        return true;
    const long end = b.avenueLength;
    for (int a = 1; a <= shape->depth; ++a)
        for (int c = -shape->half; c <= shape->half; ++c)
            if (shape->path(a, c) && !PlacePath(b, pathObject, 0, avenue.Tx(1, end + a, c), avenue.Ty(1, end + a, c)))
                return false;
    // Planting: the lawn inside a ring takes beds, a tree in its middle and
    // trees here and there; round a square or terrace, a tree at each outer
    // corner and beds between them.
    for (int a = 0; a <= shape->depth + 1; ++a)
        for (int c = -shape->half - 1; c <= shape->half + 1; ++c) {
            const bool inside = a >= 1 && a <= shape->depth && c >= -shape->half && c <= shape->half;
            if (inside && shape->path(a, c))
                continue;
            const long tx = avenue.Tx(1, end + a, c);
            const long ty = avenue.Ty(1, end + a, c);
            const uint32_t t = TileHash(h, tx, ty);
            const bool corner = (a == 0 || a == shape->depth + 1) && (c == -shape->half - 1 || c == shape->half + 1);
            int plant = -2;
            if (inside)
                plant = (a == (shape->depth + 1) / 2 && c == 0) ? 0 : (t & 7) < 3 ? static_cast<int>(t >> 8) % 2 : 3 + static_cast<int>(t >> 8) % 2;
            else if (corner)
                plant = static_cast<int>(t >> 8) % 2;
            else if (a > 0 && (t & 3) != 0)
                plant = 3 + static_cast<int>(t >> 8) % 3;
            if (plant >= 0)
                PlaceOnLand(plants[plant], tx, ty, static_cast<int>(t >> 20) & 3);
        }
    return true;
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
    if (!b.Arity(1, 1) || !b.Number(0, 1, kMaxTicks, &ticks) || !LayAvenueHead(b) || !FinishEditor(b))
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
// When a statement may stand: with the object selection, among the editor's
// settings, while the land is shaped (before anything is built on it), or
// building on the laid land.
enum class VerbKind { Selection, Setting, Shaping, Building };
struct Verb {
    const char* name;
    VerbHandler handler;
    VerbKind kind;
};
constexpr Verb kVerbs[] = {
    {"select", VerbSelect, VerbKind::Selection},
    {"rides", VerbRides, VerbKind::Selection},
    {"theme", VerbTheme, VerbKind::Selection},
    {"scenario", VerbScenario, VerbKind::Setting},
    {"park", VerbPark, VerbKind::Setting},
    {"details", VerbDetails, VerbKind::Setting},
    {"money", VerbMoney, VerbKind::Setting},
    {"no-money", VerbNoMoney, VerbKind::Setting},
    {"entry-fee", VerbEntryFee, VerbKind::Setting},
    {"climate", VerbClimate, VerbKind::Setting},
    {"objective", VerbObjective, VerbKind::Setting},
    {"invented", VerbInvented, VerbKind::Setting},
    {"terrain", VerbTerrain, VerbKind::Shaping},
    {"water-level", VerbWaterLevel, VerbKind::Shaping},
    {"water-bed", VerbWaterBed, VerbKind::Shaping},
    {"mere", VerbMere, VerbKind::Shaping},
    {"river", VerbRiver, VerbKind::Shaping},
    {"sea", VerbSea, VerbKind::Shaping},
    {"plateau", VerbPlateau, VerbKind::Shaping},
    {"level", VerbLevel, VerbKind::Shaping},
    {"gate", VerbGate, VerbKind::Building},
    {"land-rights", VerbLandRights, VerbKind::Building},
    {"raise", VerbRaise, VerbKind::Building},
    {"lower", VerbLower, VerbKind::Building},
    {"hill", VerbHill, VerbKind::Building},
    {"lake", VerbLake, VerbKind::Building},
    {"park-entrance", VerbParkEntrance, VerbKind::Building},
    {"spawn", VerbSpawn, VerbKind::Building},
    {"view", VerbView, VerbKind::Building},
    {"path", VerbPath, VerbKind::Building},
    {"queue", VerbQueue, VerbKind::Building},
    {"bridge", VerbBridge, VerbKind::Building},
    {"walk", VerbWalk, VerbKind::Building},
    {"scenery", VerbScenery, VerbKind::Building},
    {"wall", VerbWall, VerbKind::Building},
    {"woods", VerbWoods, VerbKind::Building},
    {"garden", VerbGarden, VerbKind::Building},
    {"waterside", VerbWaterside, VerbKind::Building},
    {"ride", VerbRide, VerbKind::Building},
    {"street", VerbStreet, VerbKind::Building},
    {"attractions", VerbAttractions, VerbKind::Building},
    {"track", VerbTrack, VerbKind::Building},
    {"more", VerbMore, VerbKind::Building},
    {"place", VerbPlace, VerbKind::Building},
    {"maze", VerbMaze, VerbKind::Building},
    {"ride-entrance", VerbRideEntrance, VerbKind::Building},
    {"ride-exit", VerbRideExit, VerbKind::Building},
    {"price", VerbPrice, VerbKind::Building},
    {"open", VerbOpen, VerbKind::Building},
    {"test", VerbTest, VerbKind::Building},
    {"staff", VerbStaff, VerbKind::Building},
    {"run", VerbRun, VerbKind::Building},
};

// One statement: the object selection ends at the first statement that is
// not one of it; the land is laid at the first that builds; nothing but
// opening rides and hiring staff follows a run.
bool RunStatement(Builder& b, bool* atSelection)
{
    const ScriptLine& line = *b.line;
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (line.verb == v.name)
            verb = &v;
    if (verb == nullptr)
        return b.Fail("unknown statement");
    if (verb->kind == VerbKind::Selection)
        return *atSelection ? verb->handler(b) : b.Fail("objects are selected before anything is built");
    if (*atSelection) {
        *atSelection = false;
        if (!EditorStep(b, kEditorStepLandscape, "object selection"))
            return false;
    }
    if (b.editorDone && verb->handler != VerbOpen && verb->handler != VerbStaff && verb->handler != VerbRun)
        return b.Fail("the park is built before it runs: only \"open\", \"staff\" and \"run\" follow a run");
    if (verb->kind == VerbKind::Shaping && b.landLaid)
        return b.Fail("the land is shaped before anything is built on it");
    if (verb->kind == VerbKind::Building && verb->handler != VerbGate && !LayLand(b))
        return false;
    return verb->handler(b);
}

// A new scenario of the editor, started as if no park had been built before
// it in this run: the same script then gives the same park, and the same
// bytes, whatever was built before it. A fixed random start and tick count
// (guests and rides look at the tick counter, which a new scenario leaves
// running), and no admissions (a new scenario keeps the last park's, and
// the first of them numbers the guests who come). A new scenario frees the
// ride records and the animations, ends the research list at its markers
// and takes the texts as typed, over the last park's: the bytes it leaves
// behind those, and the park value and guest limit the last park's rides
// gave, would go into the file as they were.
void StartCleanPark()
{
    ParkBlock& park = g_ParkState.park;
    std::fill(std::begin(park.researchList), std::end(park.researchList), ResearchItem{});
    std::memset(static_cast<void*>(park.rides), 0, sizeof park.rides);
    std::memset(static_cast<void*>(park.measurements), 0, sizeof park.measurements);
    std::memset(static_cast<void*>(park.mapAnimations), 0, sizeof park.mapAnimations);
    g_ParkState.suggestedGuestMaximum = 0;
    g_ParkState.parkValue = 0;
    g_aRandomState[0] = 0x51A7E5u;
    g_aRandomState[1] = 0x0B0E5Eu;
    EditorStartNewScenario();
    std::memset(g_ScenarioInfo.name, 0, sizeof g_ScenarioInfo.name);
    std::memset(g_ScenarioInfo.details, 0, sizeof g_ScenarioInfo.details);
    g_uGameTicks = 0;
    g_ParkState.guestTotals[0] = 0;
    g_ParkState.guestTotals[1] = 0;
}

} // namespace

bool ParkAddAttractions(const std::vector<std::string>& objects, std::string* error)
{
    const ParkScript script = {"attractions", {{1, "attractions", objects}}};
    Builder b(script);
    b.line = &script.lines[0];
    b.landLaid = true;
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    b.gate = static_cast<uint16_t>(gates.x[0]) != 0x8000;
    b.gateX = gates.x[0] / kMapTileUnits;
    b.gateY = gates.y[0] / kMapTileUnits;
    b.gateDirection = gates.direction[0];
    if (VerbAttractions(b))
        return true;
    *error = b.error;
    return false;
}

bool ParkAddStatements(const ParkScript& script, std::string* error)
{
    Builder b(script);
    b.landLaid = true;
    b.editorDone = true;
    for (const ScriptLine& line : script.lines) {
        b.line = &line;
        const Verb* verb = nullptr;
        for (const Verb& v : kVerbs)
            if (line.verb == v.name)
                verb = &v;
        // A started park has its gate, its settings and its land: what a
        // player adds to it is built on that, and runs with the game.
        const bool added = verb != nullptr && verb->kind == VerbKind::Building && verb->handler != VerbGate &&
                           verb->handler != VerbParkEntrance && verb->handler != VerbSpawn &&
                           verb->handler != VerbLandRights && verb->handler != VerbRun && verb->handler != VerbView;
        if (!added ? b.Fail("not a statement a started park takes") : !verb->handler(b)) {
            *error = b.error;
            return false;
        }
    }
    return true;
}

bool ParkBuild(const ParkScript& script, ParkBuildOutput* output, std::string* error, const ParkRunDone& runDone)
{
    Builder b(script);
    b.runDone = &runDone;
    StartCleanPark();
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
    if (!LayLand(b) || !LayAvenueHead(b) || !FinishEditor(b)) {
        *error = b.error;
        return false;
    }
    *output = b.output;
    return true;
}

bool ParkSave(const ParkBuildOutput& output, std::string* error)
{
    // The writer keeps the zoom of the main view as the game's views hold it.
    ViewportSet views(1, kViewWidth, kViewHeight, kViewWidth, kViewHeight);
    views.Open(0, true);
    views.SetZoom(0, output.viewZoom, 0);
    ViewportSet* const previous = g_pViewportSet;
    g_pViewportSet = &views;
    const bool saved = ToolCoreSaveScenario(output.savedName, error);
    g_pViewportSet = previous;
    return saved;
}

std::vector<ParkWalkTile> ParkWalkTiles()
{
    std::vector<ParkWalkTile> walked;
    const ParkEntranceTable& gates = g_ParkState.park.parkEntrances;
    if (static_cast<uint16_t>(gates.x[0]) == 0x8000)
        return walked;
    const int inward = (gates.direction[0] + 2) & 3;
    const int32_t gx = gates.x[0] + kMapDirectionStepX[inward];
    const int32_t gy = gates.y[0] + kMapDirectionStepY[inward];
    const auto pathAt = [](int32_t x, int32_t y, int edge, int height) -> const MapElement* {
        return MapTileFind(x, y, [edge, height](const MapElement& m) {
            return !m.IsPreview() && m.GetType() == MapElementType::Footpath &&
                   (edge < 0 || ((PathEdges(m) >> edge & 1) != 0 && PathEdgeHeight(m, edge) == height));
        });
    };
    const MapElement* first = MapTileFind(gx, gy, [&](const MapElement& m) {
        return !m.IsPreview() && m.GetType() == MapElementType::Footpath &&
               std::abs(m.baseHeight - gates.z[0] / 8) <= 2;
    });
    if (first == nullptr)
        return walked;
    std::set<std::pair<int32_t, int32_t>> seen = {{gx, gy}};
    walked.push_back({{gx, gy}, first});
    for (size_t next = 0; next < walked.size(); ++next) {
        const std::pair<int32_t, int32_t> at = walked[next].first;
        const MapElement* const path = walked[next].second;
        for (int d = 0; d < 4; ++d) {
            if ((PathEdges(*path) >> d & 1) == 0)
                continue;
            const int32_t nx = at.first + kMapDirectionStepX[d], ny = at.second + kMapDirectionStepY[d];
            if (!MapIsOnGrid(nx, ny) || seen.count({nx, ny}) != 0)
                continue;
            if (const MapElement* step = pathAt(nx, ny, d ^ 2, PathEdgeHeight(*path, d)); step != nullptr) {
                seen.insert({nx, ny});
                walked.push_back({{nx, ny}, step});
            }
        }
    }
    return walked;
}

int ParkWalkFromGate() { return static_cast<int>(ParkWalkTiles().size()); }

bool ParkTrackPiece(const std::string& name, int* trackType, bool* lift)
{
    *lift = name.ends_with("+lift");
    const std::string bare = *lift ? name.substr(0, name.size() - 5) : name;
    for (const PieceName& p : kPieceNames)
        if (bare == p.name) {
            *trackType = p.trackType;
            return true;
        }
    return false;
}

std::string ParkObjectiveInWords(const ScenarioInfo& info)
{
    char text[256];
    std::unique_ptr<LengthWriter> writer;
    if (g_pHudManagerInterface == nullptr)
        writer = std::make_unique<LengthWriter>(); // g_pHudManagerInterface while it lives
    ScenarioObjectiveFormat(info, text, sizeof text);
    return text;
}
