// Builds a park from its script the way a player and a scenario maker would:
// the scenario editor's steps, tools and options for the land rights, the
// park entrance, the guest spawn and the objective; the game commands for the
// land, water, paths, rides, track, scenery and staff; then the park runs for
// the ticks the script asks (trains test, guests arrive) and is saved as a
// finished scenario with the core's own writer. The core must be started
// (tools/tool_core.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/parkgen/park_script.h"

struct MapElement;
struct ScenarioInfo;

struct ParkBuildOutput {
    std::string fileName;           // what the script names it: "Name.sc6" or "Name.sea"
    std::string savedName;          // the scenario file written into the documents folder
    int viewZoom = 1;               // the zoom the park opens at: 0 nearest, 3 furthest
};

// Asked once a second of a run's park time; true ends the run there (a test
// that has seen what it waits for need not run the script's every tick).
using ParkRunDone = std::function<bool()>;

// Builds the park of the script into the running core; false with
// "script:line: reason" when a statement is wrong or the core refused it.
bool ParkBuild(const ParkScript& script, ParkBuildOutput* output, std::string* error,
               const ParkRunDone& runDone = nullptr);
// Flat rides, stalls and facilities of the named ride objects (eight-character
// names) built in the running park along the avenue of its first gate and
// opened, as the script's "attractions" lays them: a player's first build in
// a started scenario. False with the reason when one finds no plot.
bool ParkAddAttractions(const std::vector<std::string>& objects, std::string* error);
// The script's building statements (a ride and its track or pieces, its
// entrance, exit, queue and paths, its price, test and opening, land shaped
// for it) run in the running park, as a player adds a ride to a started
// scenario. False with "script:line: reason" when one is wrong or refused;
// what the statements before it built stays.
bool ParkAddStatements(const ParkScript& script, std::string* error);
// Saves the built park as a finished scenario into the documents folder.
bool ParkSave(const ParkBuildOutput& output, std::string* error);

// The objective of a scenario in the words the game's lists state it in, its
// lengths written as the HUD writes them (the details end with it).
std::string ParkObjectiveInWords(const ScenarioInfo& info);

// The track type of a piece a script lays by name ("up", "left-large"; "+lift"
// after the name puts a chain lift on it); false for a name it does not know.
bool ParkTrackPiece(const std::string& name, int* trackType, bool* lift);

// The footpath tiles a guest can walk to from the first gate's inner tile
// along joined path edges, nearest first: each tile's map point (its corner)
// with the path walked there. Valid until the map changes.
using ParkWalkTile = std::pair<std::pair<int32_t, int32_t>, const MapElement*>;
std::vector<ParkWalkTile> ParkWalkTiles();
// How many they are.
int ParkWalkFromGate();
