// Ride vehicles and their motion.
#pragma once

void VehiclesUpdate(); // once per unpaused simulation tick
