// The guild point exchange and its messages.
#include "gameui/Guild/GuildPointConvertUI.h"

#include <cstdint>
#include <string>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/CheatsUI/GridIcon.h"
#include "gameui/Guild/GuildCopyMap.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/guild.h"

namespace {

// Shows the goods that guild points can buy and sends the player's exchange requests. Asking for
// the window only sends a request; the server's reply reaches UpdateList, which opens the window
// and rebuilds its rows. A touched exchange button sends the item id held in its tag, and the
// result comes back as a separate message. The points total lives in CGuildCopyMap, and the label
// here mirrors it.
constexpr const char* kLayout = "Guild_fubendh.ui";
constexpr const char* kRowLayout = "Guild_fubendh1.ui";
constexpr int kScrollVertical = 4;

bool isEquipment(int type) {
    for (int t : CGuildConvertItemListUI::kEquipmentTypes)
        if (t == type) return true;
    return false;
}

}  // namespace

// ---- row ----

CGuildConvertItemListUI::CGuildConvertItemListUI() {
    // A failed load leaves the root null, which UpdateList tests through getRoot() before using
    // the row.
    InitUI();
}

// Clears the pointers without freeing anything, so deleting a row leaves its widgets to the UI
// tree.
CGuildConvertItemListUI::~CGuildConvertItemListUI() {
    // The list owns the row's widgets.
    root = exchangeButton = iconCell = priceText = nullptr;
}

void CGuildConvertItemListUI::InitUI() {
    root = getUI(kRowLayout);
    if (!root) return;
    // The root takes the inner panel's size because UpdateList stacks rows by the root's height.
    if (UI* frame = root->findUI("panel_21")) root->setSize(frame->getWidth(), frame->getHeight());
    if ((exchangeButton = root->findUI("itembuttonz1")))
        exchangeButton->setEvent(TEventType_TouchEnded, &OnBtnToConvertGuildItem, nullptr);
    priceText = root->findUI("jifen");
    if ((iconCell = root->findUI("GridBase1"))) {
        CreateGirdIconChild(iconCell);
        iconCell->setEvent(TEventType_TouchEnded, &OnBtnSlelectItem, nullptr);
    }
    if (UI* soldOut = root->findUI("button41")) soldOut->setVisible(false);
}

// The tag and price are set even when the item has no configuration entry; only the icon part
// depends on one.
void CGuildConvertItemListUI::setData(const pk::GuildShopItem* item) {
    if (!item || !root) return;
    if (exchangeButton) exchangeButton->setTag(item->itemId);
    if (priceText) priceText->setText(std::to_string(item->price));
    const ItemData* data = ItemCfg::instance()->findItemDataByID(item->itemId);
    if (data && iconCell) {
        if (UI* icon = iconCell->findUI("item")) {
            // The item type picks the folder: type 16 loads from Icon/EquipmentIcon/, type 3 from
            // Icon/ItemIcon/.
            icon->setImageByFullPath(
                (isEquipment(data->itemType) ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + data->iconFile,
                false);
            icon->setVisible(true);
            icon->setIgnoreTouch(true);
        }
        // The id itself is stored in the pointer value, so a reader must cast it back to an
        // integer and never dereference it.
        iconCell->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(item->itemId)));
        SetQualityAnim(iconCell, nullptr, data, 1, 1.f, 1.f);
    }
    // Each limit adds its text only when set: levelLimit 30 with countLimit 0 shows just the level
    // text, and two zeros clear the label.
    if (UI* limits = root->findUI("xianzhi")) {
        const std::string first =
            item->levelLimit != 0 ? SafeFormat(CText::GetText(3354).c_str(), item->levelLimit) : "";
        const std::string second =
            item->countLimit > 0 ? SafeFormat(CText::GetText(3355).c_str(), item->countLimit) : "";
        limits->setText(first + second);
    }
}

// ---- window ----

void CGuildPointConvertUI::init() {
    UIManager* manager = UIManager::Instance();
    // A window the manager already holds is adopted: only the pointers are fetched again, with no
    // second load or AddHandleUI registration.
    if (UI* held = manager->findUI(kLayout)) {
        root = held;
        pointsText = root->findUI("null3");
        return;
    }
    UI* loadedRoot = panelroot::loadHidden(kLayout, true);
    if (!loadedRoot) return;
    root = loadedRoot;
    root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
    pointsText = root->findUI("null3");
    if (UI* close = root->findUI("CloseButton1")) {
        close->setEvent(TEventType_TouchEnded, &OnBtnToCloseGuildConvertUI, nullptr);
        close->setTag(1);
    }
    m_initialised = true;
}

// With root null, a shop list arriving later is ignored by UpdateList until init() runs again.
void CGuildPointConvertUI::UnInit() {
    m_initialised = false;
    root = pointsText = nullptr;
    list = nullptr;
    RelaseActsList();
}

// Needs init() first: without a root, not even the request is sent.
void CGuildPointConvertUI::ShowMainUI(bool show) {
    if (!root) return;
    if (show) {
        pk::U2GS_RequestDedeemInfo ask;
        ask.Send();
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(root);
        onTipsColse(nullptr, nullptr);
    }
}

CGuildPointConvertUI::~CGuildPointConvertUI() {
    RelaseActsList();
}

// Emptying the vector after the deletes keeps a repeated call, such as UnInit() followed by the
// destructor, from freeing a row twice.
void CGuildPointConvertUI::RelaseActsList() {
    for (CGuildConvertItemListUI* row : rows) delete row;
    rows.clear();
}

void CGuildPointConvertUI::UpdateList(const pk::GS2U_GuildExchangeShop* msg) {
    if (!msg || !root) return;
    if (pointsText) pointsText->setText(std::to_string(CGuildCopyMap::object().getConvertPoint()));
    CMainUIOpenCloseHandle::instance()->OpenUI(root);
    // The cast gives null if the widget is absent or of another type; the old rows are then still
    // released, but no new ones are built.
    list = dynamic_cast<UIScrollView*>(root->findUI("null1"));
    if (list) {
        list->SetScrollType(kScrollVertical);
        list->removeAllChildrenWithCleanup(true);
        list->resetStartPos();
    }
    RelaseActsList();
    if (!list) return;
    const int H = list->getHeight();
    int r = 0;
    for (const pk::GuildShopItem& item : msg->items) {
        auto* row = new CGuildConvertItemListUI();
        UI* ui = row->getRoot();
        if (!ui) {
            // A row without a root is dropped before r is raised, so it leaves no gap in the list.
            delete row;
            continue;
        }
        const int h = ui->getHeight();
        // Stacks rows down from the list's top edge. With H = 400 and h = 90, row 0 sits at y =
        // 310 and row 1 at 210, which leaves the 10 of kRowGap between them.
        ui->setPosition(0, H - (h + kRowGap) * r - h);
        row->setData(&item);
        list->addChild(ui);
        // From here the vector owns the row object, and RelaseActsList() deletes it.
        rows.push_back(row);
        ++r;
    }
    Log::GetInstance()->info_out("guild exchange list: %d goods", r);
}

// A negative total is ignored. Otherwise the total is stored even with no label, so the next
// UpdateList shows it.
void CGuildPointConvertUI::UpdatePoints(int points) {
    if (points < 0) return;
    if (pointsText) pointsText->setText(std::to_string(points));
    CGuildCopyMap::object().setConvertPoint(points);
}

void OnBtnToConvertGuildItem(UI* widget, void*) {
    if (!widget) return;
    pk::U2GS_ExchangeItem exchange;
    // Reads the id that setData() put in the tag; the price is not sent.
    exchange.itemId = widget->getTag();
    exchange.Send();
}

// ---- messages ----

void pk::OnGS2U_GuildExchangeShop(pk::GS2U_GuildExchangeShop* msg) {
    if (!msg) return;
    CGuildPointConvertUI::instance()->UpdateList(msg);
}

void pk::OnGS2U_ExchangeResult(pk::GS2U_ExchangeResult* msg) {
    if (!msg) return;
    // Text ids run downwards from 3359: result 0 shows text 3359, result 1 shows 3358.
    MessageTips::instance()->showMessageTips(CText::GetText(3359 - msg->result));
}

void pk::OnGS2U_UpdateGuildCopyPoints(pk::GS2U_UpdateGuildCopyPoints* msg) {
    if (!msg) return;
    CGuildPointConvertUI::instance()->UpdatePoints(msg->points);
}
