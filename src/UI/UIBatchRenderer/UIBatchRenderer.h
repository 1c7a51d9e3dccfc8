#pragma once
// Collects the textured quads of the widget tree and draws them in as few calls as possible.
// Anything that draws by other means (glyphs, engine sprites, scissor changes) flushes first.

namespace eng {
class GLProgram;
class Texture2D;
}

class UIBatchRenderer {
public:
    static UIBatchRenderer* instance();

    void initilize();
    void unintilize();
    void setShader(eng::GLProgram* program);
    void setTexture(eng::Texture2D* texture);
    // Draws what has been collected and empties the batch.
    void flush();

private:
    UIBatchRenderer() = default;
};
