/*
 * Keeps the quiz data between messages and drives the quiz window with them. Server messages enter
 * at the functions in namespace pk and go to the single manager, which stores what later steps
 * need and then calls the window's object. The window reads the data back through the manager
 * during that call, so storing has to come first. Replies to a commit or a help are passed on
 * without being stored. The question texts come from a table, and a question message only names
 * its row by id.
 */
#include "gameui/QuestionAndAnswerUI/QuestionManager.h"

#include "common/DailyCfg.h"
#include "common/FeatureTable.h"
#include "common/base/Log.h"
#include "gameui/IconRemindPage.h"
#include "gameui/QuestionAndAnswerUI/QuestionAndAnswerUI.h"

CQuestionManager* CQuestionManager::instance() {
    static CQuestionManager manager;
    return &manager;
}

CQuestionManager::~CQuestionManager() {
    clear();
}

// Reads the table once; the quiz window's constructor calls this. A failed read leaves m_loaded
// false, so a later call tries again, while rows given through setQuestions are not loaded over.
void CQuestionManager::init() {
    if (m_loaded) return;
    struct Row {
        int qid = 0, type = 0;
        std::string question, a1, a2, a3, a4;
    };
    const bool ok = withTable("question", "question", [&](const TTable& t) {
        forEachRow<Row>(t,
                        {{{"qid", &Row::qid}, {"type", &Row::type}},
                         {{"question", &Row::question},
                          {"answer1", &Row::a1},
                          {"answer2", &Row::a2},
                          {"answer3", &Row::a3},
                          {"answer4", &Row::a4}}},
                        [&](Row& r) {
                            auto q = std::make_unique<CQuestion>();
                            q->id = r.qid;
                            q->type = r.type;
                            q->question = std::move(r.question);
                            q->answers[0] = std::move(r.a1);
                            q->answers[1] = std::move(r.a2);
                            q->answers[2] = std::move(r.a3);
                            q->answers[3] = std::move(r.a4);
                            // A repeated qid replaces the earlier row.
                            m_questions[r.qid] = std::move(q);
                        });
    });
    if (!ok) {
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[question]");
        return;
    }
    m_loaded = true;
}

void CQuestionManager::clear() {
    m_current.reset();
    m_rankList.reset();
    m_questions.clear();
}

void CQuestionManager::setQuestions(const std::vector<CQuestion>& rows) {
    m_questions.clear();
    for (const CQuestion& q : rows) m_questions[q.id] = std::make_unique<CQuestion>(q);
    m_loaded = true;
}

void CQuestionManager::resetRun() {
    m_current.reset();
    m_rankList.reset();
    m_countDown = 2147483647;
}

// The pointer belongs to m_questions and ends with the next setQuestions or clear, so it should
// not be kept.
const CQuestion* CQuestionManager::getQuestion(int qid) const {
    auto it = m_questions.find(qid);
    return it == m_questions.end() ? nullptr : it->second.get();
}

int CQuestionManager::getSpecialFuncRemain(int type) const {
    // No question yet means no help is left, so isCanUseSpecialFunc refuses all of them.
    if (!m_current) return 0;
    switch (type) {
        case QuizHelp_ChooseRight:
            return m_current->chooseRightLeft;
        case QuizHelp_EliminateTwo:
            return m_current->eliminateTwoLeft;
        case QuizHelp_DoubleScore:
            return m_current->doubleScoreLeft;
        default:
            return 0;
    }
}

bool CQuestionManager::isCanUseSpecialFunc(int type) const {
    return getSpecialFuncRemain(type) > 0;
}

void CQuestionManager::addReminderIcon() const {
    const DailyData* row = DailyCfg::instance()->findDailyDataByID(kQuizDailyId);
    if (!row) return;
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->addDailyIcon(row->icon, true);
}

// A positive count starts the count-down, a negative one ends the quiz and 0 changes no phase. In
// each case an existing rank list is emptied and the window's rows are rebuilt from it.
void CQuestionManager::OnGS2U_AnswerReady(const pk::GS2U_AnswerReady* msg) {
    if (!msg) return;
    m_countDown = msg->seconds;
    if (msg->seconds > 0) {
        CQuestionAndAnswerUI::quiz()->changeState(QuizPhase_CountDown);
        addReminderIcon();
    } else if (msg->seconds < 0) {
        CQuestionAndAnswerUI::quiz()->changeState(QuizPhase_Ended);
    }
    if (m_rankList) {
        m_rankList->clear();
        CQuestionAndAnswerUI::quiz()->setupRankList();
    }
}

void CQuestionManager::OnGS2U_AnswerQuestion(const pk::GS2U_AnswerQuestion* msg) {
    if (!msg) return;
    // Asked for here as well as at the count-down, so a player who joins during the quiz also gets
    // the icon.
    addReminderIcon();
    // Made once and then overwritten, so a pointer from getCurQuestion stays valid from one
    // question to the next, until resetRun or clear.
    if (!m_current) m_current = std::make_unique<pk::GS2U_AnswerQuestion>();
    *m_current = *msg;
    CQuestionAndAnswerUI::quiz()->changeState(QuizPhase_Read);
}

void CQuestionManager::OnGS2U_AnswerTopList(const pk::GS2U_AnswerTopList* msg) {
    // A null message still leaves an empty list, which clears the rows on screen.
    if (!m_rankList) m_rankList = std::make_unique<std::vector<pk::AnswerTopInfo>>();
    m_rankList->clear();
    if (msg) m_rankList->assign(msg->entries.begin(), msg->entries.end());
    CQuestionAndAnswerUI::quiz()->setupRankList();
}

void CQuestionManager::OnGS2U_AnswerClose() {
    CQuestionAndAnswerUI::quiz()->changeState(QuizPhase_Ended);
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->hideDailyIcon(true, -1);
}

void CQuestionManager::U2GS_AnswerCommitRet(pk::U2GS_AnswerCommitRet* msg) {
    CQuestionAndAnswerUI::quiz()->commit_resp(msg);
}

void CQuestionManager::OnU2GS_AnswerSpecialRet(pk::U2GS_AnswerSpecialRet* msg) {
    CQuestionAndAnswerUI::quiz()->onUseSpecialFuncRet(msg);
}

namespace pk {

void OnGS2U_AnswerReady(GS2U_AnswerReady* msg) {
    CQuestionManager::instance()->OnGS2U_AnswerReady(msg);
}

void OnGS2U_AnswerQuestion(GS2U_AnswerQuestion* msg) {
    CQuestionManager::instance()->OnGS2U_AnswerQuestion(msg);
}

void OnGS2U_AnswerTopList(GS2U_AnswerTopList* msg) {
    CQuestionManager::instance()->OnGS2U_AnswerTopList(msg);
}

void OnGS2U_AnswerClose(GS2U_AnswerClose*) {
    CQuestionManager::instance()->OnGS2U_AnswerClose();
}

void OnU2GS_AnswerCommitRet(U2GS_AnswerCommitRet* msg) {
    CQuestionManager::instance()->U2GS_AnswerCommitRet(msg);
}

void OnU2GS_AnswerSpecialRet(U2GS_AnswerSpecialRet* msg) {
    CQuestionManager::instance()->OnU2GS_AnswerSpecialRet(msg);
}

}  // namespace pk
