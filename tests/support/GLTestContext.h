#pragma once
// A headless GL context for drawing tests: made current, the engine's GL state cache
// invalidated, the projection set to pixels (origin bottom left) and the model-view to
// identity. Read-back is top-down, as pictures are stored. The shader and texture caches
// are dropped when it goes, since their GL objects belong to it.

#include <cstdint>
#include <string>
#include <vector>

#include "gl/EglContext.h"

namespace testsupport {

struct RGBA {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
std::string toString(const RGBA& c);

class GLTestContext {
public:
    // Failure leaves ok() false with error() telling why.
    GLTestContext(int width, int height);
    ~GLTestContext();

    bool ok() const { return m_ctx.valid(); }
    const std::string& error() const { return m_ctx.error(); }
    gl::EglContext& context() { return m_ctx; }

    // Clears colour and depth.
    void clear(float r, float g, float b, float a);
    // Reads the frame back; then pixel(x, y) with y counted from the top.
    void read();
    RGBA pixel(int x, int y) const;
    // read() and pixel() in one.
    RGBA readPixel(int x, int y);

private:
    gl::EglContext m_ctx;
    std::vector<uint8_t> m_pixels;
};

}  // namespace testsupport
