// The staff, guest and ride lists that the screens show.
#pragma once

void ListsTickUpdate(); // once per unpaused simulation tick: the refresh countdown

// Refresh a list about one member (index), or as a whole (0xFFFF).
void RideListRefresh(int index);
void GuestListRefresh(int index);
void StaffListRefresh(int index);

void ListsReset();             // start-up: all three lists closed and cleared, the ride names emptied
void ListsResetAndNameRides(); // entering a park or editor: the same, then every ride named
