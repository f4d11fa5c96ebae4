// The park window's pages after the view: the rating and guest graphs, the
// admission price, the statistics, the objective and the recent awards.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoInfoPark.h"

namespace {
constexpr float kWidth = 200.0f;
constexpr float kGraphPageHeight = 116.0f;
constexpr float kRepeatDelay = 0.5f;        // a held price button repeats after this
constexpr float kRepeatInterval = 0.1f;     // and then ten times a second
constexpr int kSettingFee = 3;
constexpr int kAwardImageFirst = 176;
constexpr int kAwardTypes = 17;             // the award types the icons show
// The status otherwise holds an amount of money, so the two lowest 32-bit values are set aside as
// marks. BuildObjective prints every other value, 0 included, as the amount reached.
constexpr int32_t kObjectiveUndecided = INT32_MIN;
constexpr int32_t kObjectiveFailed = INT32_MIN + 1;
constexpr const char* kWinnerFormat = "InfoParkEnterName%llX";
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};

void Labelled(char* buffer, size_t capacity, const char* key)
{
    std::snprintf(buffer, capacity, "%s:", HudText(key));
}

void Thousands(char* buffer, size_t capacity, long long value)
{
    // A long long takes at most 20 characters with its sign, so 32 also hold the closing zero. The
    // separators go in while the digits are carried over to the caller's buffer.
    char digits[32];
    std::snprintf(digits, sizeof digits, "%lld", value);
    InsertThousandsSeparators(digits, buffer, capacity);
}
} // namespace

// ---- The rating and guests pages ---------------------------------------------------------------------------

void LoInfoPark::BuildGraph()
{
    GUIObject* content = Content();
    // Without a content object or the templates the page stays empty, but FinishPage still runs,
    // so the page is ended on this path too.
    if (content == nullptr || g_pHudTemplates == nullptr) {
        FinishPage(6.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float W = kWidth;
    // The rating and guest pages share this builder. The tab picks the label and the history
    // bytes; the geometry is common, so a change to it shows on both pages.
    const bool rating = m_iTab == kParkTabRating;
    char text[128];
    Labelled(text, sizeof text, rating ? "HUD_MAIN_PARK_RATING" : "HUD_PARK_GUESTS_IN_PARK");
    GUIText* pair[2] = {};
    style.Reset();
    style.CreateLabelWithValue(pair, m_iLayer, content, text, 4.0f, -8.0f, W - 8.0f, 0.65f);
    Keep(pair[0]);
    // Value texts are fetched by the order in which they went through KeepText, and
    // UpdateGraphFigure takes this one as number 0. A text kept ahead of it would receive the
    // figure instead. The label goes through plain Keep and so takes no number.
    KeepText(pair[1]);
    style.SetFrameImage(12);
    style.SetFrameCornerSize(8.0f, 8.0f);
    style.SetFrameColor(0.25f, 0.2f, 0.15f, 1.0f);
    Keep(style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content, kAnchorHorzCenter, kAnchorTop,
                               nullptr, 0.0f, -64.0f, W, 100.0f));
    const uint8_t* history = rating ? m_Info.park.ratingHistory : m_Info.park.guestHistory;
    m_pGraph = Keep(SpawnHistoryGraph(m_iLayer, content, W, nullptr, history));
    if (m_pGraph != nullptr) {
        LabelByteGraph(m_Labels, m_iLayer, m_pGraph, history, m_Info.park.month);
        // The byte graphs rise from the bottom, offset as their margins.
        ApplyGraphScale(m_Labels, m_pGraph, 1.0f, true);
        if (HudPointerInterface())
            PremultiplyGraphLabels(m_Labels);
    }
    FinishPage(kGraphPageHeight);
}

void LoInfoPark::UpdateGraphFigure()
{
    // Fills the value text that BuildGraph kept first. The rating is printed plainly, while the
    // guest count goes through Thousands because it can grow long.
    GUIText* figure = GetText(0);
    if (figure == nullptr)
        return;
    char text[64];
    if (m_iTab == kParkTabRating)
        std::snprintf(text, sizeof text, "%d", m_Info.park.parkRating);
    else
        Thousands(text, sizeof text, m_Info.park.guestsInPark);
    figure->SetText(text);
}

// ---- The admission page ----------------------------------------------------------------------------------

void LoInfoPark::BuildAdmission()
{
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr) {
        FinishPage(4.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float W = kWidth;
    // E is the width of the price field: (200 - 4) / 3, about 65.3. The row is worked out from the
    // right edge: increase button at 190, price at 147.3, decrease button at 106.7. The label may
    // take the 94.7 units that 200 - 8 - 65.3 - 32 leaves.
    const float E = (W - 4.0f) / 3.0f;
    // In a park without money the price row is left out and the two totals move up by its 18
    // units: they are placed from y = -2 instead of -20, and the page is 28 high instead of 46.
    const bool money = HasMoney();
    float y = -2.0f;
    char text[128];
    if (money) {
        // The label and the price take the text numbers 0 and 1, and the totals below follow as 2
        // and 3, or as 0 and 1 without a price row. UpdateAdmission counts in the same order, so
        // the two methods have to change together.
        GUIText* label = KeepText(static_cast<GUIText*>(Keep(SpawnScreenText(
            m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f, -10.0f, 0.65f, kLight, kTextLeft, kTextVertCenter))));
        if (label != nullptr)
            label->SetMaxWidth(W - 8.0f - E - 32.0f, true);
        style.Reset();
        style.SetInfoIconButtonStyle();
        SetStepperImages(style, true);
        m_pIncrease = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorLeft, kAnchorTop, "ParkInfoPriceUp",
            W - 10.0f, -10.0f)));
        Keep(SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, W - 20.0f - E / 2.0f, -10.0f, E, 14.0f,
                             ScreenRgba{0.35f, 0.3f, 0.25f, 0.5f}, false));
        GUIText* value = KeepText(static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop,
                                                                             W - 20.0f - E / 2.0f, -10.0f, 0.65f, kFigureOnBody,
                                                                             kTextHorzCenter, kTextVertCenter))));
        if (value != nullptr) {
            value->SetMaxWidth(E, true);
            value->SetMaxHeight(14.0f, true);
        }
        SetStepperImages(style, false);
        m_pDecrease = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorLeft, kAnchorTop, "ParkInfoPriceDown",
            W - 28.0f - E, -10.0f)));
        y = -20.0f;
    }
    GUIText* pair[2] = {};
    Labelled(text, sizeof text, "HUD_PARK_TOTAL_ADMISSIONS");
    style.Reset();
    style.CreateLabelWithValue(pair, m_iLayer, content, text, 4.0f, y - 6.0f, W - 8.0f, 0.65f);
    Keep(pair[0]);
    KeepText(pair[1]);
    Labelled(text, sizeof text, "HUD_PARK_INCOME_FROM_ADMISSIONS");
    // The pair array is filled a second time here, so both objects of the first row must have been
    // kept before this call.
    style.CreateLabelWithValue(pair, m_iLayer, content, text, 4.0f, y - 18.0f, W - 8.0f, 0.65f);
    Keep(pair[0]);
    KeepText(pair[1]);
    FinishPage(money ? 46.0f : 28.0f);
}

void LoInfoPark::UpdateAdmission()
{
    const ValueRange& price = m_Info.park.entryFee;
    // This counter walks through the kept texts. It advances inside GetText(row++), so a null text
    // still uses up its number and the later ones do not shift. Without the increase button there
    // is no price row, and the totals begin at 0.
    int row = 0;
    char text[128];
    if (m_pIncrease != nullptr) {
        if (GUIText* label = GetText(row++)) {
            Labelled(text, sizeof text, "HUD_PARK_ADMISSION_PRICE");
            label->SetText(text);
        }
        if (GUIText* value = GetText(row++)) {
            if (price.current == 0)
                std::snprintf(text, sizeof text, "%s", HudText("HUD_FREE"));
            else
                FormatMoney(text, sizeof text, price.current);
            value->SetText(text);
        }
        // With free entry the price cannot change: the buttons go.
        const bool changeable = price.current != 0 || price.minimum != 0 || price.maximum != 0;
        // One figure other than 0 is enough: a current price of 0 with a maximum of 200 keeps both
        // buttons, so the price can be raised from nothing. Three zeros hide them.
        ShowScreenObject(m_pIncrease, changeable);
        ShowScreenObject(m_pDecrease, changeable);
    }
    if (GUIText* admissions = GetText(row++)) {
        Thousands(text, sizeof text, m_Info.park.guestTotals[0]);
        admissions->SetText(text);
    }
    if (GUIText* income = GetText(row++)) {
        FormatMoney(text, sizeof text, static_cast<int32_t>(m_Info.park.guestTotals[1]));
        income->SetText(text);
    }
}

void LoInfoPark::StepPrice(GUIObject* button)
{
    // The button gives the direction. At the limit on that side the method returns before the
    // change call, so holding a button there sends nothing and raises no error.
    const ValueRange& price = m_Info.park.entryFee;
    int32_t next = price.current;
    if (button == m_pDecrease && price.minimum < price.current)
        next = price.current - price.step;
    else if (button == m_pIncrease && price.current < price.maximum)
        next = price.current + price.step;
    else
        return;
    if (g_pGameManager != nullptr)
        g_pGameManager->ApplyParkInfoChange(m_Thing, &m_Info, kSettingFee, next);
    // The change call was given m_Info itself, so the error and the price shown next are read from
    // the record as the call left it, not from the figure asked for.
    ShowError();
    UpdateAdmission();
}

void LoInfoPark::AdmissionEvent(GUIObject* object, int eventType)
{
    // Null has to be refused before the comparison: without a price row the button pointers may be
    // null themselves and would match it.
    if (object == nullptr || (object != m_pDecrease && object != m_pIncrease))
        return;
    switch (eventType) {
    case kGUIEventPressed:
        // A press only arms the repeat. The step comes from AdmissionFrame while the button is
        // held, or from the release below, so a short tap gives exactly one step.
        m_bRepeating = true;
        m_fHeldTime = m_fRepeatCountdown = 0.0f;
        m_bSteppedByRepeat = false;
        m_pHeldButton = object;
        g_pHudManager->PlayButtonPressSound();
        break;
    case kGUIEventFocusLost:
    case kGUIEventTouchLeave: m_bRepeating = false; break;
    case kGUIEventReleased:
        m_bRepeating = false;
        // A hold that has already stepped must not step once more when let go, or the price would
        // move on from the figure the player stopped at.
        if (!m_bSteppedByRepeat) {
            g_pHudManager->PlayButtonReleaseSound();
            StepPrice(object);
        }
        break;
    default: break;
    }
}

void LoInfoPark::AdmissionFrame(float dt)
{
    if (!m_bRepeating || m_pHeldButton == nullptr)
        return;
    // The countdown starts at 0, so the first step falls in the first frame past the half second.
    // It is then set to 0.1: with frames of 0.03 s it runs 0.07, 0.04, 0.01, -0.02, and the fourth
    // frame steps. A long frame gives one step, not several.
    m_fHeldTime += dt;
    if (m_fHeldTime <= kRepeatDelay)
        return;
    m_fRepeatCountdown -= dt;
    if (m_fRepeatCountdown < 0.0f) {
        m_fRepeatCountdown = kRepeatInterval;
        m_bSteppedByRepeat = true;
        StepPrice(m_pHeldButton);
    }
}

// ---- The statistics page ---------------------------------------------------------------------------------

void LoInfoPark::BuildStatistics()
{
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr) {
        FinishPage(52.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // The order of these keys fixes the numbers of the value texts, which UpdateStatistics fetches
    // as 0 to 3. The rows lie at -8, -20, -32 and -44, and a page height of 52 leaves 8 units
    // after the last.
    const char* keys[4] = {"HUD_PARK_PARK_SIZE", "HUD_PARK_NUMBER_OF_RIDES_ATTRACTIONS", "HUD_PARK_STAFF",
                           "HUD_PARK_GUESTS_IN_PARK"};
    char text[128];
    for (int row = 0; row < 4; ++row) {
        GUIText* pair[2] = {};
        Labelled(text, sizeof text, keys[row]);
        style.CreateLabelWithValue(pair, m_iLayer, content, text, 4.0f, -8.0f - 12.0f * static_cast<float>(row),
                                   kWidth - 8.0f, 0.65f);
        Keep(pair[0]);
        KeepText(pair[1]);
    }
    FinishPage(52.0f);
}

void LoInfoPark::UpdateStatistics()
{
    const ParkInfoRecord& park = m_Info.park;
    char number[64];
    char text[128];
    // A distance unit other than 0 counts as metric, and without a game manager feet are used. One
    // flag picks both the area and its unit text, so the two cannot disagree.
    const bool metric = g_pGameManager != nullptr && g_pGameManager->GetDistanceUnit() != 0;
    Thousands(number, sizeof number, metric ? park.areaSquareMetres : park.areaSquareFeet);
    std::snprintf(text, sizeof text, "%s%s", number, HudText(metric ? "HUD_PARK_SQMETER" : "HUD_PARK_SQFT"));
    if (GUIText* size = GetText(0))
        size->SetText(text);
    if (GUIText* rides = GetText(1)) {
        std::snprintf(text, sizeof text, "%d", park.rideCount);
        rides->SetText(text);
    }
    if (GUIText* staff = GetText(2)) {
        std::snprintf(text, sizeof text, "%d", park.staffCount);
        staff->SetText(text);
    }
    if (GUIText* guests = GetText(3)) {
        Thousands(text, sizeof text, park.guestsInPark);
        guests->SetText(text);
    }
}

// ---- The objective page -----------------------------------------------------------------------------------

// A text of several lines at (x, y): y moves down by its height.
float LoInfoPark::AddMeasuredText(const char* text, float x, float y, float width, float* h)
{
    GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, Content(), kAnchorLeft, kAnchorTop, x, y,
                                                                0.65f, kTextOnBody, kTextLeft, kTextTop)));
    if (label == nullptr)
        return y;
    // Width and text must be set before measuring, because the height depends on how the lines
    // wrap. A text 20 high at y = -6 returns -30 and adds 24 to the height. Without a label both
    // stay as they were.
    label->SetMaxWidth(width, true);
    label->SetText(text);
    const float height = HudMeasureText(label).y;
    *h += height + 4.0f;
    return y - height - 4.0f;
}

void LoInfoPark::BuildObjective()
{
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr) {
        FinishPage(4.0f);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float b = kWidth - 4.0f;
    const ParkInfoRecord& park = m_Info.park;
    // The description starts 6 units down, clear of the panel's top edge.
    float h = 4.0f;
    // The page height h grows as y moves down, so each row has to change both by the same amount.
    // With a description 20 high and an objective 30 high, y ends at -78 and h at 76, and an
    // undecided page without the name row is 80 high.
    const std::string description = DescriptionBesideObjective(park.scenarioDetails, park.objectiveText);
    float y = AddMeasuredText(description.c_str(), 8.0f, -6.0f, b - 8.0f, &h);
    char text[640];
    Labelled(text, sizeof text, "HUD_PARK_YOUR_OBJECTIVE");
    if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                     y - 6.0f, 0.65f, kLight, kTextLeft,
                                                                     kTextVertCenter)))) {
        label->SetMaxWidth(b, true);
        label->SetAutoScale(true, 0.1f);
        label->SetText(text);
    }
    y -= 12.0f;
    h += 12.0f;
    y = AddMeasuredText(park.objectiveText, 8.0f, y, b - 8.0f, &h);
    y -= 2.0f;
    h += 2.0f;
    if (park.objectiveStatus == kObjectiveFailed) {
        if (GUIText* line = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                        y - 6.0f, 0.65f, kLight, kTextLeft,
                                                                        kTextVertCenter)))) {
            line->SetMaxWidth(b, true);
            line->SetText(HudText("HUD_PARK_YOU_HAVE_FAILED_OBJECTIVE"));
        }
        y -= 14.0f;
        h += 14.0f;
    } else if (park.objectiveStatus != kObjectiveUndecided) {
        if (GUIText* line = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, 4.0f,
                                                                        y, 0.65f, kLight, kTextLeft, kTextTop)))) {
            line->SetMaxWidth(b, true);
            line->SetText(HudText("HUD_PARK_CONGRATULATIONS"));
        }
        y -= 12.0f;
        h += 12.0f;
        char value[64];
        char achieved[128];
        std::snprintf(achieved, sizeof achieved, "%s", HudText("HUD_PARK_YOU_ACHIEVED"));
        // Neither mark matched, so the status is itself the value achieved and can be printed as
        // money.
        FormatMoneyWhole(value, sizeof value, park.objectiveStatus);
        std::snprintf(text, sizeof text, "%s %s", achieved, value);
        y = AddMeasuredText(text, 8.0f, y, b - 4.0f, &h);
    }
    // A failed scenario never asks for the winner's name.
    if (park.namePending != 0 && park.objectiveStatus != kObjectiveFailed) {
        Labelled(text, sizeof text, "HUD_PARK_ENTER_YOUR_NAME");
        if (GUIText* label = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop,
                                                                         4.0f, y - 11.0f, 0.65f, kLight, kTextLeft,
                                                                         kTextVertCenter)))) {
            label->SetMaxWidth(b - 20.0f, true);
            label->SetText(text);
        }
        style.Reset();
        style.SetActionIconButtonStyle();
        m_pEnterName = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorRight, kAnchorTop, kNameParkInfoEnterName,
            -12.0f, y - 10.0f)));
        // The name row is the last on the page, so the height grows while y stays. A row added
        // after it would first have to move y down by these 20 units.
        h += 20.0f;
    }
    FinishPage(h + 4.0f);
}

void LoInfoPark::ObjectiveEvent(GUIObject* object, int eventType)
{
    if (object == nullptr || object != m_pEnterName)
        return;
    if (eventType == kGUIEventPressed) {
        g_pHudManager->PlayButtonPressSound();
    } else if (eventType == kGUIEventReleased) {
        g_pHudManager->PlayButtonReleaseSound();
        char name[64];
        // The owner data goes into the keyboard's name in hexadecimal, 31 giving
        // InfoParkEnterName1F, so an entered name can be matched to the window that asked for it.
        std::snprintf(name, sizeof name, kWinnerFormat, static_cast<unsigned long long>(GetOwnerData()));
        g_pHudManager->ShowKeyboard(name, "", 32);
    }
}

// ---- The awards page --------------------------------------------------------------------------------------

void LoInfoPark::BuildAwards()
{
    GUIObject* content = Content();
    if (content == nullptr) {
        FinishPage(84.0f);
        return;
    }
    for (int i = 0; i < kParkAwardRows; ++i) {
        const float y = -2.0f - 20.0f * static_cast<float>(i);
        m_apAwardIcons[i] = static_cast<GUIView*>(Keep(SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop,
                                                                       12.0f, y - 10.0f, 20.0f, 20.0f,
                                                                       ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false,
                                                                       kAwardImageFirst)));
        m_apAwardTexts[i] = KeepText(static_cast<GUIText*>(Keep(SpawnScreenText(
            m_iLayer, content, kAnchorLeft, kAnchorTop, 30.0f, y - 6.0f, 0.65f, kTextOnBody, kTextLeft, kTextTop))));
    }
    FinishPage(84.0f);
}

void LoInfoPark::UpdateAwards()
{
    // The rows are emptied first, so a list that has become shorter leaves no old text or icon
    // behind. The second pass then fills the rows in use.
    for (int i = 0; i < kParkAwardRows; ++i) {
        if (m_apAwardTexts[i] != nullptr)
            m_apAwardTexts[i]->SetText("");
        ShowScreenObject(m_apAwardIcons[i], false);
    }
    // The count is held to the rows the page has, which keeps the widget arrays in range. A
    // negative count becomes 0 and leads to the text for no awards.
    const int count = std::clamp(m_Info.park.awardCount, 0, static_cast<int>(kParkAwardRows));
    char text[160];
    for (int i = 0; i < count; ++i) {
        const ParkAwardLine& award = m_Info.park.awards[i];
        if (m_apAwardTexts[i] != nullptr) {
            // The fitting may shorten its buffer, so it works on this copy and the award text in
            // m_Info stays whole for the next update.
            std::snprintf(text, sizeof text, "%s", award.text);
            FitTextToWidth(text, sizeof text, m_apAwardTexts[i], kWidth - 32.0f, 0.65f, 0.65f);
            m_apAwardTexts[i]->SetText(text);
        }
        // An award type the icons do not know shows no icon.
        if (m_apAwardIcons[i] != nullptr && award.type != 0 && award.type < kAwardTypes) {
            // The picture follows the type: type 5 shows image 181. Type 0 and types from 17 up
            // leave the icon hidden, as the first pass set it.
            m_apAwardIcons[i]->SetTexture(ScreenSet(kHudSetUI), kAwardImageFirst + award.type, false, false);
            ShowScreenObject(m_apAwardIcons[i], true);
        }
    }
    if (count == 0 && m_apAwardTexts[0] != nullptr)
        m_apAwardTexts[0]->SetText(HudText("HUD_PARK_NO_RECENT_AWARDS"));
}
