/*
 * Builds and tears down the quality-up page inside the equipment main window. Load attaches the
 * layout hidden, then wires the slot cells, three lists of worn equipment, the bag grid, the tabs
 * and the buttons to free handler functions. The cells pass their index to those handlers through
 * tags or the data pointer. Uninit drops the widget pointers and selection state, after which Load
 * has to run again. The item being upgraded is held as a private copy that outlives both.
 */
#include "gameui/EquipQualityUpUIZOR.h"

#include <string>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipItemGetUI.h"
#include "gameui/EquipRefineText.h"
#include "gameui/EquipUpgradeLists.h"
#include "gameui/EquipmentMainUI.h"
#include "gameui/HelpDesc.h"
#include "gameui/Item/ItemCell.h"

namespace {

// Indexed by list page: entries 0 to 2 are the worn lists loaded under "null3", entry 3 is the bag
// grid placed in the scroll view. The tab tags use the same numbers.
const char* const kListLayouts[EquipQualityUpUIZOR::kListPages] = {
    "player_equipSHList1.ui", "player_equipSHList2.ui", "player_equipSHList3.ui", "player_equipSHList4.ui"};

// Slot cells: a 56 x 56 icon in the middle of the cell.
void addSlotIcon(UI* cell) {
    equiplists::addIconChild(cell, 56, 56, (cell->getWidth() - 56) / 2.f, (cell->getHeight() - 56) / 2.f, 0,
                             true);
}

constexpr const char* kBackPack = "Origin/wen/PlayerBack.wen";

void buildHelpText(UI* root) {
    auto* view = dynamic_cast<UIScrollView*>(root->findUI("null34"));
    if (!view) return;
    view->resetStartPos();
    view->SetScrollType(ScrollViewType_Vertical);
    std::string text = CText::GetText(1669), lines;
    SplitStringForText(text, lines);
    UIText::addStrItemToString(lines, text, eng::Color3B(255, 255, 255), false);
    UIText* label =
        UIText::initUITextWithString(lines, 10, eng::Size(static_cast<float>(view->getWidth()), 0), 17, true);
    if (!label) return;
    // Text that fits is centred: a label 100 high in a view 200 high gets y 50. Taller text is
    // aligned to the top instead: a label 260 high gets y -67, which puts its upper edge at 193, 7
    // below the top of the view.
    const int y = view->getHeight() >= label->getHeight() ? (view->getHeight() - label->getHeight()) / 2
                                                          : view->getHeight() - label->getHeight() - 7;
    label->setPosition(0, y);
    // The old content goes only once the new label exists, so a failed label leaves the view as it
    // was.
    view->removeAllChildrenWithCleanup(true);
    view->addChild(label);
}

}  // namespace

// Allocated once and owned until the destructor; SetNeedQualityUpItem overwrites its contents, so
// the pointer itself stays the same throughout.
EquipQualityUpUIZOR::EquipQualityUpUIZOR() : m_needQualityUpItem(new ClientItem()) {}

EquipQualityUpUIZOR::~EquipQualityUpUIZOR() {
    delete m_needQualityUpItem;
}

// Returns false when the main window, the page layout or the bag list layout can't be had; other
// absent widgets are simply skipped. m_isLoaded becomes true only at the very end.
bool EquipQualityUpUIZOR::Load() {
    ImageCenter::instance()->LoadResource(kBackPack);
    UI* window = EquipmentMainUI::instance()->getEquipMainUI();
    if (!window) return false;
    m_mainUI = window->loadChild("player_equipSH.ui");
    if (!m_mainUI) return false;
    m_mainUI->setVisible(false);

    for (int i = 0; i < kSlots; ++i) {
        UI* cell = m_slotCell[i] = m_mainUI->findUI(SafeFormat("GridBase%d", i + 1));
        if (!cell) continue;
        cell->setTag(i);
        // Slot 0 stays visible and gets no touch handler here; the other slots start hidden and
        // open the item selection when touched.
        if (i > 0) {
            cell->setVisible(false);
            cell->setEvent(TEventType_TouchBegan, &OnSelectItemForUp, nullptr);
        }
        cell->setText(CText::GetText(i == 0 ? 1577 : 1578));
        addSlotIcon(cell);
    }

    UI* container = m_mainUI->findUI("null3");
    // These two arrays and kListLayouts run in parallel by kind (0 hero, 1 zor, 2 mount), so their
    // order must be changed together.
    UIAnimation** shows[] = {&m_heroShow, &m_zorShow, &m_mountShow};
    UI** cells[] = {m_heroCell, m_zorCell, m_mountCell};
    for (int kind = 0; kind < 3 && container; ++kind) {
        UI* page = m_listPage[kind] = container->loadChild(kListLayouts[kind]);
        if (!page) continue;
        page->setVisible(false);
        for (int j = 0; j < equiplists::wornCellCount(kind); ++j) {
            UI* cell = cells[kind][j] = page->findUI(equiplists::wornCellName(kind, j + 1));
            if (!cell) continue;
            // The data pointer carries a number, not an address: j + 2, so the first worn cell
            // sends 2 and the third sends 4.
            cell->setEvent(TEventType_TouchBegan, &OnPutDownItem, reinterpret_cast<void*>(intptr_t(j + 2)));
            equiplists::addWornIcon(cell);
        }
        *shows[kind] = equiplists::addPreview(page);
    }

    if ((m_bagScroll = dynamic_cast<UIScrollView*>(m_mainUI->findUI("null333")))) {
        m_bagScroll->setVisible(false);
        m_bagScroll->SetScrollType(ScrollViewType_Vertical);
        UI* page = m_listPage[3] = getUI(kListLayouts[3]);
        if (!page) return false;
        m_bagScroll->removeAllChildrenWithCleanup(true);
        m_bagScroll->addChild(page);
        page->setContentSize(eng::Size(static_cast<float>(m_bagScroll->getWidth()), 640.f));
        page->setSize(m_bagScroll->getWidth(), 640);
        page->setType(0);
        // The grid page is a fixed 640 high, and its y depends on the view: a scroll view 400 high
        // gives -200.
        page->setPosition(2, m_bagScroll->getHeight() - 600);
        SetCellUIData(page, 8, 5, &OnPutDownItem);
        m_bagScroll->setVisible(false);
    }

    for (int m = 0; m < kListPages; ++m) {
        // The names run from "JL11" for tab 0 to "JL41" for tab 3.
        if (UI* tab = m_mainUI->findUI(SafeFormat("JL%d1", m + 1))) {
            tab->setEvent(TEventType_TouchEnded, &OnBtnToSwitchQualitUpPage, nullptr);
            tab->setTag(m);
        }
    }

    if (UI* button = m_mainUI->findUI("button_11")) {
        button->setEvent(TEventType_TouchBegan, &OnSendRequest, nullptr);
        button->setVisible(true);
        UIData record;
        record.name = "Animi";
        record.type = UIType_Animation;
        if ((m_upBtnAnim = dynamic_cast<UIAnimation*>(record.createUI()))) {
            button->addChild(m_upBtnAnim);
            // Centred on the button, then shifted 5 right and 2 down: a button 100 wide with an
            // animation 60 wide gives x 25.
            m_upBtnAnim->setPosition((button->getWidth() - m_upBtnAnim->getWidth()) / 2.f + 5.f,
                                     (button->getHeight() - m_upBtnAnim->getHeight()) / 2.f - 2.f, false);
            m_upBtnAnim->setAnimationInfo(0, static_cast<ACTORTYPE>(22), 7, 1.f, -1, 0, 1);
            // The animation lies over the button, so it must ignore touches for the button to
            // receive them.
            m_upBtnAnim->setIgnoreTouch(true);
            m_upBtnAnim->setVisible(false);
        }
    }

    buildHelpText(m_mainUI);

    if (UI* once = m_mainUI->findUI("button_31")) {
        once->setEvent(TEventType_TouchBegan, &OnBtnPutOnce, nullptr);
        once->setVisible(false);
    }
    if (UI* help = m_mainUI->findUI("help1")) {
        help->setEvent(TEventType_TouchBegan, &SetHelpDesc, nullptr);
        help->setTag(1893);
    }
    if ((m_seniorCell = m_mainUI->findUI("GridBase6"))) {
        m_seniorCell->setVisible(true);
        equiplists::addIconChild(m_seniorCell, m_seniorCell->getWidth(), m_seniorCell->getHeight(), 0.f, 0.f,
                                 3, true);
    }
    m_isLoaded = true;
    return true;
}

void EquipQualityUpUIZOR::Uninit() {
    // The clearing calls run first, while the widget pointers reset below are still set.
    ClearAllUIData();
    ClearItemForMaterail();
    m_useCell = 0;
    m_isLoaded = false;
    // existing() can give null, so the source popup is reset only if there is one.
    if (EquipItemGetUI* panel = EquipItemGetUI::existing()) panel->UnInit();
    m_selectType = -1;
    m_mainUI = nullptr;
    m_upBtnAnim = nullptr;
    m_seniorCell = nullptr;
    for (UI*& cell : m_slotCell) cell = nullptr;
    for (UI*& page : m_listPage) page = nullptr;
    for (UI*& cell : m_heroCell) cell = nullptr;
    for (UI*& cell : m_zorCell) cell = nullptr;
    for (UI*& cell : m_mountCell) cell = nullptr;
    m_heroShow = m_zorShow = m_mountShow = nullptr;
    m_bagScroll = nullptr;
    m_bagItems.clear();
    m_bagCellDBID.clear();
    m_selectedCell = 0;
    m_curPage = QualityUpPage_None;
    // Pairs with the LoadResource at the start of Load.
    ImageCenter::instance()->UnLoadResource(kBackPack);
}

void EquipQualityUpUIZOR::IsShowEquipQualityMainUI(bool show) {
    if (m_mainUI) m_mainUI->setVisible(show);
    IsShowBtnPutEquipOnce(show);
}

void EquipQualityUpUIZOR::IsShowBtnPutEquipOnce(bool) {
    // The put-in-once button stays hidden: the material slots it fills are not offered.
    if (!m_mainUI) return;
    if (UI* once = m_mainUI->findUI("button_31")) once->setVisible(false);
    if (UI* up = m_mainUI->findUI("button_11")) up->setVisible(true);
}

void EquipQualityUpUIZOR::SetNeedQualityUpItem(const ClientItem* item) {
    // Copies the item, so the caller keeps its own. Null leaves the previous item in place, and
    // passing the held item back is a no-op.
    if (item && item != m_needQualityUpItem) *m_needQualityUpItem = *item;
}

long long EquipQualityUpUIZOR::GetBagItemDBID(int index) const {
    // Uses find rather than operator[], so asking for an unknown cell returns 0 without adding an
    // entry to the map.
    auto it = m_bagCellDBID.find(index);
    return it == m_bagCellDBID.end() ? 0 : it->second;
}
