// Object slots: a stand-in until the object slot module is built.
#include "core/object_slots.h"

uint16_t ObjectGetNameStringId(int, int) { return 0; }
