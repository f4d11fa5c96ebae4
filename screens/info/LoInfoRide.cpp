// The ride window: its frame and tab bar, the dispatch to the pages, the
// rows the pages share, the selector and stepper protocols, and the view and
// status page.
//
//   construction and the frame ........ LoInfoRide, Construct, BuildFrame
//   tabs and pages ..................... SwitchTab, ClearPage, BuildPage
//   layout operations .................. Update, Refresh, OnGUIEvent, touches, OnTextEntered
//   change calls ....................... Change, Command, ViewChange, Warn
//   shared rows ........................ MakeStepperRow ... RefreshListBar
//   selectors and steppers ............. PressListBar, AnswerSelector, StepperEvent
//   the view and status page ........... BuildView ... Demolish
#include "screens/info/LoInfoRide.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/FacadeHelpers.h"
#include "hud/facade/GameManager.h"
#include "hud/facade/TarnelState.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudGame.h"
#include "hud/huds/HudTutorialManager.h"
#include "screens/common/ControlNames.h"
#include "screens/common/InfoWindowParts.h"
#include "screens/common/ScreenParts.h"
#include "screens/construction/HudRide.h"
#include "screens/info/ControlNames.h"

namespace {
// The height the frame is created with. It does not last: a page that finishes its build sets the
// window to its own height through FinishPage.
constexpr float kFrameHeight = 170.0f;
constexpr float kButton = 16.0f;              // the stepper buttons' size
constexpr float kWarningSeconds = 2.0f;
constexpr float kHoldDelay = 0.5f;
constexpr float kRepeatEvery = 0.1f;
constexpr ScreenRgba kLight{0.95f, 0.9f, 0.85f, 1.0f};
constexpr ScreenRgba kStatusColour{0.85f, 0.8f, 0.75f, 1.0f};
constexpr ScreenRgba kNone{0.0f, 0.0f, 0.0f, 0.0f};
constexpr ScreenRgba kStepperBox{0.35f, 0.3f, 0.25f, 0.5f};   // under a stepper's value

// The next status of the state button, by [designer workspace][start blocked][testable][status].
constexpr uint8_t kNextStatus[2][2][2][3] = {
    {{{1, 0, 2}, {2, 0, 1}}, {{0, 0, 2}, {0, 0, 1}}},  // a park: free, then start-blocked
    {{{1, 0, 2}, {2, 1, 0}}, {{0, 0, 2}, {0, 1, 0}}},  // the track designer's workspace
};

// The train a pick landed on, or -1.
int PickedTrain(const PickResult* pick)
{
    if (g_pGameManager == nullptr || pick == nullptr)
        return -1;
    const ThingRecord vehicle = g_pGameManager->GetPickedVehicle(pick);
    // A negative code means the pick hit no vehicle, and only a real vehicle is asked for its
    // train. Callers can therefore test the one result for being negative, whichever step failed.
    return vehicle.code < 0 ? -1 : g_pGameManager->GetVehicleTrainIndex(vehicle);
}
} // namespace

// The ten pages' operations, by tab.
const LoInfoRide::Page LoInfoRide::kPages[kRideInfoTabCount] = {
    {&LoInfoRide::BuildView, &LoInfoRide::UpdateView, &LoInfoRide::RefreshView, &LoInfoRide::EventView},
    {&LoInfoRide::BuildVehicles, &LoInfoRide::UpdateVehicles, &LoInfoRide::RefreshVehicles,
     &LoInfoRide::EventVehicles},
    {&LoInfoRide::BuildOperation, &LoInfoRide::UpdateOperation, &LoInfoRide::RefreshOperation,
     &LoInfoRide::EventOperation},
    {&LoInfoRide::BuildMaintenance, &LoInfoRide::UpdateMaintenance, &LoInfoRide::RefreshMaintenance,
     &LoInfoRide::EventMaintenance},
    {&LoInfoRide::BuildColours, &LoInfoRide::UpdateColours, &LoInfoRide::RefreshColours, &LoInfoRide::EventColours},
    {&LoInfoRide::BuildMusic, &LoInfoRide::UpdateNothing, &LoInfoRide::RefreshMusic, &LoInfoRide::EventMusic},
    {&LoInfoRide::BuildRatings, &LoInfoRide::UpdateRatings, &LoInfoRide::RefreshRatings, &LoInfoRide::EventRatings},
    {&LoInfoRide::BuildGraphs, &LoInfoRide::UpdateGraphs, &LoInfoRide::RefreshNothing, &LoInfoRide::EventGraphs},
    {&LoInfoRide::BuildIncome, &LoInfoRide::UpdateIncome, &LoInfoRide::RefreshIncome, &LoInfoRide::EventIncome},
    {&LoInfoRide::BuildCustomers, &LoInfoRide::UpdateNothing, &LoInfoRide::RefreshCustomers,
     &LoInfoRide::EventCustomers},
};

GUIButton* RideInfoButton(GUIObject* object)
{
    if (object == nullptr)
        return nullptr;
    // The type is tested before the cast, so a slot holding another kind of object gives null just
    // as an empty slot does. Callers rely on this and test the result once.
    return GUITypeIsButton(object->GetType()) ? static_cast<GUIButton*>(object) : nullptr;
}

// ---- Construction and the frame ------------------------------------------------------------

LoInfoRide::LoInfoRide(const PickResult& pick)
{
    // The thing's coordinates are narrowed to 16 bits for the game calls, while the preview centre
    // is taken from the pick itself. The centre is kept because UpdateView may have to set the
    // preview up again later.
    m_Thing.code = static_cast<uint32_t>(pick.subjectCode);
    m_Thing.x = static_cast<int16_t>(pick.x);
    m_Thing.y = static_cast<int16_t>(pick.y);
    m_Thing.z = static_cast<int16_t>(pick.z);
    m_aPreviewCentre[0] = pick.x;
    m_aPreviewCentre[1] = pick.y;
    m_aPreviewCentre[2] = pick.z;
    Construct(true, &pick);
}

LoInfoRide::LoInfoRide(const ThingRecord& ride)
{
    m_Thing = ride;
    m_aPreviewCentre[0] = ride.x;
    m_aPreviewCentre[1] = ride.y;
    m_aPreviewCentre[2] = ride.z;
    Construct(false, nullptr);
}

void LoInfoRide::Construct(bool fromPick, const PickResult* pick)
{
    // While this flag is set, Warn stores its text instead of showing it. The view selection and
    // the page build below can both produce a warning before the window is ready, and the first
    // Update after construction then shows it.
    m_bBuilding = true;
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    SetLayoutClass(kLayoutClassInfo);
    // The owner data identifies this window from here on: OwnName builds the keyboard, dialog and
    // selector names from it, and an open window can be found by it.
    SetOwnerData(static_cast<uint32_t>(m_Thing.code));
    m_Info = ObjectInfoRecord{};
    // The record has to be filled before anything else is built: SelectPickedView searches its
    // list of views, and BuildFrame takes the title, the tab mask and the tab icons from it.
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    // The view is chosen before the frame exists, so the first page is already built with the
    // tapped train or station selected.
    if (fromPick)
        SelectPickedView(pick);
    BuildFrame(fromPick);
    if (g_pHudTemplates == nullptr) {
        m_bBuilding = false;
        return;
    }
    HudTemplates& style = *g_pHudTemplates;
    // A window opened from a pick is created at the touch. It is fitted across the screen, placed
    // among the other windows, and then fitted in height and kept off the toolbar. The order
    // matters, as each step works on the position the one before it left.
    if (fromPick) {
        style.ClampWindowToScreenX(m_Parts);
        PlaceInfoWindow();
        style.ClampWindowToScreenY(m_Parts);
        style.ClampWindowOffToolbar(m_Parts);
    } else {
        style.ClampWindowToScreen(m_Parts);
        PlaceInfoWindow();
        // Starts the frame count in Update that leads to the tutorial hint. A window opened from a
        // pick does not start it here.
        m_iFirstFrames = 0;
    }
    m_bBuilding = false;
}

LoInfoRide::~LoInfoRide()
{
    // The record goes back to the game manager first. Painting and scenery selection are ended
    // next, while the objects of the window still exist, and the objects are destroyed last.
    if (g_pGameManager != nullptr)
        g_pGameManager->ReleaseObjectInfo(&m_Info);
    EndPaint(false);
    EndScenerySelection();
    DestroyObjects();
}

void LoInfoRide::OwnName(char* buffer, size_t capacity, const char* prefix) const
{
    // The owner data is written in hexadecimal, so the prefix InfoRideText and the owner 26 give
    // InfoRideText1A. The prefix tells the windows' requests apart by purpose and the number by
    // ride, which lets an answer reach the window that asked.
    std::snprintf(buffer, capacity, "%s%llX", prefix, static_cast<unsigned long long>(GetOwnerData()));
}

void LoInfoRide::BuildFrame(bool fromPick)
{
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    // The title is kept in a copy of its own. The rename keyboard and the demolish question use
    // this copy, and OnTextEntered renews it after a rename.
    std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.name);
    m_iLayer = RegisterAsWindow();
    m_vSize = {kRideInfoWidth, 128.0f};
    // The tall title band holds the tab row under the title.
    if (style.CreateWindowFrame(m_Parts, m_iLayer, fromPick ? kPlaceAtTouch : kPlaceLeftOverBar, true, false, true,
                                false, kRideInfoWidth, kFrameHeight) == nullptr)
        return;
    // The window parts take the first slots under their own part numbers, so they can be looked up
    // like page objects. Page objects begin at kRideInfoPageFirstSlot, and ClearPage leaves
    // everything before that alone.
    for (int part = 0; part < kHudWindowPartCount; ++part)
        m_apSlots[part] = m_Parts.Get(part);
    if (GUIText* title = GUIText::Cast(m_apSlots[kWindowTitleText])) {
        title->SetAutoScale(false, 1.0f);
        title->SetText(m_szName);
        style.FitTitleText(m_szName, title, m_vSize.x);
    }
    const bool pointer = HudPointerInterface();
    // With a pointer the title view takes the drag name, otherwise the title bar does. OnGUIEvent
    // accepts both objects as the title for the same reason.
    if (GUIObject* drag = m_apSlots[pointer ? kWindowTitleView : kWindowTitleBar]) {
        drag->SetID(kNameDragLayoutTitleName);
        drag->SetHasToolTip(true);
    }
    style.SetTabButtonStyle();
    int placed = 0;
    for (int tab = 0; tab < kRideInfoTabCount; ++tab) {
        // Bit n of the mask stands for tab n. Only placed tabs advance the position, so the row
        // has no gaps: a mask of 5 puts tab 0 at x = 14 and tab 2 at x = 36. A tab left out keeps
        // an empty slot.
        if ((m_Info.ride.tabMask >> tab & 1) == 0)
            continue;
        // The button is handed the address of this icon record, so the record is a member and not
        // a local that would end with the loop.
        m_aTabIcons[tab].set = m_Info.tabIcons[tab];
        GUIButtonTarnelDraw* button = style.CreateTabButton(
            SpawnScreenObject(kGUITypeButtonTarnelDraw, m_iLayer), m_apSlots[kWindowFrame], kAnchorLeft, kAnchorTop,
            &m_aTabIcons[tab], kNamesRideInfoTab[tab], 14.0f + 22.0f * static_cast<float>(placed++), -30.0f);
        m_apSlots[kSlotTabFirst + tab] = button;
        if (button != nullptr && tab == 1)
            button->SetLayoutStyle(4);
    }
    // The page is built after the window parts and tabs, because its objects are placed in the
    // content part. The looks are set last, once the buttons they apply to exist.
    BuildPage();
    SetTabLooks();
}

void LoInfoRide::SetTabLooks()
{
    for (int tab = 0; tab < kRideInfoTabCount; ++tab)
        if (GUIButtonTarnelDraw* button = GUIButtonTarnelDraw::Cast(m_apSlots[kSlotTabFirst + tab])) {
            // The toggle state is the reverse of the selection: the open tab is untoggled and
            // selected, the others are toggled and not selected. A tab that was not placed has a
            // null slot, fails the cast and is passed over.
            button->SetToggleState(tab != m_iTab);
            button->SetSelected(tab == m_iTab);
        }
}

GUIObject* LoInfoRide::GetSlot(int slot) const
{
    // Out-of-range numbers give null, so the row helpers that go through here can be handed a
    // computed slot without testing it first.
    return slot >= 0 && slot < kRideInfoSlotCount ? m_apSlots[slot] : nullptr;
}

int LoInfoRide::FindViewEntry(uint32_t value) const
{
    const ListModel& views = m_Info.ride.views;
    // The count is held to the array's capacity, so a record with a larger count cannot lead the
    // search past its end. The first match wins, and -1 means the value is not listed.
    for (int i = 0; i < std::min<int>(views.count, kListModelCapacity); ++i)
        if (views.entries[i].value == value)
            return i;
    return -1;
}

// The first view: the tapped train, else the tapped station, else the whole ride.
void LoInfoRide::SelectPickedView(const PickResult* pick)
{
    if (g_pGameManager == nullptr || pick == nullptr)
        return;
    const int train = PickedTrain(pick);
    // The station is looked up only when no train was hit. Both are then searched by list value:
    // train 2 has the value kThingRideVehicleBase + 2.
    const int station = train < 0 ? g_pGameManager->GetStationOfElement(FacadeThingFromPick(*pick)) : -1;
    int entry = 0;
    if (train >= 0)
        entry = FindViewEntry(static_cast<uint32_t>(kThingRideVehicleBase + train));
    else if (station >= 0)
        entry = FindViewEntry(static_cast<uint32_t>(kThingRideStationBase + station));
    // A train or station that is not in the list gives -1 and leaves the current view as it is.
    // The whole ride, entry 0, is chosen only when the pick hit neither of them.
    if (entry >= 0)
        ViewChange(kRideSettingViewTarget, entry);
}

// ---- Tabs and pages ------------------------------------------------------------------------

void LoInfoRide::SwitchTab(int tab)
{
    // The tab number has to change first, since SetTabLooks and BuildPage both read it. The old
    // page is cleared before the new one is built because both use the same range of slots.
    m_iTab = tab;
    SetTabLooks();
    ClearPage();
    BuildPage();
}

void LoInfoRide::ShowPage(int tab)
{
    // The flag is read before the switch, because clearing and building pages runs other page code
    // in between. The selection itself is ended after the new page stands.
    const bool selecting = m_bSceneryActive;
    SwitchTab(tab);
    if (selecting)
        EndScenerySelection();
}

void LoInfoRide::ClearPage()
{
    m_bMiniViewFocus = false;
    DestroyAxisLabels();
    // Backwards: a page's children stand in higher slots than their parents.
    for (int slot = kRideInfoSlotCount - 1; slot >= kRideInfoPageFirstSlot; --slot)
        DestroyScreenObject(m_apSlots[slot]);
    // The held button belongs to the page just destroyed. Without this, the next UpdateHold would
    // go on stepping through a pointer to an object that is gone.
    EndHold();
    // These are slot numbers, and the next page may put something else into the same slots, so
    // Update must not go on switching them off.
    m_iHeldBar = m_iHeldColour = -1;
    EndPaint(false);
    m_GraphData = GUIRideMeasurement{};
}

void LoInfoRide::BuildPage()
{
    if (m_iTab < 0 || m_iTab >= kRideInfoTabCount) {
        DebugLog("LoInfoRide Error : Unknown tab");
        return;
    }
    // Without a content part the window frame was not made and the page has nothing to stand in.
    // RefreshPage makes the same test before it calls the page.
    if (m_apSlots[kWindowContent] == nullptr)
        return;
    (this->*kPages[m_iTab].build)();
}

void LoInfoRide::RefreshPage()
{
    if (m_iTab >= 0 && m_iTab < kRideInfoTabCount && m_apSlots[kWindowContent] != nullptr)
        (this->*kPages[m_iTab].refresh)();
}

// Every page ends its build here: refreshed, the window 228 wide and as tall as the page.
void LoInfoRide::FinishPage(float height)
{
    // The refresh comes first, so the texts and the shown or hidden rows are up to date when the
    // window takes its size. The height is the page's own, while the width is the same for every
    // page.
    RefreshPage();
    m_vSize = {kRideInfoWidth, height};
    if (g_pHudTemplates != nullptr) {
        g_pHudTemplates->ResizeWindowWidth(m_Parts, kRideInfoWidth);
        g_pHudTemplates->ResizeWindowHeight(m_Parts, height);
    }
}

void LoInfoRide::CloseWindow()
{
    // The button is disabled before the window closes, so it takes no further press. A scenery
    // selection must end here too, since it would otherwise outlive the window that controls it.
    if (GUIButton* close = RideInfoButton(m_apSlots[kWindowClose]))
        close->SetEnabled(false);
    EndScenerySelection();
    CloseNow();
}

void LoInfoRide::DestroyObjects()
{
    DestroyAxisLabels();
    // Page objects go first, children before parents as in ClearPage, and the frame follows with
    // what stands inside it.
    for (int slot = kRideInfoSlotCount - 1; slot >= kRideInfoPageFirstSlot; --slot)
        DestroyScreenObject(m_apSlots[slot]);
    DestroyScreenObject(m_Parts.parts[kWindowTitleBar]);   // the frame with the tab buttons in it
    // The slots of the window parts still point at the destroyed frame, so they are emptied. The
    // hit tests and OwnsObject would otherwise work with dead pointers.
    std::fill(std::begin(m_apSlots), std::end(m_apSlots), nullptr);
    m_Parts = HudWindowParts{};
}

// ---- Layout operations -----------------------------------------------------------------------

bool LoInfoRide::Update(float dt)
{
    // The base class runs first. If it reports the window as closed, nothing below may touch the
    // page any more.
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    // Shows a warning that Warn held back during construction and then empties the buffer, so it
    // appears once. Without a HUD manager the text stays for a later frame.
    if (m_szPendingWarning[0] != '\0' && g_pHudManager != nullptr) {
        g_pHudManager->ShowWarning(m_szPendingWarning, kWarningSeconds);
        m_szPendingWarning[0] = '\0';
    }
    // A negative value means no count is running. Started at 0, the count goes 1, 2, 3 and ends in
    // the third update. It ends there even when the ride's stations are not complete, and then no
    // hint is given.
    if (m_iFirstFrames >= 0 && ++m_iFirstFrames > 2) {
        m_iFirstFrames = -1;
        if (g_pHudTutorialManager != nullptr && m_Info.ride.stationsComplete != 0)
            g_pHudTutorialManager->TriggerHint16();
    }
    // The content view of the graph list is put on the layer of the title bar in each update, so
    // it stays with the window when the window's layer changes.
    if (g_pEngine != nullptr && m_apSlots[kWindowTitleBar] != nullptr)
        if (GUIObject* content = GetFocusObject())
            g_pEngine->MoveGUIObjectToLayer(content, HudGetLayer(m_apSlots[kWindowTitleBar]));
    if (!IsActive())
        return closed;
    // With a pointer, a bar or colour button that is held down is switched off again in each frame
    // until OnTouchEnded sets these numbers back to -1.
    if (HudPointerInterface()) {
        if (m_iHeldBar >= 0)
            g_pHudManager->ToggleOffButtonBar(m_apSlots[m_iHeldBar]);
        if (m_iHeldColour >= 0)
            g_pHudManager->ToggleOffIconButton(m_apSlots[m_iHeldColour]);
    }
    if (m_iTab >= 0 && m_iTab < kRideInfoTabCount)
        (this->*kPages[m_iTab].update)(dt);
    // The page's update may itself have closed the window, so the state is asked for again instead
    // of returning the earlier answer.
    return IsClosed();
}

void LoInfoRide::Refresh()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->GetObjectInfo(m_Thing, &m_Info, -1);
    // The record no longer describes this ride once its kind has changed or it is marked as gone.
    // The window then closes before a page can read ride fields from it.
    if (m_Info.kind != kThingRide || m_Info.ride.gone != 0) {
        CloseWindow();
        return;
    }
    // The colours page is left as it is when the record is renewed. Its own update still runs each
    // frame through the page table.
    if (m_iTab == 4)
        return;
    if (m_iTab == 6) {
        const bool results = (m_Info.ride.features & kRideInfoFeatureTestResults) != 0;
        GUIObject* save = m_apSlots[kSlotSaveDesign];
        const bool saveable = save != nullptr && !save->GetCanDraw() && m_Info.ride.designSavePossible != 0;
        // The ratings page differs in its objects and not just in its texts, so it is rebuilt when
        // test results appear or vanish, or when a design can now be saved but the save button is
        // hidden. During a scenery selection it is only refreshed, since a rebuild would replace
        // the page in the middle of it.
        if (!m_bSceneryActive && (results != m_bTestResults || saveable)) {
            RebuildRatings();
            return;
        }
    }
    RefreshPage();
}

void LoInfoRide::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    // The page sees the event before the frame does. If it closed the window or changed the tab,
    // the slots no longer match the object, so the event must not be looked at again below.
    const int tabBefore = m_iTab;
    if (m_iTab >= 0 && m_iTab < kRideInfoTabCount)
        (this->*kPages[m_iTab].event)(object, eventType);
    if (IsClosed() || m_iTab != tabBefore)
        return;
    HudManager& hud = *g_pHudManager;
    GUIObject* close = m_apSlots[kWindowClose];
    GUIObject* closeArea = m_apSlots[kWindowCloseArea];
    int tab = -1;
    for (int t = 0; t < kRideInfoTabCount; ++t)
        if (object == m_apSlots[kSlotTabFirst + t])
            tab = t;
    // The title bar, or the title band over it that takes the pointer's presses.
    const bool title = object == m_apSlots[kWindowTitleBar] || object == m_apSlots[kWindowTitleView];
    switch (eventType) {
    case kGUIEventReleased:
        if (object == close || object == closeArea) {
            hud.PlayButtonReleaseSound();
            CloseWindow();
        } else if (tab >= 0) {
            if (tab == m_iTab) {
                // A press on the open tab flips the button's own toggle. Setting the looks again
                // undoes that, and the page stays without a rebuild or a sound.
                SetTabLooks();
                return;
            }
            hud.PlayButtonReleaseSound();
            ShowPage(tab);
        } else if (title && m_bRenameArmed) {
            hud.PlayButtonReleaseSound();
            char name[48];
            OwnName(name, sizeof name, "InfoRideText");
            hud.ShowKeyboard(name, m_szName, 32);
            m_bFocus = false;
        }
        break;
    case kGUIEventPressed:
        if (object == close)
            hud.PlayButtonPressSound();
        else if (title)
            m_bRenameArmed = true;
        else if (object == closeArea)
            hud.SelectIconButton(close);
        else if (tab >= 0 && tab != m_iTab)
            hud.PlayButtonPressSound();
        break;
    case kGUIEventTouchLeave:
        if (object == closeArea)
            hud.DeselectIconButton(close);
        break;
    default: break;
    }
}

void LoInfoRide::OnTouchBegan(int slot, const Vector2& position)
{
    if (m_iTab == 4 || m_iTab == 6) {
        // A point counts as free when no window lies over it. Painting and picking apply to the
        // world behind the windows, so a touch on a window must not reach it.
        const bool free = g_pHudManager == nullptr || g_pHudManager->GetLayoutManager() == nullptr ||
                          !g_pHudManager->GetLayoutManager()->IsPointOverLayout(position);
        const bool one = g_pEngine == nullptr || g_pEngine->TouchGetCount() <= 1;
        if (m_iTab == 4 && m_bPainting) {
            const bool pointer = HudPointerInterface();
            // A pointer paints as soon as it is pressed and goes on while it moves. A finger may
            // be about to drag the view or pinch, so its touch is only marked here, and
            // OnTouchEnded paints if it stayed a tap. A second finger clears the mark.
            if (pointer) {
                if (free)
                    PaintAt(position);
            } else {
                m_bPaintTap = free && one;
            }
        }
        if (m_iTab == 6 && m_bSceneryActive)
            m_bSceneryTap = one;
    }
    (void)slot;
}

void LoInfoRide::OnTouchMoved(int /*slot*/, const Vector2& from, const Vector2& to)
{
    const bool dragged = g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(from, to);
    // Past the drag distance the touch is no longer a tap, so the three actions that wait for a
    // release are dropped together.
    if (dragged) {
        m_bRenameArmed = false;
        m_bPaintTap = false;
        m_bSceneryTap = false;
    }
    const bool pointer = HudPointerInterface();
    if (m_iTab == 4 && m_bPainting && pointer && g_pHudManager->GetLayoutManager() != nullptr &&
        !g_pHudManager->GetLayoutManager()->IsPointOverLayout(to))
        PaintAt(to);
}

void LoInfoRide::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    if (!IsDrawnAndHit(m_apSlots[kWindowTitleView], position))
        m_bRenameArmed = false;
    // Ends the holding of a bar or colour button, after which Update stops switching it off.
    m_iHeldBar = m_iHeldColour = -1;
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    const bool free = layouts == nullptr || !layouts->IsPointOverLayout(position);
    if (m_iTab == 4 && m_bPainting && m_bPaintTap) {
        // The mark is taken back before the position is tested, so a tap that ends over a window
        // is used up and cannot paint later.
        m_bPaintTap = false;
        if (free)
            PaintAt(position);
    }
    if (m_iTab == 6 && m_bSceneryActive && m_bSceneryTap) {
        m_bSceneryTap = false;
        if (free && g_pGameManager != nullptr) {
            const PickResult* pick = g_pGameManager->PickAtScreenPoint(0, position.x, position.y, 525104);
            // A pick with a negative state is ignored without a word. If the pick is valid but the
            // toggle fails, the reason is shown as a warning.
            if (pick != nullptr && pick->state >= 0 && !g_pGameManager->ToggleDesignScenery(pick) &&
                g_pHudManager != nullptr)
                g_pHudManager->ShowWarning(g_pGameManager->GetDesignSceneryText(), kWarningSeconds);
            // The count is read again and the page updated at once, so the new number of objects
            // shows without waiting for the next frame.
            m_iSceneryCount = g_pGameManager->GetDesignObjectCount();
            UpdateRatings(0.0f);
        }
    }
}

void LoInfoRide::OnScrollWheel(float dx, float dy)
{
    if (g_pHudTemplates != nullptr && m_apSlots[kSlotGraphList] != nullptr &&
        g_pHudTemplates->ScrollListOnWheel(m_apSlots[kSlotGraphList], dx, dy, 1.0f) != 0)
        m_bGraphScroll = false;
}

void LoInfoRide::OnTextEntered(int type, const char* name, const char* text)
{
    char own[48];
    // Another window has begun to paint, as the name is not this window's own. Painting here ends,
    // and the paint button gets its toggle back, so two windows do not paint at once.
    if (type == 7 && m_iTab == 4 && m_bPainting) {
        OwnName(own, sizeof own, "InfoRidePaintOn");
        if (name == nullptr || std::strcmp(name, own) != 0) {
            EndPaint(true);
            if (GUIButton* paint = RideInfoButton(m_apSlots[kSlotPaint]))
                paint->SetToggleState(true);
        }
    }
    if (type == 12 && m_iTab == 6) {
        EndScenerySelection();
        RebuildRatings();
    }
    if (type == 8 && m_iTab == 7)
        MakeYAxis();
    // Locate sends this event to tell the windows which of them took the main view. The sender
    // finds its own name and keeps m_bFocus; a window that finds another name gives it up.
    if (type == 10) {
        OwnName(own, sizeof own, "InfoFocusPressed");
        if (name == nullptr || std::strcmp(name, own) != 0)
            m_bFocus = false;
    }
    if (type == 3) {
        OwnName(own, sizeof own, "InfoRideText");
        // The keyboard's name holds prefix and owner, so a name typed for another ride's window is
        // not applied to this one.
        if (name == nullptr || std::strcmp(name, own) != 0 || g_pGameManager == nullptr)
            return;
        g_pGameManager->RenameRide(m_Thing, &m_Info, 0, text != nullptr ? text : "");
        Warn();
        // The title is taken from the record after the call and not from the typed text, so it
        // shows the name the record now holds.
        std::snprintf(m_szName, sizeof m_szName, "%s", m_Info.name);
        if (GUIText* title = GUIText::Cast(m_apSlots[kWindowTitleText])) {
            title->SetText(m_szName);
            if (g_pHudTemplates != nullptr)
                g_pHudTemplates->FitTitleText(m_szName, title, m_vSize.x);
        }
    }
}

bool LoInfoRide::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_apSlots[kWindowTitleBar], point) || IsDrawnAndHit(m_apSlots[kWindowContent], point) ||
           IsDrawnAndHit(m_apSlots[kWindowCloseArea], point);
}

bool LoInfoRide::HitTestMiniView(const Vector2& point)
{
    // A hit on the preview counts only where nothing lies on top of it. The loop runs from the
    // state slot to the demolish slot and depends on the buttons' slots being numbered without
    // other objects between them. The view bar is tested apart from them.
    if (m_apSlots[kSlotPreview] == nullptr || !IsDrawnAndHit(m_apSlots[kSlotPreview], point))
        return false;
    for (int slot = kSlotState; slot <= kSlotDemolish; ++slot)
        if (IsDrawnAndHit(m_apSlots[slot], point))
            return false;
    return !IsDrawnAndHit(m_apSlots[kSlotViewBar], point);
}

GUIObject* LoInfoRide::GetFocusObject()
{
    auto* list = static_cast<GUIMultiView*>(m_apSlots[kSlotGraphList]);
    return list != nullptr ? list->GetContentView() : nullptr;
}

bool LoInfoRide::OwnsObject(GUIObject* object)
{
    // Null has to be refused, because empty slots hold null and the search would find one of them.
    return object != nullptr && std::find(std::begin(m_apSlots), std::end(m_apSlots), object) != std::end(m_apSlots);
}

void LoInfoRide::SetTab(int train, int /*a*/, int /*b*/)
{
    // The first argument is a train index, not a tab number: the call selects that train's view
    // and leaves the open page in place. A negative index or a train that is not listed changes
    // nothing.
    if (train < 0)
        return;
    const int entry = FindViewEntry(static_cast<uint32_t>(kThingRideVehicleBase + train));
    if (entry < 0)
        return;
    ViewChange(kRideSettingViewTarget, entry);
    RefreshPage();
}

bool LoInfoRide::OnReselect(const void* pick)
{
    const auto* picked = static_cast<const PickResult*>(pick);
    // On another page the first tap on the ride only brings the view page back; the pick is not
    // used for a view or a rider. While painting on the colours page even that is skipped, since
    // those taps are brush strokes.
    if (m_iTab != 0) {
        if (m_iTab == 4 && m_bPainting)
            return false;
        SwitchTab(0);
        return false;
    }
    bool handled = false;
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    // A train index of 0 or more also proves that the game manager exists, as PickedTrain returns
    // -1 without it. The calls below rely on that.
    if (picked != nullptr && layouts != nullptr && PickedTrain(picked) >= 0) {
        const VehicleRiders* riders = g_pGameManager->GetVehicleRiders(g_pGameManager->GetPickedVehicle(picked));
        // Repeated taps on a train walk through its riders. With riders A and B, the first tap
        // opens A on tab 1, the second brings A's window to the top on tab 0, and the third passes
        // A by and opens B.
        for (int i = 0; riders != nullptr && i < std::min(riders->count, kVehicleRidersCapacity) && !handled; ++i) {
            const ThingRecord& person = riders->riders[i];
            HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(person.code));
            if (open != nullptr) {
                if (open->GetTabIndex() != 0) {
                    open->SetTab(0, 0, 0);
                    open->BringToTop();
                    handled = true;
                }
                continue;
            }
            if (MakeRoomForInfoWindow(*layouts) && g_pHudGame != nullptr) {
                // The rider's window opens on its tab 1, the rides page.
                g_pHudGame->OpenGuestInfoById(&person, 1);
                handled = true;
            }
        }
    }
    // The view follows the pick in either case, even when a rider's window was opened just before.
    SelectPickedView(picked);
    RefreshPage();
    return handled;
}

bool LoInfoRide::OnHighlight(int /*a*/, int /*b*/)
{
    return m_bPainting || m_bSceneryActive;
}

void LoInfoRide::EnableFollow()
{
    m_bMiniViewFocus = true;
    if (m_iTab != 0)
        SwitchTab(0);
    else
        Show(kSlotFocusIndicator, true);
}

void LoInfoRide::ReleasePreview()
{
    // Gives up the preview's draw view and tells the game there is none. The flag makes the next
    // UpdateView set the preview up again at the stored centre and report its new view.
    if (GUIMiniView* preview = GUIMiniView::Cast(m_apSlots[kSlotPreview]))
        preview->SetDrawView(-1);
    Change(kRideSettingPreviewView, -1);
    m_bPreviewReset = true;
}

void LoInfoRide::OnScreenResized()
{
    if (g_pHudTemplates != nullptr)
        g_pHudTemplates->FitWindowToScreenAlt(m_Parts);
    // The view page has objects sized after the window, so they are set again here. The preview's
    // Resize follows its SetSize, so that it works with the new size.
    if (m_iTab == 0 && m_apSlots[kSlotPreview] != nullptr) {
        const float w = m_vSize.x;
        const float h = m_vSize.y;
        if (GUIObject* strip = m_apSlots[kSlotStatusStrip])
            strip->SetSize(w - 4.0f, 20.0f);
        m_apSlots[kSlotPreview]->SetSize(w - 4.0f, h - 4.0f);
        if (GUIMiniView* preview = GUIMiniView::Cast(m_apSlots[kSlotPreview]))
            preview->Resize();
        if (GUIObject* frame = m_apSlots[kSlotPreviewFrame])
            frame->SetSize(w - 4.0f, h - 4.0f);
    }
}

// ---- Change calls ------------------------------------------------------------------------------

void LoInfoRide::Warn()
{
    if (m_Info.ride.errorText[0] == '\0' || g_pHudManager == nullptr)
        return;
    // During construction the text is only stored for Update, and a later warning replaces an
    // earlier one, so at most the last is shown. An empty error text means the change went through
    // without complaint.
    if (m_bBuilding)
        std::snprintf(m_szPendingWarning, sizeof m_szPendingWarning, "%s", m_Info.ride.errorText);
    else
        g_pHudManager->ShowWarning(m_Info.ride.errorText, kWarningSeconds);
}

void LoInfoRide::Change(int setting, int32_t value)
{
    if (g_pGameManager == nullptr)
        return;
    // The call gets m_Info itself, and Warn then reads the error text from that same record.
    // Command and ViewChange work in the same way and differ in the game call they use.
    g_pGameManager->ApplyRideInfoChange(m_Thing, &m_Info, setting, value);
    Warn();
}

void LoInfoRide::Command(int setting, int32_t value)
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->ApplyRideInfoCommand(m_Thing, &m_Info, setting, value);
    Warn();
}

void LoInfoRide::ViewChange(int setting, int32_t value)
{
    if (g_pGameManager == nullptr)
        return;
    g_pGameManager->ApplyRideViewChange(m_Thing, &m_Info, setting, value);
    Warn();
}

// ---- Shared rows -----------------------------------------------------------------------------

GUIText* LoInfoRide::TextAt(int slot) const
{
    return GUIText::Cast(GetSlot(slot));
}

void LoInfoRide::Show(int slot, bool shown)
{
    ShowScreenObject(GetSlot(slot), shown);
    // A hidden object must not catch touches meant for what lies beneath it, and texts never catch
    // them through this method. The status text is made touchable by hand in BuildView, so passing
    // it through here would take that away.
    if (GUIObject* object = GetSlot(slot))
        object->SetCanCollide(shown && object->GetType() != kGUITypeText);
}

void LoInfoRide::SetValue(int slot, const char* text)
{
    if (GUIText* value = TextAt(slot))
        value->SetText(text);
}

// A label with its value text in the next slot (the value is the label's child).
void LoInfoRide::MakeLabelValue(int slot, const char* key, float x, float y, float width, bool colon)
{
    if (g_pHudTemplates == nullptr)
        return;
    char label[kHudTextBufferSize];
    // With a colon the key is looked up and the colon added. Without one the argument is printed
    // as it stands, so the caller has to pass finished text.
    if (colon)
        std::snprintf(label, sizeof label, "%s:", HudText(key));
    else
        std::snprintf(label, sizeof label, "%s", key);
    GUIText* made[2] = {};
    g_pHudTemplates->CreateLabelWithValue(made, m_iLayer, m_apSlots[kWindowContent], label, x, y, width, 0.65f);
    // A row takes two slots in succession, so the slot after the label must be left free for the
    // value.
    m_apSlots[slot] = made[0];
    m_apSlots[slot + 1] = made[1];
}

// Label at n, value at n+1, minus at n+2, plus at n+3; a toggle at n+4 when toggled.
void LoInfoRide::MakeStepperRow(int slot, float y, const char* name, bool toggled)
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    GUIObject* content = m_apSlots[kWindowContent];
    const float w = m_vSize.x;
    const float c = kButton;
    // The value's box is a third of the inner width, or a fifth when a toggle needs room: at a
    // width of 228 that is 74.7 or 44.8. Counted from the right edge, the plain row then has plus
    // at -10, the value at -57.3 and minus at -100.7; with a toggle, minus is at -74.8.
    const float e = toggled ? (w - 4.0f) / 5.0f : (w - 4.0f) / 3.0f;
    const float top = y - c / 2.0f;
    const float labelX = toggled ? c + 4.0f : 4.0f;
    GUIText* label = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, labelX, top, 0.65f, kLight, kTextLeft,
                                     kTextVertCenter);
    if (label != nullptr) {
        // The label may use what the box, the buttons and the gaps leave: about 115 units in a
        // plain row and 127 with a toggle, at a width of 228. Longer texts are scaled down.
        label->SetMaxWidth(toggled ? w - 6.0f - e - 3.0f * c - 2.0f : w - 6.0f - e - 2.0f * c, true);
        label->SetAutoScale(true, 0.1f);
    }
    m_apSlots[slot] = label;
    GUIText* value = SpawnScreenText(m_iLayer, content, kAnchorRight, kAnchorTop, -(c + 4.0f + e / 2.0f), top, 0.7f,
                                     kFigureOnBody, kTextHorzCenter, kTextVertCenter);
    if (value != nullptr) {
        // The box is the value's own background (its size is the value's
        // room), drawn under the figure; a box child would be drawn over it.
        value->SetMaxWidth(e, true);
        value->SetMaxHeight(c, true);
        value->SetAutoScale(true, toggled ? 0.5f : 0.1f);
        value->SetColourRGBA(kStepperBox.r, kStepperBox.g, kStepperBox.b, kStepperBox.a);
    }
    m_apSlots[slot + 1] = value;
    style.Reset();
    style.SetInfoIconButtonStyle();
    style.SetIconButtonSize(c, c);
    const RideInfoPictures& pictures = kRideInfoPictures;
    style.SetIconButtonImages(pictures.minus, pictures.minus, pictures.minus, pictures.minus, pictures.stepperBack,
                              pictures.stepperBackDown, pictures.stepperBackDown, pictures.stepperBackDown);
    const float minusX = toggled ? -(c / 2.0f + 6.0f + c + e) : -(c / 2.0f + 2.0f + c + e);
    // Minus and plus carry the same name, so the name cannot tell them apart. StepRow goes by the
    // slot instead, which makes the order of the four slots binding.
    m_apSlots[slot + 2] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                 kAnchorRight, kAnchorTop, name, minusX, top);
    style.SetIconButtonImages(pictures.plus, pictures.plus, pictures.plus, pictures.plus, pictures.stepperBack,
                              pictures.stepperBackDown, pictures.stepperBackDown, pictures.stepperBackDown);
    m_apSlots[slot + 3] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                 kAnchorRight, kAnchorTop, name, -(c / 2.0f + 2.0f), top);
    if (toggled) {
        // The reset drops the stepper look set above; the toggle would otherwise be made with
        // leftovers of it.
        style.Reset();
        style.SetToggleButtonStyle();
        style.SetIconButtonSize(c, c);
        GUIButtonIcon* toggle = style.CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                         kAnchorLeft, kAnchorTop, name, c / 2.0f + 2.0f, top);
        m_apSlots[slot + 4] = toggle;
    }
}

void LoInfoRide::RefreshStepperRow(int slot, const char* label, int format, const ValueRange& range,
                                   uint32_t feature, const char* name, bool toggled, uint8_t toggleState)
{
    // A ride without the feature has the whole row hidden, toggle included. The objects stay in
    // their slots, so the row can come back on a later refresh without a rebuild.
    const bool shown = (m_Info.ride.features & feature) != 0;
    const int last = toggled ? slot + 4 : slot + 3;
    if (!shown) {
        for (int s = slot; s <= last; ++s)
            Show(s, false);
        return;
    }
    Show(slot, true);
    Show(slot + 1, true);
    if (GUIText* text = TextAt(slot))
        text->SetText(label);
    char value[kHudTextBufferSize];
    FormatRideValue(value, sizeof value, format, range.current);
    SetValue(slot + 1, value);
    // A flag other than 0 marks a value that can be read but not stepped: label and figure stay
    // and both buttons go.
    const bool buttons = range.flag == 0;
    Show(slot + 2, buttons);
    Show(slot + 3, buttons);
    // The name is replaced only when one is given. This lets one row serve settings that need
    // different tooltips, while null keeps the name from the build.
    if (name != nullptr)
        for (int s = slot + 2; s <= slot + 3; ++s)
            if (GUIObject* button = GetSlot(s)) {
                button->SetID(name);
                button->SetHasToolTip(true);
            }
    if (toggled) {
        Show(slot + 4, true);
        if (GUIButton* toggle = RideInfoButton(GetSlot(slot + 4)))
            toggle->SetToggleState(toggleState != 0);
    }
}

void LoInfoRide::MakeToggleRow(int slot, float x, float y, float textWidth, const char* name)
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetToggleButtonStyle();
    style.SetIconButtonSize(16.0f, 16.0f);
    GUIObject* content = m_apSlots[kWindowContent];
    // The toggle stands in the first slot and its text in the second, the order RefreshToggleRow
    // expects.
    m_apSlots[slot] = style.CreateToggleButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content, kAnchorLeft,
                                               kAnchorTop, name, x, y);
    GUIText* text = SpawnScreenText(m_iLayer, content, kAnchorLeft, kAnchorTop, x + 10.0f, y, 0.65f, kLight, kTextLeft,
                                    kTextVertCenter);
    if (text != nullptr) {
        text->SetMaxWidth(textWidth, true);
        text->SetAutoScale(true, 0.1f);
    }
    m_apSlots[slot + 1] = text;
}

void LoInfoRide::RefreshToggleRow(int slot, const char* text, uint8_t state, bool shown)
{
    Show(slot, shown);
    Show(slot + 1, shown);
    if (!shown)
        return;
    if (GUIButton* toggle = RideInfoButton(GetSlot(slot)))
        toggle->SetToggleState(state != 0);
    if (GUIText* label = TextAt(slot + 1))
        label->SetText(text);
}

GUIObject* LoInfoRide::MakeListBar(int slot, float width, int horzAnchor, float x, float y, const char* name)
{
    if (g_pHudTemplates == nullptr)
        return nullptr;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetSelectorButtonStyle();
    style.SetBarButtonSize(width, 16.0f);
    m_apSlots[slot] = style.CreateBarButton(SpawnScreenObject(kGUITypeButtonBar, m_iLayer),
                                            m_apSlots[kWindowContent], horzAnchor, kAnchorTop, "", name, false, x, y);
    return m_apSlots[slot];
}

// The bar shows the chosen entry; with no entries or none chosen it says so and is disabled.
void LoInfoRide::RefreshListBar(int slot, const ListModel& list, const RideListTexts* texts)
{
    GUIButtonBar* bar = GUIButtonBar::Cast(GetSlot(slot));
    if (bar == nullptr || g_pHudTemplates == nullptr)
        return;
    // The list is converted into m_Scratch and not into m_Selector, because a text selector that
    // is open was given m_Selector. The bars are refreshed again and again during that time and
    // would change the list under it.
    RideListToSelector(list, texts, &m_Scratch);
    const char* text = m_Scratch.count == 0                     ? HudText("HUD_RIDE_NO_ENTRIES")
                       : m_Scratch.selected == kHudSelectorNone ? HudText("HUD_RIDE_NO_SELECTED_ENTRY")
                                                                : m_Scratch.entries[m_Scratch.selected].text;
    char shown[kHudSelectorTextSize + 64];
    std::snprintf(shown, sizeof shown, "%s", text);
    g_pHudTemplates->SetBarButtonText(bar, shown);
    // The bar can be pressed only when there is an entry to show. In the two other cases it
    // carries an explaining text and is disabled.
    bar->SetEnabled(m_Scratch.count != 0 && m_Scratch.selected != kHudSelectorNone);
}

// ---- Selectors -----------------------------------------------------------------------------

void LoInfoRide::SelectorList(const ListControl& control, HudSelectorList* out) const
{
    // A control with a list member takes its entries from the record. A null member stands for the
    // two lists made below, which are told apart by the setting.
    if (control.list != nullptr) {
        RideListToSelector(m_Info.ride.*(control.list), control.texts, out);
        return;
    }
    // The colour schemes and the trains: lists the window makes itself.
    *out = HudSelectorList{};
    char key[32];
    if (control.setting == kRideSettingTrackScheme) {
        out->count = 4;
        out->selected = m_Info.ride.trackScheme;
        for (int i = 0; i < 4; ++i) {
            std::snprintf(key, sizeof key, "HUD_RIDE_SCHEME_%d", i);
            std::snprintf(out->entries[i].text, sizeof out->entries[i].text, "%s", HudText(key));
        }
        return;
    }
    const ListModel& trains = m_Info.ride.trains;
    const int chosen = RideListSelected(trains);
    // The chosen entry's value is the number of trains, and without a choice 1 is taken. With a
    // value of 3 the list reads train 1 to train 3, and a stored vehicle index of 5 is brought
    // down to 2, the last entry.
    const int count = chosen >= 0 ? static_cast<int>(trains.entries[chosen].value) : 1;
    out->count = static_cast<uint8_t>(std::clamp(count, 1, kHudSelectorEntryCount));
    out->selected = std::min<uint8_t>(m_Info.ride.vehicle, static_cast<uint8_t>(out->count - 1));
    for (int i = 0; i < out->count; ++i)
        std::snprintf(out->entries[i].text, sizeof out->entries[i].text, "%s %d", HudText("HUD_RIDE_TRAIN"), i + 1);
}

// A press or release on one of the page's list bars; true when it was one.
bool LoInfoRide::PressListBar(GUIObject* object, int eventType, const ListControl* controls, int count)
{
    HudLayoutManager* layouts = g_pHudManager->GetLayoutManager();
    for (int i = 0; i < count; ++i) {
        const ListControl& control = controls[i];
        if (object != m_apSlots[control.slot] || layouts == nullptr)
            continue;
        const bool pointer = HudPointerInterface();
        char name[64];
        OwnName(name, sizeof name, control.prefix);
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
            // With a pointer the list opens on the press and closes on the release. With touch it
            // opens on the release, so the press gives just the sound.
            if (pointer) {
                // Update switches the bar with this number off in each frame while it is held.
                m_iHeldBar = control.slot;
                SelectorList(control, &m_Selector);
                layouts->OpenTextSelector(object, name, &m_Selector, 1);
            }
            m_bFocus = false;
            return true;
        }
        if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            if (pointer) {
                layouts->CloseTextSelector();
            } else {
                SelectorList(control, &m_Selector);
                layouts->OpenTextSelector(object, name, &m_Selector, 0);
            }
            m_bFocus = false;
            return true;
        }
    }
    return false;
}

// A selector's answer for one of the page's bars; true when it was one.
bool LoInfoRide::AnswerSelector(GUIObject* object, const ListControl* controls, int count)
{
    char name[64];
    for (int i = 0; i < count; ++i) {
        const ListControl& control = controls[i];
        OwnName(name, sizeof name, control.prefix);
        const int index = HudLayoutManager::GetTextSelectorIndex(object, name);
        // -1 means the object does not belong to this bar's selector. Other negative values do
        // belong to it but carry no choice, so only the bar's look is restored below.
        if (index == -1)
            continue;
        if (index >= 0) {
            ViewChange(control.setting, index);
            // Where a choice changes which objects the page has, the page is cleared and built
            // anew; otherwise a refresh of the texts is enough.
            if (control.rebuild) {
                ClearPage();
                BuildPage();
            } else {
                RefreshPage();
            }
        }
        // The slot is read after a possible rebuild, so this reaches the new bar and not the
        // destroyed one.
        g_pHudManager->ToggleOnButtonBar(m_apSlots[control.slot]);
        return true;
    }
    return false;
}

// ---- Steppers and their hold -----------------------------------------------------------------

void LoInfoRide::EndHold()
{
    m_bHeld = false;
    m_fHeld = 0.0f;
    m_fRepeat = 0.0f;
    m_pHeldButton = nullptr;
    m_bRepeated = false;
}

// One step of the row whose minus or plus this is. A step never passes the
// row's limits: at a limit nothing is sent, and a step that would pass it
// sends the limit itself.
void LoInfoRide::StepRow(GUIObject* button, const StepperControl* controls, int count)
{
    for (int i = 0; i < count; ++i) {
        const StepperControl& control = controls[i];
        const bool minus = button == m_apSlots[control.slot + 2];
        const bool plus = button == m_apSlots[control.slot + 3];
        if (!minus && !plus)
            continue;
        const ValueRange& range = m_Info.ride.*(control.range);
        // A step of 0 in the record counts as 1, so the button still moves the value. With a step
        // of 2 and a maximum of 10, a value of 9 goes to 10 and not to 11.
        const int32_t step = std::max(range.step, 1);
        if (minus && range.current > range.minimum)
            Change(control.setting, std::max(range.current - step, range.minimum));
        else if (plus && range.current < range.maximum)
            Change(control.setting, std::min(range.current + step, range.maximum));
        RefreshPage();
        return;
    }
}

bool LoInfoRide::StepperEvent(GUIObject* object, int eventType, const StepperControl* controls, int count)
{
    int row = -1;
    bool toggle = false;
    for (int i = 0; i < count; ++i) {
        const int slot = controls[i].slot;
        if (object == m_apSlots[slot + 2] || object == m_apSlots[slot + 3])
            row = i;
        // Only a row with a toggle owns the fifth slot. In a plain row slot + 4 may already belong
        // to the next row, which is why the setting is tested first.
        if (controls[i].toggleSetting >= 0 && object == m_apSlots[slot + 4]) {
            row = i;
            toggle = true;
        }
    }
    if (row < 0)
        return false;
    switch (eventType) {
    case kGUIEventPressed:
        g_pHudManager->PlayButtonPressSound();
        // A toggle does not repeat, so the hold is armed for minus and plus alone. The step itself
        // waits for the release or for UpdateHold.
        if (!toggle) {
            m_bHeld = true;
            m_fHeld = 0.0f;
            m_fRepeat = 0.0f;
            m_bRepeated = false;
            m_pHeldButton = object;
        }
        return true;
    case kGUIEventFocusLost:
    case kGUIEventTouchLeave:
        // Leaving the button stops the repeat. m_bRepeated is kept, so a release that still
        // arrives after a repeat does not add a step.
        if (object == m_pHeldButton) {
            m_bHeld = false;
            m_pHeldButton = nullptr;
        }
        return true;
    case kGUIEventReleased:
        if (toggle) {
            g_pHudManager->PlayButtonReleaseSound();
            const GUIButton* button = RideInfoButton(object);
            // The toggle has already flipped itself when its release arrives, so its present state
            // is the value wanted and is sent as 1 or 0.
            Command(controls[row].toggleSetting, button != nullptr && button->GetToggleState() ? 1 : 0);
            RefreshPage();
        } else if (!m_bRepeated) {
            g_pHudManager->PlayButtonReleaseSound();
            StepRow(object, controls, count);
        }
        EndHold();
        return true;
    default: return true;
    }
}

bool LoInfoRide::ToggleEvent(GUIObject* object, int eventType, const ToggleControl* toggles, int count)
{
    for (int i = 0; i < count; ++i) {
        // The null test keeps a missing object from matching a toggle whose slot is empty.
        if (object == nullptr || object != m_apSlots[toggles[i].slot])
            continue;
        if (eventType == kGUIEventPressed) {
            g_pHudManager->PlayButtonPressSound();
        } else if (eventType == kGUIEventReleased) {
            g_pHudManager->PlayButtonReleaseSound();
            const GUIButton* button = RideInfoButton(object);
            Command(toggles[i].setting, button != nullptr && button->GetToggleState() ? 1 : 0);
            RefreshPage();
        }
        return true;
    }
    return false;
}

void LoInfoRide::UpdateHold(float dt, const StepperControl* controls, int count)
{
    if (!m_bHeld || m_pHeldButton == nullptr)
        return;
    m_fHeld += dt;
    // The repeat begins after half a second. m_fRepeat is still 0 then, so the first step comes at
    // once and the next after 0.1 s. At frames of 0.04 s the timer runs 0.06, 0.02, -0.02, which
    // makes a step every third frame.
    if (m_fHeld <= kHoldDelay)
        return;
    m_fRepeat -= dt;
    if (m_fRepeat >= 0.0f)
        return;
    m_fRepeat = kRepeatEvery;
    StepRow(m_pHeldButton, controls, count);
    // Tells StepperEvent that the hold has stepped, so that the release adds nothing.
    m_bRepeated = true;
}

// ---- The view and status page ------------------------------------------------------------------

void LoInfoRide::BuildView()
{
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    m_bFocus = false;
    const float w = kRideInfoWidth;
    const float d = w - 4.0f;
    GUIObject* content = m_apSlots[kWindowContent];
    m_bPreviewReset = false;
    if (auto* preview = GUIMiniView::Cast(SpawnScreenObject(kGUITypeMiniView, m_iLayer))) {
        m_apSlots[kSlotPreview] = preview;
        preview->SetParent(content);
        preview->SetCanCollide(true);
        preview->SetHorzAnchor(kAnchorHorzCenter);
        preview->SetVertAnchor(kAnchorVertCenter);
        preview->SetSize(d, 118.0f);
        preview->SetPositionXY(0.0f, 0.0f);
        preview->SetColourRGBA(0.0f, 0.0f, 0.0f, 0.0f);
        // The preview gets its size and place before Setup. The draw view it then reports is
        // passed to the game, so that the ride's chosen view can be drawn into it.
        preview->Setup(m_aPreviewCentre[0], m_aPreviewCentre[1], m_aPreviewCentre[2], 0);
        Change(kRideSettingPreviewView, preview->GetDrawView());
    }
    style.ResetFrameStyle();
    style.SetFrameCornerSize(16.0f, 16.0f);
    style.SetFrameImage(193);
    style.SetFrameColor(1.0f, 1.0f, 1.0f, 0.0f);
    m_apSlots[kSlotPreviewFrame] = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, m_iLayer), content,
                                                         kAnchorHorzCenter, kAnchorVertCenter, nullptr, 0.0f, 0.0f,
                                                         d, 118.0f);
    // The frame lies over the whole preview, so it must let touches through or taps would not
    // reach the preview or the objects under it.
    if (m_apSlots[kSlotPreviewFrame] != nullptr)
        m_apSlots[kSlotPreviewFrame]->SetCanCollide(false);
    if (GUIButtonBar* bar = GUIButtonBar::Cast(MakeListBar(kSlotViewBar, d - 24.0f, kAnchorLeft, d / 2.0f - 8.0f,
                                                           -12.0f, kNameRideInfoViewOptions)))
        (void)bar;
    struct ActionButton {
        int slot;
        const char* name;
        int image;
        int backDisabled;
        float y;
    };
    // The state button begins with the picture of status 0. RefreshView, which FinishPage calls at
    // the end of this build, replaces it with that of the real status.
    const ActionButton kActions[] = {
        {kSlotState, kNameRideInfoState, kRideInfoPictures.statusImage[0], 2, -14.0f},
        {kSlotConstruction, kNameRideInfoConstruction, kRideInfoPictures.construction, 2, -38.0f},
        {kSlotDemolish, kNameRideInfoDelete, kRideInfoPictures.demolish, 1, -62.0f},
    };
    for (const ActionButton& action : kActions) {
        style.Reset();
        style.SetActionIconButtonStyle();
        style.SetIconButtonImages(action.image, action.image, action.image, action.image, 1, 2, action.backDisabled,
                                  2);
        m_apSlots[action.slot] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                        kAnchorRight, kAnchorTop, action.name, -14.0f, action.y);
    }
    m_apSlots[kSlotStatusStrip] = SpawnScreenView(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom, 0.0f, 14.0f,
                                                  w - 4.0f, 20.0f, kStatusStripShade, false);
    GUIText* status = SpawnScreenText(m_iLayer, content, kAnchorHorzCenter, kAnchorBottom, -10.0f, 14.0f, 0.6f,
                                      kStatusColour, kTextHorzCenter, kTextVertCenter);
    // Texts do not take touches here unless told to, and EventView treats a press on the status
    // line as a switch for following.
    if (status != nullptr)
        status->SetCanCollide(true);
    m_apSlots[kSlotStatusText] = status;
    style.Reset();
    style.SetLocateButtonStyle();
    m_apSlots[kSlotLocate] = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), content,
                                                    kAnchorRight, kAnchorBottom, kNameInfoLocate, -14.0f, 14.0f);
    // A transparent field, a little larger than the indicator over it. It does the same as the
    // status text, so there is a target to press even when the indicator is hidden.
    m_apSlots[kSlotFocusArea] =
        SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 16.0f, -30.0f, 24.0f, 24.0f, kNone, true);
    m_apSlots[kSlotFocusIndicator] =
        SpawnScreenView(m_iLayer, content, kAnchorLeft, kAnchorTop, 14.0f, -30.0f, 20.0f, 20.0f,
                        ScreenRgba{0.75f, 1.0f, 0.25f, 1.0f}, false, kRideInfoPictures.focusIndicator);
    Show(kSlotFocusIndicator, m_bMiniViewFocus);
    FinishPage(124.0f);
    // The preview's draw view is new, so the chosen view is sent again even though the choice has
    // not changed. With nothing chosen, nothing is sent.
    if (const int view = RideListSelected(m_Info.ride.views); view >= 0)
        ViewChange(kRideSettingViewTarget, view);
}

void LoInfoRide::RefreshView()
{
    if (GUIButtonIcon* state = GUIButtonIcon::Cast(m_apSlots[kSlotState])) {
        int status = m_Info.ride.status;
        // The status is used as an index into the pictures, so a value above 2 is logged and drawn
        // as 0.
        if (status > 2) {
            DebugLog("LoInfoRide Error : Unknown State");
            status = 0;
        }
        if (g_pHudTemplates != nullptr) {
            HudTemplates& style = *g_pHudTemplates;
            style.Reset();
            style.SetActionIconButtonStyle();
            DataTexture* sheet = ScreenSet(kHudSetUI);
            const int image = kRideInfoPictures.statusImage[status];
            state->SetStateLook(kButtonNormal, sheet, image, false, style.m_aIconColour[kLookNormal].Data(),
                                style.m_aBackColour[kLookNormal].Data(), nullptr, sheet, 1, false,
                                style.m_aBackColour[kLookNormal].Data());
            state->SetStateLook(kButtonDown, sheet, image, false, style.m_aIconColour[kLookDown].Data(),
                                style.m_aBackColour[kLookDown].Data(), nullptr, sheet, 2, false,
                                style.m_aBackColour[kLookDown].Data());
            // The tag follows the picture now shown. ShowState then applies the new look to the
            // state the button is in, which would otherwise keep the old picture until it next
            // changed.
            state->SetTagValue(image);
            state->ShowState(state->GetState());
        }
    }
    if (GUIText* status = TextAt(kSlotStatusText)) {
        status->SetText(m_Info.ride.statusText);
        if (m_Info.ride.statusColourKind == kRideStatusColourAlert)
            status->SetTextColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
        else
            status->SetTextColor(kStatusColour.Data());
    }
    RefreshListBar(kSlotViewBar, m_Info.ride.views, nullptr);
}

void LoInfoRide::UpdateView(float /*dt*/)
{
    auto* preview = GUIMiniView::Cast(m_apSlots[kSlotPreview]);
    // ReleasePreview has given up the draw view. It is set up again here, a frame later, and the
    // flag is cleared so this happens once.
    if (preview != nullptr && m_bPreviewReset) {
        preview->Setup(m_aPreviewCentre[0], m_aPreviewCentre[1], m_aPreviewCentre[2], 0);
        Change(kRideSettingPreviewView, preview->GetDrawView());
        m_bPreviewReset = false;
    }
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    // Following belongs to the preview that is on top. When another window's preview has taken
    // that place, this window gives up the mark and hides its indicator.
    if (m_bMiniViewFocus && preview != nullptr && layouts != nullptr &&
        preview->GetDrawView() != layouts->GetTopMiniViewDrawView()) {
        m_bMiniViewFocus = false;
        Show(kSlotFocusIndicator, false);
    }
    if (GUIText* status = TextAt(kSlotStatusText)) {
        // The refresh puts the full text into the line, so it is cut to the window's width again
        // here. The work is done on a copy as large as the original, which leaves the record's
        // text whole.
        char text[sizeof m_Info.ride.statusText];
        std::snprintf(text, sizeof text, "%s", m_Info.ride.statusText);
        FitTextToWidth(text, sizeof text, status, m_vSize.x - 30.0f, 0.6f, 0.6f);
        status->SetText(text);
    }
    // This goes straight to the game and not through ViewChange, because it runs in each frame:
    // ViewChange ends in Warn and would raise the same warning again and again.
    if (const int view = RideListSelected(m_Info.ride.views); view >= 0 && g_pGameManager != nullptr)
        g_pGameManager->ApplyRideViewChange(m_Thing, &m_Info, kRideSettingViewTarget, view);
    RefreshListBar(kSlotViewBar, m_Info.ride.views, nullptr);
    auto* locate = GUIButtonIcon::Cast(m_apSlots[kSlotLocate]);
    // While the button is held its pressed look must stay, so nothing below may set the normal
    // one.
    if (locate == nullptr || locate->IsHeld() || g_pGameManager == nullptr)
        return;
    const int64_t target = FollowTargetOfView();
    const ViewportTargetInfo* main = g_pGameManager->GetViewportTargetInfo(0, false);
    // Both conditions are needed: kThingRefNone means the main view follows nothing, and it must
    // not count as a match when this view has no target either.
    const bool following = main != nullptr && main->followed != kThingRefNone && main->followed == target;
    if (!following)
        m_bFocus = false;
    static constexpr float kIcon[4] = {0.95f, 0.9f, 0.85f, 1.0f};
    static constexpr float kBack[4] = {0.75f, 0.7f, 0.65f, 1.0f};
    DataTexture* sheet = ScreenSet(kHudSetUI);
    // The background picture shows whether the main view follows this view's target: 125 if so, 3
    // if not.
    locate->SetStateLook(kButtonNormal, sheet, 60, false, kIcon, kBack, nullptr, sheet, following ? 125 : 3, false,
                         kBack);
    locate->SetTagValue(following ? 125 : 3);
    locate->ShowState(kButtonNormal);
}

// What the main view follows for the chosen view: the ride, or the train or station's target.
int LoInfoRide::FollowTargetOfView() const
{
    const ListModel& views = m_Info.ride.views;
    const int view = RideListSelected(views);
    // Without a chosen view the owner data stands for the ride itself, the same target that Locate
    // uses in that case.
    if (view < 0 || g_pGameManager == nullptr)
        return static_cast<int>(GetOwnerData());
    return g_pGameManager->GetFollowTarget(m_Thing, static_cast<int>(views.entries[view].value));
}

void LoInfoRide::EventView(GUIObject* object, int eventType)
{
    HudManager& hud = *g_pHudManager;
    HudLayoutManager* layouts = hud.GetLayoutManager();
    static const ListControl kView = {kSlotViewBar, "InfoRideMainViewOption", &RideInfoPart::views, nullptr,
                                      kRideSettingViewTarget, false};
    char name[64];
    if (eventType == kGUIEventPressed) {
        if (object == m_apSlots[kSlotViewBar]) {
            PressListBar(object, eventType, &kView, 1);
            return;
        }
        for (int slot : {kSlotState, kSlotConstruction, kSlotLocate, kSlotDemolish, kSlotStatusText, kSlotFocusArea})
            if (object == m_apSlots[slot])
                hud.PlayButtonPressSound();
        return;
    }
    if (eventType != kGUIEventReleased)
        return;
    // The dialog was opened under the window's own name, and its yes button is recognised by that
    // name with DialogYes added. The name holds the owner, so a yes for another ride does not
    // demolish this one.
    OwnName(name, sizeof name, "DemolishRide");
    std::strncat(name, "DialogYes", sizeof name - std::strlen(name) - 1);
    if (IsNamed(object, name)) {
        Demolish();
        return;
    }
    if (AnswerSelector(object, &kView, 1))
        return;
    if (object == m_apSlots[kSlotPreview]) {
        auto* preview = GUIMiniView::Cast(object);
        // A tap on the preview is handed on as a pick in the preview's own draw view, so what is
        // seen there can be opened. Nothing opens while window input is blocked.
        if (preview != nullptr && preview->IsActive() && layouts != nullptr && !layouts->GetWindowInputBlocked())
            hud.OpenInfoWindowAtPoint(hud.GetLastTouchPosition(), preview->GetDrawView());
    } else if (object == m_apSlots[kSlotState]) {
        ChangeStatus();
    } else if (object == m_apSlots[kSlotConstruction]) {
        StartConstruction();
    } else if (object == m_apSlots[kSlotLocate]) {
        Locate();
    } else if (object == m_apSlots[kSlotDemolish]) {
        hud.PlayButtonReleaseSound();
        hud.CloseDialogs();
        char question[kHudTextBufferSize];
        std::snprintf(question, sizeof question, "%s %s?", HudText("HUD_RIDE_ARE_YOU_SURE_DEMOLISH"), m_szName);
        OwnName(name, sizeof name, "DemolishRide");
        hud.ShowYesNoDialog(question, name, 4);
        // The demolition waits for the answer: this branch just asks, and the yes button comes
        // back as a released object in the test near the top of this method.
        m_bFocus = false;
    } else if (object == m_apSlots[kSlotStatusText] || object == m_apSlots[kSlotFocusArea]) {
        hud.PlayButtonReleaseSound();
        m_bMiniViewFocus = !m_bMiniViewFocus;
        Show(kSlotFocusIndicator, m_bMiniViewFocus);
        if (layouts != nullptr)
            layouts->UpdateFollowedEntity();
        m_bFocus = false;
    } else if (object == m_apSlots[kSlotViewBar]) {
        if (!HudPointerInterface()) {
            PressListBar(object, eventType, &kView, 1);
            return;
        }
        // With a pointer the press has opened the list, and a release on the bar itself moves on
        // to the next enabled view instead of choosing from it. The list is then closed and the
        // bar's look restored. With one view there is nothing to move to.
        hud.PlayButtonReleaseSound();
        HudSelectorList list;
        RideListToSelector(m_Info.ride.views, nullptr, &list);
        if (list.count > 1) {
            ViewChange(kRideSettingViewTarget, HudLayoutManager::NextEnabledEntry(&list, list.selected));
            RefreshPage();
        }
        if (layouts != nullptr)
            layouts->CloseType(kLayoutTextSelector);
        hud.ToggleOnButtonBar(object);
    }
}

// A construction or design placement of this ride ends before its status changes or it goes.
void LoInfoRide::EndConstructionOfThisRide()
{
    HudLayoutManager* layouts = g_pHudManager != nullptr ? g_pHudManager->GetLayoutManager() : nullptr;
    // The construction tools serve one ride at a time, so another ride's work is left running. For
    // this ride the game's side is ended first and the tool's layout is cancelled after it.
    if (layouts == nullptr || g_pGameManager == nullptr ||
        g_pGameManager->GetConstructionRideIndex() != m_Info.ride.rideIndex)
        return;
    if (HudLayout* construction = layouts->FindType(kLayoutRideConstruction)) {
        g_pGameManager->EndRideConstruction();
        construction->CancelTool();
    }
    if (HudLayout* placement = layouts->FindType(kLayoutRideDesignPlace)) {
        g_pGameManager->EndTrackDesignPlacement();
        placement->CancelTool();
    }
}

void LoInfoRide::ChangeStatus()
{
    g_pHudManager->PlayButtonReleaseSound();
    EndConstructionOfThisRide();
    m_bFocus = false;
    const bool designer =
        g_pGameManager != nullptr && g_pGameManager->GetStatus()->state == kTarnelStateDesignWorkspace;
    // The status becomes an array index, so values above 2 are held to 2.
    const int status = std::min<int>(m_Info.ride.status, 2);
    // For a testable ride in a park that is not blocked the row is 2, 0, 1: presses lead from
    // status 0 to 2, then to 1 and back to 0. Without testing the row is 1, 0, 2, so presses
    // switch between 0 and 1.
    const int next = kNextStatus[designer ? 1 : 0][m_Info.ride.startBlocked != 0 ? 1 : 0]
                                [m_Info.ride.testable != 0 ? 1 : 0][status];
    Change(kRideSettingStatus, next);
    RefreshPage();
}

void LoInfoRide::StartConstruction()
{
    HudManager& hud = *g_pHudManager;
    hud.PlayButtonReleaseSound();
    m_bFocus = false;
    HudLayoutManager* layouts = hud.GetLayoutManager();
    if (layouts == nullptr || g_pGameManager == nullptr)
        return;
    HudLayout* construction = layouts->FindType(kLayoutRideConstruction);
    HudLayout* placement = layouts->FindType(kLayoutRideDesignPlace);
    // The layer is read now because the construction window may be closed further down, while the
    // docking at the end still needs it.
    const int layer = construction != nullptr ? HudGetLayer(construction->GetRootObject()) : -1;
    const int building = g_pGameManager->GetConstructionRideIndex();
    // This ride is already being built or placed, so the open window is only highlighted. Starting
    // again would throw away the work in progress.
    if (building == m_Info.ride.rideIndex && (construction != nullptr || placement != nullptr)) {
        if (construction != nullptr)
            construction->Highlight();
        if (placement != nullptr)
            placement->Highlight();
        return;
    }
    // 255 stands for no ride under construction. Otherwise the other ride's placement and
    // construction window are closed before this ride may begin.
    if (building != 255) {
        if (placement != nullptr)
            g_pGameManager->EndTrackDesignPlacement();
        if (g_pHudGame != nullptr)
            g_pHudGame->CloseRide();
    }
    const RideConstructionStatus* record = g_pGameManager->BeginRideConstruction(m_Thing);
    if (record == nullptr)
        return;
    if (record->result < 0) {
        hud.ShowWarning(record->errorText, kWarningSeconds);
        // The earlier construction was closed above although the new one has failed. If no tool is
        // left, the info windows docked beside it are released.
        if (building != 255 && hud.GetToolMode() == 0)
            layouts->UndockInfoWindows();
        return;
    }
    if (g_pHudGame != nullptr)
        g_pHudGame->OpenRide(0);
    if (g_pHudRide != nullptr) {
        g_pHudRide->SetConstructionStarted();
        g_pHudRide->OpenConstruction(record, true, GetOwnerData());
    }
    if (hud.GetToolMode() != 0)
        layouts->DockInfoWindows(layer);
    else
        layouts->UndockInfoWindows();
}

void LoInfoRide::Locate()
{
    HudManager& hud = *g_pHudManager;
    hud.PlayButtonReleaseSound();
    HudLayoutManager* layouts = hud.GetLayoutManager();
    if (layouts != nullptr)
        if (HudLayout* bar = layouts->FindType(kLayoutMain01))
            bar->SetTab(0, 0, 0);
    // The button works as a switch: while this window has the focus, a second press lets the main
    // view go.
    if (m_bFocus) {
        hud.ClearFocus();
        m_bFocus = false;
    } else if (g_pGameManager != nullptr) {
        const ListModel& views = m_Info.ride.views;
        const int view = RideListSelected(views);
        if (view < 0) {
            g_pGameManager->FollowTarget(0, static_cast<ThingRef>(GetOwnerData()), 2);
            m_bFocus = true;
            hud.SetFocusTarget(0, 0, GetOwnerData());
        } else {
            const int value = static_cast<int>(views.entries[view].value);
            const ThingRef target = g_pGameManager->GetFollowTarget(m_Thing, value);
            // A view without something to follow still moves the main view to its place. m_bFocus
            // stays false then, so the next press locates again instead of releasing.
            if (target == kThingRefNone) {
                g_pGameManager->FocusMainViewOnObject(m_Thing, value, 2);
            } else {
                g_pGameManager->FollowTarget(0, target, 2);
                m_bFocus = true;
                hud.SetFocusTarget(0, 0, static_cast<uint32_t>(target));
            }
        }
    }
    char name[48];
    // The event is sent after either outcome, under this window's name, so that the other ride
    // windows drop their own focus mark in OnTextEntered.
    OwnName(name, sizeof name, "InfoFocusPressed");
    if (g_pHudEventManager != nullptr)
        g_pHudEventManager->PushLayoutEvent(10, name, "");
}

void LoInfoRide::Demolish()
{
    // The construction tools must let go of the ride before it is removed, as they would otherwise
    // go on working on a ride that no longer exists.
    EndConstructionOfThisRide();
    if (g_pGameManager == nullptr)
        return;
    const ObjectCommandResult* result = g_pGameManager->RunObjectCommand(m_Thing, 0);
    if (result == nullptr)
        return;
    // A refused demolition is explained in a dialog and the window stays open. Only success shows
    // the cost at the ride's place and closes the window.
    if (result->status < 0) {
        char text[kHudTextBufferSize * 2];
        GetGameErrorText(text, sizeof text, result->errorCode, result->errorText);
        g_pHudManager->ShowDialog(text);
        return;
    }
    g_pHudManager->ShowFloatingMoney(result->cost, result->x, result->y, result->z);
    CloseWindow();
    // If the main view was set on this ride, its focus is cleared, since the target is gone.
    if (g_pHudManager->GetFocusId() == GetOwnerData())
        g_pHudManager->ClearFocus();
}
