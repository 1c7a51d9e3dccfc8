// libFuzzer target: particle descriptions arrive with resource patches, so they are outside
// input. The reader, the embedded-texture decoding and the picture decoder behind it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/ParticleSystem.h"

namespace {
volatile size_t g_sink = 0;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    eng::ParticleConfig config;
    std::vector<unsigned char> picture;
    if (eng::parseParticlePlist(text, config)) {
        g_sink = g_sink + static_cast<size_t>(config.maxParticles) + config.texture.size();
        if (eng::decodeEmbeddedTexture(config.textureData, picture)) {
            eng::Image image;
            if (image.initWithImageData(picture.data(), picture.size()))
                g_sink = g_sink + static_cast<size_t>(image.getWidth());
        }
    }
    // The input itself as embedded data, so the inflate sees packed streams directly.
    if (eng::decodeEmbeddedTexture(text, picture)) g_sink = g_sink + picture.size();
    return 0;
}
