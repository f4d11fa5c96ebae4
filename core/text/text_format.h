// Text formatting: expands a text id with its format codes and arguments into
// 8-bit text (the core's own drawing: signs, banners) or UTF-8 (the HUD), and
// compares texts for the lists.
//
// Every function takes its output's capacity and cuts the output at a whole
// character: a drawing control never loses its bytes and a UTF-8 sequence is
// never split.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/text/text.h"
#include "core/text/text_ids.h"

// The argument record the format codes read in order, little-endian.
constexpr size_t kTextFormatArgsSize = 64;
struct TextFormatArgs {
    uint8_t bytes[kTextFormatArgsSize];
};
extern constinit thread_local TextFormatArgs g_aTextArgs; // the core's shared record (each drawing thread has its own)

// Writers for callers that fill a record; a value that would not fit is left out.
inline void TextArgsSetInt32(TextFormatArgs& args, size_t offset, int32_t value)
{
    if (offset + sizeof value <= kTextFormatArgsSize)
        std::memcpy(args.bytes + offset, &value, sizeof value);
}
inline void TextArgsSetUInt16(TextFormatArgs& args, size_t offset, uint16_t value)
{
    if (offset + sizeof value <= kTextFormatArgsSize)
        std::memcpy(args.bytes + offset, &value, sizeof value);
}
// A cursor at the start of the record; null stands for the shared one.
inline TextArgCursor TextArgsBegin(const TextFormatArgs* args)
{
    return {(args != nullptr ? args : &g_aTextArgs)->bytes, kTextFormatArgsSize, 0};
}

constexpr size_t kTextBufferSize = 512;
extern char g_szTextBuffer[kTextBufferSize]; // the shared 8-bit buffer (signs format into it)

// Where an expansion writes: 8-bit bytes, at most capacity - 1 of them.
// Once something does not fit, full is set and nothing more is written.
struct TextOutput {
    char* buffer;
    size_t capacity;
    size_t length;
    bool full;
};

// Expands id at the end of out and terminates it; the step all others use.
// An id without text adds nothing. Nested ids are followed 16 deep at most.
void TextFormatId(uint16_t id, TextOutput& out, TextArgCursor& args);

// 8-bit results; null args use g_aTextArgs.
void TextFormat(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args);
void TextFormatBanner(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args); // upper-cased with the upper-case signs option
void TextFormatUpper(uint16_t id, char* buffer, size_t capacity, const TextFormatArgs* args);

// UTF-8 results. TextFormatToUtf8 formats with g_aTextArgs and returns a
// shared buffer that the next call overwrites.
const char* TextFormatToUtf8(uint16_t id);
// Formats text id into buffer (capacity bytes including the terminator)
// without leading blanks; null args use the shared argument record.
void TextFormatToBuffer(char* buffer, size_t capacity, uint16_t textId, const TextFormatArgs* args);
// The title, a line break and the message; 0xFFFF stands for none (a missing
// title gives the message alone). The line break and the message come only
// while at least 3 bytes remain.
void TextFormatTitleAndMessage(uint16_t titleId, uint16_t messageId, char* buffer, size_t capacity);

// Colour of the first colour code of an 8-bit text: 142 gives 0, 143 or none 1, 144-155 give 2-13.
int TextGetColourIndex(const char* text);

// -1, 0 or 1. Bytes compare as signed characters; NoCase folds a-z to upper
// case; Natural also compares runs of digits by value ("Park 9" < "Park 10").
int TextCompare(const char* a, const char* b);
int TextCompareNoCase(const char* a, const char* b);
int TextCompareNatural(const char* a, const char* b);
