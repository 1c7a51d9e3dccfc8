#pragma once
// The experience bonus: the sources that raise the hero's experience gain (the guild's level
// bonus, the double-experience period), summed every frame into the rate on the experience
// bar ("ExpAdd" of "Main_Exp.ui", 100% without any) and listed with their bonus and time left
// in a small tips panel ("ExpAddTips.ui") that the rate label toggles.

#include <string>
#include <vector>

#include "common/Singleton.h"

class UI;

struct MultyExpInfo {
    std::string name;
    int remaining = 0;  // seconds; below 1 shows as "--"
    int bonus = 0;      // hundredths of a percent: 10000 is +100 %
};

class MultyExpUI : public Singleton<MultyExpUI, Tag_Singleton_Auto> {
    friend class Singleton<MultyExpUI, Tag_Singleton_Auto>;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kTipsFile = "ExpAddTips.ui";
    static constexpr const char* kBarFile = "Main_Exp.ui";
    static constexpr int kGuildName = 859;
    static constexpr int kDoubleName = 860;
    // Player variable holding the double-experience end (seconds since 1970).
    static constexpr int kDoubleEndVariant = 7;
    static constexpr int kDoubleBonus = 10000;

    // Loads the tips panel once; always 1.
    int Load();
    // Rebuilds the source list, the tips rows (only while the panel shows) and the rate label.
    void update(float dt);
    // The sources in list order; empty without a hero.
    std::vector<MultyExpInfo> getMultyExpInfo() const;
    // The sources for a guild level (0: none), a double-experience end and the current second.
    static std::vector<MultyExpInfo> sources(int guildLevel, long long doubleEnd, long long now);
    // Opening needs a total above 0; nothing without the layout.
    void Show(bool show);
    void OnClose() { Show(false); }
    int getTotalBonus() const { return m_total; }

    // "01:02" for 3725 s; "--" below 1 s.
    static std::string timeText(int remaining);
    // The rate label's text for a total bonus: "220%" for 12000.
    static std::string rateText(int total);

    // The device clock's current second; tests put their own in (null: the device clock).
    using Clock = long long (*)();
    static void setClock(Clock clock);

    static void OnBtnExpUIClose(UI* ui, void* data);

private:
    MultyExpUI() = default;
    void writeRate();

    int m_total = 0;
    std::string m_lastRate;
};
