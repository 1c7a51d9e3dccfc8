/*
 * Turns numbers and sex-dependent texts into display strings, rolls the spread of damage values
 * and tests names for a numeric suffix; the scissor calls only pass through to GLStateCache. Both
 * damage functions draw through randomBelow and nextRandom, which read the one variable shared
 * here, the installed random source. getStringBySex asks the session for its hero at each call.
 */
#include "common/base/Util.h"

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "common/Session/Session.h"
#include "engine/GLStateCache.h"

namespace {

std::atomic<CCalculate::RandomSource> g_randomSource{nullptr};

long nextRandom() {
    // Loaded once, so a reset to null from another thread cannot slip in between the test and the
    // call.
    CCalculate::RandomSource source = g_randomSource.load();
    return source ? source() : lrand48();
}

// A draw in 0..range-1 whatever sign the source's value has.
int64_t randomBelow(int64_t range) {
    if (range <= 1) return 0;
    int64_t r = static_cast<int64_t>(nextRandom()) % range;
    // With range 20, a source value of -7 leaves the remainder -7 and becomes 13.
    return r < 0 ? r + range : r;
}

int truncateToInt(double v) {
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);  // truncates toward zero
}

// Removes s[open..close] and then the first `drop1` and the first `drop2` of what is left.
// False when the pair to remove is not there.
bool resolveOnePair(std::string& s, char open, char close, char drop1, char drop2) {
    size_t a = s.find(open);
    if (a == std::string::npos) return false;
    size_t b = s.find(close, a + 1);
    if (b == std::string::npos) return false;
    s.erase(a, b - a + 1);
    // For sex 1, "[He]{She} left" is now "[He] left"; dropping the first '[' and the first ']'
    // gives "He left".
    size_t d = s.find(drop1);
    if (d != std::string::npos) s.erase(d, 1);
    d = s.find(drop2);
    if (d != std::string::npos) s.erase(d, 1);
    return true;
}

}  // namespace

std::string CUtil::bigNumberToSimple(int value) {
    if (value > 9999) {
        // Both parts are cut, not rounded: 19999 gives 1 and 9999 / 1000 = 9, so "1.9w".
        return std::to_string(value / 10000) + "." + std::to_string((value % 10000) / 1000) + "w";
    }
    return std::to_string(value);
}

std::string CUtil::bigNumberToSimple2(int value) {
    if (value > 9999) {
        int digit = (value % 10000) / 1000;
        if (digit == 0) return std::to_string(value / 10000) + "w";
        return std::to_string(value / 10000) + "." + std::to_string(digit) + "w";
    }
    return std::to_string(value);
}

std::string CUtil::getStringBySex(const std::string& text) {
    const HeroFacts* hero = Session::get().heroFacts();
    if (!hero) return text;
    const int sex = hero->sex;
    std::string s = text;
    // Every pass removes at least two bytes, so this ends.
    if (sex == 1) {
        while (resolveOnePair(s, '{', '}', '[', ']')) {
        }
    } else if (sex == 0) {
        while (resolveOnePair(s, '[', ']', '{', '}')) {
        }
    }
    return s;
}

void CCalculate::setRandomSource(RandomSource source) {
    g_randomSource.store(source);
}

void CCalculate::CalculateMac(int total, int hits, int& result) {
    if (hits == 0) hits = 1;
    // 64-bit: INT_MIN / -1 does not fit an int.
    int64_t perHit = static_cast<int64_t>(total) / hits;
    // The factor is 90..109. A total of 1000 over 3 hits is 333 after the whole-number division;
    // times 95 that is 31635, and 316 is stored.
    int64_t factor = randomBelow(20) + 90;
    result = truncateToInt(static_cast<double>(perHit * factor) / 100.0);
}

void CCalculate::CalculateWave(int& value, int spread) {
    if (value <= 1) return;
    if (spread < 0) spread = 0;
    // Spread 10 draws 0..20, which the next line turns into 90..110 percent.
    int64_t r = randomBelow(2 * static_cast<int64_t>(spread) + 1);
    int64_t percent = r + 100 - spread;
    value = truncateToInt(static_cast<double>(value) * static_cast<double>(percent) / 100.0);
}

bool isNeedChangeName(const std::string& name) {
    size_t pos = name.rfind('_');
    if (pos == std::string::npos || pos + 1 >= name.size()) return false;
    for (size_t i = pos + 1; i < name.size(); ++i) {
        // The cast keeps bytes above 0x7F larger than '9' where char is signed, so a non-ASCII
        // suffix gives false. "Bob_12" passes, "Bob_1a" does not.
        if (static_cast<unsigned char>(name[i]) > 0x39) return false;
    }
    return true;
}

void myGLEnableScissorTest() {
    eng::GLStateCache::enableScissorTest(true);
}

void myGLDisableScissorTest() {
    eng::GLStateCache::enableScissorTest(false);
}

bool myIsScissorTestEnabled() {
    return eng::GLStateCache::isScissorTestEnabled();
}
