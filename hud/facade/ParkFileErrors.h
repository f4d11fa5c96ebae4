// The park-file errors in words: what a failed load or save reports in the
// frame status (the HUD's text table's words, which the dialogs show) and
// what the log and the headless run print (the words here).
#pragma once

#include <cstddef>
#include <string>

// The error (kParkFileError..., 0 or negative) of a load or save step, in
// the log's and the terminal's words.
const char* ParkFileErrorText(int error);
// The same error in the words of the HUD's text table, as a dialog tells it
// (its key when the table lacks it; the log's words when there is no HUD).
std::string ParkFileErrorShownText(int error);
// The core's text of a failed load or save for the frame status, always
// terminated: the name of the object that did not load (the load error
// dialog puts it after its own words), else the system's reason when the
// last failure was this error on a file the system refused, else the
// error's shown words.
void ParkFileErrorTextCopy(int error, char* text, size_t capacity);
// The core's last failed load or save in words: the system's reason when a
// file could not be opened, read or written ("read-only file system"), the
// object that did not load by name, else the error's words.
std::string ParkFileFailureWords();
