#pragma once
// The pray panel ("FengJianMiXing.ui"): while player variant 26 is 0 a hero of at least level 21
// pays money (bound money counts) to draw a fortune; on success the fortune's text shows as a
// tip. CPrayConfig holds the prices and fortune texts (table "Sheet1" of group
// "fortunetelling"). Main thread only.

#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

struct CPray {
    int id = 0;  // the value of player variant 26 the row holds for
    int money = 0;
    int item = 0;
    int num = 0;
    std::string describe;
};

class CPrayConfig {
public:
    static CPrayConfig* instance();
    // Reads the table again (the data files may have changed, and tests write their own).
    void load();
    const CPray* getData(int id) const;
    const std::vector<CPray>& rows() const { return m_rows; }

private:
    CPrayConfig() { load(); }
    std::vector<CPray> m_rows;
};

class CPrayUI : public panelroot::Life<CPrayUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kPrayVariant = 26;
    static constexpr int kEffectTag = 1234;

    void init();
    void uninit();
    void show(bool show);
    void update(float dt);
    void updateUI();
    void deal_pray_click();
    void prayResult(int code);
    void onRecv_PrayResult(pk::GS2U_StartPrayResult* msg);

    // The widgets' callbacks.
    static void onBtn_PrayClick(UI* widget, void* data);
    static void onBtn_CloseClick(UI* widget, void* data);

    bool isInit() const { return m_initialised; }
    UI* getRoot() const { return m_root; }
    int getRequiredLevel() const { return m_requiredLevel; }

private:
    CPrayUI() = default;
    static constexpr auto kReleaseStep = &CPrayUI::uninit;
    UI* m_root = nullptr;
    int m_requiredLevel = 21;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using FrameStep = panelroot::Step<&CPrayUI::update>;
    using LeaveStep = panelroot::Step<&CPrayUI::uninit>;
};
