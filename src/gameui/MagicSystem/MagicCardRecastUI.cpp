// The card recast page of the magic-weapon window ("Artifact_Re.ui"): a card item from the bag
// is recast once or in a batch, up to ten new cards show, and the source card is exchanged for
// the chosen one. The bag list ("Artifact_List.ui") is a panel of its own over the game.
#include <algorithm>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/Variant.h"
#include "game/Item/BagState.h"
#include "game/Item/ClientItem.h"
#include "gameui/Item/ItemBag.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/Item/ItemPage.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MagicSystem/MagicCardParts.h"
#include "protocol/player.h"

using namespace magiccard;

namespace {

// Drives a recast from picking a source card to exchanging it. A bag tap sets the source through
// replace_src_card and onSetSrcCard, the request methods send to the server and open the waiting
// box, and the onRecv handlers close it and redraw the result widgets. m_srcCard holds the server
// id of one bag item, while m_results and m_newCard hold item table ids, so the two kinds must not
// be mixed. The click callbacks keep no state and forward to the single page object. Changing the
// source drops earlier results, so onSelectBagCard asks the player first when there are any.
constexpr int kCardType = 14;
constexpr int kBagCell = 68;
constexpr int kBagGap = 12;
constexpr int kBagColumns = 6;
constexpr int kTagMaterialAmount = 1111;
// onSetSrcCard writes this player variable and updateUI reads it for the bar; the base variable
// below is only read here.
constexpr int kBlessVariant = 31;
constexpr int kBlessBaseVariant = 34;

// Null while no bag exists; callers then treat the bag as having no cells.
ItemPage* bagPage() {
    ItemBag* bag = ItemBag::existing();
    return bag ? bag->getBagPage() : nullptr;
}

// Ids are 64-bit in messages but the table takes an int. The range test comes before the cast, so
// 4294976295 (2^32 + 8999) gives null instead of wrapping to item 8999.
const ItemData* itemRow(int64_t id) {
    return id > 0 && id <= INT32_MAX ? ItemCfg::instance()->findItemDataByID(static_cast<int>(id)) : nullptr;
}

eng::Rect screenRect(UI* w) {
    const eng::Point p = w->getRealPos();
    return eng::Rect(p.x, p.y, static_cast<float>(w->getWidth()), static_cast<float>(w->getHeight()));
}

// Tag 0 marks a widget without a card: a tap copies the tag to m_newCard, and requestTransform
// refuses a value of 0.
void clearCard(UI* card) {
    card->removeAllChildrenWithCleanup(true);
    card->setImageByFullPath(kGrid, false);
    card->setTag(0);
}

// The icon, quality frame and coloured name of an item on a card widget.
void drawItem(UI* card, const ItemData& row) {
    putLayer(card, kTagIcon, itemIcon(row));
    putLayer(card, kTagQuality, qualityFrame(row));
    // The name is added as a further child, not replaced, so callers empty the widget first or
    // names would pile up.
    if (UI* name = label(qualityName(row), 16, card->getWidth(), card->getHeight(), 36))
        card->addChild(name, 1);
}

void onClick_OriginCard(UI*, void*) {
    CMagicCardRecastUI::object().dispCardInBag(true);
}

void onClick_BagCard(UI* w, void* data) {
    CMagicCardRecastUI::object().onSelectBagCard(w, data);
}

void onClick_BagCard_Close(UI*, void*) {
    CMagicCardRecastUI::object().dispCardInBag(false);
}

void onClick_recast(UI*, void*) {
    CMagicCardRecastUI::object().requestRecast(false);
}

void onClick_bat_recast(UI*, void*) {
    CMagicCardRecastUI::object().requestRecast(true);
}

void onClick_auto_buy(UI*, void*) {
    CMagicCardRecastUI::object().toggleAutoBuy();
}

void onClick_exchange_card(UI*, void*) {
    CMagicCardRecastUI::object().requestTransform();
}

void onClick_card(UI* w, void*) {
    CMagicCardRecastUI::object().onSelectRecastCard(w, true);
}

// The tag is the item id that updateUI put on the material cell.
void on_click_material(UI* w, void*) {
    if (w) ItemTipsUI::instance()->setSelectedCell(w->getTag(), screenRect(w), 0);
}

}  // namespace

// Loads the page on first use. The result is null when the layout can't be loaded, and the next
// call then tries again.
UI* CMagicCardRecastUI::getUI() {
    if (!m_root) init();
    return m_root;
}

void CMagicCardRecastUI::init() {
    // A repeated init only refreshes, so the layout is not loaded or retained twice.
    if (m_root) {
        updateUI();
        return;
    }
    m_root = magicCardSource().layout("Artifact_Re.ui");
    if (m_root) {
        // The page lives in the window's page area; hold it until uninit takes it out.
        m_root->retain();
        const struct {
            const char* name;
            UIEventFun fn;
        } kButtons[] = {{"origin_card", &onClick_OriginCard},
                        {"recast", &onClick_recast},
                        {"bat_recast", &onClick_bat_recast},
                        {"auto_buy", &onClick_auto_buy},
                        {"exchange_card", &onClick_exchange_card}};
        for (const auto& b : kButtons)
            if (UI* w = child(m_root, b.name)) w->setEvent(TEventType_TouchEnded, b.fn, nullptr);
        for (int n = 0; n < kResults; ++n)
            panelroot::bindTouch(m_root, SafeFormat("card_%d", n), &onClick_card);
        // The auto-buy mark starts hidden, in step with m_autoBuy below; toggleAutoBuy shows and
        // hides it later.
        if (UI* w = child(m_root, "ChooseUI11")) {
            w->setIgnoreTouch(true);
            w->setVisible(false);
        }
        m_autoBuy = false;
        if (UI* w = child(m_root, "ChooseUI1")) w->setIgnoreTouch(true);
        if (UI* bar = child(m_root, "progress"))
            bar->SetClip(eng::Rect(0, 0, 0, static_cast<float>(bar->getHeight())));
        panelroot::setShown(m_root, "ItemSelect1", false);
    }
    updateUI();
}

void CMagicCardRecastUI::uninit() {
    if (m_root) {
        // The reference taken in init keeps the page alive through the removal, so m_root is still
        // valid for the release that follows.
        if (m_root->getParent()) m_root->removeFromParentAndCleanup(true);
        m_root->release();
    }
    m_root = nullptr;
    m_bagList = nullptr;
    m_autoBuy = false;
    m_selectedResult = nullptr;
    m_selectedBagCell = -1;
    m_newCard = 0;
    m_srcCard = 0;
    m_results.clear();
    // A confirmation box still open at this point finds nothing waiting, so its late answer
    // changes nothing.
    m_pending = {};
}

void CMagicCardRecastUI::updateUI() {
    if (!m_root) return;
    if (UI* bar = child(m_root, "progress")) {
        const SRecastConfig* cfg = magicCardSource().recast();
        const int top = cfg ? cfg->blessing[9] : 0;
        // The upper bound is raised to at least 0 because std::clamp needs low <= high, even if
        // the configured top were negative.
        const int b = std::clamp(Variant::instance()->getPlayerVariant(kBlessVariant), 0, std::max(top, 0));
        // Without a top blessing the bar has nothing to fill.
        const float fraction = top > 0 ? static_cast<float>(b) / static_cast<float>(top) : 0.f;
        // The bar is clipped, not resized: with a top of 200 and a blessing of 50 the fraction is
        // 0.25, so a 300 wide bar shows its first 75 units.
        bar->SetClip(eng::Rect(0, 0, static_cast<float>(bar->getWidth()) * fraction,
                               static_cast<float>(bar->getHeight())));
    }
    if (UI* cell = child(m_root, "material")) {
        if (const ItemData* row = itemRow(kMaterialItem)) putLayer(cell, kTagIcon, itemIcon(*row));
        cell->setTag(kMaterialItem);
        cell->setEvent(TEventType_TouchEnded, &on_click_material, nullptr);
        // The amount is added anew at each refresh, so the one under this tag is taken away first.
        cell->rermoveImag(kTagMaterialAmount);
        const int have = BagState::getItemCountInBag(kMaterialItem);
        if (UI* amount = label(SafeFormat("%d", have), 18, cell->getWidth(), 20, 36))
            cell->addChild(amount, 1, kTagMaterialAmount);
    }
}

void CMagicCardRecastUI::dispCardInBag(bool open) {
    // Opening or closing the list forgets the once-tapped cell, so the next tap counts as a first
    // tap again.
    m_selectedBagCell = -1;
    // The panel is loaded once and reused. This comes before the test of open, so even a closing
    // call may load it.
    if (!m_bagList) {
        m_bagList = UIManager::Instance()->loadUI("Artifact_List.ui", true, 0);
        if (!m_bagList) return;
        m_bagList->setVisible(false);
        m_bagList->setMonopolizeTouch(true);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_bagList, 2, false);
        if (UI* w = child(m_bagList, "null1"))
            w->setEvent(TEventType_TouchEnded, &onClick_BagCard_Close, nullptr);
    }
    if (!open) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_bagList);
        return;
    }
    CMainUIOpenCloseHandle::instance()->OpenUI(m_bagList);
    auto* list = dynamic_cast<UIScrollView*>(child(m_bagList, "list"));
    if (!list) return;
    list->removeAllChildrenWithCleanup(true);
    list->SetScrollType(4);
    int k = 0;
    // Fills rows of six from the top left, with y growing upwards. For k = 7, col and row are both
    // 1, so x = 12 + 80 = 92 and y = height - 80 - 68 - 12 = height - 160.
    auto place = [&](UI* cell) {
        list->addChild(cell);
        const int col = k % kBagColumns;
        const int row = k / kBagColumns;
        cell->setPosition(12 + col * (kBagCell + kBagGap),
                          list->getHeight() - row * (kBagCell + kBagGap) - kBagCell - 12);
        ++k;
    };
    if (ItemPage* page = bagPage()) {
        for (int i = 0; i < page->getMaxCellCount(); ++i) {
            ItemCell* bc = page->getCell(i);
            ClientItem* item = bc ? bc->getClientItem() : nullptr;
            const ItemData* row = item ? item->getItemData() : nullptr;
            // Skips empty bag cells, items without a table row and items that are not cards. k
            // does not advance for them, so the list has no gaps.
            if (!row || row->itemType != kCardType) continue;
            UI* cell = blank(UIType_Button, kBagCell, kBagCell);
            if (!cell) continue;
            putLayer(cell, kTagGrid, kGrid);
            putLayer(cell, kTagIcon, itemIcon(*row));
            putLayer(cell, kTagQuality, qualityFrame(*row));
            if (UI* amount = label(SafeFormat("%d", item->getServerItem().amount), 18, kBagCell, 20, 36))
                cell->addChild(amount, 0, kTagAmount);
            // The tag names the bag cell, so a tap reads the bag as it is then.
            cell->setTag(i + 1);
            cell->setEvent(TEventType_TouchEnded, &onClick_BagCard, bc);
            place(cell);
        }
    }
    // Pads the list to four full rows with untagged cells; tapping one takes the source card away.
    // With 24 or more cards no such cell is added.
    while (k < kMinBagCells) {
        UI* cell = blank(UIType_Button, kBagCell, kBagCell);
        // k only grows in place, so without this break a failed widget would loop forever.
        if (!cell) break;
        putLayer(cell, kTagGrid, kGrid);
        cell->setEvent(TEventType_TouchEnded, &onClick_BagCard, nullptr);
        place(cell);
    }
}

// Reverses the i + 1 tag from dispCardInBag: tag 5 gives bag cell 4. The offset keeps tag 0 free
// for padding cells, which give null.
ItemCell* CMagicCardRecastUI::bagCellOf(UI* cell) {
    ItemPage* page = cell && cell->getTag() > 0 ? bagPage() : nullptr;
    return page ? page->getCell(cell->getTag() - 1) : nullptr;
}

void CMagicCardRecastUI::onSelectBagCard(UI* cell, void*) {
    ItemCell* bc = bagCellOf(cell);
    const ClientItem* item = bc ? bc->getClientItem() : nullptr;
    const ItemData* row = item ? item->getItemData() : nullptr;
    // A listed card that has left the bag since the list was drawn: nothing to choose.
    if (bc && (!row || row->itemType != kCardType)) return;
    const bool empty = !bc;
    // True for the second tap on the same cell while a source is already set, which is the tap
    // that would replace it.
    const bool confirming = bc && bc->getCell() == m_selectedBagCell && m_srcCard > 0;
    // Replacing or clearing the source discards the shown results, so the player is asked first. A
    // first tap only shows tips and needs no question.
    if (!m_results.empty() && (confirming || empty)) {
        // The choice is kept in m_pending and the box gets null data, so the answer does not
        // depend on a list widget that may be gone.
        m_pending.waiting = true;
        m_pending.bagCell = empty ? -1 : bc->getCell();
        m_pending.itemId = empty ? 0 : item->getServerItem().id;
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(1125), MessageBoxUI::kYesNo,
                                   &comfirm_replace_callback, nullptr, nullptr, 34);
        return;
    }
    replace_src_card(cell, empty ? nullptr : bc);
}

void CMagicCardRecastUI::comfirm_replace_callback(enMSG answer, void*, void*) {
    CMagicCardRecastUI* page = &object();
    // Copied and cleared before anything else, so a request is used up by its first answer,
    // whether yes or no.
    const PendingReplace pending = page->m_pending;
    page->m_pending = {};
    if (answer != enMSG_Yes || !pending.waiting) return;
    if (pending.bagCell < 0) {
        page->replace_src_card(nullptr, nullptr);
        return;
    }
    // The item may have moved or left the bag while the box was up: only the same item counts.
    ItemPage* bag = bagPage();
    ItemCell* bc = bag ? bag->getCell(pending.bagCell) : nullptr;
    ClientItem* item = bc ? bc->getClientItem() : nullptr;
    if (!item || item->getServerItem().id != pending.itemId) return;
    // The list may have been redrawn meanwhile, which resets this to -1. Setting it makes
    // replace_src_card take the call as the confirming tap, not a first one.
    page->m_selectedBagCell = pending.bagCell;
    page->replace_src_card(nullptr, bc);
}

// Choosing takes two taps on one cell: the first shows the tips, the second sets the source. A
// null cell or one without an item clears the source at once. Results are dropped without asking,
// so callers must have asked already.
void CMagicCardRecastUI::replace_src_card(UI* cell, void* data) {
    auto* bc = static_cast<ItemCell*>(data);
    ClientItem* item = bc ? bc->getClientItem() : nullptr;
    if (!item) {
        m_srcCard = 0;
        onSetSrcCard(0);
        dispCardInBag(false);
        return;
    }
    // With m_selectedBagCell at -1, a tap on cell 4 stores 4 and stops here; a second tap on it
    // passes on. Tapping cell 6 in between starts over with 6.
    if (bc->getCell() != m_selectedBagCell) {
        m_selectedBagCell = bc->getCell();
        if (cell)
            ItemTipsUI::instance()->setSelectedCell(item->getServerItem().item_data_id, screenRect(cell), 0);
        return;
    }
    // The server id names this one item for the requests, while onSetSrcCard needs the table id to
    // draw it.
    m_srcCard = item->getServerItem().id;
    onSetSrcCard(item->getServerItem().item_data_id);
    dispCardInBag(false);
    ItemTipsUI::instance()->setSelectedCell(0, eng::Rect(), 0);
}

// Redraws the page for a new source, or for none when the id has no table row. It leaves m_srcCard
// alone; replace_src_card sets that beforehand.
void CMagicCardRecastUI::onSetSrcCard(int itemDataId) {
    if (!m_root) return;
    const ItemData* row = itemRow(itemDataId);
    // The old results came from the previous source, so they go together with the choice made
    // among them.
    m_results.clear();
    for (int n = 0; n < kResults; ++n) {
        UI* card = m_root->findUI(SafeFormat("card_%d", n));
        if (card) clearCard(card);
    }
    m_newCard = 0;
    UI* origin = child(m_root, "origin_card");
    if (!origin) return;
    origin->removeAllChildrenWithCleanup(true);
    putLayer(origin, kTagGrid, kGrid);
    Variant* vars = Variant::instance();
    const int base = vars->getPlayerVariant(kBlessBaseVariant);
    if (row) {
        drawItem(origin, *row);
        // The bar starts from the card's own value plus the base: useParam1 = 5 and a base of 10
        // give 15. It must be written before updateUI below, which reads it back.
        vars->setPlayerVariant(kBlessVariant, row->useParam1 + base);
    } else {
        vars->setPlayerVariant(kBlessVariant, base);
    }
    updateUI();
}

void CMagicCardRecastUI::recast_result(const std::vector<int64_t>& cards) {
    if (!m_root) return;
    ItemTipsUI::instance()->show(false);
    // This hides the selection frame but keeps m_newCard, so the receive handlers zero that before
    // calling here.
    onSelectRecastCard(nullptr, false);
    updateUI();
    m_results.clear();
    ItemBag* bag = ItemBag::existing();
    // Runs over all ten widgets, not just the cards received: with three results, card_0 to card_2
    // are drawn and card_3 to card_9 are emptied of an earlier batch.
    for (int n = 0; n < kResults; ++n) {
        UI* card = m_root->findUI(SafeFormat("card_%d", n));
        if (!card) continue;
        clearCard(card);
        if (n >= static_cast<int>(cards.size())) continue;
        const int64_t id = cards[static_cast<size_t>(n)];
        m_results.push_back(id);
        // onSelectRecastCard reads the chosen id back from this tag.
        card->setTag(static_cast<int>(id));
        // An id the item table does not know shows an empty card that still can be chosen.
        const ItemData* row = itemRow(id);
        if (!row) continue;
        drawItem(card, *row);
        // Text 1126 marks a card the bag holds none of; without a bag object, each known card gets
        // the mark.
        if (!bag || bag->getItemCountInBag(row->id) == 0)
            if (UI* mark = label(CText::GetText(1126), 16, card->getWidth(), card->getHeight(), 9))
                card->addChild(mark, 1);
    }
}

// Moves the selection frame onto a result card. Null hides the frame without clearing m_newCard,
// which is left to the caller.
void CMagicCardRecastUI::onSelectRecastCard(UI* card, bool showTips) {
    if (UI* frame = child(m_root, "ItemSelect1")) {
        frame->setVisible(card != nullptr);
        frame->setIgnoreTouch(true);
        if (card) {
            const eng::Point p = card->getPosition();
            // Centres the frame on the card: a frame 80 wide around a card 70 wide starts (80 -
            // 70) / 2 = 5 to the left of it.
            frame->setPosition(static_cast<int>(p.x) - (frame->getWidth() - card->getWidth()) / 2,
                               static_cast<int>(p.y) - (frame->getHeight() - card->getHeight()) / 2);
        }
    }
    if (card) {
        // An emptied card has tag 0, so tapping it also cancels the earlier choice.
        m_newCard = static_cast<int64_t>(card->getTag());
        if (showTips) ItemTipsUI::instance()->setSelectedCell(card->getTag(), screenRect(card), 0);
    }
    m_selectedResult = card;
}

// The batch flag only picks the message type; both carry the same source and auto-buy setting.
// Nothing changes on the page until the answer arrives.
void CMagicCardRecastUI::requestRecast(bool batch) {
    if (m_srcCard <= 0) {
        tip(1063);
        return;
    }
    if (batch) {
        pk::U2GS_BatchCardRecast ask{};
        ask.autoBuy = m_autoBuy ? 1 : 0;
        ask.cardItemId = m_srcCard;
        ask.Send();
    } else {
        pk::U2GS_CardRecast ask{};
        ask.autoBuy = m_autoBuy ? 1 : 0;
        ask.cardItemId = m_srcCard;
        ask.Send();
    }
    CWaitingUI::instance()->Open();
}

void CMagicCardRecastUI::toggleAutoBuy() {
    // Must come before the flip: if the page isn't loaded yet, init sets m_autoBuy to false and
    // would undo the change.
    getUI();
    m_autoBuy = !m_autoBuy;
    panelroot::setShown(m_root, "ChooseUI11", m_autoBuy);
}

void CMagicCardRecastUI::requestTransform() {
    // The exchange needs both a source and a chosen result; either one missing gives the same tip.
    if (m_srcCard <= 0 || m_newCard <= 0) {
        tip(1062);
        return;
    }
    pk::U2GS_Transform ask{};
    ask.cardItemId = m_srcCard;
    ask.cardDataId = m_newCard;
    ask.Send();
    ItemTipsUI::instance()->setSelectedCell(nullptr, false);
    CWaitingUI::instance()->Open();
}

// Empties the page after a successful exchange. The caller has already zeroed m_srcCard and
// m_newCard.
void CMagicCardRecastUI::emptyAfterTransform() {
    if (!m_root) return;
    if (UI* origin = child(m_root, "origin_card")) clearCard(origin);
    m_results.clear();
    for (int n = 0; n < kResults; ++n)
        if (UI* card = m_root->findUI(SafeFormat("card_%d", n))) clearCard(card);
    // The bar is clipped to nothing directly, since the blessing variable is unchanged here and
    // updateUI would draw it filled again.
    if (UI* bar = child(m_root, "progress"))
        bar->SetClip(eng::Rect(0, 0, 0, static_cast<float>(bar->getHeight())));
}

namespace {

// Refusals shared by both recast answers.
void recastRefusal(int result) {
    switch (result) {
        case -1:
            tip(1054);
            break;
        case -2:
            tip(1055);
            break;
        case -3:
            tip(1056);
            break;
        case -4:
            tip(1057);
            break;
        // Other codes show no tip; the waiting box is already closed by then.
        default:
            break;
    }
}

}  // namespace

void CMagicCardRecastUI::onRecvRecast(pk::GS2U_CardRecastResult* msg) {
    // Closed before any test, so a null message or a refusal does not leave the waiting box up.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    if (msg->result != 0) {
        recastRefusal(msg->result);
        return;
    }
    tip(1053);
    // A refusal returns earlier and keeps the previous results and choice; only a new result
    // clears them.
    m_newCard = 0;
    recast_result({msg->cardDataId});
}

void CMagicCardRecastUI::onRecvBatchRecast(pk::GS2U_BatchCardRecastResult* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    if (msg->result != 0) {
        recastRefusal(msg->result);
        return;
    }
    tip(1058);
    m_newCard = 0;
    std::vector<int64_t> ids;
    ids.reserve(std::min<size_t>(msg->cards.size(), kResults));
    for (const pk::BatchCardRecast& c : msg->cards) {
        // Takes at most ten ids, one for each card widget; further cards in the message are
        // ignored.
        if (ids.size() == kResults) break;
        ids.push_back(c.cardDataId);
    }
    recast_result(ids);
}

void CMagicCardRecastUI::onRecvTransform(pk::GS2U_TransformResult* msg) {
    CWaitingUI::instance()->Close();
    if (!msg) return;
    // Source and choice are dropped on a refusal too, so the player must pick the source again,
    // although the drawn cards stay.
    m_newCard = 0;
    m_srcCard = 0;
    onSelectRecastCard(nullptr, false);
    static constexpr int kRefusals[] = {1059, 1060, 1061, 1056, 1057};
    if (msg->result == 0) {
        emptyAfterTransform();
        tip(1058);
    } else if (msg->result <= -1 && msg->result >= -5) {
        // Turns a code from -1 to -5 into an index from 0 to 4: -3 gives 2, which is tip 1061. The
        // range test above keeps the index inside the table.
        tip(kRefusals[-msg->result - 1]);
    }
}

// Entry points for the server's answers. They pass the message on unchecked, as the onRecv methods
// test for null themselves.
void pk::OnGS2U_CardRecastResult(pk::GS2U_CardRecastResult* msg) {
    CMagicCardRecastUI::object().onRecvRecast(msg);
}

void pk::OnGS2U_BatchCardRecastResult(pk::GS2U_BatchCardRecastResult* msg) {
    CMagicCardRecastUI::object().onRecvBatchRecast(msg);
}

void pk::OnGS2U_TransformResult(pk::GS2U_TransformResult* msg) {
    CMagicCardRecastUI::object().onRecvTransform(msg);
}
