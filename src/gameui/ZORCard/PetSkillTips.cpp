// The companion skill tooltip.
#include "gameui/ZORCard/PetSkillTips.h"

#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "protocol/player.h"

namespace {

constexpr int kAlignLeftTop = 17;
// Both buttons share one callback, which tells them apart by these tags.
constexpr int kTagClose = 1;
constexpr int kTagStudy = 2;
constexpr const char* kGreen = "<C=0,255,0>";
constexpr const char* kRed = "<C=255,0,0>";
const eng::Color3B kWhite{255, 255, 255};

// Texts take the left-top alignment before they are set.
void setAligned(UI* w, const std::string& text) {
    if (!w) return;
    if (auto* t = dynamic_cast<UIText*>(w)) t->setTextAlignType(kAlignLeftTop);
    w->setText(text);
}

// A null widget or one that is not a text is skipped, since the cast gives null for both.
void scaleText(UI* w, float factor) {
    if (auto* t = dynamic_cast<UIText*>(w)) t->scaleTx(factor);
}

std::string line(int label, const char* colour, const std::string& value) {
    return CText::GetText(label) + colour + value;
}

// The slot of the companion's base row that holds the group; -1 for none.
int baseSlotOf(const petInitialData* pet, int group) {
    // A null row also gives -1, so a caller that gets a slot of 0 or more may use the row without
    // checking it again.
    if (!pet) return -1;
    for (int slot = 0; slot < 6; ++slot)
        if (pet->baseSkill_ID[slot] == group) return slot;
    return -1;
}

}  // namespace

namespace {

// What the hero tells this panel (subscribed while it is built).
void onSkillLearned(int skillId) {
    // Passes on every learned skill. UpdateSkillInfo drops those outside the shown skill's group,
    // and all of them while no skill is shown.
    CPetSkillTips::instance()->UpdateSkillInfo(skillId);
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CPetSkillTips::init() {
    // Subscribed before the layout is tried, so the subscription also exists after a failed load.
    // UnInit ends it in both cases.
    g_listening.add(heroEvents().skillLearned, &onSkillLearned);
    UI* held = UIManager::Instance()->loadUIOrNull(kLayout, true, 0);
    if (!held) {
        m_failed = true;
        Log::GetInstance()->error_out("skill tooltip: layout %s could not be built", kLayout);
        return;
    }
    root = held;
    root->setVisible(false);
    // A touch outside the tip's box closes it.
    root->setHideOnTouchOutside(true);
    m_initialised = true;
    skill = nullptr;
    if ((panel = root->findUI("panel_equiptips1"))) panel->setIgnoreTouch(true);
    // The finger going down answers, as on the other tooltips.
    panelroot::bindTagged(root, "CloseButton1", &CPetSkillTipsBtnFun, kTagClose, TEventType_TouchBegan);
    panelroot::bindTagged(root, "button_31", &CPetSkillTipsBtnFun, kTagStudy, TEventType_TouchBegan);
    // These widgets are looked up once and kept. One the layout lacks stays null, so later code
    // either tests the pointer or goes through setAligned, which accepts null.
    extendLine = root->findUI("null3");
    icon = root->findUI("null1");
    studyLine = root->findUI("null16");
    effectLines = root->findUI("null10");
    kindLine = root->findUI("null15");
    needLines = root->findUI("null20");
    noteLine = root->findUI("null14");
    if (noteLine) noteLine->setSize(312, 47);
    if (UI* frame = root->findUI("111111111")) {
        frame->setIgnoreTouch(true);
        frame->setSize(370, 547);
    }
    // Scaled here, once per build, and not in UpdateInfo, which runs again for each skill shown.
    scaleText(extendLine, 0.8f);
    scaleText(kindLine, 0.8f);
    scaleText(studyLine, 0.8f);
    scaleText(effectLines, 0.9f);
}

// Unsubscribes first, so no learned-skill event can reach the panel while its widgets are being
// dropped. The pointers are just forgotten here; nothing is destroyed.
void CPetSkillTips::UnInit() {
    g_listening.clear();
    m_initialised = false;
    m_failed = false;
    skill = nullptr;
    root = extendLine = icon = studyLine = effectLines = panel = kindLine = needLines = noteLine = nullptr;
    petId = 0;
}

bool CPetSkillTips::isShow() const {
    return root && root->isVisible();
}

// Changes visibility alone. The skill and companion are kept, though UpdateInfo does nothing while
// the tip is hidden.
void CPetSkillTips::Show(bool visible) {
    if (root) root->setVisible(visible);
}

void CPetSkillTips::Show(UI* anchor, long long companionId, int skillId) {
    if (!root) return;
    // Must come before UpdateInfo, which returns at once while the tip is hidden. The companion id
    // is also set first, because the texts depend on whether that companion has learned the skill.
    root->setVisible(true);
    petId = companionId;
    if (anchor) {
        const eng::Point at = anchor->getRealPos();
        const float half = eng::Director::getInstance()->getWinSize().width / 2.f;
        const float panelWidth = panel ? static_cast<float>(panel->getWidth()) : 0.f;
        // Opens towards the middle of the screen. With a window 960 wide, an anchor 60 wide and a
        // panel of 370, an icon at x = 700 puts the tip at 700 - 60 - 370 = 270, and one at x =
        // 100 puts it at 160.
        const float x = at.x > half ? at.x - anchor->getWidth() - panelWidth : at.x + anchor->getWidth();
        root->setPositionX(x, false);
    }
    // An id without a row leaves skill null; UpdateInfo, UpdateSkillInfo and SendToStudy all
    // return early in that state.
    skill = SkillCfg::instance()->getSkillCfgData(skillId);
    if (skill) UpdateInfo();
}

void CPetSkillTips::UpdateSkillInfo(int skillId) {
    UpdateSkillInfo(SkillCfg::instance()->getSkillCfgData(skillId));
}

// Takes the new row when it belongs to the group already shown, then redraws. This is how the tip
// moves to the next level after the learned-skill event.
void CPetSkillTips::UpdateSkillInfo(const SkillInfo* next) {
    if (!next || !skill || next->SkillGroup != skill->SkillGroup) return;
    skill = next;
    UpdateInfo();
}

// Asks about the skill's group, not its exact level, so a companion that has any level of the
// group counts as having learned it.
bool CPetSkillTips::isLearned() const {
    const CHeroPet* pets = CHeroPet::instance();
    if (!skill || !pets->hasPet()) return false;
    const PlayerPetData* pet = pets->FindPlayerPetData(petId);
    return pet && pet->isLearnedSkill(skill->SkillGroup);
}

// Redraws the whole tip from skill and petId. It needs a visible tip, a skill and a current hero,
// and leaves the texts alone if one is missing.
void CPetSkillTips::UpdateInfo() {
    if (!isShow() || !skill || !currentHero()) return;
    const bool learned = isLearned();
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(skill->SkillID);
    if (UI* study = root->findUI("button_31")) {
        // The pointer carries the skill id itself, not an address, so whoever reads it must cast
        // it back to an integer and not follow it.
        study->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(skill->SkillID)));
        // Three captions: 59 for a skill not yet learned, 1451 when the next level needs an item,
        // and 1449 for other learned skills, including those with no next level.
        const int text = !learned ? 59 : (next && next->Need_Item != 0 ? 1451 : 1449);
        study->setText(CText::GetText(text));
    }
    if (studyLine) {
        setAligned(studyLine, std::string(learned ? kGreen : kRed) + CText::GetText(2307) +
                                  std::to_string(skill->Studylevel));
        studyLine->setVisible(!learned);
    }
    std::string kind;
    // A non-zero Hit_Number decides the kind whatever the trigger type. With Hit_Number 0, trigger
    // type 1 gives the first kind and any other type the last.
    if (skill->SkillTriggerType == 1 && skill->Hit_Number == 0)
        kind = std::string(kGreen) + CText::GetText(1432) + "</C>";
    else if (skill->Hit_Number != 0)
        kind = "<C=160,32,240>" + CText::GetText(1597) + "</C>";
    else
        kind = "<C=0,0,255>" + CText::GetText(1433) + "</C>";
    setAligned(kindLine, kind);
    setAligned(root->findUI("null2"), SkillCfg::instance()->getName(skill));
    if (icon) icon->setImageByFullPath(skill->getSkillIcon(), true);
    setAligned(extendLine, std::string(learned ? kGreen : kRed) + CText::GetText(1436) +
                               std::to_string(skill->ExtendLevel));
    UpdateDescribe();
}

// Builds two blocks of text: what the skill does, where zero values are left out, and what
// studying it needs. Effect values are green once the skill is learned and red before.
void CPetSkillTips::UpdateDescribe() {
    if (!root || !skill) return;
    const bool learned = isLearned();
    const char* valueColour = learned ? kGreen : kRed;
    std::string effects;
    auto add = [&](std::string& out, const std::string& text) {
        UIText::addStrItemToString(out, text, kWhite, true);
    };
    // The table holds hundredths of a percent: 12550 is shown as 125.50%.
    if (skill->DamagePercent != 0)
        add(effects, line(1437, valueColour, SafeFormat("%.2f%%", skill->DamagePercent / 100.0)));
    if (skill->MDamagePercent != 0)
        add(effects, line(1438, valueColour, SafeFormat("%.2f%%", skill->MDamagePercent / 100.0)));
    // Whole-number division drops the remainder, so a cooldown of 8500 is shown as 8.
    if (skill->SkillCoolDown != 0)
        add(effects,
            line(1440, valueColour, std::to_string(skill->SkillCoolDown / 1000) + CText::GetText(1678)));
    if (skill->MaxEffectCount != 0)
        add(effects, line(1441, valueColour, std::to_string(skill->MaxEffectCount)));
    if (skill->Ranger != 0) add(effects, line(1442, valueColour, std::to_string(skill->Ranger)));
    if (effectLines) effectLines->removeAllChildrenWithCleanup(true);
    setAligned(effectLines, effects);
    setAligned(noteLine, SkillCfg::instance()->getSkillNode(skill));

    // Effects and note are already set at this point. The requirements need the hero's money, so
    // without a hero they are not redrawn.
    const CHero* hero = currentHero();
    if (!hero) return;
    const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(skill->SkillID);
    const PlayerPetData* pet =
        CHeroPet::instance()->hasPet() ? CHeroPet::instance()->FindPlayerPetData(petId) : nullptr;
    std::string needs;
    // A learned skill shows the price of its next level. At the last level there is no next row,
    // and the shown level's own price is used.
    const SkillInfo* pay = learned && next ? next : skill;
    // The cast makes the addition 64-bit, so two large sums of money do not overflow an int.
    const long long purse = static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded();
    const std::string cost = std::to_string(pay->CastMoney);
    // Red means both kinds of money together fall short of the price: 900 against 1000 is red,
    // exactly 1000 is green.
    std::string costLine = CText::GetText(195) + ":" + (purse < pay->CastMoney ? kRed : kGreen) + cost;
    if (pay->Need_Item != 0) {
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(pay->Need_Item)) {
            // White stands in when the item's quality has no colour row.
            int r = 255, g = 255, b = 255;
            if (const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(item->quality)) {
                r = c->red;
                g = c->green;
                b = c->blue;
            }
            const std::string itemText =
                SafeFormat("<C=%d,%d,%d>%s</C>X%d", r, g, b, item->name, pay->Item_Quantity);
            // Replaces the plain price line when an item is needed too. The price goes in without
            // the red or green chosen above.
            costLine = SafeFormat(CText::GetText(2930).c_str(), itemText, cost);
        }
    }
    add(needs, costLine);
    if (pet) {
        // Unlike the price, the level line has no fallback: a learned skill at its last level
        // shows none.
        const SkillInfo* levelOf = learned ? next : skill;
        if (levelOf) {
            const char* colour = pet->level < levelOf->Studylevel ? kRed : kGreen;
            add(needs, CText::GetText(337) + ":" + colour + std::to_string(levelOf->Studylevel));
        }
        const petInitialData* base = PetInitialCfg::instance()->getPetCfgData(pet->dataId);
        const int slot = baseSlotOf(base, skill->SkillGroup);
        // The hundreds of the required rank pick the text: 300 gives text 40 + 3 = 43. base cannot
        // be null here, because baseSlotOf gives -1 for a null row.
        if (slot >= 0)
            add(needs, CText::GetText(2689) + CText::GetText(40 + base->baseSkill_ambitlevel[slot] / 100));
    }
    if (needLines) needLines->removeAllChildrenWithCleanup(true);
    setAligned(needLines, needs);
}

// Asks the server to learn the shown skill, or the next level if its group is already learned.
// Nothing changes locally; the tip follows when the learned-skill event arrives.
void CPetSkillTips::SendToStudy() {
    const CHeroPet* pets = CHeroPet::instance();
    if (!skill || !pets->hasPet()) return;
    const PlayerPetData* pet = pets->FindPlayerPetData(petId);
    if (!pet) return;
    pk::PetLearnSkill learn;
    learn.petId = petId;
    // The slot and rank checks further down apply to first learning; raising a learned skill skips
    // them.
    if (pet->isLearnedSkill(skill->SkillGroup)) {
        const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(skill->SkillID);
        if (!next) {
            MessageTips::instance()->showMessageTips(CText::GetText(1448));
            return;
        }
        learn.skillId = next->SkillID;
        learn.Send();
        return;
    }
    const petInitialData* base = PetInitialCfg::instance()->getPetCfgData(pet->dataId);
    const int slot = baseSlotOf(base, skill->SkillGroup);
    // A skill that is in none of the companion's base slots is dropped without a message. This
    // also covers a missing base row, so base can be used below.
    if (slot < 0) return;
    // An equal rank is enough: with 300 required, rank 200 is stopped with a message and rank 300
    // goes through.
    if (pet->rank < base->baseSkill_ambitlevel[slot]) {
        MessageTips::instance()->showMessageTips(CText::GetText(2693));
        return;
    }
    learn.skillId = skill->SkillID;
    learn.Send();
}

void CPetSkillTips::CPetSkillTipsBtnFun(UI* button, void*) {
    if (!button) return;
    if (button->getTag() == kTagClose)
        CPetSkillTips::instance()->Show(false);
    else if (button->getTag() == kTagStudy)
        CPetSkillTips::instance()->SendToStudy();
}

// The icon serves as the tip's anchor and also carries the companion id. The skill is passed on by
// id, so Show looks its row up again.
void ZORCardLevelData::ZORCardLevelDataSelect(UI* icon, void* skill) {
    const auto* row = static_cast<const SkillInfo*>(skill);
    if (!icon || !row) return;
    CPetSkillTips::instance()->Show(icon, icon->getParam64(), row->SkillID);
}
