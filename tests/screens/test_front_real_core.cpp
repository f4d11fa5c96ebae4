// The front end over a real core: from the main menu into the first open
// scenario of the first group, saved under a new name from the pause menu,
// back to the menu and loaded again the same; an overwrite whose write fails
// leaves the old park; two options changed in the menu and read back from
// "config.dat" after a restart; the campaign's groups opening one after
// another as their scenarios are completed, the final once all are, and the
// two extra packs' lists of their parks. Frames are driven by the test with a
// fixed dt.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <algorithm>
#include <string>
#include <vector>

#include "../hud/hud_test_env.h"
#include "core/base/file_system.h"
#include "core/files/park_file_info.h"
#include "core/files/park_file_save.h"
#include "core/files/scenario_list.h"
#include "core/files/scenario_records.h"
#include "core/objects/object_slots.h"
#include "core/park_state.h"
#include "draw/sprite.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelInterface.h"
#include "hud/framework/AppManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/HudPause.h"
#include "screens/controls/LoDialog.h"
#include "screens/controls/LoDialogYesNo.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoPause.h"
#include "screens/front/LoLoadGame.h"
#include "screens/front/LoLoadScenarioProgression.h"
#include "screens/front/LoMainMenu.h"
#include "screens/front/LoOptions.h"
#include "screens/front/LoSaveGame.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFrontFrameLimit = 20000;

class FrontCoreEngine : public HudTestEngine {
public:
    FrontCoreEngine(const BEConfig& config, std::string docs) : HudTestEngine(config), m_sDocs(std::move(docs)) {}
    std::string GetDocumentPath() override { return m_sDocs + "/"; }
    std::string GetSavePath() override { return m_sDocs + "/"; }

private:
    std::string m_sDocs;
};

// What a park shows of itself: enough to tell two parks apart.
struct ParkFigures {
    int64_t cash;
    int64_t parkValue;
    int32_t guests;
    int32_t rating;
    int32_t day, month, year;
    bool operator==(const ParkFigures&) const = default;
};

class FrontOnARealCore : public testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(QUARNBY_TEST_TMP) / "screens" / "front-real-core";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        StartApp();
    }
    void TearDown() override { StopApp(); }

    void StartApp()
    {
        m_engine = std::make_unique<FrontCoreEngine>(HudTestConfig(), (m_root / "docs").string());
        AppManagerConfig config;
        config.createHud = &HudManagerCreate;
        m_app = std::make_unique<AppManager>(config);
        m_app->OnBecomeActive();
        ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark; }));
        ASSERT_TRUE(RunUntil([] { return Menu() != nullptr; }));
        DismissDialog();
        QuietHints();
    }
    void StopApp()
    {
        m_app.reset();
        SpriteFileUnload();
        m_engine.reset();
    }
    // A new player's cloud saving is on and no cloud store can be reached:
    // the dialog that says so goes at a tap.
    void DismissDialog()
    {
        Frame();
        if (HudLayout* dialog = Open(kLayoutDialog))
            Click(dialog->GetRootObject());
        ASSERT_EQ(Open(kLayoutDialog), nullptr);
    }
    // The loading hint's strip takes the touches at the bottom of the screen.
    void QuietHints()
    {
        g_pGameManager->SetLoadingTipsOn(false);
        g_pGameManager->SetLoadingFactsOn(false);
        g_pHudManager->GetLayoutManager()->CloseType(kLayoutLoadingHint);
        Frame();
    }

    void Frame(float dt = 1.0f / 60.0f) { m_engine->Update(dt); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    bool RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < kFrontFrameLimit && !done(); ++frame)
            Frame();
        return done();
    }
    static bool Running()
    {
        const uint8_t state = g_pGameManager->GetStatus()->state;
        return state >= kTarnelStateRunningFirst && state <= kTarnelStateRunningLast;
    }
    static HudLayout* Open(int type)
    {
        HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
        if (layouts == nullptr)
            return nullptr;
        for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
            HudLayout* layout = layouts->GetLayout(slot);
            if (layout != nullptr && layout->GetTypeId() == type && !layout->IsClosed() && !layout->IsHiding())
                return layout;
        }
        return nullptr;
    }
    static LoMainMenu* Menu() { return static_cast<LoMainMenu*>(Open(kLayoutMainMenu)); }
    void Click(GUIObject* object)
    {
        ASSERT_NE(object, nullptr);
        Frame();
        Vector2 min;
        Vector2 max;
        object->GetBounds(min, max, false);
        const Vector2 at{(min.x + max.x) / 2.0f, (min.y + max.y) / 2.0f};
        const int slot = m_engine->TouchAddPosition(&at, -1);
        Frame();
        m_engine->TouchRemovePosition(slot);
        Frame();
    }
    // Load pressed in the pause menu's load screen for the saved park `name`:
    // the player is told at once (told checks the words), nothing offers the
    // park in play up, and it plays on as it was.
    void ExpectLoadRefusedInPlay(const std::string& name, const std::function<void(const std::string&)>& told)
    {
        LoPause* pause = Pause();
        ASSERT_NE(pause, nullptr);
        Click(pause->GetButton(kPauseButtonLoad));
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadGame) != nullptr; }));
        auto* load = static_cast<LoLoadGame*>(Open(kLayoutLoadGame));
        const ParkFigures before = Figures();   // the pause menu holds the park still
        int row = 0;
        const SavedParkEntry* entry = g_pGameManager->GetSavedGameList();
        for (; entry != nullptr && std::string(entry->name) != name; entry = entry->next)
            ++row;
        ASSERT_NE(entry, nullptr);
        Click(load->GetRow(row));
        Click(load->GetLoadButton());
        EXPECT_EQ(Open(kLayoutDialogYesNo), nullptr) << "the park in play is not offered up";
        auto* dialog = static_cast<LoDialog*>(Open(kLayoutDialog));
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->GetText(), nullptr);
        told(dialog->GetText()->GetText());
        Frames(30);
        EXPECT_EQ(g_pGameManager->GetStatus()->state, kTarnelStateParkGame);
        EXPECT_EQ(Figures(), before);
        ASSERT_NE(Open(kLayoutMain01), nullptr);
    }
    // The first half of a saved park, under the sum of those bytes as its
    // checksum: a file damaged past a header that is whole.
    static void WriteCutCopy(const fs::path& from, const fs::path& to)
    {
        std::ifstream in(from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.resize(bytes.size() / 2);
        uint32_t sum = 0;
        for (const char c : bytes)
            sum += static_cast<uint8_t>(c);
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>(sum >> (8 * i));
        std::ofstream(to, std::ios::binary) << bytes;
    }
    static ParkFigures Figures()
    {
        const GameFrameStatus& s = *g_pGameManager->GetStatus();
        return ParkFigures{s.cash, s.parkValue, s.guestsInPark, s.parkRating, s.day, s.month, s.year};
    }
    LoPause* Pause()
    {
        auto* bar = static_cast<LoMain01*>(Open(kLayoutMain01));
        if (bar == nullptr)
            return nullptr;
        Click(bar->GetArea("Main01Pause"));
        return static_cast<LoPause*>(Open(kLayoutPause));
    }
    // From the main menu into the first open scenario of the first group.
    void StartFirstScenario()
    {
        ASSERT_NE(Menu(), nullptr);
        Click(Menu()->GetStartButton());
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadScenarioProgression) != nullptr; }));
        auto* list = static_cast<LoLoadScenarioProgression*>(Open(kLayoutLoadScenarioProgression));
        EXPECT_EQ(list->GetSelectedList(), 0);
        EXPECT_EQ(list->GetSelection(), 0);
        Frame();
        Click(list->GetPlayButton());
        ASSERT_TRUE(RunUntil([] { return Running() && Open(kLayoutMain01) != nullptr; }));
        DismissDialog();
    }
    // The pause menu's save screen, the name typed and Save pressed.
    void SaveAs(const char* name)
    {
        LoPause* pause = Pause();
        ASSERT_NE(pause, nullptr);
        Click(pause->GetButton(kPauseButtonSave));
        auto* save = static_cast<LoSaveGame*>(Open(kLayoutSaveGame));
        ASSERT_NE(save, nullptr);
        g_pHudManager->DispatchLayoutEvent(3, "SaveChangeName", name);
        ASSERT_STREQ(save->GetSaveName(), name);
        Click(save->GetSaveButton());
    }

    fs::path m_root;
    LogCapture m_log;
    std::unique_ptr<FrontCoreEngine> m_engine;
    std::unique_ptr<AppManager> m_app;
};
} // namespace

namespace {
// A completed scenario of the table, as the objective's success records it.
void Complete(int row)
{
    char key[kScenarioKeySize] = {};
    ScenarioKeyMake(key, ScenarioTableGet(row)->fileName, CoreFolderGameData);
    ScenarioRecordCreate(key);
    ScenarioRecord* record = ScenarioRecordFindByKey(key);
    ASSERT_NE(record, nullptr);
    record->score = 250000;
    record->completionTime = 1700000000;
}

// The rows of a table group (1-11) by position.
std::vector<int> GroupRows(int group)
{
    std::vector<int> rows;
    for (int position = 0; position < 10; ++position)
        for (int row = 0; row < kScenarioTableSize; ++row)
            if (ScenarioTableGet(row)->group == group && ScenarioTableGet(row)->position == position)
                rows.push_back(row);
    return rows;
}

// The labels of a list's enabled scenario buttons.
std::vector<std::string> Playable(const LoLoadScenarioProgression& list, int group)
{
    std::vector<std::string> names;
    for (int b = 0; b < list.GetButtonCount(); ++b)
        if (GUIButtonFrame* button = list.FindButton(b, group);
            button != nullptr && button->FindChild(kScenarioLockMark, false) == nullptr)
            names.push_back(button->GetLabel()->GetText());
    return names;
}
} // namespace

// The campaign as the shipped scenarios and their records make it: three
// groups open at first, each with its first three; completing a group opens
// the next; the final opens once every group is complete. The packs' buttons
// list their own parks, by category.
TEST_F(FrontOnARealCore, TheCampaignOpensGroupAfterGroupAndThePacksListTheirParks)
{
    const auto openList = [&](GUIObject* button, int argument) -> LoLoadScenarioProgression* {
        Click(button);
        if (!RunUntil([] { return Open(kLayoutLoadScenarioProgression) != nullptr; }))
            return nullptr;
        auto* list = static_cast<LoLoadScenarioProgression*>(Open(kLayoutLoadScenarioProgression));
        EXPECT_EQ(list->GetLayoutArgument(), argument);
        return list;
    };
    const auto closeList = [&](LoLoadScenarioProgression* list) {
        // The close button's press and release, as the toolkit posts them.
        g_pHudManager->OnGUIEvent(list->GetCloseButton(), kGUIEventPressed);
        g_pHudManager->OnGUIEvent(list->GetCloseButton(), kGUIEventReleased);
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadScenarioProgression) == nullptr && Menu() != nullptr; }));
    };

    LoLoadScenarioProgression* list = openList(Menu()->GetStartButton(), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Playable(*list, 0), (std::vector<std::string>{"Quarnby Common", "Primrose Meadow", "Willowbank Green"}));
    for (int g = 0; g < 10; ++g) {
        EXPECT_TRUE(list->HasColumn(g)) << g;
        EXPECT_EQ(Playable(*list, g).size(), g < 3 ? 3u : 0u) << g;
        EXPECT_EQ(list->GetGroupLock(g) != nullptr, g >= 3) << g;
    }
    EXPECT_FALSE(list->HasColumn(10)) << "the final waits for every group";
    closeList(list);

    // The first group completed: its ring is full, and the fourth group opens.
    for (int row : GroupRows(1))
        Complete(row);
    ScenarioProgressionUpdate(0);
    list = openList(Menu()->GetStartButton(), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Playable(*list, 0).size(), GroupRows(1).size());
    EXPECT_TRUE(list->GetCompletedTick(0)->GetCanDraw());
    EXPECT_EQ(Playable(*list, 3).size(), 3u);
    EXPECT_EQ(list->GetGroupLock(3), nullptr);
    EXPECT_NE(list->GetGroupLock(4), nullptr);
    closeList(list);

    // Every group completed: the final has its column, open.
    for (int group = 2; group <= 10; ++group)
        for (int row : GroupRows(group))
            Complete(row);
    ScenarioProgressionUpdate(0);
    list = openList(Menu()->GetStartButton(), 0);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->HasColumn(10));
    EXPECT_EQ(Playable(*list, 10), (std::vector<std::string>{"Quarnby Grand Exposition"}));
    closeList(list);

    // Each pack lists its parks by category: every row of the table in it.
    for (int pack = 1; pack <= 2; ++pack) {
        SCOPED_TRACE(pack);
        list = openList(pack == 1 ? Menu()->GetFirstPackButton() : Menu()->GetSecondPackButton(), pack);
        ASSERT_NE(list, nullptr);
        std::vector<std::string> listed;
        for (int category = 0; category < kScenarioCategories; ++category) {
            const std::vector<std::string> names = Playable(*list, category);
            listed.insert(listed.end(), names.begin(), names.end());
        }
        std::vector<std::string> rows;
        for (int row = 0; row < kScenarioTableSize; ++row)
            if (ScenarioTableGet(row)->pack == pack) {
                const std::string file = ScenarioTableGet(row)->fileName;
                rows.push_back(file.substr(0, file.rfind('.')));
            }
        std::sort(listed.begin(), listed.end());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(listed, rows);
        EXPECT_EQ(rows.size(), pack == 1 ? 22u : 21u);
        closeList(list);
    }
}

namespace {
// The table's row of a scenario file, or -1.
int RowOf(const char* fileName)
{
    for (int row = 0; row < kScenarioTableSize; ++row)
        if (std::string(ScenarioTableGet(row)->fileName) == fileName)
            return row;
    return -1;
}

// The entry at a position of a list.
const ScenarioFileEntry* EntryAt(const ScenarioFileEntry* entry, int position)
{
    for (int i = 0; entry != nullptr && i < position; ++i)
        entry = entry->next;
    return entry;
}

std::string TextOf(GUIText* text) { return text != nullptr ? text->GetText() : "<none>"; }
} // namespace

// A player's way through the shipped parks: a locked group's park is marked
// and cannot be chosen; a park of another open group shows its name, its
// details and its objective; the first pack's list marks a completed park,
// and a click on one of its parks and on Play starts that park, whose
// objective is the one the list stated.
TEST_F(FrontOnARealCore, APlayerChoosesAParkByGroupAndFromAPackAndStartsIt)
{
    const ScenarioFileEntry* firstPack = nullptr;
    for (int category = 0; category < kScenarioCategories && firstPack == nullptr; ++category)
        for (const ScenarioFileEntry* entry = g_pGameManager->GetScenarioFolderList(category);
             entry != nullptr && firstPack == nullptr; entry = entry->next)
            if (entry->pack == 1)
                firstPack = entry;
    ASSERT_NE(firstPack, nullptr);
    const std::string completedName = firstPack->displayName;
    Complete(RowOf(firstPack->fileName));
    ScenarioProgressionUpdate(0);

    Click(Menu()->GetStartButton());
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadScenarioProgression) != nullptr; }));
    auto* list = static_cast<LoLoadScenarioProgression*>(Open(kLayoutLoadScenarioProgression));
    // The buttons run group by group: the fourth group's first is locked.
    int lockedButton = -1;
    int secondOfCoast = -1;
    for (int b = 0, coast = 0; b < list->GetButtonCount(); ++b) {
        if (lockedButton < 0 && list->FindButton(b, 3) != nullptr)
            lockedButton = b;
        if (list->FindButton(b, 1) != nullptr && coast++ == 1)
            secondOfCoast = b;
    }
    ASSERT_GE(lockedButton, 0);
    ASSERT_GE(secondOfCoast, 0);
    // A locked park is chosen to be looked at, not played.
    GUIButtonFrame* locked = list->FindButton(lockedButton, 3);
    EXPECT_NE(locked->FindChild(kScenarioLockMark, false), nullptr);
    Click(locked);
    EXPECT_EQ(list->GetSelectedList(), 3);
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_EQ(TextOf(list->GetDescription()), HudText("HUD_LOADSAVE_LOCKED_GROUP"));
    Frames(1);
    EXPECT_FALSE(list->GetPlayButton()->IsEnabled());

    Click(list->FindButton(secondOfCoast, 1));
    const ScenarioFileEntry* coast = EntryAt(g_pGameManager->GetScenarioGroupList(1), 1);
    ASSERT_NE(coast, nullptr);
    EXPECT_EQ(list->GetSelectedList(), 1);
    EXPECT_EQ(list->GetSelection(), 1);
    EXPECT_EQ(TextOf(list->GetNameText()), coast->displayName);
    // The description leaves its closing objective to the objective below it.
    EXPECT_EQ(TextOf(list->GetDescription()), DescriptionBesideObjective(coast->details, coast->objectiveText));
    EXPECT_EQ(TextOf(list->GetDescription()).find(coast->objectiveText), std::string::npos);
    EXPECT_EQ(TextOf(list->GetObjectiveText()), coast->objectiveText);
    EXPECT_NE(std::string(coast->objectiveText), "");
    Frames(1);
    EXPECT_TRUE(list->GetPlayButton()->IsEnabled());
    g_pHudManager->OnGUIEvent(list->GetCloseButton(), kGUIEventPressed);
    g_pHudManager->OnGUIEvent(list->GetCloseButton(), kGUIEventReleased);
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadScenarioProgression) == nullptr && Menu() != nullptr; }));

    Click(Menu()->GetFirstPackButton());
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadScenarioProgression) != nullptr; }));
    list = static_cast<LoLoadScenarioProgression*>(Open(kLayoutLoadScenarioProgression));
    const int category = firstPack->category;
    GUIButtonFrame* done = nullptr;
    GUIButtonFrame* next = nullptr;
    for (int b = 0; b < list->GetButtonCount() && next == nullptr; ++b)
        if (GUIButtonFrame* button = list->FindButton(b, category))
            (done == nullptr ? done : next) = button;
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::string(done->GetLabel()->GetText()), completedName);
    EXPECT_NE(done->FindChild(kScenarioDoneMark, false), nullptr);
    EXPECT_EQ(next->FindChild(kScenarioDoneMark, false), nullptr);
    Click(next);
    const std::string chosen = TextOf(list->GetNameText());
    const std::string objective = TextOf(list->GetObjectiveText());
    EXPECT_EQ(chosen, next->GetLabel()->GetText());
    EXPECT_NE(objective, "");
    Click(list->GetPlayButton());
    ASSERT_TRUE(RunUntil([] { return Running() && Open(kLayoutMain01) != nullptr; }));
    ScenarioInfo info{};
    ScenarioObjectiveFromPark(info);
    char running[256];
    ScenarioObjectiveFormat(info, running, sizeof running);
    EXPECT_EQ(objective, running) << chosen;
}

TEST_F(FrontOnARealCore, AScenarioStartedFromTheMenuIsSavedAndLoadedAgainTheSame)
{
    StartFirstScenario();
    EXPECT_STREQ(g_pGameManager->GetCurrentScenarioName(), "Quarnby Common");
    Frame();
    // As long a name as a park may be saved under: listed, and loaded by its whole name.
    const std::string name = "Front Test Park " + std::string(kSavedParkNameMax - 16, 'q');
    SaveAs(name.c_str());
    const fs::path saved = m_root / "docs" / (name + ".sv6");
    ASSERT_TRUE(RunUntil([&] { return fs::exists(saved) && Running() && g_pHudPause == nullptr; }));
    const ParkFigures before = Figures();

    // Back to the menu through the pause menu's quit.
    LoPause* pause = Pause();
    ASSERT_NE(pause, nullptr);
    Click(pause->GetButton(kPauseButtonQuit));
    auto* quit = static_cast<LoDialogYesNo*>(Open(kLayoutDialogYesNo));
    ASSERT_NE(quit, nullptr);
    Click(quit->GetYesButton());
    ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateTitlePark && Menu() != nullptr; }));
    QuietHints();
    EXPECT_NE(Figures(), before);

    // The load screen lists the park; loading it gives the same park.
    Click(Menu()->GetLoadButton());
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadGame) != nullptr; }));
    auto* load = static_cast<LoLoadGame*>(Open(kLayoutLoadGame));
    int row = 0;
    const SavedParkEntry* entry = g_pGameManager->GetSavedGameList();
    for (; entry != nullptr && entry->name != name; entry = entry->next)
        ++row;
    ASSERT_NE(entry, nullptr);
    Click(load->GetRow(row));
    ASSERT_NE(load->GetLoadButton(), nullptr);
    Frame();
    Click(load->GetLoadButton());
    ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateParkGame && Running(); }));
    Frames(2);
    EXPECT_EQ(Figures(), before);
}

TEST_F(FrontOnARealCore, AnOverwriteThatCannotBeWrittenLeavesTheOldPark)
{
    StartFirstScenario();
    SaveAs("Keeper");
    const fs::path saved = m_root / "docs" / "Keeper.sv6";
    ASSERT_TRUE(RunUntil([&] { return fs::exists(saved) && Running() && g_pHudPause == nullptr; }));
    std::ifstream first(saved, std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    first.close();
    // The new file is written beside the old one first: a folder in its way
    // makes the write fail.
    fs::create_directories(m_root / "docs" / "Keeper.sv6.tmp");
    Frames(30);
    SaveAs("Keeper");
    auto* question = static_cast<LoDialogYesNo*>(Open(kLayoutDialogYesNo));
    ASSERT_NE(question, nullptr);
    Click(question->GetYesButton());
    ASSERT_TRUE(RunUntil([] { return g_pHudPause == nullptr && Running(); }));
    Frames(5);
    EXPECT_TRUE(m_log.Contains("cannot create Keeper.sv6.tmp"));
    ASSERT_TRUE(fs::exists(saved));
    std::ifstream again(saved, std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, old);
}

// A saved park damaged past its header, under a checksum that fits, chosen
// from the load screen in a park: the damage is told at once, before the
// park in play is given up, and that park plays on as it was.
TEST_F(FrontOnARealCore, ASaveDamagedPastItsHeaderIsToldAndTheParkInPlayStays)
{
    StartFirstScenario();
    SaveAs("Whole");
    const fs::path saved = m_root / "docs" / "Whole.sv6";
    ASSERT_TRUE(RunUntil([&] { return fs::exists(saved) && Running() && g_pHudPause == nullptr; }));
    WriteCutCopy(saved, m_root / "docs" / "Broken.sv6");
    SavedGameListRefresh();   // as the scan at the next start lists it
    const std::string scenario = g_pGameManager->GetCurrentScenarioName();

    ExpectLoadRefusedInPlay("Broken", [](const std::string& told) {
        EXPECT_NE(told.find("damaged"), std::string::npos) << told;
    });
    EXPECT_TRUE(m_log.Contains("ParkFile: Broken.sv6 cannot be loaded:"));
    EXPECT_EQ(g_pGameManager->GetCurrentScenarioName(), scenario);
}

// From the main menu's load screen: a saved park damaged past its header,
// and one naming an object that no object file holds, are each told at once
// in the load screen, which stays open on the file; no load begins, so the
// title park runs on behind the menu, the same park, and after it another
// file still loads.
TEST_F(FrontOnARealCore, FromTheMenuAFileTheLoadWouldRefuseIsToldAndTheTitleParkStays)
{
    const std::string title = g_pGameManager->GetCurrentScenarioName();
    ASSERT_EQ(ParkFileSaveGameBegin("Whole.sv6", CoreFolderDocuments), 1);
    ASSERT_EQ(ParkFileRunSteps(ParkFileSaveGameStep), 1);
    WriteCutCopy(m_root / "docs" / "Whole.sv6", m_root / "docs" / "Broken.sv6");
    int slot = 0;
    while (slot < kObjectSlotTotal && g_apObjectData[slot] == nullptr)
        ++slot;
    ASSERT_LT(slot, kObjectSlotTotal);
    const ObjectHeader held = g_aObjectSlots[slot].header;
    std::memcpy(g_aObjectSlots[slot].header.name, "NOWHERE ", 8);
    ASSERT_EQ(ParkFileSaveGameBegin("Ghostly.sv6", CoreFolderDocuments), 1);
    ASSERT_EQ(ParkFileRunSteps(ParkFileSaveGameStep), 1);
    g_aObjectSlots[slot].header = held;
    SavedGameListRefresh();
    // The reason is the text table's, as a sentence after the dialog's own words.
    std::string damaged = HudText("HUD_ERROR_LOADSAVE_REASON_DAMAGED");
    ASSERT_NE(damaged, "HUD_ERROR_LOADSAVE_REASON_DAMAGED");
    damaged[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(damaged[0])));

    const struct {
        const char* name;
        std::string told;   // the dialog's words begin so
        const char* logged;
    } cases[] = {
        {"Broken", std::string(HudText("HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE")) + " " + damaged + ".",
         "ParkFile: Broken.sv6 cannot be loaded: "},
        {"Ghostly", std::string(HudText("HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT")) + ": NOWHERE",
         "ParkFile: Ghostly.sv6 cannot be loaded: its object \"NOWHERE\" is missing from the object folders"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Menu(), nullptr) << c.name;
        Click(Menu()->GetLoadButton());
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadGame) != nullptr; })) << c.name;
        auto* load = static_cast<LoLoadGame*>(Open(kLayoutLoadGame));
        int row = 0;
        const SavedParkEntry* entry = g_pGameManager->GetSavedGameList();
        for (; entry != nullptr && std::string(entry->name) != c.name; entry = entry->next)
            ++row;
        ASSERT_NE(entry, nullptr) << c.name;
        Click(load->GetRow(row));
        Click(load->GetLoadButton());
        auto* dialog = static_cast<LoDialog*>(Open(kLayoutDialog));
        ASSERT_NE(dialog, nullptr) << c.name;
        ASSERT_NE(dialog->GetText(), nullptr);
        const std::string told = dialog->GetText()->GetText();
        EXPECT_EQ(told.substr(0, c.told.size()), c.told) << told;
        EXPECT_TRUE(m_log.Contains(c.logged)) << c.name;
        EXPECT_EQ(Open(kLayoutLoadGame), load) << c.name << ": the load screen stays on the file";
        for (int frame = 0; frame < 30; ++frame) {
            Frame();
            ASSERT_EQ(g_pGameManager->GetStatus()->state, kTarnelStateTitlePark) << c.name << ": no load began";
        }
        EXPECT_EQ(g_pGameManager->GetCurrentScenarioName(), title);
        Click(dialog->GetRootObject());
        Frames(30);
        ASSERT_EQ(Open(kLayoutDialog), nullptr) << c.name;
        // An icon button takes its size as it is drawn: its release is posted.
        m_engine->GUI()->PostEvent(load->GetCloseButton(), kGUIEventReleased);
        ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadGame) == nullptr; })) << c.name;
        ASSERT_TRUE(RunUntil([] { return Menu() != nullptr; })) << c.name;
    }
    // A sound file loads as before.
    Click(Menu()->GetLoadButton());
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutLoadGame) != nullptr; }));
    auto* load = static_cast<LoLoadGame*>(Open(kLayoutLoadGame));
    int row = 0;
    for (const SavedParkEntry* entry = g_pGameManager->GetSavedGameList();
         entry != nullptr && std::string(entry->name) != "Whole"; entry = entry->next)
        ++row;
    Click(load->GetRow(row));
    Click(load->GetLoadButton());
    ASSERT_TRUE(RunUntil([] { return g_pGameManager->GetStatus()->state == kTarnelStateParkGame && Running(); }));
}

// A saved park naming an object that no object file holds (made where an
// object was installed that this game lacks), chosen from the load screen
// in a park: the object is named at once, before the park in play is given
// up for the file, and that park plays on as it was.
TEST_F(FrontOnARealCore, ASaveNamingAMissingObjectIsToldAndTheParkInPlayStays)
{
    StartFirstScenario();
    int slot = 0;
    while (slot < kObjectSlotTotal && g_apObjectData[slot] == nullptr)
        ++slot;
    ASSERT_LT(slot, kObjectSlotTotal);
    const ObjectHeader held = g_aObjectSlots[slot].header;
    std::memcpy(g_aObjectSlots[slot].header.name, "NOWHERE ", 8);
    SaveAs("Ghostly");
    const fs::path saved = m_root / "docs" / "Ghostly.sv6";
    ASSERT_TRUE(RunUntil([&] { return fs::exists(saved) && Running() && g_pHudPause == nullptr; }));
    g_aObjectSlots[slot].header = held;
    const std::string scenario = g_pGameManager->GetCurrentScenarioName();

    ExpectLoadRefusedInPlay("Ghostly", [](const std::string& told) {
        EXPECT_EQ(told, std::string(HudText("HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT")) + ": NOWHERE");
    });
    EXPECT_TRUE(m_log.Contains(
        "ParkFile: Ghostly.sv6 cannot be loaded: its object \"NOWHERE\" is missing from the object folders"));
    EXPECT_EQ(g_pGameManager->GetCurrentScenarioName(), scenario);
    EXPECT_EQ(g_aObjectSlots[slot].header.flags, held.flags);
    EXPECT_NE(g_apObjectData[slot], nullptr) << "the park in play keeps its objects";
}

// A name of blanks passes the save box's filter but would be an empty row in
// the list: the save is refused, the dialog says why, and the park plays on.
TEST_F(FrontOnARealCore, ABlankNameIsRefusedWithItsReasonAndTheParkPlaysOn)
{
    StartFirstScenario();
    SaveAs("   ");
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutDialog) != nullptr; }));
    auto* dialog = static_cast<LoDialog*>(Open(kLayoutDialog));
    ASSERT_NE(dialog->GetText(), nullptr);
    EXPECT_NE(std::string(dialog->GetText()->GetText()).find("The name is blank or only dots"), std::string::npos)
        << dialog->GetText()->GetText();
    EXPECT_FALSE(fs::exists(m_root / "docs" / "   .sv6"));
    EXPECT_FALSE(fs::exists(m_root / "docs" / "   .sv6.tmp"));
    DismissDialog();
    ASSERT_TRUE(RunUntil([] { return Running() && g_pHudPause == nullptr; }));
}

TEST_F(FrontOnARealCore, TwoOptionsChangedInTheMenuAreThereAfterARestart)
{
    ASSERT_NE(Menu(), nullptr);
    const bool buttons = g_pGameManager->GetButtonSoundsBit();
    const bool messages = g_pGameManager->GetMessageSoundsBit();
    // An icon button takes its size as it is drawn: its release is posted.
    m_engine->GUI()->PostEvent(Menu()->GetOptionsButton(), kGUIEventReleased);
    Frame();
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutOptions) != nullptr; }));
    auto* options = static_cast<LoOptions*>(Open(kLayoutOptions));
    Frame();
    for (const char* name : {"ButtonSFX", "MessageSFX"}) {
        m_engine->GUI()->PostEvent(options->GetRow(options->FindRow(name)).toggle, kGUIEventReleased);
        Frame();
    }
    EXPECT_NE(g_pGameManager->GetButtonSoundsBit(), buttons);
    EXPECT_NE(g_pGameManager->GetMessageSoundsBit(), messages);
    const fs::path config = m_root / "docs" / "config.dat";
    ASSERT_TRUE(fs::exists(config));
    StopApp();
    StartApp();
    EXPECT_NE(g_pGameManager->GetButtonSoundsBit(), buttons);
    EXPECT_NE(g_pGameManager->GetMessageSoundsBit(), messages);
}
