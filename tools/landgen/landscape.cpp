// Builds a scenario through the scenario editor's own path, step by step.
#include "tools/landgen/landscape.h"

#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/files/park_file_save.h"
#include "core/sim/editor.h"
#include "core/sim/editor_tools.h"
#include "core/sim/game_modes.h"
#include "draw/paint_session.h"
#include "tools/tool_core.h"

namespace {

constexpr int kLandHeight = 14;          // new land
constexpr int kEntranceTileX = 40;       // the entrance faces -x, towards the map's edge
constexpr int kEntranceTileY = 75;
constexpr int kParkFirstTile = 41;       // the park: a square east of the entrance
constexpr int kParkLastTile = 110;
constexpr int kRightsSquare = 10;        // tiles per application of the land-rights tool
constexpr int kSpawnTileX = 1;      // the first tile inside the edge ring
constexpr int kKindOwned = 1;            // land-rights kind: owned land

bool Refused(std::string* error, const char* what)
{
    *error = std::string(what) + ": " + g_EditorState.errorText;
    return false;
}

bool Command(int command, int tx, int ty, int a, int b)
{
    return GameCommandExecute(command, tx * 32, ty * 32, kCommandFlagApply, a, b, 0, 0) != g_iMoneyFail;
}

} // namespace

bool LandscapeBuildThroughEditor(const char* fileName, std::string* error)
{
    EditorStartNewScenario();

    // Object selection: the editor's defaults.
    EditorGoToStep(kEditorStepLandscape);
    if (g_EditorState.step != kEditorStepLandscape)
        return Refused(error, "object selection");

    // The park's land, square by square with the land-rights tool.
    EditorLandRightsToolStart();
    EditorLandRightsSetKind(kKindOwned);
    for (int ty = kParkFirstTile; ty <= kParkLastTile; ty += kRightsSquare)
        for (int tx = kParkFirstTile; tx <= kParkLastTile; tx += kRightsSquare) {
            EditorLandRightsToolSetArea(tx * 32, ty * 32, kRightsSquare);
            EditorLandRightsApply();
        }
    EditorLandRightsToolEnd();

    // The park entrance with its ghost, then placed.
    EditorEntranceToolStart();
    // The tool turns the view's direction into the map's: facing -x in any view.
    EditorEntranceToolPlaceGhost(kEntranceTileX * 32, kEntranceTileY * 32, g_uViewRotation & 3);
    EditorEntrancePlace();
    EditorEntranceToolEnd();
    if (g_EditorState.result == 0)
        return Refused(error, "park entrance");

    // A footpath from the map's edge through the entrance into the park.
    for (int tx = kSpawnTileX; tx < kEntranceTileX; ++tx)
        if (!Command(kCommandPlaceFootpath, tx, kEntranceTileY, kLandHeight, 0)) {
            *error = "footpath refused, message " + std::to_string(g_uErrorMessageId);
            return false;
        }
    for (int tx = kEntranceTileX + 1; tx <= kEntranceTileX + 12; ++tx)
        Command(kCommandPlaceFootpath, tx, kEntranceTileY, kLandHeight, 0);

    // Guests arrive at the path's outer end, walking towards the park.
    EditorSpawnToolStart();
    EditorSpawnToolGhost(kSpawnTileX * 32, kEntranceTileY * 32, kLandHeight * 8, 2);
    EditorSpawnPlace();
    EditorSpawnToolEnd();

    // Landscape check, invention list, options, objective.
    EditorGoToStep(kEditorStepObjective);
    if (g_EditorState.step != kEditorStepObjective)
        return Refused(error, "landscape");
    EditorSetOptionValue(kEditorOptionCash, 50000);
    EditorSetOptionValue(kEditorOptionLoan, 100000);
    EditorSetOptionValue(kEditorOptionMaximumLoan, 200000);
    EditorSetText(kEditorOptionParkName, "Willowmere Park");
    EditorSetText(kEditorOptionScenarioName, "Willowmere Flats");
    EditorSetText(kEditorOptionDetails, "A quiet meadow by the lake road: bring 1,500 guests by the end of year 3.");
    EditorGoToStep(kEditorStepSave);
    if (g_EditorState.step != kEditorStepSave)
        return Refused(error, "objective");

    return ToolCoreSaveScenario(fileName, error);
}
