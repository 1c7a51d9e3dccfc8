#pragma once
// The online survey window: the single-choice questions of the survey on offer (the player's
// finished surveys + 1, questions open by level), two prizes per question, and one message with
// all answers.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player_fwd.h"

class UI;

struct OSurveyQuestion {
    int id = 0;    // equals its row number
    int type = 0;  // the survey it belongs to
    int level = 0;
    int itemID_1 = 0, num_1 = 0;
    int itemID_2 = 0, num_2 = 0;
    std::string question;
    std::string answer1, answer2, answer3, answer4;
};

struct oSurveyAnswer {
    int answer = 0;  // option index minus one: A = -1 ... D = 2
    int questionId = 0;
};

class OnlineSurveyUI : public panelroot::Life<OnlineSurveyUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void show();
    void close();
    void uninit();
    // Picks the survey on offer and its first question (answers given so far are dropped).
    void newSurvey();
    void nextSurvey();
    void selectButton(int option);
    void updateUI();
    void btnAction(int prize);
    void receiveMessage(pk::U2GS_RESEARCH_QUESTION_RESULT* msg);
    const OSurveyQuestion* getQusetion(int n) const;
    // The needed level of the survey shortcut for the hero's level and the survey on offer;
    // 0 leaves the shortcut's level as it is.
    static int shortcutNeedLevel(int level, int survey);

    UI* getRoot() const { return m_root; }
    int getCurrentQuestion() const { return m_currentQuestion; }
    int getQuestionCount() const { return m_questionCount; }
    int getQuestionNumber() const { return m_questionNumber; }
    int getSurveyNumber() const { return m_surveyNumber; }
    bool isShown() const { return m_shown; }
    const std::vector<oSurveyAnswer>& answers() const { return m_answers; }

private:
    struct Option {
        UI* text = nullptr;
        UI* button = nullptr;
        UI* chosen = nullptr;
        UI* frame = nullptr;
        UI* disabled = nullptr;
    };
    void dataInit();
    void bindWidgets(UI* root);
    void setButtonVisible(int option);
    void clearButton(bool hide);
    void sendSurvey();
    void showPrize(int k, int itemId, int amount);

    UI* m_root = nullptr;
    UI* m_topicText = nullptr;
    UI* m_surveyText = nullptr;
    UI* m_nextButton = nullptr;
    int m_currentQuestion = 0;
    int m_questionCount = 0;
    int m_questionNumber = 1;
    int m_surveyNumber = 0;
    bool m_shown = false;
    bool m_answerChosen = false;
    UI* m_prizeFrame[2] = {};
    UI* m_prizeIcon[2] = {};
    UI* m_prizeLabel[2] = {};
    int m_prizeItemId[2] = {};
    int m_chosenOption = 0;
    Option m_options[4];
    std::vector<OSurveyQuestion> m_questions;
    std::vector<oSurveyAnswer> m_answers;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&OnlineSurveyUI::uninit, panelroot::When::Always>;
};

void onBtnClick_Close(UI* ui, void* data);
void onBtnClick_Next(UI* ui, void* data);
void onBtnClick_Touch(UI* ui, void* data);
void onBtnClick_Prize1(UI* ui, void* data);
void onBtnClick_Prize2(UI* ui, void* data);

namespace pk {
void OnU2GS_RESEARCH_QUESTION_RESULT(U2GS_RESEARCH_QUESTION_RESULT* msg);
}  // namespace pk
