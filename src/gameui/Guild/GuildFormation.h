#pragma once
// The formation page of the guild window ("guide_zhengfa.ui", loaded and handed over by the
// window): the member's two personal formation lines (attack and magic attack, each trained at
// an item cost from hero level 82) and the guild's two formation lines (a buff per level).
// Main thread only.

#include "protocol/guild_fwd.h"

class UI;

class CGuildBuff {
public:
    static constexpr int kMinTrainLevel = 82;

    // Binds the page's buttons whenever they are not bound yet.
    static CGuildBuff* intstance();
    // Drops the page without binding it first: the window that handed it over is going.
    static void forgetPage();
    void init();
    void unInit();
    void setUI(UI* page) { m_ui = page; }
    UI* getUI() const { return m_ui; }
    // Showing asks the server for the formation levels.
    void show(bool show);
    void guildBuffUp(int line);
    void updateBuffInfo(const pk::GS2U_ResponesZFa* msg);
    void updateUI();
    static void setBuffIcon(UI* cell, int buffId);

    int memberLevel1() const { return m_memberLevel1; }
    int memberLevel2() const { return m_memberLevel2; }
    int guildLevel1() const { return m_guildLevel1; }
    int guildLevel2() const { return m_guildLevel2; }

    static void onGuildBuffUp(UI* widget, void* line);

private:
    bool m_loaded = false;
    UI* m_ui = nullptr;
    int m_memberLevel1 = 0;
    int m_memberLevel2 = 0;
    int m_guildLevel1 = 0;
    int m_guildLevel2 = 0;
};
