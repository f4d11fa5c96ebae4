// What the news screens (the message strip and the recent messages) share:
// which buttons a news message offers, the thing it is about, its colour,
// and what each button does.
#pragma once

#include <cstdint>

#include "hud/facade/FacadeRecords.h"
#include "screens/common/ScreenParts.h"

// What a message's first button does.
enum NewsAction : int32_t {
    kNewsActionNone = 0,
    kNewsActionInfo,        // the ride's, guest's or staff member's window
    kNewsActionFinances,
    kNewsActionInvention,   // the ride or scenery selector on the researched item
    kNewsActionGuests,
    kNewsActionAward,
    kNewsActionRating,
};

struct NewsButtons {
    NewsAction action;      // kNewsActionNone: no first button
    int icon;               // its "UI" region
    const char* recentName; // its row name in the recent list ("MessageRecentOpen%d", ...)
    bool locate;            // a locate button follows
};

NewsButtons NewsButtonsOf(const NewsMessageRecord& record);
// The thing the message is about (a ride, a person, a map point), as the
// game's information and focus operations take it.
ThingRecord NewsSubject(const NewsMessageRecord& record);
ScreenRgba NewsColour(const NewsMessageRecord& record);
// Runs a button's action; true when it had to open a tool that was not open.
bool RunNewsAction(NewsAction action, const NewsMessageRecord& record);
void LocateNewsSubject(const NewsMessageRecord& record);
