// The quality-up page's item display: name, requirements, cost, abilities now and what the next
// quality brings; the slot icon and the selection frame of the shown list.
#include <cmath>
#include <string>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipQualityUpUIZOR.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipUpgradeLists.h"
#include "gameui/Item/ItemCell.h"

namespace {

using panelroot::child;

// The colours for the column texts. kOrange has the same values as the <C=255,97,0> tag written
// further down, so the note looks the same in the list and in the summary.
const eng::Color3B kYellow(255, 255, 0), kWhite(255, 255, 255), kOrange(255, 97, 0);

// One added ability. The pointer to member lets the same entry read its value from the current row
// and from the next quality's row, so both can be compared in one loop.
struct AddedKind {
    int ItemData::*column;
    int refined;  // index into the refine values, -1 for none
    int nameNow;
    int nameNext;
};

// The order here is the order of the lines on the page. UpdateEquipItemInfoUI runs over these
// entries with a literal 7 and keeps a seven-element array beside them, so a new entry needs both
// changed too. It also treats entry 0 in its own way, so the first place is not free to swap.
const AddedKind kAdded[] = {
    {&ItemData::Damage_Add_Min, 0, 1518, 1518},         {&ItemData::Def_Add_Min, 1, 1517, 1517},
    {&ItemData::MDamage_Add_Min, 2, 1519, 1519},        {&ItemData::Mdef_Add_Min, 3, 1520, 1520},
    {&ItemData::BaseCritical_Value_Min, 4, 1523, 1521}, {&ItemData::BaseCritical_hurt, -1, 1523, 1523},
    {&ItemData::BasePhysic_Res_Min, 5, 1522, 1522},
};

struct BaseKind {
    int ItemData::*column;
    int name;
};

const BaseKind kBase[] = {{&ItemData::BaseMax_HP, 1508},
                          {&ItemData::Damage, 1509},
                          {&ItemData::Def, 1510},
                          {&ItemData::Mdamage, 1511},
                          {&ItemData::MDef, 1512}};

void setNameStyle(UI* root, const char* name, const std::string& text) {
    if (UI* w = child(root, name)) w->setText(text, 0, 33);
}

// With show false the widget keeps the visibility it had; it is not hidden. The cost line relies
// on this: setSeniorItemData shows it, and the branch for items without a senior material hides
// it.
void setPlain(UI* root, const char* name, const std::string& text, bool show) {
    UI* w = child(root, name);
    if (!w) return;
    w->setText(text);
    if (show) w->setVisible(true);
}

// The class line: green when the hero may use the item, red otherwise; empty for a value that
// names no class.
std::string classLine(int usePlayerClass, int heroCamp) {
    // Classes 0 to 3 index this table directly: class 2 gives text 1545, and the line is green
    // only for a hero whose camp is 2. Without a hero the camp comes in as -1, so these four
    // classes turn red.
    static const int classTexts[] = {1543, 1544, 1545, 1546};
    int text = 0;
    bool fits = true;
    if (usePlayerClass >= 0 && usePlayerClass <= 3) {
        text = classTexts[usePlayerClass];
        fits = heroCamp == usePlayerClass;
    } else if (usePlayerClass == 5) {
        // Values 5 and 10 leave fits at true, so their line is green whatever the hero's camp.
        text = 1849;
    } else if (usePlayerClass == 10) {
        text = 1580;
    } else {
        return std::string();
    }
    return SafeFormat(fits ? "<C=0,255,0>%s:%s</C>" : "<C=255,0,0>%s:%s</C>", CText::GetText(1505).c_str(),
                      CText::GetText(text).c_str());
}

// Names and values are two parallel texts, one line per ability, so whoever adds a line to one
// must add a line to the other. A widget that is missing or is no scroll view is skipped.
void showColumns(UI* root, const char* name, std::string& names, std::string& values) {
    auto* view = dynamic_cast<UIScrollView*>(child(root, name));
    if (!view) return;
    SetScrollViewInfo(view, names, values);
    view->setVisible(true);
}

}  // namespace

// Fills the text part of the page from the item's row and the row of its next quality. It neither
// stores the item nor touches the slots; the callers in the choice part do that. An item without a
// row leaves the page as it was.
void EquipQualityUpUIZOR::UpdateEquipItemInfoUI(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    // OnPutDownItem compares the clicked slot with this type and ignores a click on the slot
    // already shown.
    m_selectType = row->detailedType;
    // Null when there is no further quality, so the uses below test it before reading a gain.
    const ItemData* next = ItemCfg::instance()->findItemNextQualityByID(row->id);
    CHero* hero = currentHero();
    const int heroLevel = hero ? hero->getLevel() : 0;

    if (UI* name = child(m_mainUI, "null1")) {
        name->setVisible(true);
        const ColorData* colour = ColorCfg::instance()->getQualityColorCfgData(row->quality);
        const int r = colour ? colour->red : 255, g = colour ? colour->green : 255,
                  b = colour ? colour->blue : 255;
        name->setText(SafeFormat("<C=%d,%d,%d>%s</C>", r, g, b, row->name.c_str()), 0, 33);
    }
    // Without a hero the level counts as 0, so an item that asks for level 1 or more is shown in
    // red.
    setNameStyle(m_mainUI, "null2",
                 SafeFormat(row->level > heroLevel ? "<C=255,0,0>%s%d</C>" : "<C=0,255,0>%s%d</C>",
                            CText::GetText(13).c_str(), row->level));
    // Whole quarters of the refine level: 60 / 25 is 2.4, so the stage is 2. A required stage of 2
    // is then met and one of 3 is not. This sets just the colour of the line; OnSendRequest makes
    // its own check.
    const int stage = static_cast<int>(std::floor(static_cast<float>(getEquipRefineLevel(item)) / 25.0f));
    setRefineNeedLevel(row->shengpin_RLevel, row->shengpin_RLevel <= stage);
    setPlain(m_mainUI, "null23", SafeFormat("%d", CaculateFightPoint(item)), true);
    setNameStyle(m_mainUI, "null4", classLine(row->usePlayerClass, hero ? hero->getCamp() : -1));
    if (item->getServerItem().binded) {
        setPlain(m_mainUI, "null6", SafeFormat("<C=255,0,0>[%s]</C>", CText::GetText(579).c_str()), true);
    } else {
        setPlain(m_mainUI, "null6", SafeFormat("<C=0,255,0>[%s]</C>", CText::GetText(580).c_str()), true);
    }
    const bool canPay = hero && hero->canUseBindedMoney(row->shengpin_money);
    setPlain(m_mainUI, "null32",
             SafeFormat(canPay ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>", row->shengpin_money), false);

    // At the maximum quality the gains are shown as 0, even when the table still holds a next row.
    const bool atMax = row->quality >= row->shengpin_MaxQ;
    std::string names, values;
    UIText::addStrItemToString(names, SafeFormat("%s:\n", CText::GetText(1501).c_str()), kYellow, false);
    // The empty line sits beside the heading in the names column, so the first value lands next to
    // the first name.
    UIText::addStrItemToString(values, "\n", kWhite, false);
    for (const BaseKind& kind : kBase) {
        const int v = row->*kind.column;
        if (v == 0) continue;
        // The gain is the difference between the rows: 100 now and 130 at the next quality gives
        // 30.
        const int added = next && !atMax ? next->*kind.column - v : 0;
        SetScrollViewInfoForBaseAbi(names, values, v, added, CText::GetText(kind.name));
    }
    showColumns(m_mainUI, "null7", names, values);

    names.clear();
    values.clear();
    // Marks the added abilities already handled for the current quality, so that the later loop
    // lists just those the next quality brings anew.
    bool listed[7] = {};
    UIText::addStrItemToString(names, SafeFormat("%s:\n", CText::GetText(1503).c_str()), kYellow, false);
    UIText::addStrItemToString(values, "\n", kWhite, false);
    const auto& refined = item->getServerItem().refine_values;
    for (int k = 0; k < 7; ++k) {
        const AddedKind& kind = kAdded[k];
        const int v = row->*kind.column;
        // An entry without a refine index takes 0 and so reads nothing from the refine values.
        const int r = kind.refined >= 0 ? refined[static_cast<size_t>(kind.refined)] : 0;
        const std::string name = CText::GetText(kind.nameNow);
        if (v != 0 && next) {
            SetScrollViewInfoForAddAbi(names, values, v, r, atMax ? 0 : next->*kind.column - v, name);
            listed[k] = true;
        } else if (k == 0 && v > 0) {
            if (atMax) SetScrollViewInfoForAddAbi(names, values, v, r, 0, name);
            listed[k] = true;
        } else if (k > 0 && v != 0) {
            SetScrollViewInfoForAddAbi(names, values, v, r, 0, name);
            listed[k] = true;
        }
    }

    UI* summary = child(m_mainUI, "null18");
    if (summary) {
        summary->setText(std::string());
        summary->setVisible(true);
    }
    char buffer[512] = {};
    // Needs all three: a next row, a quality of 5 or lower, and a quality below the item's own
    // maximum.
    const bool raisable = next && row->quality <= 5 && row->quality < row->shengpin_MaxQ;
    if (raisable) {
        for (int k = 0; k < 7; ++k) {
            const int v = next->*kAdded[k].column;
            // An ability counts as new when the item lacks it and the next row has it: 0 now and
            // 40 next is listed here, while 20 now and 40 next was already shown above with a gain
            // of 20.
            if (listed[k] || v == 0) continue;
            SetScrollViewInfoForNextQualityAbi(names, values, v, CText::GetText(kAdded[k].nameNext), buffer);
            if (summary) summary->setText(std::string(buffer));
        }
    } else if (row->quality <= 4) {
        // Reached by items of quality 4 or lower that cannot be raised, because the next row is
        // missing or their maximum is reached. Higher qualities get no note.
        const std::string note = CText::GetText(1579);
        SafeFormatTo(buffer, sizeof buffer, "<C=255,97,0>%s</C>", note.c_str());
        UIText::addStrItemToString(names, note, kOrange, false);
        if (summary) summary->setText(std::string(buffer));
    }
    showColumns(m_mainUI, "null8", names, values);
}

// Draws the item into the slot named by m_useCell, then moves the selection frame in the shown
// list. Both m_useCell and m_selectedCell must be set before the call.
void EquipQualityUpUIZOR::SetIconForQualityUpUI(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    UI* cell = m_useCell >= 0 && m_useCell < kSlots ? m_slotCell[m_useCell] : nullptr;
    if (UI* icon = child(cell, "item")) {
        if (eng::Node* old = icon->getChildByTag(1)) old->setVisible(false);
        icon->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
        icon->setVisible(true);
        SetQualityAnim(icon, nullptr, row, 1, 1.f, 1.f);
    }
    // With no list shown, as after ClearAllUIData, the slot icon is still drawn but there is no
    // cell to frame.
    if (m_curPage < QualityUpPage_Hero || m_curPage > QualityUpPage_Bag) return;
    UI* page = m_listPage[m_curPage];
    UI* frame = child(page, "ItemSelect21");
    // Cell names count from 1. In the bag m_selectedCell already does, so 4 means "GridBase4"; for
    // worn equipment the type counts from 0, hence the + 1.
    const std::string cellName = m_curPage == QualityUpPage_Bag
                                     ? SafeFormat("GridBase%d", m_selectedCell)
                                     : equiplists::wornCellName(m_curPage, row->detailedType + 1);
    UI* target = child(page, cellName.c_str());
    if (!frame || !target) return;
    // Centres the frame on the cell even when their sizes differ: a frame 80 wide on a cell 60
    // wide at x 100 goes to x 90.
    frame->setPosition(target->getPositionX() - (frame->getWidth() - target->getWidth()) / 2.f,
                       target->getPositionY() - (frame->getHeight() - target->getHeight()) / 2.f, false);
    frame->setVisible(true);
}
