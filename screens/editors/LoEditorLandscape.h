// The landscape step's buttons over the park view: the two view turns and
// the park map in the top right corner (a press held on the map opens the
// view options instead), and a panel in the bottom left corner with the
// three landscape tools (land and water, scenery, footpaths), with the
// matching keyboard shortcuts. The park map opens with the step.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIView;

constexpr float kLandscapeBarHoldSeconds = 0.3f;
constexpr const char* kLandscapeViewOptionsPopUp = "ViewOptionsPopUp";

// The three tool buttons of the panel.
enum LandscapeBarTool : int { kLandscapeTerraform = 0, kLandscapeScenery = 1, kLandscapePath = 2, kLandscapeToolCount = 3 };

class LoEditorLandscape : public HudLayout {
public:
    LoEditorLandscape();
    ~LoEditorLandscape() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    void OnKeyDown(int key, int extra) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    GUIObject* GetRootObject() override { return nullptr; }

    // What the tests read.
    GUIButtonIcon* GetTool(int tool) const { return tool >= 0 && tool < kLandscapeToolCount ? m_apTools[tool] : nullptr; }
    GUIButtonFrame* GetPanel() const { return m_pPanel; }
    GUIButtonIcon* GetMapButton() const { return m_pMap; }
    GUIView* GetMapArea() const { return m_pMapArea; }
    GUIButtonIcon* GetRotateRight() const { return m_pRight; }
    GUIView* GetRotateRightArea() const { return m_pRightArea; }
    GUIButtonIcon* GetRotateLeft() const { return m_pLeft; }
    GUIView* GetRotateLeftArea() const { return m_pLeftArea; }
    bool IsHolding() const { return m_bHold; }

private:
    void BuildCorner();
    void BuildPanel();
    void EndHold();
    // A release on a button (or its touch area, or by its shortcut).
    void OnReleased(GUIObject* object);
    void UseTool(int tool);
    void OpenMap();
    void Rotate(bool forward);

    GUIButtonIcon* m_pRight = nullptr;
    GUIView* m_pRightArea = nullptr;
    GUIButtonIcon* m_pLeft = nullptr;
    GUIView* m_pLeftArea = nullptr;
    GUIButtonIcon* m_pMap = nullptr;
    GUIView* m_pMapArea = nullptr;
    GUIButtonFrame* m_pPanel = nullptr;
    GUIButtonIcon* m_apTools[kLandscapeToolCount] = {};
    bool m_bFirstFrame = true;
    float m_fHoldTime = 0.0f;
    bool m_bHold = false;
    GUIObject* m_pHeld = nullptr;
};
