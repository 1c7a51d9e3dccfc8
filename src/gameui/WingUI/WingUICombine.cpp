// The wing window's gem compound page: the compoundable pieces of the bag, the five input
// slots with the recipe they fit, the product and the held count, and the compound request.
#include <algorithm>

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/ItemCfg.h"
#include "common/WingCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/WingUI/WingUI.h"
#include "gameui/WingUI/WingUIParts.h"
#include "protocol/player.h"

namespace {

constexpr int kListCells = 40;

// Matching any one of the five ids is enough; amounts play no part here. The page redraw uses the
// same test to lock cells, so a locked cell and a refused click agree.
bool fitsRecipe(const GemCombineData& recipe, int itemId) {
    return itemId == recipe.itemID || itemId == recipe.cai_ID1 || itemId == recipe.cai_ID2 ||
           itemId == recipe.cai_ID3 || itemId == recipe.cai_ID4;
}

// Null while there is no bag, and the redraw then lists no pieces and counts zero held.
ItemPage* mainBag() {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getBagPage() : nullptr;
}

}  // namespace

// The largest item id in the slots serves as the recipe key, whatever the slot order: {-1, 5, 3,
// -1, -1} gives 5. Empty slots hold -1, so -1 comes back only when nothing is placed.
int CWingUI::getCombineID() const {
    int key = -1;
    for (int s : m_combineSlots) key = std::max(key, s);
    return key;
}

// Works as a toggle: a piece already in a slot is taken out, so clicking cannot place one id
// twice. With all slots empty any piece is accepted; after that it must fit the recipe of the
// current key. When all five slots are taken, a further fitting piece is ignored.
void CWingUI::selectCombineItem(int itemId) {
    for (int s = 0; s < 5; ++s)
        if (m_combineSlots[s] == itemId) {
            itemToCombine(s, -1);
            return;
        }
    const int key = getCombineID();
    if (key != -1) {
        const GemCombineData* recipe = CHechengItemCfg::instance()->getCombineCfgData(key);
        if (!recipe || !fitsRecipe(*recipe, itemId)) {
            wingui::tip(2839);
            return;
        }
    }
    for (int s = 0; s < 5; ++s)
        if (m_combineSlots[s] == -1) {
            itemToCombine(s, itemId);
            return;
        }
}

// Writes the slot before touching widgets, because the redraw at the end derives the key, the
// locks and the product from the slots. An id without an item row, as with the -1 used for
// clearing, leaves the cell bare.
void CWingUI::itemToCombine(int slot, int itemId) {
    if (slot < 0 || slot > 4) return;
    m_combineSlots[slot] = itemId;
    UI* page = m_pages[WingPanelType_Combine];
    // Slots count from 0 but their cells from 1, since GridBase0 is the product cell.
    if (UI* cell = panelroot::child(page, SafeFormat("GridBase%d", slot + 1))) {
        wingui::removeNamed(cell, "icon");
        wingui::removeNamed(cell, "qualityIcon");
        if (const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId)) {
            wingui::putPicture(cell, "icon", 8, "Icon/ItemIcon/" + row->iconFile);
            SetQualityAnim(cell, nullptr, row, 1, 1.0f, 1.0f);
        }
    }
    updateCombinePage();
}

void CWingUI::updateCombinePage() {
    UI* page = m_pages[WingPanelType_Combine];
    if (!page) return;
    // The list cells share their GridBase names with the slot cells, so the search starts from the
    // list.
    UI* list = m_combineList ? m_combineList : page;
    // Every cell is wiped first, click included, or cells past a now shorter list would still show
    // and select old pieces.
    for (int n = 1; n <= kListCells; ++n)
        if (UI* cell = list->findUI(SafeFormat("GridBase%d", n))) {
            wingui::removeNamed(cell, "icon");
            wingui::removeNamed(cell, "shadow");
            wingui::removeNamed(cell, "qualityIcon");
            cell->setText(std::string());
            cell->setEvent(TEventType_TouchEnded, nullptr, nullptr);
        }
    const int key = getCombineID();
    const CHechengItemCfg* recipes = CHechengItemCfg::instance();
    const GemCombineData* keyRow = key != -1 ? recipes->getCombineCfgData(key) : nullptr;
    ItemPage* bag = mainBag();
    int n = 0;
    for (const auto& [id, recipe] : *recipes->getCombineCfgTable()) {
        const ItemData* row = ItemCfg::instance()->findItemDataByID(id);
        if (!row || !bag || !bag->getClientNoRemainItemByItemID(id)) continue;
        // Only held pieces advance the number, so cells fill without gaps; pieces beyond the
        // fortieth are not shown.
        if (++n > kListCells) break;
        UI* cell = list->findUI(SafeFormat("GridBase%d", n));
        if (!cell) continue;
        UI* icon = wingui::putPicture(cell, "icon", 8, "Icon/ItemIcon/" + row->iconFile);
        SetQualityAnim(cell, nullptr, row, 1, 1.0f, 1.0f);
        if (icon) icon->setText(SafeFormat("<C=0,255,0>%d</C>", bag->getItemNoRemaintimeCount(id)), 0, 68);
        cell->setEvent(TEventType_TouchEnded, &onSelectCombineItem, wingui::intData(id));
        // A locked piece keeps its click, which selectCombineItem answers with a tip.
        if (keyRow && !fitsRecipe(*keyRow, id)) wingui::putPicture(cell, "shadow", 0, "UI/LRes/ItemLock.png");
    }
    UI* result = page->findUI("GridBase0");
    if (result) {
        wingui::removeNamed(result, "icon");
        wingui::removeNamed(result, "qualityIcon");
        result->setEvent(TEventType_TouchBegan, &OnShowItemTips, nullptr);
    }
    wingui::setText(page, "null2", std::string());
    // The product and count were cleared above, so leaving here shows neither.
    if (!keyRow) return;
    if (result) wingui::putItem(result, keyRow->cheng_ID);
    // Adds up the bag counts of all placed ids: two pieces held 3 and 4 times against a NeedNum of
    // 5 pass 7 and 5 to the text.
    int held = 0;
    for (int s : m_combineSlots)
        if (s >= 0 && bag) held += bag->getItemCount(s);
    wingui::setText(page, "null2", wingui::countText(held, keyRow->NeedNum));
}

void CWingUI::combineGem(bool automatic) {
    if (getCombineID() == -1) {
        wingui::tip(2884);
        return;
    }
    pk::U2GS_StoneCompound ask;
    // Empty slots are skipped, so the request carries one to five ids in slot order. Sending
    // leaves the slots filled.
    for (int s : m_combineSlots)
        if (s >= 0) ask.itemIds.push_back(s);
    ask.autoCompound = automatic ? 1 : 0;
    ask.Send();
}

void CWingUI::clearCombine() {
    // Goes through itemToCombine so that each cell's icon is removed along with its slot value.
    for (int s = 0; s < 5; ++s) itemToCombine(s, -1);
}

// ---- callbacks ----

void onSelectCombineItem(UI*, void* data) {
    CWingUI::Instace()->selectCombineItem(wingui::dataInt(data));
}

void onClearMateral(UI*, void* data) {
    // Here the data is a slot index from 0, not an item id.
    CWingUI::Instace()->itemToCombine(wingui::dataInt(data), -1);
}

void onCombine(UI*, void*) {
    CWingUI::Instace()->combineGem(false);
}

void onCombineAuto(UI*, void*) {
    CWingUI::Instace()->combineGem(true);
}
