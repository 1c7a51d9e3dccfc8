/*
 * Builds the refine page into the equipment window, shows or hides it, and clears it again. The
 * load step finds widgets by name in the layouts, wires their callbacks and keeps the pointers in
 * members that the list, refine and machine code share. A widget that is not found leaves a null
 * pointer, so the methods here check before use. Teardown first clears the display through those
 * pointers and then drops them, so it has to run while the window's widgets still exist.
 */
#include "gameui/EquipChangeUIZOR.h"

#include <cstdint>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"

namespace {

constexpr const char* kBackPack = "Origin/wen/PlayerBack.wen";
constexpr int kFirstMaterial = 7011;

// An icon child "item" centred in its cell, ignoring touches.
UI* addIcon(UI* cell, int type, int w, int h, const char* image) {
    if (!cell) return nullptr;
    UIData record;
    record.name = "item";
    record.type = static_cast<int16_t>(type);
    record.width = w;
    record.height = h;
    record.align = 4;
    record.image = image;
    UI* icon = record.createUI();
    if (!icon) return nullptr;
    icon->setSize(w, h);
    icon->setText(std::string());
    // Half of the space left over goes on either side: a 56 wide icon in a 70 wide cell sits at x
    // 7.
    icon->setPosition((cell->getWidth() - w) / 2.f, (cell->getHeight() - h) / 2.f, false);
    icon->setIgnoreTouch(true);
    cell->addChild(icon);
    return icon;
}

// The list code finds this animation again by its name under a page's null11 anchor, so both
// places have to change together.
UI* makePreview() {
    UIData record;
    record.name = "PlayerEquipmentShow";
    record.type = UIType_Animation;
    return record.createUI();
}

}  // namespace

// Returns false when there is no window root, page layout or bag layout; other missing widgets are
// skipped. The page stays hidden until IsShowEquipChangeMainUI shows it.
bool EquipChangeUIZOR::load() {
    ImageCenter::instance()->LoadResource(kBackPack);
    UI* root = EquipmentMainUI::instance()->getEquipMainUI();
    if (!root) return false;
    // A second load into the same window keeps the page built.
    if (m_isLoaded && m_mainUI && m_mainUI->getParent() == root) return true;
    m_isLoaded = true;
    m_mainUI = root->loadChild("player_equipjy.ui");
    if (!m_mainUI) return false;
    m_mainUI->setVisible(false);

    if ((m_cellUI = m_mainUI->findUI("GridBase1"))) {
        m_cellUI->setTag(0);
        m_cellUI->setEvent(TEventType_TouchBegan, &OnSelectEquip, nullptr);
        m_cellUI->setText(CText::GetText(1577));
        addIcon(m_cellUI, UIType_Animation, 56, 56, "Null.png");
    }
    // Name, id and icon run in step: i = 0 is GridBase11 with 7011 and i856.png, i = 3 is
    // GridBase14 with 7014 and i859.png. The id is a number stored in the user data pointer, so it
    // must never be dereferenced.
    for (int i = 0; i < 4; ++i) {
        UI* cell = m_materialCell[i] = m_mainUI->findUI(SafeFormat("GridBase1%d", i + 1));
        if (!cell) continue;
        cell->setTag(i);
        cell->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kFirstMaterial + i)));
        cell->setEvent(TEventType_TouchBegan, &OnShowMaterialTips, nullptr);
        if (UI* icon = addIcon(cell, UIType_Animation, 56, 56, "Null.png")) {
            icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/i%d.png", 856 + i), false);
            icon->setVisible(true);
        }
    }
    for (int j = 0; j < 2; ++j) {
        if (UI* lever = m_yaoGanBtn[j] = m_mainUI->findUI(SafeFormat("button_3%d", j + 1))) {
            lever->setEvent(TEventType_TouchBegan, &OnSetNowRefineType, nullptr);
            lever->setTag(j);
        }
    }
    SetScrollShow();
    if (UI* bar = m_mainUI->findUI("slot_grow11")) bar->setVisible(false);
    if (UI* help = m_mainUI->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(1892);
    }

    // Worn lists: hero, companion, mount.
    struct WornList {
        const char* layout;
        const char* cellName;
        int count;
        UI** cells;
        UI** preview;
    };
    // Rows stand in ChangePageType order, so p is also the page number. Each count must not exceed
    // the member array it fills. The %d takes the 1-based cell number: the mount row gives
    // mount_title11 to mount_title41.
    const WornList lists[3] = {{"player_equipjyList1.ui", "equipitemw%d", 10, m_heroCell, &m_heroShow},
                               {"player_equipjyList2.ui", "GridBase%d", 5, m_zorCell, &m_zorShow},
                               {"player_equipjyList3.ui", "mount_title%d1", 4, m_mountCell, &m_mountShow}};
    UI* container = m_mainUI->findUI("null3");
    for (int p = 0; p < 3; ++p) {
        const WornList& l = lists[p];
        UI* page = m_listPage[p] = container ? container->loadChild(l.layout) : nullptr;
        if (!page) continue;
        page->setVisible(false);
        for (int k = 0; k < l.count; ++k) {
            UI* cell = l.cells[k] = page->findUI(SafeFormat(l.cellName, k + 1));
            if (!cell) continue;
            // The callback data is the cell index plus 2, so the first cell sends 2 and the tenth
            // hero cell 11.
            cell->setEvent(TEventType_TouchBegan, &OnPutDownItemForChange,
                           reinterpret_cast<void*>(static_cast<intptr_t>(k + 2)));
            UIData record;
            record.name = "item";
            record.type = UIType_Plain;
            record.width = cell->getWidth() - 13;
            record.height = cell->getHeight() - 13;
            record.align = 4;
            record.image = "Null.png";
            if (UI* icon = record.createUI()) {
                icon->setSize(record.width, record.height);
                icon->setText(std::string());
                cell->addChild(icon, 1);
                // 6.5 is half of the 13 taken off the width and height, which centres the icon;
                // the numbers have to change together.
                icon->setPosition(6.5f, 6.5f, false);
                icon->setVisible(false);
                icon->setIgnoreTouch(true);
            }
        }
        if (UI* anchor = page->findUI("null11")) {
            anchor->setIgnoreTouch(true);
            if ((*l.preview = makePreview())) anchor->addChild(*l.preview);
        }
    }

    // The bag list lives in its own scroll view.
    m_bagScroll = dynamic_cast<UIScrollView*>(m_mainUI->findUI("null333"));
    if (m_bagScroll) {
        m_bagScroll->setVisible(false);
        m_bagScroll->SetScrollType(4);
        UI* tree = getUI("player_equipjyList4.ui");
        if (!tree) return false;
        m_bagScroll->removeAllChildrenWithCleanup(true);
        m_bagScroll->addChild(tree);
        m_listPage[3] = tree;
        tree->setContentSize(eng::Size(static_cast<float>(m_bagScroll->getWidth()), 640.f));
        tree->setSize(m_bagScroll->getWidth(), 640);
        tree->setType(UIType_Plain);
        tree->setPosition(2.f, static_cast<float>(m_bagScroll->getHeight() - 600), false);
        SetCellUIData(tree, 8, 5, &OnPutDownItemForChange);
        m_bagScroll->setVisible(false);
    }
    for (int n = 0; n < 4; ++n) {
        if (UI* tab = m_mainUI->findUI(SafeFormat("JL%d1", n + 1))) {
            tab->setEvent(TEventType_TouchEnded, &OnBtnToSwitchPage, nullptr);
            // The tag is the page number that OnBtnToSwitchPage hands on: JL11 is page 0 and JL41
            // page 3.
            tab->setTag(n);
        }
    }
    return true;
}

void EquipChangeUIZOR::Uninit() {
    // Comes first because it works through m_mainUI, m_cellUI and m_materialCell, which are set to
    // null below. ClearIttemForMaterail follows it, so the slot is left with text 1578 rather than
    // 1577.
    ClearAllUIData();
    ClearIttemForMaterail();
    m_refineMessages.clear();
    m_isLoaded = false;
    m_isInUpdate = false;
    m_useCell = 0;
    m_spinTime = m_machineSpinTimer = m_oneKeySendTimer = 0.f;
    for (float& t : m_reelSpinTimer) t = 0.f;
    m_selectType = -1;
    for (UI*& p : m_listPage) p = nullptr;
    m_heroShow = m_zorShow = m_mountShow = m_spareShow = nullptr;
    m_curPage = ChangePage_None;
    m_bagScroll = nullptr;
    m_bagItems.clear();
    m_bagCellDBID.clear();
    m_selectedCell = 0;
    ImageCenter::instance()->UnLoadResource(kBackPack);
    m_oneKeyState = RefineState_Idle;
    m_nowRefineType = Refine_Single;
    // The widgets belong to the window's tree, which goes with the state.
    m_mainUI = m_cellUI = m_machineUI = nullptr;
    for (UI*& c : m_materialCell) c = nullptr;
    for (UI*& r : m_reelUI) r = nullptr;
    for (UI*& b : m_yaoGanBtn) b = nullptr;
    for (UI*& c : m_heroCell) c = nullptr;
    for (UI*& c : m_zorCell) c = nullptr;
    for (UI*& c : m_mountCell) c = nullptr;
}

void EquipChangeUIZOR::IsShowEquipChangeMainUI(bool show) {
    if (!m_mainUI) return;
    if (show) {
        if (CHero* hero = currentHero()) {
            const int level = hero->getLevel(), vip = hero->getVIPInfo()->level;
            // Either condition is enough: a level 40 hero with VIP level 3 hides the first widget,
            // while the second needs level 80 or VIP level 10.
            if (level > 59 || vip > 2)
                if (UI* m = m_mainUI->findUI("weijihuov3")) m->setVisible(false);
            if (level > 79 || vip > 9)
                if (UI* m = m_mainUI->findUI("weijihuov8")) m->setVisible(false);
        }
    }
    m_mainUI->setVisible(show);
}

// Also leaves no list chosen, so SwicthPageShow, which ignores a request for the current page,
// accepts any valid page afterwards. A caller that wants a current page has to set it after this
// call.
void EquipChangeUIZOR::ClearAllUIData() {
    if (m_cellUI) {
        m_cellUI->setText(CText::GetText(1577));
        if (UI* icon = m_cellUI->findUI("item")) {
            icon->setImageByFullPath(std::string(), false);
            icon->setVisible(false);
        }
    }
    if (m_mainUI) {
        for (const char* name : {"null7", "null9", "null4", "null2"})
            if (UI* w = m_mainUI->findUI(name)) w->setText(std::string());
        for (const char* name : {"slot_grow11", "null8", "null32", "null1", "null6"})
            if (UI* w = m_mainUI->findUI(name)) w->setVisible(false);
    }
    for (UI* cell : m_materialCell)
        if (UI* icon = panelroot::child(cell, "item")) icon->removeAllChildrenWithCleanup(true);
    ClearSelectedData();
    m_curPage = ChangePage_None;
}

void EquipChangeUIZOR::ClearSelectedData() {
    m_equipDBID = -1;
    m_needChangeItem = ClientItem();
}

// Unlike ClearSelectedData this keeps m_needChangeItem and changes the slot's text.
void EquipChangeUIZOR::ClearIttemForMaterail() {
    m_equipDBID = -1;
    if (m_cellUI) m_cellUI->setText(CText::GetText(1578));
}

// Null leaves the previous copy in place; ClearSelectedData is what empties it. GetNeedChangeItem
// hands out the address of this member, so its holders see the change.
void EquipChangeUIZOR::SetNeedChangItem(const ClientItem* item) {
    if (item) m_needChangeItem = *item;
}

// Gives 0 for a cell with no entry, whereas m_equipDBID uses -1 for none. Unlike operator[], find
// adds no entry for an unknown cell.
long long EquipChangeUIZOR::GetBagItemDBID(int cell) const {
    auto it = m_bagCellDBID.find(cell);
    return it == m_bagCellDBID.end() ? 0 : it->second;
}
