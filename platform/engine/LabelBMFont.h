#pragma once
// A text node drawn with a bitmap font (a ".fnt" descriptor and its atlas): one sprite child
// per glyph, centred on the node's position; a line feed starts the next line below (lines are
// as wide as their glyphs, aligned left). The label cascades its colour and opacity, so they
// reach every glyph; the label draw hook runs before it draws. Main thread only.

#include <string>

#include "engine/Node.h"

namespace eng {

class BMFontConfiguration;
class Texture2D;

class LabelBMFont : public Node {
public:
    enum Alignment { Left = 0, Center = 1, Right = 2 };

    LabelBMFont();
    ~LabelBMFont() override;
    // Autoreleased; null when the font cannot be read.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);

    // False (and nothing shown) when the descriptor or its atlas cannot be read. `width` -1
    // is automatic; the image offset is accepted and ignored.
    bool initWithString(const std::string& text, const std::string& fntFile, float width = -1.f,
                        Alignment alignment = Left, const Point& imageOffset = Point());
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // Glyphs drawn for the current text (characters the font lacks are skipped).
    int getGlyphCount() const { return m_glyphs; }
    // True when the text holds a character (other than a line feed) that the font lacks.
    bool isHaveUnKnowChar() const;

private:
    void rebuild();

    std::string m_text;
    BMFontConfiguration* m_config = nullptr;
    Texture2D* m_texture = nullptr;
    int m_glyphs = 0;
};

}  // namespace eng
