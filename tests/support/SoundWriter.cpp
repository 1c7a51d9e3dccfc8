/*
 * Synthesises samples into a Pcm and encodes them as Ogg Vorbis. The Pcm methods append, so
 * successive calls sound one after another; channels and rate must be set first because they
 * decide how many samples are added. encodeSpd passes the samples in blocks through Vorbis
 * analysis and bitrate management, then gathers the finished Ogg pages in a string. Only the
 * atomic stream serial lives on between calls.
 */
#include "support/SoundWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

namespace testsupport {

void Pcm::addTone(double hz, double seconds, float amplitude, double toHz, double fadeSeconds) {
    const size_t n = static_cast<size_t>(seconds * rate);
    // Each fade takes at most half the tone so the two never overlap: 0.004 s at 22050 Hz is 88
    // frames, which cuts the default fade from 110 frames to 44.
    const size_t fade = std::min(n / 2, static_cast<size_t>(fadeSeconds * rate));
    if (toHz <= 0) toHz = hz;
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double f = hz + (toHz - hz) * static_cast<double>(i) / static_cast<double>(n ? n : 1);
        // Summing the phase step by step keeps the wave continuous while a chirp changes its
        // frequency.
        phase += 2 * M_PI * f / rate;
        double gain = amplitude;
        if (i < fade) gain *= static_cast<double>(i) / fade;
        if (n - i <= fade) gain *= static_cast<double>(n - i) / fade;
        const float v = static_cast<float>(gain * std::sin(phase));
        for (int c = 0; c < channels; ++c) samples.push_back(v);
    }
}

void Pcm::addSilence(double seconds) {
    // The cast comes before the multiplication, so the silence is a whole number of frames and the
    // channels stay aligned.
    samples.insert(samples.end(), static_cast<size_t>(seconds * rate) * channels, 0.f);
}

namespace {

// Without flush, libogg hands out a page only once enough data has gathered; with it, a partly
// filled page comes out as well.
void drainPages(ogg_stream_state& os, std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

std::string encodeSpd(const Pcm& pcm, float quality) {
    std::string out;
    if (pcm.channels < 1 || pcm.rate <= 0) return out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // Files put one after another make a chained stream only when their serials differ.
    static std::atomic<int> serial{0x5350};
    ogg_stream_init(&os, serial++);

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // The flush ends the header pages here, because Vorbis audio must begin on a fresh Ogg page.
    drainPages(os, out, true);

    const size_t frames = pcm.frames();
    constexpr size_t kBlock = 1024;
    // The loop runs once more after the last samples to signal the end: 2500 frames go in as 1024,
    // 1024, 452 and 0.
    for (size_t at = 0;; at += kBlock) {
        const size_t n = at < frames ? std::min(kBlock, frames - at) : 0;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < pcm.channels; ++c) buf[c][i] = pcm.samples[(at + i) * pcm.channels + c];
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                drainPages(os, out, false);
            }
        }
        if (n == 0) break;
    }
    drainPages(os, out, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::string toneSpd(double hz, double seconds, float amplitude, int channels, int rate) {
    Pcm pcm;
    pcm.channels = channels;
    pcm.rate = rate;
    pcm.addTone(hz, seconds, amplitude);
    return encodeSpd(pcm);
}

}  // namespace testsupport
