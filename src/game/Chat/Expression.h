#pragma once
// An animated emoticon: a 32 x 32 widget holding one looping animation of the emoticon sprite
// (sprite 8 of the object kind). The rich text puts one in place of each "@nnn" code, and the
// chat's insert panel shows one per offered animation. Animations 31 to 80 are the badge and
// title icons drawn before sender names.

#include "UI/UI/UI.h"

class Animation;

class CExpression : public UI {
public:
    static constexpr int kSpriteId = 8;
    static constexpr int kSize = 32;

    CExpression() = default;
    ~CExpression() override = default;

    // A new autoreleased emoticon playing animation `index`, or null when the loaded sprite has
    // no such animation. A sprite still loading gives an emoticon that shows once it is there.
    static CExpression* intExpressionAnimation(int index);

    // The animation draws through the sprite batcher: the UI quads queued so far go first.
    void draw() override;
    // Only the alpha is used: the emoticon fades with its text.
    void setColor(const eng::Color4B& color) override;

    int getExpressionIndex() const { return m_nIndex; }
    Animation* getAnimation() const { return m_pAnimation; }

private:
    Animation* m_pAnimation = nullptr;  // a child of the widget
    int m_nIndex = -1;
};
