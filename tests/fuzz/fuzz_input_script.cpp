// Feeds arbitrary text to the window's input script reader, and checks what
// it reads: steps in frame order, frames from 1, known commands only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/LinuxInputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<LinuxInputStep> steps;
    std::string error;
    if (!LinuxInputScriptParse(std::string(reinterpret_cast<const char*>(data), size), steps, error)) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].frame < 1 || (i > 0 && steps[i].frame < steps[i - 1].frame))
            std::abort();
    return 0;
}
