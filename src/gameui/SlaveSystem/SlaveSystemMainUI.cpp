// The coolie window: status and counters, feature buttons, the paged list of rows with their
// placeholders, the catch tabs with the nearby scan, the please and pacify panels and the help.
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"

#include <algorithm>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "game/Actor/PlayerEvents.h"
#include "game/Duel/DuelSides.h"
#include "game/Map/Map.h"
#include "gameui/ConvoySystem/ConvoySystem.h"
#include "gameui/Guild/GuildUI.h"
#include "protocol/toplist.h"

namespace {

// Builds the coolie window, asks for its lists and keeps its rows moving. A button's tag becomes a
// request in SendToGetSystemData; list data is then read from CSlaveSystemProtocol by UpdateUI and
// SwichPage, which hand records to UpdateList. That method creates row objects through
// GetUIListUI, and Update slides them in and deletes those marked removed. m_bSlaveList must be
// set before UpdateList, since it decides the row class and whether paging applies. The window
// owns the row objects, while their panels are loaded under m_pList.
constexpr const char* kMainFile = "kg.ui";
constexpr const char* kHelpFile = "kg_bangzhu.ui";
constexpr const char* kPleaseFile = "kg_hudong1.ui";
constexpr const char* kPacifyFile = "kg_hudong2.ui";
constexpr const char* kPleasePack = "Origin/dz.png";
constexpr const char* kPacifyPack = "Origin/kg.png";
// Used for the page size, the page count and the number of placeholder rows, so the three stay in
// step.
constexpr int kPageRows = 3;
constexpr float kRowWait = 0.2f;

// Filled at the end of Init and cleared first in UnInit, so that no life event reaches a window
// being taken apart.
ModelSubscriptions g_listening;  // what the window hears while it is built

// On the fight map only, the duel heads follow their fighters' life.
void onPlayerLife(long long id, float fraction) {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    if (!map || map->getMapID() != CSlaveSystemMainUI::kFightMap) return;
    // Takes the window through existing() and checks it for null, so a life event without a window
    // is dropped.
    if (CSlaveSystemMainUI* window = CSlaveSystemMainUI::existing()) window->onFighterLife(id, fraction);
}

const char* const kCounterNames[6] = {"null6", "null7", "null8", "null9", "fankangnumber", "qiujiununmber"};
// Positions in kCounterNames of the two counters that ShowMainUIBtn shows and hides with their
// buttons.
constexpr int kRevoltCounter = 4, kHelpCounter = 5;
// This list, kButtonTags and the kBtn values share one index: position 4 is "qiujiu", tag 3 and
// kBtnAskHelp. The first five are also in the order in which ShowMainUIBtn reveals them, so a new
// button must be placed with care.
const char* const kButtonNames[9] = {"kugong0",     "jiejiu",      "hudong",      "fankang",    "qiujiu",
                                     "PageButton1", "PageButton2", "PageButton3", "AddButton11"};
// Tags 0 to 7 are cast straight to SlaveSystemInfo and requested as lists, so they must match that
// enum. Tags 9 and 20 have their own branches in SlaveSystemMainBtnFun.
const int kButtonTags[9] = {0, 2, 4, 5, 3, 6, 7, 20, 9};
enum {
    kBtnCoolies,
    kBtnRescue,
    kBtnInteract,
    kBtnRevolt,
    kBtnAskHelp,
    kBtnTab1,
    kBtnTab2,
    kBtnTab3,
    kBtnBuy
};
// The position gives the interaction number sent to the server: "button36" at position 1 sends 2
// from the please panel and 12 from the pacify panel. Reordering the names changes what each
// button asks for.
const char* const kActionButtons[10] = {"button31", "button36", "button32", "button37", "button33",
                                        "button38", "button34", "button39", "button35", "button310"};

constexpr auto tip = &showTextTip;

UIManager* ui() {
    return UIManager::Instance();
}

using panelroot::setShown;

void bind(UI* root, const char* name, int tag, UIEventFun fn) {
    panelroot::bindTagged(root, name, fn, tag, TEventType_TouchBegan);
}

const pk::GS2U_GetHeroData& heroRecord() {
    return CSlaveSystemProtocol::instance()->GetHeroData();
}

}  // namespace

// Gives the main panel while it is still held under its file name. Callers use it before touching
// widgets inside the panel, whose stored pointers are of no use once the panel is gone.
UI* CSlaveSystemMainUI::heldMain() {
    return panelroot::held(m_pMainUI, kMainFile);
}

bool CSlaveSystemMainUI::isShown() const {
    return m_initialised && m_pMainUI && m_pMainUI->isVisible();
}

void CSlaveSystemMainUI::Init() {
    m_bLeaveCountdown = false;
    m_fLeaveTime = 0;
    m_vecHiddenPanels.clear();
    m_pCountdown = nullptr;
    m_pMyHp = nullptr;
    m_pMainUI = ui()->loadUIOrNull(kMainFile, true, 0);
    // Without the main panel the window stays uninitialised: isShown keeps answering false and no
    // life events are subscribed.
    if (!m_pMainUI) return;
    CMainUIOpenCloseHandle* opener = CMainUIOpenCloseHandle::instance();
    m_pMainUI->setMonopolizeTouch(true);
    m_pHelp = ui()->loadUIOrNull(kHelpFile, true, 0);
    if (m_pHelp) {
        m_pHelp->setVisible(false);
        opener->AddHandleUI(m_pHelp, 2, false);
        m_pHelp->setMonopolizeTouch(true);
        bind(m_pHelp, "CloseButton1", 16, &SlaveSystemMainBtnFun);
    }
    bind(m_pMainUI, "help1", 15, &SlaveSystemMainBtnFun);
    m_pMainUI->setVisible(false);
    m_pMainUI->setMonopolizeTouch(true);
    opener->AddHandleUI(m_pMainUI, 2, false);

    m_pList = m_pMainUI->findUI("null2");
    // Clips the list to its own area, so rows that start to the left of it stay out of sight until
    // they slide in.
    if (m_pList) m_pList->SetClip(eng::Rect(0, 0, m_pList->getWidth(), m_pList->getHeight()));
    bind(m_pMainUI, "itembuttonz1", SlaveSystemMainPageBtn_Prev, &SlaveSystemPageBtnFun);
    bind(m_pMainUI, "itembuttonz2", SlaveSystemMainPageBtn_Next, &SlaveSystemPageBtnFun);
    m_pPrev = m_pMainUI->findUI("itembuttonz1");
    m_pNext = m_pMainUI->findUI("itembuttonz2");
    m_pPageNumber = m_pMainUI->findUI("null11");
    m_pStatus = m_pMainUI->findUI("dizhukugong");
    // A widget missing from the layout leaves a null entry, which the update methods skip.
    for (int i = 0; i < 6; ++i) m_pCounters[i] = m_pMainUI->findUI(kCounterNames[i]);
    for (int i = 0; i < 9; ++i) {
        bind(m_pMainUI, kButtonNames[i], kButtonTags[i], &SlaveSystemMainBtnFun);
        m_pButtons[i] = m_pMainUI->findUI(kButtonNames[i]);
    }
    bind(m_pMainUI, "CloseButton1", 10, &SlaveSystemMainBtnFun);
    m_pPageBox = m_pMainUI->findUI("InputBox1");
    // The cast gives null when the widget is missing or is no scroll view; UpdateHistory then does
    // nothing.
    m_pHistory = dynamic_cast<UIScrollView*>(m_pMainUI->findUI("null10"));
    if (m_pHistory) m_pHistory->SetScrollType(4);

    // Both panels are loaded under m_pList, so this has to follow the lookup of the list. If the
    // first fails, the second is not tried and the tip appears; ShowTaoHaoUIandAnFuUI loads them
    // afresh when one is wanted.
    if (!InitTaoHaoUI() || !InitAnFuUI()) tip(2356);

    // These file names must equal kWinFile and kFailFile in the fight code, where showResult uses
    // them to check that the panels are still held.
    for (auto [panel, file] :
         {std::pair<UI**, const char*>{&m_pWin, "kg_shengli.ui"}, {&m_pFail, "kg_shibai.ui"}}) {
        *panel = ui()->loadUIOrNull(file, true, 0);
        if (!*panel) continue;
        if (UI* leave = (*panel)->findUI("button31"))
            leave->setEvent(TEventType_TouchBegan, &SlaveSystemLeaveBtnFun, nullptr);
        (*panel)->setVisible(false);
    }
    m_initialised = true;
    g_listening.add(playerEvents().lifeShown, &onPlayerLife);
}

CSlaveSystemMainUI::~CSlaveSystemMainUI() {
    for (CUIMoveAnim* row : m_vecRows) delete row;
    // With the window gone no coolie fight is marked.
    CoolieFightState::get().clearFighters();
}

// Brings the window back to its state before Init: rows deleted, widget pointers null, page 1 and
// no fighters marked.
void CSlaveSystemMainUI::UnInit() {
    g_listening.clear();
    // With the main panel gone the list area freed the rows' panels: the rows are dropped
    // without touching them.
    const bool listHeld = heldMain() != nullptr;
    // The rows are deleted in both cases, as the window owns the objects even when their panels
    // are already gone.
    for (CUIMoveAnim* row : m_vecRows) {
        if (listHeld) row->ChangeState(SlaveSystemAnimState_Removed);
        row->UnInitialize();
        delete row;
    }
    m_vecRows.clear();
    m_vecHiddenPanels.clear();
    m_initialised = false;
    // The pointers are only dropped here, not freed; the panels belong to the UI tree.
    m_pMainUI = m_pList = m_pHelp = m_pPrev = m_pNext = m_pPageBox = m_pPageNumber = nullptr;
    m_pTaoHao = m_pAnFu = m_pWin = m_pFail = nullptr;
    m_pEnemyHp = m_pMyHp = m_pCountdown = m_pStatus = nullptr;
    for (UI*& w : m_pCounters) w = nullptr;
    for (UI*& w : m_pButtons) w = nullptr;
    m_pHistory = nullptr;
    m_bLeaveCountdown = false;
    m_fLeaveTime = 0;
    CoolieFightState::get().clearFighters();
    m_nPage = 1;
    m_bSlaveList = 0;
    m_boxTarget = 0;
}

// ---- opening ----

void CSlaveSystemMainUI::ShowMainUI(bool show) {
    // Showing only sends the request for the hero's coolies. The overload without a parameter is
    // the one that opens the panel.
    if (show) {
        pk::U2GS_GetSlaveSystemData ask;
        ask.listType = SlaveSystemInfo_MyCoolies;
        ask.Send();
        return;
    }
    if (m_pMainUI) CMainUIOpenCloseHandle::instance()->CloseUI(m_pMainUI);
    // Deletes the rows at once, since Update does not process rows while the window is hidden.
    ClearList();
    ImageCenter::instance()->UnLoadResource(kPleasePack);
    ImageCenter::instance()->UnLoadResource(kPacifyPack);
}

void CSlaveSystemMainUI::ShowMainUI() {
    if (!m_pMainUI) return;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_pMainUI);
    Log::GetInstance()->info_out("coolie: window opened");
    UpdateUI();
}

// Fills the window for its opening: fresh counters, no please or pacify panel, and the list as
// stored.
void CSlaveSystemMainUI::UpdateUI() {
    UpdateHeroData();
    removeActionPanels();
    // Set before UpdateList, which would otherwise build interact rows and skip the placeholders.
    m_bSlaveList = 1;
    const pk::GS2U_GetSlaveData& slaves = CSlaveSystemProtocol::instance()->GetSlaveData();
    // An empty list is turned into a placeholder kind, so that UpdateList has rows to show instead
    // of a blank area.
    if (!slaves.players.empty())
        UpdateList(slaves.listType, slaves.players);
    else
        UpdateList(
            slaves.listType == SlaveSystemInfo_Enemies ? SlaveSystemInfo_NoEnemy : SlaveSystemInfo_NoCoolie,
            {});
    ShowTabPageBtn(false);
    ShowMainUIBtn(true);
    // Comes after UpdateList, which may have switched the page buttons on for this kind.
    ShowPageBtn(false);
}

// Shows the first page of the stored list as the given kind. The page number goes back to 1 first,
// because UpdateList sets the page buttons from it.
void CSlaveSystemMainUI::UpdateUI(SlaveSystemInfo kind) {
    m_nPage = 1;
    CSlaveSystemProtocol* model = CSlaveSystemProtocol::instance();
    // A hero held as a coolie interacts with the master, so the records come from the master data.
    // With m_bSlaveList at 0, UpdateList builds interact rows and SwichPage does nothing.
    if (kind == SlaveSystemInfo_Interact && isHeldAsCoolie(heroRecord().standing)) {
        m_bSlaveList = 0;
        UpdateList(model->GetMasterData().listType, model->GetMasterData().players);
        return;
    }
    m_bSlaveList = 1;
    const pk::GS2U_GetSlaveData& slaves = model->GetSlaveData();
    const auto& all = slaves.players;
    // Of 7 records the first 3 are shown here; SwichPage brings the others.
    if (all.size() > static_cast<size_t>(kPageRows)) {
        UpdateList(kind, {all.begin(), all.begin() + kPageRows});
    } else if (!all.empty()) {
        UpdateList(kind, all);
    } else {
        // The placeholder follows the list type stored with the data, not the kind passed in. For
        // a type not named here the rows on screen stay as they are.
        switch (slaves.listType) {
            case SlaveSystemInfo_Enemies:
                UpdateList(SlaveSystemInfo_NoEnemy, {});
                break;
            case SlaveSystemInfo_Candidates:
                UpdateList(SlaveSystemInfo_RankPlaceholder, {});
                break;
            case SlaveSystemInfo_Rescue:
                UpdateList(SlaveSystemInfo_NoRescue, {});
                break;
            case SlaveSystemInfo_AskHelp:
                UpdateList(SlaveSystemInfo_NoAskHelp, {});
                break;
            case SlaveSystemInfo_Nearby:
                UpdateList(SlaveSystemInfo_NoNearby, {});
                break;
            default:
                break;
        }
    }
}

// The parameter is ignored; the hero's standing alone decides.
void CSlaveSystemMainUI::ShowMainUIBtn(bool) {
    const int status = heroRecord().standing;
    // The number of buttons shown, counted from the start of the button order: with 3, coolies,
    // rescue and interact are visible while revolt and asking for help are hidden. An unknown
    // standing hides all five.
    int shown = 0;
    if (status == SlaveSystemHeroStatus_Free)
        shown = 2;
    else if (status == SlaveSystemHeroStatus_Master)
        shown = 3;
    else if (isHeldAsCoolie(status))
        shown = 5;
    for (int i = kBtnCoolies; i <= kBtnAskHelp; ++i) setShown(m_pButtons[i], i < shown);
    // The revolt and help counts are laid out beside their buttons, not inside them: they go
    // and come with their button.
    setShown(m_pCounters[kRevoltCounter], kBtnRevolt < shown);
    setShown(m_pCounters[kHelpCounter], kBtnAskHelp < shown);
}

void CSlaveSystemMainUI::UpdateHeroData() {
    const pk::GS2U_GetHeroData& hero = heroRecord();
    if (const char* icon = slaveStatusIcon(hero.standing); icon && m_pStatus)
        m_pStatus->setImageByFullPath(icon, false);
    // The 0 in fourth place is a filler: that counter shows two numbers, such as 2/5 for
    // extractions used and their limit.
    const int values[6] = {hero.catchesLeft, hero.interactWaitReset, hero.shownValue, 0,
                           hero.revoltsLeft, hero.helpRequestsLeft};
    for (int i = 0; i < 6; ++i) {
        if (!m_pCounters[i]) continue;
        m_pCounters[i]->setText(i == 3 ? SafeFormat("%d/%d", hero.extractionsUsed, hero.extractionsLimit)
                                       : SafeFormat("%d", values[i]));
    }
}

void CSlaveSystemMainUI::ShowHelpUI(bool show) {
    if (!m_pHelp) return;
    if (show)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_pHelp);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_pHelp);
}

void CSlaveSystemMainUI::ShowTabPageBtn(bool show) {
    for (int i = kBtnTab1; i <= kBtnTab3; ++i) setShown(m_pButtons[i], show);
}

// ---- buttons ----

void CSlaveSystemMainUI::SlaveSystemMainBtnFun(UI* button, void*) {
    if (!button) return;
    CSlaveSystemMainUI* window = instance();
    const int tag = button->getTag();
    if (tag >= 0 && tag <= 7) {
        // Only the candidates and enemies tabs can look pressed, so another list request releases
        // both.
        if (UI* tab = window->m_pButtons[kBtnTab1]) tab->setDown(tag == SlaveSystemInfo_Candidates);
        if (UI* tab = window->m_pButtons[kBtnTab2]) tab->setDown(tag == SlaveSystemInfo_Enemies);
        window->SendToGetSystemData(static_cast<SlaveSystemInfo>(tag));
        return;
    }
    switch (tag) {
        case 9:
            MessageBoxUI::UIMessageBox(CText::GetText(36), SafeFormat(CText::GetText(2447).c_str(), 10),
                                       MessageBoxUI::kYesNo, &gAddCatchTime, nullptr, nullptr, 34);
            break;
        case 10:
            window->ShowMainUI(false);
            break;
        case 15:
            window->ShowHelpUI(true);
            break;
        case 16:
            window->ShowHelpUI(false);
            break;
        case 20:
            window->CatchAllPlayer();
            break;
        default:
            break;
    }
}

// Sends the request only on Yes; another answer changes nothing.
void gAddCatchTime(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) CSlaveSystemMainUI::instance()->SendToAddCatchTime();
}

void CSlaveSystemMainUI::SendToAddCatchTime() {
    pk::GS2U_AddSlaveSystemTimes ask;
    ask.count = 1;
    ask.Send();
}

void gSlaveSystemJionBangPai(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CGuildUI::instance()->show(true);
    CSlaveSystemMainUI::instance()->ShowMainUI(false);
}

// Tells whether the hero may act now. A refusal shows its own tip, except when there is no hero,
// so callers add no message and should ask only in answer to a player's action.
bool CSlaveSystemMainUI::isCondition() {
    CHero* hero = currentHero();
    if (!hero) return false;
    if (hero->isDead()) {
        tip(2458);
        return false;
    }
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    const int id = map ? map->getMapID() : 0;
    // Without a map the id is 0 and the null check refuses. Otherwise the map must be of type 1
    // and not 39, 600 or one from 501 to 510, ends included.
    if (!map || map->getMapType() != 1 || id == 600 || (id >= 501 && id <= 510) || id == 39) {
        tip(2472);
        return false;
    }
    ConvoySystem* convoy = ConvoySystem::Instance();
    if (convoy && convoy->getConvoyFlag()) {
        tip(2458);
        return false;
    }
    return true;
}

// Checks what a kind needs, then asks the server for its list. Revolt is the exception: it is an
// action, not a list, and returns before the list request.
void CSlaveSystemMainUI::SendToGetSystemData(SlaveSystemInfo kind) {
    if (kind == SlaveSystemInfo_Rescue || kind == SlaveSystemInfo_AskHelp) {
        CHero* hero = currentHero();
        if (!hero) return;
        // Rescue and asking for help need a guild. Without one the player is offered the guild
        // window, and nothing is sent.
        if (hero->getGuildID() <= 0) {
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(2402), MessageBoxUI::kYesNo,
                                       &gSlaveSystemJionBangPai, nullptr, nullptr, 34);
            return;
        }
    }
    if (kind == SlaveSystemInfo_Revolt) {
        if (CSlaveSystemProtocol::instance()->GetMasterData().players.empty()) {
            tip(2403);
            return;
        }
        // Cleared before the condition check, so an earlier target is gone even when the revolt is
        // refused. The fight requests read this same global.
        gSlaveSystemTargetID = 0;
        if (!isCondition()) return;
        pk::U2GS_HeroActive ask;
        ask.targetId = 0;
        ask.action = SlaveSystemInfo_Revolt;
        ask.Send();
        ShowTaoHaoUIandAnFuUI(false, SlaveSystemListBtn_Release);
        return;
    }
    ShowTaoHaoUIandAnFuUI(false, SlaveSystemListBtn_Release);
    ShowTabPageBtn(false);
    if (kind == SlaveSystemInfo_Catch || kind == SlaveSystemInfo_Candidates ||
        kind == SlaveSystemInfo_Enemies) {
        ShowTabPageBtn(true);
        // Catch is requested as the candidates list, which is the first tab, so the value sent is
        // never Catch.
        if (kind == SlaveSystemInfo_Catch) kind = SlaveSystemInfo_Candidates;
    }
    pk::U2GS_GetSlaveSystemData ask;
    ask.listType = static_cast<int8_t>(kind);
    ask.Send();
}

// ---- the please and pacify panels ----

bool CSlaveSystemMainUI::InitTaoHaoUI() {
    m_pTaoHao = m_pList ? m_pList->loadChild(kPleaseFile) : nullptr;
    if (!m_pTaoHao) return false;
    m_pTaoHao->setVisible(false);
    for (int i = 0; i < 10; ++i) bind(m_pTaoHao, kActionButtons[i], i + 1, &SlaveSystemTaoHaoBtnFun);
    return true;
}

bool CSlaveSystemMainUI::InitAnFuUI() {
    m_pAnFu = m_pList ? m_pList->loadChild(kPacifyFile) : nullptr;
    if (!m_pAnFu) return false;
    m_pAnFu->setVisible(false);
    // Tags run from 11 to 20 here, following the please panel's 1 to 10, so one interaction number
    // tells the two sets apart.
    for (int i = 0; i < 10; ++i) bind(m_pAnFu, kActionButtons[i], i + 11, &SlaveSystemAnFuBtnFun);
    return true;
}

// Sends the interaction number alone, with no target id, unlike the pacify handler.
void CSlaveSystemMainUI::SlaveSystemTaoHaoBtnFun(UI* button, void*) {
    if (!button) return;
    pk::U2GS_PleaseMaster ask;
    ask.interaction = static_cast<int8_t>(button->getTag());
    ask.Send();
}

void CSlaveSystemMainUI::SlaveSystemAnFuBtnFun(UI* button, void*) {
    if (!button) return;
    pk::U2GS_PacifySlave ask;
    // The coolie is the one last stored in the global target id, so that must be set before the
    // panel's buttons are used.
    ask.slaveId = gSlaveSystemTargetID;
    ask.interaction = static_cast<int8_t>(button->getTag());
    ask.Send();
}

void CSlaveSystemMainUI::removeActionPanels() {
    // Without a panel there is nothing to unload, so repeated calls are harmless.
    if (!m_pTaoHao && !m_pAnFu) return;
    ImageCenter::instance()->UnLoadResource(kPleasePack);
    ImageCenter::instance()->UnLoadResource(kPacifyPack);
    for (UI** panel : {&m_pTaoHao, &m_pAnFu}) {
        // A panel that has no parent is not removed from anything; its pointer is just cleared.
        if (*panel && (*panel)->getParent()) (*panel)->removeFromParentAndCleanup(true);
        *panel = nullptr;
    }
}

// With false, removes both panels and ignores the second argument. With true, replaces the rows by
// the chosen panel; a button that is neither please nor pacify still clears the rows.
void CSlaveSystemMainUI::ShowTaoHaoUIandAnFuUI(bool show, SlaveSystemListBtn panel) {
    if (!show) {
        removeActionPanels();
        return;
    }
    ClearList();
    if (panel != SlaveSystemListBtn_Please && panel != SlaveSystemListBtn_Pacify) return;
    // One panel of each kind under the list: an earlier one goes first.
    removeActionPanels();
    const bool please = panel == SlaveSystemListBtn_Please;
    if (please ? !InitTaoHaoUI() : !InitAnFuUI()) return;
    // The image pack is loaded before the picture is set from it; removeActionPanels and closing
    // the window unload it again.
    ImageCenter::instance()->LoadResource(please ? kPleasePack : kPacifyPack);
    UI* shown = please ? m_pTaoHao : m_pAnFu;
    if (UI* picture = shown->findUI("null1")) picture->setImage(please ? "dz.png" : "kg.png", false);
    shown->setVisible(true);
}

// ---- list rows and pages ----

void CSlaveSystemMainUI::ShowPageBtn(bool show) {
    // Hidden first, so that each branch below only has to show what applies.
    for (UI* w : {m_pPrev, m_pNext, m_pPageNumber, m_pPageBox}) setShown(w, false);
    if (!show) return;
    setShown(m_pPageBox, true);
    setShown(m_pPrev, m_nPage > 1);
    const int length = static_cast<int>(CSlaveSystemProtocol::instance()->GetSlaveData().players.size());
    // Rounds up: 7 records give (7 + 2) / 3 = 3 pages, 6 give 2 and none gives 0.
    const int pages = (length + kPageRows - 1) / kPageRows;
    UpdatePageNumber();
    setShown(m_pNext, m_nPage < pages);
    // UpdatePageNumber has just made the number visible, so a single page has to hide it again
    // here.
    if (pages <= 1) {
        setShown(m_pPageNumber, false);
        setShown(m_pPageBox, false);
    }
}

void CSlaveSystemMainUI::UpdatePageNumber() {
    if (!m_pPageNumber) return;
    m_pPageNumber->setVisible(true);
    m_pPageNumber->setText(SafeFormat("%d", m_nPage));
}

void CSlaveSystemMainUI::SlaveSystemPageBtnFun(UI* button, void*) {
    if (button) instance()->SwichPage(static_cast<SlaveSystemMainPageBtn>(button->getTag()));
}

// Moves one page back or on through the stored list, without a new request to the server.
void CSlaveSystemMainUI::SwichPage(SlaveSystemMainPageBtn button) {
    if (!m_bSlaveList) return;
    ShowPageBtn(true);
    const pk::GS2U_GetSlaveData& slaves = CSlaveSystemProtocol::instance()->GetSlaveData();
    const auto& all = slaves.players;
    const int length = static_cast<int>(all.size());
    if (length <= kPageRows) return;
    std::vector<pk::SlaveSystemCharacterData> page;
    if (button == SlaveSystemMainPageBtn_Prev) {
        if (m_nPage <= 1) return;
        // From page 3 back to page 2 the indexes run from 3 to 5. The second bound guards against
        // a list that has become shorter.
        for (int i = kPageRows * (m_nPage - 2); i < kPageRows * (m_nPage - 1) && i < length; ++i)
            page.push_back(all[i]);
        --m_nPage;
    } else {
        // With 7 records page 3 is the last, since 3 * 3 is not below 7.
        if (m_nPage * kPageRows >= length) return;
        // From page 1 the indexes run from 3 to 5, and the last page may hold fewer than three
        // records.
        for (int i = m_nPage * kPageRows; i < (m_nPage + 1) * kPageRows && i < length; ++i)
            page.push_back(all[i]);
        ++m_nPage;
    }
    // The page number is already changed at this point, because UpdateList sets the page buttons
    // from it.
    UpdateList(slaves.listType, std::move(page));
}

// Creates the row object for a kind, initialises it under m_pList and returns its panel. The
// caller owns the object left in row, even when the returned panel is null; for an unknown kind
// both are null.
UI* CSlaveSystemMainUI::GetUIListUI(pk::SlaveSystemCharacterData& record, signed char kind,
                                    CUIMoveAnim*& row) {
    row = nullptr;
    // With the master data on screen the kind is ignored and the row is an interact row.
    if (!m_bSlaveList) {
        row = new CInteractUI();
    } else {
        switch (kind) {
            case SlaveSystemInfo_MyCoolies:
                row = new CSlaveCommonUI();
                break;
            case SlaveSystemInfo_Catch:
            case SlaveSystemInfo_Candidates:
            case SlaveSystemInfo_Enemies:
                row = new CCatchSlaveUI();
                break;
            case SlaveSystemInfo_Rescue:
                row = new CSaveGuildPlayer();
                break;
            case SlaveSystemInfo_AskHelp:
                row = new CCHelpSlave();
                break;
            case SlaveSystemInfo_Interact:
                row = new CInteractUI();
                break;
            case SlaveSystemInfo_NoCoolie:
                row = new CCatchEmty();
                break;
            case SlaveSystemInfo_RankPlaceholder:
                row = new CShowRankUI();
                break;
            case SlaveSystemInfo_NoEnemy:
                row = new CNoHaveDuoPuZhiDiList();
                break;
            case SlaveSystemInfo_Nearby:
                row = new CZhuaBuZhouWeiPlayer();
                break;
            case SlaveSystemInfo_NoNearby:
                row = new CZhouWeiMeiYouPlayer();
                break;
            // NoRescue and NoAskHelp would end here, which is why UpdateList turns them into
            // NoEnemy rows first.
            default:
                return nullptr;
        }
    }
    row->Init(record, m_pList);
    return row->GetMainUI();
}

// From here on the window owns the row and deletes it in DelUIMoveAnim, ClearList, UnInit or the
// destructor.
void CSlaveSystemMainUI::AddUIMoveAnim(CUIMoveAnim* row) {
    if (row) m_vecRows.push_back(row);
}

void CSlaveSystemMainUI::DelUIMoveAnim(CUIMoveAnim* row) {
    for (auto it = m_vecRows.begin(); it != m_vecRows.end(); ++it) {
        if (*it != row) continue;
        row->UnInitialize();
        delete row;
        // Erasing invalidates the iterator, so the method returns at once instead of going on with
        // the loop.
        m_vecRows.erase(it);
        return;
    }
}

// Drops the rows immediately, while UpdateList only marks them and leaves the deletion to Update.
void CSlaveSystemMainUI::ClearList() {
    for (CUIMoveAnim* row : m_vecRows) {
        row->ChangeState(SlaveSystemAnimState_Removed);
        row->UnInitialize();
        delete row;
    }
    m_vecRows.clear();
}

// Replaces the rows by one for each usable record, then fills up with placeholders where the kind
// asks for them. The records are this method's own copy and end with it, so a row must not keep a
// reference to one.
void CSlaveSystemMainUI::UpdateList(signed char kind, std::vector<pk::SlaveSystemCharacterData> records) {
    ShowPageBtn(kind != SlaveSystemInfo_MyCoolies && m_bSlaveList);
    // Old rows are only marked here; the next Update with the window visible deletes them. Rows in
    // other states keep theirs.
    for (CUIMoveAnim* row : m_vecRows)
        if (row->state() == SlaveSystemAnimState_RunIn || row->state() == SlaveSystemAnimState_Shown)
            row->ChangeState(SlaveSystemAnimState_Removed);
    const int height = m_pList ? m_pList->getHeight() : 0;
    int place = 1;
    // Adds one row at the current place and moves on only when its panel loaded, so a failed row
    // leaves no gap.
    auto addRow = [&](pk::SlaveSystemCharacterData& record, signed char rowKind) {
        CUIMoveAnim* row = nullptr;
        UI* panel = GetUIListUI(record, rowKind, row);
        if (!row) return;
        if (!panel) {
            row->UnInitialize();
            delete row;
            return;
        }
        AddUIMoveAnim(row);
        // The waits grow with the place, 0.2, 0.4 and 0.6 seconds, so the rows come in one after
        // another.
        row->SetWaitTime(kRowWait * place);
        row->ChangeState(SlaveSystemAnimState_RunIn);
        // The row starts one list width to the left, outside the clipped area. A higher place
        // gives a lower y, so place 1 is at the top.
        panel->setPosition(-gSlaveSystemHuDongListWidth,
                           height - gSlaveSystemHuDongHeightSpaceY - gSlaveSystemHuDongListHeight * place);
        ++place;
    };
    for (pk::SlaveSystemCharacterData& record : records) {
        signed char rowKind;
        // An id of -1 is the filler made by CatchAllPlayer. An id of 0 is skipped unless its level
        // is 6, which marks a rank placeholder.
        if (record.playerId == -1)
            rowKind = SlaveSystemInfo_NoNearby;
        else if (record.playerId != 0)
            rowKind = kind;
        else if (record.level == 6)
            rowKind = SlaveSystemInfo_RankPlaceholder;
        else
            continue;
        addRow(record, rowKind);
    }
    if (!m_bSlaveList) return;
    pk::SlaveSystemCharacterData blank{};
    switch (kind) {
        case SlaveSystemInfo_NoNearby:
        case SlaveSystemInfo_MyCoolies:
        case SlaveSystemInfo_NoCoolie:
        case SlaveSystemInfo_NoEnemy:
        case SlaveSystemInfo_NoRescue:
        case SlaveSystemInfo_NoAskHelp: {
            // Three or more records fill the page, so no placeholder is added.
            if (records.size() >= static_cast<size_t>(kPageRows)) break;
            signed char rowKind = SlaveSystemInfo_NoCoolie;
            if (kind == SlaveSystemInfo_NoEnemy) {
                rowKind = SlaveSystemInfo_NoEnemy;
                blank.playerId = 0;
            } else if (kind == SlaveSystemInfo_NoRescue) {
                // NoEnemy, NoRescue and NoAskHelp share one row class; the playerId of 0, 1 or 2
                // is what tells it which of them is meant.
                rowKind = SlaveSystemInfo_NoEnemy;
                blank.playerId = 1;
            } else if (kind == SlaveSystemInfo_NoAskHelp) {
                rowKind = SlaveSystemInfo_NoEnemy;
                blank.playerId = 2;
            } else if (kind == SlaveSystemInfo_NoNearby) {
                rowKind = SlaveSystemInfo_NoNearby;
                blank.playerId = 3;
            }
            // Continues from the rows already placed: with one coolie shown, place is 2 and two
            // placeholders follow.
            while (place <= kPageRows) {
                const int before = place;
                addRow(blank, rowKind);
                // Place does not move when a row fails to load, so without this check the loop
                // would never end.
                if (place == before) break;  // a placeholder that cannot load
            }
            break;
        }
        case SlaveSystemInfo_Enemies:
        case SlaveSystemInfo_Nearby:
        case SlaveSystemInfo_Candidates:
        case SlaveSystemInfo_RankPlaceholder: {
            // These kinds get placeholders only when no record came at all; a short page stays
            // short.
            if (!records.empty()) break;
            const signed char rowKind = kind == SlaveSystemInfo_Enemies  ? SlaveSystemInfo_NoEnemy
                                        : kind == SlaveSystemInfo_Nearby ? SlaveSystemInfo_NoNearby
                                                                         : SlaveSystemInfo_RankPlaceholder;
            for (int i = 0; i < kPageRows; ++i) addRow(blank, rowKind);
            break;
        }
        default:
            break;
    }
}

// Rows marked removed stay in the vector until the next Update, so they are passed over here.
// Otherwise a caller could get the outgoing row of the same player.
CSlaveCommonUI* CSlaveSystemMainUI::coolieRow(long long id) const {
    for (CUIMoveAnim* row : m_vecRows)
        if (auto* coolie = dynamic_cast<CSlaveCommonUI*>(row);
            coolie && coolie->GetTargetId() == id && row->state() != SlaveSystemAnimState_Removed)
            return coolie;
    return nullptr;
}

CInteractUI* CSlaveSystemMainUI::interactRow(long long id) const {
    for (CUIMoveAnim* row : m_vecRows)
        if (auto* partner = dynamic_cast<CInteractUI*>(row);
            partner && partner->GetTargetId() == id && row->state() != SlaveSystemAnimState_Removed)
            return partner;
    return nullptr;
}

// Applies to the coolie row whose id equals the global target id, so that must still name the
// coolie concerned.
void CSlaveSystemMainUI::ResetExp(int exp, int seconds) {
    for (CUIMoveAnim* row : m_vecRows)
        if (auto* coolie = dynamic_cast<CSlaveCommonUI*>(row);
            coolie && coolie->GetTargetId() == gSlaveSystemTargetID)
            coolie->ResetExp(exp, seconds);
}

void CSlaveSystemMainUI::ResetTime() {
    // The isInteractRow check is what makes the static_cast valid.
    for (CUIMoveAnim* row : m_vecRows)
        if (row->isInteractRow()) static_cast<CInteractUI*>(row)->ResetTime();
}

// ---- nearby players ----

void CSlaveSystemMainUI::CatchAllPlayer() {
    ActorManager* actors = ActorManager::current();
    CHero* hero = currentHero();
    pk::GS2U_GetSlaveData nearby;
    nearby.listType = SlaveSystemInfo_Nearby;
    if (actors && hero) {
        for (const auto& [id, actor] : actors->GetMapActors()) {
            auto* player = dynamic_cast<CPlayer*>(actor);
            if (!player || actor->getActorType() != ACTORTYPE_PLAYER) continue;
            const int level = player->getLevel();
            // Players need at least level 24 and less than 20 levels below the hero: a hero of
            // level 60 sees 41 and up, while for level 40 the floor of 24 decides.
            if (level <= 23 || level <= hero->getLevel() - 20) continue;
            pk::SlaveSystemCharacterData record{};
            record.playerId = id;
            record.name = player->GetName();
            record.camp = static_cast<int8_t>(player->getCamp());
            record.level = static_cast<int8_t>(level);
            record.sex = static_cast<int8_t>(player->getSex());
            record.guildName = player->GetGuildName();
            nearby.players.push_back(record);
        }
    }
    // Adds fillers by the remainder: 4 players leave 1, so two are added, and an empty scan gets
    // three. UpdateList shows them as NoNearby rows because of the id -1.
    for (size_t n = nearby.players.size() % kPageRows; n < static_cast<size_t>(kPageRows); ++n) {
        pk::SlaveSystemCharacterData placeholder{};
        placeholder.playerId = -1;
        placeholder.level = static_cast<int8_t>(-1);
        nearby.players.push_back(placeholder);
    }
    CSlaveSystemProtocol::instance()->OnGS2U_GetSlaveData(&nearby);
}

// ---- per frame ----

void CSlaveSystemMainUI::Update(float dt) {
    // Comes before the visibility check, because the coolie window is closed during the duel while
    // the countdown has to run.
    if (m_bLeaveCountdown) {
        m_fLeaveTime += dt;
        // Whole seconds are cut off, so 2.3 seconds in shows 3; the max keeps the text from going
        // below 0.
        const int left = std::max(0, 5 - static_cast<int>(m_fLeaveTime));
        if (m_pCountdown) m_pCountdown->setText(SafeFormat(CText::GetText(2441).c_str(), left));
        // SendToLeaveMap clears the countdown flag, so it is called once for each countdown.
        if (m_fLeaveTime > kLeaveSeconds) SendToLeaveMap();
    }
    if (!heldMain() || !m_pMainUI->isVisible()) return;
    std::vector<CUIMoveAnim*> waiting;
    std::vector<CUIMoveAnim*> removed;
    bool slidingOut = false;
    // A row's update must not add or delete rows, since this loop is walking the vector; removal
    // waits until the end.
    for (CUIMoveAnim* row : m_vecRows) {
        if (row->state() == SlaveSystemAnimState_RunIn) {
            waiting.push_back(row);
        } else {
            row->update(dt);
            if (row->state() == SlaveSystemAnimState_RunOut) slidingOut = true;
        }
    }
    // New rows hold still while an old one slides out, so the two do not cross in the list area.
    if (!slidingOut)
        for (CUIMoveAnim* row : waiting) row->update(dt);
    // Gathered in a second vector because DelUIMoveAnim erases from m_vecRows, which would break a
    // loop over it.
    for (CUIMoveAnim* row : m_vecRows)
        if (row->state() == SlaveSystemAnimState_Removed) removed.push_back(row);
    for (CUIMoveAnim* row : removed) DelUIMoveAnim(row);
    // The last row has slid in: what a script waits for before it shows the list.
    if (!waiting.empty() && std::none_of(m_vecRows.begin(), m_vecRows.end(), [](CUIMoveAnim* row) {
            return row->state() == SlaveSystemAnimState_RunIn;
        }))
        Log::GetInstance()->info_out("coolie: %zu row(s) at rest", m_vecRows.size());
}
