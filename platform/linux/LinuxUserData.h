// The user-data store: values (bytes) under text keys, kept in one text file
// of "key<TAB>hex bytes" lines and replaced whole through a temporary file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using UserDataMap = std::map<std::string, std::vector<uint8_t>>;

// The values of a file's text. A line that is not a key (no tab, no line
// break) with an even count of hex digits is logged and skipped.
UserDataMap UserDataParse(const std::string& text, int* damagedLines = nullptr); // lines skipped as damaged
std::string UserDataFormat(const UserDataMap& values);
// The values of the file; none when it is missing. A file with damaged
// lines is kept aside (FileKeepUnread) and its good values written back whole.
UserDataMap UserDataRead(const std::string& path);
bool UserDataWrite(const std::string& path, const UserDataMap& values);
