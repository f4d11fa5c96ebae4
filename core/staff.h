// The staff: hiring, orders, patrols and wages.
#pragma once

// Unless the park runs without money, books a quarter of each staff
// member's monthly wage in expenditure category 10; weekly from the date.
void StaffWeeklyWages();

// Clears the per-staff patrol flags, the per-type bytes to 1 and rebuilds the per-type patrol maps.
void StaffResetAll();
