/*
 * Builds, measures and places the text labels above actors. An OverheadLabel keeps its text with
 * m_pending set until visit, a size query or a new setText calls layOut, which builds the text
 * once. Placement goes through the size functions, so it forces the layout of a waiting label.
 */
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

OverheadLabel* OverheadLabel::create(const std::string& text, int size, int align, bool autoLineBreak) {
    auto* label = new OverheadLabel();
    label->autorelease();
    label->setIgnoreTouch(true);
    label->m_strText = text;
    label->m_size = size;
    label->m_align = align;
    label->m_autoLineBreak = autoLineBreak;
    // An empty text has nothing to build, so such a label counts as laid out from the start.
    label->m_pending = !text.empty();
    return label;
}

void OverheadLabel::layOut() {
    if (!m_pending) return;
    // Cleared before the text is built, so a nested call to layOut returns at once.
    m_pending = false;
    std::string text;
    text.swap(m_strText);
    UI::setText(text, m_size, eng::Size(0.f, 0.f), m_align, m_strTextFontName[0], m_autoLineBreak);
    // Built at creation, the text came before any child added since (the VIP badge): those
    // keep drawing after it.
    const UIText* own = getUIText();
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] != own) reorderChild(m_children[i], m_children[i]->getZOrder());
}

void OverheadLabel::visit() {
    // A hidden label stays waiting and costs no layout until it is shown or measured.
    if (m_pending && isVisible()) layOut();
    UI::visit();
}

void OverheadLabel::setText(const std::string& text, int size, const eng::Size& box, int align,
                            const std::string& font, bool autoLineBreak) {
    // Settles the waiting text first. With m_pending still set, a later visit would lay out again
    // with the size and alignment from creation.
    layOut();
    UI::setText(text, size, box, align, font, autoLineBreak);
}

// Centres across only; y is passed on unchanged. A label 100 wide at scale 1.3 with x = 0 starts
// at -65.
void overhead::placeCentred(UI* label, float x, float y) {
    if (label) label->setPosition(x - labelWidth(label) * label->getScaleX() / 2.f, y, false);
}

namespace {
void layOutIfWaiting(const UI* label) {
    if (auto* own = dynamic_cast<const OverheadLabel*>(label); own && !own->isLaidOut())
        const_cast<OverheadLabel*>(own)->layOut();
}
}  // namespace

float overhead::labelWidth(const UI* label) {
    if (!label) return 0.f;
    layOutIfWaiting(label);
    if (label->getWidth() > 0 || !label->getUIText()) return static_cast<float>(label->getWidth());
    return static_cast<float>(label->getUIText()->getWidth());
}

float overhead::labelHeight(const UI* label) {
    if (!label) return 0.f;
    layOutIfWaiting(label);
    if (label->getHeight() > 0 || !label->getUIText()) return static_cast<float>(label->getHeight());
    return static_cast<float>(label->getUIText()->getHeight());
}

float overhead::bodyHeight(Actor* owner) {
    ASprite* body = owner->GetSprite();
    if (!body || !body->IsDataLoaded()) return -1.f;
    return body->getRectSelect().size.height;
}
