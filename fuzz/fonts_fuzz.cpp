// libFuzzer target: font files come from the downloadable resources. The first byte picks the
// reader, the rest is the file: a bitmap-font descriptor (then every glyph looked up), or a
// sprite file (then every frame, animation frame and marker query walked).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/BMFontConfiguration.h"
#include "engine/Ref.h"
#include "graphics/ASpriteFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t selector = data[0];
    if (selector % 2 == 0) {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        eng::BMFontConfiguration* c = eng::BMFontConfiguration::createWithData("Font/f.fnt", text);
        if (c) {
            for (uint32_t code = 0; code < 256; ++code) (void)c->getCharDef(code);
            (void)c->getKerning('A', 'V');
        }
        eng::PoolManager::getInstance()->getCurrentPool()->clear();
        return 0;
    }
    ASpriteFont sf("fuzz");
    if (!sf.Load(data + 1, size - 1)) return 0;
    int out[4];
    for (int f = 0; f < sf.GetFrameCount() && f < 64; ++f) {
        sf.PaintFrame(f, 0, 0, selector >> 5);
        sf.GetFrameRect(out, f, 0, 0, selector >> 5);
        for (int r = 0; r < sf.GetFrameRectCount(f) + 1 && r < 8; ++r)
            sf.GetFrameRect(f, r, out, selector >> 5);
        delete[] sf.GetFrameMarkers(f, nullptr, 3, -1);
    }
    for (int a = 0; a < sf.GetAnimNumber() && a < 64; ++a) {
        for (int k = 0; k < sf.GetAFrames(a) + 1 && k < 16; ++k) {
            sf.PaintAFrame(a, k, 0, 0, selector >> 5);
            sf.GetAFrameRect(a, k, 0, out, selector >> 5, true);
            (void)sf.GetAFrameFlags(a, k, selector >> 5);
        }
    }
    for (int m = 0; m < sf.GetModuleNum(); ++m) (void)sf.GetModuleColor(m);
    return 0;
}
