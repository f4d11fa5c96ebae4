// The text selector: a scrolling list of text entries beside a button,
// with a tick on the current entry or on each ticked entry. Entries are
// named "%sTextSelector%d" after the opener's prefix.
#pragma once

#include <cstdint>

#include "hud/framework/HudSelectorList.h"
#include "screens/controls/LoSelector.h"

// Declares a selector that is filled after construction, one entry per call, and not from
// constructor arguments. Its overrides give LoSelector the mapping between objects and indices,
// the sounds, the row height for placing under the finger and the one entry that may keep the
// pop-up open. The entry and tick arrays share one index, and m_iCount bounds both.
class GUIButtonText;
class GUIMultiView;
class GUIView;

constexpr float kTextSelectorRowHeight = 16.0f;
constexpr int kTextSelectorVisibleRows = 11;

class LoTextSelector : public LoSelector {
public:
    explicit LoTextSelector(const char* name);
    ~LoTextSelector() override;

    void DestroyObjects() override;
    bool Update(float dt) override;
    void OnScrollWheel(float dx, float dy) override;
    bool IsFullScreen() override { return true; }
    void AddSelectorEntry(const char* text, bool enabled, int current) override;
    void AddCheckEntry(const char* text, bool ticked) override;
    void SetKeepOpenEntry(int index) override { m_iKeepOpenIndex = index; }
    void TakeWidthFromObject(GUIObject* object) override;
    void SetWidth(float width) override;

    int GetCount() const { return m_iCount; }
    int GetCurrent() const { return m_uCurrent; }
    GUIMultiView* GetList() const { return m_pList; }
    GUIButtonText* GetEntry(int index) const;
    GUIView* GetTick(int index) const;

protected:
    int EntryOf(GUIObject* object) const override;
    GUIObject* EntryObject(int index) const override;
    bool IsOnEntries(const Vector2& point) const override;
    void ShowHovered(GUIObject* entry) override;
    void PlayPressSound() override;
    void PlayChosenSound() override;
    // The default of -666 differs from kSelectorNone and kSelectorOther, so a tap on the
    // background never counts as the entry that keeps the selector open.
    bool KeepsOpenFor(int index) const override { return index == m_iKeepOpenIndex; }
    void AfterPlaced() override;
    float UnderTouchRow() const override { return m_fRowHeight; }

private:
    void Build() override;
    void AddEntry(const char* text, bool enabled, bool check, bool ticked);
    void SizeList(int rows, bool margin);

    GUIMultiView* m_pList = nullptr;
    float m_fRowHeight = kTextSelectorRowHeight;
    int32_t m_iCount = 0;
    // Set by AddSelectorEntry only; while it is kHudSelectorNone no row is marked as current and
    // AfterPlaced does not scroll.
    uint8_t m_uCurrent = kHudSelectorNone;
    int32_t m_iKeepOpenIndex = -666;          // no entry keeps the selector open
    GUIButtonText* m_apEntries[kHudSelectorEntryCount] = {};
    // A slot stays null for a row without a tick, so GetTick can return null for a valid index.
    GUIView* m_apTicks[kHudSelectorEntryCount] = {};
};
