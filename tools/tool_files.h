// Reading sources and writing outputs, shared by the data tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole file; false when it cannot be read.
bool ToolFileRead(const std::string& path, std::string& content);
// Writes beside the destination and renames into place, so that a failed run
// never leaves half a file where the game looks for one.
bool ToolFileWrite(const std::string& path, const std::vector<uint8_t>& bytes);
