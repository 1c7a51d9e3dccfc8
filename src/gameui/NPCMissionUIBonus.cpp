// The reward strip of the dialogue: up to ten cells under the description, an item icon with
// its count or a reward-kind picture with its amount.
#include <initializer_list>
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
#include "game/Actor/Hero.h"
#include "game/Task/TaskMgr.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NPCMissionUI.h"
#include "gameui/NPCMissionUIParts.h"

using namespace npcdialog;

namespace {

constexpr int kTextSize = 11;
constexpr int kTextAlign = 68;
// Lower right keeps the cell's box only with line breaks on: without them the text's box shrinks
// to the number, which then stands at the cell's left end.
constexpr bool kKeepBox = true;

// Cells are found by name and counted from 1, so n = 3 gives GridBase3; 0 is not a cell.
UI* cell(UI* panel, int n) {
    return panelroot::child(panel, "GridBase" + std::to_string(n));
}

// The picture is the child named "item" that buildRewardPanel puts into each cell it finds.
UI* picture(UI* c) {
    return panelroot::child(c, "item");
}

// The text is laid out over the whole cell, not over the picture, which is slightly smaller.
eng::Size boxOf(const UI* c) {
    return eng::Size(static_cast<float>(c->getWidth()), static_cast<float>(c->getHeight()));
}

// Fills a cell with a reward kind: kind 2 loads UI/LRes/taskitem2.png, and the amount is shortened
// by bigNumberToSimple. The tag is set to -1 because onBoundsItemCellClick reads it as an item id
// and this cell has none.
void kindCell(UI* c, int kind, int amount) {
    UI* pic = picture(c);
    if (!pic) return;
    pic->setImageByFullPath("UI/LRes/taskitem" + std::to_string(kind) + ".png", false);
    pic->setText(CUtil::bigNumberToSimple(amount), kTextSize, boxOf(c), kTextAlign, kKeepBox);
    c->setVisible(true);
    c->setTag(-1);
}

// Fills a cell with an item. The count is written in full, and the tag keeps the id of the item
// actually shown, which the tap handler looks up for the tooltip.
void itemCell(UI* c, const ItemData& reward, int count, int textSize = kTextSize) {
    UI* pic = picture(c);
    if (!pic) return;
    // UIReSetBonus blanks the texture and the text but leaves children in place, so what an
    // earlier reward hung on the picture is removed here.
    pic->removeAllChildrenWithCleanup(true);
    const ItemData* row = &reward;
    if (reward.itemType == 15) {
        // Hero equipment shows the variant of the hero's camp with its equipment icon; without a
        // variant the item icon stays and the cell names no item and has no quality mark.
        const CHero* hero = currentHero();
        // From here row may be null, so the code below tests it and falls back to reward. Camp -1
        // stands for a missing hero.
        row = ItemCfg::instance()->findItemDataByID(
            TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(reward.id, hero ? hero->getCamp() : -1));
        pic->setImageByFullPath(
            (row ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + (row ? row : &reward)->iconFile, false);
    } else {
        pic->setImageByFullPath("Icon/ItemIcon/" + reward.iconFile, false);
    }
    if (row) {
        c->setTag(row->id);
        SetQualityAnim(pic, nullptr, row, 1, 1.f, 1.f);
    } else {
        c->setTag(-1);
    }
    pic->setText(std::to_string(count) + " ", textSize, boxOf(c), kTextAlign, kKeepBox);
    c->setVisible(true);
}

// Gathering, escort and holiday quests take their rewards from the convoy tables for the
// hero's level.
void convoyTableBonus(UI* panel, const CTask& task, int firstAim) {
    const CHero* hero = currentHero();
    // Without a hero the gather and convoy tables are asked for level -1; the holiday branch
    // returns before its lookup.
    const int level = hero ? hero->getLevel() : -1;
    ConvoyCfg* table = ConvoyCfg::Instance();
    int n = 1;
    // Amounts of zero or less take no cell and the next kind moves up: {2, 500}, {1, 0}, {3, 80}
    // fills cell 1 with kind 2 and cell 2 with kind 3.
    const auto amounts = [&](std::initializer_list<std::pair<int, int>> list) {
        for (const auto& [kind, amount] : list)
            if (amount > 0 && n <= 10) kindCell(cell(panel, n++), kind, amount);
    };
    if (task.id >= 1001 && task.id <= 1050 && task.kind == 4) {
        const ST_GATHER_AWARD_BASE* row = table->getGatherAward(level);
        if (!row) return;
        if (const ItemData* item = ItemCfg::instance()->findItemDataByID(row->tea_item)) {
            // The item takes the first cell and shows no count. n advances before the picture is
            // tested, so the amounts start at cell 2 whenever the item row exists, and at cell 1
            // when it does not.
            UI* c = cell(panel, n++);
            if (UI* pic = picture(c)) {
                pic->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, true);
                SetQualityAnim(pic, nullptr, item, 1, 1.f, 1.f);
                c->setTag(item->id);
                c->setVisible(true);
            }
        }
        // The list order is the display order, with kind 2 last here although the convoy branch
        // puts it first.
        for (const auto& [kind, amount] :
             {std::pair{1, row->tea_exp}, std::pair{3, row->tea_experience}, std::pair{4, row->tea_petexp},
              std::pair{5, row->tea_petexperience}, std::pair{2, row->tea_money}})
            if (amount != 0 && n <= 10) kindCell(cell(panel, n++), kind, amount);
        return;
    }
    // First aim 8 reads the low table and 9 the high one; both end in the same tier array, so the
    // rest is shared.
    if (firstAim == 8 || firstAim == 9) {
        const ConvoyAwardTier* tiers = nullptr;
        if (firstAim == 8) {
            if (const ST_CONVOY_LOW_AWARD_BASE* row = table->getDisplayLow(level)) tiers = row->tier;
        } else if (const ST_CONVOY_HIGH_AWARD_BASE* row = table->getDisplayHigh(level)) {
            tiers = row->tier;
        }
        int q = ConvoySystem::Instance()->getCurCarriageQuality();
        // For aim 8, quality 0 counts as 2 and so shows the first tier.
        if (firstAim == 8 && q == 0) q = 2;
        if (!tiers || q < 2 || q > 5) return;
        // Qualities 2 to 5 map to tiers 0 to 3, so quality 4 reads tiers[2]. The range test above
        // keeps the index inside that span.
        const ConvoyAwardTier& t = tiers[q - 2];
        amounts({{2, t.money}, {1, t.exp}, {3, t.experience}, {4, t.petexp}, {5, t.petexperience}});
        return;
    }
    if (!hero) return;
    int kind = 0;
    // The first entry for this quest whose bit is set in world variant 9 decides the kind. If none
    // matches, the lookup below is made with kind 0.
    for (const TaskHolidayEntry& e : *CTaskMgr::instance()->getHolidayTask()) {
        if (e.taskId == task.id && Variant::instance()->getWorldVariantFlag(9, e.flagBit)) {
            kind = e.flagBit;
            break;
        }
    }
    const HolidayTaskData* row = table->getHolidayTaskData(level, kind);
    if (!row) return;
    UI* first = cell(panel, 1);
    // The item column holds either an item id or a reward kind: the item table is tried first, and
    // a positive value it doesn't know is drawn as a kind.
    if (const ItemData* item = ItemCfg::instance()->findItemDataByID(row->item)) {
        itemCell(first, *item, row->num, 0);
    } else if (row->item > 0) {
        kindCell(first, row->item, row->num);
        if (UI* pic = picture(first)) {
            // Writes the amount again with text size 0, the size the item case above passes, in
            // place of the one kindCell used.
            pic->setText(CUtil::bigNumberToSimple(row->num), 0, boxOf(first), kTextAlign, kKeepBox);
            // kindCell leaves the picture's children alone, so a quality mark from an item shown
            // here earlier has to be hidden.
            if (UI* quality = pic->findUI("ItemQualityIcon")) quality->setVisible(false);
        }
    }
    // These two cells are fixed and are drawn even for an amount of 0, unlike the lists above,
    // which skip zeros.
    kindCell(cell(panel, 2), 1, row->exp);
    kindCell(cell(panel, 3), 2, row->money);
}

}  // namespace

void CNPCMissionUI::buildRewardPanel(UI* host) {
    UI* panel = UIManager::Instance()->loadUI(kRewardFile, false, 0);
    if (!panel) return;
    // This reference keeps the panel alive while it moves from its old parent to host; it is given
    // back once host has taken the panel.
    panel->retain();
    if (panel->getParent()) panel->getParent()->removeChild(panel, false);
    host->addChild(panel);
    panel->release();
    panel->setSize(host->getWidth() + 240, 80);
    // The strip is 80 high and sits 80 short of the host's height: a host of 300 puts it at y 220.
    panel->setPosition(0, host->getHeight() - 80);
    m_rewardPanel = panel;
    for (int n = 1; n <= kRewardCells; ++n) {
        UI* c = cell(panel, n);
        if (!c) continue;
        c->setEvent(TEventType_TouchEnded, &onBoundsItemCellClick, nullptr);
        c->setPlayEffect(true);
        c->setUIEffectType(static_cast<UIMusicEffect_Type>(2));
        c->setVisible(false);
        UI* pic = plainWidget("item", "Null.png", c->getWidth() - 5, c->getHeight() - 5);
        if (!pic) continue;
        // Touches pass the picture by, so the cell, which carries the tag and the event, receives
        // the tap.
        pic->setIgnoreTouch(true);
        pic->setAlign(2);
        pic->setPosition((c->getWidth() - pic->getWidth()) / 2, (c->getHeight() - pic->getHeight()) / 2);
        c->addChild(pic);
    }
}

// Empties the strip and then fills it for the task. With a null task the strip stays visible but
// has no cells showing.
void CNPCMissionUI::UIReSetBonus(CTask* task) {
    forgetGoneWidgets();
    UI* root = dialogRoot();
    if (!root) return;
    // The arrows stand only beside more than five rewards: a talk with no quest shows none.
    if (UI* left = panelroot::child(root, "arrowleft11")) left->setVisible(false);
    if (UI* right = panelroot::child(root, "arrowright11")) right->setVisible(false);
    if (m_rewardPanel) {
        m_rewardPanel->setVisible(true);
        m_rewardPanel->setTag(-1);
        // UISetItemBonus touches only the cells it fills, so all are blanked first; otherwise
        // going from six rewards to two would leave cells 3 to 6 from the previous quest.
        for (int n = 1; n <= kRewardCells; ++n) {
            UI* c = cell(m_rewardPanel, n);
            if (!c) continue;
            c->setVisible(false);
            if (UI* pic = picture(c)) {
                // Cleared without a file look-up for an empty name.
                pic->setIconTex(nullptr, false);
                pic->setRenderBatch(nullptr);
                pic->setSubImage(1, "");
                pic->setText("");
            }
        }
    }
    if (task) UISetItemBonus(task, static_cast<int>(task->rewards.size()), true);
}

// The unnamed count is ignored and the size is read from task->rewards. With draw false neither
// the arrows nor the cells change.
void CNPCMissionUI::UISetItemBonus(CTask* task, int, bool draw) {
    forgetGoneWidgets();
    if (!task || !m_rewardPanel || !draw) return;
    UI* root = dialogRoot();
    UI* left = panelroot::child(root, "arrowleft11");
    UI* right = panelroot::child(root, "arrowright11");
    const bool many = task->rewards.size() > 5;
    if (left) left->setVisible(many);
    if (right) right->setVisible(many);
    m_rewardPanel->setVisible(true);

    // A quest without aims counts as aim type 0, which matches neither convoy type.
    const int firstAim = task->aims.empty() ? 0 : task->aims[0].type;
    if ((task->id >= 1001 && task->id <= 1050 && task->kind == 4) || firstAim == 8 || firstAim == 9 ||
        (task->id >= 4500 && task->id <= 5999)) {
        convoyTableBonus(m_rewardPanel, *task, firstAim);
        return;
    }
    int n = 0;
    for (const CTaskBouns& reward : task->rewards) {
        // n advances before any test, so each reward keeps the cell of its place in the list: if
        // the second is unusable, cell 2 stays hidden and the third still goes to cell 3.
        ++n;
        UI* c = cell(m_rewardPanel, n);
        if (!c) continue;
        // The id is tried as an item first and taken as a reward kind only when no item row has
        // it.
        if (const ItemData* row = ItemCfg::instance()->findItemDataByID(reward.kindOrItemId)) {
            itemCell(c, *row, reward.amount);
        } else if (reward.kindOrItemId >= 1 && reward.amount >= 1) {
            kindCell(c, reward.kindOrItemId, reward.amount);
        }
    }
}

// The flag is shared by the whole window: a tap that turns it off closes the tooltip, whichever
// cell was tapped.
void onBoundsItemCellClick(UI* c, void*) {
    if (!c) return;
    CNPCMissionUI* w = &CNPCMissionUI::object();
    w->setIsShowInfo(!w->getIsShowInfo());
    if (!w->getIsShowInfo()) {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    const ItemData* row = ItemCfg::instance()->findItemDataByID(c->getTag());
    if (!row) return;
    // Equipment (15, 16, 17) shows the equipment tooltip with the worn piece of the same type
    // beside it; any other item the item tooltip.
    if (ShowEquipmentRowWithWorn(row, c)) return;
    OnShowItemTips(c, reinterpret_cast<void*>(static_cast<intptr_t>(row->id)));
}
