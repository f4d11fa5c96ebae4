// Writing a whole file so that a failure never leaves half of it behind.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>

// Runs write on "<path>.tmp" and renames that onto path once the writer
// succeeded and the file closed cleanly. Otherwise the temporary is removed,
// a file already at path stays as it was, one line "<module>: cannot write
// <path>" is logged, and the result is false.
bool FileReplace(const char* path, const char* module, const std::function<bool(std::FILE*)>& write);
// The same for bytes already in memory.
bool FileReplaceBytes(const char* path, const char* module, const void* data, size_t size);
