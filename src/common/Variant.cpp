/*
 * Keeps player and world variables in one flat array, with the world slots behind the player
 * slots. Reads outside the valid range give 0 and writes there are dropped.
 */
#include "common/Variant.h"

#include <cstring>

namespace {
// Returns the bit in place, not 1: bit 3 of 12 gives 8, and bit 31 gives a negative number. Test
// against zero, not for greater than zero.
int maskBit(int value, int bit) {
    return static_cast<int>(static_cast<unsigned>(value) & (1u << bit));
}

}  // namespace

Variant* Variant::instance() {
    static Variant s_instance;
    return &s_instance;
}

Variant::Variant() {
    Uninitialize();
}

int Variant::getPlayerVariant(int index) const {
    if (index < 1 || index >= kPlayerCount) return 0;
    return m_values[index];
}

int Variant::getPlayerVariantFlag(int index, int bit) const {
    // Flags stop at variable 99, although plain values reach 299.
    if (index < 1 || index > 99 || bit < 0 || bit > 31) return 0;
    return maskBit(m_values[index], bit);
}

void Variant::setPlayerVariant(int index, int value) {
    if (index < 1 || index >= kPlayerCount) return;
    m_values[index] = value;
}

int Variant::getWorldVariant(int index) const {
    if (index < 1 || index >= kWorldCount) return 0;
    // World 1 lies at 301 and world 99 at 399, the last element.
    return m_values[kPlayerCount + index];
}

int Variant::getWorldVariantFlag(int index, int bit) const {
    if (index < 1 || index >= kWorldCount || bit < 0 || bit > 31) return 0;
    return maskBit(m_values[kPlayerCount + index], bit);
}

void Variant::setWorldVariant(int index, int value) {
    if (index < 1 || index >= kWorldCount) return;
    m_values[kPlayerCount + index] = value;
}

void Variant::Uninitialize() {
    std::memset(m_values, 0, sizeof(m_values));
}
