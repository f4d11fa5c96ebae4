// The staff: stand-ins until the staff module is built.
#include "core/staff.h"

void StaffWeeklyWages() {}

void StaffResetAll() {}
