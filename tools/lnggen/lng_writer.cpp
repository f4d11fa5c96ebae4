// Language file writer. Sections: escape and character tables; encoding;
// decoding; source parsing; file layout.
#include "tools/lnggen/lng_writer.h"

#include <cstdio>

#include "core/byte_order.h"

namespace lng {

// ---- Escape and character tables -------------------------------------------

const std::vector<EscapeCode>& EscapeCodes()
{
    // Drawing controls whose use is the drawing code's own keep a neutral
    // CTRLn name; the bytes after them are written as given.
    struct Named {
        const char* name;
        uint8_t code;
    };
    // FindEscapeByName and FindEscapeByCode both take the first match, so each name and each code
    // must appear here once. A code left out, such as 131, cannot be written as an escape.
    // DecodeText then tries it as a character and fails if it has no UTF-8 form.
    static constexpr Named kNamed[] = {
        {"MOVE_X", 1},      {"CTRL2", 2},       {"CTRL3", 3},       {"CTRL4", 4},
        {"NEWLINE", 5},     {"CTRL6", 6},       {"FONT2", 7},       {"FONT3", 8},
        {"FONT1", 9},       {"FONT0", 10},      {"CTRL11", 11},     {"CTRL12", 12},
        {"CTRL13", 13},     {"CTRL14", 14},     {"CTRL15", 15},     {"CTRL16", 16},
        {"CTRL17", 17},     {"CTRL18", 18},     {"CTRL19", 19},     {"CTRL20", 20},
        {"CTRL21", 21},     {"CTRL22", 22},     {"INLINE_SPRITE", 23},
        {"CTRL24", 24},     {"CTRL25", 25},     {"CTRL26", 26},     {"CTRL27", 27},
        {"CTRL28", 28},     {"CTRL29", 29},     {"CTRL30", 30},     {"CTRL31", 31},
        {"UINT32", 124},    {"COMMA2DP32", 125}, {"COMMA16", 126},   {"UINT16", 127},
        {"CURRENCY2DP", 128}, {"CURRENCY", 129},  {"STRINGID", 130},  {"MONTHYEAR", 133},
        {"MONTH", 134},     {"VELOCITY", 135},  {"POP16", 136},     {"PUSH16", 137},
        {"LENGTH", 140},    {"POP32", 141},
        {"BLACK", 142},     {"GREY", 143},      {"WHITE", 144},     {"RED", 145},
        {"GREEN", 146},     {"YELLOW", 147},    {"TOPAZ", 148},     {"CELADON", 149},
        {"BABYBLUE", 150},  {"LAVENDER", 151},  {"PALEGOLD", 152},  {"LIGHTPINK", 153},
        {"AQUA", 154},      {"SIENNA", 155},
    };
    // The bytes after each code are the core's own count.
    static const std::vector<EscapeCode> codes = [] {
        std::vector<EscapeCode> list;
        for (const Named& named : kNamed)
            list.push_back({named.name, named.code, static_cast<uint8_t>(TextControlArgumentBytes(named.code))});
        return list;
    }();
    return codes;
}

const std::vector<EncodedChar>& EncodedChars()
{
    // The game's table, so that a file never holds a letter the game cannot show.
    static const std::vector<EncodedChar> chars = [] {
        std::vector<EncodedChar> list;
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not
        // end. Codes for which TextCodeToUtf8 gives null are left out, so the list can have gaps.
        for (int code = 128; code < 256; ++code)
            if (const char* utf8 = TextCodeToUtf8(static_cast<uint8_t>(code)))
                list.push_back({utf8, static_cast<uint8_t>(code)});
        return list;
    }();
    return chars;
}

namespace {

const EscapeCode* FindEscapeByName(std::string_view name)
{
    for (const EscapeCode& escape : EscapeCodes())
        if (name == escape.name)
            return &escape;
    return nullptr;
}

// Null here is not an error in itself: DecodeText goes on to look the byte up as a character.
const EscapeCode* FindEscapeByCode(uint8_t code)
{
    for (const EscapeCode& escape : EscapeCodes())
        if (escape.code == code)
            return &escape;
    return nullptr;
}

// Printable ASCII that stands for itself in both encodings. "{" opens an
// escape, and 124-127 are format codes in the 8-bit encoding.
bool IsPlainAscii(unsigned char c)
{
    return c >= 32 && c <= 122;
}

// "U+00E5" style name of the UTF-8 character at the start of text, for messages.
std::string DescribeCharacter(std::string_view text)
{
    // The text must hold at least one byte. EncodeText passes the rest of its source from the
    // failing character on, so this reads only the first character and ignores what follows.
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    char buffer[32];
    if (lead < 0x80) {
        std::snprintf(buffer, sizeof buffer, "'%c' (%u)", lead >= 32 && lead < 127 ? lead : '?', lead);
        return buffer;
    }
    size_t length = 0;
    uint32_t codePoint = 0;
    // The lead byte gives the length and the top bits of the code point. C0, C1 and anything above
    // F4 cannot start a UTF-8 character, so the length stays 0 and the byte is reported as not
    // UTF-8.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    }
    bool valid = length != 0 && text.size() >= length;
    // Each following byte must have the form 10xxxxxx and adds six bits. For C3 A5 the lead leaves
    // 3, and 3 << 6 | 0x25 is 0xE5, printed as U+00E5.
    for (size_t i = 1; valid && i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[i]);
        valid = (next & 0xC0) == 0x80;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (valid)
        std::snprintf(buffer, sizeof buffer, "U+%04X", codePoint);
    else
        std::snprintf(buffer, sizeof buffer, "byte 0x%02X (not UTF-8)", lead);
    return buffer;
}

// Decimal number of at most 10 digits; false for anything else.
bool ParseNumber(std::string_view text, uint64_t& value)
{
    // Ten digits are enough for 4294967295, and the largest ten-digit number, 9999999999, still
    // fits 64 bits, so the sum below cannot overflow. Callers check the range they need. Signs and
    // blanks are refused, while leading zeros pass, so "007" is 7.
    if (text.empty() || text.size() > 10)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return true;
}

// Writes the bytes that follow an escape's code. The texts are read as
// zero-terminated strings, so no such byte may be 0.
bool EncodeEscapeArguments(const EscapeCode& escape, std::string_view arguments, std::string& encoded,
                           std::string& error)
{
    const std::string name = escape.name;
    // EncodeText has already refused a colon with nothing after it, so empty arguments mean here
    // that the escape was written without a colon.
    if (escape.textBytes == 0) {
        if (!arguments.empty()) {
            error = "escape {" + name + "} takes no value";
            return false;
        }
        encoded.push_back(static_cast<char>(escape.code));
        return true;
    }
    std::vector<uint64_t> values;
    size_t start = 0;
    // Splits at commas and keeps empty pieces, which ParseNumber then refuses. "3,7" gives 3 and
    // 7, while "3," fails on the empty piece after the comma.
    while (true) {
        const size_t comma = arguments.find(',', start);
        const std::string_view piece = arguments.substr(start, comma == std::string_view::npos ? comma : comma - start);
        uint64_t value = 0;
        if (!ParseNumber(piece, value)) {
            error = "escape {" + name + "} needs decimal values, got \"" + std::string(arguments) + "\"";
            return false;
        }
        values.push_back(value);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    std::vector<uint8_t> bytes;
    // A four-byte code takes one number, stored lowest byte first. The other codes take one number
    // for each byte, so {NAME:a,b} has its two bytes in the order written.
    if (escape.textBytes == 4) {
        if (values.size() != 1 || values[0] > 0xFFFFFFFFu) {
            error = "escape {" + name + "} needs one value from 0 to 4294967295";
            return false;
        }
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(values[0] >> shift));
    } else {
        if (values.size() != escape.textBytes) {
            error = "escape {" + name + "} needs " + std::to_string(escape.textBytes) + " value(s) from 1 to 255";
            return false;
        }
        for (uint64_t value : values) {
            if (value > 255) {
                error = "escape {" + name + "} value " + std::to_string(value) + " is above 255";
                return false;
            }
            bytes.push_back(static_cast<uint8_t>(value));
        }
    }
    // This matters most for four-byte values, where all four bytes must be non-zero. 258 is stored
    // as 2, 1, 0, 0 and is refused; the smallest value that passes is 16843009, stored as 1, 1, 1,
    // 1.
    for (uint8_t byte : bytes) {
        if (byte == 0) {
            error = "escape {" + name + ":" + std::string(arguments) + "} would put a zero byte into the text";
            return false;
        }
    }
    // The code and its bytes are appended only after every check has passed, so a refused escape
    // adds nothing to the text.
    encoded.push_back(static_cast<char>(escape.code));
    encoded.append(bytes.begin(), bytes.end());
    return true;
}

} // namespace

// ---- Encoding -------------------------------------------------------------

bool EncodeText(std::string_view source, std::string& encoded, std::string& error)
{
    // The output is cleared first and then grows as the source is read. After a failure it holds
    // the part encoded before the error, so callers must go by the return value.
    encoded.clear();
    size_t i = 0;
    while (i < source.size()) {
        const unsigned char c = static_cast<unsigned char>(source[i]);
        if (c == '{') {
            // The first closing brace ends the escape, so a body cannot contain one. The column in
            // the message counts bytes from 1 within the text, not within the source line.
            const size_t close = source.find('}', i + 1);
            if (close == std::string_view::npos) {
                error = "escape at column " + std::to_string(i + 1) + " is not closed with '}'";
                return false;
            }
            const std::string_view body = source.substr(i + 1, close - i - 1);
            // Without a colon, find returns npos and the substr below takes the whole body as the
            // name. {MOVE_X:5} splits into MOVE_X and 5.
            const size_t colon = body.find(':');
            const std::string_view name = body.substr(0, colon);
            const EscapeCode* escape = FindEscapeByName(name);
            if (escape == nullptr) {
                error = "unknown escape {" + std::string(body) + "}";
                return false;
            }
            const std::string_view arguments = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
            // {NEWLINE:} is refused here. Otherwise its empty arguments would look the same as
            // those of {NEWLINE} and pass.
            if (colon != std::string_view::npos && arguments.empty()) {
                error = "escape {" + std::string(body) + "} has an empty value";
                return false;
            }
            if (escape->textBytes != 0 && colon == std::string_view::npos) {
                error = "escape {" + std::string(name) + "} needs a value, as in {" + std::string(name) + ":1}";
                return false;
            }
            if (!EncodeEscapeArguments(*escape, arguments, encoded, error))
                return false;
            i = close + 1;
        } else if (IsPlainAscii(c)) {
            encoded.push_back(static_cast<char>(c));
            ++i;
        } else if (c < 0x80) {
            error = "character " + DescribeCharacter(source.substr(i)) +
                    " has no 8-bit form (use an escape such as {NEWLINE}, or avoid | } ~ and control characters)";
            return false;
        } else {
            // A character from the table can be several UTF-8 bytes long but becomes one byte. The
            // position therefore moves on by the length of the matched UTF-8 form, so the next
            // pass starts at the next character. If two codes shared a form, the lower one would
            // be chosen.
            const EncodedChar* match = nullptr;
            for (const EncodedChar& entry : EncodedChars()) {
                if (source.substr(i).starts_with(entry.utf8)) {
                    match = &entry;
                    break;
                }
            }
            if (match == nullptr) {
                error = "character " + DescribeCharacter(source.substr(i)) + " has no 8-bit form";
                return false;
            }
            encoded.push_back(static_cast<char>(match->code));
            i += std::string_view(match->utf8).size();
        }
    }
    return true;
}

// ---- Decoding -------------------------------------------------------------

bool DecodeText(std::string_view encoded, std::string& source, std::string& error)
{
    source.clear();
    size_t i = 0;
    while (i < encoded.size()) {
        const uint8_t c = static_cast<uint8_t>(encoded[i]);
        if (IsPlainAscii(c)) {
            source.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // The quote code becomes an ordinary quotation mark. EncodeText writes that mark as plain
        // ASCII 34, so decoding and encoding again does not bring this code back.
        if (c == kTextCodeQuote) {
            source.push_back('"');
            ++i;
            continue;
        }
        // Escapes are looked up before characters because both tables can cover codes from 128 up.
        // A code found in both is written as its escape.
        if (const EscapeCode* escape = FindEscapeByCode(c)) {
            // The position is below the size here, so the subtraction cannot wrap. The check must
            // come before the argument bytes are read, since they could otherwise lie past the
            // end.
            if (encoded.size() - i - 1 < escape->textBytes) {
                error = "code " + std::to_string(c) + " at byte " + std::to_string(i) + " is cut short";
                return false;
            }
            source += "{";
            source += escape->name;
            // Mirrors EncodeEscapeArguments: four bytes join into one number, lowest first, so 1,
            // 2, 3, 4 becomes 67305985. One or two bytes are listed with commas, and a code
            // without bytes gets no colon.
            if (escape->textBytes == 4) {
                uint32_t value = 0;
                for (int k = 0; k < 4; ++k)
                    value |= static_cast<uint32_t>(static_cast<uint8_t>(encoded[i + 1 + k])) << (8 * k);
                source += ":" + std::to_string(value);
            } else {
                for (int k = 0; k < escape->textBytes; ++k)
                    source += (k == 0 ? ":" : ",") + std::to_string(static_cast<uint8_t>(encoded[i + 1 + k]));
            }
            source += "}";
            i += 1 + escape->textBytes;
            continue;
        }
        const char* utf8 = TextCodeToUtf8(c);
        if (utf8 == nullptr) {
            error = "byte " + std::to_string(c) + " at " + std::to_string(i) + " has no source form";
            return false;
        }
        source += utf8;
        ++i;
    }
    return true;
}

// ---- Source parsing -------------------------------------------------------

namespace {

// Calls visit(lineNumber, line) for every line that is neither empty nor a
// comment; a trailing carriage return is dropped. Stops at the first false.
template <typename Visit>
bool ForEachSourceLine(std::string_view content, Visit visit)
{
    int lineNumber = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        // A last line without a newline still counts. The start then moves past the end of the
        // content and stops the loop, and a newline at the very end adds no extra line.
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        // Counted before any line is skipped, so the numbers match those an editor shows. A line
        // of blanks is not empty and does reach visit.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (!visit(lineNumber, line))
            return false;
    }
    return true;
}

std::string Where(std::string_view fileName, int lineNumber)
{
    return std::string(fileName) + ":" + std::to_string(lineNumber) + ": ";
}

} // namespace

bool ParseTextSource(std::string_view content, std::string_view fileName, std::vector<std::string>& texts,
                     std::string& error)
{
    // Sized in full before parsing, so texts[id] exists for every id that passes the range check.
    // In lineOfId, 0 means not seen yet, which works because line numbers start at 1.
    texts.assign(kTextCount, std::string());
    std::vector<int> lineOfId(kTextCount, 0);
    int expected = 0;
    const bool ok = ForEachSourceLine(content, [&](int lineNumber, std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            error = Where(fileName, lineNumber) + "expected \"id<TAB>text\"";
            return false;
        }
        uint64_t id = 0;
        if (!ParseNumber(line.substr(0, tab), id)) {
            error = Where(fileName, lineNumber) + "\"" + std::string(line.substr(0, tab)) + "\" is not a text id";
            return false;
        }
        if (id >= static_cast<uint64_t>(kTextCount)) {
            error = Where(fileName, lineNumber) + "text id " + std::to_string(id) + " is out of range (0-" +
                    std::to_string(kTextCount - 1) + ")";
            return false;
        }
        // Tested before the order, because a repeated id is also out of order. For ids 0, 1, 1
        // this names the line of the first 1 instead of reporting that 2 was expected.
        if (lineOfId[id] != 0) {
            error = Where(fileName, lineNumber) + "duplicate text id " + std::to_string(id) + " (first on line " +
                    std::to_string(lineOfId[id]) + ")";
            return false;
        }
        if (static_cast<int>(id) != expected) {
            error = Where(fileName, lineNumber) + "text id " + std::to_string(id) + " out of order: expected " +
                    std::to_string(expected);
            return false;
        }
        lineOfId[id] = lineNumber;
        ++expected;
        std::string message;
        // Only the first tab separates the id from the text. A further tab would be a control
        // character, which EncodeText refuses. Nothing after the tab is accepted as an empty text.
        if (!EncodeText(line.substr(tab + 1), texts[id], message)) {
            error = Where(fileName, lineNumber) + "text " + std::to_string(id) + ": " + message;
            return false;
        }
        return true;
    });
    if (!ok)
        return false;
    // Ids are accepted only in order, so whatever is missing must be the tail. If the last line
    // was id 9, expected is 10 and the message runs from 10 to the last id.
    if (expected != kTextCount) {
        error = std::string(fileName) + ": text ids " + std::to_string(expected) + " to " +
                std::to_string(kTextCount - 1) + " are missing";
        return false;
    }
    return true;
}

bool ParseNameSource(std::string_view content, std::string_view fileName, std::vector<std::string>& names,
                     std::string& error)
{
    names.clear();
    // Runs parallel to names and holds the source line of each one, for the duplicate message.
    std::vector<int> lines;
    const bool ok = ForEachSourceLine(content, [&](int lineNumber, std::string_view line) {
        if (line.find('{') != std::string_view::npos) {
            error = Where(fileName, lineNumber) + "first names are plain text, without escapes";
            return false;
        }
        // ForEachSourceLine passes no empty lines, so front and back can be read here.
        if (line.front() == ' ' || line.back() == ' ') {
            error = Where(fileName, lineNumber) + "first name has a leading or trailing blank";
            return false;
        }
        std::string encoded;
        std::string message;
        if (!EncodeText(line, encoded, message)) {
            error = Where(fileName, lineNumber) + message;
            return false;
        }
        // The limit applies to the encoded form, so an accented letter of two UTF-8 bytes counts
        // as one.
        if (encoded.size() > kFirstNameMaxLength) {
            error = Where(fileName, lineNumber) + "first name is longer than " + std::to_string(kFirstNameMaxLength) +
                    " characters";
            return false;
        }
        for (size_t k = 0; k < names.size(); ++k) {
            if (names[k] == encoded) {
                error = Where(fileName, lineNumber) + "duplicate first name (first on line " +
                        std::to_string(lines[k]) + ")";
                return false;
            }
        }
        // Checked before the name is added, so the list cannot grow past the pool size and the
        // message names the first line too many.
        if (names.size() == kFirstNameCount) {
            error = Where(fileName, lineNumber) + "more than " + std::to_string(kFirstNameCount) + " first names";
            return false;
        }
        names.push_back(encoded);
        lines.push_back(lineNumber);
        return true;
    });
    if (!ok)
        return false;
    if (names.size() != kFirstNameCount) {
        error = std::string(fileName) + ": " + std::to_string(names.size()) + " first names, expected " +
                std::to_string(kFirstNameCount);
        return false;
    }
    return true;
}

// ---- File layout ----------------------------------------------------------

bool BuildLanguageFile(const std::vector<std::string>& texts, const std::vector<std::string>& names,
                       std::vector<uint8_t>& file, std::string& error)
{
    if (texts.size() != static_cast<size_t>(kTextCount) || names.size() != static_cast<size_t>(kFirstNameCount)) {
        error = "a language file needs " + std::to_string(kTextCount) + " texts and " +
                std::to_string(kFirstNameCount) + " first names";
        return false;
    }
    // The header and index are laid down as zeros first and filled in by position, while the texts
    // are appended behind them.
    file.assign(kLanguageTextAreaOffset, 0);
    StoreLe32(file.data() + 4, static_cast<uint32_t>(kTextCount));
    // Each offset is taken before its text is appended and counts from the start of the text area.
    // If the first two texts are "AB" and empty, the offsets begin 0, 3, 4, as each text adds its
    // length and a zero. The address is taken from file.data() anew on each pass because appending
    // can move the buffer.
    for (int id = 0; id < kTextCount; ++id) {
        // The two attribute bytes and two reserved bytes stay 0.
        StoreLe32(file.data() + kLanguageIndexOffset + id * kIndexEntrySize,
                  static_cast<uint32_t>(file.size() - kLanguageTextAreaOffset));
        file.insert(file.end(), texts[id].begin(), texts[id].end());
        file.push_back(0);
    }
    // The names get no index entries, so they can be found only by reading on from the last text,
    // in order.
    for (const std::string& name : names) {
        file.insert(file.end(), name.begin(), name.end());
        file.push_back(0);
    }
    // The total length is written last because it is known only once the names are in.
    StoreLe32(file.data(), static_cast<uint32_t>(file.size()));
    return true;
}

} // namespace lng
