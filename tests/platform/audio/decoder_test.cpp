// The ".spd" decoder on files made by the sound writer, whole and damaged.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/SoundDecoder.h"
#include "support/SoundWriter.h"

namespace {

std::vector<unsigned char> bytesOf(const std::string& s) {
    return std::vector<unsigned char>(s.begin(), s.end());
}

// Sign changes of the first channel per second: twice the frequency of a pure tone.
double crossingsPerSecond(const std::vector<int16_t>& pcm, int channels, int rate) {
    int crossings = 0;
    // Samples are interleaved, so one frame holds one sample per channel and the step between
    // neighbours of the first channel is the channel count.
    const size_t frames = pcm.size() / channels;
    for (size_t i = 1; i < frames; ++i)
        if ((pcm[(i - 1) * channels] < 0) != (pcm[i * channels] < 0)) ++crossings;
    // For 440 Hz over half a second at 22050, about 440 changes in 11025 frames give 440 * 22050 /
    // 11025 = 880. Without frames this is 0.0 / 0, which is NaN and fails the caller's
    // EXPECT_NEAR.
    return crossings * static_cast<double>(rate) / frames;
}

int16_t peakOf(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t v : pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return static_cast<int16_t>(peak);
}

TEST(SoundDecoder, DecodesAToneAtItsPitchLevelAndLength) {
    const struct {
        int channels, rate;
        double hz;
    } cases[] = {{1, 22050, 440}, {2, 44100, 1000}, {1, 8000, 300}, {2, 192000, 1000}};
    for (const auto& c : cases) {
        const std::string file = testsupport::toneSpd(c.hz, 0.5, 0.5f, c.channels, c.rate);
        ASSERT_FALSE(file.empty());
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        std::string error;
        // The largest case, half a second of stereo at 192000, is 96000 frames or 192000 samples,
        // so the limit of 1048576 does not cut it either way.
        ASSERT_TRUE(eng::SoundDecoder::decodeAll(bytesOf(file), 1u << 20, pcm, channels, rate, error))
            << error;
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(rate, c.rate);
        // The size counts the samples of both channels, hence the division. The slack is 10 ms: at
        // 44100, 22050 frames give or take 441.
        EXPECT_NEAR(static_cast<double>(pcm.size() / channels), 0.5 * c.rate, c.rate * 0.01) << c.rate;
        EXPECT_NEAR(crossingsPerSecond(pcm, channels, rate), 2 * c.hz, 2 * c.hz * 0.03) << c.hz;
        EXPECT_NEAR(peakOf(pcm) / 32767.0, 0.5, 0.05) << c.hz;
    }
}

TEST(SoundDecoder, ReadsInBlocksAndStartsAgainAfterARewind) {
    eng::SoundDecoder d;
    std::string error;
    ASSERT_TRUE(d.open(bytesOf(testsupport::toneSpd(440, 0.3, 0.5f)), error)) << error;
    std::vector<int16_t> block(1000);
    auto readAll = [&] {
        long total = 0;
        // Both zero and a negative result end the loop, so a read that fails early shows up as a
        // total that is too small.
        for (long got; (got = d.read(block.data(), 1000)) > 0;) total += got;
        return total;
    };
    const long first = readAll();
    EXPECT_NEAR(first, 0.3 * 22050, 50);
    // Reading on past the end has to give exactly 0 again, not an error or more sound.
    EXPECT_EQ(d.read(block.data(), 1000), 0);
    ASSERT_TRUE(d.rewind());
    // Compared exactly, unlike the first total: a rewind must neither lose nor repeat a frame.
    EXPECT_EQ(readAll(), first);
}

// Damaged files: each is refused with a reason, or breaks off with one; none may crash or read
// outside its bytes (the sanitizer build checks the second).
TEST(SoundDecoder, RefusesOrEndsDamagedFilesWithAReason) {
    const std::string good = testsupport::toneSpd(440, 0.4, 0.5f);
    testsupport::Pcm three;
    three.channels = 3;
    three.addTone(440, 0.1, 0.5f);
    // Appended to the mono file below, this makes the channel count change from one to two partway
    // through the data.
    testsupport::Pcm stereo;
    stereo.channels = 2;
    stereo.addTone(440, 0.1, 0.5f);
    // One past each end of the rates played (8000 and 192000 are played).
    testsupport::Pcm slow, fast;
    slow.rate = 7999;
    slow.addTone(440, 0.1, 0.5f);
    fast.rate = 192001;
    fast.addTone(440, 0.1, 0.5f);
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;  // null: may open, then breaks off or ends early
    } cases[] = {
        {"empty", "", "empty file"},
        {"text", "this is no sound at all", "not Ogg Vorbis data"},
        {"first page only", good.substr(0, 58), nullptr},
        {"headers cut", good.substr(0, good.size() / 8), nullptr},
        {"cut in the middle", good.substr(0, good.size() / 2), nullptr},
        {"three channels", testsupport::encodeSpd(three), "3 channels"},
        {"streams that change layout", good + testsupport::encodeSpd(stereo), "change channels or rate"},
        {"rate below 8000", testsupport::encodeSpd(slow), "sample rate 7999 outside"},
        {"rate above 192000", testsupport::encodeSpd(fast), "sample rate 192001 outside"},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> pcm;
        int channels = 0, rate = 0;
        std::string error;
        const bool ok = eng::SoundDecoder::decodeAll(bytesOf(c.bytes), 1u << 20, pcm, channels, rate, error);
        if (c.reason) {
            EXPECT_FALSE(ok) << c.name;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        } else {
            // Either outcome is accepted for a cut file, but a refusal has to say why.
            EXPECT_TRUE(ok || !error.empty()) << c.name;
            // The whole tone is about 0.4 * 22050 = 8820 mono samples, so a cut file must yield
            // fewer.
            EXPECT_LT(pcm.size(), 0.4 * 22050) << c.name;
        }
    }
}

TEST(SoundDecoder, ALimitOnTheLengthIsKept) {
    std::vector<int16_t> pcm;
    int channels = 0, rate = 0;
    std::string error;
    // One second at 22050 is about twice the 11025 allowed, and going over is a failure with a
    // reason, not a silent cut.
    EXPECT_FALSE(eng::SoundDecoder::decodeAll(bytesOf(testsupport::toneSpd(440, 1.0, 0.5f)), 22050 / 2, pcm,
                                              channels, rate, error));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
}

// Every cut of a file and random damage to its bytes: the decoder ends each without harm.
TEST(SoundDecoder, SurvivesEveryCutAndRandomDamage) {
    const std::string good = testsupport::toneSpd(660, 0.25, 0.8f, 2, 22050);
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    std::mt19937 random(7);
    // The reads ask for 512 frames, and each stereo frame takes two samples.
    std::vector<int16_t> block(512 * 2);
    auto drain = [&](const std::string& bytes) {
        eng::SoundDecoder d;
        std::string error;
        if (!d.open(bytesOf(bytes), error)) return;
        // The cap keeps a damaged file that never stops yielding sound from hanging the test. The
        // undamaged quarter second is about 5512 frames, or 11 full reads.
        for (int i = 0; i < 10000 && d.read(block.data(), 512) > 0; ++i) {
        }
    };
    // Cuts fall at 0, 37, 74 and so on, which starts with an empty file.
    for (size_t cut = 0; cut < good.size(); cut += 37) drain(good.substr(0, cut));
    for (int round = 0; round < 200; ++round) {
        std::string bytes = good;
        // Round 0 overwrites one byte and round 7 eight, then the count starts over at one.
        for (int k = 0; k < 1 + round % 8; ++k) bytes[random() % bytes.size()] = static_cast<char>(random());
        drain(bytes);
    }
}

}  // namespace
