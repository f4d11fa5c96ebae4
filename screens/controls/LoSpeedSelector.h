// The game-speed pop-up: the four speeds as icons in a row, the current
// one in gold. Entries are "%sSpeedSelector%d"; invisible areas named
// "%sSpeedSelectorFake%d" fill the gaps between them and count as the entry.
#pragma once

#include "screens/controls/LoSelector.h"

class GUIButton;
class GUIView;

constexpr int kSpeedSelectorCount = 4;

class LoSpeedSelector : public LoSelector {
public:
    // currentSpeed 255: none. withoutDismiss: no background (the pop-up of
    // the paused game stays open beside the pause menu).
    LoSpeedSelector(const char* name, int currentSpeed, bool withoutDismiss = false);
    ~LoSpeedSelector() override;

    void DestroyObjects() override;
    bool HitTest(const Vector2& point) override;
    void SetPressAndHold(int hold) override;

    GUIButton* GetButton(int index) const;
    GUIView* GetArea(int index) const;

protected:
    int EntryOf(GUIObject* object) const override;
    GUIObject* EntryObject(int index) const override;
    bool IsOnEntries(const Vector2& point) const override;
    void ShowHovered(GUIObject* entry) override;
    void ShowAreaPressed(GUIObject* object, bool pressed) override;
    GUIObject* HoldReleaseOverride() const override;

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(int currentSpeed, bool withoutDismiss);

    GUIButton* m_apButtons[kSpeedSelectorCount] = {};
    GUIView* m_apAreas[kSpeedSelectorCount] = {};
    Vector2 m_vPointerAtOpen{-1.0f, -1.0f};
};
