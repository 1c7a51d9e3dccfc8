// The number lottery: pages, count-down, enrolment and the server's replies.
#include "gameui/OnlineLotteryUI/OnlineLotteryUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/NumberInputBox.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Session/Session.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/GiftShortUI/GiftShortUI.h"

namespace {

// Runs the number lottery's three pages, its local count-down and its two server requests. Opening
// the main page is indirect: show clears m_live and asks for the lottery data, and the reply fills
// the labels and opens the page only while m_live is false. Choosing a number goes from the input
// box through chooseNum to the confirmation page, whose confirm handler sends the stored number. A
// successful enrolment clears m_live and asks for the data again, so the main page comes back with
// the server's number. While m_live is set, the frame step counts the seconds down and reads the
// server clock again when none are left.
constexpr const char* kMainLayout = "MiniNum.ui";
constexpr const char* kRuleLayout = "MiniNumInfo.ui";
constexpr const char* kChooseLayout = "MessageBoxUI.ui";
constexpr int kShortGroup = 0;
constexpr int kShortIndex = 5;
constexpr int kMaxNumber = 9999;
// The frame time gathered towards the next second of the count-down.
float g_tick = 0.f;

constexpr int kTextSize = 20;
constexpr int kCentred = 34;

// Every label text of the pages is written in size 20, centred.
void put(UI* w, const std::string& text) {
    // Every text passes through here, so a widget missing from the layout, or dropped by unInit,
    // is simply skipped.
    if (w) w->setText(text, kTextSize, kCentred);
}

// A page label, with its pool text when it has one.
UI* label(UI* root, const char* name, int text = -1) {
    // The alignment is set even without a text, because several of these labels get their text
    // only when the server replies.
    UI* w = panelroot::child(root, name);
    if (!w) return nullptr;
    w->setAlign(kCentred);
    if (text >= 0) put(w, CText::GetText(text));
    return w;
}

UI* button(UI* root, const char* name, void (*fn)(UI*, void*), int text = -1) {
    UI* w = label(root, name, text);
    if (w) w->setEvent(TEventType_TouchEnded, fn, nullptr);
    return w;
}

UI* page(const char* file, bool exclusive) {
    UIManager* manager = UIManager::Instance();
    // Returns null when the manager already holds the layout, so the caller binds a page only when
    // it was loaded here. A new page starts hidden and is registered with the open and close
    // handler that open() and close() use.
    if (manager->findUI(file)) return nullptr;
    UI* root = manager->loadUI(file, true, 0);
    if (!root) return nullptr;
    root->setVisible(false);
    CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, exclusive);
    return root;
}

void open(UI* root) {
    if (root) CMainUIOpenCloseHandle::instance()->OpenUI(root);
}

void close(UI* root) {
    if (root) CMainUIOpenCloseHandle::instance()->CloseUI(root);
}

}  // namespace

// Loads the pages and asks for the data once. Each page is bound on its own, so one missing layout
// does not stop the others.
void OnlineLotteryUI::init() {
    if (m_initialised) return;
    if (UI* root = page(kMainLayout, false)) {
        m_mainRoot = root;
        button(root, "btnQuit", &OnlineLotteryUI::onBtnClick_Close);
        label(root, "Text1", 1067);
        button(root, "rule", &OnlineLotteryUI::onBtnClick_ShowRule, 1069);
        label(root, "Text6", 1105);
        m_numberText = label(root, "NumGridBase3");
        label(root, "Text5", 1104);
        m_shownNumber = label(root, "NumGridBase4");
        label(root, "Text4", 1072);
        m_time = label(root, "Time");
        label(root, "Text2", 1068);
        m_count = label(root, "NumGridBase1");
        label(root, "Text3", 1070);
        m_chooseButton = button(root, "Button11", &OnlineLotteryUI::onBtnClick_ChoiceNum, 1071);
        m_myNumber = label(root, "NumGridBase2");
    }
    if (UI* root = page(kRuleLayout, true)) {
        m_ruleRoot = root;
        label(root, "Text1", 1075);
        button(root, "btnQuit", &OnlineLotteryUI::onBtnClickInfo_Close);
        label(root, "PanelType12", 1076);
        label(root, "PanelType13", 1077);
        label(root, "PanelType14", 1078);
        label(root, "PanelType15", 1079);
    }
    if (UI* root = page(kChooseLayout, true)) {
        m_chooseRoot = root;
        label(root, "textBox");
        // The widget named YES leads back to the number input and the one named NO sends the
        // enrolment. Their captions come from the text pool, so go by the handlers and not by the
        // widget names.
        button(root, "YES", &OnlineLotteryUI::onBtnClick_Reselet, 1082);
        button(root, "NO", &OnlineLotteryUI::onBtnClick_Yes, 1081);
    }
    m_entryAmount = 50000;
    m_drawHour = 12;
    m_initialised = true;
    // Set before the first request, so its reply updates the shortcut and labels without opening
    // the main page.
    m_live = true;
    requestData();
}

// Forgets the widget pointers without removing the pages from the manager. A reply that arrives
// later reaches updateUI, which runs init again.
void OnlineLotteryUI::unInit() {
    m_initialised = m_live = m_enrolled = false;
    m_entryAmount = 0;
    m_mainRoot = m_numberText = m_shownNumber = m_time = m_chooseButton = m_myNumber = m_count = nullptr;
    m_ruleRoot = m_chooseRoot = nullptr;
}

void OnlineLotteryUI::show(LotteryUITpye which) {
    switch (which) {
        case LOTTERY_UI_MAIN:
            // Clearing the flag makes the coming reply open the page. It also stops the count-down
            // until then.
            m_live = false;
            requestData();
            break;
        case LOTTERY_UI_RULE:
            open(m_ruleRoot);
            break;
        case LOTTERY_UI_CHOOSE:
            open(m_chooseRoot);
            break;
        case LOTTERY_UI_INPUT:
            CNumberInputBox::instance()->Open(kMaxNumber, &OnlineLotteryUI::inputLotteryNum);
            break;
        default:
            break;
    }
}

void OnlineLotteryUI::hide(LotteryUITpye which) {
    switch (which) {
        case LOTTERY_UI_MAIN:
            close(m_mainRoot);
            m_live = false;
            break;
        case LOTTERY_UI_RULE:
            close(m_ruleRoot);
            break;
        case LOTTERY_UI_CHOOSE:
            close(m_chooseRoot);
            break;
        default:
            break;
    }
}

void OnlineLotteryUI::requestData() {
    pk::U2GS_RequestGambleInfo m;
    m.reserved = 0;
    m.Send();
}

void OnlineLotteryUI::chooseNum(int number) {
    m_myNumberText = SafeFormat("%d", number);
    // Kept for the confirm handler, which reads it through getLotterNum; nothing is sent until the
    // player confirms.
    m_chosenNumber = number;
    // The pool text takes the amount and the number; a text with other fields shows them empty.
    const std::string text = SafeFormat(CText::GetText(1080).c_str(), m_entryAmount, number);
    put(panelroot::child(m_chooseRoot, "textBox"), text);
    show(LOTTERY_UI_CHOOSE);
}

void OnlineLotteryUI::setShortcutLight(bool on) {
    CGiftShortUI::instance()->SetShortShowAnimation(kShortGroup, kShortIndex, on);
}

void OnlineLotteryUI::updateUI(bool enrolled) {
    if (!m_initialised) init();
    // The argument can only set the flag: passing false keeps an earlier enrolment. Code that
    // wants to end one has to clear m_enrolled itself, as reseveGambleInfo does.
    if (enrolled) m_enrolled = true;
    if (m_enrolled) {
        if (m_chooseButton) m_chooseButton->setVisible(false);
        if (m_myNumber) {
            m_myNumber->setVisible(true);
            put(m_myNumber, m_myNumberText);
        }
        setShortcutLight(false);
    } else {
        if (m_myNumber) m_myNumber->setVisible(false);
        if (m_chooseButton) m_chooseButton->setVisible(true);
        setShortcutLight(true);
    }
    // Empty texts mean that no reply has brought a value yet, so the layout's own text stays.
    if (!m_shownNumberText.empty()) put(m_shownNumber, m_shownNumberText);
    if (!m_serverText.empty()) put(m_numberText, m_serverText);
    if (!m_countText.empty()) put(m_count, m_countText);
    updateTime();
}

void OnlineLotteryUI::updateTime() {
    if (!m_timeText.empty()) put(m_time, m_timeText);
}

void OnlineLotteryUI::calculateTime() {
    // The server clock, broken down in the device's time zone.
    const std::time_t seconds = static_cast<std::time_t>(Session::get().serverTime());
    // Without a server time the seconds left do not change. At 0, update() then tries again on
    // each frame.
    if (seconds <= 0) return;
    std::tm now{};
    if (localtime_r(&seconds, &now)) calculateTime(now);
}

void OnlineLotteryUI::calculateTime(const std::tm& now) {
    m_now = now;
    // mktime may rewrite the structure it is given, so it works on copies and the caller's value
    // and m_now stay as they were.
    std::tm current = now;
    std::tm draw = now;
    draw.tm_hour = m_drawHour;
    draw.tm_min = 0;
    draw.tm_sec = 0;
    const std::time_t from = std::mktime(&current);
    std::time_t to = std::mktime(&draw);
    // From the draw hour on, the target is the next day's draw. At 12:30:00 today's draw lies 1800
    // seconds back, so 86400 - 1800 = 84600 seconds are left; at 11:59:30 the result is 30.
    if (now.tm_hour >= m_drawHour) to += 86400;
    // During the first minute of the draw hour a new round begins, so the enrolment of the last
    // one no longer counts.
    if (now.tm_hour == m_drawHour && now.tm_min == 0) m_enrolled = false;
    m_secondsLeft = static_cast<int>(std::difftime(to, from));
}

void OnlineLotteryUI::calculateLeftTime() {
    const int s = m_secondsLeft;
    const int hours = s / 3600;
    // Fields are not padded with zeros: 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5
    // seconds, shown as "1:2:5".
    const int minutes = s / 60 - hours * 60;
    m_timeText = SafeFormat("%d:%d:%d", hours, minutes, s % 60);
    updateTime();
}

void OnlineLotteryUI::update(float dt) {
    if (!m_live) return;
    // At zero the clock is read again, which starts the count to the next draw. The label keeps
    // its text until the next counted second.
    if (m_secondsLeft <= 0) {
        calculateTime();
        return;
    }
    // The gathered time is tested before this frame's dt is added, so a second is counted on the
    // frame after the limit is passed. The remainder is dropped, and each reply corrects the count
    // from the server clock.
    if (g_tick > 0.95f) {
        g_tick = 0.f;
        m_secondsLeft = m_secondsLeft > 0 ? m_secondsLeft - 1 : 0;
        // Enrolment closes on the client in the last minute before the draw.
        if (m_secondsLeft > 0 && m_secondsLeft <= 60) updateUI(true);
        calculateLeftTime();
    } else {
        g_tick += dt;
    }
}

void OnlineLotteryUI::reseveGambleInfo(pk::GS2U_GambleInfoResult* msg) {
    if (!msg) return;
    CWaitingUI::instance()->Close();
    // A shown number of -1 and an empty name stand for no value and are replaced with pool texts.
    m_shownNumberText = msg->shownNumber == -1 ? CText::GetText(1123) : SafeFormat("%d", msg->shownNumber);
    m_serverText = msg->shownName.empty() ? CText::GetText(1122) : msg->shownName;
    m_countText = SafeFormat("%d", msg->shownValue);
    // Runs before the enrolment is taken from the message, since it may clear m_enrolled itself;
    // the server's answer has to win. The text is built from the seconds computed here.
    calculateTime();
    calculateLeftTime();
    // The server sends -1 when the player has no number. The flag is cleared directly because
    // updateUI(false) would leave it set.
    if (msg->myNumber == -1) {
        m_enrolled = false;
        m_myNumberText.clear();
        setShortcutLight(true);
    } else {
        m_myNumberText = SafeFormat("%d", msg->myNumber);
        m_enrolled = true;
        setShortcutLight(false);
    }
    updateUI(m_enrolled);
    // Opens the page only when show or a successful enrolment asked for it; other replies just
    // refresh the labels.
    if (!m_live) {
        open(m_mainRoot);
        m_live = true;
        Log::GetInstance()->info_out("number lottery: opened, number %d", msg->myNumber);
    }
}

void OnlineLotteryUI::reseveEnrollGambleResult(pk::GS2U_EnrollGambleResult* msg) {
    if (!msg) return;
    Log::GetInstance()->info_out("number lottery: enrolment result %d", msg->result);
    switch (msg->result) {
        case 1:
            showTextTip(1088);
            hide(LOTTERY_UI_CHOOSE);
            m_enrolled = true;
            // Lets the reply to the next request open the main page with the enrolled number.
            m_live = false;
            requestData();
            setShortcutLight(false);
            break;
        // The refusals show their own tip and leave the confirmation page open, so the player can
        // confirm again or pick another number.
        case -1:
            showTextTip(1089);
            break;
        case -2:
            showTextTip(1090);
            break;
        case -3:
            showTextTip(1091);
            break;
        default:
            break;
    }
    CWaitingUI::instance()->Close();
}

void OnlineLotteryUI::inputLotteryNum(UI*, int value) {
    OnlineLotteryUI::instance()->chooseNum(value);
}

void OnlineLotteryUI::onBtnClick_Yes(UI*, void*) {
    OnlineLotteryUI* p = OnlineLotteryUI::instance();
    pk::U2GS_RequestEnrollGamble m;
    m.number = p->getLotterNum();
    m.Send();
    // Closed again by either reply handler, whether the enrolment succeeded or was refused.
    CWaitingUI::instance()->Open();
    Log::GetInstance()->info_out("number lottery: enrol number %d", m.number);
}

void OnlineLotteryUI::onBtnClick_Reselet(UI*, void*) {
    OnlineLotteryUI* p = OnlineLotteryUI::instance();
    p->hide(LOTTERY_UI_CHOOSE);
    p->show(LOTTERY_UI_INPUT);
}

void OnlineLotteryUI::onBtnClick_Close(UI*, void*) {
    OnlineLotteryUI::instance()->hide(LOTTERY_UI_MAIN);
}

void OnlineLotteryUI::onBtnClick_ShowRule(UI*, void*) {
    OnlineLotteryUI::instance()->show(LOTTERY_UI_RULE);
}

void OnlineLotteryUI::onBtnClick_ChoiceNum(UI*, void*) {
    OnlineLotteryUI::instance()->show(LOTTERY_UI_INPUT);
}

void OnlineLotteryUI::onBtnClickInfo_Close(UI*, void*) {
    OnlineLotteryUI::instance()->hide(LOTTERY_UI_RULE);
}

void pk::OnGS2U_EnrollGambleResult(pk::GS2U_EnrollGambleResult* msg) {
    OnlineLotteryUI::instance()->reseveEnrollGambleResult(msg);
}

void pk::OnGS2U_GambleInfoResult(pk::GS2U_GambleInfoResult* msg) {
    OnlineLotteryUI::instance()->reseveGambleInfo(msg);
}
