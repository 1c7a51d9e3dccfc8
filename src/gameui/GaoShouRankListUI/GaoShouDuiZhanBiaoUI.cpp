/*
 * Keeps the tournament bracket of four schools, draws one school at a time, and runs the enrol,
 * enter and exit questions and the ready countdown. A bracket message is sorted into eight slots
 * per school: 0 to 3 quarter-finals, 4 and 5 semi-finals, 6 the final, 7 the champion.
 * updateSchool passes one school's slots to updateUI, which fills the name boxes. Each question
 * goes through ask() and comes back through a static callback to an answer method, which sends the
 * request. The countdown is started by setRemainTime and stepped by the ready panel's update
 * callback.
 */
#include "gameui/GaoShouRankListUI/GaoShouDuiZhanBiaoUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/ItemGetWayPanel.h"

namespace {

using panelroot::child;

// Item whose sources are shown when the hero lacks the enrolment money. The handler for enrolment
// result -1 opens the same number, so the two must change together.
constexpr int kEnrolItem = 5034;

void BtnCloseGaoShouDuiZhanBiao(UI*, void*) {
    CGaoShouDuiZhanBiaoUI::instance()->show(false);
}

// The tag is the school index from 0 that init gave the button: Button1 carries 0, Button4 carries
// 3.
void BtnGaoShouDuiZhanBiaoType(UI* widget, void*) {
    if (widget) CGaoShouDuiZhanBiaoUI::instance()->updateSchool(widget->getTag());
}

// The ready panel's own per-frame work goes on after the countdown's step.
bool MasterUpdateFunc(UI*, float dt) {
    // A frame never builds the table: an old root may tick after its release.
    if (CGaoShouDuiZhanBiaoUI* table = CGaoShouDuiZhanBiaoUI::existing()) table->Update(dt);
    return false;
}

void DuiZhanApplyAskBox(enMSG answer, void*, void*) {
    CGaoShouDuiZhanBiaoUI::instance()->answerApply(answer == enMSG_Yes);
}

void DuiZhanEnterAskBox(enMSG answer, void*, void*) {
    CGaoShouDuiZhanBiaoUI::instance()->answerEnter(answer == enMSG_Yes);
}

void DuiZhanExitAskBox(enMSG answer, void*, void*) {
    CGaoShouDuiZhanBiaoUI::instance()->answerExit(answer == enMSG_Yes);
}

// body and yes are CText ids; the title and the "no" label are the same for all three questions.
// The callback is a plain function with no data, so it finds its object through instance().
void ask(int body, int yes, MSGFun answer) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(body), MessageBoxUI::kYesNo, answer,
                               CText::GetText(yes), CText::GetText(666), nullptr, nullptr, 34);
}

// An empty name would match a slot with an empty side, so callers test the name for emptiness
// first.
bool holds(const pk::MasterPlayerRelation& m, const std::string& name) {
    return m.playerName1 == name || m.playerName2 == name;
}

}  // namespace

// Starts from a blank state before loading, so a layout that fails to load leaves null pointers,
// which the other methods check for.
void CGaoShouDuiZhanBiaoUI::init() {
    m_npcId = 0;
    m_initialised = true;
    m_remain = 0.f;
    m_root = m_ready = m_number = nullptr;
    m_enrolled = false;
    duiZhanBiaoInitValue();
    UIManager* ui = UIManager::Instance();
    m_root = ui->loadUIOrNull("FuorMaster.ui", true, 0);
    if (m_root) {
        m_root->setVisible(false);
        m_root->setMonopolizeTouch(true);
        // Registers the root with the handler that show() later uses to open and close it.
        CMainUIOpenCloseHandle::instance()->AddHandleUI(m_root, 2, true);
        if (UI* close = child(m_root, "CloseButton1")) {
            close->setUIEffectType(UIMusicEffect_Close);
            close->setEvent(TEventType_TouchEnded, &BtnCloseGaoShouDuiZhanBiao, nullptr);
        }
        for (int s = 0; s < kSchools; ++s) {
            if (UI* b = child(m_root, SafeFormat("Button%d", s + 1).c_str())) {
                b->setTag(s);
                b->setEvent(TEventType_TouchEnded, &BtnGaoShouDuiZhanBiaoType, nullptr);
            }
        }
    }
    m_ready = ui->loadUIWithIndex("BattleStartTime.ui", 2, true, 0);
    if (m_ready) {
        // The countdown advances only through this callback; without the ready panel nothing here
        // steps it.
        m_ready->setUpdateFunc(&MasterUpdateFunc);
        m_ready->setIgnoreTouch(true);
        m_ready->setVisible(false);
        m_number = child(m_ready, "number");
    }
}

// Drops the pointers without destroying the widgets. The bracket stays in memory until init or the
// next bracket message clears it.
void CGaoShouDuiZhanBiaoUI::unInit() {
    m_initialised = false;
    m_npcId = 0;
    m_remain = 0.f;
    m_root = m_ready = m_number = nullptr;
    m_enrolled = false;
}

bool CGaoShouDuiZhanBiaoUI::isShow() const {
    return m_root && m_root->isVisible();
}

void CGaoShouDuiZhanBiaoUI::show(bool open) {
    if (!m_root) return;
    if (open)
        CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
    else
        CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void CGaoShouDuiZhanBiaoUI::duiZhanBiaoInitValue() {
    for (auto& school : m_matches)
        for (pk::MasterPlayerRelation& m : school) m = pk::MasterPlayerRelation{};
}

// Replaces all schools at once: the old bracket is wiped first, so a school without records in the
// message ends up blank. A null message leaves the old bracket in place.
void CGaoShouDuiZhanBiaoUI::OnGS2U_LoadGaoShouDuiZhanBiao(pk::GS2U_MasterPlayerRelationList* msg) {
    if (!msg) return;
    duiZhanBiaoInitValue();
    // Counts the quarter-finals seen so far per school, because records of different schools may
    // be mixed in the list.
    int quarter[kSchools] = {};
    for (const pk::MasterPlayerRelation& r : msg->pairings) {
        // camp indexes m_matches and quarter, so a record outside 0 to 3 has to be dropped before
        // either is touched.
        if (r.camp < 0 || r.camp >= kSchools) continue;
        pk::MasterPlayerRelation* slots = m_matches[r.camp];
        switch (r.stage) {
            case 1: {
                // Quarter-finals take slots 0 to 3 only: a fifth one would overwrite the later
                // stages' slots.
                const int slot = quarter[r.camp]++;
                if (slot <= 3) slots[slot] = r;
                break;
            }
            case 2:
                // Stage 0 marks a slot not yet filled. The first semi-final goes to slot 4 and one
                // with a different first player to slot 5; a repeat of slot 4's first player is
                // ignored.
                if (slots[4].stage == 0)
                    slots[4] = r;
                else if (r.playerName1 != slots[4].playerName1)
                    slots[5] = r;
                break;
            case 3:
                slots[6] = r;
                break;
            case 4:
                slots[7].stage = r.stage;
                slots[7].camp = r.camp;
                // The champion may arrive on either side of the record, so the side that is not
                // empty is taken.
                slots[7].playerName1 = r.playerName1.empty() ? r.playerName2 : r.playerName1;
                break;
            default:
                break;
        }
    }
    Log::GetInstance()->info_out("Master tournament bracket arrived records=%d",
                                 static_cast<int>(msg->pairings.size()));
    updateSchool(0);
    show(true);
}

void CGaoShouDuiZhanBiaoUI::updateSchool(int school) {
    if (school < 0 || school >= kSchools) return;
    updateUI(m_matches[school]);
}

// Quarter-final slots 0 to 3 fill boxes 1 to 8 in pairs and the semi-finals fill 11 to 14.
// Quarter-finals arrive in any order, so their pairs are then redrawn to stand beside the
// semi-finalist they produced. Only the boxes change, never the slots.
void CGaoShouDuiZhanBiaoUI::updateUI(const pk::MasterPlayerRelation* slots) {
    if (!m_root || !slots) return;
    // Writes both boxes or neither. Names are escaped because setText reads markup, and a player's
    // name must not be taken for it.
    auto pair = [&](int first, const std::string& a, const std::string& b) {
        UI* w1 = child(m_root, SafeFormat("player%02d", first).c_str());
        UI* w2 = child(m_root, SafeFormat("player%02d", first + 1).c_str());
        if (!w1 || !w2) return;
        w1->setText(StringUtil::escapeRichText(a));
        w2->setText(StringUtil::escapeRichText(b));
    };
    auto pairSlot = [&](int first, const pk::MasterPlayerRelation& m) {
        pair(first, m.playerName1, m.playerName2);
    };
    // The first of the listed quarter-final slots that holds the name.
    auto holder = [&](const std::string& name,
                      std::initializer_list<int> order) -> const pk::MasterPlayerRelation* {
        for (int s : order)
            if (holds(slots[s], name)) return &slots[s];
        return nullptr;
    };
    for (int q = 0; q < 4; ++q) pairSlot(1 + 2 * q, slots[q]);
    pairSlot(11, slots[4]);
    pairSlot(13, slots[5]);
    // A and B are the upper semi-final, C and D the lower; their quarter-finals belong in boxes 1,
    // 3, 5 and 7. Say slots 0 to 3 hold a/b, c/d, e/f, g/h and the semi-finals are a-e and c-g. B
    // = e is not in slot 1, so boxes 3 and 4 get e/f from slot 2; C = c is not in slot 2, so boxes
    // 5 and 6 get c/d from slot 1. A and D already fit.
    const std::string& A = slots[4].playerName1;
    const std::string& B = slots[4].playerName2;
    const std::string& C = slots[5].playerName1;
    const std::string& D = slots[5].playerName2;
    if (!A.empty() && !holds(slots[0], A))
        if (const auto* m = holder(A, {1, 2, 3})) pairSlot(1, *m);
    // A semi-finalist without an opponent has no second quarter-final beside him, so that pair is
    // blanked; the same goes for C and D below.
    if (!A.empty() && B.empty()) pair(3, "", "");
    if (!B.empty() && !holds(slots[1], B))
        if (const auto* m = holder(B, {0, 2, 3})) pairSlot(3, *m);
    if (!C.empty() && !holds(slots[2], C))
        if (const auto* m = holder(C, {0, 1, 3})) pairSlot(5, *m);
    if (!C.empty() && D.empty()) pair(7, "", "");
    if (!D.empty() && !holds(slots[3], D))
        if (const auto* m = holder(D, {0, 1, 2})) pairSlot(7, *m);
    UI* f1 = child(m_root, "player21");
    UI* f2 = child(m_root, "player22");
    if (f1 && f2) {
        const pk::MasterPlayerRelation& f = slots[6];
        // The finalist from the upper semi-final goes into player21, whichever side of the record
        // he is on.
        const bool upperFirst = f.playerName1 == A || f.playerName1 == B;
        f1->setText(StringUtil::escapeRichText(upperFirst ? f.playerName1 : f.playerName2));
        f2->setText(StringUtil::escapeRichText(upperFirst ? f.playerName2 : f.playerName1));
    }
    if (UI* champion = child(m_root, "player31"))
        champion->setText(StringUtil::escapeRichText(slots[7].playerName1.empty() ? slots[7].playerName2
                                                                                  : slots[7].playerName1));
}

// The NPC id is kept because the request is sent only after the player answers the question.
void CGaoShouDuiZhanBiaoUI::btnApplyDuiZhanMaster(int64_t npcId) {
    m_npcId = npcId;
    if (m_enrolled) {
        showTextTip(1292);
        return;
    }
    ask(1289, 665, &DuiZhanApplyAskBox);
}

// Sends the request but does not mark the player as enrolled; the result message does that through
// setIsApplySuccess.
void CGaoShouDuiZhanBiaoUI::answerApply(bool yes) {
    if (!yes) return;
    CHero* hero = currentHero();
    // Without a hero the money counts as 0, which leads to the same branch as too little money.
    // Exactly 50000 is enough.
    const long long money = hero ? hero->allMoney() : 0;
    if (money >= kEnrolMoney) {
        pk::U2GS_MasterEroll req;
        req.npcId = m_npcId;
        req.Send();
        return;
    }
    CItemGetWayPanel::instance()->show(kEnrolItem, true);
    showTextTip(149);
}

void CGaoShouDuiZhanBiaoUI::btnEnterDuiZhan() {
    ask(1290, 884, &DuiZhanEnterAskBox);
}

void CGaoShouDuiZhanBiaoUI::answerEnter(bool yes) {
    if (!yes) return;
    pk::U2GS_EnterMasterMap req;
    req.enter = 1;
    req.Send();
}

void CGaoShouDuiZhanBiaoUI::btnExitDuiZhan() {
    ask(1375, 665, &DuiZhanExitAskBox);
}

void CGaoShouDuiZhanBiaoUI::answerExit(bool yes) {
    if (!yes) return;
    pk::U2GS_LeaveMaster req;
    req.Send();
    // The button is hidden at once, without waiting for the server's reply.
    ShowBattleMainBtn(false);
}

// The panel appears only for a positive time on the tournament map; 10 seconds received on another
// map are stored, but the panel is hidden.
void CGaoShouDuiZhanBiaoUI::setRemainTime(int seconds) {
    m_remain = static_cast<float>(seconds);
    if (seconds > 0 && world::mapId() == kTournamentMap) {
        if (m_ready) m_ready->setVisible(true);
        ShowBattleMainBtn(true);
        return;
    }
    if (m_ready) m_ready->setVisible(false);
}

void CGaoShouDuiZhanBiaoUI::Update(float dt) {
    if (m_remain <= 0.f) return;
    m_remain -= dt;
    // The fraction is cut off, so 4.98 shows "4" and the last second shows "0".
    const std::string s = SafeFormat("%d", static_cast<int>(m_remain));
    if (!m_number) return;
    if (m_number->getText() != s) {
        // Each new digit starts at scale 6 and shrinks by 7 a second to 1.5, which takes about
        // 0.64 s and so fits within its second.
        m_number->setScale(6.f);
        m_number->setText(
            s, 0,
            eng::Size(static_cast<float>(m_number->getWidth()), static_cast<float>(m_number->getHeight())),
            34, "Font/1.fnt", false);
    }
    if (m_number->getScale() <= 1.5f) {
        m_number->setScale(1.5f);
        // Tested only once the shrinking has ended, so the "0" plays its animation before the
        // panel goes. Setting the time to 0 stops further steps.
        if (m_number->getText() == "0") {
            if (m_ready) m_ready->setVisible(false);
            m_remain = 0.f;
        }
    } else {
        m_number->setScale(m_number->getScale() - 7.f * dt);
    }
}

// Battle1 belongs to the main map's layout, so it is looked up on each call; if that layout is not
// loaded, nothing happens.
void CGaoShouDuiZhanBiaoUI::ShowBattleMainBtn(bool show) {
    if (UI* main = UIManager::Instance()->findUI("Main_Map.ui"))
        if (UI* battle = main->findUI("Battle1")) battle->setVisible(show);
}
