/*
 * Checks the conversion of UTF-8 text sources into the binary language file, from single strings
 * up to the finished bytes. The first tests encode and decode one text at a time, the next parse
 * sources of ids or names, and LngFile checks how parsed lists are laid out. The last tests read
 * the real sources: one compares a fresh build with the files in the data folder, the other looks
 * up the ids listed as used. Refusals are matched on part of their message, so rewording one in
 * the library can fail a test here. The tests share only the helpers below and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/lnggen/lng_writer.h"

namespace {

const std::string kTextDir = std::string(QUARNBY_TEST_FIXTURES) + "/../data/text/";

// Binary mode keeps line ends and zero bytes as they are, which the byte comparison of built files
// needs. A file that can't be opened reads as an empty string, which the parsers then refuse as
// missing ids or names.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes ints because codes above 127 don't fit a signed char inside braces; the cast keeps their
// bit pattern.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Reads a little-endian number: bytes 3, 0, 0, 0 give 3. The top byte is cast before its shift,
// since 128 or more shifted by 24 would not fit an int. There is no bounds check, so at + 3 must
// lie inside the file.
uint32_t U32At(const std::vector<uint8_t>& file, size_t at)
{
    return file[at] | file[at + 1] << 8 | file[at + 2] << 16 | static_cast<uint32_t>(file[at + 3]) << 24;
}

// A text source with every id, where the given ids carry the given texts.
std::string TextSource(const std::vector<std::pair<int, std::string>>& texts)
{
    std::ostringstream out;
    // Only the next pair is compared, so the pairs must come in ascending order of id: one out of
    // order would hold back itself and all after it. Id N lands on line N + 1, which the expected
    // line numbers rely on.
    size_t next = 0;
    for (int id = 0; id < lng::kTextCount; ++id) {
        out << id << '\t';
        if (next < texts.size() && texts[next].first == id)
            out << texts[next++].second;
        out << '\n';
    }
    return out.str();
}

// The number makes each name distinct, as the name parser refuses duplicates.
std::string NameSource(int count)
{
    std::string source;
    for (int i = 0; i < count; ++i)
        source += "Name" + std::to_string(i) + "\n";
    return source;
}

} // namespace

TEST(LngEncode, ConvertsTextsAndEscapes)
{
    struct Case { const char* source; std::string encoded; };
    // An escape becomes its code byte, followed by its values: {MOVE_X:12} gives 1, 12. The sprite
    // number is one 32-bit value stored low byte first: 16909060 is 0x01020304, so 4, 3, 2, 1.
    // Accented letters shrink from two UTF-8 bytes to one.
    const Case cases[] = {
        {"Too high!", "Too high!"},
        {"", ""},
        {"{STRINGID} - Closed", Bytes({130}) + " - Closed"},
        {"Cost: {CURRENCY2DP}{NEWLINE}{COMMA16} guests", "Cost: " + Bytes({128, 5, 126}) + " guests"},
        {"{POP16}{PUSH16}{POP32}{MONTHYEAR}{MONTH}{VELOCITY}{LENGTH}", Bytes({136, 137, 141, 133, 134, 135, 140})},
        {"{BLACK}{GREY}{SIENNA}", Bytes({142, 143, 155})},
        {"{MOVE_X:12}x", Bytes({1, 12}) + "x"},
        {"{CTRL17:1,255}", Bytes({17, 1, 255})},
        {"{INLINE_SPRITE:16909060}", Bytes({23, 4, 3, 2, 1})},
        {"Ñandú", Bytes({209, 'a', 'n', 'd', 250})},
        {"£ € ©", Bytes({163, ' ', 181, ' ', 169})},
        {"\"quoted\"", "\"quoted\""},
    };
    for (const Case& c : cases) {
        std::string encoded;
        std::string error;
        EXPECT_TRUE(lng::EncodeText(c.source, encoded, error)) << c.source << ": " << error;
        EXPECT_EQ(encoded, c.encoded) << c.source;
    }
}

TEST(LngEncode, RefusesWhatHasNoEightBitForm)
{
    struct Case { const char* source; const char* message; };
    // A zero byte ends a text in the file, so no value may produce one: 5504 is 0x1580, whose
    // upper two bytes are zero. Some printable ASCII is refused because its byte is an escape
    // code, as '~' is 126, the code of {COMMA16}. The dash literal is split so that the "da" after
    // it isn't read as more hex digits.
    const Case cases[] = {
        {"{FOO}", "unknown escape {FOO}"},
        {"{stringid}", "unknown escape {stringid}"},
        {"{STRINGID", "not closed"},
        {"{STRINGID:3}", "takes no value"},
        {"{MOVE_X}", "needs a value"},
        {"{MOVE_X:}", "empty value"},
        {"{MOVE_X:256}", "above 255"},
        {"{MOVE_X:0}", "zero byte"},
        {"{MOVE_X:1,2}", "needs 1 value"},
        {"{MOVE_X:-1}", "decimal values"},
        {"{CTRL17:1}", "needs 2 value"},
        {"{INLINE_SPRITE:5504}", "zero byte"},
        {"{INLINE_SPRITE:4294967296}", "from 0 to 4294967295"},
        {"a|b", "'|' (124)"},
        {"a}b", "'}' (125)"},
        {"a~b", "'~' (126)"},
        {"tab\there", "(9)"},
        {"Åsa", "U+00C5"},
        {"en\xE2\x80\x94" "dash", "U+2014"},
        {"bad \xFF byte", "not UTF-8"},
    };
    for (const Case& c : cases) {
        std::string encoded;
        std::string error;
        EXPECT_FALSE(lng::EncodeText(c.source, encoded, error)) << c.source;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.source << " gave: " << error;
    }
}

TEST(LngEncode, EveryEscapeAndCharacterRoundTrips)
{
    // Shared by both loops, so a byte that stood for an escape and a character alike would fail
    // too.
    std::set<int> codes;
    for (const lng::EscapeCode& escape : lng::EscapeCodes()) {
        EXPECT_TRUE(codes.insert(escape.code).second) << "code " << int(escape.code) << " named twice";
        std::string source = std::string("{") + escape.name;
        // A four-byte value is written as one number, here one with no zero byte in it. Otherwise
        // each byte has its own value: two give ":7,9", none leaves the bare name.
        if (escape.textBytes == 4)
            source += ":16909060";
        for (int k = 0; k < escape.textBytes && escape.textBytes != 4; ++k)
            source += k == 0 ? ":7" : ",9";
        source += "}";
        std::string encoded, decoded, error;
        ASSERT_TRUE(lng::EncodeText(source, encoded, error)) << source << ": " << error;
        EXPECT_EQ(static_cast<uint8_t>(encoded[0]), escape.code);
        EXPECT_EQ(encoded.size(), 1u + escape.textBytes);
        ASSERT_TRUE(lng::DecodeText(encoded, decoded, error)) << source << ": " << error;
        EXPECT_EQ(decoded, source);
    }
    EXPECT_EQ(lng::EncodedChars().size(), 50u);
    for (const lng::EncodedChar& c : lng::EncodedChars()) {
        EXPECT_TRUE(codes.insert(c.code).second) << c.utf8;
        std::string encoded, decoded, error;
        ASSERT_TRUE(lng::EncodeText(c.utf8, encoded, error)) << c.utf8;
        EXPECT_EQ(encoded, std::string(1, static_cast<char>(c.code)));
        ASSERT_TRUE(lng::DecodeText(encoded, decoded, error));
        EXPECT_EQ(decoded, c.utf8);
    }
}

TEST(LngEncode, AccentedNamesConvertAndComeBack)
{
    for (const char* name : {"Ñandú", "Zoé", "Björn", "Iñigo", "Gonçalo", "Jürgen", "Noël", "Mônica", "Ömer", "Thérèse"}) {
        std::string encoded, decoded, error;
        ASSERT_TRUE(lng::EncodeText(name, encoded, error)) << name << ": " << error;
        // strlen counts UTF-8 bytes: "Zoé" is 4 there and 3 once encoded.
        EXPECT_LT(encoded.size(), std::strlen(name)) << name; // each accented letter is one byte
        for (char c : encoded)
            EXPECT_NE(c, '\0');
        ASSERT_TRUE(lng::DecodeText(encoded, decoded, error)) << name;
        EXPECT_EQ(decoded, name);
    }
    std::string decoded, error;
    // Byte 180 decodes to a plain quote, but a quote encodes to itself, so this byte does not
    // survive a round trip.
    EXPECT_TRUE(lng::DecodeText(Bytes({180, 'x', 180}), decoded, error));
    EXPECT_EQ(decoded, "\"x\"");
    EXPECT_FALSE(lng::DecodeText(Bytes({131}), decoded, error)); // prints nothing: no source form
    EXPECT_FALSE(lng::DecodeText(Bytes({1}), decoded, error));   // cut short
}

TEST(LngSource, ReadsEveryIdInOrder)
{
    // The comment ends in CR LF and a blank line follows: neither counts as a text. Id 1 has a tab
    // and nothing after it, which is a valid empty text.
    const std::string source = "# a comment\r\n\n" + TextSource({{0, "Zero"}, {2, "{RED}Two"}, {3492, "Last"}});
    std::vector<std::string> texts;
    std::string error;
    ASSERT_TRUE(lng::ParseTextSource(source, "t.txt", texts, error)) << error;
    ASSERT_EQ(texts.size(), static_cast<size_t>(lng::kTextCount));
    EXPECT_EQ(texts[0], "Zero");
    EXPECT_EQ(texts[1], "");
    EXPECT_EQ(texts[2], Bytes({145}) + "Two");
    EXPECT_EQ(texts[3492], "Last");
}

TEST(LngSource, RefusesMalformedLines)
{
    const std::string full = TextSource({});
    struct Case { std::string source; const char* message; };
    const Case cases[] = {
        {"0\tA\n1\tB\n1\tC\n", "t.txt:3: duplicate text id 1 (first on line 2)"},
        {"0\tA\n2\tB\n", "t.txt:2: text id 2 out of order: expected 1"},
        {"1\tA\n0\tB\n", "t.txt:1: text id 1 out of order: expected 0"},
        {full + "3493\tX\n", "t.txt:3494: text id 3493 is out of range (0-3492)"},
        {"0 A\n", "t.txt:1: expected \"id<TAB>text\""},
        {"x\tA\n", "t.txt:1: \"x\" is not a text id"},
        {"-1\tA\n", "\"-1\" is not a text id"},
        {"0\tA\n1\t{BOGUS}\n", "t.txt:2: text 1: unknown escape {BOGUS}"},
        {"0\tA\n1\tB\n", "t.txt: text ids 2 to 3492 are missing"},
        {"", "text ids 0 to 3492 are missing"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> texts;
        std::string error;
        EXPECT_FALSE(lng::ParseTextSource(c.source, "t.txt", texts, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << "expected: " << c.message << "\n   got: " << error;
    }
}

TEST(LngSource, FirstNamesNeedExactlyTheWholePool)
{
    std::vector<std::string> names;
    std::string error;
    ASSERT_TRUE(lng::ParseNameSource("# pool\n" + NameSource(1024), "n.txt", names, error)) << error;
    EXPECT_EQ(names.size(), 1024u);
    EXPECT_EQ(names[5], "Name5");

    struct Case { std::string source; const char* message; };
    // One name too many is refused at its own line, one too few only at the end. The short lists
    // are far below 1024 names too, but their faulty line must be reported first.
    // "Bartholomew-Alexander" has 21 letters and signs, one over the limit.
    const Case cases[] = {
        {NameSource(1023), "1023 first names, expected 1024"},
        {NameSource(1025), "n.txt:1025: more than 1024 first names"},
        {"Ann\nBob\nAnn\n", "n.txt:3: duplicate first name (first on line 1)"},
        {"Bartholomew-Alexander\n", "longer than 20"},
        {"{RED}Ann\n", "without escapes"},
        {"Ann \n", "leading or trailing blank"},
        {"Åsa\n", "U+00C5"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(lng::ParseNameSource(c.source, "n.txt", names, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << "expected: " << c.message << "\n   got: " << error;
    }
}

TEST(LngFile, HeaderIndexTextsThenNames)
{
    // Texts not set here stay empty but still take an index entry and a terminator.
    std::vector<std::string> texts(lng::kTextCount);
    texts[0] = "A";
    texts[2] = "Hi" + Bytes({126});
    texts[3492] = "End";
    std::vector<std::string> names(lng::kFirstNameCount, "Al");
    names[1] = "Zo\xE9"; // already in the 8-bit encoding

    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(lng::BuildLanguageFile(texts, names, file, error)) << error;

    // 3,493 texts of 0 bytes but four, each with its terminator, then 1,024 names.
    const size_t textBytes = 3493 + 1 + 3 + 3;
    const size_t nameBytes = 1023 * 3 + 4;
    // The texts start at 27952: a header of 8 bytes (file size, text count), then 3,493 index
    // entries of 8 bytes each.
    ASSERT_EQ(file.size(), 27952 + textBytes + nameBytes);
    EXPECT_EQ(U32At(file, 0), file.size());
    EXPECT_EQ(U32At(file, 4), 3493u);
    // Offsets count from the first text, not from the start of the file. "A" takes 2 bytes, the
    // empty text 1 and "Hi" with its code 4, so the next ones start at 2, 3 and 7.
    const uint32_t expectedOffsets[] = {0, 2, 3, 7, 8};
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(U32At(file, 8 + 8 * id), expectedOffsets[id]) << id;
        EXPECT_EQ(U32At(file, 12 + 8 * id), 0u) << "attribute and reserved bytes of " << id;
    }
    const uint32_t last = U32At(file, 8 + 8 * 3492);
    EXPECT_EQ(last, 3496u); // "A", "", "Hi~" and 3,489 empty texts before it
    // Comparing 4 bytes takes in the terminator as well.
    EXPECT_EQ(std::memcmp(&file[27952 + last], "End", 4), 0);
    EXPECT_EQ(std::memcmp(&file[27952 + 3], "Hi\x7E", 4), 0);
    const size_t namesStart = 27952 + last + 4;
    // The names follow the last text directly, with no index. The 10 bytes are "Al" and "Zo\xE9"
    // with their terminators, then the third name with the literal's own closing zero.
    EXPECT_EQ(std::memcmp(&file[namesStart], "Al\0Zo\xE9\0Al", 10), 0);
    EXPECT_EQ(file.back(), 0);

    std::vector<uint8_t> again;
    ASSERT_TRUE(lng::BuildLanguageFile(texts, names, again, error));
    EXPECT_EQ(again, file);

    names.pop_back();
    EXPECT_FALSE(lng::BuildLanguageFile(texts, names, file, error));
    EXPECT_NE(error.find("1024 first names"), std::string::npos) << error;
}

TEST(LngGameTexts, SourcesBuildTheSameFileEveryTime)
{
    std::vector<std::string> texts, names;
    std::string error;
    ASSERT_TRUE(lng::ParseTextSource(ReadFile(kTextDir + "english.txt"), "english.txt", texts, error)) << error;
    ASSERT_TRUE(lng::ParseNameSource(ReadFile(kTextDir + "names.txt"), "names.txt", names, error)) << error;
    std::vector<uint8_t> first, second;
    ASSERT_TRUE(lng::BuildLanguageFile(texts, names, first, error));
    ASSERT_TRUE(lng::BuildLanguageFile(texts, names, second, error));
    EXPECT_EQ(first, second);

    // The build writes the same bytes for every language until one is translated.
    for (const LanguageName& language : kLanguageNames) {
        const std::string fileName = language.fileName;
        const std::string built = ReadFile(std::string(QUARNBY_DATA_DIR) + "/" + fileName);
        // The sizes are compared first, so memcmp can't read past the shorter buffer.
        EXPECT_TRUE(built.size() == first.size() && std::memcmp(built.data(), first.data(), first.size()) == 0)
            << fileName << " differs from the sources (is the build's data folder up to date?)";
    }
}

TEST(LngGameTexts, EveryUsedIdHasEnglish)
{
    std::vector<std::string> texts;
    std::string error;
    ASSERT_TRUE(lng::ParseTextSource(ReadFile(kTextDir + "english.txt"), "english.txt", texts, error)) << error;
    EXPECT_TRUE(texts[0].empty()) << "text 0 means no text";

    // Each entry is an id, a tab and its purpose; blank lines and those starting with '#' are
    // skipped.
    std::istringstream used(ReadFile(kTextDir + "ids_used.txt"));
    std::string line;
    std::set<int> ids;
    while (std::getline(used, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        ASSERT_GT(line.size(), tab + 1) << "no purpose: " << line;
        const int id = std::stoi(line.substr(0, tab));
        // The range must hold before the id indexes texts below, so this check ends the test when
        // it fails.
        ASSERT_TRUE(id >= 0 && id < lng::kTextCount) << line;
        EXPECT_TRUE(ids.insert(id).second) << "listed twice: " << id;
        EXPECT_FALSE(texts[id].empty()) << "no English for " << line;
    }
    // Without this, a missing or empty list would pass, as the loop would check nothing.
    EXPECT_GT(ids.size(), 600u);
}
