// The staff: hiring, orders, patrols and wages.
#pragma once

#include <cstdint>

// Unless the park runs without money, books a quarter of each staff
// member's monthly wage in expenditure category 10; weekly from the date.
void StaffWeeklyWages();
// The monthly wages of every staff member, added up (the weekly profit estimate).
int64_t StaffMonthlyWageTotal();

// Clears the per-staff patrol flags, the per-type bytes to 1 and rebuilds the per-type patrol maps.
void StaffResetAll();
void StaffModuleReset();   // the staff module's own byte
void StaffScenarioReset(); // staff records at scenario start
void StaffStartOfPlay();   // staff records when play starts

// Whose patrol area the land shows: a staff entity index, or
// kStaffPatrolDisplayType + a staff type for every area of that type.
constexpr uint16_t kStaffPatrolDisplayNone = 0xFFFF;
constexpr uint16_t kStaffPatrolDisplayType = 0x8000;
extern uint16_t g_uStaffPatrolDisplay;
