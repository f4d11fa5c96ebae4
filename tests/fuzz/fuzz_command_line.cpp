// Feeds arbitrary command lines to the option parser: the input's bytes are
// the arguments after the program's name, each ended by a zero byte. What it
// accepts is a command line a run can act on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/base/game_clock.h"
#include "platform/linux/HeadlessRunner.h"
#include "platform/linux/LinuxOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> words(1, "quarnby");
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty())
        words.push_back(word);
    std::vector<const char*> argv;
    for (const std::string& w : words)
        argv.push_back(w.c_str());
    argv.push_back(nullptr); // as the system hands it over

    LinuxOptions options;
    const bool ok = LinuxOptionsParse(static_cast<int>(words.size()), argv.data(), options);
    if (ok != options.error.empty())
        std::abort();
    if (!ok)
        return 0;
    if (options.speed < 0 || options.speed >= kGameSpeedCount || options.frames < -1)
        std::abort();
    if (!options.openFile.empty())
        LinuxOpensDirectly(options.openFile);
    return 0;
}
