// A scenario made the way a player makes one in the scenario editor: the
// editor's steps, its object selection, its land-rights, park-entrance and
// guest-spawn tools, footpath commands, its options and objective, and the
// scenario save. The core must be started (file layer, language, object
// index); the file goes to the documents folder.
#pragma once

#include <string>

// The scenario "Willowmere Flats": a meadow with a park entrance, a footpath
// to the map's edge and a guest spawn there.
constexpr const char* kLandscapeFileName = "Willowmere Flats.sc6";

// False with a message when a step of the editor refused.
bool LandscapeBuildThroughEditor(const char* fileName, std::string* error);
