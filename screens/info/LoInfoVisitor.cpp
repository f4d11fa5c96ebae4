// The guest information window.
//
//   1. The window: frame, tabs, page changes, events, renaming
//   2. Overview: the picture, status, thought ticker, tracking, locate, carrying
//   3. Needs and money
//   4. Rides, thoughts and carrying
#include "screens/info/LoInfoVisitor.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUICarryingView.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ControlNames.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"
#include "screens/info/ControlNames.h"

namespace {
constexpr float kBaseWidth = 180.0f;
constexpr float kBaseHeight = 162.0f;
constexpr float kMiniWidth = 176.0f;
constexpr float kMiniHeight = 96.0f;
constexpr float kWarningSeconds = 2.0f;
constexpr float kTickerSpeed = 48.0f;            // units a second
constexpr float kBlinkPeriod = 0.5f;
constexpr float kBlinkHidden = 0.25f;
constexpr float kNeedsTextSeconds = 1.0f;
constexpr int kNameLength = 32;
// Colour numbers from here up are not looked up; StepNeeds paints them with kNeutralBar.
constexpr int kNeedColourCount = 32;             // the remap table
constexpr float kNeutralBar[4] = {0.6f, 0.6f, 0.6f, 1.0f};
constexpr int kCursorCarry = 10;
constexpr int kFocusKindPerson = 1;
constexpr int kFollowPerson = 2;
constexpr ScreenRgba kClear{0.0f, 0.0f, 0.0f, 0.0f};
// Our window body is dark: the texts written on it are light.
constexpr ScreenRgba kBodyText = kListTextDim;

// The tabs' pictures: a guest, a rating gauge, a wheel, coins, a thought
// bubble, the carried items.
constexpr uint32_t kTabPictures[kGuestTabCount] = {
    5096, // overview
    5288, // needs
    5477, // rides
    5296, // money
    5603, // thoughts
    5493, // carrying
};

// Entry i labels the bar that shows guest.needs[i], so the order must follow the record.
constexpr const char* kNeedKeys[6] = {"HUD_GUEST_HAPPINESS", "HUD_GUEST_ENERGY", "HUD_GUEST_HUNGER",
                                      "HUD_GUEST_THIRST",    "HUD_GUEST_NAUSEA", "HUD_GUEST_TOILET"};
// Indexed by the record's nauseaTolerance; RefreshNeeds cuts larger values to 3, the last entry.
constexpr const char* kToleranceKeys[4] = {"HUD_NONE", "HUD_LOW", "HUD_AVERAGE", "HUD_HIGH"};

GUIText* Text(GUIObject* parent, int layer, float x, float y, float size, const ScreenRgba& colour, int horz,
              int vert)
{
    return SpawnScreenText(layer, parent, kAnchorLeft, kAnchorTop, x, y, size, colour, horz, vert);
}

// Takes null so that the refresh methods can write to texts that could not be made without testing
// each one.
void SetText(GUIText* text, const char* value)
{
    if (text != nullptr)
        text->SetText(value);
}

// "%s:" of a key.
void LabelText(GUIText* text, const char* key)
{
    char label[kHudTextBufferSize];
    std::snprintf(label, sizeof label, "%s:", HudText(key));
    SetText(text, label);
}

// The button takes its look from the shared templates, so the caller sets the style on
// g_pHudTemplates just before calling. Gives null without templates.
GUIButtonIcon* IconButton(int layer, GUIObject* parent, int horz, int vert, const char* name, float x, float y)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    return g_pHudTemplates->CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, layer), parent, horz, vert, name,
                                             x, y);
}

bool ToggleOn(GUIButtonIcon* button)
{
    return button != nullptr && button->GetToggleState();
}
} // namespace

// ==== 1. The window ===========================================================================================

LoInfoVisitor::LoInfoVisitor(const ThingRecord& thing, int x, int y, int z, int placement) : m_Thing(thing)
{
    // The steps depend on each other. BuildFrame reads the name and the tab mask from the fetched
    // record, BuildPage hangs its objects on the frame's content, and the overview aims its
    // picture at m_aCentre, which must be set by then.
    m_fWidth = kBaseWidth;
    m_fHeight = 120.0f;
    // OwnerName turns this number into the names of the window's keyboard request and focus event,
    // by which the window later knows its own.
    SetOwnerData(static_cast<uint64_t>(thing.code));
    FetchInfo(-1);
    m_aCentre[0] = x;
    m_aCentre[1] = y;
    m_aCentre[2] = z;
    BuildFrame(placement);
    BuildPage();
    ShowTabs(m_iTab);
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->ClampWindowToScreenX(m_Parts);
    PlaceInfoWindow();
    if (g_pHudTemplates != nullptr) {
        g_pHudTemplates->ClampWindowToScreenY(m_Parts);
        g_pHudTemplates->ClampWindowOffToolbar(m_Parts);
    }
    // A guest waiting off the map to be placed is taken in hand at once.
    const PersonInfoRecord& person = m_Info.person;
    // The second fetch brings isCarried up to date, which IsInputBlocking answers from.
    if (person.offMap != 0 && person.canBePickedUp != 0 && person.isCarried == 0 && g_pGameManager != nullptr) {
        g_pGameManager->PickUpPerson(m_Thing);
        FetchInfo(-1);
    }
}

// The picture is first aimed at the point that was picked; FromPerson uses the place stored in the
// thing record.
LoInfoVisitor* LoInfoVisitor::FromPick(const PickResult& pick)
{
    return new LoInfoVisitor(FacadeThingFromPick(pick), pick.x, pick.y, pick.z, kPlaceAtTouch);
}

// Bit 0 of side asks for a place away from the last touch. On a screen 1000 wide, a touch at x =
// 300 puts the window on the right, and one at 500 or more on the left. Without that bit, or
// without a HUD manager, the window opens at the touch.
LoInfoVisitor* LoInfoVisitor::FromPerson(const ThingRecord& thing, int side)
{
    int placement = kPlaceAtTouch;
    if ((side & 1) != 0 && g_pHudManager != nullptr)
        placement = g_pHudManager->GetLastTouchPosition().x < HudScreenWidth() / 2.0f ? kPlaceRightOverBar
                                                                                        : kPlaceLeftOverBar;
    return new LoInfoVisitor(thing, thing.x, thing.y, thing.z, placement);
}

// However the window goes (its close button, the room made for another
// window, the HUD's end), a guest it carries is put back.
LoInfoVisitor::~LoInfoVisitor()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->CancelPickUpOfPerson(m_Thing);
    DestroyObjects();
}

// Overwrites m_Info whole or in part as the flags ask; callers pass -1 or the tab's number.
// Without a game manager the record keeps what it had.
void LoInfoVisitor::FetchInfo(int flags)
{
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, flags);
}

void LoInfoVisitor::BuildFrame(int placement)
{
    // m_szName feeds both the title and the keyboard's starting text, so it is filled before the
    // frame is made.
    std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.person.name);
    if (!MakeFrame(placement, kBaseWidth, kBaseHeight))
        return;
    if (GUIText* title = GUIText::Cast(m_Parts.Get(kWindowTitleText)))
        title->SetAutoScale(false, 1.0f);
    FitTitle();
    // The named object, which also gets the tool tip, is the title view for a pointer and the
    // title bar for touch.
    GUIObject* named = HudPointerInterface() ? m_Parts.Get(kWindowTitleView) : m_Parts.Get(kWindowTitleBar);
    if (named != nullptr) {
        named->SetID(kNameDragLayoutTitleName);
        named->SetHasToolTip(true);
    }
    // A tab the guest lacks (money in a park without it) leaves no gap.
    int placed = 0;
    // Each tab has one bit, kGuestTabMaskShift above its number. placed counts the tabs really
    // added: with money (3) missing, thoughts (4) gets place 3 and carrying (5) place 4, while
    // pictures and names still go by the tab's own number.
    for (int tab = 0; tab < kGuestTabCount; ++tab)
        if ((m_Info.person.tabMask >> (tab + kGuestTabMaskShift) & 1u) != 0)
            AddTab(tab, kTabPictures[tab], kNamesGuestInfoTab[tab], placed++);
}

void LoInfoVisitor::FitTitle()
{
    if (g_pHudTemplates != nullptr && m_Parts.Get(kWindowTitleText) != nullptr)
        g_pHudTemplates->FitTitleText(m_szName, m_Parts.Get(kWindowTitleText), m_fWidth);
}

// format must hold exactly one %s, which receives the owner number in hex: code 0x1A2B and
// "InfoVisitorText%s" give InfoVisitorText1A2B. The buffer is the caller's and is returned so the
// call can stand as an argument.
char* LoInfoVisitor::OwnerName(char* buffer, size_t capacity, const char* format) const
{
    char owner[24];
    std::snprintf(owner, sizeof owner, "%" PRIX64, GetOwnerData());
    std::snprintf(buffer, capacity, format, owner);
    return buffer;
}

// Puts an object on the list that ClearPage and DestroyObjects destroy and OwnsObject searches.
// Null is dropped, so the result of a failed spawn can be passed straight in. Things hung on a
// listed object, such as the ticker on its band or the ride rows in their list, are not listed
// themselves.
void LoInfoVisitor::Own(GUIObject* object)
{
    if (object != nullptr)
        m_PageObjects.push_back(object);
}

// A page change puts a carried guest back.
void LoInfoVisitor::ClearPage()
{
    // Fetching after the cancel matters because the next page is built on this record, and
    // IsInputBlocking would otherwise go on answering true.
    if (m_Info.person.canBePickedUp != 0 && m_Info.person.isCarried != 0 && g_pGameManager != nullptr) {
        g_pGameManager->CancelPersonPickUp();
        FetchInfo(-1);
    }
    for (GUIObject*& object : m_PageObjects)
        DestroyScreenObject(object);
    m_PageObjects.clear();
    m_apRideRows.clear();
    m_RideIndices.clear();
    // Nulls the page's pointers, which now lead to destroyed objects. Update, HitTestMiniView and
    // OnScrollWheel test them to learn what the current page has.
    m_Page = Page{};
}

// Expects an empty page: the build methods overwrite the pointers in m_Page without destroying
// what they led to. An unknown tab leaves the page empty and writes to the log.
void LoInfoVisitor::BuildPage()
{
    m_fNeedsTimer = 0.0f;
    m_bDropTarget = false;
    m_iSelectedRide = -1;
    switch (m_iTab) {
    case kGuestTabOverview: BuildOverview(); break;
    case kGuestTabNeeds: BuildNeeds(); break;
    case kGuestTabRides: BuildRides(); break;
    case kGuestTabMoney: BuildMoney(); break;
    case kGuestTabThoughts: BuildThoughts(); break;
    case kGuestTabCarrying: BuildCarrying(); break;
    default: DebugLog("LoInfoVisitor Error : Unknown tab"); break;
    }
}

// m_iTab is set first because ShowTabs and BuildPage go by it. ClearPage must come before
// BuildPage, or it would destroy the objects just made.
void LoInfoVisitor::ChangeTab(int tab)
{
    m_iTab = tab;
    ShowTabs(m_iTab);
    ClearPage();
    BuildPage();
}

// Does not compare with the open tab, so asking for that one builds its page anew. The other two
// arguments have no use here.
void LoInfoVisitor::SetTab(int tab, int, int)
{
    ChangeTab(tab);
}

// The message is the one a command left in m_Info. Callers show it before their next FetchInfo,
// which may overwrite it.
void LoInfoVisitor::ShowResultWarning()
{
    if (m_Info.person.message[0] != '\0' && g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(m_Info.person.message, kWarningSeconds);
}

// Page objects go before the frame, because they hang on the frame's content. Unlike ClearPage it
// leaves a carried guest alone; the destructor has dealt with that before calling.
void LoInfoVisitor::DestroyObjects()
{
    for (GUIObject*& object : m_PageObjects)
        DestroyScreenObject(object);
    m_PageObjects.clear();
    m_apRideRows.clear();
    m_Page = Page{};
    DestroyFrame();
}

bool LoInfoVisitor::Update(float dt)
{
    // Once the base reports the window closed, nothing of it is touched any more in this frame.
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    GUIObject* root = GetRootObject();
    // The list's content is put on the root's layer again each frame, so the rows stay with the
    // window when it is raised or covered.
    if (root != nullptr && m_Page.rideList != nullptr && g_pEngine != nullptr)
        g_pEngine->MoveGUIObjectToLayer(m_Page.rideList->GetContentView(), HudGetLayer(root));
    // Runs on all tabs and keeps the value below half a second: 0.45 + 0.1 wraps to 0.05. Only the
    // needs page reads it.
    m_fBlink = std::fmod(m_fBlink + dt, kBlinkPeriod);
    if (IsActive()) {
        if (m_iTab == kGuestTabOverview)
            StepOverview(dt);
        else if (m_iTab == kGuestTabNeeds)
            StepNeeds(dt);
    }
    return closed;
}

void LoInfoVisitor::Refresh()
{
    // Record and title are brought up to date even while the window is not active; only the page's
    // contents wait for that.
    FetchInfo(-1);
    if (IsActive()) {
        switch (m_iTab) {
        case kGuestTabOverview: RefreshOverview(); break;
        case kGuestTabNeeds: RefreshNeeds(); break;
        case kGuestTabMoney: RefreshMoney(); break;
        case kGuestTabThoughts: RefreshThoughts(); break;
        case kGuestTabCarrying: RefreshCarrying(); break;
        default: break;   // the rides page keeps the rows it was built with
        }
    }
    std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.person.name);
    FitTitle();
}

// The move, locate and tracking buttons lie over the picture, so a point on one of them does not
// count as a hit on it.
bool LoInfoVisitor::HitTestMiniView(const Vector2& point)
{
    if (m_Page.miniView == nullptr)
        return false;
    return IsDrawnAndHit(m_Page.miniView, point) && !IsDrawnAndHit(m_Page.move, point) &&
           !IsDrawnAndHit(m_Page.locate, point) && !IsDrawnAndHit(m_Page.tracking, point);
}

GUIObject* LoInfoVisitor::GetMiniView()
{
    return m_Page.miniView;
}

// The scrolling content on the rides page, null on the others.
GUIObject* LoInfoVisitor::GetFocusObject()
{
    return m_Page.rideList != nullptr ? m_Page.rideList->GetContentView() : nullptr;
}

bool LoInfoVisitor::OwnsObject(GUIObject* object)
{
    if (object == nullptr)
        return false;
    if (OwnsFrameObject(object))
        return true;
    return std::find(m_PageObjects.begin(), m_PageObjects.end(), object) != m_PageObjects.end();
}

// Answers from the last fetched record and not from the game, so MovePressed, OnTouchEnded and
// ClearPage fetch again after they pick up, drop or cancel.
bool LoInfoVisitor::IsInputBlocking()
{
    return m_Info.person.isCarried != 0;
}

void LoInfoVisitor::OnScreenResized()
{
    // The base goes first so that the sizes below use the window's width and height as it leaves
    // them. The margin of 4 is the one the page was built with: 180 - 4 = 176, kMiniWidth.
    InfoTabWindow::OnScreenResized();
    if (m_iTab != kGuestTabOverview)
        return;
    if (m_Page.statusBand != nullptr)
        m_Page.statusBand->SetSize(m_fWidth - 4.0f, 20.0f);
    if (m_Page.miniView != nullptr) {
        m_Page.miniView->SetSize(m_fWidth - 4.0f, m_fHeight - 4.0f);
        m_Page.miniView->Resize();
    }
    if (m_Page.border != nullptr)
        m_Page.border->SetSize(m_fWidth - 4.0f, m_fHeight - 4.0f);
}

// The old draw view number no longer holds. Both the picture and the game are told -1, and the new
// view is made by StepOverview on a later frame through m_bMiniSetupPending. Pages without a
// picture have nothing to do.
void LoInfoVisitor::OnViewportsReset()
{
    if (m_Page.miniView == nullptr)
        return;
    m_Page.miniView->SetDrawView(-1);
    if (g_pGameManager != nullptr)
        g_pGameManager->ApplyPersonInfoChange(m_Thing, &m_Info, kPersonSettingView, -1);
    m_bMiniSetupPending = true;
}

// First half of a tap. OnTouchEnded acts only if this flag is still set; a drag in between clears
// it.
void LoInfoVisitor::OnTouchBegan(int, const Vector2&)
{
    if (m_iTab == kGuestTabOverview)
        m_bTouchBegan = true;
}

// Movement within the drag distance still counts as a tap. Beyond it, the touch neither renames
// nor drops: pulling the window by its title must not open the keyboard.
void LoInfoVisitor::OnTouchMoved(int, const Vector2& from, const Vector2& to)
{
    if (g_pHudManager == nullptr || !g_pHudManager->IsDragDistanceExceeded(from, to))
        return;
    m_bRenameArmed = false;
    if (m_iTab == kGuestTabOverview)
        m_bTouchBegan = false;
}

void LoInfoVisitor::OnTouchEnded(int, const Vector2& position)
{
    // Lifting away from the title gives up a rename begun by pressing it.
    if (!IsDrawnAndHit(m_Parts.Get(kWindowTitleView), position))
        m_bRenameArmed = false;
    if (m_iTab != kGuestTabOverview)
        return;
    // The flag is cleared before the early returns, so a touch that ends over a window cannot
    // count towards the next tap.
    const bool began = m_bTouchBegan;
    m_bTouchBegan = false;
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    // Taps over a window are left to its own controls; what remains concerns the park, and only
    // while a guest can be carried.
    if (!began || layouts == nullptr || layouts->IsPointOverLayout(position) || !CanCarry() ||
        g_pGameManager == nullptr)
        return;
    // A tap on the park: the touch interface chooses the place (the move
    // button puts the guest there); a click of the pointer puts them down.
    if (!HudPointerInterface()) {
        // The casts drop the fraction, so the game gets whole pixels: 100.7 becomes 100.
        g_pGameManager->DropPersonAtScreenPoint(static_cast<float>(static_cast<int>(position.x)),
                                                static_cast<float>(static_cast<int>(position.y)));
        m_bDropTarget = true;
    } else if (m_bDropTarget) {
        // With a pointer the place was already chosen by StepOverview, which moves the guest under
        // it and sets m_bDropTarget. If that has not happened yet, there is no place to commit and
        // the click cancels.
        CommitDrop();
    } else {
        g_pGameManager->CancelPersonPickUp();
    }
    FetchInfo(-1);
}

// Only the rides page has a list; elsewhere the pointer is null and the wheel does nothing.
void LoInfoVisitor::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_Page.rideList != nullptr)
        g_pHudTemplates->ScrollListOnWheelY(m_Page.rideList, dx, dy, 1.0f);
}

// The page's controls are served first, then the title, then the frame's tabs and close button.
// OverviewEvent, RidesEvent and LocatePressed use g_pHudManager without a test and rely on the one
// made here.
void LoInfoVisitor::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    if (m_iTab == kGuestTabOverview)
        OverviewEvent(object, eventType);
    else if (m_iTab == kGuestTabRides)
        RidesEvent(object, eventType);
    // If serving the page has closed the window, the frame must not be handled as well.
    if (IsClosed())
        return;
    GUIObject* titleBar = m_Parts.Get(kWindowTitleBar);
    // A rename takes a press and a release on the title bar with no drag between them; the press
    // arms it, and OnTouchMoved or OnTouchEnded can disarm it.
    if (object == titleBar && eventType == kGUIEventPressed) {
        m_bRenameArmed = true;
    } else if (object == titleBar && eventType == kGUIEventReleased && m_bRenameArmed) {
        g_pHudManager->PlayButtonReleaseSound();
        char name[48];
        // OnTextEntered compares against the same name to tell that the typed text is meant for
        // this window.
        g_pHudManager->ShowKeyboard(OwnerName(name, sizeof name, "InfoVisitorText%s"), m_szName, kNameLength);
        m_bFocus = false;
    }
    const InfoFrameEvent asked = FrameEvent(object, eventType, m_iTab);
    // The guest is put back while the window still stands; the destructor repeats the call for the
    // other ways of closing.
    if (asked.action == InfoFrameAction::Close) {
        if (g_pGameManager != nullptr)
            g_pGameManager->CancelPickUpOfPerson(m_Thing);
        CloseByButton();
    } else if (asked.action == InfoFrameAction::Tab && asked.tab != m_iTab) {
        g_pHudManager->PlayButtonReleaseSound();
        ChangeTab(asked.tab);
    } else if (asked.action == InfoFrameAction::Tab) {
        ShowTabs(m_iTab);   // the current tab stays selected
    }
}

void LoInfoVisitor::OnTextEntered(int type, const char* name, const char* text)
{
    char own[48];
    if (type == kLayoutEventTextEntered && name != nullptr &&
        std::strcmp(name, OwnerName(own, sizeof own, "InfoVisitorText%s")) == 0) {
        // The order is fixed: the rename leaves its message in m_Info, the warning shows it, and
        // only then does a fetch replace the record. The title takes the name the record now
        // holds, not the typed one, so a refused rename shows as refused. Null text counts as
        // empty.
        if (g_pGameManager != nullptr)
            g_pGameManager->RenamePerson(m_Thing, &m_Info, 1, text != nullptr ? text : "");
        ShowResultWarning();
        FetchInfo(-1);
        std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.person.name);
        FitTitle();
    } else if (type == kLayoutEventSubjectGone) {
        if (g_pGameManager != nullptr)
            g_pGameManager->CancelPickUpOfPerson(m_Thing);
    } else if (type == kLayoutEventFocus && name != nullptr &&
               std::strcmp(name, OwnerName(own, sizeof own, "InfoFocusPressed%s")) != 0) {
        // LocatePressed sends this event under its own window's name, so the sender keeps its mark
        // while the other guest windows drop theirs.
        m_bFocus = false;   // another window took the main view
    }
}

// ==== 2. Overview ===============================================================================================

void LoInfoVisitor::BuildOverview()
{
    m_bFocus = false;
    FetchInfo(m_iTab);
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    GUIObject* content = m_Parts.Get(kWindowContent);
    style.Reset();
    style.SetActionIconButtonStyle();
    m_fWidth = kBaseWidth;

    // SetUpMiniView runs a few lines below, so a set-up still pending from a viewport reset would
    // only repeat it.
    m_bMiniSetupPending = false;
    m_Page.miniView = GUIMiniView::Cast(SpawnScreenObject(kGUITypeMiniView, m_iLayer));
    if (GUIMiniView* mini = m_Page.miniView) {
        Own(mini);
        mini->SetCanCollide(true);
        mini->SetParent(content);
        mini->SetHorzAnchor(kAnchorHorzCenter);
        mini->SetVertAnchor(kAnchorVertCenter);
        mini->SetSize(kMiniWidth, kMiniHeight);
        mini->SetPositionXY(0.0f, 0.0f);
        mini->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        SetUpMiniView();
        // The picture starts inactive; RefreshOverview turns it on if the guest is on the map.
        mini->SetActive(false);
    }
    style.Reset();
    style.ResetFrameStyle();
    style.SetFrameCornerSize(16.0f, 16.0f);
    style.SetFrameImage(193);
    style.SetFrameColor(1.0f, 1.0f, 1.0f, 0.0f);
    // The border lies over the picture at the same size, so it must not collide, or it would take
    // the presses meant for the picture.
    m_Page.border = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content, kAnchorHorzCenter,
                                          kAnchorVertCenter, nullptr, 0.0f, 0.0f, kMiniWidth, kMiniHeight);
    if (m_Page.border != nullptr) {
        Own(m_Page.border);
        m_Page.border->SetCanCollide(false);
    }

    // The band is the ticker's window: StepTicker slides the text along inside it and the scissor
    // cuts off what sticks out.
    m_Page.tickerBand = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 84.0f, -14.0f, m_fWidth - 24.0f,
                                        20.0f, kClear, false);
    Own(m_Page.tickerBand);
    if (m_Page.tickerBand != nullptr)
        m_Page.tickerBand->SetCanScissor(true);
    m_Page.ticker = SpawnScreenText(m_iLayer, m_Page.tickerBand, kAnchorLeft, kAnchorVertCenter, 0.0f, 0.0f, 0.6f,
                                    kListTextLight, kTextLeft, kTextVertCenter, true);

    style.Reset();
    style.SetActionIconButtonStyle();
    style.SetIconButtonImages(74, 74, 74, 74, 1, 2, 124, 124);
    m_Page.tracking = IconButton(m_iLayer, content, kAnchorRight, kAnchorTop, kNameGuestInfoTracking, -14.0f, -14.0f);
    Own(m_Page.tracking);
    if (m_Page.tracking != nullptr)
        m_Page.tracking->SetCanToggle(true);

    m_Page.statusBand = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom, 0.0f, 14.0f, kMiniWidth,
                                        20.0f, kStatusStripShade, false);
    Own(m_Page.statusBand);
    m_Page.status = SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom, 0.0f, 14.0f, 0.6f,
                                    kListTextDim, kTextHorzCenter, kTextVertCenter);
    Own(m_Page.status);
    // The status line answers presses too: OverviewEvent treats it just like focusArea.
    if (m_Page.status != nullptr)
        m_Page.status->SetCanCollide(true);

    style.Reset();
    style.SetActionIconButtonStyle();
    style.SetIconButtonImages(73, 73, 73, 73, 3, 4, 125, 125);
    m_Page.move = IconButton(m_iLayer, content, kAnchorLeft, kAnchorBottom, kNameInfoMovePerson, 14.0f, 14.0f);
    Own(m_Page.move);
    if (m_Page.move != nullptr)
        m_Page.move->SetCanToggle(true);

    style.Reset();
    style.SetLocateButtonStyle();
    m_Page.locate = IconButton(m_iLayer, content, kAnchorRight, kAnchorBottom, kNameInfoLocate, -14.0f, 14.0f);
    Own(m_Page.locate);

    m_Page.focusArea = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 16.0f, -16.0f, 24.0f, 24.0f, kClear,
                                       true);
    Own(m_Page.focusArea);
    m_Page.focusIcon = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 14.0f, -14.0f, 20.0f, 20.0f,
                                       ScreenRgba{0.75f, 1.0f, 0.25f, 1.0f}, false, 209);
    Own(m_Page.focusIcon);
    // m_bMiniFocus is not reset by a page change, so the icon must be set from it when the page is
    // built again.
    ShowScreenObject(m_Page.focusIcon, m_bMiniFocus);

    RefreshOverview();
    SetContentWidth(kBaseWidth);
    SetContentHeight(100.0f);
}

// Opens a view on the map at m_aCentre and tells the game its number, which is the same setting
// OnViewportsReset sends as -1. Later refreshes centre it on the guest, so the point matters only
// at the start.
void LoInfoVisitor::SetUpMiniView()
{
    if (m_Page.miniView == nullptr)
        return;
    m_Page.miniView->Setup(m_aCentre[0], m_aCentre[1], m_aCentre[2], 0);
    m_iDrawView = m_Page.miniView->GetDrawView();
    if (g_pGameManager != nullptr) {
        g_pGameManager->ResetViewportZoom(m_iDrawView);
        g_pGameManager->ApplyPersonInfoChange(m_Thing, &m_Info, kPersonSettingView, m_iDrawView);
    }
}

// Does its own fetch, so callers need not. StepOverview runs it on each active frame, which is
// what keeps the picture on a walking guest.
void LoInfoVisitor::RefreshOverview()
{
    FetchInfo(-1);
    const PersonInfoRecord& person = m_Info.person;
    if (m_Page.status != nullptr) {
        // FitTextToWidth works on a writable buffer, and the record is const here, so it gets a
        // copy of the same size. On a window 180 wide the text has 130 units.
        char status[sizeof person.status];
        std::snprintf(status, sizeof status, "%s", person.status);
        m_Page.status->SetText(status);
        FitTextToWidth(status, sizeof status, m_Page.status, m_fWidth - 50.0f, 0.6f, 0.6f);
    }
    // The toggle is inverted: it is on while the guest is not tracked. OverviewEvent turns it
    // round again when it sends the command.
    if (m_Page.tracking != nullptr)
        m_Page.tracking->SetToggleState(person.tracked == 0);
    if (m_Page.miniView != nullptr) {
        // A guest off the map has no place to show, so the picture is switched off and not aimed.
        const bool onMap = person.offMap == 0;
        m_Page.miniView->SetActive(onMap);
        if (onMap && g_pGameManager != nullptr)
            g_pGameManager->FocusViewportOnObject(m_Page.miniView->GetDrawView(), m_Thing, 0, 0);
    }
    if (m_Page.move != nullptr) {
        // While the button is held its look belongs to the press; setting the state now would
        // change it under the finger. The move button is inverted like tracking: on means not
        // carried.
        if (!m_Page.move->IsHeld())
            m_Page.move->SetToggleState(person.isCarried == 0);
        m_Page.move->SetEnabled(person.canBePickedUp != 0);
    }
}

void LoInfoVisitor::StepOverview(float dt)
{
    // Has to come first: the steps below ask the picture for its draw view, which is -1 until the
    // set-up has run.
    if (m_bMiniSetupPending) {
        SetUpMiniView();
        m_bMiniSetupPending = false;
    }
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    if (m_bMiniFocus && m_Page.miniView != nullptr && layouts != nullptr &&
        m_Page.miniView->GetDrawView() != layouts->GetTopMiniViewDrawView()) {
        m_bMiniFocus = false;   // a window higher up took the mark
        ShowScreenObject(m_Page.focusIcon, false);
    }
    RefreshOverview();
    StepTicker(dt);
    ShowLocateLook();
    // With a pointer the carried guest follows it frame by frame. Over a window nothing is sent,
    // so the last place in the park stands. m_bDropTarget lets the next click in OnTouchEnded put
    // the guest down there.
    if (HudPointerInterface() && CanCarry() && layouts != nullptr && g_pEngine != nullptr && g_pGameManager != nullptr) {
        const Vector2 pointer = g_pEngine->GetPointerPosition();
        if (!layouts->IsPointOverLayout(pointer)) {
            g_pGameManager->DropPersonAtScreenPoint(static_cast<float>(static_cast<int>(pointer.x)),
                                                    static_cast<float>(static_cast<int>(pointer.y)));
            m_bDropTarget = true;
            g_pHudManager->SetCursor(kCursorCarry);
        }
    }
}

// A thought just had runs once across the top of the picture; the record
// says "just had" while it is fresh, so the window runs it on the first
// frame that says so and not again until the record has said otherwise.
void LoInfoVisitor::StepTicker(float dt)
{
    GUIText* ticker = m_Page.ticker;
    if (ticker == nullptr)
        return;
    const PersonGuestPart& guest = m_Info.person.guest;
    // The band is m_fWidth - 24 = 156 wide, so a start at 180 - 4 = 176 lies past its right edge
    // and the text slides in from out of sight.
    const float start = m_fWidth - 4.0f;
    // The range test also guards the index into guest.thoughts below. Without a fresh thought the
    // seen mark falls, which allows the next one to run; a run already under way goes on to its
    // end.
    if (guest.newestThought == kGuestNoThought || guest.newestThought >= kGuestThoughtSlots) {
        m_bThoughtSeen = false;
    } else if (!m_bThoughtSeen) {
        m_bThoughtSeen = true;
        m_bTickerRunning = true;
        m_fTickerX = start;
        ticker->SetText(guest.thoughts[guest.newestThought]);
        // The text has just changed, so its layout is renewed before the width is measured; an old
        // width would end the run too early or too late.
        ticker->Invalidate(true);
        m_fTickerWidth = ObjectSizeUnits(ticker).x;
        ticker->SetPositionXY(m_fTickerX, 0.0f);
    }
    if (m_bTickerRunning) {
        ShowScreenObject(ticker, true);
        // The text stands still while the game is paused. At 48 units a second, a text 100 wide
        // has to go from 176 to -100, 276 units, and takes 5.75 seconds.
        if (g_pGameManager == nullptr || !g_pGameManager->IsGamePaused())
            m_fTickerX -= kTickerSpeed * dt;
        ticker->SetPositionXY(m_fTickerX, 0.0f);
        if (m_fTickerX < -m_fTickerWidth)
            m_bTickerRunning = false;
    }
    // Also runs in the frame that ended the slide, and parks the empty, hidden text at the start
    // for the next thought.
    if (!m_bTickerRunning) {
        m_fTickerX = start;
        ticker->SetPositionXY(m_fTickerX, 0.0f);
        ShowScreenObject(ticker, false);
        ticker->SetText("");
    }
}

// Paints the locate button by whom the main view follows. It leaves a held button alone, so the
// pressed look is not painted over.
void LoInfoVisitor::ShowLocateLook()
{
    GUIButtonIcon* locate = m_Page.locate;
    if (locate == nullptr || locate->IsHeld() || g_pGameManager == nullptr)
        return;
    const ViewportTargetInfo* target = g_pGameManager->GetViewportTargetInfo(0, false);
    const bool followed = target != nullptr && target->followed == m_Thing.code;
    // The main view may turn to something else without this window hearing of it, so the mark is
    // checked here. It is only ever taken away in this method; LocatePressed sets it.
    if (!followed)
        m_bFocus = false;
    static constexpr float kIcon[4] = {0.95f, 0.9f, 0.85f, 1.0f};
    static constexpr float kLabel[4] = {0.75f, 0.7f, 0.65f, 1.0f};
    static constexpr float kBack[4] = {0.75f, 0.7f, 0.65f, 1.0f};
    locate->SetStateLook(kButtonNormal, ScreenSet(kHudSetUI), 60, false, kIcon, kLabel, nullptr, ScreenSet(kHudSetUI),
                         followed ? 125 : 3, false, kBack);
    locate->ShowState(kButtonNormal);
}

// Ends a carry if the game accepts the place. If it does not, its reason is shown and the guest is
// not cancelled, so another place can be tried.
void LoInfoVisitor::CommitDrop()
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    const CarriedPersonStatus* status = g_pGameManager->GetCarriedPersonStatus();
    if (status != nullptr && status->placed != 0)
        g_pHudManager->CloseToolPanelsAndUnpause();
    else if (status != nullptr)
        g_pHudManager->ShowWarning(status->text, kWarningSeconds);
}

// Picks the guest up, or ends the carry. On touch, with a place already tapped, the button puts
// the guest down; without one it cancels. With a pointer it always cancels, since there the click
// in the park does the putting down.
void LoInfoVisitor::MovePressed()
{
    if (m_Info.person.canBePickedUp == 0 || g_pGameManager == nullptr)
        return;
    if (m_Info.person.isCarried == 0) {
        g_pGameManager->PickUpPerson(m_Thing);
        // A place chosen during an earlier carry must not count for this one.
        m_bDropTarget = false;
    } else if (HudPointerInterface() || !m_bDropTarget) {
        g_pGameManager->CancelPersonPickUp();
    } else {
        CommitDrop();
    }
    FetchInfo(-1);
}

void LoInfoVisitor::LocatePressed()
{
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    if (layouts != nullptr)
        if (HudLayout* bar = layouts->FindType(kLayoutMain01))
            bar->SetTab(0, 0, 0);
    g_pHudManager->PlayButtonReleaseSound();
    if (g_pGameManager != nullptr)
        g_pGameManager->ClearSecondViewportTarget(0);
    // The button works as a switch: a second press while this window holds the focus lets the main
    // view go, otherwise the view starts to follow the guest.
    if (m_bFocus) {
        g_pHudManager->ClearFocus();
        m_bFocus = false;
    } else {
        if (g_pGameManager != nullptr)
            g_pGameManager->FollowTarget(0, m_Thing.code, kFollowPerson);
        m_bFocus = true;
        g_pHudManager->SetFocusTarget(kFocusKindPerson, m_Info.person.guest.personIndex,
                                      static_cast<uint64_t>(m_Thing.code));
    }
    // Sent when focus is dropped as well as when it is taken, under a name holding this guest's
    // code.
    if (g_pHudEventManager != nullptr) {
        char name[48];
        g_pHudEventManager->PushLayoutEvent(kLayoutEventFocus, OwnerName(name, sizeof name, "InfoFocusPressed%s"), "");
    }
}

void LoInfoVisitor::OverviewEvent(GUIObject* object, int eventType)
{
    // Only the press sound depends on this list. The picture is not in it, so pressing the picture
    // is silent, though its release is handled below.
    const bool control = object == m_Page.move || object == m_Page.locate || object == m_Page.tracking ||
                         object == m_Page.status || object == m_Page.focusArea;
    if (eventType == kGUIEventPressed) {
        if (control)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    // A release on the picture opens the window of whatever lies under the touch, looked up
    // through the picture's own view and not the main one.
    if (object == m_Page.miniView) {
        if (m_Page.miniView->IsActive() && layouts != nullptr && !layouts->GetWindowInputBlocked())
            g_pHudManager->OpenInfoWindowAtPoint(g_pHudManager->GetLastTouchPosition(),
                                                 m_Page.miniView->GetDrawView());
    } else if (object == m_Page.move) {
        g_pHudManager->PlayButtonReleaseSound();
        MovePressed();
    } else if (object == m_Page.locate) {
        LocatePressed();
        // Returns at once because LocatePressed has just set m_bFocus itself; the line at the end
        // would undo it.
        return;
    } else if (object == m_Page.tracking) {
        g_pHudManager->PlayButtonReleaseSound();
        // The toggle is on for an untracked guest, so on sends 0 and off sends 1. The warning is
        // shown before RefreshOverview, whose fetch may overwrite the message.
        if (g_pGameManager != nullptr)
            g_pGameManager->ApplyPersonInfoCommand(m_Thing, &m_Info, kPersonCommandTracking,
                                                   ToggleOn(m_Page.tracking) ? 0 : 1);
        ShowResultWarning();
        RefreshOverview();
    } else if (object == m_Page.status || object == m_Page.focusArea) {
        g_pHudManager->PlayButtonReleaseSound();
        // The flag changes before UpdateFollowedEntity, so the layouts are asked to look again
        // when the new state already holds.
        m_bMiniFocus = !m_bMiniFocus;
        ShowScreenObject(m_Page.focusIcon, m_bMiniFocus);
        if (layouts != nullptr)
            layouts->UpdateFollowedEntity();
    } else {
        return;
    }
    m_bFocus = false;
}

// ==== 3. Needs and money ===========================================================================================

void LoInfoVisitor::BuildNeeds()
{
    FetchInfo(m_iTab);
    if (g_pEngine == nullptr || g_pHudTemplates == nullptr)
        return;
    GUIObject* content = m_Parts.Get(kWindowContent);
    m_fWidth = kBaseWidth;
    // The bars take half the width, 90. Their position is -4 - 45 = -49 from the right edge, which
    // leaves a margin of 4.
    const float barWidth = m_fWidth / 2.0f;
    const float barX = -4.0f - barWidth / 2.0f;
    for (int i = 0; i < kGuestNeedCount; ++i) {
        const float y = -8.0f - 12.0f * static_cast<float>(i);
        // Two bars share one place: first a full dark back that never changes, then the one whose
        // length and colour StepNeeds sets. If one cannot be made, the other still is.
        for (int layer = 0; layer < 2; ++layer) {
            GUILoadingBar* bar = GUILoadingBar::Cast(SpawnScreenObject(kGUITypeLoadingBar, m_iLayer));
            if (bar == nullptr)
                continue;
            Own(bar);
            bar->SetParent(content);
            bar->SetHorzAnchor(kAnchorRight);
            bar->SetVertAnchor(kAnchorTop);
            bar->SetPositionXY(barX, y);
            bar->SetSize(barWidth, 6.0f);
            bar->SetSegmentTexture(ScreenSet(kHudSetUI), 30, 31, 32);
            if (layer == 0) {
                bar->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.35f);
                bar->SetBarCoef(1.0f);
                static constexpr float kBack[4] = {0.0f, 0.0f, 0.0f, 0.35f};
                bar->SetSegmentColor(kBack);
                m_Page.needBacks[i] = bar;
            } else {
                bar->SetColourRGBA(0.25f, 0.25f, 0.25f, 0.0f);
                m_Page.needBars[i] = bar;
            }
        }
        m_Page.needLabels[i] = Text(content, m_iLayer, 4.0f, y, 0.65f, kListTextLight, kTextLeft, kTextVertCenter);
        Own(m_Page.needLabels[i]);
        if (m_Page.needLabels[i] != nullptr) {
            // What the bars leave free: 180 - 90 - 8 = 82. Longer labels are scaled down.
            m_Page.needLabels[i]->SetMaxWidth(m_fWidth - barWidth - 8.0f, true);
            m_Page.needLabels[i]->SetAutoScale(true, 0.2f);
        }
        LabelText(m_Page.needLabels[i], kNeedKeys[i]);
    }
    constexpr const char* kRowKeys[3] = {"HUD_GUEST_TIME_IN_PARK", "HUD_GUEST_PREFERRED_RIDE_INTENSITY",
                                         "HUD_GUEST_NAUSEA_TOLERANCE"};
    constexpr float kRowY[3] = {-80.0f, -94.0f, -106.0f};
    for (int row = 0; row < 3; ++row) {
        char label[kHudTextBufferSize];
        std::snprintf(label, sizeof label, "%s:", HudText(kRowKeys[row]));
        g_pHudTemplates->CreateLabelWithValue(m_Page.needsRows[row], m_iLayer, content, label, 4.0f, kRowY[row],
                                              m_fWidth - 8.0f, 0.65f);
        Own(m_Page.needsRows[row][0]);
        if (m_Page.needsRows[row][1] != nullptr)
            m_Page.needsRows[row][1]->SetTextColor(kBodyText.Data());
    }
    RefreshNeeds();
    SetContentWidth(kBaseWidth);
    SetContentHeight(114.0f);
    // Gives the bars their fill and colour at once, not on the next frame. A step of 0 leaves the
    // timer where it is.
    StepNeeds(0.0f);
}

void LoInfoVisitor::RefreshNeeds()
{
    const PersonGuestPart& guest = m_Info.person.guest;
    char text[kHudTextBufferSize * 2];
    // timeInPark is in minutes: 125 gives 2 hours 5 mins, 61 gives 1 hour 1 min, and 45 leaves the
    // hours out.
    const int hours = guest.timeInPark / 60;
    const int minutes = guest.timeInPark % 60;
    // Copied so that the line below does not hold two results of HudText at the same time.
    char minuteWord[kHudTextBufferSize];
    std::snprintf(minuteWord, sizeof minuteWord, "%s", HudText(minutes == 1 ? "HUD_MIN" : "HUD_MINS"));
    if (hours > 0)
        std::snprintf(text, sizeof text, "%d %s %d %s", hours, HudText(hours == 1 ? "HUD_HOUR" : "HUD_HOURS"),
                      minutes, minuteWord);
    else
        std::snprintf(text, sizeof text, "%d %s", minutes, minuteWord);
    SetText(m_Page.needsRows[0][1], text);

    // 0 and 15 are read as open ends: 0 and 7 give "< 7", 5 and 15 give "> 5", and 4 and 9 show
    // both numbers. The lower end is tested first, so 0 and 15 give "< 15".
    const int low = guest.intensityMin;
    const int high = guest.intensityMax;
    if (low == 0)
        std::snprintf(text, sizeof text, "< %d", high);
    else if (high == 15)
        std::snprintf(text, sizeof text, "> %d", low);
    else
        std::snprintf(text, sizeof text, "%d %s %d", low, HudText("HUD_GUEST_TO"), high);
    SetText(m_Page.needsRows[1][1], text);
    SetText(m_Page.needsRows[2][1], HudText(kToleranceKeys[std::min<int>(guest.nauseaTolerance, 3)]));
}

// The bars follow the record every frame; a warning bar is hidden a quarter
// second of every half second.
void LoInfoVisitor::StepNeeds(float dt)
{
    // This method fetches a new record about once a second; in between, the loop works on the same
    // needs and only the blinking moves.
    m_fNeedsTimer += dt;
    if (m_fNeedsTimer > kNeedsTextSeconds) {
        m_fNeedsTimer = 0.0f;
        FetchInfo(-1);
        RefreshNeeds();
    }
    for (int i = 0; i < kGuestNeedCount; ++i) {
        GUILoadingBar* bar = m_Page.needBars[i];
        if (bar == nullptr)
            continue;
        // One word packs a need: its fill, a 7-bit colour number and a warning bit. The division
        // makes 255 a full bar and 51 a fifth of one.
        const uint16_t word = m_Info.person.guest.needs[i];
        bar->SetBarCoef(static_cast<float>(word & kGuestNeedFill) / 255.0f);
        const int colour = (word >> kGuestNeedColourShift) & 0x7F;
        float rgba[4];
        if (colour < kNeedColourCount)
            GetRemapColourRgba(colour, rgba);
        else
            std::copy(std::begin(kNeutralBar), std::end(kNeutralBar), rgba);
        // Blinking works on the alpha alone, so the dark back stays visible while the bar is out.
        rgba[3] = (word & kGuestNeedWarning) != 0 && m_fBlink < kBlinkHidden ? 0.0f : 1.0f;
        bar->SetSegmentColor(rgba);
    }
}

// Lays out two label and value rows and five plain lines. All sums are written by RefreshMoney,
// which runs at the end and again on each refresh while this page is open.
void LoInfoVisitor::BuildMoney()
{
    FetchInfo(m_iTab);
    if (g_pEngine == nullptr || g_pHudTemplates == nullptr)
        return;
    GUIObject* content = m_Parts.Get(kWindowContent);
    m_fWidth = kBaseWidth;
    constexpr const char* kKeys[2] = {"HUD_GUEST_CASH_IN_POCKET", "HUD_GUEST_CASH_SPENT"};
    for (int row = 0; row < 2; ++row) {
        char label[kHudTextBufferSize];
        std::snprintf(label, sizeof label, "%s:", HudText(kKeys[row]));
        g_pHudTemplates->CreateLabelWithValue(m_Page.moneyRows[row], m_iLayer, content, label, 4.0f,
                                              -8.0f - 12.0f * static_cast<float>(row), m_fWidth - 8.0f, 0.65f);
        Own(m_Page.moneyRows[row][0]);
        if (m_Page.moneyRows[row][1] != nullptr)
            m_Page.moneyRows[row][1]->SetTextColor(kBodyText.Data());
    }
    for (int i = 0; i < 5; ++i) {
        GUIText* text = Text(content, m_iLayer, 10.0f, -34.0f - 12.0f * static_cast<float>(i), 0.65f, kBodyText, kTextLeft,
                             kTextVertCenter);
        m_Page.moneyTexts[i] = text;
        Own(text);
        if (text != nullptr) {
            text->SetMaxWidth(166.0f, true);
            text->SetAutoScale(true, 0.2f);
        }
    }
    RefreshMoney();
    SetContentWidth(kBaseWidth);
    SetContentHeight(90.0f);
}

void LoInfoVisitor::RefreshMoney()
{
    const PersonGuestPart& guest = m_Info.person.guest;
    // One buffer serves all the sums, so each line must be written before the next amount is
    // formatted.
    char amount[64];
    FormatMoney(amount, sizeof amount, guest.cashInPocket);
    SetText(m_Page.moneyRows[0][1], amount);
    FormatMoney(amount, sizeof amount, guest.cashSpent);
    SetText(m_Page.moneyRows[1][1], amount);
    char text[kHudTextBufferSize * 3];
    FormatMoney(amount, sizeof amount, guest.paidToEnter);
    std::snprintf(text, sizeof text, "%s %s", amount, HudText("HUD_GUEST_PAID_TO_ENTER_PARK"));
    SetText(m_Page.moneyTexts[0], text);
    struct Spending {
        uint16_t money;
        uint8_t count;
        const char* key;
    };
    // The order here is the order on the page: entry i goes to moneyTexts[1 + i].
    const Spending rows[4] = {{guest.spentOnRides, guest.ridesRidden, "HUD_GUEST_RIDES"},
                              {guest.spentOnFood, guest.foodBought, "HUD_GUEST_ITEMS_OF_FOOD"},
                              {guest.spentOnDrinks, guest.drinksBought, "HUD_GUEST_DRINKS"},
                              {guest.spentOnSouvenirs, guest.souvenirsBought, "HUD_GUEST_SOUVENIRS"}};
    for (int i = 0; i < 4; ++i) {
        FormatMoney(amount, sizeof amount, rows[i].money);
        char spentOn[kHudTextBufferSize];
        // Copied because the next line asks HudText for a second word.
        std::snprintf(spentOn, sizeof spentOn, "%s", HudText("HUD_GUEST_SPENT_ON"));
        std::snprintf(text, sizeof text, "%s %s %d %s", amount, spentOn, rows[i].count, HudText(rows[i].key));
        SetText(m_Page.moneyTexts[1 + i], text);
    }
}

// ==== 4. Rides, thoughts and carrying ================================================================================

GUIText* LoInfoVisitor::SpawnHeader(const char* key, float maxWidth, float minScale)
{
    // Shared by the rides, thoughts and carrying pages. The header is owned by the page, so
    // callers keep the pointer but do not destroy it; it may be null.
    GUIText* header = Text(m_Parts.Get(kWindowContent), m_iLayer, 4.0f, -8.0f, 0.65f, kListTextLight, kTextLeft,
                           kTextVertCenter);
    Own(header);
    if (header != nullptr) {
        header->SetMaxWidth(maxWidth, true);
        header->SetAutoScale(true, minScale);
    }
    LabelText(header, key);
    return header;
}

// Makes the rows once from the record. Refresh leaves this page alone, so a ride taken meanwhile
// appears when the page is next built.
void LoInfoVisitor::BuildRides()
{
    FetchInfo(m_iTab);
    m_fWidth = kBaseWidth;
    m_Page.header = SpawnHeader("HUD_GUEST_RIDES_BEEN_ON", 172.0f, 0.2f);
    m_Page.rideList = SpawnInfoList(m_iLayer, m_Parts.Get(kWindowContent), -52.0f, kMiniWidth, 72.0f, kListRowOdd);
    Own(m_Page.rideList);
    GUIContentView* content = m_Page.rideList != nullptr ? m_Page.rideList->GetContentView() : nullptr;
    const PersonGuestPart& guest = m_Info.person.guest;
    // The record's count is cut to the size of its array before it is used as the loop's limit.
    const int count = std::min<int>(guest.rideCount, kGuestRideCapacity);
    for (int j = 0; j < count && content != nullptr && g_pGameManager != nullptr; ++j) {
        const float y = -6.0f - 12.0f * static_cast<float>(j);
        GUIView* row = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorTop, 0.0f, y, kMiniWidth, 12.0f,
                                       j % 2 == 0 ? kListRowEven : kListRowOdd, true);
        // A row that could not be made is left out of both lists pushed to below, so they still
        // match index for index.
        if (row == nullptr)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "VisitorRidesView%d", j);
        row->SetID(name);
        GUIText* text = SpawnScreenText(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, 2.0f, 0.0f, 0.6f, kListTextDim,
                                        kTextLeft, kTextVertCenter);
        if (text != nullptr) {
            text->SetID("VisitorRidesText");
            text->SetText(g_pGameManager->GetRideListName(guest.rides[j] + 1));   // the facade counts rides from 1
            // The favourite is the ride itself, not every ride of its name.
            if (guest.rides[j] == guest.favouriteRide) {
                // The name's width is needed to place the mark, so the layout is renewed first.
                // The text starts at 2 and the mark, 12 wide, is set 8 past its end, which leaves
                // a gap of 2.
                text->Invalidate(true);
                const float end = ObjectSizeUnits(text).x;
                GUIView* mark = SpawnScreenView(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, 2.0f + end + 8.0f, 0.0f,
                                                12.0f, 12.0f, kListRowSelected, false, 266);
                if (mark != nullptr)
                    mark->SetID("VisitorRidesFavourite");
            }
        }
        // m_apRideRows and m_RideIndices are parallel: RidesEvent finds the row in one and reads
        // the ride from the other. The number is kept as the record has it, without the 1 added
        // for the name.
        m_apRideRows.push_back(row);
        m_RideIndices.push_back(guest.rides[j]);
    }
    if (m_Page.rideList != nullptr) {
        m_Page.rideList->SetAutoContentSize(true);
        AddInfoListScrolls(m_Page.rideList, 12.0f, 12.0f);
    }
    SetContentWidth(kBaseWidth);
    SetContentHeight(91.0f);
}

// A row outside the list gives null and not an error, which lets callers pass any number.
GUIView* LoInfoVisitor::GetRideRow(int row) const
{
    return row >= 0 && row < GetRideRowCount() ? m_apRideRows[static_cast<size_t>(row)] : nullptr;
}

GUIText* LoInfoVisitor::GetRideText(int row) const
{
    // The rows' texts all bear the same name, so the search has to start from the row and not from
    // the list.
    return GUIText::Cast(FindChildNamed(GetRideRow(row), "VisitorRidesText"));
}

GUIView* LoInfoVisitor::GetFavouriteMark(int row) const
{
    return GUIView::Cast(FindChildNamed(GetRideRow(row), "VisitorRidesFavourite"));
}

// Repaints all rows, which is how the former choice loses its mark. A row of -1 matches none and
// clears the selection.
void LoInfoVisitor::SelectRide(int row)
{
    for (int j = 0; j < GetRideRowCount(); ++j) {
        PaintListRow(m_apRideRows[static_cast<size_t>(j)], j, j == row);
        PaintListText(GetRideText(j), kListTextLight, j == row);
    }
    m_iSelectedRide = row;
}

void LoInfoVisitor::RidesEvent(GUIObject* object, int eventType)
{
    // Matches the row itself; events from the scroll bar or the header leave row at -1 and are
    // ignored.
    int row = -1;
    for (int j = 0; j < GetRideRowCount(); ++j)
        if (m_apRideRows[static_cast<size_t>(j)] == object)
            row = j;
    if (row < 0)
        return;
    // The press marks the row and raises the window; the ride's own window opens only on the
    // release.
    if (eventType == kGUIEventPressed) {
        g_pHudManager->PlayListSelectSound();
        SelectRide(row);
        BringToTop();
        return;
    }
    if (eventType != kGUIEventReleased || g_pGameManager == nullptr)
        return;
    g_pHudManager->PlayButtonUpSound();
    SelectRide(row);
    ShowThingWindow(kThingRide, m_RideIndices[static_cast<size_t>(row)]);
}

void LoInfoVisitor::BuildThoughts()
{
    FetchInfo(m_iTab);
    m_fWidth = kBaseWidth;
    m_Page.header = SpawnHeader("HUD_GUEST_RECENT_THOUGHTS", 172.0f, 0.2f);
    // The spacing of 12 is provisional. RefreshThoughts, called last, moves the lines by their
    // real heights and replaces the height of 78.
    for (int i = 0; i < kGuestThoughtSlots; ++i) {
        GUIText* text = Text(m_Parts.Get(kWindowContent), m_iLayer, 4.0f, -16.0f - 12.0f * static_cast<float>(i),
                             0.65f, kBodyText, kTextLeft, kTextTop);
        m_Page.thoughts[i] = text;
        Own(text);
        if (text != nullptr)
            text->SetMaxWidth(kMiniWidth, true);   // a long thought wraps
    }
    SetContentWidth(kBaseWidth);
    SetContentHeight(78.0f);
    RefreshThoughts();
}

// The thoughts stack by their real height: one that wraps pushes the next down.
void LoInfoVisitor::RefreshThoughts()
{
    // y is where the next thought goes and height what the page needs so far. Two thoughts 12 and
    // 24 high go to -16 and -28, and the page becomes 14 + 36 + 4 = 54.
    float y = -16.0f;
    float height = 14.0f;
    int shown = 0;
    for (int i = 0; i < kGuestThoughtSlots; ++i) {
        GUIText* text = m_Page.thoughts[i];
        if (text == nullptr)
            continue;
        const char* thought = m_Info.person.guest.thoughts[i];
        text->SetText(thought);
        text->SetPositionXY(4.0f, y);
        // An empty slot gets its blank text and position but takes up no room, so the next thought
        // goes to the same place.
        if (thought[0] == '\0')
            continue;
        text->Invalidate(true);
        const float lines = ObjectSizeUnits(text).y;
        y -= lines;
        height += lines;
        ++shown;
    }
    const float wanted = shown > 0 ? height + 4.0f : 16.0f;
    // Refreshes come again and again, so the window is resized only when the height really
    // changes.
    if (wanted != m_fHeight)
        SetContentHeight(wanted);
}

// Makes a picture and a text for each possible item, all hidden. RefreshCarrying then shows those
// in use and sets the true height in place of 162.
void LoInfoVisitor::BuildCarrying()
{
    FetchInfo(m_iTab);
    m_fWidth = kBaseWidth;
    m_Page.header = SpawnHeader("HUD_GUEST_CARRYING", 176.0f, 0.4f);
    GUIObject* content = m_Parts.Get(kWindowContent);
    for (int i = 0; i < kGuestItemRows; ++i) {
        const float c = -16.0f - 12.0f * static_cast<float>(i);
        GUICarryingView* view = GUICarryingView::Cast(SpawnScreenObject(kGUITypeCarryingView, m_iLayer));
        if (view != nullptr) {
            Own(view);
            view->SetParent(content);
            view->SetHorzAnchor(kAnchorLeft);
            view->SetVertAnchor(kAnchorTop);
            view->SetSize(9.0f, 9.0f);
            view->SetPositionXY(6.5f, c - 3.5f);
            view->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
            view->SetCanDraw(false);
        }
        m_Page.itemViews[i] = view;
        GUIText* text = Text(content, m_iLayer, 18.0f, c - 4.0f, 0.65f, kBodyText, kTextLeft, kTextVertCenter);
        m_Page.itemTexts[i] = text;
        Own(text);
        if (text != nullptr) {
            // The text begins at 18, so 180 - 23 = 157 leaves 5 units at the right edge.
            text->SetMaxWidth(m_fWidth - 23.0f, true);
            text->SetAutoScale(true, 0.4f);
            text->SetCanDraw(false);
        }
    }
    SetContentWidth(kBaseWidth);
    SetContentHeight(162.0f);
    RefreshCarrying();
}

void LoInfoVisitor::RefreshCarrying()
{
    const PersonGuestPart& guest = m_Info.person.guest;
    constexpr float kRowHeight = 12.0f;
    // The header's share; each carried item adds 12, so three items give 54. The rows do not close
    // up, so this height fits items that fill the record from the first slot on.
    float height = 12.0f + 6.0f;
    size_t total = 0;
    for (int j = 0; j < kGuestItemRows; ++j) {
        GUIText* text = m_Page.itemTexts[j];
        GUICarryingView* view = m_Page.itemViews[j];
        const char* item = guest.items[j];
        SetText(text, item);
        const bool carried = item[0] != '\0';
        ShowScreenObject(text, carried);
        ShowScreenObject(view, carried);
        // The picture is switched off along with being hidden, and -1 takes the former item out of
        // it.
        if (view != nullptr) {
            view->SetActive(carried);
            if (carried)
                view->SetItem(guest.personIndex, guest.itemNumbers[j], guest.itemSets[j]);
            else
                view->SetItem(-1, -1, -1);
        }
        if (carried)
            height += kRowHeight;
        total += std::strlen(item);
    }
    // The sum of the lengths is 0 only if no slot has a name. The notice then borrows the first
    // row's text, whose picture stays hidden, and the height is 18 + 12 = 30. The next refresh
    // overwrites the text again.
    if (total == 0) {
        SetText(m_Page.itemTexts[0], HudText("HUD_INFO_CARRYING_NOTHING"));
        ShowScreenObject(m_Page.itemTexts[0], true);
        height += kRowHeight;
    }
    SetContentHeight(height);
}
