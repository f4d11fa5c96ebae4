// Feeds arbitrary store folders to the reader of the cloud folder: the input
// is a list of entries, each a byte that picks where it goes, a name and its
// bytes, laid out in the store as a document, a placeholder of a document not
// yet here, or a version of a document in conflict. The cloud manager loads
// the game's documents from it, saves one, rescans and resolves the
// conflicts; whatever the store holds, every file it reports lies in the
// store, and nothing is written outside the store and the documents folder.
//
// Entry: kind (byte: 0 document, 1 placeholder, 2 version of the document of
// the entry before), name length (byte, at most 40), the name (any bytes but
// "/" and the zero byte, which become "_"), content length (byte), content.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_env.h"
#include "platform/linux/CloudManagerLinux.h"

namespace {
namespace fs = std::filesystem;

constexpr size_t kNameMax = 40;
constexpr int kEntriesMax = 24;
constexpr int kUpdates = 4;

struct Folders {
    fs::path root;
    fs::path store;
    fs::path docs;
};

// Every file the manager names lies in the store or the documents folder.
bool Within(const char* path, const fs::path& folder)
{
    if (path == nullptr)
        return true;
    const std::string text = fs::path(path).lexically_normal().string();
    const std::string base = folder.string() + "/";
    return text.compare(0, base.size(), base) == 0;
}

class CheckedCloud : public CloudManagerLinux {
public:
    CheckedCloud(const Folders& folders) : CloudManagerLinux(folders.store.string()), m_Folders(folders) {}
    void OnDidLoadFromCloud(const char* fileName, const char* path) override
    {
        Check(path);
        CloudManagerLinux::OnDidLoadFromCloud(fileName, path);
    }
    void OnDidSaveToCloud(const char* fileName, const char* path) override
    {
        Check(path);
        CloudManagerLinux::OnDidSaveToCloud(fileName, path);
    }
    void OnDidAddConflict(const CloudConflictFileSet& set) override
    {
        for (const CloudConflictVersion& version : set.versions)
            Check(version.path);
        CloudManagerLinux::OnDidAddConflict(set);
    }

private:
    void Check(const char* path) const
    {
        if (!Within(path, m_Folders.store))
            std::abort();
    }
    const Folders& m_Folders;
};

const Folders& SetUpOnce()
{
    static const Folders s_Folders = [] {
        const FuzzFolders made = FuzzFoldersMake("cloud-folder");
        FuzzQuietLog();
        Folders folders{made.docs, made.docs / "store", made.docs / "docs"};
        fs::create_directories(folders.docs);
        return folders;
    }();
    return s_Folders;
}

std::string NameOf(const uint8_t* bytes, size_t length)
{
    std::string name(reinterpret_cast<const char*>(bytes), length);
    for (char& c : name)
        if (c == '/' || c == '\0')
            c = '_';
    return name;
}

void Write(const fs::path& path, const uint8_t* bytes, size_t length)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    FuzzWriteFile(path, bytes, length);
}

void AddName(CloudFiles& files, const std::string& path)
{
    if (files.count >= kCloudFilesMax || path.size() >= kCloudNameSize)
        return;
    std::snprintf(files.names[files.count], kCloudNameSize, "%s", path.c_str());
    ++files.count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Folders& folders = SetUpOnce();
    std::error_code error;
    fs::remove_all(folders.store, error);
    fs::remove_all(folders.docs, error);
    fs::create_directories(folders.store / "Documents");
    fs::create_directories(folders.docs);

    // The store as the input lays it out, and the game's documents by the names it holds.
    CloudFiles asked{};
    std::vector<std::string> names;
    std::string last = "cloud.dat";
    size_t at = 0;
    for (int entry = 0; entry < kEntriesMax && at + 2 <= size; ++entry) {
        const int kind = data[at] % 3;
        const size_t nameLength = std::min<size_t>(data[at + 1] % (kNameMax + 1), size - at - 2);
        std::string name = NameOf(data + at + 2, nameLength);
        at += 2 + nameLength;
        const size_t contentLength = at < size ? std::min<size_t>(data[at], size - at - 1) : 0;
        const uint8_t* content = data + std::min(at + 1, size);
        at += 1 + contentLength;
        if (name.empty() || name == "." || name == "..")
            continue;
        switch (kind) {
        case 0: Write(folders.store / "Documents" / name, content, contentLength); break;
        case 1: Write(folders.store / "Documents" / ("." + name + ".placeholder"), content, contentLength); break;
        default: Write(folders.store / "Versions" / last / name, content, contentLength); break;
        }
        if (kind != 2) {
            last = name;
            names.push_back(name);
            AddName(asked, (folders.docs / name).string());
        }
    }
    AddName(asked, (folders.docs / "cloud.dat").string());
    Write(folders.docs / "cloud.dat", data, std::min<size_t>(size, 64));

    {
        CheckedCloud cloud(folders);
        cloud.SetEnabled(true);
        cloud.LoadFiles(asked);
        for (int update = 0; update < kUpdates; ++update)
            cloud.Update(0.1f);
        CloudFiles saved{};
        AddName(saved, (folders.docs / "cloud.dat").string());
        cloud.SaveFiles(saved);
        for (const std::string& name : names)
            cloud.ResolveConflictsInFile(name.c_str());
        for (int update = 0; update < kUpdates; ++update)
            cloud.Update(0.1f);
    }

    // Nothing beside the store and the documents folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.root))
        if (entry.path() != folders.store && entry.path() != folders.docs)
            std::abort();
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.store))
        if (entry.path().filename() != "Documents" && entry.path().filename() != "Versions")
            std::abort();
    return 0;
}
