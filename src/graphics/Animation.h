#pragma once
// The layered animation of one world entity or preview widget: up to six part sprites (body,
// weapon, mount, wing, riding companion, headwear) advanced together by one anim number and
// one animation-frame counter, painted in the order the player layer table gives per camp,
// sex, action and layer group. Reports sprite markers to its host as events, places the
// wing at the body's anchor markers, bounces the figure for a knock-up, and shows gray
// replacements while a part's texture is held back for lack of memory. Main thread only.
//
// References: the animation owns one reference to each part sprite; whoever hands a sprite
// in (AddASprite) has already counted it, as the sprite cache does.

#include <array>
#include <cstdint>

#include "common/PlayerLayerCfg.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "graphics/ASprite.h"
#include "graphics/ActorType.h"

class GLLibPlayer;

// What the layered draw reads of a player host.
struct PlayerAnimLook {
    int camp = 0;
    int sex = 0;
    int sitState = 0;  // 0 not sitting; 2 and 3 the two sitting poses
    bool inMount = false;
    int mountHeight = 0;        // the rider's height above the mount, pixels
    int mountLevel = -1;        // the mount's MountCfg key
    uint8_t fightPetModel = 0;  // top bit set: the riding companion is not shown
    long long petId = 0;        // the fighting companion's actor id, 0 for none
};

// What the animation knows of the actor it belongs to. The actor hands it this plain record
// (SetHostLook) before its frame step, its draw and its part loads; the animation never asks
// the actors' module itself.
struct AnimHostLook {
    int type = -1;     // the host's ACTORTYPE, -1 for none
    long long id = 0;  // the host's actor id: a late body sprite calls it back by id
    bool isPlayer = false;
    PlayerAnimLook player;         // the look of a player host
    bool petHidden = false;        // the player's fighting companion is shielded
    bool hasPlayerMaster = false;  // a companion whose master is a player
    PlayerAnimLook master;         // that master's look
};

// One parameter of an event: a kind word (4 for an integer) and the value.
struct EventParam {
    static constexpr uint32_t kInt = 4;
    uint32_t kind = kInt;
    int32_t value = 0;
};

// A marker event: type 1 carries x, y (the marker position) and the marker id. The
// parameters live in the event itself, so sending one allocates nothing.
struct AnimaEvent {
    static constexpr uint32_t kMarker = 1;
    static constexpr int kMaxParams = 4;

    AnimaEvent() = default;
    ~AnimaEvent() = default;
    void addInt(int32_t v) {
        if (count < kMaxParams) params[static_cast<size_t>(count++)] = EventParam{EventParam::kInt, v};
    }
    int32_t intAt(int i) const { return i >= 0 && i < count ? params[static_cast<size_t>(i)].value : 0; }

    uint32_t type = 0;
    int count = 0;
    std::array<EventParam, kMaxParams> params{};
};

class IAnimaEventHandler {
public:
    virtual ~IAnimaEventHandler() = default;
    virtual void ProcessAnimaEvent(AnimaEvent* event) = 0;
    // Parts drawn gray while their real texture is held back for lack of memory.
    virtual void SetAnimPartGray(GrayPart part, bool on) {
        (void)part;
        (void)on;
    }
};

class Animation : public eng::Node {
public:
    // Per part, the anim to play for a body anim (0 to 37) and a flying-mount flag; -1 when
    // the part is not drawn.
    using MatchFn = int (*)(int anim, bool flying);
    struct AnimMatcher {
        MatchFn match[AnimPart_Count];
    };
    static const AnimMatcher& Matcher();

    Animation();
    ~Animation() override;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Loads one part through the sprite cache and puts it in the slot of its kind; a texture
    // held back for lack of memory shows the cache's replacement, grayed on the host.
    // A hero host always loads at once.
    void LoadASprite(int id, ACTORTYPE type, int sex, int part, bool force, const AnimHostLook* host,
                     int alternativeId);
    // Puts a counted sprite into the slot of its kind (null empties it).
    void AddASprite(ASprite* sprite, ACTORTYPE type);
    // Shows `replacement` grayed while `real` gives its texture back for later loading.
    void ChangeToReplaceASprite(IAnimaEventHandler* host, ASprite* real, ASprite* replacement, ACTORTYPE type,
                                GrayPart grayPart);
    void SetHostEventHandler(IAnimaEventHandler* host) { m_host = host; }
    IAnimaEventHandler* GetHost() const { return m_host; }
    void SetHostLook(const AnimHostLook& look) { m_look = look; }
    const AnimHostLook& GetHostLook() const { return m_look; }
    void SetCampAndSex(int camp, int sex) {
        m_camp = camp;
        m_sex = sex;
    }
    int GetCamp() const { return m_camp; }
    int GetSex() const { return m_sex; }

    void setAnim(int anim, int flipFlags, int loops, int layerGroup);
    void update(float dt) override;
    // The engine draw: the parts raised by the bounce height.
    void draw() override;
    void draw(int x, int y, bool gray);

    bool isEnd() const { return m_loops == 0; }
    bool isLoop() const { return m_loops == -1; }
    int getLoops() const { return m_loops; }
    int getAnim() const { return m_anim; }
    void setAnimID(int anim) { m_anim = anim; }
    int getFrame() const { return m_frame; }
    void setFrame(int frame) { m_frame = frame; }
    int getLayerGroup() const { return m_layerGroup; }
    float getElapsed() const { return m_elapsed; }
    // A value of 0 or more pins the frame; -1 plays normally.
    void SetForceFrame(int frame) { m_forcedFrame = frame; }
    void SetGray(bool gray) { m_gray = gray; }
    bool IsGray() const { return m_gray; }
    bool IsLayered() const { return m_layered; }
    void SetAlpha(int alpha) { m_alpha = alpha; }
    int GetAlpha() const { return m_alpha; }
    // The alpha every part is painted with: the set alpha times the node's displayed opacity
    // (an actor that fades hands its opacity down).
    int paintAlpha() const { return m_alpha * getDisplayedOpacity() / 255; }
    int GetFlipFlag() const { return m_flip; }
    void SetFlipFlag(int bits, bool on) { m_flip = on ? (m_flip | bits) : (m_flip & ~bits); }

    int GetFlyHeight() const { return m_flyHeight; }
    int GetFlyState() const { return m_flyState; }
    void EnterFlyAnim(float duration);
    void setWingScale(float scale);
    void setMixColorEffect(const eng::Color4F& color, float intensity) {
        m_mixColor = color;
        m_mixIntensity = intensity;
    }
    void ResetMixColorEffect() { m_mixIntensity = 0.f; }
    float GetMixIntensity() const { return m_mixIntensity; }

    ASprite* GetSprite(AnimPart part) const {
        return part >= 0 && part < AnimPart_Count ? m_parts[part] : nullptr;
    }
    GLLibPlayer* GetWingPlayer() const { return m_wingPlayer; }
    float getAnimTime(int anim);
    float GetBaseFrameTime(int anim) const;
    bool GetAnimRect(eng::Rect& rect, int anim, AnimPart part) const;
    bool GetAnimRectFast(eng::Rect& rect, int anim, AnimPart part) const;
    // The body marker's position, x negated for flip flags exactly 1; (0, 0) without a body.
    eng::Point GetMarkLOC() const;
    const mark_info& GetBodyMarker() const { return m_bodyMarker; }
    const mark_info& GetWingAnchor(int index) const { return m_wingAnchor[index & 1]; }
    void MarkBeingCall(const eng::Point& p, int markerId);
    void DrawWing(int x, int y, int flipFlags, int anim);
    void UpdateWingMaker();

    static int GetBodyMatch(int anim, bool flying);
    static int GetWeaponMatch(int anim, bool flying);
    static int GetMountMatch(int anim, bool flying);
    static int GetPetMatch(int anim, bool flying);
    static int GetWingMatch(int anim, bool flying);
    static int GetHeadMatch(int anim, bool flying);

    // The sprite cache's hand-back of a real sprite whose textures arrived.
    static void HandBackRealSprite(Animation* anim, ASprite* real, ACTORTYPE type, GrayPart gray);

private:
    bool bodyLoaded() const;
    int hostType() const;
    // The host is a player or the hero riding a flying mount.
    bool flyingRider() const;
    void queueBody();
    void updateWingAnchors(bool flying);
    void stepBounce(float dt);
    void paintPart(ASprite* sprite, int anim, float x, float y, float scale, bool gray) const;

    int m_alpha = 255;
    IAnimaEventHandler* m_host = nullptr;
    AnimHostLook m_look;
    float m_flySpeed = 0.f;
    float m_flyFactor = 1.f;
    int m_flyHeight = 0;
    int m_flyState = 4;
    ASprite* m_parts[AnimPart_Count] = {};
    mark_info m_bodyMarker;
    int m_loops = -1;
    int m_anim = 0;
    int m_layerGroup = 0;
    int m_frame = 0;
    float m_elapsed = 0.f;
    int m_flip = 0;
    int m_camp = -1;
    int m_sex = 0;
    bool m_layered = false;
    bool m_gray = false;
    int m_forcedFrame = -1;
    float m_mixIntensity = 0.f;
    eng::Color4F m_mixColor{0.f, 0.f, 0.f, 0.f};
    mark_info m_wingAnchor[2];
    GLLibPlayer* m_wingPlayer = nullptr;
};
