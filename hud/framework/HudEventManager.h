// The HUD's deferred event queue: code that must not act on the screens
// while it runs inside a screen's handler posts an event instead, and the
// HUD manager drains the queue once per frame. System events go to the HUD
// manager, layout events to every open screen.
#pragma once

#include <cstdint>

constexpr int kHudEventSlotCount = 64;
constexpr int kHudEventNameSize = 256;   // terminator included
constexpr int kHudEventTextSize = 244;   // terminator included

enum HudEventCategory : int32_t { kHudEventNone = -1, kHudEventSystem = 0, kHudEventLayout = 1 };

// System event types (handled by HudManager::OnSystemEvent).
enum HudSystemEvent : int32_t {
    kSystemEventBackToFrontend = 1,   // after the game returned to the front end, or a load ended
    kSystemEventFileDone = 2,         // after certain loads and saves finished
};

// Layout event types (handed to every screen's HudLayout::OnTextEntered).
enum HudLayoutEvent : int32_t {
    kLayoutEventTextEntered = 3,      // the target's name, the entered text
    kLayoutEventSubjectGone = 4,      // sent directly, never queued
    kLayoutEventRefreshMessages = 5,  // sent directly, never queued
    kLayoutEventPatrol = 6,
    kLayoutEventPaint = 7,
    kLayoutEventUnitsChanged = 8,
    kLayoutEventRefreshConstruction = 9, // sent directly, never queued
    kLayoutEventFocus = 10,
    kLayoutEventTrack = 11,
    kLayoutEventTrackSaved = 12,
};

struct HudEventSlot {
    int32_t category = kHudEventNone;
    int32_t type = -1;
    char name[kHudEventNameSize] = {};
    char text[kHudEventTextSize] = {};
};

class HudEventManager {
public:
    HudEventManager();
    virtual ~HudEventManager();
    HudEventManager(const HudEventManager&) = delete;
    HudEventManager& operator=(const HudEventManager&) = delete;

    // Both return false when the event was not queued: the queue is full
    // (logged, the queued events are kept), or a name or text is too long.
    // The sender keeps what it wanted to send and may post it again later.
    bool PushSystemEvent(int type);
    bool PushLayoutEvent(int type, const char* name, const char* text);
    int Update();                         // delivers every queued event in order; 0

    int GetCount() const { return m_iCount; }
    const HudEventSlot& GetSlot(int index) const { return m_aSlots[index]; }

private:
    bool Push(int category, int type, const char* name, const char* text);

    int32_t m_iCount = 0;
    HudEventSlot m_aSlots[kHudEventSlotCount];
};

extern HudEventManager* g_pHudEventManager;
