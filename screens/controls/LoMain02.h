// The tool bar: four buttons at the bottom left that start the building
// tools (terraforming, scenery, footpaths and rides), or bring an open tool
// screen forward. Its shortcuts open the land tool on a tab of its own.
#pragma once

#include "hud/framework/HudLayout.h"

class GUIButtonFrame;
class GUIButtonIcon;
class GUIView;

// The tool buttons, in the bar's order.
enum ToolBarButton : int {
    kToolBarTerraform = 0,
    kToolBarScenery = 1,
    kToolBarPath = 2,
    kToolBarRides = 3,
};
constexpr int kToolBarButtonCount = 4;

class LoMain02 : public HudLayout {
public:
    LoMain02();
    ~LoMain02() override;

    void Build() override;
    void DestroyObjects() override;
    bool Update(float dt) override;
    bool HitTest(const Vector2& point) override;
    void OnGUIEvent(GUIObject* object, int eventType) override;
    void OnKeyDown(int key, int extra) override;
    GUIObject* GetRootObject() override;

    GUIButtonIcon* GetButton(int button) const;
    GUIView* GetArea(int button) const;

private:
    int ButtonIndex(GUIObject* object) const;   // a touch area counts as its button; -1 none
    void Release(int button);

    GUIButtonFrame* m_pBacking = nullptr;
    GUIButtonIcon* m_apButtons[kToolBarButtonCount] = {};
    GUIView* m_apAreas[kToolBarButtonCount] = {};
};
