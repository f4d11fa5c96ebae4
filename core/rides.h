// Ride management: the per-tick ride updates.
#pragma once

#include <cstdint>

void RideReliabilityUpdate();  // once per unpaused tick: breakdowns, inspections, reliability
void RideScanUpdate();         // once per unpaused tick: the incremental scan and rating
void RideMeasurementsUpdate(); // once per unpaused tick: the 8 live test records

// The rides' dated work, driven by the date.
void RidesWeeklyUpdate();
void RidesWeeklyClear();       // clears one weekly counter of every ride
void RidesHalfMonthlyUpdate(); // dated values and the twice-monthly countdown

// Ride-type and ride-object data the marketing window reads.
uint16_t RideTypeFlagWord(int rideType);    // bits 1, 7, 8, 9 keep a type out of ride campaigns
uint8_t RideObjectSoldItem(int objectSlot); // the item the ride object sells; 255 none
