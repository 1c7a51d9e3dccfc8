// The strengthen page: the store and the enhance computations, the page build, the ten cells
// with the hero model, selecting a slot, the tooltip of the selected item and the handlers of
// messages 724 and 726.
#include "gameui/EquipStrengthUIZOR.h"

#include <cstdint>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroAnimaHost.h"
#include "game/Item/ClientItem.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "graphics/Animation.h"

namespace {

constexpr int kLevelMarkTag = 99;
constexpr int kQualityTag = 1;
constexpr int kHelpText = 1891;

// A touch-ignoring animation widget (layout type 7) showing "Null.png".
UIAnimation* makeAnimation(const std::string& name, int w, int h) {
    // The widget is made from a filled record, as if it came from a layout. The result is null
    // when the record yields no UIAnimation, so callers test it before adding it to a parent.
    UIData record;
    record.type = UIType_Animation;
    record.name = name;
    record.image = "Null.png";
    record.align = 4;
    record.width = w;
    record.height = h;
    auto* ui = dynamic_cast<UIAnimation*>(record.createUI());
    if (!ui) return nullptr;
    ui->setSize(w, h);
    ui->setText(std::string());
    ui->setIgnoreTouch(true);
    return ui;
}

const ItemData* dataOf(const ClientItem* item) {
    return item ? item->getItemData() : nullptr;
}

}  // namespace

// ---- store and computations ----

pk::PlayerEquipEnhanceInfo* EquipStrengthUIZOR::GetEquipEnhanceInfoByType(int slotType) {
    return FightPointState::get().GetEquipEnhanceInfoByType(slotType);
}

int EquipStrengthUIZOR::CaculateEquipEnhanceAddByLevel(int level, int slotType) {
    if (slotType < 0 || slotType > kMaxSlotType) return -1;
    // Level 0 borrows the row of level 1, so a slot that was never strengthened gives the first
    // level's bonus here, not 0.
    const SEquipmentEnhanceZOR* row =
        CEquipmentZORCfg::GetInstance()->GetByLevel(level == 0 ? 1 : level, slotType);
    return row ? row->equip_qianghua : 0;
}

int EquipStrengthUIZOR::CaculateNextEquipEnhanceByLevel(int level, int slotType) {
    // The level is used as it is, without the step from 0 to 1 made above. The attribute lists
    // read a result of 0 as "no bonus to show".
    const SEquipmentEnhanceZOR* row = CEquipmentZORCfg::GetInstance()->GetByLevel(level, slotType);
    return row ? row->equip_qianghua : 0;
}

int EquipStrengthUIZOR::CaculateEquipEnhancePoint(int level, int slotType) {
    return FightPointState::CaculateEquipEnhancePoint(level, slotType);
}

bool EquipStrengthUIZOR::loadEnhanceTable(const char* group) {
    return CEquipmentZORCfg::GetInstance()->LoadEnhanceCfg(group);
}

int EquipStrengthUIZOR::InitEnhanceData(const pk::PlayerEquipEnhanceInIt* msg) {
    if (!msg) return 0;
    // The store is filled first because Update picks the record to show from it.
    FightPointState::get().InitEnhanceData(*msg);
    Update(0, false);
    return 1;
}

int EquipStrengthUIZOR::computeTotalLevel() const {
    // Starting at the cap also bounds the result: ten slots at 25 or more give 25. One slot
    // without a record is enough to give 0, even if the other nine stand at 7.
    int lowest = kMaxLevel;
    for (int type = 0; type < kShownSlots; ++type) {
        auto it = records().find(type);
        const int level = it == records().end() ? 0 : it->second.level;
        if (level < lowest) lowest = level;
    }
    return lowest;
}

void EquipStrengthUIZOR::Uninit() {
    // Clearing the flag lets init build the page again. The widget pointers are only forgotten
    // here, not deleted.
    m_initialised = false;
    // The strengthen records are the world's: they go at its leave step, not with the window.
    m_shownLevel = m_shownType = m_shownProcess = 0;
    m_totalLevel = 0;
    m_root = nullptr;
    for (UI*& c : m_cells) c = nullptr;
    m_model = nullptr;
    m_totalBtn = m_backBtn = m_levelsBtn = m_suitPanel = m_strengthPanel = nullptr;
    m_waiting = false;
}

// ---- page build ----

int EquipStrengthUIZOR::init() {
    if (m_initialised) return 1;
    UI* window = EquipmentMainUI::instance()->getEquipMainUI();
    // A missing window or layout returns before m_initialised is set, so a later call tries again.
    if (!window) return 0;
    m_root = window->loadChild("player_BWQH.ui");
    if (!m_root) return 0;
    m_initialised = true;
    m_root->setVisible(true);
    // Needs m_root. It runs before m_model is made below, so on a first build the OnCreateHero at
    // its end returns early, and the hero is loaded by a later call.
    LoadPlayerEquip();
    // The leading :: on OnShowEquipmentTips picks the free callback; without it the name would
    // mean the member function of this class.
    const struct {
        const char* name;
        UIEventFun fn;
    } buttons[] = {{"button_11", &OnBtnEquipEnhance},
                   {"button_12", &OnBtnEquipOnce},
                   {"button_13", &::OnShowEquipmentTips}};
    for (const auto& b : buttons) panelroot::bindEvent(m_root, b.name, TEventType_TouchBegan, b.fn, nullptr);
    // A widget the layout lacks stays null, which is why the uses of these pointers test them
    // first.
    m_totalBtn = m_root->findUI("starb1");
    m_backBtn = m_root->findUI("button_15");
    m_levelsBtn = m_root->findUI("button_14");
    m_suitPanel = m_root->findUI("nulltaozhuang4");
    m_strengthPanel = m_root->findUI("null4");
    if (m_totalBtn) m_totalBtn->setEvent(TEventType_TouchBegan, &OnBtnTotalEquipmen, nullptr);
    if (m_backBtn) {
        // The same callback as starb1: from the list of thresholds this button leads back to the
        // total-level bonus. It and button_14 start hidden because they belong to the total-level
        // views, which show one of them at a time.
        m_backBtn->setEvent(TEventType_TouchBegan, &OnBtnTotalEquipmen, nullptr);
        m_backBtn->setVisible(false);
    }
    if (m_levelsBtn) {
        m_levelsBtn->setEvent(TEventType_TouchBegan, &OnBtnAllEquipmenLevel, nullptr);
        m_levelsBtn->setVisible(false);
    }
    if (m_suitPanel) m_suitPanel->setVisible(false);
    if (m_strengthPanel) m_strengthPanel->setVisible(false);
    // OnCreateHero looks up this same frame to place the model, so the two names must agree.
    if (UI* frame = m_root->findUI("PanelBase41")) {
        m_model = makeAnimation("PlayerEquipmentShow", 0, 0);
        frame->setIgnoreTouch(true);
        if (m_model) frame->addChild(m_model);
    }
    if (UI* help = m_root->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(kHelpText);
    }
    return 1;
}

bool EquipStrengthUIZOR::isShown() const {
    return m_root && m_root->isVisible();
}

void EquipStrengthUIZOR::IsShowStrengthUI(bool show) {
    if (!m_root) return;
    m_root->setVisible(show);
    // Done when hiding too, so the panel that a total-level view has hidden is visible again by
    // the next opening.
    if (m_strengthPanel) m_strengthPanel->setVisible(true);
    // Selecting a slot on every opening redraws the panel from the store, which may have changed
    // while the page was hidden.
    if (show) Update(0, false);
}

UI* EquipStrengthUIZOR::GetEquipCellByType(int slotType) {
    return slotType >= 0 && slotType < kShownSlots ? m_cells[slotType] : nullptr;
}

UI* EquipStrengthUIZOR::MaterailUI() {
    return panelroot::child(m_root, "null14");
}

UI* EquipStrengthUIZOR::NotEnoughUI() {
    return panelroot::child(m_root, "null114");
}

void EquipStrengthUIZOR::setEquipCellEnable(bool on) {
    // Entries are null before the page is built, and from the first missing cell on if the setup
    // stopped early.
    for (UI* cell : m_cells)
        if (cell) cell->setEnable(on);
}

// ---- cells and model ----

void EquipStrengthUIZOR::LoadPlayerEquip() {
    if (!m_root) return;
    for (int i = 0; i < kShownSlots; ++i) {
        // Widget names count from 1 and slot types from 0, so slot 0 is equipitemw1 and slot 9 is
        // equipitemw10.
        UI* cell = m_root->findUI(SafeFormat("equipitemw%d", i + 1));
        // A missing cell ends the setup: the cells before it still work.
        if (!cell) return;
        m_cells[i] = cell;
        cell->setUserData(this);
        // The tag carries the slot type to OnBtnEquipItem, which has no other way to tell the
        // cells apart.
        cell->setTag(i);
        cell->setEvent(TEventType_TouchBegan, &OnBtnEquipItem, nullptr);
        cell->setPlayEffect(true);
        cell->setUIEffectType(UIMusicEffect_Select);
        // 13 less in size with an offset of 6.5 centres the icon: in a cell 80 wide it is 67 wide
        // with 6.5 free on each side. It stays hidden until UpdatePlayerEquip fills it.
        if (UIAnimation* item = makeAnimation("item", cell->getWidth() - 13, cell->getHeight() - 13)) {
            item->setPosition(6.5f, 6.5f, false);
            item->setVisible(false);
            cell->addChild(item);
        }
    }
    // The eleventh widget is not a slot but the large picture of the selected one.
    // SetScrollViewInfo finds its icon by the name given here.
    if (UI* big = m_root->findUI("equipitemw11"))
        if (UIAnimation* icon = makeAnimation("EquipQualityIcon", big->getWidth(), big->getHeight())) {
            icon->setPosition(0, 0);
            big->addChild(icon);
        }
    UpdatePlayerEquip();
}

// The "+level" mark of a cell icon (tag 99), replaced on every redraw; none at level 0.
void EquipStrengthUIZOR::placeLevelMark(UI* icon, int level) {
    if (!icon) return;
    // The old mark is found by name but removed by tag, so the new one below must get both.
    // Removal comes before the test for level 0, so a mark also goes when the level drops to 0.
    if (icon->findUI("levelname")) icon->removeChildByTag(kLevelMarkTag, true);
    if (level == 0) {
        icon->setText(std::string());
        return;
    }
    UIText* mark = UIText::initUITextWithString(SafeFormat("<O=11>+%d</O>", level), 18.f,
                                                eng::Size(100.f, 0.f), 68, true);
    if (!mark) return;
    mark->setName("levelname");
    icon->addChild(mark, 0, kLevelMarkTag);
    // The mark ends at the icon's right edge whatever its width: 20 wide on an icon of 67, it
    // starts at 47.
    mark->setPosition(icon->getWidth() - mark->getWidth(), 0);
    mark->setIgnoreTouch(true);
}

void EquipStrengthUIZOR::UpdatePlayerEquip() {
    for (int i = 0; i < kShownSlots; ++i) {
        UI* item = panelroot::child(m_cells[i], "item");
        if (!item) continue;
        // The level belongs to the slot and not to the item, so an empty slot with a record still
        // gets its mark.
        const pk::PlayerEquipEnhanceInfo* record = GetEquipEnhanceInfoByType(i);
        placeLevelMark(item, record ? record->level : 0);
        item->setVisible(true);
        const ItemData* data = dataOf(CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(i));
        if (data) {
            item->setImageByFullPath(SafeFormat("Icon/EquipmentIcon/%s", data->iconFile), false);
            SetQualityAnim(item, dynamic_cast<UIAnimation*>(item->getChildByTag(kQualityTag)), data,
                           kQualityTag, 1.f, 1.f);
        } else {
            // Cells are reused, so an empty slot has to replace both the picture and the quality
            // image of the item worn before.
            item->setImageByFullPath("", false);
            item->setSubImage(kQualityTag, "");
        }
    }
    // The model is dressed from the same worn items, so it is reloaded along with the cells.
    OnCreateHero();
}

void EquipStrengthUIZOR::OnCreateHero() {
    UI* frame = panelroot::child(m_root, "PanelBase41");
    CHero* hero = currentHero();
    // The model is created by init and the hero may not exist yet; in either case the frame is
    // left as it is.
    if (!frame || !hero || !m_model || !m_model->getAnimation()) return;
    Animation* anim = m_model->getAnimation();
    CPlayerEquipAtrUI* worn = &CPlayerEquipAtrUI::object();
    // Slot type 2 is the coat and 0 the weapon. An empty slot, or an item without a row, falls
    // back to sprite 1.
    const ItemData* coat = dataOf(worn->GetPlayerEquipInfoByType(2));
    const ItemData* weapon = dataOf(worn->GetPlayerEquipInfoByType(0));
    anim->LoadASprite(hero->getCamp(), ACTORTYPE_PLAYER, hero->getSex(), coat ? coat->UseSpriteID : 1, true,
                      nullptr, -1);
    anim->LoadASprite(hero->getCamp(), ACTORTYPE_WEAPON, hero->getSex(), weapon ? weapon->UseSpriteID : 1,
                      true, nullptr, -1);
    anim->SetHostEventHandler(heroAnimaHost());
    anim->setAnim(21, 0, -1, 0);
    anim->setScale(1.5f);
    // The model stands at half the frame's width and an eighth of its height: (100, 40) in a frame
    // of 200 by 320. The divisions are whole-number ones.
    anim->setPosition(
        eng::Point(static_cast<float>(frame->getWidth() / 2), static_cast<float>(frame->getHeight() / 8)));
}

// ---- selection and tooltip ----

void EquipStrengthUIZOR::Update(int slotType, bool fromClick) {
    const pk::PlayerEquipEnhanceInfo* record = GetEquipEnhanceInfoByType(slotType);
    // Only a call that is not a touch may fall back to another slot. The map is ordered by type,
    // so with records for 3 and 5 a request for slot 0 shows slot 3. With an empty store nothing
    // happens.
    if (!record && !fromClick && !records().empty()) record = &records().begin()->second;
    if (!record) return;
    // Copied because UpdateEnhanceInfoUI writes into the store that the pointer refers to.
    const pk::PlayerEquipEnhanceInfo shown = *record;
    UpdateEnhanceInfoUI(shown.equipType, shown.level, shown.progress, shown.extra1);
    if (!m_root) return;
    UI* frame = m_root->findUI("ItemSelect1");
    UI* cell = m_root->findUI(SafeFormat("equipitemw%d", slotType + 1));
    if (!frame || !cell) return;
    const eng::Point at = cell->getPosition();
    // Centres the selection frame on the cell: a frame 90 wide around a cell 80 wide at x 100 goes
    // to x 95.
    frame->setPosition(at.x - (frame->getWidth() - cell->getWidth()) / 2.f,
                       at.y - (frame->getHeight() - cell->getHeight()) / 2.f, false);
}

void EquipStrengthUIZOR::OnShowEquipmentTips() {
    ClientItem* item = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(m_shownType);
    const ItemData* data = dataOf(item);
    if (!item) return;
    EquipmentTipsShowZOR* tips = EquipmentTipsShowZOR::Instance();
    // An item of a suit is anchored to button_13 and passes the count for its suit. Any other
    // item, also one without a row, is anchored to its cell, which is null for slot types above 9.
    if (data && data->suitid != 0) {
        UI* button = panelroot::child(m_root, "button_13");
        tips->ShowTipsForCommon(item, button, EquipInBag_View, nullptr, Tips_Suit,
                                CPlayerEquipAtrUI::object().getEquipSuitCount(data->suitid));
    } else {
        tips->ShowTipsForCommon(item, GetEquipCellByType(m_shownType), EquipInBag_View, nullptr, Tips_Common,
                                0);
    }
}

void OnBtnEquipItem(UI* cell, void*) {
    if (!cell) return;
    UI* tips = UIManager::Instance()->findUI("equipitemtips.ui");
    // An open tooltip may describe the slot selected before, so it is closed before the selection
    // changes.
    if (tips && tips->isVisible()) tips->setVisible(false);
    // Passing true makes a touch on a slot without a record leave the selection as it is.
    EquipStrengthUIZOR::instance()->Update(cell->getTag(), true);
}

void OnShowEquipmentTips(UI* button, void*) {
    if (button) EquipStrengthUIZOR::instance()->OnShowEquipmentTips();
}

namespace pk {

void OnPlayerEquipEnhanceInIt(PlayerEquipEnhanceInIt* msg) {
    if (msg) EquipStrengthUIZOR::instance()->InitEnhanceData(msg);
}

// The luck value comes in extra2 of this message, while Update reads it from extra1 of the stored
// record.
void OnEquipEnhanceByTypeBackNew(EquipEnhanceByTypeBackNew* msg) {
    if (msg)
        EquipStrengthUIZOR::instance()->LevelUpEquipment(msg->equipType, msg->level, msg->progress,
                                                         msg->extra2);
}

}  // namespace pk
