#pragma once
// Transient visual effects (sprite bursts over actors, particles, floating numbers, flying
// icons) and the list that owns them: it updates them, has them drawn in their layer and
// deletes them when their timed life runs out.

#include <cstdint>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Node.h"

enum SFXLocation {
    SFXLocation_Front = 0,    // the owner actor's draw, after its animation
    SFXLocation_Back = 1,     // the owner actor's draw, before its animation
    SFXLocation_UIFront = 2,  // the scene, in front of the UI
    SFXLocation_UIBack = 3,   // the scene, behind the UI
    SFXLocation_Ground = 4,   // a child of the map's ground node
    SFXLocation_Air = 5,      // a child of the map's air node
};

enum LifeStyle {
    LifeStyle_Forever = 0,
    LifeStyle_Timed = 1,
};

class ISFX : public eng::Node {
public:
    ISFX() = default;
    ~ISFX() override = default;

    virtual void Initialize() {}
    virtual void UnInitialize() {}
    // A timed effect counts its life down.
    virtual void Update(float dt);
    virtual void SetPosition(float x, float y) { m_Position = eng::Point(x, y); }
    void SetPosition(const eng::Point& p) { SetPosition(p.x, p.y); }
    const eng::Point& GetSFXPosition() const { return m_Position; }

    void SetSFXLocation(SFXLocation l) { m_eLocation = l; }
    SFXLocation GetSFXLocation() const { return m_eLocation; }
    void SetLifeStyle(LifeStyle s) { m_eLifeStyle = s; }
    LifeStyle GetLifeStyle() const { return m_eLifeStyle; }
    void SetLifeTime(float t) { m_fLifeTime = t; }
    float GetLifeTime() const { return m_fLifeTime; }
    void SetSFXIdentify(int id) { m_nIdentify = id; }
    int GetSFXIdentify() const { return m_nIdentify; }
    template <typename T>
    void SetOriginPosition(T x, T y) {
        m_Origin = eng::Point(static_cast<float>(x), static_cast<float>(y));
    }
    void SetOriginPosition(const eng::Point& p) { m_Origin = p; }
    const eng::Point& GetOriginPosition() const { return m_Origin; }

    bool isExpired() const { return m_eLifeStyle == LifeStyle_Timed && m_fLifeTime <= 0; }

private:
    int m_nIdentify = -1;
    SFXLocation m_eLocation = SFXLocation_Front;
    LifeStyle m_eLifeStyle = LifeStyle_Forever;
    float m_fLifeTime = 0;
    eng::Point m_Position;
    eng::Point m_Origin;
};

class SFXModule {
public:
    SFXModule() = default;
    ~SFXModule() { UnInitialize(); }
    SFXModule(const SFXModule&) = delete;
    SFXModule& operator=(const SFXModule&) = delete;

    void Initialize(long long ownerId) { m_ownerId = ownerId; }
    long long GetOwnerId() const { return m_ownerId; }

    // Takes ownership.
    void AddSFX(ISFX* sfx);
    // Deletes an effect of this list; a pointer that is not in it is left alone.
    void DelSFX(ISFX* sfx);
    // Hands an effect back to the caller without touching it.
    void RemoveSFX(ISFX* sfx);
    void UnInitialize();
    // Keeps only the effects bound to the screen (locations 2 and 3).
    void CleanMapSFX();
    // Deletes the effects in front of the UI (location 2).
    void CleanUnderUISFX();

    void Update(float dt);
    void RenderBack();
    void RenderFront();
    void ShowAllISFX(bool show);
    std::vector<ISFX*>& GetSFXContainer() { return m_effects; }

private:
    static void destroy(ISFX* sfx);
    template <typename Pred>
    void deleteIf(Pred pred);

    long long m_ownerId = 0;
    std::vector<ISFX*> m_effects;
    std::vector<ISFX*> m_expired;  // kept to avoid a list per update
};
