#pragma once
// An editable one-font text node fed by the soft keyboard (IMEDispatcher.h). It keeps a
// placeholder and the input text, shows the placeholder while the input is empty, and asks its
// delegate before every attach, detach, insertion, backward deletion and draw; a delegate that
// answers true stops that action. The return key arrives as the insertion of "\n": when the
// delegate lets it through, the keyboard closes and no line break is added.
//
// The shown text is drawn by a bitmap-font label (LabelBMFont.h) in the field's font, falling
// back to the global font (BMFontGlobal) when the field's own cannot be read, scaled so that a
// line is the font size high, in the field's colour and opacity; characters the font lacks show
// as the global unknown-character string; a line feed starts a new line, and lines taller than
// the field go above it with the last one centred. The label is made on the first draw (it
// needs a GL context). The field is as wide as its dimensions or its widest line, whichever is
// wider, so a parent that clips it can keep the end of a long text in view. Without any
// readable font nothing is drawn and the text is measured by an estimate: half the font size
// per one-byte character, the full size for others.

#include <functional>
#include <string>

#include "engine/Node.h"

namespace eng {

class BMFontConfiguration;
class LabelBMFont;
class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextField* field) { return false; }
    virtual bool onTextFieldDetachWithIME(TextField* field) { return false; }
    // `text` is the field's own copy of the `length` bytes; a delegate may end it early by
    // writing a zero byte into it, and only the bytes before that are inserted.
    virtual bool onTextFieldInsertText(TextField* field, char* text, int length) { return false; }
    // The bytes of the last character, which would be deleted.
    virtual bool onTextFieldDeleteBackward(TextField* field, const char* text, int length) { return false; }
    virtual bool onDraw(TextField* field) { return false; }
};

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextField : public Node {
public:
    // Autoreleased. A zero dimension means "as wide / high as the text".
    static TextField* create(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);
    ~TextField() override;

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    // The input text; setting it also shows it (or the placeholder when it is empty).
    const std::string& getString() const { return m_input; }
    void setString(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setPlaceHolder(const std::string& text);
    // What the label shows: the input, the placeholder, or what a delegate put there (a mask).
    const std::string& getLabelString() const { return m_label; }
    void setLabelString(const std::string& text);
    // Characters of the input in UTF-8 (bytes that are not continuation bytes).
    int getCharCount() const;

    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const;

    // Keyboard input (from IMEDispatcher).
    void insertText(const char* text, size_t length);
    void deleteBackward();

    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    TextAlignment getAlignment() const { return m_alignment; }
    const Size& getDimensions() const { return m_dimensions; }

    // Whether the shown text holds a character the font lacks: the installed glyph test, else
    // the drawn font's own glyphs; without either every character counts as known.
    bool isHaveUnKnowChar() const;
    using GlyphTest = std::function<bool(const std::string& font, unsigned codepoint)>;
    static void setGlyphTest(GlyphTest test) { s_glyphTest = std::move(test); }

    // The font the text is drawn in ("" when none could be read).
    const std::string& getDrawnFontName() const { return m_drawnFont; }
    // The label that draws the text; null before the first draw or without a font.
    LabelBMFont* getLabel() const { return m_labelNode; }

    // Flushes what the game batches (runPreDrawHook) and draws the label.
    void draw() override;

protected:
    // The text is drawn in the field's displayed colour and opacity.
    void onDisplayedColorChanged() override;

private:
    TextField() = default;
    void updateContentSize();
    // Width of `text` in the drawn font at the field's size.
    float measure(const std::string& text) const;
    float fontScale() const;
    bool ensureLabel();

    TextFieldDelegate* m_delegate = nullptr;
    std::string m_placeholder;
    std::string m_input;
    std::string m_label;
    std::string m_shown;  // m_label with the characters the font lacks replaced
    std::string m_fontName;
    float m_fontSize = 0.f;
    Size m_dimensions;
    TextAlignment m_alignment = TextAlignment::Left;
    BMFontConfiguration* m_config = nullptr;  // retained
    std::string m_drawnFont;
    LabelBMFont* m_labelNode = nullptr;  // retained, drawn by draw() rather than as a child
    bool m_labelFailed = false;
    static GlyphTest s_glyphTest;
};

// Characters of a UTF-8 byte string: every byte that is not a continuation byte (10xxxxxx).
int Utf8CharCount(const char* text, size_t length);

}  // namespace eng
