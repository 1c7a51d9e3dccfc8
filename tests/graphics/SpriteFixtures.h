#pragma once
// Sprite fixtures for the drawing tests: files written under a temporary resource root.

#include <string>
#include <vector>

#include "android/MemoryStatus.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"
#include "engine/TextureCache.h"
#include "support/SpriteWriter.h"
#include "support/TempDir.h"

namespace spritetest {

// Pixels of a width x height picture, each from a function of (x, y).
template <typename F>
std::vector<uint8_t> picture(int w, int h, F colourAt) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = colourAt(x, y);
            uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
            p[3] = c[3];
        }
    return px;
}

// A resource root with plenty of memory reported, so that textures are not held back.
struct Resources {
    testsupport::TempDir dir;
    Resources() {
        eng::FileUtils::getInstance()->setResourceRoot(dir.path());
        eng::reportFreeMemory(4096.0);
    }
    ~Resources() { eng::ResourceThread::destroyInstance(); }
    std::string path(const std::string& rel) const { return dir.file(rel); }
    void write(const std::string& rel, const std::string& bytes) const {
        testsupport::writeFile(dir.file(rel), bytes);
    }
    void sprite(const std::string& rel, const testsupport::BSpriteDesc& d) const {
        write(rel + ".bsprite", testsupport::writeBSprite(d));
    }
    void tex(const std::string& rel, int w, int h, const std::vector<uint8_t>& px) const {
        write(rel + "_TEXTURE.tex", testsupport::encodeTex(w, h, px));
    }
    void page(const std::string& rel, int n, int w, int h, const std::vector<uint8_t>& px) const {
        write(rel + "_" + std::to_string(n) + ".pvr.gz", testsupport::encodePvrGz(w, h, px));
    }
};

// Runs the resource thread's finished loads and the texture cache's pending completions.
inline void settle() {
    if (eng::ResourceThread* t = eng::ResourceThread::peekInstance()) {
        t->waitIdle();
        t->drain();
    }
    eng::TextureCache::getInstance()->processAsyncCompletions();
}

}  // namespace spritetest
