#pragma once
// A node that draws one textured quad: a rectangle of a texture (optionally stored rotated
// by 90 degrees clockwise in an atlas, optionally trimmed out of a larger untrimmed frame),
// flipped on either axis, tinted with the node's colour and opacity, blended with its own
// function. A rectangle with a negative width or height mirrors the picture on that axis.

#include <string>

#include "engine/GLStateCache.h"
#include "engine/Node.h"
#include "engine/VertexTypes.h"

namespace eng {

class GLProgram;
class Texture2D;

class Sprite : public Node {
public:
    // All autoreleased; null when the texture or file is missing.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    Sprite();
    ~Sprite() override;

    bool init() override;
    // The whole texture, or a rectangle of it in points (origin at the texture's top left).
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);

    // Keeps the texture (retained) and takes its blend function; the rectangle stays.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }

    // Sets the rectangle and the content size to its size.
    void setTextureRect(const Rect& rect);
    // A trimmed frame: the rectangle drawn, whether it lies rotated in the texture, and the
    // content size of the untrimmed frame it is centred in.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }
    // Where the quad lies inside the node (node space), without touching texture coordinates.
    void setVertexRect(const Rect& rect);
    // Shift of a trimmed frame's centre from the untrimmed centre (unflipped).
    void setOffsetFromCenter(const Point& offset);
    const Point& getOffsetPosition() const { return m_offsetPosition; }

    void setFlipX(bool flip);
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(const BlendFunc& f) { m_blendFunc = f; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    // The blend function for the texture: premultiplied alpha or straight alpha.
    void updateBlendFunc();

    // The quad takes the displayed colour and opacity (Node.h: cascading).
    // With premultiplied textures the colour is multiplied by the opacity (on by default then).
    void setOpacityModifyRGB(bool modify);
    bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }

    // The program it draws with ("ShaderPositionTextureColor" unless set); retained.
    void setShaderProgram(GLProgram* program);
    GLProgram* getShaderProgram() const { return m_program; }

    // The four vertices as they will be drawn.
    const V3F_C4B_T2F_Quad& getQuad() const { return m_quad; }
    V3F_C4B_T2F_Quad& getQuad() { return m_quad; }

    // Draws the quad now, under the current matrices.
    void draw() override;

protected:
    void onDisplayedColorChanged() override { updateColor(); }
    void setTextureCoords(const Rect& rect);
    void updateColor();
    void updateQuadVertices();

    Texture2D* m_texture = nullptr;
    GLProgram* m_program = nullptr;
    Rect m_rect;
    Rect m_vertexRect;
    bool m_rectRotated = false;
    Point m_unflippedOffsetFromCenter;
    Point m_offsetPosition;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_opacityModifyRGB = false;
    BlendFunc m_blendFunc = kBlendFuncAlphaPremultiplied;
    V3F_C4B_T2F_Quad m_quad;
};

}  // namespace eng
