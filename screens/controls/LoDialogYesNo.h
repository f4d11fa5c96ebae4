// The question dialog: a text with a confirm and a cancel button over a
// darkened screen. It reports nothing itself: its buttons are named
// "%sDialogYes" and "%sDialogNo" after the opener's name, and the opener
// acts on their release as every screen hears it. A dialog closed before it
// was answered (CloseDialogs) answers "No", so that no opener waits for ever.
#pragma once

#include <cstdint>
#include <vector>

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIText;
class GUIView;

constexpr int kDialogKindScreenshot = 11;   // its opener plays the camera sound on confirming

class LoDialogYesNo : public HudLayout {
public:
    LoDialogYesNo(const char* text, const char* name, int kind);
    ~LoDialogYesNo() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnScreenResized() override;
    GUIObject* GetRootObject() override;
    // Closed unanswered: the cancel button's release reaches everyone, then the dialog closes.
    bool CancelTool() override;

    GUIFrameView* GetBox() const { return m_pFrame; }
    GUIText* GetText() const { return m_pText; }
    GUIButtonFrame* GetYesButton() const { return m_pYesButton; }
    GUIButtonFrame* GetNoButton() const { return m_pNoButton; }
    GUIObject* GetLeaveButton() override;
    int GetKind() const { return m_iKind; }
    // The opener's choice: the box stands clear of these objects (what the
    // question is about) and of the buttons under it, where there is room.
    void KeepClearOf(const std::vector<GUIObject*>& objects);

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(const char* text, const char* name);
    void Answer();

    GUIView* m_pBackground = nullptr;
    GUIFrameView* m_pFrame = nullptr;
    GUIText* m_pText = nullptr;
    GUIButtonFrame* m_pNoButton = nullptr;
    GUIButtonFrame* m_pYesButton = nullptr;
    int32_t m_iKind = 0;
    bool m_bAnswered = false;
};
