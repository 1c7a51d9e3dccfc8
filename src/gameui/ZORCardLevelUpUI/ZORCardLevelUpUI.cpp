// The card level-up window: what it shows of the card, the material slot and the requests.
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUI.h"

#include <algorithm>
#include <climits>
#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/PetCfg.h"
#include "common/SkillCfg.h"
#include "common/base/Log.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Actor/HeroPet.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/ZORCard/PetSkillTips.h"
#include "gameui/ZORCardLevelUpUI/ZORCardLevelUpUIShared.h"
#include "gameui/ZORUI/ZORUI.h"

using namespace zorlevel;

namespace {

// iconChild finds an existing icon by this tag, so another direct child of a slot must not use it.
constexpr int kIconTag = 20;
constexpr int kStars = 10;
// The parts that showNeedUI switches together. "null3" is left out on purpose of use: it carries
// the message shown in their place when no further step is offered.
const char* const kNeedArea[] = {"null1",   "shangtiao31", "S_jy1",  "ditiao11", "button_31",
                                 "Z_ksj1",  "GridBase2",   "null11", "CLnaem1",  "CLnum1",
                                 "CLnaem2", "CLnum2",      "null4",  "null5"};
// The order must match attributes(), since labels and values are paired by index. kNext follows
// the same order for the following step.
const char* const kNow[] = {"LR1", "WG1", "NG1", "WF1", "NF1", "BJ1", "RX1"};
const char* const kNext[] = {"LR2", "WG2", "NG2", "WF2", "NF2", "BJ2", "RX2"};

std::string starName(const char* stem, int k) {
    return std::string(stem) + std::to_string(k);
}

// Attributes of a row in the label order.
void attributes(const PetAmbitData& r, int out[7]) {
    const int v[7] = {r.hp, r.atk, r.mAtk, r.def, r.mDef, r.criticalValue, r.tenacity};
    std::copy(v, v + 7, out);
}

bool heroHasPets() {
    return CHeroPet::instance()->hasPet();
}

// The skill row of a card's own skill of that group, or null.
const SkillInfo* cardSkillOfGroup(const PlayerPetData& card, int group) {
    // A skill of the group that has no row in the skill table is passed over, and the search goes
    // on to the next one.
    for (const PetSkillData& s : card.skills) {
        if (s.group == group) {
            if (const SkillInfo* row = SkillCfg::instance()->getSkillCfgData(s.id)) return row;
        }
    }
    return nullptr;
}

}  // namespace

namespace zorlevel {

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

std::string itemIconPath(const ItemData& item) {
    // The folder follows from the file name: "i573.png" is looked up under ItemIcon, while a name
    // containing "eq" at any place goes to EquipmentIcon.
    const bool equipment = item.iconFile.find("eq") != std::string::npos;
    return (equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item.iconFile;
}

// Rounds up: 900 by 300 gives 3 and 1000 by 300 gives 4. A divisor of 0 or less gives 1 before the
// value is looked at. Adding the remainder's piece afterwards avoids the overflow that value + by
// - 1 could have near the int limit.
int ceilDiv(int value, int by) {
    if (by <= 0) return 1;
    if (value <= 0) return 0;
    return value / by + (value % by != 0 ? 1 : 0);
}

// Gives the first column holding the item, or -1. That result must be dealt with before it is used
// as an index into item_Exp.
int materialIndex(const PetAmbitData& row, int itemId) {
    for (int m = 0; m < kMaterials; ++m) {
        if (row.item_ID[m] == itemId) return m;
    }
    return -1;
}

UI* iconChild(UI* parent, const char* name) {
    if (!parent) return nullptr;
    // An icon already in the parent is reused, and with it its children, touch setting and event.
    // Callers therefore set these anew after each call. The result is null only for a null parent.
    UI* icon = UI::asUI(parent->getChildByTag(kIconTag));
    if (!icon) {
        icon = UI::node();
        parent->addChild(icon, 0, kIconTag);
    }
    icon->setName(name);
    icon->setVisible(true);
    return icon;
}

void centreIn(UI* child, UI* parent) {
    // Works from the sizes at the time of the call, so it belongs after the image or size is set.
    // A child 60 wide in a parent 100 wide lands at x = 20.
    child->setPosition((parent->getWidth() - child->getWidth()) / 2,
                       (parent->getHeight() - child->getHeight()) / 2);
}

std::string coloured(bool ok, const std::string& text) {
    // Green for a condition that is met and red for one that is not, written as colour markup
    // inside the text itself.
    return std::string(ok ? "<C=0,255,0>" : "<C=255,0,0>") + text + "</C>";
}

int cardExp(const PlayerPetData& card) {
    return card.cardValue32;
}

const PetAmbitData* shownCardRow() {
    // The row belongs to the card the level-up window holds, at its real rank and not at the step
    // being animated. The material list and the picker both read their materials and limits
    // through this.
    CZORCardLevelUpUI* w = CZORCardLevelUpUI::instance();
    const PlayerPetData* card = w->getCard();
    return card ? PetAmbitCfg::instance()->getPetAmbitCfgData(card->dataId, card->rank) : nullptr;
}

}  // namespace zorlevel

void LevelZORCardLevelUpUI() {
    // Merely marks the refresh. The redraw happens in CZORCardLevelUpUI::Update, outside the
    // star's animation callback.
    CZORCardLevelUpUI::instance()->setRefreshPending();
}

// ---- the skill rows ----

void ZORCardLevelSkillRow::UpdateSkillInfo() {
    const PlayerPetData* card = CHeroPet::instance()->FindPetDataByDataID(cardDataId);
    if (!card || !widget) return;
    // A row without a skill is hidden, and it comes back once UpdateSkill gives it one.
    if (!skill) {
        widget->setVisible(false);
        return;
    }
    widget->setVisible(true);
    learned = card->isLearnedSkill(skill->SkillGroup);
    // The row starts with the card's basic skill and switches to the card's own level of the same
    // group, if it has one. Icon, level number and next level below all refer to that row.
    if (const SkillInfo* own = cardSkillOfGroup(*card, skill->SkillGroup)) skill = own;

    UI* icon = iconChild(widget, "skill");
    icon->setSize(widget->getWidth() - 8, widget->getHeight() - 8);
    icon->setIgnoreTouch(false);
    icon->setImageByFullPath(skill->getSkillIcon(), false);
    centreIn(icon, widget);
    icon->setParam64(card->petId);
    icon->setEvent(TEventType_TouchBegan, &ZORCardLevelData::ZORCardLevelDataSelect,
                   const_cast<SkillInfo*>(skill));
    // The icon is reused between refreshes, so marks of the last drawing may still hang on it.
    // Each branch below either keeps the fitting one or removes it.
    UI* mark = icon->findUI("BBBBBB");
    if (learned) {
        if (UI* cover = icon->findUI("11")) icon->removeChild(cover, true);
        // The mark shows that the next skill level is within reach. If that level asks for 20, a
        // card at level 18 has no mark and one at 20 has it. At the highest skill level there is
        // no next row, and the mark goes.
        const SkillInfo* next = SkillCfg::instance()->getSkillCfgNextData(skill->SkillID);
        if (next && card->level >= next->Studylevel) {
            if (!mark) {
                mark = UI::node();
                mark->setName("BBBBBB");
                mark->setType(4);
                mark->setSize(icon->getWidth() - 8, icon->getHeight() - 8);
                mark->setImage("Z_ksj.png", true);
                mark->setIgnoreTouch(true);
                mark->setPosition(icon->getWidth() - mark->getWidth(), icon->getHeight() - mark->getHeight());
                icon->addChild(mark);
            }
        } else if (mark) {
            icon->removeChild(mark, true);
        }
        icon->setText("<C=0,255,0>" + std::to_string(skill->ExtendLevel) + "</C>", 0, 68);
    } else {
        UI* cover = icon->findUI("11");
        // The cover of an unlearned skill is created once and then reused. Its tag equals that of
        // the icon but hangs one level deeper, so iconChild on the row's widget does not pick it
        // up.
        if (!cover) {
            cover = UI::node();
            cover->setName("11");
            cover->setIgnoreTouch(true);
            icon->addChild(cover, 0, kIconTag);
        }
        cover->setImage("GuideCover1.png", true);
        cover->setSize(icon->getWidth(), icon->getHeight());
        cover->setPosition(0, 0);
        if (mark) icon->removeChild(mark, true);
        icon->setText("");
    }
}

// ---- the window ----

namespace {

// What the hero tells this panel (subscribed while it is built).
void onCardLevelUpInfo() {
    CZORCardLevelUpUI::instance()->UpdateInfo();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

bool CZORCardLevelUpUI::Init() {
    // These stay subscribed even when the root fails to load, until UnInit clears them. An event
    // in that time does no harm to the window's state, because UpdateInfo returns at once without
    // a root.
    g_listening.add(heroEvents().companionsChanged, &onCardLevelUpInfo);
    g_listening.add(heroEvents().skillLearned, [](int) { onCardLevelUpInfo(); });
    if (const auto* tiers = PetQualityObtCfg::instance()->getPetCfgTable()) {
        for (const auto& [quality, tier] : *tiers) {
            if (!tier.Pet_Quality_back.empty())
                ImageCenter::instance()->LoadResource(tier.Pet_Quality_back.c_str());
        }
    }
    UIManager* manager = UIManager::Instance();
    // A root of an earlier try that waits for its late removal would come back empty.
    manager->dropRemovedRoot(kLayout);
    m_root = manager->loadUIOrNull(kLayout, true, 0);
    if (!m_root) {
        // Not read again until the state ends: the HUD asks for the window every frame.
        m_failed = true;
        return false;
    }
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    if (UI* b = widget("button_31")) {
        // No case of the handler matches -1, so the button does nothing until UpdateBtnNameAndTag
        // gives it an action.
        b->setTag(-1);
        b->setParam64(0);
        b->setEvent(TEventType_TouchEnded, &ZORCardLevelUpUIBtnFun, nullptr);
    }
    if (UI* slot = widget("GridBase2")) {
        // Tag 4 routes taps on the slot to the material list. The slot's param holds the mode,
        // which getSlotMode reads back.
        slot->setTag(4);
        slot->setParam64(kSlotEmpty);
        slot->setEvent(TEventType_TouchEnded, &ZORCardLevelUpUIBtnFun, nullptr);
    }
    if (UI* mark = widget("Z_ksj1")) mark->setIgnoreTouch(true);
    if (UI* close = widget("CloseButton1")) {
        close->setTag(0);
        close->setEvent(TEventType_TouchEnded, &ZORCardLevelUpUIBtnFun, nullptr);
    }
    for (int i = 0; i < kSkillRows; ++i) {
        // Only the widget is bound here; the skill and the card id are filled in by UpdateSkill.
        m_skills[i] = ZORCardLevelSkillRow{};
        m_skills[i].widget = widget(("Skill" + std::to_string(i + 1)).c_str());
    }
    m_initialised = true;
    return true;
}

void CZORCardLevelUpUI::UnInit() {
    // The events go first, so none of them can reach the window while it is being taken down.
    g_listening.clear();
    UIManager* manager = UIManager::Instance();
    if (m_root && manager->findUI(kLayout) == m_root) {
        // At once: the next instance() must build a fresh root, not take this one back.
        manager->removeUI(m_root);
        manager->dropRemovedRoot(kLayout);
    }
    m_root = nullptr;
    for (ZORCardLevelSkillRow& row : m_skills) row = ZORCardLevelSkillRow{};
    m_initialised = false;
    m_failed = false;
    m_expAnim = false;
    m_refreshPending = false;
    m_breakSent = false;
    // Forgetting the card and the request keeps the next opening from starting with the data of
    // this one.
    m_cardDataId = 0;
    m_selectId = 0;
    m_request = pk::U2GS_petBreak{};
}

UI* CZORCardLevelUpUI::widget(const char* name) const {
    return panelroot::child(m_root, name);
}

const PlayerPetData* CZORCardLevelUpUI::getCard() const {
    // The window keeps the id and not a pointer, so the card is looked up afresh at each call and
    // may be null whenever the hero no longer has it.
    return m_cardDataId ? CHeroPet::instance()->FindPetDataByDataID(m_cardDataId) : nullptr;
}

// Takes the step as an argument because the animation may lag behind the card: m_animLevel gives
// the step being shown, while cardRow uses the real rank.
const PetAmbitData* CZORCardLevelUpUI::ambitRow(int level) const {
    const PlayerPetData* card = getCard();
    return card ? PetAmbitCfg::instance()->getPetAmbitCfgData(card->dataId, level) : nullptr;
}

const PetAmbitData* CZORCardLevelUpUI::cardRow() const {
    const PlayerPetData* card = getCard();
    return card ? ambitRow(card->rank) : nullptr;
}

int CZORCardLevelUpUI::getSlotMode() const {
    // The mode is kept on the slot widget and nowhere else, so clearing or filling the slot
    // changes what the button does. A missing slot reads as empty.
    UI* slot = widget("GridBase2");
    return slot ? static_cast<int>(slot->getParam64()) : kSlotEmpty;
}

void CZORCardLevelUpUI::ShowUI(bool show) {
    if (!m_root) return;
    // Visibility has to be set before UpdateInfo is called, because that method returns at once
    // for a hidden root.
    m_root->setVisible(show);
    if (show) {
        m_root->Top();
        m_selectId = ZORUI::instance()->getSelectPetID();
        CHeroPet* pets = CHeroPet::instance();
        // With no card selected in the main card window, the one placed for fighting is taken.
        const PlayerPetData* card = m_selectId != 0 ? pets->FindPetDataByDataID(m_selectId)
                                                    : pets->FindPetDataByLocation(PetFightLocation_Fight);
        m_cardDataId = card ? card->dataId : 0;
        if (card) {
            UpdateInfo();
        } else {
            // Nothing of an earlier card may be sent from an unfilled window.
            m_request = pk::U2GS_petBreak{};
            CleanData();
        }
    } else {
        CPetSkillTips::instance()->Show(false);
        // A reply or a star pulse left from before the closing must not refresh the window or
        // block a new break-through when it is opened again.
        m_refreshPending = false;
        m_breakSent = false;
        m_expAnim = false;
    }
}

void CZORCardLevelUpUI::UpdateInfo() {
    // Events may arrive while the window is closed. They are dropped here, and ShowUI draws the
    // current state at the next opening.
    if (!m_root || !m_root->isVisible()) return;
    if (!heroHasPets()) {
        // Without a pet id neither kind of request passes its check, so nothing can be sent.
        m_request.petId = 0;
        return;
    }
    const PlayerPetData* card = getCard();
    if (!card) return;
    // Undoes what UpdateMaxLevel hid for an earlier card or step. It has to come before the parts
    // are filled and before CleanData hides some of them again.
    showNeedUI(true);
    // The animated values are set to the card's real ones, so the next animation starts from what
    // is drawn here.
    if (ambitRow(card->rank)) m_animExp = cardExp(*card);
    m_animLevel = card->rank;
    CleanData();
    // The pet is named but the item is left at 0, so a level-up cannot be sent before a material
    // is placed. On a break-through row, UpdateBreakMaterial fills the item in.
    m_request.petId = card->petId;
    m_request.itemId = 0;
    m_request.itemCount = 0;
    UpdateCurrentData();
    UpdateNextData();
    UpdateQuality();
    // The order matters from here on: the break material sets the slot mode, the button then takes
    // its text and action from that mode, and UpdateMaxLevel comes last because it hides what the
    // steps before it have shown.
    UpdateBreakMaterial();
    UpdateBtnNameAndTag();
    UpdateStar();
    UpdateSkill();
    UpdateNowExp(m_animExp);
    UpdateMaxLevel();
    Log::GetInstance()->info_out("companion card level-up window drawn at step %d", card->rank);
}

void CZORCardLevelUpUI::CleanData() {
    if (UI* slot = widget("GridBase2")) {
        // This takes away the icon too, so the next iconChild call on the slot builds a new one
        // without an old event.
        slot->removeAllChildrenWithCleanup(true);
        slot->setParam64(kSlotEmpty);
    }
    panelroot::setShown(widget("Z_ksj1"), true);
    m_request.itemCount = 0;
    // Names, amounts and prices stay hidden until a material is placed, or until the experience or
    // break-through part shows its own again.
    for (const char* name : {"GridBase3", "CLnaem2", "CLnum2", "CLnaem1", "CLnum1"})
        panelroot::setShown(widget(name), false);
}

void CZORCardLevelUpUI::showNeedUI(bool visible) {
    for (const char* name : kNeedArea) panelroot::setShown(widget(name), visible);
}

void CZORCardLevelUpUI::SetText(UI* label, int value) {
    if (!label) return;
    // -1 means that there is no value and hides the label. A real value shows it again, so the
    // label recovers by itself when the next card has one.
    if (value == -1) {
        label->setVisible(false);
        return;
    }
    if (!label->isVisible()) label->setVisible(true);
    label->setText(std::to_string(value), 0, 34);
}

void CZORCardLevelUpUI::SetText(UI* label, const std::string& text) {
    if (label) label->setText(text);
}

void CZORCardLevelUpUI::UpdateCurrentData() {
    const PetAmbitData* row = cardRow();
    if (!row) return;
    int v[7];
    attributes(*row, v);
    for (int i = 0; i < 7; ++i) SetText(widget(kNow[i]), v[i]);
    SetText(widget("zhandouli"), row->pointFactor);
}

void CZORCardLevelUpUI::UpdateNextData() {
    const PlayerPetData* card = getCard();
    if (!card) return;
    const PetAmbitData* next = PetAmbitCfg::instance()->getPetAmbitCfgNextData(card->dataId, card->rank);
    // The values start at -1, so without a further step SetText hides the whole column of next
    // values.
    int v[7] = {-1, -1, -1, -1, -1, -1, -1};
    if (next) attributes(*next, v);
    for (int i = 0; i < 7; ++i) SetText(widget(kNext[i]), v[i]);
}

void CZORCardLevelUpUI::UpdateQuality() {
    const PlayerPetData* card = getCard();
    if (!card || !heroHasPets()) return;
    if (UI* step = widget("null2"))
        step->setImageByFullPath("UI/LRes/num" + std::to_string(card->rank % 100) + ".png", false);
    const petInitialData* base = PetInitialCfg::instance()->getPetCfgData(card->dataId);
    if (base) {
        SetText(widget("ZOR_Name"), base->petName);
        // The pictures are not in the order of the style numbers: style 1 takes ZOR_LX5 and style
        // 3 takes ZOR_LX1. The range check below keeps a style outside 1 to 5 from reading past
        // the table.
        static const char* const kClass[] = {"ZOR_LX5.png", "ZOR_LX4.png", "ZOR_LX1.png", "ZOR_LX2.png",
                                             "ZOR_LX3.png"};
        if (UI* cls = widget("Class")) {
            if (base->petStyle >= 1 && base->petStyle <= 5)
                cls->setImage(kClass[base->petStyle - 1], true);
            else
                cls->setImageByFullPath("", true);
        }
        if (UI* mark = widget("ZOR_BJ")) {
            const char* pic = card->location == PetFightLocation_None    ? "UI/LRes/null.png"
                              : card->location == PetFightLocation_Fight ? "UI/LRes/ZOR_BJ1.png"
                                                                         : "UI/LRes/ZOR_BJ2.png";
            mark->setImageByFullPath(pic, true);
        }
    }
    const PetQualityObtData* tier = PetQualityObtCfg::instance()->getPetCfgData(card->rank / 100);
    if (tier && base) {
        ImageCenter* images = ImageCenter::instance();
        const std::pair<const char*, const std::string*> pictures[] = {{"ZOR_pz1", &tier->Pet_Quality_Kuang},
                                                                       {"ZOR_db", &tier->Pet_Quality_back},
                                                                       {"ZORxx", &base->card_Name}};
        for (const auto& [name, path] : pictures) {
            UI* w = widget(name);
            // An empty path leaves the widget with the picture it had.
            if (!w || path->empty()) continue;
            images->LoadResource(path->c_str());
            w->setImageByFullPath(*path, true);
        }
    }
}

void CZORCardLevelUpUI::setStars(const PetAmbitData* row, int now, bool pulseNew) {
    // Slots and stars are reset first, because the last row may have had more of them and a
    // preview may have left some pulsing.
    for (int k = 1; k <= kStars; ++k) {
        if (UI* star = widget(starName("Tittle_star", k).c_str())) {
            star->setVisible(false);
            star->setZoomLoop(false, -1);
        }
        panelroot::setShown(widget(starName("zor_lv", k).c_str()), false);
    }
    if (!row) return;
    // With a star_Num of 6 and an ambit_Level of 203, five slots appear and the first three are
    // lit.
    const int slots = std::min(kStars, row->star_Num - 1);
    const int lit = row->ambit_Level % 100;
    for (int k = 1; k <= slots; ++k) {
        panelroot::setShown(widget(starName("zor_lv", k).c_str()), true);
        if (k > lit) continue;
        UI* star = widget(starName("Tittle_star", k).c_str());
        if (!star) continue;
        star->setVisible(true);
        // In a preview only the stars that would be gained pulse: with now = 1 and three lit,
        // stars 2 and 3 do. If nothing is gained, none does.
        if (pulseNew && now < lit && now < k) star->setZoomLoop(true, -1);
    }
}

void CZORCardLevelUpUI::UpdateStar() {
    if (!heroHasPets()) return;
    if (const PetAmbitData* row = cardRow()) setStars(row, 0, false);
}

void CZORCardLevelUpUI::UpdateTuPoStart() {
    if (!heroHasPets()) return;
    // Draws the stars of the step the window last showed, not those of the card's new rank.
    // SetAnimStart needs this so that the old stars can pulse after a break-through.
    if (const PetAmbitData* row = ambitRow(m_animLevel)) setStars(row, 0, false);
}

void CZORCardLevelUpUI::UpdateSkill() {
    const PlayerPetData* card = getCard();
    if (!card) return;
    if (const petInitialData* base = PetInitialCfg::instance()->getPetCfgData(card->dataId)) {
        SkillCfg* skills = SkillCfg::instance();
        for (int i = 0; i < kSkillRows; ++i) {
            const int value = base->baseSkill_ID[i];
            // The column names a skill; tables that give its group find the group's first level.
            const SkillInfo* skill = skills->getSkillCfgData(value);
            if (!skill && value != 0) skill = skills->getFirstSkillByGroup(value);
            // The skill is set back to the basic one at each refresh, because UpdateSkillInfo
            // replaces it with the card's own level.
            m_skills[i].skill = skill;
            m_skills[i].cardDataId = card->dataId;
        }
    }
    // This also runs when the card has no base row. The rows then keep the skills they had.
    for (ZORCardLevelSkillRow& row : m_skills) row.UpdateSkillInfo();
}

void CZORCardLevelUpUI::UpdateBtnNameAndTag() {
    if (!cardRow()) return;
    UI* button = widget("button_31");
    if (!button) return;
    // The tag set here picks the action in ZORCardLevelUpUIBtnFun: 2 feeds the material, 1 breaks
    // through and 3 picks a material automatically. It has to be called after each change of the
    // slot mode, or the button would act for the old mode.
    switch (getSlotMode()) {
        case kSlotMaterial:
            button->setText(CText::GetText(1449));
            button->setTag(2);
            break;
        case kSlotBreak:
            button->setText(CText::GetText(1451));
            button->setTag(1);
            break;
        default:
            button->setText(CText::GetText(2633));
            button->setTag(3);
            break;
    }
}

void CZORCardLevelUpUI::ZORCardLevelUpUIBtnFun(UI* widget, void*) {
    if (!widget) return;
    CZORCardLevelUpUI* w = instance();
    switch (widget->getTag()) {
        case 0:
            w->ShowUI(false);
            break;
        case 1:
            w->SendToBreak();
            break;
        case 2:
            w->SendToLevelUp();
            break;
        case 3:
            w->AutoModeMaterial();
            break;
        case 4:
            // A break-through material is fixed by the row, so a tap on the slot opens the list in
            // the other modes only.
            if (w->getSlotMode() != kSlotBreak) w->ManualModeMaterial();
            break;
        default:
            break;
    }
}

void CZORCardLevelUpUI::placeMaterial(const ItemData* item, int count) {
    UI* slot = widget("GridBase2");
    if (!slot || !item) return;
    // This changes the slot mode but neither the request nor the button. Callers fill m_request
    // themselves and call UpdateBtnNameAndTag afterwards.
    slot->setParam64(kSlotMaterial);
    panelroot::setShown(widget("Z_ksj1"), false);
    UI* icon = iconChild(slot, "Item");
    icon->setImageByFullPath(itemIconPath(*item), true);
    // The icon takes no touch and has no event, which leaves the tap to the slot and lets the
    // player choose another material.
    icon->setIgnoreTouch(true);
    icon->setEvent(TEventType_TouchEnded, nullptr, nullptr);
    centreIn(icon, slot);
    SetQualityAnim(icon, nullptr, item, kIconTag, 1.f, 1.f);
    if (UI* name = widget("CLnaem1")) {
        name->setVisible(true);
        name->setText(item->name);
    }
    Log::GetInstance()->info_out("companion card level-up: %d of item %d in the material slot", count,
                                 item->id);
    if (UI* num = widget("CLnum1")) {
        num->setVisible(true);
        num->setText(coloured(true, std::to_string(count)));
    }
    if (UI* money = widget("GridBase3")) {
        money->setVisible(true);
        money->setImageByFullPath("Icon/ItemIcon/i573.png", true);
    }
    // This only shows the price line. Its text comes from showCost, which the callers run next
    // when there is a hero.
    panelroot::setShown(widget("CLnum2"), true);
}

void CZORCardLevelUpUI::showCost(int cost) {
    CHero* hero = currentHero();
    UI* line = widget("CLnum2");
    if (!hero || !line) return;
    // Both kinds of money count towards the price, and the cast makes the sum 64 bits wide.
    const long long purse = static_cast<long long>(hero->getmoney()) + hero->getmoneyBinded();
    line->setText(coloured(purse >= cost, std::to_string(cost)));
}

namespace {

int clampInt(long long v) {
    // Holds a product that outgrew int at the limit instead of letting it wrap: 3000000000 becomes
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

}  // namespace

void CZORCardLevelUpUI::AutoModeMaterial() {
    if (!heroHasPets()) return;
    const PlayerPetData* card = getCard();
    const PetAmbitData* row = cardRow();
    if (!card || !row) return;
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!bag) return;
    // Room for the three fixed columns, the optional one of the card's quality, and one full pass
    // over the materials.
    int order[3 + 1 + kMaterials];
    int n = 0;
    // Columns 8, 7 and 6 are tried first, then the one that belongs to the card's quality, then
    // the rest from 0 up. For quality 2 the order is 8, 7, 6, 1, 0, 1, 2 and so on. Columns that
    // appear twice do no harm, since the search stops at the first material found.
    order[n++] = 8;
    order[n++] = 7;
    order[n++] = 6;
    const int quality = card->rank / 100;
    if (quality >= 1 && quality <= kMaterials) order[n++] = quality - 1;
    for (int m = 0; m < kMaterials; ++m) order[n++] = m;
    int chosen = -1;
    ClientItem* found = nullptr;
    for (int i = 0; i < n && !found; ++i) {
        found = bag->getClientItemByItemID(row->item_ID[order[i]]);
        // The column is kept along with the item, because the experience per piece is read from
        // the same column.
        if (found) chosen = order[i];
    }
    if (!found) {
        tip(2642);
        return;
    }
    const ItemData* item = found->getItemData();
    if (!item) return;
    m_request.itemId = item->id;
    const int e = row->item_Exp[chosen];
    const int need = row->need_ItemExp;
    // Enough pieces to cover the need of one step, limited by the bag: a need of 1000 at 300 per
    // piece asks for 4, and with 3 owned the count is 3. A need or a gain of 0 asks for one piece
    // and avoids a pointless division.
    const int wanted = e == 0 || need == 0 ? 1 : ceilDiv(need, e);
    const int owned = bag->getItemCount(item->id);
    const int count = owned < wanted ? owned : wanted;
    m_request.itemCount = count;
    placeMaterial(item, count);
    UpdateBtnNameAndTag();
    if (currentHero()) {
        // The price grows with the experience fed: a breakMoney of 2 with 3 pieces of 300 costs
        // 1800. The first factor is widened so that the products are formed in 64 bits before
        // clampInt narrows them.
        showCost(clampInt(static_cast<long long>(row->breakMoney) * count * e));
        UpdateYuLanExp(clampInt(static_cast<long long>(e) * count + cardExp(*card)));
    }
}

void CZORCardLevelUpUI::ManualModeMaterial() {
    CZORCardLevelFangRuCaiLiaoUI::instance()->ShowUI(true);
}

void CZORCardLevelUpUI::SelectItem(int itemId, int count) {
    if (!heroHasPets()) return;
    const PlayerPetData* card = getCard();
    ItemPage* bag = ItemBag::instance()->getBagPage();
    if (!card || !bag) return;
    // The picker may have been open for a while, so the item is looked up in the bag again. If it
    // is gone, the slot stays as it is.
    ClientItem* found = bag->getClientItemByItemID(itemId);
    const PetAmbitData* row = cardRow();
    if (!found || !found->getItemData() || !row) return;
    const ItemData* item = found->getItemData();
    m_request.itemId = item->id;
    const int m = std::max(0, materialIndex(*row, itemId));
    const int e = row->item_Exp[m];
    // At least one piece: a cap of 0 would place an empty feeding.
    const int cap = std::max(1, ceilDiv(row->max_ItemExp, e));
    const int owned = bag->getItemCount(item->id);
    // The wish is limited by the cap and the bag, with 1 as the floor. A wish of 9 with a cap of 4
    // and 3 owned gives 3, and a wish of 0 gives 1.
    const int c = std::max(1, std::min({count, cap, owned}));
    m_request.itemCount = c;
    placeMaterial(item, c);
    UpdateBtnNameAndTag();
    if (currentHero()) {
        showCost(clampInt(static_cast<long long>(row->breakMoney) * c * e));
        UpdateYuLanExp(clampInt(static_cast<long long>(e) * c + cardExp(*card)));
    }
}

void CZORCardLevelUpUI::SendToLevelUp() {
    // While the bar still runs, the window shows an older state than the card has, so another
    // feeding has to wait.
    if (m_expAnim) return;
    if (m_request.petId == 0 || m_request.itemId == 0 || m_request.itemCount <= 0) return;
    // SetAnimStart tells the two kinds of reply apart by this flag. Left set, it would play the
    // break-through animation for a feeding.
    m_breakSent = false;
    pk::U2GS_petBreak req = m_request;
    req.Send();
}

void CZORCardLevelUpUI::UpdateNowExp(int experience) {
    const PlayerPetData* card = getCard();
    const PetAmbitData* row = cardRow();
    UI* text = widget("null1");
    if (!text || !row || !card) return;
    if (UI* demand = widget("CLnaem2")) {
        demand->setVisible(true);
        demand->setText(coloured(card->level >= row->demand_Level, std::to_string(row->demand_Level)));
    }
    text->setText(std::to_string(experience) + "/" + std::to_string(row->need_ItemExp));
    UI* bar = widget("shangtiao31");
    UI* preview = widget("S_jy1");
    if (!bar || !preview) return;
    const char* const parts[] = {"shangtiao31", "null1", "S_jy1", "null11", "ditiao11"};
    UI* message = widget("null3");
    // A break-through row takes a material and not experience, so the message stands in place of
    // the bar.
    if (row->breakItemID != 0) {
        for (const char* name : parts) panelroot::setShown(widget(name), false);
        if (message) {
            message->setText(CText::GetText(2457));
            message->setVisible(true);
        }
        return;
    }
    float r =
        row->need_ItemExp != 0 ? static_cast<float>(experience) / static_cast<float>(row->need_ItemExp) : 0.f;
    r = std::clamp(r, 0.f, 1.f);
    for (const char* name : parts) panelroot::setShown(widget(name), true);
    panelroot::setShown(message, false);
    // Both bars get the same length, which removes a preview left from a material placed earlier.
    for (UI* b : {bar, preview})
        b->SetClip(
            eng::Rect(0, 0, static_cast<float>(b->getWidth()) * r, static_cast<float>(b->getHeight())));
}

void CZORCardLevelUpUI::UpdateYuLanExp(int preview) {
    const PetAmbitData* r0 = ambitRow(m_animLevel);
    UI* text = widget("null1");
    if (!text || !r0) return;
    // The text may run past the need, for example "1300/1000", while the bar below stops at full.
    text->setText(std::to_string(preview) + "/" + std::to_string(r0->need_ItemExp));
    if (r0->need_ItemExp != 0) {
        if (UI* bar = widget("S_jy1")) {
            const float r =
                std::clamp(static_cast<float>(preview) / static_cast<float>(r0->need_ItemExp), 0.f, 1.f);
            bar->SetClip(eng::Rect(0, 0, static_cast<float>(bar->getWidth()) * r,
                                   static_cast<float>(bar->getHeight())));
        }
    }
    // The step the preview would reach: the walk stops at a break-through row, as the card does.
    const PetAmbitData* predicted = nullptr;
    long long sum = 0;
    // Adds up the needs step by step until they exceed the preview. With needs of 1000 and 500 and
    // a preview of 1300, the sums are 1000 and 1500, so the walk stops on the second step. An
    // exact 1000 also counts as reaching it. The step limit ends the walk on long tables.
    for (int level = m_animLevel, steps = 0; steps <= 100; ++level, ++steps) {
        predicted = ambitRow(level);
        if (!predicted || predicted->breakItemID != 0) break;
        sum += predicted->need_ItemExp;
        if (preview < sum) break;
    }
    // Stars up to the present number stay still and the ones gained pulse. If the walk ran past
    // the last row there is nothing to predict, and the stars are left alone.
    if (predicted) setStars(predicted, r0->ambit_Level % 100, true);
}

void CZORCardLevelUpUI::UpdateMaxLevel() {
    const PlayerPetData* card = getCard();
    if (!card) return;
    const petInitialData* base = PetInitialCfg::instance()->getPetCfgData(card->dataId);
    // From the step showAmbit on, the card counts as finished here. Hiding the need area also
    // takes away the slot and the button, so no request can be started from them.
    if (!base || card->rank < base->showAmbit) return;
    showNeedUI(false);
    if (UI* message = widget("null3")) {
        message->setText(CText::GetText(2138));
        message->setVisible(true);
    }
}
