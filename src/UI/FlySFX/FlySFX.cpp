/*
 * Flies small icons across the screen: a gained item toward the corner, a new skill to its place
 * on the bar, or an item to a given point. Each Initialize builds a root widget with one cell,
 * registers it with the UI manager and hands the effect to the scene's list. Update moves the
 * cell, and on arrival gives the effect a timed life of zero, which ends it. The widgets are
 * dropped in UnInitialize and again, harmlessly, in the destructor. The first two flights advance
 * by a fixed step per update, the third by elapsed time.
 */
#include "UI/FlySFX/FlySFX.h"

#include <cmath>
#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/FlySFX/FlySFXEvents.h"
#include "UI/UI/FunctionRow.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIData.h"
#include "UI/UI/UIManager.h"
#include "common/ItemCfg.h"
#include "common/Session/GuidNumber.h"
#include "common/Session/Session.h"
#include "common/Singleton.h"
#include "common/SkillCfg.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "engine/Director.h"
#include "graphics/Animation.h"
#include "graphics/EffectWorld.h"
#include "graphics/MaskTextureGenerator.h"
#include "graphics/SceneInstance.h"

namespace {

constexpr int kIconTag = 20;
// Seconds the gained item's icon hangs in the middle before it moves; kStopTime is how long it
// then rests past the stop line before the effect ends.
constexpr float kRestTime = 0.2f;
constexpr float kStopTime = 0.5f;

SFXModule* sceneEffects() {
    return Singleton<SceneInstance, Tag_Singleton_Auto>::instance()->getSFXModule();
}

bool hasHero() {
    return Session::get().hero().valid();
}

// A failed start ends the effect and gives it to the scene's list, which deletes it.
bool fail(ISFX* sfx) {
    // After a failed Initialize the effect still belongs to the scene's list, so the caller must
    // not delete it.
    sfx->SetLifeStyle(LifeStyle_Timed);
    sfx->SetLifeTime(0.f);
    sceneEffects()->AddSFX(sfx);
    return false;
}

UI* blankWidget() {
    UIData blank;
    return blank.createUI();
}

// Root named "flyName<n>" holding a cell with the item's icon; registered with the manager.
UI* buildItemWidgets(const ItemData* item, bool gridAlways, std::string& rootName, UI*& cell) {
    char name[32];
    // A fresh number in each name keeps flights that run together apart, since dropRoot removes a
    // root by its name.
    std::snprintf(name, sizeof name, "flyName%d", session::nextGuidNumber());
    rootName = name;
    UI* root = UI::node();
    // This reference is the effect's own, beside whatever the manager holds; dropRoot gives it
    // back.
    root->retain();
    root->setName(rootName);
    root->setIgnoreTouch(true);
    cell = blankWidget();
    cell->setIgnoreTouch(true);
    root->addChild(cell);
    // The folder is chosen by the file name alone: "eq" anywhere in it means the equipment icons.
    const bool equipment = item->iconFile.find("eq") != std::string::npos;
    const std::string icon = (equipment ? "Icon/EquipmentIcon/" : "Icon/ItemIcon/") + item->iconFile;
    cell->setImage(gridAlways || item->quality != 0 ? "GridBase.png" : "null.png", true);
    UI* iconWidget = cell->setSubImage(kIconTag, icon);
    UIManager::Instance()->addUI(root, false);
    if (iconWidget && effect::hooks().setQualityAnim)
        effect::hooks().setQualityAnim(iconWidget, item, kIconTag, 1.f, 1.f);
    return root;
}

// Clearing both pointers makes a second call do nothing and makes every Update here stop at its
// check of the cell. The cell is not released, being a child of the root.
void dropRoot(UI*& root, UI*& cell, const std::string& name) {
    if (!root) return;
    UIManager::Instance()->removeUI(name);
    root->release();
    root = nullptr;
    cell = nullptr;
}

eng::Size screen() {
    return eng::Director::getInstance()->getWinSize();
}

}  // namespace

// ---- CFlyItemSFX ----

CFlyItemSFX::~CFlyItemSFX() {
    dropRoot(m_root, m_cell, m_rootName);
}

bool CFlyItemSFX::Initialize(int itemId) {
    SetSFXLocation(SFXLocation_Front);
    SetLifeStyle(LifeStyle_Forever);
    m_elapsed = 0.f;
    m_itemId = itemId;
    m_landed = false;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    if (!item || !hasHero()) return fail(this);
    m_root = buildItemWidgets(item, false, m_rootName, m_cell);
    const eng::Size win = screen();
    // One hundredth of the way from the middle to (130, 50). On a 1280 by 720 screen that is (5.1,
    // 3.1) per update.
    m_step = eng::Point((win.width / 2.f - 130.f) / 100.f, (win.height / 2.f - 50.f) / 100.f);
    m_stopLine = 30;
    m_cell->setPosition(win.width / 2.f, win.height / 2.f, false);
    m_cell->setScale(0.5f);
    m_stopTimer = 0.f;
    // With the function-button row folded away the bag button sits in the corner.
    if (FunctionRow::get().functionRowState() == 2) {
        m_step = eng::Point((win.width / 2.f - 25.f) / 100.f, (win.height / 2.f - 25.f) / 100.f);
        m_stopLine = 25;
    }
    sceneEffects()->AddSFX(this);
    return true;
}

void CFlyItemSFX::Update(float dt) {
    ISFX::Update(dt);
    if (!m_cell) return;
    m_elapsed += dt;
    if (m_elapsed <= kRestTime) return;
    eng::Point p = m_cell->getPosition();
    // Only y decides the landing. The icon then stays put for kStopTime, and m_landed makes the
    // end and the log line happen once.
    if (p.y < static_cast<float>(m_stopLine)) {
        m_stopTimer += dt;
        if (m_stopTimer > kStopTime && !m_landed) {
            m_landed = true;
            SetLifeStyle(LifeStyle_Timed);
            SetLifeTime(0.f);
            // Scripts wait on it before a picture, as the flight is counted in updates.
            Log::GetInstance()->info_out("gain flight: item %d landed", m_itemId);
        }
        return;
    }
    // In the lowest third both axes move three times as fast, so the direction is unchanged. At
    // 1280 by 720 with the row unfolded, 39 updates bring y from 360 to 239.1, and 23 faster ones
    // bring it to 25.2, below the stop line of 30.
    const float k = p.y < screen().height / 3.f ? 3.f : 1.f;
    p = eng::Point(p.x - m_step.x * k, p.y - m_step.y * k);
    m_cell->setPosition(p, false);
}

void CFlyItemSFX::UnInitialize() {
    dropRoot(m_root, m_cell, m_rootName);
}

void CFlyItemSFX::SetPosition(float x, float y) {
    // Moving the root shifts the whole flight; the cell's own coordinates and the landing test are
    // not affected.
    if (m_root) m_root->setPosition(x, y, false);
}

// ---- CFlySkillSFX ----

CFlySkillSFX::~CFlySkillSFX() {
    if (m_root) {
        // The name is copied because dropRoot takes it by reference and still needs it while the
        // root is being removed.
        std::string name = m_root->getName();
        dropRoot(m_root, m_cell, name);
    }
}

bool CFlySkillSFX::Initialize(int skillId, eng::Point start) {
    SetSFXLocation(SFXLocation_Front);
    SetLifeStyle(LifeStyle_Forever);
    const SkillInfo* skill = SkillCfg::instance()->getSkillCfgData(skillId);
    // A skill of class 201 gets no flight and ends like a failed start, before m_skillId is set.
    if (!skill || !hasHero() || skill->SkillClass == 201) return fail(this);
    char name[32];
    std::snprintf(name, sizeof name, "dasdsa%d", skillId);
    m_root = UI::node();
    m_root->retain();
    m_root->setName(name);
    m_root->setIgnoreTouch(true);
    m_cell = blankWidget();
    m_cell->setIgnoreTouch(true);
    m_root->addChild(m_cell);
    m_cell->setPosition(start, false);
    const std::string icon = _fixPathByLanguage(skill->getSkillIcon());
    const std::string mask = _fixPathByLanguage("Origin/mask.png");
    MaskTextureGenerator* masks = MaskTextureGenerator::instance();
    const RenderBatchData* packed =
        Singleton<ImageCenter, Tag_Singleton_Auto>::instance()->GetRenderBatch(icon.c_str());
    // An icon found in a packed batch is masked from there, any other from its own path. Without a
    // texture the flight still runs, as its end is what gives the skill.
    eng::Texture2D* tex = packed ? masks->gen(mask, packed) : masks->gen(mask, icon);
    if (tex) m_cell->setIconTex(tex, true);
    m_target = eng::Point();
    if (effect::hooks().querySkillPosition) effect::hooks().querySkillPosition(skill->SkillGroup, &m_target);
    UIManager::Instance()->addUI(m_root, false);
    // The way is split into 60 updates whatever their length: from (100, 400) to (700, 40) the
    // step is (10, -6).
    m_step = eng::Point((m_target.x - start.x) / 60.f, (m_target.y - start.y) / 60.f);
    m_skillId = skillId;
    UIData record;
    record.type = UIType_Animation;
    record.name = "Animtive";
    // If the record does not create an animation widget, the cast gives null and the icon flies
    // without its glow.
    if (auto* glow = dynamic_cast<UIAnimation*>(record.createUI())) {
        glow->setIgnoreTouch(true);
        glow->setPosition(static_cast<float>(m_cell->getWidth() / 2),
                          static_cast<float>(m_cell->getHeight() / 2), false);
        m_cell->addChild(glow);
        if (Animation* a = glow->getAnimation()) {
            a->LoadASprite(0, ACTORTYPE_OTHER_SFX1, 0, 1, false, nullptr, -1);
            a->setAnim(34, 0, -1, 0);
        }
    }
    sceneEffects()->AddSFX(this);
    m_active = true;
    return true;
}

void CFlySkillSFX::Update(float dt) {
    ISFX::Update(dt);
    if (!m_active || !m_cell) return;
    m_elapsed += dt;
    const eng::Point& p = m_cell->getPosition();
    const eng::Point next(p.x + m_step.x, p.y + m_step.y);
    // Only x is tested: a flight toward the left ends at once.
    if (next.x > m_target.x) {
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
        return;
    }
    m_cell->setPosition(next, false);
}

// The hero receives the skill here, not in Update, so a flight that is cut short still gives it.
// The hook runs before the event, so listeners are told after the skill was added. Setting
// m_skillId to 0 keeps a second call from giving it again; the destructor alone only drops the
// widgets.
void CFlySkillSFX::UnInitialize() {
    m_active = false;
    if (m_root) {
        std::string name = m_root->getName();
        dropRoot(m_root, m_cell, name);
    }
    // At the process's end nothing is left to learn the skill, and the bar and the panels that
    // would hear of it may already be destroyed.
    if (m_skillId && !SceneInstance::isClosing() && hasHero()) {
        const EffectHooks& w = effect::hooks();
        if (w.addHeroSkill) w.addHeroSkill(m_skillId, 0);
        Log::GetInstance()->info_out("new skill %d: its icon landed on the bar", m_skillId);
        flySFXEvents().skillLanded.emit(m_skillId);
    }
    m_skillId = 0;
}

void CFlySkillSFX::SetPosition(float x, float y) {
    if (m_root) m_root->setPosition(x, y, false);
}

// ---- CFlyItemDestSFX ----

int CFlyItemDestSFX::Quadrant(const eng::Point& a, const eng::Point& b) {
    if (b.x <= a.x && b.y <= a.y) return 0;
    if (b.x >= a.x && b.y >= a.y) return 3;
    if (b.x <= a.x && b.y >= a.y) return 2;
    return 1;
}

// Each axis may lie past the target, because a step rarely lands on it exactly. The quadrant must
// come from the same target, or the comparisons point the wrong way.
bool CFlyItemDestSFX::Arrived(int quadrant, const eng::Point& p, const eng::Point& b) {
    switch (quadrant) {
        case 0:
            return p.x <= b.x && p.y <= b.y;
        case 1:
            return p.x >= b.x && p.y <= b.y;
        case 2:
            return p.x <= b.x && p.y >= b.y;
        default:
            return p.x >= b.x && p.y >= b.y;
    }
}

CFlyItemDestSFX::~CFlyItemDestSFX() {
    dropRoot(m_root, m_cell, m_rootName);
}

bool CFlyItemDestSFX::start(int itemId, const eng::Point& from, const eng::Point& destination) {
    SetSFXLocation(SFXLocation_Front);
    SetLifeStyle(LifeStyle_Forever);
    m_elapsed = 0.f;
    m_start = from;
    m_destination = destination;
    const ItemData* item = ItemCfg::instance()->findItemDataByID(itemId);
    // This returns before any widget exists, so the callers' fail has nothing to clean up.
    if (!item || !hasHero()) return false;
    m_root = buildItemWidgets(item, true, m_rootName, m_cell);
    m_cell->setPosition(from, false);
    m_cell->setScale(0.5f);
    return true;
}

bool CFlyItemDestSFX::Initialize(int itemId, eng::Point from, eng::Point destination) {
    if (!start(itemId, from, destination)) return fail(this);
    m_step = eng::Point((destination.x - from.x) / 60.f, (destination.y - from.y) / 60.f);
    m_quadrant = Quadrant(from, destination);
    m_curved = false;
    sceneEffects()->AddSFX(this);
    return true;
}

bool CFlyItemDestSFX::Initialize(int itemId, eng::Point from, eng::Point middle, eng::Point destination,
                                 bool curved) {
    if (!start(itemId, from, destination)) return fail(this);
    m_curved = curved;
    m_descent = false;
    m_pivotTaken = false;
    m_angle = 0.f;
    m_middle = middle;
    // A tenth of the way to the middle point, used at ten steps a second for half a second, so the
    // first phase covers about half of that way.
    m_step = eng::Point((middle.x - from.x) / 10.f, (middle.y - from.y) / 10.f);
    m_quadrant = Quadrant(from, middle);
    sceneEffects()->AddSFX(this);
    return true;
}

void CFlyItemDestSFX::Update(float dt) {
    ISFX::Update(dt);
    if (!m_cell) return;
    eng::Point p = m_cell->getPosition();
    auto end = [this] {
        SetLifeStyle(LifeStyle_Timed);
        SetLifeTime(0.f);
    };
    if (!m_curved) {
        // With steps of a sixtieth, the first half second covers about a twelfth of the way and
        // the rest takes some 0.55 seconds more.
        const float k = m_elapsed <= 0.5f ? 10.f : 100.f;
        p = eng::Point(p.x + m_step.x * k * dt, p.y + m_step.y * k * dt);
        m_cell->setPosition(p, false);
        m_elapsed += dt;
        if (Arrived(m_quadrant, p, m_destination)) end();
        return;
    }
    if (m_elapsed <= 0.5f) {
        p = eng::Point(p.x + m_step.x * 10.f * dt, p.y + m_step.y * 10.f * dt);
    } else if (m_elapsed <= 1.2f) {
        m_angle += dt;
        // The pivot is the cell's place when the turn begins, taken once so that each frame
        // rotates the same offset by the total angle and rounding does not build up.
        if (!m_pivotTaken) {
            m_pivot = p;
            m_pivotTaken = true;
        }
        // Turns that offset around the starting point, keeping its distance. With the start at (0,
        // 0) and the pivot at (100, 0), an angle of 0.7 gives about (76, 64).
        const float dx = m_pivot.x - m_start.x, dy = m_pivot.y - m_start.y;
        const float c = std::cos(m_angle), s = std::sin(m_angle);
        p = eng::Point(dx * c - dy * s + m_start.x, dy * c + dx * s + m_start.y);
    } else {
        // Step and quadrant are set once, from where the turn ended. Taking the step anew each
        // frame would shrink it as the target nears, and the icon would keep slowing down. At 100
        // steps a second this last part lasts about 0.6 seconds.
        if (!m_descent) {
            m_descent = true;
            m_step = eng::Point((m_destination.x - p.x) / 60.f, (m_destination.y - p.y) / 60.f);
            m_quadrant = Quadrant(p, m_destination);
        }
        p = eng::Point(p.x + m_step.x * 10.f * dt * 10.f, p.y + m_step.y * 10.f * dt * 10.f);
        // Arrival returns before the cell is placed, so the overshoot is not shown; the straight
        // flight above places it first.
        if (Arrived(m_quadrant, p, m_destination)) {
            end();
            return;
        }
    }
    m_cell->setPosition(p, false);
    m_elapsed += dt;
}

void CFlyItemDestSFX::UnInitialize() {
    dropRoot(m_root, m_cell, m_rootName);
}
