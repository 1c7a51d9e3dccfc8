/*
 * Refreshes the hero part of the character page in one pass: the two bonus widgets, the dressed
 * model, then the glow for a full set. The bonus widgets need only the page, so they are updated
 * first; the rest is given up when the "Player" stand or the hero is absent. The model is layered
 * from worn items, artifact, wing and headwear, while the glow depends on the worst quality among
 * the worn items. Both are placed relative to the size of the stand.
 */
#include <algorithm>
#include <climits>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "common/ItemCfg.h"
#include "common/TalismanCfg.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "gameui/EquipStrengthUIZOR.h"
#include "gameui/HeadWearUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/WingUI/WingUI.h"
#include "graphics/Animation.h"

namespace {

// The strengthen bonus tip is offered once every strengthened slot is past this level.
constexpr int kStrengthenTipLevel = 2;
constexpr int kModelAnim = 21;
constexpr float kModelScale = 1.5f;

// An empty slot yields look 1 instead of failing, so the caller can pass the result straight to
// LoadASprite.
int wornLook(CPlayerEquipAtrUI& panel, int slot) {
    const ClientItem* item = panel.GetPlayerEquipInfoByType(slot);
    return item ? item->getItemData()->UseSpriteID : 1;
}

// The glow under the model for the lowest quality of a complete set; 0 for none.
int wholeSetAnim(int lowestQuality) {
    // Tested from the top down, so the first match wins: a lowest quality of 6 gives 26, 4 gives
    // 25, and 2 falls through to 0.
    if (lowestQuality >= 5) return 26;
    if (lowestQuality == 4) return 25;
    if (lowestQuality == 3) return 24;
    return 0;
}

}  // namespace

void CPlayerEquipAtrUI::onHeroCreated() {
    if (UI* suit = panelroot::child(m_equipPage, "taozhuang")) {
        std::map<int, EquipSuitInfo> suits;
        getEquipSuitInfo(suits);
        suit->setVisible(!suits.empty());
    }
    if (UI* strengthen = panelroot::child(m_equipPage, "qianghua")) {
        int lowest = INT_MAX;
        // Slots without an enhancement record are skipped rather than counted as level 0. Levels 3
        // and 5 with the other slots unrecorded give a lowest of 3, which is above 2, so the
        // widget shows; levels 2 and 9 hide it.
        for (int slot = 0; slot < kCells; ++slot)
            if (const pk::PlayerEquipEnhanceInfo* r =
                    EquipStrengthUIZOR::instance()->GetEquipEnhanceInfoByType(slot))
                lowest = std::min(lowest, static_cast<int>(r->level));
        // INT_MAX surviving the loop means no slot had a record, and without this test that would
        // pass as a very high level.
        strengthen->setVisible(lowest != INT_MAX && lowest > kStrengthenTipLevel);
    }
    UI* stand = panelroot::child(m_equipPage, "Player");
    CHero* hero = currentHero();
    // The glow further down also reads the stand's size, so this return guards that part too.
    if (!stand || !hero) return;
    auto* model = dynamic_cast<UIAnimation*>(m_model);
    if (Animation* a = model ? model->getAnimation() : nullptr) {
        const int camp = hero->getCamp(), sex = hero->getSex();
        a->LoadASprite(camp, ACTORTYPE_PLAYER, sex, wornLook(*this, 2), true, nullptr, -1);
        // An artifact of level 800 or more replaces the weapon look; the worn wing adds its
        // layer and scale.
        CWingUI* wings = CWingUI::registry();
        const int artifact = wings->getArtifactLook(camp);
        a->LoadASprite(camp, ACTORTYPE_WEAPON, sex, artifact ? artifact : wornLook(*this, 0), true, nullptr,
                       -1);
        int look = 0;
        float scale = 1.f;
        if (wings->getEquipWingLook(look, scale)) {
            a->LoadASprite(look, ACTORTYPE_WING, sex, 1, true, nullptr, -1);
            a->setWingScale(scale);
        }
        CHeadWearUI* heads = CHeadWearUI::instance();
        const int head = heads->getEquipHead();
        const pk::Clothes* owned = heads->getHeadServerData(head);
        const HeadWearData* row =
            owned ? CTouShiCfg::instance()->getTouShiData(camp, head, owned->level) : nullptr;
        a->LoadASprite(camp, ACTORTYPE_HEADWEAR, sex, row ? row->mod : 0, true, nullptr, -1);
        a->SetHostEventHandler(heroAnimaHost());
        a->setAnim(kModelAnim, 0, -1, 0);
        a->setScale(kModelScale);
        a->setPosition(eng::Point(static_cast<float>(stand->getWidth() / 2),
                                  static_cast<float>(stand->getHeight() / 4)));
        stand->setIgnoreTouch(true);
    }
    if (!m_wholeSet) return;
    m_wholeSet->removeAllChildrenWithCleanup(true);
    // The old glow is removed before this test, so taking off one piece leaves no glow behind from
    // the earlier full set.
    if (equips().size() < static_cast<size_t>(kCells)) return;
    int lowest = INT_MAX;
    for (const auto& [slot, item] : equips())
        if (const ItemData* r = item.getItemData()) lowest = std::min(lowest, r->quality);
    auto* glow =
        dynamic_cast<UIAnimation*>(panelroot::plainWidget("item11", 234, 183, UIType_Animation, "Null.png"));
    if (!glow) return;
    glow->setPosition(0, 0);
    m_wholeSet->addChild(glow, 0, 2);
    // A result of 0 leaves the added widget without an animation.
    if (const int anim = wholeSetAnim(lowest)) {
        glow->setAnimationInfo(1, ACTORTYPE_OTHER_SFX2, anim, 2.f, -1, 0, 1);
        if (Animation* a = glow->getAnimation())
            a->setPosition(eng::Point(static_cast<float>(stand->getWidth() / 2),
                                      static_cast<float>(stand->getHeight() + 30)));
    }
}
