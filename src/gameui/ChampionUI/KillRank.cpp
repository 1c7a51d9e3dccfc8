// The kill ranking panel: its rows from the server's list, the hero's count and leaving the
// battle map.
#include "gameui/ChampionUI/KillRank.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/ChampionUI/ContestParts.h"
#include "gameui/Item/ItemCell.h"
#include "protocol/guild.h"

namespace {
// Compared with the map row's type in MsgExitMap to choose which leave request goes out.
constexpr int kWarMapType = 6;
}

CKillRankItem::CKillRankItem() {
    init();
}

// Cuts the row down to the height of its title strip. updataKillRank spaces the rows by this
// height, so it has to be set before the row is placed.
void CKillRankItem::init() {
    m_widget = getUI("KillRanking_List.ui");
    if (!m_widget) return;
    if (UI* title = m_widget->findUI("pannel_title1"))
        m_widget->setSize(m_widget->getWidth(), title->getHeight());
}

// The index counts from 0 and the rank shown counts from 1, so the first record reads 1.
void CKillRankItem::setData(int index, const pk::kungFuMasterKillInfo* record) {
    if (!record || !m_widget) return;
    contest::setText(m_widget, "PlayerRank", SafeFormat("%d", index + 1));
    contest::setName(m_widget, "PlayerName", record->playerName);
    contest::setName(m_widget, "PlayerGuild", record->guildName);
    contest::setText(m_widget, "killPlayer", SafeFormat("%d", record->killCount));
}

void CKillRank::init() {
    m_root = UIManager::Instance()->loadUI("KillRanking.ui", true, 0);
    if (m_root) {
        contest::bindTouch(m_root, "CloseButton1", onCloseKillRank, nullptr);
        contest::bindTouch(m_root, "button31", onExitMap, nullptr);
        contest::setText(m_root, "Killnumer", "0");
        m_list = m_root->findUI("null13");
        if (auto* scroll = dynamic_cast<UIScrollView*>(m_list))
            scroll->SetScrollType(ScrollViewType_Vertical);
        m_root->setVisible(false);
    }
    m_initialised = true;
}

// Showing sends the request, with `kind` as its scope, and sets the hero's count back to 0. The
// rows of the previous list stay up until updataKillRank gets the answer. Hiding sends nothing.
void CKillRank::Show(bool show, int kind) {
    if (show) {
        pk::U2GS_KungFuMasterKillInfo ask;
        ask.scope = kind;
        ask.Send();
        contest::setText(m_root, "Killnumer", "0");
    }
    if (m_root) m_root->setVisible(show);
}

bool CKillRank::isShow() {
    UI* root = object().m_root;
    return root && root->isVisible();
}

// The rows are the panel's own; the last list is freed with it.
CKillRank::~CKillRank() {
    clearRows();
}

// Frees the row objects but not their widgets, since CKillRankItem has no destructor that touches
// them. The widgets leave the panel when the list's children are removed.
void CKillRank::clearRows() {
    for (CKillRankItem* row : m_rows) delete row;
    m_rows.clear();
}

// Replaces the whole list with the message's records, in the order the server sent them; nothing
// is sorted here.
void CKillRank::updataKillRank(const pk::GS2U_KungFuMasterKillInfoResult* msg) {
    if (!msg) return;
    clearRows();
    if (m_list) {
        m_list->removeAllChildrenWithCleanup(true);
        if (auto* scroll = dynamic_cast<UIScrollView*>(m_list)) scroll->resetStartPos();
    }
    CHero* hero = currentHero();
    for (size_t i = 0; i < msg->killList.size(); ++i) {
        const pk::kungFuMasterKillInfo& rec = msg->killList[i];
        auto* row = new CKillRankItem();
        row->setData(static_cast<int>(i), &rec);
        if (UI* w = row->widget(); w && m_list) {
            const int h = w->getHeight();
            // Positions count upwards from the list's bottom edge, so the first row sits at the
            // top and each next one lies a row height plus 2 lower. With a list 300 high and rows
            // of 30, the rows start at 270, 238 and 206.
            w->setPosition(2, m_list->getHeight() - (h + 2) * static_cast<int>(i) - h);
            m_list->addChild(w);
        }
        m_rows.push_back(row);
        // The hero's own count comes from his record in the list. If he is not listed, the label
        // keeps what it showed.
        if (hero && rec.playerId == hero->getActorID())
            contest::setText(m_root, "Killnumer", SafeFormat("%d", rec.killCount));
    }
    Log::GetInstance()->info_out("contest: kill ranking %d", static_cast<int>(msg->killList.size()));
}

void CKillRank::updateKillNum(const pk::GS2U_MyKillNum* msg) {
    if (msg && m_root) contest::setText(m_root, "Killnumer", SafeFormat("%d", msg->killNum));
}

void CKillRank::unInit() {
    clearRows();
    m_root = nullptr;
    m_list = nullptr;
    m_initialised = false;
}

void onCloseKillRank(UI*, void*) {
    CKillRank::instance()->Show(false, -1);
}

// Only asks the question and hides the ranking. Nothing is sent until MsgExitMap receives a yes.
void onExitMap(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2005), MessageBoxUI::kYesNo, MsgExitMap,
                               nullptr, nullptr, 34);
    CKillRank::instance()->Show(false, -1);
}

void MsgExitMap(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    // The current map's type decides the message: type 6 sends the war map request, other types
    // leave as a copy map. A map without a settings row sends nothing.
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(world::mapId());
    if (!row) return;
    if (row->type == kWarMapType) {
        pk::U2GS_RequestLeaveWarMap().Send();
        return;
    }
    pk::U2GS_LeaveCopyMap leave;
    leave.reserved = 0;
    leave.Send();
}
