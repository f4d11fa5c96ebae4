// The slots of loaded objects, by object type.
#pragma once

#include <cstdint>

// The name text id of the object loaded in that slot; 0 when the slot is empty.
uint16_t ObjectGetNameStringId(int type, int slot);
