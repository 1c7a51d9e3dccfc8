// The overhead parts of an actor: name label, PK-protection icon, speech bubble, the
// waterway event's camp flag and kill digits, the hero's kill text and the couple ring.

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIText.h"
#include "common/base/Language.h"
#include "engine/Director.h"
#include "engine/EngineHooks.h"
#include "engine/FileUtils.h"
#include "engine/TextureCache.h"
#include "game/Actor/Actor.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/OverheadText.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Settings/GameSettings.h"
#include "graphics/ASprite.h"
#include "graphics/AnimSFX.h"
#include "graphics/SceneInstance.h"

namespace {

constexpr const char* kBubbleLayout = "PZ_biaoqing.ui";
constexpr const char* kPKIconImage = "Icon/SkillIcon/s85.png";
constexpr int kLabelFontSize = 18;
constexpr int kAlignCentre = 34;
constexpr int kMapAllLabelsHidden = 124;

// The label is a plain widget whose text layer draws it: the text renderer's rich-text child
// lays the text out and gives the widget its size, once the label is first placed or drawn.
UI* makeLabel(const std::string& text, bool autoLineBreak) {
    return OverheadLabel::create(text, kLabelFontSize, kAlignCentre, autoLineBreak);
}

// A player is named twice as his look arrives, most often with the same text: the standing
// label is kept then, as its text's layout is the dearest part of naming. It is given back as a
// new one would be: shown, at its origin until placed, without what was hung on it since (the
// VIP badge, which its owner puts back). Otherwise the standing label goes for a new one.
UI* takeLabel(Actor& owner, UI* standing, const std::string& text, bool autoLineBreak) {
    // The name label is always one of makeLabel's.
    auto* own = static_cast<OverheadLabel*>(standing);
    if (own && owner.getChildByTag(Actor::kTagNameLabel) == own && own->autoLineBreak() == autoLineBreak &&
        own->getText() == text) {
        const eng::Node* layout = own->getUIText();
        const std::vector<eng::Node*>& added = own->getChildren();
        for (size_t i = added.size(); i-- > 0;)
            if (i < added.size() && added[i] != layout) own->removeChild(added[i], true);
        own->setVisible(true);
        own->setPosition(0.f, 0.f, false);
        return own;
    }
    owner.removeChildByTag(Actor::kTagNameLabel, true);
    return makeLabel(text, autoLineBreak);
}

// The label goes last among the children, where a new one is added: what was added since the
// last naming (titles, effects, icon, bubble) keeps drawing under it.
void addLabelLast(Actor& owner, UI* label) {
    if (label->getParent() != &owner) {
        owner.addChild(label, 0, Actor::kTagNameLabel);
        return;
    }
    if (owner.getChildren().back() == label) {
        // A newer arrival than any sibling, as an added one would be.
        owner.reorderChild(label, 0);
        return;
    }
    label->retain();
    owner.removeChild(label, false);
    owner.addChild(label, 0, Actor::kTagNameLabel);
    label->release();
}

// A body not loaded yet, or none yet, has no box for the label to stand on.
bool bodyBoxReady(ASprite* body) {
    if (!body || !body->IsDataLoaded()) return false;
    const eng::Rect rect = body->getRectSelect();
    return rect.size.width != 0.f && rect.size.height != 0.f;
}

// The bubble's layout, read once for every actor that names itself. It is read again when files
// or the resource places change, the parsed layouts are dropped, the localized strings are read
// again or the window changes size (the records are shifted for it). The first bubble built
// from it is kept as the model the others are copied from, while the pictures it looked up
// stand (no frame registered or dropped, no texture cached, the same language and reports).
struct BubbleLayout {
    bool read = false;
    bool ok = false;
    unsigned generation = 0;
    unsigned parsed = 0;
    unsigned localized = 0;
    eng::Size window;
    UIDataGroup group;
    // The model: made at the first naming, null while none is made or when its widgets cannot
    // be copied (each bubble is then built from the records).
    UI* model = nullptr;
    bool modelTried = false;
    unsigned frames = 0;
    unsigned textures = 0;
    unsigned reports = 0;
    int language = -1;
};

BubbleLayout& bubbleLayout() {
    static BubbleLayout* layout = new BubbleLayout();
    const unsigned generation = eng::FileUtils::generation();
    const unsigned parsed = UIDataGroup::parsedLayoutsStamp();
    const unsigned localized = UIDataGroup::localizedStamp();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    if (!layout->read || layout->generation != generation || layout->parsed != parsed ||
        layout->localized != localized || !layout->window.equals(window)) {
        layout->ok = layout->group.Load(kBubbleLayout);
        layout->read = true;
        layout->generation = generation;
        layout->parsed = parsed;
        layout->localized = localized;
        layout->window = window;
        layout->modelTried = false;
    }
    return *layout;
}

// The pictures a model holds may be gone with their pack: they are let go before it is.
void dropModel(UI*& model) {
    if (!model) return;
    model->setImageByFullPath("", false);
    for (eng::Node* child : model->getChildren())
        if (UI* w = UI::asUI(child)) w->setImageByFullPath("", false);
    model->release();
    model = nullptr;
}

UI* buildBubble(UIDataGroup& group) {
    UI* root = group.buildByHand();
    if (!root) return nullptr;
    // One pass over the records' widgets: the first of each name is the one a search finds.
    UI* frame = nullptr;
    UI* face = nullptr;
    UI* words = nullptr;
    for (eng::Node* child : root->getChildren()) {
        if (!child) break;
        UI* w = UI::asUI(child);
        if (!w) continue;
        const std::string& name = w->getName();
        if (!frame && name == "Npc_ChatText1")
            frame = w;
        else if (!face && name == "null1")
            face = w;
        else if (!words && name == "null2")
            words = w;
    }
    for (UI* w : {face, words, frame})
        if (w) w->setIgnoreTouch(true);
    root->setLevel(Actor::kOverheadLayer);
    if (frame) root->setSize(frame->getWidth(), frame->getHeight());
    root->setVisible(false);
    return root;
}

bool heroLabelHiddenOn(int map) {
    return map == 44 || map == 888 || (map >= 3500 && map <= 3700);
}

}  // namespace

// ---- name label ----

void Actor::updateLabelVisibility() {
    if (!m_nameLabel || !world::hasMap()) return;
    const int map = world::mapId();
    if (heroLabelHiddenOn(map)) {
        if (m_actorType == ACTORTYPE_HERO) m_nameLabel->setVisible(false);
    } else if (map == kMapAllLabelsHidden) {
        m_nameLabel->setVisible(false);
    } else if (m_actorType == ACTORTYPE_PLAYER) {
        const bool shielded = GameSettings::instance()->isSet(ShieldSet_PlayerHead);
        m_nameLabel->setVisible(!m_shield && !shielded);
    }
}

bool Actor::bodyLoading() const {
    const ASprite* body = GetSprite();
    return body && !body->IsDataLoaded();
}

void Actor::placeLabel(bool withY) {
    const eng::Rect rect = GetSprite()->getRectSelect();
    const float base = withY ? rect.origin.y + rect.size.height : rect.size.height;
    centreLabelAt(base + 35.f);
}

void Actor::centreLabelAt(float y) {
    m_nameLabel->setPosition(-overhead::labelWidth(m_nameLabel) * m_nameLabel->getScaleX() / 2.f, y, false);
}

void Actor::placeNameLabel(float y) {
    if (!m_nameLabel) return;
    centreLabelAt(y);
    m_labelPlaced = true;
}

void Actor::SetShowName(const std::string& text) {
    if (text.empty()) return;
    m_showName = text;
    m_nameLabel = takeLabel(*this, m_nameLabel, text, false);
    // A loaded body places the label at once, even one whose selection box is empty.
    ASprite* body = GetSprite();
    m_labelPlaced = body && body->IsDataLoaded();
    if (m_labelPlaced) placeLabel(true);
    // Few players ever speak: the bubble is placed now and made when first shown.
    if (!m_bubble && m_bubbleArrival == 0 && bubbleLayout().ok) {
        m_bubbleLabelY = m_nameLabel->getPositionY();
        m_bubbleArrival = eng::Node::takeArrival();
    }
    m_nameLabel->setLevel(kOverheadLayer);
    addLabelLast(*this, m_nameLabel);
    // A name is shown as it is, never with more than its base: no protection icon beside it.
    SetPKProctIcon(false);
}

void Actor::SetUnShowName() {
    removeChildByTag(kTagNameLabel, true);
    removeChildByTag(kTagPKIcon, true);
    m_nameLabel = nullptr;
    m_pkIcon = nullptr;
}

void Actor::ShowName(bool show) {
    if (m_nameLabel) m_nameLabel->setVisible(show);
}

void Actor::updateShowNamePos() {
    if (!m_nameLabel || m_labelPlaced) return;
    if (!bodyBoxReady(GetSprite())) return;
    placeLabel(true);
    m_labelPlaced = true;
    SetPKProctIcon(false);
}

void Actor::placeMountLabel() {
    ASprite* body = GetSprite();
    if (body && body->IsDataLoaded()) {
        placeLabel(false);
        return;
    }
    // A look still being built has no box yet: the per-frame placement puts the label once it has.
    m_labelPlaced = false;
}

void Actor::OnMountSetShowName() {
    // The mounted figure's label does not break lines.
    m_nameLabel = takeLabel(*this, m_nameLabel, m_showName, false);
    placeMountLabel();
    m_nameLabel->setLevel(kOverheadLayer);
    addLabelLast(*this, m_nameLabel);
}

void Actor::DownMountSetShowName() {
    m_nameLabel = takeLabel(*this, m_nameLabel, m_showName, true);
    placeMountLabel();
    m_nameLabel->setLevel(kOverheadLayer);
    addLabelLast(*this, m_nameLabel);
}

void Actor::SetPKProctIcon(bool show) {
    // The icon is only ever added here: without it there is no child to look for.
    if (!show) {
        if (m_pkIcon) removeChildByTag(kTagPKIcon, true);
        m_pkIcon = nullptr;
        return;
    }
    // A player's frame asks for it every frame: a shown icon is only placed again.
    if (!m_pkIcon) {
        UI* icon = UIData().createUI();
        // The size stays 20 x 20 whatever the picture's.
        icon->setImageName(kPKIconImage);
        icon->setImage(kPKIconImage, false);
        icon->setSize(20, 20);
        icon->setLevel(kOverheadLayer);
        addChild(icon, 0, kTagPKIcon);
        m_pkIcon = icon;
    }
    if (ASprite* body = GetSprite()) {
        const float y =
            m_nameLabel ? m_nameLabel->getPositionY() + 46.f : body->getRectSelect().size.height + 46.f;
        m_pkIcon->setPosition(-static_cast<float>(m_pkIcon->getWidth() / 2), y, false);
    }
}

// ---- bubble ----

UI* Actor::initBubble() {
    BubbleLayout& layout = bubbleLayout();
    if (!layout.ok) return nullptr;
    const unsigned frames = ImageCenter::ChangeCount();
    const unsigned textures = eng::TextureCache::additions();
    const unsigned reports = eng::reportedErrorsResets();
    const int language = GetCurrentLanguage();
    if (layout.modelTried && (layout.frames != frames || layout.textures != textures ||
                              layout.reports != reports || layout.language != language))
        layout.modelTried = false;
    if (!layout.modelTried) {
        dropModel(layout.model);
        layout.modelTried = true;
        UI* built = buildBubble(layout.group);
        // The model's own look-ups may have cached what they found: the stamps are read after.
        layout.frames = ImageCenter::ChangeCount();
        layout.textures = eng::TextureCache::additions();
        layout.reports = eng::reportedErrorsResets();
        layout.language = GetCurrentLanguage();
        UI* copy = built ? built->copyPlainTree() : nullptr;
        if (!copy) return built;
        built->retain();
        layout.model = built;
        return copy;
    }
    // The model is kept as it was when its first copy was made.
    if (layout.model) return layout.model->copyCheckedPlainTree();
    return buildBubble(layout.group);
}

UI* Actor::getBubble() {
    if (m_bubble || m_bubbleArrival == 0) return m_bubble;
    m_bubble = initBubble();
    if (!m_bubble) return nullptr;
    const unsigned int arrival = m_bubbleArrival;
    m_bubbleArrival = 0;
    m_bubble->setPosition(-static_cast<float>(m_bubble->getWidth()) / 2.f,
                          static_cast<float>(static_cast<int>(
                              m_bubbleLabelY + static_cast<float>(m_bubble->getHeight()) + 50.f)),
                          false);
    addChild(m_bubble, 0, kTagBubble);
    setArrival(m_bubble, arrival);
    return m_bubble;
}

void Actor::showBubble(bool show, const std::string& text, int emoticon) {
    if (!show) {
        if (!m_bubble) return;
        m_bubble->setVisible(false);
        m_bubbleTime = 0.f;
        return;
    }
    if (!getBubble()) return;
    if (UI* face = m_bubble->findUI("null1")) {
        // The emoticon is anim `emoticon` of object sprite 8 ("expression"), looping.
        if (emoticon >= 1) {
            if (auto* anim = dynamic_cast<UIAnimation*>(face))
                anim->setAnimationInfo(8, ACTORTYPE_OBJECT, emoticon, 1.0f, -1, 0, 1);
        }
        face->setVisible(emoticon >= 1);
    }
    if (UI* words = m_bubble->findUI("null2")) words->setText(text);
    m_bubble->setVisible(true);
    m_bubbleTime = kBubbleSeconds;
}

// ---- waterway event marks ----

ISFX* Actor::makeOverheadEffect(ACTORTYPE kind, int anim, int location) {
    auto* effect = new AnimSFX();
    effect->Initialize();
    Animation* a = effect->GetAnimation();
    a->LoadASprite(0, kind, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, -1, 0);
    effect->SetSFXLocation(static_cast<SFXLocation>(location));
    effect->SetLifeStyle(LifeStyle_Forever);
    m_sfx.AddSFX(effect);
    return effect;
}

void Actor::dropEffect(ISFX*& effect) {
    if (!effect) return;
    // Out of the list and destroyed: nothing else holds it.
    m_sfx.DelSFX(effect);
    effect = nullptr;
}

namespace {
void play(ISFX* effect, int anim) {
    static_cast<AnimSFX*>(effect)->GetAnimation()->setAnim(anim, 0, -1, 0);
}
Animation* animOf(ISFX* effect) {
    return static_cast<AnimSFX*>(effect)->GetAnimation();
}
}  // namespace

void Actor::setluoyangCamp(int camp) {
    m_camp = camp;
    const int anim = camp == 1 ? 20 : camp == 2 ? 21 : camp == 3 ? 22 : -1;
    if (anim < 0) {
        dropEffect(m_campEffect);
        return;
    }
    if (m_campEffect) {
        play(m_campEffect, anim);
        return;
    }
    m_campEffect = makeOverheadEffect(ACTORTYPE_OTHER_SFX4, anim, SFXLocation_Back);
    m_overheadPlaced = false;
}

void Actor::UpdateSkillAnim() {
    const int n = m_killCount;
    if (n < 0) return;
    const int units = n > 99 ? 9 : n % 10;
    if (m_unitsDigit)
        play(m_unitsDigit, units);
    else
        m_unitsDigit = makeOverheadEffect(ACTORTYPE_OTHER_SFX4, units, SFXLocation_Front);
    if (n <= 9) {
        dropEffect(m_tensDigit);
        return;
    }
    const int tens = n > 99 ? 9 : n / 10;
    if (m_tensDigit) {
        play(m_tensDigit, tens);
        return;
    }
    m_tensDigit = makeOverheadEffect(ACTORTYPE_OTHER_SFX4, tens, SFXLocation_Front);
    Animation* a = animOf(m_tensDigit);
    a->setPositionX(a->getPositionX() - 20.f);
    m_overheadPlaced = false;
}

void Actor::SetSkillPlayerNum(int count) {
    if (world::hasMap() && world::mapId() == kMapAllLabelsHidden) {
        if (m_actorType == ACTORTYPE_HERO && count != m_killCount) {
            m_killCount = count;
            ShowKillWenZi();
        }
        m_killCount = count;
        UpdateSkillAnim();
    } else if (!CrossServerState::get().isInCrossServerMap()) {
        m_overheadPlaced = true;
    }
    if (m_actorType == ACTORTYPE_PLAYER) {
        const bool melee = CrossServerState::get().isInCrossMeleeMap();
        updateMeleeScore(melee, melee ? count : 0);
    }
}

void Actor::ShowKillPlayerAnim(bool show) {
    if (show) {
        UpdateSkillAnim();
        return;
    }
    dropEffect(m_campEffect);
    dropEffect(m_unitsDigit);
    dropEffect(m_tensDigit);
    setluoyangCamp(0);
    m_killCount = 0;
}

void Actor::ShowKillWenZi() {
    if (m_killCount == 0) return;
    const int anim = m_killCount + 9 > 19 ? 19 : m_killCount + 9;
    // A negative count has no text.
    if (anim < 10) return;
    auto* text = new AnimSFX();
    text->Initialize();
    Animation* a = text->GetAnimation();
    a->LoadASprite(0, ACTORTYPE_OTHER_SFX4, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, -1, 0);
    text->SetSFXLocation(SFXLocation_UIFront);
    text->SetLifeStyle(LifeStyle_Timed);
    text->SetLifeTime(a->getAnimTime(anim));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    text->SetOriginPosition(win.width / 2.f, win.height - 150.f);
    SceneInstance::instance()->getSFXModule()->AddSFX(text);
}

void Actor::setLoverEffect(int effectId) {
    const int anim = effectId == 5133 ? 1 : effectId == 5134 ? 0 : effectId == 5132 ? 2 : -1;
    if (anim < 0) {
        dropEffect(m_loverEffect);
        return;
    }
    if (m_loverEffect)
        play(m_loverEffect, anim);
    else
        m_loverEffect = makeOverheadEffect(ACTORTYPE_OTHER_SFX3, anim, SFXLocation_Back);
    m_loverEffect->SetPosition(0.f, 80.f);
}

void Actor::UpdateLuoYangShuiDaoPosition() {
    if (m_overheadPlaced) return;
    ASprite* body = GetSprite();
    if (!body || !body->IsDataLoaded()) return;
    const eng::Rect rect = body->getRectSelect();
    if (rect.size.width == 0.f || rect.size.height == 0.f) return;
    const float top = rect.origin.y + rect.size.height;
    if (m_campEffect) animOf(m_campEffect)->setPositionY(top + 45.f);
    if (m_tensDigit) {
        if (m_unitsDigit) animOf(m_unitsDigit)->setPosition(10.f, top + 30.f);
        animOf(m_tensDigit)->setPosition(-15.f, top + 30.f);
    } else if (m_unitsDigit) {
        animOf(m_unitsDigit)->setPositionY(top + 30.f);
    }
    m_overheadPlaced = true;
}
