#pragma once
// Rain, snow and lightning over the map view. Rain and snow are fixed pools of falling
// particles that wrap inside the view (one sprite animation each, painted through the quad
// batcher); 40 splash decals sit at random screen spots and fade; a lightning bolt is a
// sprite animation with a white flash, and between bolts rain darkens the view. The map
// calls UpdateEffect once a frame and DrawEffect after the scene, each with its camera's
// position (the world coordinates of the view); the map-change handler
// sets the map's weather. Decals and the particle count step per update (fixed 40 a second).

#include <cstdint>

#include "engine/Geometry.h"
#include "graphics/GLLibPlayer.h"

class ASprite;

enum EWeatherEffect {
    EWeather_None = 0,
    EWeather_RainFast = 1,  // heavy rain with lightning
    EWeather_RainSlow = 2,
    EWeather_Snow = 3,
};

struct SDrop {
    int16_t x = 0, y = 0;            // world pixels
    int16_t speedX = 0, speedY = 0;  // pixels a second
    uint8_t anim = 0;
    uint8_t alpha = 255;
    uint16_t drift = 0;  // snow: updates until the drift changes
};

struct SDecal {
    int16_t x = 0, y = 0;  // screen pixels
    int16_t alpha = 0;
    int16_t fadeStep = 0;
    uint16_t life = 0;  // updates left
    uint8_t anim = 0;
};

// rand() in [a, b): a when equal; reversed bounds are swapped.
int RandomInRange(int a, int b);
// Point of the quadratic Bezier curve from s to e with control c.
eng::Point BezierPoint(const eng::Point& s, const eng::Point& e, const eng::Point& c, float t);

class WeatherSystemManager {
public:
    static constexpr int kMaxDrops = 140;
    static constexpr int kSnowDrops = 80;
    static constexpr int kDecals = 40;

    static WeatherSystemManager* GetInstance();
    static WeatherSystemManager* CreateInstance() { return GetInstance(); }
    static void Release();

    void SetWeatherType(EWeatherEffect type);
    EWeatherEffect GetWeatherType() const { return m_type; }
    void EnableEffect(bool on) { m_enabled = on; }
    bool IsEnabled() const { return m_enabled; }
    void UpdateEffect(float dt, const eng::Point& camera);
    void DrawEffect(const eng::Point& camera);
    void DrawBolt();
    void DrawDecal();
    void UpdateDrop(float dt, const eng::Point& camera);
    void UpdateSnowDrop(SDrop& drop);
    void UpdateDecal(float dt);

    int GetActiveCount() const { return m_active; }
    int GetTargetCount() const { return m_target; }
    int GetBolt() const { return m_bolt; }
    const SDrop& GetDrop(int i) const { return m_drops[i]; }
    const SDecal& GetDecal(int i) const { return m_decals[i]; }
    GLLibPlayer& GetBoltPlayer() { return m_boltPlayer; }
    ASprite* GetSprite(int weatherId) const;

private:
    WeatherSystemManager();
    ~WeatherSystemManager();
    WeatherSystemManager(const WeatherSystemManager&) = delete;
    WeatherSystemManager& operator=(const WeatherSystemManager&) = delete;

    void paintDrops(ASprite* sprite, int cx, int cy);
    static void fillWindow(float r, float g, float b, float a);

    static WeatherSystemManager* s_instance;

    int m_bolt = 0;
    bool m_enabled = false;
    bool m_spawning = false;
    int m_active = 0;
    int m_target = 0;
    SDrop m_drops[kMaxDrops];
    SDecal m_decals[kDecals];
    ASprite* m_rain = nullptr;
    ASprite* m_splash = nullptr;
    ASprite* m_snow = nullptr;
    ASprite* m_snowSplash = nullptr;
    ASprite* m_boltSprite = nullptr;
    GLLibPlayer m_boltPlayer;
    EWeatherEffect m_type = EWeather_None;
};
