// Command-line parsing: long options with separate values, one file argument.
#include "platform/linux/LinuxOptions.h"

#include <charconv>
#include <cstring>

#include "core/sim/tick.h"

namespace {
// Accepts a whole non-negative decimal number and nothing around it. "12x" fails because parsing
// stops before the end, "" has no digits, and 99999999999 is out of an int's range. "-5" parses
// and is refused by the last test, with value already overwritten, so callers must give up on
// false.
bool ParseCount(const char* text, int& value)
{
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}
} // namespace

const char* LinuxOptionsUsage()
{
    // Written by hand beside the comparisons in LinuxOptionsParse(); a new option needs an entry
    // in both.
    return "usage: quarnby [options] [FILE.sv6|FILE.sc6|SCENARIO]\n"
           "  SCENARIO            a built-in scenario by its name, such as \"Quarnby Common\"\n"
           "                      (without a file the game starts in its title park)\n"
           "  --help              show this text\n"
           "  --version           print the version\n"
           "  --headless          run without a window\n"
           "  --verbose           the developer's log lines on stderr too (always in quarnby.log\n"
           "                      of the documents folder)\n"
           "  --data DIR          game data folder (default: the build's data folder)\n"
           "  --docs DIR          documents folder for saves and settings\n"
           "  --frames N          run N frames, then exit (headless: 200 by default)\n"
           "  --speed N           game speed 0-3 (default 0)\n"
           "  --save FILE.sv6     save the park when done\n"
           "  --screenshot FILE   write a picture of the park view when done\n"
           "  --input FILE        in a window: keys, clicks and pictures by frame, from a script\n";
}

// Stops at the first bad argument, with the options before it already stored. An option given
// twice keeps its last value, and one not given keeps the default from the struct.
bool LinuxOptionsParse(int argc, const char* const* argv, LinuxOptions& options)
{
    // Takes i by reference and steps it onto the value, so that the loop's own ++i then passes it.
    // With "--frames" at 1 and "60" at 2 it returns argv[2] and leaves i at 2; the loop goes on at
    // 3. A value may begin with "-": "--speed -1" gets through here and is refused by
    // ParseCount().
    auto needValue = [&](int& i, const char* name) -> const char* {
        if (i + 1 >= argc) {
            options.error = std::string(name) + " needs a value";
            return nullptr;
        }
        // An empty value (--save "") would otherwise be skipped without a word.
        if (argv[i + 1][0] == '\0') {
            options.error = std::string(name) + " needs a value that is not empty";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const char* value = nullptr;
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            // Parsing goes on after --help, so a bad argument further along still makes the call
            // fail.
            options.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            options.version = true;
        } else if (std::strcmp(arg, "--headless") == 0) {
            options.headless = true;
        } else if (std::strcmp(arg, "--verbose") == 0) {
            options.verbose = true;
        } else if (std::strcmp(arg, "--data") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            options.dataFolder = value;
        } else if (std::strcmp(arg, "--docs") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            options.docsFolder = value;
        } else if (std::strcmp(arg, "--frames") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            // 0 is accepted but -1 is not, so a frames value of -1 can only mean that the option
            // was not given.
            if (!ParseCount(value, options.frames)) {
                options.error = "--frames takes a whole number";
                return false;
            }
        } else if (std::strcmp(arg, "--speed") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            // The limit comes from the simulation, while the message and the usage text spell the
            // range out; they have to change together.
            if (!ParseCount(value, options.speed) || options.speed >= kGameSpeedCount) {
                options.error = "--speed takes 0, 1, 2 or 3";
                return false;
            }
        } else if (std::strcmp(arg, "--save") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            options.save = value;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            options.screenshot = value;
        } else if (std::strcmp(arg, "--input") == 0) {
            if ((value = needValue(i, arg)) == nullptr) return false;
            options.inputScript = value;
        } else if (arg[0] == '-' && arg[1] != '\0') {
            // A lone "-" is not treated as an option and goes on to the file branch.
            options.error = std::string("unknown option ") + arg;
            return false;
        } else if (options.openFile.empty()) {
            options.openFile = arg;
        } else {
            // A scenario name with a space has to be quoted: Quarnby Common without quotes arrives
            // as two arguments, and the second ends here.
            options.error = "only one file can be opened";
            return false;
        }
    }
    return true;
}
