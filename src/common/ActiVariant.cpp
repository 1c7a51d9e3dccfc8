/*
 * Keeps the activity values in one process-wide array, where an index out of range reads as 0 and
 * is ignored on writing.
 */
#include "common/ActiVariant.h"

#include <cstring>

CActiVariant& CActiVariant::instance() {
    static CActiVariant s_instance;
    return s_instance;
}

CActiVariant::CActiVariant() {
    Uninitialize();
}

CActiVariant::~CActiVariant() {
    Uninitialize();
}

int CActiVariant::getActVariant(int index) const {
    if (index < 0 || index >= kCount) return 0;
    return m_values[index];
}

// Returns the masked word, not 1: bit 3 of the value 12 gives 8, and bit 31 gives a negative
// number, so compare with 0.
int CActiVariant::getActVariantFlag(int index, int bit) const {
    if (index < 0 || index >= kCount || bit < 0 || bit > 31) return 0;
    // Mask in unsigned arithmetic so bit 31 is well defined.
    return static_cast<int>(static_cast<unsigned>(m_values[index]) & (1u << bit));
}

void CActiVariant::setActVariant(int index, int value) {
    if (index < 0 || index >= kCount) return;
    m_values[index] = value;
}

void CActiVariant::Uninitialize() {
    std::memset(m_values, 0, sizeof(m_values));
}
