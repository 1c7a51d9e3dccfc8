/*
 * Builds an emoticon widget around one looping animation, held as its child; the widget itself
 * only flushes the batch and passes its alpha on.
 */
#include "game/Chat/Expression.h"

#include "graphics/ASprite.h"
#include "graphics/Animation.h"
#include "graphics/UIBatchRenderer/UIBatchRenderer.h"

CExpression* CExpression::intExpressionAnimation(int index) {
    if (index < 0) return nullptr;
    auto* anim = new Animation();
    anim->LoadASprite(kSpriteId, ACTORTYPE_OBJECT, 0, 1, false, nullptr, -1);
    const ASprite* sprite = anim->GetSprite(AnimPart_Body);
    // Checked only once the data is loaded, since the count is not known before: index 5 needs at
    // least 6 animations.
    if (sprite && sprite->IsDataLoaded() && sprite->GetAnimNumber() < index + 1) {
        anim->release();
        return nullptr;
    }
    auto* face = new CExpression();
    face->m_nIndex = index;
    face->setSize(kSize, kSize);
    anim->setPosition(eng::Point(0.f, static_cast<float>(kSize)));
    // The caller must retain the widget or add it to a parent to keep it.
    face->autorelease();
    face->addChild(anim);
    // The widget's children hold it from now on.
    anim->release();
    face->m_pAnimation = anim;
    anim->setAnim(index, 0, -1, 0);
    return face;
}

void CExpression::draw() {
    if (UIBatchRenderer* batch = UIBatchRenderer::instance()) batch->flush();
}

void CExpression::setColor(const eng::Color4B& color) {
    if (m_pAnimation) m_pAnimation->SetAlpha(color.a);
}
