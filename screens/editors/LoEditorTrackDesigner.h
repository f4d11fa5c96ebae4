// The track designer's screen: no window, only the corner controls over the
// park view (turn the view right or left; the view button opens the park map
// on a tap and the view options on a held press) and a small bar of three
// tools (scenery, footpaths, rides). Each control opens or brings forward
// another screen; on its first update the screen opens the ride tool.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIView;

constexpr int kTrackDesignerLayer = 15;
constexpr int kTrackDesignerTools = 3;   // scenery, footpaths, rides

class LoEditorTrackDesigner : public HudLayout {
public:
    LoEditorTrackDesigner();
    ~LoEditorTrackDesigner() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnKeyDown(int key, int extra) override;
    void OnTouchMoved(int slot, const Vector2& from, const Vector2& to) override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override { return nullptr; }

    GUIButtonIcon* GetRotateRight() const { return m_pRotateRight; }
    GUIButtonIcon* GetRotateLeft() const { return m_pRotateLeft; }
    GUIButtonIcon* GetViewButton() const { return m_pView; }
    GUIView* GetViewArea() const { return m_pViewArea; }
    GUIButtonIcon* GetTool(int tool) const
    {
        return tool >= 0 && tool < kTrackDesignerTools ? m_apTools[tool] : nullptr;
    }
    bool IsFirstUpdatePending() const { return m_bFirstUpdate; }

private:
    void Rotate(int steps);
    void OpenMap();
    void OpenTool(int tool);
    void StartHold(GUIObject* object);

    GUIButtonIcon* m_pRotateRight = nullptr;
    GUIView* m_pRotateRightArea = nullptr;
    GUIButtonIcon* m_pRotateLeft = nullptr;
    GUIView* m_pRotateLeftArea = nullptr;
    GUIButtonIcon* m_pView = nullptr;
    GUIView* m_pViewArea = nullptr;
    GUIButtonFrame* m_pBar = nullptr;
    GUIButtonIcon* m_apTools[kTrackDesignerTools] = {};
    bool m_bFirstUpdate = false;
    float m_fHoldTime = 0.0f;
    bool m_bHolding = false;
    GUIObject* m_pHeld = nullptr;
};
