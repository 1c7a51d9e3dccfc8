// The seven-day gift window and the handlers of the event's messages.
#include "gameui/SevenDaysGift/SevenDaysGift.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/TackEquipChangeCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemRow/ItemRow.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"

namespace {

using panelroot::dataInt;
using panelroot::intData;

void OnBtnTagClick(UI* ui, void* data);
void OnBtnSendAwardInfo(UI* ui, void* data);
void OnBtnCloseSevenDayUI(UI* ui, void* data);

constexpr const char* kLayout = "Qitianle2.ui";
constexpr float kBigTab = 1.3f;
// Factor by which the chosen day's tab is enlarged. UpdateSpecifyDay also moves that tab by half
// of the growth, so both steps must use the same value.
constexpr int kSevenDaysMenuEntry = 11;  // the gameplay menu's seven-day entry

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

using panelroot::setShown;

}  // namespace

// Handles Qitiantu1.wen to Qitiantu7.wen as one set: init and each opening of the window load
// them, hiding the window unloads them.
void CSevenDaysGift::loadPictures(bool load) {
    for (int n = 1; n <= 7; ++n) {
        const std::string file = SafeFormat("Origin/wen/Qitiantu%d.wen", n);
        if (load)
            ImageCenter::instance()->LoadResource(file.c_str());
        else
            ImageCenter::instance()->UnLoadResource(file.c_str());
    }
}

void CSevenDaysGift::init() {
    loadPictures(true);
    UIManager* manager = UIManager::Instance();
    // A root still held (the state's tear-down not yet run) keeps its widgets: the ones
    // remembered here stay valid with it.
    if (manager->findUI(kLayout)) return;
    UI* root = manager->loadUIOrNull(kLayout, true, 0);
    if (!root) return;
    m_root = root;
    root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, true);
    for (int n = 1; n <= 7; ++n) {
        if ((m_tabs[n - 1] = root->findUI(SafeFormat("panel_%d", n)))) {
            // The tag is the day number, 1 to 7, which OnBtnTagClick hands back to
            // UpdateSpecifyDay; the arrays count from 0.
            m_tabs[n - 1]->setTag(n);
            m_tabs[n - 1]->setEvent(TEventType_TouchBegan, &OnBtnTagClick, nullptr);
            // The layout's own place is kept because the chosen tab is shifted when enlarged and
            // must return here when another day is chosen.
            m_tabPlaces[n - 1] = m_tabs[n - 1]->getPosition();
        }
        if ((m_dots[n - 1] = root->findUI(SafeFormat("dian32%d", n)))) m_dots[n - 1]->setVisible(false);
    }
    for (int n = 1; n <= 4; ++n) {
        UI* cell = root->findUI(SafeFormat("GridBase%d", n));
        m_cells[n - 1] = cell;
        if (cell) {
            cell->setTag(n);
            cell->setEvent(TEventType_TouchBegan, &OnClickItem, nullptr);
            UIData record;
            record.type = UIType_Drawable;
            record.name = "item";
            record.image = "Null.png";
            // 13 less than the cell in each direction, so that the offset of 6.5 below leaves the
            // same margin on both sides.
            record.width = cell->getWidth() - 13;
            record.height = cell->getHeight() - 13;
            if (UI* item = record.createUI()) {
                item->setPosition(6.5f, 6.5f, false);
                // The picture passes touches by, because the tap handler and the item id sit on
                // the cell beneath it.
                item->setIgnoreTouch(true);
                cell->addChild(item);
            }
        }
        if ((m_claimedMarks[n - 1] = root->findUI(SafeFormat("title_ylq2%d", n)))) {
            m_claimedMarks[n - 1]->setVisible(false);
            m_claimedMarks[n - 1]->setIgnoreTouch(true);
        }
    }
    panelroot::bindEvent(root, "button31", TEventType_TouchBegan, &OnBtnSendAwardInfo, nullptr);
    panelroot::bindEvent(root, "CloseButton1", TEventType_TouchBegan, &OnBtnCloseSevenDayUI, nullptr);
    // Set last, after the widgets are bound: IsShowMainUI refuses to open the window before this.
    m_initialised = true;
}

void CSevenDaysGift::uninit() {
    m_initialised = false;
    m_totalDays = 0;
    m_shownDay = 0;
    m_records.clear();
    // The state's tear-down drops the roots next: nothing of them may be kept.
    m_root = nullptr;
    for (UI*& w : m_tabs) w = nullptr;
    for (UI*& w : m_dots) w = nullptr;
    for (UI*& w : m_cells) w = nullptr;
    for (UI*& w : m_claimedMarks) w = nullptr;
}

// Opening shows the window at once and then asks the server for the day records. The drawing
// follows when OnGS2U_ReturnQiTianLeData gets the reply; until then the window keeps what it held.
void CSevenDaysGift::IsShowMainUI(bool show) {
    if (!show) {
        if (!m_root) return;
        loadPictures(false);
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
        return;
    }
    if (!m_initialised || !m_root) return;
    loadPictures(true);
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    Log::GetInstance()->info_out("seven-day gift: window opened");
    pk::U2GS_RequestQiTianLeData ask;
    ask.Send();
}

// Replaces the day records and redraws the dots and the day count. Both come from m_totalDays, not
// from the list, so setTotalDays must run first. An empty list only clears the records and leaves
// the widgets as they are.
void CSevenDaysGift::SetSevenDaysInfo(const std::vector<pk::QiTianLeData>& days) {
    m_records.clear();
    if (days.empty()) return;
    m_records = days;
    // With 3 total days the dots at 0, 1 and 2 are shown and the other four hidden.
    for (int n = 0; n < 7; ++n) setShown(m_dots[n], n < m_totalDays);
    if (UI* count = panelroot::child(m_root, "null1")) {
        // Formatted in two passes: the first wraps text 2008 in green, the second uses the outcome
        // as the format for the day count. A placeholder inside the text therefore survives the
        // first pass.
        const std::string format = SafeFormat("<C=0,255,0>%s</C>", CText::GetText(2008));
        count->setText(SafeFormat(format.c_str(), m_totalDays));
    }
}

// Marks the day as claimed in the local records, so that the next UpdateSpecifyDay hides the claim
// button without asking the server again. A day that has no record changes nothing.
void CSevenDaysGift::AfterAwaredSetSpecifyDayInfo(int day) {
    for (pk::QiTianLeData& r : m_records) {
        if (r.day != day) continue;
        r.reached = 1;
        r.claimed = 1;
        return;
    }
}

// Draws one day: its tab, the four rewards, the buttons and the task texts. Choosing the day
// already shown does nothing unless forced, which the message handlers do because the records may
// have changed under the same day.
void CSevenDaysGift::UpdateSpecifyDay(int day, bool force) {
    if (day == m_shownDay && !force) return;
    // The enlarged tab is moved relative to where it stands, so a forced redraw of the same day
    // must skip this or the tab would move a little further each time.
    if (day != m_shownDay) {
        for (int n = 0; n < 7; ++n) {
            UI* tab = m_tabs[n];
            if (!tab) continue;
            if (n + 1 == day) {
                tab->setScale(kBigTab);
                tab->Top();
                const float w = static_cast<float>(tab->getWidth()), h = static_cast<float>(tab->getHeight());
                const eng::Point at = tab->getPosition();
                // Takes half of the growth off each coordinate: a tab 100 wide grows by 30, so its
                // x goes back by 15.
                tab->setPosition(at.x - (kBigTab * w - w) / 2.f, at.y - (kBigTab * h - h) / 2.f, false);
            } else {
                tab->setScale(1.f);
                tab->setPosition(m_tabPlaces[n], false);
            }
        }
    }
    // Day 0, which a reply with no days reached asks for, has no tab and no rewards, so the
    // drawing ends here.
    if (day < 1 || day > 7) return;
    const SevenDaysGiftInfo* row = CSevenDaysGiftCfg::instance()->getDayInfoByDay(day);
    if (!row || !m_root) return;
    CHero* hero = currentHero();
    for (int n = 0; n < 4; ++n) {
        UI* cell = m_cells[n];
        UI* icon = panelroot::child(cell, "item");
        if (!icon) continue;
        // A table row may hold fewer than four rewards. With two, the third and fourth cells get a
        // default entry instead of a read past the end of the list.
        const SevenDaysItem reward =
            n < static_cast<int>(row->items.size()) ? row->items[n] : SevenDaysItem{};
        if (reward.item == 0) {
            icon->setImageByFullPath("", false);
            icon->setVisible(false);
            cell->removeChildByTag(1, true);
            setShown(m_root->findUI(SafeFormat("PlayerTrade_Lock%d", n + 1)), false);
            // Without an item id in the cell, OnClickItem finds nothing to show a tooltip for.
            cell->setUserData(nullptr);
            continue;
        }
        const ItemData* item = ItemCfg::instance()->findItemDataByID(reward.item);
        // A reward missing from the item table ends the drawing here.
        if (!item) return;
        // Items of type 15 depend on the hero's camp: the table's id is exchanged for that camp's
        // item, and the camp counts as 0 when there is no hero.
        if (item->itemType == 15) {
            const int camp = hero ? hero->getCamp() : 0;
            item = ItemCfg::instance()->findItemDataByID(
                TackEquipChangeCfg::Instance()->GetTaskEquipItemByCamp(reward.item, camp));
            if (!item) {
                icon->setImageByFullPath("", false);
                icon->setSubImage(1, "");
                icon->setText("");
                continue;
            }
        }
        icon->setImageByFullPath(itemrow::iconPath(*item), false);
        icon->setVisible(true);
        SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
        // The id of the item drawn, after any exchange by camp, so that the tooltip matches the
        // picture.
        cell->setUserData(intData(item->id));
        icon->setText(SafeFormat("%d", reward.count), 24, 68);
    }
    UI* notDone = m_root->findUI("button41");
    UI* claim = m_root->findUI("button31");
    if (notDone && claim) {
        for (const pk::QiTianLeData& r : m_records) {
            if (r.day != day) continue;
            // Cleared before the state is judged, because the marks may still show the day drawn
            // before.
            for (UI* mark : m_claimedMarks) setShown(mark, false);
            // A day counts as reached only if the total covers it as well as its record. With a
            // total of 3, day 3 reached and unclaimed offers the claim button, while day 5 with an
            // unreached record shows button41 instead.
            const bool reached = day <= m_totalDays;
            if (r.reached && !r.claimed && reached) {
                claim->setVisible(true);
                notDone->setVisible(false);
            } else if (r.reached && r.claimed && reached) {
                claim->setVisible(false);
                notDone->setVisible(false);
                for (UI* mark : m_claimedMarks) setShown(mark, true);
            } else if (!r.reached) {
                claim->setVisible(false);
                notDone->setVisible(true);
            }
            // Shows the first cell's mark whatever the claim state chose above, so it has to come
            // after the branches.
            if (r.extraMark) setShown(m_claimedMarks[0], true);
        }
    }
    if (UI* w = m_root->findUI("null2")) w->setText(row->Task_description1);
    if (UI* w = m_root->findUI("null11")) w->setText(row->Task_description2);
    // The table's text is itself a format that receives the hero's level, or 0 without a hero.
    if (UI* w = m_root->findUI("null12"))
        w->setText(SafeFormat(row->Task_Complete.c_str(), hero ? hero->getLevel() : 0));
    // Set only when the drawing has run to its end. OnBtnSendAwardInfo claims the award of this
    // day.
    m_shownDay = day;
}

namespace {
void OnBtnTagClick(UI* tab, void*) {
    if (tab) CSevenDaysGift::instance()->UpdateSpecifyDay(tab->getTag(), false);
}

// Asks for the award of the shown day and changes nothing locally; the records and buttons wait
// for OnU2GS_RequestQTLAwardResult.
void OnBtnSendAwardInfo(UI*, void*) {
    pk::U2GS_RequestQTLAward ask;
    ask.day = CSevenDaysGift::instance()->getSpecifyDay();
    ask.Send();
}

void OnBtnCloseSevenDayUI(UI*, void*) {
    CSevenDaysGift::instance()->IsShowMainUI(false);
}
}  // namespace

// The order matters: the total is stored first, because both the dots and the claim state drawn by
// the next two calls read it.
void pk::OnGS2U_ReturnQiTianLeData(pk::GS2U_ReturnQiTianLeData* msg) {
    if (!msg) return;
    CSevenDaysGift* window = CSevenDaysGift::instance();
    window->setTotalDays(msg->totalDays);
    window->SetSevenDaysInfo(msg->dayList);
    // The window opens on the latest day reached, held to the seven tabs: a total of 9 shows day
    // 7.
    window->UpdateSpecifyDay(msg->totalDays > 7 ? 7 : msg->totalDays, true);
    Log::GetInstance()->info_out("seven-day gift: %d day(s) reached, day %d shown", msg->totalDays,
                                 window->getSpecifyDay());
}

// Only result 1 changes the records; -1 to -4 each give their own message and other values pass
// silently. The day is redrawn in every case.
void pk::OnU2GS_RequestQTLAwardResult(pk::U2GS_RequestQTLAwardResult* msg) {
    if (!msg) return;
    CSevenDaysGift* window = CSevenDaysGift::instance();
    switch (msg->result) {
        case 1:
            window->AfterAwaredSetSpecifyDayInfo(msg->day);
            break;
        case -1:
            tip(537);
            break;
        case -2:
            tip(1197);
            break;
        case -3:
            tip(686);
            break;
        case -4:
            tip(688);
            break;
        default:
            break;
    }
    Log::GetInstance()->info_out("seven-day gift: day %d result %d", msg->day, msg->result);
    // Forced, since the day answered for is normally the one already shown and would otherwise be
    // skipped.
    window->UpdateSpecifyDay(msg->day, true);
}

void pk::OnGS2U_QiTianLeOver(pk::GS2U_QiTianLeOver*) {
    // The gameplay menu's seven-day entry goes; the window stays as it is.
    mainPlayGuild::instance()->HideIcon(kSevenDaysMenuEntry);
    Log::GetInstance()->info_out("seven-day gift: the event is over");
}

void OnClickItem(UI* cell, void*) {
    if (!cell) return;
    const int itemId = panelroot::dataInt(cell->getUserData());
    const ItemData* item = itemId ? ItemCfg::instance()->findItemDataByID(itemId) : nullptr;
    if (!item) return;
    itemrow::showTips(*item, cell, itemrow::screenRect(cell));
}
