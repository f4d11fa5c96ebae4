// Guests: the behaviour of the park's visitors.
#pragma once

// 0 gives every guest a given name and sets park flag bit 4; 1 gives
// numbered names and clears it.
void GuestsNamesSet(int numbered);
