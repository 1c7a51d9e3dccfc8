// libFuzzer target: sounds arrive with resource patches, so they are outside input. The
// ".spd" decoder, streamed a block at a time with a rewind, as the music is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/SoundDecoder.h"

namespace {
volatile long g_sink = 0;
}  // namespace

// libvorbis and libvorbisfile 1.3.7 lose memory on some damaged streams (inside the libraries:
// their own stdio reader does the same); the engine refuses a damaged effect once and does
// not open it again.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libvorbis\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    eng::SoundDecoder d;
    std::string error;
    if (!d.open(std::vector<unsigned char>(bytes, bytes + size), error)) return 0;
    std::vector<int16_t> block(1024 * eng::SoundDecoder::kMaxChannels);
    for (int pass = 0; pass < 2; ++pass) {
        // Bounded, so a long valid stream does not hold up the run.
        for (int i = 0; i < 256; ++i) {
            const long got = d.read(block.data(), 1024);
            if (got <= 0) break;
            g_sink = g_sink + got;
        }
        if (!d.rewind()) break;
    }
    return 0;
}
