#pragma once
// The rich-text widget: one UTF-8 string with inline markup, expanded, cut into lines of
// coloured runs, laid out in its box by an alignment code and turned into glyph quads once,
// when it is parsed. Drawing hands the prepared quads to the text renderer, which batches
// them into the glyph layer of the widget's base widget; a text drawn as it was in its last
// frame is one quad of the renderer's text atlas instead.
//
// Markup: a tag is everything between "<" and the next ">" (a "<" without one drops the rest).
//   <C=r,g,b>...</C>   colour (missing parts read 255)
//   <O=id>...</O>      colour row `id` of the colour table (white without the row)
//   <L>                line feed
//   <playername> <guildname> <sex> <petname>   the session's hero facts and fighting pet
//   <M=id> <B=id> <S=id>   "[name]" of a monster, map, skill
//   <X=id>             an item's name in its quality colour (level first for equipment)
//   <E=id,quality>     an item's name in the colour of the given quality
// Other tags are consumed. Alignment: low four bits 1 left, 2 centre, 4 right; next four
// 16 top, 32 centre, 64 bottom; 34 centres both ways.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UI/UI/UI.h"
#include "graphics/BitmapFont.h"

namespace eng {
class BMFontConfiguration;
}

class TextLine {
public:
    class TextNode {
    public:
        float mWidth = 0.f;
        std::vector<GlyphQuadInfo> mQuads;
        eng::Color3B mColor{255, 255, 255};
        eng::Point mPos;
    };

    float mWidth = 0.f;
    std::vector<TextNode> mNodes;
};

class UIText : public UI {
public:
    static constexpr int kTypeCode = 1;
    static constexpr float kDefaultTextScale = 1.2f;

    UIText();
    ~UIText() override;

    static UIText* initUITextWithString(const std::string& text, float size, const eng::Size& box, int align,
                                        const std::string& font, bool autoNewLine);
    static UIText* initUITextWithString(const std::string& text, float size, const eng::Size& box, int align,
                                        bool autoNewLine);
    static UIText* initUITextWithString(const std::string& text, bool autoNewLine);
    static UIText* initUITextWithString(const std::string& text);
    static UIText* initUITextWithString(const std::string& text, float size);

    // ---- engine and widget slots ----
    void update(float dt) override;
    void draw() override;
    using UI::setText;
    // Parses a text that differs from the one shown (children are dropped).
    void setText(const std::string& text) override;
    // The forms with a size and an alignment lay the text out in this widget itself, with that
    // alignment and line breaking and the widget's text scale: the base widget's second text
    // on top would leave the one shown before drawn beneath it. The size and the box are the
    // font's line height and the widget's own.
    void setText(const std::string& text, int size, const eng::Size& box, int align, const std::string& font,
                 bool autoLineBreak) override;
    // A text widget is its own text.
    UIText* getUIText() const override { return const_cast<UIText*>(this); }
    void setColor(const eng::Color4B& color) override;
    void onReleaseResource() override;
    void onReLoadResource() override;

    // Expands, cuts and lays out the text into the lines; false when the font cannot be loaded.
    bool parseText(const std::string& text);
    // Width of a text in the widget's font at its text scale.
    float getTextWidth(const std::string& text);
    // Draws a one-line text smaller when its widest line is wider than `room`, so that it ends
    // inside it; a text that fits keeps its scale.
    void fitWidth(float room);
    // Appends one prepared quad per drawn character of the zero-terminated UTF-16 text.
    void getUITextFontQuad(const uint16_t* text, std::vector<GlyphQuadInfo>& out,
                           eng::BMFontConfiguration* config, const eng::Color3B& color, float scale);

    // True when an engine bitmap-font label among the children lacks a character of its text.
    bool isHaveUnKnowChar() const;
    void setUseAlphaTest(bool) {}

    virtual float getTextSize() const { return mTextSize; }
    virtual void setTextSize(float size) { mTextSize = size; }
    virtual int getTextAlignType() const { return mTextAlignType; }
    virtual void setTextAlignType(int align) { mTextAlignType = align; }
    virtual bool getAutoNewLine() const { return mAutoNewLine; }
    virtual void setAutoNewLine(bool on) { mAutoNewLine = on; }
    virtual const std::string& getFontName() const { return mTextFont; }
    virtual void setFontName(const std::string& font) { mTextFont = font; }

    float getTextScale() const { return mTextScale; }
    void setTextScale(float scale) { mTextScale = scale; }
    void scaleTx(float factor) { mTextScale = kDefaultTextScale * factor; }
    void setTxShadowType(TXT_SHODOW_TYPE type) { mTxShadowType = type; }
    TXT_SHODOW_TYPE getTxShadowType() const { return mTxShadowType; }

    const std::vector<TextLine>& getLines() const { return mLines; }

    // Appends a line feed when asked, then "<C=r,g,b>text</C>" (at most 2,047 bytes are added).
    static void addStrItemToString(std::string& out, const std::string& text, const eng::Color3B& color,
                                   bool newLine);

private:
    struct ParseState;
    void expand(const std::string& in, std::string& out);
    void emitRun(ParseState& st, const char* begin, size_t len);

    float mTextSize = 27.f;
    int mTextAlignType = 34;
    bool mAutoNewLine = true;
    // The last parse had no box width and fitted it: a reload lays the same text out unlimited
    // again, where its fitted width would break it before its last character.
    bool mWidthFitted = false;
    std::string mTextFont;
    std::vector<TextLine> mLines;
    float mTextScale = kDefaultTextScale;
    TXT_SHODOW_TYPE mTxShadowType = TXT_SHODOW_SHADOW;
    // Changes with every parse: what the text's atlas picture was drawn from.
    unsigned mVersion = 0;
    CachedTextSlot mCachedSlot;
    // Scratch of the parse, kept for the next one.
    std::vector<uint16_t> mUtf16;
};
