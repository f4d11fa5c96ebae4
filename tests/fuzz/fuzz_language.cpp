// Feeds arbitrary bytes to the language loader as "English.lng", then
// formats a few texts and names from whatever it accepted.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "core/text/text.h"
#include "core/text/text_format.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_LanguagePath = FuzzCoreSetUp("language").data / "English.lng";
    FuzzWriteFile(s_LanguagePath, data, size);
    LanguageUnload();
    LanguageLoad();
    // Every text with arguments taken from the input itself, and some names.
    for (size_t i = 0; i < sizeof g_aTextArgs.bytes; ++i)
        g_aTextArgs.bytes[i] = i < size ? data[i] : 0;
    char buffer[256];
    for (int id = 0; id < kLanguageTextCount; id += 7)
        TextFormatToBuffer(buffer, sizeof buffer, static_cast<uint16_t>(id), nullptr);
    TextFormatToBuffer(buffer, sizeof buffer, 0xA000 + static_cast<uint16_t>(size & 0x1FFF), nullptr);
    return 0;
}
