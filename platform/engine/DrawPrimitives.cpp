/*
 * Builds position and colour arrays on the stack and hands them to VertexSubmit. Both functions
 * fetch the same cached program and draw nothing if it is missing or not linked; otherwise they
 * run the pre-draw hook, bind the program and its uniforms, set blending and submit.
 */
#include "engine/DrawPrimitives.h"

#include <GLES2/gl2.h>

#include "engine/EngineHooks.h"
#include "engine/GLProgram.h"
#include "engine/GLStateCache.h"
#include "engine/ShaderCache.h"
#include "engine/VertexSubmit.h"

namespace eng {
namespace DrawPrimitives {

void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    GLProgram* program = ShaderCache::getInstance()->programForKey(kShader_PositionColor);
    if (!program || !program->isLinked()) return;
    // Zigzag corner order for the strip: the first three vertices make one triangle, the last
    // three the other.
    const GLfloat positions[8] = {origin.x, origin.y,      destination.x, origin.y,
                                  origin.x, destination.y, destination.x, destination.y};
    GLfloat colors[16];
    for (int i = 0; i < 4; ++i) {
        colors[i * 4 + 0] = color.r;
        colors[i * 4 + 1] = color.g;
        colors[i * 4 + 2] = color.b;
        colors[i * 4 + 3] = color.a;
    }
    // Comes before the program and blending are set, since the hook may draw and change both.
    runPreDrawHook();
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::setBlending(kBlendFuncAlphaNonPremultiplied);
    VertexSubmit::drawStreams(GL_TRIANGLE_STRIP, 4, {positions, 2}, {colors, 4}, {});
}

void drawLineStrip(const Vec2* points, size_t count, const Color4F& color) {
    if (!points || count < 2) return;
    GLProgram* program = ShaderCache::getInstance()->programForKey(kShader_PositionColor);
    if (!program || !program->isLinked()) return;
    // Drawn in pieces that share their end points, so no buffer grows with the line.
    constexpr size_t kPiece = 64;
    GLfloat positions[kPiece * 2];
    GLfloat colors[kPiece * 4];
    for (size_t i = 0; i < kPiece; ++i) {
        colors[i * 4 + 0] = color.r;
        colors[i * 4 + 1] = color.g;
        colors[i * 4 + 2] = color.b;
        colors[i * 4 + 3] = color.a;
    }
    runPreDrawHook();
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::setBlending(kBlendFuncAlphaNonPremultiplied);
    // Steps of 63 repeat a piece's last point as the next one's first. 100 points give pieces 0 to
    // 63 and 63 to 99; with exactly 64, start 63 fails the test, so no one-point piece is sent.
    for (size_t start = 0; start + 1 < count; start += kPiece - 1) {
        const size_t n = count - start < kPiece ? count - start : kPiece;
        for (size_t i = 0; i < n; ++i) {
            positions[i * 2] = points[start + i].x;
            positions[i * 2 + 1] = points[start + i].y;
        }
        VertexSubmit::drawStreams(GL_LINE_STRIP, static_cast<GLsizei>(n), {positions, 2}, {colors, 4}, {});
    }
}

}  // namespace DrawPrimitives
}  // namespace eng
