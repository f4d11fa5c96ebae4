/*
 * Writes quick saves from the park held in global state, then loads them back or asks
 * ParkFileQuickSaveNewest which one to resume. Two files are in play: gtbg.qds, complete after a
 * single ParkFileQuickSaveBegin(0), and auto.qds, started by ParkFileQuickSaveBegin(1) and
 * finished by repeated ParkFileQuickSaveStep calls. Round-trip tests take StateBytes, reset the
 * park, load and compare. Tests of the choice between files make one real save, patch its header
 * and put it into the documents folder under either name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "core/base/screen_mode.h"
#include "tests/core/park_file_fixture.h"
#include "tests/engine/log_capture.h"

namespace {

// Copies the header out with memcpy, since a byte buffer promises neither the alignment nor the
// type of a QuickSaveHeader. The buffer must hold at least sizeof(QuickSaveHeader) bytes.
QuickSaveHeader HeaderOf(const Bytes& file)
{
    QuickSaveHeader header;
    std::memcpy(&header, file.data(), sizeof header);
    return header;
}

// The header lies outside the check value, so tests may set its fields.
Bytes WithHeader(Bytes file, uint8_t mode, int64_t time, int stamps)
{
    // The file came in by value, so the caller's bytes stay as they were and one save can serve
    // many cases.
    QuickSaveHeader header = HeaderOf(file);
    header.gameMode = mode;
    header.saveTime = time;
    // A zero stamp means a load not yet used up. With stamps = 2 the first slots become 1000 and
    // 1001 and the rest 0, which reads as a save already loaded twice.
    for (int i = 0; i < kQuickSaveLoadStamps; ++i)
        header.loadStamps[i] = i < stamps ? 1000 + i : 0;
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

} // namespace

class QuickSaveTest : public ParkFileTest {
protected:
    bool Exists(const char* name) const { return std::filesystem::exists(DocsDir() / name); }

    // A quick save of the built park, as this device writes it.
    Bytes WriteOne(const char* deviceId = "TEST-DEVICE")
    {
        // The device id counts at the moment of writing. It is set back right after, so whatever
        // the test does next runs as TEST-DEVICE and a file written under another id is foreign to
        // it.
        DeviceIdHashSet(deviceId);
        // EXPECT rather than ASSERT: the fatal form returns without a value and does not compile
        // in a function that returns Bytes.
        EXPECT_EQ(ParkFileQuickSaveBegin(0), 1);
        DeviceIdHashSet("TEST-DEVICE");
        Bytes file = FileBytes("gtbg.qds");
        // The folder is left without a background save, so a test decides itself which file
        // appears there and under which name.
        std::filesystem::remove(DocsDir() / "gtbg.qds");
        return file;
    }
};

TEST_F(QuickSaveTest, BackgroundSaveComesBackAsSaved)
{
    BuildPark();
    ParkFileSetSaveName("My Park.sv6");
    ASSERT_EQ(ParkFileQuickSaveBegin(0), 1);
    EXPECT_TRUE(Exists("gtbg.qds"));
    EXPECT_FALSE(Exists("temp.qds"));
    EXPECT_EQ(ParkFileQuickSaveError(), 0);
    const Bytes saved = StateBytes();
    const Bytes file = FileBytes("gtbg.qds");
    const QuickSaveHeader header = HeaderOf(file);
    EXPECT_EQ(header.gameMode, kQuickSaveModePark);
    // The header keeps the save name without its ".sv6" extension.
    EXPECT_STREQ(header.saveName, "My Park");
    EXPECT_GT(header.saveTime.Load(), 0);
    EXPECT_EQ(header.loadStamps[0].Load(), 0);
    // The object list in the keyed encoding right after the header.
    EXPECT_EQ(file[kQuickSaveHeaderSize], ParkChunkKeyed);
    EXPECT_EQ(Le32(file, kQuickSaveHeaderSize + 1), kParkFileObjectListSize);

    // With the park reset and another name set, matching values further down can only have come
    // from the file.
    ResetPark();
    ParkFileSetSaveName("Other");
    ASSERT_EQ(ParkFileLoadGameBegin("gtbg.qds", CoreFolderDocuments), 1);
    // The flag holds only while the load runs: 1 here, 0 again once the last step is done.
    EXPECT_EQ(ParkFileLoadIsQuickSave(), 1);
    int progress = 0;
    int error = 0;
    // A step returns 0 while there is more to do. The error has to be tested too, or a failed load
    // could keep the loop going.
    while (ParkFileLoadGameStep(&progress, &error) == 0 && error == 0) {
    }
    ASSERT_EQ(error, 0);
    EXPECT_TRUE(StateBytes() == saved);
    EXPECT_STREQ(ParkFileGetSaveName(), "My Park");
    EXPECT_EQ(ParkFileLoadIsQuickSave(), 0);
}

// The periodic save copies the park and writes one step every 17 frames from
// the copy while the park plays on.
TEST_F(QuickSaveTest, PeriodicSaveWritesFromItsCopyStepByStep)
{
    BuildPark();
    ASSERT_EQ(ParkFileQuickSaveBegin(1), 1);
    const Bytes saved = StateBytes();
    // Changes the live park after the copy was taken. The 123456 expected after loading shows that
    // the steps wrote the copy and not this 1.
    g_iParkCash = 1; // play goes on
    EXPECT_FALSE(Exists("auto.qds"));
    int calls = 0;
    while (ParkFileQuickSaveStep() != 0)
        ++calls;
    // The call that returns 0 did the last piece of work but was not counted by the loop. 4 + 1 +
    // 58 + 1 makes 64 steps, at 17 calls each 1088.
    ++calls;
    // 4 chunk steps, the trail set-up, 58 trail pieces, the close.
    EXPECT_EQ(calls, 17 * 64);
    EXPECT_EQ(ParkFileQuickSaveStep(), 0);
    EXPECT_TRUE(Exists("auto.qds"));
    EXPECT_FALSE(Exists("temp.qds"));

    ResetPark();
    ASSERT_EQ(LoadFile(Load::Game, "auto.qds"), 0);
    EXPECT_TRUE(StateBytes() == saved);
    EXPECT_EQ(g_iParkCash, 123456);
}

TEST_F(QuickSaveTest, NewestFollowsTheCandidateRules)
{
    BuildPark();
    const Bytes mine = WriteOne();
    const Bytes foreign = WriteOne("ANOTHER-DEVICE");
    Bytes damaged = mine;
    // Flips one bit in the saved data behind the header. The header still reads well, so only the
    // check value can tell.
    damaged[kQuickSaveHeaderSize + 100] ^= 1;

    // Half the file still includes the whole header, so WithHeader can patch it; the cut is in the
    // data.
    const Bytes half(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(mine.size() / 2));
    // One byte short of a header. It must not go through WithHeader, which copies a full header
    // out of the buffer.
    const Bytes headerOnly(mine.begin(), mine.begin() + kQuickSaveHeaderSize - 1);

    struct Case {
        const char* name;
        std::optional<Bytes> gtbg;
        std::optional<Bytes> autoSave;
        uint8_t expected;
        const char* toldOf;   // the file the log says is passed over as unsound; null: none
    };
    // The expected value is the header's game mode, with 0x80 added when gtbg.qds is chosen: mode
    // 1 gives 0x81 there, while mode 2 in auto.qds gives plain 2. A background save may be resumed
    // until it has three stamps, a periodic one only with none. The later time wins and a tie goes
    // to the background save. Used-up files are passed over without the message, unsound ones with
    // it.
    const Case cases[] = {
        {"none", {}, {}, kQuickSaveNone, nullptr},
        {"periodic alone", {}, WithHeader(mine, 0, 500, 0), 0, nullptr},
        {"background loaded twice", WithHeader(mine, 1, 500, 2), {}, 0x81, nullptr},
        {"background loaded three times", WithHeader(mine, 1, 500, 3), {}, kQuickSaveNone, nullptr},
        {"periodic loaded once", {}, WithHeader(mine, 0, 500, 1), kQuickSaveNone, nullptr},
        {"periodic newer", WithHeader(mine, 1, 500, 0), WithHeader(mine, 2, 600, 0), 2, nullptr},
        {"background newer", WithHeader(mine, 1, 700, 0), WithHeader(mine, 2, 600, 0), 0x81, nullptr},
        {"same time", WithHeader(mine, 1, 600, 0), WithHeader(mine, 2, 600, 0), 0x81, nullptr},
        {"background of another device", WithHeader(foreign, 1, 900, 0), WithHeader(mine, 0, 600, 0), 0, "gtbg.qds"},
        {"background damaged", WithHeader(damaged, 1, 900, 0), WithHeader(mine, 0, 600, 0), 0, "gtbg.qds"},
        {"unknown game mode", WithHeader(mine, 7, 900, 0), {}, kQuickSaveNone, "gtbg.qds"},
        {"periodic cut in half", {}, WithHeader(half, 0, 500, 0), kQuickSaveNone, "auto.qds"},
        {"periodic shorter than its header", {}, headerOnly, kQuickSaveNone, "auto.qds"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(DocsDir() / "gtbg.qds");
        std::filesystem::remove(DocsDir() / "auto.qds");
        if (c.gtbg)
            WriteFile("gtbg.qds", *c.gtbg);
        if (c.autoSave)
            WriteFile("auto.qds", *c.autoSave);
        // A fresh capture for each case, so that the count covers this call alone.
        LogCapture log;
        EXPECT_EQ(ParkFileQuickSaveNewest(), c.expected) << c.name;
        EXPECT_EQ(log.Count("it is not resumed"), c.toldOf != nullptr ? 1 : 0) << c.name;
        if (c.toldOf != nullptr) {
            EXPECT_TRUE(log.Contains(std::string("QuickSave: ") + c.toldOf + " is cut short")) << c.name;
        }
    }
}

// The title park puts the quick saves away once it runs: one that is not
// resumed is kept aside first, whole.
TEST_F(QuickSaveTest, AQuickSaveThatIsNotResumedIsKeptAside)
{
    BuildPark();
    Bytes damaged = WriteOne();
    damaged[kQuickSaveHeaderSize + 100] ^= 1;
    WriteFile("gtbg.qds", damaged);
    LogCapture log;
    // The question itself moves the unsound file out of the way; no separate call is needed.
    EXPECT_EQ(ParkFileQuickSaveNewest(), kQuickSaveNone);
    EXPECT_FALSE(Exists("gtbg.qds"));
    EXPECT_EQ(FileBytes("gtbg.qds.damaged"), damaged);
    EXPECT_TRUE(log.Contains("QuickSave: the unread quick save is kept as gtbg.qds.damaged"));
}

TEST_F(QuickSaveTest, EachLoadFillsTheNextStamp)
{
    WriteFile("gtbg.qds", WriteOne());
    for (int load = 1; load <= 3; ++load) {
        // Asked before each mark, so in the third round a file with two stamps is still offered.
        // Only the third stamp ends it.
        EXPECT_EQ(ParkFileQuickSaveNewest(), 0x80) << load;
        ParkFileQuickSaveMarkLoaded("gtbg.qds", CoreFolderDocuments);
        const QuickSaveHeader header = HeaderOf(FileBytes("gtbg.qds"));
        for (int i = 0; i < kQuickSaveLoadStamps; ++i)
            EXPECT_EQ(header.loadStamps[i].Load() != 0, i < load);
    }
    EXPECT_EQ(ParkFileQuickSaveNewest(), kQuickSaveNone);
}

TEST_F(QuickSaveTest, QuickSaveOfAnotherDeviceIsRefused)
{
    BuildPark();
    WriteFile("auto.qds", WriteOne("ANOTHER-DEVICE"));
    ResetPark();
    // Taken after the reset: a refused load has to leave the running park byte for byte as it was.
    const Bytes running = StateBytes();
    EXPECT_EQ(LoadFile(Load::Game, "auto.qds"), kParkFileErrorBadFile);
    EXPECT_TRUE(StateBytes() == running);
    EXPECT_EQ(ParkFileQuickSaveNewest(), kQuickSaveNone);
}

TEST_F(QuickSaveTest, NothingIsWrittenWhileAParkFileIsOpenOrOutsideThePlayModes)
{
    // The save is opened but not stepped, which keeps a park file open during the checks below.
    ASSERT_EQ(ParkFileSaveGameBegin("Park.sv6", CoreFolderDocuments), 1);
    EXPECT_EQ(ParkFileQuickSaveBegin(0), 0);
    EXPECT_FALSE(Exists("temp.qds"));
    EXPECT_FALSE(Exists("gtbg.qds"));
    EXPECT_EQ(ParkFileQuickSaveNewest(), kQuickSaveNone);
    int progress = 0;
    int error = 0;
    // Runs the park save to its end. Left open, it would make the calls below return 0 for that
    // reason instead of testing the screen mode.
    while (ParkFileSaveGameStep(&progress, &error) == 0 && error == 0) {
    }

    for (uint8_t mode : {kScreenModeTitle, kScreenModeTrackDesignsManager}) {
        g_bScreenMode = mode;
        // Returns 1 although no file appears, so 1 alone does not prove that something was
        // written. The 0 above is kept for a park file being open.
        EXPECT_EQ(ParkFileQuickSaveBegin(0), 1);
        EXPECT_FALSE(Exists("gtbg.qds"));
    }
}

TEST_F(QuickSaveTest, EditorQuickSaveOpensInTheEditor)
{
    BuildPark();
    g_bScreenMode = kScreenModeScenarioEditor;
    g_ScenarioInfo.editorMarker = 3;
    ASSERT_EQ(ParkFileQuickSaveBegin(0), 1);
    EXPECT_EQ(HeaderOf(FileBytes("gtbg.qds")).gameMode, kQuickSaveModeScenarioEditor);
    ResetPark();
    g_ScenarioInfo.editorMarker = 3;
    ASSERT_EQ(LoadFile(Load::Editor, "gtbg.qds"), 0);
    EXPECT_EQ(g_ScenarioInfo.editorMarker, 3);
    EXPECT_EQ(g_iParkCash, 123456);
    EXPECT_EQ(MapGetSurfaceElement(1280, 1024)->data[1], 7);
}

TEST_F(QuickSaveTest, FailedWriteKeepsTheLastQuickSave)
{
    // Made before BuildPark, so the old file differs from what the failing save would write and a
    // replacement would be noticed.
    const Bytes old = WriteOne();
    WriteFile("gtbg.qds", old);
    BuildPark();
    // The file size limit makes the write fail part way. The lambda drops the return value; the
    // failure is read from ParkFileQuickSaveError.
    ASSERT_TRUE(WithFileSizeLimit(100000, [] { ParkFileQuickSaveBegin(0); }));

    EXPECT_EQ(ParkFileQuickSaveError(), kParkFileErrorWrite);
    // The last good save is untouched and the half-written temporary file is gone.
    EXPECT_EQ(FileBytes("gtbg.qds"), old);
    EXPECT_FALSE(Exists("temp.qds"));
}

TEST_F(QuickSaveTest, DeleteAllRemovesBoth)
{
    const Bytes file = WriteOne();
    WriteFile("gtbg.qds", file);
    WriteFile("auto.qds", file);
    ParkFileQuickSaveDeleteAll();
    EXPECT_FALSE(Exists("gtbg.qds"));
    EXPECT_FALSE(Exists("auto.qds"));
}
