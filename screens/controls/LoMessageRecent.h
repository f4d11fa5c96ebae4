// The recent messages: an information window listing the park's archived
// news, newest last, each row with its date and the buttons of its message.
// It follows new messages while the player is at the end of the list and
// keeps its place when the player has scrolled up.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/FramedWindow.h"

class GUIButtonIcon;
class GUIFrameView;
class GUIMultiView;
class GUIText;
class GUIView;

constexpr int kRecentRowCount = static_cast<int>(kNewsArchiveSlots);

class LoMessageRecent : public FramedWindow {
public:
    LoMessageRecent();
    ~LoMessageRecent() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScrollWheel(float dx, float dy) override;
    GUIObject* GetFocusObject() override;
    bool OwnsObject(GUIObject* object) override;

    int GetRowCount() const { return m_iRowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < m_iRowCount ? m_apRows[row] : nullptr; }
    GUIButtonIcon* GetRowButton(int row, int which) const;   // 0 the first button, 1 locate
    GUIText* GetDateText() const { return m_pDate; }
    GUIMultiView* GetList() const { return m_pList; }

private:
    void BuildRows();
    void DestroyRows();
    int RowOf(GUIObject* object, int* which) const;

    GUIFrameView* m_pDateBox = nullptr;
    GUIText* m_pDate = nullptr;
    GUIMultiView* m_pList = nullptr;
    GUIView* m_apRows[kRecentRowCount] = {};
    GUIButtonIcon* m_apButtons[kRecentRowCount][2] = {};
    int m_iRowCount = 0;
    bool m_bScrollToNewest = true;
    int m_iLayer = 0;
};
