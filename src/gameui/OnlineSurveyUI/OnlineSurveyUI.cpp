// The online survey window and the handler of the submit result.
#include "gameui/OnlineSurveyUI/OnlineSurveyUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/TableColumns.h"
#include "common/Variant.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/GiftShortUI/GiftShortUI.h"
#include "gameui/Item/ItemCell.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/MainPlayGuild/MainPlayGuild.h"
#include "protocol/player.h"

namespace {

using panelroot::intData;

// Shows the survey that fits the hero's progress and level, one question at a time, and sends the
// answers together after the last one. init loads the question table, picks the survey and binds
// the layout, and only then can show open the window. Each press of the next button stores the
// chosen option and moves on, or submits when no question is left. The answers stay in memory
// until the server accepts them, so a refused submit can be repeated. An accepted one closes the
// window and looks for the next survey, which also updates the menu icon and the shortcut.
constexpr const char* kLayout = "Survey.ui";
constexpr const char* kLetters[4] = {"A", "B", "C", "D"};
constexpr int kSurveyShortcut = 7;
constexpr int kSurveyMenuEntry = 25;  // the gameplay menu's survey entry

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

}  // namespace

// Gives the level the shortcut should wait for, or 0 to leave it unchanged. At level 42 a hero due
// for survey 2 gets 45, while one still due for survey 1 gets 0; below level 40 the answer is 40
// for any survey.
int OnlineSurveyUI::shortcutNeedLevel(int level, int survey) {
    if (level <= 39) return 40;
    if (level >= 40 && level <= 44 && survey >= 2) return 45;
    if (level >= 45 && level <= 49 && survey >= 3) return 50;
    if (level >= 51 && survey >= 4) return 55;
    return 0;
}

// Resets the progress and reads the questions in table order, which getQusetion relies on. Without
// the table no survey is chosen and the question count stays 0, so the window shows its empty
// state.
void OnlineSurveyUI::dataInit() {
    m_initialised = m_answerChosen = m_shown = false;
    m_questionCount = 0;
    m_questionNumber = 1;
    m_questions.clear();
    using Q = OSurveyQuestion;
    const std::string table = SafeFormat("%s%d", "Sheet", 1);
    const bool found = withTable("research", table.c_str(), [&](const TTable& t) {
        forEachRow<Q>(t,
                      {{{"id", &Q::id},
                        {"type", &Q::type},
                        {"level", &Q::level},
                        {"itemID_1", &Q::itemID_1},
                        {"num_1", &Q::num_1},
                        {"itemID_2", &Q::itemID_2},
                        {"num_2", &Q::num_2}},
                       {{"question", &Q::question},
                        {"answer1", &Q::answer1},
                        {"answer2", &Q::answer2},
                        {"answer3", &Q::answer3},
                        {"answer4", &Q::answer4}}},
                      [&](Q& row) { m_questions.push_back(std::move(row)); });
    });
    if (!found) {
        Log::GetInstance()->error_out("DailyCfg::init false GetTable pszItemCfgName[question]");
        return;
    }
    newSurvey();
}

void OnlineSurveyUI::init() {
    if (m_initialised) return;
    dataInit();
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUI(kLayout);
    // Only a layout loaded here is hidden and registered, so one that outlived uninit is not
    // registered a second time.
    const bool fresh = !root;
    if (!root) root = manager->loadUIOrNull(kLayout, true, 0);
    if (root) {
        if (fresh) {
            root->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
        }
        // A layout still held after uninit is bound again: its prize widgets were removed.
        bindWidgets(root);
    }
    // Set after dataInit, which clears the flag, and set even when the table or the layout was
    // missing. A failed load is therefore not tried again until uninit has run.
    m_initialised = true;
}

// Finds the widgets by name and adds the prize icon and amount label, which the code creates
// itself. Any widget may be missing; its pointer is then null and the users of these members check
// for that.
void OnlineSurveyUI::bindWidgets(UI* root) {
    m_root = root;
    panelroot::bindTouch(root, "btnQuit", &onBtnClick_Close);
    if ((m_nextButton = root->findUI("Button13")))
        m_nextButton->setEvent(TEventType_TouchEnded, &onBtnClick_Next, nullptr);
    m_topicText = root->findUI("6TopicInfo");
    m_surveyText = root->findUI("null1");
    const UIEventFun prizeFns[2] = {&onBtnClick_Prize1, &onBtnClick_Prize2};
    for (int k = 0; k < 2; ++k) {
        UI* frame = m_prizeFrame[k] = root->findUI(SafeFormat("FrameBase%d", k + 1));
        m_prizeIcon[k] = m_prizeLabel[k] = nullptr;
        if (!frame) continue;
        UIData record;
        // Leaves a margin of 7 pixels on each side: a frame 100 wide gets an icon 86 wide, placed
        // at (7, 7).
        record.width = frame->getWidth() - 14;
        record.height = frame->getHeight() - 14;
        record.type = UIType_Plain;
        record.name = "prizeIcon";
        if ((m_prizeIcon[k] = record.createUI())) {
            m_prizeIcon[k]->setPosition(7, 7);
            // The icon and its label cover the frame, so they ignore touches and leave them to the
            // frame, whose event opens the item tip.
            m_prizeIcon[k]->setIgnoreTouch(true);
            frame->addChild(m_prizeIcon[k]);
        }
        record.type = UIType_Text;
        record.name = "prizeLabel";
        if ((m_prizeLabel[k] = record.createUI())) {
            m_prizeLabel[k]->setPosition(7, 7);
            m_prizeLabel[k]->setIgnoreTouch(true);
            frame->addChild(m_prizeLabel[k]);
        }
        frame->setEvent(TEventType_TouchEnded, prizeFns[k], nullptr);
    }
    for (int i = 0; i < 4; ++i) {
        Option& o = m_options[i];
        if ((o.button = root->findUI(SafeFormat("%sBtn", kLetters[i])))) {
            o.button->setEvent(TEventType_TouchEnded, &onBtnClick_Touch, intData(i));
            // The touch handler reads the option from this tag and not from the event data.
            o.button->setTag(i);
        }
        // For options A to D the selection marks are ChooseUI12 to ChooseUI15 and the frames
        // ChooseUI1 to ChooseUI4.
        if ((o.chosen = root->findUI(SafeFormat("ChooseUI%d", i + 12)))) {
            o.chosen->setIgnoreTouch(true);
            o.chosen->setVisible(false);
        }
        if ((o.frame = root->findUI(SafeFormat("ChooseUI%d", i + 1)))) o.frame->setIgnoreTouch(true);
        if ((o.text = root->findUI(SafeFormat("%sInfo", kLetters[i])))) o.text->setIgnoreTouch(true);
        if ((o.disabled = root->findUI(SafeFormat("disable_%s", kLetters[i])))) {
            o.disabled->setIgnoreTouch(true);
            o.disabled->setVisible(false);
        }
    }
}

// Removes the created prize widgets while the frame pointers are still known. The layout itself
// may stay loaded, and a later init would otherwise add a second icon and label to each frame.
void OnlineSurveyUI::uninit() {
    for (int k = 0; k < 2; ++k) {
        if (m_prizeFrame[k]) {
            if (m_prizeIcon[k]) m_prizeFrame[k]->removeChild(m_prizeIcon[k], true);
            if (m_prizeLabel[k]) m_prizeFrame[k]->removeChild(m_prizeLabel[k], true);
        }
        m_prizeFrame[k] = m_prizeIcon[k] = m_prizeLabel[k] = nullptr;
        m_prizeItemId[k] = 0;
    }
    m_root = m_topicText = m_surveyText = m_nextButton = nullptr;
    for (Option& o : m_options) o = Option{};
    m_questions.clear();
    m_answers.clear();
    m_initialised = m_answerChosen = m_shown = false;
    m_questionCount = 0;
    m_questionNumber = 1;
    m_currentQuestion = 0;
}

// Picks the survey after the last one counted in player variable 30: a value of 0 selects survey
// 1. Without a hero it only clears the progress and leaves the shortcut and menu icon alone.
void OnlineSurveyUI::newSurvey() {
    m_answers.clear();
    m_questionNumber = 1;
    m_questionCount = 0;
    m_currentQuestion = 0;
    CHero* hero = currentHero();
    if (!hero) return;
    const int level = hero->getLevel();
    const int n = Variant::instance()->getPlayerVariant(30) + 1;
    // The survey shortcut waits for the level of the next survey; between those steps it keeps
    // what it had.
    if (const int needed = shortcutNeedLevel(level, n))
        CGiftShortUI::instance()->SetShortNeedLevel(0, kSurveyShortcut, needed);
    for (const OSurveyQuestion& q : m_questions) {
        // A question counts when it belongs to this survey and its level is not above the hero's.
        if (level < q.level || q.type != n) continue;
        if (++m_questionCount == 1) {
            // Only the first match is stored; nextSurvey reaches the others by adding 1 to the id.
            // The questions of a survey therefore need consecutive ids.
            m_currentQuestion = q.id;
            m_surveyNumber = n;
            CGiftShortUI::instance()->SetShortShowAnimation(0, kSurveyShortcut, true);
        }
    }
    if (m_questionCount == 0)
        mainPlayGuild::instance()->HideIcon(kSurveyMenuEntry);
    else
        mainPlayGuild::instance()->ShowIcon(kSurveyMenuEntry);
}

const OSurveyQuestion* OnlineSurveyUI::getQusetion(int n) const {
    // The id doubles as the position in the table, so id 11 reads m_questions[10]; the table has
    // to number its rows from 1 without gaps. The last test gives null when no question is open,
    // as with a count of 0 and number 1.
    if (n < 1 || n > static_cast<int>(m_questions.size()) || m_questionCount < m_questionNumber)
        return nullptr;
    return &m_questions[n - 1];
}

void OnlineSurveyUI::show() {
    if (m_shown || !m_root) return;
    // The page is filled before it opens, so it does not appear with an earlier question.
    updateUI();
    m_shown = true;
    CMainUIOpenCloseHandle::instance()->OpenUI(m_root);
}

void OnlineSurveyUI::close() {
    if (!m_shown) return;
    m_shown = false;
    if (m_root) CMainUIOpenCloseHandle::instance()->CloseUI(m_root);
}

void OnlineSurveyUI::setButtonVisible(int option) {
    // Marks one option and clears the others; -1 matches none and clears all four.
    for (int i = 0; i < 4; ++i) panelroot::setShown(m_options[i].chosen, i == option);
}

void OnlineSurveyUI::selectButton(int option) {
    if (option < 0 || option > 3) return;
    setButtonVisible(option);
    m_chosenOption = option;
    m_answerChosen = true;
}

void OnlineSurveyUI::nextSurvey() {
    if (!getQusetion(m_currentQuestion) || !m_answerChosen) {
        tip(970);
        return;
    }
    // A submit the server refused is pressed again with the choice still set: the last
    // question's answer is replaced, not sent twice.
    if (!m_answers.empty() && m_answers.back().questionId == m_currentQuestion)
        m_answers.back().answer = m_chosenOption - 1;
    else
        m_answers.push_back({m_chosenOption - 1, m_currentQuestion});
    // With three questions, the first two presses move on and the third falls through to the
    // submit. The choice is cleared only when moving on, so after a refusal the last answer is
    // still selected and can be sent again.
    if (m_questionNumber < m_questionCount) {
        m_answerChosen = false;
        setButtonVisible(-1);
        ++m_currentQuestion;
        ++m_questionNumber;
        updateUI();
        return;
    }
    sendSurvey();
}

// Sends the whole list but does not clear it; newSurvey does that once the server has accepted it.
// The waiting window opened here is closed by receiveMessage.
void OnlineSurveyUI::sendSurvey() {
    if (m_answers.empty()) return;
    pk::U2GS_RESEARCH_QUESTION ask;
    for (const oSurveyAnswer& a : m_answers) {
        pk::ResearchInfo r;
        r.questionId = a.questionId;
        r.answer = static_cast<int8_t>(a.answer);
        ask.answers.push_back(r);
    }
    CHero* hero = currentHero();
    ask.playerId = hero ? hero->getActorID() : 0;
    ask.Send();
    CWaitingUI::instance()->Open();
}

// Hides or shows the parts that belong to a question. The disabled marks are hidden in both cases.
void OnlineSurveyUI::clearButton(bool hide) {
    if (!m_root) return;
    for (UI* w : {m_nextButton, m_surveyText, m_prizeFrame[0], m_prizeFrame[1], m_root->findUI("null2"),
                  m_root->findUI("null3")})
        panelroot::setShown(w, !hide);
    for (Option& o : m_options) {
        panelroot::setShown(o.button, !hide);
        panelroot::setShown(o.frame, !hide);
        panelroot::setShown(o.text, !hide);
        panelroot::setShown(o.disabled, false);
    }
}

void OnlineSurveyUI::showPrize(int k, int itemId, int amount) {
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    // An unknown item leaves the icon, the amount and the stored item id of the previous prize.
    if (!item) return;
    UI* frame = m_prizeFrame[k];
    if (m_prizeIcon[k]) {
        m_prizeIcon[k]->setImageByFullPath("Icon/ItemIcon/" + item->iconFile, false);
        SetQualityAnim(m_prizeIcon[k], nullptr, item, 20, 1.f, 1.f);
    }
    if (UI* label = m_prizeLabel[k]) {
        label->setText(SafeFormat("%d", amount), 20, 68);
        // Aligned to the frame's right edge, so the width is read after the text is set: a label
        // 30 wide in a frame 100 wide starts at 70. The caller has to make sure that the frame
        // exists.
        label->setPosition(frame->getWidth() - label->getWidth(), 0);
        label->setImageByFullPath(SafeFormat("UI/LRes/ItemLevel%d.png", item->quality), false);
    }
    m_prizeItemId[k] = itemId;
}

void OnlineSurveyUI::updateUI() {
    if (!m_root) return;
    UI* panel = m_root->findUI("panel_11");
    panelroot::setShown(panel, true);
    // True when no survey is available, since the count is then 0 and the number 1. The page shows
    // only a notice in place of the question.
    if (m_questionCount < m_questionNumber) {
        clearButton(true);
        setButtonVisible(-1);
        if (m_topicText) m_topicText->setText(CText::GetText(963), 20, 34);
        panelroot::setShown(panel, false);
        return;
    }
    clearButton(false);
    if (m_nextButton)
        m_nextButton->setText(CText::GetText(m_questionNumber == m_questionCount ? 964 : 966), 20, 34);
    const OSurveyQuestion* q = getQusetion(m_currentQuestion);
    if (!q) return;
    // The number shown is the question's id in the table, not its place in this survey, so a
    // survey starting at id 11 begins with "11."
    if (m_topicText) m_topicText->setText(SafeFormat("%d. %s", m_currentQuestion, q->question), 20, 33);
    if (m_surveyText) {
        const int text = m_surveyNumber == 1   ? 967
                         : m_surveyNumber == 2 ? 968
                         : m_surveyNumber == 3 ? 998
                                               : 0;
        // Only surveys 1 to 3 have a title text; any other number gets an empty one.
        m_surveyText->setText(text ? CText::GetText(text) : std::string(), 20, 34);
    }
    const std::string* answers[4] = {&q->answer1, &q->answer2, &q->answer3, &q->answer4};
    for (int i = 0; i < 4; ++i)
        if (m_options[i].text) m_options[i].text->setText(*answers[i], 20, 33);
    if (m_prizeFrame[0]) {
        // A first prize missing from the item table leaves the second as it was.
        if (!ItemCfg::instance()->findItemDataByID(q->itemID_1)) return;
        showPrize(0, q->itemID_1, q->num_1);
    }
    if (m_prizeFrame[1]) showPrize(1, q->itemID_2, q->num_2);
}

// Takes the prize as 1 or 2. The frame's position on screen and its size form the rectangle handed
// to the item tip.
void OnlineSurveyUI::btnAction(int prize) {
    if (prize < 1 || prize > 2 || !m_prizeFrame[prize - 1]) return;
    UI* frame = m_prizeFrame[prize - 1];
    const eng::Point at = frame->getRealPos();
    ItemTipsUI::instance()->setSelectedCell(
        m_prizeItemId[prize - 1],
        eng::Rect(at.x, at.y, static_cast<float>(frame->getWidth()), static_cast<float>(frame->getHeight())),
        0);
}

void OnlineSurveyUI::receiveMessage(pk::U2GS_RESEARCH_QUESTION_RESULT* msg) {
    // Done before the null check, so that the waiting window goes away on any reply.
    CWaitingUI::instance()->Close();
    if (!msg) return;
    Log::GetInstance()->info_out("survey: submit result %d", msg->result);
    // A result of -1 shows a tip and any other non-zero result does nothing more. Both keep the
    // window, the answers and the choice for another try.
    if (msg->result == -1) {
        tip(965);
        return;
    }
    if (msg->result != 0) return;
    close();
    clearButton(true);
    setButtonVisible(-1);
    if (m_topicText) m_topicText->setText(CText::GetText(963), 20, 34);
    // Turned off before newSurvey, which turns it on again when it finds questions for the hero.
    // In the opposite order a newly available survey would lose its light.
    CGiftShortUI::instance()->SetShortShowAnimation(0, kSurveyShortcut, false);
    m_answerChosen = false;
    newSurvey();
}

void onBtnClick_Close(UI*, void*) {
    OnlineSurveyUI::instance()->close();
}

void onBtnClick_Next(UI*, void*) {
    OnlineSurveyUI::instance()->nextSurvey();
}

void onBtnClick_Touch(UI* button, void*) {
    // The tag was set to 0 to 3 in bindWidgets; selectButton ignores any other value.
    if (button) OnlineSurveyUI::instance()->selectButton(button->getTag());
}

void onBtnClick_Prize1(UI*, void*) {
    OnlineSurveyUI::instance()->btnAction(1);
}

void onBtnClick_Prize2(UI*, void*) {
    OnlineSurveyUI::instance()->btnAction(2);
}

void pk::OnU2GS_RESEARCH_QUESTION_RESULT(pk::U2GS_RESEARCH_QUESTION_RESULT* msg) {
    OnlineSurveyUI::instance()->receiveMessage(msg);
}
