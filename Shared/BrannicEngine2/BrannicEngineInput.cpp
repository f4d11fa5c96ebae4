// BrannicEngine: up to eight touches by slot, each change passed to the
// touch handler and then to the GUI manager.
#include "Shared/BrannicEngine2/BrannicEngine.h"
#include "Shared/BrannicEngine2/DebugLog.h"

namespace {

// A slot is free only when both coordinates are exactly -1, the pair written by FreeTouches and on
// removal.
bool IsFree(const Vector2& touch)
{
    return touch.x == -1.0f && touch.y == -1.0f;
}

bool InUse(const Vector2& touch)
{
    return touch.x != -1.0f && touch.y != -1.0f;
}

bool Same(const Vector2& a, const Vector2& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

// Clears slots and count together without telling either receiver, so no touch gets an ended event
// from here.
void BrannicEngine::FreeTouches()
{
    for (Vector2& touch : m_aTouches)
        touch = Vector2{-1.0f, -1.0f};
    m_iTouchCount = 0;
}

void BrannicEngine::ResetTouches()
{
    FreeTouches();
}

void BrannicEngine::NotifyScreenLayout(int reason)
{
    // Touches are dropped first, so OnScreenLayout already finds every slot free.
    FreeTouches();
    if (m_pSystemHandler != nullptr)
        m_pSystemHandler->OnScreenLayout(reason);
}

// Returns the slot used, or -1 for a null position or when no slot is free. A preferred slot
// outside the range is ignored without a log.
int BrannicEngine::TouchAddPosition(const Vector2* position, int preferredSlot)
{
    if (position == nullptr)
        return -1;
    int slot = -1;
    if (preferredSlot >= 0 && preferredSlot < kTouchSlotCount) {
        if (IsFree(m_aTouches[preferredSlot]))
            slot = preferredSlot;
        else
            DebugLog("TouchAddPosition error preferredIndex already in use!");
    }
    // Runs only if the preferred slot was not taken. With slots 0 and 2 occupied and 2 preferred,
    // the touch lands in slot 1.
    for (int i = 0; slot < 0 && i < kTouchSlotCount; ++i)
        if (IsFree(m_aTouches[i]))
            slot = i;
    if (slot < 0) {
        DebugLog("No Free Touch Slots left!");
        return -1;
    }
    // Slot and count are updated before the callbacks, so a receiver that queries the engine sees
    // the new touch.
    m_aTouches[slot] = *position;
    ++m_iTouchCount;
    if (m_pTouchHandler != nullptr)
        m_pTouchHandler->OnTouchBegan(slot, *position);
    if (m_pGUIManager != nullptr)
        m_pGUIManager->SetTouchBegan(slot, *position);
    return slot;
}

// Finds the touch by exact float equality, so the caller has to pass the stored position
// unchanged. Only the lowest matching slot moves, and an unknown position does nothing.
void BrannicEngine::TouchMoveAtPosition(const Vector2* from, const Vector2* to)
{
    if (from == nullptr || to == nullptr || Same(*from, *to))
        return;
    for (int slot = 0; slot < kTouchSlotCount; ++slot) {
        if (!Same(m_aTouches[slot], *from))
            continue;
        const Vector2 old = *from; // from may point into the slot itself
        m_aTouches[slot] = *to;
        if (m_pTouchHandler != nullptr)
            m_pTouchHandler->OnTouchMoved(slot, old, *to);
        if (m_pGUIManager != nullptr)
            m_pGUIManager->SetTouchMoved(slot, old, *to);
        return;
    }
}

void BrannicEngine::TouchRemoveAtPosition(const Vector2* position)
{
    if (position == nullptr)
        return;
    for (int slot = 0; slot < kTouchSlotCount; ++slot) {
        if (!Same(m_aTouches[slot], *position))
            continue;
        // Copied because position may point into the slot reset next, while both receivers still
        // need the last coordinates.
        const Vector2 old = *position;
        m_aTouches[slot] = Vector2{-1.0f, -1.0f};
        --m_iTouchCount;
        if (m_pTouchHandler != nullptr)
            m_pTouchHandler->OnTouchEnded(slot, old);
        if (m_pGUIManager != nullptr)
            m_pGUIManager->SetTouchEnded(slot, old);
        return;
    }
}

void BrannicEngine::TouchMovePosition(int slot, const Vector2* position)
{
    if (slot < 0 || slot >= kTouchSlotCount)
        return;
    // A free slot's -1 pair must not reach the search by position, where it would match a free
    // slot.
    if (!InUse(m_aTouches[slot])) {
        DebugLog("TouchMovePosition: cannot move touch at index %d as it is unused", slot);
        return;
    }
    const Vector2 current = m_aTouches[slot];
    TouchMoveAtPosition(&current, position);
}

void BrannicEngine::TouchRemovePosition(int slot)
{
    if (slot < 0 || slot >= kTouchSlotCount)
        return;
    // Stops here for an unused slot, since removing its -1 pair by position would lower the count
    // without a touch ending.
    if (!InUse(m_aTouches[slot])) {
        DebugLog("TouchRemovePosition: cannot remove touch at index %d as it is unused", slot);
        return;
    }
    const Vector2 current = m_aTouches[slot];
    TouchRemoveAtPosition(&current);
}

// Writes the lowest used slot other than the given one, or (0, 0) if there is none. A count other
// than two is logged but does not stop the search.
void BrannicEngine::TouchGetOtherTouch(Vector2* out, int slot)
{
    if (m_iTouchCount != 2)
        DebugLog("TouchGetOtherTouch is unreliable without two touches!");
    if (out == nullptr)
        return;
    *out = Vector2{0.0f, 0.0f};
    for (int i = 0; i < kTouchSlotCount; ++i)
        if (i != slot && InUse(m_aTouches[i])) {
            *out = m_aTouches[i];
            return;
        }
}

// An index out of range returns the same -1 pair as a free slot, so callers cannot tell the two
// apart.
Vector2 BrannicEngine::TouchGetPosition(int slot) const
{
    if (slot < 0 || slot >= kTouchSlotCount)
        return Vector2{-1.0f, -1.0f};
    return m_aTouches[slot];
}
