// The staff: stand-ins until the staff module is built.
#include "core/staff.h"

uint16_t g_uStaffPatrolDisplay = kStaffPatrolDisplayNone;

void StaffWeeklyWages() {}

void StaffResetAll() {}
void StaffModuleReset() {}
void StaffScenarioReset() {}
void StaffStartOfPlay() {}
