#pragma once
// The companion-card list ("ZOR_BSQL.ui"): every open card of the companion table as a grid of
// card cells, shown to pick one of the hero's companions for a fight position (equip), to browse
// all cards (a tap opens the card info window) or to pick a companion for the gift page.
// A singleton of the in-game state; main thread only.

#include <vector>

#include "UI/UI/PanelLife.h"
#include "game/Actor/HeroPet.h"

class CZORCardItem;
class UI;
class UIScrollView;

class CZORListUI : public panelroot::Life<CZORListUI> {
    friend struct panelroot::LifeAccess;

public:
    // Joins the models' events for the whole run (the life-cycle table's Listen step).
    static void listenToModels();
    static constexpr const char* kLayout = "ZOR_BSQL.ui";
    static constexpr int kColumns = 5;
    static constexpr int kGap = 10;
    enum ShowType { SHOW_EQUIP_OR_BROWSE = 0, SHOW_GIFT_CHOICE = 1 };

    virtual ~CZORListUI();

    void init();
    void unInit();
    // Position 0 browses; 1..7 with type 0 lists the cards to pick for that position; type 1 is the
    // gift page's choice among the hero's companions.
    void Show(bool show, PetFightLocation_Type position, int showType);
    void Show(bool show, int position, int showType) {
        Show(show, static_cast<PetFightLocation_Type>(position), showType);
    }
    bool isShow() const;
    void loadCard();
    void updateCard();
    void unLoadCard();
    void setSelectItem(int dataId);
    int getEquipPos() const { return equipPos; }

    virtual int getSelectPetID() const { return selectId; }
    virtual void setSelectPetID(int id) { selectId = id; }
    virtual int getShowUIType() const { return showType; }
    virtual void setShowUIType(int type) { showType = type; }

    UI* getRoot() const { return root; }
    UIScrollView* getGrid() const { return grid; }
    const std::vector<CZORCardItem*>& getCells() const { return cells; }
    // A tap on a card: equip it, show its info or choose it for the gift page.
    void onCardTapped(int dataId);

private:
    CZORListUI() = default;
    // The listing rule of a card for the current position and show type.
    bool keeps(const PlayerPetData* owned) const;

    int selectId = 0;
    int showType = SHOW_EQUIP_OR_BROWSE;
    bool m_failed = false;  // the layout could not be built: not retried on every access
    UI* root = nullptr;
    UIScrollView* grid = nullptr;
    std::vector<CZORCardItem*> cells;
    int equipPos = PetFightLocation_None;

public:
    // Its steps in the world's life (WorldLife.cpp runs them in the world's order).
    using LeaveStep = panelroot::Step<&CZORListUI::unInit, panelroot::When::Always>;
};

void onSetSelect(UI* widget, void* dataId);
void onCloseZORCardList(UI* widget, void* data);
