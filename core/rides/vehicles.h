// Ride vehicles and their motion.
#pragma once

struct Entity;

void VehiclesUpdate(); // once per unpaused simulation tick

// Draws a vehicle entity; image direction is its sprite direction turned by the view (0-31).
