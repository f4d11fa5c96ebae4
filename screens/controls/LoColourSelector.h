// The colour pop-up: the 32 remap colours (mode 0) or the 13 text colours
// (mode 1, colours 1 to 13) as a grid of swatches, the current colour
// marked. A swatch is named "%sColourSelector%d" with its colour number.
#pragma once

#include "screens/controls/LoSelector.h"

class GUIButton;
class GUIFrameView;
class GUIView;

constexpr int kColourSelectorMaxColours = 32;

class LoColourSelector : public LoSelector {
public:
    LoColourSelector(const char* name, int mode, int current);
    ~LoColourSelector() override;

    void DestroyObjects() override;
    bool Update(float dt) override;

    int GetMode() const { return m_iMode; }
    GUIButton* GetSwatch(int colour) const;        // null for a colour the mode does not offer
    GUIView* GetMarker() const { return m_pMarker; }
    GUIFrameView* GetHoverFrame() const { return m_pHoverFrame; }

protected:
    int EntryOf(GUIObject* object) const override;
    GUIObject* EntryObject(int index) const override;
    void ShowHovered(GUIObject* entry) override;

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(int current);

    int m_iMode = 0;
    GUIFrameView* m_pHoverFrame = nullptr;
    GUIView* m_pMarker = nullptr;
    GUIButton* m_apSwatches[kColourSelectorMaxColours] = {};
};
