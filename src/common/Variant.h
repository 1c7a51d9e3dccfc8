#pragma once
// Player and world variables kept by the game server: 300 player slots (1 to 299 valid)
// followed by 100 world slots (1 to 99 valid). Slot 0 of each range is never used.

#include "common/base/LifeStep.h"

class Variant {
public:
    static constexpr int kPlayerCount = 300;
    static constexpr int kWorldCount = 100;

    static Variant* instance();

    // Player value `index` when 1 <= index <= 299, else 0.
    int getPlayerVariant(int index) const;
    // Bit `bit` (0 to 31) of player variable 1 to 99; non-zero when set, 0 out of range.
    int getPlayerVariantFlag(int index, int bit) const;
    // Stores a player value when 1 <= index <= 299.
    void setPlayerVariant(int index, int value);

    // World value `index` when 1 <= index <= 99, else 0.
    int getWorldVariant(int index) const;
    // Bit `bit` (0 to 31) of world variable 1 to 99; non-zero when set, 0 out of range.
    int getWorldVariantFlag(int index, int bit) const;
    // Stores a world value when 1 <= index <= 99.
    void setWorldVariant(int index, int value);

    // Sets every player and world value to 0 (the player left the world).
    void Uninitialize();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&Variant::Uninitialize, panelroot::When::Always>;

private:
    Variant();
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;

    int m_values[kPlayerCount + kWorldCount];
};
