// The finance, park, sign and banner windows over a real core: a built-in
// scenario played as a park game; the player borrows and repays, starts a
// campaign, sets the research, changes the admission price, takes up the
// land-buying tool and renames the park, and renames, recolours, closes
// and deletes a banner on the village road. Frames
// are driven by the test with a fixed dt; the windows' buttons hear the
// GUI events the toolkit posts for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/hud_test_env.h"
#include "core/base/game_command.h"
#include "core/objects/object_slots.h"
#include "core/objects/objects.h"
#include "core/park/finance.h"
#include "core/park_state.h"
#include "core/view/view_state.h"
#include "core/world/banner.h"
#include "core/world/banner_record.h"
#include "core/world/map.h"
#include "core/world/picking.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudManager.h"
#include "hud/huds/HudGame.h"
#include "real_core_env.h"
#include "screens/controls/LoMain01.h"
#include "screens/info/LoFinance.h"
#include "screens/info/LoFinanceCampaign.h"
#include "screens/info/LoInfoPark.h"
#include "screens/info/LoInfoSign.h"

namespace {
class FinanceParkOnARealCore : public RealCoreScreenTest {
protected:
    void SetUp() override
    {
        StartPark("finance-park-windows", "Quarnby Common.sea");
        // The park window the scenario opens with goes first.
        if (HudLayout* park = Open(kLayoutInfoPark))
            park->CloseNow();
        Frame();
    }
    // A button's tap as the toolkit posts it: pressed, then released on it
    // (a toggle flips on the release, before the event).
    void Tap(GUIObject* object, bool toggle = false)
    {
        ASSERT_NE(object, nullptr);
        g_pHudManager->OnGUIEvent(object, kGUIEventPressed);
        if (toggle)
            if (auto* button = dynamic_cast<GUIButton*>(object))
                button->SetToggleState(!button->GetToggleState());
        g_pHudManager->OnGUIEvent(object, kGUIEventReleased);
        Frame();
    }
    // A selector's entry, as the pop-up names it.
    void Reply(const std::string& name)
    {
        GUIView* entry = GUIView::Cast(m_engine->SpawnGUIView(15));
        entry->SetID(name.c_str());
        g_pHudManager->OnGUIEvent(entry, kGUIEventReleased);
        m_engine->DestroyGUIObject(entry);
        Frame();
    }
    LoMain01* Bar() { return static_cast<LoMain01*>(Open(kLayoutMain01)); }
    // A banner on the path of tile (x, y), as the scenery tool places one:
    // the scenario has no banner object, so the park takes the data folder's.
    MapElement* PlaceBanner(int32_t x, int32_t y)
    {
        const ObjectHeader* header = nullptr;
        for (const uint8_t* entry = ObjectIndexFirst(); entry != nullptr && header == nullptr;
             entry = ObjectIndexNext(entry)) {
            ObjectIndexEntryView view{};
            if (ObjectIndexEntryRead(entry, &view) && std::string(view.header->name, 8) == "BANNER1 ")
                header = view.header;
        }
        int type = -1;
        int slot = -1;
        if (header == nullptr || !ObjectLoad(*header) || !ObjectFindLoaded(header, &type, &slot))
            return nullptr;
        const MapElement* path =
            MapTileFind(x, y, [](const MapElement& e) { return e.GetType() == MapElementType::Footpath; });
        if (path == nullptr ||
            GameCommandExecute(kCommandPlaceBanner, x, y, kCommandFlagApply, path->baseHeight * 8, slot, 0, 7, 0) ==
                g_iMoneyFail)
            return nullptr;
        return MapTileFind(x, y, [](const MapElement& e) { return e.GetType() == MapElementType::Banner; });
    }
};
} // namespace

TEST_F(FinanceParkOnARealCore, TheFinanceWindowBorrowsRepaysStartsACampaignAndSetsTheResearch)
{
    ASSERT_NE(Bar(), nullptr);
    Click(Bar()->GetArea("Main01Finance"));
    auto* finance = static_cast<LoFinance*>(Open(kLayoutFinance));
    ASSERT_NE(finance, nullptr);
    const int32_t loan = g_iParkLoan;
    const int32_t cash = g_iParkCash;
    Tap(finance->GetBorrowButton());
    EXPECT_EQ(g_iParkLoan, loan + 10000);
    EXPECT_EQ(g_iParkCash, cash + 10000);
    Tap(finance->GetRepayButton());
    Tap(finance->GetRepayButton());
    EXPECT_EQ(g_iParkLoan, loan - 10000);
    EXPECT_EQ(finance->GetRecord()->loan, loan - 10000);

    // Park advertising for three weeks.
    Tap(finance->GetTabButton(kFinanceTabMarketing));
    Tap(finance->GetStartButton(kCampaignParkAdvertising));
    auto* campaign = static_cast<LoFinanceCampaign*>(Open(kLayoutFinanceCampaign));
    ASSERT_NE(campaign, nullptr);
    Tap(campaign->GetIncreaseButton());
    EXPECT_EQ(campaign->GetRecord()->totalPrice, 3 * 3500);
    Tap(campaign->GetStartButton());
    Frame();
    EXPECT_EQ(Open(kLayoutFinanceCampaign), nullptr);
    EXPECT_EQ(g_ParkState.campaignWeeks[kCampaignParkAdvertising] & kCampaignWeeksMask, 3);
    EXPECT_EQ(finance->GetCampaignRowCount(), 1);
    EXPECT_EQ(finance->GetStartButton(kCampaignParkAdvertising), nullptr);

    // The research: the top funding level, and one category fewer. The
    // page offers the categories the scenario's list still holds before
    // anything has been invented.
    Tap(finance->GetTabButton(kFinanceTabResearch));
    Tap(finance->GetFundingButton());
    char name[64];
    std::snprintf(name, sizeof name, "FinanceResearchType%llXTextSelector3",
                  static_cast<unsigned long long>(finance->GetOwnerData()));
    Reply(name);
    EXPECT_EQ(g_ParkState.researchFundingLevel, 3);
    GUIObject* gentle = nullptr;
    int category = 1;
    for (; category <= kFinanceResearchCategories && gentle == nullptr; ++category)
        gentle = finance->GetResearchButton(category);
    ASSERT_NE(gentle, nullptr);
    const int bit = category - 2;
    const bool before = (g_ParkState.researchPriorityCategories >> bit & 1) != 0;
    Tap(gentle, true);
    EXPECT_EQ((g_ParkState.researchPriorityCategories >> bit & 1) != 0, !before);
}

TEST_F(FinanceParkOnARealCore, TheParkWindowChangesThePriceBuysLandAndRenamesThePark)
{
    ASSERT_NE(Bar(), nullptr);
    // The park is found at its entrance, picked or looked up, at the entrance's height.
    const ParkEntranceTable& entrances = g_ParkState.park.parkEntrances;
    const PickResult* located = g_pGameManager->GetMapElementInfo(kThingPark, 0);
    ASSERT_GE(located->state, 0);
    EXPECT_EQ(located->z, entrances.z[0]);
    MapElement* land = MapTileFind(entrances.x[0], entrances.y[0],
                                   [](const MapElement& e) { return e.GetType() == MapElementType::Surface; });
    ASSERT_NE(land, nullptr);
    PaintInteraction touched = {kInteractionParkEntrance, entrances.x[0], entrances.y[0], land};
    PickResult picked = {};
    PickClassify(&touched, &picked, false);
    EXPECT_EQ(picked.subjectKind, kThingPark);
    EXPECT_EQ(picked.z, entrances.z[0]);

    // Quarnby Common is free at its gate (its rides charge); the price steps
    // as in a park that charges at the gate, as a scenario maker would set it.
    g_uParkFlags &= ~kParkFlagCampaignsRestricted;
    g_ParkState.tail.entryFee = 100;
    Tap(Bar()->GetArea("Main01Park"));
    auto* park = static_cast<LoInfoPark*>(Open(kLayoutInfoPark));
    ASSERT_NE(park, nullptr);
    park->SetTab(kParkTabAdmission, 0, 0);
    const uint16_t fee = g_ParkState.tail.entryFee;
    Tap(park->GetObject("ParkInfoPriceUp"));
    EXPECT_EQ(g_ParkState.tail.entryFee, fee + 10);

    // Buying land: the tool runs in the buy-land input mode until the tab changes.
    park->SetTab(kParkTabView, 0, 0);
    Tap(park->GetObject("ParkInfoBuyLand"), true);
    EXPECT_EQ(park->GetTool(), kParkToolLand);
    EXPECT_EQ(g_pGameManager->UpdateInputMode(false), kInputModeLandRights);
    park->SetTab(kParkTabStatistics, 0, 0);
    EXPECT_EQ(park->GetTool(), kParkToolNone);
    EXPECT_NE(g_pGameManager->UpdateInputMode(false), kInputModeLandRights);

    char name[64];
    std::snprintf(name, sizeof name, "InfoParkText%llX", static_cast<unsigned long long>(park->GetOwnerData()));
    park->OnTextEntered(kLayoutEventTextEntered, name, "Brackenholt Green");
    EXPECT_STREQ(park->GetTitle(), "Brackenholt Green");
    ThingRecord thing;
    thing.code = kThingPark;
    ObjectInfoRecord info;
    g_pGameManager->GetObjectInfo(thing, &info, -1);
    EXPECT_STREQ(info.park.parkName, "Brackenholt Green");
}

TEST_F(FinanceParkOnARealCore, TheBannerWindowRenamesRecoloursClosesTheWayAndDeletesItsBanner)
{
    const int32_t x = 45 * 32;
    const int32_t y = 70 * 32;
    MapElement* banner = PlaceBanner(x, y);
    ASSERT_NE(banner, nullptr);
    PaintInteraction touched = {kInteractionBanner, static_cast<int16_t>(x), static_cast<int16_t>(y), banner};
    PickResult pick = {};
    PickClassify(&touched, &pick, false);
    ASSERT_EQ(pick.subjectKind, kThingBanner);
    g_pHudManager->OpenInfoBanner(&pick);
    Frame();
    auto* window = static_cast<LoSignWindow*>(Open(kLayoutInfoBanner));
    ASSERT_NE(window, nullptr);
    const int index = ThingRefIndex(pick.subjectCode);

    char name[64];
    std::snprintf(name, sizeof name, "InfoBannerText%llX", static_cast<unsigned long long>(window->GetOwnerData()));
    window->OnTextEntered(kLayoutEventTextEntered, name, "Fair this way");
    EXPECT_NE(std::string(window->GetTitle()).find("Fair this way"), std::string::npos) << window->GetTitle();
    std::snprintf(name, sizeof name, "InfoBannerSelector%llXColourSelector12",
                  static_cast<unsigned long long>(window->GetOwnerData()));
    // The main colour button stands only when the banner's object lets its colour change.
    if (window->GetColourButton(kSignMainColour) != nullptr) {
        Reply(name);
        EXPECT_EQ(g_aBanners[index].colour, 12);
    }
    Tap(window->GetNoEntryButton(), true);
    EXPECT_EQ(g_aBanners[index].flags & 1, 1);
    Tap(window->GetDeleteButton());
    Frame();
    EXPECT_EQ(Open(kLayoutInfoBanner), nullptr);
    EXPECT_EQ(MapTileFind(x, y, [](const MapElement& e) { return e.GetType() == MapElementType::Banner; }), nullptr);
}

TEST_F(FinanceParkOnARealCore, ATouchOnABannerOpensItsWindow)
{
    const int32_t x = 45 * 32;
    const int32_t y = 70 * 32;
    MapElement* banner = PlaceBanner(x, y);
    ASSERT_NE(banner, nullptr);
    const int32_t z = banner->baseHeight * 8;
    g_pGameManager->ScrollViewportTo(0, x + 16, y + 16, z, 0);
    Frame();
    // The banner's pole stands on the tile's edge; the touch lands on its
    // flag, a little above the path, where the finger's reach finds it.
    float sx = 0.0f;
    float sy = 0.0f;
    g_pGameManager->MapToScreen(0, x + 16, y + 16, z + 16, &sx, &sy);
    const Vector2 at{sx, sy};
    const int slot = m_engine->TouchAddPosition(&at, -1);
    Frame();
    m_engine->TouchRemovePosition(slot);
    Frame();
    Frame();
    EXPECT_NE(Open(kLayoutInfoBanner), nullptr) << sx << "," << sy;
}

namespace {
using ObjectivePageOnARealCore = RealCoreScreenTest;

// Every text under an object, its own first.
void CollectTexts(GUIObject* object, std::vector<std::string>& texts)
{
    if (object == nullptr)
        return;
    if (auto* text = dynamic_cast<GUIText*>(object); text != nullptr && text->GetText() != nullptr)
        texts.emplace_back(text->GetText());
    for (GUIObject* child = object->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        CollectTexts(child, texts);
}
} // namespace

// A built-in scenario opens with its park window on the objective page. Its
// description ends with the objective in words (the scenario's file keeps
// it so); the page reads the objective once, under its heading.
TEST_F(ObjectivePageOnARealCore, TheFirstPageReadsTheObjectiveOnce)
{
    StartPark("objective-page", "Quarnby Common.sea");
    ASSERT_TRUE(RunUntil([] { return Open(kLayoutInfoPark) != nullptr; }));
    auto* park = static_cast<LoInfoPark*>(Open(kLayoutInfoPark));
    ASSERT_EQ(park->GetTabIndex(), kParkTabObjective);
    const ParkInfoRecord& record = park->GetRecord().park;
    const std::string objective = record.objectiveText;
    ASSERT_FALSE(objective.empty());
    ASSERT_NE(std::string(record.scenarioDetails).find(objective), std::string::npos);
    std::vector<std::string> texts;
    CollectTexts(park->GetRootObject(), texts);   // the window and all in it
    int told = 0;
    bool described = false;
    for (const std::string& text : texts) {
        for (size_t at = text.find(objective); at != std::string::npos; at = text.find(objective, at + 1))
            ++told;
        described = described || text.rfind("The village common", 0) == 0;
    }
    EXPECT_EQ(told, 1) << [&] {
        std::string all;
        for (const std::string& text : texts)
            all += "[" + text + "]";
        return all;
    }();
    EXPECT_TRUE(described) << "the description is still shown";
}
