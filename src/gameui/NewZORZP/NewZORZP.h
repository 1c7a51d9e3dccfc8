#pragma once
// The companion wheel lottery with its exchange slots, prize cells and ticker.

#include <string>

#include "protocol/player_fwd.h"

class CNewZORZP {
public:
    static CNewZORZP* instance();
    void UnInit();
    void ShowUI(bool show);
    void update(float dt);
    // Activity variants 12 to 14.
    void OnActVariantData(pk::ActVariantData* msg);
    // Another player's win, as the server announced it.
    void PushBackOhterHistorys(const std::string& line);
};
