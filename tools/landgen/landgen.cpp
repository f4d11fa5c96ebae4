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
    ToolCore core("landgen", argv[1], 0x51A7E5u, 0x0B0E5Eu); // a fixed start: the same landscape every time
    if (!core.Started())
        return 1;
    std::string error;
    if (!LandscapeBuildThroughEditor(kLandscapeFileName, &error)) {
        std::fprintf(stderr, "landgen: %s: %s\n", kLandscapeFileName, error.c_str());
        return 1;
    }
    return core.Publish(kLandscapeFileName) ? 0 : 1;
}
