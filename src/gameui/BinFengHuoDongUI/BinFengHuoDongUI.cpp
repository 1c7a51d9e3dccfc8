/*
 * Runs the sale event window, which holds one page for each kind of offer and a tab for each kind
 * that has something to offer. Init builds the window first and then its pages, since a page looks
 * the window up by its layout name. Opening the window asks the server for the event's state; the
 * reply rebuilds tabs and rows and shows the first page with content. Tabs and the close button
 * share one handler that tells them apart by tag. A purchase result or a world variable redraws
 * the existing rows without rebuilding them. UnInit ends the subscriptions and deletes the pages,
 * while the widgets stay with the UI tree.
 */
#include "gameui/BinFengHuoDongUI/BinFengHuoDongUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/GameMainUI.h"

// The event info last received, zeroed until the first message. The handlers at the end of the
// file overwrite it whether or not the window is built.
pk::ColorfulInfo gColorfulInfoData{};

namespace {

constexpr const char* kLayout = "Hdbf_main.ui";
constexpr const char* kTabLayout = "Hdbf_main_list.ui";
// Must differ from every page kind, because tab buttons carry their kind as tag and go through the
// same handler.
constexpr int kTagClose = 6;
constexpr int kTabStep = 94;

struct KindLayout {
    const char* page;
    const char* tabImage;
    const char* row;  // null: the page is its only row
};

// Indexed by page kind, so the entries must stay in the order of the BinFengHuoDongType values.
const KindLayout kKinds[BinFengHuoDongType_Count] = {
    {"Hdbf_free.ui", "Hdbf4.png", "Hdbf_free_list.ui"},
    {"Hdbf_chaozhi.ui", "Hdbf1.png", "Hdbf_chaozhi_list.ui"},
    {"Hdbf_duihuan.ui", "Hdbf2.png", "Hdbf_duihuan_list.ui"},
    {"Hdbf_juhuasuan.ui", "Hdbf3.png", nullptr},
    {"Hdbf_jinhun.ui", "Hdbf5.png", nullptr},
};

}  // namespace

// ---- pages -----------------------------------------------------------------------------

void BinFengHuoDongUIPage::Init() {
    // Finds nothing until the window itself is loaded; the page then stays without widgets.
    UI* root = UIManager::Instance()->findUI(kLayout);
    UI* host = panelroot::child(root, "null1");
    if (!host) return;
    pageUI = host->loadChild(kKinds[kind].page);
    if (!pageUI) return;
    pageUI->setVisible(false);
    // Single-row pages leave the list null and use the page widget itself as their row.
    if (kKinds[kind].row) list = dynamic_cast<UIScrollView*>(pageUI->findUI("list"));
}

void BinFengHuoDongUIPage::UnInit() {
    list = nullptr;
    rows.clear();
}

void BinFengHuoDongUIPage::ShowUI(bool shown) {
    if (pageUI) pageUI->setVisible(shown);
    // The mark on the tab follows the page's visibility. It ignores touches so that it does not
    // take those meant for the tab's button.
    if (UI* mark = panelroot::child(tab, "TargetLock1")) {
        mark->setIgnoreTouch(true);
        mark->setVisible(shown);
    }
}

void BinFengHuoDongUIPage::UpdateInfo() {
    for (BinFengHuoDongUIPageData& row : rows) row.UpdateInfo();
}

// The reference points into the vector and the next addRow may move it, so callers store their
// record through it at once. The row's position is its index, which findRow takes: the third row
// gets 2.
BinFengHuoDongUIPageData& BinFengHuoDongUIPage::addRow(UI* rowWidget) {
    BinFengHuoDongUIPageData row;
    row.position = static_cast<int>(rows.size());
    row.kind = kind;
    row.widget = rowWidget;
    rows.push_back(row);
    return rows.back();
}

// Runs after the last row is added, so a row's address stays the same from its Init until the next
// update clears the rows.
void BinFengHuoDongUIPage::initRows() {
    for (BinFengHuoDongUIPageData& row : rows) {
        row.Init();
        row.UpdateInfo();
    }
}

void BinFengHuoDongUIPage::UpdateFree(const std::vector<pk::Colorful_Free>& records) {
    // The rows go before their widgets, so that no row is left pointing at a removed one. Without
    // a list the records still get rows, but with a null widget.
    rows.clear();
    if (list) list->removeAllChildrenWithCleanup(true);
    for (const pk::Colorful_Free& r : records)
        addRow(list ? list->loadChild(kKinds[kind].row) : nullptr).free = r;
    initRows();
}

// Rebuilds as UpdateFree does, but fills the row's buy record; the exchange page does the same
// with its own.
void BinFengHuoDongUIPage::UpdateBuy(const std::vector<pk::Colorful_Buy>& records) {
    rows.clear();
    if (list) list->removeAllChildrenWithCleanup(true);
    for (const pk::Colorful_Buy& r : records)
        addRow(list ? list->loadChild(kKinds[kind].row) : nullptr).buy = r;
    initRows();
}

void BinFengHuoDongUIPage::UpdateExchage(const std::vector<pk::Colorful_Exchange>& records) {
    rows.clear();
    if (list) list->removeAllChildrenWithCleanup(true);
    for (const pk::Colorful_Exchange& r : records)
        addRow(list ? list->loadChild(kKinds[kind].row) : nullptr).exchange = r;
    initRows();
}

void BinFengHuoDongUIPage::UpdateGiveYou(const pk::Coloful_Give& record) {
    rows.clear();
    // The page is its own only row, so nothing is loaded or removed and the same widgets are
    // filled again by each update.
    addRow(pageUI).give = record;
    initRows();
}

void BinFengHuoDongUIPage::UpdateJuHuaSuan(const pk::Colorful_TuanGou& record) {
    rows.clear();
    addRow(pageUI).groupBuy = record;
    initRows();
}

// ---- the window ------------------------------------------------------------------------

CBinFengHuoDongUI::~CBinFengHuoDongUI() {
    // Frees the pages still held at exit. UnInit empties the vector, so a page it deleted is not
    // deleted again here.
    for (BinFengHuoDongUIPage* p : m_pages) delete p;
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onSaleEventWorldVariable(int index) {
    if (index == 10) {
        CBinFengHuoDongUI::instance()->UpdateInfo();
        return;
    }
    // The subscription lets only 1 and 10 through, so this part handles variable 1: it closes the
    // window and decides anew whether the main screen shows its button.
    CBinFengHuoDongUI::instance()->ShowUI(false);
    const CHero* h = currentHero();
    // The button needs a clear flag and a hero above level 29: level 29 hides it, level 30 shows
    // it. With no hero yet, the flag alone decides.
    const bool shown = Variant::instance()->getWorldVariantFlag(1, 19) == 0 && !(h && h->getLevel() <= 29);
    CGameMainUI::object().showMainShortBtn(CGameMainUI::eMainShortBtn_Hdbf, shown);
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CBinFengHuoDongUI::Init() {
    // World variables 1 and 10 close or redraw the sale event.
    g_listening.add(heroEvents().worldVariableChanged, [](int index) {
        if (index == 1 || index == 10) onSaleEventWorldVariable(index);
    });
    ImageCenter* images = ImageCenter::instance();
    images->LoadResource("Origin/KFHD_QH.png");
    images->LoadResource("Origin/KFHD_LRTP.png");
    UIManager* ui = UIManager::Instance();
    // A window already loaded under this name is used again instead of loading a second one.
    m_root = ui->findUI(kLayout);
    if (!m_root) m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setMonopolizeTouch(true);
    m_root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    panelroot::bindTagged(m_root, "CloseButton1", &CBinFengHuoDongUIBtn, kTagClose);
    for (BinFengHuoDongUIPage* p : m_pages) delete p;
    m_pages.clear();
    for (int k = 0; k < BinFengHuoDongType_Count; ++k) {
        auto* p = new BinFengHuoDongUIPage;
        // The kind must be set before Init, which picks the page's layout by it.
        p->kind = static_cast<BinFengHuoDongType>(k);
        p->Init();
        m_pages.push_back(p);
    }
    m_initialised = true;
}

void CBinFengHuoDongUI::ShowUI(bool show) {
    if (show) {
        // Asked for at each opening. The window opens without waiting, so it shows its earlier
        // content until OnGS2U_Colorful brings the reply.
        pk::U2GS_RequestColorful{}.Send();
        if (m_root) CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else if (m_root) {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

BinFengHuoDongUIPage* CBinFengHuoDongUI::page(int kind) const {
    for (BinFengHuoDongUIPage* p : m_pages)
        if (p->kind == kind) return p;
    return nullptr;
}

// Null for an unknown kind or a position outside the rows. The pointer is good only until the next
// update rebuilds that page.
const BinFengHuoDongUIPageData* CBinFengHuoDongUI::findRow(int kind, int position) const {
    const BinFengHuoDongUIPage* p = page(kind);
    if (!p || position < 0 || static_cast<size_t>(position) >= p->rows.size()) return nullptr;
    return &p->rows[static_cast<size_t>(position)];
}

void CBinFengHuoDongUI::UpdateInfo(const pk::GS2U_Colorful* state) {
    if (!state || !m_root) return;
    UIScrollView* tabs = dynamic_cast<UIScrollView*>(m_root->findUI("list1"));
    if (tabs) {
        tabs->SetScrollType(4);
        tabs->removeAllChildrenWithCleanup(true);
    }
    // The tab pictures come as one-frame packs, keyed by their names.
    for (const char* pack :
         {"Origin/Hdbf1.png", "Origin/Hdbf2.png", "Origin/Hdbf3.png", "Origin/Hdbf4.png", "Origin/Hdbf5.png"})
        ImageCenter::instance()->LoadResource(pack);
    // The old tab widgets were removed above, and a page that gets no new tab must not keep a
    // pointer to its old one when ShowUI runs below.
    for (BinFengHuoDongUIPage* p : m_pages) p->tab = nullptr;
    int slot = 1, first = -1;
    // The tabs' order from top to bottom, with kind 4 placed before kind 3.
    for (int kind : {0, 1, 2, 4, 3}) {
        BinFengHuoDongUIPage* p = page(kind);
        if (!p) continue;
        std::vector<pk::Colorful_Free> frees;
        std::vector<pk::Colorful_Buy> buys;
        std::vector<pk::Colorful_Exchange> exchanges;
        bool content = false;
        switch (kind) {
            case BinFengHuoDongType_Free:
                // A record with item id 0 is an empty slot. It gets no row, and a kind with
                // nothing but such records gets no tab.
                for (const auto& r : state->frees)
                    if (r.itemId != 0) frees.push_back(r);
                content = !frees.empty();
                break;
            case BinFengHuoDongType_Buy:
                for (const auto& r : state->buys)
                    if (r.itemId != 0) buys.push_back(r);
                content = !buys.empty();
                break;
            case BinFengHuoDongType_Exchange:
                for (const auto& r : state->exchanges)
                    if (r.firstItemId != 0) exchanges.push_back(r);
                content = !exchanges.empty();
                break;
            case BinFengHuoDongType_Give:
                content = state->give.firstItemId != 0;
                break;
            case BinFengHuoDongType_TuanGou:
                content = state->tuanGou.itemId != 0;
                break;
        }
        // The page keeps the rows of an earlier update, but it has no tab and is hidden at the
        // end.
        if (!content) continue;
        if (tabs) {
            p->tab = tabs->loadChild(kTabLayout);
            if (p->tab) {
                // Only kinds with content advance the slot, so the tabs leave no gaps. In a list
                // 400 high the first tab sits at y 306 and the second at 212.
                p->tab->setPosition(0, tabs->getHeight() - slot * kTabStep);
                if (UI* button = p->tab->findUI("button")) {
                    button->setImage(kKinds[kind].tabImage, true);
                    button->setTag(kind);
                    button->setEvent(TEventType_TouchEnded, &CBinFengHuoDongUIBtn, nullptr);
                }
            }
        }
        switch (kind) {
            case BinFengHuoDongType_Free:
                p->UpdateFree(frees);
                break;
            case BinFengHuoDongType_Buy:
                p->UpdateBuy(buys);
                break;
            case BinFengHuoDongType_Exchange:
                p->UpdateExchage(exchanges);
                break;
            case BinFengHuoDongType_Give:
                p->UpdateGiveYou(state->give);
                break;
            case BinFengHuoDongType_TuanGou:
                p->UpdateJuHuaSuan(state->tuanGou);
                break;
        }
        if (first == -1) first = kind;
        ++slot;
    }
    // A full update returns to the first tab, whichever was chosen before. If no kind has content,
    // first is still -1 and all pages are hidden.
    for (BinFengHuoDongUIPage* p : m_pages) p->ShowUI(p->kind == first);
}

// Redraws the rows from the records they already hold, leaving tabs, row count and the chosen page
// as they are.
void CBinFengHuoDongUI::UpdateInfo() {
    for (BinFengHuoDongUIPage* p : m_pages) p->UpdateInfo();
}

void CBinFengHuoDongUI::SwithPage(int kind) {
    for (BinFengHuoDongUIPage* p : m_pages) p->ShowUI(p->kind == kind);
}

void CBinFengHuoDongUI::UnInit() {
    // Dropped first, so that a change of world variable cannot reach the panel while its pages are
    // being deleted.
    g_listening.clear();
    for (BinFengHuoDongUIPage* p : m_pages) {
        p->UnInit();
        delete p;
    }
    m_pages.clear();
    m_initialised = false;
    m_root = nullptr;
}

void CBinFengHuoDongUI::CBinFengHuoDongUIBtn(UI* widget, void*) {
    if (!widget) return;
    if (widget->getTag() == kTagClose) {
        instance()->ShowUI(false);
    } else {
        instance()->SwithPage(widget->getTag());
    }
}

// ---- handlers --------------------------------------------------------------------------

namespace pk {

void OnGS2U_Colorful(GS2U_Colorful* msg) {
    if (!msg) return;
    // Replaced before the update, so code run by the redraw already reads the new info. It is kept
    // even when the window is not built and the update returns early.
    gColorfulInfoData = msg->info;
    CBinFengHuoDongUI::instance()->UpdateInfo(msg);
}

void OnColorfulInfo(ColorfulInfo* msg) {
    if (msg) gColorfulInfoData = *msg;
}

void OnGS2U_ColorfulReslut(GS2U_ColorfulReslut* msg) {
    // Closed before the null check, so that the waiting screen goes away even if the message is
    // missing.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    const int result = msg->result, op = msg->opType;
    std::string text;
    switch (result) {
        case 0:
            // Success is worded by operation: 1 gives text 2990, 3 gives 2991, and 2, 4 and 5
            // share 2992.
            text = CText::GetText(op == 1                           ? 2990
                                  : (op == 2 || op == 4 || op == 5) ? 2992
                                  : op == 3                         ? 2991
                                                                    : 0);
            break;
        case -1:
            text = CText::GetText(2985);
            break;
        case -2:
            text = CText::GetText(2986);
            break;
        case -3:
            text = CText::GetText(2987);
            break;
        case -4:
            text = CText::GetText(2988);
            break;
        case -5:
            text = CText::GetText(2989);
            break;
        case -6:
            text = CText::GetText(2547);
            break;
        default:
            // An unknown result shows its raw numbers: result 7 for operation 2 reads
            // "result:7,opType:2".
            text = SafeFormat("result:%d,opType:%d", result, op);
            break;
    }
    MessageTips::instance()->showMessageTips(text);
    gColorfulInfoData = msg->info;
    // Only the info is taken from this reply, so the rows are redrawn in place and the player
    // stays on the chosen tab.
    CBinFengHuoDongUI::instance()->UpdateInfo();
}

void OnColorful_Free(Colorful_Free*) {}
void OnColorful_Buy(Colorful_Buy*) {}
void OnColorful_Exchange(Colorful_Exchange*) {}
void OnColorful_TuanGou(Colorful_TuanGou*) {}
void OnColoful_Give(Coloful_Give*) {}

}  // namespace pk
