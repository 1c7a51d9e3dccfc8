/*
 * Draws the refine page for the chosen equipment, sends refine requests and lists their results.
 * An item arrives through OnPutDownItemForChange, which finds it on the open page or in the picker
 * and passes it to SetReinEquipmentItems; that stores it as m_needChangeItem with its id in
 * m_equipDBID. requestRefine checks that stored item, sends the request and locks the page. Once
 * the animation ends, ShowMessage lists the stored result lines, then redraws and unlocks the
 * page.
 */
#include <cstdint>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/EquipmentZORCfg.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/Hero.h"
#include "game/Item/ItemMgr.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipChoseBag.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemGetWayPanel.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

constexpr int kMaxMessages = 11;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Percentage capped at 100 and its stage 0 to 4.
float refinePercent(const ClientItem* item) {
    const float level = static_cast<float>(getEquipRefineLevel(item));
    return level >= 100.f ? 100.f : level;
}

// Each stage covers 25 points: 62 gives 2, 99 gives 3 and 100 gives 4. requestRefine passes a
// level that was not capped, so a value such as 125 can give 5 there.
int stageOf(float percent) {
    return static_cast<int>(percent / 25.f);
}

// Names one refinable attribute by pointers to the ItemData fields for its base and its limit, so
// UpdateUI can read six different field pairs in one loop.
struct Attribute {
    int ItemData::*min;
    int ItemData::*max;
    int label;
};
// The row order is tied to data outside this table: row a is paired with refine_values[a], and
// UpdateUI adds the BaseCritical_hurt line after row 4.
const Attribute kAttributes[6] = {
    {&ItemData::Damage_Add_Min, &ItemData::Damage_Add_Max, 1518},
    {&ItemData::Def_Add_Min, &ItemData::Def_Add_Max, 1517},
    {&ItemData::MDamage_Add_Min, &ItemData::MDamage_Add_Max, 1519},
    {&ItemData::Mdef_Add_Min, &ItemData::Mdef_Add_Max, 1520},
    {&ItemData::BaseCritical_Value_Min, &ItemData::BaseCritical_Value_Max, 1523},
    {&ItemData::BasePhysic_Res_Min, &ItemData::BasePhysic_Res_Max, 1522}};

// Indexed by attrType - 1. These text ids are separate from the labels in kAttributes, so a new
// attribute needs an entry in both tables.
const int kResultNames[6] = {1509, 1510, 1511, 1512, 1521, 1522};

// The bag, with its item count not counting expired stacks, capped for the display.
int ownedInBag(int itemId) {
    // No bag page counts as owning nothing. The count is not cut here: setMaterailInfo limits it
    // to 999 for its label, while requestRefine compares the number as it comes.
    ItemPage* bag = ItemBag::instance()->getBagPage();
    return bag ? bag->getItemCount(itemId) : 0;
}

}  // namespace

std::string refineStageText(int stage) {
    struct Stage {
        int text;
        const char* format;
    };
    static const Stage stages[5] = {{1980, "<C=192,192,192>%s</C>"},
                                    {1979, "<C=255,0,0>%s</C>"},
                                    {1978, "<C=0,255,0>%s</C>"},
                                    {1977, "<C=255,153,8>%s</C>"},
                                    {1981, "<C=0,255,255>%s</C>"}};
    if (stage < 0) stage = 0;
    if (stage > 4) stage = 4;
    return SafeFormat(stages[stage].format, CText::GetText(stages[stage].text));
}

void showRefineProgress(UI* main, float percent) {
    if (!main) return;
    if (UI* stage = main->findUI("null7")) stage->setText(refineStageText(stageOf(percent)));
    if (UI* number = main->findUI("null9")) number->setText(SafeFormat("%.0f%%", percent));
    if (UI* bar = main->findUI("slot_grow11")) {
        bar->SetClip(
            eng::Rect(0.f, 0.f, bar->getWidth() * percent / 100.f, static_cast<float>(bar->getHeight())));
        bar->setVisible(true);
    }
}

// min is the base value, value the refined gain and max the limit for their sum. With min 10,
// value 8 and max 15 the gain is shown as 5 and the result is true, meaning full; with value 3 it
// shows 3 and returns false. One line goes into each string, so the names and values columns stay
// level.
bool EquipChangeUIZOR::SetScrollViewInfoForAbi(std::string& names, std::string& values, int min, int value,
                                               int max, std::string name) {
    const eng::Color3B blue(58, 179, 255);
    const int shown = max < min + value ? max - min : value;
    UIText::addStrItemToString(
        values, SafeFormat("%d<C=0,255,0>+%d</C>(%s%d)\n", min, shown, CText::GetText(1536), max), blue,
        false);
    UIText::addStrItemToString(names, "    " + name + "\n", blue, false);
    return min + value >= max;
}

void EquipChangeUIZOR::UpdateUI(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    m_selectType = row->detailedType;
    const float percent = refinePercent(item);
    const int stage = stageOf(percent);
    const SEquipmentRefineZOR* refine = CEquipmentZORCfg::GetInstance()->GetEquipRefineData(row->id, stage);
    // Stage 4 means 100 percent, where a missing row is accepted: the null row then clears the
    // material counts and the price. Below that, no row means the item cannot be refined, and the
    // widgets stay as they were.
    if (!refine && stage != 4) {
        tip(2009);
        return;
    }
    setMaterailInfo(refine);
    if (!m_mainUI) return;
    showRefineProgress(m_mainUI, percent);
    CHero* hero = currentHero();
    if (UI* name = m_mainUI->findUI("null1")) {
        const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(row->quality);
        name->setVisible(true);
        name->setText(SafeFormat("<C=%d,%d,%d>%s</C>", c ? c->red : 255, c ? c->green : 255,
                                 c ? c->blue : 255, row->name),
                      0, 33);
    }
    if (UI* level = m_mainUI->findUI("null2")) {
        const bool tooHigh = !hero || row->level >= hero->getLevel();
        level->setText(SafeFormat(tooHigh ? "<C=255,0,0>%s%d</C>" : "<C=0,255,0>%s%d</C>", CText::GetText(13),
                                  row->level),
                       0, 33);
    }
    if (UI* cls = m_mainUI->findUI("null4")) {
        static const int classTexts[4] = {1543, 1544, 1545, 1546};
        int text = 0;
        bool fits = false;
        // Classes 0 to 3 must equal the hero's camp to be green, 10 is green for any hero, and
        // other values leave text at 0, which blanks the label.
        if (row->usePlayerClass >= 0 && row->usePlayerClass <= 3) {
            text = classTexts[row->usePlayerClass];
            fits = hero && hero->getCamp() == row->usePlayerClass;
        } else if (row->usePlayerClass == 10) {
            text = 1580;
            fits = true;
        }
        cls->setText(text ? SafeFormat(fits ? "<C=0,255,0>%s:%s</C>" : "<C=255,0,0>%s:%s</C>",
                                       CText::GetText(1505), CText::GetText(text))
                          : std::string(),
                     0, 33);
    }
    if (UI* bound = m_mainUI->findUI("null6")) {
        bound->setVisible(true);
        bound->setText(item->getServerItem().binded ? SafeFormat("<C=255,0,0>%s</C>", CText::GetText(579))
                                                    : SafeFormat("<C=0,255,0>%s</C>", CText::GetText(580)));
    }
    if (UI* money = m_mainUI->findUI("null32")) {
        money->setVisible(true);
        if (!refine)
            money->setText(std::string());
        else
            money->setText(SafeFormat(
                hero && hero->canUseBindedMoney(refine->money) ? "<C=0,255,0>%d</C>" : "<C=255,0,0>%d</C>",
                refine->money));
    }
    std::string names, values;
    UIText::addStrItemToString(names, SafeFormat("%s:\n", CText::GetText(1503)), eng::Color3B(255, 255, 0),
                               false);
    // A blank line in the values column matches the heading in the names column; without it each
    // value would stand one row above its name.
    UIText::addStrItemToString(values, "\n", eng::Color3B(255, 255, 255), false);
    int listed = 0, full = 0;
    const auto& refined = item->getServerItem().refine_values;
    for (int a = 0; a < 6; ++a) {
        const Attribute& at = kAttributes[a];
        // The ->* operator takes the member pointer from at.min and reads that field of row. A
        // base of 0 means the attribute gets no line and is not counted, whatever its refined
        // value is.
        if (row->*at.min != 0) {
            ++listed;
            if (SetScrollViewInfoForAbi(names, values, row->*at.min, refined[a], row->*at.max,
                                        CText::GetText(at.label)))
                ++full;
        }
        // Stands outside the check on the base value, so the line appears even when the critical
        // base is 0, and it is left out of the listed count.
        if (a == 4 && row->BaseCritical_hurt != 0) {
            const eng::Color3B sky(135, 206, 235);
            UIText::addStrItemToString(names, SafeFormat("%s:\n", CText::GetText(1523)), sky, false);
            UIText::addStrItemToString(values, SafeFormat("%d\n", row->BaseCritical_hurt), sky, false);
        }
    }
    // Taken when six attributes are present and all six are full. An item with three attributes,
    // all full, has listed at 3 and goes on to the list.
    if (listed == 6 && full == 6) {
        panelroot::setShown(m_cellUI, "item", false);
        return;
    }
    SetScrollViewInfo(dynamic_cast<UIScrollView*>(m_mainUI->findUI("null8")), names, values);
}

void EquipChangeUIZOR::SetIconForRedinUI(ClientItem* item) {
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    if (UI* icon = panelroot::child(m_cellUI, "item")) {
        icon->setImageByFullPath("Icon/EquipmentIcon/" + row->iconFile, false);
        icon->setVisible(true);
        SetQualityAnim(icon, nullptr, row, 1, 1.f, 1.f);
    }
    // Widget names count from 1 while detailedType counts from 0: type 2 gives equipitemw3,
    // GridBase3 or mount_title31. The bag page goes by m_selectedCell instead, since its cells are
    // not tied to a type.
    const int slot = row->detailedType + 1;
    UI* page = nullptr;
    UI* cell = nullptr;
    switch (m_curPage) {
        case ChangePage_Hero:
            page = m_listPage[0];
            cell = panelroot::child(page, SafeFormat("equipitemw%d", slot));
            break;
        case ChangePage_ZOR:
            page = m_listPage[1];
            cell = panelroot::child(page, SafeFormat("GridBase%d", slot));
            break;
        case ChangePage_Mount:
            page = m_listPage[2];
            cell = panelroot::child(page, SafeFormat("mount_title%d1", slot));
            break;
        case ChangePage_Bag:
            page = m_listPage[3];
            cell = panelroot::child(page, SafeFormat("GridBase%d", m_selectedCell));
            break;
        default:
            break;
    }
    UI* frame = panelroot::child(page, "ItemSelect21");
    if (!frame || !cell) return;
    const eng::Point& at = cell->getPosition();
    // Centres the frame on the cell: a frame 80 wide on a cell 64 wide starts 8 to the left of it.
    frame->setPosition(at.x - (frame->getWidth() - cell->getWidth()) / 2.f,
                       at.y - (frame->getHeight() - cell->getHeight()) / 2.f, false);
    frame->setVisible(true);
}

// Reached at the end of the animation, so it also undoes the locks of requestRefine. The levers
// and tabs come after UpdateUI and are freed even when that returns early.
void EquipChangeUIZOR::UpdateUIAfterReq(ClientItem* item) {
    if (!item || !item->getItemData()) return;
    if (UI* icon = panelroot::child(m_cellUI, "item")) {
        icon->setImageByFullPath(std::string(), false);
        if (icon->getChildByTag(1)) icon->setVisible(false);
    }
    if (m_cellUI) m_cellUI->setEnable(true);
    m_useCell = 0;
    SetIconForRedinUI(item);
    UpdateUI(item);
    setYaoGanEnable(true);
    setUIEnable(true);
}

// Each cell keeps the id of its material in its user data, and a count is written where that id
// matches a material of the row. A null row removes the count labels and leaves the rest of the
// cells alone.
void EquipChangeUIZOR::setMaterailInfo(const SEquipmentRefineZOR* row) {
    if (!row) {
        for (UI* cell : m_materialCell)
            if (UI* icon = panelroot::child(cell, "item")) icon->removeChildByTag(20, true);
        return;
    }
    // Remembers the cells already filled. With materials A and B, the cell for A is filled on the
    // first pass and must not lose its label when B is compared with it on the second.
    bool matched[4] = {};
    for (const auto& [key, need] : row->materials) {
        (void)key;
        for (int j = 0; j < 4; ++j) {
            UI* cell = m_materialCell[j];
            UI* icon = panelroot::child(cell, "item");
            if (!icon) continue;
            icon->setVisible(true);
            icon->setIgnoreTouch(true);
            const int material = static_cast<int>(reinterpret_cast<intptr_t>(cell->getUserData()));
            if (material != need.itemId) {
                if (!matched[j]) {
                    icon->setSubImage(1, "UI/LRes/nuuse.png");
                    icon->removeChildByTag(20, true);
                }
                continue;
            }
            icon->setSubImage(1, std::string());
            int owned = ownedInBag(material);
            if (owned > 999) owned = 999;
            const std::string text = SafeFormat(
                owned < need.count ? "<C=255,0,0>%d/%d</C>" : "<C=0,255,0>%d/%d</C>", owned, need.count);
            icon->removeChildByTag(20, true);
            if (UIText* label = UIText::initUITextWithString(text, false)) {
                // "999/99" at the count's own size is wider than the icon and would run into
                // the next cell.
                label->fitWidth(static_cast<float>(icon->getWidth()));
                icon->addChild(label, 0, 20);
            }
            matched[j] = true;
        }
    }
}

// The picker gets an entry for the item, which keeps it out of later bag listings. Slot 0 is the
// item to refine, so its id and contents are stored for requestRefine before the page is redrawn.
void EquipChangeUIZOR::SetReinEquipmentItems(ClientItem* item) {
    if (!item) return;
    SetIconForRedinUI(item);
    EquipmentBagForRefine* picker = &EquipmentBagForRefine::object();
    picker->SetSlelectItem(m_useCell, item);
    if (m_useCell == 0) {
        m_equipDBID = item->getServerItem().id;
        SetNeedChangItem(item);
        UpdateUI(item);
        if (m_cellUI) m_cellUI->setText(std::string());
    }
    // Clears the tapped id, so a later confirm without a new tap does not put the same item in
    // again.
    picker->ClickItemSet(0);
}

// Checks config, materials, money and id in that order and stops at the first failure, so at most
// one tip is shown per call. A failed check during a one-key run sets RefineState_Stopping, which
// ends the sending and starts the closing animation if a request has already gone out.
void EquipChangeUIZOR::requestRefine() {
    const long long id = m_equipDBID;
    ClientItem* item = &m_needChangeItem;
    const ItemData* row = item->getItemData();
    if (!row) return;
    auto fail = [this](int text) {
        tip(text);
        if (m_nowRefineType == Refine_OneKey) m_oneKeyState = RefineState_Stopping;
    };
    const int stage = stageOf(static_cast<float>(getEquipRefineLevel(item)));
    const SEquipmentRefineZOR* refine = CEquipmentZORCfg::GetInstance()->GetEquipRefineData(row->id, stage);
    if (!refine) return fail(stage <= 3 ? 2009 : 2010);
    auto first = refine->materials.find(0);
    if (first == refine->materials.end() || first->second.itemId == 0) return fail(2009);
    for (const auto& [key, need] : refine->materials) {
        (void)key;
        if (!ItemCfg::instance()->findItemDataByID(need.itemId)) continue;
        if (ownedInBag(need.itemId) < need.count) return fail(2002);
    }
    CHero* hero = currentHero();
    if (!hero || !hero->canUseBindedMoney(refine->money)) {
        CItemGetWayPanel::instance()->show(5034, true);
        return fail(1660);
    }
    if (id == -1) return fail(1534);
    pk::RequestEquipRefine ask;
    ask.itemId = id;
    // A request that could not be written goes nowhere: nothing is locked, a one-key run ends.
    if (!ask.Send()) {
        if (m_nowRefineType == Refine_OneKey) m_oneKeyState = RefineState_Stopping;
        return;
    }
    // The clocks start from zero once per spin. In a one-key run later requests find the state at
    // RefineState_Sending and leave them alone.
    if (m_nowRefineType == Refine_Single || m_oneKeyState != RefineState_Sending) {
        m_spinTime = m_machineSpinTimer = 0.f;
        for (float& t : m_reelSpinTimer) t = 0.f;
    }
    setYaoGanEnable(false);
    if (m_cellUI) m_cellUI->setEnable(false);
    setUIEnable(false);
    if (m_nowRefineType == Refine_OneKey) {
        m_oneKeyState = RefineState_Sending;
        m_isSendTag = true;
    }
}

void EquipChangeUIZOR::SetReineMessage(int attrType, int point, int bonus) {
    const int key = m_messageSerial;
    if (static_cast<int>(m_refineMessages.size()) >= kMaxMessages) {
        m_refineMessages.erase(m_refineMessages.begin());
        // The list goes from 11 to 10 and back to 11, so its size alone would look unchanged to
        // ShowReineMessage. Setting 9 makes the counts differ, and the animation and sound play
        // again.
        m_shownMessageCount = kMaxMessages - 2;
    }
    m_refineMessages[key] = EquipRefineMessge{attrType, point, bonus};
    ++m_messageSerial;
}

// Rebuilds the whole list with the newest line first, since the keys grow with m_messageSerial and
// the loop runs backwards.
void EquipChangeUIZOR::ShowReineMessage() {
    m_isInUpdate = false;
    if (m_refineMessages.empty() || !m_mainUI) return;
    auto* view = dynamic_cast<UIScrollView*>(m_mainUI->findUI("null33"));
    if (!view) return;
    std::string text;
    const eng::Color3B white(255, 255, 255);
    for (auto it = m_refineMessages.rbegin(); it != m_refineMessages.rend(); ++it) {
        const EquipRefineMessge& line = it->second;
        if (line.attrType >= 1 && line.attrType <= 6)
            UIText::addStrItemToString(
                text,
                SafeFormat("%s<C=0,255,0>+%d</C><C=160,32,240>(+%d)</C>\n",
                           CText::GetText(kResultNames[line.attrType - 1]), line.point, line.bonus),
                white, false);
        // A bonus of 1 to 3 adds a second line showing 3 to 5. Text 2102 is itself the format and
        // takes that number.
        if (line.bonus >= 1 && line.bonus <= 3)
            UIText::addStrItemToString(
                text, SafeFormat((CText::GetText(2102) + "\n").c_str(), line.bonus + 2), white, false);
    }
    view->resetStartPos();
    view->SetScrollType(4);
    if (UIText* label = initListRichText(text, 16.f, 300.f, 17)) {
        const int vh = view->getHeight(), th = label->getHeight();
        // Short text is centred: height 100 in a view of 200 gives 50. Longer text is aligned by
        // its upper edge: height 500 gives -300, and -300 + 500 meets the view height of 200.
        label->setPosition(0, vh >= th ? (vh - th) / 2 : vh - th);
        view->removeAllChildrenWithCleanup(true);
        view->addChild(label);
    }
    view->setVisible(true);
    const int count = static_cast<int>(m_refineMessages.size());
    // The count differs when a line was added, so showing the same lines again plays neither
    // animation nor sound.
    if (m_shownMessageCount != count) {
        EquipmentMainUI* window = EquipmentMainUI::instance();
        UI* centre = window->GetAnimationUI();
        UI* left = window->GetLeftAnimationUI();
        UI* right = window->GetRightAnimationUI();
        if (centre && left && right)
            SetAnimationForPet_Player_Mount(centre, left, right, window->GetAnimationTime(),
                                            window->GetAnimationTime1(), 22);
        if (centre) centre->setVisible(true);
        eng::AudioEngine::getInstance()->playEffect("Music/shengjichenggong.spd");
    }
    m_shownMessageCount = count;
    if (m_nowRefineType == Refine_OneKey) m_isSendTag = false;
}

void EquipChangeUIZOR::ShowMessage() {
    ShowReineMessage();
    UpdateUIAfterReq(GetNeedChangeItem());
    // The reels have stopped: what a script waits for before it shows the result.
    Log::GetInstance()->info_out("refine: result shown");
}

void ShowMessage(UI*) {
    EquipChangeUIZOR::object().ShowMessage();
}

void OnSelectEquip(UI* widget, void*) {
    EquipmentBagForRefine* picker = &EquipmentBagForRefine::object();
    picker->LoadBagUI();
    // View 1 is built before view 0 because SetBagCell shows the view it builds and hides the
    // other, so the picker opens on the worn equipment.
    picker->SetBagCell(1, &onBagItemCellClick);
    picker->SetBagCell(0, &onBagItemCellClick);
    picker->SetBagTag(ShowTag_EquipedAndBag);
    picker->LoadItemEquip();
    // Lists type 15 from level 21 up; quality 6 switches the quality filter off.
    // OnPutDownItemForChange refuses levels up to 20 as well.
    picker->LoadItemBigBag(15, 21, 6, EquipChoseBag_All);
    EquipChangeUIZOR::object().setUseCell(widget ? widget->getTag() : 0);
    picker->SetUIBtn();
}

void onBagItemCellClick(UI* cell, void*) {
    if (!cell) return;
    EquipmentBagForRefine* picker = &EquipmentBagForRefine::object();
    const long long id = picker->GetBagItemDBID(cell->getTag());
    if (id == 0) return;
    picker->ClickItemSet(id);
    picker->OnShwoSelectTag(cell->getTag(), true);
}

void OnSelectBtnShow1(UI* button, void*) {
    if (!button) return;
    EquipmentBagForRefine* picker = &EquipmentBagForRefine::object();
    UI* root = picker->getMainBagUI();
    UI* worn = panelroot::child(root, "PageButton1");
    UI* bag = panelroot::child(root, "PageButton2");
    UIScrollView* tenView = picker->getEquipedCellUI();
    UIScrollView* bagView = picker->getEquipInBagCellUI();
    if (button->getTag() == 0) {
        if (worn) worn->setDown(true);
        if (bag) bag->setDown(false);
        if (picker->IsEquipedCellValid()) {
            if (tenView) tenView->setVisible(true);
            if (bagView) bagView->setVisible(false);
        } else {
            picker->SetBagCell(0, &onBagItemCellClick);
        }
        // The worn cells are filled again on each switch, since CleanUpCellData on the bag tab
        // empties both views.
        picker->LoadItemEquip();
        picker->SetBagCellCurrentType(0);
    } else if (button->getTag() == 1) {
        if (worn) worn->setDown(false);
        if (bag) bag->setDown(true);
        if (picker->IsEquipInBagValid()) {
            picker->CleanUpCellData();
            if (tenView) tenView->setVisible(false);
            if (bagView) bagView->setVisible(true);
        }
        if (EquipChangeUIZOR::object().GetNeedChangeItem()->getItemData()) picker->CleanUpCellData();
        picker->LoadItemBigBag(15, 21, 1, EquipChoseBag_All);
        picker->SetBagCellCurrentType(1);
    }
}

void OnPutDownItemForChange(UI* widget, void* data) {
    EquipChangeUIZOR* page = &EquipChangeUIZOR::object();
    // data carries the slot number plus 2, so 2 means slot 0 and 5 means slot 3.
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(data)) - 2;
    if (page->getselectType() == slot) return;
    ClientItem* source = nullptr;
    if (widget && widget->getName() == "itembuttontwo1") {
        // The picker's confirm: the item tapped in the picker.
        source = ItemMgr::instance()->findClientItemByDBID(EquipmentBagForRefine::object().getClickItem());
    } else {
        switch (page->getcurPage()) {
            case EquipChangeUIZOR::ChangePage_Hero:
                source = CPlayerEquipAtrUI::object().GetPlayerEquipInfoByType(slot);
                break;
            case EquipChangeUIZOR::ChangePage_ZOR:
                source = ZORUI::instance()->get_ZOR_Equip_by_Type(slot);
                break;
            case EquipChangeUIZOR::ChangePage_Mount:
                source = CHorseGrowUI::instance()->getMonutEquipInfoByType(slot);
                break;
            case EquipChangeUIZOR::ChangePage_Bag: {
                const int cell = widget ? widget->getTag() : -1;
                ItemPage* bag = ItemBag::instance()->getBagPage();
                source = bag ? bag->getClientItemByDBID(page->GetBagItemDBID(cell)) : nullptr;
                // The highlight goes by the GridBase number, which is one more than the tag: a tap
                // on tag 4 marks GridBase5.
                page->setselectedCell(cell + 1);
                break;
            }
            default:
                break;
        }
    }
    if (!source) return tip(2705);
    // An id the registry does not know leaves the slot as it was.
    ClientItem* item = ItemMgr::instance()->findClientItemByDBID(source->getServerItem().id);
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    if (row->quality == 0 || row->level <= 20) return tip(2009);
    page->SetReinEquipmentItems(item);
}

void OnSetNowRefineType(UI* lever, void*) {
    if (!lever) return;
    EquipChangeUIZOR* page = &EquipChangeUIZOR::object();
    // The mode is stored before the request because requestRefine reads it to choose between a
    // single spin and a run.
    page->setNowRefineType(lever->getTag() == 1 ? EquipChangeUIZOR::Refine_OneKey
                                                : EquipChangeUIZOR::Refine_Single);
    OnRequestEquipRefine(nullptr, nullptr);
}

void OnRequestEquipRefine(UI*, void*) {
    EquipChangeUIZOR::object().requestRefine();
}
