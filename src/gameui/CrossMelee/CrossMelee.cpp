// The cross-server melee map's panels: the score bar with its countdown, the point ranking
// with the rank rewards, the four chests and the prize of the last draw.
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "common/CText.h"
#include "common/CrossServerCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "gameui/CrossMelee/CrossMeleePanels.h"
#include "gameui/GameMainUI.h"
#include "gameui/Item/ItemCell.h"
#include "graphics/Animation.h"

namespace {

// These names are passed both to loadHidden in each init and to held in each getRoot, so the two
// calls must go on sharing one constant.
constexpr const char* kScoreFile = "kuafuhunzhan_massge.ui";
constexpr const char* kRankFile = "kuafuhunzhan_jifen.ui";
constexpr const char* kAwardFile = "kuafuhunzhan_choujiang.ui";
constexpr const char* kResultFile = "kuafuhunzhan_choujiang2.ui";

using panelroot::bindTouch;
using panelroot::held;
using panelroot::loadHidden;

}  // namespace

// ---- score bar ----

UI* CCrossMeleeScore::getRoot() {
    return held(m_root, kScoreFile);
}

// The values are reset and the initialised flag is set before the layout is loaded, so a failed
// load still leaves a panel that can store points and time without any widgets.
void CCrossMeleeScore::init() {
    m_score = m_count = 0;
    m_timeLeft = 0.f;
    m_initialised = true;
    if (!(m_root = loadHidden(kScoreFile, false))) return;
    bindTouch(m_root, "button1", &onScoreRank);
    bindTouch(m_root, "button2", &onScoreAward);
    bindTouch(m_root, "huicheng", &onExitCrossMelee);
    bindTouch(m_root, "main_map", &CGameMainUI::OnBtnWorldMap);
}

// Only the pointers are dropped here. Points, draws and time keep their last values until init
// zeroes them.
void CCrossMeleeScore::unInit() {
    m_root = m_shown.root = nullptr;
    m_initialised = false;
}

void CCrossMeleeScore::update(float dt) {
    // The countdown stops at zero and is never negative: with 0.5 left and a frame of 0.7 it
    // becomes 0, not -0.2.
    if (m_timeLeft <= 0.f)
        m_timeLeft = 0.f;
    else
        m_timeLeft = std::max(m_timeLeft - dt, 0.f);
    // The fraction is cut off, so 59.9 seconds left is shown as 59.
    const int s = static_cast<int>(m_timeLeft);
    UI* root = getRoot();
    if (m_shown.due(root, s)) root->SetSubValue("time", panelroot::minutesText(3287, s));
}

// Takes the full state: time, points and draws. The time sent by the server replaces the local
// countdown, so whatever the frame steps have drifted is corrected here.
void CCrossMeleeScore::updateScore(pk::GS2U_PlayerCrossWaterInfo* msg) {
    if (!msg) return;
    m_timeLeft = static_cast<float>(msg->secondsLeft);
    setScore(msg->points);
    setCount(msg->raffleCount);
    if (UI* root = getRoot()) root->SetSubValue("jifen", SafeFormat("%d", m_score));
    // The chest panel has no copy of the points or draws and reads them through getScore and
    // getCount, so it must be refreshed after the setters have run.
    CCrossMeleeAward::instance()->updateUI();
}

void CCrossMeleeScore::updatePlayerScore(pk::GS2U_PlayerCrossPointChanged* msg) {
    if (!msg) return;
    setScore(msg->points);
    if (UI* root = getRoot()) root->SetSubValue("jifen", SafeFormat("%d", m_score));
    CCrossMeleeAward::instance()->updateUI();
}

// The draw count has no label on the score bar, so only the chest panel is redrawn.
void CCrossMeleeScore::updateMeleeScore(pk::GS2U_CrossRaffleTimes* msg) {
    if (!msg) return;
    setCount(msg->raffleCount);
    CCrossMeleeAward::instance()->updateUI();
}

// ---- point ranking ----

UI* CCrossMeleeRank::getRoot() {
    return held(m_root, kRankFile);
}

void CCrossMeleeRank::init() {
    m_initialised = true;
    if (!(m_root = loadHidden(kRankFile, true))) return;
    bindTouch(m_root, "CloseButton1", &onClossMeleeRank);
    // The rewards come from the configuration and not from a message, so they are filled once when
    // the panel is built.
    loadAwardItem();
}

void CCrossMeleeRank::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

// Each opening asks for a fresh ranking. The rows show what they last held until updateRankInfo
// receives the answer.
void CCrossMeleeRank::show(bool show) {
    if (UI* root = getRoot()) root->setVisible(show);
    if (!show) return;
    pk::U2GS_CrossWaterPointsRank ask;
    ask.Send();
}

// Cell names carry the rank and then the slot: GridBase23 is the third reward of rank 2 and takes
// item[2] and num[2]. A rank without a configuration row is skipped.
void CCrossMeleeRank::loadAwardItem() {
    UI* root = getRoot();
    if (!root) return;
    for (int r = 1; r <= kRanks; ++r) {
        const CrossMeleeRankData* row = CrossMeleeRankCfg::instance()->getRankData(r);
        if (!row) continue;
        for (int k = 1; k <= 3; ++k)
            if (UI* cell = root->findUI("GridBase" + std::to_string(r) + std::to_string(k)))
                setBonusItem(cell, row->item[k - 1], row->num[k - 1], false);
    }
}

void CCrossMeleeRank::updateRankInfo(pk::GS2U_CrossPointRankInfo* msg) {
    m_rank.ranking.clear();
    if (msg) m_rank.ranking = msg->ranking;
    updateUI();
}

void CCrossMeleeRank::updateUI() {
    UI* root = getRoot();
    if (!root) return;
    // Both limits matter: a list of three writes name1 to name3, and a list of eight stops at
    // name5.
    for (size_t i = 0; i < static_cast<size_t>(kRanks) && i < m_rank.ranking.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // A player's name is free text, so it is escaped to keep its characters from being read as
        // rich text markup.
        root->SetSubValue("name" + n, StringUtil::escapeRichText(m_rank.ranking[i].playerName));
        root->SetSubValue("jifen" + n, SafeFormat("%d", m_rank.ranking[i].points));
    }
}

// ---- chests ----

UI* CCrossMeleeAward::getRoot() {
    return held(m_root, kAwardFile);
}

void CCrossMeleeAward::init() {
    m_initialised = true;
    if (!(m_root = loadHidden(kAwardFile, true))) return;
    bindTouch(m_root, "CloseButton1", &onCloseMeleeAward);
    // The buttons share one handler, so each carries its chest number as data. The number passes
    // through the confirmation box and is unpacked in msgOpenMeleeAward.
    for (int n = 1; n <= kChests; ++n)
        bindTouch(m_root, ("baoxiang" + std::to_string(n)).c_str(), &onOpenMeleeAward, panelroot::intData(n));
}

void CCrossMeleeAward::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

// Sends the draw request only; the outcome comes back to awardResultInfo. The range is checked
// before the number is narrowed to int8_t, so 0 or 5 sends nothing.
void CCrossMeleeAward::openMeleeAward(int chest) {
    if (chest < 1 || chest > kChests) return;
    pk::U2GS_CrossRaffle draw;
    draw.chest = static_cast<int8_t>(chest);
    draw.Send();
}

void CCrossMeleeAward::updateUI() {
    UI* root = getRoot();
    if (!root) return;
    CCrossMeleeScore* score = CCrossMeleeScore::instance();
    root->SetSubValue("times", SafeFormat("%d", score->getCount()));
    root->SetSubValue("jifen", SafeFormat("%d", score->getScore()));
}

// ---- draw result ----

UI* CMeleeAwardResult::getRoot() {
    return held(m_root, kResultFile);
}

void CMeleeAwardResult::init() {
    m_initialised = true;
    if (!(m_root = loadHidden(kResultFile, true))) return;
    bindTouch(m_root, "null", &onCloseMeleeResult);
}

void CMeleeAwardResult::unInit() {
    m_root = nullptr;
    m_initialised = false;
}

// Result 0 opens the prize box, -1 to -3 each show their own tip, and other codes are ignored.
void CMeleeAwardResult::awardResultInfo(pk::GS2U_CrossRaffleResult* msg) {
    if (!msg) return;
    switch (msg->result) {
        case 0: {
            UI* root = getRoot();
            if (!root) return;
            // The firework has to be made visible again for each prize because update hides it
            // when its animation ends. If the widget is missing or of another type, the prize is
            // still shown.
            if (auto* firework = dynamic_cast<UIAnimation*>(root->findUI("yanhua"))) {
                firework->setVisible(true);
                firework->setAnimationInfo(0, ACTORTYPE_OTHER_SFX1, 29, 1.0f, 1, 0, 1);
            }
            if (UI* cell = root->findUI("GridBase1")) setBonusItem(cell, msg->itemId, msg->count, false);
            root->setVisible(true);
            Log::GetInstance()->info_out("cross melee prize %d x%d", msg->itemId, msg->count);
            break;
        }
        case -1:
            showTextTip(3536);
            break;
        case -2:
            showTextTip(3537);
            break;
        case -3:
            showTextTip(3543);
            break;
        default:
            break;
    }
}

// Polls the firework while the box is open and hides it once its animation has ended; the box
// itself stays until the player closes it.
void CMeleeAwardResult::update(float) {
    UI* root = getRoot();
    if (!root || !root->isVisible()) return;
    auto* firework = dynamic_cast<UIAnimation*>(root->findUI("yanhua"));
    Animation* anim = firework ? firework->getAnimation() : nullptr;
    if (anim && anim->isEnd()) firework->setVisible(false);
}

// ---- buttons and boxes ----

void onScoreRank(UI*, void*) {
    CCrossMeleeRank::instance()->show(true);
}

void onScoreAward(UI*, void*) {
    CCrossMeleeAward::instance()->show(true);
}

void onExitCrossMelee(UI*, void*) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3541), MessageBoxUI::kYesNo, &MsgExitMelee,
                               nullptr, nullptr, 34);
}

void MsgExitMelee(enMSG answer, void*, void*) {
    // Leaving goes through the same handler as the boss map's exit. It is called with a null
    // widget and null data, so it must not depend on either.
    if (answer == enMSG_Yes) onExitCrossBoss(nullptr, nullptr);
}

void onClossMeleeRank(UI*, void*) {
    CCrossMeleeRank::instance()->show(false);
}

void onCloseMeleeAward(UI*, void*) {
    CCrossMeleeAward::instance()->show(false);
}

void onOpenMeleeAward(UI*, void* data) {
    // The chest number goes in the second data slot, which msgOpenMeleeAward reads as its last
    // parameter. Nothing is sent until the player answers Yes.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3544), MessageBoxUI::kYesNo,
                               &msgOpenMeleeAward, nullptr, data, 34);
}

void msgOpenMeleeAward(enMSG answer, void*, void* data) {
    if (answer == enMSG_Yes) CCrossMeleeAward::instance()->openMeleeAward(panelroot::dataInt(data));
}

void onCloseMeleeResult(UI*, void*) {
    CMeleeAwardResult::instance()->show(false);
}
