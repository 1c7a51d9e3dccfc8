// The coolie window's rows: the slide, the fight precondition, the shared filling and the rows
// that catch, rescue, ask for help, point to the ladder or stand for an empty place.
#include "gameui/SlaveSystem/SlaveSystemRows.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Map.h"
#include "gameui/ChampionUI/ChampionMainUI.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "protocol/toplist.h"

// Each row loads its layout into the list area, binds its button, fills in the player it stands
// for and lets CUIMoveAnim slide the panel in or out frame by frame. A click on a player row comes
// back through a static handler, which finds the row in its data pointer, runs the checks and
// sends U2GS_HeroActive with that player's id. Catching somebody who is already held asks through
// a message box first. The two target globals record the player aimed at, so the box can act after
// its row is gone.
int64_t gSlaveSystemTargetID = 0;
std::string gSlaveTargetName;

int gSlaveSystemHuDongListWidth = 435;
int gSlaveSystemHuDongListHeight = 140;
int gSlaveSystemHuDongHeightSpaceY = 15;
int gSlaveSystemPageMaxCount = 3;

namespace {

constexpr auto tip = &showTextTip;

Map* currentMap() {
    ActorManager* actors = ActorManager::current();
    return actors ? actors->getMap() : nullptr;
}

// The map's settings forbid catching here ("prohibit" 0).
bool catchForbiddenHere(Map* map) {
    // A map without settings data of its own is looked up by id. No map, or no row in either
    // place, counts as not forbidden.
    const MapSettingData* row = map ? map->getMapSettingData() : nullptr;
    if (!row && map) row = MapSettingCfg::instance()->getMapSettingCfgData(map->getMapID());
    return row && row->prohibit == 0;
}

using panelroot::child;

// A layout without the named button is skipped. The data pointer reaches fn as it stands, so a row
// passed here must live as long as its button can be touched.
void bindButton(UI* root, const char* name, int tag, TEventType when, UIEventFun fn, void* data) {
    UI* button = child(root, name);
    if (!button) return;
    button->setTag(tag);
    button->setEvent(when, fn, data);
}

// Actions that the rows' Send methods hold back until isCondition() agrees.
bool fightAction(int action) {
    return action == SlaveSystemInfo_Catch || action == SlaveSystemInfo_Rescue ||
           action == SlaveSystemInfo_AskHelp || action == SlaveSystemInfo_Revolt;
}

void sendHeroActive(long long target, int action) {
    pk::U2GS_HeroActive ask;
    ask.targetId = target;
    ask.action = static_cast<int8_t>(action);
    ask.Send();
}

}  // namespace

// ---- the base row ----

void CUIMoveAnim::update(float dt) {
    // Time counts from the last ChangeState(), which zeroes it, so the wait applies again to each
    // new state. With a wait of 0.5 and frames of 0.25 the slide starts on the third frame, since
    // an equal time still waits.
    m_fTime += dt;
    if (m_fTime <= m_fWaitTime) return;
    if (m_eState == SlaveSystemAnimState_RunIn)
        RunInScreen();
    else if (m_eState == SlaveSystemAnimState_RunOut)
        RunOutScreen();
}

// Moves the panel right by kStep a call, whatever dt was, until its real x reaches the list
// area's. The last step is not trimmed: a panel starting 100 to the left moves three times and
// rests 20 past the edge.
void CUIMoveAnim::RunInScreen() {
    if (!m_pMainUI) {
        ChangeState(SlaveSystemAnimState_Removed);
        return;
    }
    UI* parent = dynamic_cast<UI*>(m_pMainUI->getParent());
    // A panel that has no UI parent yet keeps its state and is tried again on the next frame.
    if (!parent) return;
    if (m_pMainUI->getRealPos().x < parent->getRealPos().x)
        m_pMainUI->setPositionX(m_pMainUI->getPositionX() + kStep, false);
    else
        ChangeState(SlaveSystemAnimState_Shown);
}

// The list width is the distance to cover: at 435, a panel level with the list area takes eleven
// steps, to 440, and the next call removes it. A panel without a parent is left in its state.
void CUIMoveAnim::RunOutScreen() {
    if (!m_pMainUI) {
        ChangeState(SlaveSystemAnimState_Removed);
        return;
    }
    UI* parent = dynamic_cast<UI*>(m_pMainUI->getParent());
    if (parent && m_pMainUI->getRealPos().x < parent->getRealPos().x + gSlaveSystemHuDongListWidth)
        m_pMainUI->setPositionX(m_pMainUI->getPositionX() + kStep, false);
    else if (m_pMainUI->getParent())
        ChangeState(SlaveSystemAnimState_Removed);
}

// Virtual, so the slides above also reach the overrides of rows that keep widget pointers of their
// own. Removed clears m_bIsInit as well, which stops the updates that test it.
void CUIMoveAnim::ChangeState(SlaveSystemAnimState state) {
    m_fTime = 0;
    m_eState = state;
    if (state != SlaveSystemAnimState_Removed) return;
    m_bIsInit = false;
    if (m_pMainUI && m_pMainUI->getParent()) m_pMainUI->removeFromParentAndCleanup(true);
    // The list area released the panel: nothing of it is touched again.
    m_pMainUI = nullptr;
}

// The first failed check shows its tip and ends the test, so a dead hero hears of that before the
// map. Without a hero or a convoy system it refuses with no tip.
bool CUIMoveAnim::isCondition() {
    CHero* hero = currentHero();
    if (!hero) return false;
    if (hero->isDead()) {
        tip(2458);
        return false;
    }
    Map* map = currentMap();
    const int id = map ? map->getMapID() : 0;
    const int type = map ? map->getMapType() : 0;
    // Without a map the type is 0, which is refused here too. Of the maps of type 1, 500 and 511
    // pass, while 501 and 510 do not.
    if (type != 1 || id == 600 || (id >= 501 && id <= 510) || id == 39) {
        tip(2472);
        return false;
    }
    ConvoySystem* convoy = ConvoySystem::Instance();
    if (!convoy) return false;
    if (convoy->getConvoyFlag()) {
        tip(2458);
        return false;
    }
    if (catchForbiddenHere(map)) {
        tip(559);
        return false;
    }
    return true;
}

UI* CUIMoveAnim::loadPanel(const char* file, UI* list) {
    m_pMainUI = list ? list->loadChild(file) : nullptr;
    return m_pMainUI;
}

// m_strName keeps the raw name for later use. The label gets an escaped copy, because labels read
// colour marks in their text and a name holding such marks would be drawn as formatting.
void CUIMoveAnim::fillPlayer(const pk::SlaveSystemCharacterData& record) {
    m_llTargetId = record.playerId;
    m_strName = record.name;
    panelroot::setText(m_pMainUI, "name", StringUtil::escapeRichText(record.name));
    panelroot::setText(m_pMainUI, "level", SafeFormat("%d", static_cast<int>(record.level)));
    UI* frame = child(m_pMainUI, "GridBase1");
    if (!frame) return;
    // Camp and sex select the picture: camp 1 with sex 0 gives 1 * 2 + 0 + 1, so ph3.png.
    const std::string path = SafeFormat("Icon/PlayerIcon/ph%d.png", record.camp * 2 + record.sex + 1);
    UI* head = frame->setSubImage(1, "name");
    if (!head) return;
    head->setImageByFullPath(path, true);
    head->setPosition((frame->getWidth() - head->getWidth()) / 2,
                      (frame->getHeight() - head->getHeight()) / 2);
}

// Drops the pointer without removing the panel, which the list area owns. The name and the
// animation state stay as they were.
void CUIMoveAnim::forget() {
    m_pMainUI = nullptr;
    m_llTargetId = 0;
    m_fTime = 0;
    m_fWaitTime = 0;
    m_bIsInit = false;
}

namespace {

void showStatus(UI* root, const char* name, int status) {
    UI* w = child(root, name);
    // A status without an icon leaves the layout's own picture in place.
    const char* icon = slaveStatusIcon(status);
    if (w && icon) w->setImageByFullPath(icon, false);
}

}  // namespace

// ---- catch ----

void CCatchSlaveUI::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    if (!loadPanel("kg_zhuabu2.ui", list)) return;
    showStatus(m_pMainUI, "null3", record.standing);
    bindButton(m_pMainUI, "zhuabu", SlaveSystemInfo_Catch, TEventType_TouchBegan, &CCatchSlaveUIBtn, this);
    fillPlayer(record);
    panelroot::setText(m_pMainUI, "guid", StringUtil::escapeRichText(record.guildName));
    m_cStatus = record.standing;
    // Set last, so a row whose layout did not load stays inert: its update() then does nothing.
    m_bIsInit = true;
}

void CCatchSlaveUI::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}

void CCatchSlaveUI::CCatchSlaveUIBtn(UI* button, void* row) {
    if (button && row)
        static_cast<CCatchSlaveUI*>(row)->SendToCatchTarget(static_cast<SlaveSystemInfo>(button->getTag()));
}

void CCatchSlaveUI::SendToCatchTarget(SlaveSystemInfo action) {
    // Recorded before the check, so the globals name this player even when isCondition() refuses.
    gSlaveSystemTargetID = m_llTargetId;
    gSlaveTargetName = m_strName;
    if (fightAction(action) && !isCondition()) return;
    if (action == SlaveSystemInfo_Catch && isHeldAsCoolie(m_cStatus)) {
        // The box keeps the action only; the target is the global stored above.
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2462), MessageBoxUI::kYesNo,
                                   &gCatchTarget, reinterpret_cast<void*>(static_cast<intptr_t>(action)),
                                   nullptr, 34);
        return;
    }
    sendHeroActive(m_llTargetId, action);
}

// Touches no row, as a list refresh may have dropped it while the box was open. The action is read
// back from the pointer value it was packed into.
void gCatchTarget(enMSG answer, void* action, void*) {
    if (answer != enMSG_Yes) return;
    sendHeroActive(gSlaveSystemTargetID, static_cast<int>(reinterpret_cast<intptr_t>(action)));
}

// ---- rescue ----

void CSaveGuildPlayer::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    if (!loadPanel("kg_jiejiu.ui", list)) return;
    showStatus(m_pMainUI, "null3", record.standing);
    bindButton(m_pMainUI, "jiejiu", SlaveSystemInfo_Rescue, TEventType_TouchBegan, &CHelpGuildPlayerBtnFun,
               this);
    fillPlayer(record);
    m_cKind = record.standing;
    m_bIsInit = true;
}

void CSaveGuildPlayer::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}

void CSaveGuildPlayer::CHelpGuildPlayerBtnFun(UI* button, void* row) {
    if (button && row)
        static_cast<CSaveGuildPlayer*>(row)->SendToHelpOther(static_cast<SlaveSystemInfo>(button->getTag()));
}

void CSaveGuildPlayer::SendToHelpOther(SlaveSystemInfo action) {
    gSlaveSystemTargetID = m_llTargetId;
    gSlaveTargetName = m_strName;
    if (fightAction(action) && !isCondition()) return;
    sendHeroActive(m_llTargetId, action);
}

// ---- ask for help ----

void CCHelpSlave::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    if (!loadPanel("kg_qiujiu.ui", list)) return;
    bindButton(m_pMainUI, "qiujiu", SlaveSystemInfo_AskHelp, TEventType_TouchBegan, &CCSaveSlaveBtnFun, this);
    fillPlayer(record);
    // In this layout null3 is a text label for the row number, not the status picture it is in the
    // catch and rescue rows.
    panelroot::setText(m_pMainUI, "null3", SafeFormat("%d", static_cast<int>(record.rowNumber)));
    m_cKind = record.standing;
    m_bIsInit = true;
}

void CCHelpSlave::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}

void CCHelpSlave::CCSaveSlaveBtnFun(UI* button, void* row) {
    if (button && row)
        static_cast<CCHelpSlave*>(row)->SendToHelpMe(static_cast<SlaveSystemInfo>(button->getTag()));
}

void CCHelpSlave::SendToHelpMe(SlaveSystemInfo action) {
    // The check comes first here, so a refused request leaves the earlier target in the globals.
    if (fightAction(action) && !isCondition()) return;
    gSlaveSystemTargetID = m_llTargetId;
    gSlaveTargetName = m_strName;
    sendHeroActive(m_llTargetId, action);
}

// ---- placeholders ----

void CCatchEmty::Init(pk::SlaveSystemCharacterData&, UI* list) {
    if (!loadPanel("kg_zhuabu.ui", list)) return;
    // The window's own handler takes this click and gets no row, as an empty place has no player.
    bindButton(m_pMainUI, "zhuabu", SlaveSystemInfo_Catch, TEventType_TouchBegan,
               &CSlaveSystemMainUI::SlaveSystemMainBtnFun, nullptr);
    m_bIsInit = true;
}

void CCatchEmty::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}

void CShowRankUI::Init(pk::SlaveSystemCharacterData&, UI* list) {
    if (!loadPanel("kg_zhuabu4.ui", list)) return;
    if (UI* button = child(m_pMainUI, "nuuse1"))
        button->setEvent(TEventType_TouchBegan, &ShowRankBtnFun, nullptr);
    m_bIsInit = true;
}

void CShowRankUI::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}

void CShowRankUI::ShowRankBtnFun(UI*, void*) {
    CChampionMainUI* hub = CChampionMainUI::instance();
    hub->ShowMainUI();
    hub->SwithPage(2);
}

void CNoHaveDuoPuZhiDiList::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    // playerId selects a layout in this row and names no player. m_layout is set before loading,
    // so layout() tells the file even when the load fails.
    m_layout = record.playerId == 0   ? "kg_zhuabu3.ui"
               : record.playerId == 1 ? "kg_jiejiu1.ui"
                                      : "kg_qiujiu2.ui";
    if (!loadPanel(m_layout.c_str(), list)) return;
    m_bIsInit = true;
}

void CNoHaveDuoPuZhiDiList::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}

void CZhuaBuZhouWeiPlayer::Init(pk::SlaveSystemCharacterData& record, UI* list) {
    if (!loadPanel("kg_zhuabu5.ui", list)) return;
    // The tag is 0 because this row's handler sends Catch itself and does not read the button.
    bindButton(m_pMainUI, "zhuabu", 0, TEventType_TouchBegan, &CCZhuaBuZhouWeiPlayerBtn, this);
    fillPlayer(record);
    if (record.guildName.empty()) {
        panelroot::setShown(m_pMainUI, "null1", false);
    } else {
        panelroot::setText(m_pMainUI, "guid", StringUtil::escapeRichText(record.guildName));
    }
    m_bIsInit = true;
}

void CZhuaBuZhouWeiPlayer::update(float dt) {
    CUIMoveAnim::update(dt);
}

void CZhuaBuZhouWeiPlayer::CCZhuaBuZhouWeiPlayerBtn(UI*, void* row) {
    if (!row) return;
    auto* self = static_cast<CZhuaBuZhouWeiPlayer*>(row);
    if (catchForbiddenHere(currentMap())) {
        tip(559);
        return;
    }
    gSlaveSystemTargetID = self->m_llTargetId;
    sendHeroActive(self->m_llTargetId, SlaveSystemInfo_Catch);
}

void CZhouWeiMeiYouPlayer::Init(pk::SlaveSystemCharacterData&, UI* list) {
    if (!loadPanel("kg_zhuabu6.ui", list)) return;
    m_bIsInit = true;
}

void CZhouWeiMeiYouPlayer::update(float dt) {
    if (m_bIsInit) CUIMoveAnim::update(dt);
}
