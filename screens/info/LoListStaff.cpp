// The staff list window.
#include "screens/info/LoListStaff.h"

#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIManager.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUIView.h"
#include "hud/facade/GameManager.h"
#include "hud/framework/HudEventManager.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudLayoutTypes.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudObject.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/huds/HudGame.h"
#include "screens/common/ScreenParts.h"
#include "screens/common/ToolLinks.h"
#include "screens/info/ControlNames.h"

namespace {
constexpr uint32_t kPickPatrol = 0x81001;
constexpr int kCursorPatrolView = 10;
constexpr int kColourCount = 32;                 // the remap colours a uniform can take
constexpr int kCostumeIcons = 8;                 // UI images 210 + costume
// This step sets both the size of the small icons and the distance between icon columns in a row.
constexpr float kIconStep = 0.75f * kListRowHeight;
constexpr float kStatusSeconds = 1.0f;           // how often the rows in sight say again what each member does

// The tabs: staff type = tab.
struct StaffTab {
    // icons and bits are read in pairs by the same index, so an icon and its flag must stay at the
    // same position.
    const char* titleKey;
    bool uniform;                 // the uniform colour button
    int icons[4];                 // the duty icons after the patrol icon, 0 none
    uint16_t bits[4];             // the entry flag each icon shows
    float extraSteps;             // the name column's extra width in icon steps
};
// m_iTab indexes this table directly. Changing the order also affects ColourButton, which counts
// on the uniformed types being tabs 0 to 2, and BuildRowContent, which gives tab 3 its costume
// icon.
constexpr StaffTab kStaffTabs[kStaffListTabs] = {
    {"HUD_STAFF_STAFF_HANDYMEN", true, {165, 166, 167, 168}, {0x01, 0x02, 0x04, 0x08}, 0.0f},   // handymen
    {"HUD_STAFF_STAFF_MECHANICS", true, {163, 164, 0, 0}, {0x10, 0x20, 0, 0}, 2.0f},            // mechanics
    {"HUD_STAFF_STAFF_SECURITY_GUARDS", true, {0, 0, 0, 0}, {0, 0, 0, 0}, 4.0f},                // security guards
    {"HUD_STAFF_STAFF_ENTERTAINERS", false, {0, 0, 0, 0}, {0, 0, 0, 0}, 3.0f},                  // entertainers
};
constexpr const char* kWorkNames[4] = {"ListWork1", "ListWork2", "ListWork3", "ListWork4"};

// An info window of the thing already open comes forward; else one opens
// when there is room. True when there was room (or the window existed).
bool RoomForWindow(int64_t code)
{
    HudLayoutManager* layouts = HudLayouts();
    if (layouts == nullptr)
        return false;
    // Windows are found by the low 32 bits of the code. The false below tells Hire and
    // OpenMemberWindow not to open another window, as the existing one has just been highlighted.
    if (HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(code))) {
        open->Highlight();
        return false;
    }
    return MakeRoomForInfoWindow(*layouts);
}
} // namespace

// The base receives the staff versions of the list calls. Changing tab here means building the
// list for that staff type, so the fourth call is BuildStaffList.
LoListStaff::LoListStaff() : GameListWindow({&GameManager::GetStaffList, &GameManager::MarkStaffRows, &GameManager::ClearStaffListMarks, &GameManager::BuildStaffList})
{
    SetLayoutClass(kLayoutClassInfo);
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayWindowOpenSound();
    m_iTab = 0;
    m_iRowCapacity = kStaffListRowCapacity;
    if (g_pGameManager != nullptr) {
        // The reset comes before the first build. BuildPage builds the list again for its own tab,
        // so the record fetched here serves only until then.
        g_pGameManager->ResetStaffList();
        m_pRecord = g_pGameManager->BuildStaffList(m_iTab);
    }
    BuildWindow();
}

LoListStaff::~LoListStaff()
{
    if (g_pGameManager != nullptr)
        g_pGameManager->ReleaseStaffList();
    DestroyObjects();
}

void LoListStaff::DestroyObjects()
{
    // The tool is ended only while this window still holds it. Clearing the flag afterwards keeps
    // a second call, such as the one from the destructor, from ending a tool that someone else has
    // started since.
    if (m_bPatrolView && g_pGameManager != nullptr)
        g_pGameManager->EndStaffAreaTool();
    m_bPatrolView = false;
    DestroyWindow(m_apSlots, kStaffListSlotCount);
}

GUIObject* LoListStaff::GetSlot(int slot) const
{
    return slot >= 0 && slot < kStaffListSlotCount ? m_apSlots[slot] : nullptr;
}

GUIObject* LoListStaff::ColourButton() const
{
    // Each uniformed staff type has its own slot, counted from kStaffListColour0. The
    // entertainers' tab gives null, and the callers use that as the sign that there is no colour
    // to choose.
    return m_iTab >= 0 && m_iTab < 3 ? m_apSlots[kStaffListColour0 + m_iTab] : nullptr;
}

const char* LoListStaff::GetHireLabel() const
{
    auto* hire = dynamic_cast<GUIButtonFrame*>(m_apSlots[kStaffListHire]);
    GUIText* label = hire != nullptr ? hire->GetLabel() : nullptr;
    return label != nullptr ? label->GetText() : "";
}

GUIObject* LoListStaff::GetRowIcon(int slot, const char* name) const
{
    // Slots from m_iRowsBuilt upwards are not in use and give null even if a view exists there.
    // The search covers the row's direct children and returns the first with the name.
    GUIView* row = GetRow(slot);
    if (row == nullptr || slot >= m_iRowsBuilt)
        return nullptr;
    for (GUIObject* child = row->GetFirstChild(); child != nullptr; child = child->GetNextSibling())
        if (IsNamed(child, name))
            return child;
    return nullptr;
}

bool LoListStaff::OwnsObject(GUIObject* object)
{
    return SlotsOwn(m_apSlots, kStaffListSlotCount, object) || (object != nullptr && object == m_pList);
}

// ---- Frame and pages -------------------------------------------------------------------------------

void LoListStaff::BuildFrame()
{
    m_fWidth = kStaffListWidth;
    m_fHeight = 120.0f;
    // The templates and window parts are used directly below, so a frame that was not built ends
    // the function here.
    if (!BuildTabbedFrame(m_apSlots, kStaffListWidth, kStaffListHeight, false, kStaffListTab0, m_aTabIcons, kStaffListTabs, kNamesStaffListTab))
        return;
    HudTemplates& style = *g_pHudTemplates;
    GUIObject* body = m_Parts.parts[kWindowFrame];
    style.Reset();
    style.SetInfoIconButtonStyle();
    style.SetIconButtonImages(72, 72, 72, 72, 1, 2, 2, 124);
    // Row icons for members with a patrol area use the same image 72 and the same blue, so the
    // button and the rows should be changed together.
    style.SetIconButtonBodyColorUp(0.25f, 0.5f, 1.0f, 1.0f);
    style.SetIconButtonBodyColorOff(0.25f, 0.5f, 1.0f, 1.0f);
    if (GUIButtonIcon* patrol = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer), body,
                                                       kAnchorRight, kAnchorTop, kNameStaffListPatrol, -32.0f, -30.0f)) {
        patrol->SetCanToggle(true);
        m_apSlots[kStaffListPatrol] = patrol;
    }
    style.Reset();
    style.SetTextButtonStyle();
    style.SetTextButtonTextScale(0.65f, 0.65f);
    style.SetTextButtonSize(126.0f, 20.0f);
    if (GUIButtonFrame* hire = style.CreateTextButton(SpawnScreenObject(kGUITypeButtonFrame, m_iLayer), body,
                                                      kAnchorRight, kAnchorTop, "", kNameStaffListHire, -105.0f, -30.0f)) {
        m_apSlots[kStaffListHire] = hire;
        if (GUIText* label = hire->GetLabel()) {
            // The caption changes with the tab and its wage, so its width is limited to 118 inside
            // the 126 wide button.
            label->SetMaxWidth(118.0f, true);
            label->SetMaxHeight(20.0f, true);
            label->SetPositionXY(0.0f, 0.0f);
            label->SetHorzJustify(kTextHorzCenter);
        }
    }
}

void LoListStaff::SetColourLooks()
{
    // On a tab without a colour button ColourButton() is null, the cast yields null as well, and
    // nothing is drawn.
    auto* button = dynamic_cast<GUIButtonIcon*>(ColourButton());
    if (button == nullptr || m_pRecord == nullptr)
        return;
    // A colour outside the remap table shows as the first one.
    const int colour = m_pRecord->uniformColour < kColourCount ? m_pRecord->uniformColour : 0;
    float rgba[4];
    GetRemapColourRgba(colour, rgba);
    const float text[4] = {0.75f, 0.7f, 0.65f, 1.0f};
    DataTexture* ui = ScreenSet(kHudSetUI);
    // The two arrays are read in step: state 0 gets back image 1, state 1 gets 2 and state 3 gets
    // 124. The front image 204 and the remap colour are the same in all three.
    const int states[3] = {0, 1, 3};
    const int backs[3] = {1, 2, 124};
    for (int k = 0; k < 3; ++k)
        button->SetStateLook(states[k], ui, 204, false, rgba, text, nullptr, ui, backs[k], false, text);
    button->ShowState(0);
}

void LoListStaff::BuildPage()
{
    m_iSelectedSlot = -1;
    m_iSelectedSubject = -1;
    m_bListTouched = false;
    m_bStickToEnd = false;
    // The tab indexes kStaffTabs just below, so a number outside the table must leave before that.
    if (m_iTab < 0 || m_iTab >= kStaffListTabs) {
        DebugLog("LoListStaff Error : Unknown tab");
        return;
    }
    const StaffTab& tab = kStaffTabs[m_iTab];
    const GameFrameStatus* status = g_pGameManager != nullptr ? g_pGameManager->GetStatus() : nullptr;
    // The record must belong to this tab before the rest runs, because SetColourLooks takes the
    // uniform colour from it and the rows take their entries from it.
    if (g_pGameManager != nullptr)
        m_pRecord = g_pGameManager->BuildStaffList(m_iTab);
    m_iFirstVisible = m_iLastFirstVisible = 0;
    m_fWidth = kStaffListWidth;
    m_iRowCapacity = kStaffListRowCapacity;
    if (auto* hire = dynamic_cast<GUIButtonFrame*>(m_apSlots[kStaffListHire])) {
        char text[kHudTextBufferSize * 3];
        // With the status flag set the button shows the plain hire text, without a wage. Otherwise
        // the wage of this staff type and the per month text follow in brackets.
        if (status != nullptr && status->noMoneyOrEditor != 0) {
            std::snprintf(text, sizeof text, "%s", HudText("HUD_STAFF_HIRE"));
        } else {
            char hireText[kHudTextBufferSize];
            // The text is copied into its own buffer, so the final line does not depend on this
            // result outlasting the later HudText call.
            std::snprintf(hireText, sizeof hireText, "%s", HudText("HUD_STAFF_HIRE"));
            char money[kHudTextBufferSize];
            FormatMoney(money, sizeof money, g_pGameManager != nullptr ? g_pGameManager->GetStaffWage(m_iTab) : 0);
            std::snprintf(text, sizeof text, "%s (%s %s)", hireText, money, HudText("HUD_PER_MONTH"));
        }
        if (GUIText* label = hire->GetLabel())
            label->SetText(text);
    }
    if (GUIText* title = dynamic_cast<GUIText*>(m_Parts.parts[kWindowTitleText])) {
        title->SetText(HudText(tab.titleKey));
        if (g_pHudTemplates != nullptr)
            g_pHudTemplates->FitTitleText(title->GetText(), title, m_fWidth);
    }
    // The hire text and the title are already set at this point; without templates or engine the
    // page gets neither colour button nor list.
    if (g_pHudTemplates == nullptr || g_pEngine == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    if (tab.uniform) {
        style.Reset();
        style.SetColourButtonStyle();
        if (GUIButtonIcon* colour = style.CreateIconButton(SpawnScreenObject(kGUITypeButtonIcon, m_iLayer),
                                                           m_Parts.parts[kWindowContent], kAnchorRight, kAnchorTop,
                                                           kStaffUniformPrefix, -12.0f, 9.0f)) {
            colour->SetCheckParentCollision(false);
            colour->SetCanToggle(true);
            // The button has to be in its slot before SetColourLooks runs, since that method finds
            // it through ColourButton() and would otherwise do nothing.
            m_apSlots[kStaffListColour0 + m_iTab] = colour;
            SetColourLooks();
        }
    }
    BuildListView(96.0f, -50.0f);
    ApplySelection();
    ResizeTo(kStaffListWidth, 100.0f);
}

void LoListStaff::TearDownPage()
{
    DestroyList();
    // The patrol view was begun for the staff type of this tab, so it ends with the page.
    if (m_bPatrolView)
        PatrolViewOff(true);
    // Everything from the first colour slot to the end of the array is treated as part of the
    // page. A control that should survive a change of tab must not be given a slot in this range.
    for (int slot = kStaffListColour0; slot < kStaffListSlotCount; ++slot)
        DestroyScreenObject(m_apSlots[slot]);
}

void LoListStaff::SetTabLooks()
{
    ShowTabButtons(&m_apSlots[kStaffListTab0], kStaffListTabs, m_iTab);
}

void LoListStaff::PatrolViewOff(bool endTool)
{
    // endTool is false when another window has taken over the tool: only the flag and the button
    // are put back then, because ending the tool would stop the other window's use of it.
    m_bPatrolView = false;
    if (endTool && g_pGameManager != nullptr)
        g_pGameManager->EndStaffAreaTool();
    if (auto* patrol = dynamic_cast<GUIButton*>(m_apSlots[kStaffListPatrol]))
        patrol->SetToggleState(true);
}

// ---- Rows ------------------------------------------------------------------------------------------

void LoListStaff::BuildRowContent(int slot, GUIView* row, int entry)
{
    // entry indexes the record and m_iTab indexes kStaffTabs, so both are checked before either is
    // read.
    if (m_pRecord == nullptr || entry < 0 || entry >= kListVisibleEntries || m_iTab < 0 || m_iTab >= kStaffListTabs)
        return;
    const StaffListEntry& e = m_pRecord->entries[entry];
    const StaffTab& tab = kStaffTabs[m_iTab];
    const float w = m_fWidth;
    const float h = kListRowHeight;
    const float base = (w - 4.0f) * 0.3f + 16.0f;
    // The patrol icon, the duty or costume icons and the extra steps add up to five on every tab:
    // 1 + 4 + 0 for handymen, 1 + 2 + 2 for mechanics, 1 + 0 + 4 for guards and 1 + 1 + 3 for
    // entertainers. That keeps the status column at the same place; a new icon must take its step
    // from extraSteps.
    const float nameWidth = base + tab.extraSteps * kIconStep;
    // A tap on the row is resolved through this number, so it has to change together with the
    // contents of the row.
    m_aiSubject[slot] = e.entity;
    AddRowName(slot, row, e.name, nameWidth, nameWidth - 6.0f);
    auto icon = [&](const char* id, int image, float x, bool patrol) {
        // Images 210 to 220 fill the whole row height and others take three quarters of it.
        // Costume icons run from 210 to 217, so they come out large.
        const bool large = image >= 210 && image <= 220;
        const float side = large ? h : kIconStep;
        const ScreenRgba colour = patrol ? ScreenRgba{0.25f, 0.5f, 1.0f, 1.0f} : ScreenRgba{1.0f, 1.0f, 1.0f, 1.0f};
        if (GUIView* view = SpawnScreenView(m_iLayer, row, kAnchorLeft, kAnchorVertCenter, x, 0.0f, side, side, colour,
                                            false, image))
            view->SetID(id);
    };
    if ((e.flags & kStaffEntryPatrol) != 0)
        icon("ListPatrol", 72, nameWidth, true);
    // Each duty has a fixed column, so icons line up from row to row. A handyman with only flag
    // 0x04 shows image 167 in the third column after the patrol icon, and the first two stay
    // empty.
    for (int k = 0; k < 4; ++k)
        if (tab.icons[k] != 0 && (e.flags & tab.bits[k]) != 0)
            icon(kWorkNames[k], tab.icons[k], nameWidth + kIconStep * static_cast<float>(k + 1), false);
    // An entertainer's costume outside the icon table shows no icon.
    if (m_iTab == 3 && e.costume < kCostumeIcons)
        icon(kWorkNames[0], 210 + e.costume, nameWidth + kIconStep, false);
    // The position is counted from base and not from nameWidth, which differs between the tabs.
    if (GUIText* value = AddRowText(slot, row, true, base + 5.0f * kIconStep - 2.0f, 0.0f, kAnchorLeft, kTextLeft)) {
        value->SetSize(w - 4.0f - (base + 5.0f * kIconStep), h);
        value->SetText(e.status);
    }
}

// ---- Per frame, refresh and notices ------------------------------------------------------------------

bool LoListStaff::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (closed)
        return closed;
    // While a press has the colour selector open, its button is toggled off every frame.
    // OnTouchEnded sets the slot back to -1 and so ends this.
    if (HudPointerInterface() && m_iSelectorDisable >= 0 && g_pHudManager != nullptr)
        g_pHudManager->ToggleOffIconButton(m_apSlots[m_iSelectorDisable]);
    RefreshWhenChanged();
    // A member going from sweeping to walking does not change the list: the
    // rows in sight are filled again once a second, so that their status
    // follows what each member does.
    m_fStatusAge += dt;
    // The age goes on growing while a refresh is not allowed, so the rows are filled in the first
    // frame that allows it. Setting it to zero, and not subtracting a second, means a long pause
    // causes one refill and not several.
    if (m_fStatusAge >= kStatusSeconds && RefreshAllowed()) {
        m_fStatusAge = 0.0f;
        RebuildRows();
        ApplySelection();
        ClearListMarks();
    }
    UpdateList();
    HudLayoutManager* layouts = HudLayouts();
    // The cursor is set anew each frame, and only while the pointer is over the park; over a
    // window it is left alone.
    if (HudPointerInterface() && m_bPatrolView && layouts != nullptr && g_pHudManager != nullptr &&
        !layouts->IsPointOverLayout(ToolPointerPosition()))
        g_pHudManager->SetCursor(kCursorPatrolView);
    return closed;
}

// This window announces its own patrol view under the name ListStaffPatrol, and that event must
// not switch the view off again. A null name counts as coming from elsewhere.
void LoListStaff::OnTextEntered(int type, const char* name, const char* /*text*/)
{
    // Another window started the patrol tool: the tool is its now.
    if (type == kLayoutEventPatrol && m_bPatrolView && (name == nullptr || std::strcmp(name, "ListStaffPatrol") != 0))
        PatrolViewOff(false);
}

// ---- Touches: with the patrol areas shown, a tap on the park opens a member ------------------------------

void LoListStaff::OnTouchBegan(int /*slot*/, const Vector2& position)
{
    // The start point and the flag carry a tap through three calls: this one sets them,
    // OnTouchMoved withdraws the flag and OnTouchEnded acts on it.
    m_vTouchStart = position;
    m_bTapCandidate = m_bPatrolView;
}

void LoListStaff::OnTouchMoved(int /*slot*/, const Vector2& /*from*/, const Vector2& to)
{
    // Once the finger has gone too far the touch stays a drag, even if it returns to its start.
    if (m_bPatrolView && g_pHudManager != nullptr && g_pHudManager->IsDragDistanceExceeded(m_vTouchStart, to))
        m_bTapCandidate = false;
}

void LoListStaff::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    m_iSelectorDisable = -1;
    // The flag is copied and cleared before the early returns, so a touch that leads nowhere
    // cannot leave a tap behind for the next one.
    const bool tap = m_bTapCandidate;
    m_bTapCandidate = false;
    HudLayoutManager* layouts = HudLayouts();
    if (!m_bPatrolView || !tap || layouts == nullptr || g_pGameManager == nullptr || IsClosed() ||
        layouts->IsPointOverLayout(position))
        return;
    const PickResult* pick = g_pGameManager->PickAtScreenPoint(kToolMainView, position.x, position.y, kPickPatrol);
    if (pick == nullptr || pick->state < 0)
        return;
    // The search is limited to the staff type of the present tab, so a patrol area of another type
    // does not answer the tap.
    const StaffSearchRecord* found = g_pGameManager->FindStaffAtPatrolPoint(m_iTab, pick->x, pick->y);
    if (found == nullptr)
        return;
    // RoomForWindow is not used here because a window that is already open must also be turned to
    // its first tab, just as a new one is.
    if (HudLayout* open = layouts->FindWindowByOwner(kLayoutClassInfo, static_cast<uint32_t>(found->thing.code))) {
        open->Highlight();
        open->SetTab(0, 0, 0);
        return;
    }
    if (!MakeRoomForInfoWindow(*layouts))
        return;
    if (HudLayout* window = layouts->CreateInfoWindowById(kLayoutInfoStaff, &found->thing, false))
        window->SetTab(0, 0, 0);
}

// ---- GUI events -----------------------------------------------------------------------------------

void LoListStaff::Hire()
{
    if (g_pGameManager == nullptr || g_pHudManager == nullptr)
        return;
    // The returned record replaces the old one even when hiring fails, as it also carries the
    // failure text. The rows are left as they are in that case.
    m_pRecord = g_pGameManager->HireStaff(m_iTab);
    if (m_pRecord == nullptr)
        return;
    if (m_pRecord->hireFailed != 0) {
        g_pHudManager->ShowWarning(m_pRecord->failureText, 2.0f);
        return;
    }
    if (m_pRecord->placement == 0)
        return;
    // The new member's data is copied out first, because ClearStaffListMarks below replaces
    // m_pRecord, from which it comes.
    ThingRecord hired;
    hired.code = static_cast<int64_t>(m_pRecord->tool.toolValue);
    hired.x = m_pRecord->tool.x;
    hired.pRecord = m_pRecord->tool.pEntity;
    m_pRecord = g_pGameManager->ClearStaffListMarks();
    RebuildRows();
    ApplySelection();
    // The rows already show the new member when the window is tried, so a lack of room costs only
    // the window.
    if (RoomForWindow(hired.code) && g_pHudGame != nullptr)
        g_pHudGame->OpenStaffInfoById(&hired);
}

void LoListStaff::OpenMemberWindow(const PickResult* pick)
{
    if (pick == nullptr || pick->state < 0 || g_pHudGame == nullptr)
        return;
    if (RoomForWindow(static_cast<uint32_t>(pick->subjectCode)))
        g_pHudGame->OpenStaffInfo(pick);
}

void LoListStaff::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr || g_pHudManager == nullptr)
        return;
    HudLayoutManager* layouts = HudLayouts();
    GUIObject* colour = ColourButton();
    const int row = RowSlotOf(object);
    int tab = -1;
    for (int i = 0; i < kStaffListTabs; ++i)
        if (m_apSlots[kStaffListTab0 + i] == object)
            tab = i;
    // The selector opens on this colour; without a record it starts at 0.
    const int uniform = m_pRecord != nullptr ? m_pRecord->uniformColour : 0;
    if (eventType == kGUIEventPressed) {
        if (object == colour && colour != nullptr) {
            g_pHudManager->PlayButtonPressSound();
            // With a pointer the selector is open from press to release, and the slot noted here
            // makes Update hold the button off meanwhile. Without one the press only sounds and
            // the release opens the selector.
            if (HudPointerInterface() && layouts != nullptr) {
                m_iSelectorDisable = kStaffListColour0 + m_iTab;
                layouts->OpenColourSelector(colour, kStaffUniformPrefix, uniform, 1);
            }
            return;
        }
        if (object == m_apSlots[kStaffListHire] || object == m_apSlots[kStaffListPatrol]) {
            g_pHudManager->PlayButtonPressSound();
            return;
        }
    }
    // The code below does not test eventType, so an event this call leaves over is treated as a
    // release.
    if (FrameAndRowEvent(object, eventType, tab))
        return;
    if (object == colour && colour != nullptr) {
        g_pHudManager->PlayButtonReleaseSound();
        if (layouts == nullptr)
            return;
        if (HudPointerInterface()) {
            layouts->CloseColourSelector();
        } else {
            // Here the selector stays open after the release, and the button is set to false until
            // the reply: -2 sets it back, and a chosen colour redraws it through SetColourLooks.
            layouts->OpenColourSelector(colour, kStaffUniformPrefix, uniform, 0);
            if (auto* button = dynamic_cast<GUIButton*>(colour))
                button->SetToggleState(false);
        }
        return;
    }
    if (object == m_apSlots[kStaffListHire]) {
        g_pHudManager->PlayButtonReleaseSound();
        Hire();
        return;
    }
    if (object == m_apSlots[kStaffListPatrol]) {
        g_pHudManager->PlayButtonReleaseSound();
        auto* patrol = dynamic_cast<GUIButton*>(object);
        // A toggle state of true stands for the view being off, as PatrolViewOff leaves it, so the
        // test here follows the state the button reports at the release.
        if (patrol != nullptr && patrol->GetToggleState()) {
            PatrolViewOff(true);
        } else {
            m_bPatrolView = true;
            if (g_pGameManager != nullptr)
                g_pGameManager->BeginStaffTypePatrolView(m_iTab);
            // The name must be the one OnTextEntered compares with, or this window would take its
            // own event for another's and drop the view it has just begun.
            if (g_pHudEventManager != nullptr)
                g_pHudEventManager->PushLayoutEvent(kLayoutEventPatrol, "ListStaffPatrol", "");
        }
        return;
    }
    if (ChooseTab(tab))
        return;
    if (ReleaseRow(row)) {
        // The member is looked up again at the tap, and OpenMemberWindow ignores a null result or
        // a negative state.
        if (g_pGameManager != nullptr)
            OpenMemberWindow(g_pGameManager->GetMapElementInfo(kThingPerson, m_aiSubject[row]));
        return;
    }
    // What reaches this point is no control of the window, so it is tested as a colour reply: 0 or
    // more is the chosen colour, -2 only restores the button, and other values are ignored.
    const int index = HudLayoutManager::GetColourSelectorIndex(object, kStaffUniformPrefix);
    if (m_iTab > 2 || colour == nullptr) {
        return;   // the entertainers have no uniform: a reply changes nothing
    }
    if (index >= 0 && g_pGameManager != nullptr) {
        // The record is replaced before the looks are set, because SetColourLooks reads the new
        // colour from it and not from index.
        m_pRecord = g_pGameManager->SetStaffUniformColour(m_iTab, static_cast<uint8_t>(index));
        SetColourLooks();
    } else if (index == -2) {
        if (auto* button = dynamic_cast<GUIButton*>(colour))
            button->SetToggleState(true);
    }
}
