// The park-file errors in words: what a failed load or save reports in the
// frame status and what the headless run prints.
#pragma once

#include <cstddef>
#include <string>

// The error (kParkFileError..., 0 or negative) of a load or save step.
const char* ParkFileErrorText(int error);
// The core's text of a failed load or save for the frame status, always
// terminated: the name of the object that did not load (the load error
// dialog puts it after its own words), else the last failure in words when
// it failed with this error, else the error's words.
void ParkFileErrorTextCopy(int error, char* text, size_t capacity);
// The core's last failed load or save in words: the system's reason when a
// file could not be opened, read or written ("read-only file system"), the
// object that did not load by name, else the error's words.
std::string ParkFileFailureWords();
