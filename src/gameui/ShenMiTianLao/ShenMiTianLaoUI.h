#pragma once
// The prison-boss challenge "shenmitianlao.ui": the boss maps 201 to 499 grouped into eight
// tabs by their title's sequence, the cards of a tab (unlocked up to the hero's progress, the
// current challenge highlighted), the selected boss's description, drops, first-clear rewards
// and title, the challenges left today (5 + bought - used) and the fight, sweep and purchase
// buttons. Asked of the server; the reply opens it.

#include <map>
#include <string>
#include <vector>

#include "UI/UI/PanelLife.h"

class UI;

enum ShenMiTianLaoFightBtn { ShenMiTianLaoFightBtn_Fight = 0, ShenMiTianLaoFightBtn_Sweep = 1 };
using ShenMiTianLaoBossType = int;  // the 0-based tab

class CShenMiTianLaoUI : public panelroot::Life<CShenMiTianLaoUI> {
public:
    static constexpr const char* kLayout = "shenmitianlao.ui";
    static constexpr const char* kCardLayout = "shenmitianlao1.ui";
    // The current challenge once every boss is cleared: above every boss map.
    static constexpr int kAllCleared = 1000;
    static constexpr int kUsedVariant = 47;
    static constexpr int kBoughtVariant = 48;

    void init();
    void unInit();
    void SendToOpenShenMiTianLao();
    void ShowShenMiTianLaoUI(bool show);
    void TabPage(ShenMiTianLaoBossType tab);
    void LoadBossHead(ShenMiTianLaoBossType tab);
    void SelectBossHead(UI* button, int mapId);
    void FightBtn(ShenMiTianLaoFightBtn which);
    void SendToBuyFightCount();
    void LoadMapID();
    // The hero's current challenge: unchanged without a hero or for a progress outside the tabs.
    void LoadCurMapID(int& out) const;
    void LoadCurTagePage(int& out) const;
    int GetCurMap() const { return m_selectedMap; }
    void UpdateDecribe();
    void UpdateItem();
    void UpdateShouTong();
    void UpdateCount();
    void UpdateAnim();
    void ClearText();

    // The current challenge for a last-cleared boss map m over the groups (unchanged: `out`).
    static void currentChallenge(const std::map<int, std::vector<int>>& groups, int m, int& out);
    // Challenges left today, never below 0.
    static int challengesLeft();
    const std::map<int, std::vector<int>>& groups() const { return m_groups; }
    UI* getRoot();
    // The look a tab button was given last: "PageButton.png" open, "PageButton3.png" the next
    // locked tab, "" hidden.
    const std::string& pageLook(int tab) const { return m_pageLooks[tab & 7]; }

private:
    friend struct panelroot::LifeAccess;
    CShenMiTianLaoUI() = default;
    int currentMap(int start) const;

    std::map<int, std::vector<int>> m_groups;
    std::vector<std::string> m_heads;
    UI* m_root = nullptr;
    UI* m_anim = nullptr;
    int m_selectedMap = -1;
    UI* m_cards = nullptr;
    UI* m_describe = nullptr;
    UI* m_pages[8] = {};
    UI* m_frame = nullptr;
    std::string m_pageLooks[8];
};

void gShenMiTianLaoTabPageBtn(UI* button, void* data);
void gShenMiTianLaoFightBtn(UI* button, void* data);
void gShenMiTianLaoCloseBtn(UI* button, void* data);
void gShenMiTianLaoSelectBtn(UI* button, void* data);
void gBossChallengeCount(UI* button, void* data);
// Bound by the where-to-get panel: asks the server for the panel.
void gOpenShenMiTianLao(UI* button, void* data);
