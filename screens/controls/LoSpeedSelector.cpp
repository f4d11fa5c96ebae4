// The game-speed pop-up.
#include "screens/controls/LoSpeedSelector.h"

#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIButton.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/framework/HudResourceManager.h"
#include "hud/framework/HudTemplates.h"
#include "screens/common/ScreenParts.h"

namespace {
// Builds the four speed icons and a touch area for each, kept in two arrays under the same index.
// EntryOf searches both arrays to turn a touched object into an index, and EntryObject turns an
// index back into its button, so an area and its icon make the same choice. In hold mode
// SetPressAndHold stores the pointer position, and HoldReleaseOverride later compares the release
// with it.
constexpr int kLayer = 16;
constexpr int kFirstSpeedRegion = 246;
constexpr float kCurrent[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float kOther[4] = {0.95f, 0.9f, 0.85f, 1.0f};

// The touch areas between the icons: width and centre x, all 25 high at y -12.5.
struct Area {
    float width, x;
};
// The outer edges meet those of the 104 wide frame: the first area starts at 13.5 - 13.5 = 0 and
// the last ends at 89.5 + 14.5 = 104, so the margins beside the outer icons answer to a touch too.
constexpr Area kAreas[kSpeedSelectorCount] = {{27.0f, 13.5f}, {25.0f, 39.5f}, {25.0f, 64.5f}, {29.0f, 89.5f}};
} // namespace

LoSpeedSelector::LoSpeedSelector(const char* name, int currentSpeed, bool withoutDismiss) : LoSelector(name)
{
    Build(currentSpeed, withoutDismiss);
}

LoSpeedSelector::~LoSpeedSelector()
{
    // Called here because a virtual call made from the base destructor no longer reaches this
    // class's override.
    DestroyObjects();
}

void LoSpeedSelector::Build(int currentSpeed, bool withoutDismiss)
{
    if (!withoutDismiss)
        BuildBackground(kLayer, "%sSpeedSelectorNone");
    if (g_pHudTemplates == nullptr)
        return;
    HudTemplates& style = *g_pHudTemplates;
    style.Reset();
    style.SetFrameImage(13);
    m_pFrame = style.CreateFrameView(SpawnScreenObject(kGUITypeFrameView, kLayer), nullptr, kAnchorLeft,
                                     kAnchorBottom, nullptr, 0.0f, 0.0f, 104.0f, 25.0f);
    if (m_pFrame == nullptr)
        return;
    char name[kSelectorNameSize + 32];
    for (int i = 0; i < kSpeedSelectorCount; ++i) {
        m_apAreas[i] = SpawnScreenView(kLayer, m_pFrame, kAnchorLeft, kAnchorTop, kAreas[i].x, -12.5f,
                                       kAreas[i].width, 25.0f, ScreenRgba{1.0f, 1.0f, 1.0f, 0.0f}, true);
        if (m_apAreas[i] != nullptr) {
            std::snprintf(name, sizeof name, "%sSpeedSelectorFake%d", m_szName, i);
            m_apAreas[i]->SetID(name);
        }
        GUIButton* button = GUIButton::Cast(SpawnScreenObject(kGUITypeButton, kLayer));
        m_apButtons[i] = button;
        if (button == nullptr)
            continue;
        button->SetParent(m_pFrame);
        button->SetHorzAnchor(kAnchorLeft);
        button->SetVertAnchor(kAnchorTop);
        button->SetSize(25.0f, 25.0f);
        // Centres lie at 14.5, 39.5, 64.5 and 89.5, so icons 25 wide stand edge to edge from 2 to
        // 102.
        button->SetPositionXY(14.5f + 25.0f * static_cast<float>(i), -12.5f);
        // A currentSpeed outside 0 to 3, such as 255, matches no icon and leaves all four in the
        // plain colour.
        const float* colour = i == currentSpeed ? kCurrent : kOther;
        // Pressing halves the colour but keeps the alpha: the current icon goes from 1.0, 0.85,
        // 0.25 to 0.5, 0.425, 0.125.
        const float pressed[4] = {colour[0] / 2.0f, colour[1] / 2.0f, colour[2] / 2.0f, colour[3]};
        button->SetStateLook(kButtonNormal, ScreenSet(kHudSetUI), kFirstSpeedRegion + i, false, colour);
        button->SetStateLook(kButtonDown, ScreenSet(kHudSetUI), kFirstSpeedRegion + i, false, pressed);
        std::snprintf(name, sizeof name, "%sSpeedSelector%d", m_szName, i);
        button->SetID(name);
    }
}

void LoSpeedSelector::DestroyObjects()
{
    for (int i = 0; i < kSpeedSelectorCount; ++i) {
        m_apButtons[i] = nullptr;   // the frame's children
        m_apAreas[i] = nullptr;
    }
    LoSelector::DestroyObjects();
}

GUIButton* LoSpeedSelector::GetButton(int index) const
{
    return index >= 0 && index < kSpeedSelectorCount ? m_apButtons[index] : nullptr;
}

GUIView* LoSpeedSelector::GetArea(int index) const
{
    return index >= 0 && index < kSpeedSelectorCount ? m_apAreas[index] : nullptr;
}

void LoSpeedSelector::SetPressAndHold(int hold)
{
    LoSelector::SetPressAndHold(hold);
    if (hold != 0 && g_pEngine != nullptr)
        m_vPointerAtOpen = g_pEngine->GetPointerPosition();
}

bool LoSpeedSelector::HitTest(const Vector2& point)
{
    // The frame is tested as well because a selector built withoutDismiss has no background to
    // take the touch.
    return LoSelector::HitTest(point) || IsDrawnAndHit(m_pFrame, point);
}

int LoSpeedSelector::EntryOf(GUIObject* object) const
{
    // This test must come first: without a dismiss background m_pBackground is null, and a null
    // object would pass for it.
    if (object == nullptr)
        return kSelectorOther;
    if (object == m_pBackground)
        return kSelectorNone;
    for (int i = 0; i < kSpeedSelectorCount; ++i)
        if (object == m_apButtons[i] || object == m_apAreas[i])
            return i;
    return kSelectorOther;
}

GUIObject* LoSpeedSelector::EntryObject(int index) const
{
    return GetButton(index);
}

bool LoSpeedSelector::IsOnEntries(const Vector2& point) const
{
    // Only the icons count for a hold release, not the areas: one at x = 1 in the frame lies on
    // the first area but left of its icon, which starts at 2.
    for (GUIButton* button : m_apButtons)
        if (IsDrawnAndHit(button, point))
            return true;
    return false;
}

void LoSpeedSelector::ShowHovered(GUIObject* entry)
{
    if (GUIButton* button = GUIButton::Cast(entry))
        button->SetState(kButtonDown);
}

void LoSpeedSelector::ShowAreaPressed(GUIObject* object, bool pressed)
{
    const int index = EntryOf(object);
    // EntryOf's negative results fail GetButton's range check, so the background or a foreign
    // object changes nothing.
    if (GUIButton* button = GetButton(index)) {
        button->SetState(pressed ? kButtonDown : kButtonNormal);
        button->ShowState(pressed ? kButtonDown : kButtonNormal);
    }
}

// A release where the pointer was when the pop-up opened (a click on the
// speed indicator) chooses the first speed.
GUIObject* LoSpeedSelector::HoldReleaseOverride() const
{
    if (g_pEngine == nullptr)
        return nullptr;
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    // The match is exact on both axes: opened at (300, 40), a release at (300, 40) gives button 0,
    // while (301, 40) gives null and no override.
    return pointer.x == m_vPointerAtOpen.x && pointer.y == m_vPointerAtOpen.y ? GetButton(0) : nullptr;
}
