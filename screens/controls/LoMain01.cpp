// The main bar of the park game.
//
// Sections: building; the per-frame work; GUI events (press, release,
// leave, enter, the pop-ups' choices); keys; hit tests; the windows the bar
// opens; the person trail.
#include "screens/controls/LoMain01.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/controls/ControlNames.h"
#include "screens/controls/HudPause.h"

namespace {
constexpr int kBarLayer = 15;
constexpr int kFollowLayer = 3;
constexpr float kFollowBarInset = 212.0f;        // twice the date button and 8
constexpr int kSpeedFirstImage = 246;            // the indicator's image: 246 + the speed
constexpr int kWeatherFirstImage = 53;           // a weather's image: 53 + its kind
constexpr int kTrendRose = 2;
constexpr int kTrendFell = 1;
constexpr int kMaxSpeed = 3;
// The rating is divided by this to fill the bar: a rating of 750 gives 0.75.
constexpr int kRatingMax = 1000;
constexpr int kRatingLowFace = 162;             // the sheet's angriest face, at the bar's empty end
constexpr int kRatingHighFace = 150;            // its happiest, at the full end
constexpr int kSpeedPopUpWithDismiss = 0;
constexpr int kSpeedPopUpPaused = 1;
constexpr int kViewOptionCount = 10;

constexpr float kNegative[4] = {1.0f, 0.25f, 0.0f, 1.0f};
constexpr float kCashColour[4] = {1.0f, 0.95f, 0.9f, 1.0f};
constexpr float kFigureColour[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float kLabelColour[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr ScreenRgba kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr ScreenRgba kBarTint{0.8f, 0.5f, 0.3f, 1.0f};
constexpr ScreenRgba kIndicatorTint{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kIndicatorPressed{0.35f, 0.3f, 0.25f, 1.0f};

// Each of these arrays holds the background images for a button's four states, in the order in
// which MakeIcon passes them on. The icon drawn over them is the same in all four.
constexpr int kParkBack[4] = {3, 4, 4, 4};
constexpr int kGuestsBack[4] = {127, 128, 128, 128};
constexpr int kStaffBack[4] = {129, 130, 130, 130};
constexpr int kRidesBack[4] = {131, 132, 132, 132};
constexpr int kPauseBack[4] = {3, 4, 125, 125};
constexpr int kMapBack[4] = {44, 44, 44, 44};
constexpr int kActivitiesBack[4] = {3, 4, 4, 125};

// Without a layout manager, a window counts as not open.
bool IsOpen(int type)
{
    HudLayoutManager* layouts = HudLayouts();
    return layouts != nullptr && layouts->FindType(type) != nullptr;
}

// Without a game manager, the game counts as running.
bool IsPaused()
{
    return g_pGameManager != nullptr && g_pGameManager->IsGamePaused();
}

// Gives a negative amount the warning colour and the outlined font, and other amounts, zero
// included, their own colour and the plain font. Both are set on each call, so a figure that
// climbs back above zero gets its normal look again.
void SetSignColour(GUIText* text, int64_t amount, const float* own)
{
    if (text == nullptr)
        return;
    const bool negative = amount < 0;
    text->SetTextColor(negative ? kNegative : own);
    text->SetFontTexture(ScreenSet(negative ? kHudSetFontOutlined : kHudSetFont));
}

void SetViewImage(GUIView* view, int region)
{
    if (view != nullptr)
        view->SetTexture(ScreenSet(kHudSetUI), region, false, true);
}

// Accepts a null text, so labels can be filled without checking whether MakeFigure succeeded.
void SetTextOf(GUIText* text, const char* value)
{
    if (text != nullptr)
        text->SetText(value);
}
} // namespace

LoMain01::LoMain01()
{
    Build();
    // The uniform layers are spawned white. Colouring them here gives them the staff colours
    // before the first Update.
    UpdateStaffColours();
}

LoMain01::~LoMain01()
{
    DestroyObjects();
}

// Building ----------------------------------------------------------------------------------------

GUIButtonIcon* LoMain01::MakeIcon(GUIObject* parent, int horzAnchor, int vertAnchor, const char* name, float x,
                                  float y, int icon, const int back[4], float width, float height)
{
    // Build has returned already if the templates are missing, so the pointer is used untested.
    // Size and images are set here, but colours come from whatever the caller last set on the
    // shared template, which is why the build steps reset it between groups of buttons.
    HudTemplates& style = *g_pHudTemplates;
    style.SetIconButtonSize(width, height);
    style.SetIconButtonImages(icon, icon, icon, icon, back[0], back[1], back[2], back[3]);
    return style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, kBarLayer), parent, horzAnchor, vertAnchor,
                                  name, x, y);
}

GUIView* LoMain01::MakeArea(GUIObject* parent, int horzAnchor, int vertAnchor, float x, float y, float width,
                            float height, GUIObject* button)
{
    // An area is an invisible view that takes touches on behalf of a smaller button. ButtonOf
    // later turns the touched area into that button.
    GUIView* area = SpawnScreenView(kBarLayer, parent, horzAnchor, vertAnchor, x, y, width, height, kClear, true);
    // An area beyond the table's capacity is still created but not recorded, so ButtonOf would
    // return the view itself instead of its button. Raise kAreaCount when adding areas. The button
    // may be null here if it is made later; BuildDate and BuildCorner then fill it in.
    if (area != nullptr && m_iAreaCount < kAreaCount)
        m_aAreas[m_iAreaCount++] = Area{area, button};
    return area;
}

// Makes a centred text for a detail panel. The result may be null, which ShowFigures and SetTextOf
// allow for.
GUIText* LoMain01::MakeFigure(int layer, GUIObject* parent, float x, float y, float charSize, const float* colour,
                              float maxWidth, float autoScale)
{
    GUIText* text = SpawnScreenText(layer, parent, kAnchorHorzCenter, kAnchorVertCenter, x, y, charSize,
                                    ScreenRgba{colour[0], colour[1], colour[2], colour[3]}, kTextHorzCenter,
                                    kTextVertCenter);
    if (text != nullptr) {
        text->SetMaxWidth(maxWidth, true);
        text->SetAutoScale(true, autoScale);
    }
    return text;
}

void LoMain01::Build()
{
    // Without a status to read, the park is treated as one with money, so the wider bar and the
    // finance parts are built.
    const GameFrameStatus* status = g_pGameManager != nullptr ? g_pGameManager->GetStatus() : nullptr;
    m_bWithMoney = status == nullptr || status->noMoneyOrEditor == 0;
    m_fBarWidth = m_bWithMoney ? kMainBarWidthWithMoney : kMainBarWidthWithoutMoney;
    // The build steps below use the templates untested, so this check has to come before them.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    BuildBar();
    BuildDetailPanels();
    BuildDate();
    BuildCorner();
    BuildFollowBar();
}

// Builds the top bar from left to right. The backing is the ancestor of everything here, so
// nothing else is made if it fails, and destroying it removes the whole bar.
void LoMain01::BuildBar()
{
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonSize(m_fBarWidth, 24.0f);
    style.SetTextButtonImages(51, 51, 51, 51);
    style.SetTextButtonCornerSize(10.0f, 8.0f);
    style.SetTextButtonFrameColorUp(0.75f, 0.7f, 0.65f, 1.0f);
    style.SetTextButtonFrameColorDown(0.25f, 0.2f, 0.15f, 1.0f);
    style.SetTextButtonFrameColorState4(0.5f, 0.45f, 0.4f, 1.0f);
    // The position is the centre, so half the width plus 4 leaves a 4-unit gap at the screen's
    // left edge whichever width was chosen. With the centre 18 units down and a height of 24, the
    // bar spans 6 to 30 units below the top.
    m_pBacking = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kBarLayer), nullptr, kAnchorLeft,
                                        kAnchorTop, "", nullptr, m_fBarWidth / 2.0f + 4.0f, -18.0f);
    if (m_pBacking == nullptr)
        return;
    // The backing is a background. The controls and areas placed on it take the touches.
    m_pBacking->SetEnabled(false);

    style.SetTextButtonSize(96.0f, 24.0f);
    // Zero alpha makes the button's frame invisible while it still receives touches. The event
    // methods recognise it by its name, Main01ParkInfoBar, so the name must match there.
    style.SetTextButtonFrameColorUp(1.0f, 1.0f, 1.0f, 0.0f);
    style.SetTextButtonFrameColorDown(1.0f, 1.0f, 1.0f, 0.0f);
    m_pParkInfo = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kBarLayer), m_pBacking, kAnchorLeft,
                                         kAnchorVertCenter, "", "Main01ParkInfoBar", 70.0f, 0.0f);
    // The rating bar runs from an angry face to a happy one.
    m_apRatingEnds[0] = SpawnScreenView(kBarLayer, m_pParkInfo, kAnchorLeft, kAnchorVertCenter, 7.0f, 5.0f, 10.0f,
                                        10.0f, kBarTint, false, kRatingLowFace);
    m_apRatingEnds[1] = SpawnScreenView(kBarLayer, m_pParkInfo, kAnchorRight, kAnchorVertCenter, -7.0f, 5.0f, 10.0f,
                                        10.0f, kBarTint, false, kRatingHighFace);
    m_pRatingBar = GUILoadingBar::Cast(SpawnScreenObject(kGUITypeLoadingBar, kBarLayer));
    if (m_pRatingBar != nullptr) {
        m_pRatingBar->SetParent(m_pParkInfo);
        m_pRatingBar->SetHorzAnchor(kAnchorHorzCenter);
        m_pRatingBar->SetVertAnchor(kAnchorVertCenter);
        // In the 96-unit button the bar spans 15 to 81, while the faces span 2 to 12 and 84 to 94.
        // That leaves 3 units between the bar and each face.
        m_pRatingBar->SetSize(66.0f, 6.0f);
        m_pRatingBar->SetPositionXY(0.0f, 5.0f);
        m_pRatingBar->SetSegmentTexture(ScreenSet(kHudSetUI), 30, 31, 32);
        m_pRatingBar->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.5f);
        constexpr float kSegment[4] = {0.75f, 1.0f, 0.25f, 1.0f};
        m_pRatingBar->SetSegmentColor(kSegment);
    }
    m_pGuestTrend = SpawnScreenView(kBarLayer, m_pParkInfo, kAnchorRight, kAnchorVertCenter, -7.0f, -3.0f, 14.0f,
                                    14.0f, ScreenRgba{0.75f, 0.75f, 0.75f, 1.0f}, false, 196);
    // The bar's texts stand partly over the park: they are drawn with the
    // outlined font, whose dark rim reads on grass, paths and water alike.
    m_pGuests = SpawnScreenText(kBarLayer, m_pParkInfo, kAnchorRight, kAnchorVertCenter, -15.0f, -5.0f, 0.6f,
                                ScreenRgba{0.85f, 0.8f, 0.75f, 1.0f}, kTextRight, kTextVertCenter, true);
    if (m_pGuests != nullptr) {
        m_pGuests->SetMaxWidth(64.0f, true);
        m_pGuests->SetAutoScale(true, 0.1f);
    }

    // Drops the see-through frame colours and the size used for the rating button before the icons
    // are made.
    style.Reset();
    m_pParkButton = MakeIcon(m_pBacking, kAnchorLeft, kAnchorVertCenter, kNameMain01Park, 12.0f, 0.0f, 38, kParkBack,
                             24.0f, 24.0f);
    // The area is 40 high and centred 10 above the bar's middle, so it reaches 10 units below the
    // middle and 30 above it. The middle is 18 units below the screen's top, so touches right at
    // the edge still count for the button.
    MakeArea(m_pBacking, kAnchorLeft, kAnchorVertCenter, 2.0f, 10.0f, 48.0f, 40.0f, m_pParkButton);
    m_pGuestsButton = MakeIcon(m_pBacking, kAnchorLeft, kAnchorVertCenter, kNameMain01Guests, 128.0f, 0.0f, 77,
                               kGuestsBack, 25.0f, 25.0f);
    // Along the bar the guests' area spans 114 to 138, the staff's 138 to 158 and the rides' 158
    // to 182. Neighbours meet without overlapping, so moving or widening one means adjusting the
    // next.
    MakeArea(m_pBacking, kAnchorLeft, kAnchorVertCenter, 126.0f, 10.0f, 24.0f, 40.0f, m_pGuestsButton);
    m_pStaffButton = MakeIcon(m_pBacking, kAnchorLeft, kAnchorVertCenter, kNameMain01Staff, 148.0f, 0.0f, 46, kStaffBack,
                              30.0f, 30.0f);
    MakeArea(m_pBacking, kAnchorLeft, kAnchorVertCenter, 148.0f, 10.0f, 20.0f, 40.0f, m_pStaffButton);
    // Two layers lie over the staff icon, one for each uniform colour, and UpdateStaffColours
    // tints them separately.
    m_apUniforms[0] = SpawnScreenView(kBarLayer, m_pStaffButton, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 1.0f,
                                      30.0f, 30.0f, ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false, 226);
    m_apUniforms[1] = SpawnScreenView(kBarLayer, m_pStaffButton, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 1.0f,
                                      30.0f, 30.0f, ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f}, false, 227);
    m_pRidesButton = MakeIcon(m_pBacking, kAnchorLeft, kAnchorVertCenter, kNameMain01Rides, 168.0f, 0.0f, 47, kRidesBack,
                              30.0f, 25.0f);
    MakeArea(m_pBacking, kAnchorLeft, kAnchorVertCenter, 170.0f, 10.0f, 24.0f, 40.0f, m_pRidesButton);
    // A park without money ends its bar here. The finance button, the cash text and their parent
    // stay null, and the code that uses them has to allow for that.
    if (!m_bWithMoney)
        return;

    style.Reset();
    style.SetTextButtonSize(96.0f, 24.0f);
    style.SetTextButtonFrameColorUp(1.0f, 1.0f, 1.0f, 0.0f);
    style.SetTextButtonFrameColorState4(1.0f, 1.0f, 1.0f, 0.0f);
    // Half of the 96-unit width is 48, so this centre makes the part fill the rightmost 96 units
    // of the bar.
    m_pFinancePart = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kBarLayer), m_pBacking,
                                            kAnchorRight, kAnchorVertCenter, "", "Main01FinanceBar", -48.0f, 0.0f);
    if (m_pFinancePart == nullptr)
        return;
    m_pFinancePart->SetEnabled(false);
    style.Reset();
    m_pFinanceButton = MakeIcon(m_pFinancePart, kAnchorRight, kAnchorVertCenter, kNameMain01Finance, -12.0f, 0.0f, 50,
                                kParkBack, 20.0f, 20.0f);
    MakeArea(m_pFinancePart, kAnchorRight, kAnchorVertCenter, -12.0f, 10.0f, 28.0f, 40.0f, m_pFinanceButton);
    m_pCash = SpawnScreenText(kBarLayer, m_pFinancePart, kAnchorRight, kAnchorVertCenter, -24.0f, 0.0f, 0.75f,
                              ScreenRgba{1.0f, 0.95f, 0.9f, 1.0f}, kTextRight, kTextVertCenter);
    if (m_pCash != nullptr) {
        // The cash text is itself a touch target: it is made collidable, and the event methods
        // find it by this name to open the finance panel.
        m_pCash->SetID("Main01FinanceText");
        m_pCash->SetCanCollide(true);
        m_pCash->SetMaxWidth(72.0f, true);
        m_pCash->SetAutoScale(true, 0.1f);
    }
}

// Builds the two panels that slide in with more figures. Each is centred on an invisible place
// view that fixes where it sits on the screen. The place views have no parent, so DestroyHeld
// lists them among its roots.
void LoMain01::BuildDetailPanels()
{
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    char label[kHudTextBufferSize];
    m_pParkPanelPlace = SpawnScreenView(kBarLayer, nullptr, kAnchorLeft, kAnchorTop, 72.0f, -12.0f, 80.0f, 24.0f,
                                        kClear, false);
    m_pParkPanel = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kBarLayer), m_pParkPanelPlace,
                                         kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 80.0f, 24.0f);
    // A panel's master alpha reaches only the children it has, so it is
    // hidden once its texts are made.
    if (m_pParkPanel != nullptr) {
        m_pRatingLabel = MakeFigure(kBarLayer, m_pParkPanel, 0.0f, 6.0f, 0.65f, kLabelColour, 76.0f, 0.5f);
        m_pRatingValue = MakeFigure(kBarLayer, m_pParkPanel, 0.0f, -6.0f, 0.65f, kFigureColour, 76.0f, 0.5f);
        // The labels are written once, here. The values beneath them are rewritten by ShowFigures
        // each frame.
        std::snprintf(label, sizeof label, "%s:", HudText("HUD_MAIN_PARK_RATING"));
        SetTextOf(m_pRatingLabel, label);
        m_pParkPanel->SetMasterAlpha(0.0f);
    }
    // Without money there is no finance panel, and RunDetailPanels skips its null pointer.
    if (!m_bWithMoney)
        return;
    m_pFinancePanelPlace = SpawnScreenView(kBarLayer, nullptr, kAnchorLeft, kAnchorTop, 220.0f, -18.0f, 80.0f, 42.0f,
                                           kClear, false);
    m_pFinancePanel = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kBarLayer), m_pFinancePanelPlace,
                                            kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f, 80.0f, 42.0f);
    if (m_pFinancePanel == nullptr)
        return;
    m_pProfitLabel = MakeFigure(kBarLayer, m_pFinancePanel, 0.0f, 14.0f, 0.65f, kLabelColour, 76.0f, 0.5f);
    m_pProfit = MakeFigure(kBarLayer, m_pFinancePanel, 0.0f, 4.0f, 0.65f, kFigureColour, 76.0f, 0.1f);
    m_pValueLabel = MakeFigure(kBarLayer, m_pFinancePanel, 0.0f, -6.0f, 0.65f, kLabelColour, 76.0f, 0.5f);
    m_pParkValue = MakeFigure(kBarLayer, m_pFinancePanel, 0.0f, -16.0f, 0.65f, kFigureColour, 76.0f, 0.5f);
    std::snprintf(label, sizeof label, "%s:", HudText("HUD_MAIN_PROFIT"));
    SetTextOf(m_pProfitLabel, label);
    std::snprintf(label, sizeof label, "%s:", HudText("HUD_MAIN_PARK_VALUE"));
    SetTextOf(m_pValueLabel, label);
    m_pFinancePanel->SetMasterAlpha(0.0f);
}

void LoMain01::BuildDate()
{
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonSize(m_fDateButtonWidth, 24.0f);
    style.SetTextButtonImages(51, 51, 51, 51);
    style.SetTextButtonCornerSize(10.0f, 8.0f);
    // The area first: the button and the pause button on it lie above it.
    m_pDateArea = MakeArea(nullptr, kAnchorRight, kAnchorBottom, -kDateButtonFromRight, 4.0f, m_fDateButtonWidth,
                           48.0f, nullptr);
    m_pDateButton = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kBarLayer), nullptr, kAnchorRight,
                                           kAnchorBottom, "", nullptr, -kDateButtonFromRight, 16.0f);
    // The date area was recorded with no button, because the button did not exist yet. It should
    // be the newest entry; the comparison guards against the case where it was not recorded and
    // the last entry belongs to another area.
    if (m_iAreaCount > 0 && m_aAreas[m_iAreaCount - 1].view == m_pDateArea)
        m_aAreas[m_iAreaCount - 1].button = m_pDateButton;
    if (m_pDateButton == nullptr)
        return;
    // The button holds two rows, the date 5 units above its middle and the weather 5 units below.
    m_pDateRow = SpawnScreenView(kBarLayer, m_pDateButton, kAnchorHorzCenter, kAnchorVertCenter, -9.0f, 5.0f, 78.0f,
                                 12.0f, kClear, false);
    m_pDate = SpawnScreenText(kBarLayer, m_pDateRow, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 0.6f,
                              ScreenRgba{1.0f, 0.95f, 0.9f, 1.0f}, kTextHorzCenter, kTextVertCenter, true);
    if (m_pDate != nullptr) {
        m_pDate->SetMaxWidth(76.0f, true);
        m_pDate->SetAutoScale(true, 0.2f);
    }
    m_pWeatherRow = SpawnScreenView(kBarLayer, m_pDateButton, kAnchorHorzCenter, kAnchorVertCenter, -3.0f, -5.0f,
                                    80.0f, 12.0f, kClear, false);
    m_pTemperature = SpawnScreenText(kBarLayer, m_pWeatherRow, kAnchorLeft, kAnchorVertCenter, 0.0f, 0.0f, 0.6f,
                                     ScreenRgba{0.95f, 0.9f, 0.85f, 1.0f}, kTextLeft, kTextVertCenter, true);
    if (m_pTemperature != nullptr) {
        m_pTemperature->SetMaxWidth(20.0f, true);
        m_pTemperature->SetAutoScale(true, 0.1f);
    }
    const ScreenRgba white{1.0f, 1.0f, 1.0f, 1.0f};
    // Both weather pictures start from the cached image numbers. ShowDateAndWeather changes a
    // picture when its number differs from the cache, so the two must agree from the start.
    m_pWeatherNow = SpawnScreenView(kBarLayer, m_pWeatherRow, kAnchorHorzCenter, kAnchorVertCenter, -4.0f, 0.0f,
                                    17.0f, 17.0f, white, false, m_aiWeatherImages[0]);
    m_pForecastArrow = SpawnScreenView(kBarLayer, m_pWeatherRow, kAnchorHorzCenter, kAnchorVertCenter, 8.0f, 0.0f,
                                       20.0f, 20.0f, white, false, 52);
    m_pWeatherNext = SpawnScreenView(kBarLayer, m_pWeatherRow, kAnchorHorzCenter, kAnchorVertCenter, 20.0f, 0.0f,
                                     17.0f, 17.0f, white, false, m_aiWeatherImages[1]);

    style.Reset();
    style.SetIconButtonGlyphColorOff(1.0f, 0.85f, 0.25f, 1.0f);
    style.SetIconButtonBodyColorOff(0.95f, 0.9f, 0.85f, 1.0f);
    m_pPauseButton = MakeIcon(m_pDateButton, kAnchorRight, kAnchorVertCenter, "Main01Pause", -12.0f, 0.0f, 29,
                              kPauseBack, 20.0f, 20.0f);
    // The toggle is on while the game runs and off while the pause screen exists. Update keeps it
    // so.
    if (m_pPauseButton != nullptr)
        m_pPauseButton->SetCanToggle(true);
    m_pPauseArea = MakeArea(m_pDateButton, kAnchorRight, kAnchorVertCenter, -2.0f, -8.0f, 48.0f, 40.0f,
                            m_pPauseButton);
    // The indicator hangs on the pause button, so it goes wherever the date button goes and is
    // destroyed with it.
    m_pSpeedIndicator = SpawnScreenView(kBarLayer, m_pPauseButton, kAnchorHorzCenter, kAnchorTop, 0.0f, 14.0f, 24.0f,
                                        24.0f, kIndicatorTint, true, kSpeedFirstImage);
    // This area is not made through MakeArea and so is not in the area table. ButtonOf maps it to
    // the indicator by a test of its own.
    m_pSpeedArea = SpawnScreenView(kBarLayer, m_pPauseButton, kAnchorHorzCenter, kAnchorTop, 0.0f, 14.0f, 32.0f,
                                   25.0f, kClear, true);
}

// Builds the map button and the two rotate buttons in the top right corner. The map's area is a
// 60-unit square centred 3 units in from the corner, so it reaches 33 units into the screen and 27
// past its edges.
void LoMain01::BuildCorner()
{
    // The areas first, the map's lowest: each button lies above every area.
    m_pMapArea = MakeArea(nullptr, kAnchorRight, kAnchorTop, -3.0f, -3.0f, 60.0f, 60.0f, nullptr);
    m_pRotateRightArea = MakeArea(nullptr, kAnchorRight, kAnchorTop, -48.0f, -14.0f, 32.0f, 38.0f, nullptr);
    m_pRotateLeftArea = MakeArea(nullptr, kAnchorRight, kAnchorTop, -14.0f, -48.0f, 38.0f, 30.0f, nullptr);
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetIconButtonGlyphColorDown(0.35f, 0.3f, 0.25f, 1.0f);
    // The back image has the same number as the icon, so the body is made transparent in these
    // states and the arrow is not drawn twice.
    style.SetIconButtonBodyColorUp(1.0f, 1.0f, 1.0f, 0.0f);
    style.SetIconButtonBodyColorDown(1.0f, 1.0f, 1.0f, 0.0f);
    const int rightBack[4] = {200, 200, 200, 200};
    const int leftBack[4] = {201, 201, 201, 201};
    m_pRotateRight = MakeIcon(nullptr, kAnchorRight, kAnchorTop, kNameMain01RotateRight, -44.0f, -18.0f, 200, rightBack,
                              36.0f, 36.0f);
    m_pRotateLeft = MakeIcon(nullptr, kAnchorRight, kAnchorTop, kNameMain01RotateLeft, -18.0f, -46.0f, 201, leftBack,
                             36.0f, 36.0f);
    style.Reset();
    m_pMapButton = MakeIcon(nullptr, kAnchorRight, kAnchorTop, "Main01Map", -18.0f, -18.0f, 39, kMapBack, 30.0f,
                            30.0f);
    // The areas had to be made before their buttons, so each is given its button now. An area left
    // without one would map to null and its touches would be ignored.
    for (int i = 0; i < m_iAreaCount; ++i) {
        if (m_aAreas[i].view == m_pMapArea)
            m_aAreas[i].button = m_pMapButton;
        else if (m_aAreas[i].view == m_pRotateRightArea)
            m_aAreas[i].button = m_pRotateRight;
        else if (m_aAreas[i].view == m_pRotateLeftArea)
            m_aAreas[i].button = m_pRotateLeft;
    }
}

// Builds the bar that names the followed person or ride, with the trail's controls on it.
// ShowFollowBar decides each frame which of these parts are visible.
void LoMain01::BuildFollowBar()
{
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // On a screen 568 units wide this gives 568 - 212 = 356. OnScreenResized repeats the sum, so
    // the two must change together.
    const float width = ScreenSizeUnits().x - kFollowBarInset;
    style.SetTextButtonSize(width, m_fFollowBarHeight);
    style.SetTextButtonFrameColorUp(0.5f, 0.5f, 0.5f, 1.0f);
    style.SetTextButtonFrameColorDown(0.2f, 0.2f, 0.2f, 1.0f);
    m_pFollowBar = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, kFollowLayer), nullptr,
                                          kAnchorHorzCenter, kAnchorBottom, "", nullptr, -3.0f, 16.0f);
    if (m_pFollowBar == nullptr)
        return;
    style.Reset();
    style.SetIconButtonGlyphColorUp(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonGlyphColorDown(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonGlyphColorState4(1.0f, 1.0f, 1.0f, 1.0f);
    style.SetIconButtonGlyphColorOff(1.0f, 1.0f, 1.0f, 1.0f);
    m_pActivities = MakeIcon(m_pFollowBar, kAnchorRight, kAnchorVertCenter, kNameGuestInfoActivities, -12.0f, 0.0f, 265,
                             kActivitiesBack, 16.0f, 16.0f);
    // The toggle reads the opposite way to what one might expect: on means no trail, off means the
    // trail is showing.
    if (m_pActivities != nullptr)
        m_pActivities->SetCanToggle(true);
    // Centred at 22 and 40 wide, the area spans 2 to 42, just what the two 20-unit arrows at 12
    // and 32 cover together. When an arrow is hidden, a touch there lands on this area and does
    // nothing, instead of reaching the follow bar and opening a window.
    m_pActivitiesArea = SpawnScreenView(kBarLayer, m_pFollowBar, kAnchorLeft, kAnchorVertCenter, 22.0f, 0.0f, 40.0f,
                                        20.0f, kClear, true);
    style.Reset();
    m_pTrailBack = MakeIcon(m_pFollowBar, kAnchorLeft, kAnchorVertCenter, kNameGuestInfoActivitiesPrev, 12.0f, 0.0f, 111,
                            kGuestsBack, 20.0f, 20.0f);
    m_pTrailForward = MakeIcon(m_pFollowBar, kAnchorLeft, kAnchorVertCenter, kNameGuestInfoActivitiesNext, 32.0f, 0.0f,
                               112, kRidesBack, 20.0f, 20.0f);
    m_pFollowText = SpawnScreenText(kFollowLayer, m_pFollowBar, kAnchorHorzCenter, kAnchorTop, 0.0f, -2.0f, 0.65f,
                                    ScreenRgba{0.95f, 0.9f, 0.85f, 1.0f}, kTextHorzCenter, kTextTop, true);
    // Stays hidden until ShowFollowBar finds something being followed.
    ShowScreenObject(m_pFollowBar, false);
}

// The list holds the objects that were spawned without a parent. A new parentless object must be
// added to it; a new child needs its pointer cleared below instead, since its parent takes it
// along.
void LoMain01::DestroyHeld()
{
    GUIObject** roots[] = {reinterpret_cast<GUIObject**>(&m_pBacking),
                           reinterpret_cast<GUIObject**>(&m_pParkPanelPlace),
                           reinterpret_cast<GUIObject**>(&m_pFinancePanelPlace),
                           reinterpret_cast<GUIObject**>(&m_pDateButton),
                           reinterpret_cast<GUIObject**>(&m_pDateArea),
                           reinterpret_cast<GUIObject**>(&m_pRotateRight),
                           reinterpret_cast<GUIObject**>(&m_pRotateRightArea),
                           reinterpret_cast<GUIObject**>(&m_pRotateLeft),
                           reinterpret_cast<GUIObject**>(&m_pRotateLeftArea),
                           reinterpret_cast<GUIObject**>(&m_pMapButton),
                           reinterpret_cast<GUIObject**>(&m_pMapArea),
                           reinterpret_cast<GUIObject**>(&m_pFollowBar)};
    // The roots go with their children; every other pointer is cleared.
    for (GUIObject** root : roots)
        DestroyScreenObject(*root);
    m_pParkPanel = m_pFinancePanel = nullptr;
    m_pParkInfo = nullptr;
    m_apRatingEnds[0] = m_apRatingEnds[1] = nullptr;
    m_pRatingBar = nullptr;
    m_pGuestTrend = nullptr;
    m_pGuests = nullptr;
    m_pParkButton = m_pGuestsButton = m_pStaffButton = m_pRidesButton = m_pFinanceButton = nullptr;
    m_apUniforms[0] = m_apUniforms[1] = nullptr;
    m_pFinancePart = nullptr;
    m_pCash = nullptr;
    m_pRatingLabel = m_pRatingValue = m_pProfitLabel = m_pProfit = m_pValueLabel = m_pParkValue = nullptr;
    m_pDateRow = m_pWeatherRow = m_pWeatherNow = m_pForecastArrow = m_pWeatherNext = nullptr;
    m_pDate = m_pTemperature = nullptr;
    m_pPauseButton = nullptr;
    m_pPauseArea = m_pSpeedIndicator = m_pSpeedArea = nullptr;
    m_pActivities = m_pTrailBack = m_pTrailForward = nullptr;
    m_pActivitiesArea = nullptr;
    m_pFollowText = nullptr;
    // With the count at zero, ButtonOf and GetArea no longer look at the table's old pointers, so
    // its entries need no clearing.
    m_iAreaCount = 0;
    // These may point at objects just destroyed, so a hold begun earlier must not find them.
    m_pSpeedPressed = m_pViewPressed = nullptr;
}

// If a trail is running, the main viewport's targets are swapped back and the second one is
// cleared before the controls go. Clearing the flag keeps a later call, such as the destructor's,
// from swapping them a second time.
void LoMain01::DestroyObjects()
{
    if (m_bTrail && g_pGameManager != nullptr) {
        g_pGameManager->SwapViewportTargets(0);
        g_pGameManager->ClearSecondViewportTarget(0);
        m_bTrail = false;
    }
    DestroyHeld();
}

GUIObject* LoMain01::GetRootObject()
{
    return m_pBacking;
}

GUIObject* LoMain01::GetLeaveButton()
{
    // A screen the menu opened is left first, by its own button.
    const bool bareMenu = g_pHudPause != nullptr && g_pHudPause->GetState() == kPauseMenu && HudIsTypeOpen(kLayoutPause);
    // The pause button closes the pause screen through TogglePause, so it is the way out while the
    // bare pause menu is open. In other states the bar offers no leave button.
    return bareMenu ? m_pPauseButton : nullptr;
}

// Searches the icon buttons alone. The date button, the follow bar and the park info button are
// frame buttons and are not found here.
GUIButtonIcon* LoMain01::GetButton(const char* name) const
{
    for (GUIButtonIcon* button : {m_pParkButton, m_pGuestsButton, m_pStaffButton, m_pRidesButton, m_pFinanceButton,
                                  m_pPauseButton, m_pRotateRight, m_pRotateLeft, m_pMapButton, m_pActivities,
                                  m_pTrailBack, m_pTrailForward})
        if (IsNamed(button, name))
            return button;
    return nullptr;
}

// Looks an area up by the name of the button it stands for, not by a name of its own.
GUIView* LoMain01::GetArea(const char* name) const
{
    for (int i = 0; i < m_iAreaCount; ++i)
        if (IsNamed(m_aAreas[i].button, name))
            return m_aAreas[i].view;
    return nullptr;
}

// The per-frame work ------------------------------------------------------------------------------

bool LoMain01::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // The methods called below use the game manager without testing it, so this check must stay
    // ahead of them.
    if (closed || g_pHudGame == nullptr || g_pGameManager == nullptr)
        return closed;
    ShowFigures();
    ShowDateAndWeather();
    // The pause screen can open or close without this button being touched, so the toggle is
    // compared with it each frame and set when they differ.
    if (m_pPauseButton != nullptr) {
        const bool on = g_pHudPause == nullptr;
        if (m_pPauseButton->GetToggleState() != on)
            m_pPauseButton->SetToggleState(on);
    }
    RunLongPress(dt);
    UpdateStaffColours();
    ShowSpeed(dt);
    ShowFollowBar();
    RunDetailPanels(dt);
    return closed;
}

void LoMain01::ShowFigures()
{
    const GameFrameStatus& status = *g_pGameManager->GetStatus();
    // Sized for two localised texts plus a number and separators, such as the weekly profit
    // followed by its "per week" wording.
    char text[kHudTextBufferSize * 2 + 32];
    char money[kHudTextBufferSize];
    if (m_pCash != nullptr) {
        FormatMoney(text, sizeof text, status.cash);
        m_pCash->SetText(text);
        SetSignColour(m_pCash, status.cash, kCashColour);
    }
    if (m_pProfit != nullptr) {
        FormatMoney(money, sizeof money, status.weeklyProfit);
        std::snprintf(text, sizeof text, "%s %s", money, HudText("HUD_MAIN_PER_WEEK"));
        m_pProfit->SetText(text);
        // The sign is judged on the amount itself, not on the formatted text, so the colour does
        // not depend on how money is written.
        SetSignColour(m_pProfit, status.weeklyProfit, kFigureColour);
    }
    if (m_pParkValue != nullptr) {
        FormatMoney(text, sizeof text, status.parkValue);
        m_pParkValue->SetText(text);
    }
    // Both sides are converted to float first; dividing the integers would give 0 for ratings
    // below 1000.
    if (m_pRatingBar != nullptr)
        m_pRatingBar->SetBarCoef(static_cast<float>(status.parkRating) / static_cast<float>(kRatingMax));
    if (m_pRatingValue != nullptr) {
        std::snprintf(text, sizeof text, "%d", status.parkRating);
        m_pRatingValue->SetText(text);
    }
    if (m_pGuests != nullptr) {
        // The count is printed as plain digits first and then copied into the second, larger
        // buffer with separators, because grouping makes it longer.
        char digits[32];
        char grouped[48];
        std::snprintf(digits, sizeof digits, "%d", status.guestsInPark);
        InsertThousandsSeparators(digits, grouped, sizeof grouped);
        // One guest reads "1 Guest", with the guest list's word for one.
        std::snprintf(text, sizeof text, "%s %s", grouped,
                      HudText(status.guestsInPark == 1 ? "HUD_GUEST_GUEST" : "HUD_MAIN_GUESTS"));
        m_pGuests->SetText(text);
    }
    if (m_pGuestTrend != nullptr) {
        if (status.guestTrend == kTrendRose) {
            SetViewImage(m_pGuestTrend, 197);
            m_pGuestTrend->SetColourRGBA(0.85f, 1.0f, 0.25f, 1.0f);
        } else if (status.guestTrend == kTrendFell) {
            SetViewImage(m_pGuestTrend, 195);
            m_pGuestTrend->SetColourRGBA(1.0f, 0.25f, 0.25f, 1.0f);
        } else {
            // With no change to report, the arrow is made invisible through its alpha. Its last
            // image stays set but can't be seen.
            m_pGuestTrend->SetColourRGBA(0.75f, 0.75f, 0.75f, 0.0f);
        }
    }
}

void LoMain01::ShowDateAndWeather()
{
    const GameFrameStatus& status = *g_pGameManager->GetStatus();
    char key[48];
    char month[kHudTextBufferSize];
    char text[kHudTextBufferSize * 2 + 32];
    if (m_pDate != nullptr) {
        // The text key ends in the month's number: month 3 looks up HUD_DATE_MONTHLONG3.
        std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTHLONG", status.month);
        std::snprintf(month, sizeof month, "%s", HudText(key));
        std::snprintf(text, sizeof text, "%s, %s %d", month, HudText("HUD_DATE_YEAR"), status.year);
        m_pDate->SetText(text);
    }
    if (m_pTemperature != nullptr) {
        FormatTemperature(text, sizeof text, status.temperature);
        m_pTemperature->SetText(text);
    }
    // Weather kind 2, for example, uses image 53 + 2 = 55.
    const int now = kWeatherFirstImage + status.weather;
    const int next = kWeatherFirstImage + status.weatherForecast;
    // The texture is set again just when the kind has changed, by comparison with the number
    // cached on the previous frame. The cache must therefore be updated after both tests.
    if (now != m_aiWeatherImages[0])
        SetViewImage(m_pWeatherNow, now);
    if (next != m_aiWeatherImages[1])
        SetViewImage(m_pWeatherNext, next);
    m_aiWeatherImages[0] = now;
    m_aiWeatherImages[1] = next;
    // The arrow and the second picture appear when the forecast differs from the present weather.
    // Otherwise one picture says it all.
    ShowScreenObject(m_pForecastArrow, now != next);
    ShowScreenObject(m_pWeatherNext, now != next);
}

// Turns a held press into a pop-up. OnPressed arms a hold and zeroes its timer; OnLeft, OnReleased
// and OnTouchMoved disarm it. Clearing the armed flag when the time is up makes the pop-up open
// once per hold.
void LoMain01::RunLongPress(float dt)
{
    if (m_bSpeedArmed) {
        m_fSpeedTimer += dt;
        if (m_fSpeedTimer > kMainBarHoldSeconds) {
            // The game may have been paused since the press began. The hold is then dropped
            // without a pop-up.
            if (!IsPaused()) {
                OpenSpeedPopUp(true);
                // The finger is still down when the pop-up opens. Without this, lifting it would
                // count as a click too, and would open the messages or pause the game.
                if (g_pEngine != nullptr && m_pSpeedPressed != nullptr)
                    g_pEngine->AddGUIEventIgnore(m_pSpeedPressed, kGUIEventReleased);
            }
            m_bSpeedArmed = false;
            m_fSpeedTimer = 0.0f;
            m_pSpeedPressed = nullptr;
        }
    }
    if (m_bViewArmed) {
        m_fViewTimer += dt;
        if (m_fViewTimer > kMainBarHoldSeconds) {
            if (g_pHudManager != nullptr)
                g_pHudManager->OpenViewOptionsSelector(m_pViewPressed, kViewOptionsPopUpPrefix);
            if (g_pEngine != nullptr) {
                // The press may have started on the map button or on its area, so the coming
                // release is ignored for both. Otherwise the map would open on top of the pop-up.
                g_pEngine->AddGUIEventIgnore(m_pMapButton, kGUIEventReleased);
                g_pEngine->AddGUIEventIgnore(m_pMapArea, kGUIEventReleased);
            }
            m_bViewArmed = false;
            m_fViewTimer = 0.0f;
            m_pViewPressed = nullptr;
        }
    }
}

void LoMain01::UpdateStaffColours()
{
    // This method has its own check because the constructor calls it too, outside the checks in
    // Update.
    if (g_pGameManager == nullptr)
        return;
    const int colours[2] = {g_pGameManager->GetStaffUniformColour0(), g_pGameManager->GetStaffUniformColour1()};
    for (int i = 0; i < 2; ++i)
        if (m_apUniforms[i] != nullptr) {
            float rgba[4];
            GetRemapColourRgba(colours[i], rgba);
            // The layer stays opaque: red, green and blue come from the staff colour, but its
            // alpha is not used.
            m_apUniforms[i]->SetColourRGBA(rgba[0], rgba[1], rgba[2], 1.0f);
        }
}

// The indicator shows the speed and blinks while the game runs faster than normal.
void LoMain01::ShowSpeed(float dt)
{
    ShowSpeedIndicator(m_pSpeedIndicator, m_pSpeedArea, g_pGameManager->GetGameSpeed(), IsOpen(kLayoutSpeedSelector),
                       dt, kMainBarBlinkSeconds, m_fBlinkPhase);
}

// Runs through three cases. With nothing followed, the bar is hidden and the trail stopped. With a
// message open, the bar is hidden but the trail is left alone. Otherwise the name is shown, with
// the trail controls if there is a focus.
void LoMain01::ShowFollowBar()
{
    // Cleared first, so both early returns leave the bar out of HitTestOverlay.
    m_bFollowTextShown = false;
    const ViewportTargetInfo* target = g_pGameManager->GetViewportTargetInfo(0, true);
    if (target == nullptr || target->followed == kThingRefNone) {
        ShowScreenObject(m_pFollowBar, false);
        // On means no trail, so the next thing followed starts without one.
        if (m_pActivities != nullptr && !m_pActivities->GetToggleState())
            m_pActivities->SetToggleState(true);
        StopTrail();
        return;
    }
    if (IsOpen(kLayoutMessage)) {
        if (m_pFollowText != nullptr)
            m_pFollowText->SetText("");
        ShowScreenObject(m_pFollowBar, false);
        return;
    }
    m_bFollowTextShown = true;
    if (m_pFollowText != nullptr)
        m_pFollowText->SetText(target->name);
    ShowScreenObject(m_pFollowBar, true);
    // The trail needs a focused subject. Losing the focus hides the activities button, puts its
    // toggle back on and ends the trail, though the followed name stays visible.
    const bool focus = g_pHudManager != nullptr && g_pHudManager->GetFocusKind() != 0;
    ShowScreenObject(m_pActivities, focus);
    if (!focus) {
        if (m_pActivities != nullptr && !m_pActivities->GetToggleState())
            m_pActivities->SetToggleState(true);
        StopTrail();
    }
    const bool trailOn = focus && m_pActivities != nullptr && !m_pActivities->GetToggleState();
    ShowScreenObject(m_pActivitiesArea, trailOn);
    // An arrow is shown while there is a stop to step to in its direction, so both disappear on a
    // trail with nowhere to go.
    ShowScreenObject(m_pTrailBack, trailOn && g_pHud3DView != nullptr && g_pHud3DView->TrailCanStepBack());
    ShowScreenObject(m_pTrailForward, trailOn && g_pHud3DView != nullptr && g_pHud3DView->TrailCanStepForward());
}

// Opens a detail panel once the pointer has rested on its part of the bar for long enough. With
// touch, OnReleased opens the panels instead. The two panels share one timer, which works because
// the pointer rests on one part at a time.
void LoMain01::RunDetailPanels(float dt)
{
    if (!HudPointerInterface())
        return;
    // Holds a pointer to the hover flag, not a copy, so the loop can clear the member itself.
    struct Panel {
        GUIFrameView* view;
        bool* hover;
    };
    for (Panel panel : {Panel{m_pFinancePanel, &m_bFinanceHover}, Panel{m_pParkPanel, &m_bParkHover}}) {
        if (panel.view == nullptr)
            continue;
        // While the slide is playing, resting the pointer does not count, so the animation is not
        // started again on top of itself.
        if (panel.view->IsObjectAnimPlaying()) {
            *panel.hover = false;
            m_fHoverTimer = 0.0f;
        } else if (*panel.hover) {
            m_fHoverTimer += dt;
            if (m_fHoverTimer > kMainBarHoverSeconds) {
                *panel.hover = false;
                // The flag is cleared along with the timer, so the pointer has to leave and enter
                // again before the panel slides in once more.
                m_fHoverTimer = 0.0f;
                panel.view->PlayObjectAnim("SlideInfoIn");
            }
        }
    }
}

// GUI events ----------------------------------------------------------------------------------------

GUIObject* LoMain01::ButtonOf(GUIObject* object) const
{
    // Translates the touched object into the button it stands for. An object that is no area comes
    // back unchanged, and that includes objects of other screens. The result can be null, which
    // the event handlers take as nothing to do.
    for (int i = 0; i < m_iAreaCount; ++i)
        if (m_aAreas[i].view == object)
            return m_aAreas[i].button;
    // The speed area is outside the table, so it is matched by hand.
    if (object == m_pSpeedArea)
        return m_pSpeedIndicator;
    if (object == m_pActivitiesArea)
        return nullptr;   // takes touches, does nothing
    return object;
}

// The base class sees each event, even while this layout is inactive. The handlers get both the
// touched object and the button it stands for, and they tell a touch on an area by the two being
// different.
void LoMain01::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    GUIObject* button = ButtonOf(object);
    switch (eventType) {
    case kGUIEventPressed: OnPressed(object, button); break;
    case kGUIEventReleased:
        // A release can belong to the bar or to an entry in one of its pop-ups. Pop-up entries are
        // recognised by name, so the second call gets the object as it was touched.
        OnReleased(object, button);
        OnPopUpChoice(object);
        break;
    case kGUIEventTouchLeave: OnLeft(object, button); break;
    case kGUIEventTouchEnter: OnEntered(button); break;
    default: break;
    }
}

// Starts the hold timers, plays the press sound and gives a button its pressed look when the touch
// landed on its area. What the button does follows on release, except for the speed pop-up with a
// pointer.
void LoMain01::OnPressed(GUIObject* object, GUIObject* button)
{
    if (button == nullptr || g_pHudManager == nullptr)
        return;
    const bool area = object != button;
    const bool paused = IsPaused();
    if (button == m_pDateButton || button == m_pPauseButton) {
        // The speed can't be chosen by holding while the game is paused, so no hold is armed then.
        if (!paused) {
            m_bSpeedArmed = true;
            m_fSpeedTimer = 0.0f;
            // The touched object is kept, not the button, because the later release arrives for
            // that object and is the one to be ignored.
            m_pSpeedPressed = object;
        }
        if (button == m_pDateButton && paused && !area)
            return;   // the date button is silent while paused
    }
    // Unlike the speed hold, this one is armed while paused too, so view options stay available.
    if (button == m_pMapButton) {
        m_bViewArmed = true;
        m_fViewTimer = 0.0f;
        m_pViewPressed = object;
    }
    if (button == m_pSpeedIndicator) {
        m_pSpeedIndicator->SetColourRGBA(kIndicatorPressed.r, kIndicatorPressed.g, kIndicatorPressed.b, 1.0f);
        g_pHudManager->PlayButtonPressSound();
        // With a pointer the pop-up opens at once on the press. With touch it waits for the
        // release, handled in OnReleased.
        if (HudPointerInterface() && !paused)
            OpenSpeedPopUp(true);
        return;
    }
    // A touch on an area does not reach the button itself, so its pressed look is set here. The
    // date button is a frame button and needs a different call from the icon buttons.
    if (area) {
        if (button == m_pDateButton)
            g_pHudManager->SelectFrameButton(button);
        else
            g_pHudManager->SelectIconButton(button);
        return;
    }
    // Events of other screens' objects can arrive here as well, so the sound is limited to the
    // bar's own controls. Comparing what GetButton returns with the object rejects a foreign
    // button that merely has the same name.
    const bool own = button == m_pDateButton || button == m_pFollowBar || IsNamed(button, "Main01FinanceText") ||
                     IsNamed(button, "Main01ParkInfoBar") || GetButton(button->GetID()) == button;
    if (own)
        g_pHudManager->PlayButtonPressSound();
}

// Undoes what OnPressed began when the touch slides off: the pressed look is removed and the hold
// is disarmed, so no pop-up opens for a finger that has moved away.
void LoMain01::OnLeft(GUIObject* object, GUIObject* button)
{
    if (button == nullptr)
        return;
    const bool area = object != button;
    if (area && g_pHudManager != nullptr) {
        if (button == m_pDateButton)
            g_pHudManager->DeselectFrameButton(button);
        else if (button != m_pSpeedIndicator)
            g_pHudManager->DeselectIconButton(button);
    }
    if (button == m_pDateButton || button == m_pPauseButton) {
        m_bSpeedArmed = false;
        m_fSpeedTimer = 0.0f;
        m_pSpeedPressed = nullptr;
    }
    if (button == m_pMapButton) {
        m_bViewArmed = false;
        m_fViewTimer = 0.0f;
        m_pViewPressed = nullptr;
    }
    // The toggle is set again by the rule Update follows: on while there is no pause screen.
    if (object == m_pPauseArea && m_pPauseButton != nullptr)
        m_pPauseButton->SetToggleState(g_pHudPause == nullptr);
    if (button == m_pSpeedIndicator && m_pSpeedIndicator != nullptr)
        m_pSpeedIndicator->SetColourRGBA(1.0f, 1.0f, 1.0f, 1.0f);
    if (HudPointerInterface() && (IsNamed(button, "Main01FinanceText") || IsNamed(button, "Main01ParkInfoBar"))) {
        // Both flags are cleared whichever part was left, since the timer is shared between them.
        m_bFinanceHover = m_bParkHover = false;
        m_fHoverTimer = 0.0f;
    }
}

// Starts the wait that RunDetailPanels counts down. Entering another object returns before the
// timer is touched.
void LoMain01::OnEntered(GUIObject* button)
{
    if (!HudPointerInterface() || button == nullptr)
        return;
    if (IsNamed(button, "Main01FinanceText"))
        m_bFinanceHover = true;
    else if (IsNamed(button, "Main01ParkInfoBar"))
        m_bParkHover = true;
    else
        return;
    m_fHoverTimer = 0.0f;
}

void LoMain01::OnReleased(GUIObject* /*object*/, GUIObject* button)
{
    // From here on the button is not null, so members that were never built, such as the finance
    // button in a park without money, can't match by accident.
    if (button == nullptr || g_pHudManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    if (button == m_pParkButton) {
        hud.PlayButtonReleaseSound();
        OpenParkWindow();
    } else if (button == m_pGuestsButton) {
        hud.PlayButtonReleaseSound();
        OpenWindow(kLayoutListGuest);
    } else if (button == m_pFinanceButton) {
        hud.PlayButtonReleaseSound();
        OpenWindow(kLayoutFinance);
    } else if (button == m_pRidesButton) {
        hud.PlayButtonReleaseSound();
        OpenWindow(kLayoutListRide);
    } else if (button == m_pStaffButton) {
        hud.PlayButtonReleaseSound();
        OpenWindow(kLayoutListStaff);
    } else if (button == m_pDateButton) {
        hud.PlayButtonReleaseSound();
        // The release came before the hold time was up, so it is a click and the pop-up must not
        // follow.
        m_bSpeedArmed = false;
        m_pSpeedPressed = nullptr;
        // An open list of recent messages is highlighted instead of opened twice. A new one needs
        // a free place among the info windows; MakeRoomForInfoWindow is asked just when the limit
        // is reached.
        if (HudLayout* recent = HudLayouts() != nullptr ? HudLayouts()->FindType(kLayoutMessageRecent) : nullptr)
            recent->Highlight();
        else if (HudLayouts() != nullptr &&
                 (HudLayouts()->CountClass(kLayoutClassInfo) < kHudInfoWindowLimit || HudLayouts()->MakeRoomForInfoWindow()))
            g_pHudGame->OpenRecentMessages();
    } else if (button == m_pMapButton) {
        hud.PlayButtonReleaseSound();
        m_bViewArmed = false;
        m_pViewPressed = nullptr;
        OpenWindow(kLayoutMap);
    } else if (button == m_pPauseButton) {
        hud.PlayButtonReleaseSound();
        m_bSpeedArmed = false;
        m_pSpeedPressed = nullptr;
        TogglePause();
    } else if (button == m_pRotateRight) {
        hud.PlayButtonReleaseSound();
        Rotate(1);
    } else if (button == m_pRotateLeft) {
        hud.PlayButtonReleaseSound();
        // The two buttons turn opposite ways, 1 for right and 255 for left. The rotate-back key
        // passes 255 as well.
        Rotate(255);
    } else if (button == m_pSpeedIndicator) {
        // With a pointer the press has already opened the pop-up, so the release must not open it
        // again.
        if (!HudPointerInterface() && !IsPaused()) {
            hud.PlayButtonReleaseSound();
            OpenSpeedPopUp(true);
        }
    } else if (IsNamed(button, "Main01FinanceText")) {
        hud.PlayButtonReleaseSound();
        if (m_pFinancePanel != nullptr)
            m_pFinancePanel->PlayObjectAnim("SlideInfoIn");
        // A click opens the panel straight away. Dropping the hover keeps the waiting timer from
        // sliding it in a second time.
        m_fHoverTimer = 0.0f;
        m_bFinanceHover = false;
    } else if (IsNamed(button, "Main01ParkInfoBar")) {
        hud.PlayButtonReleaseSound();
        if (m_pParkPanel != nullptr)
            m_pParkPanel->PlayObjectAnim("SlideInfoIn");
        m_fHoverTimer = 0.0f;
        m_bParkHover = false;
    } else if (button == m_pActivities) {
        hud.PlayButtonReleaseSound();
        if (g_pGameManager != nullptr) {
            // On means the trail is to end: the following stops first, then the viewport's targets
            // are swapped back and the trail is taken down. Off starts it.
            if (m_pActivities->GetToggleState()) {
                g_pGameManager->FollowTarget(0, kThingRefNone, 0);
                g_pGameManager->SwapViewportTargets(0);
                StopTrail();
            } else {
                StartTrail();
            }
        }
    } else if (button == m_pTrailBack) {
        // Asked again although the arrow is hidden when no step is possible, because its
        // visibility dates from the last Update.
        if (g_pHud3DView != nullptr && g_pHud3DView->TrailCanStepBack()) {
            hud.PlayButtonReleaseSound();
            g_pHud3DView->TrailStepBack();
        }
    } else if (button == m_pTrailForward) {
        if (g_pHud3DView != nullptr && g_pHud3DView->TrailCanStepForward()) {
            hud.PlayButtonReleaseSound();
            g_pHud3DView->TrailStepForward();
        }
    } else if (button == m_pFollowBar) {
        hud.PlayButtonReleaseSound();
        OpenFollowedWindow();
    }
}

// Runs on each release, whatever was touched. An object that is no entry of the pop-up gives a
// negative index and changes nothing.
void LoMain01::OnPopUpChoice(GUIObject* object)
{
    if (g_pGameManager == nullptr)
        return;
    const int speed = HudLayoutManager::GetSpeedSelectorIndex(object, kSpeedPopUpPrefix);
    if (speed >= 0)
        g_pGameManager->SetGameSpeed(speed);
    const int option = HudLayoutManager::GetTextSelectorIndex(object, kViewOptionsPopUpPrefix);
    // Ten options, so indexes 0 to 9 are accepted. Choosing one flips its present state.
    if (option >= 0 && option < kViewOptionCount) {
        const bool on = !g_pGameManager->GetViewFlag(option);
        g_pGameManager->SetViewFlag(option, on);
        // The options window shows the same flags, so it is refreshed if it is open.
        if (HudLayout* options = HudLayouts() != nullptr ? HudLayouts()->FindType(kLayoutOptions) : nullptr)
            options->RefreshState();
    }
}

void LoMain01::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    // Small movements of a resting finger are tolerated. Past the drag distance the touch is a
    // drag, and neither hold may open its pop-up.
    if (g_pHudManager == nullptr || !g_pHudManager->IsDragDistanceExceeded(from, to))
        return;
    if (m_bSpeedArmed) {
        m_bSpeedArmed = false;
        m_fSpeedTimer = 0.0f;
        m_pSpeedPressed = nullptr;
    }
    if (m_bViewArmed) {
        m_bViewArmed = false;
        m_fViewTimer = 0.0f;
        m_pViewPressed = nullptr;
    }
}

// Keys --------------------------------------------------------------------------------------------------

void LoMain01::ReleaseFromKey(GUIObject* button, bool placeTouch)
{
    // A key acts as a release of the button, so it shares the sound, checks and window handling of
    // a click. A button that was not built is ignored.
    if (button == nullptr)
        return;
    if (placeTouch && g_pHudManager != nullptr) {
        // Puts the last touch at the button's centre, as a real tap would. The centre is in GUI
        // units and touches are scaled: at a scale of 2, (10, 20) becomes (20, 40).
        const Vector2 at = ObjectCentreUnits(button);
        const float scale = HudGUIScale();
        g_pHudManager->SetLastTouchPosition(Vector2{at.x * scale, at.y * scale});
    }
    OnGUIEvent(button, kGUIEventReleased);
}

void LoMain01::OnKeyDown(int key, int /*extra*/)
{
    if (!IsActive() || g_pHudManager == nullptr || !g_pHudManager->AreShortcutsEnabled() || g_pGameManager == nullptr)
        return;
    HudManager& hud = *g_pHudManager;
    if (hud.IsShortcutPressed(key, kShortcutRotateBack)) {
        hud.PlayKeySound();
        Rotate(255);
    } else if (hud.IsShortcutPressed(key, kShortcutMap)) {
        ReleaseFromKey(m_pMapButton, false);
    } else if (hud.IsShortcutPressed(key, kShortcutPause)) {
        ReleaseFromKey(m_pPauseButton, false);
    } else if (hud.IsShortcutPressed(key, kShortcutFinance)) {
        ReleaseFromKey(m_pFinanceButton, true);   // absent in a park without money
    } else if (hud.IsShortcutPressed(key, kShortcutRides)) {
        ReleaseFromKey(m_pRidesButton, true);
    } else if (hud.IsShortcutPressed(key, kShortcutPark)) {
        ReleaseFromKey(m_pParkButton, true);
    } else if (hud.IsShortcutPressed(key, kShortcutGuests)) {
        ReleaseFromKey(m_pGuestsButton, true);
    } else if (hud.IsShortcutPressed(key, kShortcutStaff)) {
        ReleaseFromKey(m_pStaffButton, true);
    } else if (hud.IsShortcutPressed(key, kShortcutMessages)) {
        ReleaseFromKey(m_pDateButton, false);
    } else if (hud.IsShortcutPressed(key, kShortcutSpeedUp)) {
        hud.PlayKeySound();
        const int speed = g_pGameManager->GetGameSpeed();
        // The speed cycles upwards from 0 to 3 and then back to 0.
        g_pGameManager->SetGameSpeed(speed >= kMaxSpeed ? 0 : speed + 1);
    } else if (hud.IsShortcutPressed(key, kShortcutSpeedDown)) {
        hud.PlayKeySound();
        // Below normal the speed wraps to the fastest: the game takes -1 as 3.
        g_pGameManager->SetGameSpeed(g_pGameManager->GetGameSpeed() - 1);
    }
}

// Hit tests ------------------------------------------------------------------------------------------------

namespace {
// Whether a point lies in an object's bounds widened by the given GUI units.
bool HitWidened(GUIObject* object, const Vector2& point, float left, float right, float up, float down)
{
    // A hidden object catches nothing, however wide its margins.
    if (!IsDrawn(object))
        return false;
    Vector2 min;
    Vector2 max;
    object->GetBounds(min, max, false);
    // The margins are in GUI units while the bounds and the point are in screen units. At a scale
    // of 2, a margin of 64 reaches 128. Since y grows upwards, the lower margin widens the minimum
    // and the upper one the maximum.
    const float scale = HudGUIScale();
    return point.x >= min.x - left * scale && point.x <= max.x + right * scale && point.y >= min.y - down * scale &&
           point.y <= max.y + up * scale;
}
} // namespace

bool LoMain01::HitTest(const Vector2& point)
{
    // Tells whether a point belongs to the bar instead of the park behind it. The backing is
    // widened to the left and upwards and the date button to the right and downwards, so the gaps
    // between them and the screen's edges count as part of the bar.
    if (IsDrawnAndHit(m_pParkButton, point) || HitWidened(m_pFinancePart, point, 64.0f, 0.0f, 64.0f, 0.0f) ||
        IsDrawnAndHit(m_pFinanceButton, point) || HitWidened(m_pBacking, point, 64.0f, 0.0f, 64.0f, 0.0f) ||
        IsDrawnAndHit(m_pRotateRightArea, point) || IsDrawnAndHit(m_pRotateLeftArea, point) ||
        IsDrawnAndHit(m_pMapArea, point) || HitWidened(m_pDateButton, point, 0.0f, 74.0f, 0.0f, 64.0f) ||
        IsDrawnAndHit(m_pSpeedArea, point))
        return true;
    return HitTestOverlay(point);
}

bool LoMain01::HitTestOverlay(const Vector2& point)
{
    // The flag comes from the last ShowFollowBar, so the bar takes no touches while a message
    // hides it.
    return m_bFollowTextShown && IsDrawnAndHit(m_pFollowBar, point);
}

void LoMain01::OnScreenResized()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlaceSpeedSelector(m_pDateButton);
    // The follow bar's width depends on the screen's. The other parts have fixed sizes and are
    // anchored to edges, so they need no new size here.
    if (m_pFollowBar != nullptr)
        m_pFollowBar->SetSize(ScreenSizeUnits().x - kFollowBarInset, m_fFollowBarHeight);
}

// The windows the bar opens -------------------------------------------------------------------------------

void LoMain01::OpenWindow(int type)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return;
    // At most one window of a type is opened from here: an existing one is brought forward. If no
    // room can be made for a new one, nothing happens.
    if (HudLayout* window = layouts->FindType(type))
        BringWindowForward(window);
    else if (MakeRoomForInfoWindow(*layouts))
        layouts->Create(type, false);
}

void LoMain01::OpenParkWindow()
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pGameManager == nullptr || g_pHudGame == nullptr)
        return;
    const PickResult* park = g_pGameManager->GetMapElementInfo(kThingPark, 0);
    // A negative state means that the lookup found no usable park.
    if (park == nullptr || park->state < 0)
        return;
    // Going through 32 bits keeps a negative code from being sign-extended: -1 becomes 4294967295,
    // not a number with all 64 bits set. OpenFollowedWindow converts its code the same way, so the
    // owners can be compared.
    const uint64_t owner = static_cast<uint32_t>(park->subjectCode);
    if (HudLayout* window = layouts->FindWindowByOwner(kLayoutClassInfo, owner))
        BringWindowForward(window);
    else if (MakeRoomForInfoWindow(*layouts))
        g_pHudGame->OpenParkInfo(park, 0);
}

// Opens the info window of whatever the main viewport follows. It checks the target again itself,
// because what is followed may have changed since the bar was last drawn.
void LoMain01::OpenFollowedWindow()
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pGameManager == nullptr || g_pHudGame == nullptr)
        return;
    const ViewportTargetInfo* target = g_pGameManager->GetViewportTargetInfo(0, false);
    if (target == nullptr || target->followed == kThingRefNone || IsOpen(kLayoutMessage))
        return;
    const PickResult* pick = g_pGameManager->GetMapElementInfoPacked(static_cast<uint32_t>(target->followed));
    if (pick == nullptr || pick->state < 0)
        return;
    if (HudLayout* window = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(pick->subjectCode))) {
        // An existing window is given the fresh pick before it is highlighted, and no second
        // window is opened.
        window->OnReselect(pick);
        window->Highlight();
        return;
    }
    if (!MakeRoomForInfoWindow(*layouts))
        return;
    // Staff and guests are both persons to the pick, so the fuller record is fetched to tell which
    // window fits.
    if (pick->subjectKind == kThingPerson) {
        m_Info = ObjectInfoRecord{};
        g_pGameManager->GetObjectInfo(FacadeThingFromPick(*pick), &m_Info, 0);
        // A member of staff's window starts with its first tab; a guest's does not have it.
        const bool staff = m_Info.kind == kThingPerson && (m_Info.person.tabMask & 1u) != 0;
        if (staff)
            g_pHudGame->OpenStaffInfo(pick);
        else
            g_pHudGame->OpenGuestInfo(pick);
    } else if (pick->subjectKind == kThingRide) {
        // Followed things of other kinds open no window.
        g_pHudGame->OpenRideInfo(pick);
    }
}

void LoMain01::TogglePause()
{
    if (g_pHudGame == nullptr || g_pHudManager == nullptr)
        return;
    // An existing pause screen means that the game is to go on. Nothing below applies then.
    if (g_pHudPause != nullptr) {
        g_pHudGame->ClosePause();
        return;
    }
    g_pHudGame->OpenPause();
    // Opening the pause also brings up the speed selector, in its paused form.
    g_pHudManager->OpenSpeedSelector(m_pDateButton, kSpeedPopUpPrefix, kSpeedPopUpPaused);
    // The info windows are undocked when no tool is in use; with a tool active they stay as they
    // are.
    if (g_pHudManager->GetToolMode() == kToolModeNone)
        if (HudLayoutManager* layouts = HudLayouts())
            layouts->UndockInfoWindows();
}

void LoMain01::OpenSpeedPopUp(bool withDismiss)
{
    if (g_pHudManager == nullptr)
        return;
    g_pHudManager->OpenSpeedSelector(m_pDateButton, kSpeedPopUpPrefix,
                                     withDismiss ? kSpeedPopUpWithDismiss : kSpeedPopUpPaused);
    // With a pointer, the selector is opened by the press and is set to work while the button is
    // held down.
    if (HudPointerInterface())
        if (HudLayout* selector = HudLayouts() != nullptr ? HudLayouts()->FindType(kLayoutSpeedSelector) : nullptr)
            selector->SetPressAndHold(1);
}

void LoMain01::Rotate(int steps)
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->RotateViewport(0, steps);
    // The mini views are refreshed after the main viewport has turned, not before.
    if (HudLayoutManager* layouts = HudLayouts())
        layouts->RefreshMiniViews();
}

// The person trail ----------------------------------------------------------------------------------------

void LoMain01::SetTab(int /*tab*/, int /*a*/, int /*b*/)
{
    // The arguments are ignored: whichever tab is asked for, a running trail ends. The targets are
    // swapped back just when the toggle shows that a trail was on, since a swap without one would
    // exchange them wrongly.
    if (m_pActivities != nullptr && !m_pActivities->GetToggleState()) {
        if (g_pGameManager != nullptr)
            g_pGameManager->SwapViewportTargets(0);
        m_pActivities->SetToggleState(true);
    }
    StopTrail();
}

// The park view overlay draws the trail of the followed person; the bar
// starts and stops it and steps along its stops.
void LoMain01::StartTrail()
{
    // The caller has checked the game manager. The targets are swapped before the trail begins and
    // starts following its person.
    g_pGameManager->SwapViewportTargets(0);
    if (g_pHud3DView != nullptr && g_pHudManager != nullptr) {
        g_pHud3DView->StartPersonTrail(g_pHudManager->GetFocusIndex());
        g_pHud3DView->TrailFollowPerson();
    }
    // Set even if there was no park view to draw the trail, because the targets have been swapped
    // and DestroyObjects has to swap them back.
    m_bTrail = true;
}

void LoMain01::StopTrail()
{
    // Does nothing when no trail is running, so ShowFollowBar can call it frame after frame.
    if (m_bTrail && g_pHud3DView != nullptr)
        g_pHud3DView->StopPersonTrail();
    m_bTrail = false;
}
