// The import watcher and its dialog through a facade whose waiting files
// are a list: the notices and when they wait, a run with its rows, steps and
// result, files set aside, the main menu's yes and no, and the OK button.
#include <deque>
#include <string>

#include "front_test_env.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "hud/huds/HudFrontend.h"
#include "hud/huds/HudImportFile.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/editors/HudImportFileDialog.h"
#include "screens/front/LoMainMenu.h"

namespace {
// One row of the fake folder. A negative type makes Next() report the file as unreadable, so a
// test picks a file's fate by this number alone.
struct Waiting {
    std::string name;     // as handed over
    std::string target;   // the free name the game found
    int type;             // the kind; -1 unreadable
};

// The game's import operations over a queue of waiting files.
class ImportGameManager : public FrontGameManager {
public:
    // Begins a run: the refresh steps start over, so a second run in the same test counts from 40
    // percent again.
    const ImportStatus* ScanImportFiles() override
    {
        ++scans;
        refreshSteps = 0;
        return Next();
    }
    // Clears only the record and leaves the queue alone. The total drops to zero here, so a caller
    // that wants the count has to read it first.
    const ImportStatus* ResetImportStatus() override
    {
        importStatus = ImportStatus{};
        importStatus.status = kImportReset;
        return &importStatus;
    }
    // Needs a waiting file, since front() on an empty queue is undefined. It notes the target
    // name, not the incoming one: "park.sv_" is recorded as "park (2)".
    const ImportStatus* AcceptImportFile() override
    {
        imported.push_back(queue.front().target);
        queue.pop_front();
        return Next();
    }
    // Notes the name as handed over, because a file set aside keeps no target. Like accepting, it
    // needs a non-empty queue.
    const ImportStatus* RejectImportFile() override
    {
        setAside.push_back(queue.front().name);
        queue.pop_front();
        return Next();
    }
    int CountWaitingImports() override
    {
        // Counted so that a test can tell "the folder was not listed" from "it was listed and
        // nothing was shown".
        ++counts;
        return static_cast<int>(queue.size());
    }
    const ImportRefresh* StepImportRefresh() override
    {
        // The calls give 40, 80, then 100, and done is set from the third call on.
        refresh.progress = ++refreshSteps == 1 ? 40 : refreshSteps == 2 ? 80 : 100;
        refresh.done = refreshSteps >= 3 ? 1 : 0;
        return &refresh;
    }
    const ImportStatus* Next()
    {
        // Starts from an empty record, so the names and type of the previous file cannot linger
        // when the queue runs out.
        importStatus = ImportStatus{};
        importStatus.total = static_cast<int>(queue.size());
        waitingFiles = importStatus.total;
        if (queue.empty()) {
            importStatus.status = kImportNothingWaiting;
            return &importStatus;
        }
        const Waiting& next = queue.front();
        importStatus.status = next.type < 0 ? kImportUnreadable : kImportWaiting;
        importStatus.type = next.type;
        // A name longer than the record's buffer is cut and still terminated.
        std::snprintf(importStatus.incomingName, sizeof importStatus.incomingName, "%s", next.name.c_str());
        std::snprintf(importStatus.proposedName, sizeof importStatus.proposedName, "%s", next.target.c_str());
        return &importStatus;
    }

    std::deque<Waiting> queue;
    std::vector<std::string> imported;
    std::vector<std::string> setAside;
    ImportRefresh refresh = {};
    int refreshSteps = 0;
    int scans = 0;
    int counts = 0;
};

class ImportDialogTest : public FrontTest {
protected:
    void SetUp() override
    {
        FrontTest::SetUp();
        auto importGame = std::make_unique<ImportGameManager>();
        // The raw pointers are taken before the move, which leaves importGame null. They stay
        // valid because the object itself does not move, and none is left on the manager that the
        // assignment to game replaces.
        files = importGame.get();
        front = importGame.get();
        facade = front;
        game = std::move(importGame);
    }
    HudImportFileDialog* Dialog() { return static_cast<HudImportFileDialog*>(g_pHudImportFile); }
    // The text of the message dialog open now, or "".
    std::string NoticeText()
    {
        auto* dialog = Open<LoDialog>(kLayoutDialog);
        GUIText* text = dialog != nullptr ? dialog->GetText() : nullptr;
        return text != nullptr ? text->GetText() : "";
    }
    void CloseNotice()
    {
        if (HudLayout* dialog = Open(kLayoutDialog))
            dialog->CloseNow();
        Frame();
    }
    // Seconds of frames of a tenth of a second.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
    // Pass false to carry on with a run the test has already started and stepped by hand.
    void RunImport(bool start = true)
    {
        if (start)
            hud->UpdateImportFile();
        // At most 200 frames, 20 seconds of game time, so a run that never finishes fails the
        // test's checks instead of hanging it.
        for (int i = 0; i < 200 && !Dialog()->IsFinished(); ++i)
            Frame(0.1f);
    }
    std::string Notice(int count)
    {
        return std::to_string(count) + " " + Text("HUD_IMPORT_FILES_WAITING") + " " +
               Text("HUD_IMPORT_THEY_WILL_BE_IMPORTED");
    }

    // Not owned: the fixture's game pointer keeps the manager alive.
    ImportGameManager* files = nullptr;
};
} // namespace

TEST_F(ImportDialogTest, TheHudManagerOwnsOneWatcher)
{
    ASSERT_NE(g_pHudImportFile, nullptr);
    EXPECT_EQ(hud->GetImportFile(), g_pHudImportFile);
    EXPECT_FALSE(g_pHudImportFile->IsImporting());
}

TEST_F(ImportDialogTest, NoticesShowThreeThenFourAndNotAgainAtFour)
{
    StartParkGame();
    files->queue = {{"a.sv_", "a", 2}, {"b.sv_", "b", 2}, {"c.td_", "c", 3}};
    Seconds(4.9f);
    EXPECT_EQ(files->counts, 0) << "the folder is listed every 5 s";
    // 4.9 s and 0.3 s make 5.2 s, just past the first listing.
    Seconds(0.3f);
    EXPECT_EQ(NoticeText(), Notice(3));
    CloseNotice();
    // Long enough for another listing, which finds the same three files and so stays quiet.
    Seconds(6.0f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialog));
    files->queue.push_back({"d.sc_", "d", 0});
    Seconds(6.0f);
    EXPECT_EQ(NoticeText(), Notice(4));
    CloseNotice();
    // Covers two more listings at an unchanged count of four.
    Seconds(12.0f);
    EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialog));
    EXPECT_EQ(Dialog()->GetKnownWaiting(), 4);
}

TEST_F(ImportDialogTest, AnOpenDialogPostponesTheNotice)
{
    StartParkGame();
    files->queue = {{"a.sv_", "a", 2}};
    hud->ShowYesNoDialog("Sure?", "Question", 0);
    Frame();
    Seconds(12.0f);
    // With a dialog open the folder is not even listed, although two intervals have passed.
    EXPECT_EQ(files->counts, 0);
    HudLayout* question = Open(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    question->CloseNow();
    Frame();
    Seconds(5.2f);
    EXPECT_EQ(NoticeText(), Notice(1));
}

TEST_F(ImportDialogTest, NothingIsWatchedOutsideARunningGame)
{
    files->queue = {{"a.sv_", "a", 2}};
    // The in-game HUD is up, but the park is being saved, so the state alone must hold the watcher
    // back.
    facade->GetStatus()->state = kTarnelStateParkSaving;
    hud->ShowInGameHud();
    Seconds(12.0f);
    EXPECT_EQ(files->counts, 0);
}

TEST_F(ImportDialogTest, ARunImportsListsSetsAsideAndReportsTheCount)
{
    StartParkGame();
    // Two readable files and two unreadable ones, interleaved, so the run must carry on after
    // setting one aside.
    files->queue = {{"park.sv_", "park (2)", 2}, {"broken.sv_", "broken", -1}, {"Loop.td_", "Loop", 3},
                    {"same.dat", "same", -1}};
    hud->UpdateImportFile();
    HudImportFileDialog* dialog = Dialog();
    EXPECT_TRUE(dialog->IsImporting());
    Frame(0.1f);
    Frame(0.15f);
    EXPECT_TRUE(files->imported.empty()) << "0.2 s before the first step, taken in the frame after";
    Frame(0.01f);
    ASSERT_EQ(files->imported.size(), 1u);
    EXPECT_EQ(dialog->GetMessage(), Text("HUD_IMPORT_IMPORTING_FILE") + "\n\"park.sv_\"");
    // Four were waiting and one has been popped, so the count follows the queue during the run.
    EXPECT_EQ(dialog->GetKnownWaiting(), 3);
    Frame(0.4f);
    Frame(0.01f);
    EXPECT_TRUE(files->setAside.empty()) << "0.5 s between steps";
    RunImport(false);
    EXPECT_EQ(files->imported, (std::vector<std::string>{"park (2)", "Loop"}));
    EXPECT_EQ(files->setAside, (std::vector<std::string>{"broken.sv_", "same.dat"}));
    // The refresh runs once for the whole batch: three steps in all, not three for each file.
    EXPECT_EQ(files->refreshSteps, 3);
    EXPECT_TRUE(dialog->IsFinished());
    EXPECT_FALSE(dialog->IsImporting());
    EXPECT_EQ(dialog->GetImportedCount(), 2);
    ASSERT_EQ(dialog->GetRowCount(), 2);
    EXPECT_EQ(dialog->GetRowText(0), "\"park (2)\" (" + Text("HUD_IMPORT_PARK") + ")");
    EXPECT_EQ(dialog->GetRowText(1), "\"Loop\" (" + Text("HUD_IMPORT_RIDE_DESIGN") + ")");
    EXPECT_EQ(dialog->GetMessage(), "2 " + Text("HUD_IMPORT_FILES_IMPORTED"));
    EXPECT_EQ(dialog->GetKnownWaiting(), 0);
    ASSERT_NE(dialog->GetOkButton(), nullptr);
    EXPECT_TRUE(IsDrawn(dialog->GetOkButton()));
    EXPECT_TRUE(IsDrawn(dialog->GetListFrame()));
    EXPECT_FLOAT_EQ(ObjectSizeUnits(dialog->GetDialogFrame()).y, 168.0f);
    // OK takes the dialog down and also clears the finished state.
    ClickObject(dialog->GetOkButton());
    EXPECT_EQ(dialog->GetDialogFrame(), nullptr);
    EXPECT_FALSE(dialog->IsFinished());
}

TEST_F(ImportDialogTest, TheProcessingLineShowsThePercentage)
{
    StartParkGame();
    files->queue = {{"a.sv_", "a", 2}};
    hud->UpdateImportFile();
    Frame(0.25f);   // the first delay
    Frame(0.01f);   // the file
    Frame(0.6f);    // the delay after it
    Frame(0.01f);   // none left: processing starts
    Frame(0.1f);
    EXPECT_EQ(Dialog()->GetMessage(),
              Text("HUD_IMPORT_PROCESSING_FILES") + ": 40%\n" + Text("HUD_IMPORT_PLEASE_WAIT"));
    Frame(0.1f);
    EXPECT_EQ(Dialog()->GetMessage(),
              Text("HUD_IMPORT_PROCESSING_FILES") + ": 80%\n" + Text("HUD_IMPORT_PLEASE_WAIT"));
    // The third step reports 100 and done together, so the run ends here.
    Frame(0.1f);
    EXPECT_TRUE(Dialog()->IsFinished());
}

TEST_F(ImportDialogTest, OnlyUnreadableFilesEndWithNoneImported)
{
    StartParkGame();
    files->queue = {{"x.sc_", "x", -1}, {"y.da_", "y", -1}};
    RunImport();
    EXPECT_EQ(Dialog()->GetImportedCount(), 0);
    EXPECT_EQ(Dialog()->GetRowCount(), 0);
    EXPECT_EQ(files->setAside.size(), 2u);
    EXPECT_TRUE(files->imported.empty());
    EXPECT_EQ(Dialog()->GetMessage(), "0 " + Text("HUD_IMPORT_FILES_IMPORTED"));
}

TEST_F(ImportDialogTest, TheMainMenuAsksAndItsYesImportsAndItsNoSetsAside)
{
    facade->GetStatus()->state = kTarnelStateTitlePark;
    for (bool yes : {true, false}) {
        hud->ShowFrontend();
        hud->GetFrontend()->ResetTitle();
        Frame();
        HudLayout* menu = Open(kLayoutMainMenu);
        ASSERT_NE(menu, nullptr);
        files->queue = {{"a.sv_", "a", 2}, {"b.sc_", "b", 1}};
        // Both answers share one manager, and these lists would otherwise carry the first round's
        // files into the second.
        files->imported.clear();
        files->setAside.clear();
        hud->RestartImportFile();
        g_pHudImportFile->Reset();
        // Well short of the 5 s listing interval, so the question cannot come from the periodic
        // notice.
        Seconds(1.2f);
        // The main menu offers the import itself.
        auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
        ASSERT_NE(question, nullptr) << yes;
        EXPECT_FALSE(layouts().IsTypeOpen(kLayoutDialog));
        // The count read before the game's record was reset.
        EXPECT_EQ(std::string(question->GetText()->GetText()),
                  Text("HUD_IMPORT_IMPORT") + " 2 " + Text("HUD_IMPORT_FILES"));
        Post(Named(question, yes ? "FEImportConfirmationDialogYes" : "FEImportConfirmationDialogNo"));
        // Room for the first delay, two files half a second apart and the three refresh steps.
        Seconds(3.0f);
        if (yes) {
            EXPECT_EQ(files->imported.size(), 2u);
            EXPECT_TRUE(Dialog()->IsFinished());
            ClickObject(Dialog()->GetOkButton());
        } else {
            EXPECT_TRUE(files->imported.empty());
            // No rejects each file under its incoming name, without a progress dialog.
            EXPECT_EQ(files->setAside, (std::vector<std::string>{"a.sv_", "b.sc_"}));
            EXPECT_EQ(Dialog()->GetDialogFrame(), nullptr);
        }
        EXPECT_EQ(Dialog()->GetKnownWaiting(), 0);
        hud->ShowInGameHud();
        Frame();
    }
}

TEST_F(ImportDialogTest, TheFirstMainMenuOffersTheFilesWaitingAtTheStart)
{
    facade->GetStatus()->state = kTarnelStateTitlePark;
    // Queued before the menu first appears, with no restart of the watcher, unlike the test above.
    files->queue = {{"a.sv_", "a", 2}, {"b.sc_", "b", 1}, {"c.td_", "c", 3}};
    hud->ShowFrontend();
    hud->GetFrontend()->ResetTitle();
    Frames(3);
    auto* question = Open<LoDialogYesNo>(kLayoutDialogYesNo);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()),
              Text("HUD_IMPORT_IMPORT") + " 3 " + Text("HUD_IMPORT_FILES"));
}

TEST_F(ImportDialogTest, ALongNameIsCutToTheDialogsWidth)
{
    StartParkGame();
    const std::string longName(120, 'w');
    files->queue = {{longName + ".sv_", "w", 2}};
    hud->UpdateImportFile();
    Frame(0.25f);
    Frame(0.01f);
    const std::string message = Dialog()->GetMessage();
    EXPECT_EQ(message.rfind(Text("HUD_IMPORT_IMPORTING_FILE") + "\n\"", 0), 0u) << message;
    // The message holds the caption and quotes as well, so being shorter than the 120 letters
    // proves the name was cut.
    EXPECT_LT(message.size(), longName.size());
    EXPECT_NE(message.find("...\""), std::string::npos) << message;
}
