// libFuzzer target: sprite files come with resource patches, so they are outside input. The
// bytes are parsed as a sprite file and as a character map, then every frame, animation
// frame and marker the sprite's own counts name is queried and measured, which must stay
// inside what it holds. With no texture nothing reaches GL.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/ASprite.h"

volatile long g_sink = 0;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* s = new ASprite();
    s->setSpriteName(size > 0 && (data[0] & 1) ? "m1" : "n1");
    s->Load(data, size);
    s->onLoadData(nullptr);
    s->LoadCharMap(data, size);

    long sum = s->GetModuleNum() + s->GetFrameCount() + s->GetAnimNumber();
    const int frames = s->GetFrameCount() < 300 ? s->GetFrameCount() : 300;
    for (int f = -1; f <= frames; ++f) {
        int r[4] = {0, 0, 0, 0};
        for (int flags = 0; flags < 8; ++flags) {
            s->GetFrameRect(r, f, 1.5f, -2.5f, flags);
            sum += r[0] + r[1] + r[2] + r[3];
        }
        s->GetFrameRect(f, 0, r, FLIP_X | FLIP_Y);
        s->GetFrameRect(f, s->GetFrameRectCount(f), r, 0);
        sum += s->GetFrameRectCount(f) + r[0];
        const int n = s->GetFModules(f);
        for (int j = -1; j <= n && j < 400; ++j) {
            sum += s->GetFModuleIndex(f, j) + s->GetFrameModule(f, j) + s->GetFModuleFlags(f, j) +
                   s->GetFModuleType(f, j) + s->GetFrameModuleX(f, j) + s->GetFrameModuleY(f, j) +
                   s->GetFrameModuleWidth(f, j) + s->GetFrameModuleHeight(f, j);
        }
        std::unique_ptr<int[]> markers(s->GetFrameMarkers(f, nullptr, 3, -1, -1));
        if (markers) sum += markers[0];
        int left, top, w, h;
        s->GetFrameBoundingBox(f, left, top, w, h);
        sum += left + top + w + h;
    }
    const int anims = s->GetAnimNumber() < 300 ? s->GetAnimNumber() : 300;
    for (int a = -1; a <= anims; ++a) {
        const int n = s->GetAFrames(a);
        for (int i = -1; i <= n; ++i) {
            sum += s->GetAnimFrame(a, i) + s->GetAFrameTime(a, i) + s->GetAFrameFlags(a, i, i & 7) +
                   s->GetAFramesOX(a, i) + s->GetAFramesOY(a, i);
            const mark_info m = s->CheckMarkExs(a, i);
            sum += m.valid ? m.x + m.y : 0;
            int r[4] = {0, 0, 0, 0};
            s->GetAFrameRect(a, i, 0, r, FLIP_X, true);
            s->PaintAFrame(a, i, 0.f, 0.f, i & 7, 2.f);
            sum += r[0];
        }
    }
    for (uint16_t c : {uint16_t('0'), uint16_t('A'), uint16_t(0x4E00)})
        sum += static_cast<long>(s->GetCharWidth(c, 1.f, true));
    sum += static_cast<long>(s->getRectSelect().size.width);
    g_sink = sum;
    s->release();
    return 0;
}
