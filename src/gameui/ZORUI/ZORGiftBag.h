#pragma once
// The companion gift bag: the item picker whose give button hands the chosen bag item to the
// fighting companion as a gift. One for the whole run.
#include "gameui/EquipChoseBag.h"

class CZORGiftBag : public EquipChoseBag {
public:
    static CZORGiftBag* instance();
    void SetUIBtn() override;
};

// The give button: sends the clicked item as the companion's gift.
void OnPutDownItem_ZOR_HD(UI*, void*);
