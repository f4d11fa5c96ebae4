// The people of the park: guests and staff.
#pragma once

struct Entity;

void PersonsUpdate(); // once per unpaused simulation tick; nothing in the editor modes

// 0 gives every guest a given name and sets park flag bit 4; 1 gives
// numbered names and clears it.
void GuestsNamesSet(int numbered);

// Draws a person entity; image direction is its sprite direction turned by the view (0-31).
void PersonPaint(Entity* entity, int z, int imageDirection);
// Clears the person's trail record and makes it current (before its entity is freed).
void PersonSideRecordClear(Entity* entity);

// The guests' daily and weekly work, driven by the date.
void GuestsDailyUpdate();
void GuestsWeeklyUpdate();
// Clears every guest's news throttle counters (with the news reset).
void GuestsNewsThrottleReset();
