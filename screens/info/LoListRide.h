// The ride list (layout type 38): the park's rides (tab 0), shops and stalls
// (tab 1) and guest facilities (tab 2), each row with the ride's name and
// one figure of the player's choice (status, popularity, profit ...). The
// player chooses the figure, sorts the rows by it, opens or closes every
// ride of the tab at once, and taps a row to open the ride's window.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudSelectorList.h"
#include "screens/info/LoListWindow.h"

constexpr int kRideListTabs = 3;
constexpr int kRideInfoTypes = 11;
constexpr float kRideListWidth = 240.0f;
constexpr float kRideListFrameHeight = 182.0f;
constexpr float kRideListHeight = 122.0f;

enum RideListSlot : int {
    kRideListOpenClose = 10,
    kRideListSort = 11,
    kRideListInfoType = 12,
    kRideListTab0 = 13,
    kRideListSlotCount = 22,
};

class LoListRide : public GameListWindow<RideList> {
public:
    LoListRide();
    ~LoListRide() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool OwnsObject(GUIObject* object) override;
    void OnTouchEnded(int slot, const Vector2& position) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;

    GUIObject* GetSlot(int slot) const;
    int GetTab() const { return m_iTab; }
    int GetRowCapacity() const { return m_iRowCapacity; }
    const HudSelectorList& GetMenu() const { return m_Menu; }
    // The information type a menu entry stands for, as the menu was last offered.
    int InfoTypeOfEntry(int entry) const;

protected:
    void BuildRowContent(int slot, GUIView* row, int entry) override;
    const char* RowFormat() const override { return "RideListView%d"; }

private:
    void BuildFrame() override;
    void BuildPage() override;
    void TearDownPage() override;
    void SetTabLooks() override;
    void ShowInfoTypeLabel();
    void OpenInfoTypeMenu(int hold);
    void OpenOpenCloseMenu(int hold);
    void MenuReply(GUIObject* object);
    bool NoMoney() const;

    GUIObject* m_apSlots[kRideListSlotCount] = {};
    GameIcon m_aTabIcons[kRideListTabs] = {};
    HudSelectorList m_Menu;
    int m_iSelectorDisable = -1;
};
