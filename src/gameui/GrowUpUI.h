#pragma once
// The growth guide window (CGrowUpUI) and its handler of the server's growth-point exchange
// flags (1415), kept in CVitalityConvertCfg.

#include "protocol/player_fwd.h"

class CGrowUpUI {
public:
    static CGrowUpUI* instance();
    virtual ~CGrowUpUI() = default;
    // Asks the server for the growth-path states; the replies open and fill the window.
    void Open();
    // Opens it on its reward state.
    virtual void setIsAward(bool award);
    bool getIsAward() const { return m_isAward; }
    void UpdateAnim(float dt);
    void unInit();

private:
    bool m_isAward = false;
};

namespace pk {
void OnGS2U_ReturnGrowPointAward(GS2U_ReturnGrowPointAward* msg);
}  // namespace pk
