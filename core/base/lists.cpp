// Lists: stand-ins until the list module is built.
#include "core/base/lists.h"

void ListsTickUpdate() {}
void RideListRefresh(int) {}
void GuestListRefresh(int) {}
void StaffListRefresh(int) {}
void ListsReset() {}
void ListsResetAndNameRides() {}
