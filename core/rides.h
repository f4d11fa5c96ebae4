// Ride management: the per-tick ride updates.
#pragma once

void RideReliabilityUpdate();  // once per unpaused tick: breakdowns, inspections, reliability
void RideScanUpdate();         // once per unpaused tick: the incremental scan and rating
void RideMeasurementsUpdate(); // once per unpaused tick: the 8 live test records
