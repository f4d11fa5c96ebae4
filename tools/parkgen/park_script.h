// Park scripts: the text the title park and the built-in scenarios are made
// from (data/parks/*.park). One statement a line: a verb and its arguments,
// separated by blanks; "double quotes" hold an argument with blanks; "#"
// starts a comment outside quotes.
//
//   scenario "Quarnby Common" "Quarnby Common.sea"
//   land-rights 20 20 90 90
//   path 30 40 30 60
#pragma once

#include <string>
#include <vector>

struct ScriptLine {
    int number;                     // 1-based line of the source
    std::string verb;
    std::vector<std::string> args;
};

struct ParkScript {
    std::string name;               // the source's name, for messages
    std::vector<ScriptLine> lines;
};

// Splits the text into statements; false with "name:line: reason" in error
// when a quote is left open or a line holds a stray character.
bool ParkScriptParse(const std::string& name, const std::string& text, ParkScript* script, std::string* error);

// An argument as a whole number within [low, high]; false when it is not one.
bool ParkScriptNumber(const std::string& text, long low, long high, long* value);
