/*
 * Turns a table of one-letter codes into part numbers that can be looked up by player, action,
 * layer group and drawing position. init() must run first: it builds two name maps, reads the
 * table once per camp and sex, and drops the maps again. GetAnimPartBySequence() then reads the
 * stored lists without any text handling, and answers with the body for an index it has nothing
 * for.
 */
#include "common/PlayerLayerCfg.h"

#include <cstdio>
#include <cstdlib>

#include "common/BinTable.h"
#include "common/TableColumns.h"
#include "common/base/Log.h"

namespace {
// Layer groups a row may name: far more than any mount uses, and a bound on what a bad
// "name:<n>" text can make the table allocate.
constexpr long kMaxLayerGroups = 64;
}  // namespace

PlayerLayerCfg* PlayerLayerCfg::instance() {
    static PlayerLayerCfg table;
    return &table;
}

bool PlayerLayerCfg::init(const char* group) {
    const char* letters = "pPwWmMgGxXhH";
    // Each letter stands next to its capital, so halving the index gives both the same part: 'm'
    // at 4 and 'M' at 5 both become 2, AP_MOUNT.
    for (int i = 0; i < 12; ++i) m_parts[std::string(1, letters[i])] = static_cast<AnimPart>(i / 2);
    static const struct {
        const char* name;
        AnimPlayer value;
    } kActions[] = {
        {"attack_down", AP_ATTACK_DOWN},
        {"attack_left", AP_ATTACK_LEFT},
        {"attack_up", AP_ATTACK_UP},
        {"cast_down", AP_CAST_DOWN},
        {"cast_left", AP_CAST_LEFT},
        {"cast_up", AP_CAST_UP},
        {"dead_down", AP_DEAD_DOWN},
        {"dead_left", AP_DEAD_LEFT},
        {"dead_up", AP_DEAD_UP},
        {"idle_down", AP_IDLE_DOWN},
        {"idle_left", AP_IDLE_LEFT},
        {"idle_up", AP_IDLE_UP},
        {"move_down", AP_MOVE_DOWN},
        {"move_left", AP_MOVE_LEFT},
        {"move_up", AP_MOVE_UP},
        {"mountidle_down", AP_MOUNTIDLE_DOWN},
        {"mountidle_left", AP_MOUNTIDLE_LEFT},
        {"mountidle_up", AP_MOUNTIDLE_UP},
        {"mountmove_down", AP_MOUNTMOVE_DOWN},
        {"mountmove_left", AP_MOUNTMOVE_LEFT},
        {"mountmove_up", AP_MOUNTMOVE_UP},
        {"sitdown_up", AP_SITDOWN_UP},
        {"sitdown_left", AP_SITDOWN_LEFT},
        {"kneel_down", AP_KNEEL_DOWN},
        {"kneel_left", AP_KNEEL_LEFT},
        {"kneel_up", AP_KNEEL_UP},
    };
    // The values stay below AP_PLAYER_MAX, which lets the row handler use them directly as an
    // index into mActionLayerData.
    for (const auto& a : kActions) m_actions[a.name] = a.value;

    if (!group) return false;
    struct Row {
        std::string animation;
    };
    return withTable(group, "Sheet1", [&](const TTable& t) {
        // Only ever grows, so a second init() writes over the entries in place; a layer group that
        // the new table no longer names keeps its former parts.
        if (mPlayerLayerData.size() < kPlayers) mPlayerLayerData.resize(kPlayers);
        for (int c = 0; c < 4; ++c) {
            for (int s = 0; s < 2; ++s) {
                // The same formula is used in GetAnimPartBySequence() and the two must agree. Camp
                // 2 with sex 1 is player 5, whose first column is "p31_f", as the names count
                // camps from 1.
                const int player = c * 2 + s;
                int columns[6];
                for (int n = 1; n <= 6; ++n) {
                    char name[16];
                    std::snprintf(name, sizeof name, "p%d%d_%c", c + 1, n, s == 0 ? 'm' : 'f');
                    columns[n - 1] = t.GetFiledIndex(name);
                }
                // Every player has six columns of its own, so the rows are walked again for each
                // of the eight players, while the Animation text is parsed the same way each time.
                forEachRow<Row>(
                    t, {{}, {{"Animation", &Row::animation}}}, [&](const Row& row, const TableRow& at) {
                        const std::string& text = row.animation;
                        int action = 0;
                        long layerGroup = 0;
                        auto whole = m_actions.find(text);
                        // A text that is an action name as a whole has no number and goes to layer
                        // group 0.
                        if (whole != m_actions.end()) {
                            action = whole->second;
                        } else {
                            const size_t colon = text.find(':');
                            auto named = m_actions.find(text.substr(0, colon));
                            action = named == m_actions.end() ? 0 : named->second;
                            const long number = colon == std::string::npos
                                                    ? 0
                                                    : std::strtol(text.c_str() + colon + 1, nullptr, 10);
                            // The text counts groups from 1 and the list from 0: "idle_down:2"
                            // gives index 1. A text without a colon that is no known action gets
                            // number 0, so index -1, and is rejected below, as is a number that
                            // does not parse.
                            layerGroup = number - 1;
                            // The check has to come before the resize, since the number from the
                            // text decides how much is allocated. Numbers 1 to 64 pass; for others
                            // the row is logged and skipped.
                            if (layerGroup < 0 || layerGroup >= kMaxLayerGroups) {
                                Log::GetInstance()->error_out("PlayerLayerCfg::init bad layer group in [%s]",
                                                              text.c_str());
                                return;
                            }
                        }
                        auto& list = mPlayerLayerData[static_cast<size_t>(player)].mActionLayerData[action];
                        // Rows may name the groups in any order. If group 3 comes first, the list
                        // grows to three entries and the first two hold only AP_BODY until their
                        // own rows arrive.
                        if (list.size() <= static_cast<size_t>(layerGroup))
                            list.resize(static_cast<size_t>(layerGroup) + 1);
                        PlayerLayerDataPerAction& entry = list[static_cast<size_t>(layerGroup)];
                        for (int n = 0; n < 6; ++n) {
                            // The cell must be exactly one of the twelve letters; an empty or
                            // longer text falls back to the body.
                            auto part = m_parts.find(std::string(at.text(columns[n])));
                            entry.parts[n] = part == m_parts.end() ? AP_BODY : part->second;
                        }
                        entry.action = action;
                    });
            }
        }
        // The name maps serve only the parsing above. Clearing them here is fine for a later
        // init(), which fills them again before it reads.
        m_parts.clear();
        m_actions.clear();
    });
}

AnimPart PlayerLayerCfg::GetAnimPartBySequence(int camp, int sex, AnimPlayer action, int position,
                                               int animaLayerIndex) const {
    // These checks keep the array and vector accesses below within bounds, so they must stay ahead
    // of them.
    if (camp < 0 || camp > 3 || sex < 0 || sex > 1) return AP_BODY;
    if (action < 0 || action >= AP_PLAYER_MAX || position < 0 || position > 5) return AP_BODY;
    const size_t player = static_cast<size_t>(camp * 2 + sex);
    // Before a successful init() the list of players is empty, and this is the test that catches
    // it.
    if (player >= mPlayerLayerData.size()) return AP_BODY;
    int a = action;
    // Actions 3 to 17 share the attack rows, and the remainder keeps the direction: AP_CAST_LEFT,
    // 7, reads the entries of 1, AP_ATTACK_LEFT. Actions from 18 on use their own rows.
    if (a >= 3 && a <= 17) a %= 3;
    const auto& list = mPlayerLayerData[player].mActionLayerData[a];
    // The list is only as long as the highest group loaded for this action, and empty if no row
    // named it. The negative test comes first because the index is cast to an unsigned type
    // afterwards.
    if (animaLayerIndex < 0 || animaLayerIndex >= static_cast<int>(list.size())) return AP_BODY;
    return static_cast<AnimPart>(list[static_cast<size_t>(animaLayerIndex)].parts[position]);
}
