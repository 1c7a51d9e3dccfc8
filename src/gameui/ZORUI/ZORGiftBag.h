#pragma once
// The companion gift bag: the item picker whose give button hands the chosen bag item to the
// fighting companion as a gift. One for the whole run.
#include "gameui/EquipChoseBag.h"

class CZORGiftBag : public EquipChoseBag {
public:
    static CZORGiftBag* instance();
    void SetUIBtn() override;

    // Its step in the world's life (WorldLife.cpp runs it in the world's order): the bag forgets
    // the window it found, which goes with the in-game state's widgets.
    using LeaveStep = panelroot::Step<&CZORGiftBag::UnInit, panelroot::When::Always>;
};

// The give button: sends the clicked item as the companion's gift.
void OnPutDownItem_ZOR_HD(UI*, void*);
