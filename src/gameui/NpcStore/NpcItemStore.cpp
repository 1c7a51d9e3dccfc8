/*
 * Shows a shop whose goods are paid for with another item, and sends the purchase requests. A list
 * message is sorted into per-page entry lists, and loadData turns the shown page's entries into
 * grid cells whose touch callbacks carry their cell index. A touch sets m_selected, and tips, the
 * purchase question and the request all find their good through that index in m_cells. Buying
 * takes two steps: buyItemIntItemStore checks and asks, then a Yes answer runs confirmBuy. The
 * answer to the request is handled in NpcStore::onBuyResult, which also refreshes the held amounts
 * here.
 */
#include "gameui/NpcStore/NpcItemStore.h"

#include <cstdint>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Item/BagState.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/NpcStore/NpcStoreParts.h"
#include "gameui/SmallBag.h"
#include "graphics/ActorType.h"
#include "protocol/player.h"

namespace {

const char* const kLayout = "ZORTradeUI.ui";
const char* const kCellLayout = "ZORTradeUI_Item.ui";

// Packs a cell index into the callback's data pointer; the handlers cast it back through intptr_t
// and never dereference it.
void* indexData(int i) {
    return reinterpret_cast<void*>(intptr_t(i));
}

// Null while there is no bag; buyItemIntItemStore then gives the same message as for too few
// paying items.
ItemPage* bagPage() {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getBagPage() : nullptr;
}

int countInBag(int itemId) {
    return BagState::getItemCountInBag(itemId);
}

// Column k mod 2, row k / 2 from the top of a grid of height h.
float cellX(int k) {
    return float((k % 2) * 208 + 10);
}
// With h = 400, cells 0 and 1 sit at y 270 and cells 2 and 3 at 140. The integer division gives
// both cells of a row one height.
float cellY(int k, int h) {
    return float(h - 130 * (k / 2) - 130);
}

// The sold item's quality glow in the frame's "Animition": one the layout brings plays the
// layout's own sheet, one made here the shared quality sheet.
void showQuality(UI* frame, int quality) {
    auto* anim = dynamic_cast<UIAnimation*>(frame->findUI("Animition"));
    const bool made = !anim;
    // Which sheet is used below depends on where the animation came from, so this is remembered
    // before a new one takes the pointer.
    if (made) {
        UIData record;
        record.name = "Animition";
        record.type = UIType_Animation;
        anim = dynamic_cast<UIAnimation*>(record.createUI());
        if (!anim) return;
        anim->setIgnoreTouch(true);
        frame->addChild(anim);
        anim->setPositionY(anim->getPositionY() + static_cast<float>(frame->getHeight()), false);
    }
    // Quality 0 has no glow, so the animation is hidden and not set up.
    if (quality == 0) {
        anim->setVisible(false);
        return;
    }
    if (made) {
        if (quality < 1 || quality > 5) return;
        // On the shared sheet the qualities follow each other: 1 plays animation 9 and 5 plays 13.
        anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 8 + quality, 1.f, -1, 0, 1);
    } else {
        // The layout's sheet has its own order, so a table maps quality 1 to 9, 2 to 8 and 5 to
        // 10; a quality outside 1..5 falls back to 8.
        static constexpr int kLayoutAnims[5] = {9, 8, 11, 12, 10};
        const int animation = quality >= 1 && quality <= 5 ? kLayoutAnims[quality - 1] : 8;
        anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX, animation, 1.f, -1, 0, 1);
    }
    anim->setVisible(true);
}

}  // namespace

// Detaches the widget from the grid and gives back the reference loadItemInfo took. A cell whose
// loading stopped early has no root and nothing to undo.
CNpcItemStoreCell::~CNpcItemStoreCell() {
    if (!root) return;
    root->removeFromParentAndCleanup(true);
    root->release();
}

// An unknown item or an unloadable layout returns false with root still null. A missing paying
// item or icon widget also returns false, but by then the cell is built, so loadData judges by
// root and not by the result.
bool CNpcItemStoreCell::loadItemInfo(int index, int item, int cost, int f, int payItem) {
    row = ItemCfg::instance()->findItemDataByID(item);
    if (!row) return false;
    itemId = item;
    price = cost;
    flag = f != 0;
    payItemId = payItem;
    root = getUI(kCellLayout);
    if (!root) return false;
    // The cell holds its own reference, so root stays valid whatever the grid does; the destructor
    // releases it.
    root->retain();
    panelroot::bindEvent(root, "pitch_on", TEventType_TouchBegan, onSelectCellDownInItemStore,
                         indexData(index));
    frame = root->findUI("FrameBase1");
    if (frame) {
        // The tag names the item whose tips a touch shows, while the callback data names the cell
        // to select.
        frame->setTag(item);
        frame->setEvent(TEventType_TouchBegan, onSelectItemInItemStore, indexData(index));
        frame->setIgnoreTouch(false);
        if (UI* icon = panelroot::plainWidget("tips_icon", 64, 64, UIType_Plain)) {
            icon->setIgnoreTouch(true);
            frame->addChild(icon);
            // Centres the 64 by 64 icon: a frame 80 wide puts it at x 8.
            icon->setPosition((frame->getWidth() - 64) / 2, (frame->getHeight() - 64) / 2);
            icon->setImageByFullPath(itemrow::iconPath(*row), false);
        }
        showQuality(frame, row->quality);
    }
    panelroot::bindEvent(root, "button31", TEventType_TouchBegan, onPlayerBuyItemInItemStore,
                         indexData(index));
    if (UI* name = root->findUI("item_name"))
        name->setText(itemrow::colouredOrWhite(row->quality, row->name), 20);
    if (UI* number = root->findUI("Number"))
        number->setText(SafeFormat("<C=255,255,255>  %d</C>", price), 20);
    const ItemData* pay = ItemCfg::instance()->findItemDataByID(payItem);
    UI* payIcon = root->findUI("item_icon");
    if (!pay || !payIcon) return false;
    payIcon->setImageByFullPath(itemrow::iconPath(*pay), false);
    // Uses the same handler as the good's frame, but the tag is the paying item, so a touch
    // selects this cell and shows the tips of what it costs.
    payIcon->setTag(payItem);
    payIcon->setEvent(TEventType_TouchBegan, onSelectItemInItemStore, indexData(index));
    if (UI* held = root->findUI("null1")) held->setText(SafeFormat("%d", countInBag(payItem)));
    return true;
}

CNpcItemStore::~CNpcItemStore() {
    unInit();
}

// Returns 1 only when the layout and its grid were found. The window stays hidden here, and no
// cells exist until a list arrives.
int CNpcItemStore::init() {
    m_initialised = true;
    m_shownPage = m_selected = -1;
    if (!UIManager::uiLayer()) return 0;
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, false, 0);
    if (!m_root) return 0;
    m_root->setPosition(0, 0);
    npcstore::intoSmallBag(m_root);
    m_root->setVisible(false);
    // Button i + 1 is tagged with the zero-based page i, which OnBtnShowStorePage hands to
    // loadData.
    for (int i = 0; i < kPages; ++i)
        panelroot::bindTagged(m_root, SafeFormat("ChatUI_InsertUI_PageButton%d", i + 1), OnBtnShowStorePage,
                              i, TEventType_TouchBegan);
    auto* grid = dynamic_cast<UIScrollView*>(m_root->findUI("ItemCellsBack1"));
    if (!grid) return 0;
    grid->SetScrollType(4);
    m_grid = grid;
    return 1;
}

// The cells are destroyed while the widget pointers are still set; after that the window's widgets
// are only forgotten, not freed here. m_storeId is kept.
void CNpcItemStore::unInit() {
    m_initialised = false;
    deleteStorePageData();
    m_root = m_grid = m_frame = nullptr;
    m_shownPage = m_selected = -1;
}

// Drops the cells along with the entries, so selectedEntry finds nothing even if m_selected still
// holds an old index.
void CNpcItemStore::deleteStorePageData() {
    for (NpcItemStorePageData& p : m_pages) {
        p.key = 0;
        p.entries.clear();
    }
    m_cells.clear();
}

// The cells go first, each detaching its own root, then whatever is left in the grid. That
// includes the selection frame, so m_frame must be cleared or it would point to a removed widget.
void CNpcItemStore::clearGrid() {
    m_cells.clear();
    if (m_grid) m_grid->removeAllChildrenWithCleanup(true);
    m_frame = nullptr;
    m_selected = -1;
}

// Replaces both pages with the goods of the message, sets the tabs and opens the first page if it
// has a key.
void CNpcItemStore::GetNPCItemStoreItemList(const pk::GetNPCItemStoreItemListAck& msg) {
    deleteStorePageData();
    clearGrid();
    for (const pk::NPCItemStoreItemData& e : msg.items) {
        // The window has two pages; any other page number has no place.
        if (e.page < 1 || e.page > kPages) continue;
        // Page numbers in the message start at 1, so an entry for page 2 goes to m_pages[1].
        const int p = e.page - 1;
        NpcItemStorePageData& page = m_pages[p];
        // Only the first entry sets the key; later ones may name another paying item, which is
        // kept per entry.
        if (page.key == 0) page.key = e.costItemDataId;
        page.entries.push_back({e.costItemDataId, e.itemDataId, e.price, e.flag});
    }
    for (int i = 0; i < kPages; ++i) {
        UI* tab = panelroot::child(m_root, SafeFormat("ChatUI_InsertUI_PageButton%d", i + 1));
        if (!tab) continue;
        if (m_pages[i].key != 0) {
            tab->setVisible(true);
            tab->setImage(i == 0 ? "PageButton_down.png" : "PageButton.png", false);
        } else {
            tab->setImage("PageButton.png", false);
        }
    }
    if (m_pages[0].key != 0) loadData(0);
}

// Rebuilds the grid from the stored entries of page p without asking the server. Page numbers
// outside the range are ignored.
void CNpcItemStore::loadData(int p) {
    if (p < 0 || p >= kPages) return;
    m_shownPage = p;
    m_selected = -1;
    if (!ItemCfg::instance()->findItemDataByID(m_pages[p].key)) return;
    if (m_frame) m_frame->setVisible(false);
    clearGrid();
    if (!m_grid) return;
    if (auto* scroll = dynamic_cast<UIScrollView*>(m_grid)) scroll->resetStartPos();
    const int h = m_grid->getHeight();
    // Counts only the cells that were built, so position, callback index and place in m_cells
    // agree. If the second of three goods is unknown, the third becomes cell 1 and leaves no gap.
    int k = 0;
    for (const NpcItemStoreItemData& e : m_pages[p].entries) {
        auto cell = std::make_unique<CNpcItemStoreCell>();
        cell->loadItemInfo(k, e.itemId, e.price, e.flag, e.payItemId);
        if (!cell->root) continue;
        cell->root->setPosition(cellX(k), cellY(k, h));
        m_grid->addChild(cell->root);
        // Ownership moves to m_cells; the grid only displays the cell's root.
        m_cells.push_back(std::move(cell));
        ++k;
    }
    // Made anew on each load because clearGrid removed the last one. It lies above the cells and
    // ignores touches so that they still reach the cell below.
    m_frame = panelroot::plainWidget("Selected", 205, 128, UIType_Plain, "ItemSelect0.png");
    if (m_frame) {
        m_frame->setIgnoreTouch(true);
        m_grid->addChild(m_frame, 10000);
        m_frame->setVisible(false);
    }
}

// An index without a cell is ignored, and so is the cell already selected.
void CNpcItemStore::showSelectedCell(int k) {
    if (k == m_selected || !getCell(k)) return;
    OnEquipTipsCloseUp(nullptr, nullptr);
    m_selected = k;
    if (m_frame && m_grid) {
        // The offsets let the frame overlap the cell's edges: with h = 400, cell 3 lies at (218,
        // 140) and its frame at (212, 123).
        m_frame->setPosition(float((k % 2) * 208 + 4), float(m_grid->getHeight() - 130 * (k / 2) - 147));
        m_frame->setVisible(true);
    }
    SmallBag::instance()->CloseSmallBagSelected();
}

// The one place that checks the selection before use; null means nothing is selected or the cells
// are gone.
const CNpcItemStoreCell* CNpcItemStore::selectedEntry() const {
    if (m_shownPage < 0 || m_selected < 0 || m_selected >= int(m_cells.size())) return nullptr;
    return m_cells[size_t(m_selected)].get();
}

int CNpcItemStore::getBuyItemId() const {
    const CNpcItemStoreCell* e = selectedEntry();
    return e ? e->itemId : 0;
}

// Checks payment first, then bag space, and only then asks. Nothing is sent until the answer
// arrives in OnBtnBuyItemInItemStoreYES.
void CNpcItemStore::buyItemIntItemStore() {
    const CNpcItemStoreCell* e = selectedEntry();
    if (!e) return;
    ItemPage* bag = bagPage();
    if (!bag || bag->getItemCount(e->payItemId) < e->price) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1175), MessageBoxUI::kYesOnly);
        return;
    }
    // Asks for a free cell even if the good could join a stack already in the bag.
    if (bag->getBagSurplusCells() <= 0) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(150), MessageBoxUI::kYesOnly);
        return;
    }
    const ItemData* pay = ItemCfg::instance()->findItemDataByID(e->payItemId);
    const ItemData* good = ItemCfg::instance()->findItemDataByID(e->itemId);
    if (!pay || !good) return;
    // Text 1177 serves as the format string here, so it has to take the integer price.
    std::string question = SafeFormat(CText::GetText(1177).c_str(), e->price);
    question += itemrow::colouredOrWhite(pay->quality, "[" + pay->name + "]");
    question += CText::GetText(1178) + itemrow::colouredOrWhite(good->quality, "[" + good->name + "]") + "?";
    MessageBoxUI::UIMessageBox(CText::GetText(36), question, MessageBoxUI::kYesNo, OnBtnBuyItemInItemStoreYES,
                               nullptr, nullptr, 34);
}

// Looks the good up again when the answer comes, so a Yes given after the cells were cleared sends
// nothing.
void CNpcItemStore::confirmBuy() {
    const CNpcItemStoreCell* e = selectedEntry();
    if (!e) return;
    pk::RequestBuyItem req;
    req.itemDataId = e->itemId;
    req.count = 1;
    req.storeId = m_storeId;
    req.Send();
    // Stays open until NpcStore::onBuyResult closes it.
    CWaitingUI::instance()->Open();
}

void CNpcItemStore::showItemTips() {
    // getCell also rejects the -1 that stands for no selection.
    if (m_shownPage < 0 || !getCell(m_selected)) return;
    ItemTipsUI::instance()->setSelectedCell(getBuyItemId(), eng::Rect(59, 190, 72, 72), 0);
}

void CNpcItemStore::CloseSelected() {
    if (m_frame) m_frame->setVisible(false);
}

// Rewrites only the held amounts, so selection and scroll position survive a purchase.
void CNpcItemStore::updataUseItemNumber() {
    for (const auto& cell : m_cells)
        if (UI* held = panelroot::child(cell->root, "null1"))
            held->setText(SafeFormat("%d", countInBag(cell->payItemId)));
}

void OnBtnShowStorePage(UI* widget, void*) {
    UI* root = UIManager::Instance()->findUI(kLayout);
    if (!widget || !root) return;
    // All tabs go back to the normal picture first, so only the touched one looks pressed.
    for (int i = 0; i < CNpcItemStore::kPages; ++i)
        if (UI* tab = root->findUI(SafeFormat("ChatUI_InsertUI_PageButton%d", i + 1)))
            tab->setImage("PageButton.png", false);
    widget->setImage("PageButton_down.png", false);
    CNpcItemStore::instance()->loadData(widget->getTag());
}

void onSelectCellDownInItemStore(UI*, void* index) {
    CNpcItemStore::instance()->showSelectedCell(int(reinterpret_cast<intptr_t>(index)));
}

// Serves both the good's frame and the paying item's icon; the tag tells which item to describe.
void onSelectItemInItemStore(UI* widget, void* index) {
    if (!widget) return;
    CNpcItemStore::instance()->showSelectedCell(int(reinterpret_cast<intptr_t>(index)));
    const int id = widget->getTag();
    if (id == 0) {
        ItemTipsUI::instance()->setSelectedCell(nullptr, false);
        return;
    }
    const ItemData* row = ItemCfg::instance()->findItemDataByID(id);
    if (!row) return;
    if (itemrow::isEquipment(*row))
        EquipmentTipsShowZOR::Instance()->ShowEquipmentItem(row, widget,
                                                            row->suitid != 0 ? Tips_Suit : Tips_Common);
    else
        ItemTipsUI::instance()->showItemTips(row, widget);
}

void onPlayerBuyItemInItemStore(UI*, void* index) {
    CNpcItemStore* store = CNpcItemStore::instance();
    // The purchase works on the selection, so the button's cell must be selected first. If it
    // already is, this call changes nothing and the purchase goes on.
    store->showSelectedCell(int(reinterpret_cast<intptr_t>(index)));
    store->buyItemIntItemStore();
}

void OnBtnBuyItemInItemStoreYES(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CNpcItemStore::instance()->confirmBuy();
}

void pk::OnGetNPCItemStoreItemListAck(pk::GetNPCItemStoreItemListAck* msg) {
    if (!msg) return;
    // The id must be stored for confirmBuy, which sends it with the purchase.
    npcstore::copyStoreId(msg->storeId);
    CNpcItemStore* store = CNpcItemStore::instance();
    store->GetNPCItemStoreItemList(*msg);
    SmallBag::instance()->showSamllBag_State(SmallBagState_NpcItemStore);
    Log::GetInstance()->info_out("item store: list of store %d with %d goods", msg->storeId,
                                 int(msg->items.size()));
}
