// The staff: hiring, orders, patrols and wages.
#pragma once

// Unless the park runs without money, books a quarter of each staff
// member's monthly wage in expenditure category 10; weekly from the date.
void StaffWeeklyWages();
