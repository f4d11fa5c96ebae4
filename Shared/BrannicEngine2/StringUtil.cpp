// Engine text helpers.
#include "Shared/BrannicEngine2/StringUtil.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "Shared/BrannicEngine2/DebugLog.h"

// Stateless helpers for UTF-8, replacing, tokenizing, splitting and paths. Utf8ByteClass sorts
// single bytes, and both the decoder and the terminal check take the sequence length from its
// result. The two terminal functions share ShownCharacterLength, so they agree on which characters
// pass unchanged. All splitting runs through StringSplitString, which PathSplit applies first to
// the path and then to its last piece.
bool PathExists(const char* path)
{
    // F_OK asks only whether the path exists, so a folder counts too and nothing is said about
    // read access.
    return path != nullptr && access(path, F_OK) == 0;
}

int Utf8ByteClass(uint8_t byte)
{
    if ((byte & 0x80) == 0x00) return 1;
    if ((byte & 0xC0) == 0x80) return 6;
    // For a lead byte the class is also the sequence length: 0xC3 & 0xE0 is 0xC0, so it opens two
    // bytes.
    if ((byte & 0xE0) == 0xC0) return 2;
    if ((byte & 0xF0) == 0xE0) return 3;
    if ((byte & 0xF8) == 0xF0) return 4;
    return 7;
}

uint32_t Utf8DecodeChar(const char* text, int& length)
{
    length = 1;
    auto first = static_cast<uint8_t>(text[0]);
    int byteClass = Utf8ByteClass(first);
    if (byteClass == 6 || byteClass == 7) {
        DebugLog("UTF8 Decode Error. Start Byte is type %d", byteClass);
        return 0;
    }
    if (byteClass == 1)
        return first;
    int shift = 6 * (byteClass - 1);
    // The lead byte keeps 7 - byteClass payload bits, placed above six for each byte to come. E2
    // 82 AC: 2 << 12, then 2 << 6, then 0x2C, giving 0x20AC.
    uint32_t value = static_cast<uint32_t>(first & ((1u << (7 - byteClass)) - 1)) << shift;
    for (int i = 1; i < byteClass; ++i) {
        auto byte = static_cast<uint8_t>(text[i]);
        // Stopping here keeps the loop from reading past the terminator.
        if (byte == 0) {
            DebugLog("UTF8 Decode Error. Premature End of string reached!");
            return 0;
        }
        if (Utf8ByteClass(byte) != 6) {
            DebugLog("UTF8 Decode Error. MultiByte Continuation Byte missing!");
            return 0;
        }
        shift -= 6;
        value |= static_cast<uint32_t>(byte & 0x3F) << shift;
        // Raised only after a valid byte, so after an error the caller can resume at the byte that
        // broke the sequence.
        length = i + 1;
    }
    return value;
}

namespace {
// The length of the character at the start of text when it is one a
// terminal shows as a character (printable ASCII, or a well-formed UTF-8
// sequence of a code point that is neither a control nor a direction
// mark), else 0.
size_t ShownCharacterLength(std::string_view text)
{
    // Needs a non-empty text; both callers loop only while at is below the size.
    const auto first = static_cast<uint8_t>(text[0]);
    if (first < 0x80)
        return first >= 0x20 && first != 0x7F ? 1 : 0;
    const int length = Utf8ByteClass(first);
    // A view has no terminator to stop at, so the whole sequence must fit before its bytes are
    // read.
    if (length < 2 || length > 4 || text.size() < static_cast<size_t>(length))
        return 0;
    uint32_t value = first & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<uint8_t>(text[static_cast<size_t>(i)]);
        if (Utf8ByteClass(byte) != 6)
            return 0;
        value = value << 6 | (byte & 0x3Fu);
    }
    // Smallest code point that needs each length, indexed by length: C0 80 decodes to 0, below
    // 0x80, and is refused.
    constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = value < kShortest[length];
    const bool control = value <= 0x9F;                        // the C1 controls
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    const bool direction = (value >= 0x200E && value <= 0x200F) || (value >= 0x202A && value <= 0x202E)
                           || (value >= 0x2066 && value <= 0x2069);
    const bool separator = value == 0x2028 || value == 0x2029;  // line breaks of their own
    if (overlong || control || surrogate || direction || separator || value > 0x10FFFF)
        return 0;
    return static_cast<size_t>(length);
}
} // namespace

bool TextIsTerminalSafe(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = ShownCharacterLength(text.substr(at));
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

std::string TextEscapeForTerminal(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = ShownCharacterLength(text.substr(at));
        if (length > 0) {
            shown.append(text.substr(at, length));
            at += length;
            continue;
        }
        // One byte at a time: the bytes after a bad one are looked at again,
        // so a broken sequence cannot take a good character along.
        char escaped[5];
        // Four characters and the NUL fill the buffer exactly. E2 82 41 comes out as \xE2\x82A.
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<uint8_t>(text[at]));
        shown += escaped;
        ++at;
    }
    return shown;
}

void StringReplaceAll(std::string& text, std::string_view find, std::string_view replacement)
{
    if (find.empty())
        return;
    std::string result;
    size_t start = 0;
    // The search runs on the untouched original, so find and replacement may even point into text.
    // Replacing "a" by "aa" in "aba" gives "aabaa" and ends.
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, start)) {
        result.append(text, start, at - start);
        result.append(replacement);
        start = at + find.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

char* StringTokenize(char** cursor, const char* delimiters)
{
    if (cursor == nullptr || *cursor == nullptr)
        return nullptr;
    char* token = *cursor;
    // Adjacent delimiters give empty tokens, and "a," gives "a" and then "", unlike StringSplit,
    // which drops the trailing piece.
    char* end = token + std::strcspn(token, delimiters);
    if (*end == '\0') {
        *cursor = nullptr;
    } else {
        *end = '\0';
        *cursor = end + 1;
    }
    return token;
}

void StringSplitString(StringList& list, std::string_view text, char separator)
{
    // Cleared before text is read, so text must not point into list's own strings.
    list.clear();
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            list.emplace_back(text.substr(start, i - start));
            start = i + 1;
        } else if (i + 1 == text.size()) {
            // Reached only when the last character is no separator: "a,,b," gives "a", "", "b".
            list.emplace_back(text.substr(start));
        }
    }
}

void StringSplit(StringList& list, const char* text, char separator)
{
    StringSplitString(list, text != nullptr ? std::string_view(text) : std::string_view(), separator);
}

int StringListGetCount(const StringList& list)
{
    return static_cast<int>(list.size());
}

const char* StringListGetAt(const StringList& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    // The pointer belongs to the list and holds only until that string or the list changes.
    return list[static_cast<size_t>(index)].c_str();
}

bool PathSplit(std::string_view path, std::string* folder, std::string* name, std::string* extension)
{
    StringList pieces;
    StringSplitString(pieces, path, '/');
    if (pieces.empty())
        return false;
    StringList parts;
    StringSplitString(parts, pieces.back(), '.');
    // Both failure returns come before any output is written, so the caller's strings keep their
    // old values.
    if (parts.size() < 2)
        return false;
    if (folder != nullptr) {
        folder->clear();
        // A leading "/" yields an empty first piece, which puts the slash back at the front of
        // folder.
        for (size_t i = 0; i + 1 < pieces.size(); ++i) {
            folder->append(pieces[i]);
            folder->push_back('/');
        }
    }
    if (name != nullptr)
        *name = parts[0];
    if (extension != nullptr)
        *extension = parts[1];
    return true;
}
