// The park-file errors in words: what a failed load or save reports in the
// frame status and what the headless run prints.
#pragma once

#include <cstddef>

// The error (kParkFileError..., 0 or negative) of a load or save step.
const char* ParkFileErrorText(int error);
// The same into a buffer, always terminated.
void ParkFileErrorTextCopy(int error, char* text, size_t capacity);
