#include "UI/UI/UIAnimation.h"

#include "graphics/ASprite.h"
#include "graphics/EffectWorld.h"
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
    Animation* anim = fxanim::create();
    eng::Node* n = fxanim::node(anim);
    if (!n) return true;
    n->setPosition(eng::Point(static_cast<float>(m_nWidth / 2), static_cast<float>(m_nHeight / 2)));
    addChild(n);
    // The widget's children hold it from now on.
    n->release();
    m_pAnimation = anim;
    return true;
}

void UIAnimation::setAnimScaleX(float s) {
    fxanim::setScaleX(m_pAnimation, s);
}
void UIAnimation::setAnimScaleY(float s) {
    fxanim::setScaleY(m_pAnimation, s);
}

void UIAnimation::setAnimationInfo(int spriteId, ACTORTYPE kind, int anim, float scale, int loops,
                                   int sexFlag, int partNumber) {
    if (!m_pAnimation) return;
    fxanim::loadSprite(m_pAnimation, spriteId, kind, sexFlag, partNumber, false, -1);
    ASprite* body = fxanim::bodySprite(m_pAnimation);
    if (body && body->IsDataLoaded() && anim >= body->GetAnimNumber()) return;
    fxanim::setAnim(m_pAnimation, anim, 0, loops, 0);
    fxanim::setScale(m_pAnimation, scale);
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
