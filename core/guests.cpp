// Guests and staff: a stand-in until the person code is built.
#include "core/guests.h"

void PersonsUpdate() {}
