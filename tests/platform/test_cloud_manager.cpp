// Cloud documents over a store folder: the manager's file lists, conflict
// collection and events, and the handler's query, downloads, saves, copies
// and conflicts, each answered on a later update.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/CloudManager.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "platform/linux/CloudManagerLinux.h"

namespace fs = std::filesystem;

namespace {
// What one event held, copied out during the callback so that a test can look at it many updates
// later.
struct Seen {
    int type;
    int code;
    std::string fileName;
    std::string path;
    std::vector<double> times;   // a conflict's versions
};

class RecordingCloud : public CloudManagerLinux {
public:
    // The callback is a plain function, so the object travels as its context and Record casts it
    // back. The object must stay at its address while events can come.
    explicit RecordingCloud(const std::string& store) : CloudManagerLinux(store) { SetCallback(&Record, this); }
    static void Record(CloudCallbackInfo* info)
    {
        auto* self = static_cast<RecordingCloud*>(info->callbackContext);
        const CloudEvent& event = *info->event;
        Seen seen{event.type, event.code, event.fileName, event.path, {}};
        // Events that are not about a conflict carry a null pointer here and leave times empty.
        if (event.conflict != nullptr)
            for (const CloudConflictVersion& version : event.conflict->versions)
                seen.times.push_back(version.modificationTime);
        self->seen.push_back(seen);
    }
    std::vector<int> Types() const
    {
        std::vector<int> types;
        for (const Seen& s : seen)
            types.push_back(s.type);
        return types;
    }
    std::vector<Seen> seen;
};

// A missing file reads as an empty text, the same as an empty file.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// the manager looks at it.
void Write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void SetTime(const fs::path& path, time_t seconds)
{
    utimbuf times{seconds, seconds};
    ::utime(path.c_str(), &times);
}

// Builds the manager's fixed list from names. A count of 0 or more replaces the number of names,
// so a test can claim fewer than it wrote; a negative one means all of them. The names must fit
// the list's slots, which is not checked here.
CloudFiles List(const std::vector<std::string>& names, int count = -1)
{
    CloudFiles files{};
    for (size_t i = 0; i < names.size(); ++i)
        std::snprintf(files.names[i], sizeof files.names[i], "%s", names[i].c_str());
    files.count = count >= 0 ? count : static_cast<int>(names.size());
    return files;
}

class CloudTest : public testing::Test {
protected:
    // Each test works in a folder of its own name, emptied first so that nothing of an earlier run
    // is found. Only "local" is made here; the store folder is left to the manager.
    void SetUp() override
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(QUARNBY_TEST_TMP) / "platform" / "cloud" / info->name();
        fs::remove_all(root);
        fs::create_directories(root / "local");
        cloud = std::make_unique<RecordingCloud>((root / "store").string());
    }
    // The manager answers only as it is updated, so the number of frames in a test is part of what
    // it checks.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            cloud->Update(1.0f / 60.0f);
    }
    fs::path Docs() const { return root / "store" / "Documents"; }
    fs::path Local(const std::string& name) const { return root / "local" / name; }

    fs::path root;
    std::unique_ptr<RecordingCloud> cloud;
};
} // namespace

// The count limits the list first, then the first empty name does: "a", "", "c" with a count of 3
// is cut to 1, and a negative count becomes 0.
TEST(CloudFilesTest, TheListIsCutAtItsFirstEmptyName)
{
    struct Case {
        std::vector<std::string> names;
        int count;
        int cut;
    } cases[] = {
        {{"a", "b", "c"}, 3, 3}, {{"a", "", "c"}, 3, 1}, {{"", "b"}, 2, 0},
        {{"a", "b"}, 0, 0},      {{"a", "b"}, 1, 1},     {{"a", "b"}, -4, 0},
    };
    for (const Case& c : cases) {
        CloudFiles files = List(c.names);
        // Set after List, which would read the row's -4 as a wish for all the names.
        files.count = c.count;
        files.CutAtFirstEmpty();
        EXPECT_EQ(files.count, c.cut) << c.count;
    }
}

TEST(CloudConflictTest, VersionsAreKnownByFileAndTime)
{
    CloudManager manager;
    CloudConflictVersion version;
    version.modificationTime = 5.0;
    EXPECT_TRUE(manager.AddConflictVersion("a.bin", version));
    EXPECT_FALSE(manager.AddConflictVersion("a.bin", version));   // that time is known
    EXPECT_TRUE(manager.AddConflictVersion("b.bin", version));    // the same time for another file
    version.modificationTime = 6.0;
    EXPECT_TRUE(manager.AddConflictVersion("a.bin", version));
    ASSERT_EQ(manager.GetConflicts().size(), 2u);
    EXPECT_EQ(manager.GetConflicts()[0].versions.size(), 2u);
    // Nothing is known under this name, so only its length of 80 can be the reason for the
    // refusal.
    EXPECT_FALSE(manager.AddConflictVersion(std::string(80, 'n').c_str(), version));   // refused, not cut
}

// Follows two sets from marking to removal. ResolveConflict marks a set, the next Update takes it
// out, and the event comes once the last set is gone.
TEST(CloudConflictTest, ResolvingEverySetSendsOneEvent)
{
    struct Resolving : CloudManager {
        void ResolveConflictsInFile(const char* name) override { asked.push_back(name); }
        std::vector<std::string> asked;
    } manager;
    std::vector<int> types;
    // A lambda without captures turns into the plain function pointer the callback needs; the
    // vector of types goes along as the context.
    manager.SetCallback([](CloudCallbackInfo* info) { static_cast<std::vector<int>*>(info->callbackContext)->push_back(info->event->type); },
                        &types);
    CloudConflictVersion version;
    manager.AddConflictVersion("a.bin", version);
    manager.AddConflictVersion("b.bin", version);
    // With two sets the valid indexes are 0 and 1, so these are the nearest values outside on
    // either side.
    for (int index : {-1, 2})
        manager.ResolveConflict(index);   // outside the collection: nothing
    manager.Update(0.0f);
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(manager.asked.empty());
    // From here ResolveConflict marks sets without calling ResolveConflictsInFile, which is why
    // asked stays empty.
    manager.SkipPlatformResolve();
    manager.ResolveConflict(0);
    EXPECT_TRUE(manager.asked.empty());   // only marked
    manager.Update(0.0f);
    ASSERT_EQ(manager.GetConflicts().size(), 1u);
    // With a.bin removed, b.bin has moved up to index 0, so the next call resolves index 0 again.
    EXPECT_STREQ(manager.GetConflicts()[0].fileName, "b.bin");
    EXPECT_TRUE(types.empty());
    manager.ResolveConflict(0);
    manager.Update(0.0f);
    // A second update after the collection emptied shows that the event is not repeated.
    manager.Update(0.0f);
    EXPECT_EQ(types, std::vector<int>{CloudEvent_AllConflictsResolved});
    // The skip ended with the collection: the platform is asked again.
    manager.AddConflictVersion("c.bin", version);
    manager.ResolveConflict(0);
    EXPECT_EQ(manager.asked, std::vector<std::string>{"c.bin"});
}

TEST_F(CloudTest, WithoutAStoreNothingIsSupported)
{
    RecordingCloud none("");
    EXPECT_FALSE(none.IsSupported());
    EXPECT_EQ(none.GetPathForFile("a.bin"), "");
    Write(Local("a.bin"), "x");
    none.SaveFiles(List({Local("a.bin").string()}));
    none.LoadFiles(List({"a.bin"}));
    // Updates are run before looking because a save is reported on an update, not by the call;
    // without them an empty list would prove nothing.
    none.Update(0.0f);
    none.Update(0.0f);
    EXPECT_TRUE(none.seen.empty());
    EXPECT_TRUE(cloud->IsSupported());
    // Only the last part of the given path counts: "/x/a.bin" becomes a.bin in the store's
    // Documents folder.
    EXPECT_EQ(cloud->GetPathForFile("/x/a.bin"), (Docs() / "a.bin").string());
    cloud->SetEnabled(true);
    EXPECT_TRUE(cloud->IsEnabled());
}

// A list that starts with an empty name, or whose count is 0, is empty even if a real file stands
// in it. The existing local file makes sure that a save would have worked.
TEST_F(CloudTest, EmptyListsDoNothing)
{
    Write(Local("a.bin"), "x");
    cloud->SaveFiles(List({"", Local("a.bin").string()}));
    cloud->SaveFiles(List({Local("a.bin").string()}, 0));
    cloud->LoadFiles(List({"", "a.bin"}));
    Frames(3);
    EXPECT_TRUE(cloud->seen.empty());
    EXPECT_FALSE(fs::exists(Docs() / "a.bin"));
}

TEST_F(CloudTest, CreatingThenOverwritingAreEachReported)
{
    Write(Local("park.bin"), "first");
    cloud->SaveFiles(List({Local("park.bin").string()}));
    // The bytes are in the store as soon as SaveFiles returns; only the report waits for an
    // update.
    EXPECT_EQ(Read(Docs() / "park.bin"), "first");
    EXPECT_TRUE(cloud->seen.empty());   // reported once the created document is open
    Frames(1);
    ASSERT_EQ(cloud->Types(), std::vector<int>{CloudEvent_DidSaveToCloud});
    EXPECT_EQ(cloud->seen[0].fileName, "park.bin");
    EXPECT_EQ(cloud->seen[0].path, (Docs() / "park.bin").string());
    Write(Local("park.bin"), "second");
    cloud->SaveFiles(List({Local("park.bin").string()}));
    Frames(1);
    EXPECT_EQ(cloud->Types(), (std::vector<int>{CloudEvent_DidSaveToCloud, CloudEvent_DidSaveToCloud}));
    EXPECT_EQ(Read(Docs() / "park.bin"), "second");
}

TEST_F(CloudTest, FailedSavesAreErrorTwoAndWriteNothing)
{
    Write(Local("park.bin"), "first");
    cloud->SaveFiles(List({Local("park.bin").string()}));
    Frames(1);
    // Drops the report of the first, good save, so that the failures start at index 0.
    cloud->seen.clear();
    // An unreadable local file, an overwrite that cannot be written, a name too long.
    cloud->SaveFiles(List({Local("missing.bin").string()}));
    Write(Local("park.bin"), "second");
    // A folder now stands under the temporary name the overwrite goes through, so writing fails
    // before park.bin is touched and "first" stays.
    fs::create_directories(Docs() / "park.bin.tmp");
    cloud->SaveFiles(List({Local("park.bin").string()}));
    Write(Local(std::string(70, 'n')), "x");
    cloud->SaveFiles(List({Local(std::string(70, 'n')).string()}));
    Frames(1);
    // All three failures come out on one update, in the order in which the saves were asked.
    ASSERT_EQ(cloud->Types(), (std::vector<int>(3, CloudEvent_Error)));
    for (const Seen& seen : cloud->seen)
        EXPECT_EQ(seen.code, CloudError_SavingToCloud);
    EXPECT_EQ(cloud->seen[0].fileName, "missing.bin");
    EXPECT_FALSE(fs::exists(Docs() / "missing.bin"));
    EXPECT_EQ(Read(Docs() / "park.bin"), "first");
}

// Two names are asked for and neither is in the store; the answer is one event for the whole
// query, not one for each name.
TEST_F(CloudTest, MissingNamesGiveOneNoFilesEvent)
{
    cloud->LoadFiles(List({"a.bin", "b.bin"}));
    Frames(1);
    EXPECT_TRUE(cloud->seen.empty());   // the query starts at this update, gathers at the next
    Frames(3);
    EXPECT_EQ(cloud->Types(), std::vector<int>{CloudEvent_NoFilesFound});
}

TEST_F(CloudTest, ADocumentOnThisDeviceLoadsOnceUntilItChanges)
{
    Write(Docs() / "park.bin", "cloud bytes");
    // Times are set by hand so that the old and the new document differ in modification time
    // however fast the test runs.
    SetTime(Docs() / "park.bin", 1000);
    // A path from another place is enough to ask for a document, since only its last part is
    // looked up in the store.
    cloud->LoadFiles(List({"/home/x/park.bin"}));
    Frames(3);
    ASSERT_EQ(cloud->Types(), std::vector<int>{CloudEvent_DidLoadFromCloud});
    EXPECT_EQ(cloud->seen[0].path, (Docs() / "park.bin").string());
    // Asking again for the unchanged document brings nothing.
    cloud->LoadFiles(List({"park.bin"}));
    Frames(3);
    // The count has not moved: the second request found the document unchanged since it was
    // loaded.
    EXPECT_EQ(cloud->seen.size(), 1u);
    // A change in the store is read again, and all is current.
    Write(Docs() / "park.bin", "newer bytes");
    SetTime(Docs() / "park.bin", 2000);
    // LoadFiles is not called again. The query is still running after its first answer, so one
    // update is enough to notice the change.
    Frames(1);
    EXPECT_EQ(cloud->Types(), (std::vector<int>{CloudEvent_DidLoadFromCloud, CloudEvent_DidLoadFromCloud,
                                                CloudEvent_DidLoadAllFromCloud, CloudEvent_DidSaveAllToCloud}));
}

// A document not yet on this device is a hidden file, ".a.bin.placeholder" for a.bin. The first
// update starts the query, the second gathers and asks for one download, and the third brings
// a.bin; b.bin's turn comes after that.
TEST_F(CloudTest, PlaceholdersDownloadOneAtATime)
{
    Write(Docs() / ".a.bin.placeholder", "A");
    Write(Docs() / ".b.bin.placeholder", "B");
    cloud->LoadFiles(List({"a.bin", "b.bin"}));
    Frames(2);   // started, gathered: one download asked
    EXPECT_TRUE(cloud->seen.empty());
    Frames(1);
    EXPECT_TRUE(fs::exists(Docs() / "a.bin"));
    EXPECT_FALSE(fs::exists(Docs() / "b.bin"));   // only the first until one is seen current
    Frames(4);
    EXPECT_EQ(Read(Docs() / "b.bin"), "B");
    // The loads are counted instead of comparing the whole list, so the test does not fix where
    // each event falls among the others.
    int loaded = 0;
    for (const Seen& seen : cloud->seen)
        loaded += seen.type == CloudEvent_DidLoadFromCloud;
    EXPECT_EQ(loaded, 2);
    const std::vector<int> types = cloud->Types();
    // Two downloads, yet the events for the whole set come once each, not once for each document.
    EXPECT_EQ(std::count(types.begin(), types.end(), CloudEvent_DidLoadAllFromCloud), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), CloudEvent_DidSaveAllToCloud), 1);
}

TEST_F(CloudTest, OnlyNewConflictVersionsAreReported)
{
    Write(Docs() / "park.bin", "current");
    SetTime(Docs() / "park.bin", 3000);
    cloud->LoadFiles(List({"park.bin"}));
    Frames(3);
    cloud->seen.clear();
    // Each file in Versions/park.bin is another version of the document. Its name is free; the
    // modification time tells the versions apart.
    Write(root / "store" / "Versions" / "park.bin" / "one", "other");
    SetTime(root / "store" / "Versions" / "park.bin" / "one", 1000);
    Frames(1);
    ASSERT_EQ(cloud->Types(), std::vector<int>{CloudEvent_DidAddConflict});
    EXPECT_EQ(cloud->seen[0].fileName, "park.bin");
    // The first report brings the document's current version, 3000, ahead of the other, 1000,
    // since neither was in the collection yet.
    EXPECT_EQ(cloud->seen[0].times, (std::vector<double>{3000.0, 1000.0}));
    Write(root / "store" / "Versions" / "park.bin" / "two", "another");
    SetTime(root / "store" / "Versions" / "park.bin" / "two", 2000);
    Frames(1);
    ASSERT_EQ(cloud->seen.size(), 2u);
    // The versions at 3000 and 1000 are known by now, so only the one at 2000 is reported.
    EXPECT_EQ(cloud->seen[1].times, std::vector<double>{2000.0});
    // Resolving keeps the current version and drops the others.
    cloud->ResolveConflictsInFile("nothing.bin");
    // Resolving a name that has no conflict must leave the versions of other documents alone.
    EXPECT_TRUE(fs::exists(root / "store" / "Versions" / "park.bin" / "one"));
    // No skip is set here, so resolving index 0 goes on to the store and removes the folder of
    // versions; the update then takes the set out and sends the event.
    cloud->ResolveConflict(0);
    Frames(1);
    EXPECT_FALSE(fs::exists(root / "store" / "Versions" / "park.bin"));
    EXPECT_EQ(Read(Docs() / "park.bin"), "current");
    EXPECT_EQ(cloud->Types().back(), CloudEvent_AllConflictsResolved);
}

TEST_F(CloudTest, ACopyReplacesItsDestinationOnlyWhenWhole)
{
    Write(Local("src"), "source");
    Write(Local("dst"), "old");
    // The destination is the first argument and the source the second.
    EXPECT_TRUE(cloud->CopyFile(Local("dst").c_str(), Local("src").c_str()));
    EXPECT_EQ(Read(Local("dst")), "source");
    Write(Local("dst"), "old");
    // The source does not exist, so the copy fails, and the destination must still hold its old
    // bytes.
    EXPECT_FALSE(cloud->CopyFile(Local("dst").c_str(), Local("none").c_str()));
    EXPECT_EQ(Read(Local("dst")), "old");   // kept
}

TEST_F(CloudTest, AnErrorWithoutNamesHasEmptyTexts)
{
    cloud->OnError(CloudError_LoadingFromCloud, nullptr, nullptr);
    // The error is heard without an update: OnError calls the callback directly. Null names arrive
    // as empty texts.
    ASSERT_EQ(cloud->seen.size(), 1u);
    EXPECT_EQ(cloud->seen[0].code, 1);
    EXPECT_EQ(cloud->seen[0].fileName, "");
    EXPECT_EQ(cloud->seen[0].path, "");
}
