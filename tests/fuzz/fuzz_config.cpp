// Feeds arbitrary bytes to the options reader as "config.dat".
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "core/base/config.h"
#include "fuzz_env.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_ConfigPath = FuzzCoreSetUp("config").docs / kConfigFileName;
    FuzzWriteFile(s_ConfigPath, data, size);
    ConfigLoad();
    RenderFlagsGet();
    return 0;
}
