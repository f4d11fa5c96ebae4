#include "platform/linux/LinuxStartCheck.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "Shared/BrannicEngine2/StringUtil.h"
#include "core/files/scenario_list.h"
#include "platform/linux/LinuxOptions.h"

namespace fs = std::filesystem;

namespace {

// The file that every data folder holds first: the sprite file.
constexpr const char* kDataFolderSign = "g1.dat";
// The kinds of file the game opens or imports: parks, scenarios, designs.
constexpr std::array<std::string_view, 4> kGameFileExtensions = {".sv6", ".sc6", ".sea", ".td6"};
constexpr std::string_view kBuiltinScenarioExtension = ".sea";
// What a run saves: a park, never written under another kind's name.
constexpr std::string_view kSavedParkExtension = ".sv6";

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

std::string LowerExtension(const std::string& name)
{
    std::string extension = fs::path(name).extension().string();
    for (char& c : extension)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return extension;
}

bool HasGameExtension(const std::string& name)
{
    const std::string extension = LowerExtension(name);
    for (std::string_view known : kGameFileExtensions)
        if (extension == known)
            return true;
    return false;
}

// The built-in scenarios the data folder holds, by name, one a line.
std::string ScenarioNamesIn(const std::string& dataFolder)
{
    std::string names;
    for (int i = 0; i < kScenarioTableSize; ++i) {
        const ScenarioTableRow* row = ScenarioTableGet(i);
        if (row == nullptr || !Exists(fs::path(dataFolder) / row->fileName))
            continue;
        std::string_view name = row->fileName;
        name.remove_suffix(kBuiltinScenarioExtension.size());
        names += "  ";
        names += name;
        names += '\n';
    }
    return names;
}

} // namespace

bool LinuxNamesScenario(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && !HasGameExtension(name) && !Exists(name);
}

int LinuxStartCheck(const LinuxOptions& options, bool window, std::FILE* err)
{
    if (!Exists(fs::path(options.dataFolder) / kDataFolderSign)) {
        std::fprintf(err, "quarnby: no game data in %s: build it with \"make game\", or pass --data DIR\n",
                     TextEscapeForTerminal(options.dataFolder).c_str());
        return kStartNoData;
    }
    if (window && !options.save.empty()) {
        std::fprintf(err, "quarnby: --save saves the park of a headless run (add --headless); in a window, save "
                          "from the game's menu\n");
        return kStartRefused;
    }
    // A park written under a picture's or a scenario's name (--save x.png)
    // would be taken for one by whatever opens it.
    if (!options.save.empty() && LowerExtension(options.save) != kSavedParkExtension) {
        std::fprintf(err, "quarnby: --save %s: a park is saved as a .sv6 file (--save FILE.sv6)\n",
                     TextEscapeForTerminal(options.save).c_str());
        return kStartRefused;
    }
    if (LinuxNamesScenario(options.openFile) &&
        ScenarioTableFind((options.openFile + std::string(kBuiltinScenarioExtension)).c_str()) == nullptr) {
        const std::string names = ScenarioNamesIn(options.dataFolder);
        std::fprintf(err, "quarnby: no built-in scenario named \"%s\"; %s\n%s",
                     TextEscapeForTerminal(options.openFile).c_str(),
                     names.empty() ? "the data folder holds none" : "the built-in scenarios are:", names.c_str());
        return kStartRefused;
    }
    return -1;
}
