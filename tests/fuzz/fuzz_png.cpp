// Feeds arbitrary bytes to the PNG texture decoder, asking for each pixel
// format in turn; the decoded pixels wait in the texture's raw data.
#include <cstddef>
#include <cstdint>

#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"
#include "Shared/BrannicEngine2/DataTypes/ImageDecode.h"
#include "fuzz_engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzEngineQuiet();
    // The first byte picks the requested format; the rest is the file.
    if (size < 1)
        return 0;
    DataTexture* texture = new DataTexture();
    texture->SetPixelFormat(data[0] % 8);
    if (DecodePNGMemory(data + 1, size - 1, &texture, false)) {
        const int bytes = TexturePixelBytes(texture->GetPixelFormat());
        const size_t total = static_cast<size_t>(texture->GetImageWidth()) * static_cast<size_t>(texture->GetImageHeight())
                           * static_cast<size_t>(bytes);
        volatile uint8_t sum = 0;
        for (size_t i = 0; i < total; i += 97)
            sum = static_cast<uint8_t>(sum + texture->GetRawData()[i]);
        sum = static_cast<uint8_t>(sum + texture->GetRawData()[total - 1]);
    }
    delete texture;
    return 0;
}
