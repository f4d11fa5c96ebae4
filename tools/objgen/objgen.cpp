// objgen: compiles object definitions (JSON) into object files.
//   objgen OUTPUT_FOLDER DEFINITION.json...
// Each definition's file name must be its object's name, so that the build
// knows every output file in advance; the output is "<name in lower case>.pob".
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "draw/draw_seam.h"
#include "tools/objgen/object_compiler.h"
#include "tools/tool_files.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: objgen OUTPUT_FOLDER DEFINITION.json...\n");
        return 2;
    }
    DrawSeamFill(); // the game's checks of an object's images are the drawing core's
    const std::filesystem::path folder = argv[1];
    std::set<std::string> written;
    for (int i = 2; i < argc; i++) {
        const std::filesystem::path source = argv[i];
        CompiledObject object;
        std::string error;
        if (!ObjectCompileFile(source.string(), &object, &error)) {
            std::fprintf(stderr, "objgen: %s: %s\n", source.c_str(), error.c_str());
            return 1;
        }
        const std::string name = ObjectFileName(object.header);
        std::string stem = source.stem().string();
        for (char& c : stem)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (stem + ".pob" != name) {
            std::fprintf(stderr, "objgen: %s: the file must be named after the object (%s)\n", source.c_str(),
                         name.c_str());
            return 1;
        }
        if (!written.insert(name).second) {
            std::fprintf(stderr, "objgen: %s: a second object named %s\n", source.c_str(), name.c_str());
            return 1;
        }
        if (!ToolFileWrite((folder / name).string(), ObjectFileBytes(object))) {
            std::fprintf(stderr, "objgen: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
