#pragma once
// Decoding of the game's ".spd" sounds (an Ogg Vorbis stream, see docs/formats.md) held in
// memory into interleaved 16-bit frames. Music is read a block at a time; effects are decoded
// whole. Damaged or truncated data ends the sound with an error, never reads outside the bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class SoundDecoder {
public:
    static constexpr int kMaxChannels = 2;
    static constexpr int kMinRate = 8000;
    static constexpr int kMaxRate = 192000;

    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Takes the file's bytes. False, with `error` saying why, when they are no sound we play
    // (no Ogg Vorbis, bad headers, more than two channels, a rate outside 8 to 192 kHz).
    bool open(std::vector<unsigned char> bytes, std::string& error);
    // Drops the data.
    void close();
    bool isOpen() const { return m_open; }
    int channels() const { return m_channels; }
    int rate() const { return m_rate; }

    // Up to `maxFrames` frames into `out` (room for maxFrames * channels() values). 0 at the
    // end of the data; -1 when the data breaks off or changes format (the error says why).
    long read(int16_t* out, long maxFrames);
    // Back to the first frame; false when the data cannot be rewound.
    bool rewind();
    const std::string& error() const { return m_error; }

    // The whole sound, at most `maxFrames` frames. False with `error` when the bytes cannot be
    // opened, break off, or hold more than `maxFrames` frames.
    static bool decodeAll(std::vector<unsigned char> bytes, size_t maxFrames, std::vector<int16_t>& pcm,
                          int& channels, int& rate, std::string& error);

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_open = false;
    int m_channels = 0;
    int m_rate = 0;
    std::string m_error;
};

}  // namespace eng
