// The options screen: one scrolling list of option rows that change the
// game's options at once. In the front end it is a centred window over a
// dimmed screen with the sound and general options; in a park or an editor
// it is a panel at the right edge with the view switches and every option.
#pragma once

#include "screens/common/ListScreen.h"

class GUIButtonIcon;
class GUIText;
class GUIView;

constexpr int kOptionRowCount = 48;
constexpr int kOptionsLayer = 15;

enum class OptionRowKind : int { None, Heading, ViewSwitch, OnOff, Value, Button };

struct OptionRow {
    OptionRowKind kind = OptionRowKind::None;
    int option = -1;                    // the row of the option table, or the view bit of a view switch
    GUIText* label = nullptr;
    GUIButtonIcon* toggle = nullptr;
    GUIText* value = nullptr;
};

class LoOptions : public ListScreen {
public:
    LoOptions();
    ~LoOptions() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void RefreshToggles() override;
    // The cloud manager's refresh after it turned cloud saving back off.
    void RefreshState() override { RefreshToggles(); }

    bool IsFrontEnd() const { return m_bFrontEnd; }
    int GetRowCount() const { return m_iRowCount; }
    const OptionRow& GetRow(int index) const { return m_aRows[index]; }
    // The row of a row name ("Currency", "OptionsUnderground"), or -1.
    int FindRow(const char* name) const;
    GUIMultiView* GetList() const { return m_pList; }
    GUIObject* GetCloseButton() const;
    GUIObject* GetLeaveButton() override { return GetCloseButton(); }
    GUIObject* GetDimLayer() const;

private:
    void AddHeading(const char* key);
    void AddViewSwitch(int bit);
    void AddOption(int option);
    void AddKeysButton();
    GUIView* AddRowView(bool heading);
    void RefreshValues();
    void EnableSoundSwitches(bool on);
    bool OnOptionClicked(GUIObject* object);
    void CloseFromFrontEnd();

    bool m_bFrontEnd = false;
    GUIView* m_pDim = nullptr;
    GUIButtonIcon* m_pClose = nullptr;
    GUIFrameView* m_pInner = nullptr;
    OptionRow m_aRows[kOptionRowCount];
    int m_iRowCount = 0;
};
