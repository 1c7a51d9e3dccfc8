#pragma once
// The days of the daily sign-in calendar (group and table "sign"); the item rewards come from
// the game server's sign-in configuration.
//
// Once the days are loaded, init asks the server for the configuration (944); the sign-in page's
// handler of the reply (946, gameui/DailySignUI) hands it to setSignConfig and asks for the
// player's sign-in state (947).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "protocol/player_fwd.h"

struct SignData {
    struct SItemInfo {
        int32_t itemId = 0;
        int32_t count = 0;
        int16_t slot = 1;
        int16_t flag = 0;
    };
    int32_t id = 0;  // the row number
    int32_t continuousDay = 0;
    int32_t gold = 0;
    int32_t bindedGold = 0;
    std::vector<SItemInfo> items;
};

class CSignCfg {
public:
    // Loads (and asks the server) on every call until a load has found the table.
    static CSignCfg* instance();

    CSignCfg() = default;
    ~CSignCfg() { UnInit(); }

    void init();
    const std::vector<std::unique_ptr<SignData>>& getSigns() const { return m_signs; }
    SignData* getSign(int id) const;
    // Appends the server's item rewards to the matching days (a repeated reply appends them
    // again). Null does nothing.
    void setSignConfig(const pk::GS2U_GetSigninConfig* msg);
    void UnInit();
    // The world's end: the table and the server's rewards go without a load, so the next
    // instance() loads and asks again.
    static void release();
    bool isLoaded() const { return m_loaded == 1; }

    // Replaces the configuration request that init sends (null restores the message).
    static void setConfigRequest(std::function<void()> send);

private:
    int32_t m_loaded = 0;
    std::vector<std::unique_ptr<SignData>> m_signs;
};
