#pragma once
// Writes ".spd" sounds (Ogg Vorbis, docs/formats.md) from samples made in code: tones, chirps
// and short tunes for the sample content and the audio tests.

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Interleaved samples in -1..1.
struct Pcm {
    int channels = 1;
    int rate = 22050;
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    // Appends a sine of `hz` (to `toHz` for a chirp) with a short fade in and out, the same on
    // every channel.
    void addTone(double hz, double seconds, float amplitude, double toHz = 0, double fadeSeconds = 0.005);
    void addSilence(double seconds);
};

// The samples as an Ogg Vorbis stream at VBR `quality` (-0.1 smallest .. 1 best); empty when
// the encoder refuses the layout.
std::string encodeSpd(const Pcm& pcm, float quality = 0.3f);

// One tone as a file, for tests.
std::string toneSpd(double hz, double seconds, float amplitude, int channels = 1, int rate = 22050);

}  // namespace testsupport
