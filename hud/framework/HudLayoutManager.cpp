// The layout manager: slots, creation, group operations, queries, input
// and the per-frame update.
#include "hud/framework/HudLayoutManager.h"

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIMiniView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudLayout.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudShortcuts.h"
#include "hud/framework/HudTemplates.h"
#include "hud/huds/HudTutorialManager.h"

// Set by the constructor and cleared by the destructor, so it is null whenever no manager is
// alive. The manager owns the layouts in its slots and deletes them itself; pointers handed out by
// its queries are borrowed.
HudLayoutManager* g_pHudLayoutManager = nullptr;

namespace {
// Which list window is on top, as the game is told (GameManager::SetOpenListWindow).
enum : int { kOpenListNone = 0, kOpenListStaff = 1, kOpenListGuest = 2 };

// The layout types that IsOverSelector counts as selectors. A type left out of this list is
// ignored by IsPointOverSelector even when the point lies on it.
constexpr int kSelectorTypes[] = {kLayoutColourSelector, kLayoutTextSelector, kLayoutTarnelButtonSelector,
                                  kLayoutSpeedSelector, kLayoutKeyboard};

bool IsOverSelector(HudLayout* layout, const Vector2& point)
{
    // The types in the list differ, so the first match settles the answer. A layout of another
    // type is turned down without a hit test.
    for (int type : kSelectorTypes)
        if (layout->GetTypeId() == type)
            return layout->HitTest(point);
    return false;
}
} // namespace

HudLayoutManager::HudLayoutManager()
{
    g_pHudLayoutManager = this;
}

HudLayoutManager::~HudLayoutManager()
{
    // The global is cleared before the layouts are deleted, so code run by their destructors finds
    // null there and not a manager being torn down. The comparison leaves the pointer alone if it
    // has since been set to another manager.
    if (g_pHudLayoutManager == this)
        g_pHudLayoutManager = nullptr;
    for (HudLayout*& layout : m_apLayouts) {
        delete layout;
        layout = nullptr;
    }
}

// Creation ---------------------------------------------------------------------------------

int HudLayoutManager::FindFreeSlot() const
{
    // Takes the lowest empty slot: with slots 0, 1 and 3 taken the answer is 2. With every slot
    // taken the answer is -1, which callers must test before indexing.
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (m_apLayouts[slot] == nullptr)
            return slot;
    return -1;
}

// The common path of the Create calls. The operation is a bit that must be set in the type's row
// of g_aHudLayoutTypes, so a screen can be made only through the calls its row allows. Returns
// null on a full table, a bad type, a refused operation, an absent creator or a creator that gives
// nothing. On success the manager owns the layout and the caller gets a borrowed pointer.
HudLayout* HudLayoutManager::CreateFrom(uint32_t operation, int type, const HudLayoutArgs& args, bool animate)
{
    // This first search only tells whether there is room, so that nothing is built when the table
    // is full. Its index is not used for storing.
    const int slot = FindFreeSlot();
    if (slot < 0)
        return nullptr;
    // The range check comes before the table is indexed; a type below 0 or at kHudLayoutTypeCount
    // and above yields a null row and takes the same way out as a refused operation.
    const HudLayoutTypeRow* row = type >= 0 && type < kHudLayoutTypeCount ? &g_aHudLayoutTypes[type] : nullptr;
    if (row == nullptr || (row->operations & operation) == 0) {
        DebugLog("HudLayoutManager Error : Unknown Layout type %d", type);
        return nullptr;
    }
    // A screen still to be written opens nothing; a button that asks for it
    // again and again is told once.
    if (row->create == nullptr) {
        // The type is known to be in range here, so it can index the counter. The old value is
        // tested: the first request sees 0 and logs, the second sees 1 and stays quiet.
        if (m_aiMissingAsked[type]++ == 0)
            DebugLog("HudLayoutManager: %s (layout type %d) is not built yet", row->className, type);
        return nullptr;
    }
    HudLayout* layout = row->create(args);
    if (layout == nullptr)
        return nullptr;
    // Making a screen may make another (a tip its controls trigger), which
    // took the slot found before: the slot is looked for again.
    const int free = FindFreeSlot();
    // The new layout is in no slot yet, so nothing else would delete it if the screens made along
    // the way used up the last place.
    if (free < 0) {
        delete layout;
        return nullptr;
    }
    // The slot must be filled before AddLayout runs, since AddLayout fetches the layout back by
    // slot and does nothing if it finds the slot empty.
    m_apLayouts[free] = layout;
    AddLayout(free, type, animate);
    return layout;
}

// Registers a layout already stored in its slot: type, opening number, window entry, opening
// animation and tutorial notice. Both CreateFrom and AdoptLayout end here, so a step that every
// new screen needs belongs in this method.
void HudLayoutManager::AddLayout(int slot, int type, bool animate)
{
    HudLayout* layout = GetLayout(slot);
    if (layout == nullptr)
        return;
    // The type is given here and not by the creator. The searches by type compare this value, so
    // they depend on this call having been made.
    layout->SetTypeId(type);
    // Opening numbers rise by one for each layout except a help box, which takes none and does not
    // advance the counter. IsPointOverLayoutOpenedSince compares against these numbers.
    if (type != kLayoutHelpBox)
        layout->SetOpenedNumber(++m_iOpened);
    if (layout->IsWindow()) {
        PlaceOpenedWindow(layout->GetRootObject());
        // The window takes the lowest free entry, and its root and layout are written at the same
        // index so that GetWindowRoot and GetWindowLayout agree. If no entry is free the window
        // still lives in its slot, but not in the window tables.
        for (int entry = 0; entry < kHudWindowLayerCount; ++entry)
            if (m_apWindowLayouts[entry] == nullptr) {
                m_apWindowRoots[entry] = layout->GetRootObject();
                m_apWindowLayouts[entry] = layout;
                break;
            }
    }
    if (animate)
        layout->PlayInAnim("AlphaInAnim");
    // The tutorial is told last, when the layout already has its type, its number and its window
    // entry and can be found by the queries.
    if (g_pHudTutorialManager != nullptr)
        g_pHudTutorialManager->OnLayoutOpened(type);
}

// Takes ownership of a layout built elsewhere, without consulting the type table. When no slot is
// free the layout is deleted, so after a null result the caller must not touch the pointer it
// passed in. A null layout is accepted and gives null.
HudLayout* HudLayoutManager::AdoptLayout(HudLayout* layout, int type, bool animate)
{
    const int slot = FindFreeSlot();
    if (layout == nullptr || slot < 0) {
        delete layout;
        return nullptr;
    }
    m_apLayouts[slot] = layout;
    AddLayout(slot, type, animate);
    return layout;
}

HudLayout* HudLayoutManager::Create(int type, bool animate)
{
    // The Create variants differ in the operation bit and in the fields of HudLayoutArgs they
    // fill; fields not named keep their defaults. The named fields must be written in the order
    // HudLayoutArgs declares them, or the code does not compile.
    return CreateFrom(kCreate, type, {}, animate);
}

HudLayout* HudLayoutManager::CreateWithArg(int type, int value, bool animate)
{
    return CreateFrom(kCreateWithArg, type, {.a = value}, animate);
}

HudLayout* HudLayoutManager::CreateWithText(int type, const char* text, bool animate)
{
    // The text selector takes its element-name prefix here.
    return CreateFrom(kCreateWithText, type, {.text = text, .name = text}, animate);
}

HudLayout* HudLayoutManager::CreateWarning(int type, const char* text, bool animate, float seconds)
{
    return CreateFrom(kCreateWarning, type, {.text = text, .seconds = seconds}, animate);
}

HudLayout* HudLayoutManager::CreateWarningEx(int type, const char* text, int x, int y, int z, bool animate,
                                             float seconds)
{
    // Uses the same operation bit as CreateWarning, so a type open to one is open to both. Only
    // the map position is added.
    return CreateFrom(kCreateWarning, type, {.text = text, .seconds = seconds, .mapX = x, .mapY = y, .mapZ = z},
                      animate);
}

HudLayout* HudLayoutManager::CreateColourOrSpeedSelector(int type, const char* prefix, int a, int b, bool animate)
{
    return CreateFrom(kCreateColourOrSpeed, type, {.name = prefix, .a = a, .b = b}, animate);
}

HudLayout* HudLayoutManager::CreateDialog(int type, const char* text, int dismissable, bool animate)
{
    // The dismissable flag travels in the general field a, which other calls use for other things:
    // the kind in CreateDialogYesNo, the greatest length in CreateKeyboard.
    return CreateFrom(kCreateDialog, type, {.text = text, .a = dismissable}, animate);
}

HudLayout* HudLayoutManager::CreateTarnelSelector(int type, const char* prefix, const void* imageLists, int variant,
                                                  int current, bool animate)
{
    return CreateFrom(kCreateTarnelSelector, type, {.name = prefix, .a = variant, .b = current, .record = imageLists},
                      animate);
}

HudLayout* HudLayoutManager::CreateTarnelSelectorFromSource(int type, const char* prefix, const void* source,
                                                            int variant, int current, bool animate)
{
    // Shares its operation and its record field with CreateTarnelSelector. The fromSource flag
    // alone tells the creator that record points to a source and not to image lists.
    return CreateFrom(kCreateTarnelSelector, type,
                      {.name = prefix, .a = variant, .b = current, .record = source, .fromSource = true}, animate);
}

HudLayout* HudLayoutManager::CreateDialogYesNo(int type, const char* name, const char* text, int kind, bool animate)
{
    return CreateFrom(kCreateDialogYesNo, type, {.text = text, .name = name, .a = kind}, animate);
}

HudLayout* HudLayoutManager::CreateKeyboard(int type, const char* name, const char* text, int maxLength, int mode,
                                            bool animate)
{
    return CreateFrom(kCreateKeyboard, type, {.text = text, .name = name, .a = maxLength, .b = mode}, animate);
}

HudLayout* HudLayoutManager::CreateInfoWindow(int type, const void* info, bool animate)
{
    return CreateFrom(kCreateInfoWindow, type, {.record = info}, animate);
}

HudLayout* HudLayoutManager::CreateParkInfo(int type, const void* info, int value, bool animate)
{
    return CreateFrom(kCreateParkInfo, type, {.a = value, .record = info}, animate);
}

HudLayout* HudLayoutManager::CreateInfoWindowById(int type, const void* id, bool animate)
{
    // Here record points to an id and not to the info itself, and byId marks the difference.
    // CreateInfoWindow passes its info through the same untyped field, so the flag must match the
    // pointer.
    return CreateFrom(kCreateInfoWindowById, type, {.record = id, .byId = true}, animate);
}

HudLayout* HudLayoutManager::CreateGuestInfoById(int type, const void* id, int value, bool animate)
{
    return CreateFrom(kCreateGuestInfoById, type, {.a = value, .record = id, .byId = true}, animate);
}

HudLayout* HudLayoutManager::CreateRideConstruction(int type, const void* ride, bool animate)
{
    return CreateFrom(kCreateRideConstruction, type, {.record = ride}, animate);
}

HudLayout* HudLayoutManager::CreateWithTwoArgs(int type, int a, int b, bool animate)
{
    return CreateFrom(kCreateWithTwoArgs, type, {.a = a, .b = b}, animate);
}

HudLayout* HudLayoutManager::CreateMessage(int type, const void* newsItem, bool animate)
{
    return CreateFrom(kCreateMessage, type, {.record = newsItem}, animate);
}

// Closing and group operations --------------------------------------------------------------------

void HudLayoutManager::CloseLayout(HudLayout* layout)
{
    // Marking does not free anything. The layout keeps its slot until Update removes it, so
    // pointers to it stay valid during the current event.
    if (layout != nullptr)
        layout->MarkClosed();
}

void HudLayoutManager::CloseType(int type)
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == type)
            layout->MarkClosed();
}

void HudLayoutManager::CancelType(int type)
{
    // Layouts already marked closed are passed over, so a cancel is not sent again to a screen
    // that is on its way out.
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == type && !layout->IsClosed())
            CancelOrClose(layout);
}

void HudLayoutManager::AnimateOutType(int type, const char* name)
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == type)
            layout->PlayCloseAnim(name);
}

void HudLayoutManager::CancelOrClose(HudLayout* layout)
{
    // The layout is first offered the chance to cancel its tool. If it reports true, that used up
    // the request and the layout is not closed by this call; a second call can then close it once
    // no tool is left to cancel.
    if (!layout->CancelTool())
        layout->CloseNow();
}

void HudLayoutManager::CloseClosableWindows()
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->IsWindow() && layout->IsClosableByShortcut())
            CancelOrClose(layout);
}

void HudLayoutManager::SetAllInputEnabled(bool enabled)
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr)
            layout->SetInputEnabled(enabled);
}

void HudLayoutManager::RefreshType(int type)
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == type)
            layout->Refresh();
}

void HudLayoutManager::RefreshClass(int layoutClass)
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetLayoutClass() == layoutClass)
            layout->Refresh();
}

void HudLayoutManager::RefreshInfoWindows()
{
    RefreshClass(kLayoutClassInfo);
}

void HudLayoutManager::RefreshAll()
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr)
            layout->Refresh();
}

void HudLayoutManager::RefreshMiniViews()
{
    // The cast gives null both for a window without a mini view and for one whose object is of
    // another class, and both are skipped.
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->IsWindow())
            if (GUIMiniView* miniView = dynamic_cast<GUIMiniView*>(layout->GetMiniView()))
                miniView->Refresh();
}

void HudLayoutManager::ResetTutorialHints()
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == kLayoutTutorialHint)
            layout->SetTab(0, 0, 0);
}

void HudLayoutManager::FollowAll()
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr)
            layout->OnFollow();
}

// Every layout gets the result, whoever asked for the text. The type and name are passed along so
// that a receiver can tell whether the answer is its own.
void HudLayoutManager::BroadcastTextResult(int type, const char* name, const char* text)
{
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (HudLayout* layout = m_apLayouts[slot])
            layout->OnTextEntered(type, name, text);
}

// Hands the event to each layout as it is, without the pointer filter, drag tracking and window
// raising that OnGUIEvent does.
void HudLayoutManager::BroadcastEvent(GUIObject* object, int eventType)
{
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (HudLayout* layout = m_apLayouts[slot])
            layout->OnGUIEvent(object, eventType);
}

void HudLayoutManager::OnScreenResized()
{
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
        HudLayout* layout = m_apLayouts[slot];
        if (layout == nullptr)
            continue;
        // The layout's own handler runs first, so the clamping below works on the positions it
        // leaves behind.
        layout->OnScreenResized();
        // A window placed on the old screen may lie off the new one: it is
        // brought whole onto it and placed clear of the bars as if opened there.
        // A window's root may be only its title row, the body hanging below it:
        // where it has a frame, the frame is what must fit, clear of the tool bar.
        if (layout->IsWindow() && layout->GetRootObject() != nullptr) {
            GUIObject* root = layout->GetRootObject();
            ClampToScreen(root, 0.0f);
            if (GUIObject* frame = layout->GetFrameObject()) {
                // The frame is measured but the root is passed along with it, since the root is
                // what carries the window. The tool bar step follows because it works from the
                // position the frame has been brought to.
                ClampFrameToScreen(root, frame);
                if (g_pHudTemplates != nullptr) {
                    HudWindowParts parts;
                    parts.parts[kWindowTitleBar] = root;
                    parts.parts[kWindowFrame] = frame;
                    g_pHudTemplates->KeepWindowClearOfToolBar(parts);
                }
            }
            PlaceOpenedWindow(root);
        }
    }
}

// Queries -------------------------------------------------------------------------------------------

HudLayout* HudLayoutManager::GetLayout(int slot) const
{
    return slot >= 0 && slot < kHudLayoutSlotCount ? m_apLayouts[slot] : nullptr;
}

GUIObject* HudLayoutManager::GetWindowRoot(int entry) const
{
    return entry >= 0 && entry < kHudWindowLayerCount ? m_apWindowRoots[entry] : nullptr;
}

HudLayout* HudLayoutManager::GetWindowLayout(int entry) const
{
    return entry >= 0 && entry < kHudWindowLayerCount ? m_apWindowLayouts[entry] : nullptr;
}

// Counts layouts still in their slots, including those marked closed but not yet removed by
// Update. IsDialogOpen, by contrast, leaves closed ones out.
int HudLayoutManager::CountType(int type) const
{
    int count = 0;
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == type)
            ++count;
    return count;
}

int HudLayoutManager::CountClass(int layoutClass) const
{
    int count = 0;
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetLayoutClass() == layoutClass)
            ++count;
    return count;
}

bool HudLayoutManager::IsDialogOpen() const
{
    for (const HudLayout* layout : m_apLayouts)
        if (layout != nullptr && !layout->IsClosed() &&
            (layout->GetTypeId() == kLayoutDialog || layout->GetTypeId() == kLayoutDialogYesNo))
            return true;
    return false;
}

HudLayout* HudLayoutManager::FindType(int type) const
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == type)
            return layout;
    return nullptr;
}

// A screen without owner data (a list) shows no one thing: it never matches,
// or a tap on land that names no thing (0) would raise the staff list.
HudLayout* HudLayoutManager::FindWindowByOwner(int layoutClass, uint64_t value) const
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetLayoutClass() == layoutClass && layout->HasOwnerData() &&
            layout->GetOwnerData() == value)
            return layout;
    return nullptr;
}

HudLayout* HudLayoutManager::FindRideWindowOnMainTab() const
{
    // Three things must hold: the layout is a ride info window, its view option is active and its
    // tab index is 0. The first match in slot order is returned.
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetTypeId() == kLayoutInfoRide && layout->IsViewOptionActive() &&
            layout->GetTabIndex() == 0)
            return layout;
    return nullptr;
}

// Finds the accepted layout with the highest or lowest root layer. Layouts without a root are
// skipped before accept is called, so accept may rely on a root being there. The comparison is
// strict, so on equal layers the earlier slot wins: layers 12, 15, 15 in slots 0 to 2 give slot 1
// for highest and slot 0 for lowest.
template <typename Accept> HudLayout* HudLayoutManager::FindByLayer(bool highest, Accept accept) const
{
    HudLayout* found = nullptr;
    int foundLayer = 0;
    for (HudLayout* layout : m_apLayouts) {
        if (layout == nullptr || layout->GetRootObject() == nullptr || !accept(layout))
            continue;
        const int layer = HudGetLayer(layout->GetRootObject());
        // The test for null lets the first candidate in whatever its layer is, so the starting
        // value of foundLayer never takes part in a comparison.
        if (found == nullptr || (highest ? layer > foundLayer : layer < foundLayer)) {
            foundLayer = layer;
            found = layout;
        }
    }
    return found;
}

HudLayout* HudLayoutManager::FindTopWindow() const
{
    return FindByLayer(true, [](HudLayout* layout) { return layout->IsWindow(); });
}

// Finds the active layout whose leave button lies highest. The button's own layer is compared, not
// the root's, and a button that is destroyed or not touchable does not count, since a pointer
// could not use it either. FindByLayer does not fit because it compares roots.
HudLayout* HudLayoutManager::FindTopLeavable() const
{
    HudLayout* found = nullptr;
    int foundLayer = 0;
    for (HudLayout* layout : m_apLayouts) {
        GUIObject* button = layout != nullptr && layout->IsActive() ? layout->GetLeaveButton() : nullptr;
        if (button == nullptr || button->IsDestroyed() || !button->IsTouchable())
            continue;
        const int layer = HudGetLayer(button);
        if (found == nullptr || layer > foundLayer) {
            foundLayer = layer;
            found = layout;
        }
    }
    return found;
}

HudLayout* HudLayoutManager::FindLowestInfoWindow() const
{
    return FindByLayer(false, [](HudLayout* layout) {
        return layout->IsWindow() && layout->GetLayoutClass() == kLayoutClassInfo;
    });
}

int HudLayoutManager::FindNextFreeWindowLayer() const
{
    // Searches the entries in the order AddLayout does, so this is the layer belonging to the
    // entry the next window would take. With entries 0 and 1 taken it is kHudFirstWindowLayer + 2;
    // with all taken it is -1.
    for (int entry = 0; entry < kHudWindowLayerCount; ++entry)
        if (m_apWindowLayouts[entry] == nullptr)
            return kHudFirstWindowLayer + entry;
    return -1;
}

bool HudLayoutManager::IsPointOverLayout(const Vector2& point) const
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->HitTest(point))
            return true;
    return false;
}

// The caller passes an opening count noted earlier, and only layouts with a greater number are
// tested. If the count was 7, a layout numbered 8 is considered and one numbered 7 is not.
bool HudLayoutManager::IsPointOverLayoutOpenedSince(const Vector2& point, int openedCount) const
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->GetOpenedNumber() > openedCount && layout->HitTest(point))
            return true;
    return false;
}

bool HudLayoutManager::IsPointOverSelector(const Vector2& point) const
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && IsOverSelector(layout, point))
            return true;
    return false;
}

HudLayout* HudLayoutManager::FindTopLayoutOfClassAt(int layoutClass, const Vector2& point) const
{
    return FindByLayer(true, [&](HudLayout* layout) {
        return layout->GetLayoutClass() == layoutClass && layout->HitTest(point);
    });
}

GUIObject* HudLayoutManager::FindMiniViewAt(const Vector2& point) const
{
    GUIObject* found = nullptr;
    int foundLayer = -1;
    // Follows the highest layer of any layout under the point, while foundLayer follows only mini
    // views under it. With a mini view window on layer 14 and a dialog on layer 20 both hit,
    // highestHit is 20 and the result is null; without the dialog both are 14 and the view is
    // returned.
    int highestHit = -1;
    for (HudLayout* layout : m_apLayouts) {
        if (layout == nullptr || !layout->HitTest(point))
            continue;
        const int layer = HudGetLayer(layout->GetRootObject());
        if (layer > highestHit)
            highestHit = layer;
        if (!layout->IsWindow() || layout->GetMiniView() == nullptr || !layout->HitTestMiniView(point))
            continue;
        if (layer > foundLayer) {
            foundLayer = layer;
            found = layout->GetMiniView();
        }
    }
    // A screen lying higher that also takes the point covers the mini view.
    return found != nullptr && highestHit <= foundLayer ? found : nullptr;
}

bool HudLayoutManager::IsAnyWindowAwaitingPick() const
{
    // The result of OnHighlight with zero arguments serves as the question whether a ride pick is
    // pending. IsAwaitingStaffPick is asked only when that says no.
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && (layout->OnHighlight(0, 0) || layout->IsAwaitingStaffPick()))
            return true;
    return false;
}

bool HudLayoutManager::IsRideWindowAwaitingPick() const
{
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->OnHighlight(0, 0))
            return true;
    return false;
}

bool HudLayoutManager::IsParkWindowAwaitingPick() const
{
    HudLayout* park = FindType(kLayoutInfoPark);
    return park != nullptr && park->IsAwaitingPick();
}

// Input -----------------------------------------------------------------------------------------------

void HudLayoutManager::OnTouchBegan(int slot, const Vector2& position)
{
    // The parameter slot names the touch, so the layouts are walked with i. The array is read anew
    // at each step: a layout opened by a handler into a later slot receives this touch too.
    for (int i = 0; i < kHudLayoutSlotCount; ++i)
        if (HudLayout* layout = m_apLayouts[i])
            layout->OnTouchBegan(slot, position);
}

void HudLayoutManager::OnTouchMoved(int slot, const Vector2& from, const Vector2& to)
{
    for (int i = 0; i < kHudLayoutSlotCount; ++i)
        if (HudLayout* layout = m_apLayouts[i])
            layout->OnTouchMoved(slot, from, to);
}

void HudLayoutManager::OnTouchEnded(int slot, const Vector2& position)
{
    for (int i = 0; i < kHudLayoutSlotCount; ++i)
        if (HudLayout* layout = m_apLayouts[i])
            layout->OnTouchEnded(slot, position);
}

void HudLayoutManager::OnGUIEvent(GUIObject* object, int eventType)
{
    // When the pointer switch filters these events and touch input is on, the event is dropped
    // whole: no layout sees it and the drag flag stays as it was.
    if (g_pHudManager != nullptr && g_pHudManager->GetPointerSwitch(kPointerFiltersGUIEvents) &&
        g_pHudManager->IsTouchInputEnabled())
        return;
    // The drag flag is brought up to date before the layouts are told, so it already holds the new
    // state while they handle the event.
    if (eventType == kGUIEventDragEnded)
        m_bDragActive = false;
    else if (eventType == kGUIEventDragBegan)
        m_bDragActive = true;
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
        HudLayout* layout = m_apLayouts[slot];
        if (layout == nullptr)
            continue;
        // A press on any object a window owns raises that window before the window itself handles
        // the press, so its handler already runs as the top window.
        if (layout->IsWindow() && eventType == kGUIEventPressed && layout->OwnsObject(object)) {
            // A press stops a docking movement under way, so the window does not slide on under
            // the pointer.
            if (layout->IsDockMoving())
                layout->SetAnimState(kAnimIdle);
            if (layout->IsOnTop()) {
                DisableWindowInput();
            } else {
                // The other windows are deactivated before this one is marked, so that the mark
                // set here is what stands afterwards. The owner data is refreshed once the window
                // has been moved up.
                DeactivateWindows();
                layout->SetOnTop(true);
                MoveWindowToTop(layout->GetRootObject(), layout);
                layout->RefreshOwnerData();
            }
            // Dragging is allowed again for both focus objects on either path above, whether the
            // window was on top already or has just been raised.
            if (GUIObject* focus = layout->GetFocusObject())
                focus->SetCanDrag(true);
            if (GUIObject* focus = layout->GetFocusObject2())
                focus->SetCanDrag(true);
        }
        layout->OnGUIEvent(object, eventType);
    }
}

void HudLayoutManager::OnKeyDown(int key, int extra)
{
    // The claim on the cancel key lasts for one key press. It must be cleared before the layouts
    // see the key, because they may claim it through UseCancelKey during the loop that follows.
    m_bCancelKeyUsed = false;
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (HudLayout* layout = m_apLayouts[slot])
            layout->OnKeyDown(key, extra);
    // The layouts have had the key by now; turning shortcuts off stops only the window shortcuts
    // below.
    if (g_pHudManager == nullptr || !g_pHudManager->AreShortcutsEnabled())
        return;
    if (g_pHudManager->IsShortcutPressed(key, kShortcutCloseAllWindows)) {
        bool closed = false;
        for (HudLayout* layout : m_apLayouts)
            if (layout != nullptr && layout->IsWindow() && layout->IsClosableByShortcut()) {
                CancelOrClose(layout);
                closed = true;
            }
        // One sound is played for the whole group, and none if no window took part.
        if (closed)
            g_pHudManager->PlayKeySound();
    }
    // Our own rules: Escape goes back from a screen as its close, back or
    // cancel button does (a person leaves a list or a dialog with the key
    // as with the pointer), and otherwise closes the top window as Backspace
    // does, so that the windows of the top bar do not pile up; a screen that
    // took it as its own cancel keeps it.
    const bool cancelKey = !m_bCancelKeyUsed && g_pHudManager->IsShortcutPressed(key, kShortcutCancel);
    // Only the topmost window is considered. If it may not be closed by shortcut, nothing below it
    // is closed in its place.
    HudLayout* top = FindTopWindow();
    if (top != nullptr && !top->IsClosableByShortcut())
        top = nullptr;
    HudLayout* leaving = cancelKey ? FindTopLeavable() : nullptr;
    // The leave button wins when it lies at or above the root of the top window. A button on layer
    // 30 over a window on layer 18 is pressed; a button on layer 12 under the same window is not,
    // and the window is cancelled or closed instead. Without a closable top window the button is
    // taken at any layer.
    if (leaving != nullptr &&
        (top == nullptr || HudGetLayer(leaving->GetLeaveButton()) >= HudGetLayer(top->GetRootObject()))) {
        // As the pointer would: the press, then the release on the button.
        GUIObject* button = leaving->GetLeaveButton();
        g_pHudManager->OnGUIEvent(button, kGUIEventPressed);
        g_pHudManager->OnGUIEvent(button, kGUIEventReleased);
    } else if ((cancelKey || g_pHudManager->IsShortcutPressed(key, kShortcutCloseTopWindow)) && top != nullptr) {
        g_pHudManager->PlayKeySound();
        CancelOrClose(top);
    }
    const bool dock = g_pHudManager->IsShortcutPressed(key, kShortcutDockWindows);
    const bool undock = g_pHudManager->IsShortcutPressed(key, kShortcutUndockWindows);
    if (dock || undock) {
        g_pHudManager->PlayKeySound();
        // Docking applies to all layouts of the info class, not just the top one. If both
        // shortcuts match the same key, docking wins.
        for (HudLayout* layout : m_apLayouts)
            if (layout != nullptr && layout->GetLayoutClass() == kLayoutClassInfo) {
                if (dock)
                    layout->DockBeside();
                else
                    layout->Undock();
            }
    }
}

// Meant to be called by a layout from its key handler. A true result means the key is the cancel
// shortcut and is now claimed, so OnKeyDown will not use it to leave a screen. Another key returns
// false and leaves an earlier claim in place.
bool HudLayoutManager::UseCancelKey(int key)
{
    if (g_pHudManager == nullptr || !g_pHudManager->IsShortcutPressed(key, kShortcutCancel))
        return false;
    m_bCancelKeyUsed = true;
    return true;
}

void HudLayoutManager::OnKeyUp(int key, int extra)
{
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (HudLayout* layout = m_apLayouts[slot])
            layout->OnKeyUp(key, extra);
}

void HudLayoutManager::OnScrollWheel(float dx, float dy)
{
    // The wheel event carries no position, so the engine's pointer is used, or the origin when
    // there is no engine.
    const Vector2 pointer = g_pEngine != nullptr ? g_pEngine->GetPointerPosition() : Vector2{0.0f, 0.0f};
    HudLayout* target = nullptr;
    // One layout at most gets the wheel. The last window entry under the pointer wins, entries
    // standing for rising layers as in FindNextFreeWindowLayer. A full-screen layout under the
    // pointer then replaces any window chosen here, so the order of the two loops matters.
    for (HudLayout* window : m_apWindowLayouts)
        if (window != nullptr && window->HitTest(pointer))
            target = window;
    for (HudLayout* layout : m_apLayouts)
        if (layout != nullptr && layout->IsFullScreen() && layout->HitTest(pointer))
            target = layout;
    if (target != nullptr)
        target->OnScrollWheel(dx, dy);
}

void HudLayoutManager::OnSecondaryButtonDown()
{
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (HudLayout* layout = m_apLayouts[slot])
            layout->OnSecondaryButtonDown();
}

void HudLayoutManager::OnSecondaryButtonUp()
{
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot)
        if (HudLayout* layout = m_apLayouts[slot])
            layout->OnSecondaryButtonUp();
}

// The frame --------------------------------------------------------------------------------------------

int HudLayoutManager::FindFollowedView() const
{
    // The answer is 0 when no window has a usable mini view. A draw view of -1 is never returned,
    // since it is not copied into the result.
    int followed = 0;
    int topLayer = -1;
    for (HudLayout* layout : m_apLayouts) {
        if (layout == nullptr || !layout->IsWindow() || !layout->HasMiniView())
            continue;
        auto* miniView = dynamic_cast<GUIMiniView*>(layout->GetMiniView());
        const int layer = HudGetLayer(layout->GetRootObject());
        if (miniView == nullptr || layer <= topLayer)
            continue;
        if (miniView->GetDrawView() != -1)
            followed = miniView->GetDrawView();
        topLayer = layer;
    }
    return followed;
}

bool HudLayoutManager::Update(float dt)
{
    // Built anew each frame from the layouts that remain, so the block ends by itself in the first
    // update after the last blocking layout has gone or stopped blocking.
    m_bWindowInputBlocked = false;
    int topList = kOpenListNone;
    int topListLayer = -1;
    for (int slot = 0; slot < kHudLayoutSlotCount; ++slot) {
        HudLayout* layout = m_apLayouts[slot];
        if (layout == nullptr)
            continue;
        // A true result from the layout's Update means it is finished, and this is where its slot
        // is given up. Code elsewhere should mark a layout closed and let this step delete it.
        if (layout->Update(dt)) {
            // The window tables and the debug layout hold plain pointers, so both are dealt with
            // while the layout still exists.
            if (layout->IsWindow())
                ReleaseWindowOf(layout);
            if (g_pHudManager != nullptr && g_pHudManager->GetDebugLayout() == layout)
                g_pHudManager->SetDebugLayout(nullptr);
            // The slot is emptied before the delete, so anything the destructor sets off can no
            // longer find the layout through the manager.
            m_apLayouts[slot] = nullptr;
            delete layout;
            continue;
        }
        m_bWindowInputBlocked |= layout->IsInputBlocking();
        if (!layout->IsWindow())
            continue;
        const int layer = HudGetLayer(layout->GetRootObject());
        const int type = layout->GetTypeId();
        // The list on the higher layer is the one reported. A staff list on layer 14 and a guest
        // list on layer 17 give kOpenListGuest; with neither open the value stays kOpenListNone.
        if ((type == kLayoutListStaff || type == kLayoutListGuest) && layer > topListLayer) {
            topListLayer = layer;
            topList = type == kLayoutListStaff ? kOpenListStaff : kOpenListGuest;
        }
    }
    // Worked out after the loop, so windows removed in this frame no longer count.
    m_iFollowedView = FindFollowedView();
    if (g_pGameManager != nullptr)
        g_pGameManager->SetOpenListWindow(topList);
    return false;
}

void HudLayoutManager::UpdateFollowedEntity()
{
    // Brings the followed view up to date between frames, with the same search as Update but
    // without advancing any layout.
    m_iFollowedView = FindFollowedView();
}
