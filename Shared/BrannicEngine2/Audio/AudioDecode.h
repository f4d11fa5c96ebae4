// Sound file decoding for the audio kit and the platform's effect loader:
// RIFF WAV (8 or 16-bit PCM, mono or stereo) read from memory, and Ogg
// Vorbis through libvorbisfile, whole or a block at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class WavStatus {
    Ok,
    NotSoundFile,       // no RIFF/WAVE header, or chunks that run past the end
    NoFormat,           // no "fmt " chunk before the data
    TooManyChannels,    // more than stereo
    NotLittleEndianPcm, // compressed, floating point, big-endian (RIFX) or AIFF
    BadSampleWidth,     // neither 8 nor 16 bits
    NoData,             // no "data" chunk
};

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    const uint8_t* data = nullptr; // the sample bytes inside the file's buffer
    size_t dataSize = 0;           // whole frames only, never past the end of the file
};

// Reads the header of a WAV file held in memory. The sample bytes are not
// copied: a data chunk that claims more than the file holds is cut to what is
// there, so nothing a header says can make a caller allocate beyond the file.
WavStatus WavParse(const uint8_t* file, size_t size, WavInfo* info);

// A 16-bit PCM WAV file of interleaved samples (the data tools write effects so).
std::vector<uint8_t> WavEncode16(const int16_t* samples, size_t frames, int channels, int sampleRate);

// Decoded sound: interleaved float samples from -1 to 1.
struct AudioPcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
    size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

bool ReadFileBytes(const char* path, std::vector<uint8_t>* bytes);
// The whole sound of a WAV or Ogg Vorbis file (by its first bytes, not its
// name); false for a missing, damaged or unsupported file.
bool AudioDecodeFile(const char* path, AudioPcm* pcm, int* error);
bool AudioDecodeWav(const uint8_t* file, size_t size, AudioPcm* pcm);

// A sound decoded while it plays: each playing channel of a stream has one.
class AudioStreamReader {
public:
    virtual ~AudioStreamReader() = default;
    virtual int Channels() const = 0;
    virtual int SampleRate() const = 0;
    virtual uint64_t Frames() const = 0;
    // Up to `frames` interleaved frames; fewer at the end, 0 after it or on an error.
    virtual int Read(float* out, int frames) = 0;
    virtual bool Seek(uint64_t frame) = 0;
};

// A reader for the file, or null (with the kit's error code) when it cannot be read.
std::unique_ptr<AudioStreamReader> AudioOpenStream(const char* path, int* error);
