#pragma once
// The quiz's data: the question table ("question"), the current question as the server last
// sent it, the rank list and the uses left of the three helps. The six quiz messages land here
// and drive the quiz window.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/toplist.h"

// One row of the question table. Answer 1 is always the right one; the server scrambles the
// order the four are shown in.
struct CQuestion {
    int32_t id = 0;
    int32_t type = 0;
    std::string question;
    std::string answers[4];
};

// The help types sent in U2GS_AnswerSpecial.
enum QuizHelp : int {
    QuizHelp_ChooseRight = 0,
    QuizHelp_EliminateTwo = 1,
    QuizHelp_DoubleScore = 2,
};

// The quiz's row of the daily table (its reminder icon).
constexpr int kQuizDailyId = -1;

class CQuestionManager {
public:
    static CQuestionManager* instance();
    ~CQuestionManager();

    // Reads the question table once; a missing table leaves the map empty and not loaded.
    void init();
    void clear();
    bool isLoaded() const { return m_loaded; }
    const CQuestion* getQuestion(int qid) const;
    // Tables made in code: the rows replace the loaded ones.
    void setQuestions(const std::vector<CQuestion>& rows);

    bool isCanUseSpecialFunc(int type) const;
    int getSpecialFuncRemain(int type) const;

    int getCountDown() const { return m_countDown; }
    const pk::GS2U_AnswerQuestion* getCurQuestion() const { return m_current.get(); }
    const std::vector<pk::AnswerTopInfo>* getRankList() const { return m_rankList.get(); }

    void OnGS2U_AnswerReady(const pk::GS2U_AnswerReady* msg);
    void OnGS2U_AnswerQuestion(const pk::GS2U_AnswerQuestion* msg);
    void OnGS2U_AnswerTopList(const pk::GS2U_AnswerTopList* msg);
    void OnGS2U_AnswerClose();
    void U2GS_AnswerCommitRet(pk::U2GS_AnswerCommitRet* msg);
    void OnU2GS_AnswerSpecialRet(pk::U2GS_AnswerSpecialRet* msg);

    // Forgets the current question, the rank list and the count-down (a new run of the game).
    void resetRun();

private:
    CQuestionManager() = default;
    void addReminderIcon() const;

    std::map<int, std::unique_ptr<CQuestion>> m_questions;
    bool m_loaded = false;
    int32_t m_countDown = 2147483647;
    std::unique_ptr<pk::GS2U_AnswerQuestion> m_current;
    std::unique_ptr<std::vector<pk::AnswerTopInfo>> m_rankList;
};
