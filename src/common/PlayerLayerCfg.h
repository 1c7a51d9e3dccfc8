#pragma once
// The drawing order of a player's six animation parts per camp, sex, action, direction and
// layer group (group "playerlayer", table "Sheet1"), loaded by the character lobby.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum AnimPart : int32_t {
    AP_BODY = 0,
    AP_WEAPON = 1,
    AP_MOUNT = 2,
    AP_WING = 3,
    AP_PET = 4,
    AP_HEADWEAR = 5,
    // The slot names the layered animation uses.
    AnimPart_Body = AP_BODY,
    AnimPart_Weapon = AP_WEAPON,
    AnimPart_Mount = AP_MOUNT,
    AnimPart_Wing = AP_WING,
    AnimPart_Pet = AP_PET,
    AnimPart_Head = AP_HEADWEAR,
    AnimPart_Count = 6,
};

// The player's animation actions, 0 to 37 (the named ones listed).
enum AnimPlayer : int32_t {
    AP_ATTACK_DOWN = 0,
    AP_ATTACK_LEFT = 1,
    AP_ATTACK_UP = 2,
    AP_CAST_DOWN = 6,
    AP_CAST_LEFT = 7,
    AP_CAST_UP = 8,
    AP_DEAD_DOWN = 18,
    AP_DEAD_LEFT = 19,
    AP_DEAD_UP = 20,
    AP_IDLE_DOWN = 21,
    AP_IDLE_LEFT = 22,
    AP_IDLE_UP = 23,
    AP_MOVE_DOWN = 24,
    AP_MOVE_LEFT = 25,
    AP_MOVE_UP = 26,
    AP_MOUNTIDLE_DOWN = 27,
    AP_MOUNTIDLE_LEFT = 28,
    AP_MOUNTIDLE_UP = 29,
    AP_MOUNTMOVE_DOWN = 30,
    AP_MOUNTMOVE_LEFT = 31,
    AP_MOUNTMOVE_UP = 32,
    AP_SITDOWN_UP = 33,
    AP_SITDOWN_LEFT = 34,
    AP_KNEEL_DOWN = 35,
    AP_KNEEL_LEFT = 36,
    AP_KNEEL_UP = 37,
    AP_PLAYER_MAX = 38,
};

struct PlayerLayerDataPerAction {
    int32_t parts[6] = {};  // the AnimPart at drawing positions 0 (back) to 5
    int32_t action = 0;
};

struct PlayerLayerDataPerPlayer {
    std::vector<PlayerLayerDataPerAction> mActionLayerData[AP_PLAYER_MAX];  // index: layer group
};

class PlayerLayerCfg {
public:
    static constexpr int kPlayers = 8;  // camp 0..3 x sex 0..1

    static PlayerLayerCfg* instance();
    PlayerLayerCfg() = default;

    bool init(const char* group);
    // The part drawn at a position (0..5). Camp and sex come from the network: any index
    // outside what was loaded gives the body.
    AnimPart GetAnimPartBySequence(int camp, int sex, AnimPlayer action, int position,
                                   int animaLayerIndex) const;

private:
    std::map<std::string, AnimPart> m_parts;
    std::map<std::string, AnimPlayer> m_actions;
    std::vector<PlayerLayerDataPerPlayer> mPlayerLayerData;
};
