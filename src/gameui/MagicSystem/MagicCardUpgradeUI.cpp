// The magic-card upgrade window ("Artifact_CardLvup.ui"): the card in its present and golden
// form, its progress toward gold, and the bag's materials that feed it.
#include <algorithm>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MagicSystem/MagicCardParts.h"
#include "gameui/MagicSystem/MagicTipsUI.h"
#include "protocol/player.h"

using namespace magiccard;

namespace {

// Only bag items of this type can feed a card; materialOf also matches their upgrade key.
constexpr int kMaterialType = 14;
// Marks the selection frame inside a cell, so that on_card_item_Click can find the frame again
// instead of adding a second one. It has to differ from the tags of the other layers put on the
// same cell.
constexpr int kTagSelect = 123;

// Uses the bag only if it exists already, so callers must be ready for null.
ItemPage* bagPage() {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getBagPage() : nullptr;
}

// A negative index means "no selection" and gives null without touching the bag.
ItemCell* bagCell(int index) {
    ItemPage* page = index >= 0 ? bagPage() : nullptr;
    return page ? page->getCell(index) : nullptr;
}

// The material a bag cell holds for cards of this upgrade key, or null.
const ItemData* materialOf(const ItemCell* cell, int levelUp) {
    // The item is tested before its data row is read, so an empty bag cell ends here as null.
    const ItemData* row = cell && cell->getClientItem() ? cell->getItemData() : nullptr;
    return row && row->itemType == kMaterialType && row->useParam2 == levelUp ? row : nullptr;
}

}  // namespace

void onBtn_merge_Click(UI* w, void* data) {
    CMagicCardUpgradeUI::object().on_merge_Click(w, data);
}

void onBtn_merge_stack_Click(UI* w, void* data) {
    CMagicCardUpgradeUI::object().on_merge_stack_Click(w, data);
}

void onBtn_close_Click(UI*, void*) {
    CMagicCardUpgradeUI::object().close();
}

void onBtn_CardItem_Click(UI* w, void*) {
    // The cell's tag names its bag cell (0: an empty cell), read again at every tap: the bag may
    // have been rebuilt since the row was drawn.
    CMagicCardUpgradeUI::object().on_card_item_Click(w, w ? bagCell(w->getTag() - 1) : nullptr);
}

// The tapped widget's tag picks the form to show: icon2 carries kTagGoldenTips and opens the
// golden description. Null data means that there is no card behind the widget, and the tap does
// nothing.
void onBtn_Card_Click(UI* w, void* data) {
    auto* card = static_cast<CMagicCardData*>(data);
    if (!card || !w) return;
    CMagicTipsUI::object().open(card, w->getTag() == kTagGoldenTips);
}

// Loads the window once and hooks up its buttons; later calls return at once while m_root is set.
// If the layout fails to load, m_root stays null and the next open tries again.
void CMagicCardUpgradeUI::init() {
    if (m_root) return;
    m_open = false;
    m_root = UIManager::Instance()->loadUI("Artifact_CardLvup.ui", true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    if (UI* w = child(m_root, "Button1"))
        w->setEvent(TEventType_TouchEnded, &onBtn_merge_stack_Click, nullptr);
    if (UI* w = child(m_root, "Button2")) w->setEvent(TEventType_TouchEnded, &onBtn_merge_Click, nullptr);
    if (UI* w = child(m_root, "TipsClose1")) w->setEvent(TEventType_TouchEnded, &onBtn_close_Click, nullptr);
    if (UI* bar = child(m_root, "ExpNow1")) {
        // The full width is taken here, at load, because reset_card scales it by the card's
        // progress. The clip starts at zero width, so the bar looks empty until a card is drawn.
        m_barWidth = bar->getWidth();
        bar->SetClip(eng::Rect(0, 0, 0, static_cast<float>(bar->getHeight())));
    }
}

// Forgets the window and the selection without destroying any widget here. With m_root null again,
// the next open loads the layout afresh.
void CMagicCardUpgradeUI::unInit() {
    m_root = nullptr;
    m_card = nullptr;
    m_prevSel = -1;
    m_curSel = -1;
    m_serverId = 0;
    m_count = 0;
    m_cardId = 0;
    m_open = false;
    m_cells.clear();
}

// Draws the card before the window is shown. Asking for the card already on display in an open
// window changes nothing; a redraw of the same card goes through update.
void CMagicCardUpgradeUI::open(int cardId) {
    if (!m_root) init();
    if (!m_root) return;
    if (!m_open || cardId != m_cardId) reset_card(cardId);
    if (!m_open) {
        m_open = true;
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    }
}

// Rebuilds the window for the current card, keeping the selected material if its bag cell still
// holds a suitable one. It does nothing while the window is closed, since open redraws anyway.
void CMagicCardUpgradeUI::update() {
    if (m_root && m_open) reset_card(m_cardId);
}

void CMagicCardUpgradeUI::close() {
    if (!m_open) return;
    CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    m_open = false;
}

// Redraws everything for one card: both icons, name, bar, count and the material row. The old
// selection moves to m_prevSel and m_curSel becomes -1 first, so that restoring it later counts as
// a first tap and not as a second one, which would open the item tips.
void CMagicCardUpgradeUI::reset_card(int cardId) {
    m_prevSel = m_curSel;
    m_curSel = -1;
    m_serverId = 0;
    // These are borrowed pointers to widgets in the list, so they are dropped before
    // removeAllChildrenWithCleanup takes the widgets away.
    m_cells.clear();
    m_cardId = cardId;
    m_card = magicCardSource().cardById(cardId);
    if (!m_card || !m_root) return;
    CMagicCardData& card = *m_card;
    const int p = magicCardSource().progress(cardId);
    // With go_up 10, progress 9 is still plain and 10 is golden. A go_up of 0 is golden at
    // progress 0.
    const bool golden = p >= card.go_up;
    const std::string icon = cardIcon(card);

    if (UI* w = child(m_root, "icon")) {
        // The empty image name stands for "no gold frame"; the layer has to be written in both
        // cases because the same widget is reused for the next card.
        putLayer(w, kTagGold, golden ? kGoldFrame : "");
        putLayer(w, kTagIcon, icon);
        w->setEvent(TEventType_TouchEnded, &onBtn_Card_Click, m_card);
    }
    if (UI* w = child(m_root, "icon2")) {
        // The second icon previews the golden form, so it is filled only while the card has not
        // reached it.
        if (!golden) {
            putLayer(w, kTagGold, kGoldFrame);
            putLayer(w, kTagIcon, icon);
            w->setEvent(TEventType_TouchEnded, &onBtn_Card_Click, m_card);
            w->setTag(kTagGoldenTips);
        } else {
            putLayer(w, kTagGold, "");
            putLayer(w, kTagIcon, "");
            // Null data makes onBtn_Card_Click return early, so the emptied icon opens no tips.
            w->setEvent(TEventType_TouchEnded, &onBtn_Card_Click, nullptr);
        }
    }
    if (UI* w = child(m_root, "name")) w->setText(golden ? goldenName(card) : card.name, 20, 33);
    if (UI* bar = child(m_root, "ExpNow1")) {
        // A card without a golden threshold is golden from the start: a full bar.
        const float fraction =
            card.go_up > 0 ? std::clamp(static_cast<float>(p) / static_cast<float>(card.go_up), 0.f, 1.f)
                           : 1.f;
        // With a full width of 200, progress 3 of 10 clips the bar at 60. The clamp holds the bar
        // at full width when progress passes go_up, although the text below still prints the real
        // numbers.
        bar->SetClip(
            eng::Rect(0, 0, fraction * static_cast<float>(m_barWidth), static_cast<float>(bar->getHeight())));
    }
    if (UI* w = child(m_root, "LevelValue"))
        w->setText(SafeFormat(golden ? "<C=0,255,0>%d/%d</C>" : "<C=255,255,255>%d/%d</C>", p, card.go_up),
                   20, 34);

    auto* list = dynamic_cast<UIScrollView*>(child(m_root, "List"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(2);
    // Adds a cell to the list and to m_cells together, since on_card_item_Click walks m_cells to
    // move the selection frame. Cell 0 starts 3 from the left edge, and each further one is kCell
    // + kGap to the right.
    auto place = [&](UI* cell, int n) {
        list->addChild(cell);
        m_cells.push_back(cell);
        cell->setPosition(3 + n * (kCell + kGap), list->getHeight() - kCell - 3);
    };
    UI* remembered = nullptr;
    int n = 0;
    // Without a bag the loop is skipped and the row consists of empty cells.
    if (ItemPage* page = bagPage()) {
        for (int i = 0; i < page->getMaxCellCount(); ++i) {
            ItemCell* bc = page->getCell(i);
            const ItemData* row = materialOf(bc, card.level_up);
            if (!row) continue;
            UI* cell = blank(UIType_Button, kCell, kCell);
            if (!cell) continue;
            putLayer(cell, kTagGrid, kGrid);
            putLayer(cell, kTagIcon, itemIcon(*row));
            putLayer(cell, kTagQuality, qualityFrame(*row));
            if (UI* amount =
                    label(SafeFormat("%d", bc->getClientItem()->getServerItem().amount), 18, kCell, 20, 36))
                cell->addChild(amount, 0, kTagAmount);
            // The index is stored plus one because an untagged cell is read as 0: bag cell 0 gets
            // tag 1, and onBtn_CardItem_Click subtracts the one again.
            cell->setTag(i + 1);
            cell->setName(SafeFormat("Material%d", n + 1));
            cell->setEvent(TEventType_TouchEnded, &onBtn_CardItem_Click, bc);
            // The counter n moves on only for cells really placed, so unsuitable bag cells leave
            // no gaps in the row.
            place(cell, n++);
            if (i == m_prevSel) remembered = cell;
        }
    }
    // Restores the selection through the tap handler, which sets the index, the server id and the
    // frame together. If the bag cell no longer holds a fitting material, nothing is remembered
    // and the selection stays at -1.
    if (remembered) on_card_item_Click(remembered, bagCell(m_prevSel));
    // Pads the row to kMinCells; with two materials the padding starts at position 2, and with
    // kMinCells or more materials none is added.
    for (int j = n; j < kMinCells; ++j) {
        UI* cell = blank(UIType_Button, kCell, kCell);
        if (!cell) continue;
        putLayer(cell, kTagGrid, kGrid);
        cell->setEvent(TEventType_TouchEnded, &onBtn_CardItem_Click, nullptr);
        place(cell, j);
    }
}

// Looks the cell up by index on every call, so a merge acts on what the bag holds now and not on a
// pointer kept from the drawing. The result is null when nothing is selected.
ItemCell* CMagicCardUpgradeUI::selectedCell() const {
    return bagCell(m_curSel);
}

// Selects the tapped material and moves the frame to its cell. The first tap on a filled cell
// selects it, and a second tap on the same one also opens the item tips beside it. A null data
// pointer, from an empty cell, clears both the tips and the selection.
void CMagicCardUpgradeUI::on_card_item_Click(UI* w, void* data) {
    auto* bc = static_cast<ItemCell*>(data);
    const int index = bc ? bc->getCell() : -1;
    ClientItem* item = bc ? bc->getClientItem() : nullptr;
    // This has to be compared before m_curSel is overwritten below, or every tap would look like a
    // repeated one.
    if (bc && index == m_curSel && item && w) {
        const eng::Point p = w->getRealPos();
        ItemTipsUI::instance()->setSelectedCell(
            item->getServerItem().item_data_id,
            eng::Rect(p.x, p.y, static_cast<float>(w->getWidth()), static_cast<float>(w->getHeight())), 0);
    } else if (!bc) {
        ItemTipsUI::instance()->setSelectedCell(0, eng::Rect(), 0);
    }
    m_curSel = index;
    m_count = 0;
    m_serverId = item ? item->getServerItem().id : 0;
    for (UI* cell : m_cells) {
        // Each cell gets its frame at its first selection; afterwards the frame is kept and merely
        // shown or hidden.
        if (UI* frame = UI::asUI(cell->getChildByTag(kTagSelect))) {
            frame->setVisible(cell == w);
            frame->setPosition(0, 0);
        } else if (cell == w) {
            UI* mark = blank(UIType_Plain, cell->getWidth(), cell->getHeight());
            if (!mark) continue;
            mark->setImage(kSelect, false);
            // Lets touches through to the cell beneath, so a selected cell can still be tapped a
            // second time.
            mark->setIgnoreTouch(true);
            mark->setPosition(0, 0);
            cell->addChild(mark, 0, kTagSelect);
        }
    }
}

// Asks the server to use one of the selected material. Nothing changes locally; the waiting window
// opened here is closed by on_recv_result.
void CMagicCardUpgradeUI::on_merge_Click(UI*, void*) {
    ItemCell* bc = selectedCell();
    ClientItem* item = bc ? bc->getClientItem() : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    m_count = 1;
    pk::U2GS_RequestGoldCard ask{};
    ask.cardId = m_cardId;
    ask.materialItemDataId = row->id;
    ask.count = 1;
    ask.Send();
    CWaitingUI::instance()->Open();
}

// Asks for the whole distance to gold in one request. The card must be in the server's list,
// because its progress is taken from there.
void CMagicCardUpgradeUI::on_merge_stack_Click(UI*, void*) {
    ItemCell* bc = selectedCell();
    ClientItem* item = bc ? bc->getClientItem() : nullptr;
    if (!item) return;
    m_count = item->getServerItem().amount;
    const ItemData* row = item->getItemData();
    pk::GS2U_TrumpDetail* info = magicCardSource().magicInfo();
    if (!row || !m_card || !info) return;
    auto it = std::find_if(info->cards.begin(), info->cards.end(),
                           [this](const pk::cardDetail& c) { return c.cardId == m_cardId; });
    if (it == info->cards.end()) return;
    // With go_up 10 and progress 4, six more are needed.
    const int need = m_card->go_up - it->progress;
    if (need <= 0) {  // golden already: nothing to ask for
        tip(1254);
        return;
    }
    pk::U2GS_RequestGoldCard ask{};
    ask.cardId = m_cardId;
    ask.materialItemDataId = row->id;
    ask.count = need;
    ask.Send();
    CWaitingUI::instance()->Open();
}

// Closes the waiting window before looking at the message, so that it goes away for every result.
// The result code is then looked up in the table: -3 shows text 1251, while a code not listed,
// such as 0, shows none.
void CMagicCardUpgradeUI::on_recv_result(pk::GSU2_RequestGoldCard* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    static constexpr struct {
        int result;
        int text;
    } kTips[] = {{1, 1255},  {-1, 1249}, {-2, 1250}, {-3, 1251},
                 {-4, 1252}, {-5, 1253}, {-6, 1254}, {-7, 1096}};
    for (const auto& t : kTips)
        if (t.result == msg->result) tip(t.text);
}

void pk::OnGSU2_RequestGoldCard(pk::GSU2_RequestGoldCard* msg) {
    if (msg) CMagicCardUpgradeUI::object().on_recv_result(msg);
}
