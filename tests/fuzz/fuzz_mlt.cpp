// Feeds arbitrary bytes to the text-table reader, then looks up the keys it
// may have stored and a few it has not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Shared/BrannicEngine2/DataTypes/DataMLT.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEngineQuiet();
    DataMLT table;
    table.Parse(reinterpret_cast<const char*>(data), size);
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int i = 0; i < 16 && start < text.size(); ++i) {
        const size_t end = text.find_first_of("|\r\n", start);
        const std::string key = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        table.GetText(key.c_str());
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    table.GetText("HUD_NONE");
    return 0;
}
