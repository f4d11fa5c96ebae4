// The staff list (layout type 39): the park's staff of one type per tab
// (handymen, mechanics, security guards, entertainers), each row with the
// member's name, patrol and duty icons and status. The player hires a member
// of the tab's type (whose window then opens with the person in hand),
// chooses the type's uniform colour, shows the type's patrol areas in the
// park, and taps a row (or, with the patrol areas shown, the park) to open
// a member's window.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "screens/info/ControlNames.h"
#include "screens/info/LoListWindow.h"

constexpr int kStaffListTabs = 4;
constexpr float kStaffListWidth = 260.0f;
constexpr float kStaffListHeight = 162.0f;
constexpr int kStaffListRowCapacity = 12;
constexpr const char* kStaffUniformPrefix = kNameStaffListUniformColor;

// The window's objects after the frame's parts, as its table numbers them.
enum StaffListSlot : int {
    kStaffListHire = 10,
    kStaffListPatrol = 11,
    kStaffListTab0 = 12,
    kStaffListColour0 = 17,       // the uniform colour button of tabs 0, 1 and 2 (only the current one exists)
    kStaffListSlotCount = 25,
};

class LoListStaff : public GameListWindow<StaffList> {
public:
    LoListStaff();
    ~LoListStaff() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool OwnsObject(GUIObject* object) override;
    bool IsInputBlocking() override { return m_bPatrolView && m_apSlots[kStaffListPatrol] != nullptr; }
    void OnTextEntered(int type, const char* name, const char* text) override;
    void OnTouchBegan(int slot, const Vector2& position) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    GUIObject* GetSlot(int slot) const;
    int GetTab() const { return m_iTab; }
    bool IsPatrolViewOn() const { return m_bPatrolView; }
    const char* GetHireLabel() const;
    // A row's icon by its name ("ListPatrol", "ListWork1" ...), null when not built.
    GUIObject* GetRowIcon(int slot, const char* name) const;

protected:
    void BuildRowContent(int slot, GUIView* row, int entry) override;
    const char* RowFormat() const override { return "StaffListView%d"; }
    // A placed or refused hire changes the list too.
    bool Changed(const StaffList& list) const override
    {
        return GameListWindow::Changed(list) || list.placement != 0 || list.hireFailed != 0;
    }

private:
    void BuildFrame() override;
    void BuildPage() override;
    void TearDownPage() override;
    void SetTabLooks() override;
    void SetColourLooks();
    void Hire();
    void OpenMemberWindow(const PickResult* pick);
    void PatrolViewOff(bool endTool);
    GUIObject* ColourButton() const;

    GUIObject* m_apSlots[kStaffListSlotCount] = {};
    GameIcon m_aTabIcons[kStaffListTabs] = {};
    bool m_bPatrolView = false;
    bool m_bTapCandidate = false;
    float m_fStatusAge = 0.0f;      // seconds since the rows in sight were filled
    int m_iSelectorDisable = -1;
    Vector2 m_vTouchStart;
};
