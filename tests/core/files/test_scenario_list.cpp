/*
 * Fills temporary game data and documents folders with small scenario files, scans them and checks
 * the lists, locks, file operations and import types that result. A scan builds one set of
 * entries, linked both into group or folder lists and into alphabetical lists. Completion comes
 * from the scenario records, from which ScenarioProgressionUpdate works out what is unlocked.
 * Entries, records and language are global state, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/objects.h"
#include "core/rides/track_design.h"
#include "core/text/text.h"
#include "tests/core/file_test_env.h"
#include "tests/core/scenario_files.h"
#include "tests/engine/log_capture.h"

using scenario_files::Info;
using scenario_files::ParkFile;
using scenario_files::Scrambled;

// Gives each test its own folders, the English texts and empty records. The base SetUp runs first
// because the language file is copied into DataDir, and the base TearDown runs last.
class ScenarioList : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        // Objective texts and the "Description not available" line are checked by their English
        // wording, so the real language file is needed.
        std::filesystem::copy_file(std::filesystem::path(QUARNBY_DATA_DIR) / "English.lng", DataDir() / "English.lng");
        LanguageUnload();
        LanguageSet(0);
        LanguageLoad();
        // Records left from an earlier test would mark scenarios as completed and change which
        // ones are unlocked.
        ScenarioRecordsReset();
        TrackDesignIndexLoad(); // the fresh documents folder has no design index: the design list is empty
    }
    void TearDown() override
    {
        ScenarioRecordsReset();
        ScenarioListScan(); // no folders left to list: the entries are gone
        LanguageUnload();
        ObjectIndexFree();
        FileTest::TearDown();
    }

    // Only the ".sea" files of the game data folder are scrambled.
    void PutData(const std::string& name, const ScenarioInfo& info)
    {
        // The size test comes first: with fewer than four characters size() - 4 would wrap around
        // and compare would throw. The comparison is case-sensitive, and a bare ".sea" does not
        // count.
        const bool sea = name.size() > 4 && name.compare(name.size() - 4, 4, ".sea") == 0;
        WriteBytes(DataDir() / name, sea ? Scrambled(name, ParkFile(1, &info)) : ParkFile(1, &info));
    }
    void PutDocs(const std::string& name, const ScenarioInfo& info) { WriteBytes(DocsDir() / name, ParkFile(1, &info)); }

    // Compares the exact file name and returns null if it is not listed. A scan builds the entries
    // anew, so look an entry up again after each one instead of keeping the pointer.
    static ScenarioListEntry* Find(const char* fileName)
    {
        for (int i = 0; i < ScenarioListCount(); ++i) {
            ScenarioListEntry* entry = ScenarioListEntryGet(i);
            if (std::strcmp(entry->fileName, fileName) == 0)
                return entry;
        }
        return nullptr;
    }

    // Each entry sits in two chains. The alphabetical one runs through alphaNext and is read by
    // sortText, the other through next and is read by displayName. A null head gives an empty
    // vector.
    static std::vector<std::string> Names(const ScenarioListEntry* head, bool alpha)
    {
        std::vector<std::string> names;
        for (const ScenarioListEntry* e = head; e != nullptr; e = alpha ? e->alphaNext : e->next)
            names.emplace_back(alpha ? e->sortText : e->displayName);
        return names;
    }
};

TEST_F(ScenarioList, ScanListsTheScenarioFilesOfBothFolders)
{
    PutData("Quarnby Common.sea", Info("Quarnby Common", 255, 3));
    PutData("Puddleby Bridge.sea", Info("Puddleby Bridge", 255, 3)); // the table's category wins
    PutData("Stray.sc6", Info("Stray", 255, 2));
    WriteBytes(DataDir() / "Broken.sea", {1, 2, 3, 4, 5, 6, 7});
    PutDocs("Alpha Park 10.sc6", Info("Park 10", 255, 1));
    PutDocs("Alpha Park 9.sc6", Info("Park 9", 255, 1));
    PutDocs("Primrose Meadow.sea", Info("Primrose Copy", 255, 0)); // a built-in name outside the data folder
    PutDocs("Draft.sc6", Info("Draft", 2));
    PutDocs("Marked.sc6", Info("Marked", 0x83));
    PutDocs("Land.rd6", Info("Land", 1));
    PutDocs(std::string(59, 'x') + ".sc6", Info("Long")); // 63 characters
    // The scan reads the scenario information of many files. This marker in the global one shows
    // that the running park's information survives it.
    std::strcpy(g_ScenarioInfo.name, "kept");

    LogCapture log;
    ScenarioListScan();
    // Eleven files were written. Broken.sea cannot be read and the 63-character name is too long,
    // which leaves nine, and each of the two is told of in the log.
    EXPECT_EQ(ScenarioListCount(), 9);
    EXPECT_TRUE(log.Contains("not a readable scenario"));
    EXPECT_TRUE(log.Contains("longer than"));
    EXPECT_STREQ(g_ScenarioInfo.name, "kept");

    const ScenarioListEntry* common = Find("Quarnby Common.sea");
    ASSERT_NE(common, nullptr);
    // Groups count from 0 in the entries but from 1 in the table rows, which is why the tests
    // below subtract 1 from row->group.
    EXPECT_EQ(common->group, 0);
    EXPECT_EQ(common->position, 0);
    EXPECT_EQ(common->category, 3);
    EXPECT_EQ(common->unlocked, 1) << "the first three of group 0 are open from the start";
    EXPECT_STREQ(common->displayName, "Quarnby Common");
    EXPECT_STREQ(common->baseName, "Quarnby Common");
    EXPECT_NE(std::string(common->objectiveText).find("1,500 guests"), std::string::npos) << common->objectiveText;
    EXPECT_NE(common->year, 0);
    // The file itself says category 3; the entry takes 0 from the table.
    EXPECT_EQ(Find("Puddleby Bridge.sea")->category, 0);
    EXPECT_EQ(Find("Puddleby Bridge.sea")->group, kScenarioNone);
    // The name alone does not make a built-in scenario. Found in the documents folder it gets no
    // group, and without a group it is never locked.
    EXPECT_EQ(Find("Primrose Meadow.sea")->group, kScenarioNone);
    EXPECT_EQ(Find("Primrose Meadow.sea")->unlocked, 1);
    EXPECT_EQ(Find("Draft.sc6")->unfinished, 1);
    // Info's second argument decides the list: 2 and 1 are unfinished, 0x83 is marked and not
    // unfinished. 255 has the top bit set as well but counts as finished.
    EXPECT_EQ(Find("Marked.sc6")->marker, 1);
    EXPECT_EQ(Find("Marked.sc6")->unfinished, 0);

    EXPECT_EQ(Names(ScenarioGroupListGet(0), false), std::vector<std::string>({"Quarnby Common"}));
    // Numbers inside names compare by value. Plain text order would put "Park 10" first, as '1'
    // sorts before '9'.
    EXPECT_EQ(Names(ScenarioFolderListGet(1), false), std::vector<std::string>({"Park 9", "Park 10"}));
    EXPECT_EQ(Names(ScenarioFolderListGet(2), false), std::vector<std::string>({"Stray"}));
    EXPECT_EQ(Names(ScenarioAlphaListGet(ScenarioAlphaMarker), true), std::vector<std::string>({"Marked"}));
    EXPECT_EQ(Names(ScenarioAlphaListGet(ScenarioAlphaUnfinished), true), std::vector<std::string>({"Draft", "Land"}));
    EXPECT_EQ(Names(ScenarioAlphaListGet(ScenarioAlphaFinished), true),
              std::vector<std::string>({"Park 9", "Park 10", "Primrose Copy", "Puddleby Bridge", "Quarnby Common", "Stray"}));
    // The last group is 10. An index past the end or below zero gives null, so callers can walk
    // the result without a range check.
    EXPECT_EQ(ScenarioGroupListGet(11), nullptr);
    EXPECT_EQ(ScenarioFolderListGet(-1), nullptr);
}

TEST_F(ScenarioList, AScenarioWhoseTextObjectCannotBeLoadedHasNoDescription)
{
    ScenarioInfo info = Info("Texted");
    info.textObject.flags = 10;
    // Object names are eight characters padded with blanks and have no terminator. strcpy would
    // write a ninth byte past the name.
    std::memcpy(info.textObject.name, "SCTMISS ", 8);
    PutDocs("Texted.sc6", info);
    ScenarioListScan();
    ASSERT_EQ(ScenarioListCount(), 1);
    // The missing object costs only the description; the scenario itself is still listed.
    EXPECT_STREQ(ScenarioListEntryGet(0)->details, "Description not available");
}

TEST_F(ScenarioList, GroupsUnlockAsTheirScenariosAreCompleted)
{
    // File names by zero-based group in table order, so that complete() can finish the first few
    // of a group.
    std::vector<std::vector<std::string>> groups(kScenarioGroupCount);
    for (int i = 0; i < kScenarioTableSize; ++i) {
        const ScenarioTableRow* row = ScenarioTableGet(i);
        if (row->group == kScenarioNone)
            continue;
        groups[row->group - 1].push_back(row->fileName);
        PutData(row->fileName, Info(row->fileName));
    }
    ScenarioListScan();
    // Rows without a group were not written, so this is the sum of all groups, the single scenario
    // of the last one included.
    ASSERT_EQ(ScenarioListCount(), 96);

    auto open = [](int group) {
        int count = 0;
        for (const ScenarioListEntry* e = ScenarioGroupListGet(group); e != nullptr; e = e->next)
            count += e->unlocked;
        return count;
    };
    // Completes the first count scenarios of a group by giving each a record. A count above the
    // group's size is cut to it, so 10 also finishes a group of 9.
    auto complete = [&](int group, size_t count) {
        for (size_t i = 0; i < count && i < groups[static_cast<size_t>(group)].size(); ++i) {
            const std::string key = scenario_files::CompletedKey(groups[static_cast<size_t>(group)][i]);
            // A record is made only where none exists, so complete(0, 10) after complete(0, 1)
            // adds the other nine and no duplicate.
            if (ScenarioRecordFindByKey(key.c_str()) == nullptr)
                ScenarioRecordCreate(key.c_str());
        }
        // Works out the locks from the records on the entries already listed; no new scan is
        // needed.
        ScenarioProgressionUpdate(0);
    };

    struct Expect {
        int group;
        int open;
    };
    auto check = [&](const char* when, std::initializer_list<Expect> expected) {
        for (const Expect& e : expected)
            EXPECT_EQ(open(e.group), e.open) << when << ", group " << e.group;
    };

    check("nothing completed", {{0, 3}, {1, 3}, {2, 3}, {3, 0}, {9, 0}, {10, 0}});
    EXPECT_TRUE(ScenarioBuiltinIsLocked("Cinder Quarry.sea")) << "group 3, first row";
    EXPECT_FALSE(ScenarioBuiltinIsLocked("Quarnby Common.sea"));
    EXPECT_FALSE(ScenarioBuiltinIsLocked("Puddleby Bridge.sea")) << "no group, never locked";

    complete(0, 1);
    // Each completion opens one more in the same group: three from the start plus one makes four.
    // The neighbouring groups do not move.
    check("one of group 0", {{0, 4}, {1, 3}, {3, 0}});
    EXPECT_EQ(Find((groups[0][0]).c_str())->completed, 1);
    EXPECT_EQ(Find((groups[0][1]).c_str())->completed, 0);

    complete(0, 10);
    // Group 3 opens with its first three as soon as group 0 is finished, although groups 1 and 2
    // are not. Group 4 stays shut.
    check("all of group 0", {{0, 10}, {3, 3}, {4, 0}});
    EXPECT_FALSE(ScenarioBuiltinIsLocked("Cinder Quarry.sea"));

    for (int group = 1; group < 9; ++group)
        complete(group, 10);
    check("groups 0-8", {{8, 9}, {9, 3}, {10, 0}});
    EXPECT_TRUE(ScenarioBuiltinIsLocked("Quarnby Grand Exposition.sea"));
    complete(9, 10);
    // The last group holds a single scenario, so it goes from 0 straight to 1 where other groups
    // start with three.
    check("groups 0-9", {{10, 1}});
    EXPECT_FALSE(ScenarioBuiltinIsLocked("Quarnby Grand Exposition.sea"));
}

TEST_F(ScenarioList, FileOperationsStayInTheDocumentsFolder)
{
    PutDocs("Mine.sc6", Info("Mine"));
    PutDocs("Taken.sc6", Info("Taken"));
    PutDocs("Work.rd6", Info("Work", 1));
    PutDocs("Other.rd6", Info("Other", 1));

    EXPECT_EQ(ScenarioFileExists("Mine"), 1);
    EXPECT_EQ(ScenarioFileRename("Mine", "Taken"), 0) << "an existing scenario is not replaced";
    EXPECT_EQ(ScenarioFileRename("Mine", "Renamed"), 1);
    EXPECT_EQ(ScenarioFileExists("Renamed"), 1);
    // No scan was asked for here; the rename did it itself. The delete below refreshes the lists
    // in the same way.
    ASSERT_NE(Find("Renamed.sc6"), nullptr) << "the lists were scanned again";
    EXPECT_EQ(ScenarioFileDelete("Renamed"), 1);
    EXPECT_EQ(Find("Renamed.sc6"), nullptr);

    EXPECT_EQ(EditorFileRename("Work", "Other"), 0) << "an editor file of the new name is kept";
    // Taken.sc6 and a Taken.rd6 would be different files, yet the name is refused: scenarios and
    // editor files share one set of names.
    EXPECT_EQ(EditorFileRename("Work", "Taken"), 0) << "nor may it take a scenario's name";
    EXPECT_EQ(EditorFileRename("Work", "Fresh"), 1);
    EXPECT_EQ(EditorFileExists("Fresh"), 1);
    EXPECT_EQ(ReadBytes(DocsDir() / "Other.rd6").empty(), false);

    // Names that would leave the folder, or that do not fit, are refused.
    const std::string tooLong(300, 'n');
    for (const char* bad : {"../Taken", "sub/Taken", "", tooLong.c_str()}) {
        EXPECT_EQ(ScenarioFileRename("Taken", bad), 0) << bad;
        EXPECT_EQ(ScenarioFileDelete(bad), 0) << bad;
    }
    EXPECT_EQ(ScenarioFileExists("Taken"), 1);
    // Nor is a name longer than the lists take: the file would drop out of them.
    const std::string longest(kScenarioFileNameMax - 4, 'n');
    EXPECT_EQ(ScenarioFileRename("Taken", ("n" + longest).c_str()), 0);
    EXPECT_EQ(EditorFileRename("Fresh", ("n" + longest).c_str()), 0);
    EXPECT_EQ(ScenarioFileRename("Taken", longest.c_str()), 1);
    EXPECT_NE(Find((longest + ".sc6").c_str()), nullptr);
    // Renamed back, which also shows that a name of the greatest length can still be used as the
    // source.
    EXPECT_EQ(ScenarioFileRename(longest.c_str(), "Taken"), 1);

    // One byte of content is enough, as these calls go by the file name only.
    WriteBytes(DataDir() / "Loop.td6", {1});
    WriteBytes(DocsDir() / "Mine.td6", {1});
    // The result tells the folder: 1 for the game data, 2 for the documents, 0 for neither.
    EXPECT_EQ(TrackDesignFileExists("Loop"), 1);
    EXPECT_EQ(TrackDesignFileExists("Mine"), 2);
    EXPECT_EQ(TrackDesignFileExists("None"), 0);
    // The empty name is reported before the index is looked at. Index 0 is just as invalid here as
    // in the next call, which gives -2.
    EXPECT_EQ(TrackDesignFileRename(0, ""), -3);
    EXPECT_EQ(TrackDesignFileRename(0, "New"), -2) << "the design list is empty";
    EXPECT_EQ(TrackDesignFileDeleteAt(0), -1);
    // Success is 0 here, while the scenario and editor renames above return 1.
    EXPECT_EQ(TrackDesignFileRenameNamed("Mine", "Ours"), 0);
    EXPECT_EQ(TrackDesignFileExists("Ours"), 2);
    EXPECT_EQ(TrackDesignFileRenameNamed("Ours", "Mine"), 0);
    // A design with no file in the documents folder (one of the game data
    // folder, or one already gone) is not renamed, and says so.
    for (const char* missing : {"Loop", "Gone"})
        EXPECT_EQ(TrackDesignFileRenameNamed(missing, "Other"), -2) << missing;
    EXPECT_EQ(TrackDesignFileExists("Other"), 0);
    EXPECT_EQ(TrackDesignFileDelete("Mine"), 1);
    EXPECT_EQ(TrackDesignFileExists("Mine"), 0);
}

TEST_F(ScenarioList, ImportedFilesAreClassifiedByTheirExtension)
{
    const ScenarioInfo finished = Info("Done");
    const ScenarioInfo draft = Info("Draft", 3);
    std::vector<uint8_t> damaged = ParkFile(1, &finished);
    damaged[10] ^= 0x55;
    WriteBytes(DocsDir() / "done.sc_", ParkFile(1, &finished));
    WriteBytes(DocsDir() / "draft.SC_", ParkFile(1, &draft));
    WriteBytes(DocsDir() / "park.sv_", ParkFile(0, nullptr));
    WriteBytes(DocsDir() / "wrong.sv_", ParkFile(1, &finished));
    WriteBytes(DocsDir() / "damaged.sc_", damaged);
    WriteBytes(DocsDir() / "junk.td_", {1, 2, 3});
    WriteBytes(DocsDir() / "junk.da_", {1, 2, 3});
    WriteBytes(DocsDir() / "note.txt", {1});

    struct Case {
        const char* name;
        int type;
        int status;
    };
    // The extension picks the type whatever its case, but the content has to agree: a scenario
    // under ".sv_" is refused like a damaged file, with type -1 and status -3. A finished scenario
    // gives type 0 and an unfinished one type 1. An extension that is not known gives 7 and no
    // error.
    const Case cases[] = {
        {"done.sc_", 0, 0},     {"draft.SC_", 1, 0}, {"park.sv_", 2, 0},  {"wrong.sv_", -1, -3},
        {"damaged.sc_", -1, -3}, {"junk.td_", -1, -3}, {"junk.da_", -1, -3}, {"note.txt", 7, 0},
    };
    for (const Case& c : cases) {
        // The status starts at 9, which no case expects, so each case shows that the call sets it.
        ParkFileImportRecord record = {7, 9};
        ParkFileClassifyImport(&record, c.name);
        EXPECT_EQ(record.type, c.type) << c.name;
        EXPECT_EQ(record.status, c.status) << c.name;
    }
}

TEST(ScenarioTable, RowsNameTheShippedScenarios)
{
    int groups[kScenarioGroupCount] = {};
    for (int i = 0; i < kScenarioTableSize; ++i) {
        const ScenarioTableRow* row = ScenarioTableGet(i);
        // The pointers are compared. If a name stood in the table twice, the lookup could not
        // return both rows and one of them would fail.
        EXPECT_EQ(ScenarioTableFind(row->fileName), row) << "names are unique";
        if (row->group != kScenarioNone)
            ++groups[row->group - 1];
    }
    for (int group = 0; group < 10; ++group)
        EXPECT_TRUE(groups[group] == 9 || groups[group] == 10) << group;
    // The group after the ten large ones, index 10, has one scenario;
    // GroupsUnlockAsTheirScenariosAreCompleted relies on that.
    EXPECT_EQ(groups[10], 1);
    EXPECT_EQ(ScenarioTableFind("quarnby common.sea"), nullptr) << "names compare exactly";
    EXPECT_EQ(ScenarioTableGet(kScenarioTableSize), nullptr);
}
