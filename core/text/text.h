// Language files, the texts of the current language, player-given names
// (the user string table) and generated person names, and the conversion
// between the core's 8-bit text encoding and UTF-8.
//
// A text id is 16-bit:
//   0-3,492          the language file's texts
//   3,493-3,508      reserved: the null text
//   3,509-4,487      object texts, set while an object is loaded
//   4,488-32,767     the null text
//   0x8000-0x9FFF    player-given names: slot id & 0x3FF; bits 10-11 give n,
//                    and formatting skips n 16-bit arguments first
//   0xA000-0xFFFF    generated person names ("Anna B."); 4 argument bytes
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/text/text_encoding.h"

constexpr int kLanguageTextCount = 3493;
constexpr uint16_t kTextIdReservedFirst = 3493;
constexpr uint16_t kTextIdObjectFirst = 3509;
constexpr uint16_t kTextIdObjectLast = 4487;
constexpr uint16_t kTextIdUserFirst = 0x8000;
constexpr uint16_t kTextIdUserLast = 0x9FFF;
constexpr uint16_t kTextIdUserFreeLast = 0x8FFF; // the last id UserStringFree releases
constexpr uint16_t kTextIdGeneratedFirst = 0xA000;
constexpr uint16_t kTextIdInvalid = 0xFFFF;      // what UserStringAllocate returns on failure
constexpr int kFirstNameCount = 1024;
constexpr size_t kLanguageIndexOffset = 8;
constexpr size_t kLanguageTextAreaOffset = kLanguageIndexOffset + kLanguageTextCount * 8; // 27,952

constexpr const char* kTextNull = "Null String Pointer";
constexpr const char* kTextLanguageFileError = "LANGUAGE FILE ERROR";

// Flags of UserStringAllocate.
constexpr int kUserStringAllowDuplicate = 0x80;

struct LanguageTextEntry {
    const char* text;        // null until the language file is loaded
    uint8_t attributes[2];   // kept with the text, not interpreted
};

// Reads the argument bytes of a text in order, little-endian. Reads past the
// end of the record give 0 and stepping back stops at its start, so a text
// with more codes than its caller filled in cannot read outside the record.
struct TextArgCursor {
    const uint8_t* data;
    size_t size;
    size_t position;

    uint8_t ReadByte()
    {
        const uint8_t value = position < size ? data[position] : 0;
        ++position;
        return value;
    }
    uint16_t ReadUInt16()
    {
        const uint16_t low = ReadByte();
        return static_cast<uint16_t>(low | ReadByte() << 8);
    }
    uint32_t ReadUInt32()
    {
        const uint32_t low = ReadUInt16();
        return low | static_cast<uint32_t>(ReadUInt16()) << 16;
    }
    void Skip(size_t count) { position += count; }
    void Back(size_t count) { position = position > count ? position - count : 0; }
};

// --- Language -------------------------------------------------------------------
// The languages by number: the key that names them in object sources and the
// file each reads (Portuguese has none of its own).
struct LanguageName {
    int number;
    const char* key;
    const char* fileName;
};
inline constexpr LanguageName kLanguageNames[] = {
    {0, "english", "English.lng"},   {1, "american", "American.lng"}, {2, "french", "French.lng"},
    {3, "german", "German.lng"},     {4, "spanish", "Spanish.lng"},   {5, "italian", "Italian.lng"},
    {6, "dutch", "Dutch.lng"},       {7, "swedish", "Swedish.lng"},   {13, "portuguese", "English.lng"},
};

// The language the game itself runs in: its English data is American English.
inline constexpr int kLanguageOfTheGame = 1;

// A number not in kLanguageNames becomes 0. Ignored once the language file is loaded.
void LanguageSet(int number);
int LanguageGet();
// Loads the current language's file from the game data folder, once; also
// clears the object text slots. A missing or damaged file is logged and every
// language text becomes "LANGUAGE FILE ERROR". True when the file was good.
bool LanguageLoad();
bool LanguageIsLoaded();
// Forgets the loaded file, its texts and the object texts, so that the next
// LanguageLoad reads again (tests, and a core that is started again).
void LanguageUnload();
const LanguageTextEntry* LanguageTextEntryGet(int id); // null outside 0-3,492
const char* LanguageFileName();                        // of the current language
const char* LanguageMonthName(int month);              // 0 January .. 11 December, 8-bit
// The language's date template over the arguments (year, month): the month
// name, a comma, a blank, the year word, a blank and the year.
const char* LanguageDateTemplate();
const char* LanguageSpeedUnit(bool metric);            // "mph", "km/h" and their local forms
const char* LanguageFirstName(int index);              // pool entry index & 0x3FF; "" before loading

// --- Text ids ---------------------------------------------------------------------
// The 8-bit text of an id, moving the cursor (when given) past the arguments a
// name consumes. Null for an id that has no text (an empty object slot, or a
// language text before loading): formatting gives the empty text. Unknown ids
// give "Null String Pointer". limit, when given, receives the most bytes the
// text may span before its terminator (a user string slot from a park file is
// not trusted to be terminated).
const char* TextGetString(uint16_t id, TextArgCursor* cursor, size_t* limit = nullptr);
void TextSetObjectString(uint16_t id, const char* text); // copied; ids outside 3,509-4,487 ignored
void ObjectStringFree(uint16_t id);

// --- Player-given names (the user string table of the park state) -------------------
// Stores a name (at most 31 characters) in a free slot and returns
// 0x8000 + (slot | flags << 9), cut to 16 bits. Fails with 0xFFFF and
// g_uErrorMessageId 825 when a slot holds the same name (unless flags has
// kUserStringAllowDuplicate), or 826 when no slot is free.
uint16_t UserStringAllocate(const char* text, int flags);
void UserStringFree(uint16_t id); // ids 0x8000-0x8FFF; others ignored
void UserStringsClear();

// --- Encodings ------------------------------------------------------------------------
// UTF-8 into the 8-bit encoding (at most capacity - 1 bytes, always
// terminated; null text gives ""). Characters without an 8-bit form are
// dropped whole, and so are control characters and the bytes 124-127 (format
// codes that would read arguments); a line feed becomes the line break 5.
void TextFromUtf8(const char* utf8, char* buffer, size_t capacity);
// The 8-bit encoding into UTF-8: printable ASCII, 180 as a double quote, the
// line break 5 as a line feed (unless lineBreaks is false) and the letters of
// the conversion table; the rest is dropped. At most capacity - 1 bytes, never
// half a character.
void TextToPlain(const char* text, char* buffer, size_t capacity, bool lineBreaks = true);
// UTF-8 form of an 8-bit code of the conversion table, or null.
const char* TextCodeToUtf8(uint8_t code);
