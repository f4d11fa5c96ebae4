// Feeds arbitrary names to the import of handed-over files: the input is the
// name of a file another program hands the game (any bytes but "/" and the
// zero byte, which no file name holds: those become "_"). The file is copied
// into the documents folder under its import name, then the game's import
// scan, check and move name it cleanly: every name it proposes or gives stays
// one entry of the documents folder, and nothing lands anywhere else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/base/file_system.h"
#include "fuzz_env.h"
#include "hud/facade/TarnelInterface.h"
#include "platform/linux/LinuxImport.h"

namespace {
namespace fs = std::filesystem;

constexpr size_t kNameMax = 255;     // the longest name a Linux folder holds
constexpr int kImportsMax = 4;

struct Folders {
    fs::path root;
    fs::path data;
    fs::path docs;
    fs::path incoming;
};

const Folders& SetUpOnce()
{
    static const Folders s_Folders = [] {
        const FuzzFolders made = FuzzCoreSetUp("import-names", true);
        Folders folders{made.docs.parent_path(), made.data, made.docs, made.docs.parent_path() / "incoming"};
        fs::create_directories(folders.incoming);
        TarnelInterface::Create();
        return folders;
    }();
    return s_Folders;
}

// Nothing went past the documents folder: the folder above holds its three
// folders only, and the game data folder stays empty.
void CheckNothingElsewhere(const Folders& folders)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.root))
        if (entry.path() != folders.data && entry.path() != folders.docs && entry.path() != folders.incoming)
            std::abort();
    if (!fs::is_empty(folders.data))
        std::abort();
}

void EmptyFolder(const fs::path& folder)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        fs::remove_all(entry.path(), error);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Folders& folders = SetUpOnce();
    if (size == 0 || size > kNameMax)
        return 0;
    std::string name(reinterpret_cast<const char*>(data), size);
    for (char& c : name)
        if (c == '/' || c == '\0')
            c = '_';
    if (name == "." || name == "..")
        return 0;
    EmptyFolder(folders.docs);
    EmptyFolder(folders.incoming);
    const fs::path handed = folders.incoming / name;
    FuzzWriteFile(handed, data, size);

    const std::string copy = LinuxImportFile(handed.string(), folders.docs.string());
    if (!copy.empty() && (fs::path(copy).parent_path() != folders.docs || !fs::is_regular_file(copy)))
        std::abort();

    TarnelInterface& facade = *g_pTarnelInterface;
    ImportStatus status{};
    facade.ScanImportFiles(&status);
    for (int import = 0; import < kImportsMax && status.status == kImportWaiting; ++import) {
        if (!FileNameIsSafe(status.proposedName) && status.proposedName[0] != '\0')
            std::abort();
        facade.CheckImportName(&status, status.proposedName);
        facade.AcceptImportFile(&status);
    }
    CheckNothingElsewhere(folders);
    return 0;
}
