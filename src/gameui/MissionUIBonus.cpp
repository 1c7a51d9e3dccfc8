// The quest log's reward strip ("MissionUIList.ui" inside "pagebaseb1"): ten cells, each an
// item icon with its count or a currency icon with its amount.
#include <string>
#include <utility>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ConvoyCfg.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/Variant.h"
#include "common/base/Util.h"
#include "engine/Ref.h"
#include "game/Actor/Hero.h"
#include "game/Item/ClientItem.h"
#include "game/Task/Task.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/MissionUI.h"
#include "gameui/NPCMissionUI.h"

namespace {

constexpr const char* kStripFile = "MissionUIList.ui";
constexpr int kCells = 10;
constexpr int kStripHeight = 80;

// Cells count from 1: the loops over kCells ask for bonusItem1 to bonusItem10, and a filler's
// running n starts at 1 for the same reason.
std::string cellName(int n) {
    return "bonusItem" + std::to_string(n);
}

UI* cell(UI* strip, int n) {
    return panelroot::child(strip, cellName(n));
}

eng::Size boxOf(const UI* ui) {
    return eng::Size(static_cast<float>(ui->getWidth()), static_cast<float>(ui->getHeight()));
}

// A currency icon ("UI/LRes/taskitem<k>.png") and its short amount.
void currencyCell(UI* c, int currency, int amount, int size) {
    // A missing cell is skipped here, so the fillers pass the result of cell() on without checking
    // it first.
    if (!c) return;
    UI* image = c->findUI("item");
    if (image) {
        image->setImageByFullPath("UI/LRes/taskitem" + std::to_string(currency) + ".png", false);
        image->setText(CUtil::bigNumberToSimple(amount), size, boxOf(c), 68, true);
        if (UI* quality = image->findUI("ItemQualityIcon")) quality->setVisible(false);
    }
    c->setVisible(true);
    // The tag holds an item id only while the cell shows an item; -1 marks a currency cell, or one
    // that is cleared.
    c->setTag(-1);
}

// An item icon with its quality frame and its count; the cell's tag is the item id.
void itemCell(UI* c, const ItemData* item, int count, int size) {
    if (!c || !item) return;
    UI* image = c->findUI("item");
    // A hero equipment reward (item type 15) shows the piece of the hero's camp, with its
    // equipment icon and its id; a piece without a row for the camp keeps the reward's item icon
    // and no id.
    std::string path = "Icon/ItemIcon/" + item->iconFile;
    int tag = item->id;
    if (item->itemType == ItemType_HeroEquip) {
        const CHero* hero = currentHero();
        const int variantId =
            TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(item->id, hero ? hero->getCamp() : -1);
        // With a variant row, item itself is replaced as well, so SetQualityAnim below frames the
        // piece that is shown. Without one, item and path stay the reward's and only the tag
        // changes.
        if (const ItemData* variant = ItemCfg::instance()->findItemDataByID(variantId)) {
            item = variant;
            path = "Icon/EquipmentIcon/" + variant->iconFile;
            tag = variant->id;
        } else {
            tag = -1;
        }
    }
    if (image) {
        image->setImageByFullPath(path, false);
        SetQualityAnim(image, nullptr, item, 1, 1.f, 1.f);
        image->setText(std::to_string(count) + " ", size, boxOf(c), 68, true);
    }
    c->setTag(tag);
    c->setVisible(true);
}

// Without a hero the level is -1, which goes into the award look-ups as it is; a look-up that
// finds no row is handled by each caller.
int heroLevel() {
    const CHero* hero = currentHero();
    return hero ? hero->getLevel() : -1;
}

// The gathering award of the hero's level: its item, then the non-zero amounts.
void fillTeaBonus(UI* strip) {
    const ST_GATHER_AWARD_BASE* row = ConvoyCfg::Instance()->getGatherAward(heroLevel());
    if (!row) return;
    int n = 1;
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(row->tea_item)) {
        // The item takes cell 1 and moves n on. If the award's item has no row, n stays 1 and the
        // amounts start in the first cell, with no gap.
        if (UI* c = cell(strip, n++)) {
            if (UI* image = c->findUI("item")) {
                image->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, true);
                SetQualityAnim(image, nullptr, item, 1, 1.f, 1.f);
            }
            c->setTag(item->id);
            c->setVisible(true);
        }
    }
    // Each pair is an icon number and its amount, and the array order is the order on the strip.
    // With an item, tea_exp 100, tea_experience 0 and tea_petexp 50, cell 1 shows the item, cell 2
    // icon 1 with 100 and cell 3 icon 4 with 50.
    const std::pair<int, int> amounts[] = {{1, row->tea_exp},
                                           {3, row->tea_experience},
                                           {4, row->tea_petexp},
                                           {5, row->tea_petexperience},
                                           {2, row->tea_money}};
    for (const auto& [icon, amount] : amounts)
        if (amount != 0 && n <= kCells) currencyCell(cell(strip, n++), icon, amount, 11);
}

// The experience and money of the current carriage quality's tier, shown even when 0.
void fillEscortBonus(UI* strip, int aimType) {
    const int level = heroLevel();
    const ConvoyAwardTier* tiers = nullptr;
    // Aim type 8 reads the low award table. The other type that branchOf lets through, 9, reads
    // the high one.
    if (aimType == 8) {
        if (const ST_CONVOY_LOW_AWARD_BASE* row = ConvoyCfg::Instance()->getDisplayLow(level))
            tiers = row->tier;
    } else if (const ST_CONVOY_HIGH_AWARD_BASE* row = ConvoyCfg::Instance()->getDisplayHigh(level)) {
        tiers = row->tier;
    }
    const int q = ConvoySystem::Instance()->getCurCarriageQuality();
    const ConvoyAwardTier none{};
    // Qualities 2 to 5 map to tiers 0 to 3, so quality 4 reads tiers[2]. Another quality, or a
    // level without a row, falls back to the zeroed tier, and both cells then show 0.
    const ConvoyAwardTier& tier = tiers && q >= 2 && q <= 5 ? tiers[q - 2] : none;
    currencyCell(cell(strip, 1), 1, tier.exp, 11);
    currencyCell(cell(strip, 2), 2, tier.money, 11);
}

// The holiday award of the hero's level and the running holiday's kind.
void fillHolidayBonus(UI* strip, int taskId) {
    if (!currentHero()) return;
    int kind = 0;
    for (const TaskHolidayEntry& e : *CTaskMgr::instance()->getHolidayTask()) {
        // The first entry that names this quest and has its world flag set decides the kind. With
        // no such entry kind stays 0 and the award is still looked up with it.
        if (e.taskId == taskId && Variant::instance()->getWorldVariantFlag(9, e.flagBit)) {
            kind = e.flagBit;
            break;
        }
    }
    const HolidayTaskData* row = ConvoyCfg::Instance()->getHolidayTaskData(heroLevel(), kind);
    if (!row) return;
    // The same field can name an item or a currency: an item row wins, otherwise a positive value
    // picks the icon. An item value of 3 without a row and num 200 gives taskitem3.png with 200.
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(row->item))
        itemCell(cell(strip, 1), item, row->num, 0);
    else if (row->item > 0)
        currencyCell(cell(strip, 1), row->item, row->num, 0);
    // Experience and money have fixed places, so they stay in cells 2 and 3 even when the first
    // cell remains hidden.
    currencyCell(cell(strip, 2), 1, row->exp, 11);
    currencyCell(cell(strip, 3), 2, row->money, 11);
}

enum class Branch { Tea, Escort, Holiday, Plain };

// The order of the tests matters, since the first match wins: quest 4600 whose first aim has type
// 8 is Escort, not Holiday. Quest 1001 with a kind other than 4 is not Tea and falls through to
// the later tests. Only the first aim is looked at.
Branch branchOf(const CTask& task) {
    if (task.id >= 1001 && task.id <= 1050 && task.kind == 4) return Branch::Tea;
    if (!task.aims.empty() && (task.aims[0].type == 8 || task.aims[0].type == 9)) return Branch::Escort;
    if (task.id >= 4500 && task.id <= 5999) return Branch::Holiday;
    return Branch::Plain;
}

}  // namespace

void CMissionUI::buildBonusStrip() {
    UI* r = root();
    auto* page = panelroot::childAs<UIScrollView>(r, "pagebaseb1");
    if (page) {
        page->SetScrollType(ScrollViewType_Horizontal);
        page->resetStartPos();
    }
    // A strip the UI manager already knows is taken over as it stands; its size, handlers and
    // icons were set when it was first built, so the steps below run only for a fresh load.
    if (UI* found = UIManager::Instance()->findUI(kStripFile)) {
        m_pBonusStrip = found;
        found->setVisible(true);
        return;
    }
    if (!page) return;
    UI* strip = UIManager::Instance()->loadUI(kStripFile, false, 0);
    if (!strip) return;
    // This extra reference keeps the strip alive between leaving its old parent and joining the
    // page. Once addChild has taken its own reference, the extra one is given back.
    strip->retain();
    if (eng::Node* parent = strip->getParent()) parent->removeChild(strip, false);
    page->addChild(strip);
    strip->release();
    m_pBonusStrip = strip;

    // The strip is 240 wider than the page, which gives the horizontal scroll view something to
    // scroll. On a page 400 wide it measures 640.
    strip->setSize(page->getWidth() + 240, kStripHeight);
    strip->setContentSize(eng::Size(static_cast<float>(page->getWidth() + 240), kStripHeight));
    strip->setType(0);
    strip->setPosition(5, page->getHeight() - kStripHeight - 2);
    for (int n = 1; n <= kCells; ++n) {
        UI* c = cell(strip, n);
        if (!c) continue;
        // A tap shows the reward's item tip and the next one hides it.
        c->setEvent(TEventType_TouchEnded, &onBoundsItemCellClick, nullptr);
        c->setPlayEffect(true);
        c->setUIEffectType(UIMusicEffect_Select);
        c->setTag(-1);
        UIData record;
        // The fillers and UIReSetBonus find the icon by this name through findUI("item"), so a
        // change here has to be made there too.
        record.name = "item";
        // The icon is 5 smaller than the cell both ways and sits at 2.5, 2.5, which leaves an even
        // margin of 2.5 on each side.
        record.width = c->getWidth() - 5;
        record.height = c->getHeight() - 5;
        record.type = UIType_Plain;
        record.radioGroup = 0;
        record.align = 4;
        // The empty frame of the shared pack (frames are looked up case-sensitively).
        record.image = "null.png";
        UI* image = record.createUI();
        if (!image) continue;
        c->addChild(image);
        c->setVisible(false);
        // The icon covers most of the cell and would take the tap; the click handler and the item
        // id tag are on the cell.
        image->setIgnoreTouch(true);
        image->setPosition(2.5f, 2.5f, false);
        image->setAlign(2);
    }
}

void CMissionUI::ClearTaskBounds() {
    if (m_pBonusStrip) m_pBonusStrip->setVisible(false);
}

// Wipes the strip first and fills it afterwards, because the fillers touch only the cells they use
// and would leave the rest showing the previous quest. A null task stops after the wipe.
void CMissionUI::UIReSetBonus(CTask* task) {
    // The scroll hints belong to a filled strip only.
    if (UI* r = root()) {
        if (UI* left = r->findUI("arrowleft11")) left->setVisible(false);
        if (UI* right = r->findUI("arrowright11")) right->setVisible(false);
    }
    if (m_pBonusStrip) {
        m_pBonusStrip->setVisible(true);
        for (int n = 1; n <= kCells; ++n) {
            UI* c = cell(m_pBonusStrip, n);
            if (!c) continue;
            c->setTag(-1);
            if (UI* image = c->findUI("item")) {
                if (UI* quality = image->findUI("ItemQualityIcon")) quality->setVisible(false);
                // Cleared without a file look-up for an empty name.
                image->setIconTex(nullptr, false);
                image->setRenderBatch(nullptr);
                image->setSubImage(1, "");
                image->setText("");
            }
            c->setVisible(false);
        }
    }
    if (!task) return;
    // Escort amounts come from the convoy tables, so such a quest is filled even when its own
    // reward list is empty. Other quests need at least one reward entry to get this far.
    const bool escort = !task->aims.empty() && (task->aims[0].type == 8 || task->aims[0].type == 9);
    if (!task->rewards.empty() || escort) UISetItemBonus(task, static_cast<int>(task->rewards.size()), true);
}

// Expects cells that UIReSetBonus has just cleared, since it hides none itself. The count argument
// is ignored; the task's reward list is read directly.
void CMissionUI::UISetItemBonus(CTask* task, int, bool show) {
    if (!task || !m_pBonusStrip || !show) return;
    UI* r = root();
    UI* left = panelroot::child(r, "arrowleft11");
    UI* right = panelroot::child(r, "arrowright11");
    // Five rewards show no arrows, six show both. The task's own list is counted, also for the
    // branches that take their cells from a config table.
    const bool many = task->rewards.size() > 5;
    if (left) left->setVisible(many);
    if (right) right->setVisible(many);

    switch (branchOf(*task)) {
        case Branch::Tea:
            fillTeaBonus(m_pBonusStrip);
            return;
        case Branch::Escort:
            // aims[0] exists here, because branchOf returns Escort only for a quest with a first
            // aim.
            fillEscortBonus(m_pBonusStrip, task->aims[0].type);
            return;
        case Branch::Holiday:
            fillHolidayBonus(m_pBonusStrip, task->id);
            return;
        case Branch::Plain:
            break;
    }
    int n = 1;
    for (const CTaskBouns& reward : task->rewards) {
        if (n > kCells) break;
        // The cell number moves on before the look-up, so an entry that is neither an item nor a
        // positive currency number leaves its cell hidden and the next reward does not close the
        // gap. Rewards after the tenth are dropped.
        UI* c = cell(m_pBonusStrip, n++);
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(reward.kindOrItemId))
            itemCell(c, item, reward.amount, 0);
        else if (reward.kindOrItemId >= 1)
            currencyCell(c, reward.kindOrItemId, reward.amount, 0);
    }
}
