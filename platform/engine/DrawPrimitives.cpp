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
    const GLfloat positions[8] = {origin.x, origin.y,      destination.x, origin.y,
                                  origin.x, destination.y, destination.x, destination.y};
    GLfloat colors[16];
    for (int i = 0; i < 4; ++i) {
        colors[i * 4 + 0] = color.r;
        colors[i * 4 + 1] = color.g;
        colors[i * 4 + 2] = color.b;
        colors[i * 4 + 3] = color.a;
    }
    runPreDrawHook();
    program->use();
    program->setUniformsForBuiltins();
    GLStateCache::setBlending(kBlendFuncAlphaNonPremultiplied);
    VertexSubmit::drawStreams(GL_TRIANGLE_STRIP, 4, {positions, 2}, {colors, 4}, {});
}

}  // namespace DrawPrimitives
}  // namespace eng
