// The grids of the temporary bag (its own panel "TempBag.ui") and of the companion bag (inside
// the companion lucky wheel's gift-pack panel).
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemGridBuild.h"
#include "gameui/Item/ItemPage.h"

// Needs the panel, then its scroll view, then the built grid; when one is missing the build ends
// there. Only with the grid in place can the selection frame be moved into it.
void ItemPage::loadTempBagPageItemCells() {
    if (!m_rootUI) m_rootUI = UIManager::Instance()->findUI("TempBag.ui");
    if (!m_rootUI) return;
    m_cellScrollView = dynamic_cast<UIScrollView*>(m_rootUI->findUI("ItemCellsBack"));
    if (!m_cellScrollView) return;
    m_cellScrollView->setEvent(TEventType_TouchBegan, onItemCellsBackDown, m_rootUI);
    m_cellScrollView->SetScrollType(4);
    itemgrid::GridLook look;
    look.cellLayout = "TempBagCell1.ui";
    look.cellName = "FrameBase%d";
    look.count = ItemBag::kTempBagCells;
    look.location = ItemLocation_TempBag;
    look.contentHeight = 528;
    look.layoutX = 0;
    look.layoutDropY = 528;
    look.bindX = 0;
    UI* tree = itemgrid::buildGrid(m_cellScrollView, m_cells.data(), getMaxCellCount(), look,
                                   onPlayerBagItemCellClick);
    if (!tree) return;
    itemgrid::moveSelectionFrame(m_rootUI, tree, false);
    showSelUI(nullptr);
}

// The panel is looked up afresh on each call, so a pointer from an earlier panel is replaced, by
// null if need be.
void ItemPage::loadZORPageItemCells() {
    // Without the gift pack's panel the page keeps its cells and items, and nothing shows them.
    m_rootUI = UIManager::Instance()->findUI("ZOR_XZPBG.ui");
    if (!m_rootUI) return;
    // Filled while hidden; nothing in this method shows it again.
    m_rootUI->setVisible(false);
    m_rootUI->setTag(ItemLocation_ZORBag);
    m_cellScrollView = dynamic_cast<UIScrollView*>(m_rootUI->findUI("PanelBase31"));
    if (!m_cellScrollView) return;
    m_cellScrollView->SetScrollType(4);
    itemgrid::GridLook look;
    look.cellLayout = "ZOR_ZPBG2.ui";
    look.cellName = "GridBase%d";
    look.count = ItemBag::kZORBagCells;
    look.location = ItemLocation_ZORBag;
    look.contentHeight = 616;
    look.layoutX = 5;
    // The grid is aligned to the top here, where the other grids give a layoutDropY.
    look.alignTop = true;
    look.bindX = 0;
    look.bindY = 0;
    look.bindHidden = true;
    // The returned tree is not needed, because this page moves no selection frame into its grid.
    itemgrid::buildGrid(m_cellScrollView, m_cells.data(), getMaxCellCount(), look, onPlayerBagItemCellClick);
}
