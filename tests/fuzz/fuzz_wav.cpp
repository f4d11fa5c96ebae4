// Feeds arbitrary bytes as a WAV file: the header reader, then the decoder
// that turns its samples into the mixer's floats.
#include <cstddef>
#include <cstdint>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WavInfo info;
    if (WavParse(data, size, &info) == WavStatus::Ok) {
        if (info.data < data || info.data + info.dataSize > data + size)
            __builtin_trap();
        AudioPcm pcm;
        AudioDecodeWav(data, size, &pcm);
    }
    return 0;
}
