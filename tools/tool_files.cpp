// The data tools' file reading and writing.
#include "tools/tool_files.h"

#include <fstream>
#include <iterator>

#include "Shared/BrannicEngine2/FileReplace.h"

// Reads a whole file unchanged in binary mode, leaving `content` untouched if it cannot be opened,
// and passes writes to FileReplaceBytes, whose result goes back to the caller.
bool ToolFileRead(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool ToolFileWrite(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return FileReplaceBytes(path.c_str(), "ToolFiles", bytes.data(), bytes.size());
}
