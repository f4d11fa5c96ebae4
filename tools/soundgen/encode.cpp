// The generator's output formats: 16-bit samples for WAV, and Ogg Vorbis
// through libvorbisenc with a fixed stream serial, so the bytes repeat.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

#include "tools/soundgen/sound_synth.h"

namespace {

// Turns a finished float sound into bytes, either plain 16-bit samples or a complete Ogg Vorbis
// stream. Both paths first scan the whole sound for its loudest sample, so one gain serves all
// channels and their balance is kept. The Ogg path sends three header packets ahead of the audio,
// then feeds the encoder block by block; packets go into the stream, and finished pages are copied
// to the output.
constexpr int kOggSerial = 0x51524E42; // any fixed number: the same serial gives the same file
constexpr int kBlockFrames = 1024;

// Quiet sounds are raised as well as loud ones lowered: a loudest sample of 2.0 with a peak of
// 0.89 gives 0.445. A silent or empty sound gets gain 0, which avoids dividing by zero.
float PeakGain(const SynthSound& sound, float peak)
{
    float high = 0.0f;
    for (float s : sound.samples)
        high = std::max(high, std::fabs(s));
    return high > 0.0f ? peak / high : 0.0f;
}

void Append(std::vector<uint8_t>& out, const ogg_page& page)
{
    // The page only points into memory held by the stream, so both parts are copied out before the
    // next call on it.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<int16_t> SynthToPcm16(const SynthSound& sound, float peak)
{
    const float gain = PeakGain(sound, peak);
    std::vector<int16_t> pcm(sound.samples.size());
    // With a peak of 0.89 the loudest sample becomes 29163. The clamp keeps a larger peak from
    // overflowing the 16-bit range.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = int16_t(std::lrint(std::clamp(sound.samples[i] * gain, -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

std::vector<uint8_t> SynthEncodeOgg(const SynthSound& sound, float quality)
{
    std::vector<uint8_t> out;
    const float gain = PeakGain(sound, 0.89f);
    vorbis_info info;
    vorbis_info_init(&info);
    // At this point only info has been set up, so it alone is cleared, and the caller sees the
    // failure as an empty vector.
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "quarnby soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kOggSerial);

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out even on a part-filled page, because Vorbis audio has to
    // begin on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        Append(out, page);

    const size_t frames = sound.samples.size() / size_t(sound.channels);
    size_t at = 0;
    bool done = false;
    while (!done) {
        const int count = int(std::min<size_t>(kBlockFrames, frames - at));
        // A count of zero tells the encoder that the input has ended, so it can release what it
        // still holds. 2500 frames go in as 1024, 1024, 452 and then 0.
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** planes = vorbis_analysis_buffer(&dsp, count);
            // The encoder wants one array per channel, while the sound is interleaved.
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    planes[c][i] = sound.samples[(at + size_t(i)) * sound.channels + c] * gain;
            vorbis_analysis_wrote(&dsp, count);
            at += size_t(count);
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    Append(out, page);
                    if (ogg_page_eos(&page) != 0)
                        done = true;
                }
            }
        }
        if (count == 0)
            done = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        Append(out, page);

    // Torn down in reverse, with info last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
