// The top bar (map corner and its buttons) and the bottom bar (experience and the action progress bar).
#include <cstdint>
#include <cstdio>

#include "BaseModule/Navigation/GatherState.h"
#include "UI/UI/CProgressBar.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/JavaCalls.h"
#include "common/PlayerClassCfg.h"
#include "common/Session/Session.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/CrossServer/CrossServerState.h"
#include "game/Map/Map.h"
#include "gameui/BattleUI/BattleUI.h"
#include "gameui/DailyUI/DailyUI.h"
#include "gameui/GameMainUI.h"
#include "gameui/GaoShouRankListUI/GaoShouDuiZhanBiaoUI.h"
#include "gameui/GrowUpUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "gameui/MultyExpUI.h"
#include "gameui/NewZORZP/NewZORZP.h"
#include "gameui/OpenFunctionUi.h"
#include "gameui/PlayerListUI.h"
#include "gameui/PlayingCard/PlayingCardUI.h"
#include "gameui/ShenMiTianLao/ShenMiTianLaoGaoShouZhuZhen.h"
#include "gameui/SlaveSystem/SlaveSystemMainUI.h"
#include "gameui/StrengthGrowUp.h"
#include "gameui/VIPZORUI/VIPZORUI.h"
#include "gameui/WorldMiniMap.h"
#include "gameui/ZORGift/ZORGift.h"

namespace {

// Builds the map corner, the experience bar, the menu layout and the action progress bar, then
// refreshes them as the hero's data changes. mainUITop and mainUIBottom load the layouts by file
// name and bind touch handlers; the later methods look the layouts up again through UIManager and
// skip their part when one is absent. The progress bar is a view: its percentage, text and
// visibility come from GatherBar, which updateGatherBar advances and drawGatherBar copies to the
// widget. The map label joins the current map's name with the line kept in m_iMapLine, and
// OnHeroMapChange rewrites it.
constexpr int kLineText = 829;
constexpr int kNetStateText = 861;  // 861 fast, 862 normal, 863 slow

UI* findLayout(const char* name) {
    return UIManager::Instance()->findUI(name);
}

using panelroot::bindTouch;

// The fast, normal and slow icons; false unless all three exist.
bool netStateIcons(UI* corner, UI* (&out)[3]) {
    // The array order is the index used elsewhere: 0 is fast, 1 normal, 2 slow. showNetStateIcon,
    // the touch data and the text numbers from kNetStateText rely on it, so a reordering here must
    // be made in all of them.
    static const char* const kNames[3] = {"NetWork_Fast1", "NetWork_Normal1", "NetWork_Slow1"};
    for (int i = 0; i < 3; ++i) out[i] = panelroot::child(corner, kNames[i]);
    return out[0] && out[1] && out[2];
}

void OnBtnClickGrowUp(UI*, void*) {
    CGrowUpUI::instance()->Open();
}

// The daily window on its first activity page; the button's highlight stops.
void OnBtnClickDaily(UI*, void*) {
    CDailyUI::instance()->show(true, 2, true);
    CGameMainUI::object().hideDailyConvertNotify();
    Log::GetInstance()->info_out("daily window opened");
}

void OnBtnOpenSevenDayUI(UI*, void*) {
    CSlaveSystemMainUI::instance()->ShowMainUI(true);
}

// On the master tournament's map the battle button leaves the duel.
void OnMianBattleBtnUP(UI* button, void* data) {
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    // The map is looked up at each tap, so one button serves both uses. With no actor manager or
    // no map, the tap falls through to the ordinary battlefield handler.
    if (map && map->getMapID() == CBattleUI::kTournamentMap) {
        CGaoShouDuiZhanBiaoUI::instance()->btnExitDuiZhan();
        return;
    }
    OnBtnBattleField(button, data);
}

void OnBtnToStrength(UI*, void*) {
    StrengthGrowUp::instance()->IsShowMainUI(true);
}

// "hd1" and "hd2" open the gameplay menu's second panel in the second or third place.
void OnBtnDaShi(UI* button, void*) {
    // The tag carries the place: mainUITop gives "hd1" tag 1 and "hd2" tag 2, so they pass 2 and 3
    // to show. Place 1 belongs to OnBtnShenMiTianLao.
    if (button) mainPlayGuild::instance()->show(true, button->getTag() + 1);
}

// "gaoshou" asks for the prison boss's guild aces.
void OnBtnGaoShou(UI*, void*) {
    CShenMiTianLaoGaoShouZhuZhen::instance()->SendToOpenGaoShouZhuZhen();
}

void OnBtnShenMiTianLao(UI*, void*) {
    mainPlayGuild::instance()->show(true, 1);
}

}  // namespace

// The first call loads the corner and binds its buttons. While that layout stays loaded, a later
// call only makes it visible and returns, so the handlers are not bound again and initMainShortBtn
// does not run again.
void CGameMainUI::mainUITop() {
    UIManager* ui = UIManager::Instance();
    if (UI* corner = ui->findUI("Main_Map.ui")) {
        corner->setVisible(true);
        return;
    }
    if (UI* corner = ui->loadUI("Main_Map.ui", false, 0)) {
        if ((m_pLeaveCopyBtn = corner->findUI("QuiButton21")))
            m_pLeaveCopyBtn->setEvent(TEventType_TouchEnded, &OnLeaveCopyBtnUP, nullptr);
        if ((m_pTowerBtn = corner->findUI("zhuxiantabutton1")))
            m_pTowerBtn->setEvent(TEventType_TouchEnded, &OnMainZhuXianTaBtnUP, nullptr);
        UI* autoPlay = ui->loadUI("main_gj.ui", false, 0);
        UI* start = panelroot::child(autoPlay, "BtnHangUp");
        UI* running = panelroot::child(autoPlay, "HangUping1");
        UI* daily = corner->findUI("BtnDaily");
        // These handlers go on as one set: if the start button, the running button or the daily
        // button is absent, none of them is bound, nor is "lrzp1".
        if (start && running && daily) {
            start->setEvent(TEventType_TouchEnded, &OnBtnHangUpStart, nullptr);
            running->setEvent(TEventType_TouchEnded, &OnBtnStopHangUp, nullptr);
            // The pair starts in the stopped state, so the running button is hidden until
            // something else shows it.
            running->setVisible(false);
            daily->setEvent(TEventType_TouchEnded, &OnBtnClickDaily, nullptr);
            bindTouch(corner, "lrzp1", &OnBtnCompanionWheel);
        }
        // The lucky wheel and the card turning have no other opener.
        bindTouch(corner, "luckywheel1", &OnBtnLuckyWheel);
        bindTouch(corner, "cardturn1", &OnBtnCardTurning);
        // The camp battlefield's button shows only while a battle is on for the hero.
        if (UI* battle = bindTouch(corner, "Battle1", &OnMianBattleBtnUP)) {
            CBattleUI* camp = CBattleUI::existing();
            // With no battle UI in existence the state counts as BATTLE_STATE_NONE. The test below
            // is a closed range over the enum, so the order of the values from ENROLLED to
            // FIGHTING matters: a state inserted between them would show the button too.
            const int state = camp ? camp->getState() : CBattleUI::BATTLE_STATE_NONE;
            battle->setVisible(state >= CBattleUI::BATTLE_STATE_ENROLLED &&
                               state <= CBattleUI::BATTLE_STATE_FIGHTING);
        }
        bindTouch(corner, "hlqt1", &OnBtnOpenSevenDayUI);
        bindTouch(corner, "Xianrenzhilu1", &OnBtnToStrength);
        bindTouch(corner, "gaoshou", &OnBtnGaoShou);
        if (UI* grow = bindTouch(corner, "BtnGrowUp", &OnBtnClickGrowUp)) grow->setVisible(true);
        bindTouch(corner, "MiniMapButton", &OnBtnWorldMap);
        bindTouch(corner, "MapP1", &OnBtnWorldMap);
        if ((m_pPlayGuildBtn = corner->findUI("hd1"))) {
            // The tag must be set because OnBtnDaShi reads the panel's place from it; "hd2" gets
            // its own tag below, and only when "hd1" was found.
            m_pPlayGuildBtn->setTag(1);
            UI* badge = UI::node();
            badge->setName("tishid");
            badge->setSize(38, 38);
            badge->setPosition(m_pPlayGuildBtn->getWidth() / 2, m_pPlayGuildBtn->getHeight() / 2);
            // The badge lies over the button as its child; ignoring touch keeps it from taking the
            // taps meant for "hd1".
            badge->setIgnoreTouch(true);
            m_pPlayGuildBtn->addChild(badge);
            m_pPlayGuildBtn->setEvent(TEventType_TouchEnded, &OnBtnDaShi, nullptr);
            if (UI* second = bindTouch(corner, "hd2", &OnBtnDaShi)) second->setTag(2);
        }
        m_pShenMiBtn = bindTouch(corner, "shenmitianlao", &OnBtnShenMiTianLao);
        UI* net[3];
        if (netStateIcons(corner, net)) {
            // The index travels inside the data pointer itself, with nothing allocated. intptr_t
            // keeps the cast at pointer width, and OnBtnShowNetState casts it back, so the value
            // must never be dereferenced.
            for (intptr_t i = 0; i < 3; ++i)
                net[i]->setEvent(TEventType_TouchEnded, &OnBtnShowNetState, reinterpret_cast<void*>(i));
            // Until showNetStateIcon is first called, the slow icon stands for the connection.
            net[0]->setVisible(false);
            net[1]->setVisible(false);
            net[2]->setVisible(true);
        }
        UI* name = corner->findUI("MonsterName");
        UI* hp = corner->findUI("MonsterHp");
        UI* slot = corner->findUI("MonsterHpSolt");
        // The monster's name, health and health slot are hidden together, and only if all three
        // exist, so a corner lacking one keeps the others as the layout has them.
        if (name && hp && slot) {
            name->setVisible(false);
            hp->setVisible(false);
            slot->setVisible(false);
        }
    }
    // The right-side short buttons, with or without the map corner.
    initMainShortBtn();
}

void CGameMainUI::showNetStateIcon(int index) {
    UI* net[3];
    // The range is tested before the lookup. An index outside 0 to 2 leaves the present icon in
    // place instead of hiding all three.
    if (index < 0 || index > 2 || !netStateIcons(findLayout("Main_Map.ui"), net)) return;
    for (int i = 0; i < 3; ++i) net[i]->setVisible(i == index);
}

// Use this instead of m_pProgressBar when touching the bar: it returns null when no bar was made,
// when the layout is gone, or when the layout found does not hold the bar.
CProgressBar* CGameMainUI::getProgressBar() const {
    // The pointer outlives its layout when the in-game state empties the UI manager: hand it
    // out only while the experience layout holds it.
    UI* exp = m_pProgressBar ? findLayout("Main_Exp.ui") : nullptr;
    if (!exp) return nullptr;
    // Only addresses are compared, so a pointer to a bar already freed is never followed; it
    // simply matches no child.
    for (eng::Node* n : exp->getChildren()) {
        if (n == m_pProgressBar) return m_pProgressBar;
    }
    return nullptr;
}

void CGameMainUI::mainUIBottom() {
    UIManager* ui = UIManager::Instance();
    UI* exp = ui->findUI("Main_Exp.ui");
    if (exp) {
        exp->setVisible(true);
    } else if ((exp = ui->loadUI("Main_Exp.ui", false, -1))) {
        bindTouch(exp, "ExpAdd", &OnBtnMultyExp);
    }
    m_pProgressBar = CProgressBar::initPBHasBaseFrame(
        "UI/LRes/ProgressSlot.png", _fixPathByLanguage("Origin/Progress2.pvr.ccz"), 0, false);
    if (m_pProgressBar) {
        if (eng::ProgressTimer* timer = m_pProgressBar->getTimer()) {
            // The midpoint on the left edge and a change rate on x alone make the bar fill from
            // left to right at full height.
            timer->setMidpoint(eng::Point(0.f, 0.5f));
            timer->setBarChangeRate(eng::Point(1.f, 0.f));
        }
        const eng::Size win = eng::Director::getInstance()->getWinSize();
        // The bar sits half its own width left of the parent's origin. A bar 300 wide in a window
        // 640 high goes to x -150, y 640 / 4 + 50 = 210.
        m_pProgressBar->setPosition(-(m_pProgressBar->getWidth() / 2), static_cast<int>(win.height) / 4 + 50);
        m_pProgressBar->setVisible(false);
        if (exp) {
            // Attaching comes before drawing: drawGatherBar asks getProgressBar, which returns
            // null until the bar is a child of the experience layout.
            exp->addChild(m_pProgressBar);
            // A new bar starts hidden and empty, as does what it draws.
            GatherBar& gather = GatherBar::get();
            gather.reset();
            gather.setDrawn(true);
            drawGatherBar();
        } else {
            // Unattached, the autoreleased bar would be freed at the frame's end.
            m_pProgressBar = nullptr;
        }
    }
    if (UI* menu = ui->findUI("Main_Menu.ui")) {
        menu->setVisible(true);
    } else if ((menu = ui->loadUI("Main_Menu.ui", false, 0))) {
        bindTouch(menu, "ReButton1", &OnSwitchHandleModeBtnUP);
    }
}

// Computes a z just above the siblings and moves the whole experience layout there, since the bar
// is drawn inside it. The z is only raised here, not put back.
void CGameMainUI::raiseProgressBar() {
    // Above the layouts of the screen while the bar runs: the highest z of the layer's children.
    UI* exp = findLayout("Main_Exp.ui");
    eng::Node* layer = exp ? exp->getParent() : nullptr;
    if (!layer) return;
    int z = exp->getZOrder();
    // The comparison includes equality, so a sibling on the same z is passed as well. With the
    // layout at -1 and siblings at 0, 3 and 5, z goes to 1, 4 and then 6; siblings in another
    // order give 6 too.
    for (eng::Node* n : layer->getChildren()) {
        if (n != exp && n->getZOrder() >= z) z = n->getZOrder() + 1;
    }
    if (z != exp->getZOrder()) layer->reorderChild(exp, z);
}

void CGameMainUI::hideProgressBar() {
    // The widget is not hidden directly. The interruption goes to GatherBar, whose visibility
    // drawGatherBar copies, so hiding only the widget would be undone by the next draw if the
    // state still said visible.
    if (getProgressBar()) GatherBar::get().interruptProgress();
}

// Copies GatherBar's state one way, into the widget, and does nothing without an attached bar.
// Change the state first and then call this; values set straight on the widget are overwritten.
void CGameMainUI::drawGatherBar() {
    CProgressBar* bar = getProgressBar();
    if (!bar) return;
    const GatherBar& state = GatherBar::get();
    bar->setPercentage(state.getPercentage());
    // Laid out again only when it changes.
    if (bar->getText() != state.displayText()) bar->setDisplayText(state.displayText().c_str());
    const bool shown = state.isVisible();
    // Said once a bar comes up, so that a script can picture it mid-way.
    if (shown && !bar->isVisible())
        Log::GetInstance()->info_out("gather bar shown: %s", state.displayText().c_str());
    // Visibility is set last because the test above needs the old value to notice the change from
    // hidden to shown.
    bar->setVisible(shown);
}

namespace {
// The widget and every parent up the tree show: the bar is on screen, as a widget's own
// frame would run.
bool onScreen(const eng::Node* node) {
    // The walk ends at the node with no parent. One hidden ancestor is enough for false, even when
    // the node's own flag says visible; a null node gives true, so the caller tests for null
    // first.
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}
}  // namespace

// Time advances only for a state that runs by itself and is visible, and only while the bar is on
// screen. Hiding a parent layout therefore pauses the progress, and the time spent hidden is not
// made up later.
void CGameMainUI::updateGatherBar(float dt) {
    GatherBar& state = GatherBar::get();
    if (!state.isAutoRun() || !state.isVisible()) return;
    if (CProgressBar* bar = getProgressBar(); bar && onScreen(bar)) state.update(dt);
}

float CGameMainUI::expClipWidth(int exp, int need, float width) {
    // Experience past the level's need clips wider than the bar, which then shows it full.
    if (need <= 0 || exp <= 0) return 0.f;
    // Both numbers are cast before dividing, as integer division would give 0 below a full level.
    // 150 of 600 on a bar 400 wide gives 100; 900 of 600 gives 600. The guard above keeps a need
    // of 0 out of the divisor.
    return static_cast<float>(exp) / static_cast<float>(need) * width;
}

void CGameMainUI::setMainUIExp() {
    UI* layout = findLayout("Main_Exp.ui");
    UI* bar = panelroot::child(layout, "MainUIExp");
    CHero* hero = currentHero();
    if (!bar || !hero) return;
    // The need belongs to the hero's present level, so the width must be worked out again after a
    // level change, even if the experience number is the same.
    const int need = PlayerLevelEXPCfg::instance()->getPlayerLevelEXP(hero->getLevel());
    const float w = expClipWidth(hero->getexp(), need, static_cast<float>(bar->getWidth()));
    bar->SetClip(eng::Rect(0.f, 0.f, w, static_cast<float>(bar->getHeight())));
    Log::GetInstance()->info_out("CGameMainUI::setMainUIExp %d of %d: %.0f of %d px", hero->getexp(), need,
                                 static_cast<double>(w), bar->getWidth());
}

std::string CGameMainUI::mapNameWithLine(const std::string& name, int line) {
    // Zero or a negative line means no line to show, and the name stays bare. Otherwise text 829,
    // formatted with the number, is appended without a separator of its own.
    if (line <= 0) return name;
    return name + SafeFormat(CText::GetText(kLineText).c_str(), line);
}

void CGameMainUI::OnHeroMapChange() {
    UI* corner = findLayout("Main_Map.ui");
    // Without the map corner nothing is written, the world map's copy of the text included. With
    // the corner but no map, the name is empty and a positive line still gives its suffix.
    if (!corner) return;
    ActorManager* actors = ActorManager::current();
    Map* map = actors ? actors->getMap() : nullptr;
    const std::string text = mapNameWithLine(map ? map->getMapName() : std::string(), m_iMapLine);
    // The cast lets only a real text widget through; a widget of another type under this name is
    // left untouched.
    if (auto* label = dynamic_cast<UIText*>(corner->findUI("MapNameText"))) {
        label->setTextAlignType(36);
        label->setText(text);
    }
    if (UI* scene = CWorldMiniMap::object().getWorldScenceUI()) {
        if (UI* line = scene->findUI("null2")) line->setText(text);
    }
}

void CGameMainUI::onSetMapLineID(int line) {
    // The line is stored before the redraw and kept even when the corner is absent, so a later
    // OnHeroMapChange still shows it.
    m_iMapLine = line;
    OnHeroMapChange();
}

// The experience bar is refreshed first since it does not depend on the head layout. The portrait,
// the level and the unlock view need both the hero and "PlayerHead.ui"; without either,
// OpenFunctionUi is not loaded here.
void CGameMainUI::OnHerofirstLoadData() {
    setMainUIExp();
    CHero* hero = currentHero();
    UI* head = findLayout("PlayerHead.ui");
    if (!hero || !head) return;
    if (UI* icon = head->findUI("HeroIcon")) {
        char path[48];
        // Each camp takes two consecutive pictures, one for each sex, counted from 1: camp 1 with
        // sex 0 gives 1 * 2 + 0 + 1 = 3, hence "ph3.png".
        std::snprintf(path, sizeof path, "Icon/PlayerIcon/ph%d.png",
                      hero->getCamp() * 2 + hero->getSex() + 1);
        UI* portrait = UI::node();
        portrait->setSize(icon->getWidth(), icon->getHeight());
        portrait->setImageName(path);
        portrait->setImageByFullPath(path, false);
        // The portrait's size is read back after the image is set, so the centring uses the size
        // it really ends with: 80 wide in a 100 wide icon leaves 10 on the left.
        portrait->setPosition((icon->getWidth() - portrait->getWidth()) / 2,
                              (icon->getHeight() - portrait->getHeight()) / 2);
        icon->addChild(portrait);
    }
    // The object itself goes along as the handler's data, so it has to outlive the head layout's
    // binding.
    bindTouch(head, "HeroIcon1", &CGameMainUI::onHeroHeadClick, this);
    if (UI* level = head->findUI("PlayerLevel")) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", hero->getLevel());
        level->setText(text, 0, eng::Size(0.f, 0.f), 34, false);
        Log::GetInstance()->info_out("CGameMainUI::OnHerofirstLoadData level %s", text);
    }
    // The function-unlock view takes the hero's first state: what it has open is not announced.
    OpenFunctionUi::instance()->load();
}

void CGameMainUI::hideUnReadMailIcon() {
    gMainUI.showMainShortBtn(eMainShortBtn_Mail, false);
}

// ---- button callbacks ----

void CGameMainUI::OnMainShowVip(UI*, void*) {
    // Not on a cross-server map.
    if (CrossServerState::get().isInCrossServerMap()) {
        MessageTips::instance()->showMessageTips(CText::GetText(3298));
        return;
    }
    VIPZORUI::instance()->IsShowUI(true, VIPPanel_Welfare);
}

void CGameMainUI::OnShowActorList(UI*, void*) {
    // Nothing during the hero's wedding.
    if (Session::get().inWedding()) return;
    showNearbyActorList();
}

void CGameMainUI::showAchievements(UI*, void*) {
    if (!javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "showAchievements"))
        Log::GetInstance()->error_out("%s:%d showAchievements: no Java method", __FILE__, __LINE__);
}

void CGameMainUI::OnBtnMultyExp(UI*, void*) {
    UIManager* ui = UIManager::Instance();
    // Both multiple-experience layouts must be loaded already; this handler loads neither. The
    // tips' present visibility is the toggle's whole state, so a tap opens them when hidden and
    // closes them when shown.
    if (!ui->findUI(MultyExpUI::kBarFile)) return;
    UI* tips = ui->findUI(MultyExpUI::kTipsFile);
    if (!tips) return;
    MultyExpUI::instance()->Show(!tips->isVisible());
}

void CGameMainUI::OnBtnWorldMap(UI*, void*) {
    CWorldMiniMap::object().show(true);
}

void CGameMainUI::OnBtnShowNetState(UI*, void* data) {
    // Reverses the cast made in mainUITop. Index 2 gives text 861 + 2 = 863, the slow message; a
    // value outside 0 to 2 shows nothing.
    const auto which = reinterpret_cast<intptr_t>(data);
    if (which < 0 || which > 2) return;
    MessageTips::instance()->showMessageTips(CText::GetText(kNetStateText + static_cast<int>(which)));
}
