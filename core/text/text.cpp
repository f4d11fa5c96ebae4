// Language files, text ids, player-given and generated names, encodings.
//
//   1. Languages
//   2. The language file
//   3. Text ids
//   4. Player-given names
//   5. Encodings
#include "core/text/text.h"

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/DebugLog.h"
#include "core/base/file_system.h"
#include "core/base/game_command.h"
#include "core/byte_order.h"
#include "core/park_state.h"
#include "core/text/text_ids.h"

// ---- 1. Languages ------------------------------------------------------------------

namespace {

using MonthNames = const char* const[12];

// Month names in the 8-bit encoding (\xE4 ä, \xE7 ç, \xE9 or \351 é, \xFB û; octal
// where a hex escape would run into the letters after it).
constexpr MonthNames kMonthsEnglish = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr MonthNames kMonthsFrench = {"janvier", "f\xE9vrier", "mars",      "avril",   "mai",      "juin",
                                      "juillet", "ao\xFBt",    "septembre", "octobre", "novembre", "d\351cembre"};
constexpr MonthNames kMonthsGerman = {"Januar", "Februar", "M\xE4rz",    "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr MonthNames kMonthsSpanish = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                       "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr MonthNames kMonthsItalian = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                       "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
constexpr MonthNames kMonthsDutch = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                     "juli",    "augustus", "september", "oktober", "november", "december"};
constexpr MonthNames kMonthsSwedish = {"januari", "februari", "mars",      "april",   "maj",      "juni",
                                       "juli",    "augusti",  "september", "oktober", "november", "december"};
constexpr MonthNames kMonthsPortuguese = {"janeiro", "fevereiro", "mar\xE7o",  "abril",   "maio",     "junho",
                                          "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};

// The rest of each language, in the order of kLanguageNames.
struct LanguageRow {
    // A pointer to a whole table of twelve, so that two languages can share one, as English and
    // American do.
    const MonthNames* months;
    const char* yearWord;     // 8-bit (\351 é, \xF1 ñ, \xC5 the table's "å")
    const char* speedImperial;
    const char* speedMetric;
};

// A row is found by its position, not by the language number: Portuguese has number 13 but stands
// at position 8.
constexpr LanguageRow kLanguages[] = {
    {&kMonthsEnglish, "Year", "mph", "km/h"},          // English
    {&kMonthsEnglish, "Year", "mph", "km/h"},          // American
    {&kMonthsFrench, "Ann\351e", "miles/h", "km/h"},   // French
    {&kMonthsGerman, "Jahr", "mph", "km/h"},           // German
    {&kMonthsSpanish, "A\xF1o", "mph", "km/h"},        // Spanish
    {&kMonthsItalian, "Anno", "mph", "km/h"},          // Italian
    {&kMonthsDutch, "jaar", "mph", "kmu"},             // Dutch
    {&kMonthsSwedish, "\xC5r", "mph", "km/h"},         // Swedish
    {&kMonthsPortuguese, "Ano", "mph", "km/h"},        // Portuguese
};
// Catches a language added to only one of the two tables, which would send CurrentLanguageIndex
// past the end of the other.
static_assert(std::size(kLanguages) == std::size(kLanguageNames));

// Holds only 0 or a number found in kLanguageNames, because LanguageSet checks it.
int s_iLanguage = 0;
// Means that loading was tried, not that it worked: it is also true after a missing or damaged
// file.
bool s_bLanguageLoaded = false;

// The current language's place in the tables.
size_t CurrentLanguageIndex()
{
    for (size_t i = 0; i < std::size(kLanguageNames); ++i)
        if (kLanguageNames[i].number == s_iLanguage)
            return i;
    // Position 0 is English, the same language that an unknown number falls back to.
    return 0;
}

const LanguageRow& CurrentLanguage()
{
    return kLanguages[CurrentLanguageIndex()];
}

} // namespace

void LanguageSet(int number)
{
    // A change after loading would mix the month names and units of one language with the texts of
    // another. LanguageUnload makes a change possible again.
    if (s_bLanguageLoaded)
        return;
    // Reset first, so a number that is not in the table, such as 8, leaves English and not the
    // previous choice.
    s_iLanguage = 0;
    for (const LanguageName& language : kLanguageNames)
        if (language.number == number)
            s_iLanguage = number;
}

int LanguageGet()
{
    return s_iLanguage;
}

const char* LanguageFileName()
{
    return kLanguageNames[CurrentLanguageIndex()].fileName;
}

const char* LanguageMonthName(int month)
{
    // A month outside 0-11 gives January instead of reading outside the table.
    return (*CurrentLanguage().months)[month >= 0 && month < 12 ? month : 0];
}

// The result lies in one static buffer that each call writes again, so it must not be called from
// two threads at once.
const char* LanguageDateTemplate()
{
    // Skip the year, the month name, ", ", the year word, " ", back to the
    // year, the year as a number, skip the month.
    static char s_szTemplate[32];
    const char* yearWord = CurrentLanguage().yearWord;
    const char head[] = {static_cast<char>(kTextCodeSkip16), static_cast<char>(kTextCodeMonth), ',', ' ', '\0'};
    // With the year at bytes 0-1 and the month at 2-3, the month name leaves the cursor at 4. Two
    // steps back reach 0, the year moves it to 2, and the last skip returns it to 4, past both
    // arguments.
    const char tail[] = {' ', static_cast<char>(kTextCodeBack16), static_cast<char>(kTextCodeBack16),
                         static_cast<char>(kTextCodeComma16), static_cast<char>(kTextCodeSkip16), '\0'};
    // The longest year word has 5 bytes, so the template takes 4 + 5 + 5 bytes and a terminator,
    // well within 32. A longer word in kLanguages must still fit.
    std::strcpy(s_szTemplate, head);
    std::strcat(s_szTemplate, yearWord);
    std::strcat(s_szTemplate, tail);
    return s_szTemplate;
}

const char* LanguageSpeedUnit(bool metric)
{
    return metric ? CurrentLanguage().speedMetric : CurrentLanguage().speedImperial;
}

// ---- 2. The language file ----------------------------------------------------------

namespace {

constexpr uint8_t kErrorAttribute = 19;
constexpr int kObjectTextCount = kTextIdObjectLast - kTextIdObjectFirst + 1; // 979

LanguageTextEntry s_aLanguageTexts[kLanguageTextCount];
// The language texts and first names point into this buffer, so it must not be resized or cleared
// while they are still in use.
std::vector<char> s_languageArea;                 // the text area of the loaded file
const char* s_apFirstNames[kFirstNameCount];
std::string s_aObjectTexts[kObjectTextCount];
// Kept apart from the text so that a slot set to "" differs from an empty slot: TextGetString
// gives "" for the first and null for the second.
bool s_aObjectTextSet[kObjectTextCount];

void ObjectTextsClear()
{
    for (int i = 0; i < kObjectTextCount; ++i) {
        s_aObjectTexts[i].clear();
        s_aObjectTextSet[i] = false;
    }
}

void LanguageTextsFallBack()
{
    // Texts and names are pointed at constants before the area is cleared, so none is left
    // pointing into it.
    for (LanguageTextEntry& entry : s_aLanguageTexts)
        entry = {kTextLanguageFileError, {kErrorAttribute, 0}};
    for (const char*& name : s_apFirstNames)
        name = "";
    s_languageArea.clear();
}

// Reads and checks the whole file; false (logged) when it cannot be used.
bool LanguageFileRead(const char* fileName)
{
    // Without a file system the file counts as missing, and the fallback texts are used.
    CoreFileStream* stream = g_pCoreFileSystem != nullptr
                                 ? FileOpenRead(g_pCoreFileSystem, fileName, CoreFolderGameData, 1)
                                 : nullptr;
    if (stream == nullptr) {
        DebugLog("Language: %s is missing", fileName);
        return false;
    }
    const int32_t fileSize = FileGetSize(g_pCoreFileSystem, stream);
    uint8_t header[kLanguageIndexOffset];
    // A file too short for the header and the whole index is refused before anything is read.
    // Total and count then stay 0.
    const bool headerRead = fileSize >= static_cast<int32_t>(kLanguageTextAreaOffset) &&
                            FileRead(g_pCoreFileSystem, stream, sizeof header, header) == sizeof header;
    const uint32_t total = headerRead ? LoadLe32(header) : 0;
    const uint32_t count = headerRead ? LoadLe32(header + 4) : 0;
    bool good = false;
    std::vector<uint8_t> index;
    std::vector<char> area;
    if (!headerRead) {
        DebugLog("Language: %s is too short (%d bytes)", fileName, fileSize);
    } else if (count != static_cast<uint32_t>(kLanguageTextCount)) {
        DebugLog("Language: %s holds %u texts, not %d", fileName, count, kLanguageTextCount);
    } else if (total <= kLanguageTextAreaOffset || total > static_cast<uint32_t>(fileSize)) {
        DebugLog("Language: %s gives its length as %u bytes, but has %d", fileName, total, fileSize);
    } else {
        // Each text has 8 index bytes: a 4-byte offset, two attribute bytes and two that are not
        // used here. The size check above keeps the subtraction on the next line from wrapping
        // round and leaves at least one byte of text area.
        index.resize(kLanguageTextCount * 8);
        area.resize(total - kLanguageTextAreaOffset);
        // The index comes before the text area in the file, so the two reads must stay in this
        // order; && also skips the second when the first falls short.
        good = FileRead(g_pCoreFileSystem, stream, static_cast<int32_t>(index.size()), index.data()) ==
                   static_cast<int32_t>(index.size()) &&
               FileRead(g_pCoreFileSystem, stream, static_cast<int32_t>(area.size()), area.data()) ==
                   static_cast<int32_t>(area.size());
        if (!good)
            DebugLog("Language: %s could not be read", fileName);
    }
    // Closed before the result is looked at, so the stream is released on failure too.
    FileClose(g_pCoreFileSystem, stream);
    if (!good)
        return false;

    // Every text must start inside the text area, and the one that starts
    // last must end there: then every text ends inside it.
    uint32_t lastStart = 0;
    for (int id = 0; id < kLanguageTextCount; ++id) {
        // Offsets count from the start of the text area, not of the file.
        const uint32_t offset = LoadLe32(&index[id * 8]);
        if (offset >= area.size()) {
            DebugLog("Language: %s: text %d starts at %u, outside the %zu-byte text area", fileName, id, offset,
                     area.size());
            return false;
        }
        lastStart = offset > lastStart ? offset : lastStart;
    }
    // One search is enough: a text that starts earlier meets this terminator at the latest.
    if (std::memchr(&area[lastStart], 0, area.size() - lastStart) == nullptr) {
        DebugLog("Language: %s: the last text is not terminated", fileName);
        return false;
    }

    // The shared tables are touched only from here on, after all checks that can refuse the file.
    // The move must come before the loop, which takes pointers into s_languageArea.
    s_languageArea = std::move(area);
    size_t poolStart = 0;
    for (int id = 0; id < kLanguageTextCount; ++id) {
        const uint32_t offset = LoadLe32(&index[id * 8]);
        LanguageTextEntry& entry = s_aLanguageTexts[id];
        entry.text = &s_languageArea[offset];
        entry.attributes[0] = index[id * 8 + 4];
        entry.attributes[1] = index[id * 8 + 5];
        // One past the terminator. Index order need not be storage order, so the largest end is
        // kept, not that of the last id.
        const size_t end = offset + std::strlen(entry.text) + 1;
        poolStart = end > poolStart ? end : poolStart;
    }

    // The first-name pool follows the text that ends last.
    int names = 0;
    size_t at = poolStart;
    for (; names < kFirstNameCount && at < s_languageArea.size(); ++names) {
        // A last name without a terminator is left out, since its readers would run past the area.
        const void* end = std::memchr(&s_languageArea[at], 0, s_languageArea.size() - at);
        if (end == nullptr)
            break;
        s_apFirstNames[names] = &s_languageArea[at];
        at = static_cast<size_t>(static_cast<const char*>(end) - s_languageArea.data()) + 1;
    }
    if (names < kFirstNameCount)
        DebugLog("Language: %s has %d of the %d first names", fileName, names, kFirstNameCount);
    // Missing names become "", so no pointer from an earlier load remains.
    for (int i = names; i < kFirstNameCount; ++i)
        s_apFirstNames[i] = "";
    return true;
}

} // namespace

bool LanguageLoad()
{
    // Keeps the result of the one attempt for later calls. It is only returned while
    // s_bLanguageLoaded is set, so LanguageUnload need not reset it.
    static bool s_bFileGood = false;
    if (s_bLanguageLoaded)
        return s_bFileGood;
    // Set before reading, so a file that failed is not tried again until LanguageUnload.
    s_bLanguageLoaded = true;
    // Object texts set before the first load are lost here, so objects must set theirs after it.
    ObjectTextsClear();
    s_bFileGood = LanguageFileRead(LanguageFileName());
    if (!s_bFileGood)
        LanguageTextsFallBack();
    return s_bFileGood;
}

bool LanguageIsLoaded()
{
    return s_bLanguageLoaded;
}

// Pointers that TextGetString or LanguageFirstName gave out for the loaded texts are invalid
// afterwards. The entries become null before the area goes.
void LanguageUnload()
{
    s_bLanguageLoaded = false;
    for (LanguageTextEntry& entry : s_aLanguageTexts)
        entry = {nullptr, {0, 0}};
    for (const char*& name : s_apFirstNames)
        name = nullptr;
    s_languageArea.clear();
    ObjectTextsClear();
}

const LanguageTextEntry* LanguageTextEntryGet(int id)
{
    return id >= 0 && id < kLanguageTextCount ? &s_aLanguageTexts[id] : nullptr;
}

const char* LanguageFirstName(int index)
{
    // The mask works because the pool size is a power of two: index 1,025 gives entry 1, and a
    // negative index also lands inside the pool.
    const char* name = s_apFirstNames[index & (kFirstNameCount - 1)];
    return name != nullptr ? name : "";
}

// ---- 3. Text ids ---------------------------------------------------------------------

namespace {

// Exactly sixteen letters, to match the & 15 that picks one.
constexpr char kNameInitials[] = "BCDFGHJKLMNPRSTW";
constexpr size_t kGeneratedFirstNameMax = 27; // longer pool entries are cut; the name has room for " X."

// "Anna B.": the first name without anything that is not a letter or a sign
// of the encoding, so that the generated text never holds a format code.
const char* GeneratedName(uint16_t id)
{
    // The 4 extra bytes hold the blank, the initial, the full stop and the terminator. The next
    // call on the same thread overwrites the name.
    thread_local char s_szName[kGeneratedFirstNameMax + 4];  // per thread: signs are painted on several
    const uint8_t* first = reinterpret_cast<const uint8_t*>(LanguageFirstName(id));
    size_t length = 0;
    for (; *first != 0 && length < kGeneratedFirstNameMax; ++first)
        if ((*first >= 32 && *first <= 122) || *first >= 191)
            s_szName[length++] = static_cast<char>(*first);
    s_szName[length++] = ' ';
    // The low ten bits of the id choose the first name, the top six the initial. 0xA000 >> 10 is
    // 40, and (40 + 24) & 15 is 0, so these ids start at "B"; 0xA400 gives "C". With 24 values for
    // 16 letters, 0xE000 gives the same name as 0xA000.
    s_szName[length++] = kNameInitials[((id >> 10) + 24) & 15];
    s_szName[length++] = '.';
    s_szName[length] = '\0';
    return s_szName;
}

} // namespace

const char* TextGetString(uint16_t id, TextArgCursor* cursor, size_t* limit)
{
    // Set first, so that only the player-given names below carry a bound.
    if (limit != nullptr)
        *limit = SIZE_MAX;
    if (id < kLanguageTextCount)
        return s_aLanguageTexts[id].text;
    if (id >= kTextIdObjectFirst && id <= kTextIdObjectLast) {
        const int slot = id - kTextIdObjectFirst;
        return s_aObjectTextSet[slot] ? s_aObjectTexts[slot].c_str() : nullptr;
    }
    if (id >= kTextIdUserFirst && id <= kTextIdUserLast) {
        // Id 0x8C05 has 3 in bits 10-11, so 6 bytes are skipped and slot 5 is read.
        if (cursor != nullptr)
            cursor->Skip(static_cast<size_t>((id >> 10) & 3) * 2);
        if (limit != nullptr)
            *limit = kUserStringLength;
        return g_ParkState.park.userStrings.names[id & (kUserStringCount - 1)];
    }
    if (id >= kTextIdGeneratedFirst) {
        // The four argument bytes are passed over unread; the name depends on the id alone.
        if (cursor != nullptr)
            cursor->Skip(4);
        return GeneratedName(id);
    }
    return kTextNull;
}

void TextSetObjectString(uint16_t id, const char* text)
{
    if (id < kTextIdObjectFirst || id > kTextIdObjectLast)
        return;
    // The slot's string is replaced, so a pointer that TextGetString returned for this id earlier
    // must not be used any more.
    s_aObjectTexts[id - kTextIdObjectFirst] = text != nullptr ? text : "";
    s_aObjectTextSet[id - kTextIdObjectFirst] = true;
}

void ObjectStringFree(uint16_t id)
{
    if (id < kTextIdObjectFirst || id > kTextIdObjectLast)
        return;
    s_aObjectTexts[id - kTextIdObjectFirst].clear();
    s_aObjectTextSet[id - kTextIdObjectFirst] = false;
}

// ---- 4. Player-given names -------------------------------------------------------------

uint16_t UserStringAllocate(const char* text, int flags)
{
    UserStringTable& table = g_ParkState.park.userStrings;
    if (text == nullptr)
        text = "";
    int freeSlot = -1;
    for (int slot = 0; slot < static_cast<int>(kUserStringCount); ++slot) {
        const char* name = table.names[slot];
        if (name[0] == '\0') {
            // An empty name is what marks a slot as free. The scan goes on after finding one,
            // because a later slot may still hold the same name.
            freeSlot = slot; // the last free slot found is taken
        } else if (!(flags & kUserStringAllowDuplicate) && std::strncmp(name, text, kUserStringLength) == 0) {
            g_uErrorMessageId = kTextIdNameInUse;
            return kTextIdInvalid;
        }
    }
    if (freeSlot < 0) {
        g_uErrorMessageId = kTextIdTooManyNames;
        return kTextIdInvalid;
    }
    // At most 31 bytes are copied. strncpy adds no terminator when the text fills them, so the
    // next line does.
    std::strncpy(table.names[freeSlot], text, kUserStringLength - 1);
    table.names[freeSlot][kUserStringLength - 1] = '\0';
    // Flag bits 1 and 2 land in bits 10-11, the count of arguments to skip: flags 2 with slot 5
    // gives 0x8405. kUserStringAllowDuplicate becomes 0x10000, which the cast cuts off, so it
    // never shows in the id.
    return static_cast<uint16_t>(kTextIdUserFirst + (freeSlot | flags << 9));
}

void UserStringFree(uint16_t id)
{
    // Ids 0x9000-0x9FFF reach the same slots through TextGetString, but do not release them.
    if (id >= kTextIdUserFirst && id <= kTextIdUserFreeLast)
        g_ParkState.park.userStrings.names[id & (kUserStringCount - 1)][0] = '\0';
}

void UserStringsClear()
{
    for (char(&name)[kUserStringLength] : g_ParkState.park.userStrings.names)
        name[0] = '\0';
}

// ---- 5. Encodings ----------------------------------------------------------------------

const char* TextCodeToUtf8(uint8_t code)
{
    for (const TextEncodedChar& entry : kTextEncodedChars)
        if (entry.code == code)
            return entry.utf8;
    return nullptr;
}

void TextFromUtf8(const char* utf8, char* buffer, size_t capacity)
{
    if (buffer == nullptr || capacity == 0)
        return;
    size_t length = 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(utf8 != nullptr ? utf8 : "");
    // Each pass writes at most one byte, so keeping one spare leaves room for the terminator.
    while (*at != 0 && length + 1 < capacity) {
        const unsigned char c = *at;
        if (c < 0x80) {
            // Control characters and 124-127 are format codes in the 8-bit
            // encoding: a player's "|" must not make a name read arguments.
            if (c == '\n')
                buffer[length++] = static_cast<char>(kTextCodeLineBreak);
            else if (c >= 32 && c < 124)
                buffer[length++] = static_cast<char>(c);
            ++at;
            continue;
        }
        const TextEncodedChar* match = nullptr;
        for (const TextEncodedChar& entry : kTextEncodedChars) {
            // The comparison stops at the end of the input, so a sequence cut short there matches
            // nothing and is not read past.
            if (std::strncmp(reinterpret_cast<const char*>(at), entry.utf8, std::strlen(entry.utf8)) == 0) {
                match = &entry;
                break;
            }
        }
        if (match != nullptr) {
            buffer[length++] = static_cast<char>(match->code);
            at += std::strlen(match->utf8);
            continue;
        }
        // No 8-bit form: drop the whole sequence (its lead byte and the
        // continuation bytes), never the character after it.
        ++at;
        // Only continuation bytes match 10xxxxxx, so the loop stops at the next character or at
        // the terminator.
        while ((*at & 0xC0) == 0x80)
            ++at;
    }
    buffer[length] = '\0';
}

void TextToPlain(const char* text, char* buffer, size_t capacity, bool lineBreaks)
{
    if (buffer == nullptr || capacity == 0)
        return;
    size_t length = 0;
    const unsigned char* at = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
    for (; *at != 0; ++at) {
        const unsigned char c = *at;
        // Declared outside the branches because out may point to it until the copy below.
        char single[2] = {static_cast<char>(c), '\0'};
        const char* out = nullptr;
        if (c >= 32 && c <= 122)
            out = single;
        else if (c == kTextCodeQuote)
            out = "\"";
        else if (c == kTextCodeLineBreak && lineBreaks)
            out = "\n";
        else if (c >= 128)
            out = TextCodeToUtf8(c);
        // Done before the test for null, so the arguments of a dropped control are passed as well.
        // Looking at at[1] stops on the last byte before the terminator, which the outer loop then
        // reaches.
        for (int skip = TextControlArgumentBytes(c); skip > 0 && at[1] != 0; --skip)
            ++at; // a control's own bytes are not text
        if (out == nullptr)
            continue;
        const size_t size = std::strlen(out);
        // A character of several bytes goes in whole or ends the text: with capacity 4 and 2 bytes
        // written, a 2-byte letter no longer fits, as the terminator needs the last byte.
        if (length + size >= capacity)
            break;
        std::memcpy(buffer + length, out, size);
        length += size;
    }
    buffer[length] = '\0';
}
