#pragma once
// Game state 7, character creation: a name (typed or random) and the chosen card's class and
// sex go to the game server; its next character list enters the game with the new character.
// The job-card carousel is still to come: the chosen card is set with setSelectedCard.

#include <string>
#include <vector>

#include "common/GameState.h"
#include "common/RunState.h"
#include "protocol/player.h"

class UI;
class UIEditNew;

// The client's rule for character names: 1 acceptable, -1 too long, -2 too short, -3 a
// forbidden character (the character test comes first; lengths are GBK bytes).
int CheckName(const char* name);

class CCreatePlayer : public CRunState {
public:
    CCreatePlayer() = default;
    ~CCreatePlayer() override;
    void EnterState() override { Init(); }
    void OnUpdate(float dt) override;
    void OnDraw() override {}
    void OnDestroy() override { UnInit(); }

    void Init();
    void UnInit();
    void RandomName();
    void SendToCreatePlayer();
    void GoBackLogin();

    void setPlayers(const std::vector<pk::UserPlayerData>& players) { m_Players = players; }
    const std::vector<pk::UserPlayerData>& getPlayers() const { return m_Players; }
    // The card in the centre: its "class" and "sex".
    void setSelectedCard(int camp, int sex) {
        m_iCamp = camp;
        m_iSex = sex;
        m_bHasCard = true;
    }
    UI* getMainUI() const { return m_pMain; }
    UIEditNew* getNameInput() const { return m_pInput; }

    static void CCreatePlayerBtnFun(UI* ui, void* data);

private:
    std::vector<pk::UserPlayerData> m_Players;
    UI* m_pMain = nullptr;
    UIEditNew* m_pInput = nullptr;
    bool m_bHasCard = false;
    int m_iCamp = 0;
    int m_iSex = 0;
};

void MainCallBack_GoBackToLobbyState(int);
