// Feeds arbitrary bytes to uigen's source readers: the first byte picks the
// reader (0 the UI region layout, 1 the font glyph layout, 2 the HUD texts),
// the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/uigen/uigen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string error;
    switch (data[0] % 3) {
    case 0: {
        std::vector<uigen::RegionRole> roles;
        uigen::ParseRegionLayout(content, "fuzz", roles, error);
        break;
    }
    case 1: {
        std::vector<uigen::FontGlyph> glyphs;
        uigen::ParseGlyphLayout(content, "fuzz", glyphs, error);
        break;
    }
    default: {
        std::string table;
        uigen::BuildTextTable(content, "fuzz", table, error);
        break;
    }
    }
    return 0;
}
