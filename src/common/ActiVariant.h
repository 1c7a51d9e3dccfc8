#pragma once
// Activity variables kept by the game server: 300 counters and flag words (0 to 299).

#include "common/base/LifeStep.h"

class CActiVariant {
public:
    static constexpr int kCount = 300;

    static CActiVariant& instance();

    // The value when 0 <= index <= 299, else 0.
    int getActVariant(int index) const;
    // The value masked with (1 << bit): non-zero exactly when the bit is set; 0 out of range.
    int getActVariantFlag(int index, int bit) const;
    // Stores the value when 0 <= index <= 299.
    void setActVariant(int index, int value);
    // Sets every value to 0 (the player left the world).
    void Uninitialize();
    // Its steps in the world's life (gameui/WorldLife runs them in the world's order).
    using LeaveStep = panelroot::Step<&CActiVariant::Uninitialize, panelroot::When::Always>;

    ~CActiVariant();

private:
    CActiVariant();
    CActiVariant(const CActiVariant&) = delete;
    CActiVariant& operator=(const CActiVariant&) = delete;

    int m_values[kCount];
};
