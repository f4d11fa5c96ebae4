// The colour pop-up.
#include "screens/controls/LoColourSelector.h"

#include <cstdio>

#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/framework/HudFormat.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudScreen.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
// Lays out a grid of colour swatches in a frame and translates between swatches and colour numbers
// for the LoSelector base. The constructor settles the mode, and Build takes the colours, the grid
// and the colour function from that mode's row. Swatches are stored by colour number and not by
// grid cell, so the lookups and the swatch names use the same number. Slots for colours that the
// mode lacks stay null, and code that reads them must allow for it.
constexpr int kLayer = 16;
constexpr int kSwatchRegion = 204;
constexpr int kMarkerRegion = 23;
constexpr float kCell = 20.0f;

// Two rules hold for a row: rows times columns must cover count, and first + count must not pass
// kColourSelectorMaxColours, because Build indexes m_apSwatches with the colour number. The text
// colours use 13 of their 14 cells and slots 1 to 13.
struct ColourMode {
    int first;        // the first colour number offered
    int count;
    int rows, columns;
    void (*colour)(int index, float rgba[4]);
};
constexpr ColourMode kModes[] = {
    {0, 32, 4, 8, &GetRemapColourRgba},   // 0: the remap colours
    {1, 13, 2, 7, &GetTextColourRgba},    // 1: the text colours
};
} // namespace

// A mode other than 1 becomes 0, which keeps the index into kModes in range.
LoColourSelector::LoColourSelector(const char* name, int mode, int current)
    : LoSelector(name), m_iMode(mode == 1 ? 1 : 0)
{
    Build(current);
}

LoColourSelector::~LoColourSelector()
{
    DestroyObjects();
}

void LoColourSelector::Build(int current)
{
    const ColourMode& mode = kModes[m_iMode];
    BuildBackground(kLayer, "%sColourSelectorNone");
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    // The frame is the grid plus 4 units each way: 8 columns and 4 rows give 164 by 84, 7 columns
    // and 2 rows give 144 by 44.
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), nullptr, kAnchorLeft,
                                     kAnchorBottom, nullptr, 0.0f, 0.0f,
                                     static_cast<float>(mode.columns) * kCell + 4.0f,
                                     static_cast<float>(mode.rows) * kCell + 4.0f);
    if (m_pFrame == nullptr)
        return;
    if (HudPointerInterface()) {
        style.SetFrameImage(133);
        style.SetFrameColor(1.0f, 0.95f, 0.9f, 1.0f);
        m_pHoverFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), m_pFrame, kAnchorLeft,
                                              kAnchorTop, nullptr, 14.0f, -12.0f, 21.0f, 21.0f);
        ShowScreenObject(m_pHoverFrame, false);
    }
    char name[kSelectorNameSize + 32];
    for (int cell = 0; cell < mode.count; ++cell) {
        // In mode 1, cell 8 is colour 9 in row 1, column 1, and its swatch stands at 12 + 20 = 32
        // across and -12 - 20 = -32, below the frame's top.
        const int colourNumber = mode.first + cell;
        const int row = cell / mode.columns;
        const int column = cell % mode.columns;
        GUIButton* swatch = GUIButton::Cast(SpawnScreenObject(kGUITypeButton, kLayer));
        m_apSwatches[colourNumber] = swatch;
        if (swatch == nullptr)
            continue;
        swatch->SetParent(m_pFrame);
        swatch->SetHorzAnchor(kAnchorLeft);
        swatch->SetVertAnchor(kAnchorTop);
        swatch->SetSize(kCell, kCell);
        swatch->SetPositionXY(12.0f + kCell * static_cast<float>(column), -12.0f - kCell * static_cast<float>(row));
        float rgba[4];
        mode.colour(colourNumber, rgba);
        // Half the brightness with the alpha kept, so a pressed swatch darkens without turning
        // more transparent.
        const float pressed[4] = {rgba[0] / 2.0f, rgba[1] / 2.0f, rgba[2] / 2.0f, rgba[3]};
        swatch->SetStateLook(kButtonNormal, ScreenSet(kHudSetUI), kSwatchRegion, false, rgba);
        swatch->SetStateLook(kButtonDown, ScreenSet(kHudSetUI), kSwatchRegion, false, pressed);
        std::snprintf(name, sizeof name, "%sColourSelector%d", m_szName, colourNumber);
        swatch->SetID(name);
        // A current colour outside the mode, such as 0 in mode 1, matches no swatch and leaves
        // m_pMarker null.
        if (colourNumber == current)
            m_pMarker = SpawnScreenView(kLayer, swatch, kAnchorHorzCenter, kAnchorVertCenter, 0.0f, 0.0f, 13.333f,
                                        13.333f, ScreenRgba{1.0f, 0.85f, 0.25f, 1.0f}, false, kMarkerRegion);
    }
}

void LoColourSelector::DestroyObjects()
{
    for (GUIButton*& swatch : m_apSwatches)
        swatch = nullptr;   // the frame's children
    m_pHoverFrame = nullptr;
    m_pMarker = nullptr;
    LoSelector::DestroyObjects();
}

GUIButton* LoColourSelector::GetSwatch(int colour) const
{
    return colour >= 0 && colour < kColourSelectorMaxColours ? m_apSwatches[colour] : nullptr;
}

GUIObject* LoColourSelector::EntryObject(int index) const
{
    return GetSwatch(index);
}

int LoColourSelector::EntryOf(GUIObject* object) const
{
    // Null is answered first, as it would otherwise equal a background pointer that is null.
    if (object == nullptr)
        return kSelectorOther;
    if (object == m_pBackground)
        return kSelectorNone;
    for (int colour = 0; colour < kColourSelectorMaxColours; ++colour)
        if (m_apSwatches[colour] != nullptr && m_apSwatches[colour] == object)
            return colour;
    return kSelectorOther;
}

void LoColourSelector::ShowHovered(GUIObject* entry)
{
    MoveHoverFrame(m_pHoverFrame, entry, 0.0f);
}

bool LoColourSelector::Update(float dt)
{
    // The full slot count is passed in both modes, though in mode 1 the entries 0 and 14 to 31
    // have no object.
    HideHoverFrameAway(m_pHoverFrame, kColourSelectorMaxColours);
    return LoSelector::Update(dt);
}
