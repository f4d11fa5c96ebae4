// Records of the application side that the core resets: the subject that
// the application has selected (a ride, a person, ...).
#pragma once

#include <cstdint>

struct AppSelectedSubject {
    uint8_t kind;  // 255 = none
    int32_t index; // -1 = none
};

extern AppSelectedSubject g_AppSelectedSubject;
