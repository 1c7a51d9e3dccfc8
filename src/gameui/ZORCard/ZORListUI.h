#pragma once
// The companion-card list: pick a card for a fight position, or browse all cards.

#include "game/Actor/HeroPet.h"

class CZORListUI {
public:
    static CZORListUI* Instace();
    void unInit();
    // Position 0 browses; mode 0 lists the cards to pick for that position.
    void Show(bool show, PetFightLocation_Type position, int mode);
    bool isShow() const;
    void updateCard();
};
