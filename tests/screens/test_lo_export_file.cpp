// The export screen: its three tabs and what each lists, a park without a
// summary, a design's name and document type, the question and its answers,
// a file that cannot be sent, every file listed, and the back button.
#include <string>
#include <vector>

#include "front_test_env.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "hud/framework/HudShortcuts.h"
#include "screens/controls/LoDialog.h"
#include "screens/editors/LoExportFile.h"

namespace {
// The front end's facade with scenarios, designs and the export record.
class ExportGameManager : public FrontGameManager {
public:
    // Links the entries again on every call, because adding to the vector can move them and leave
    // old links dangling. Three entries give 0 to 1 to 2 to null, and an empty list gives null.
    // The returned pointer holds until the next AddScenario.
    ScenarioListEntry* GetExportFileList() override
    {
        for (size_t i = 0; i < scenarios.size(); ++i)
            scenarios[i].alphaNext = i + 1 < scenarios.size() ? &scenarios[i + 1] : nullptr;
        return scenarios.empty() ? nullptr : &scenarios[0];
    }
    int RefreshTrackDesignListAll() override { return static_cast<int>(designs.size()); }
    // An index outside the list gives an empty string, not null. The sign is checked before the
    // cast, since -1 would otherwise become a huge unsigned number.
    const char* GetTrackDesignName(int index) override
    {
        return index >= 0 && static_cast<size_t>(index) < designs.size() ? designs[static_cast<size_t>(index)].c_str()
                                                                         : "";
    }
    // Fills the one shared preview from the design template, so a second load overwrites what the
    // first returned. Status 0 marks the failing design and 1 the others. The name points into
    // designs and must not outlive a change to that list.
    const TrackDesignPreview* LoadTrackDesignPreview(int index, int, int) override
    {
        preview = design;
        preview.status = index == failingDesign ? 0 : 1;
        preview.name = GetTrackDesignName(index);
        return &preview;
    }
    // Each call adds two numbers, the width and then the height, so one opening leaves opened with
    // a size of 2. It also sets the template's viewport, which previews loaded from then on carry.
    int OpenDesignPreviewsSmall(int width, int height) override
    {
        opened.push_back(width);
        opened.push_back(height);
        design.viewport = 1;
        return 1;
    }
    // Only counts the calls; the template keeps the viewport it was given.
    void ReleaseTrackDesignPreviews() override { ++released; }
    // Notes the name even when the check fails. The record is emptied first, so a failure never
    // carries the path of an earlier file. Only location 1 with exportFails unset is ready:
    // "Harbour.sv6" then gets "/docs/Harbour.sv6".
    const ExportCheckRecord* CheckExportFile(const char* name, int location) override
    {
        checked.push_back(name);
        record = ExportCheckRecord{};
        const bool ready = location == 1 && !exportFails;
        record.result = ready ? kExportReady : kExportBadFile;
        if (ready)
            std::snprintf(record.fullPath, sizeof record.fullPath, "/docs/%s", name);
        return &record;
    }
    // Resets the same record that CheckExportFile returned, so a pointer kept from that call now
    // reads as reset, with an empty path.
    const ExportCheckRecord* ClearExportFile() override
    {
        ++clears;
        record = ExportCheckRecord{};
        record.result = kExportReset;
        return &record;
    }
    // Gives each scenario three different names, so a test can tell which one the screen used:
    // "Lakeside" becomes the base name, "Lakeside.sc6" the file name and "Lakeside Park" the
    // display name.
    void AddScenario(const char* base, int folder)
    {
        ScenarioListEntry entry{};
        std::snprintf(entry.baseName, sizeof entry.baseName, "%s", base);
        std::snprintf(entry.fileName, sizeof entry.fileName, "%s.sc6", base);
        std::snprintf(entry.displayName, sizeof entry.displayName, "%s Park", base);
        std::snprintf(entry.details, sizeof entry.details, "Build %s up.", base);
        entry.folder = static_cast<uint8_t>(folder);
        scenarios.push_back(entry);
    }

    // The order here is the order of the linked list, and the screen's selection counts places in
    // it, including entries that get no row.
    std::vector<ScenarioListEntry> scenarios;
    std::vector<std::string> designs;
    // The template that tests fill in; preview below is the copy handed out.
    TrackDesignPreview design = {};
    TrackDesignPreview preview = {};
    // -1 matches no design, so every load succeeds unless a test names an index.
    int failingDesign = -1;
    std::vector<int> opened;
    int released = 0;
    std::vector<std::string> checked;
    ExportCheckRecord record = {};
    bool exportFails = false;
    int clears = 0;
};

// Runs the export screen on top of the front end's fixture, with the facade above in place of the
// usual one. Tests fill files first, then open the screen, change tabs and answer the question
// through the helpers.
class LoExportFileTest : public FrontTest {
protected:
    // The base SetUp runs first, and its facade is then replaced. The plain pointers are taken
    // before the move, which leaves exportGame empty; front and facade must change along with
    // game, or they would still refer to the old facade.
    void SetUp() override
    {
        FrontTest::SetUp();
        auto exportGame = std::make_unique<ExportGameManager>();
        files = exportGame.get();
        front = exportGame.get();
        facade = front;
        game = std::move(exportGame);
        // Stays at -1 until the screen opens its preview views, which sets it to 1.
        files->design.viewport = -1;
    }
    // Call this after filling files, as tests read the first tab's rows right away. It gives null
    // if the screen did not open, so callers assert on the result.
    LoExportFile* OpenExport()
    {
        StartParkGame();
        layouts().Create(kLayoutExportFile, false);
        Frame();
        return Open<LoExportFile>(kLayoutExportFile);
    }
    // The assertion ends only this helper, not the test that called it, so later checks still run
    // after a failed change of tab.
    void Tab(LoExportFile* screen, int tab)
    {
        Post(screen->GetTabButton(tab));
        ASSERT_EQ(screen->GetTab(), tab);
    }
    // Finds the buttons by their names inside the open question. As in Tab, a missing question
    // ends only the helper.
    void Answer(bool yes)
    {
        HudLayout* question = Open(kLayoutDialogYesNo);
        ASSERT_NE(question, nullptr);
        Post(Named(question, yes ? "ExportFileDialogYes" : "ExportFileDialogNo"));
        Frame();
    }

    // Borrowed: game owns the object.
    ExportGameManager* files = nullptr;
};
} // namespace

TEST_F(LoExportFileTest, DocumentTypesByTab)
{
    // The numbers 0 to 2 match the tabs: saved parks, scenarios and designs.
    EXPECT_STREQ(ExportDocumentType(0), "application/qzt2savefile");
    EXPECT_STREQ(ExportDocumentType(1), "application/qzt2scenariofile");
    EXPECT_STREQ(ExportDocumentType(2), "application/qzt2trackfile");
    EXPECT_STREQ(ExportDocumentType(3), "application/qzt2sharefile");
}

TEST_F(LoExportFileTest, AnEmptyTabSaysSoAndKeepsTheButtonOff)
{
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetRowCount(), 0);
    ASSERT_NE(screen->GetEmptyText(), nullptr);
    EXPECT_EQ(std::string(screen->GetEmptyText()->GetText()), Text("HUD_LOADSAVE_NO_SAVES"));
    EXPECT_EQ(screen->GetSelection(), -1);
    Frame();
    EXPECT_FALSE(screen->GetExportButton()->IsEnabled());
    EXPECT_EQ(std::string(screen->GetTitleText()->GetText()), Text("HUD_EXPORT_SELECT_A_SAVED_PARK"));
}

TEST_F(LoExportFileTest, TheCurrentTabIsOffAndAnotherTabSelectsItsFirstRow)
{
    // Two parks against one scenario, so the row count shows that the list really changed with the
    // tab.
    files->parkNames = {"Harbour", "Orchard"};
    files->AddScenario("Lakeside", 1);
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->GetTabButton(0)->IsEnabled());
    EXPECT_TRUE(screen->GetTabButton(1)->IsEnabled());
    EXPECT_EQ(screen->GetRowCount(), 2);
    EXPECT_EQ(screen->GetSelection(), 0);
    EXPECT_STREQ(screen->GetRow(1)->GetID(), "ExportFileView1");
    Tab(screen, 1);
    EXPECT_FALSE(screen->GetTabButton(1)->IsEnabled());
    EXPECT_TRUE(screen->GetTabButton(0)->IsEnabled());
    EXPECT_EQ(screen->GetRowCount(), 1);
    EXPECT_EQ(screen->GetRowText(0), "Lakeside");
    // The row and the display name use the base name, the export uses the file name, and only the
    // title uses the scenario's own display name.
    EXPECT_STREQ(screen->GetExportFileName(), "Lakeside.sc6");
    EXPECT_STREQ(screen->GetDisplayName(), "Lakeside");
    EXPECT_EQ(std::string(screen->GetTitleText()->GetText()), "Lakeside Park");
}

TEST_F(LoExportFileTest, OnlyTheDocumentsFoldersScenariosAreListed)
{
    files->AddScenario("Builtin", 0);
    files->AddScenario("Mine", 1);
    files->AddScenario("Shipped", 2);
    files->AddScenario("Yours", 1);
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Tab(screen, 1);
    ASSERT_EQ(screen->GetRowCount(), 2);
    // Of the folders 0, 1, 2 and 1 only the entries in folder 1 remain, so the second row is the
    // fourth scenario: row 1, but selection 3.
    EXPECT_EQ(screen->GetRowText(0), "Mine");
    EXPECT_EQ(screen->GetRowText(1), "Yours");
    Post(screen->GetRow(1));
    EXPECT_STREQ(screen->GetExportFileName(), "Yours.sc6");
    EXPECT_EQ(screen->GetSelection(), 3) << "its place in the whole list";
}

TEST_F(LoExportFileTest, ADesignIsQuotedAndSentAsADesignFile)
{
    files->designs = {"Loop"};
    // Ratings and g-forces are held in hundredths: 634 is shown as 6.34, 1012 as 10.12, and 520
    // stands for 5.20 g, just above its limit.
    files->design.excitement = 634;
    files->design.intensity = 1012;
    files->design.nausea = 250;
    files->design.statistics = kDesignStatInversions | kDesignStatGForces;
    files->design.inversions = 2;
    files->design.maxPositiveVerticalG = 520;
    files->design.maxNegativeVerticalG = -100;
    files->design.maxLateralG = 100;
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Tab(screen, 2);
    ASSERT_EQ(screen->GetRowCount(), 1);
    EXPECT_EQ(screen->GetRowText(0), "\"Loop\"");
    EXPECT_STREQ(screen->GetExportFileName(), "Loop.td6");
    EXPECT_TRUE(screen->ArePreviewsOpen());
    // One width and one height mean that the views were opened exactly once.
    ASSERT_EQ(files->opened.size(), 2u);
    EXPECT_EQ(files->opened[0] % 4, 0);
    const std::vector<std::string> values = screen->GetInfoValues();
    // In this list, index 0 is the excitement, 1 the intensity, 3 the positive g and 6 the
    // inversions.
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[0], "6.34 " + Text("HUD_RIDE_APPROX"));
    EXPECT_EQ(values[1], "10.12 " + Text("HUD_RIDE_APPROX"));
    EXPECT_TRUE(screen->IsInfoValueWarned(1)) << "intensity above 10.00";
    EXPECT_FALSE(screen->IsInfoValueWarned(0));
    EXPECT_TRUE(screen->IsInfoValueWarned(3)) << "positive g above 5.00";
    EXPECT_FALSE(screen->IsInfoValueWarned(4));
    EXPECT_EQ(values[6], "2");
    EXPECT_FALSE(screen->GetUnavailableText()->GetCanDraw());
    Frame();
    Post(screen->GetExportButton());
    Answer(true);
    ASSERT_EQ(engine->mails.size(), 1u);
    // The fake engine notes a mail as subject, body, path and document type, parted by bars. The
    // path comes from the checked record, so it must be read before that record is reset again.
    EXPECT_EQ(engine->mails[0], Text("HUD_EXPORT_EMAIL_HEADER") + " - Loop|" + Text("HUD_EXPORT_EMAIL_BODY") +
                                    "|/docs/Loop.td6|application/qzt2trackfile");
    EXPECT_EQ(log.Count("Got export name data /docs/Loop.td6"), 1);
    EXPECT_EQ(files->clears, 2) << "the record is reset before and after";
    // Leaving the tab releases the design views.
    Tab(screen, 0);
    EXPECT_EQ(files->released, 1);
    EXPECT_FALSE(screen->ArePreviewsOpen());
}

TEST_F(LoExportFileTest, ADesignThatDoesNotLoadLeavesNothingSelected)
{
    files->designs = {"Broken"};
    // The design keeps its place in the list, but its preview comes back with status 0, so the tab
    // cannot select its first row as it otherwise does.
    files->failingDesign = 0;
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Tab(screen, 2);
    EXPECT_EQ(screen->GetSelection(), -1);
    Frame();
    EXPECT_FALSE(screen->GetExportButton()->IsEnabled());
}

TEST_F(LoExportFileTest, AParkWithoutSummaryShowsTheUnavailableTextAndItsName)
{
    files->parkNames = {"Harbour", "Plain"};
    ParkFileInfo info{};
    info.hasPreview = 1;
    info.hasSummary = 1;
    std::snprintf(info.parkName, sizeof info.parkName, "%s", "Harbour Lights");
    info.guests = 1234;
    // Only "Harbour" gets an info entry; "Plain" has none and so stands for the park without a
    // summary.
    files->infos["Harbour"] = info;
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(std::string(screen->GetTitleText()->GetText()), "Harbour Lights");
    EXPECT_NE(std::string(screen->GetDateText()->GetText()), "");
    EXPECT_FALSE(screen->GetUnavailableText()->GetCanDraw());
    const std::vector<std::string> values = screen->GetInfoValues();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values[0], "1,234");
    Post(screen->GetRow(1));
    // Without a summary there is no park name to show, so the title falls back to the name of the
    // file.
    EXPECT_EQ(std::string(screen->GetTitleText()->GetText()), "Plain");
    EXPECT_EQ(std::string(screen->GetDateText()->GetText()), "");
    EXPECT_TRUE(screen->GetUnavailableText()->GetCanDraw());
    EXPECT_EQ(std::string(screen->GetUnavailableText()->GetText()),
              "(" + Text("HUD_LOADSAVE_PREVIEW_UNAVAILABLE") + ")");
    EXPECT_STREQ(screen->GetExportFileName(), "Plain.sv6");
}

TEST_F(LoExportFileTest, TheButtonIsOffDuringTheQuestionAndBackAfterNo)
{
    files->parkNames = {"Harbour"};
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Frame();
    ASSERT_TRUE(screen->GetExportButton()->IsEnabled());
    Post(screen->GetExportButton());
    EXPECT_TRUE(layouts().IsTypeOpen(kLayoutDialogYesNo));
    // The frames show that the regular update does not switch the button on again while the
    // question is open.
    Frames(3);
    EXPECT_FALSE(screen->GetExportButton()->IsEnabled());
    Answer(false);
    Frames(2);
    EXPECT_TRUE(screen->GetExportButton()->IsEnabled());
    EXPECT_TRUE(engine->mails.empty());
    // The file is not even checked before a yes, so a no leaves the export record alone.
    EXPECT_TRUE(files->checked.empty());
}

TEST_F(LoExportFileTest, AConfirmedParkGoesOutAsASaveFile)
{
    files->parkNames = {"Harbour"};
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Frame();
    Post(screen->GetExportButton());
    Answer(true);
    EXPECT_EQ(files->checked, (std::vector<std::string>{"Harbour.sv6"}));
    ASSERT_EQ(engine->mails.size(), 1u);
    // Only the end of the mail is compared, the path and the type; the design test checks the
    // subject and body.
    EXPECT_NE(engine->mails[0].find("|/docs/Harbour.sv6|application/qzt2savefile"), std::string::npos);
}

TEST_F(LoExportFileTest, AFileThatCannotBeSentIsSaidSo)
{
    files->parkNames = {"Harbour"};
    // The check now answers with a bad file and no path, so the screen must show its notice
    // instead of sending a mail.
    files->exportFails = true;
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Frame();
    Post(screen->GetExportButton());
    Answer(true);
    EXPECT_TRUE(engine->mails.empty());
    auto* notice = Open<LoDialog>(kLayoutDialog);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(std::string(notice->GetText()->GetText()), Text("HUD_EXPORT_FAILED"));
}

TEST_F(LoExportFileTest, EveryFileIsListed)
{
    for (int i = 0; i < 1100; ++i)
        files->designs.push_back("Design " + std::to_string(i));
    LoExportFile* screen = OpenExport();
    ASSERT_NE(screen, nullptr);
    Tab(screen, 2);
    // The count covers the whole list, while row objects exist only near the visible part. GetRow
    // can therefore give null for a valid number.
    EXPECT_EQ(screen->GetRowCount(), 1100);
    EXPECT_EQ(screen->GetRowText(1099), "\"Design 1099\"");
    ASSERT_NE(screen->GetRow(0), nullptr);
    EXPECT_EQ(screen->GetRow(1099), nullptr) << "out of sight";
    // Scrolled to the end, the last rows have their objects, named by their numbers.
    Frame();
    // The pointer is placed over the list before the wheel turns. The frame above comes first, so
    // that row 0 has its position on the screen.
    engine->SetPointer(Centre(screen->GetRow(0)));
    // Stops as soon as the last row has its object; the limit of 400 turns keeps a list that does
    // not move from looping forever.
    for (int i = 0; i < 400 && screen->GetRow(1099) == nullptr; ++i) {
        screen->OnScrollWheel(0.0f, -20.0f);
        Frame();
    }
    GUIView* last = screen->GetRow(1099);
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->GetID(), "ExportFileView1099");
    // The first row has lost its object in turn, so a row pointer must not be kept across
    // scrolling.
    EXPECT_EQ(screen->GetRow(0), nullptr);
    Post(last);
    EXPECT_STREQ(screen->GetExportFileName(), "Design 1099.td6");
}

TEST_F(LoExportFileTest, TheBackButtonAndTheCancelKeyClose)
{
    game->SetKeyBinding(kShortcutCancel, 27);
    // The first round uses the back button and the second the cancel key, each on a newly opened
    // screen. The value printed on a failure tells which round it was.
    for (bool key : {false, true}) {
        LoExportFile* screen = OpenExport();
        ASSERT_NE(screen, nullptr);
        if (key)
            hud->OnKeyDown(27, 0);
        else
            Post(screen->GetBackButton());
        Frame();
        EXPECT_EQ(Open<LoExportFile>(kLayoutExportFile), nullptr) << key;
    }
}
