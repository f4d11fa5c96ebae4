// lnggen: makes the game's language files from the English text source and
// the first-name pool.
//
//   lnggen TEXTS NAMES OUTDIR
//
// Writes English.lng into OUTDIR, and the other languages' files as byte
// copies of it. A malformed source stops the tool with a message naming the
// file and line, and nothing is written.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "tools/lnggen/lng_writer.h"
#include "tools/tool_files.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lnggen TEXTS NAMES OUTDIR\n");
        return 2;
    }
    const std::string textsPath = argv[1];
    const std::string namesPath = argv[2];
    const std::filesystem::path outDir = argv[3];

    std::string textsContent;
    std::string namesContent;
    if (!ToolFileRead(textsPath, textsContent)) {
        std::fprintf(stderr, "lnggen: cannot read %s\n", textsPath.c_str());
        return 1;
    }
    if (!ToolFileRead(namesPath, namesContent)) {
        std::fprintf(stderr, "lnggen: cannot read %s\n", namesPath.c_str());
        return 1;
    }

    std::vector<std::string> texts;
    std::vector<std::string> names;
    std::vector<uint8_t> file;
    std::string error;
    if (!lng::ParseTextSource(textsContent, textsPath, texts, error) ||
        !lng::ParseNameSource(namesContent, namesPath, names, error) ||
        !lng::BuildLanguageFile(texts, names, file, error)) {
        std::fprintf(stderr, "lnggen: %s\n", error.c_str());
        return 1;
    }

    std::error_code dirError;
    std::filesystem::create_directories(outDir, dirError);
    // Only English has a source so far: every language file is a copy of it.
    std::set<std::string> written;
    for (const LanguageName& language : kLanguageNames) {
        if (!written.insert(language.fileName).second)
            continue;
        if (!ToolFileWrite((outDir / language.fileName).string(), file)) {
            std::fprintf(stderr, "lnggen: cannot write %s\n", (outDir / language.fileName).c_str());
            return 1;
        }
    }
    return 0;
}
