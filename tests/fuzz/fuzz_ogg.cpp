// Feeds arbitrary bytes to the sound decoder as an Ogg Vorbis (or WAV) file:
// opened as a stream that plays (read in blocks, sought, read again) and
// decoded whole as the effects are. The first byte picks the block size and
// where the stream seeks; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"
#include "fuzz_env.h"

namespace {
// Reads the stream to its end (bounded), checking each block's count.
void ReadAll(AudioStreamReader& reader, int block)
{
    const int channels = reader.Channels();
    if (channels < 1 || channels > 2 || reader.SampleRate() <= 0)
        std::abort(); // the reader promises a layout the mixer can play
    std::vector<float> out(static_cast<size_t>(block) * channels);
    for (int reads = 0; reads < 64; ++reads) {
        const int got = reader.Read(out.data(), block);
        if (got < 0 || got > block)
            std::abort();
        if (got == 0)
            return;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path s_Path = [] {
        FuzzQuietLog();
        return FuzzFoldersMake("ogg").data / "fuzz.ogg";
    }();
    if (size < 1 || size > (1u << 20))
        return 0;
    const int block = 64 << (data[0] & 7);
    FuzzWriteFile(s_Path, data + 1, size - 1);

    int error = 0;
    if (std::unique_ptr<AudioStreamReader> reader = AudioOpenStream(s_Path.c_str(), &error)) {
        ReadAll(*reader, block);
        const uint64_t frames = reader->Frames();
        reader->Seek(frames == 0 ? 0 : (frames * (data[0] >> 3)) / 31);
        ReadAll(*reader, block);
        reader->Seek(frames + 1 + (data[0] >> 3)); // past the end: refused or empty, never a crash
        ReadAll(*reader, block);
    }
    AudioPcm pcm;
    if (AudioDecodeFile(s_Path.c_str(), &pcm, &error) && pcm.samples.size() != pcm.Frames() * pcm.channels)
        std::abort();
    return 0;
}
