// The image-grid pop-up: pictures drawn by the game (footpath and land
// styles) in a grid, the current one framed. Entries are
// "%sTarnelButtonSelector%d". It is made from an image table (up to 16
// entries, four columns) or an image source (two rows of up to 14).
#pragma once

#include "hud/framework/HudSelectorList.h"
#include "screens/controls/LoSelector.h"

class GUIButtonTarnelDraw;
class GUIFrameView;

constexpr int kTarnelSelectorMaxEntries = kHudImageTableEntries;

class LoTarnelButtonSelector : public LoSelector {
public:
    // Exactly one of table and source is given; else nothing is built.
    LoTarnelButtonSelector(const char* name, const HudImageTable* table, const HudImageSource* source, int variant,
                           int current);
    ~LoTarnelButtonSelector() override;

    void DestroyObjects() override;
    bool Update(float dt) override;

    int GetCount() const { return m_iCount; }
    GUIButtonTarnelDraw* GetEntry(int index) const;
    GUIFrameView* GetHoverFrame() const { return m_pHoverFrame; }
    GUIFrameView* GetHighlight() const { return m_pHighlight; }

protected:
    int EntryOf(GUIObject* object) const override;
    GUIObject* EntryObject(int index) const override;
    void ShowHovered(GUIObject* entry) override;

private:
    // Run by the constructor with its arguments (the base's Build stays in view).
    using HudLayout::Build;
    void Build(const HudImageTable* table, const HudImageSource* source, int variant, int current);

    GUIFrameView* m_pHoverFrame = nullptr;
    GUIFrameView* m_pHighlight = nullptr;
    GUIButtonTarnelDraw* m_apEntries[kTarnelSelectorMaxEntries] = {};
    int m_iCount = 0;
};
