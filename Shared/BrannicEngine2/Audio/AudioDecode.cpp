// WAV parsing and Ogg Vorbis decoding for the audio kit.
#include "Shared/BrannicEngine2/Audio/AudioDecode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Shared/BrannicEngine2/Audio/AudioKit.h"

namespace {

// Turns sound files into interleaved float samples. AudioOpenStream looks at the first four bytes
// and picks the path: RIFF data is read into memory, checked by WavParse and converted by
// AudioDecodeWav, then served by PcmReader, while anything else goes to libvorbisfile through
// OggReader. AudioDecodeFile sits on top of the same readers and drains one into a single buffer,
// so both formats share its length limit. WavEncode16 goes the other way and writes a file that
// WavParse accepts. Both readers keep a current frame, which Read advances and Seek moves.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint16_t kWavFormatPcm = 1;
constexpr uint16_t kWavFormatExtensible = 0xFFFE;

// Longest Ogg file the kit decodes whole: an effect is seconds long, and a
// damaged header must not make us decode for ever.
constexpr uint64_t kMaxWholeFrames = 48000ull * 60 * 10;

} // namespace

// Walks the chunk list after the 12-byte RIFF header and stops at the first "data" chunk. The
// format must come first, because the frame size used to trim the data depends on it. On any
// status but Ok, data stays null, though the format fields may already be filled.
WavStatus WavParse(const uint8_t* file, size_t size, WavInfo* info)
{
    *info = WavInfo{};
    if (file == nullptr || size < 12)
        return WavStatus::NotSoundFile;
    // Tested before the RIFF check so that big-endian and AIFF files get their own status instead
    // of NotSoundFile.
    if (std::memcmp(file, "RIFX", 4) == 0 || std::memcmp(file, "FORM", 4) == 0)
        return WavStatus::NotLittleEndianPcm;
    if (std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0)
        return WavStatus::NotSoundFile;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= size) {
        const uint8_t* chunk = file + at;
        const uint32_t length = Le32(chunk + 4);
        const size_t body = at + 8;
        // The loop condition keeps body at or below size, so this subtraction cannot wrap.
        const size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end 16 bytes into the body, so both the claimed length and the
            // bytes really there must cover them.
            if (length < 16 || available < 16)
                return WavStatus::NotSoundFile;
            const uint16_t format = Le16(chunk + 8);
            info->channels = Le16(chunk + 10);
            // Capped at the largest int, as a larger unsigned rate would turn negative in the
            // cast.
            info->sampleRate = int(std::min<uint32_t>(Le32(chunk + 12), 0x7FFFFFFF));
            info->bitsPerSample = Le16(chunk + 22);
            if (info->channels > 2)
                return WavStatus::TooManyChannels;
            if ((format != kWavFormatPcm && format != kWavFormatExtensible) || info->channels < 1 ||
                info->sampleRate <= 0)
                return WavStatus::NotLittleEndianPcm;
            if (info->bitsPerSample != 8 && info->bitsPerSample != 16)
                return WavStatus::BadSampleWidth;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return WavStatus::NoFormat;
            // Cannot be zero: the format checks let through only 1 or 2 channels and 8 or 16 bits,
            // so the remainder below has a valid divisor.
            const size_t frameBytes = size_t(info->channels) * (info->bitsPerSample / 8);
            size_t bytes = std::min<size_t>(length, available);
            // Drops a partial last frame. With 16-bit stereo a frame is 4 bytes, so 10 bytes of
            // data become 8.
            bytes -= bytes % frameBytes;
            info->data = file + body;
            info->dataSize = bytes;
            return WavStatus::Ok;
        }
        // Comparing with what is left, rather than adding first, keeps the next offset from
        // overflowing. A data chunk has already returned above, so only other chunks end the walk
        // by being cut short.
        if (length > available)
            break;
        // A 16-byte format chunk at 12 puts the next one at 20 + 16 = 36; a 5-byte chunk at 12
        // puts it at 20 + 5 + 1 = 26. The pad byte may carry the offset one past the end, which
        // the loop condition catches.
        at = body + length + (length & 1); // chunks are padded to even lengths
    }
    return haveFormat ? WavStatus::NoData : WavStatus::NoFormat;
}

std::vector<uint8_t> WavEncode16(const int16_t* samples, size_t frames, int channels, int sampleRate)
{
    const uint32_t dataBytes = uint32_t(frames * channels * 2);
    std::vector<uint8_t> file;
    file.reserve(44 + dataBytes);
    // Bytes go out lowest first by shifting, so the file is little-endian whatever the machine's
    // own order is.
    auto put32 = [&file](uint32_t v) { for (int i = 0; i < 4; ++i) file.push_back(uint8_t(v >> (8 * i))); };
    auto put16 = [&file](uint32_t v) { file.push_back(uint8_t(v)); file.push_back(uint8_t(v >> 8)); };
    auto tag = [&file](const char* t) { for (int i = 0; i < 4; ++i) file.push_back(uint8_t(t[i])); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 100 stereo frames give 400 data bytes, 436
    // here and a file of 444.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(kWavFormatPcm);
    put16(uint32_t(channels));
    put32(uint32_t(sampleRate));
    put32(uint32_t(sampleRate * channels * 2));
    put16(uint32_t(channels * 2));
    put16(16);
    tag("data");
    put32(dataBytes);
    for (size_t i = 0; i < frames * channels; ++i)
        put16(uint16_t(samples[i]));
    return file;
}

// Replaces the contents of the vector. When a read fails partway the bytes read so far stay in it,
// so callers must go by the result.
bool ReadFileBytes(const char* path, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (file == nullptr)
        return false;
    uint8_t block[16384];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes->insert(bytes->end(), block, block + got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before the file is closed.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

// Converts to floats by dividing by half the integer range. Nothing is written to pcm unless the
// parse succeeds.
bool AudioDecodeWav(const uint8_t* file, size_t size, AudioPcm* pcm)
{
    WavInfo info;
    if (WavParse(file, size, &info) != WavStatus::Ok)
        return false;
    pcm->channels = info.channels;
    pcm->sampleRate = info.sampleRate;
    if (info.bitsPerSample == 8) {
        pcm->samples.resize(info.dataSize);
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -1, 128 becomes 0 and 255
        // about 0.992.
        for (size_t i = 0; i < info.dataSize; ++i)
            pcm->samples[i] = (int(info.data[i]) - 128) / 128.0f;
    } else {
        pcm->samples.resize(info.dataSize / 2);
        // The cast to int16_t brings the sign back: the bytes 00 80 read as 0x8000, which is
        // -32768 and becomes -1.
        for (size_t i = 0; i < pcm->samples.size(); ++i)
            pcm->samples[i] = int16_t(Le16(info.data + 2 * i)) / 32768.0f;
    }
    return true;
}

// --- Ogg Vorbis ----------------------------------------------------------------

namespace {

// Decodes forward through libvorbisfile as the caller asks for frames. Open must succeed before
// Read or Seek is used, as both work on m_file directly.
class OggReader final : public AudioStreamReader {
public:
    ~OggReader() override
    {
        // With the default callbacks ov_clear also closes the FILE, so nothing else may close it
        // once m_open is set.
        if (m_open)
            ov_clear(&m_file);
    }
    int Open(const char* path)
    {
        std::FILE* file = std::fopen(path, "rb");
        if (file == nullptr)
            return kAudioErrFileNotFound;
        // A failed open leaves the FILE with the caller, hence the fclose here and not in the
        // destructor.
        if (ov_open_callbacks(file, &m_file, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
            std::fclose(file);
            return kAudioErrFormat;
        }
        // Set before the checks below, so that a file refused for its layout is still closed by
        // the destructor.
        m_open = true;
        const vorbis_info* vi = ov_info(&m_file, -1);
        const ogg_int64_t total = ov_pcm_total(&m_file, -1);
        if (vi == nullptr || vi->channels < 1 || vi->channels > 2 || vi->rate <= 0 || total < 0)
            return kAudioErrFormat;
        m_channels = vi->channels;
        m_rate = int(vi->rate);
        m_frames = uint64_t(total);
        return kAudioOk;
    }
    int Channels() const override { return m_channels; }
    int SampleRate() const override { return m_rate; }
    uint64_t Frames() const override { return m_frames; }
    int Read(float* out, int frames) override
    {
        int done = 0;
        while (done < frames) {
            float** planes = nullptr;
            int section = 0;
            // The library may hand back fewer frames than asked for, so the loop goes on until the
            // request is met. Zero means the end and a negative value an error; both end the loop
            // with the frames gathered so far. The planes belong to the library, one array per
            // channel.
            const long got = ov_read_float(&m_file, &planes, frames - done, &section);
            if (got <= 0)
                break;
            // A chained file may change its layout midway; we keep the first.
            const vorbis_info* vi = ov_info(&m_file, section);
            // The caller sized its buffer for m_channels, so a section with another count cannot
            // be written into it.
            if (vi == nullptr || vi->channels != m_channels)
                break;
            // Interleaves the planes: with 100 stereo frames done, the right sample of the next
            // one goes to out[201].
            for (long i = 0; i < got; ++i)
                for (int c = 0; c < m_channels; ++c)
                    out[(done + i) * m_channels + c] = planes[c][i];
            done += int(got);
        }
        return done;
    }
    bool Seek(uint64_t frame) override { return ov_pcm_seek(&m_file, ogg_int64_t(frame)) == 0; }

private:
    OggVorbis_File m_file{};
    bool m_open = false;
    int m_channels = 0;
    int m_rate = 0;
    uint64_t m_frames = 0;
};

// A WAV stream is decoded whole at once: WAV music is not what we ship, and
// a reader over memory keeps the mixer's one path.
class PcmReader final : public AudioStreamReader {
public:
    explicit PcmReader(AudioPcm pcm) : m_pcm(std::move(pcm)) {}
    int Channels() const override { return m_pcm.channels; }
    int SampleRate() const override { return m_pcm.sampleRate; }
    uint64_t Frames() const override { return m_pcm.Frames(); }
    int Read(float* out, int frames) override
    {
        // Taking the minimum keeps the unsigned subtraction at zero or above. With 1000 frames,
        // m_at at 900 and 256 asked for, 100 are copied.
        const uint64_t left = Frames() - std::min<uint64_t>(m_at, Frames());
        const int count = int(std::min<uint64_t>(left, uint64_t(frames)));
        std::copy_n(m_pcm.samples.data() + m_at * m_pcm.channels, size_t(count) * m_pcm.channels, out);
        m_at += uint64_t(count);
        return count;
    }
    bool Seek(uint64_t frame) override
    {
        // The frame just past the end is allowed; a Read from there returns 0.
        if (frame > Frames())
            return false;
        m_at = frame;
        return true;
    }

private:
    AudioPcm m_pcm;
    uint64_t m_at = 0;
};

// RIFX counts as well, so a big-endian file goes to the WAV parser and is refused there rather
// than being tried as Ogg. A null path counts as a missing file.
bool FileStartsRiff(const char* path, bool* exists)
{
    std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
    *exists = file != nullptr;
    if (file == nullptr)
        return false;
    char head[4] = {};
    const size_t got = std::fread(head, 1, 4, file);
    std::fclose(file);
    return got == 4 && (std::memcmp(head, "RIFF", 4) == 0 || std::memcmp(head, "RIFX", 4) == 0);
}

} // namespace

// Sets error on each way out, kAudioOk included. A null path ends at the exists check, so
// OggReader::Open does not see one.
std::unique_ptr<AudioStreamReader> AudioOpenStream(const char* path, int* error)
{
    bool exists = false;
    if (FileStartsRiff(path, &exists)) {
        AudioPcm pcm;
        std::vector<uint8_t> bytes;
        if (!ReadFileBytes(path, &bytes) || !AudioDecodeWav(bytes.data(), bytes.size(), &pcm)) {
            *error = kAudioErrFormat;
            return nullptr;
        }
        *error = kAudioOk;
        return std::make_unique<PcmReader>(std::move(pcm));
    }
    if (!exists) {
        *error = kAudioErrFileNotFound;
        return nullptr;
    }
    auto reader = std::make_unique<OggReader>();
    *error = reader->Open(path);
    if (*error != kAudioOk)
        return nullptr;
    return reader;
}

bool AudioDecodeFile(const char* path, AudioPcm* pcm, int* error)
{
    std::unique_ptr<AudioStreamReader> reader = AudioOpenStream(path, error);
    if (reader == nullptr)
        return false;
    // The limit is 28,800,000 frames, about 230 MB as stereo floats. It also keeps the frame count
    // within an int for the Read below.
    if (reader->Frames() > kMaxWholeFrames) {
        *error = kAudioErrFormat;
        return false;
    }
    pcm->channels = reader->Channels();
    pcm->sampleRate = reader->SampleRate();
    pcm->samples.assign(size_t(reader->Frames()) * pcm->channels, 0.0f);
    const int read = reader->Read(pcm->samples.data(), int(reader->Frames()));
    // The header's count only sizes the buffer. When decoding stops early, the tail is cut off and
    // the shorter sound still counts as a success.
    pcm->samples.resize(size_t(read) * pcm->channels);
    return true;
}
