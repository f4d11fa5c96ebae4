// Feeds arbitrary bytes to the shader source reader as a shader file of the
// game data folder: what it accepts is the file whole, as the GL will read
// it (no zero byte, not empty, within the size a shader may have).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_env.h"
#include "platform/linux/LinuxEAGLView.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_Path = FuzzFoldersMake("shader-source").data / "Fuzz.fshader";
    FuzzWriteFile(s_Path, data, size);
    std::string text;
    const char* why = nullptr;
    const bool read = LinuxShaderSourceRead(s_Path.string(), &text, &why);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const bool acceptable = !bytes.empty() && size <= kShaderSourceMax && bytes.find('\0') == std::string::npos;
    if (read != acceptable || (read && text != bytes) || (!read && (why == nullptr || *why == '\0')))
        std::abort();
    return 0;
}
