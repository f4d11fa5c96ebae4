// The park-file errors in words.
#include "hud/facade/ParkFileErrors.h"

#include <cstdio>

#include "Shared/BrannicEngine2/FileReplace.h"
#include "Shared/BrannicEngine2/StringUtil.h"
#include "core/files/park_file_save.h"
#include "hud/framework/HudResourceManager.h"

namespace {
// Words a park-file error in two vocabularies: fixed English for the log, and keys into the HUD's
// text table for dialogs. The code alone selects the general words; the detail, an object's name
// or the system's reason, comes from the core's record of its last failure and is used only when
// that record holds one. ParkFileFailureWords speaks of the last failure, whereas the other public
// functions are given the error to word.
bool IsObjectError(int error) { return error == kParkFileErrorObject || error == kParkFileErrorObjectGame; }

// The errors of a file that could not be opened, read or written, which the system can explain.
bool IsFileError(int error)
{
    return error == kParkFileErrorNoFile || error == kParkFileErrorNoFileLoad || error == kParkFileErrorWrite;
}
// The key of the error's words in the HUD's text table, as a dialog tells them.
const char* ShownKey(int error)
{
    // Groups the codes as ParkFileErrorText does, so a new code needs a case in both. Anything
    // unlisted, 0 included, falls to the unfinished-load key.
    switch (error) {
    case kParkFileErrorBadFile: return "HUD_ERROR_LOADSAVE_REASON_DAMAGED";
    case kParkFileErrorObject:
    case kParkFileErrorObjectGame: return "HUD_ERROR_LOADSAVE_REASON_OBJECT";
    case kParkFileErrorNoFile:
    case kParkFileErrorNoFileLoad: return "HUD_ERROR_LOADSAVE_REASON_UNREADABLE";
    case kParkFileErrorWrite: return "HUD_ERROR_LOADSAVE_REASON_UNWRITABLE";
    case kParkFileErrorNewer: return "HUD_ERROR_LOADSAVE_REASON_NEWER";
    default: return "HUD_ERROR_LOADSAVE_REASON_UNFINISHED";
    }
}
} // namespace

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

std::string ParkFileFailureWords()
{
    const ParkFileFailure& failure = ParkFileLastFailure();
    if (IsFileError(failure.error) && failure.systemError != 0)
        return FileErrorWords(failure.systemError);
    // An empty name means no object was noted, and the general words follow. The name comes from
    // data, so it is escaped before it reaches a terminal.
    if (IsObjectError(failure.error) && failure.objectName[0] != '\0')
        return std::string("it uses the object \"") + TextEscapeForTerminal(failure.objectName)
               + "\", which could not be loaded";
    return ParkFileErrorText(failure.error);
}

std::string ParkFileErrorShownText(int error)
{
    // Without the HUD (a run without a window has no text table) the log's words stand in.
    if (g_pHudResourceManager == nullptr)
        return ParkFileErrorText(error);
    return HudText(ShownKey(error));
}

void ParkFileErrorTextCopy(int error, char* text, size_t capacity)
{
    if (text == nullptr || capacity == 0)
        return;
    const ParkFileFailure& failure = ParkFileLastFailure();
    // The record may describe another failure than the one asked about, so its detail is used only
    // when the codes agree. Names are copied through "%s", which keeps a percent sign in them from
    // being read as a format; snprintf shortens what doesn't fit.
    if (failure.error == error && error != 0 && IsObjectError(error) && failure.objectName[0] != '\0')
        std::snprintf(text, capacity, "%s", failure.objectName);
    else if (failure.error == error && error != 0 && IsFileError(error) && failure.systemError != 0)
        std::snprintf(text, capacity, "%s", FileErrorWords(failure.systemError));
    else
        std::snprintf(text, capacity, "%s", ParkFileErrorShownText(error).c_str());
}
