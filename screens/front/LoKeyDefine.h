// The key shortcut screen: the game's 39 shortcut actions in a list with the
// key each is bound to. A click on a row waits for a new key (the game's own
// shortcuts are off meanwhile); "Reset Keys" brings back the default map.
#pragma once

#include <string>
#include "screens/common/ListScreen.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIText;
class GUIView;

constexpr int kKeyDefineLayer = 15;
constexpr int kKeyDefineActions = 39;
constexpr int kKeyDefineRowSlots = 128;

// The name of a shortcut action (its text, or "UNKNOWN KEYDEFINE n").
std::string KeyActionName(int action);
// The name of a key code as the list shows it ("SHIFT + A", "F10"; "" for -1
// and for codes that cannot be shortcuts).
std::string KeyCodeName(int code);
// True for the keys a shortcut may be bound to (without the modifier bits).
bool IsShortcutCapable(int key);

class LoKeyDefine : public ListScreen {
public:
    LoKeyDefine();
    ~LoKeyDefine() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScrollWheel(float dx, float dy) override;
    void OnKeyDown(int key, int extra) override;
    void OnKeyUp(int /*key*/, int /*extra*/) override {}
    bool IsWaitingForKey() override { return m_pCaptureBack != nullptr; }

    int GetRowCount() const { return m_iRowCount; }
    int GetRowAction(int row) const { return row >= 0 && row < kKeyDefineRowSlots ? m_aiRowAction[row] : -1; }
    GUIView* GetRow(int row) const { return row >= 0 && row < kKeyDefineRowSlots ? m_apRows[row] : nullptr; }
    // The row's key text ("" without the row).
    std::string GetRowValue(int row) const;
    int GetCapturedAction() const { return m_iCaptured; }
    GUIObject* GetCloseButton() const;
    GUIObject* GetLeaveButton() override { return GetCloseButton(); }
    GUIObject* GetResetButton() const;
    GUIObject* GetBackdrop() const;
    GUIObject* GetCaptureBackdrop() const;
    GUIText* GetCaptureText() const { return m_pCaptureText; }

private:
    void AddRow(int row, int action);
    void HighlightRow(int row);
    void RefreshValues();
    void OpenCapture(int action);
    void CloseCapture();
    void CloseScreen();
    int RowOf(GUIObject* object) const;

    GUIView* m_pBackdrop = nullptr;
    GUIButtonIcon* m_pClose = nullptr;
    GUIButtonFrame* m_pReset = nullptr;
    GUIView* m_pCaptureBack = nullptr;
    GUIFrameView* m_pCaptureFrame = nullptr;
    GUIText* m_pCaptureText = nullptr;
    int m_aiRowAction[kKeyDefineRowSlots];
    GUIView* m_apRows[kKeyDefineRowSlots] = {};
    GUIText* m_apLabels[kKeyDefineRowSlots] = {};
    GUIText* m_apValues[kKeyDefineRowSlots] = {};
    int m_iRowCount = 0;
    int m_iCaptured = -1;
    // The game's shortcuts stay off until the frame after a key was taken,
    // so the key does not also act in the screens that hear it after this one.
    bool m_bUnblockNextFrame = false;
};
