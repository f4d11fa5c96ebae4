// Feeds arbitrary bytes as a texture region file (either format), then asks
// the texture for every region it made.
#include <cstddef>
#include <cstdint>

#include "fuzz_engine.h"
#include "Shared/BrannicEngine2/DataTypes/DataTexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TiXmlDocument document;
    if (!FuzzParseXML(data, size, document))
        return 0;
    DataTexture texture;
    texture.SetFormatAndSize(kPixelRGBA8888, 200.0f, 100.0f);
    texture.SetMaxUV(0.78125f, 0.390625f);
    texture.LoadRegions(document);
    float out[8];
    for (int i = -1; i <= texture.GetRegionCount(); ++i) {
        texture.GetTexCoordsForReg(out, i);
        texture.GetTexOffsetForReg(out, i);
        texture.GetRegWidth(i);
        texture.GetRegHeight(i);
        texture.GetRegSourceWidth(i);
        texture.GetRegSourceHeight(i);
    }
    return 0;
}
