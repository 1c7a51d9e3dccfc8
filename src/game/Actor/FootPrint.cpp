/*
 * Drops a ground particle effect near the player's position at fixed intervals while the player
 * shows footprints; time spent with them hidden is not counted.
 */
#include "game/Actor/FootPrint.h"

#include <cstdlib>

#include "game/Actor/Player.h"
#include "graphics/ParticleSFX.h"
#include "graphics/SceneInstance.h"

namespace {
// 0 to 9 with a random sign.
int scatter() {
    const int magnitude = static_cast<int>(lrand48() % 10);
    return lrand48() % 2 ? magnitude : -magnitude;
}
}  // namespace

void FootPrint::Update(float dt) {
    if (!m_player || !m_player->isShowFootPrint()) return;
    m_timer += dt;
    if (m_timer < kInterval) return;
    // Reset to zero, not reduced by kInterval, so a long frame leaves one print and no backlog.
    m_timer = 0.f;
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    if (!effects) return;
    const eng::Point at = m_player->getPosition();
    auto* fx = new ParticleSFX();
    fx->load(kEffect);
    fx->SetSFXLocation(SFXLocation_Ground);
    fx->SetParticleSystemPosition(static_cast<int>(at.x) + scatter(), static_cast<int>(at.y) + scatter());
    effects->AddSFX(fx);
}
