// The park window over a fake facade: its tabs with and without money,
// the view page's state button and land tools, the graphs, the admission
// price held and tapped, the statistics, the objective with the winner's
// name, the awards, and renaming the park.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudEventManager.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/LoInfoPark.h"
#include "window_test_env.h"

namespace {
uint8_t g_aRating[kGraphSamples];
uint8_t g_aGuests[kGraphSamples];

class ParkGame : public ScreenGameManager {
public:
    ParkGame()
    {
        std::fill(std::begin(g_aRating), std::end(g_aRating), kGraphByteNone);
        std::fill(std::begin(g_aGuests), std::end(g_aGuests), kGraphByteNone);
        info.kind = kThingPark;
        ParkInfoRecord& park = info.park;
        park.filled = 1;
        park.ratingHistory = g_aRating;
        park.guestHistory = g_aGuests;
        park.entryFee = {100, 0, 1000, 10, 0};
        park.month = 4;
        park.objectiveStatus = INT32_MIN;
        std::snprintf(park.parkName, sizeof park.parkName, "Merrow Fields");
        std::snprintf(park.scenarioDetails, sizeof park.scenarioDetails, "A quiet meadow by the river.");
        std::snprintf(park.objectiveText, sizeof park.objectiveText, "Have 400 guests by the end of year 2.");
        park.areaSquareMetres = 12340;
        park.areaSquareFeet = 135740;
        park.rideCount = 3;
        park.staffCount = 2;
        park.guestsInPark = 1234;
        picked.state = 1;
        picked.x = 64 * 32 + 5;
        picked.y = 10 * 32 + 7;
    }
    ObjectInfoRecord* ApplyParkInfoChange(const ThingRecord&, ObjectInfoRecord* out, int setting, int32_t value) override
    {
        changes.push_back(setting * 10000 + value);
        if (setting == 3)
            info.park.entryFee.current = value;
        std::snprintf(info.errorText, sizeof info.errorText, "%s", refuse ? "Not allowed" : "");
        *out = info;
        return out;
    }
    ObjectInfoRecord* ApplyParkInfoCommand(const ThingRecord&, ObjectInfoRecord* out, int setting, int32_t value) override
    {
        changes.push_back(setting * 10000 + value);
        if (!refuse)
            info.park.parkOpen = static_cast<uint8_t>(value);
        std::snprintf(info.errorText, sizeof info.errorText, "%s", refuse ? "Not allowed" : "");
        *out = info;
        return out;
    }
    ObjectInfoRecord* RenamePark(const ThingRecord&, ObjectInfoRecord* out, int, const char* text) override
    {
        if (refuse || text == nullptr || text[0] == '\0')
            std::snprintf(info.errorText, sizeof info.errorText, "That name will not do");
        else
            std::snprintf(info.park.parkName, sizeof info.park.parkName, "%s", text), info.errorText[0] = '\0';
        *out = info;
        return out;
    }
    const LandRightsStatus* BeginParkInfoTool256() override
    {
        tools.push_back("begin land");
        return &rights;
    }
    void EndParkInfoTool256() override { tools.push_back("end land"); }
    const LandRightsStatus* BeginParkInfoTool512() override
    {
        tools.push_back("begin rights");
        return &rights;
    }
    void EndParkInfoTool512() override { tools.push_back("end rights"); }
    const LandRightsStatus* BuyLandRights(int x, int y) override
    {
        bought.push_back(x * 1000 + y);
        rights.status = refuse ? -15 : 7;
        std::snprintf(rights.errorText, sizeof rights.errorText, "%s", refuse ? "Not for sale" : "");
        return &rights;
    }
    const LandRightsStatus* BuyConstructionRights(int x, int y) override { return BuyLandRights(x, y); }
    void SetScenarioWinnerName(const char* name) override
    {
        winner = name != nullptr ? name : "";
        info.park.namePending = 0;
    }
    void GetParkTabIcon(int, GameIcon* icon) override { *icon = GameIcon{}; }

    bool refuse = false;
    std::vector<int> changes;
    std::vector<std::string> tools;
    std::vector<int> bought;
    std::string winner;
    LandRightsStatus rights = {};
};

class LoInfoParkTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto made = std::make_unique<ParkGame>();
        park = made.get();
        facade = made.get();
        game = std::move(made);
    }
    LoInfoPark* OpenWindow(int tab = 0)
    {
        layouts().CreateParkInfo(kLayoutInfoPark, &park->park, 0, false);
        Frame();
        auto* window = Open<LoInfoPark>(kLayoutInfoPark);
        if (window != nullptr && tab != 0)
            Tap(window->GetTabButton(tab));
        return window;
    }
    ParkGame* park = nullptr;
};
} // namespace

TEST_F(LoInfoParkTest, WithoutMoneyThereIsNoAdmissionTabAndTheOthersSitSideBySide)
{
    struct Case {
        bool money;
        int buttons;
        float sixthX;   // the awards tab's place
    };
    for (const Case c : {Case{true, 7, 14.0f + 22.0f * 6}, Case{false, 6, 14.0f + 22.0f * 5}}) {
        park->GetStatus()->noMoneyOrEditor = c.money ? 0 : 1;
        LoInfoPark* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetTabButtonCount(), c.buttons);
        EXPECT_EQ(window->GetTabButton(3) != nullptr, c.money);
        EXPECT_FLOAT_EQ(window->GetTabButtonX(6), c.sixthX);
        EXPECT_EQ(window->GetObject("ParkInfoState") != nullptr, c.money);
        EXPECT_EQ(window->GetObject("ParkInfoBuyLand") != nullptr, c.money);
        EXPECT_STREQ(window->GetTitle(), "Merrow Fields");
        window->CloseNow();
        Frame();
    }
}

TEST_F(LoInfoParkTest, OpeningTheParkAgainTurnsTheOpenWindowToTheObjective)
{
    LoInfoPark* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTabIndex(), 0);
    hud->OpenParkInfo();
    Frame();
    EXPECT_EQ(OpenCount(kLayoutInfoPark), 1);
    EXPECT_EQ(window->GetTabIndex(), 5);
}

TEST_F(LoInfoParkTest, TheStateButtonOpensAndClosesTheParkAndARefusalWarns)
{
    LoInfoPark* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->GetObject("ParkInfoStatus")), Text("HUD_PARK_PARK_CLOSED"));
    Tap(window->GetObject("ParkInfoState"));
    ASSERT_FALSE(park->changes.empty());
    EXPECT_EQ(park->changes.back(), 20001);
    EXPECT_EQ(TextOf(window->GetObject("ParkInfoStatus")), Text("HUD_PARK_PARK_OPEN"));
    EXPECT_EQ(Open(kLayoutWarning), nullptr);
    park->refuse = true;
    Tap(window->GetObject("ParkInfoState"));
    EXPECT_EQ(TextOf(window->GetObject("ParkInfoStatus")), Text("HUD_PARK_PARK_OPEN"));
    EXPECT_NE(Open(kLayoutWarning), nullptr);
}

TEST_F(LoInfoParkTest, OneLandToolAtATimeAndATabSwitchEndsIt)
{
    LoInfoPark* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TapToggle(window->GetObject("ParkInfoBuyLand"));
    EXPECT_EQ(window->GetTool(), kParkToolLand);
    EXPECT_TRUE(window->IsAwaitingPick());
    TapToggle(window->GetObject("ParkInfoBuyRights"));   // the rights tool ends the land tool first
    EXPECT_EQ(window->GetTool(), kParkToolRights);
    auto* land = dynamic_cast<GUIButton*>(window->GetObject("ParkInfoBuyLand"));
    auto* rights = dynamic_cast<GUIButton*>(window->GetObject("ParkInfoBuyRights"));
    EXPECT_TRUE(land->GetToggleState());
    EXPECT_FALSE(rights->GetToggleState());
    Tap(window->GetTabButton(1));
    EXPECT_EQ(window->GetTool(), kParkToolNone);
    EXPECT_EQ(park->tools, (std::vector<std::string>{"begin land", "end land", "begin rights", "end rights"}));
    // A construction screen opening ends the tool too.
    Tap(window->GetTabButton(0));
    TapToggle(window->GetObject("ParkInfoBuyLand"));
    hud->RefreshParkInfoWindow();
    EXPECT_EQ(window->GetTool(), kParkToolNone);
    EXPECT_TRUE(dynamic_cast<GUIButton*>(window->GetObject("ParkInfoBuyLand"))->GetToggleState());
}

TEST_F(LoInfoParkTest, ATouchDragBuysNothingAndAPointerDragBuysEachTile)
{
    game->SetTouchScreenUIOn(true);
    hud->SetPointerInterface(false);
    LoInfoPark* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TapToggle(window->GetObject("ParkInfoBuyLand"));
    const Vector2 a{400.0f, 60.0f};
    const Vector2 b{440.0f, 20.0f};
    window->OnTouchBegan(0, a);
    window->OnTouchMoved(0, a, b);
    window->OnTouchEnded(0, b);
    EXPECT_TRUE(park->bought.empty());
    window->OnTouchBegan(0, a);   // a tap buys the tile
    window->OnTouchEnded(0, a);
    EXPECT_EQ(park->bought, (std::vector<int>{64010}));
    park->bought.clear();
    window->CloseNow();
    Frame();
    game->SetTouchScreenUIOn(false);
    hud->SetPointerInterface(false);
    window = OpenWindow();
    TapToggle(window->GetObject("ParkInfoBuyLand"));
    park->refuse = true;   // failing tiles are passed over silently
    window->OnTouchBegan(0, a);
    window->OnTouchMoved(0, a, b);
    window->OnTouchMoved(0, b, a);
    EXPECT_EQ(park->bought.size(), 3u);
    Frame();
    EXPECT_EQ(OpenCount(kLayoutWarning), 1);   // only the press warned
    // Over a window nothing is bought.
    park->bought.clear();
    window->OnTouchBegan(0, Centre(window->GetFrameObject()));
    EXPECT_TRUE(park->bought.empty());
}

TEST_F(LoInfoParkTest, TheAdmissionPriceStepsByOneAndRepeatsWhileHeld)
{
    LoInfoPark* window = OpenWindow(3);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), 46.0f);
    GUIObject* up = window->GetObject("ParkInfoPriceUp");
    GUIObject* down = window->GetObject("ParkInfoPriceDown");
    Tap(up);
    EXPECT_EQ(park->info.park.entryFee.current, 110);
    // Held: one step after half a second, then ten a second; the release adds none.
    hud->OnGUIEvent(down, kGUIEventPressed);
    Frames(12, 0.04f);   // 0.48 s
    EXPECT_EQ(park->info.park.entryFee.current, 110);
    Frames(16, 0.04f);   // steps at 0.52 s and every 0.12 s after: six

    hud->OnGUIEvent(down, kGUIEventReleased);
    EXPECT_EQ(park->info.park.entryFee.current, 50);
    // At 0 it reads free and decrease does nothing; at 100.00 increase does nothing.
    park->info.park.entryFee.current = 0;
    window->Refresh();
    EXPECT_EQ(TextOf(window->GetText(1)), Text("HUD_FREE"));
    Tap(down);
    EXPECT_EQ(park->info.park.entryFee.current, 0);
    park->info.park.entryFee.current = 1000;
    window->Refresh();
    Tap(up);
    EXPECT_EQ(park->info.park.entryFee.current, 1000);
}

TEST_F(LoInfoParkTest, FreeEntryHidesThePriceButtonsAndNoMoneyHidesThePriceRow)
{
    park->info.park.entryFee = {0, 0, 0, 0, 0};
    LoInfoPark* window = OpenWindow(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->GetText(1)), Text("HUD_FREE"));
    EXPECT_FALSE(window->GetObject("ParkInfoPriceUp")->GetCanDraw());
    EXPECT_FALSE(window->GetObject("ParkInfoPriceDown")->GetCanDraw());
    window->CloseNow();
    Frame();
    park->GetStatus()->noMoneyOrEditor = 1;
    window = OpenWindow();
    window->SetTab(3, 0, 0);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), 28.0f);
    EXPECT_EQ(window->GetObject("ParkInfoPriceUp"), nullptr);
}

TEST_F(LoInfoParkTest, TheGraphPagesLabelByteHistories)
{
    std::fill(g_aRating, g_aRating + 8, 0);
    LoInfoPark* window = OpenWindow(1);
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), 116.0f);
    EXPECT_FLOAT_EQ(window->GetGraphLabels().rangeTop, 24.0f);
    int labels = 0;
    for (GUIObject* child = window->GetGraphLabels().container->GetFirstChild(); child != nullptr;
         child = child->GetNextSibling())
        labels += GUIText::Cast(child) != nullptr ? 1 : 0;
    EXPECT_EQ(labels, 3);   // eight samples: this month and the two before
    Tap(window->GetTabButton(2));
    EXPECT_FLOAT_EQ(window->GetGraphLabels().rangeTop, 0.0f);   // no guest samples, no labels
    EXPECT_EQ(TextOf(window->GetText(0)), "1,234");
}

TEST_F(LoInfoParkTest, TheStatisticsReadInTheChosenUnits)
{
    struct Case {
        int unit;
        std::string size;
    };
    for (const Case& c : {Case{1, "12,340" + Text("HUD_PARK_SQMETER")}, Case{0, "135,740" + Text("HUD_PARK_SQFT")}}) {
        park->SetDistanceUnit(c.unit);
        LoInfoPark* window = OpenWindow(4);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(TextOf(window->GetText(0)), c.size);
        EXPECT_EQ(TextOf(window->GetText(1)), "3");
        EXPECT_EQ(TextOf(window->GetText(2)), "2");
        EXPECT_EQ(TextOf(window->GetText(3)), "1,234");
        EXPECT_FLOAT_EQ(window->GetPageHeight(), 52.0f);
        window->CloseNow();
        Frame();
    }
}

TEST_F(LoInfoParkTest, TheWinnersNameRowGoesOnceTheNameIsEntered)
{
    park->info.park.objectiveStatus = 250000;
    park->info.park.namePending = 1;
    LoInfoPark* window = OpenWindow(5);
    ASSERT_NE(window, nullptr);
    GUIObject* enter = window->GetObject("ParkInfoEnterName");
    ASSERT_NE(enter, nullptr);
    const float withRow = window->GetPageHeight();
    Tap(enter);
    ASSERT_NE(Open(kLayoutKeyboard), nullptr);
    char name[64];
    std::snprintf(name, sizeof name, "InfoParkEnterName%llX", static_cast<unsigned long long>(window->GetOwnerData()));
    window->OnTextEntered(kLayoutEventTextEntered, name, "Ada");
    EXPECT_EQ(park->winner, "Ada");
    EXPECT_EQ(window->GetObject("ParkInfoEnterName"), nullptr);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), withRow - 20.0f);
    // A failed scenario never asks for the name.
    park->info.park.objectiveStatus = INT32_MIN + 1;
    park->info.park.namePending = 1;
    window->Refresh();
    EXPECT_EQ(window->GetObject("ParkInfoEnterName"), nullptr);
}

TEST_F(LoInfoParkTest, AwardsShowTheirIconsAndNoAwardsSaysSo)
{
    LoInfoPark* window = OpenWindow(6);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->GetText(0)), Text("HUD_PARK_NO_RECENT_AWARDS"));
    EXPECT_FALSE(window->GetAwardIcon(0)->GetCanDraw());
    park->info.park.awardCount = 3;
    park->info.park.awards[0] = {"Tidiest park", 3};
    park->info.park.awards[1] = {"Best food", 0};
    park->info.park.awards[2] = {"Unknown honour", 40};
    window->Refresh();
    EXPECT_EQ(TextOf(window->GetText(0)), "Tidiest park");
    EXPECT_TRUE(window->GetAwardIcon(0)->GetCanDraw());
    EXPECT_FALSE(window->GetAwardIcon(1)->GetCanDraw());
    EXPECT_FALSE(window->GetAwardIcon(2)->GetCanDraw());   // a type the icons do not know
    EXPECT_FALSE(window->GetAwardIcon(3)->GetCanDraw());
    EXPECT_EQ(TextOf(window->GetText(3)), "");
}

// An award's text hangs from its top line, so it stands in its row beside
// its icon: the first row's top is 2 units under the page's top, and its text
// starts 6 units under that rather than rising above the row.
TEST_F(LoInfoParkTest, AnAwardsTextHangsInItsRow)
{
    park->info.park.awardCount = 1;
    park->info.park.awards[0] = {"Tidiest park", 3};
    LoInfoPark* window = OpenWindow(kParkTabAwards);
    ASSERT_NE(window, nullptr);
    Frames(30, 0.05f);
    GUIObject* content = window->GetParts().Get(kWindowContent);
    ASSERT_NE(content, nullptr);
    ASSERT_NE(window->GetText(0), nullptr);
    Vector2 page[2];
    Vector2 words[2];
    content->GetBounds(page[0], page[1], false);
    window->GetText(0)->GetBounds(words[0], words[1], true);
    EXPECT_NEAR((page[1].y - words[1].y) / engine->GetGUIScale(), 8.0f, 0.5f);   // y up
    EXPECT_GT(words[1].y - words[0].y, 0.0f);
}

// The pages stand on the window's dark body: the description, the objective,
// its outcome, the awards and the admission price read light there (dark
// ones were nearly lost).
TEST_F(LoInfoParkTest, EveryTextOfThePagesReadsLightOnTheDarkBody)
{
    park->info.park.objectiveStatus = 25000;
    park->info.park.awardCount = 1;
    park->info.park.awards[0] = {"Tidiest park", 3};
    for (int tab : {kParkTabAdmission, kParkTabStatistics, kParkTabObjective, kParkTabAwards}) {
        LoInfoPark* window = OpenWindow(tab);
        ASSERT_NE(window, nullptr) << tab;
        GUIObject* content = window->GetParts().Get(kWindowContent);
        ASSERT_NE(content, nullptr);
        int texts = 0;
        for (GUIObject* child = content->GetFirstChild(); child != nullptr; child = child->GetNextSibling()) {
            const auto* text = dynamic_cast<GUIText*>(child);
            if (text == nullptr || text->GetText()[0] == '\0')
                continue;
            ++texts;
            const float* colour = text->GetTextColor();
            EXPECT_GT(0.3f * colour[0] + 0.6f * colour[1] + 0.1f * colour[2], 0.6f) << tab << ": " << text->GetText();
        }
        EXPECT_GT(texts, 0) << tab;
        window->CloseNow();
        Frame();
    }
}

TEST_F(LoInfoParkTest, TappingTheTitleRenamesTheParkButADragDoesNot)
{
    LoInfoPark* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    GUIObject* title = window->GetRootObject();
    hud->OnGUIEvent(title, kGUIEventPressed);
    window->OnTouchMoved(0, Vector2{10.0f, 10.0f}, Vector2{90.0f, 10.0f});
    hud->OnGUIEvent(title, kGUIEventReleased);
    Frame();
    EXPECT_EQ(Open(kLayoutKeyboard), nullptr);
    Tap(title);
    ASSERT_NE(Open(kLayoutKeyboard), nullptr);
    char name[64];
    std::snprintf(name, sizeof name, "InfoParkText%llX", static_cast<unsigned long long>(window->GetOwnerData()));
    window->OnTextEntered(kLayoutEventTextEntered, "InfoParkTextFFFF", "Elsewhere");   // another window's
    EXPECT_STREQ(window->GetTitle(), "Merrow Fields");
    window->OnTextEntered(kLayoutEventTextEntered, name, "Brackenholt");
    EXPECT_STREQ(window->GetTitle(), "Brackenholt");
    park->refuse = true;
    window->OnTextEntered(kLayoutEventTextEntered, name, "Nope");
    EXPECT_STREQ(window->GetTitle(), "Brackenholt");
    Frame();
    EXPECT_NE(Open(kLayoutWarning), nullptr);
}

// Every help row of the park window names one of its controls: its seven
// pages built in turn.
TEST_F(LoInfoParkTest, HelpRowsOfTheParkWindowNameItsControls)
{
    std::set<std::string> seen;
    // A scenario won, whose winner's name is asked for.
    park->info.park.objectiveStatus = 25000;
    park->info.park.namePending = 1;
    for (int tab = 0; tab < kParkTabCount; ++tab) {
        ASSERT_NE(OpenWindow(tab), nullptr);
        CollectNames(gui(), seen);
        layouts().CloseType(kLayoutInfoPark);
        Frame();
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"ParkInfo"}, seen)), "");
}

namespace {
// The objective page's content panel and its description, as drawn.
struct DescriptionPlace {
    Vector2 panel[2];
    Vector2 text[2];
};

// Where the window's panel and the text showing the description stand;
// false when either is missing.
bool FindDescription(LoInfoPark* window, const char* description, DescriptionPlace* place)
{
    GUIObject* content = window->GetParts().Get(kWindowContent);
    if (content == nullptr)
        return false;
    GUIText* found = nullptr;
    for (GUIObject* child = content->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        if (auto* text = dynamic_cast<GUIText*>(child);
            text != nullptr && std::strcmp(text->GetText(), description) == 0)
            found = text;
    if (found == nullptr)
        return false;
    content->GetBounds(place->panel[0], place->panel[1], false);
    found->GetBounds(place->text[0], place->text[1], true);
    return true;
}
} // namespace

// The objective page's description stands clear of the top of its panel.
TEST_F(LoInfoParkTest, TheDescriptionStandsClearOfThePanelsTop)
{
    LoInfoPark* window = OpenWindow(kParkTabObjective);
    ASSERT_NE(window, nullptr);
    Frames(30, 0.05f);
    DescriptionPlace place;
    ASSERT_TRUE(FindDescription(window, park->info.park.scenarioDetails, &place));
    const Vector2* panel = place.panel;
    const Vector2* text = place.text;
    EXPECT_GE((panel[1].y - text[1].y) / engine->GetGUIScale(), 5.0f);
}

// A long description wraps at the panel's width: its lines use most of the
// panel, not the same number of pixels as the panel has units.
TEST_F(LoInfoParkTest, ALongDescriptionWrapsAtThePanelsWidth)
{
    // Two pixels a unit, as a large screen has them.
    MakeHud(HudTestConfig(480, 320, 2.0f));
    auto made = std::make_unique<ParkGame>();
    park = made.get();
    facade = made.get();
    game = std::move(made);
    std::snprintf(park->info.park.scenarioDetails, sizeof park->info.park.scenarioDetails,
                  "The village common, open grass by the mill pond, with a brook running down from the wood and "
                  "money for a first ride or two.");
    LoInfoPark* window = OpenWindow(kParkTabObjective);
    ASSERT_NE(window, nullptr);
    Frames(30, 0.05f);
    DescriptionPlace place;
    ASSERT_TRUE(FindDescription(window, park->info.park.scenarioDetails, &place));
    const Vector2* panel = place.panel;
    const Vector2* text = place.text;
    EXPECT_GT(text[1].x - text[0].x, 0.8f * (panel[1].x - panel[0].x));
    EXPECT_LE(text[1].x, panel[1].x);
}

// The park button's highlight pulse leaves the window where it was laid
// out, at its size: a click during the pulse lands on the control the
// player sees there. The window dims and lights up again instead.
TEST_F(LoInfoParkTest, TheHighlightPulseKeepsTheWindowInItsPlaceAndSize)
{
    LoInfoPark* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    GUIObject* tab = window->GetTabButton(2);
    ASSERT_NE(tab, nullptr);
    Frames(30);
    Vector2 restMin, restMax;
    tab->GetBounds(restMin, restMax, false);
    window->Highlight();
    float dimmest = 1.0f;
    for (int frame = 0; frame < 90; ++frame) {   // the pulse's 1.5 seconds at 60 frames a second
        Frame(1.0f / 60.0f);
        Vector2 min, max;
        tab->GetBounds(min, max, false);
        EXPECT_NEAR(min.x, restMin.x, 0.01f);
        EXPECT_NEAR(min.y, restMin.y, 0.01f);
        EXPECT_NEAR(max.x, restMax.x, 0.01f);
        EXPECT_NEAR(max.y, restMax.y, 0.01f);
        dimmest = std::min(dimmest, tab->GetMasterAlpha());
    }
    EXPECT_LT(dimmest, 0.7f);   // it did pulse
    Frames(30);
    EXPECT_FLOAT_EQ(tab->GetMasterAlpha(), 1.0f);
}

// The window the park opens with, at the lowest place a window takes above
// the tool bar, keeps its outline clear of the bar on its tallest page, the
// entrance's, at rest and while the park button makes it pulse.
TEST_F(LoInfoParkTest, TheEntrancePageStandsClearOfTheToolBarAtRestAndDuringThePulse)
{
    layouts().Create(kLayoutMain02, false);
    hud->SetLastTouchPosition(Vector2{0.0f, 0.0f});
    layouts().CreateParkInfo(kLayoutInfoPark, &park->park, 0, false);
    Frame();
    auto* window = Open<LoInfoPark>(kLayoutInfoPark);
    ASSERT_NE(window, nullptr);
    window->SetTab(5, 0, 0);
    Tap(window->GetTabButton(0));
    ASSERT_EQ(window->GetTabIndex(), 0);
    GUIObject* bar = Open<HudLayout>(kLayoutMain02) != nullptr ? Open<HudLayout>(kLayoutMain02)->GetRootObject() : nullptr;
    ASSERT_NE(bar, nullptr);
    Vector2 barMin, barMax;
    bar->GetBounds(barMin, barMax, false);
    auto lowest = [&] {
        Vector2 min, max;
        window->GetRootObject()->GetBounds(min, max, true);   // with its outline
        return min.y;
    };
    Frames(30);
    EXPECT_GT(lowest(), barMax.y);
    window->Highlight();
    for (int frame = 0; frame < 90; ++frame) {
        Frame(1.0f / 60.0f);
        EXPECT_GT(lowest(), barMax.y) << "frame " << frame << " of the pulse";
    }
}

// A description that ends with the objective's words leaves them to the
// objective beside it; any other description is shown whole.
TEST(DescriptionBesideObjective, TheObjectivesWordsAtTheEndAreLeftToTheObjective)
{
    const struct {
        const char* description;
        const char* objective;
        const char* shown;
    } cases[] = {
        {"A green by the pond. Have 500 guests by October, Year 3.", "Have 500 guests by October, Year 3",
         "A green by the pond."},
        {"A green. Keep the rating below 700!", "Keep the rating below 700!", "A green."},
        {"A green. Have 500 guests. ", "Have 500 guests", "A green."},
        {"Have 500 guests.", "Have 500 guests", ""},
        {"A green by the pond.", "Have 500 guests", "A green by the pond."},
        {"A green where you have 500 guests.", "have 500 guests", "A green where you have 500 guests."},
        {"A green. Behave 500 guests.", "have 500 guests", "A green. Behave 500 guests."},
        {"A green.", "", "A green."},
        {"", "Have 500 guests", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescriptionBesideObjective(c.description, c.objective), c.shown) << c.description;
}
