// The deferred event queue: 64 slots, delivered in the order posted.
#include "hud/framework/HudEventManager.h"

#include <cstring>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "hud/framework/HudManager.h"

// Holds posted events until Update, so their work runs outside the handler that posted them. Push
// copies the name and text into the next free slot of a fixed array; Update walks the slots from
// the first, hands them to the HUD manager by category and then empties the queue.
HudEventManager* g_pHudEventManager = nullptr;

namespace {
void ClearSlot(HudEventSlot& slot)
{
    slot.category = kHudEventNone;
    slot.type = -1;
    slot.name[0] = '\0';
    slot.text[0] = '\0';
}

// The capacity counts the terminator: a 255-character name fits in 256 bytes, a 256-character one
// does not. Null fits, as Push stores it as an empty string.
bool Fits(const char* text, size_t capacity)
{
    return text == nullptr || std::strlen(text) < capacity;
}
} // namespace

HudEventManager::HudEventManager()
{
    g_pHudEventManager = this;
}

HudEventManager::~HudEventManager()
{
    if (g_pHudEventManager == this)
        g_pHudEventManager = nullptr;
}

bool HudEventManager::PushSystemEvent(int type)
{
    return Push(kHudEventSystem, type, nullptr, nullptr);
}

bool HudEventManager::PushLayoutEvent(int type, const char* name, const char* text)
{
    return Push(kHudEventLayout, type, name, text);
}

bool HudEventManager::Push(int category, int type, const char* name, const char* text)
{
    if (!Fits(name, kHudEventNameSize) || !Fits(text, kHudEventTextSize)) {
        DebugLog("HudEventManager ERROR - Event name or text too long");
        return false;
    }
    if (m_iCount >= kHudEventSlotCount) {
        DebugLog("HudEventManager ERROR - Insufficient event slots");
        return false;
    }
    HudEventSlot& slot = m_aSlots[m_iCount++];
    slot.category = category;
    slot.type = type;
    std::strcpy(slot.name, name != nullptr ? name : "");
    std::strcpy(slot.text, text != nullptr ? text : "");
    return true;
}

int HudEventManager::Update()
{
    // The count is read again before every step: an event a handler posts
    // while the queue drains is delivered in the same drain.
    for (int i = 0; i < m_iCount; ++i) {
        HudEventSlot& slot = m_aSlots[i];
        switch (slot.category) {
        case kHudEventLayout:
            if (g_pHudManager != nullptr)
                g_pHudManager->DispatchLayoutEvent(slot.type, slot.name, slot.text);
            break;
        case kHudEventSystem:
            if (g_pHudManager != nullptr)
                g_pHudManager->OnSystemEvent(slot.type);
            break;
        default:
            DebugLog("HudEventManager ERROR - Unknown event type %d", slot.category);
            continue;
        }
        // Cleared only after the handler returns, because a layout handler is given pointers into
        // this slot.
        ClearSlot(slot);
    }
    // Slots are not reused during a drain: with 60 events queued, handlers can post four more
    // before Push refuses.
    m_iCount = 0;
    return 0;
}
