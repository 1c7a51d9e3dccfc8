/*
 * Wraps one child player that init() makes; until then the setters do nothing and coverBox()
 * returns false. Once it exists, setAnimationInfo() loads a sprite and starts it, and coverBox()
 * can replace the scale set there with one fitted to a box.
 */
#include "UI/UI/UIAnimation.h"

#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

UIAnimation* UIAnimation::node() {
    auto* ui = new UIAnimation();
    ui->autorelease();
    return ui;
}

void UIAnimation::draw() {
    if (UIBatchRenderer* batch = UIBatchRenderer::instance()) batch->flush();
    UI::draw();
}

bool UIAnimation::init() {
    if (m_pAnimation) return true;
    auto* anim = new Animation();
    // Integer halves: a width of 75 puts the player at x 37. It is placed only here, so the size
    // must be set before.
    anim->setPosition(eng::Point(static_cast<float>(m_nWidth / 2), static_cast<float>(m_nHeight / 2)));
    addChild(anim);
    // The widget's children hold it from now on.
    anim->release();
    m_pAnimation = anim;
    return true;
}

void UIAnimation::setAnimScaleX(float s) {
    if (m_pAnimation) m_pAnimation->setScaleX(s);
}
void UIAnimation::setAnimScaleY(float s) {
    if (m_pAnimation) m_pAnimation->setScaleY(s);
}

void UIAnimation::setAnimationInfo(int spriteId, ACTORTYPE kind, int anim, float scale, int loops,
                                   int sexFlag, int partNumber) {
    if (!m_pAnimation) return;
    m_pAnimation->LoadASprite(spriteId, kind, sexFlag, partNumber, false, nullptr, -1);
    ASprite* body = m_pAnimation->GetSprite(AnimPart_Body);
    // The new sprite is already loaded when this returns, but the scale stays as it was. A body
    // whose data is not loaded yet passes the check.
    if (body && body->IsDataLoaded() && anim >= body->GetAnimNumber()) return;
    m_pAnimation->setAnim(anim, 0, loops, 0);
    m_pAnimation->setScale(scale);
}

bool UIAnimation::coverBox(int anim, float width, float height) {
    eng::Rect rect;
    if (!m_pAnimation || !m_pAnimation->GetAnimRect(rect, anim, AnimPart_Body) || rect.size.width <= 0.f ||
        rect.size.height <= 0.f)
        return false;
    // The axes scale separately, so proportions may change: a 50 x 40 rectangle covering 100 x 120
    // gets 2 and 3.
    m_pAnimation->setScaleX(width / rect.size.width);
    m_pAnimation->setScaleY(height / rect.size.height);
    return true;
}

UIDrawable* UIDrawable::node() {
    auto* ui = new UIDrawable();
    ui->autorelease();
    return ui;
}

void UIDrawable::draw() {
    UI::draw();
    if (m_pDrawCallBack) m_pDrawCallBack(this);
}
