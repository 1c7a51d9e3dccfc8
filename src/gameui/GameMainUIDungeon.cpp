// The dungeon buttons of the map corner, the short buttons dungeons hide, the leave box and
// the monster HP bar.
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/MonsterCfg.h"
#include "common/ZXTCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Map/Map.h"
#include "gameui/GameMainUI.h"
#include "gameui/ZhuXianTaUI/ZhuXianTaUI.h"
#include "protocol/player.h"

namespace {

constexpr const char* kMapCorner = "Main_Map.ui";
// The short buttons that dungeons hide: first recharge, shop and month card.
constexpr int kDungeonHiddenShortButtons[] = {2, 7, 6};
// On this map showMonsterHp returns before it looks at any widget, so neither a show nor a hide
// message changes the bar there.
constexpr int kNoMonsterBarMap = 171;
constexpr int kTextTitle = 36;
constexpr int kTextLeave = 585;
constexpr int kTextLeaveGuild = 2469;
constexpr int kBodyAlign = 34;

// Looks the widget up by name on each call and keeps no pointer, so nothing here can outlive a
// reload of the layout. Callers test the result, since a lookup can come back empty.
UI* cornerWidget(const char* name) {
    UI* corner = UIManager::Instance()->findUI(kMapCorner);
    return panelroot::child(corner, name);
}

// Only asks: nothing is sent until the box calls OnLeaveCopyMapAsk. The dungeon and guild buttons
// share that callback and differ just in the body text.
void askLeave(int body) {
    MessageBoxUI::UIMessageBox(CText::GetText(kTextTitle), CText::GetText(body), MessageBoxUI::kYesNo,
                               &OnLeaveCopyMapAsk, nullptr, nullptr, kBodyAlign);
}

}  // namespace

void CGameMainUI::ShowLeaveCopyUI(bool show) {
    if (UI* b = cornerWidget("QuiButton21")) b->setVisible(show);
}

void CGameMainUI::ShowMainZXTButton(bool show) {
    if (UI* b = cornerWidget("zhuxiantabutton1")) b->setVisible(show);
}

// In a copy map exactly one of the two buttons is wanted: the tower button on tower maps, the
// leave button elsewhere.
void CGameMainUI::ShowCopyButtonsByMapType(int mapId, int mapType) {
    if (mapType == MAP_TYPE_COPY) {
        const bool tower = ZXTCfg::instance()->isZXTCopyMap(mapId);
        ShowLeaveCopyUI(!tower);
        ShowMainZXTButton(tower);
    } else if (mapType == MAP_TYPE_INSTANCE_OTHER) {
        // Only the tower button is set for this type; the leave button keeps the visibility it had
        // before the call.
        ShowMainZXTButton(false);
    } else {
        ShowLeaveCopyUI(false);
        ShowMainZXTButton(false);
    }
}

// Works from the same table as ShowButtonInCopyMap, so a type added there is both hidden on entry
// and asked to show again on leaving.
void CGameMainUI::HideButtonInCopyMap() {
    for (int type : kDungeonHiddenShortButtons) showMainShortBtn(type, false);
    if (UI* b = cornerWidget("hd2")) b->setVisible(false);
}

void CGameMainUI::ShowButtonInCopyMap() {
    // The short buttons apply their own rules when asked to show.
    for (int type : kDungeonHiddenShortButtons) showMainShortBtn(type, true);
    if (UI* b = cornerWidget("hd2")) b->setVisible(true);
}

void CGameMainUI::onEnterCopyMap() {
    funHideStateUp();
    if (!IsGongnengDown()) onDissapperGongNengBtn(nullptr, nullptr);
    HideButtonInCopyMap();
}

void CGameMainUI::onLeaveCopyMap() {
    funShowStateUp();
    ShowButtonInCopyMap();
}

// Takes its values from the GS2U_ShowMonsterHp handler below. A show of 0 hides the three widgets
// and ignores the other arguments.
void CGameMainUI::showMonsterHp(int show, int monsterId, int hp) {
    if (world::mapId() == kNoMonsterBarMap) return;
    UI* name = cornerWidget("MonsterName");
    UI* bar = cornerWidget("MonsterHp");
    UI* frame = cornerWidget("MonsterHpSolt");
    // All three widgets or none, so a bar never appears without its name or frame.
    if (!name || !bar || !frame) return;
    if (show == 0) {
        name->setVisible(false);
        bar->setVisible(false);
        frame->setVisible(false);
        return;
    }
    const MonsterData* row = MonsterCfg::instance()->getMonsterCfgData(monsterId);
    // An id missing from the table leaves the widgets as they were, neither hidden nor refilled.
    if (!row) return;
    // A row without a life gives an empty bar rather than a division by zero.
    const float ratio = hp > 0 && row->max_life > 0 ? static_cast<float>(hp) / row->max_life : 0.f;
    name->setText(row->name);
    // The bar is cut from its left edge: 250 hp of a max_life of 1000 gives 0.25, so a bar 200
    // wide shows 50.
    bar->SetClip(eng::Rect(0.f, 0.f, ratio * bar->getWidth(), static_cast<float>(bar->getHeight())));
    name->setVisible(true);
    bar->setVisible(true);
    frame->setVisible(true);
}

void OnLeaveCopyBtnUP(UI*, void*) {
    askLeave(kTextLeave);
}

void OnLeaveGuildBtn(UI*, void*) {
    askLeave(kTextLeaveGuild);
}

void OnLeaveCopyMapAsk(enMSG answer, void*, void*) {
    // Anything but Yes ends here and the player stays in the dungeon.
    if (answer != enMSG_Yes) return;
    pk::U2GS_LeaveCopyMap leave{};
    leave.reserved = 0;
    leave.Send();
}

void OnMainZhuXianTaBtnUP(UI*, void*) {
    // The tower panel asks for its data; its reply opens it.
    CZhuXianTaUI::instance()->sendRequestMessage();
}

void pk::OnGS2U_ShowMonsterHp(pk::GS2U_ShowMonsterHp* msg) {
    if (msg) gMainUI.showMonsterHp(msg->show, msg->monsterId, msg->hp);
}
