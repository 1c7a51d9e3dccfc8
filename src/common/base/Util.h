#pragma once
// Small stateless helpers shared by many features: short texts for large numbers, texts with
// variants for the hero's sex, the random spread of shown damage numbers, the numeric-suffix
// name test and a cached switch for the GL scissor test.

#include <string>

class CUtil {
public:
    CUtil() {}
    ~CUtil() {}

    // 123456 -> "12.3w", 10000 -> "1.0w"; values up to 9999 (and all negatives) unchanged.
    static std::string bigNumberToSimple(int value);
    // The same without a zero decimal: 120000 -> "12w", 10500 -> "1w".
    static std::string bigNumberToSimple2(int value);

    // Resolves every "[sex 1 text]{sex 0 text}" pair for the sex of the session's hero. Without
    // a hero, or
    // for a sex other than 0 and 1, the text comes back unchanged.
    static std::string getStringBySex(const std::string& text);
};

class CCalculate {
public:
    CCalculate() {}
    ~CCalculate() {}

    // The damage of one hit: total / hits (0 hits count as 1) times 90..109 percent.
    static void CalculateMac(int total, int hits, int& result);
    // Spreads value by -spread..+spread percent; values of 1 or less are left alone.
    static void CalculateWave(int& value, int spread);

    // The random source of both; lrand48 unless a test installs another (null restores it).
    using RandomSource = long (*)();
    static void setRandomSource(RandomSource source);
};

// True when the name ends in "_" followed only by bytes up to '9' (digits, space, punctuation
// below '0'): such generated names must be changed before use.
bool isNeedChangeName(const std::string& name);

// The GL scissor test, switched through the engine's state cache (GLStateCache).
void myGLEnableScissorTest();
void myGLDisableScissorTest();
bool myIsScissorTestEnabled();
