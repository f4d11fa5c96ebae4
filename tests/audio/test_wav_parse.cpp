// The WAV reader: the formats it takes, the ones it refuses, and headers
// that claim more than the file holds.
#include <gtest/gtest.h>

#include <cstring>

#include "Shared/BrannicEngine2/Audio/AudioDecode.h"

namespace {

// Builds a 44-byte header with realData bytes of payload behind it. claimedData goes only into the
// size field of the data chunk, while the RIFF size at offset 4 is worked out from realData, so a
// case can make the header claim more than the file holds. Nothing is checked here, which lets a
// case ask for a format or channel count the reader refuses; riff must have at least four
// characters.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t claimedData,
                         size_t realData, const char* riff = "RIFF")
{
    std::vector<uint8_t> f;
    f.reserve(44 + realData);
    auto tag = [&f](const char* t) { for (int i = 0; i < 4; ++i) f.push_back(uint8_t(t[i])); };
    auto p32 = [&f](uint32_t v) { for (int i = 0; i < 4; ++i) f.push_back(uint8_t(v >> (8 * i))); };
    auto p16 = [&f](uint16_t v) { f.push_back(uint8_t(v)); f.push_back(uint8_t(v >> 8)); };
    tag(riff);
    p32(uint32_t(36 + realData));
    tag("WAVE");
    tag("fmt ");
    p32(16);
    p16(format);
    p16(channels);
    p32(rate);
    p32(rate * channels * bits / 8);
    p16(uint16_t(channels * bits / 8));
    p16(bits);
    tag("data");
    p32(claimedData);
    f.resize(f.size() + realData, uint8_t(0x80));
    return f;
}

struct WavCase {
    const char* what;
    std::vector<uint8_t> file;
    WavStatus status;
    int channels, rate, bits;
    size_t dataSize;
};

TEST(WavParse, FormatsTakenAndRefused)
{
    // The last two rows fix how dataSize is cut. Where 0x40000000 bytes are claimed and 100
    // follow, it is the 100 that exist. Where 7 bytes follow, a frame of 2 channels at 16 bits
    // takes 4 bytes, so one whole frame is left and dataSize is 4.
    const WavCase cases[] = {
        {"stereo 16-bit", Wav(1, 2, 44100, 16, 400, 400), WavStatus::Ok, 2, 44100, 16, 400},
        {"mono 8-bit", Wav(1, 1, 22050, 8, 10, 10), WavStatus::Ok, 1, 22050, 8, 10},
        {"three channels", Wav(1, 3, 44100, 16, 12, 12), WavStatus::TooManyChannels, 0, 0, 0, 0},
        {"big-endian", Wav(1, 2, 44100, 16, 8, 8, "RIFX"), WavStatus::NotLittleEndianPcm, 0, 0, 0, 0},
        {"AIFF", Wav(1, 2, 44100, 16, 8, 8, "FORM"), WavStatus::NotLittleEndianPcm, 0, 0, 0, 0},
        {"floating point", Wav(3, 1, 44100, 32, 8, 8), WavStatus::NotLittleEndianPcm, 0, 0, 0, 0},
        {"24-bit", Wav(1, 2, 44100, 24, 12, 12), WavStatus::BadSampleWidth, 0, 0, 0, 0},
        {"data claims 1 GB", Wav(1, 1, 8000, 16, 0x40000000, 100), WavStatus::Ok, 1, 8000, 16, 100},
        {"odd byte of a frame", Wav(1, 2, 8000, 16, 7, 7), WavStatus::Ok, 2, 8000, 16, 4},
    };
    for (const WavCase& c : cases) {
        WavInfo info;
        EXPECT_EQ(WavParse(c.file.data(), c.file.size(), &info), c.status) << c.what;
        // info has no initial values here, so its fields are compared only after a parse that gave
        // Ok.
        if (c.status != WavStatus::Ok)
            continue;
        EXPECT_EQ(info.channels, c.channels) << c.what;
        EXPECT_EQ(info.sampleRate, c.rate) << c.what;
        EXPECT_EQ(info.bitsPerSample, c.bits) << c.what;
        EXPECT_EQ(info.dataSize, c.dataSize) << c.what;
        // The result points into the caller's buffer right behind the header, so the buffer must
        // outlive info.
        EXPECT_EQ(info.data, c.file.data() + 44) << c.what;
    }
}

TEST(WavParse, DamagedHeadersAreRefused)
{
    const std::vector<uint8_t> good = Wav(1, 1, 8000, 16, 4, 4);
    WavInfo info;
    for (size_t cut = 0; cut < 44; ++cut)
        EXPECT_NE(WavParse(good.data(), cut, &info), WavStatus::Ok) << cut;
    EXPECT_EQ(WavParse(nullptr, 0, &info), WavStatus::NotSoundFile);

    // Offset 12 holds the tag of the format chunk and offset 36 that of the data chunk. Only the
    // four letters are changed; the chunk sizes stay.
    std::vector<uint8_t> noFormat = good;
    std::memcpy(noFormat.data() + 12, "junk", 4);
    EXPECT_EQ(WavParse(noFormat.data(), noFormat.size(), &info), WavStatus::NoFormat);
    std::vector<uint8_t> noData = good;
    std::memcpy(noData.data() + 36, "list", 4);
    EXPECT_EQ(WavParse(noData.data(), noData.size(), &info), WavStatus::NoData);
}

TEST(WavParse, EncodedFileDecodesToItsSamples)
{
    const int16_t samples[] = {0, 16384, -16384, 32767};
    const std::vector<uint8_t> file = WavEncode16(samples, 2, 2, 11025);
    AudioPcm pcm;
    ASSERT_TRUE(AudioDecodeWav(file.data(), file.size(), &pcm));
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.sampleRate, 11025);
    // Four samples in two channels make two frames. The check ends the test before samples is
    // indexed; 16384 / 32768 gives the 0.5 below.
    ASSERT_EQ(pcm.Frames(), 2u);
    EXPECT_FLOAT_EQ(pcm.samples[1], 0.5f);
    EXPECT_FLOAT_EQ(pcm.samples[2], -0.5f);
}

} // namespace
