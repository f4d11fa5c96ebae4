// The people of the park: guests and staff.
#pragma once

void PersonsUpdate(); // once per unpaused simulation tick; nothing in the editor modes

// 0 gives every guest a given name and sets park flag bit 4; 1 gives
// numbered names and clears it.
void GuestsNamesSet(int numbered);
