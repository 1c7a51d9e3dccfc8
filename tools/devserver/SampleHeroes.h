#pragma once
// The sample world's players that the game server's lists show beside the real characters: the
// rank lists and the ladder's opponents. They are never characters of the store.

#include <cstdint>

namespace devserver {

struct SampleHero {
    const char* name;
    int camp;  // the class id
    int sex;
    int level;
};

inline constexpr SampleHero kSampleHeroes[] = {
    {"Gryn", 0, 0, 60}, {"Sella", 0, 1, 40}, {"Aldra", 0, 1, 35}, {"Dessa", 2, 1, 30}, {"Bram", 1, 0, 25}};
inline constexpr int kSampleHeroCount = sizeof kSampleHeroes / sizeof kSampleHeroes[0];
// Their made-up ids: the store counts from 1 and never comes near.
inline constexpr int64_t kSampleHeroIds = 900000000;

// Their fight points, from the level alone (they wear nothing the server keeps).
inline int sampleHeroPower(int level) {
    return 400 + 50 * level;
}

}  // namespace devserver
