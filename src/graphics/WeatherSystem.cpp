/*
 * Runs the rain, snow and lightning state and paints it over the map. SetWeatherType fills the
 * drop pool, UpdateEffect then raises or lowers the count of live drops by one per update, moves
 * them and wraps them around the camera's view, and DrawEffect paints that same count from the
 * front of the pool. EnableEffect(false) lets the weather thin out until UpdateDrop switches the
 * type to none, while setting EWeather_None directly stops updates and drawing at once. Drops are
 * kept in world pixels and lose the camera position when painted; decals and the bolt are placed
 * in window pixels.
 */
#include "graphics/WeatherSystem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/DrawPrimitives.h"
#include "graphics/ASprite.h"
#include "graphics/AspriteManager.h"
#include "graphics/SimpleRender.h"

WeatherSystemManager* WeatherSystemManager::s_instance = nullptr;

namespace {

ASprite* loadWeatherSprite(int id) {
    SpriteInfo info;
    info.type = ACTORTYPE_WEATHER;
    info.id = id;
    return spriteCache()->LoadSprite(info, true, false, false);
}

eng::Size window() {
    return eng::Director::getInstance()->getWinSizeInPixels();
}

// Keeps v within [origin, origin + span) by wrapping it around.
int wrap(int v, int origin, int span) {
    // The remainder is still negative when v lies more than one span below origin: v = -250,
    // origin 0, span 100 gives -150 % 100 = -50, and adding the span makes 50. A zero span would
    // divide by zero, so v passes unchanged.
    if (span <= 0) return v;
    int m = (v - origin + span) % span;
    if (m < 0) m += span;
    return origin + m;
}

}  // namespace

// Equal bounds return before the modulo, which would divide by zero. RandomInRange(0, 3) yields 0,
// 1 or 2, so callers can use it to index three-entry tables.
int RandomInRange(int a, int b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    return a + std::rand() % (b - a);
}

// t = 0 gives s and t = 1 gives e; c pulls the curve without lying on it. From (0,0) to (10,0)
// with control (5,10), t = 0.5 gives (5,5).
eng::Point BezierPoint(const eng::Point& s, const eng::Point& e, const eng::Point& c, float t) {
    const float u = 1.f - t;
    return eng::Point(u * u * s.x + 2.f * t * u * c.x + t * t * e.x,
                      u * u * s.y + 2.f * t * u * c.y + t * t * e.y);
}

WeatherSystemManager* WeatherSystemManager::GetInstance() {
    if (!s_instance) s_instance = new WeatherSystemManager();
    return s_instance;
}

void WeatherSystemManager::Release() {
    delete s_instance;
    s_instance = nullptr;
}

WeatherSystemManager::WeatherSystemManager() {
    m_rain = loadWeatherSprite(12);
    m_splash = loadWeatherSprite(13);
    m_snow = loadWeatherSprite(14);
    m_snowSplash = loadWeatherSprite(15);
    m_boltSprite = loadWeatherSprite(11);
    m_boltPlayer.SetSprite(m_boltSprite);
}

WeatherSystemManager::~WeatherSystemManager() {
    // The player borrows the bolt sprite, so it lets go before the reference is released.
    m_boltPlayer.SetSprite(nullptr);
    for (ASprite* s : {m_rain, m_splash, m_snow, m_snowSplash, m_boltSprite})
        if (s) s->release();
}

ASprite* WeatherSystemManager::GetSprite(int weatherId) const {
    switch (weatherId) {
        case 11:
            return m_boltSprite;
        case 12:
            return m_rain;
        case 13:
            return m_splash;
        case 14:
            return m_snow;
        case 15:
            return m_snowSplash;
        default:
            return nullptr;
    }
}

void WeatherSystemManager::SetWeatherType(EWeatherEffect type) {
    m_type = type;
    switch (type) {
        case EWeather_None:
            m_target = 0;
            EnableEffect(false);
            break;
        case EWeather_RainFast:
        case EWeather_RainSlow:
            m_target = kMaxDrops;
            for (SDrop& d : m_drops) {
                // The start may lie far outside the view, since UpdateDrop wraps a drop as soon as
                // the live count reaches it.
                d.x = static_cast<int16_t>(std::rand());
                d.y = static_cast<int16_t>(std::rand());
                d.anim = static_cast<uint8_t>(RandomInRange(0, 2));
                d.speedX = type == EWeather_RainFast ? -240 : -160;
                d.speedY = type == EWeather_RainFast ? -480 : -320;
                d.alpha = d.anim == 1 ? 223 : 255;
            }
            EnableEffect(true);
            break;
        case EWeather_Snow:
            m_target = kSnowDrops;
            for (int i = 0; i < kSnowDrops; ++i) {
                SDrop& d = m_drops[i];
                d.x = static_cast<int16_t>(std::rand());
                d.y = static_cast<int16_t>(std::rand());
                d.anim = static_cast<uint8_t>(RandomInRange(0, 3));
                d.speedX = 0;
                // Indexed by the animation just drawn (0 to 2): the first kind is the most opaque
                // and falls fastest, the third is the faintest and slowest.
                static constexpr uint8_t kAlpha[3] = {207, 191, 175};
                static constexpr int16_t kSpeed[3] = {-100, -80, -60};
                d.alpha = kAlpha[d.anim];
                d.speedY = kSpeed[d.anim];
                UpdateSnowDrop(d);
            }
            // Snow begins with 40 of its 80 drops live, while rain climbs one drop per update from
            // the current count.
            m_active = kSnowDrops / 2;
            EnableEffect(true);
            break;
        default:
            break;
    }
}

void WeatherSystemManager::UpdateEffect(float dt, const eng::Point& camera) {
    if (m_type == EWeather_None || dt <= 0.f) return;
    m_boltPlayer.Update(dt);
    UpdateDrop(dt, camera);
    UpdateDecal(dt);
}

void WeatherSystemManager::UpdateDrop(float dt, const eng::Point& camera) {
    m_spawning = m_enabled;
    // End of the fade-out: the type turns to none after the last drop is gone, and UpdateEffect
    // does nothing from then on.
    if (!m_enabled && m_active < 1) {
        SetWeatherType(EWeather_None);
        return;
    }
    const eng::Size win = window();
    const int w = static_cast<int>(win.width), h = static_cast<int>(win.height);
    if (m_spawning) {
        // A one in a hundred chance per update, in heavy rain that is still enabled. The bolt
        // lands in the middle half of the window: a width of 800 gives x from 200 to 599.
        if (m_type == EWeather_RainFast && std::rand() % 100 == 99) {
            m_bolt = 1;
            const int x = RandomInRange(w / 4, 3 * w / 4);
            m_boltPlayer.SetPos(static_cast<float>(x), 50.f);
            m_boltPlayer.SetAnim(RandomInRange(0, 3), 1, false);
        }
        m_active = std::min(m_target, m_active + 1);
    } else {
        m_active = std::max(0, m_active - 1);
    }
    const int cx = static_cast<int>(camera.x), cy = static_cast<int>(camera.y);
    for (int i = 0; i < m_active && i < kMaxDrops; ++i) {
        SDrop& d = m_drops[i];
        if (m_type == EWeather_Snow) UpdateSnowDrop(d);
        // The step is cut to whole pixels toward zero: -100 pixels a second over 0.025 s is -2.5
        // and moves the drop by -2.
        const int x = d.x + static_cast<int>(d.speedX * dt);
        const int y = d.y + static_cast<int>(d.speedY * dt);
        d.x = static_cast<int16_t>(wrap(x, cx, w));
        d.y = static_cast<int16_t>(wrap(y, cy, h));
    }
}

// Keeps a flake's sideways speed for 160 to 319 updates, then picks a new one from the range of
// its animation. The speed is zero or negative, so flakes drift toward smaller x; animation 1 gets
// -40 to -79.
void WeatherSystemManager::UpdateSnowDrop(SDrop& d) {
    if (d.drift > 0) {
        --d.drift;
        return;
    }
    d.drift = static_cast<uint16_t>(RandomInRange(160, 320));
    static constexpr int kLow[3] = {0, 40, 60};
    static constexpr int kHigh[3] = {60, 80, 100};
    const int a = d.anim < 3 ? d.anim : 0;
    d.speedX = static_cast<int16_t>(-RandomInRange(kLow[a], kHigh[a]));
}

void WeatherSystemManager::UpdateDecal(float) {
    if (m_type != EWeather_RainFast && m_type != EWeather_Snow) return;
    const eng::Size win = window();
    for (SDecal& d : m_decals) {
        // A decal fades while it has life left and is placed anew on the update after its life
        // runs out. Fresh decals have zero life, so the first update places the whole pool, and
        // the random lives spread later respawns apart.
        if (d.life > 0) {
            --d.life;
            d.alpha = static_cast<int16_t>(std::max(d.alpha - d.fadeStep, 0));
            continue;
        }
        d.x = static_cast<int16_t>(RandomInRange(0, static_cast<int>(win.width)));
        d.y = static_cast<int16_t>(RandomInRange(0, static_cast<int>(win.height)));
        d.anim = static_cast<uint8_t>(RandomInRange(0, 4));
        if (m_type == EWeather_RainFast) {
            d.life = static_cast<uint16_t>(RandomInRange(50, 100));
            d.alpha = static_cast<int16_t>(RandomInRange(200, 255));
        } else {
            d.life = static_cast<uint16_t>(RandomInRange(300, 500));
            d.alpha = static_cast<int16_t>(RandomInRange(200, 250));
        }
        // The life drawn above is at least 50, so the division is defined. Alpha 200 over 80
        // updates gives a step of 2. Snow lives outlast their alpha value, so the quotient is 0
        // and the minimum of 1 is what makes them fade.
        d.fadeStep = static_cast<int16_t>(std::max(d.alpha / static_cast<int>(d.life), 1));
    }
}

void WeatherSystemManager::fillWindow(float r, float g, float b, float a) {
    const eng::Size win = window();
    eng::DrawPrimitives::drawSolidRect(eng::Vec2(0.f, 0.f),
                                       eng::Vec2(static_cast<float>(static_cast<int>(win.width)),
                                                 static_cast<float>(static_cast<int>(win.height))),
                                       eng::Color4F(r, g, b, a));
}

void WeatherSystemManager::paintDrops(ASprite* sprite, int cx, int cy) {
    if (!sprite) return;
    // The flag is shared by all sprites. Switched off, it lets the frames gather for one DrawAll,
    // and it must be on again afterwards or later sprites would stay unpainted until somebody
    // flushes.
    ASprite::immediatelyDrawFrame = false;
    for (int i = 0; i < m_active && i < kMaxDrops; ++i) {
        const SDrop& d = m_drops[i];
        sprite->PaintAFrame(d.anim, 0, static_cast<float>(d.x - cx), static_cast<float>(d.y - cy), 0, 0.f,
                            0.f, 1.f, 1.f, d.alpha);
    }
    SimpleRender::GetInstance()->DrawAll();
    ASprite::immediatelyDrawFrame = true;
}

void WeatherSystemManager::DrawEffect(const eng::Point& camera) {
    if (m_active <= 0) return;
    const int cx = static_cast<int>(camera.x), cy = static_cast<int>(camera.y);
    if (m_type == EWeather_RainFast || m_type == EWeather_RainSlow) {
        // The darkening or flash goes first, so the drops and splashes painted after it keep their
        // own brightness.
        DrawBolt();
        paintDrops(m_rain, cx, cy);
    } else if (m_type == EWeather_Snow) {
        paintDrops(m_snow, cx, cy);
    } else {
        return;
    }
    DrawDecal();
}

void WeatherSystemManager::DrawBolt() {
    if (m_bolt == 0) {
        fillWindow(0.f, 0.f, 0.f, m_type == EWeather_RainSlow ? 0.2f : 0.4f);
        return;
    }
    // When the animation ends, this call paints nothing; the next one brings the dark layer back.
    // While the bolt plays there is no dark layer, and the white flash shows on frames that carry
    // marker 0.
    if (m_boltPlayer.IsAnimOver()) {
        m_bolt = 0;
        return;
    }
    if (m_boltPlayer.HasMakerInfo(0)) fillWindow(1.f, 1.f, 1.f, 0.6f);
    ASprite::immediatelyDrawFrame = false;
    m_boltPlayer.Render();
    SimpleRender::GetInstance()->DrawAll();
    ASprite::immediatelyDrawFrame = true;
}

void WeatherSystemManager::DrawDecal() {
    // Splashes wait for more than 80 live drops, which rain climbing from zero reaches on its 81st
    // update.
    if (m_active <= kSnowDrops) return;
    ASprite* sprite = m_type == EWeather_Snow ? m_snowSplash : m_splash;
    if (!sprite) return;
    ASprite::immediatelyDrawFrame = false;
    for (const SDecal& d : m_decals)
        sprite->PaintAFrame(d.anim, 0, static_cast<float>(d.x), static_cast<float>(d.y), 0, 0.f, 0.f, 1.f,
                            1.f, d.alpha);
    SimpleRender::GetInstance()->DrawAll();
    ASprite::immediatelyDrawFrame = true;
}
