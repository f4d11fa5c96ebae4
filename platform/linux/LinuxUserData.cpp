// The user-data store's file.
#include "platform/linux/LinuxUserData.h"

#include <fstream>
#include <sstream>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "Shared/BrannicEngine2/FileReplace.h"

namespace {
// Turns the map of keys and byte values into lines of text and back, and moves that text to and
// from disk. Reading parses the whole file at once; if lines were damaged and the file could be
// kept aside, the surviving values go back out through the same write as an ordinary save.
// Formatting writes lowercase digits, while parsing takes either case.
constexpr char kHexDigits[] = "0123456789abcdef";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes the half-open range from begin to end, so "0aFF" gives 10 and 255, and an empty range
// succeeds with no bytes. After a bad digit the bytes decoded before it stay in pOut, so use them
// only on true.
bool ParseHex(const std::string& text, size_t begin, size_t end, std::vector<uint8_t>* pOut)
{
    // An even length also keeps text[i + 1] below end in the loop.
    if ((end - begin) % 2 != 0)
        return false;
    pOut->reserve((end - begin) / 2);
    for (size_t i = begin; i < end; i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        pOut->push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}
} // namespace

UserDataMap UserDataParse(const std::string& text, int* damagedLines)
{
    UserDataMap values;
    if (damagedLines != nullptr)
        *damagedLines = 0;
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        // Leaves a closing carriage return out of the value, so CRLF line ends parse too.
        size_t last = end;
        if (last > start && text[last - 1] == '\r')
            --last;
        const size_t tab = text.find('\t', start);
        std::vector<uint8_t> bytes;
        // An empty line still advances lineNumber but is not counted as damaged.
        if (last > start) {
            // Both searches can run past this line: a tab found on a later one fails tab >= last,
            // and a missing '\r' gives npos, which is never below tab. A repeated key keeps its
            // last good value.
            if (tab == std::string::npos || tab >= last || tab == start ||
                text.find('\r', start) < tab || !ParseHex(text, tab + 1, last, &bytes))
            {
                DebugLogWarning("UserData: line %d is damaged and skipped", lineNumber);
                if (damagedLines != nullptr)
                    ++*damagedLines;
            } else
                values[text.substr(start, tab - start)] = std::move(bytes);
        }
        start = end + 1;
    }
    return values;
}

std::string UserDataFormat(const UserDataMap& values)
{
    std::string text;
    for (const auto& [key, bytes] : values) {
        // Keys are the game's own names; one that would break its line is not kept.
        if (key.empty() || key.find_first_of("\t\r\n") != std::string::npos)
            continue;
        text += key;
        text += '\t';
        for (uint8_t byte : bytes) {
            text += kHexDigits[byte >> 4];
            text += kHexDigits[byte & 15];
        }
        text += '\n';
    }
    return text;
}

UserDataMap UserDataRead(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    int damaged = 0;
    UserDataMap values = UserDataParse(text.str(), &damaged);
    // A write drops the damaged lines: the file is kept aside first, and its
    // good values are written back whole at once, for the next read to find.
    if (damaged > 0 && FileKeepUnread(path.c_str(), "UserData", "user data file"))
        UserDataWrite(path, values);
    return values;
}

bool UserDataWrite(const std::string& path, const UserDataMap& values)
{
    const std::string text = UserDataFormat(values);
    return FileReplaceBytes(path.c_str(), "UserData", text.data(), text.size());
}
