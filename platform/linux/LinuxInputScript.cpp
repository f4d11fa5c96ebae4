// The window's input script.
#include "platform/linux/LinuxInputScript.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {
constexpr int kMaxFrame = 1000000;
constexpr float kMaxCoordinate = 100000.0f;
constexpr int kMaxLayoutType = 64;
constexpr float kMinWindowSide = 64.0f;
constexpr float kMaxWindowSide = 16384.0f;

// Compared exactly, with case and inner spaces: "left shift" is not a key.
const char* const kNamedKeys[] = {"Escape", "Return", "Space", "Backspace", "Tab", "Left", "Right", "Up", "Down",
                                  "Left Shift", "Left Ctrl"};

// Accepts one letter or digit, minus, equals, F1 to F12, or a name from the table.
bool IsKeyName(const std::string& name)
{
    // The minus and equals keys step the game's speed down and up.
    if (name.size() == 1)
        return std::isalnum(static_cast<unsigned char>(name[0])) != 0 || name[0] == '-' || name[0] == '=';
    // The length and digit checks come before stoi, so it cannot throw here: "F12" gives 12 and
    // passes, "F13" is refused by the range.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
        const int number = std::stoi(name.substr(1));
        return number >= 1 && number <= 12;
    }
    return std::any_of(std::begin(kNamedKeys), std::end(kNamedKeys), [&](const char* key) { return name == key; });
}

// Negative positions are allowed; the limit applies to the distance from 0.
bool ReadCoordinate(std::istringstream& in, float& value)
{
    return static_cast<bool>(in >> value) && std::isfinite(value) && std::fabs(value) <= kMaxCoordinate;
}

// The rest of the line, without its leading blanks.
std::string Rest(std::istringstream& in)
{
    // Used for arguments that may hold spaces, such as "Left Shift". Trailing blanks stay part of
    // the result.
    std::string rest;
    std::getline(in, rest);
    const size_t first = rest.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : rest.substr(first);
}
} // namespace

// Stops at the first bad line. The steps are complete and sorted only when it returns true; after
// a failure they hold what the lines before gave. The error is written only on failure.
bool LinuxInputScriptParse(const std::string& text, std::vector<LinuxInputStep>& steps, std::string& error)
{
    steps.clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // script.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        std::istringstream in(line);
        long frame = 0;
        std::string command;
        // The frame is read as a long and checked against both limits before it is narrowed to an
        // int.
        if (!(in >> frame >> command) || frame < 1 || frame > kMaxFrame) {
            error = where + "expected \"FRAME COMMAND\" with a frame from 1";
            return false;
        }
        LinuxInputStep step;
        step.frame = static_cast<int>(frame);
        if (command == "key" || command == "keydown" || command == "keyup") {
            step.text = Rest(in);
            if (!IsKeyName(step.text)) {
                error = where + "unknown key \"" + step.text + "\"";
                return false;
            }
            step.kind = command == "keyup" ? LinuxInputKind::KeyUp : LinuxInputKind::KeyDown;
            steps.push_back(step);
            // A key command is two steps: "10 key Space" gives key down on frame 10 and key up on
            // frame 11. The same step is changed and pushed again, which works because push_back
            // copies it.
            if (command == "key") {
                step.kind = LinuxInputKind::KeyUp;
                step.frame += 1;
                steps.push_back(step);
            }
        } else if (command == "click" || command == "rightclick" || command == "move" || command == "rightdown" ||
                   command == "rightup" || command == "leftdown" || command == "leftup") {
            if (!ReadCoordinate(in, step.x) || !ReadCoordinate(in, step.y)) {
                error = where + "expected a position X Y";
                return false;
            }
            if (command == "move") {
                step.kind = LinuxInputKind::Move;
                steps.push_back(step);
            } else if (command == "rightdown" || command == "rightup" || command == "leftdown" || command == "leftup") {
                // Button 1 is the left one and 3 the right one, here and for clicks.
                step.button = command == "rightdown" || command == "rightup" ? 3 : 1;
                step.kind = command == "rightdown" || command == "leftdown" ? LinuxInputKind::ButtonDown
                                                                            : LinuxInputKind::ButtonUp;
                steps.push_back(step);
            } else {
                // Like a key, a click is spread over two frames: "5 click 10 20" presses on frame
                // 5 and releases on frame 6, both at 10, 20.
                step.button = command == "click" ? 1 : 3;
                step.kind = LinuxInputKind::ButtonDown;
                steps.push_back(step);
                step.kind = LinuxInputKind::ButtonUp;
                step.frame += 1;
                steps.push_back(step);
            }
        } else if (command == "wheel") {
            // The sign gives the direction, so a step of 0 would do nothing and is refused, as is
            // a word that is no number.
            if (!(in >> step.steps) || step.steps == 0 || std::abs(step.steps) > 100) {
                error = where + "expected wheel steps from -100 to 100, not 0";
                return false;
            }
            step.kind = LinuxInputKind::Wheel;
            steps.push_back(step);
        } else if (command == "press") {
            step.text = Rest(in);
            if (step.text.empty()) {
                error = where + "expected a GUI object's name";
                return false;
            }
            step.kind = LinuxInputKind::Press;
            steps.push_back(step);
        } else if (command == "open" || command == "close") {
            // The steps field holds the layout type for these two commands.
            if (!(in >> step.steps) || step.steps < 0 || step.steps >= kMaxLayoutType) {
                error = where + "expected a layout type from 0 to 63";
                return false;
            }
            // Up to two whole numbers may follow an open; reading ends at the first word that is
            // no number. "open 5 1 2 3" keeps 1 and 2, and close takes none.
            for (int value = 0; command == "open" && step.values.size() < 2 && in >> value;)
                step.values.push_back(static_cast<float>(value));
            step.kind = command == "open" ? LinuxInputKind::Open : LinuxInputKind::Close;
            steps.push_back(step);
        } else if (command == "effect") {
            std::string state;
            // Here the steps field holds the effect's number, and the state must be spelled
            // exactly "on" or "off".
            if (!(in >> step.steps >> state) || step.steps < 0 || step.steps > 4 || (state != "on" && state != "off")) {
                error = where + "expected an effect from 0 to 4 and on or off";
                return false;
            }
            step.on = state == "on";
            // The values are optional and at most six are kept. The read comes before the size
            // test, so a seventh number is read and dropped.
            for (float value = 0.0f; in >> value && step.values.size() < 6;)
                step.values.push_back(value);
            step.kind = LinuxInputKind::Effect;
            steps.push_back(step);
        } else if (command == "resize") {
            // Both limits are included. Each range is tested as "not inside", so a value that
            // fails every comparison, such as NaN, is refused as well.
            if (!(in >> step.x >> step.y) || !(step.x >= kMinWindowSide && step.x <= kMaxWindowSide) ||
                !(step.y >= kMinWindowSide && step.y <= kMaxWindowSide)) {
                error = where + "expected a window size W H of 64 to 16384 points";
                return false;
            }
            step.kind = LinuxInputKind::Resize;
            steps.push_back(step);
        } else if (command == "shot") {
            // The rest of the line is the name, so it may hold spaces.
            step.text = Rest(in);
            if (step.text.empty()) {
                error = where + "expected a picture's file name";
                return false;
            }
            step.kind = LinuxInputKind::Shot;
            steps.push_back(step);
        } else {
            error = where + "unknown command \"" + command + "\"";
            return false;
        }
    }
    // Lines may come in any frame order, and the second step of a key or click belongs one frame
    // later, so the list is sorted at the end. The sort must be stable: steps on the same frame
    // keep the script's order. "5 key A" followed by "5 click 1 1" gives both presses on frame 5,
    // then both releases on frame 6.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const LinuxInputStep& a, const LinuxInputStep& b) { return a.frame < b.frame; });
    return true;
}
