#include "game/Actor/OverheadText.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIText.h"
#include "game/Actor/Actor.h"
#include "graphics/ASprite.h"

namespace {
constexpr int kTextSize = 18;
constexpr int kAlignCentre = 34;
}  // namespace

UI* overhead::addLabel(Actor* owner, const std::string& text, int tag, float scale) {
    owner->removeChildByTag(tag, true);
    UI* label = UI::node();
    label->setIgnoreTouch(true);
    label->setText(text, kTextSize, eng::Size(0.f, 0.f), kAlignCentre, false);
    label->setScale(scale);
    label->setLevel(Actor::kOverheadLayer);
    owner->addChild(label, 0, tag);
    return label;
}

void overhead::placeCentred(UI* label, float x, float y) {
    if (label) label->setPosition(x - labelWidth(label) * label->getScaleX() / 2.f, y, false);
}

float overhead::labelWidth(const UI* label) {
    if (!label) return 0.f;
    if (label->getWidth() > 0 || !label->getUIText()) return static_cast<float>(label->getWidth());
    return static_cast<float>(label->getUIText()->getWidth());
}

float overhead::labelHeight(const UI* label) {
    if (!label) return 0.f;
    if (label->getHeight() > 0 || !label->getUIText()) return static_cast<float>(label->getHeight());
    return static_cast<float>(label->getUIText()->getHeight());
}

float overhead::bodyHeight(Actor* owner) {
    ASprite* body = owner->GetSprite();
    if (!body || !body->IsDataLoaded()) return -1.f;
    return body->getRectSelect().size.height;
}
