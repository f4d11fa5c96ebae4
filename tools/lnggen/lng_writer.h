// Language files: turns the UTF-8 text sources of data/text into the game's
// ".lng" files (index of 3,493 texts in the game's 8-bit encoding, followed by
// the first-name pool). Kept apart from the tool's main so the tests link it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/text.h"

namespace lng {

// The counts and layout are the game's own, as its language loader reads them.
constexpr int kTextCount = kLanguageTextCount;
using ::kFirstNameCount;
constexpr size_t kIndexEntrySize = 8;                                   // offset, 2 attribute bytes, 2 reserved
static_assert(kLanguageTextAreaOffset == kLanguageIndexOffset + kTextCount * kIndexEntrySize);
constexpr size_t kFirstNameMaxLength = 20;                              // bytes in the 8-bit encoding

// One format code of the 8-bit encoding and its escape in the sources:
// {NAME}, or {NAME:n} / {NAME:a,b} for the codes that carry bytes in the text.
struct EscapeCode {
    const char* name;
    uint8_t code;
    uint8_t textBytes; // bytes that follow the code in the text: 0, 1, 2 or 4
};
const std::vector<EscapeCode>& EscapeCodes();

// One character of the 8-bit encoding above 127 and its UTF-8 form: the
// game's conversion table (TextCodeToUtf8), in code order.
struct EncodedChar {
    const char* utf8;
    uint8_t code;
};
const std::vector<EncodedChar>& EncodedChars();

// Source form (UTF-8 with escapes) to the 8-bit encoding. False with a
// message when an escape is unknown or malformed, or a character has no
// 8-bit form.
bool EncodeText(std::string_view source, std::string& encoded, std::string& error);

// The 8-bit encoding back to the source form; false for a byte that no
// source form produces.
bool DecodeText(std::string_view encoded, std::string& source, std::string& error);

// "id<TAB>text" lines, ids 0-3,492 in order, each exactly once; lines that
// start with "#" are comments, empty lines are skipped. texts receives the
// encoded texts by id. Errors name the file and line.
bool ParseTextSource(std::string_view content, std::string_view fileName, std::vector<std::string>& texts,
                     std::string& error);

// One first name per line, exactly 1,024, in pool order; "#" comments and
// empty lines as above. Names are plain text (no escapes), at most
// kFirstNameMaxLength bytes once encoded.
bool ParseNameSource(std::string_view content, std::string_view fileName, std::vector<std::string>& names,
                     std::string& error);

// The bytes of a language file: total length, text count, the index, the
// texts in id order, then the first names in pool order, each zero-terminated
// (they end the file). False when the counts are wrong.
bool BuildLanguageFile(const std::vector<std::string>& texts, const std::vector<std::string>& names,
                       std::vector<uint8_t>& file, std::string& error);

} // namespace lng
