// Reading park scripts into statements.
#include "tools/parkgen/park_script.h"

#include <cerrno>
#include <cstdlib>

namespace {

// The carriage return counts as blank, so lines ending in CR LF parse like plain ones.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word may hold letters, digits and a few marks; anything else is a typo
// that a clear message serves better than a strange object name.
bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '+' || c == '.';
}

std::string Where(const std::string& name, int line) { return name + ":" + std::to_string(line) + ": "; }

} // namespace

// On failure the script keeps the statements read before the faulty line.
bool ParkScriptParse(const std::string& name, const std::string& text, ParkScript* script, std::string* error)
{
    script->name = name;
    script->lines.clear();
    int number = 0;
    size_t start = 0;
    // The bound includes text.size(), so an empty text or one ending in a newline takes a last
    // pass over an empty line, which adds no statement.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Counted for blank and comment lines too, so messages match the source.
        ++number;
        std::vector<std::string> words;
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (IsBlank(c)) {
                ++i;
            } else if (c == '#') {
                break;
            } else if (c == '"') {
                // Searched within this line only, so a quoted text cannot run on to the next; ""
                // gives an empty argument.
                const size_t close = line.find('"', i + 1);
                if (close == std::string::npos) {
                    *error = Where(name, number) + "a quoted text is not closed";
                    return false;
                }
                words.push_back(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else if (IsWordChar(c)) {
                size_t j = i;
                while (j < line.size() && IsWordChar(line[j]))
                    ++j;
                words.push_back(line.substr(i, j - i));
                i = j;
            } else {
                *error = Where(name, number) + "unexpected character '" + std::string(1, c) + "'";
                return false;
            }
        }
        if (!words.empty())
            script->lines.push_back({number, words[0], std::vector<std::string>(words.begin() + 1, words.end())});
        if (end == text.size())
            break;
    }
    return true;
}

bool ParkScriptNumber(const std::string& text, long low, long high, long* value)
{
    // On an empty text strtol would leave end at the terminator, and it would pass as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an older error would
    // refuse a good number.
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // "12x" stops at the x and "1.5" at the point, so both are refused; value is then left
    // untouched.
    if (errno != 0 || end == nullptr || *end != '\0' || v < low || v > high)
        return false;
    *value = v;
    return true;
}
