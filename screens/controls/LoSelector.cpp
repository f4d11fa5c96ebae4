// The selector pop-ups' shared placement, choosing and hold release.
#include "screens/controls/LoSelector.h"

#include <algorithm>
#include <cstdio>

#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIManager.h"
#include "gui/GUIView.h"
#include "hud/framework/HudLayoutManager.h"
#include "hud/framework/HudManager.h"
#include "hud/framework/HudScreen.h"
#include "screens/common/ScreenParts.h"

// Shared behaviour of the selector pop-ups: placing a frame of entries next to a button, following
// the hovered entry and closing after a choice. Entries are reached by index through EntryObject
// and EntryOf. Without hold, OnGUIEvent makes the choice on release. With hold, lifting the finger
// chooses: OnTouchEnded broadcasts the release and Update closes the pop-up two updates later.
// m_pHoveredObject and m_iHoveredIndex carry the choice between these steps and are set together.
LoSelector::LoSelector(const char* name)
{
    std::snprintf(m_szName, sizeof m_szName, "%s", name != nullptr ? name : "");
}

LoSelector::~LoSelector()
{
    DestroyObjects();
}

void LoSelector::DestroyObjects()
{
    DestroyScreenObject(m_pBackground);
    DestroyScreenObject(m_pFrame);
    // The hovered entry is only borrowed, so its pointer is dropped along with the objects.
    m_pHoveredObject = nullptr;
}

void LoSelector::BuildBackground(int layer, const char* noneFormat)
{
    // The shade is fully transparent. It is there to take touches beside the entries, and its name
    // comes from noneFormat, which must accept exactly one string.
    m_pBackground = SpawnScreenShade(layer, ScreenRgba{0.0f, 0.0f, 0.0f, 0.0f});
    if (m_pBackground == nullptr)
        return;
    char name[kSelectorNameSize + 32];
    std::snprintf(name, sizeof name, noneFormat, m_szName);
    m_pBackground->SetID(name);
}

void LoSelector::MoveHoverFrame(GUIObject* hoverFrame, GUIObject* entry, float dy)
{
    if (hoverFrame == nullptr || entry == nullptr)
        return;
    Vector2 at;
    entry->GetPosition(at);
    // y runs up, so a positive dy puts the hover frame lower than the entry.
    hoverFrame->SetPositionXY(at.x, at.y - dy);
    ShowScreenObject(hoverFrame, true);
}

void LoSelector::HideHoverFrameAway(GUIObject* hoverFrame, int entryCount) const
{
    if (hoverFrame == nullptr || g_pEngine == nullptr || !IsDrawn(hoverFrame))
        return;
    const Vector2 pointer = g_pEngine->GetPointerPosition();
    bool over = false;
    // The entries are tested only when the pointer is on the frame, and the loop stops at the
    // first hit.
    if (IsDrawnAndHit(m_pFrame, pointer))
        for (int i = 0; i < entryCount && !over; ++i)
            over = IsDrawnAndHit(EntryObject(i), pointer);
    if (!over)
        ShowScreenObject(hoverFrame, false);
}

GUIObject* LoSelector::GetRootObject()
{
    return m_pFrame;
}

void LoSelector::SetPressAndHold(int hold)
{
    m_bHold = hold != 0;
}

// Tests the background rather than the frame, so points beside the entries belong to the pop-up as
// well. IsOnEntries is the narrower test.
bool LoSelector::HitTest(const Vector2& point)
{
    return IsDrawnAndHit(m_pBackground, point);
}

bool LoSelector::IsOnEntries(const Vector2& point) const
{
    return IsDrawnAndHit(m_pFrame, point);
}

void LoSelector::PlayPressSound()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonPressSound();
}

void LoSelector::PlayChosenSound()
{
    if (g_pHudManager != nullptr)
        g_pHudManager->PlayButtonReleaseSound();
}

void LoSelector::OnScreenResized()
{
    FitScreenShade(m_pBackground);
}

// Placement: coordinates in GUI units, y up; a side that would leave the
// screen flips, and the frame is kept on the screen.
void LoSelector::ShowAtObject(GUIObject* button, int side, float gap)
{
    if (m_pFrame == nullptr)
        return;
    const Vector2 screen = ScreenSizeUnits();
    Vector2 at = ObjectCentreUnits(button);
    const Vector2 own = ObjectSizeUnits(button);
    const float fw = m_pFrame->GetWidth();
    const float fh = m_pFrame->GetHeight();
    // Distance between the two centres. A button 30 high, a frame 100 high and a gap of 4 give 15
    // + 50 + 4 = 69.
    const float v = (own.y + fh) / 2.0f + gap;
    const float h = (own.x + fw) / 2.0f + gap;
    // Only above and below flip. With those numbers, a button at y 250 on a screen 320 high would
    // need 250 + 69 + 50 = 369, so the frame goes below, at 181. Left and right rely on the clamp.
    if (side == kSideAbove && at.y + v + fh / 2.0f > screen.y)
        side = kSideBelow;
    else if (side == kSideBelow && at.y - v - fh / 2.0f < 0.0f)
        side = kSideAbove;
    switch (side) {
    case kSideAbove: at.y += v; break;
    case kSideBelow: at.y -= v; break;
    case kSideLeft: at.x -= h; break;
    case kSideRight: at.x += h; break;
    case kSideUnderTouch: {
        const float touchY = g_pHudManager != nullptr ? g_pHudManager->GetLastTouchPosition().y : 0.0f;
        // The touch is divided by the GUI scale to get units. The frame's top edge then lies half
        // a row plus 2 units above the touch, less the gap, while x stays at the button's centre.
        at.y = touchY / HudGUIScale() - fh / 2.0f - gap + UnderTouchRow() / 2.0f + 2.0f;
        break;
    }
    default: break;
    }
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp does
    // not allow. A frame 400 wide on a screen of 300 gets 200 for both bounds and starts at the
    // left edge.
    at.x = std::clamp(at.x, fw / 2.0f, std::max(fw / 2.0f, screen.x - fw / 2.0f));
    at.y = std::clamp(at.y, fh / 2.0f, std::max(fh / 2.0f, screen.y - fh / 2.0f));
    m_pFrame->SetPositionXY(at.x, at.y);
    AfterPlaced();
}

bool LoSelector::Update(float dt)
{
    const bool closed = HudLayout::Update(dt);
    if (closed || !m_bHold || m_iReleaseCountdown <= 0)
        return closed;
    // Counts 2, 1, 0 over two updates and is then set to -1, so the closing runs once for each
    // lifted finger.
    if (--m_iReleaseCountdown == 0) {
        m_iReleaseCountdown = -1;
        if (m_pHoveredObject != nullptr) {
            if (g_pHudManager != nullptr)
                g_pHudManager->PlayButtonUpSound();
            if (!KeepsOpenFor(m_iHoveredIndex))
                CloseNow();
        } else {
            CloseNow();
        }
    }
    // Asked again because CloseNow above may have closed the pop-up since the base update.
    return IsClosed();
}

void LoSelector::OnTouchEnded(int /*slot*/, const Vector2& position)
{
    if (!m_bHold || IsClosed())
        return;
    m_iReleaseCountdown = 2;
    GUIObject* chosen = nullptr;
    // The override comes first, then the hovered entry if the finger was lifted on the frame, and
    // otherwise the background, which means no choice.
    if (GUIObject* override = HoldReleaseOverride()) {
        chosen = override;
    } else if (IsOnEntries(position) && m_pHoveredObject != nullptr) {
        chosen = m_pHoveredObject;
    } else {
        // Forgetting the entry makes the countdown in Update close without the button sound.
        m_pHoveredObject = nullptr;
        m_iHoveredIndex = -1;
        chosen = m_pBackground;
    }
    if (chosen != nullptr && g_pHudLayoutManager != nullptr)
        g_pHudLayoutManager->BroadcastEvent(chosen, kGUIEventReleased);
}

void LoSelector::OnGUIEvent(GUIObject* object, int eventType)
{
    HudLayout::OnGUIEvent(object, eventType);
    if (!IsActive() || object == nullptr)
        return;
    const int index = EntryOf(object);
    if (index == kSelectorOther)
        return;
    // Sets the hover for the entry object itself. Other objects that map to the same index, the
    // areas within an entry, leave it unchanged.
    if (eventType == kGUIEventTouchEnter && HudPointerInterface()) {
        if (index == kSelectorNone) {
            m_pHoveredObject = nullptr;
            m_iHoveredIndex = -1;
        } else if (GUIObject* entry = EntryObject(index); entry == object) {
            m_pHoveredObject = entry;
            m_iHoveredIndex = index;
            ShowHovered(entry);
        }
        return;
    }
    if (eventType == kGUIEventTouchLeave && index >= 0 && object != EntryObject(index)) {
        ShowAreaPressed(object, false);
        return;
    }
    // With hold, Update does the closing, so the release broadcast by OnTouchEnded must not close
    // or play a sound here as well.
    if (m_bHold)
        return;
    if (eventType == kGUIEventPressed && index >= 0) {
        PlayPressSound();
        if (object != EntryObject(index))
            ShowAreaPressed(object, true);
    } else if (eventType == kGUIEventReleased) {
        if (index == kSelectorNone) {
            CloseNow();
            return;
        }
        PlayChosenSound();
        // An entry for which KeepsOpenFor holds leaves the pop-up open after the choice, so
        // several taps can follow one another.
        if (!KeepsOpenFor(index))
            CloseNow();
    }
}
