// The image-grid pop-up.
#include "screens/controls/LoTarnelButtonSelector.h"

#include <algorithm>
#include <cstdio>

#include "gui/GUIButtonTarnelDraw.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
// Lays out a grid of game-drawn pictures from either an image table or an image source, chosen in
// the constructor. Build derives the columns, row step, frame size and entry count from the kind
// given, then one loop places the entries for both kinds. EntryOf and EntryObject translate
// between those entries and their indices for LoSelector. With the pointer interface a second
// frame follows the hovered entry, moved by ShowHovered and hidden again from Update.
constexpr int kLayer = 16;
constexpr float kCellWidth = 25.0f;
constexpr float kCellHeight = 20.0f;
constexpr float kNormal[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float kDisabled[4] = {0.5f, 0.5f, 0.5f, 1.0f};
constexpr float kPressed[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// Rows of a table's grid by its entry count: 2 up to 8, then one more per four.
int TableRows(int count)
{
    // Adding 3 rounds the division up: 9 entries give 12 / 4 = 3 rows, while 3 entries give 1,
    // raised to 2.
    return std::clamp((count + 3) / 4, 2, 6);
}
} // namespace

LoTarnelButtonSelector::LoTarnelButtonSelector(const char* name, const HudImageTable* table,
                                               const HudImageSource* source, int variant, int current)
    : LoSelector(name)
{
    Build(table, source, variant, current);
}

LoTarnelButtonSelector::~LoTarnelButtonSelector()
{
    DestroyObjects();
}

void LoTarnelButtonSelector::Build(const HudImageTable* table, const HudImageSource* source, int variant,
                                   int current)
{
    // The two null tests are equal when both or neither are given. Either way m_iCount stays 0, so
    // GetEntry returns null for each index.
    if ((table == nullptr) == (source == nullptr) || g_pHudTemplates == nullptr)
        return;
    BuildBackground(kLayer, "%sTarnelButtonSelectorNone");
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(2);
    // Any nonzero variant picks the second list, but the small source grid below needs variant 1
    // exactly: variant 2 reads list 1 in seven columns.
    const int list = variant != 0 ? 1 : 0;
    int columns = 4;
    float rowStep = 25.0f;
    float width = 112.0f;
    float height = 0.0f;
    const GameIcon* const* icons = nullptr;
    if (table != nullptr) {
        m_iCount = std::min<int>(table->count, kHudImageTableEntries);
        // Nine entries take 3 rows, so the frame is 3 * 25 + 6 = 81 high.
        height = static_cast<float>(TableRows(m_iCount)) * 25.0f + 6.0f;
        icons = table->lists[list];
    } else {
        columns = variant == 1 ? 2 : 7;
        // The cap keeps a source to two rows, 4 entries in 2 columns or 14 in 7, which is what the
        // fixed height of 48 holds: two rows of 20 and a margin of 4 above and below.
        m_iCount = std::min<int>(source->count, variant == 1 ? 4 : kHudImageSourceEntries);
        rowStep = kCellHeight;
        width = static_cast<float>(columns) * kCellWidth + 8.0f;
        height = 48.0f;
        icons = source->lists[list];
    }
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), nullptr, kAnchorLeft,
                                     kAnchorBottom, nullptr, 0.0f, 0.0f, width, height);
    if (m_pFrame == nullptr)
        return;
    style.SetFrameImage(133);
    if (HudPointerInterface()) {
        style.SetFrameColor(1.0f, 0.95f, 0.9f, 0.6f);
        m_pHoverFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pFrame, kAnchorLeft,
                                              kAnchorTop, nullptr, 16.5f, -14.0f, kCellWidth, kCellHeight);
        ShowScreenObject(m_pHoverFrame, false);
    }
    // The colour stays set in the shared templates, so the hover frame's 0.6 alpha must be
    // replaced before the loop makes the highlight.
    style.SetFrameColor(1.0f, 0.95f, 0.9f, 1.0f);
    char name[kSelectorNameSize + 40];
    for (int k = 0; k < m_iCount; ++k) {
        // Positions are cell centres, filled row by row. In a table, k = 5 is column 1 of row 1: x
        // = 16.5 + 25 = 41.5 and y = -14 - 25 = -39.
        const float x = 16.5f + kCellWidth * static_cast<float>(k % columns);
        const float y = -14.0f - rowStep * static_cast<float>(k / columns);
        // A current outside 0 to m_iCount - 1 matches no entry, and m_pHighlight stays null.
        if (k == current)
            m_pHighlight = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pFrame, kAnchorLeft,
                                                 kAnchorTop, nullptr, x, y, kCellWidth, kCellHeight);
        GUIButtonTarnelDraw* entry = GUIButtonTarnelDraw::Cast(SpawnScreenObject(kGUITypeButtonTarnelDraw, kLayer));
        m_apEntries[k] = entry;
        if (entry == nullptr)
            continue;
        entry->SetParent(m_pFrame);
        entry->SetHorzAnchor(kAnchorLeft);
        entry->SetVertAnchor(kAnchorTop);
        entry->SetSize(kCellWidth, kCellHeight);
        entry->SetPositionXY(x, y);
        std::snprintf(name, sizeof name, "%sTarnelButtonSelector%d", m_szName, k);
        entry->SetID(name);
        // The states carry a colour but no image; the picture comes from the icon list set below.
        entry->SetStateLook(kButtonNormal, nullptr, -1, false, kNormal);
        entry->SetStateLook(kButtonDisabled, nullptr, -1, false, kDisabled);
        entry->SetStateLook(kButtonDown, nullptr, -1, false, kPressed);
        entry->SetImageList(icons[k], false);
        entry->SetImageIndex(0);
    }
}

void LoTarnelButtonSelector::DestroyObjects()
{
    for (GUIButtonTarnelDraw*& entry : m_apEntries)
        entry = nullptr;   // the frame's children
    m_pHoverFrame = nullptr;
    m_pHighlight = nullptr;
    LoSelector::DestroyObjects();
}

GUIButtonTarnelDraw* LoTarnelButtonSelector::GetEntry(int index) const
{
    // The bound is m_iCount, not the array size, and a slot whose button failed to spawn still
    // gives null.
    return index >= 0 && index < m_iCount ? m_apEntries[index] : nullptr;
}

int LoTarnelButtonSelector::EntryOf(GUIObject* object) const
{
    // Slots can be null after a failed spawn or DestroyObjects, which leaves m_iCount as it was,
    // so a null object must not reach the loop.
    if (object == nullptr)
        return kSelectorOther;
    if (object == m_pBackground)
        return kSelectorNone;
    for (int k = 0; k < m_iCount; ++k)
        if (m_apEntries[k] == object)
            return k;
    return kSelectorOther;
}

GUIObject* LoTarnelButtonSelector::EntryObject(int index) const
{
    return GetEntry(index);
}

// The hover frame stands on the entry, 2 units lower.
void LoTarnelButtonSelector::ShowHovered(GUIObject* entry)
{
    MoveHoverFrame(m_pHoverFrame, entry, 2.0f);
}

bool LoTarnelButtonSelector::Update(float dt)
{
    HideHoverFrameAway(m_pHoverFrame, m_iCount);
    return LoSelector::Update(dt);
}
