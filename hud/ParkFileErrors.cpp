// The park-file errors in words.
#include "hud/ParkFileErrors.h"

#include <cstdio>

#include "core/files/park_file_save.h"

// Turns a park-file error code into a phrase that continues a sentence about the file. Related
// codes share one phrase, and an unlisted code gets the default, so the result is never a null
// literal.
const char* ParkFileErrorText(int error)
{
    switch (error) {
    case kParkFileErrorBadFile: return "it is damaged or not a park file: its checksum, header or contents are wrong";
    case kParkFileErrorObject:
    case kParkFileErrorObjectGame: return "an object it uses could not be loaded";
    case kParkFileErrorNoFile:
    case kParkFileErrorNoFileLoad: return "it could not be read";
    case kParkFileErrorWrite: return "it could not be written";
    case kParkFileErrorNewer: return kParkFileNewerReason;
    default: return "the load did not finish";
    }
}

void ParkFileErrorTextCopy(int error, char* text, size_t capacity)
{
    // A long text is cut to fit: with a capacity of 8, "it could not be read" becomes "it coul"
    // and the terminator.
    if (text != nullptr && capacity > 0)
        std::snprintf(text, capacity, "%s", ParkFileErrorText(error));
}
