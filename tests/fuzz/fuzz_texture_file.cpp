// Feeds arbitrary bytes to the engine's texture file loader, both ways it
// loads: on the data-load thread with the main thread's upload after it, and
// at once. The first byte picks the kind (a PVR file with its header checks,
// compressed pixels of a size the caller gives, a PNG through the engine's
// decoder and the platform's, or a PNG whose name asks for a 16-bit format)
// and the file variant; the next two bytes give the size a caller would ask
// for; the rest is the file. The upload reads every byte the GL would, so a
// size that runs past the file's pixels shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "Shared/BrannicEngine2/BEDataLoader.h"
#include "Shared/BrannicEngine2/DataTypes/DataBase.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "fuzz_env.h"
#include "platform/linux/BrannicEngineLinux.h"

namespace {

// The Linux engine, with compressed textures supported and a GL that reads
// what it is handed.
class TextureEngine final : public BrannicEngineLinux {
public:
    using BrannicEngineLinux::BrannicEngineLinux;
    bool SupportsPVRTC() override { return true; }
    uint32_t GfxGenTexture() override { return 1; }
    bool GfxTexImage(uint32_t, int, int, int, const void* pixels, size_t byteCount) override
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(pixels);
        volatile uint8_t sum = 0;
        for (size_t i = 0; i < byteCount && bytes != nullptr; i += 61)
            sum = static_cast<uint8_t>(sum + bytes[i]);
        if (byteCount > 0 && bytes != nullptr)
            sum = static_cast<uint8_t>(sum + bytes[byteCount - 1]);
        return true;
    }
    void GfxDeleteTexture(uint32_t) override {}
};

constexpr const char* kNames[4] = {"fuzz", "fuzz", "fuzz", "4444_fuzz"};
constexpr const char* kExtensions[4] = {"pvr", "tex", "png", "png"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzFolders s_Folders = [] {
        FuzzQuietLog();
        return FuzzFoldersMake("texture", true);
    }();
    static TextureEngine s_Engine(s_Folders.data.string(), s_Folders.docs.string());
    static BEDataLoader s_Loader(s_Engine);
    if (size < 3 || size > (1u << 20))
        return 0;
    const int kind = data[0] & 3;
    const int variant = (data[0] >> 2) & 1;
    // A given size only for the kinds that take one, as the game's callers give it.
    const bool sized = kind == 1 || (kind == 0 && (data[0] & 0x08) != 0);
    const int width = sized ? 1 << (data[1] & 15) : 0;
    const int height = sized ? 1 << (data[2] & 15) : 0;
    const std::string path = (s_Folders.data / (std::string(kNames[kind]) + "." + kExtensions[kind])).string();
    const std::string file =
        (s_Folders.data / (std::string(kNames[kind]) + g_aTextureFileSuffix[variant] + "." + kExtensions[kind])).string();
    FuzzWriteFile(file, data + 3, size - 3);
    // A screen of twice the scale takes the file of the next variant.
    s_Engine.GetConfig()->fContentScale = variant != 0 ? 2.0f : 1.0f;

    if (DataTexture* texture = s_Loader.LoadTextureAsync(path.c_str(), width, height, true, kPixelRGBA8888)) {
        for (int step = 0; step < 100000 && s_Loader.GetPendingLoadCount() > 0; ++step) {
            s_Loader.FinishAsyncLoads();
            std::this_thread::yield();
        }
        s_Engine.DataDestroy(texture);
    }
    if (DataTexture* texture = s_Loader.LoadTexture(path.c_str(), width, height, true, kPixelRGBA8888))
        s_Engine.DataDestroy(texture);
    std::filesystem::remove(file);
    return 0;
}
