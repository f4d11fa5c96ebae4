// The park's date: months of 16,384 ticks, and the daily, weekly,
// half-monthly and monthly work they drive.
#pragma once

void DateUpdate(); // once per unpaused simulation tick; nothing in the editor modes
void DateReset(); // month counter, month progress and the scenario tick counter to 0
