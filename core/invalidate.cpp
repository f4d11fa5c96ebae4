// Stand-in until the views and the refresh queue exist.
#include "core/invalidate.h"

void ScreenRefreshRequest(int, int) {}
void ViewDirtyAllColumns() {}
