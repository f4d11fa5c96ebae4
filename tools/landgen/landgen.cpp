// landgen: makes the landscapes that come with the game, through the scenario
// editor of the core itself.
//   landgen DATA_FOLDER
// Reads the object files and "English.lng" of the data folder and writes
// "Willowmere Flats.sc6" into it. The same folder gives the same bytes.
#include <cstdio>
#include <string>

#include "tools/landgen/landscape.h"
#include "tools/tool_core.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: landgen DATA_FOLDER\n");
        return 2;
    }
    ToolCore core(argv[1], "landgen");
    std::string error;
    if (!core.Start(&error)) {
        std::fprintf(stderr, "landgen: %s\n", error.c_str());
        return 1;
    }
    if (!LandscapeBuildThroughEditor(kLandscapeFileName, &error) ||
        !core.Publish(kLandscapeFileName, kLandscapeFileName, &error)) {
        std::fprintf(stderr, "landgen: %s: %s\n", kLandscapeFileName, error.c_str());
        return 1;
    }
    return 0;
}
