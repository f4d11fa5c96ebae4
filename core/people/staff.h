// The staff: hiring, orders, patrols and wages.
#pragma once

#include <cstdint>

#include "core/base/game_command.h"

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

// ---- Commands ----------------------------------------------------------------------
// 29: hire a staff member of type a at the first park entrance; its entity index in extra1.
void StaffHire(int32_t x, int32_t y, GameCommandFlags flags, int32_t staffType, int32_t, int32_t, int32_t,
               int32_t* cost, int32_t* extra1, int32_t*);
// 31: fire the staff member with entity index a.
void StaffFire(int32_t x, int32_t y, GameCommandFlags flags, int32_t index, int32_t, int32_t, int32_t, int32_t* cost,
               int32_t*, int32_t*);
// 32: a setting of the staff member with entity index a: setting b, value c.
constexpr int32_t kStaffSettingOrders = 0;  // handymen bits 0-3 (sweep, water, bins, mow), mechanics 0-1 (inspect, fix)
constexpr int32_t kStaffSettingColour = 1;  // the uniform colour of the member's whole type
constexpr int32_t kStaffSettingCostume = 2; // an entertainer's costume 0-7
void StaffSetting(int32_t x, int32_t y, GameCommandFlags flags, int32_t index, int32_t setting, int32_t value,
                  int32_t, int32_t* cost, int32_t*, int32_t*);

// ---- Patrols -----------------------------------------------------------------------
void StaffPatrolToggle(uint16_t staffIndex, int32_t x, int32_t y); // the 4 x 4 block at the point
void StaffPatrolToggle(int32_t x, int32_t y); // of the staff member whose area is being edited; every view redrawn
void StaffPatrolTypeMapsRebuild();

// ---- Mechanics ---------------------------------------------------------------------
// Sends the nearest free mechanic to a broken-down ride (inspect false) or
// to inspect it (true); the mechanic's entity index, or 0xFFFF when none is free.
uint16_t StaffCallMechanic(int ride, bool inspect);
// Whether that mechanic is still on its way to, or working at, the ride.
bool StaffMechanicIsOnRide(uint16_t mechanic, int ride);

// Of the staff of a type on the map, the one nearest to map point (x, y)
// among those whose patrol area covers it, else the nearest of all; 0xFFFF none.
uint16_t StaffFindAtPatrolPoint(int32_t staffType, int32_t x, int32_t y);
// The mechanic called to a ride (on its way or at work there); 0xFFFF none.
uint16_t StaffFindMechanicForRide(int ride);

// The staff member nearest to map point (x, y) on its tile, within 16 units;
// 0xFFFF when none. kind is kept for the caller and unused.
uint16_t StaffFindAt(int32_t kind, int32_t x, int32_t y);
