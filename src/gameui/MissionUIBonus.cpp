// The quest log's reward strip ("MissionUIList.ui" inside "pagebaseb1"): ten cells, each an
// item icon with its count or a currency icon with its amount.
#include <string>

#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/Util.h"
#include "engine/Ref.h"
#include "game/Actor/Hero.h"
#include "game/Task/Task.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/MissionUI.h"
#include "gameui/NPCMissionUI.h"

namespace {

constexpr const char* kStripFile = "MissionUIList.ui";
constexpr int kCells = 10;
constexpr int kStripHeight = 80;

std::string cellName(int n) {
    return "bonusItem" + std::to_string(n);
}

UI* cell(UI* strip, int n) {
    return strip ? strip->findUI(cellName(n)) : nullptr;
}

eng::Size boxOf(const UI* ui) {
    return eng::Size(static_cast<float>(ui->getWidth()), static_cast<float>(ui->getHeight()));
}

// A currency icon ("UI/LRes/taskitem<k>.png") and its short amount.
void currencyCell(UI* c, int currency, int amount, int size) {
    if (!c) return;
    UI* image = c->findUI("item");
    if (image) {
        image->setImageByFullPath("UI/LRes/taskitem" + std::to_string(currency) + ".png", false);
        image->setText(CUtil::bigNumberToSimple(amount), size, boxOf(c), 68, true);
        if (UI* quality = image->findUI("ItemQualityIcon")) quality->setVisible(false);
    }
    c->setVisible(true);
    c->setTag(-1);
}

// An item icon with its quality frame and its count; the cell's tag is the item id.
void itemCell(UI* c, const ItemData* item, int count, int size) {
    if (!c || !item) return;
    UI* image = c->findUI("item");
    // A hero equipment reward (item type 15) shows the piece of the hero's camp, with its
    // equipment icon.
    const CHero* hero = currentHero();
    item = TackEquipChangeCfg::Instance()->campVariant(*item, hero ? hero->getCamp() : -1);
    if (image) {
        image->setImageByFullPath(
            (item->itemType == 15 ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile, false);
        SetQualityAnim(image, nullptr, item, 1, 1.f, 1.f);
        image->setText(std::to_string(count) + " ", size, boxOf(c), 68, true);
    }
    c->setTag(item->id);
    c->setVisible(true);
}

enum class Branch { Tea, Escort, Holiday, Plain };

Branch branchOf(const CTask& task) {
    if (task.id >= 1001 && task.id <= 1050 && task.kind == 4) return Branch::Tea;
    if (!task.aims.empty() && (task.aims[0].type == 8 || task.aims[0].type == 9)) return Branch::Escort;
    if (task.id >= 4500 && task.id <= 5999) return Branch::Holiday;
    return Branch::Plain;
}

}  // namespace

void CMissionUI::buildBonusStrip() {
    UI* r = root();
    auto* page = r ? dynamic_cast<UIScrollView*>(r->findUI("pagebaseb1")) : nullptr;
    if (page) {
        page->SetScrollType(ScrollViewType_Horizontal);
        page->resetStartPos();
    }
    if (UI* found = UIManager::Instance()->findUI(kStripFile)) {
        m_pBonusStrip = found;
        found->setVisible(true);
        return;
    }
    if (!page) return;
    UI* strip = UIManager::Instance()->loadUI(kStripFile, false, 0);
    if (!strip) return;
    strip->retain();
    if (eng::Node* parent = strip->getParent()) parent->removeChild(strip, false);
    page->addChild(strip);
    strip->release();
    m_pBonusStrip = strip;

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
        record.name = "item";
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
        image->setIgnoreTouch(true);
        image->setPosition(2.5f, 2.5f, false);
        image->setAlign(2);
    }
}

void CMissionUI::ClearTaskBounds() {
    if (m_pBonusStrip) m_pBonusStrip->setVisible(false);
}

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
    const bool escort = !task->aims.empty() && (task->aims[0].type == 8 || task->aims[0].type == 9);
    if (!task->rewards.empty() || escort) UISetItemBonus(task, static_cast<int>(task->rewards.size()), true);
}

void CMissionUI::UISetItemBonus(CTask* task, int, bool show) {
    if (!task || !m_pBonusStrip || !show) return;
    UI* r = root();
    UI* left = r ? r->findUI("arrowleft11") : nullptr;
    UI* right = r ? r->findUI("arrowright11") : nullptr;
    const bool many = task->rewards.size() > 5;
    if (left) left->setVisible(many);
    if (right) right->setVisible(many);

    switch (branchOf(*task)) {
        case Branch::Tea:
            // The gathering award of the hero's level (item, experience, companion experience,
            // money) comes from the convoy tables.
            // owner: src/common/ConvoyCfg
            return;
        case Branch::Escort:
            // Experience and money of the carriage's quality from the convoy tables.
            // owner: src/common/ConvoyCfg
            // owner: src/game/Convoy
            return;
        case Branch::Holiday:
            // The holiday award of the hero's level and the running holiday's kind.
            // owner: src/common/ConvoyCfg
            return;
        case Branch::Plain:
            break;
    }
    int n = 1;
    for (const CTaskBouns& reward : task->rewards) {
        if (n > kCells) break;
        UI* c = cell(m_pBonusStrip, n++);
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(reward.kindOrItemId))
            itemCell(c, item, reward.amount, 0);
        else if (reward.kindOrItemId >= 1)
            currencyCell(c, reward.kindOrItemId, reward.amount, 0);
    }
}
