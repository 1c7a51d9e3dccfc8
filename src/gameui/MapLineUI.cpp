/*
 * Receives the server's messages about map lines and activity variables and turns them into screen
 * changes. A line reply fills the chooser panel with rows, each carrying its line number as tag
 * and its map id as callback data. A tap on a row sends the move request and hides the panel,
 * while the current line changes only when the server reports it. Activity variables are stored
 * first, then passed by index to the features that show them.
 */
#include "gameui/MapLineUI.h"

#include <cstdint>
#include <string>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/ActiVariant.h"
#include "common/CText.h"
#include "common/MapCfg.h"
#include "common/ServerCount.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "gameui/Bath/Bath.h"
#include "gameui/CopyMapUI/CopyMapUI.h"
#include "gameui/CrossServerSystem/CrossServerBattleUI.h"
#include "gameui/EverydayRecharge/EverydayRecharge.h"
#include "gameui/GameMainUI.h"
#include "gameui/Guild/GuildBossUI.h"
#include "gameui/HotActiveTip/HotActiveTip.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/ZORExpedition/ZORExpedition.h"
#include "gameui/ZORShop/ZORShop.h"
#include "protocol/player.h"

namespace {

int g_line = 0;
constexpr int kVerticalScroll = 4;
constexpr int kRowTextAlign = 33;

// Gives 0 while there is no actor manager or no map, so a row built for a real map then never
// counts as the place already stood on.
int currentMapId() {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    return map ? map->getMapID() : 0;
}

void hidePanel() {
    if (UI* panel = UIManager::Instance()->findUI(CMapLineUI::kPanel)) panel->setVisible(false);
}

}  // namespace

int CMapLineUI::currentLine() {
    return g_line;
}

// Stores the line and passes it to the main screen in one step, so the two stay in agreement; a
// new caller should come through here too.
void CMapLineUI::setCurrentLine(int line) {
    g_line = line;
    CGameMainUI::object().onSetMapLineID(line);
}

void CMapLineUI::requestLines() {
    pk::U2GS_RequestMapLineNum request;
    request.Send();
}

void CMapLineUI::showLines(int mapId, int count) {
    // With one line there is nothing to choose. The return comes before the panel is looked up, so
    // a chooser that is already open keeps its rows.
    if (count == 1) return;
    // The bound is tested only for positive counts: 0 or a negative one passes, opens the panel
    // and leaves the list empty, as the loop below then adds no row.
    if (count > 0 && !serverCountFits("map lines", count, kMaxLines)) return;
    UIManager* ui = UIManager::Instance();
    UI* panel = ui->findUI(kPanel);
    if (!panel) panel = ui->loadUI(kPanel, true, 0);
    if (!panel) return;
    panel->setVisible(true);
    auto* list = dynamic_cast<UIScrollView*>(panel->findUI("null1"));
    if (!list) return;
    // The panel is reused between replies, so the old rows must go first or they would stay among
    // the new ones.
    list->removeAllChildrenWithCleanup(true);
    list->resetStartPos();
    list->SetScrollType(kVerticalScroll);
    panelroot::bindTouch(panel, "arrowup11", &onBtnCloseMapLineUI);
    const MapData* data = MapCfg::instance()->getMapCfgData(mapId);
    const std::string mapName = data ? data->name : std::string();
    // The widgets' own heights: a node's content size stays empty until an anchor is set.
    const float listH = static_cast<float>(list->getHeight());
    for (int i = 1; i <= count; ++i) {
        // A free-standing row built by hand, added once it is filled.
        UI* row = ::getUI(kRow);
        UI* title = panelroot::child(row, "title1");
        if (!title) continue;
        // The map id travels inside the pointer value itself, so nothing is allocated or freed;
        // the handler casts it back the same way.
        title->setEvent(TEventType_TouchEnded, &onBtnSelectMapLine,
                        reinterpret_cast<void*>(static_cast<intptr_t>(mapId)));
        title->setTag(i);
        const float h = static_cast<float>(title->getHeight());
        // Rows go downwards in steps of h + 2: with a list 400 high and h = 40, row 1 lies at 400
        // - 84 + 60 - 40 = 336 and row 2 at 294.
        row->setPosition(eng::Point(0, listH - static_cast<float>(i + 1) * (h + 2) + 60 - h));
        title->setText(mapName + SafeFormat(CText::GetText(kLineFormatText).c_str(), i), kRowTextAlign);
        list->addChild(row);
    }
}

void onBtnSelectMapLine(UI* button, void* mapId) {
    if (!button) return;
    const int line = button->getTag();
    const int forMap = static_cast<int>(reinterpret_cast<intptr_t>(mapId));
    // Line numbers repeat from map to map, so the map has to match as well before the tap counts
    // as a move to the same line.
    if (currentMapId() == forMap && line == CMapLineUI::currentLine()) {
        MessageTips::instance()->showMessageTips(CText::GetText(CMapLineUI::kSameLineText));
        return;
    }
    pk::U2GS_EnterMapLineNum enter;
    enter.lineNumber = line;
    enter.Send();
    hidePanel();
}

void onBtnCloseMapLineUI(UI*, void*) {
    hidePanel();
}

void pk::OnGS2U_TellMapLineID(pk::GS2U_TellMapLineID* msg) {
    CMapLineUI::setCurrentLine(msg->mapLineId);
}

void pk::OnGS2U_ReplyMapLineNum(pk::GS2U_ReplyMapLineNum* msg) {
    CMapLineUI::showLines(msg->mapId, msg->lineCount);
}

void pk::OnActVariantData(pk::ActVariantData* msg) {
    // Stored before the routing below, so the branches that return early still leave the new value
    // recorded.
    CActiVariant::instance().setActVariant(msg->index, msg->value);
    // The companion wheel's offers and counters (12 to 14) and the expedition's matched-fight
    // challenges (27) are theirs alone.
    if (msg->index >= 12 && msg->index <= 14) {
        CNewZORZP::instance()->OnActVariantData(msg);
        return;
    }
    if (msg->index == 27) {
        CZORExpedition::object().UpdateCurPage();
        return;
    }
    // The kind tips follow the open activities (15) from level 10 on.
    if (msg->index == 15) {
        CHero* hero = currentHero();
        if (!hero || hero->getLevel() <= 9) return;
        CHotActiveTip::instance()->SetActiveList(msg);
    }
    CBath::object().updateBathCount(msg->index, msg->value);
    // The free sweeps used today (16).
    if (msg->index == 16) CRaidCopyMap::Instace()->setUsedFreeCount(msg->value);
    // Today's recharged amount.
    if (msg->index == 17) CEverydayRecharge::instance()->setAmount(msg->value);
    // Bit 1 of activity variant 19: the guild boss ranking award was taken.
    if (msg->index == 19) CGuildBossRankInfoUI::instance()->SetAwaredBtn((msg->value & 2) != 0);
    // Index 19 has already set the guild boss button above and comes through here as well; 20 has
    // only this branch.
    if (msg->index == 19 || msg->index == 20) {
        CZORShop::instance()->updateShopInfo();
        // The battlefield window's claim buttons read variable 19.
        if (CCrossServerBattleUI* battle = CCrossServerBattleUI::existing()) battle->updateUI();
    }
}
