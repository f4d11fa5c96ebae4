// The pause menu: a small column of buttons at the right edge over a dark
// band. In the park game it opens the options, the screenshot sizes, the
// load and save screens (through the pause object) and asks before
// quitting; in the editors it opens the editor's file screens instead.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIFrameView;
class GUIView;

// The editor menu's open screen.
enum PauseEditorState : uint8_t {
    kPauseEditorNone = 0,
    kPauseEditorOptions = 1,
    kPauseEditorLoadLandscape = 2,
    kPauseEditorSaveLandscape = 3,
    kPauseEditorLoadWorkspace = 4,
    kPauseEditorSaveWorkspace = 5,
};

// The menu's buttons, in both variants.
enum PauseButton : int32_t {
    kPauseButtonOptions = 0,
    kPauseButtonScreenshot = 1,
    kPauseButtonLoad = 2,
    kPauseButtonSave = 3,
    kPauseButtonQuit = 4,
    kPauseButtonLoadWorkspace = 5,
    kPauseButtonSaveWorkspace = 6,
};
constexpr int kPauseButtonCount = 7;

class LoPause : public HudLayout {
public:
    LoPause();
    ~LoPause() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    GUIObject* GetRootObject() override;
    void OnScreenResized() override;   // the backdrop takes the new height
    // The button that opened the menu's open screen (pressed again, it
    // closes it); none while only the menu is open.
    GUIObject* GetLeaveButton() override;

    bool IsEditorVariant() const { return m_bEditor; }
    GUIButtonFrame* GetButton(int button) const;
    GUIFrameView* GetPanel() const { return m_pPanel; }
    GUIView* GetBackdrop() const { return m_pBackdrop; }
    int GetEditorState() const { return m_uEditorState; }

private:
    void BuildGame();
    void BuildEditor();
    void RefreshToggles() override;
    int ButtonOf(const GUIObject* object) const;
    void EnableQuit();
    void OnGameRelease(GUIObject* object);
    void OnEditorRelease(GUIObject* object);
    void ToggleEditorScreen(int type, uint8_t state, std::initializer_list<int> closing);

    GUIView* m_pBackdrop = nullptr;
    GUIFrameView* m_pPanel = nullptr;
    GUIButtonFrame* m_apButtons[kPauseButtonCount] = {};
    uint8_t m_uEditorState = kPauseEditorNone;
    bool m_bEditor = false;
};
