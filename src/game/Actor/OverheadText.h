#pragma once
// A rich-text label of the overhead captions (name lines, titles, timers) that the actor
// classes add under their own tags.

#include <string>

#include "UI/UI/UI.h"
#include "engine/Geometry.h"

class Actor;

// A name caption whose text is laid out when it is first measured or drawn, not when it is
// set: a crowd arrives with its names while most of its bodies are still loading or off
// screen. It reads its text (`getText`) at once; its text child exists once laid out.
class OverheadLabel : public UI {
public:
    // Autoreleased, touch-transparent, the text neither limited nor laid out yet.
    static OverheadLabel* create(const std::string& text, int size, int align, bool autoLineBreak);

    // Builds the text child as setText would have at creation; once.
    void layOut();
    bool isLaidOut() const { return !m_pending; }
    bool autoLineBreak() const { return m_autoLineBreak; }

    void visit() override;
    using UI::setText;
    void setText(const std::string& text, int size, const eng::Size& box, int align, const std::string& font,
                 bool autoLineBreak) override;

private:
    bool m_pending = false;
    bool m_autoLineBreak = false;
    int m_size = 0;
    int m_align = 0;
};

namespace overhead {
// A centred one-line-per-'\n' label of text size 18 on the overhead render layer, added to
// `owner` under `tag` (replacing what had it); returns it.
UI* addLabel(Actor* owner, const std::string& text, int tag, float scale);
// Places a label centred at (x, y) of its owner.
void placeCentred(UI* label, float x, float y);
// A label's size: its own when it has one, else that of its laid-out text (a caption waiting
// for its layout is laid out first).
float labelWidth(const UI* label);
float labelHeight(const UI* label);
// The height of the owner's body selection box, or -1 while the body is not loaded.
float bodyHeight(Actor* owner);
}  // namespace overhead
