// parkgen: makes the title park and the built-in scenarios from their scripts
// (data/parks), through the core's own editor, game commands and writer.
//   parkgen DATA_FOLDER SCRIPT...
// Reads the object files, "English.lng" and the sprite file of the data
// folder (each file carries a picture of its park, drawn as the game draws
// its view, for the selection screen) and writes
// each script's file into it. The same sources give the same bytes, whatever
// scripts share a run: the build runs several at once, each over a few parks
// and in a scratch folder of its own, named for its first script.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/base/config.h"
#include "core/base/draw_seam.h"
#include "core/text/text.h"

#include "tools/parkgen/park_builder.h"
#include "tools/parkgen/park_script.h"
#include "tools/tool_core.h"
#include "tools/tool_files.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: parkgen DATA_FOLDER SCRIPT...\n");
        return 2;
    }
    const std::filesystem::path data(argv[1]);
    ToolCore core(data, "parkgen", data.parent_path() / ("parkgen-" + std::filesystem::path(argv[2]).stem().string()));
    std::string error;
    if (!core.Start(&error)) {
        std::fprintf(stderr, "parkgen: %s\n", error.c_str());
        return 1;
    }
    // The drawing starts as the game's start-up starts it.
    g_DrawSeam.reset();
    if (g_DrawSeam.loadSpriteFile() == 0) {
        std::fprintf(stderr, "parkgen: %s: the sprite file cannot be read\n", argv[1]);
        return 1;
    }
    g_DrawSeam.buildPaletteMaps();
    // The details state their money in the currency of the game's own language.
    ConfigUnitsForLanguage(kLanguageOfTheGame, nullptr, nullptr, &g_ConfigRecord.currency);
    for (int i = 2; i < argc; ++i) {
        std::string text;
        ParkScript script;
        ParkBuildOutput output;
        if (!ToolFileRead(argv[i], text)) {
            std::fprintf(stderr, "parkgen: %s: cannot be read\n", argv[i]);
            return 1;
        }
        if (!ParkScriptParse(argv[i], text, &script, &error) || !ParkBuild(script, &output, &error) ||
            !ParkSave(output, &error) || !core.Publish(output.savedName, output.fileName, &error)) {
            std::fprintf(stderr, "parkgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
