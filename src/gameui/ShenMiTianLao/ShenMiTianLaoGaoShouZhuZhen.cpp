/*
 * Shows the guild aces the server offers and sends the call for the chosen one. The server's list
 * is stored and the panel shown, which builds one row per ace; a tap on a row keeps that ace's id
 * and moves the selection frame, and the invite button sends the id. The server's result then
 * closes the panel or gives a message. The list must be set before each showing, because hiding
 * the panel drops it.
 */
#include "gameui/ShenMiTianLao/ShenMiTianLaoGaoShouZhuZhen.h"

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "UI/UI/UIText.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "gameui/Guild/GuildCreate.h"
#include "gameui/Guild/GuildUI.h"

namespace {

constexpr auto tip = &showTextTip;

using panelroot::child;

// Answers the question OnGS2U_GuildACEList puts to a hero without a guild; any answer but yes
// leaves everything as it was.
void onJoinGuild(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CGuildUI::instance()->show(true);
    CGuildCreateUI::object().updateBuildUI(2);
}

}  // namespace

// When the root is no longer held, the widgets inside it are gone too, so their pointers are
// dropped with it. Use this rather than m_root before touching any of them.
UI* CShenMiTianLaoGaoShouZhuZhen::getRoot() {
    if (!panelroot::held(m_root, kLayout)) m_count = m_frame = m_list = nullptr;
    return m_root;
}

UI* CShenMiTianLaoGaoShouZhuZhen::getList() {
    return getRoot() ? m_list : nullptr;
}

namespace {

// What the hero tells this panel (subscribed while it is built).
void onPrisonBossCallsChanged() {
    // Asks for an existing panel, so that a change in the hero's calls does not create one.
    if (CShenMiTianLaoGaoShouZhuZhen* aces = CShenMiTianLaoGaoShouZhuZhen::existing())
        aces->UpdateInviteTimes();
}

ModelSubscriptions g_listening;  // what this panel hears while it is built

}  // namespace

void CShenMiTianLaoGaoShouZhuZhen::init() {
    // Subscribed before the early returns below, so the panel listens even when no root could be
    // loaded; UpdateInviteTimes checks the widgets itself.
    g_listening.add(heroEvents().prisonBossCallsChanged, &onPrisonBossCallsChanged);
    if (!UIManager::uiLayer()) return;
    m_root = panelroot::loadHidden(kLayout, true);
    if (!m_root) return;
    if (UI* b = child(m_root, "CloseButton1"))
        b->setEvent(TEventType_TouchEnded, gCloseGaoShouZhuZhenUI, nullptr);
    if (UI* b = child(m_root, "button_31")) b->setEvent(TEventType_TouchEnded, gInviteGaoShou, nullptr);
    m_list = child(m_root, "PanelBase21");
    if (auto* list = dynamic_cast<UIScrollView*>(m_list)) list->SetScrollType(4);
    m_count = child(m_root, "null2");
    m_initialised = true;
}

void CShenMiTianLaoGaoShouZhuZhen::unInit() {
    g_listening.clear();
    m_initialised = false;
    m_root = m_list = m_frame = m_count = nullptr;
    m_selected = 0;
}

// Only asks for the list. The panel opens when the reply reaches OnGS2U_GuildACEList.
void CShenMiTianLaoGaoShouZhuZhen::SendToOpenGaoShouZhuZhen() {
    CHero* hero = currentHero();
    if (!hero) return;
    pk::U2GS_GetGuildACE ask;
    ask.playerId = hero->getActorID();
    ask.mapId = hero->getCurMap();
    ask.Send();
}

void CShenMiTianLaoGaoShouZhuZhen::SetGuidData(pk::GS2U_GuildACEList* msg) {
    if (msg) m_aces = msg->aces;
}

// Showing builds the rows from m_aces, and hiding empties it, so SetGuidData has to run before
// every showing.
void CShenMiTianLaoGaoShouZhuZhen::ShowUI(bool show) {
    UI* root = getRoot();
    if (!root) return;
    root->setVisible(show);
    if (show)
        LoadList();
    else
        m_aces.clear();
}

void CShenMiTianLaoGaoShouZhuZhen::ClearData() {
    if (UI* list = getList()) list->removeAllChildrenWithCleanup(true);
    // The frame is a child of the list and went with the rows; a kept pointer would make
    // SelectGaoShou move a destroyed widget.
    m_frame = nullptr;
    m_selected = 0;
}

void CShenMiTianLaoGaoShouZhuZhen::LoadList() {
    UI* list = getList();
    if (!list) return;
    ClearData();
    UpdateInviteTimes();
    const int height = list->getHeight();
    // An empty offer shows text 2507 in the middle: in a list 420 wide, a text of 100 starts at
    // 160.
    if (m_aces.empty()) {
        if (UIText* text = UIText::initUITextWithString(CText::GetText(2507), false)) {
            text->setPosition((list->getWidth() - text->getWidth()) / 2, height / 2);
            list->addChild(text);
        }
        return;
    }
    for (size_t i = 0; i < m_aces.size(); ++i) {
        const pk::GuildACE& ace = m_aces[i];
        UI* row = list->loadChild(kRowLayout);
        if (!row) return;
        panelroot::setText(row, "null1", StringUtil::escapeRichText(ace.name));
        panelroot::setText(row, "null2", SafeFormat("%d", ace.rowValue1));
        panelroot::setText(row, "null3", SafeFormat("%d", ace.rowValue2));
        // Shows the helps left out of ten: an ace who has used 3 shows 7.
        panelroot::setText(row, "null4", SafeFormat("%d", 10 - ace.helpsUsed));
        if (UI* select = child(row, "null5")) {
            select->setTag(static_cast<int>(i));
            // The ace's id rides on the button, not a pointer into the list a new reply replaces.
            select->setParam64(ace.playerId);
            select->setEvent(TEventType_TouchEnded, gSelectGaoShou, nullptr);
        }
        // Rows run downwards from the top: in a list 300 high, row 0 stands at 290 and row 1 at
        // 230.
        row->setPosition(10, height - kRowHeight * static_cast<int>(i) - 10);
    }
}

// Keeps the ace's id for InviteZhuZhen and marks the row. The frame is made at the first choice
// after a rebuild and only moved afterwards.
void CShenMiTianLaoGaoShouZhuZhen::SelectGaoShou(int row, long long id) {
    UI* list = getList();
    if (!list) return;
    m_selected = id;
    if (!m_frame) {
        m_frame = UI::node();
        m_frame->setImage("ItemSelect0.png", false);
        m_frame->setSize(420, 60);
        m_frame->setIgnoreTouch(true);
        // The high order keeps the frame above the rows.
        list->addChild(m_frame, 10000);
    }
    // One row height below the row's own position: in a list 300 high, row 0 stands at 290 and its
    // frame at 230.
    m_frame->setPosition(0, list->getHeight() - kRowHeight * row - 70);
}

void CShenMiTianLaoGaoShouZhuZhen::InviteZhuZhen() {
    CHero* hero = currentHero();
    if (!hero) return;
    // One call is all there is, so a hero who has already called is told so before the choice is
    // looked at. Without a chosen ace, id 0, nothing is sent.
    if (hero->getFightTianLaoCount() != 0) {
        tip(2150);
        return;
    }
    if (m_selected == 0) return;
    pk::U2GS_CallGuildACE ask;
    ask.aceId = m_selected;
    ask.Send();
}

void CShenMiTianLaoGaoShouZhuZhen::UpdateInviteTimes() {
    CHero* hero = currentHero();
    if (getRoot() && m_count && hero) m_count->setText(SafeFormat("%d/1", hero->getFightTianLaoCount()));
}

void gCloseGaoShouZhuZhenUI(UI*, void*) {
    CShenMiTianLaoGaoShouZhuZhen::instance()->ShowUI(false);
}

void gInviteGaoShou(UI*, void*) {
    CShenMiTianLaoGaoShouZhuZhen::instance()->InviteZhuZhen();
}

void gSelectGaoShou(UI* button, void*) {
    if (button)
        CShenMiTianLaoGaoShouZhuZhen::instance()->SelectGaoShou(button->getTag(), button->getParam64());
}

void pk::OnGS2U_GuildACEList(pk::GS2U_GuildACEList* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    // A hero without a guild has no aces to see: the list is ignored and the question whether to
    // join a guild comes instead.
    if (hero->getGuildID() != 0) {
        CShenMiTianLaoGaoShouZhuZhen* panel = CShenMiTianLaoGaoShouZhuZhen::instance();
        panel->SetGuidData(msg);
        panel->ShowUI(true);
        return;
    }
    MessageBoxUI::UIMessageBox(CText::GetText(929), CText::GetText(2113), MessageBoxUI::kYesNo, onJoinGuild,
                               nullptr, nullptr, 34);
}

void pk::OnGS2U_CallGuildACEResult(pk::GS2U_CallGuildACEResult* msg) {
    if (!msg) return;
    const int result = msg->result;
    if (result == 0) {
        tip(2192);
        CShenMiTianLaoGaoShouZhuZhen::instance()->ShowUI(false);
    } else if (result >= 1 && result <= 4) {
        // Results 1 to 4 map to texts 2148 to 2151; result 3 gives 2150, the message InviteZhuZhen
        // shows for a call already used.
        tip(2147 + result);
    } else {
        MessageTips::instance()->showMessageTips(SafeFormat("Error: %d", result));
    }
}
