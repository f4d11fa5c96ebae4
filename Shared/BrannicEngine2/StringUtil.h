// Text helpers of the engine: UTF-8 decoding, splitting, replacing and paths.
// Every output is a std::string or takes a capacity, so nothing can overrun.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using StringList = std::vector<std::string>;

bool PathExists(const char* path);

// 1 for 0xxxxxxx, 6 for a continuation byte, 2/3/4 for a 2/3/4-byte lead,
// 7 for 11111xxx.
int Utf8ByteClass(uint8_t byte);
// Decodes the code point at the start of text; 0 (with a log line) on a bad
// sequence. length receives the number of valid bytes consumed (at least 1).
uint32_t Utf8DecodeChar(const char* text, int& length);

// Text that came from a file or the system (an object's name, a file name)
// as it may reach a terminal or a log: control characters (C0, DEL and the
// C1 range, which a terminal takes for commands), the characters that turn
// the writing direction and bytes that are no UTF-8 become "\xNN" per byte;
// letters of any script stay.
std::string TextEscapeForTerminal(std::string_view text);
// Whether it would change nothing.
bool TextIsTerminalSafe(std::string_view text);

// Replaces every occurrence of find; the replacement is never searched again.
// An empty find changes nothing.
void StringReplaceAll(std::string& text, std::string_view find, std::string_view replacement);

// Returns the token at *cursor and ends it at the first delimiter (writing a
// NUL there and moving the cursor past it), or at the end of the text (the
// cursor becomes null). A null cursor returns null.
char* StringTokenize(char** cursor, const char* delimiters);

// Splits at the separator: empty pieces between separators and before a
// leading one are kept, a trailing separator adds nothing, "" gives no piece.
void StringSplit(StringList& list, const char* text, char separator);
void StringSplitString(StringList& list, std::string_view text, char separator);
int StringListGetCount(const StringList& list);
const char* StringListGetAt(const StringList& list, int index); // null when out of range

// "/docs/save/park.sv6" gives folder "/docs/save/", name "park", extension
// "sv6". Outputs may be null. A path without "/" gives an empty folder.
// Returns true when the last piece has a name with an extension.
bool PathSplit(std::string_view path, std::string* folder, std::string* name, std::string* extension);
