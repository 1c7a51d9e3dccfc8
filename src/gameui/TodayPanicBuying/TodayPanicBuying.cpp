/*
 * Pops up a limited sale of three goods for gold and sends the purchase. A trigger calls
 * RandomOpenUI, which either rolls the chance from the config table against the list it already
 * holds, or asks the server and leaves m_pendingOpen set. SetData takes the answer, copies it into
 * the three row objects, redraws and serves the waiting trigger. The buy button leads through a
 * question box to SendToBuyGift, and a successful result requests the list again. The row objects
 * keep raw pointers to widgets below m_root, so both are dropped together in UnInit.
 */
#include "gameui/TodayPanicBuying/TodayPanicBuying.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/FeatureTable.h"
#include "common/ItemCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/RechargeUI/RechargeUI.h"
#include "gameui/ShenMiTips/ShenMiTips.h"

namespace {

constexpr const char* kLayout = "Jrqg.ui";
enum { kTagClose = 0, kTagRecharge = 1, kTagBuy = 2 };

}  // namespace

// ---- the pop-up table ------------------------------------------------------------------

CTodayPanicBuyingCfg* CTodayPanicBuyingCfg::instance() {
    static CTodayPanicBuyingCfg cfg;
    return &cfg;
}

CTodayPanicBuyingCfg::CTodayPanicBuyingCfg() {
    reload();
}

// Pointers handed out by find() point into m_rows, so a reload leaves them dangling. Clearing
// first also removes ids that are no longer in the table; if an id occurs twice, the later row
// wins.
void CTodayPanicBuyingCfg::reload() {
    using D = TodayPanicBuyingCfgData;
    m_rows.clear();
    forEachRow<D>("qianggouchance", "qianggouchance",
                  {{{"id", &D::id}, {"chance_chs", &D::chance_chs}, {"level_chs", &D::level_chs}}},
                  [&](D& row, const TableRow&) { m_rows[row.id] = row; });
}

const TodayPanicBuyingCfgData* CTodayPanicBuyingCfg::find(int id) const {
    auto it = m_rows.find(id);
    return it == m_rows.end() ? nullptr : &it->second;
}

bool CTodayPanicBuyingCfg::isOpen(int id) const {
    const TodayPanicBuyingCfgData* row = find(id);
    const CHero* hero = currentHero();
    // An unknown trigger, a missing hero or too low a level ends here, before a random number is
    // drawn.
    if (!row || !hero || hero->getLevel() < row->level_chs) return false;
    // The remainder runs from 0 to 100 inclusive, so a chance of 100 passes on any draw, while 50
    // passes for r from 0 to 50.
    const long r = lrand48() % 101;
    return row->chance_chs >= r;
}

// ---- one row ---------------------------------------------------------------------------

void TodayPanicBuyingData::Init(UI* root, int cellNumber) {
    cell = cellNumber;
    if (!root) return;
    // Cells count from 0 but the widget names from 1: cell 0 looks up "GridBase1", "ymoney1",
    // "xmoney1" and "name1".
    grid = root->findUI(SafeFormat("GridBase%d", cell + 1));
    listLabel = root->findUI(SafeFormat("ymoney%d", cell + 1));
    saleLabel = root->findUI(SafeFormat("xmoney%d", cell + 1));
    nameLabel = root->findUI(SafeFormat("name%d", cell + 1));
}

void TodayPanicBuyingData::UpdateInfo() {
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    // Without a config row nothing is touched, so the labels, prices included, keep their earlier
    // text.
    if (!row) return;
    if (nameLabel) {
        nameLabel->setText(itemrow::colouredOrWhite(row->quality, row->name));
    }
    if (grid) {
        const std::string path = itemrow::iconPathByFile(*row);
        if (UI* icon = panelroot::namedSubImage(grid, 1, "item")) {
            // The amount label is created anew on each pass, so children left from an earlier pass
            // are removed first; otherwise the labels would pile up.
            icon->removeAllChildrenWithCleanup(true);
            icon->setImageByFullPath(path, true);
            icon->setIgnoreTouch(false);
            // Half the spare room goes on each side: a grid 60 wide with an icon 40 wide puts the
            // icon at x 10.
            icon->setPosition((grid->getWidth() - icon->getWidth()) / 2,
                              (grid->getHeight() - icon->getHeight()) / 2);
            // The handler receives the address of the config row itself, not a copy, so the row
            // has to stay in place for as long as the icon can be touched.
            icon->setEvent(TEventType_TouchEnded, &gShowShenMiTips, const_cast<ItemData*>(row));
            const std::string amount = SafeFormat("%d", count);
            if (UIText* label = UIText::initUITextWithString(amount, 18, eng::Size(0, 0), 68, false)) {
                label->setIgnoreTouch(true);
                // Right-aligned by the measured text: on an icon 40 wide, a text 12 wide starts at
                // x 28.
                label->setPosition(icon->getWidth() - label->getTextWidth(amount), 0.f);
                icon->addChild(label);
            }
            SetQualityAnim(icon, nullptr, row, 1, 1.0f, 1.0f);
        }
    }
    if (saleLabel) saleLabel->setText(SafeFormat("%d", salePrice));
    if (listLabel) listLabel->setText(SafeFormat("%d", listPrice));
}

// ---- the window ------------------------------------------------------------------------

CTodayPanicBuying::~CTodayPanicBuying() {
    for (TodayPanicBuyingData*& r : m_rows) delete r;
}

void CTodayPanicBuying::Init() {
    UIManager* ui = UIManager::Instance();
    // A layout that the manager already holds is reused, and loading is tried only when the search
    // finds nothing.
    m_root = ui->findUI(kLayout);
    if (!m_root) m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_pendingOpen = false;
    m_root->setVisible(false);
    m_root->setMonopolizeTouch(true);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, false);
    const struct {
        const char* name;
        int tag;
    } buttons[] = {{"SC_AN1", kTagBuy}, {"CloseButton1", kTagClose}, {"button31", kTagRecharge}};
    // One callback serves the three buttons and tells them apart by the tag set here.
    for (const auto& b : buttons) {
        panelroot::bindTagged(m_root, b.name, &CTodayPanicBuyingBtnFun, b.tag);
    }
    m_initialised = true;
    for (int i = 0; i < 3; ++i) {
        // Deleting first lets Init run again without leaking the old rows; on the first run the
        // pointers are null and delete does nothing.
        delete m_rows[i];
        m_rows[i] = new TodayPanicBuyingData;
        m_rows[i]->Init(m_root, i);
    }
    // Requested after the rows exist, because SetData skips null rows.
    SendToGetData();
    // No widget of the window flushes the text batch on its own.
    for (eng::Node* node : m_root->getChildren())
        if (UI* child = UI::asUI(node)) child->setLevel(0);
}

void CTodayPanicBuying::writeGold() {
    const CHero* hero = currentHero();
    if (UI* money = panelroot::child(m_root, "money"))
        money->setText(SafeFormat("%d", hero ? hero->getgold() : 0));
}

void CTodayPanicBuying::RandomOpenUI(int trigger) {
    if (Variant::instance()->getWorldVariantFlag(11, 2) != 0) return;
    // A list that is missing or marked as not open can't decide anything, so those two cases fall
    // through to a fresh request. With an open list the answer is given at once, and a sale
    // already bought stays closed.
    if (m_hasList && m_list.open != 0) {
        if (CTodayPanicBuyingCfg::instance()->isOpen(trigger) && m_list.bought == 0) ShowUI(true);
        return;
    }
    // Remembers the trigger until SetData runs; the trigger number itself is not kept.
    m_pendingOpen = true;
    SendToGetData();
}

void CTodayPanicBuying::ShowUI(bool show) {
    if (!m_root) return;
    if (show) {
        // The gold may have changed since the last list came, so it is written again just before
        // opening.
        writeGold();
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
    }
}

void CTodayPanicBuying::SendToGetData() {
    pk::U2GS_RequestLimitedSaleList{}.Send();
}

void CTodayPanicBuying::SetData(const pk::GS2U_LimitedSaleListResult* list) {
    if (!list) return;
    writeGold();
    m_list = *list;
    m_hasList = true;
    // The window has exactly three rows. A list of any other length leaves the rows with their
    // former values, while the total price still follows the new list.
    if (m_list.items.size() == 3) {
        for (int i = 0; i < 3; ++i) {
            if (!m_rows[i]) continue;
            const pk::LimitedSaleItem& it = m_list.items[static_cast<size_t>(i)];
            m_rows[i]->itemId = it.itemId;
            m_rows[i]->count = it.count;
            m_rows[i]->salePrice = it.salePrice;
            m_rows[i]->listPrice = it.listPrice;
        }
    }
    UpdateInfo();
    // Serves a trigger that was waiting for the list. The flag is cleared even if the sale turns
    // out not to be open, so a later list doesn't pop the window up by itself.
    if (m_pendingOpen) {
        if (m_list.open != 0) ShowUI(true);
        m_pendingOpen = false;
    }
}

void CTodayPanicBuying::UpdateInfo() {
    for (TodayPanicBuyingData* r : m_rows)
        if (r) r->UpdateInfo();
    if (UI* total = panelroot::child(m_root, "zmoney"))
        total->setText(SafeFormat("%d", static_cast<int>(m_list.totalPrice)));
}

void CTodayPanicBuying::SendToBuyGift() {
    pk::U2GS_RequestLimitedSaleBuy buy;
    // The sale is named by the id from the latest list, so a list must have arrived before this is
    // sent.
    buy.saleId = m_list.saleId;
    buy.Send();
}

void CTodayPanicBuying::update(float) {
    updateTime();
}

void CTodayPanicBuying::updateTime() {
    UI* label = panelroot::child(m_root, "time");
    if (!label) return;
    const std::time_t seconds = static_cast<std::time_t>(static_cast<long long>(Session::get().serverTime()));
    std::tm t{};
    if (!localtime_r(&seconds, &t)) return;
    // Counts down to the last second of the day: at 21:15:30 the label reads 02:44:29, and at
    // 23:59:59 it reads 00:00:00.
    label->setText(SafeFormat("<C=0,255,255>%02d:%02d:%02d", 23 - t.tm_hour, 59 - t.tm_min, 59 - t.tm_sec));
}

void CTodayPanicBuying::UnInit() {
    m_initialised = false;
    m_list.items.clear();
    // Only the items of m_list are emptied and its other fields stay, so this flag is what stops
    // RandomOpenUI from using the old open and bought values.
    m_hasList = false;
    for (TodayPanicBuyingData*& r : m_rows) {
        delete r;
        r = nullptr;
    }
    m_root = nullptr;
}

void CTodayPanicBuying::CTodayPanicBuyingBtnFun(UI* widget, void*) {
    if (!widget) return;
    switch (widget->getTag()) {
        case kTagRecharge:
            CRechargeUI::instance()->ShowUI(true);
            break;
        case kTagBuy: {
            const std::string body =
                SafeFormat(CText::GetText(2949).c_str(), static_cast<int>(instance()->m_list.totalPrice));
            // Nothing is sent yet: the request goes out from gSendToBuyTodayPanic once the player
            // answers Yes.
            MessageBoxUI::UIMessageBox(CText::GetText(36), body, MessageBoxUI::kYesNo, &gSendToBuyTodayPanic,
                                       nullptr, nullptr, 34);
            break;
        }
        // The close button's tag 0 has no case of its own and lands here, as would any unknown
        // tag.
        default:
            instance()->ShowUI(false);
            break;
    }
}

void gSendToBuyTodayPanic(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CTodayPanicBuying::instance()->SendToBuyGift();
}

namespace pk {

void OnGS2U_LimitedSaleListResult(GS2U_LimitedSaleListResult* msg) {
    CTodayPanicBuying::instance()->SetData(msg);
}

void OnGS2U_LimitedSaleBuyResult(GS2U_LimitedSaleBuyResult* msg) {
    if (!msg) return;
    static const int texts[][2] = {{0, 2943}, {1, 2944}, {3, 2945}, {4, 2946}, {5, 2947}, {6, 2948}};
    // The fallback for codes without an entry in the table: result 2 shows "Error:2", while result
    // 3 is replaced by text 2945.
    std::string text = SafeFormat("Error:%d", static_cast<int>(msg->result));
    for (const auto& p : texts)
        if (p[0] == msg->result) text = CText::GetText(p[1]);
    MessageTips::instance()->showMessageTips(text);
    // After a purchase the kept list is out of date; the new one brings the bought field that
    // RandomOpenUI checks.
    if (msg->result == 0) CTodayPanicBuying::instance()->SendToGetData();
}

}  // namespace pk
