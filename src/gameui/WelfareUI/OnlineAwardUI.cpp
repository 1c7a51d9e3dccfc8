// The online-time reward window, its countdown and its two messages.
#include "gameui/WelfareUI/OnlineAwardUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/GrowUpCfg.h"
#include "common/ItemCfg.h"
#include "common/base/SafeFormat.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/SevenDaysGift/SevenDaysGift.h"
#include "protocol/player.h"

namespace {

// Counts down to the next online-time reward and offers the claim button when the time is up.
// OnGS2U_OnlineCountBegin supplies the reward row and the time already spent; update then runs the
// countdown and, from the remaining time and m_bTimeToAward, settles both the claim button and the
// menu hint. A claim goes to the server, and its result message sets the award tag again. The
// countdown and the hint run whether or not the window is open, while update switches the button
// only when it is.
constexpr const char* kFile = "zaixian.ui";

UI* claimButton(UI* root) {
    return panelroot::child(root, "button31");
}

}  // namespace

void COnlineAwardUI::init() {
    UIManager* ui = UIManager::Instance();
    m_pMainUI = ui->findUI(kFile);
    // A window already in the UI manager keeps its handlers and icons, so the else branch just
    // fetches the pointers again; running the setup twice would add a second icon to the cells.
    if (!m_pMainUI) {
        m_pMainUI = ui->loadUIOrNull(kFile, true, 0);
        if (!m_pMainUI) return;
        m_pMainUI->setVisible(false);
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_pMainUI, 2, true);
        for (int i = 0; i < 2; ++i) {
            UI* cell = m_pMainUI->findUI(SafeFormat("GridBase%d", i + 1));
            m_pGrid[i] = cell;
            if (!cell) continue;
            cell->setTag(i);
            // The cell's tooltip shows the item id kept in its user data (0 until filled).
            cell->setEvent(TEventType_TouchBegan, &OnClickItem, nullptr);
            UIData d;
            d.name = "item";
            // The icon is 13 smaller than its cell each way and centred: a cell 64 wide gives 51,
            // placed at 6.5.
            d.width = cell->getWidth() - 13;
            d.height = cell->getHeight() - 13;
            d.image = "Null.png";
            d.align = 4;
            UI* icon = d.createUI();
            icon->setPosition((cell->getWidth() - d.width) / 2.f, (cell->getHeight() - d.height) / 2.f);
            // Touches have to reach the cell below, which holds the tooltip handler.
            icon->setIgnoreTouch(true);
            cell->addChild(icon);
        }
        panelroot::bindEvent(m_pMainUI, "button31", TEventType_TouchBegan,
                             &COnlineAwardUI::OnBtnSendAwardRequest, nullptr);
        panelroot::bindEvent(m_pMainUI, "CloseButton1", TEventType_TouchBegan,
                             &COnlineAwardUI::OnBtnCloseOnlineUI, nullptr);
        if ((m_pTimeText = m_pMainUI->findUI("null1"))) m_pTimeText->setText("");
    } else {
        for (int i = 0; i < 2; ++i) m_pGrid[i] = m_pMainUI->findUI(SafeFormat("GridBase%d", i + 1));
        m_pTimeText = m_pMainUI->findUI("null1");
    }
    m_initialised = true;
}

void COnlineAwardUI::uninit() {
    m_bIsBegineCaculateTime = false;
    m_bOnlineUIIsOpen = false;
    m_initialised = false;
    m_pAwardData = nullptr;
    m_fRemainTime = 0.f;
    // The tree goes with the in-game state's layouts; nothing may keep pointing into it.
    m_pMainUI = m_pTimeText = nullptr;
    m_pGrid[0] = m_pGrid[1] = nullptr;
    m_bTimeToAward = false;
    // Cleared directly, so the menu's entry is not touched here as it would be through setHint.
    m_bHint = false;
}

void COnlineAwardUI::setHint(bool on) {
    m_bHint = on;
    // The gameplay menu's entry 12 lights with it (a menu built later reads hintOn()).
    if (mainPlayGuild* menu = mainPlayGuild::existing()) menu->setShowAnim(12, on);
}

void COnlineAwardUI::IsShowMainUI(bool show) {
    if (!m_pMainUI) return;
    if (show) {
        CMainUIOpenCloseHandle::instance()->OpenUI(m_pMainUI);
        m_bOnlineUIIsOpen = true;
    } else {
        CMainUIOpenCloseHandle::instance()->CloseUI(m_pMainUI);
        m_bOnlineUIIsOpen = false;
    }
}

void COnlineAwardUI::SetAwardTypeData(int awardTag, int onlineTime) {
    const OnlineAwardInfo* row = COnlineAwardCfg::instance()->getOnlineAwardInfoByTag(awardTag);
    if (!row) return;
    m_pAwardData = row;
    // The row's time is in milliseconds, the online time in seconds: 600000 with 450 already spent
    // leaves 150.
    m_fRemainTime = static_cast<float>(row->time) / 1000.f - static_cast<float>(onlineTime);
    // The floor at 0 matters because update skips a negative remainder: from 0 it still runs one
    // step, which sets m_bTimeToAward.
    if (m_fRemainTime < 0.f) m_fRemainTime = 0.f;
}

void COnlineAwardUI::UpDateAwardItem() {
    if (!m_pAwardData) return;
    const int ids[2] = {m_pAwardData->item1, m_pAwardData->item2};
    const int counts[2] = {m_pAwardData->item1num, m_pAwardData->itemnum};
    for (int i = 0; i < 2; ++i) {
        UI* cell = m_pGrid[i];
        if (!cell || ids[i] == 0) continue;
        UI* icon = cell->findUI("item");
        if (!icon) continue;
        const ItemData* item = ItemCfg::instance()->findItemDataByID(ids[i]);
        if (!item) break;
        icon->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", item->iconFile), false);
        icon->setVisible(true);
        SetQualityAnim(cell, nullptr, item, 1, 1.f, 1.f);
        cell->setUserData(panelroot::intData(ids[i]));
        cell->setText(SafeFormat("%d", counts[i]), 24, 68);
    }
    if (UI* b = claimButton(m_pMainUI)) b->setVisible(m_fRemainTime <= 0.f);
}

void COnlineAwardUI::update(float dt) {
    if (!m_bIsBegineCaculateTime) return;
    // The step that crosses zero is the last one: 0.01 less 0.03 gives -0.02, m_bTimeToAward is
    // set, and later calls leave the remainder and the text alone until a new row is loaded.
    if (m_pAwardData && m_fRemainTime >= 0.f) {
        m_fRemainTime -= dt;
        if (m_pTimeText) m_pTimeText->setText(IntToTime(m_fRemainTime));
        if (m_fRemainTime <= 0.f) m_bTimeToAward = true;
    }
    UI* claim = claimButton(m_pMainUI);
    if (m_bOnlineUIIsOpen && m_fRemainTime <= 0.f && m_bTimeToAward && claim) claim->setVisible(true);
    if (m_bOnlineUIIsOpen && !m_bTimeToAward && claim) claim->setVisible(false);
    // The menu is told when the hint has to change, not on each frame.
    if (m_bTimeToAward && m_fRemainTime <= 0.f) {
        if (!m_bHint) setHint(true);
    } else if (!m_bTimeToAward && m_bHint) {
        setHint(false);
    }
}

// Drops the fraction and pads to two digits: 125.7 gives 02:05. Minutes are not split into hours,
// so 6000 reads 100:00.
std::string COnlineAwardUI::IntToTime(float t) {
    const int s = static_cast<int>(t);
    const int minutes = s / 60;
    const int seconds = s - 60 * minutes;
    std::string text = SafeFormat(minutes <= 9 ? "0%d:" : "%d:", minutes);
    text += SafeFormat(seconds <= 9 ? "0%d" : "%d", seconds);
    return "<C=0,255,0>" + text + "</C>";
}

void COnlineAwardUI::OnBtnSendAwardRequest(UI*, void*) {
    pk::U2GS_AccOnlinePrice().Send();
    instance()->settimeToAwardTag(true);
}

void COnlineAwardUI::OnBtnCloseOnlineUI(UI*, void*) {
    instance()->IsShowMainUI(false);
}

void pk::OnGS2U_OnlineCountBegin(pk::GS2U_OnlineCountBegin* msg) {
    if (!msg) return;
    COnlineAwardUI* ui = COnlineAwardUI::instance();
    // An inactive count closes the window and puts the hint out without loading a row.
    if (msg->active == 0) {
        ui->IsShowMainUI(false);
        ui->setHint(false);
        return;
    }
    ui->setAwardType(msg->awardType);
    // The row and the remaining time must be in place before UpDateAwardItem, which draws the
    // cells and the claim button from them.
    ui->SetAwardTypeData(msg->awardType, msg->elapsedSeconds);
    ui->setIsBegineCaculateTime(true);
    ui->UpDateAwardItem();
}

void pk::OnGS2U_AccOnlinePrice(pk::GS2U_AccOnlinePrice* msg) {
    if (!msg) return;
    COnlineAwardUI* ui = COnlineAwardUI::instance();
    int text = 0;
    // A paid claim clears the tag without a tip; the four refusals show their text and set it
    // again, and an unknown result changes nothing.
    switch (msg->result) {
        case 1:
            ui->settimeToAwardTag(false);
            return;
        case -1:
            text = 537;
            break;
        case -2:
            text = 1197;
            break;
        case -3:
            text = 686;
            break;
        case -4:
            text = 688;
            break;
        default:
            return;
    }
    MessageTips::instance()->showMessageTips(CText::GetText(text));
    ui->settimeToAwardTag(true);
    ui->setOnlineUIIsOpenTag(false);
}
