// The park window: the frame, its tabs and title, renaming, and the view
// page with the park's state and the land-buying tools. The other pages
// are in LoInfoParkPages.cpp.
#include "screens/info/LoInfoPark.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ControlNames.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ControlNames.h"

namespace {
constexpr float kWidth = 200.0f;
constexpr float kHeight = 162.0f;
constexpr float kViewPageHeight = 124.0f;
// This is the length limit handed to the keyboard. The name buffer, m_szName, is larger at 64
// bytes.
constexpr int kNameLength = 32;
// These setting codes go to the facade with the park's record: the view setting when the mini view
// is aimed, the open setting when the gate button is tapped.
constexpr int kSettingView = 0;
constexpr int kSettingOpen = 2;
constexpr uint32_t kLandPickMask = 0x80001;
// The window's owner data is printed into the keyboard's name in hex, so owner data 26 gives
// "InfoParkText1A". OnTextEntered builds the same string again to recognise its own answer, so
// both sides must use the same format.
constexpr const char* kRenameFormat = "InfoParkText%llX";
constexpr const char* kWinnerFormat = "InfoParkEnterName%llX";
constexpr ScreenRgba kStatusColour{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kClear{0.0f, 0.0f, 0.0f, 0.0f};

// The tabs a park without money shows: no admission price.
constexpr bool kTabWithoutMoney[kParkTabCount] = {true, true, true, false, true, true, true};
} // namespace

// ---- The window --------------------------------------------------------------------------------------------

LoInfoPark::LoInfoPark(const PickResult* pick, bool placed) : m_bPlaced(placed)
{
    BeginInfoWindow(*this);
    // The openers find the window by the subject of the pick that opened it;
    // the park itself is the one park, whatever element was picked for it.
    int64_t subject = kThingPark;
    if (pick != nullptr) {
        m_Thing = FacadeThingFromPick(*pick);
        subject = pick->subjectCode;
        m_aiMapPosition[0] = pick->x;
        m_aiMapPosition[1] = pick->y;
        m_aiMapPosition[2] = pick->z;
    }
    // With no pick, or a pick of some other element, the reference is replaced by park 0. The
    // facade calls then get a park reference, while the raw subject stays in the owner data for
    // finding the window.
    if (ThingRefKind(m_Thing.code) != kThingPark || m_Thing.code < 0)
        m_Thing.code = MakeThingRef(kThingPark, 0);
    // Going through uint32_t keeps a negative subject to 32 bits: -1 becomes 0xFFFFFFFF and not a
    // full 64-bit value. The keyboard names print this number.
    SetOwnerData(static_cast<uint64_t>(static_cast<uint32_t>(subject)));
    // The record must be filled before Build, which reads the park's name from it. Placing comes
    // last because it works on the finished window parts.
    Fill();
    Build();
    PlaceNewInfoWindow(*this, m_Parts, true);
}

LoInfoPark::~LoInfoPark()
{
    DestroyObjects();
}

void LoInfoPark::Fill()
{
    // Without a game manager the record keeps what it held before.
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
}

bool LoInfoPark::HasMoney() const
{
    // Without a game manager the park counts as one with money, so the full set of tabs and
    // buttons is built.
    return g_pGameManager == nullptr || g_pGameManager->GetStatus()->noMoneyOrEditor == 0;
}

void LoInfoPark::Build()
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    // The title is drawn from this copy, which is also the text the rename keyboard starts with. A
    // name longer than 63 bytes is cut and still ends in a null.
    std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.park.parkName);
    style.Reset();
    m_iLayer = RegisterAsWindow();
    if (style.CreateWindowFrame(m_Parts, m_iLayer, m_bPlaced ? kPlaceAboveBar : kPlaceAtTouch, true, false, true,
                                false, kWidth, kHeight) == nullptr)
        return;
    if (GUIText* title = GUIText::Cast(m_Parts.Get(kWindowTitleText)))
        title->SetAutoScale(false, 1.0f);
    SetTitleText();
    // With the pointer interface the name and tool tip go on the title view, otherwise on the
    // title bar. Presses for renaming are matched against the bar in both cases.
    GUIObject* titlePart = HudPointerInterface() ? m_Parts.Get(kWindowTitleView) : m_Parts.Get(kWindowTitleBar);
    if (titlePart != nullptr) {
        titlePart->SetID(kNameDragLayoutTitleName);
        titlePart->SetHasToolTip(true);
    }
    BuildTabs();
    BuildPage();
    UpdateTabButtons();
}

void LoInfoPark::SetTitleText()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitTitleText(m_szName, m_Parts.Get(kWindowTitleText), kWidth);
}

const char* LoInfoPark::GetTitle() const
{
    // Gives an empty string, not null, when the window has no title text, so callers can compare
    // the result directly.
    GUIText* title = GUIText::Cast(m_Parts.Get(kWindowTitleText));
    return title != nullptr ? title->GetText() : "";
}

// Without money the admission tab has no button, and the buttons after it
// close up.
void LoInfoPark::BuildTabs()
{
    const bool money = HasMoney();
    m_iTabButtons = 0;
    // The array index is the tab, but the place on screen is the running button count. Without
    // money tab 3 is skipped and its entry stays null, tab 4 takes place 3, tab 6 takes place 5,
    // and the count ends at 6.
    for (int tab = 0; tab < kParkTabCount; ++tab) {
        if (!money && !kTabWithoutMoney[tab])
            continue;
        if (g_pGameManager != nullptr)
            g_pGameManager->GetParkTabIcon(tab, &m_aTabIcons[tab]);
        m_apTabs[tab] = SpawnInfoTab(m_iLayer, m_Parts.Get(kWindowFrame), &m_aTabIcons[tab], kNamesParkInfoTab[tab],
                                     m_iTabButtons++);
    }
}

GUIObject* LoInfoPark::GetTabButton(int tab) const
{
    // Null means either a tab out of range or one without a button.
    return tab >= 0 && tab < kParkTabCount ? m_apTabs[tab] : nullptr;
}

float LoInfoPark::GetTabButtonX(int tab) const
{
    GUIObject* button = GetTabButton(tab);
    if (button == nullptr)
        return -1.0f;
    Vector2 at;
    button->GetPosition(at);
    return at.x;
}

void LoInfoPark::UpdateTabButtons()
{
    ShowTabButtons(m_apTabs, kParkTabCount, m_iTab);
}

// A value text the page updates; the tests read them in order.
GUIText* LoInfoPark::KeepText(GUIText* text)
{
    // The array has eight places. A further text is not recorded for GetText, but it is still
    // returned and stays on the page.
    if (text != nullptr && m_iTexts < static_cast<int>(std::size(m_apTexts)))
        m_apTexts[m_iTexts++] = text;
    return text;
}

GUIText* LoInfoPark::GetText(int row) const
{
    return row >= 0 && row < m_iTexts ? m_apTexts[row] : nullptr;
}

GUIObject* LoInfoPark::GetObject(const char* name) const
{
    return m_Page.Named(name);
}

void LoInfoPark::DestroyPage()
{
    // The focus flag is what HasMiniView reports, so it is cleared before the mini view goes.
    m_bFocus = false;
    // Leaving the view page by any route that destroys it also ends a running land tool, since its
    // buttons are about to go.
    EndTools();
    DestroyGraphLabels(m_Labels);
    m_Page.DestroyAll();
    // The members from here on are second pointers to objects that m_Page held and has just
    // destroyed. They must be nulled, because the update, resize and event methods use null to
    // mean that the current page has no such object. A new page member needs a line here too.
    std::fill(std::begin(m_apTexts), std::end(m_apTexts), nullptr);
    m_iTexts = 0;
    m_pMiniView = nullptr;
    m_pMiniFrame = nullptr;
    m_pState = m_pBuyLand = m_pBuyRights = m_pLocate = nullptr;
    m_pStatusBar = m_pFocusArea = m_pFocusIcon = nullptr;
    m_pStatusText = nullptr;
    m_pGraph = nullptr;
    m_pDecrease = m_pIncrease = m_pEnterName = nullptr;
    std::fill(std::begin(m_apAwardIcons), std::end(m_apAwardIcons), nullptr);
    std::fill(std::begin(m_apAwardTexts), std::end(m_apAwardTexts), nullptr);
}

void LoInfoPark::RebuildPage()
{
    // The hold-to-repeat state belongs to a button of the old page. It is reset before the page
    // goes, so that m_pHeldButton does not point at a destroyed object.
    m_bRepeating = false;
    m_fHeldTime = m_fRepeatCountdown = 0.0f;
    m_pHeldButton = nullptr;
    m_bSteppedByRepeat = false;
    m_bTouchPending = false;
    DestroyPage();
    BuildPage();
}

void LoInfoPark::BuildPage()
{
    // Counts each build of a page, including a rebuild of the same tab, and is read through
    // GetBuildCount.
    ++m_iBuilds;
    switch (m_iTab) {
    case kParkTabView: BuildView(); break;
    case kParkTabRating:
    case kParkTabGuests: BuildGraph(); break;
    case kParkTabAdmission: BuildAdmission(); break;
    case kParkTabStatistics: BuildStatistics(); break;
    case kParkTabObjective: BuildObjective(); break;
    case kParkTabAwards: BuildAwards(); break;
    default: DebugLog("LoInfoPark Error : Unknown tab"); break;
    }
}

void LoInfoPark::UpdateValues()
{
    // The objective page has no case here, so new data reaches it only through a rebuild, as
    // Refresh does.
    switch (m_iTab) {
    case kParkTabView: UpdateView(); break;
    case kParkTabRating:
    case kParkTabGuests: UpdateGraphFigure(); break;
    case kParkTabAdmission: UpdateAdmission(); break;
    case kParkTabStatistics: UpdateStatistics(); break;
    case kParkTabAwards: UpdateAwards(); break;
    default: break;
    }
}

void LoInfoPark::FinishPage(float height)
{
    // The page builders end here: the values are filled in first, then the window is sized round
    // the page.
    UpdateValues();
    // Without a content area the page counts as 0 high and the window keeps its size.
    m_fPageHeight = Content() != nullptr ? height : 0.0f;
    if (g_pHudTemplates != nullptr && Content() != nullptr) {
        g_pHudTemplates->ResizeWindowWidth(m_Parts, kWidth);
        g_pHudTemplates->ResizeWindowHeight(m_Parts, m_fPageHeight);
        // A taller page (the entrance's, a long objective) grows the window
        // down towards the tool bar.
        g_pHudTemplates->KeepWindowClearOfToolBar(m_Parts);
    }
}

void LoInfoPark::DestroyObjects()
{
    // The page goes first, while its objects and the tool state are still valid. The tab buttons
    // are not destroyed one by one: they hang under the window frame and go with the title bar
    // below, so here their pointers are just cleared.
    DestroyPage();
    std::fill(std::begin(m_apTabs), std::end(m_apTabs), nullptr);
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);   // the window and all in it
    m_Parts = HudWindowParts{};
}

void LoInfoPark::SetTab(int tab, int, int)
{
    // The record is read again before the page is built from it. The tab number is not checked: an
    // unknown one gives an empty page and a line in the debug log. Asking for the tab already
    // shown still rebuilds it.
    Fill();
    m_iTab = tab;
    UpdateTabButtons();
    RebuildPage();
}

bool LoInfoPark::Update(float dt)
{
    // The base class runs first, and once it reports the window closed nothing more of the page is
    // touched.
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    switch (m_iTab) {
    case kParkTabView: ViewFrame(); break;
    case kParkTabRating:
    case kParkTabGuests:
    case kParkTabStatistics:
        // The figures follow the game every frame.
        Fill();
        UpdateValues();
        break;
    case kParkTabAdmission: AdmissionFrame(dt); break;
    default: break;
    }
    return closed;
}

void LoInfoPark::Refresh()
{
    Fill();
    // The graph and objective pages are built anew from the fresh record. The others keep their
    // objects and just take new values below.
    if (m_iTab == kParkTabRating || m_iTab == kParkTabGuests || m_iTab == kParkTabObjective)
        RebuildPage();
    UpdateValues();
}

bool LoInfoPark::HitTestMiniView(const Vector2& point)
{
    if (m_pMiniView == nullptr || !IsDrawnAndHit(m_pMiniView, point))
        return false;
    // The buttons lie on top of the mini view, so a point on one of them does not count as a hit
    // on the view. The status text and focus area are not in this list, and a point on them does
    // count.
    for (GUIObject* button : {static_cast<GUIObject*>(m_pState), static_cast<GUIObject*>(m_pBuyLand),
                              static_cast<GUIObject*>(m_pBuyRights), static_cast<GUIObject*>(m_pLocate)})
        if (IsDrawnAndHit(button, point))
            return false;
    return true;
}

GUIObject* LoInfoPark::GetMiniView()
{
    return m_pMiniView;
}

bool LoInfoPark::OwnsObject(GUIObject* object)
{
    // An object belongs to the window if it is a frame part, a tab button or an object of the
    // current page.
    return PartsOwn(m_Parts, object) || TabOf(m_apTabs, kParkTabCount, object) >= 0 || m_Page.Owns(object);
}

void LoInfoPark::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    g_pHudTemplates->FitWindowToScreenAlt(m_Parts);
    // A graph takes the new GUI scale at once (its margins are pixels).
    if (m_pGraph != nullptr && (m_iTab == kParkTabRating || m_iTab == kParkTabGuests))
        ApplyGraphScale(m_Labels, m_pGraph, 1.0f, true);
    // Of the pages, the view page alone has parts sized from the content area. They are measured
    // after the window has been fitted, so that they follow its new size.
    if (m_iTab != kParkTabView || Content() == nullptr)
        return;
    const float w = Content()->GetWidth();
    const float h = Content()->GetHeight();
    if (m_pStatusBar != nullptr)
        m_pStatusBar->SetSize(w - 4.0f, 20.0f);
    if (m_pMiniView != nullptr) {
        // The size is set before Resize, so that the view adapts to the new size and not the old
        // one.
        m_pMiniView->SetSize(w - 4.0f, h - 4.0f);
        m_pMiniView->Resize();
    }
    if (m_pMiniFrame != nullptr)
        m_pMiniFrame->SetSize(w - 4.0f, h - 4.0f);
}

void LoInfoPark::ShowError()
{
    // The facade calls leave their message in the record's errorText. An empty text means there is
    // nothing to report.
    if (m_Info.errorText[0] != '\0' && g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(m_Info.errorText, kToolWarningSeconds);
}

void LoInfoPark::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    // The page handlers below use the HUD manager without testing it themselves, so they rely on
    // this check.
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    // The page sees the event first, and it then goes on to the close button, title and tabs
    // below. A page object matches none of those.
    switch (m_iTab) {
    case kParkTabView: ViewEvent(object, eventType); break;
    case kParkTabAdmission: AdmissionEvent(object, eventType); break;
    case kParkTabObjective: ObjectiveEvent(object, eventType); break;
    default: break;
    }
    switch (CloseButtonEvent(m_Parts, object, eventType)) {
    // The window is closing, so return at once without touching its parts again.
    case CloseEvent::Close: CloseNow(); return;
    case CloseEvent::Handled: return;
    case CloseEvent::None: break;
    }
    GUIObject* title = m_Parts.Get(kWindowTitleBar);
    const int tab = TabOf(m_apTabs, kParkTabCount, object);
    if (eventType == kGUIEventPressed) {
        // A press on another tab just makes the sound, and the page changes on release. A press on
        // the title arms the rename.
        if (tab >= 0 && tab != m_iTab)
            g_pHudManager->PlayButtonPressSound();
        else if (object == title)
            m_bTitlePressed = true;
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // Renaming needs both the press and the release on the title. A drag, or a touch that ends off
    // the bar, clears the flag, so moving the window does not open the keyboard.
    if (object == title && m_bTitlePressed) {
        m_bTitlePressed = false;
        g_pHudManager->PlayButtonReleaseSound();
        // The keyboard is opened under this window's own name, and its answer comes back later
        // through OnTextEntered.
        char name[64];
        std::snprintf(name, sizeof name, kRenameFormat, static_cast<unsigned long long>(GetOwnerData()));
        g_pHudManager->ShowKeyboard(name, m_szName, kNameLength);
    } else if (tab >= 0) {
        if (tab != m_iTab) {
            g_pHudManager->PlayButtonReleaseSound();
            m_iTab = tab;
            UpdateTabButtons();
            RebuildPage();
        } else {
            // A release on the tab already shown only sets the button looks again, without a sound
            // or a rebuild.
            UpdateTabButtons();
        }
    }
}

void LoInfoPark::OnTextEntered(int type, const char* name, const char* text)
{
    if (type != kLayoutEventTextEntered || name == nullptr || g_pGameManager == nullptr)
        return;
    // Text is taken only if its keyboard name matches one this window would have made, so an
    // answer meant for another window is passed over.
    char own[64];
    std::snprintf(own, sizeof own, kRenameFormat, static_cast<unsigned long long>(GetOwnerData()));
    if (std::strcmp(name, own) == 0) {
        g_pGameManager->RenamePark(m_Thing, &m_Info, 1, text);
        ShowError();
        // The title is set from the record and not from the typed text. If the rename is refused,
        // the title shows the name the record holds.
        std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.park.parkName);
        SetTitleText();
        return;
    }
    std::snprintf(own, sizeof own, kWinnerFormat, static_cast<unsigned long long>(GetOwnerData()));
    if (std::strcmp(name, own) == 0) {
        g_pGameManager->SetScenarioWinnerName(text);
        // The name is taken: the objective page goes on without its row.
        Refresh();
    }
}

void LoInfoPark::OnTouchBegan(int, const Vector2& position)
{
    if (m_iTab != kParkTabView || m_iTool == kParkToolNone)
        return;
    // The pointer buys at once on press. A touch may still turn into a drag, so it is only noted
    // here and applied in OnTouchEnded.
    if (HudPointerInterface())
        ApplyTool(position, true);
    else
        m_bTouchPending = true;
}

void LoInfoPark::OnTouchMoved(int, const Vector2& from, const Vector2& to)
{
    // Past the drag distance the touch is no longer a tap: neither the rename nor the waiting
    // purchase goes ahead.
    if (g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to)) {
        m_bTitlePressed = false;
        m_bTouchPending = false;
    }
    // With the pointer a drag buys every tile it passes, failing ones silently.
    if (m_iTab == kParkTabView && m_iTool != kParkToolNone && HudPointerInterface())
        ApplyTool(to, false);
}

void LoInfoPark::OnTouchEnded(int, const Vector2& position)
{
    GUIObject* bar = m_Parts.Get(kWindowTitleBar);
    if (bar == nullptr || !IsDrawnAndHit(bar, position))
        m_bTitlePressed = false;
    // A touch buys one tile, at the point where the finger lifts, provided no drag cancelled it.
    if (m_iTab == kParkTabView && m_iTool != kParkToolNone && !HudPointerInterface() && m_bTouchPending)
        ApplyTool(position, true);
    m_bTouchPending = false;
}

// ---- The view page and the land tools ----------------------------------------------------------------------

void LoInfoPark::BuildView()
{
    GUIObject* content = Content();
    if (content == nullptr || g_pHudTemplates == nullptr) {
        // Even with nothing to build the page is finished, which sets its height to 0.
        FinishPage(kViewPageHeight);
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    const float W = kWidth;
    m_iTool = kParkToolNone;
    style.Reset();
    style.SetCheckBoxStyle();
    m_pMiniView = GUIMiniView::Cast(Keep(SpawnScreenObject(kGUITypeMiniView, m_iLayer)));
    if (m_pMiniView != nullptr) {
        m_pMiniView->SetParent(content);
        m_pMiniView->SetCanCollide(true);
        m_pMiniView->SetHorzAnchor(kAnchorHorzCenter);
        m_pMiniView->SetVertAnchor(kAnchorVertCenter);
        m_pMiniView->SetSize(W - 4.0f, 118.0f);
        m_pMiniView->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        AimMiniView();
        GUIFrameView* frame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content,
                                                    kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f,
                                                    W - 4.0f, 118.0f);
        m_pMiniFrame = Keep(frame);
        if (frame != nullptr) {
            frame->SetFrameCornerSize(16.0f, 16.0f);
            frame->SetFrameTexture(ScreenSet(kHudSetUI), 193);
            frame->SetFrameColor(1.0f, 1.0f, 1.0f, 0.0f);
            frame->SetColourRGBA(1.0f, 1.0f, 1.0f, 0.0f);
            // The frame has the same size and place as the mini view. It must not collide, or it
            // would catch the taps meant for the view.
            frame->SetCanCollide(false);
        }
    }
    // A park without money gets neither the gate button nor the land buttons, and their pointers
    // stay null. The buttons that are made sit in a column 24 units apart, at -14, -38 and -62.
    if (HasMoney()) {
        style.Reset();
        style.SetIconButtonImages(70, 70, 70, 70, 1, 2, 2, 2);
        m_pState = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorRight, kAnchorTop, kNameParkInfoState,
            -14.0f, -14.0f)));
        style.Reset();
        style.SetInfoIconButtonStyle();
        style.SetIconButtonImages(63, 63, 63, 63, 1, 2, 2, 124);
        m_pBuyLand = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorRight, kAnchorTop, kNameParkInfoBuyLand,
            -14.0f, -38.0f)));
        style.SetIconButtonImages(62, 62, 62, 62, 1, 2, 2, 124);
        m_pBuyRights = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
            SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorRight, kAnchorTop, kNameParkInfoBuyRights,
            -14.0f, -62.0f)));
        for (GUIButtonIcon* button : {m_pBuyLand, m_pBuyRights})
            if (button != nullptr) {
                // The toggles start on, which is the resting look. ViewEvent and ShowToolButtons
                // depend on this sense.
                button->SetCanToggle(true);
                button->SetToggleState(true);
            }
    }
    m_pStatusBar = static_cast<GUIView*>(Keep(SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom,
                                                              0.0f, 14.0f, W - 4.0f, 20.0f,
                                                              ScreenRgba{0.0f, 0.0f, 0.0f, 0.5f}, false)));
    m_pStatusText = static_cast<GUIText*>(Keep(SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom,
                                                               -10.0f, 14.0f, 0.6f, kStatusColour, kTextHorzCenter,
                                                               kTextVertCenter)));
    if (m_pStatusText != nullptr) {
        m_pStatusText->SetID("ParkInfoStatus");
        // At the full width of 200 the text gets 174 units and sits 10 left of the middle, which
        // leaves the right end of the bar to the locate button.
        m_pStatusText->SetSize(W - 26.0f, 20.0f);
        m_pStatusText->SetMaxWidth(W - 26.0f, true);
        // The text takes taps because a tap on it switches the focus, just as one on the focus
        // area does.
        m_pStatusText->SetCanCollide(true);
        KeepText(m_pStatusText);
    }
    style.Reset();
    style.SetLocateButtonStyle();
    m_pLocate = static_cast<GUIButtonIcon*>(Keep(style.CreateIconButton(
        SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorRight, kAnchorBottom, kNameInfoLocate, -14.0f,
        14.0f)));
    // This clear area, 24 units wide against the icon's 20, is the object ViewEvent tests. The
    // icon only shows the state.
    m_pFocusArea = static_cast<GUIView*>(
        Keep(SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 16.0f, -16.0f, 24.0f, 24.0f, kClear, true)));
    if (m_pFocusArea != nullptr)
        m_pFocusArea->SetID("ParkInfoFocus");
    m_pFocusIcon = static_cast<GUIView*>(Keep(SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 14.0f,
                                                              -14.0f, 20.0f, 20.0f,
                                                              ScreenRgba{0.75f, 1.0f, 0.25f, 1.0f}, false, 209)));
    ShowScreenObject(m_pFocusIcon, m_bFocus);
    FinishPage(kViewPageHeight);
}

void LoInfoPark::AimMiniView()
{
    if (m_pMiniView == nullptr)
        return;
    // The view is set up at the picked map point first, because the facade calls below work on its
    // draw view. Without a pick the point is 0, 0, 0.
    m_pMiniView->Setup(m_aiMapPosition[0], m_aiMapPosition[1], m_aiMapPosition[2], 0);
    if (g_pGameManager != nullptr) {
        g_pGameManager->ResetPreviewViewportZoom(m_pMiniView->GetDrawView());
        g_pGameManager->ApplyParkInfoChange(m_Thing, &m_Info, kSettingView, m_pMiniView->GetDrawView());
    }
}

void LoInfoPark::UpdateView()
{
    const bool open = m_Info.park.parkOpen != 0;
    if (m_pState != nullptr && g_pHudTemplates != nullptr) {
        // The up and down looks show the open or the closed gate. Our
        // toolkit draws a button's icon over its back, so the gate is the
        // icon on the plain and the pressed back (else the back would hide it).
        const HudTemplates& style = *g_pHudTemplates;
        DataTexture* sheet = ScreenSet(kHudSetUI);
        const int gate = open ? 70 : 71;
        // Each pair joins a button state to the style's colour index for it. The normal state gets
        // back image 1 and the down state image 2, while the gate image is the same in both.
        const int looks[2][2] = {{kButtonNormal, kLookNormal}, {kButtonDown, kLookDown}};
        for (const auto& look : looks)
            m_pState->SetStateLook(look[0], sheet, gate, false, style.m_aIconColour[look[1]].Data(),
                                   style.m_aBackColour[look[1]].Data(), nullptr, sheet,
                                   look[1] == kLookNormal ? 1 : 2, false, style.m_aBackColour[look[1]].Data());
        // Showing the current state again makes the new gate appear at once, without waiting for
        // the next press.
        m_pState->ShowState(m_pState->GetState());
    }
    if (m_pStatusText != nullptr)
        m_pStatusText->SetText(HudText(open ? "HUD_PARK_PARK_OPEN" : "HUD_PARK_PARK_CLOSED"));
}

void LoInfoPark::ViewFrame()
{
    if (m_bRefreshMiniView) {
        m_bRefreshMiniView = false;
        AimMiniView();
    }
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    // The focus lasts while this mini view is the top one. When the layout manager names another
    // draw view, the flag and the icon are switched off, so the icon does not claim a focus that
    // has passed on.
    if (m_bFocus && m_pMiniView != nullptr && layouts != nullptr &&
        layouts->GetTopMiniViewDrawView() != m_pMiniView->GetDrawView()) {
        m_bFocus = false;
        ShowScreenObject(m_pFocusIcon, false);
    }
}

void LoInfoPark::EndTools()
{
    // The end call must match the tool that was begun, so m_iTool is read here and cleared only
    // afterwards. A second call finds no tool and tells the game nothing.
    if (g_pGameManager != nullptr) {
        if (m_iTool == kParkToolLand)
            g_pGameManager->EndParkInfoTool256();
        else if (m_iTool == kParkToolRights)
            g_pGameManager->EndParkInfoTool512();
    }
    m_iTool = kParkToolNone;
}

// An active tool shows its button toggled off, the selected look.
void LoInfoPark::ShowToolButtons()
{
    ToolToggle(m_pBuyLand, m_iTool != kParkToolLand);
    ToolToggle(m_pBuyRights, m_iTool != kParkToolRights);
}

void LoInfoPark::StartTool(int tool)
{
    // The old tool is ended before the new one begins, so the two never run together. Without a
    // game manager the window is left with no tool.
    EndTools();
    if (g_pGameManager == nullptr)
        return;
    // Anything other than the land tool begins the rights tool, so callers must not pass
    // kParkToolNone.
    if (tool == kParkToolLand)
        g_pGameManager->BeginParkInfoTool256();
    else
        g_pGameManager->BeginParkInfoTool512();
    m_iTool = tool;
    // The in-game HUD's other tool gives way.
    switch (g_pHudManager != nullptr ? g_pHudManager->GetToolMode() : 0) {
    case 1: ToolCloseLayout(kLayoutTerraform); break;
    case 2: ToolEndPath(); break;
    case 3: ToolEndScenery(); break;
    case 4:
        // In this mode the ride tool is ended only if one of the two ride layouts is open.
        if (ToolLayoutOpen(kLayoutRideConstruction) || ToolLayoutOpen(kLayoutRideDesignPlace))
            ToolEndRide();
        break;
    default: break;
    }
}

void LoInfoPark::RefreshList()
{
    EndTools();
    // With the tool ended both buttons go back to on, the resting look. On a page without these
    // buttons the pointers are null.
    ToolToggle(m_pBuyLand, true);
    ToolToggle(m_pBuyRights, true);
}

void LoInfoPark::ApplyTool(const Vector2& point, bool warn)
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (layouts == nullptr || g_pGameManager == nullptr || m_iTool == kParkToolNone)
        return;
    // A point over a HUD window, this one included, is meant for that window and must not buy the
    // land behind it.
    if (layouts->GetWindowInputBlocked() || layouts->IsPointOverLayout(point))
        return;
    layouts->CloseType(kLayoutMag);
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, point.x, point.y, kLandPickMask);
    if (pick == nullptr || pick->state < 0)
        return;
    // Map units are turned into tiles of 32, rounding down for positive values: x = 1000 gives
    // tile 31, and so does 1023.
    const int tileX = pick->x / 32;
    const int tileY = pick->y / 32;
    const LandRightsStatus* result = m_iTool == kParkToolLand ? g_pGameManager->BuyLandRights(tileX, tileY)
                                                              : g_pGameManager->BuyConstructionRights(tileX, tileY);
    if (result == nullptr)
        return;
    // A status of 0 or more is a purchase, and its cost floats up at the place the result names. A
    // negative status is a refusal, which is shown for a tap or press but kept quiet during a
    // drag, where a warning for each refused tile would be too much.
    if (result->status >= 0)
        ToolShowFloatingCost(result->cost, result->x, result->y, result->z);
    else if (warn)
        g_pHudManager->ShowWarning(result->errorText, kToolWarningSeconds);
}

void LoInfoPark::ViewEvent(GUIObject* object, int eventType)
{
    // The mini view is left out of this list, so pressing it makes no button sound.
    const bool button = object == m_pState || object == m_pBuyLand || object == m_pBuyRights ||
                        object == m_pLocate || object == m_pStatusText || object == m_pFocusArea;
    if (eventType == kGUIEventPressed) {
        if (button)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased || g_pGameManager == nullptr)
        return;
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (object == m_pMiniView && m_pMiniView != nullptr) {
        // A tap on the mini view opens an info window for what lies at that point, looked up in
        // the mini view's own draw view and not in the main one.
        if (m_pMiniView->IsActive() && layouts != nullptr && !layouts->GetWindowInputBlocked())
            g_pHudManager->OpenInfoWindowAtPoint(g_pHudManager->GetLastTouchPosition(), m_pMiniView->GetDrawView());
    } else if (object == m_pState) {
        g_pHudManager->PlayButtonReleaseSound();
        // Sends the opposite of the recorded state: 0 for an open park, 1 for a closed one.
        // UpdateView then draws what the record says after the call.
        g_pGameManager->ApplyParkInfoCommand(m_Thing, &m_Info, kSettingOpen, m_Info.park.parkOpen != 0 ? 0 : 1);
        ShowError();
        UpdateView();
    } else if (object == m_pBuyLand || object == m_pBuyRights) {
        g_pHudManager->PlayButtonReleaseSound();
        const int tool = object == m_pBuyLand ? kParkToolLand : kParkToolRights;
        // The press left the toggle as the tool should be: on (resting) ends it.
        if (ToolToggleOn(object)) {
            if (m_iTool == tool)
                EndTools();
        } else {
            // Example: with the rights tool running, a press on the land button turns that toggle
            // off. StartTool ends the rights tool and begins the land tool, and ShowToolButtons
            // then sets the rights button back to on.
            StartTool(tool);
        }
        ShowToolButtons();
    } else if (object == m_pLocate) {
        if (layouts != nullptr)
            if (HudLayout* bar = layouts->FindType(kLayoutMain01))
                bar->SetTab(0, 0, 0);
        g_pHudManager->PlayButtonReleaseSound();
        g_pGameManager->FocusMainViewOnObject(m_Thing, 0, 2);
    } else if (object == m_pStatusText || object == m_pFocusArea) {
        g_pHudManager->PlayButtonReleaseSound();
        // The flag is switched before the layout manager is told, because HasMiniView answers with
        // it.
        m_bFocus = !m_bFocus;
        ShowScreenObject(m_pFocusIcon, m_bFocus);
        if (layouts != nullptr)
            layouts->UpdateFollowedEntity();
    }
}
