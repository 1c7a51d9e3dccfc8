#pragma once
// The days of the daily sign-in calendar (group and table "sign"); the item rewards come from
// the game server's sign-in configuration.
//
// Once the days are loaded, init asks the server for the configuration (944); the sign-in page's
// handler of the reply (946, gameui/DailySignUI) hands its entries to setSignConfig and asks for
// the player's sign-in state (947).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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

// One entry of the server's sign-in configuration, as the wire carries it: the day count and
// four (item id, count) pairs.
struct SignConfigEntry {
    int8_t day = 0;
    int16_t itemId[4] = {};
    int8_t count[4] = {};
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
    void setSignConfig(const std::vector<SignConfigEntry>* entries);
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
