// The date: a stand-in until the date module is built.
#include "core/date.h"

void DateUpdate() {}

void DateReset() {}
