#pragma once
// The rich text of the chat windows: one UTF-8 string with inline markup cut into lines of
// nodes: coloured glyph runs, touchable link runs, voice messages with their speaker icon, and
// inline pictures (animated emoticons, the VIP icon). Parsing (once per text) expands the
// variables and macros that UIText knows, cuts lines at line feeds and the box width, prepares
// every run's glyph quads and places the lines by the alignment code; `draw` hands the quads
// to the text renderer in the layer of the widget's base widget.
//
// Markup beyond UIText's (see UIText.h), all ending with the matching "</X>":
//   <N=id=id2>name</N>   player name (kind 1)    <G=id2>...</G>  second id (kind 2)
//   <I=id>...</I>        item (kind 3)           <P=id>...</P>   pet (kind 4)
//   <D=map,x,y>...</D>   map position (kind 7)   <voice=id>n</voice>  voice message (kind 8)
//   <A=map,x,y>          "[<map name>,x,y]" as a position link in colour row 4
//   @nnn                 emoticon nnn (at most five counted; 31..80 only before the first
//                        counted one); further at-sign groups of four characters vanish
//   @Vdx                 the hero's VIP icon (four characters)
// A touch on a link queues the node callback, which runs at the next UIManager::update.
// Text scale is always 1.3 and the line height 27. Alignment: low four bits 1 left, 2 centre,
// 4 right (others: from the box's middle); next four 16 top, 32 centre, 64 bottom.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UI/UI/UI.h"
#include "graphics/BitmapFont.h"

namespace eng {
class BMFontConfiguration;
}

enum TextNodeKind {
    TextNodeKind_Text = 0,
    TextNodeKind_Name = 1,
    TextNodeKind_NameId = 2,
    TextNodeKind_Item = 3,
    TextNodeKind_Pet = 4,
    TextNodeKind_Picture = 5,
    TextNodeKind_Position = 7,
    TextNodeKind_Voice = 8,
};

class TextLineEx {
public:
    class TextNode {
    public:
        std::vector<GlyphQuadInfo> mQuads;
        // Place inside the widget, set by placement.
        eng::Point mPos;
        float mWidth = 0.f;
        float mHeight = 0.f;
        int mKind = TextNodeKind_Text;
        int64_t mLinkId = 0;
        int64_t mLinkId2 = 0;
        eng::Color3B mColor{255, 255, 255};
        std::string mText;
        int mMapId = 0;
        int mMapX = 0;
        int mMapY = 0;
        // Text: the owning UITextEx; picture: its emoticon or VIP widget; voice: its speaker
        // icon. Not owned; null for a picture or icon of a line that was not placed.
        UI* mWidget = nullptr;
    };

    float mWidth = 0.f;
    float mHeight = 0.f;
    std::vector<TextNode> mNodes;
};

// What the pictures need from the modules above; an empty hook leaves the picture out.
struct UITextExHooks {
    // A new autoreleased emoticon widget (32 x 32) playing animation n, or null when there is none.
    std::function<UI*(int n)> makeEmoticon;  // owner: src/game/Chat
};

class UITextEx : public UI {
public:
    using NodeFunc = void (*)(TextLineEx::TextNode* node, void* data);

    static constexpr float kGlyphScale = 1.3f;
    static constexpr float kLineHeight = 27.f;

    UITextEx();
    ~UITextEx() override;

    static UITextEx* initUITextWithString(const std::string& text, float size, const eng::Size& box,
                                          int alignType, int maxLines, int lineSpan,
                                          const std::string& fontName);
    static UITextEx* initUITextWithString(const std::string& text, float size, const eng::Size& box,
                                          int alignType, int maxLines, int lineSpan);
    static UITextEx* initUITextWithString(const std::string& text);
    static UITextEx* initUITextWithString(const std::string& text, float size);

    static void setHooks(const UITextExHooks& hooks);
    static const UITextExHooks& hooks();

    // ---- engine and widget slots ----
    void update(float dt) override;
    void draw() override;
    using UI::setText;
    // A text that differs from the shown one drops the children and is parsed again.
    void setText(const std::string& text) override;
    // A click (touch ended) on a link node queues the node callback.
    void OnEvent(TEventType type, eng::Touch* touch) override;
    UI* getTouchUI(int x, int y, eng::Touch* touch) override;
    void onReleaseResource() override;
    void onReLoadResource() override;

    virtual float getTextSize() const { return mTextSize; }
    virtual void setTextSize(float size) { mTextSize = size; }
    virtual int getTextAlignType() const { return mTextAlignType; }
    virtual void setTextAlignType(int align) { mTextAlignType = align; }
    virtual int getMaxLines() const { return mMaxLines; }
    virtual void setMaxLines(int lines) { mMaxLines = lines; }
    virtual int getLineSpan() const { return mLineSpan; }
    virtual void setLineSpan(int span) { mLineSpan = span; }
    virtual const std::string& getFontName() const { return mTextFont; }
    virtual void setFontName(const std::string& font) { mTextFont = font; }
    using UI::setColor;
    // The widget's colour, every node's glyph colour and the children's colour.
    virtual void setColor(const eng::Color4B& color, bool labelsToo);

    // The callback that hears clicks on link nodes (kind other than 0), with its user data.
    // The node is valid only during the call.
    void setNodeFunc(NodeFunc fn, void* data) {
        mNodeFunc = fn;
        mNodeFuncData = data;
    }

    // Expands, cuts and places the text into the lines; 1.
    int parseText(const std::string& text);
    // Width of a text node of `text`: x advances times 1.3.
    float getTextWidth(const std::string& text);
    // Appends one prepared quad per character of the zero-terminated UTF-16 text.
    void getUITextFontQuad(const unsigned short* text, std::vector<GlyphQuadInfo>& out,
                           eng::BMFontConfiguration* config, const eng::Color3B& color, float scale);

    // True when an engine bitmap-font label among the children lacks a character of its text.
    bool isHaveUnKnowChar() const;
    void releaseBmFont() {}
    void reloadBmFont() {}

    const std::vector<TextLineEx>& getLines() const { return mLines; }
    // Lines placed by the last parse (all of them without a line limit); later ones are
    // neither drawn nor touched.
    size_t getPlacedLineCount() const { return mPlacedLines; }

private:
    struct Scan;
    void emitText(Scan& st, size_t end);
    void emitVoice(Scan& st, size_t end);
    void appendTextNode(Scan& st, const char* text, size_t len);
    void newLine(Scan& st);
    void place(bool fitWidth, bool fitHeight);
    // Scroll offset of the enclosing scroll views, from `start` up; the first view's screen box
    // goes to `clip` when asked.
    static eng::Point scrollOffset(eng::Node* start, eng::Rect* clip);
    static void runPendingClick(UI* widget, void* data);

    float mTextSize = kLineHeight;
    int mTextAlignType = 0;
    int mMaxLines = 0;
    int mLineSpan = 0;
    std::string mTextFont;
    std::vector<TextLineEx> mLines;
    NodeFunc mNodeFunc = nullptr;
    void* mNodeFuncData = nullptr;

    size_t mPlacedLines = 0;
    // Emoticon widgets of the last parse (children once placed), for recolouring.
    std::vector<UI*> mEmoticons;
    // Clicks waiting for the manager's next update: the node's place in the parse of that
    // generation (a later parse drops them).
    struct PendingClick {
        size_t line = 0;
        size_t node = 0;
        unsigned generation = 0;
    };
    std::vector<PendingClick> mPendingClicks;
    unsigned mGeneration = 0;
    // Scratch of the parse, kept for the next one.
    std::string mExpanded;
    std::vector<uint16_t> mUtf16;
    std::string mScratch;
    std::vector<eng::Color3B> mColors;
};

// True when every character is a decimal digit (also for ""); false for null.
bool isDigit(const char* s);
