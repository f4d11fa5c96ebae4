// What the ride management files share and no other module uses.
#pragma once

void RideObjectListAdd(int rideType, int slot); // appends the slot to the type's list (once)
void RideObjectListRemove(int slot);            // takes the slot out of every list
void RideScanReset();                           // the ratings scan starts again with ride 0
