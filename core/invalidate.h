// Dirty screen columns of the views and the queue of screen refreshes.
#pragma once

void ScreenRefreshRequest(int kind, int index); // kind 27: the park window
void ViewDirtyAllColumns();                     // every column of every view repaints
