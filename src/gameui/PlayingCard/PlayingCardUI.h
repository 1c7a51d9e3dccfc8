#pragma once
// The card-turning panel ("Deal.ui"): eight face-down cards; the player picks one, the server
// draws the prize and returns the turns left, all eight cards flip, the picked card shows the
// prize under a lock mark and the others show random rows of the same prize table. Turns come
// from the activity points (player variant 35), shown as five lights. CPlayCardConfig holds the
// prize table "cardplay". Main thread only.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "protocol/player.h"

class UI;

struct CPlayCard {
    int id = 0;
    int itemid = 0;
    int itemnum = 0;
    int weight = 0;
    int needbroadcast = 0;
};

class CPlayCardConfig {
public:
    static CPlayCardConfig* instance();
    // Reads the table again.
    void load();
    const CPlayCard* getData(int id) const;
    int getMaxID() const { return m_maxId; }

private:
    CPlayCardConfig() { load(); }
    std::vector<CPlayCard> m_rows;
    int m_maxId = 0;
};

// The HUD's card-turning button.
void OnBtnCardTurning(UI* widget, void* data);

class CPlayingCardUI : public panelroot::Life<CPlayingCardUI> {
    friend struct panelroot::LifeAccess;

public:
    static constexpr int kCards = 8;
    static constexpr int kFaceTag = 123456;
    static constexpr int kActivityVariant = 35;
    enum State { kUnset = -1, kFaceDown = 0, kFolding = 1, kUnfolding = 2, kFacesShown = 3 };

    void init();
    static void listenToModels();
    void open();
    void close();
    void unInit();
    void request_state();
    void setState(int state);
    void setRemainTimes(int n);
    void update(float dt);
    void onBtn_CardClick(UI* card, void* data);
    void onBtn_ResetClick(UI* button, void* data);
    void onRecv_RemainTimes(pk::GS2U_TurnCardCount* msg);
    void onRecv_TurnCardResult(pk::GS2U_TurnCard* msg);

    // The widgets' callbacks.
    static void onCardClick(UI* card, void* data);
    static void onResetClick(UI* button, void* data);
    static void onCloseClick(UI* button, void* data);

    // Read by tests.
    int getState() const { return m_state; }
    int getRemainTimes() const { return m_remain; }
    int getPickedCard() const { return m_picked; }
    int getPrizeId() const { return m_prizeId; }
    bool isOpen() const { return m_open; }
    UI* getRoot() const { return m_root; }
    int getBackWidth() const { return m_backWidth; }
    int getCardWidth() const { return m_cardWidth; }

private:
    CPlayingCardUI() = default;
    UI* card(int i) const;
    UI* back(int i) const;
    void buildFace(UI* card, int prizeId);

    UI* m_root = nullptr;
    int m_backWidth = 0;
    int m_cardWidth = 0;
    int m_state = kUnset;
    int m_remain = 0;
    int m_picked = 0;
    int m_prizeId = 0;
    bool m_open = false;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using EnterStep = panelroot::Step<&CPlayingCardUI::request_state, panelroot::When::Always>;
    using ScreenFrameStep = panelroot::Step<&CPlayingCardUI::update, panelroot::When::Always>;
    using LeaveStep = panelroot::Step<&CPlayingCardUI::unInit, panelroot::When::Always>;
};
