// The finance window and the campaign screen over a fake facade: the
// accounts and the loan, the graphs' scales and labels, the marketing
// campaigns, the research funding, and the tabs and closing.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonText.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "help_rows.h"
#include "hud/framework/HudScreen.h"
#include "screens/controls/LoMain01.h"
#include "screens/controls/LoTextSelector.h"
#include "screens/info/GraphLabels.h"
#include "screens/info/LoFinance.h"
#include "screens/info/LoFinanceCampaign.h"
#include "window_test_env.h"

namespace {
// A fake facade holds the finance and campaign records in plain fields, and the tests open the
// real windows over it, tap their controls and check both the texts shown and the calls it logged.
// A window test usually fills the record first, then opens a window or calls Refresh so that the
// page takes the new values. Frame() runs between creating or closing a layout and looking it up
// again. The graph scale tests need no window and call the scaling functions directly. kNoValue
// stands for an amount that is not there, unlike zero, which counts as a sample.
constexpr int32_t kNoValue = INT32_MIN;

// The finance and campaign records of a park, kept by the test.
class FinanceGame : public ScreenGameManager {
public:
    FinanceGame()
    {
        record.monthsShown = 3;
        // Row 0 is the current month and later rows go back in time. The park's year runs over
        // months 2 to 9, so the rows count 9, 8, ... 2 and then start at 9 again: row 7 is 2, row
        // 8 is 9.
        for (int i = 0; i < kFinanceMonthRows; ++i)
            record.months[i].monthNumber = 9 - i % 8;
        // Money is kept in tenths: 100000 is shown as 10,000.0.
        record.loan = 100000;
        record.interestRate = 10;
        record.cash = 50000;
        // The histories start without samples, because zeros would count as samples and give the
        // graphs a scale and labels. A graph test fills the ones it needs.
        for (int i = 0; i < kFinanceHistoryShown; ++i)
            record.cashHistory[i] = record.parkValueHistory[i] = record.profitHistory[i] = kNoValue;
        for (int type = 0; type < static_cast<int>(kCampaignCount); ++type) {
            FinanceCampaignRow& row = record.campaigns[type];
            row.available = row.canStart = 1;
            // The prices differ so that a test can tell whose price is shown: 500 for types 0 to
            // 3, 3500 for type 4 and 2000 for type 5.
            row.weeklyPrice = type < 4 ? 500 : type == 4 ? 3500 : 2000;
            std::snprintf(row.text, sizeof row.text, "Campaign %d", type);
        }
        record.fundingList.count = 4;
        for (int level = 0; level < 4; ++level)
            std::snprintf(record.fundingList.entries[level].text, sizeof record.fundingList.entries[level].text,
                          "Level %d", level);
        // Seven low bits set: each of the seven research categories still has something to find.
        record.researchCategoriesLeft = 0x7F;
    }
    FinanceRecord* OpenFinanceRecord() override
    {
        ++opens;
        return &record;
    }
    FinanceRecord* GetFinanceRecord() override { return &record; }
    // Direction 1 repays and any other value borrows, 10000 tenths (1,000.0) a call. A refusal
    // leaves the loan as it was and reports itself through showError and errorText in the returned
    // record. The direction is logged either way, so a test can tell a refused press from one that
    // did not arrive.
    FinanceRecord* ChangeLoan(int direction) override
    {
        loans.push_back(direction);
        record.showError = refuseLoan ? 1 : 0;
        std::snprintf(record.errorText, sizeof record.errorText, "%s", refuseLoan ? "The bank says no" : "");
        if (!refuseLoan)
            record.loan += direction == 1 ? -10000 : 10000;
        return &record;
    }
    // Categories are numbered from 3 while the mask starts at bit 0, so category 3 is bit 0 and
    // category 9 is bit 6. Switching off is logged as the negative number: category 3 switched off
    // is -3.
    FinanceRecord* SetResearchCategory(int category, bool on) override
    {
        categories.push_back(on ? category : -category);
        const int bit = category - 3;
        record.researchCategoriesSelected =
            static_cast<uint8_t>(on ? record.researchCategoriesSelected | 1 << bit
                                    : record.researchCategoriesSelected & ~(1 << bit));
        return &record;
    }
    FinanceRecord* SetFinanceChoice(int kind, int index) override
    {
        // Kind and index are packed into one number, so kind 2 with index 2 is logged as 22. This
        // stays readable while the index is below 10.
        choices.push_back(kind * 10 + index);
        record.fundingList.selected = static_cast<uint8_t>(index);
        record.fundingCost = index * 1000;
        return &record;
    }
    void CloseFinanceRecord() override { ++closes; }
    // One CampaignRecord serves every campaign, so opening another type overwrites what the
    // previous screen was reading. Types 1, 3 and 5 need a target and cannot start until
    // SelectCampaignTarget has been called; the others can start at once.
    CampaignRecord* OpenCampaign(int type) override
    {
        campaign = {};
        campaign.campaign = type;
        campaign.hasTarget = type == 1 || type == 3 || type == 5;
        campaign.canStart = campaign.hasTarget ? 0 : 1;
        std::snprintf(campaign.name, sizeof campaign.name, "Campaign %d", type);
        campaign.weeklyPrice = record.campaigns[type].weeklyPrice;
        campaign.weeks = {2, 2, 6, 1, 0};
        // Two weeks is the length the record starts with, so the total has to match it before
        // SetCampaignValue is first called.
        campaign.totalPrice = campaign.weeklyPrice * 2;
        // 255 means that no target is chosen, as 0 is a valid index.
        campaign.targets.selected = 255;
        std::snprintf(campaign.targets.caption, sizeof campaign.targets.caption, "Choose one");
        // With targets at 0 the campaign still says it has a target but its list is empty, which
        // is how a test gets a choice row with nothing to choose.
        if (campaign.hasTarget && targets > 0) {
            campaign.targets.count = static_cast<uint8_t>(targets);
            for (int i = 0; i < targets; ++i)
                std::snprintf(campaign.targets.entries[i].text, sizeof campaign.targets.entries[i].text, "Ride %d", i);
        }
        opened.push_back(type);
        return &campaign;
    }
    CampaignRecord* GetCampaignRecord() override { return &campaign; }
    // Kind 1 is the number of weeks. The value is stored without clamping, so a test that sees it
    // stop at 2 or 6 is testing the screen's own limits.
    CampaignRecord* SetCampaignValue(int kind, int32_t value) override
    {
        if (kind == 1) {
            campaign.weeks.current = value;
            campaign.totalPrice = campaign.weeklyPrice * value;
        }
        return &campaign;
    }
    CampaignRecord* SelectCampaignTarget(int, int index) override
    {
        campaign.targets.selected = static_cast<uint8_t>(index);
        campaign.canStart = 1;
        return &campaign;
    }
    // The start is counted even when it is refused; only showError and errorText tell the two
    // apart.
    CampaignRecord* StartCampaign() override
    {
        ++starts;
        campaign.showError = refuseStart ? 1 : 0;
        std::snprintf(campaign.errorText, sizeof campaign.errorText, "%s", refuseStart ? "Not now" : "");
        return &campaign;
    }
    void CloseCampaignRecord() override { ++campaignCloses; }
    void GetFinanceTabIcon(int, GameIcon* icon) override { *icon = GameIcon{}; }

    FinanceRecord record = {};
    CampaignRecord campaign = {};
    bool refuseLoan = false;
    bool refuseStart = false;
    int targets = 2;
    int opens = 0;
    int closes = 0;
    int starts = 0;
    int campaignCloses = 0;
    std::vector<int> loans;
    std::vector<int> categories;
    std::vector<int> choices;
    std::vector<int> opened;
};

// The fixture puts a FinanceGame where the windows look for their facade. The game member owns it,
// and money is a plain pointer to the same object through which tests set the record and read the
// logs.
class LoFinanceTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto made = std::make_unique<FinanceGame>();
        // Both pointers are taken before the move, since made is null after it.
        money = made.get();
        facade = made.get();
        game = std::move(made);
    }
    // Creates the window, lets a frame pass and looks it up, then reaches another tab by tapping
    // its button as a player would. It returns null when the window did not open, so callers
    // assert on the result before using it.
    LoFinance* OpenWindow(int tab = 0)
    {
        layouts().Create(kLayoutFinance, false);
        Frame();
        auto* window = Open<LoFinance>(kLayoutFinance);
        if (window != nullptr && tab != 0)
            Tap(window->GetTabButton(tab));
        return window;
    }
    // Counts only the text objects directly under the labels' container. A graph without a
    // container counts as 0, the same as one whose container holds no text.
    int LabelCount(const GraphLabels& labels)
    {
        int count = 0;
        if (labels.container != nullptr)
            for (GUIObject* child = labels.container->GetFirstChild(); child != nullptr;
                 child = child->GetNextSibling())
                count += GUIText::Cast(child) != nullptr ? 1 : 0;
        return count;
    }
    FinanceGame* money = nullptr;
};
} // namespace

// ---- The summary and the loan ----------------------------------------------------------------------------

TEST_F(LoFinanceTest, TheAccountsShowAColumnPerMonthKept)
{
    struct Case {
        int monthsShown;
        int columns;
    };
    for (const Case c : {Case{1, 1}, Case{5, 5}, Case{12, 12}}) {
        // The record changes while no window is open, so each case is built from its own month
        // count.
        money->record.monthsShown = c.monthsShown;
        LoFinance* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetMonthColumnCount(), c.columns) << c.monthsShown;
        // The row at kFinanceCategoryRows + 1 holds the month's name, and column 0 is the current
        // month, number 9 in the fake.
        EXPECT_EQ(TextOf(window->GetCell(0, kFinanceCategoryRows + 1)), Text("HUD_DATE_MONTHLONG9"));
        window->CloseNow();
        Frame();
    }
}

// Zero and a missing amount both become a lone dash, while a loss also begins with one. That is
// why the -5000 cell is checked twice: its first character is a dash, but the whole text is not.
// The income 12345 is in tenths and must read 1,234.5 after its plus.
TEST_F(LoFinanceTest, CellsShowADashForNothingAndAPlusBeforeIncome)
{
    money->record.months[0].categories[0] = 0;
    money->record.months[0].categories[4] = 12345;
    money->record.months[0].categories[1] = -5000;
    money->record.months[0].categories[2] = kNoValue;
    money->record.months[0].total = -5000;
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->GetCell(0, 0)), "-");
    EXPECT_EQ(TextOf(window->GetCell(0, 2)), "-");
    EXPECT_EQ(TextOf(window->GetCell(0, 4)).substr(0, 1), "+");
    EXPECT_NE(TextOf(window->GetCell(0, 4)).find("1,234.5"), std::string::npos) << TextOf(window->GetCell(0, 4));
    EXPECT_EQ(TextOf(window->GetCell(0, 1)).substr(0, 1), "-");
    EXPECT_NE(TextOf(window->GetCell(0, 1)), "-");
    EXPECT_EQ(TextOf(window->GetRowLabel(13)), Text("HUD_FINANCE_LOAN_INTEREST"));
}

// The food row adds 17 to the page's height, 209 to 226, and is there even while it has nothing to
// show. Its text depends on the month count: with one month it is empty, and with two the 4200
// tenths of last month appear as 420.
TEST_F(LoFinanceTest, TheSummaryPageIsTallerWithTheFoodRowWhichWaitsForASecondMonth)
{
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), 209.0f);
    EXPECT_EQ(window->GetValueText("food"), nullptr);
    // The window is closed and opened again because the extra row changes the page's layout, while
    // the later change of monthsShown only needs a Refresh.
    window->CloseNow();
    Frame();
    money->record.objectiveIsFoodProfit = 1;
    money->record.foodShopProfitLastMonth = 4200;
    money->record.monthsShown = 1;
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), 226.0f);
    EXPECT_EQ(TextOf(window->GetValueText("food")), "");   // no month before the first
    money->record.monthsShown = 2;
    window->Refresh();
    EXPECT_NE(TextOf(window->GetValueText("food")).find("420"), std::string::npos);
}

// Borrowing sends direction 0 and repaying sends 1. One borrow and two repays take the loan from
// 100000 to 110000, 100000 and then 90000, so the final text must differ from the first.
TEST_F(LoFinanceTest, TheLoanButtonsRepayAndBorrowAThousandAPress)
{
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    const std::string before = TextOf(window->GetValueText("loan"));
    Tap(window->GetBorrowButton());
    Tap(window->GetRepayButton());
    Tap(window->GetRepayButton());
    EXPECT_EQ(money->loans, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(money->record.loan, 90000);
    EXPECT_NE(TextOf(window->GetValueText("loan")), before);
    EXPECT_NE(TextOf(window->GetValueText("interest")).find("10%"), std::string::npos);
    // The fake clears showError on an accepted change, so no warning may be open after the three
    // presses.
    EXPECT_EQ(Open(kLayoutWarning), nullptr);
}

// The loan must stay at 100000, and the reason from the record opens in a warning that goes away
// by itself.
TEST_F(LoFinanceTest, ARefusedLoanChangeSaysWhyForTwoSeconds)
{
    money->refuseLoan = true;
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Tap(window->GetBorrowButton());
    EXPECT_EQ(money->record.loan, 100000);
    ASSERT_NE(Open(kLayoutWarning), nullptr);
    Frames(150);   // 2.5 s
    EXPECT_EQ(Open(kLayoutWarning), nullptr);
}

// With twelve months the list is wider than its view, so it can scroll. CanScrollRight being false
// means that the list stands at its newest end; being true after the refresh means that the
// player's place was kept.
TEST_F(LoFinanceTest, ANewMonthMovesTheListOnlyWhenItShowsItsRightEnd)
{
    money->record.monthsShown = 12;
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    GUIContentView* view = window->GetMonthList()->GetContentView();
    Frames(5);
    EXPECT_FALSE(view->CanScrollRight(true, 32.0f));   // the current month is in view
    // The player scrolls back to the oldest months; a refresh keeps them.
    view->ScrollBy(Vector2{1.0f, 0.0f}, 2000.0f);
    Frames(5);
    // Without this the last check would prove nothing: the list has to have left its right end
    // before the refresh.
    ASSERT_TRUE(view->CanScrollRight(true, 32.0f));
    window->Refresh();
    Frames(5);
    EXPECT_TRUE(view->CanScrollRight(true, 32.0f));
}

// The counterpart of the test before: here the list stands at its right end when the twelfth month
// arrives, so it has to move along to keep the newest month in view.
TEST_F(LoFinanceTest, ANewMonthFollowsTheListAtItsRightEndAndAnUnknownMonthHasNoName)
{
    money->record.monthsShown = 11;
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    GUIContentView* view = window->GetMonthList()->GetContentView();
    Frames(5);
    ASSERT_FALSE(view->CanScrollRight(true, 32.0f));
    money->record.monthsShown = 12;
    money->record.months[0].monthNumber = 12;   // no month of the park's year
    window->Refresh();
    Frames(5);
    EXPECT_EQ(window->GetMonthColumnCount(), 12);
    EXPECT_FALSE(view->CanScrollRight(true, 32.0f));   // the new month is in view
    EXPECT_EQ(TextOf(window->GetCell(0, kFinanceCategoryRows + 1)), "");
    // Row 1 holds 9 - 1 = 8, so the name left out for column 0 does not affect its neighbour.
    EXPECT_EQ(TextOf(window->GetCell(1, kFinanceCategoryRows + 1)), Text("HUD_DATE_MONTHLONG8"));
}

// ---- The graphs --------------------------------------------------------------------------------------------

TEST(FinanceGraphScale, FewerThanTwoSamplesGiveNoLabels)
{
    int32_t history[kGraphSamples];
    // Filled with kNoValue, since a zero would count as a sample.
    std::fill(std::begin(history), std::end(history), kNoValue);
    EXPECT_FALSE(ScaleMoneyHistory(history, false).labelled);
    history[3] = 500;
    EXPECT_FALSE(ScaleMoneyHistory(history, false).labelled);
    // The two samples stand apart, at 3 and 7, so gaps between them do not matter. The top is 500,
    // the larger of 500 and 200 without their signs.
    history[7] = -200;
    const MoneyGraphScale scale = ScaleMoneyHistory(history, false);
    EXPECT_TRUE(scale.labelled);
    EXPECT_EQ(scale.samples, 2);
    EXPECT_EQ(scale.top, 500);
}

// Zeros are samples too, and a flat history gets a top of 360 instead of an empty range. Five
// labels make four steps: from zero they are 90 apart, and from minus the top the range is 720 and
// they are 180 apart, with zero in the middle row.
TEST(FinanceGraphScale, TheLabelsRunFromZeroOrFromMinusTheTop)
{
    int32_t zeros[kGraphSamples] = {};
    struct Case {
        bool fromZero;
        std::vector<int64_t> labels;
    };
    for (const Case& c : {Case{true, {0, 90, 180, 270, 360}}, Case{false, {-360, -180, 0, 180, 360}}}) {
        const MoneyGraphScale scale = ScaleMoneyHistory(zeros, c.fromZero);
        EXPECT_EQ(scale.top, 360);
        std::vector<int64_t> labels;
        for (int row = 0; row < 5; ++row)
            labels.push_back(scale.Label(row));
        EXPECT_EQ(labels, c.labels) << c.fromZero;
    }
}

// The lowest usable sample is INT32_MIN + 1, because INT32_MIN itself means no value. The range is
// then 4294967294, beyond 32 bits, and a quarter of it, rounded down, is 1073741823. The sign
// checks on the outer labels would catch a sum that wrapped round.
TEST(FinanceGraphScale, HistoriesNearTheLimitsScaleInSixtyFourBits)
{
    int32_t history[kGraphSamples];
    std::fill(std::begin(history), std::end(history), kNoValue);
    history[0] = INT32_MAX;
    history[1] = INT32_MIN + 1;
    const MoneyGraphScale scale = ScaleMoneyHistory(history, false);
    EXPECT_EQ(scale.top, int64_t{INT32_MAX});
    EXPECT_EQ(scale.bottom, -int64_t{INT32_MAX});
    EXPECT_EQ(scale.step, 2 * int64_t{INT32_MAX} / 4);
    EXPECT_GT(scale.Label(4), 0);
    EXPECT_LT(scale.Label(0), 0);
}

// Byte histories have their own mark for no sample, kGraphByteNone. Eight zeros give the smallest
// top, 24, while a sample of 200 raises it to 200. The months are listed newest first and skip the
// closed season: after 2 comes 9, and 1 and 10 are just outside the year on either side.
TEST(FinanceGraphScale, ByteGraphsScaleTo24AndStepBackFromMarchToOctober)
{
    uint8_t bytes[kGraphSamples];
    std::fill(std::begin(bytes), std::end(bytes), kGraphByteNone);
    EXPECT_FALSE(ScaleByteHistory(bytes).labelled);
    std::fill(bytes, bytes + 8, 0);
    EXPECT_EQ(ScaleByteHistory(bytes).top, 24);
    bytes[2] = 200;
    EXPECT_EQ(ScaleByteHistory(bytes).top, 200);
    EXPECT_EQ(ByteGraphMonths(5, 8), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(ByteGraphMonths(3, 8), (std::vector<int>{3, 2, 9}));
    EXPECT_EQ(ByteGraphMonths(2, 4), (std::vector<int>{2, 9}));
    EXPECT_FALSE(IsGraphMonth(1));
    EXPECT_FALSE(IsGraphMonth(10));
}

// Twelve months are kept, but the graph labels eight months and five values, thirteen texts. The
// samples rise by 1000, and the range's top of 31000 is the one at index 31.
TEST_F(LoFinanceTest, GraphPagesLabelTheNewestEightMonthsAndFiveValues)
{
    money->record.monthsShown = 12;
    for (int i = 0; i < kFinanceHistoryShown; ++i)
        money->record.cashHistory[i] = money->record.parkValueHistory[i] = money->record.profitHistory[i] = 1000 * i;
    LoFinance* window = OpenWindow(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTabIndex(), 1);
    EXPECT_FLOAT_EQ(window->GetPageHeight(), 114.0f);
    EXPECT_NE(window->GetGraph(), nullptr);
    EXPECT_EQ(LabelCount(window->GetGraphLabels()), 8 + 5);
    EXPECT_FLOAT_EQ(window->GetGraphLabels().rangeTop, 31000.0f);
    // One sample: the frame and the value, no labels.
    std::fill(std::begin(money->record.cashHistory), std::end(money->record.cashHistory), kNoValue);
    money->record.cashHistory[0] = 5;
    window->Refresh();
    // A single sample must also clear the labels and the range left by the full history, not just
    // avoid adding new ones.
    EXPECT_EQ(LabelCount(window->GetGraphLabels()), 0);
    EXPECT_FLOAT_EQ(window->GetGraphLabels().rangeTop, 0.0f);
    // Only the cash history was emptied, so the next graph, which reads the park value history,
    // still has all its labels.
    Tap(window->GetTabButton(2));
    EXPECT_EQ(LabelCount(window->GetGraphLabels()), 8 + 5);
}

// ---- Marketing -------------------------------------------------------------------------------------------------

TEST_F(LoFinanceTest, TheMarketingPageListsRunningCampaignsAndStartButtons)
{
    // The rows field is what the page's height allows for, not the number of campaigns listed:
    // with nothing running the list has no campaign rows but still takes the height of one.
    struct Case {
        std::vector<int> running;
        std::vector<int> closedTypes;   // not available
        int rows;
        int buttons;
    };
    const Case cases[] = {
        {{}, {}, 1, 6},
        {{1, 4}, {}, 2, 4},
        {{}, {0, 2}, 1, 4},                 // free entry: no entry vouchers, no half price
        {{0, 1, 2, 3, 4, 5}, {}, 6, 0},
    };
    for (const Case& c : cases) {
        // The record outlives each window, so what the previous case set has to be undone first.
        for (int type = 0; type < 6; ++type) {
            FinanceCampaignRow& row = money->record.campaigns[type];
            row.running = 0;
            row.canStart = 1;
            row.weeksLeft = 0;
        }
        for (int type : c.running) {
            money->record.campaigns[type].running = 1;
            money->record.campaigns[type].canStart = 0;
            money->record.campaigns[type].weeksLeft = 3;
        }
        // A closed type is neither running nor startable, so it has no row in the list and no
        // start button.
        for (int type : c.closedTypes)
            money->record.campaigns[type].canStart = 0;
        LoFinance* window = OpenWindow(4);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCampaignRowCount(), static_cast<int>(c.running.size()));
        int buttons = 0;
        for (int type = 0; type < 6; ++type)
            buttons += window->GetStartButton(type) != nullptr ? 1 : 0;
        EXPECT_EQ(buttons, c.buttons);
        for (int type : c.closedTypes)
            EXPECT_EQ(window->GetStartButton(type), nullptr);
        // A row takes 9 and a button 18 above a base of 26. With nothing running and six buttons
        // that is 26 + 9 + 108 = 143; with two running and four buttons, 26 + 18 + 72 = 116.
        EXPECT_FLOAT_EQ(window->GetPageHeight(), 26.0f + 9.0f * c.rows + 18.0f * c.buttons);
        window->CloseNow();
        Frame();
    }
}

// The fake's opened list shows whether the screen was really opened again: after the second tap on
// type 0 it still holds one entry. The same screen pointer confirms it.
TEST_F(LoFinanceTest, AStartButtonOpensTheCampaignScreenOnceForItsType)
{
    LoFinance* window = OpenWindow(4);
    ASSERT_NE(window, nullptr);
    Tap(window->GetStartButton(0));
    auto* campaign = Open<LoFinanceCampaign>(kLayoutFinanceCampaign);
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->GetTabIndex(), 0);
    Tap(window->GetStartButton(0));           // the same type: only highlighted
    EXPECT_EQ(Open<LoFinanceCampaign>(kLayoutFinanceCampaign), campaign);
    EXPECT_EQ(money->opened, (std::vector<int>{0}));
    Tap(window->GetStartButton(4));           // another type replaces it
    Frame();
    ASSERT_NE(Open<LoFinanceCampaign>(kLayoutFinanceCampaign), nullptr);
    EXPECT_EQ(Open<LoFinanceCampaign>(kLayoutFinanceCampaign)->GetTabIndex(), 4);
    EXPECT_EQ(OpenCount(kLayoutFinanceCampaign), 1);
    // Closing the finance window closes the campaign screen with it.
    Tap(window->GetParts().Get(kWindowClose));
    Frame();
    EXPECT_EQ(Open(kLayoutFinance), nullptr);
    EXPECT_EQ(Open(kLayoutFinanceCampaign), nullptr);
    EXPECT_EQ(money->closes, 1);
    // One close came when type 4 replaced type 0, the other when the finance window took the type
    // 4 screen down with it.
    EXPECT_EQ(money->campaignCloses, 2);
}

// On this page a refresh rebuilds the controls, which would destroy a button under the player's
// finger. While one is held the refresh must leave the build count and the button's pointer alone;
// once the touch has left, the next refresh rebuilds exactly once.
TEST_F(LoFinanceTest, ARefreshWhileAStartButtonIsHeldKeepsThePage)
{
    LoFinance* window = OpenWindow(4);
    ASSERT_NE(window, nullptr);
    GUIObject* button = window->GetStartButton(3);
    ASSERT_NE(button, nullptr);
    // The press is sent by itself, because Tap would also let go and open the campaign screen.
    hud->OnGUIEvent(button, kGUIEventPressed);
    const int builds = window->GetBuildCount();
    window->Refresh();
    EXPECT_EQ(window->GetBuildCount(), builds);
    EXPECT_EQ(window->GetStartButton(3), button);
    hud->OnGUIEvent(button, kGUIEventTouchLeave);
    window->Refresh();
    EXPECT_EQ(window->GetBuildCount(), builds + 1);
}

// ---- The campaign screen ------------------------------------------------------------------------------------------

TEST_F(LoFinanceTest, TheCampaignRunsTwoToSixWeeksAndCostsTheWeeklyPriceEachWeek)
{
    // The argument is the campaign type. The screen is created without the finance window, which
    // it does not need.
    layouts().CreateWithArg(kLayoutFinanceCampaign, 4, false);
    Frame();
    auto* campaign = Open<LoFinanceCampaign>(kLayoutFinanceCampaign);
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->GetChoiceButton(), nullptr);   // park advertising chooses nothing
    EXPECT_TRUE(campaign->GetStartButton()->IsEnabled());
    Tap(campaign->GetDecreaseButton());         // not below 2
    EXPECT_EQ(money->campaign.weeks.current, 2);
    // Four presses lead from 2 to 6; the last two must change nothing.
    for (int i = 0; i < 6; ++i)
        Tap(campaign->GetIncreaseButton());
    EXPECT_EQ(money->campaign.weeks.current, 6);        // not above 6
    EXPECT_EQ(TextOf(campaign->GetWeeksText()), "6 " + Text("HUD_FINANCE_WEEKS"));
    EXPECT_NE(TextOf(campaign->GetWeeklyCostText()).find("350.0"), std::string::npos);
    // Six weeks at 3500 are 21000 tenths, shown as 2,100.0, while the weekly cost stays at 350.0.
    EXPECT_NE(TextOf(campaign->GetTotalCostText()).find("2,100.0"), std::string::npos);
}

// The choice row adds 18 to the page, 74 to 92. The start button is the reverse of the choice: a
// campaign that needs a target opens with it disabled, since nothing has been chosen yet.
TEST_F(LoFinanceTest, OnlyCampaignsOfARideOrAnItemHaveAChoiceRow)
{
    for (int type = 0; type < 6; ++type) {
        layouts().CreateWithArg(kLayoutFinanceCampaign, type, false);
        Frame();
        auto* campaign = Open<LoFinanceCampaign>(kLayoutFinanceCampaign);
        ASSERT_NE(campaign, nullptr);
        const bool choice = type == 1 || type == 3 || type == 5;
        EXPECT_EQ(campaign->GetChoiceButton() != nullptr, choice) << type;
        EXPECT_EQ(campaign->GetStartButton()->IsEnabled(), !choice) << type;
        EXPECT_FLOAT_EQ(campaign->GetPageHeight(), choice ? 92.0f : 74.0f);
        campaign->CloseNow();
        Frame();
    }
}

// Tapping an entry in the selector reaches SelectCampaignTarget, which sets canStart, and the
// start button must follow without a refresh from the test. Entry 1 is used because an index of 0
// could pass by accident.
TEST_F(LoFinanceTest, ChoosingARideEnablesTheStartWhichClosesTheScreen)
{
    layouts().CreateWithArg(kLayoutFinanceCampaign, 5, false);
    Frame();
    auto* campaign = Open<LoFinanceCampaign>(kLayoutFinanceCampaign);
    ASSERT_NE(campaign, nullptr);
    Tap(campaign->GetChoiceButton());
    auto* selector = Open<LoTextSelector>(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr);
    Tap(selector->GetEntry(1));
    EXPECT_EQ(money->campaign.targets.selected, 1);
    EXPECT_TRUE(campaign->GetStartButton()->IsEnabled());
    Tap(campaign->GetStartButton());
    EXPECT_EQ(money->starts, 1);
    Frame();
    EXPECT_EQ(Open(kLayoutFinanceCampaign), nullptr);
    EXPECT_EQ(Open(kLayoutWarning), nullptr);
}

// With no targets the choice button is still there, but tapping it opens nothing and the start
// stays disabled. The second half uses type 0, which needs no target, so that its start button
// works and the refusal can be reached.
TEST_F(LoFinanceTest, AnEmptyChoiceListOpensNoSelectorAndARefusedStartWarnsAndCloses)
{
    money->targets = 0;
    layouts().CreateWithArg(kLayoutFinanceCampaign, 3, false);
    Frame();
    auto* campaign = Open<LoFinanceCampaign>(kLayoutFinanceCampaign);
    ASSERT_NE(campaign, nullptr);
    Tap(campaign->GetChoiceButton());
    EXPECT_EQ(Open(kLayoutTextSelector), nullptr);
    EXPECT_FALSE(campaign->GetStartButton()->IsEnabled());
    campaign->CloseNow();
    Frame();
    money->refuseStart = true;
    layouts().CreateWithArg(kLayoutFinanceCampaign, 0, false);
    Frame();
    // The earlier pointer belongs to the screen that was closed, so the new one has to be looked
    // up.
    campaign = Open<LoFinanceCampaign>(kLayoutFinanceCampaign);
    ASSERT_NE(campaign, nullptr);
    Tap(campaign->GetStartButton());
    Frame();
    // A refused start closes the screen just as an accepted one does; only the warning left behind
    // tells them apart.
    EXPECT_EQ(Open(kLayoutFinanceCampaign), nullptr);
    EXPECT_NE(Open(kLayoutWarning), nullptr);
}

// ---- Research ----------------------------------------------------------------------------------------------------

TEST_F(LoFinanceTest, TheResearchPageHasARowPerCategoryLeft)
{
    struct Case {
        uint8_t left;
        int rows;
    };
    // The rows follow the bits set, not their position: 0x05 has bits 0 and 2, giving two rows and
    // a height of 50 + 28 = 78. With no bits the page keeps its base of 50.
    for (const Case c : {Case{0x7F, 7}, Case{0x05, 2}, Case{0, 0}}) {
        money->record.researchCategoriesLeft = c.left;
        LoFinance* window = OpenWindow(5);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetResearchRowCount(), c.rows);
        EXPECT_FLOAT_EQ(window->GetPageHeight(), 50.0f + 14.0f * c.rows);
        window->CloseNow();
        Frame();
    }
}

// The fake's funding cost starts at 0 and has to be written out as an amount, not as the dash the
// accounts use for nothing. Choosing level 2 sets it to 2000 tenths, shown as 200.0, and the page
// takes it over without a Refresh from the test.
TEST_F(LoFinanceTest, FundingLevelZeroShowsAZeroCostAndTheSelectorSetsTheLevel)
{
    LoFinance* window = OpenWindow(5);
    ASSERT_NE(window, nullptr);
    const std::string cost = TextOf(window->GetValueText("cost"));
    EXPECT_NE(cost.find("0.00"), std::string::npos) << cost;
    EXPECT_NE(cost.find(Text("HUD_PER_MONTH")), std::string::npos);
    Tap(window->GetFundingButton());
    auto* selector = Open<LoTextSelector>(kLayoutTextSelector);
    ASSERT_NE(selector, nullptr);
    Tap(selector->GetEntry(2));
    EXPECT_EQ(money->choices, (std::vector<int>{22}));
    EXPECT_NE(TextOf(window->GetValueText("cost")).find("200.0"), std::string::npos);
}

// Button n stands for category n + 2. Only bit 0 is selected at the start, so the first tap
// switches category 3 off, logged as -3, and the second switches category 9 on.
TEST_F(LoFinanceTest, ACheckButtonSetsItsCategoryAndACategoryThatRunsOutGoesAtTheNextRefresh)
{
    money->record.researchCategoriesSelected = 0x01;
    LoFinance* window = OpenWindow(5);
    ASSERT_NE(window, nullptr);
    TapToggle(window->GetResearchButton(1));
    TapToggle(window->GetResearchButton(7));
    EXPECT_EQ(money->categories, (std::vector<int>{-3, 9}));
    money->record.researchCategoriesLeft = 0x7E;   // gentle rides are all found
    window->Refresh();
    // The refresh only marks the page for rebuilding, and the next frame does the work. Until then
    // the old row stays valid for code still holding its button.
    EXPECT_TRUE(window->IsRebuildPending());
    EXPECT_NE(window->GetResearchButton(1), nullptr);   // nothing destroyed under the refresh
    Frame();
    EXPECT_EQ(window->GetResearchButton(1), nullptr);
    EXPECT_EQ(window->GetResearchRowCount(), 6);
}

// ---- Tabs ---------------------------------------------------------------------------------------------------------

TEST_F(LoFinanceTest, TheCurrentTabDoesNotRebuildAndEveryTabHasItsTitle)
{
    LoFinance* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The count is taken before tapping the tab that is already open, so an unneeded rebuild would
    // show.
    const int builds = window->GetBuildCount();
    Tap(window->GetTabButton(0));
    EXPECT_EQ(window->GetBuildCount(), builds);
    const char* titles[kFinanceTabCount] = {"HUD_FINANCE_FINANCIAL_SUMMARY", "HUD_FINANCE_FINANCIAL_GRAPH",
                                            "HUD_FINANCE_PARK_VALUE_GRAPH", "HUD_FINANCE_PROFIT_GRAPH",
                                            "HUD_FINANCE_MARKETING", "HUD_FINANCE_RESEARCH_FUNDING_C"};
    // Going from the last tab down makes every tap a real change, as the window stands on tab 0
    // when the loop starts.
    for (int tab = kFinanceTabCount - 1; tab >= 0; --tab) {
        Tap(window->GetTabButton(tab));
        EXPECT_EQ(window->GetTabIndex(), tab);
        EXPECT_EQ(TextOf(window->GetParts().Get(kWindowTitleText)), Text(titles[tab]));
    }
    // A tab number past the last one is reported in the log.
    window->SetTab(9, 0, 0);
    EXPECT_TRUE(log.Contains("LoFinance Error : Unknown tab"));
}

// Every help row of the finance window names one of its controls: its six
// pages built in turn.
TEST_F(LoFinanceTest, HelpRowsOfTheFinanceWindowNameItsControls)
{
    // The names add up over the six tabs, because a page's controls exist only while its tab is
    // built. A help row is missing only if no tab had its control.
    std::set<std::string> seen;
    for (int tab = 0; tab < kFinanceTabCount; ++tab) {
        ASSERT_NE(OpenWindow(tab), nullptr);
        CollectNames(gui(), seen);
        layouts().CloseType(kLayoutFinance);
        Frame();
    }
    EXPECT_EQ(ListedNames(MissingHelpRows({"Finance"}, seen)), "");
}

// Fewer than three months are all in view; with more, exactly three are. The half pixel allowed on
// each side keeps rounding from making a column at the edge count as cut.
TEST_F(LoFinanceTest, NoMonthStandsCutAtTheTablesEdge)
{
    // Scrolled to the newest month, each column lies wholly inside the table or wholly outside it.
    for (int n : {1, 3, 5, 12}) {
        money->record.monthsShown = n;
        LoFinance* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        // Gives the list time to come to rest at the newest month before anything is measured.
        Frames(30);
        Vector2 listMin, listMax;
        window->GetMonthList()->GetBounds(listMin, listMax, false);
        int inside = 0;
        for (int i = 0; i < n; ++i) {
            Vector2 min, max;
            // The parent of the month's name is taken as the column, so its full width is tested
            // and not just the text's.
            window->GetCell(i, kFinanceCategoryRows + 1)->GetParent()->GetBounds(min, max, false);
            const bool in = min.x >= listMin.x - 0.5f && max.x <= listMax.x + 0.5f;
            const bool out = max.x <= listMin.x + 0.5f || min.x >= listMax.x - 0.5f;
            EXPECT_TRUE(in || out) << n << " months, column " << i << " at " << min.x << " - " << max.x;
            inside += in ? 1 : 0;
        }
        EXPECT_EQ(inside, std::min(n, 3)) << n;
        window->CloseNow();
        Frame();
    }
}

// The finance window's root is only its title row, its body hanging below
// it: after a resize the whole window is brought onto the screen, not the
// title row alone, and clear of the tool bar as a window opened there.
TEST_F(LoFinanceTest, AfterAResizeTheWholeWindowIsOnTheScreenAboveTheToolBar)
{
    layouts().Create(kLayoutMain02, false);
    LoFinance* window = OpenWindow();
    HudLayout* tools = Open<HudLayout>(kLayoutMain02);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(tools, nullptr);
    GUIObject* title = window->GetRootObject();
    GUIObject* frame = window->GetFrameObject();
    ASSERT_NE(frame, nullptr);
    Vector2 barMin, barMax;
    tools->GetRootObject()->GetBounds(barMin, barMax, false);
    // The title row on the screen above the tool bar, the body below the screen's bottom.
    HudSetScreenPosition(title, barMax.x, 40.0f);
    Frame();
    Vector2 min, max;
    frame->GetBounds(min, max, false);
    // The setup has to be bad enough to matter: y grows upward from the screen's bottom, so a
    // negative minimum puts the body below it. The next check has the window's left edge inside
    // the tool bar's width, so moving it up must also clear the bar.
    ASSERT_LT(min.y, 0.0f);
    ASSERT_LT(min.x, barMax.x);
    layouts().OnScreenResized();
    Frame();
    frame->GetBounds(min, max, false);
    EXPECT_GT(min.y, barMax.y);
    EXPECT_LE(max.y, HudScreenHeight() + 0.5f);
    EXPECT_GE(min.x, -0.5f);
    EXPECT_LE(max.x, HudScreenWidth() + 0.5f);
}

// A window keeps its place from the bottom through a resize of the game's
// window: in a lower window one near the top came to stand with its title
// row under the top bar. Laid out again, it comes back below the bar.
TEST_F(LoFinanceTest, AfterAResizeTheTitleRowStandsBelowTheTopBar)
{
    layouts().Create(kLayoutMain01, false);
    LoFinance* window = OpenWindow();
    auto* bar = Open<LoMain01>(kLayoutMain01);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(bar, nullptr);
    GUIObject* title = window->GetRootObject();
    const Vector2 at = HudGetScreenPosition(title);
    HudSetScreenPosition(title, at.x, HudScreenHeight() - 4.0f);   // where a lower window leaves it
    window->OnScreenResized();
    Frame();
    Vector2 rowMin, rowMax, barMin, barMax;
    title->GetBounds(rowMin, rowMax, false);
    bar->GetBacking()->GetBounds(barMin, barMax, false);
    // With y growing upward, the row's top edge may at most touch the bar's lower edge.
    EXPECT_LE(rowMax.y, barMin.y);
    EXPECT_GE(rowMin.y, 0.0f);
}

// The graph's margins are pixels: a new screen size (a new GUI scale) gives
// them at once, so the line stays on the labels' scale while the game is
// paused and no refresh comes.
TEST_F(LoFinanceTest, AGraphFollowsANewScreenSizeAtOnce)
{
    // Two samples are the fewest that give a graph its labels, and with them its margins.
    for (int i = 0; i < 2; ++i)
        money->record.profitHistory[i] = -548;
    LoFinance* window = OpenWindow(kFinanceTabProfitGraph);
    ASSERT_NE(window, nullptr);
    auto* graph = GUIGraphViewFinance::Cast(window->GetGraph());
    ASSERT_NE(graph, nullptr);
    const GraphLabels& labels = window->GetGraphLabels();
    // A zero margin would make the products below equal at any scale.
    ASSERT_GT(labels.marginY, 0.0f);
    const float before = engine->GetGUIScale();
    BEConfig* config = engine->GetConfig();
    // The configuration changes before OnResize, which takes the new GUI scale from it.
    config->fContentScale = 2.0f;   // the screen twice as large, each point two pixels
    config->iScreenWidth = 960;
    config->iScreenHeight = 640;
    hud->OnResize(960, 640);
    const float after = engine->GetGUIScale();
    ASSERT_NE(before, after);
    // The resize must keep this same window, since graph and labels still point into it.
    ASSERT_EQ(Open<LoFinance>(kLayoutFinance), window);
    // The labels keep their margins unscaled while the graph's are pixels, so they agree only
    // after multiplying by the new scale. The vertical offset is three margins and the horizontal
    // one a single margin.
    EXPECT_FLOAT_EQ(graph->GetMargins().y, labels.marginY * after);
    EXPECT_FLOAT_EQ(graph->GetOffset().y, labels.marginY * 3.0f * after);
    EXPECT_FLOAT_EQ(graph->GetOffset().x, labels.marginX * after);
}
