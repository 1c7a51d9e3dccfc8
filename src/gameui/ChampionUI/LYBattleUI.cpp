// The LuoYang guard battle page, its reward cells and in-map panel, and the battle's messages.
#include "gameui/ChampionUI/LYBattleUI.h"

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ChampionUI/ContestParts.h"
#include "gameui/IconRemindPage.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "protocol/player.h"

namespace {

// Refusal codes of the enter request. The texts run on from 3050 to 3055 but jump to 3112 for -7,
// so they are listed and not computed from the code. Result 0 is handled before the table is
// searched.
constexpr contest::CodeText kEnterTips[] = {{-1, 3050}, {-2, 3051}, {-3, 3052}, {-4, 3053},
                                            {-5, 3054}, {-6, 3055}, {-7, 3112}};

// Carries both directions in one message: operation 1 comes from the join button, 2 from the quit
// button.
void sendGuardMap(int operation) {
    pk::U2GS_RequestEnterAndOutGuardMap ask;
    ask.operation = static_cast<int8_t>(operation);
    ask.Send();
}

}  // namespace

// May run more than once, because setvisible calls it again while the page is missing. Each of the
// three layouts is therefore looked up by name first and loaded and bound only when it is not
// found.
void LYBattleUI::init() {
    ImageCenter::instance()->LoadResource("Origin/wen/Swly.wen");
    if (const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(kGuardMap)) {
        m_rewards[0] = row->DropItem1;
        m_rewards[1] = row->DropItem2;
        m_rewards[2] = row->DropItem3;
        m_rewards[3] = row->DropItem4;
    }
    // Built as far as the hub allows: the page joins it later, when it is first shown.
    m_initialised = true;
    UIManager* ui = UIManager::Instance();
    m_page = ui->findUI("wulindashi_shouwei.ui");
    // The page is loaded as a child of the arena hub, so without a hub it stays null. The in-map
    // panel and the notice do not depend on the hub and are still built below.
    if (!m_page) {
        UI* hub = CChampionMainUI::instance()->GetMainUI();
        m_page = hub ? hub->loadChild("wulindashi_shouwei.ui") : nullptr;
        if (m_page) {
            contest::bindTouch(m_page, "help1", OnBtnOpenNTUI, nullptr);
            m_date = m_page->findUI("null5");
            contest::bindTouch(m_page, "button_31", OnBtnJoinMap, nullptr);
            m_page->setVisible(false);
        }
    }
    // A page or panel found already built keeps working: its labels are looked up once.
    if (m_page && !m_date) m_date = m_page->findUI("null5");
    m_inMap = ui->findUI("wulindashi_shouwei1.ui");
    if (!m_inMap) {
        m_inMap = ui->loadUI("wulindashi_shouwei1.ui", false, 0);
        if (m_inMap) {
            contest::bindTouch(m_inMap, "itembuttonz1", OnBtnQuitMap, nullptr);
            for (int k = 0; k < kMaxStars; ++k)
                m_stars[k] = m_inMap->findUI(SafeFormat("Tittle_star%d", k + 1));
            m_inMap->setVisible(false);
        }
    }
    // Covers a panel that was found by name and not loaded here, for example after uninit cleared
    // the star pointers while the widget lived on.
    if (m_inMap && !m_stars[0])
        for (int k = 0; k < kMaxStars; ++k) m_stars[k] = m_inMap->findUI(SafeFormat("Tittle_star%d", k + 1));
    m_notice = ui->findUI("wulindashi_shouwei2.ui");
    if (m_notice) return;
    m_notice = ui->loadUI("wulindashi_shouwei2.ui", true, 0);
    if (m_notice) {
        contest::bindTouch(m_notice, "CloseButton1", OnBtnCloseNTUI, nullptr);
        m_notice->setVisible(false);
    }
}

// Forgets the widgets without removing them. If they still exist, the next init finds them by
// name. The reward ids are left as they are.
void LYBattleUI::uninit() {
    m_initialised = false;
    m_page = m_inMap = m_notice = m_date = nullptr;
    for (UI*& star : m_stars) star = nullptr;
}

void LYBattleUI::setvisible(bool visible) {
    // Built at world entry the hub may not have existed yet: the page joins it now.
    if (!m_page && visible) init();
    if (!m_page) return;
    if (visible) {
        // Fills the reward cells again on each showing. A reward id without an item row is
        // skipped, and its cell keeps its content.
        for (int k = 0; k < 4; ++k) {
            const ItemData* item = ItemCfg::instance()->findItemDataByID(m_rewards[k]);
            if (!item) continue;
            addEffectToUI(m_page->findUI(SafeFormat("GridBase%d", k + 1)), item->iconFile, item->quality,
                          m_rewards[k]);
        }
    }
    m_page->setVisible(visible);
}

void LYBattleUI::setDateSt(const std::string& text) {
    if (m_date) m_date->setText(text);
}

void LYBattleUI::showInmap(bool show) {
    if (m_inMap) m_inMap->setVisible(show);
}

void LYBattleUI::showNoticeUI(bool show) {
    if (m_notice) m_notice->setVisible(show);
}

// Shows the first `stars` stars and hides the rest: 2 lights stars 1 and 2, 0 or less lights none,
// and more than kMaxStars lights all four. Both counters stop at kCounterCap, so 30 is shown as
// 26.
void LYBattleUI::setInMapData(int stars, int first, int second) {
    if (!m_inMap) return;
    if (stars > kMaxStars) stars = kMaxStars;
    if (first >= kCounterCap) first = kCounterCap;
    if (second >= kCounterCap) second = kCounterCap;
    for (int k = 1; k <= kMaxStars; ++k)
        if (m_stars[k - 1]) m_stars[k - 1]->setVisible(k <= stars);
    // Text 2618 takes two numbers, the counter and its cap, while text 1139 below takes the
    // counter alone. The format texts must keep those arguments.
    if (UI* a = m_inMap->findUI("nul5"))
        a->setText(SafeFormat(CText::GetText(2618).c_str(), first, kCounterCap));
    if (UI* b = m_inMap->findUI("nul6")) b->setText(SafeFormat(CText::GetText(1139).c_str(), second));
}

// Puts an item picture with its quality effect into a cell. The old children go first, so showing
// the page repeatedly does not stack pictures. The new child is as large as the cell and takes its
// touches, with the item id carried in its user data.
void addEffectToUI(UI* cell, const std::string& icon, int quality, int itemId) {
    if (!cell) return;
    cell->removeAllChildrenWithCleanup(true);
    UIData rec;
    rec.type = UIType_Plain;
    rec.name = "item";
    rec.width = cell->getWidth();
    rec.height = cell->getHeight();
    UI* item = rec.createUI();
    if (!item) return;
    item->setUserData(contest::intData(itemId));
    item->setEvent(TEventType_TouchEnded, OnBtnSlelectItem, nullptr);
    cell->addChild(item);
    item->setImageByFullPath(SafeFormat("Icon/ItemIcon/%s", icon), false);
    _drawQualityEffect(item, quality);
}

// Lays a 60 by 60 animation over the item. The effect number is the quality plus 8, so quality 3
// plays effect 11.
void _drawQualityEffect(UI* widget, int quality) {
    if (!widget) return;
    UIData rec;
    rec.type = UIType_Animation;
    rec.name = "qualityIcon";
    rec.width = 60;
    rec.height = 60;
    auto* anim = dynamic_cast<UIAnimation*>(rec.createUI());
    if (!anim) return;
    anim->setPosition(5, 5);
    // The animation lies on top of the item, so it has to let touches through for the item's own
    // handler to get them.
    anim->setIgnoreTouch(true);
    widget->addChild(anim, 0);
    anim->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, quality + 8, 1.f, -1, 0, 1);
    anim->setVisible(true);
}

void OnBtnOpenNTUI(UI*, void*) {
    LYBattleUI::object().showNoticeUI(true);
}

void OnBtnCloseNTUI(UI*, void*) {
    LYBattleUI::object().showNoticeUI(false);
}

void OnBtnJoinMap(UI*, void*) {
    sendGuardMap(1);
}

void OnBtnQuitMap(UI*, void*) {
    sendGuardMap(2);
}

// Uses only the arrival of the message, none of its content, to add the reminder icon.
void pk::OnGS2U_LuoYangGuardOpening(pk::GS2U_LuoYangGuardOpening*) {
    CIconRemindPage::instance()->addIcon(Icon_LuoYangGuard, nullptr);
}

// A progress of -1 means there is no panel to show, so it is hidden and the other fields are not
// read. Otherwise the marks become stars, and progress and count become the two counters.
void pk::OnGS2U_LuoYangGardInfor(pk::GS2U_LuoYangGardInfor* msg) {
    if (!msg) return;
    LYBattleUI* page = &LYBattleUI::object();
    if (msg->progress == -1) {
        page->showInmap(false);
        return;
    }
    page->showInmap(true);
    page->setInMapData(msg->marks, msg->progress, msg->count);
}

void pk::OnGS2U_GuardNextTimeResult(pk::GS2U_GuardNextTimeResult* msg) {
    // The message gives only the start. The end shown is kBattleMinutes later, so a start at 20:00
    // reads as ending at 20:30.
    if (msg) LYBattleUI::object().setDateSt(contest::eventDate(msg->time, LYBattleUI::kBattleMinutes));
}

void pk::OnGS2U_EnterGuardMapResult(pk::GS2U_EnterGuardMapResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("guard battle: enter result %d", msg->result);
    // Success shows no tip and goes straight to closing the arena hub. Other codes give a tip only
    // if they are listed in kEnterTips.
    if (msg->result == 0) {
        OnBtnCloseChampion(nullptr, nullptr);
        return;
    }
    contest::tipOfCode(kEnterTips, 7, msg->result);
}
