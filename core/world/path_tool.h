// The footpath construction tool.
#pragma once

void PathToolTick(); // every simulation tick, also when paused

// The footpath type the tool places is kept across work that rebuilds the
// tool's type list.
void PathToolSaveSelectedType();
void PathToolRestoreSelectedType();
void PathToolBuildTypeList(); // the footpath types the player may choose
