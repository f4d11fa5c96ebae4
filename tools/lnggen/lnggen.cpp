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
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tools/lnggen/lng_writer.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes beside the destination and renames into place, so that a failed
// run never leaves half a file where the game looks for one.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace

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
    if (!ReadWholeFile(textsPath, textsContent)) {
        std::fprintf(stderr, "lnggen: cannot read %s\n", textsPath.c_str());
        return 1;
    }
    if (!ReadWholeFile(namesPath, namesContent)) {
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
    for (const char* fileName : lng::kLanguageFileNames) {
        if (!WriteFileAtomically(outDir / fileName, file)) {
            std::fprintf(stderr, "lnggen: cannot write %s\n", (outDir / fileName).c_str());
            return 1;
        }
    }
    return 0;
}
