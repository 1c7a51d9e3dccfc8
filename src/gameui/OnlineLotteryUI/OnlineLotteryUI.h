#pragma once
// The number lottery ("MiniNum.ui" with its rules page "MiniNumInfo.ui" and a confirmation page
// from "MessageBoxUI.ui"): a count-down to the daily draw at 12:00 server time, the player's
// number for the coming draw, the numbers the server sends with the draw information, and the
// enrolment of one number 0 to 9999. Lights the welfare list's lottery shortcut while the player
// may still enrol. Main thread only.

#include <ctime>
#include <string>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

enum LotteryUITpye {
    LOTTERY_UI_MAIN = 1,
    LOTTERY_UI_RULE = 2,
    LOTTERY_UI_CHOOSE = 3,
    LOTTERY_UI_INPUT = 4,
};

class OnlineLotteryUI : public panelroot::Life<OnlineLotteryUI> {
    friend struct panelroot::LifeAccess;

public:
    void init();
    void unInit();
    void show(LotteryUITpye page);
    void hide(LotteryUITpye page);
    void requestData();
    void chooseNum(int number);
    int getLotterNum() const { return m_chosenNumber; }
    void setMinMun(const std::string& text) { m_myNumberText = text; }
    bool isCanLottery() const { return !m_enrolled; }
    void updateUI(bool enrolled);
    void updateTime();
    // The count-down from the server's clock, or from the given local calendar time.
    void calculateTime();
    void calculateTime(const std::tm& now);
    void calculateLeftTime();
    void update(float dt);
    void reseveGambleInfo(pk::GS2U_GambleInfoResult* msg);
    void reseveEnrollGambleResult(pk::GS2U_EnrollGambleResult* msg);

    // The widgets' callbacks.
    static void inputLotteryNum(UI* root, int value);
    static void onBtnClick_Yes(UI* widget, void* data);
    static void onBtnClick_Reselet(UI* widget, void* data);
    static void onBtnClick_Close(UI* widget, void* data);
    static void onBtnClick_ShowRule(UI* widget, void* data);
    static void onBtnClick_ChoiceNum(UI* widget, void* data);
    static void onBtnClickInfo_Close(UI* widget, void* data);

    // Read by tests.
    bool isInit() const { return m_initialised; }
    bool isLive() const { return m_live; }
    bool isEnrolled() const { return m_enrolled; }
    int getSecondsLeft() const { return m_secondsLeft; }
    const std::string& getTimeText() const { return m_timeText; }
    UI* getMainRoot() const { return m_mainRoot; }
    UI* getRuleRoot() const { return m_ruleRoot; }
    UI* getChooseRoot() const { return m_chooseRoot; }
    int getEntryAmount() const { return m_entryAmount; }

private:
    OnlineLotteryUI() = default;
    void setShortcutLight(bool on);

    UI* m_mainRoot = nullptr;
    UI* m_numberText = nullptr;   // NumGridBase3
    UI* m_shownNumber = nullptr;  // NumGridBase4
    UI* m_time = nullptr;
    UI* m_chooseButton = nullptr;  // Button11
    UI* m_myNumber = nullptr;      // NumGridBase2
    UI* m_count = nullptr;         // NumGridBase1
    UI* m_ruleRoot = nullptr;
    UI* m_chooseRoot = nullptr;
    bool m_live = false;
    bool m_enrolled = false;
    std::string m_myNumberText;
    std::string m_shownNumberText;
    std::string m_serverText;
    std::string m_timeText;
    std::string m_countText;
    int m_entryAmount = 0;
    int m_drawHour = 0;
    int m_chosenNumber = 0;
    std::tm m_now{};
    int m_secondsLeft = 0;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&OnlineLotteryUI::update>;
    using LeaveStep = panelroot::Step<&OnlineLotteryUI::unInit>;
};
