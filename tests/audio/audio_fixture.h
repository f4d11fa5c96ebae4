// Small sound files built in code for the audio tests, written below the
// build's temporary folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"

inline std::string AudioTestPath(const std::string& name)
{
    return std::string(QUARNBY_TEST_TMP) + "/audio_" + name;
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A mono WAV of `frames` samples, all `value`, at `rate`; returns its path.
inline std::string WriteConstantWav(const std::string& name, int frames, int16_t value, int rate = 1000,
                                    int channels = 1)
{
    std::vector<int16_t> samples(size_t(frames) * channels, value);
    const std::string path = AudioTestPath(name);
    WriteBytes(path, WavEncode16(samples.data(), size_t(frames), channels, rate));
    return path;
}
