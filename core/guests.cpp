// Guests and staff: stand-ins until the person code is built; only the park
// flag follows the naming choice.
#include "core/guests.h"

#include "core/park.h"

void PersonsUpdate() {}

void GuestsNamesSet(int numbered)
{
    if (numbered == 0)
        g_uParkFlags |= kParkFlagRealNames;
    else
        g_uParkFlags &= ~kParkFlagRealNames;
}

void PersonPaint(Entity*, int, int) {}

void PersonSideRecordClear(Entity*) {}

void GuestsDailyUpdate() {}
void GuestsWeeklyUpdate() {}
void GuestsNewsThrottleReset() {}
