// The magnifying glass of the park view: while a finger rests on the park,
// a square window floats above it with an enlarged live view of the park
// under the finger and a cross-hair, naming what lies there (a ride with
// its status, a person, the park, a sign or a banner).
#pragma once

#include "hud/facade/FacadeRecords.h"
#include "hud/framework/HudLayout.h"

class GUIFrameView;
class GUIMiniView;
class GUIText;
class GUIView;

constexpr float kMagnifierSize = 128.0f;
constexpr float kMagnifierLift = 88.0f;       // GUI units above the finger
constexpr int kRideStatusBrokenDown = 3;       // shown in red

class LoMag : public HudLayout {
public:
    explicit LoMag(const PickResult* pick);
    ~LoMag() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void Refresh() override;
    bool HitTest(const Vector2& point) override;
    GUIObject* GetRootObject() override;
    GUIObject* GetFrameObject() override;

    GUIText* GetTitle() const { return m_pTitleText; }
    GUIText* GetDetail() const { return m_pDetailText; }
    GUIView* GetTitleBack() const { return m_pTitleBack; }
    GUIView* GetDetailBack() const { return m_pDetailBack; }

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(const PickResult* pick);
    void ShowTexts(const char* title, const char* detail, const float* detailColour);

    GUIView* m_pRoot = nullptr;
    GUIFrameView* m_pFrame = nullptr;
    GUIView* m_pCover = nullptr;
    GUIView* m_pTitleBack = nullptr;
    GUIView* m_pDetailBack = nullptr;
    GUIText* m_pTitleText = nullptr;
    GUIText* m_pDetailText = nullptr;
    GUIMiniView* m_pMiniView = nullptr;
    ObjectInfoRecord m_Info = {};
    float m_fSize = kMagnifierSize;
};
