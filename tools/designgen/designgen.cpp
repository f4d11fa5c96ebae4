// designgen: makes the track designs that come with the game, in the track
// designer of the core itself.
//   designgen DATA_FOLDER
// Reads the object files and "English.lng" of the data folder and writes the
// built-in designs (".td6") into it. The same folder gives the same bytes.
#include <cstdio>
#include <string>

#include "core/sim/editor.h"
#include "tools/designgen/designs.h"
#include "tools/tool_core.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: designgen DATA_FOLDER\n");
        return 2;
    }
    ToolCore core(argv[1], "designgen");
    std::string error;
    if (!core.Start(&error)) {
        std::fprintf(stderr, "designgen: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    for (const BuiltInDesign& design : BuiltInDesigns()) {
        if (!DesignBuildInDesigner(design, &error) || !core.Publish(design.fileName, design.fileName, &error)) {
            std::fprintf(stderr, "designgen: %s: %s\n", design.fileName, error.c_str());
            status = 1;
        }
    }
    EditorEnd();
    return status;
}
