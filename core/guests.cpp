// Stand-in until the guests exist: only the park flag follows the choice.
#include "core/guests.h"

#include "core/park.h"

void GuestsNamesSet(int numbered)
{
    if (numbered == 0)
        g_uParkFlags |= kParkFlagRealNames;
    else
        g_uParkFlags &= ~kParkFlagRealNames;
}
