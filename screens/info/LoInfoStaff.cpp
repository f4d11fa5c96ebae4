// The staff information window: creation, frame, tabs, renaming, notices,
// teardown, and its view page (the orders and statistics pages are in
// LoInfoStaffPages.cpp).
//
// Sections:
//   creation and teardown
//   frame, tabs and pages
//   notices and window operations
//   the view page
//   touches and GUI events
#include "screens/info/LoInfoStaff.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButton.h"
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
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/Hud3DView.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ControlNames.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/common/ToolWidgets.h"
#include "screens/info/ControlNames.h"

namespace {
constexpr float kTitleMaxName = 32;
constexpr uint32_t kPickPatrol = 0x81001;
constexpr int kCursorCarry = 10;
constexpr int kCursorPatrol = 20;
constexpr int kSackDialogKind = 5;
constexpr ScreenRgba kStatusColour{0.85f, 0.8f, 0.75f, 1.0f};
constexpr float kLocateIcon[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float kLocateText[4] = {0.75f, 0.7f, 0.65f, 1.0f};

// Gives null for an empty slot as well as for an object of another kind, so callers need one null
// test only.
GUIButton* AsButton(GUIObject* object)
{
    return dynamic_cast<GUIButton*>(object);
}

// Does nothing when there is no event manager. The name tells receivers who sent the notice:
// OnTextEntered compares it with the name this window would have built itself, so a window can
// ignore its own notices.
void PostNotice(int type, const char* name)
{
    if (g_pHudEventManager != nullptr)
        g_pHudEventManager->PushLayoutEvent(type, name, "");
}
} // namespace

// ---- Creation and teardown --------------------------------------------------------------------

LoInfoStaff::LoInfoStaff(const PickResult& pick)
{
    // Create ends up in BuildViewPage, which already calls PickUpOnOpen when the page could be
    // built. The second call here is harmless, because a person who is already carried is not
    // picked up again.
    Create(FacadeThingFromPick(pick));
    PickUpOnOpen();
}

LoInfoStaff::LoInfoStaff(const ThingRecord& thing)
{
    Create(thing);
}

// The order of steps matters. The record is read before BuildFrame, which takes the name, tab mask
// and tab icons from it. The frame comes before the page, whose objects are parented to the
// frame's content part. Placement comes last, when the view page has set the final window height.
void LoInfoStaff::Create(const ThingRecord& thing)
{
    SetLayoutClass(kLayoutClassInfo);
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    m_iTab = 0;
    m_Thing = thing;
    // Kept as the first aim of the mini view. It is not updated afterwards, since RefreshViewPage
    // turns the view to the person while the person is on the map.
    m_aiStart[0] = thing.x;
    m_aiStart[1] = thing.y;
    m_aiStart[2] = thing.z;
    SetOwnerData(Owner());
    m_Info = ObjectInfoRecord{};
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    BuildFrame();
    BuildPage();
    SetTabLooks();
    PlaceNewInfoWindow(*this, WindowPartsOf(m_apSlots), true);
}

// Within a destructor the call resolves to this class's own DestroyObjects, even though the method
// is virtual.
LoInfoStaff::~LoInfoStaff()
{
    DestroyObjects();
}

// A carried person is put back however the window ends (closed to make room,
// with the other windows, or by the game): the person must not stay off the map.
void LoInfoStaff::DestroyObjects()
{
    if (g_pGameManager != nullptr) {
        g_pGameManager->CancelPickUpOfPerson(m_Thing);
        // The area tool is ended only if this window holds it. When another window has taken the
        // tool over, m_bPatrol is already false and that window's tool keeps running.
        if (m_bPatrol)
            g_pGameManager->EndStaffAreaTool();
    }
    m_bPatrol = false;
    // Runs from the last slot to the first, so page objects go before the tab buttons and the
    // frame parts they are parented to.
    for (int slot = kStaffSlotCount - 1; slot >= 0; --slot)
        DestroyScreenObject(m_apSlots[slot]);
}

// ---- Frame, tabs and pages ----------------------------------------------------------------------

void LoInfoStaff::BuildFrame()
{
    // The name is cut to 31 characters, which with the terminator fills the 32 bytes of m_szName.
    // OnTextEntered uses the same limit after a rename.
    std::snprintf(m_szName, sizeof m_szName, "%.31s", m_Info.person.name);
    // Returning here or after a failed frame leaves the slots null. The rest of the class
    // therefore tests each slot, or a cast of it, before use.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_iLayer = RegisterAsWindow();
    m_fWidth = kStaffInfoWidth;
    m_fHeight = 120.0f;
    HudWindowParts parts;
    if (style.CreateWindowFrame(parts, m_iLayer, kPlaceAtTouch, true, false, true, false, kStaffInfoWidth,
                                kStaffInfoFrameHeight) == nullptr)
        return;
    // The frame's parts take the slots below kStaffSlotTab0. The asserted total of 67, less 51
    // page slots and 6 tabs, gives 10 parts: the frame is in 0 to 9, the tabs in 10 to 15, and the
    // page from 16 on.
    std::memcpy(m_apSlots, parts.parts, sizeof parts.parts);
    if (GUIText* title = dynamic_cast<GUIText*>(m_apSlots[kWindowTitleText])) {
        title->SetAutoScale(false, 0.0f);
        title->SetText(m_szName);
        style.FitTitleText(m_szName, title, m_fWidth);
    }
    // Which part carries the title's name and tooltip depends on the kind of interface. OnGUIEvent
    // and OnTouchEnded accept either part, so they need no such choice.
    GUIObject* titleTouch = HudPointerInterface() ? m_apSlots[kWindowTitleView] : m_apSlots[kWindowTitleBar];
    if (titleTouch != nullptr) {
        titleTouch->SetID(kNameDragLayoutTitleName);
        titleTouch->SetHasToolTip(true);
    }
    // Counts only the tabs that are shown, so hidden ones leave no gap. With a mask of binary 101,
    // tab 0 stands at x 14 and tab 2 at 14 + 22 = 36. The slot still follows the tab number, which
    // is what lets TabOfButton return 2 for the second button.
    int placed = 0;
    for (int i = 0; i < kStaffInfoTabCount; ++i) {
        if ((m_Info.person.tabMask & (1u << i)) == 0)
            continue;
        style.Reset();
        style.SetTabButtonStyle();
        m_aTabIcons[i] = GameIcon{};
        // Tabs at or beyond kInfoTabCount have no entry read from the record and keep a default
        // icon.
        if (i < kInfoTabCount)
            m_aTabIcons[i].set = m_Info.tabIcons[i];
        m_apSlots[kStaffSlotTab0 + i] =
            style.CreateTabButton(SpawnScreenObject(kGUITypeButtonTarnelDraw, m_iLayer), m_apSlots[kWindowFrame],
                                  kAnchorLeft, kAnchorTop, &m_aTabIcons[i], kNamesStaffInfoTab[i],
                                  14.0f + 22.0f * static_cast<float>(placed), -30.0f);
        ++placed;
    }
}

// Expects the page slots to be empty, as they are in a new window or after TearDownPage. The
// page-level state is reset here so that nothing carries over from the page shown before.
void LoInfoStaff::BuildPage()
{
    m_fStatsTimer = 0.0f;
    m_bDropAttempted = false;
    m_iSelectorDisable = -1;
    switch (m_iTab) {
    case 0: BuildViewPage(); break;
    case 1: BuildOrdersPage(); break;
    case 2: BuildStatsPage(); break;
    // The frame can show up to six tabs but only three have a page. Choosing another leaves the
    // page area empty and writes a log line.
    default: DebugLog("LoInfoStaff Error : Unknown tab"); break;
    }
}

// Leaves the frame and tabs standing and removes what belongs to the page: its objects, the
// listening flag, a carried person and the patrol tool. The person and the tool are let go because
// the buttons that control them disappear with the view page.
void LoInfoStaff::TearDownPage()
{
    m_bFollow = false;
    if (g_pGameManager != nullptr) {
        if (m_Info.person.isCarried != 0 && m_Info.person.canBePickedUp != 0)
            g_pGameManager->CancelPersonPickUp();
        if (m_bPatrol)
            g_pGameManager->EndStaffAreaTool();
    }
    m_bPatrol = false;
    for (int slot = kStaffSlotCount - 1; slot >= kStaffSlotPage; --slot)
        DestroyScreenObject(m_apSlots[slot]);
    // The viewport belonged to the mini view just destroyed, so its number must not be used again.
    // BuildViewPage stores a new one.
    m_iViewport = -1;
}

void LoInfoStaff::SetTabLooks()
{
    ShowTabButtons(&m_apSlots[kStaffSlotTab0], kStaffInfoTabCount, m_iTab);
}

void LoInfoStaff::ChangeTab(int tab)
{
    // A tap on the current tab only restores the button looks; the page, a carried person and a
    // running patrol tool are left as they are.
    if (tab == m_iTab) {
        SetTabLooks();
        return;
    }
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
    // The old page must go before the new one is built, because the pages share the same slots and
    // building over them would lose the old pointers. m_iTab changes in between, since SetTabLooks
    // and BuildPage both read it.
    TearDownPage();
    m_iTab = tab;
    SetTabLooks();
    BuildPage();
}

// Gives -1 for an object that is not a tab button. The null test keeps a null object from matching
// the empty slot of a hidden tab.
int LoInfoStaff::TabOfButton(GUIObject* object) const
{
    for (int i = 0; i < kStaffInfoTabCount; ++i)
        if (object != nullptr && m_apSlots[kStaffSlotTab0 + i] == object)
            return i;
    return -1;
}

// Builds a name unique to this person by adding the thing code in upper-case hexadecimal: code 26
// with "InfoStaffText" gives "InfoStaffText1A". A 64-byte buffer is ample, as the code adds at
// most 16 digits. Names sent out and names compared on return must use the same prefix.
void LoInfoStaff::OwnName(char* buffer, size_t capacity, const char* prefix) const
{
    std::snprintf(buffer, capacity, "%s%" PRIX64, prefix, Owner());
}

GUIText* LoInfoStaff::GetStatValue(int row) const
{
    // The tab test is needed because the slots are shared: on another page the same index holds a
    // different object.
    if (m_iTab != 2 || row < 0 || row >= kStaffStatRows)
        return nullptr;
    // Each row takes two slots, label then value, so the value of row 2 is at kStaffSlotStat0 + 5.
    return dynamic_cast<GUIText*>(m_apSlots[kStaffSlotStat0 + 2 * row + 1]);
}

// ---- Notices and window operations ---------------------------------------------------------------

void LoInfoStaff::PatrolOn()
{
    // Set before the notice goes out. The notice carries this window's own name, so OnTextEntered
    // leaves the flag alone here while any other staff window with the tool on switches itself
    // off.
    m_bPatrol = true;
    if (g_pGameManager != nullptr)
        g_pGameManager->BeginStaffPatrolToolForThing(m_Thing);
    char name[64];
    OwnName(name, sizeof name, "InfoStaffPatrolOn");
    PostNotice(kLayoutEventPatrol, name);
}

// Pass false when another window has just taken the tool: the flag and button are reset, but
// ending the tool would stop it for the new holder.
void LoInfoStaff::PatrolOff(bool endTool)
{
    m_bPatrol = false;
    if (endTool && g_pGameManager != nullptr)
        g_pGameManager->EndStaffAreaTool();
    // The toggle state reads the opposite way to what one might expect: true means the tool is
    // off, false that it is on. The move button follows the same rule.
    if (GUIButton* patrol = AsButton(m_apSlots[kStaffSlotPatrol]))
        patrol->SetToggleState(true);
}

// Does not change the page. It switches the patrol tool on as if the patrol button had been
// pressed, ignores its arguments, and does nothing when the patrol slot holds no button.
void LoInfoStaff::SetTab(int /*tab*/, int /*a*/, int /*b*/)
{
    GUIButton* patrol = AsButton(m_apSlots[kStaffSlotPatrol]);
    if (patrol == nullptr)
        return;
    patrol->SetToggleState(false);
    PatrolOn();
}

void LoInfoStaff::OnTextEntered(int type, const char* name, const char* text)
{
    // A null name becomes an empty one, so the comparisons below can use strcmp.
    if (name == nullptr)
        name = "";
    char own[64];
    if (type == kLayoutEventPatrol) {
        OwnName(own, sizeof own, "InfoStaffPatrolOn");
        // The game's tool now belongs to the sender.
        if (m_iTab == 0 && m_bPatrol && std::strcmp(name, own) != 0)
            PatrolOff(false);
        return;
    }
    if (type == kLayoutEventFocus) {
        OwnName(own, sizeof own, "InfoFocusPressed");
        // The main view can follow one target, so a locate press in another window ends this
        // window's claim to it.
        if (std::strcmp(name, own) != 0)
            m_bFocus = false;
        return;
    }
    if (type == kLayoutEventSubjectGone) {
        if (g_pGameManager != nullptr) {
            g_pGameManager->CancelPickUpOfPerson(m_Thing);
            if (m_iTab == 0)
                g_pGameManager->FocusViewportOnObject(m_iViewport, m_Thing, 0, 2);
        }
        return;
    }
    OwnName(own, sizeof own, "InfoStaffText");
    if (type != kLayoutEventTextEntered || std::strcmp(name, own) != 0 || g_pGameManager == nullptr)
        return;
    // The game writes its result into m_Info. The title is then read back from that record and not
    // from the typed text, so it shows the name the game actually holds.
    g_pGameManager->RenamePerson(m_Thing, &m_Info, 1, text != nullptr ? text : "");
    ShowMessage();
    std::snprintf(m_szName, sizeof m_szName, "%.31s", m_Info.person.name);
    if (GUIText* title = dynamic_cast<GUIText*>(m_apSlots[kWindowTitleText])) {
        title->SetText(m_szName);
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->FitTitleText(m_szName, title, m_fWidth);
    }
}

// Shows the message held in the person record, if there is one; an empty message means there is
// nothing to report.
void LoInfoStaff::ShowMessage()
{
    if (m_Info.person.message[0] != '\0' && g_pHudManager != nullptr)
        g_pHudManager->ShowWarning(m_Info.person.message, kStaffInfoWarningSeconds);
}

void LoInfoStaff::RefreshOwnerData()
{
    if (g_pGameManager == nullptr)
        return;
    // The pick-up is cancelled before the record is read again, so that isCarried is up to date
    // when PickUpOnOpen decides whether to lift the person once more.
    g_pGameManager->CancelPersonPickUp();
    g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    PickUpOnOpen();
}

// A staff member just hired waits off the map: the window picks the person
// up so that the next tap on the park places them.
void LoInfoStaff::PickUpOnOpen()
{
    const PersonInfoRecord& person = m_Info.person;
    // All three conditions must hold, which makes repeated calls harmless: once the person is
    // lifted and the record read again, isCarried stops a second pick-up.
    if (g_pGameManager != nullptr && person.offMap != 0 && person.canBePickedUp != 0 && person.isCarried == 0) {
        g_pGameManager->PickUpPerson(m_Thing);
        // Read again at once, since IsInputBlocking, the move button and the drop code all go by
        // isCarried in this record.
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    }
}

void LoInfoStaff::Refresh()
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    // The record is brought up to date even for an inactive window; only the page's objects are
    // left alone.
    if (!IsActive())
        return;
    switch (m_iTab) {
    case 0: RefreshViewPage(); break;
    case 1: RefreshOrdersPage(); break;
    case 2: RefreshStatsPage(); break;
    default: break;
    }
}

bool LoInfoStaff::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    // Once the base class reports the window closed, nothing below may touch its objects.
    if (closed)
        return closed;
    if (IsActive()) {
        // Repeated every frame while a selector is open, so the button stays off until
        // OnTouchEnded or a new page sets the index back to -1.
        if (HudPointerInterface() && m_iSelectorDisable >= 0 && g_pHudManager != nullptr)
            g_pHudManager->ToggleOffButtonBar(m_apSlots[m_iSelectorDisable]);
        if (m_iTab == 0) {
            UpdateViewPage();
        } else if (m_iTab == 1) {
            if (g_pHudManager != nullptr && g_pHudManager->GetLayoutManager() != nullptr)
                HudLayoutManager::SetListButtonLabel(m_apSlots[kStaffSlotCostume], &m_Costumes);
        } else if (m_iTab == 2) {
            m_fStatsTimer += dt;
            // The statistics are read about once a second, not every frame. The timer restarts
            // from zero: with frames of 0.25 s it reaches exactly 1.0 on the fourth, which is not
            // enough, and refreshes on the fifth.
            if (m_fStatsTimer > 1.0f) {
                m_fStatsTimer = 0.0f;
                if (g_pGameManager != nullptr)
                    g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
                RefreshStatsPage();
            }
        }
    }
    // Stands outside the IsActive test, so the patrol cursor is also kept up while the window is
    // inactive. Over a window the cursor is left alone.
    HudLayoutManager* layouts = HudLayouts();
    if (HudPointerInterface() && m_bPatrol && layouts != nullptr && g_pHudManager != nullptr &&
        !layouts->IsPointOverLayout(ToolPointerPosition()))
        g_pHudManager->SetCursor(kCursorPatrol);
    return closed;
}

bool LoInfoStaff::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_apSlots[kWindowTitleBar], point) || IsDrawnAndHit(m_apSlots[kWindowContent], point) ||
           IsDrawnAndHit(m_apSlots[kWindowCloseArea], point);
}

// The buttons lie on top of the mini view, so a point on one of them belongs to the button.
// PatrolTap relies on this: without it, pressing the locate button with the patrol tool on could
// also toggle a patrol block behind it.
bool LoInfoStaff::HitTestMiniView(const Vector2& point)
{
    GUIObject* mini = m_apSlots[kStaffSlotMiniView];
    if (m_iTab != 0 || !IsDrawnAndHit(mini, point))
        return false;
    for (int slot : {kStaffSlotMove, kStaffSlotPatrol, kStaffSlotLocate, kStaffSlotSack})
        if (IsDrawnAndHit(m_apSlots[slot], point))
            return false;
    return true;
}

GUIObject* LoInfoStaff::GetMiniView()
{
    // The slot is shared with the orders page's costume button, so it is a mini view only on tab
    // 0.
    return m_iTab == 0 ? m_apSlots[kStaffSlotMiniView] : nullptr;
}

bool LoInfoStaff::OwnsObject(GUIObject* object)
{
    return SlotsOwn(m_apSlots, kStaffSlotCount, object);
}

void LoInfoStaff::OnScreenResized()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudWindowParts parts = WindowPartsOf(m_apSlots);
    g_pHudTemplates->FitWindowToScreenAlt(parts);
    // Only the view page has objects sized from the window; the other pages need no more than the
    // frame fit above.
    if (m_iTab != 0)
        return;
    if (GUIObject* strip = m_apSlots[kStaffSlotStatusStrip])
        strip->SetSize(m_fWidth - 4.0f, 20.0f);
    // With the view page's size of 160 by 100 this gives 156 by 96, the same as the size used when
    // the page was built.
    for (int slot : {kStaffSlotMiniView, kStaffSlotMiniFrame})
        if (GUIObject* view = m_apSlots[slot])
            view->SetSize(m_fWidth - 4.0f, m_fHeight - 4.0f);
    if (GUIMiniView* mini = GUIMiniView::Cast(m_apSlots[kStaffSlotMiniView]))
        mini->Resize();
}

// Detaches the mini view from its old draw view and leaves the new setup to UpdateViewPage. If
// another tab is showing, the flag waits until the view page is updated.
void LoInfoStaff::OnViewportsReset()
{
    if (GUIMiniView* mini = GUIMiniView::Cast(m_apSlots[kStaffSlotMiniView]))
        mini->SetDrawView(-1);
    if (g_pGameManager != nullptr)
        g_pGameManager->ApplyPersonInfoChange(m_Thing, &m_Info, 0, -1);
    m_bMiniSetup = true;
}

// ---- The view page --------------------------------------------------------------------------------

void LoInfoStaff::BuildViewPage()
{
    m_bFocus = false;
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, 0);
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // The sizes are set first because the objects below are laid out from them, and
    // RefreshViewPage fits the status text to m_fWidth.
    m_fWidth = kStaffInfoWidth;
    m_fMiniWidth = kStaffInfoWidth - 4.0f;
    m_fMiniHeight = kStaffInfoMiniHeight;
    GUIObject* content = m_apSlots[kWindowContent];
    if (GUIMiniView* mini = GUIMiniView::Cast(SpawnScreenObject(kGUITypeMiniView, m_iLayer))) {
        m_apSlots[kStaffSlotMiniView] = mini;
        mini->SetParent(content);
        mini->SetHorzAnchor(kAnchorHorzCenter);
        mini->SetVertAnchor(kAnchorVertCenter);
        mini->SetPositionXY(0.0f, 0.0f);
        mini->SetSize(m_fMiniWidth, m_fMiniHeight);
        mini->SetCanCollide(true);
        mini->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        mini->Setup(m_aiStart[0], m_aiStart[1], m_aiStart[2], 0);
        // Starts inactive; RefreshViewPage at the end of this method switches it on if the person
        // is on the map.
        mini->SetActive(false);
        // The draw view is read after Setup, and the calls below need its number.
        m_iViewport = mini->GetDrawView();
        if (g_pGameManager != nullptr) {
            g_pGameManager->ResetViewportZoom(m_iViewport);
            g_pGameManager->ApplyPersonInfoChange(m_Thing, &m_Info, 0, m_iViewport);
        }
    }
    style.ResetFrameStyle();
    style.SetFrameCornerSize(16.0f, 16.0f);
    style.SetFrameImage(193);
    style.SetFrameColor(1.0f, 1.0f, 1.0f, 0.0f);
    m_apSlots[kStaffSlotMiniFrame] = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content,
                                                           kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f,
                                                           m_fMiniWidth, m_fMiniHeight);
    // The frame covers the whole mini view, so it must let touches through to it.
    if (GUIObject* frame = m_apSlots[kStaffSlotMiniFrame])
        frame->SetCanCollide(false);

    style.Reset();
    style.SetActionIconButtonStyle();
    style.SetActionIconButtonStyle();
    style.SetIconButtonImages(72, 72, 72, 72, 1, 2, 124, 124);
    style.SetIconButtonBodyColorUp(0.25f, 0.5f, 1.0f, 1.0f);
    style.SetIconButtonBodyColorOff(0.25f, 0.5f, 1.0f, 1.0f);
    if (GUIButtonIcon* patrol = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                       kAnchorRight, kAnchorTop, kNameStaffInfoPatrolArea, -14.0f,
                                                       -14.0f)) {
        patrol->SetCanToggle(true);
        m_apSlots[kStaffSlotPatrol] = patrol;
    }
    style.Reset();
    style.SetActionIconButtonStyle();
    style.SetIconButtonImages(69, 69, 69, 69, 1, 2, 1, 2);
    m_apSlots[kStaffSlotSack] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                       kAnchorRight, kAnchorTop, kNameStaffInfoSack, -14.0f, -38.0f);
    m_apSlots[kStaffSlotStatusStrip] = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom, 0.0f,
                                                       14.0f, m_fMiniWidth, 20.0f,
                                                       kStatusStripShade, false);
    if (GUIText* status = SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom, 0.0f, 14.0f, 0.6f,
                                          kStatusColour, kTextHorzCenter, kTextVertCenter)) {
        status->SetText("");
        // The status text takes touches because a tap on it switches listening on and off, just
        // like the focus area. The strip behind it does not.
        status->SetCanCollide(true);
        m_apSlots[kStaffSlotStatusText] = status;
    }
    style.Reset();
    style.SetActionIconButtonStyle();
    style.SetIconButtonGlyphColorState4(0.75f, 0.7f, 0.65f, 0.0f);
    style.SetIconButtonBodyColorState4(0.75f, 0.7f, 0.65f, 0.0f);
    style.SetIconButtonImages(73, 73, 73, 73, 3, 4, 125, 125);
    if (GUIButtonIcon* move = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                     kAnchorLeft, kAnchorBottom, kNameInfoMovePerson, 14.0f, 14.0f)) {
        move->SetCanToggle(true);
        m_apSlots[kStaffSlotMove] = move;
    }
    style.Reset();
    style.SetLocateButtonStyle();
    m_apSlots[kStaffSlotLocate] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                         kAnchorRight, kAnchorBottom, kNameInfoLocate, -14.0f, 14.0f);
    m_apSlots[kStaffSlotFocusArea] = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 16.0f, -16.0f,
                                                     24.0f, 24.0f, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f}, true);
    m_apSlots[kStaffSlotFocusIcon] = SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 14.0f, -14.0f,
                                                     20.0f, 20.0f, ScreenRgba{0.75f, 1.0f, 0.25f, 1.0f}, false, 209);
    // The refresh fills in what was created above, so it follows the creation of all objects. The
    // pick-up comes after it, and the resize last, when every part exists.
    ShowFocusIcon(m_bFollow);
    RefreshViewPage();
    PickUpOnOpen();
    ResizePage(100.0f);
}

void LoInfoStaff::ResizePage(float height)
{
    m_fWidth = kStaffInfoWidth;
    m_fHeight = height;
    if (g_pHudTemplates == nullptr)
        return;
    HudWindowParts parts = WindowPartsOf(m_apSlots);
    g_pHudTemplates->ResizeWindowWidth(parts, kStaffInfoWidth);
    g_pHudTemplates->ResizeWindowHeight(parts, height);
}

void LoInfoStaff::ShowFocusIcon(bool shown)
{
    if (GUIObject* icon = m_apSlots[kStaffSlotFocusIcon])
        icon->SetCanDraw(shown);
}

void LoInfoStaff::RefreshViewPage()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    const PersonInfoRecord& person = m_Info.person;
    if (GUIText* status = dynamic_cast<GUIText*>(m_apSlots[kStaffSlotStatusText])) {
        char text[sizeof person.status];
        std::snprintf(text, sizeof text, "%s", person.status);
        // Fitted on a local copy, so the status in the record stays whole. At a window width of
        // 160 the text may take 110.
        FitTextToWidth(text, sizeof text, status, m_fWidth - 50.0f, 0.6f, 0.6f);
        status->SetText(text);
    }
    if (GUIMiniView* mini = GUIMiniView::Cast(m_apSlots[kStaffSlotMiniView])) {
        // A person off the map has no place to look at, so the view is switched off rather than
        // left on an old spot.
        if (person.offMap != 0) {
            mini->SetActive(false);
        } else {
            mini->SetActive(true);
            if (g_pGameManager != nullptr)
                g_pGameManager->FocusViewportOnObject(m_iViewport, m_Thing, 0, 0);
        }
    }
    if (GUIButton* move = AsButton(m_apSlots[kStaffSlotMove])) {
        // This runs every frame. Setting the toggle while the button is held would undo the look
        // of the press in progress.
        if (!move->IsHeld())
            move->SetToggleState(person.isCarried == 0);
        move->SetEnabled(person.canBePickedUp != 0);
    }
}

// Called every frame while the view page is active. A pending setup is done first, because the
// listening test and the refresh below both use the new m_iViewport.
void LoInfoStaff::UpdateViewPage()
{
    GUIMiniView* mini = GUIMiniView::Cast(m_apSlots[kStaffSlotMiniView]);
    if (m_bMiniSetup && mini != nullptr) {
        mini->Setup(m_aiStart[0], m_aiStart[1], m_aiStart[2], 0);
        m_iViewport = mini->GetDrawView();
        if (g_pGameManager != nullptr) {
            g_pGameManager->ResetViewportZoom(m_iViewport);
            g_pGameManager->ApplyPersonInfoChange(m_Thing, &m_Info, 0, m_iViewport);
        }
        m_bMiniSetup = false;
    }
    HudLayoutManager* layouts = HudLayouts();
    // Listening goes with the topmost mini view. When another window's view comes to the top, this
    // one gives it up and hides its icon.
    if (m_bFollow && layouts != nullptr && layouts->GetTopMiniViewDrawView() != m_iViewport) {
        m_bFollow = false;
        ShowFocusIcon(false);
    }
    RefreshViewPage();
    GUIButtonIcon* locate = GUIButtonIcon::Cast(m_apSlots[kStaffSlotLocate]);
    if (locate != nullptr && !locate->IsHeld() && g_pGameManager != nullptr) {
        const ViewportTargetInfo* target = g_pGameManager->GetViewportTargetInfo(0, false);
        // Both tests are needed: without the first, a view that follows nothing could match a
        // person whose code equals the empty reference.
        const bool followed =
            target != nullptr && target->followed != kThingRefNone && target->followed == static_cast<ThingRef>(m_Thing.code);
        // The main view may have been moved or given another target without a notice to this
        // window, so the flag is checked against the game each frame. Otherwise the next locate
        // press would clear a focus that is no longer there.
        if (!followed)
            m_bFocus = false;
        const float back[4] = {0.75f, 0.7f, 0.65f, 1.0f};
        DataTexture* ui = ScreenSet(kHudSetUI);
        locate->SetStateLook(0, ui, 60, false, kLocateIcon, kLocateText, nullptr, ui, followed ? 125 : 3, false, back);
        locate->ShowState(0);
    }
    const PersonInfoRecord& person = m_Info.person;
    if (HudPointerInterface() && layouts != nullptr && g_pGameManager != nullptr) {
        const Vector2 pointer = ToolPointerPosition();
        // With a pointer the carried person is offered to the spot under it every frame, and
        // releasing the button confirms the last one. Nothing is tried while the pointer is over a
        // window.
        if (!layouts->IsPointOverLayout(pointer) && person.canBePickedUp != 0 && person.isCarried != 0) {
            // The cast drops the fraction, so a pointer at 120.7 is passed as 120.
            g_pGameManager->DropPersonAtScreenPoint(static_cast<float>(static_cast<int>(pointer.x)),
                                                    static_cast<float>(static_cast<int>(pointer.y)));
            m_bDropAttempted = true;
            // The patrol cursor set in Update takes precedence over the carrying cursor.
            if (!m_bPatrol && g_pHudManager != nullptr)
                g_pHudManager->SetCursor(kCursorCarry);
        }
    }
}

// Picks up a person who is not carried. For one who is, a pointer press always cancels; by touch
// the press confirms if a tap on the park has chosen a spot, and cancels if not.
void LoInfoStaff::PressMove()
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    g_pHudManager->PlayButtonReleaseSound();
    const PersonInfoRecord& person = m_Info.person;
    if (person.canBePickedUp == 0)
        return;
    if (person.isCarried != 0) {
        if (HudPointerInterface()) {
            g_pGameManager->CancelPersonPickUp();
        } else if (m_bDropAttempted) {
            ConfirmDrop();
        } else {
            g_pGameManager->CancelPersonPickUp();
        }
    } else {
        g_pGameManager->PickUpPerson(m_Thing);
        // A spot chosen during an earlier carry must not count for this one, or the next press
        // would confirm instead of cancelling.
        m_bDropAttempted = false;
    }
    RefreshViewPage();
}

// The person is put down where the drop point was chosen, or the refusal shown.
void LoInfoStaff::ConfirmDrop()
{
    // Uses both managers without testing them, so the caller must have done so; PressMove and
    // ViewPageTouchEnded both do. A null status leaves everything as it is.
    const CarriedPersonStatus* status = g_pGameManager->GetCarriedPersonStatus();
    if (status != nullptr && status->placed != 0)
        g_pHudManager->CloseToolPanelsAndUnpause();
    else if (status != nullptr)
        g_pHudManager->ShowWarning(status->text, kStaffInfoWarningSeconds);
}

void LoInfoStaff::ViewPageEvent(GUIObject* object, int eventType)
{
    if (g_pHudManager == nullptr || g_pGameManager == nullptr)
        return;
    const bool own = object == m_apSlots[kStaffSlotMove] || object == m_apSlots[kStaffSlotPatrol] ||
                     object == m_apSlots[kStaffSlotLocate] || object == m_apSlots[kStaffSlotSack] ||
                     object == m_apSlots[kStaffSlotFocusArea] || object == m_apSlots[kStaffSlotStatusText];
    if (eventType == kGUIEventPressed) {
        if (own)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    char name[64];
    OwnName(name, sizeof name, "DeleteStaff");
    // ShowYesNoDialog was given the name without this ending, and its yes button is recognised by
    // the full name. The prefix here and the one in the sack branch must stay the same. The
    // person's code in it keeps one window from answering another's dialog.
    std::strncat(name, "DialogYes", sizeof name - std::strlen(name) - 1);
    if (IsNamed(object, name)) {
        const ObjectCommandResult* result = g_pGameManager->RunObjectCommand(m_Thing, 0);
        if (result == nullptr)
            return;
        // A negative status is a refusal and shows the game's reason; otherwise the cost floats up
        // at the place the result gives.
        if (result->status < 0) {
            char text[kHudTextBufferSize];
            GetGameErrorText(text, sizeof text, result->errorCode, result->errorText);
            g_pHudManager->ShowDialog(text);
        } else {
            ToolShowFloatingCost(result->cost, result->x, result->y, result->z);
        }
        return;
    }
    if (object == m_apSlots[kStaffSlotMiniView]) {
        GUIMiniView* mini = GUIMiniView::Cast(object);
        // With the patrol tool on, a tap in the mini view belongs to PatrolTap, so no information
        // window is opened for it.
        HudLayoutManager* layouts = HudLayouts();
        if (mini != nullptr && mini->IsActive() && layouts != nullptr && !layouts->GetWindowInputBlocked() &&
            !m_bPatrol) {
            g_pHudManager->OpenInfoWindowAtPoint(g_pHudManager->GetLastTouchPosition(), m_iViewport);
            m_bFocus = false;
        }
        return;
    }
    if (object == m_apSlots[kStaffSlotMove]) {
        PressMove();
        m_bFocus = false;
        return;
    }
    if (object == m_apSlots[kStaffSlotPatrol]) {
        g_pHudManager->PlayButtonReleaseSound();
        GUIButton* patrol = AsButton(object);
        // By the time of the release the toggle state already shows the new choice, and true means
        // off.
        if (patrol != nullptr && patrol->GetToggleState())
            PatrolOff(true);
        else
            PatrolOn();
        m_bFocus = false;
        return;
    }
    if (object == m_apSlots[kStaffSlotLocate]) {
        HudLayoutManager* layouts = HudLayouts();
        if (HudLayout* bar = layouts != nullptr ? layouts->FindType(kLayoutMain01) : nullptr)
            bar->SetTab(0, 0, 0);
        g_pHudManager->PlayButtonReleaseSound();
        // A second press while the main view follows the person lets go again. The notice goes out
        // in both cases, so that other windows drop their claim.
        if (m_bFocus) {
            g_pHudManager->ClearFocus();
            m_bFocus = false;
        } else {
            g_pGameManager->FollowTarget(0, static_cast<ThingRef>(m_Thing.code), 2);
            m_bFocus = true;
            g_pHudManager->SetFocusTarget(0, 0, static_cast<uint64_t>(m_Thing.code));
        }
        OwnName(name, sizeof name, "InfoFocusPressed");
        PostNotice(kLayoutEventFocus, name);
        return;
    }
    if (object == m_apSlots[kStaffSlotSack]) {
        g_pHudManager->PlayButtonReleaseSound();
        // Open dialogs are closed first, so the question stands alone.
        g_pHudManager->CloseDialogs();
        char text[kHudTextBufferSize + 64];
        std::snprintf(text, sizeof text, "%s %s?", HudText("HUD_STAFF_ARE_YOU_SURE_YOU_WANT_TO_SACK"), m_szName);
        OwnName(name, sizeof name, "DeleteStaff");
        g_pHudManager->ShowYesNoDialog(text, name, kSackDialogKind);
        m_bFocus = false;
        return;
    }
    if (object == m_apSlots[kStaffSlotStatusText] || object == m_apSlots[kStaffSlotFocusArea]) {
        g_pHudManager->PlayButtonReleaseSound();
        // Flipped before the layout manager is called, since HasMiniView reports this flag.
        m_bFollow = !m_bFollow;
        ShowFocusIcon(m_bFollow);
        if (HudLayoutManager* layouts = HudLayouts())
            layouts->UpdateFollowedEntity();
        m_bFocus = false;
    }
}

// With the patrol tool on, a tap toggles the patrol block under it: on the
// park, or in the mini view of the info window under the point.
void LoInfoStaff::PatrolTap(const Vector2& point)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pGameManager == nullptr)
        return;
    int view = kToolMainView;
    if (layouts->IsPointOverLayout(point)) {
        if (layouts->IsPointOverSelector(point))
            return;
        // The window under the point need not be this one: blocks can also be toggled in the mini
        // view of another information window. A point on a window but not on a free part of an
        // active mini view is ignored, so the tap does not reach the park behind it.
        HudLayout* top = layouts->FindTopLayoutOfClassAt(kLayoutClassInfo, point);
        GUIMiniView* mini = top != nullptr ? GUIMiniView::Cast(top->GetMiniView()) : nullptr;
        if (mini == nullptr || !mini->IsActive() || !IsDrawnAndHit(mini, point) || !top->HitTestMiniView(point))
            return;
        view = mini->GetDrawView();
    }
    // The same screen point means a different place in each view, so the pick must use the view
    // chosen above.
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(view, point.x, point.y, kPickPatrol);
    if (pick != nullptr && pick->state >= 0 && m_bPatrol)
        g_pGameManager->ToggleStaffPatrolArea(pick->x, pick->y);
}

void LoInfoStaff::ViewPageTouchEnded(const Vector2& point)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr || g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    const PersonInfoRecord& person = m_Info.person;
    const bool overWindow = layouts->IsPointOverLayout(point);
    if (HudPointerInterface()) {
        // With a pointer, any release outside the windows counts, even after a drag. It confirms
        // the spot tried in UpdateViewPage, or cancels if none was tried.
        if (!overWindow && person.canBePickedUp != 0 && person.isCarried != 0) {
            if (m_bDropAttempted) {
                ConfirmDrop();
            } else {
                g_pGameManager->CancelPersonPickUp();
            }
        }
    } else if (m_bTapCandidate && !overWindow && person.canBePickedUp != 0 && person.isCarried != 0) {
        // By touch a tap only chooses the spot, and the move button confirms it. Tapping again
        // picks another spot, while a drag, which clears m_bTapCandidate, chooses none.
        g_pGameManager->DropPersonAtScreenPoint(static_cast<float>(static_cast<int>(point.x)),
                                                static_cast<float>(static_cast<int>(point.y)));
        m_bDropAttempted = true;
    }
    if (m_bPatrol && m_bTapCandidate)
        PatrolTap(point);
}

// ---- Touches and GUI events --------------------------------------------------------------------------

void LoInfoStaff::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    m_vTouchStart = position;
    if (m_iTab == 0)
        m_bTapCandidate = true;
}

// Once the finger has gone past the drag distance, the touch counts neither as a tap on the park
// nor as a press on the title, even if it returns to its start.
void LoInfoStaff::OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& to)
{
    if (g_pHudManager == nullptr || !g_pHudManager->IsDragDistanceExceeded(m_vTouchStart, to))
        return;
    m_bTitlePressed = false;
    m_bTapCandidate = false;
}

void LoInfoStaff::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    // Lifting the finger away from the title gives up the rename.
    if (!IsDrawnAndHit(m_apSlots[kWindowTitleView], position) && !IsDrawnAndHit(m_apSlots[kWindowTitleBar], position))
        m_bTitlePressed = false;
    m_iSelectorDisable = -1;
    if (m_iTab == 0 && !IsClosed())
        ViewPageTouchEnded(position);
    // Cleared only now, because ViewPageTouchEnded still reads it.
    m_bTapCandidate = false;
}

void LoInfoStaff::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    switch (m_iTab) {
    case 0: ViewPageEvent(object, eventType); break;
    case 1: OrdersPageEvent(object, eventType); break;
    default: break;
    }
    // The page's handler may have led to this window closing, so the frame's own controls are
    // looked at only if it is still open.
    if (IsClosed())
        return;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    const int tab = TabOfButton(object);
    // Pressing the close area lights up the close button, so leaving it must take that look away
    // again.
    if (eventType == kGUIEventTouchLeave) {
        if (object == closeArea)
            g_pHudManager->DeselectIconButton(close);
        return;
    }
    if (eventType == kGUIEventPressed) {
        if (object == close)
            g_pHudManager->PlayButtonPressSound();
        else if (object == m_apSlots[kWindowTitleBar] || object == m_apSlots[kWindowTitleView])
            m_bTitlePressed = true;
        else if (object == closeArea)
            g_pHudManager->SelectIconButton(close);
        else if (tab >= 0 && tab != m_iTab)
            g_pHudManager->PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    if (object == close || object == closeArea) {
        g_pHudManager->PlayButtonReleaseSound();
        if (g_pGameManager != nullptr)
            g_pGameManager->CancelPickUpOfPerson(m_Thing);
        // Disabled before closing, so it cannot be pressed a second time.
        if (GUIButton* button = AsButton(close))
            button->SetEnabled(false);
        CloseNow();
        return;
    }
    if (tab >= 0) {
        ChangeTab(tab);
        return;
    }
    // Needs a press that began on the title and did not become a drag, so moving the window does
    // not bring up the keyboard.
    if ((object == m_apSlots[kWindowTitleBar] || object == m_apSlots[kWindowTitleView]) && m_bTitlePressed) {
        g_pHudManager->PlayButtonReleaseSound();
        char name[64];
        // OnTextEntered accepts the typed text only under this same name, so the prefix must match
        // there.
        OwnName(name, sizeof name, "InfoStaffText");
        g_pHudManager->ShowKeyboard(name, m_szName, static_cast<int>(kTitleMaxName));
        m_bFocus = false;
    }
}
