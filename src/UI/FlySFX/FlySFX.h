#pragma once
// Icons that fly across the screen for a moment, built as their own UI roots (the UI manager
// draws them) and kept in the scene's effect list, which they join in Initialize:
// - CFlyItemSFX: a new item's icon rests in the middle, then flies to the bag button in the
//   lower left and rests there for half a second; its end logs "gain flight: item ID landed";
// - CFlySkillSFX: a learned skill's masked icon flies to its shortcut button; the skill
//   reaches the hero when the flight ends;
// - CFlyItemDestSFX: a prize icon flies from one point to another, straight or swinging
//   about its start point first.
// Their steps are per update (the game runs at a fixed 40 updates a second). An effect that
// cannot start (no table row, no hero) ends itself and still joins the scene's list, which
// deletes it at its next update, so creators never hold on to it.

#include <string>

#include "engine/Geometry.h"
#include "graphics/SFXModule.h"

class UI;

class CFlyItemSFX : public ISFX {
public:
    CFlyItemSFX() = default;
    ~CFlyItemSFX() override;

    virtual bool Initialize(int itemId);
    using ISFX::Initialize;
    void draw() override {}
    void UnInitialize() override;
    void Update(float dt) override;
    void SetPosition(float x, float y) override;
    UI* GetAnimation() const { return m_root; }
    UI* GetCell() const { return m_cell; }
    int GetStopLine() const { return m_stopLine; }
    const eng::Point& GetStep() const { return m_step; }
    const std::string& GetRootName() const { return m_rootName; }

private:
    UI* m_root = nullptr;  // one reference held until UnInitialize
    UI* m_cell = nullptr;
    int m_stopLine = 0;
    std::string m_rootName;
    float m_elapsed = 0.f;
    eng::Point m_step;
    float m_stopTimer = 0.f;
    int m_itemId = 0;
    bool m_landed = false;
};

class CFlySkillSFX : public ISFX {
public:
    CFlySkillSFX() = default;
    ~CFlySkillSFX() override;

    virtual bool Initialize(int skillId, eng::Point start);
    using ISFX::Initialize;
    void draw() override {}
    void UnInitialize() override;
    void Update(float dt) override;
    void SetPosition(float x, float y) override;
    UI* GetAnimation() const { return m_root; }
    UI* GetCell() const { return m_cell; }
    const eng::Point& GetTarget() const { return m_target; }
    const eng::Point& GetStep() const { return m_step; }
    bool IsActive() const { return m_active; }

private:
    UI* m_root = nullptr;  // one reference held until UnInitialize
    UI* m_cell = nullptr;
    float m_elapsed = 0.f;
    eng::Point m_step;
    eng::Point m_target;
    int m_skillId = 0;
    bool m_active = false;
};

class CFlyItemDestSFX : public ISFX {
public:
    CFlyItemDestSFX() = default;
    ~CFlyItemDestSFX() override;

    virtual bool Initialize(int itemId, eng::Point start, eng::Point destination);
    virtual bool Initialize(int itemId, eng::Point start, eng::Point middle, eng::Point destination,
                            bool curved);
    using ISFX::Initialize;
    void draw() override {}
    void UnInitialize() override;
    void Update(float dt) override;
    void SetPosition(float, float) override {}
    UI* GetAnimation() const { return nullptr; }
    UI* GetCell() const { return m_cell; }
    int GetQuadrant() const { return m_quadrant; }
    float GetAngle() const { return m_angle; }

    // 0 when b is left of and below a (or level), 3 right of and above, 2 left and above,
    // else 1.
    static int Quadrant(const eng::Point& a, const eng::Point& b);
    // Whether p has reached b coming from the quadrant's side.
    static bool Arrived(int quadrant, const eng::Point& p, const eng::Point& b);

private:
    bool start(int itemId, const eng::Point& start, const eng::Point& destination);

    int m_quadrant = 0;
    UI* m_root = nullptr;  // one reference held until UnInitialize
    float m_elapsed = 0.f;
    float m_angle = 0.f;
    bool m_curved = false;
    bool m_descent = false;
    bool m_pivotTaken = false;
    std::string m_rootName;
    UI* m_cell = nullptr;
    eng::Point m_step;
    eng::Point m_pivot;
    eng::Point m_start;
    eng::Point m_destination;
    eng::Point m_middle;
};
