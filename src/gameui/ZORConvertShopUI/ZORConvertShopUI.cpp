/*
 * Shows exchange offers in a paged window and sends the player's choice to the server. A page
 * switch deletes the old row objects and builds new ones from the shop table, which the message
 * handlers also fill. A row owns its widget tree and stores the offer's id and list position on
 * its button. A tap sends that id; the page is redrawn only when a result handler gets a
 * successful answer, while a refusal can show a tip. Init has to find or load the layout first,
 * since showing and page switching do nothing without a root.
 */
#include "gameui/ZORConvertShopUI/ZORConvertShopUI.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/ItemCfg.h"
#include "common/ShopCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "game/Item/BagState.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/TalismanBaseUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

const char* const kLayout = "Dh_SDBack.ui";
constexpr int kOwnText = 2936;

// Carries a small number inside the pointer-sized user data of a widget. Nothing is allocated, so
// nothing has to be freed; the button callbacks cast it back through intptr_t.
void* intData(int v) {
    return reinterpret_cast<void*>(intptr_t(v));
}

int heldWithoutTimeLimit(int itemId) {
    return BagState::getItemNoRemaintimeCount(ItemLocation_Bag, itemId);
}

// "<own-text><amount>" in red while the need is above what is held, else green.
std::string ownedText(int need, int held) {
    // Holding exactly enough counts as enough: a need of 5 with 5 held is green, with 4 held it is
    // red. The comparison uses the full numbers, before the held amount is turned into display
    // text.
    return SafeFormat(need > held ? "<C=255,0,0>%s%s</C>" : "<C=0,255,0>%s%s</C>", CText::GetText(kOwnText),
                      CUtil::bigNumberToSimple(held));
}

// Shows an item in a cell's "item" child: icon, the id as the cell's data, the quality frame.
void showItem(UI* cell, int itemId) {
    if (!cell) return;
    UI* icon = cell->findUI("item");
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    // Set before the early returns, so the cell carries the id even when it has no icon child or
    // the item table has no such row.
    cell->setUserData(intData(itemId));
    if (!icon) return;
    if (!row) {
        icon->setVisible(false);
        return;
    }
    // These three item types take their picture from the equipment folder; the other types use the
    // item folder.
    const bool equipment = row->itemType == 15 || row->itemType == 16 || row->itemType == 17;
    icon->setImageByFullPath((equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + row->iconFile, false);
    icon->setVisible(true);
    icon->setIgnoreTouch(true);
    SetQualityAnim(cell, nullptr, row, 1, 1.0f, 1.0f);
}

void setCount(UI* label, int count) {
    if (label) label->setText(SafeFormat("X%d", count));
}

// Loads a row layout and takes a reference of its own, so the tree outlives its removal from the
// scroll list. Each tree kept here must be given back through dropTree. The root takes the size of
// its inner panel because SwitchPage spaces the rows by the root's width and height.
UI* keptTree(const char* layout) {
    UI* root = getUI(layout);
    if (!root) return nullptr;
    root->retain();
    if (UI* panel = root->findUI("panel_21")) root->setSize(panel->getWidth(), panel->getHeight());
    return root;
}

// Detaches the tree before giving up the reference taken in keptTree. The pointer is passed by
// reference and cleared, so a second call does nothing.
void dropTree(UI*& root) {
    if (!root) return;
    root->removeFromParentAndCleanup(true);
    root->release();
    root = nullptr;
}

}  // namespace

// ---- item exchange rows ----

CConvertItemListUI::CConvertItemListUI() {
    InitUI();
}

CConvertItemListUI::~CConvertItemListUI() {
    dropTree(m_root);
}

void CConvertItemListUI::InitUI() {
    // When the layout does not load, the row object still exists with a null root: setData then
    // returns at once and SwitchPage leaves the row out of the list.
    m_root = keptTree("Dh_SDList.ui");
    if (!m_root) return;
    m_button = m_root->findUI("button_31");
    if (m_button) m_button->setEvent(TEventType_TouchEnded, OnBtnToConvert, nullptr);
    m_owned[0] = m_root->findUI("InputBox1");
    m_owned[1] = m_root->findUI("InputBox2");
    for (int k = 0; k < 3; ++k) {
        m_cells[k] = m_root->findUI(SafeFormat("GridBase%d", k + 1));
        m_counts[k] = m_root->findUI(SafeFormat("null%d", k + 1));
        UI* cell = m_cells[k];
        if (!cell) continue;
        cell->setEvent(TEventType_TouchEnded, OnBtnSlelectItem, nullptr);
        // The cell gets an icon child named "item", the name showItem and setData look up later.
        // It is as large as the cell and ignores touches, so a tap reaches the cell, which has the
        // handler.
        UIData rec;
        rec.type = UIType_Plain;
        rec.name = "item";
        rec.image = "null";
        rec.align = 4;
        rec.width = cell->getWidth();
        rec.height = cell->getHeight();
        if (UI* icon = rec.createUI()) {
            icon->setSize(rec.width, rec.height);
            icon->setIgnoreTouch(true);
            cell->addChild(icon);
            icon->setPosition(0, 0);
        }
    }
}

// Fills the three cells in order: the material to give, the currency to pay, the item received.
// The offer is only read during the call and its pointer is not kept, so it may go away
// afterwards.
void CConvertItemListUI::setData(const ConvertInfo* offer, int position) {
    if (!offer || !m_root) return;
    if (m_button) {
        // OnBtnToConvert reads both values back: the tag becomes the id in the request, the user
        // data becomes the selected index.
        m_button->setTag(offer->id);
        m_button->setUserData(intData(position));
    }
    showItem(m_cells[0], offer->materialId);
    setCount(m_counts[0], offer->materialCount);
    if (m_owned[0])
        m_owned[0]->setText(ownedText(offer->materialCount, heldWithoutTimeLimit(offer->materialId)));

    // Without a hero the amounts stay 0, so a positive price shows in red. The two gold amounts
    // are raised to 0 if negative before they are shown.
    const CHero* hero = currentHero();
    const char* image = nullptr;
    int amount = 0;
    switch (offer->moneyType) {
        case 1:
            image = "UI/HRes/GameMoneyLock.png", amount = hero ? hero->getmoneyBinded() : 0;
            break;
        case 2:
            image = "UI/HRes/GameMoney1.png", amount = hero ? hero->getmoney() : 0;
            break;
        case 3:
            image = "UI/HRes/GameGold1.png", amount = hero ? std::max(0, hero->getgold()) : 0;
            break;
        case 4:
            image = "UI/HRes/GameGold6.png", amount = hero ? std::max(0, hero->getgoldBinded()) : 0;
            break;
        default:
            break;
    }
    if (UI* cell = m_cells[1]) {
        // This cell shows a currency, so it carries no item id.
        cell->setUserData(nullptr);
        if (UI* icon = cell->findUI("item")) {
            // A currency this window does not know shows no icon.
            icon->setVisible(image != nullptr);
            if (image) icon->setImageByFullPath(image, false);
            icon->setIgnoreTouch(true);
        }
    }
    setCount(m_counts[1], offer->price);
    if (m_owned[1]) m_owned[1]->setText(image ? ownedText(offer->price, amount) : std::string());

    showItem(m_cells[2], offer->itemId);
    setCount(m_counts[2], offer->itemCount);
}

// ---- word-collection rows ----

CActiveConvertItemListUI::CActiveConvertItemListUI() {
    InitUI();
}

CActiveConvertItemListUI::~CActiveConvertItemListUI() {
    dropTree(m_root);
}

void CActiveConvertItemListUI::InitUI() {
    m_root = keptTree("Dh_SDList1.ui");
    if (!m_root) return;
    m_button = m_root->findUI("button_31");
    if (m_button) m_button->setEvent(TEventType_TouchEnded, OnBtnToActiveConvert, nullptr);
    for (int k = 0; k < 5; ++k) {
        m_cells[k] = m_root->findUI(SafeFormat("GridBase%d", k + 1));
        m_counts[k] = m_root->findUI(SafeFormat("null%d", k + 1));
        if (!m_cells[k]) continue;
        // Unlike the item rows, which build the icon child by hand, these cells get theirs from
        // the shared helper.
        CreateGirdIconChild(m_cells[k], 65);
        m_cells[k]->setEvent(TEventType_TouchEnded, OnBtnSlelectItem, nullptr);
    }
}

void CActiveConvertItemListUI::setData(const pk::GatherWordItem* offer, int position) {
    if (!offer || !m_root) return;
    if (m_button) {
        m_button->setTag(int(offer->entryId));
        m_button->setUserData(intData(position));
    }
    // The fifth cell is the reward; the first four are for the items to collect.
    showItem(m_cells[4], offer->rewardItemId);
    setCount(m_counts[4], offer->rewardCount);
    // The row has four material cells; needs beyond them are not shown.
    const int shown = std::min<int>(kNeeds, int(offer->needItems.size()));
    for (int k = 0; k < shown; ++k) {
        const pk::WordNeedItem& need = offer->needItems[size_t(k)];
        showItem(m_cells[k], need.itemId);
        setCount(m_counts[k], need.count);
        if (UI* owned = m_root->findUI(SafeFormat("InputBox%d", k + 1)))
            owned->setText(ownedText(need.count, heldWithoutTimeLimit(need.itemId)));
    }
}

// ---- the window ----

CZORConvertShopUI::~CZORConvertShopUI() {
    RelaseActsList();
    RelaseActsList1();
}

void CZORConvertShopUI::Init() {
    UIManager* ui = UIManager::Instance();
    // A layout the manager already has is taken over as it is, without loading it or binding its
    // buttons again.
    if (UI* found = ui->findUI(kLayout)) {
        m_root = found;
        return;
    }
    if (!UIManager::uiLayer()) return;
    m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    // The shop table is read along with the first load, before any page can ask it for offers.
    CZORConvertShopCfg::Instance()->init("duihuanshop");
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    for (int k = 0; k < 5; ++k) {
        m_pageButtons[k] = m_root->findUI(SafeFormat("PageButton%d", k + 1));
        if (!m_pageButtons[k]) continue;
        // The tag is the page number that OnBtnToSwitchPageToConvert turns back into a page type,
        // and the same number indexes this array in SwitchPage.
        m_pageButtons[k]->setTag(k);
        m_pageButtons[k]->setEvent(TEventType_TouchEnded, OnBtnToSwitchPageToConvert, nullptr);
    }
    panelroot::bindTouch(m_root, "CloseButton1", OnBtnToCloseConvertUI);
    m_initialised = true;
}

// Forgets the window's widgets and deletes the rows, whose destructors release their trees. The
// page type goes back to none, so a late server answer finds no page to refresh.
void CZORConvertShopUI::UnInit() {
    m_initialised = false;
    m_root = m_listView = nullptr;
    for (UI*& b : m_pageButtons) b = nullptr;
    m_currentType = ConvertBtnType_None;
    m_selectIndex = 0;
    RelaseActsList();
    RelaseActsList1();
}

void CZORConvertShopUI::ShowMainUI(bool show) {
    if (!m_root) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
        // Opening starts on the first page at the top of the list and builds its rows anew.
        // Closing leaves the rows and the current page in place.
        SwitchPage(ConvertBtnType_Page1, true);
        Log::GetInstance()->info_out("exchange shop: opened");
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        m_selectIndex = 0;
    }
}

void CZORConvertShopUI::RelaseActsList() {
    for (CConvertItemListUI* row : m_itemRows) delete row;
    m_itemRows.clear();
}

void CZORConvertShopUI::RelaseActsList1() {
    for (CActiveConvertItemListUI* row : m_wordRows) delete row;
    m_wordRows.clear();
}

// Rebuilds the open page after a successful exchange, so the held amounts and their colours are
// computed again. The scroll position is not reset, which keeps the player's place in the list.
void CZORConvertShopUI::RefreshCurrentPage() {
    if (m_currentType >= ConvertBtnType_Page1 && m_currentType <= ConvertBtnType_Words)
        SwitchPage(m_currentType, false);
}

void CZORConvertShopUI::SwitchPage(ConvertBtnType page, bool resetScroll) {
    if (page < ConvertBtnType_Page1 || page > ConvertBtnType_Words || !m_root) return;
    m_currentType = page;
    for (UI* b : m_pageButtons)
        if (b) b->setDown(false);
    if (m_pageButtons[page]) m_pageButtons[page]->setDown(true);
    auto* list = dynamic_cast<UIScrollView*>(m_root->findUI("null1"));
    m_listView = list;
    if (!list) return;
    list->SetScrollType(4);
    // The row objects go first: their destructors take their own trees out of the list and release
    // them. Clearing the list afterwards removes whatever else is in it.
    RelaseActsList();
    RelaseActsList1();
    list->removeAllChildrenWithCleanup(true);
    if (resetScroll) list->resetStartPos();
    const int h = list->getHeight();
    if (page == ConvertBtnType_Words) {
        // The offers are copied into a local map that ends with this branch. That is enough,
        // because setData keeps no pointer to them.
        std::map<int, pk::GatherWordItem> offers;
        CZORConvertShopCfg::Instance()->getActiveConvertInfoMap(offers);
        int n = 0;
        for (const auto& [id, offer] : offers) {
            auto* row = new CActiveConvertItemListUI();
            m_wordRows.push_back(row);
            UI* root = row->getRoot();
            // A row without a tree stays in the vector to be deleted later, but n does not
            // advance, so the list shows no gap.
            if (!root) continue;
            // One row per line, from the top down: with a list height of 500 and a row height of
            // 90, the first row sits at y 410 and the second at 310.
            root->setPosition(5, h - (root->getHeight() + 10) * n - root->getHeight());
            row->setData(&offer, n);
            list->addChild(root);
            ++n;
        }
        return;
    }
    // Groups are numbered one above the page: the page with button index 2 shows group 3.
    const ConvertItemGroup* group = CZORConvertShopCfg::Instance()->getGrowUpGroup(page + 1);
    if (!group) return;
    int n = 0;
    for (const ConvertInfo& offer : group->items) {
        auto* row = new CConvertItemListUI();
        m_itemRows.push_back(row);
        UI* root = row->getRoot();
        if (!root) continue;
        const int column = n % 2, line = n / 2;
        root->setPosition((root->getWidth() + 5) * column + 5,
                          h - (root->getHeight() + 10) * (line + 1) - 20);
        row->setData(&offer, n);
        list->addChild(root);
        ++n;
    }
}

// ---- callbacks and handlers ----

void OnBtnToSwitchPageToConvert(UI* widget, void*) {
    if (!widget) return;
    CZORConvertShopUI* ui = CZORConvertShopUI::Instance();
    ui->setSelectIndex(0);
    const int tag = widget->getTag();
    // A tap on the page already shown resets the selected index but does not rebuild the list.
    if (tag != int(ui->getCurrentType())) ui->SwitchPage(ConvertBtnType(tag), true);
}

void OnBtnToCloseConvertUI(UI*, void*) {
    CZORConvertShopUI::Instance()->ShowMainUI(false);
}

void OnBtnToConvert(UI* widget, void*) {
    if (!widget) return;
    CZORConvertShopUI::Instance()->setSelectIndex(int(reinterpret_cast<intptr_t>(widget->getUserData())));
    // The request carries only the offer's id. Rows are not touched here, so the tapped button is
    // not deleted inside its own callback; the rebuild waits for OnGS2U_ChangeShopTips.
    pk::U2GS_ChangeShopItem req;
    req.goodId = widget->getTag();
    req.Send();
}

void OnBtnToActiveConvert(UI* widget, void*) {
    if (!widget) return;
    CZORConvertShopUI::Instance()->setSelectIndex(int(reinterpret_cast<intptr_t>(widget->getUserData())));
    pk::U2GS_RequestExchangeWordItem req;
    req.entryId = widget->getTag();
    req.Send();
}

// The message passes to the table by pointer: the forward header is all this needs.
void pk::OnGS2U_GatherWordStoreList(pk::GS2U_GatherWordStoreList* msg) {
    if (msg) CZORConvertShopCfg::Instance()->InitActiveConvertInfoMap(msg);
}

void pk::OnGS2U_ExchangerStoreItemList(pk::GS2U_ExchangerStoreItemList* msg) {
    if (msg) CZORConvertShopCfg::Instance()->ExchangerStoreItemList(msg);
}

void pk::OnGS2U_ChangeShopTips(pk::GS2U_ChangeShopTips* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("exchange shop: exchange result %d", int(msg->result));
    // Only a result above 0 is a success here, whereas for the word exchange 0 is one too.
    if (msg->result > 0) {
        CZORConvertShopUI::Instance()->RefreshCurrentPage();
        return;
    }
    // 0 gives text 2936, -1 text 2937 and so on.
    if (const std::optional<int> text = codeTextId(kOwnText, -static_cast<long long>(msg->result)))
        MessageTips::instance()->showMessageTips(CText::GetText(*text));
}

void pk::OnGS2U_WordsExchangeResult(pk::GS2U_WordsExchangeResult* msg) {
    if (!msg) return;
    const int result = msg->result;
    Log::GetInstance()->info_out("exchange shop: word exchange result %d", result);
    if (result >= 0) {
        CZORConvertShopUI::Instance()->RefreshCurrentPage();
        return;
    }
    // Three refusals have a text of their own, for example -2 gives text 3370. Any other negative
    // result maps to 0 and shows no tip; the log line above still records it.
    const int text = result == -1 ? 1175 : result == -2 ? 3370 : result == -3 ? 545 : 0;
    if (text) MessageTips::instance()->showMessageTips(CText::GetText(text));
}
