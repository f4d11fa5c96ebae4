// Ride management: the per-tick ride updates.
#pragma once

void RideReliabilityUpdate();  // once per unpaused tick: breakdowns, inspections, reliability
void RideScanUpdate();         // once per unpaused tick: the incremental scan and rating
void RideMeasurementsUpdate(); // once per unpaused tick: the 8 live test records

// Height units that the ride's supports may span: the ride object's limit, or
// the ride type's default when the object gives none.
int RideMaxSupportHeight(int ride);
