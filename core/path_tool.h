// The footpath construction tool.
#pragma once

void PathToolTick(); // every simulation tick, also when paused
