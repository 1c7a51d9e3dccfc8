// The battlefield's ranking list, in-map score and teammates, kill banner and result screen.
#include "gameui/CrossServerSystem/CrossServerPanels.h"

#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/UIScrollView.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "engine/Director.h"
#include "game/Actor/Hero.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/GameMainUI.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

// Sets a text only when it differs: the per-frame clocks write the same text most frames.
void setText(UI* w, const std::string& text) {
    // Writing the same string again is skipped, and so is a widget that was not found, so callers
    // can pass a lookup's result straight in.
    if (w && w->getText() != text) w->setText(text);
}

void setNumber(UI* w, long long v) {
    if (w) setText(w, std::to_string(v));
}

using panelroot::bindTouch;
using panelroot::loadHidden;

// Minutes and seconds of a clock text from the pool.

}  // namespace

std::string crossHeadPicture(int camp, int sex) {
    return SafeFormat("Icon/PlayerIcon/ph%d.png", camp * 2 + sex + 1);
}

// ---- ranking ----

bool CCrossServerRankItem::init(UIDataGroup& layout) {
    m_root = layout.buildByHand();
    if (!m_root) return false;
    // The row holds its own reference, because updateRankInfo takes roots out of the list and puts
    // them back later; without it a detached root could be freed while m_rows still points to it.
    m_root->retain();
    m_name = child(m_root, "Name");
    m_level = child(m_root, "Level");
    m_server = child(m_root, "QF");
    m_points = child(m_root, "JF");
    m_rank = child(m_root, "PM");
    UI* panel = child(m_root, "panel_21");
    m_height = panel ? panel->getHeight() : m_root->getHeight();
    return true;
}

void CCrossServerRankItem::setData(int, const pk::crossPlayerInfo* info) {
    if (!info || !m_root) return;
    // Panel texts can carry markup, so a player's name is escaped first or its characters could be
    // read as formatting.
    setText(m_name, StringUtil::escapeRichText(info->name));
    setNumber(m_level, info->level);
    setText(m_server, CCrossServerSystem::Instace()->getServerName(info->serverId));
    setNumber(m_points, info->points);
    setNumber(m_rank, info->rank);
}

CCrossServerRankUI::~CCrossServerRankUI() {
    for (CCrossServerRankItem* row : m_rows) delete row;
    delete m_rowLayout;
}

void CCrossServerRankUI::init() {
    m_initialised = true;
    m_root = loadHidden("KFZC_PHMain1.ui", true);
    bindTouch(m_root, "CloseButton1", onCloseCrossServerRank);
    m_list = dynamic_cast<UIScrollView*>(child(m_root, "PanelBase31"));
    if (m_list) m_list->SetScrollType(4);
}

void CCrossServerRankUI::unInit() {
    m_initialised = false;
    for (CCrossServerRankItem* row : m_rows) {
        if (UI* r = row->getRoot()) {
            // Detach first, then release: the release gives up the reference taken in the row's
            // init and may be the last one, so the root must not be used after it.
            r->removeFromParent();
            r->release();
        }
        delete row;
    }
    m_rows.clear();
    m_shown = 0;
    delete m_rowLayout;
    m_rowLayout = nullptr;
    m_root = nullptr;
    m_list = nullptr;
}

void CCrossServerRankUI::show(bool visible, int kind) {
    if (!m_root) return;
    m_root->setVisible(visible);
    setText(child(m_root, "NameGrid11"), CText::GetText(kind != 0 ? 3290 : 3289));
}

bool CCrossServerRankUI::isShow() const {
    return m_root && m_root->isVisible();
}

void CCrossServerRankUI::updateRankInfo(pk::GS2U_Cross10SanRank* msg) {
    if (!msg || !m_list) return;
    // The row layout is read on the first message and kept for later ones. After a failed load it
    // is dropped again, so that the next message makes a new attempt.
    if (!m_rowLayout) {
        m_rowLayout = new UIDataGroup();
        if (!m_rowLayout->Load("KFZC_PHMainList.ui")) {
            Log::GetInstance()->error_out("CCrossServerRankUI row layout KFZC_PHMainList.ui not loaded");
            delete m_rowLayout;
            m_rowLayout = nullptr;
            return;
        }
    }
    for (size_t i = 0; i < m_shown; ++i) m_rows[i]->getRoot()->removeFromParent();
    m_list->removeAllChildrenWithCleanup(true);
    m_list->resetStartPos();
    m_shown = 0;
    const int listHeight = m_list->getHeight();
    for (size_t i = 0; i < msg->lines.size(); ++i) {
        // The pool grows only when a message has more lines than rows built so far. A row that
        // cannot be built ends the list there, with the earlier rows still shown.
        if (i == m_rows.size()) {
            auto* row = new CCrossServerRankItem();
            if (!row->init(*m_rowLayout)) {
                delete row;
                break;
            }
            m_rows.push_back(row);
        }
        CCrossServerRankItem* row = m_rows[i];
        row->setData(static_cast<int>(i), &msg->lines[i]);
        const int h = row->height();
        // Rows run downwards with a gap of 2 and a top margin of 8: in a list 400 high with rows
        // 40 high, row 0 gets y 352 and row 1 gets y 310.
        row->getRoot()->setPosition(2, listHeight - (h + 2) * static_cast<int>(i) - h - 8);
        m_list->addChild(row->getRoot());
        ++m_shown;
    }
}

void onCloseCrossServerRank(UI*, void*) {
    CCrossServerRankUI::instance()->show(false, 0);
}

// ---- score ----

void CCrossServerScore::init() {
    m_initialised = true;
    m_root = loadHidden("KFZC_Zcxx.ui", false);
    bindTouch(m_root, "main_map1", &CGameMainUI::OnBtnWorldMap);
    m_timeText = child(m_root, "Time");
    m_time = 0.f;
    // No clock value is negative, so -1 makes the first update write the text even when the time
    // is 0.
    m_shownSeconds = -1;
}

void CCrossServerScore::unInit() {
    m_initialised = false;
    m_root = nullptr;
    m_timeText = nullptr;
}

void CCrossServerScore::show(bool show) {
    if (m_root) m_root->setVisible(show);
}

void CCrossServerScore::updateScore(pk::GS2U_CrossWarPointInfo* msg) {
    if (!msg) return;
    setNumber(child(m_root, "DFdefen"), msg->enemyScore);
    setNumber(child(m_root, "ZJdefen"), msg->ownScore);
    setNumber(child(m_root, "DFsharenNum"), msg->enemyKills);
    setNumber(child(m_root, "ZJsharenNum"), msg->ownKills);
    // A count of 2 shows pictures 1 and 2 of its set and hides 3 and 4, so a falling count also
    // clears old marks.
    for (int n = 1; n <= 4; ++n) {
        if (UI* w = child(m_root, "shangtiao1%d", n)) w->setVisible(n - 1 < msg->marks1);
        if (UI* w = child(m_root, "shangtiao2%d", n)) w->setVisible(n - 1 < msg->marks2);
    }
    m_time = static_cast<float>(msg->timeLeft);
}

void CCrossServerScore::update(float dt) {
    if (m_time <= 0.f)
        m_time = 0.f;
    else
        m_time -= dt;
    // The subtraction can leave m_time just below zero for one frame, so the shown value is held
    // at 0. Fractions are cut: 59.9 shows as 59.
    const int seconds = m_time > 0.f ? static_cast<int>(m_time) : 0;
    if (seconds == m_shownSeconds || !m_timeText) return;
    m_shownSeconds = seconds;
    setText(m_timeText, panelroot::minutesText(3287, seconds));
}

// ---- teammates ----

void CCrossServerTeam::init() {
    m_initialised = true;
    m_root = loadHidden("KFZC_Team.ui", false);
}

void CCrossServerTeam::unInit() {
    m_initialised = false;
    m_root = nullptr;
}

void CCrossServerTeam::show(bool show) {
    if (m_root) m_root->setVisible(show);
}

void CCrossServerTeam::updateTeamInfo(pk::GS2U_CrossTeamMemberInfo* msg) {
    CHero* hero = currentHero();
    if (!msg || !hero) return;
    int slot = 1;
    for (const pk::crossTeamMemberInfo& m : msg->members) {
        if (slot > 2) break;
        // The player's own entry is passed over without using up a slot, so the first two others
        // fill slots 1 and 2 wherever it stands in the message.
        if (m.memberId == hero->getActorID()) continue;
        setText(child(m_root, "name%d", slot), StringUtil::escapeRichText(m.name));
        setNumber(child(m_root, "Level%d", slot), m.level);
        if (UI* head = child(m_root, "TX%d", slot))
            head->setImageByFullPath(crossHeadPicture(m.job, m.sex), false);
        UI* bar = child(m_root, "Main_PlayerHP%d", slot);
        UI* frame = child(m_root, "PlayerHPnull%d", slot);
        if (bar && frame) {
            const int full = frame->getWidth();
            // Multiplying before dividing keeps the integer percentage: a frame 120 wide at 50
            // percent gives 60. A state of 0 or less draws the full width whatever hpPercent says.
            const int w = m.state > 0 ? full * m.hpPercent / 100 : full;
            bar->setSize(w, bar->getHeight());
        }
        ++slot;
    }
}

// ---- kill banner ----

void CCrossServerKill::init() {
    m_initialised = true;
    m_root = loadHidden("KFZC_LKill.ui", false);
    for (const char* name : {"null2", "null1", "logingfunction1"}) {
        if (UI* w = child(m_root, name)) w->setIgnoreTouch(true);
    }
    m_time = 0.f;
}

void CCrossServerKill::unInit() {
    m_initialised = false;
    m_root = nullptr;
}

void CCrossServerKill::show(bool show) {
    if (m_root) m_root->setVisible(show);
}

void CCrossServerKill::updateKill(pk::GS2U_CrossCoutiKill* msg) {
    if (!msg) return;
    setText(child(m_root, "null1"), StringUtil::escapeRichText(msg->name));
    const char* picture = nullptr;
    switch (msg->killType) {
        case -1:
            picture = "Origin/Kfzc_JSTx1.png";
            break;
        case 3:
            picture = "Origin/Kfzc_JSTx2.png";
            break;
        case 4:
            picture = "Origin/Kfzc_JSTx3.png";
            break;
        case 5:
            picture = "Origin/Kfzc_JSTx4.png";
            break;
        case 6:
            picture = "Origin/Kfzc_JSTx5.png";
            break;
        case 7:
            picture = "Origin/Kfzc_JSTx6.png";
            break;
        default:
            break;  // another kind keeps the last picture
    }
    if (UI* w = child(m_root, "null2"); w && picture) w->setImageByFullPath(picture, false);
    // Setting the time is what starts the banner: the next update makes it visible. A kill that
    // arrives during a run starts it again from the beginning.
    m_time = kBannerSeconds;
}

void CCrossServerKill::update(float dt) {
    if (!m_root) return;
    if (m_time <= 0.f) {
        m_time = 0.f;
        if (m_root->isVisible()) m_root->setVisible(false);
        return;
    }
    m_time -= dt;
    const float width = eng::Director::getInstance()->getWinSize().width;
    // The banner crosses the screen as its time runs out: at width 960 it stands at 480 with 1.5
    // seconds left. The divisor 3 must match kBannerSeconds, or the run would no longer begin at
    // the screen's width.
    m_root->setPositionX(m_time * (width / 3.f), false);
    if (!m_root->isVisible()) m_root->setVisible(true);
}

// ---- result ----

void CCrossServerResult::init() {
    m_initialised = true;
    m_root = loadHidden("KFZC_End.ui", true);
    bindTouch(m_root, "Button_lk1", onExitCrossServer);
    m_time = 0.f;
    m_shownSeconds = -1;
}

void CCrossServerResult::unInit() {
    m_initialised = false;
    m_root = nullptr;
}

void CCrossServerResult::show(bool show) {
    if (m_root) m_root->setVisible(show);
}

void CCrossServerResult::updateResult(pk::GS2U_CrossWarInfo* msg) {
    if (!msg) return;
    long long sum1 = 0, sum2 = 0;
    for (const pk::crossWarInfo& p : msg->players) {
        if (p.side == 1) sum1 += p.points;
        if (p.side == 2) sum2 += p.points;
    }
    // Equal totals count side 2 as the winner for the grouping below; the two pictures further
    // down tell a draw apart.
    const int winner = sum1 > sum2 ? 1 : 2;
    int won = 0, other = 0;
    for (const pk::crossWarInfo& p : msg->players) {
        const bool isWinner = p.side == winner;
        int& n = isWinner ? won : other;
        // Each group has three places, filled in message order. A full group skips the player but
        // the loop goes on, since the other group may still have room.
        if (n >= 3) continue;
        ++n;
        const int group = isWinner ? 1 : 2;
        // Widget names end in group and place, so the third player of group 2 goes to name23,
        // level23, JF23 and TX23.
        const int key = group * 10 + n;
        setText(child(m_root, "name%d", key), StringUtil::escapeRichText(p.name));
        setNumber(child(m_root, "level%d", key), p.level);
        setNumber(child(m_root, "JF%d", key), p.points);
        if (UI* head = child(m_root, "TX%d", key))
            head->setImageByFullPath(crossHeadPicture(p.job, p.sex), false);
    }
    panelroot::setShown(m_root, "Kfzc_Jssl1", sum1 != sum2);
    panelroot::setShown(m_root, "Kfzc_Jssb2", sum1 == sum2);
    m_time = kLeaveSeconds;
    m_shownSeconds = -1;
    Log::GetInstance()->info_out("Cross server battle result winner=%d points=%lld:%lld", winner, sum1, sum2);
    show(true);
}

// m_shownSeconds also carries two marks: -1 means nothing written yet, -2 that the final text is
// in place, so the end state is written once. Reaching zero does not leave the battle; the request
// to leave is sent by onExitCrossServer.
void CCrossServerResult::update(float dt) {
    UI* text = child(m_root, "LKdaojishi");
    if (m_time <= 0.f) {
        m_time = 0.f;
        if (m_shownSeconds != -2) setText(text, "");
        m_shownSeconds = -2;
        return;
    }
    m_time -= dt;
    const int seconds = m_time > 0.f ? static_cast<int>(m_time) : 0;
    if (seconds == m_shownSeconds) return;
    m_shownSeconds = seconds;
    setText(text, SafeFormat(CText::GetText(3301).c_str(), seconds));
}

void onExitCrossServer(UI*, void*) {
    // Only the request goes out here. The battlefield flag and the other panels change when a
    // later map load reaches CCrossServerSystem::onMapLoaded.
    pk::U2GS_leaveCrossWar ask;
    ask.Send();
    CCrossServerResult::instance()->show(false);
}
