// The marriage windows, the route table, the procession and the ceremony.
#include "gameui/Marriage/WedingSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/BinTable.h"
#include "common/CText.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Map/Routing.h"
#include "gameui/GameMainUI.h"
#include "gameui/IconRemindPage.h"
#include "gameui/Marriage/RingSystemUI.h"
#include "gameui/TaskTeamTabUI.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

// Each layout file name doubles as the key under which the UI manager holds the root, so Init and
// rootGone must use the same constant for a window.
constexpr const char* kMainLayout = "jiehun_main.ui";
constexpr const char* kTypeLayout = "jiehun_hl.ui";
constexpr const char* kAgreeLayout = "jiehun_ts.ui";
constexpr const char* kDivorceLayout = "jiehun_ts1.ui";
constexpr const char* kInviteLayout = "jiehun_fq.ui";
constexpr const char* kMainImage = "Origin/wen/jiehunui.wen";
constexpr const char* kAgreeImage = "Origin/JHBack.wen";
constexpr const char* kRouteGroup = "jiehunzuobiao";
constexpr int kHandleStyle = 2;
constexpr int kDivorceText = 2730;
constexpr int kAgreeText = 2735;
constexpr int kInviteAnswerText = 2877;
constexpr int kTitleText = 36;
constexpr int kBodyAlign = 34;
// The procession body: sprite 11 of the player kind, part 1.
constexpr int kProcessionSprite = 11;
// Seconds each ceremony stage lasts, indexed by stage - 1: stages 1 and 2 take 3 seconds each,
// stage 3 takes 5.
constexpr float kStageSeconds[3] = {3.f, 3.f, 5.f};

CMainUIOpenCloseHandle* handle() {
    return CMainUIOpenCloseHandle::instance();
}

using panelroot::bindTagged;

// Does nothing while no navigation module exists.
void stopHeroWalk() {
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
}

// Tells the server which route point the hero now heads for; walkTo calls it each time it sets out
// for a point.
void sendWeddingPos(int index) {
    pk::U2GS_MyWeddingPos pos;
    pos.routeIndex = index;
    pos.Send();
}

// Callback of the question box opened by answerInvite. Only a Yes is sent; a refusal stays on this
// client.
void onInviteAnswer(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_ReplyInvite reply;
    reply.Send();
}

}  // namespace

// Windows the UI manager no longer holds (its roots were emptied).
bool WedingSystem::rootGone() const {
    UIManager* manager = UIManager::Instance();
    const struct {
        UI* root;
        const char* file;
    } roots[] = {{mainUI, kMainLayout},
                 {typeUI, kTypeLayout},
                 {agreeUI, kAgreeLayout},
                 {divorceUI, kDivorceLayout},
                 {inviteUI, kInviteLayout}};
    // Roots are compared by pointer, so a window loaded anew under the same file also counts as
    // gone. A null member is skipped: a window that failed to load does not by itself ask for a
    // rebuild.
    for (const auto& r : roots)
        if (r.root && manager->findUI(r.file) != r.root) return true;
    return false;
}

// Reads the session flag alone, so asking does not build the windows as Instance() would.
bool WedingSystem::isInWedding() {
    return Session::get().inWedding();
}

WedingSystem::~WedingSystem() = default;

// Works for a first build and for a rebuild. A root may already be held by the UI manager, so
// hiding it and registering it with the open/close handle happen only when it was freshly loaded,
// while widget pointers and callbacks are set every time.
void WedingSystem::Init() {
    ImageCenter::instance()->LoadResource(kMainImage);
    ImageCenter::instance()->LoadResource(kAgreeImage);
    bool fresh = false;
    if ((mainUI = UIManager::Instance()->findOrLoadUI(kMainLayout, fresh))) {
        if (fresh) {
            mainUI->setVisible(false);
            handle()->AddHandleUI(mainUI, kHandleStyle, false);
        }
        char name[32];
        // Widget names count from 1 and tags from 0: button_kedianji1 gets tag 0, button_kedianji7
        // gets tag 6. OnBtnToDoWedingAbout switches on the tag, so the order of the buttons in the
        // layout decides what each one does.
        for (int i = 0; i < kMainButtons; ++i) {
            std::snprintf(name, sizeof name, "button_kedianji%d", i + 1);
            mainButtons[i] = bindTagged(mainUI, name, &OnBtnToDoWedingAbout, i);
        }
        // Both close buttons share one callback; tag 0 stands for the main window and tag 1 for
        // the type chooser.
        bindTagged(mainUI, "CloseButton1", &OnBtnToCloseWedingUI, 0);
        if ((mainPicture = mainUI->findUI("null1"))) mainPicture->setImageByFullPath(kMainImage, false);
    }
    if ((typeUI = UIManager::Instance()->findOrLoadUI(kTypeLayout, fresh))) {
        if (fresh) {
            typeUI->setVisible(false);
            typeUI->setMonopolizeTouch(true);
            handle()->AddHandleUI(typeUI, kHandleStyle, false);
        }
        char name[32];
        for (int i = 0; i < kTypeButtons; ++i) {
            std::snprintf(name, sizeof name, "tittle_line%d", i + 1);
            typeButtons[i] = bindTagged(typeUI, name, &OnBtnToChoseWedingType, i);
        }
        bindTagged(typeUI, "CloseButton1", &OnBtnToCloseWedingUI, 1);
    }
    if ((agreeUI = UIManager::Instance()->findOrLoadUI(kAgreeLayout, fresh))) {
        if (fresh) {
            agreeUI->setVisible(false);
            handle()->AddHandleUI(agreeUI, kHandleStyle, true);
        }
        // The proposal and divorce windows share their two answer callbacks. Tag 0 marks a
        // proposal and tag 1 a divorce, so swapping them would answer the wrong question.
        bindTagged(agreeUI, "button_kedianji1", &OnBtnArgeeMarryOrDivorce, 0);
        bindTagged(agreeUI, "button_kedianji2", &OnBtnDisAgreeMarryOrDivorce, 0);
        agreeText = agreeUI->findUI("null1");
    }
    if ((divorceUI = UIManager::Instance()->findOrLoadUI(kDivorceLayout, fresh))) {
        if (fresh) {
            divorceUI->setVisible(false);
            handle()->AddHandleUI(divorceUI, kHandleStyle, true);
        }
        bindTagged(divorceUI, "button_kedianji1", &OnBtnArgeeMarryOrDivorce, 1);
        bindTagged(divorceUI, "button_kedianji2", &OnBtnDisAgreeMarryOrDivorce, 1);
        // This text has no variable part, so it is set once here; the proposal text needs a name
        // and is filled by SetWedingAgreeInfo.
        if (UI* text = divorceUI->findUI("null1")) text->setText(CText::GetText(kDivorceText));
    }
    // This window is not registered with the open/close handle. It is shown and hidden by
    // showInviteUI alone, and the call further down hides it whether or not it was freshly loaded.
    if ((inviteUI = UIManager::Instance()->findOrLoadUI(kInviteLayout, fresh))) {
        if (UI* invite = inviteUI->findUI("yao1")) {
            invite->setImageByFullPath("Icon/PromptIcon/yao.png", false);
            invite->setEvent(TEventType_TouchEnded, &OnBtnInviteFriend, nullptr);
        }
        if (UI* leave = inviteUI->findUI("QiIcon1")) {
            leave->setImageByFullPath("Icon/PromptIcon/QiIcon.png", false);
            leave->setEvent(TEventType_TouchEnded, &OnBtnWeddingOver, nullptr);
        }
    }
    // The reminder strip is built afresh with the windows: no stored invitation outlives it.
    inviteText.clear();
    hasInvite = false;
    showInviteUI(false);
    m_initialised = true;
    // Clears the wedding flag and both route indexes, so every build or rebuild starts without a
    // running procession.
    resetWedingParm();
    initRoutCfg();
}

// Drops the pointers without deleting or hiding the widgets. All of them must be cleared together,
// since the button arrays and text pointers belong to the same window trees as the roots.
void WedingSystem::forgetWidgets() {
    mainUI = typeUI = agreeUI = divorceUI = inviteUI = nullptr;
    mainPicture = agreeText = nullptr;
    for (UI*& b : mainButtons) b = nullptr;
    for (UI*& b : typeButtons) b = nullptr;
}

// Counterpart of Init, which also releases the ring window. The route table and the ceremony slots
// keep their contents until the next Init resets them.
void WedingSystem::UniInit() {
    m_initialised = false;
    // No procession outlives the world.
    Session::get().setInWedding(false);
    forgetWidgets();
    ImageCenter::instance()->UnLoadResource(kMainImage);
    ImageCenter::instance()->UnLoadResource(kAgreeImage);
    CRingSyestemUI::UnInit();
}

// The old table is cleared first, so a missing table leaves no route at all: makeDesPoint then
// returns false and no walk is started.
void WedingSystem::initRoutCfg() {
    routes.clear();
    TTableGroup group;
    group.Load(kRouteGroup);
    const TTable* table = group.GetTable(kRouteGroup);
    if (!table) return;
    const int id = table->GetFiledIndex("id");
    const int map = table->GetFiledIndex("map");
    const int x1 = table->GetFiledIndex("map_x1");
    const int y1 = table->GetFiledIndex("map_y1");
    const int x2 = table->GetFiledIndex("map_x2");
    const int y2 = table->GetFiledIndex("map_y2");
    routes.reserve(static_cast<size_t>(table->m_recordCount));
    // Table rows count from 1 up to and including the record count. A route index is the position
    // in the vector, not the id column: row 1 becomes index 0.
    for (int row = 1; row <= table->m_recordCount; ++row) {
        RoutData r;
        r.id = table->GetField(row, id);
        r.map = table->GetField(row, map);
        r.map_x1 = table->GetField(row, x1);
        r.map_y1 = table->GetField(row, y1);
        r.map_x2 = table->GetField(row, x2);
        r.map_y2 = table->GetField(row, y2);
        routes.push_back(r);
    }
}

// Puts back the resting values the other methods test for: route index -1 means not started, and
// actor 0 or stage 0 makes updateCeremony skip the slot.
void WedingSystem::resetWedingParm() {
    routeIndex[0] = routeIndex[1] = -1;
    Session::get().setInWedding(false);
    needRedress = false;
    ceremonyActorId[0] = ceremonyActorId[1] = 0;
    ceremonyStage[0] = ceremonyStage[1] = 0;
}

// Returns a reference so that callers can advance the index in place. Without a hero it falls back
// to slot 0, so update and reSatrtWedding check for a hero before calling it.
int& WedingSystem::ownSlot() {
    CHero* hero = currentHero();
    return routeIndex[hero && hero->getSex() == 1 ? 1 : 0];
}

int WedingSystem::ownIndex() const {
    CHero* hero = currentHero();
    if (!hero) return -1;
    return routeIndex[hero->getSex() == 1 ? 1 : 0];
}

// Reads the slot opposite to ownIndex; setIndex fills it from the spouse's position message.
int WedingSystem::otherIndex() const {
    CHero* hero = currentHero();
    if (!hero) return -1;
    return routeIndex[hero->getSex() == 1 ? 0 : 1];
}

// The point comes from the hero's own index, so that index must be set before a walk begins. An
// index outside the table, such as -1 before the start, falls back to the first point.
bool WedingSystem::makeDesPoint(eng::Point& out) const {
    CHero* hero = currentHero();
    if (!hero || routes.empty()) return false;
    int i = ownIndex();
    if (i < 0 || i >= static_cast<int>(routes.size())) i = 0;
    const RoutData& r = routes[static_cast<size_t>(i)];
    if (hero->getSex() == 0) {
        out = eng::Point(static_cast<float>(r.map_x1), static_cast<float>(r.map_y1));
    } else {
        out = eng::Point(static_cast<float>(r.map_x2), static_cast<float>(r.map_y2));
    }
    return true;
}

// True means the hero may head for the next point. update asks this on every frame of the
// procession.
bool WedingSystem::isEndDes() {
    CHero* hero = currentHero();
    if (!hero) return false;
    int own = ownIndex();
    // An index below -1 (only a server could give one) counts as not started.
    if (own < -1) own = -1;
    // The hero never sets out while ahead of the spouse: with own 2 and other 1 he waits, with 2
    // and 2 he may go on once he has arrived. This keeps the partners within a point of each
    // other.
    if (own > otherIndex()) return false;
    if (own == -1) return true;
    eng::Point des;
    if (!makeDesPoint(des)) return false;
    // Only x is compared. With a target at x 1000, a hero at 1009 has arrived and one at 1010 has
    // not, whatever his y.
    const float d = std::fabs(hero->getPosition().x - des.x);
    // With four points, indexes 0 to 2 return here and index 3, the last, goes on to the report
    // below.
    if (own < static_cast<int>(routes.size()) - 1) return d < kArriveDistance;
    // The last point: the server hears it on every frame the hero stands there, until it
    // starts the ceremony and clears the procession.
    if (d < kArriveDistance) {
        pk::U2GS_WeddingRoadOver over;
        over.Send();
    }
    return false;
}

// The caller must have checked that index lies inside routes and stored it in the hero's own slot,
// because makeDesPoint reads the slot and not this parameter. Otherwise the map and the point
// could come from different rows.
void WedingSystem::walkTo(int index, bool wedding) {
    stopHeroWalk();
    const RoutData& r = routes[static_cast<size_t>(index)];
    eng::Point des;
    if (makeDesPoint(des)) {
        if (wedding) {
            CRouting::instance()->WeddingrunNavigation(r.map, des);
        } else {
            CRouting::instance()->runNavigation(r.map, des);
        }
    }
    sendWeddingPos(index);
}

// Frame step of the procession and the ceremony. The procession part needs the session flag and a
// hero; the ceremony part has its own conditions.
void WedingSystem::update(float dt) {
    if (Session::get().inWedding()) {
        CHero* hero = currentHero();
        if (hero) {
            // AfterDress only asks for the change of body; it is made here, once, on the first
            // frame where the hero carries the state flag.
            if (needRedress && hero->isStateFlag(kProcessionFlag)) {
                const int female = hero->getSex() != 0 ? 1 : 0;
                hero->addAnimationSprite(kProcessionSprite, ACTORTYPE_PLAYER, female, 1, false, -1);
                hero->addAnimationSprite(-1, ACTORTYPE_WEAPON, female, 1, false, -1);
                needRedress = false;
            }
            if (isEndDes()) {
                int& own = ownSlot();
                const int next = nextRouteIndex(own);
                // No route point to walk to: stay where the hero is and tell nothing.
                if (next < static_cast<int>(routes.size())) {
                    // Stored before walkTo, which takes its destination from this slot.
                    own = next;
                    walkTo(next, true);
                }
            }
        }
    }
    // Runs outside the flag check, because the ceremony slots are filled by a server message
    // whether or not this hero has a procession.
    updateCeremony(dt);
}

// Steps each slot through its stages. startweding sets state 0; after 3 seconds the actor gets
// state 1, after 3 more state 2, and after a last 5 seconds state -1, which empties the slot.
void WedingSystem::updateCeremony(float dt) {
    for (int s = 0; s < 2; ++s) {
        if (ceremonyActorId[s] == 0 || ceremonyStage[s] == 0) continue;
        ActorManager* actors = ActorManager::current();
        auto* actor = actors ? dynamic_cast<Charactor*>(actors->FindActor(ceremonyActorId[s])) : nullptr;
        // While the actor cannot be found the timer stands still, so the stage resumes where it
        // stopped once he is back.
        if (!actor) continue;
        stageTimer[s] += dt;
        const int stage = ceremonyStage[s];
        if (stage < 1 || stage > 3 || stageTimer[s] < kStageSeconds[stage - 1]) continue;
        stageTimer[s] = 0.f;
        if (stage < 3) {
            actor->setWeddingState(stage);
            ceremonyStage[s] = stage + 1;
            continue;
        }
        actor->setWeddingState(-1);
        ceremonyStage[s] = 0;
        ceremonyActorId[s] = 0;
        CHero* hero = currentHero();
        // Only the actor of the hero's own sex ends the hero's wedding. endWeding clears the
        // session flag, so the message is not sent again for the other slot.
        if (Session::get().inWedding() && hero && actor->getSex() == hero->getSex()) endWeding();
    }
}

// setWeddingPlayerAnim must have stored the actor id for this slot first. If that actor cannot be
// found, the stage is left unchanged and no ceremony starts.
void WedingSystem::startweding(int slot) {
    if (!validSlot(slot)) return;
    ActorManager* actors = ActorManager::current();
    auto* actor = actors ? dynamic_cast<Charactor*>(actors->FindActor(ceremonyActorId[slot])) : nullptr;
    if (!actor) return;
    ceremonyStage[slot] = 1;
    actor->setWeddingState(0);
}

void WedingSystem::setWeddingPlayerAnim(int slot, long long id) {
    if (validSlot(slot)) ceremonyActorId[slot] = id;
}

// With four points, -9 gives 0, 2 gives 3 and 50 gives 5. One is added after the clamp, so even
// the largest int cannot overflow.
int WedingSystem::nextRouteIndex(int index) const {
    // The index comes from the server: held within the road, so that one past its end (where
    // nothing is walked to) is as far as it goes.
    return std::clamp(index, -1, static_cast<int>(routes.size())) + 1;
}

// Takes up the walk after the server has sent both indexes. A hero ahead of the spouse stays put;
// otherwise he moves on by one point, using plain navigation instead of the wedding kind.
void WedingSystem::reSatrtWedding() {
    if (!currentHero()) return;
    int& own = ownSlot();
    if (own > otherIndex()) return;
    const int next = nextRouteIndex(own);
    own = next;
    // walkTo stops the old walk too, but it is not called when the next index lies past the road.
    stopHeroWalk();
    if (next >= 0 && next < static_cast<int>(routes.size())) walkTo(next, false);
}

// Reached when the player confirms leaving and when the hero's ceremony is over. It tells the
// server as well as clearing the local state.
void WedingSystem::endWeding() {
    pk::U2GS_WeddingOver over;
    over.Send();
    resetWedingParm();
    showInviteUI(false);
    stopHeroWalk();
    Log::GetInstance()->info_out("wedding over");
}

// Writes the spouse's slot, not the hero's: for a hero of sex 0 that is slot 1.
void WedingSystem::setIndex(int index) {
    CHero* hero = currentHero();
    if (!hero) return;
    routeIndex[hero->getSex() == 0 ? 1 : 0] = index;
}

// The first value is for sex 0 and the second for sex 1. Neither is checked here; isEndDes and
// nextRouteIndex deal with values out of range.
void WedingSystem::ResetRouteIndex(int a, int b) {
    routeIndex[0] = a;
    routeIndex[1] = b;
}

void WedingSystem::AfterDress() {
    showInviteUI(true);
    StopUsOTherMotionDuringWedding();
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->delAllIcon();
    ZORUI::instance()->onXiuXiBtn();
    CTaskTeamTabUI::OnBtnHideUI(nullptr, nullptr);
    // The body change waits for the server's state flag; update makes it.
    needRedress = true;
    Session::get().setInWedding(true);
    Log::GetInstance()->info_out("wedding procession starts");
}

void StopUsOTherMotionDuringWedding() {
    CGameMainUI* main = &CGameMainUI::object();
    // The call below is a toggle, so without this test an already collapsed strip would open
    // again.
    if (!main->getMainShortBtnShowState()) return;
    main->ChangeMainShortBtnShowState();
    if (UI* button = UIManager::Instance()->findUsingUI("Main_Map.ui", "buttonHide"))
        button->setImage(main->getMainShortBtnShowState() ? "jian.png" : "jia.png", false);
}

// Hiding acts on the root only. Showing also turns both icons back on, since HideInviteUI may have
// hidden one of them during an earlier wedding.
void WedingSystem::showInviteUI(bool show) {
    if (!inviteUI) return;
    inviteUI->setVisible(show);
    if (!show) return;
    if (UI* invite = inviteUI->findUI("yao1")) invite->setVisible(true);
    if (UI* leave = inviteUI->findUI("QiIcon1")) leave->setVisible(true);
}

// Hides only the invite icon; the one for leaving the wedding stays within reach.
void WedingSystem::HideInviteUI() {
    panelroot::setShown(inviteUI, "yao1", false);
}

// Presses button n and releases the others. A value that matches no button, such as -1 or
// kMainButtons, releases them all.
void WedingSystem::setBtnSelect(int n) {
    for (int i = 0; i < kMainButtons; ++i)
        if (mainButtons[i]) mainButtons[i]->setDown(i == n);
}

void WedingSystem::ShowWedingMainUI(bool show) {
    if (!mainUI) return;
    if (show) {
        ImageCenter::instance()->LoadResource(kMainImage);
        handle()->OpenUI(mainUI);
        Log::GetInstance()->info_out("marriage window opened");
    } else {
        ImageCenter::instance()->UnLoadResource(kMainImage);
        handle()->CloseUI(mainUI);
    }
    // kMainButtons is one past the last tag, so no button stays pressed after opening or closing.
    setBtnSelect(kMainButtons);
}

void WedingSystem::ShowWedingTypeChoseUI(bool show) {
    if (!typeUI) return;
    if (show) {
        handle()->OpenUI(typeUI);
    } else {
        handle()->CloseUI(typeUI);
    }
}

void WedingSystem::ShowWedingAgreeUI(bool show) {
    if (!agreeUI) return;
    if (show) {
        // The image is loaded before the window opens and released only after it has closed.
        ImageCenter::instance()->LoadResource(kAgreeImage);
        handle()->OpenUI(agreeUI);
    } else {
        handle()->CloseUI(agreeUI);
        ImageCenter::instance()->UnLoadResource(kAgreeImage);
    }
}

void WedingSystem::ShowDivorceUI(bool show) {
    if (!divorceUI) return;
    if (show) {
        handle()->OpenUI(divorceUI);
    } else {
        handle()->CloseUI(divorceUI);
    }
}

// Called before the window is opened, so that it appears with the name already in place.
void WedingSystem::SetWedingAgreeInfo(const std::string& name) {
    // The proposer's name is the other player's own text: never markup.
    if (agreeText)
        agreeText->setText(SafeFormat(CText::GetText(kAgreeText).c_str(), StringUtil::escapeRichText(name)));
}

// While one invitation is stored, a further one is dropped along with its text.
void WedingSystem::onInvite(const std::string& text) {
    if (hasInvite) return;
    hasInvite = true;
    inviteText = text;
    // Without an icon nothing could answer it: the next invitation is stored instead.
    CIconRemindPage* strip = CIconRemindPage::existing();
    if (strip) strip->addIcon(Icon_InviteWedding, nullptr);
    // The strip itself is asked whether the icon is there, since adding it may not have worked.
    if (!strip || !strip->isHaveIcon(Icon_InviteWedding)) hasInvite = false;
}

void WedingSystem::answerInvite() {
    // Cleared before the box opens, so a new invitation can be stored while this question is still
    // on screen.
    hasInvite = false;
    MessageBoxUI::UIMessageBox(
        CText::GetText(kTitleText),
        SafeFormat(CText::GetText(kInviteAnswerText).c_str(), StringUtil::escapeRichText(inviteText)),
        MessageBoxUI::kYesNo, &onInviteAnswer, nullptr, nullptr, kBodyAlign);
}
