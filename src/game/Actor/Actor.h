#pragma once
// The base of every entity drawn in the world (players, the hero, monsters, NPCs, companions,
// carriages, followers, objects, markers): an engine node in the map's actor layer and the
// receiver of its animation's marker events. Holds the identity (id, kind, data id), the
// layered animation, the effect list and abnormal states, state flags, gray parts, z-order by
// screen position, ground shadow and afterimage trail, and the overhead widgets: the name
// label (child tag 1002), the PK-protection icon (1008) and the speech bubble (1011), all of
// UI render layer 3, plus the waterway camp flag, kill digits and the couple ring effect.
//
// The actor registry creates actors and calls update(dt) once a frame; the engine's visit
// calls draw(). Subclasses call the base update and draw from their own. Main thread only.

#include <string>

#include "BaseModule/AbnormalState/AbnormalStateModule.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "graphics/ActorType.h"
#include "graphics/Animation.h"
#include "graphics/EffectTarget.h"
#include "graphics/SFXModule.h"

class ASprite;
class CHero;
class CPlayer;
class Charactor;
class ISFX;
class Map;
class UI;

// Facing as a bit set; sums are the diagonals.
enum eDirection : int32_t {
    eDirection_Left = 1,
    eDirection_Right = 2,
    eDirection_Up = 4,
    eDirection_Down = 8,
};

// Class bits that subclasses answer from getType().
enum ActorClass : int32_t {
    ActorClass_None = 0,
    ActorClass_Monster = 1,
    ActorClass_NPC = 2,
    ActorClass_Pet = 4,
    ActorClass_Player = 8,
    ActorClass_Hero = 16,
    ActorClass_Plant = 32,
    ActorClass_Charactor = 63,
    ActorClass_Object = 64,
    ActorClass_SpecificMonster = 8,
};

// Server-set state bits the client reads.
enum ActorStateFlag : uint32_t {
    ActorState_Dead = 8,
    ActorState_AnyFaction = 64,
    ActorState_SkillBlock1 = 128,
    ActorState_SkillBlock0 = 512,
    ActorState_PK2 = 0x4000,
    ActorState_PK1 = 0x8000,
};

// One afterimage.
struct Tail_t {
    bool active = false;
    int alpha = 255;
    int anim = 0;
    int frame = 0;
    eng::AffineTransform transform = eng::AffineTransform::IDENTITY;
};

class Actor : public eng::Node, public IAnimaEventHandler, public EffectTarget {
public:
    // Child tags of the overhead widgets, and their UI render layer.
    static constexpr int kTagNameLabel = 1002;
    static constexpr int kTagPKIcon = 1008;
    static constexpr int kTagBubble = 1011;
    static constexpr int kOverheadLayer = 3;
    static constexpr float kBubbleSeconds = 5.f;
    static constexpr int kFlyRaise = 150;

    Actor();
    ~Actor() override;
    // New actor, autoreleased.
    static Actor* node();

    void update(float dt) override;
    void draw() override;
    void visit() override;

    // Draws a layer of actors in passes: every body (in the layer's order) first, then the
    // overhead widgets (the actors' UI children) in the same order, the hero's last, so no
    // body or caption of a nearer actor covers another actor's name. Outside it an actor draws
    // body and captions together.
    // `map` is the node the layer belongs to (its walk grid gives the transparent cells).
    static void drawLayer(eng::Node* layer, const Map* map = nullptr);
    // Actors answer this from getObjectType(), so a layer walk tells them apart without a cast.
    static constexpr int kObjectType = 200;
    int getObjectType() const override { return kObjectType; }
    // The kind of actor without a cast across its bases (one call): a crowd's arrival asks it
    // of every player.
    virtual Charactor* asCharactor() { return nullptr; }
    virtual CPlayer* asPlayer() { return nullptr; }
    virtual CHero* asHero() { return nullptr; }

    // ---- virtual accessors (subclasses extend some) ----
    virtual int getanimID() const { return m_animID; }
    virtual void setanimID(int anim) { m_animID = anim; }
    virtual int getMoveState() const { return m_moveState; }
    virtual void setMoveState(int state) { m_moveState = state; }
    virtual int getFlyState() const { return m_flyState; }
    virtual void setFlyState(int state) { m_flyState = state; }
    virtual int getDir() const { return m_dir; }
    virtual void setDir(int dir) { m_dir = static_cast<eDirection>(dir); }
    virtual bool getCatchSlave() const { return m_catchSlave; }
    virtual void setCatchSlave(bool on) { m_catchSlave = on; }
    virtual float getWingScale() const { return m_wingScale; }
    virtual void setWingScale(float scale) { m_wingScale = scale; }
    virtual int getTempFaction() const { return m_tempFaction; }
    virtual void setTempFaction(int faction) { m_tempFaction = faction; }
    virtual int getTalimanID() const { return m_talismanID; }
    virtual void setTalimanID(int id) { m_talismanID = id; }
    // Subclasses' init: effect list owner and the shadow for the kinds that have one.
    virtual void onLookInfoSceneObject();
    virtual int getType() { return ActorClass_None; }
    // A companion gives its master's id; any other actor answers false.
    virtual bool companionMaster(long long* masterId) const {
        (void)masterId;
        return false;
    }
    // A player fills its look (camp, sex, seat, mount, fighting companion); any other actor
    // answers false.
    virtual bool playerLook(PlayerAnimLook* out) const {
        (void)out;
        return false;
    }
    // A player keeps its cross-server melee score for its name; other actors ignore it.
    virtual void updateMeleeScore(bool inMelee, int score) {
        (void)inMelee;
        (void)score;
    }
    virtual int GetZOrder();
    // What the effects read and set on this actor; a character adds its attachment point.
    ACTORTYPE effectKind() const override { return m_actorType; }
    int effectFacing() const override { return getDir(); }
    SFXModule* effectList() override { return &m_sfx; }
    eng::Point effectPosition() const override { return getPosition(); }
    eng::Point effectAnchor() const override { return eng::Point(); }
    void setEffectTail(bool on) override { EnableTail(on); }
    void setEffectTailCount(int n) override { SetTailNum(n); }
    void ProcessAnimaEvent(AnimaEvent*) override {}
    void SetAnimPartGray(GrayPart part, bool on) override { setGray(part, on); }
    // What the animation is handed of this actor (type, id, player and companion looks).
    AnimHostLook animationLook() const;
    // Makes this actor the animation's host and hands it the current look.
    void handAnimationLook();
    // A run of part loads with nothing between them that changes the look (the loads change
    // none of it): the look is worked out once, when the run starts, and every load of the
    // run is handed that one. Runs nest; the outermost one ends the hold.
    class HeldAnimationLook {
    public:
        explicit HeldAnimationLook(Actor& actor);
        ~HeldAnimationLook();
        HeldAnimationLook(const HeldAnimationLook&) = delete;
        HeldAnimationLook& operator=(const HeldAnimationLook&) = delete;

    private:
        Actor& m_actor;
        bool m_outer;
    };
    // The body sprite's data arrived: the current action restarts on it.
    virtual void DelayASpriteLoadCallBack();
    virtual void SetShowName(const std::string& text);
    virtual std::string GetPkProctedAppendName() { return std::string(); }
    virtual void addStateFlag(unsigned int bits);
    virtual void removeStateFlag(unsigned int bits);
    virtual void onStateFlagChanged(unsigned int, bool) {}
    virtual void SetUnShowName();

    // ---- identity and plain fields ----
    long long getActorID() const { return m_actorID; }
    void setActorID(long long id) { m_actorID = id; }
    ACTORTYPE getActorType() const { return m_actorType; }
    void setActorType(ACTORTYPE type) { m_actorType = type; }
    int getDataID() const { return m_dataID; }
    void setDataID(int id) { m_dataID = id; }
    bool getCleanFlag() const { return m_cleanFlag; }
    void setCleanFlag(bool on) { m_cleanFlag = on; }
    bool getCanBeenClick() const { return m_canBeClicked; }
    bool isSheild() const { return m_shield; }
    void setIsSheild(bool on) { m_shield = on; }
    bool getTianTiFight() const { return m_ladderFight; }
    void setTianTiFight(bool on) { m_ladderFight = on; }
    bool isTargetIconSheild() const { return m_targetIconHidden; }
    void setTargetIconSheild(bool on) { m_targetIconHidden = on; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetShowName() const { return m_showName; }
    // Nothing is added to a name as it is shown: the base name is the shown one.
    const std::string& GetBaseName() const { return m_showName; }

    // ---- state flags and gray parts ----
    void setStateFlag(unsigned int flags);
    unsigned int getStateFlag() const { return m_stateFlags; }
    bool isStateFlag(unsigned int bits) const { return (m_stateFlags & bits) != 0; }
    bool isDead() const { return isStateFlag(ActorState_Dead); }
    void setGray(GrayPart bits, bool on) { m_grayParts = on ? (m_grayParts | bits) : (m_grayParts & ~bits); }
    void setGray(int bits, bool on) { setGray(static_cast<GrayPart>(bits), on); }
    bool isGray() const { return m_grayParts != 0; }
    bool isPartGray(GrayPart bits) const { return (m_grayParts & bits) != 0; }
    int getGrayParts() const { return m_grayParts; }

    // ---- animation ----
    void addAnimationSprite(int id, ACTORTYPE kind, int female, int part, bool force, int alternativeId);
    void ChangeAnimation(int action, int direction, bool loop, int layerGroup);
    static int GetAnimID(int action, int direction);
    float GetAnimationTime(int action);
    void ChangeFlyState(int state) { setFlyState(state); }
    Animation* GetAnimation() { return &m_animation; }
    SFXModule* GetSFXModule() { return &m_sfx; }
    AbnormalStateModule* GetAbnormalStateModule() { return &m_abnormal; }
    ASprite* GetSprite() const { return m_animation.GetSprite(AnimPart_Body); }
    eng::Rect getSelectRect();

    // ---- place ----
    void SetNewPos(const eng::Point& p);

    // ---- afterimage trail ----
    void EnableTail(bool on);
    void startDisableTail() { m_tailStopping = true; }
    void SetTailNum(int n);
    bool isTailOn() const { return m_tailOn; }
    int getTailNum() const { return m_tailCount; }
    const Tail_t* getTails() const { return m_tails; }

    // ---- shadow ----
    void AddShadow();
    void RemoveShadow();
    ISFX* getShadow() const { return m_shadow; }

    // ---- labels, bubble and overhead effects ----
    void ShowName(bool show);
    void updateShowNamePos();
    void OnMountSetShowName();
    void DownMountSetShowName();
    void SetPKProctIcon(bool show);
    UI* initBubble();
    void showBubble(bool show, const std::string& text, int emoticon);
    UI* getNameLabel() const { return m_nameLabel; }
    UI* getPKIcon() const { return m_pkIcon; }
    // The bubble is made when it is first shown or asked for, where and in the order among the
    // children that the naming which placed it gave it; null without the bubble layout.
    UI* getBubble();
    float getBubbleTime() const { return m_bubbleTime; }
    bool isLabelPlaced() const { return m_labelPlaced; }
    // The body sprite is there but its data (its box) has not arrived yet.
    bool bodyLoading() const;

    void setluoyangCamp(int camp);
    int getluoyangCamp() const { return m_camp; }
    void SetSkillPlayerNum(int count);
    int getSkillPlayerNum() const { return m_killCount; }
    void UpdateSkillAnim();
    void ShowKillPlayerAnim(bool show);
    void ShowKillWenZi();
    void setLoverEffect(int effectId);
    void UpdateLuoYangShuiDaoPosition();
    ISFX* getCampEffect() const { return m_campEffect; }
    ISFX* getUnitsDigit() const { return m_unitsDigit; }
    ISFX* getTensDigit() const { return m_tensDigit; }
    ISFX* getLoverEffect() const { return m_loverEffect; }
    bool isOverheadPlaced() const { return m_overheadPlaced; }

    // The equipment-level glow of players (kept here, filled by the player class).
    ISFX* m_pEquipEffect[2] = {nullptr, nullptr};

protected:
    // Its opacity reaches the figure, which is a member rather than a child.
    void onDisplayedColorChanged() override;
    // A looping head effect of the `kind` sheet (sprite 0) in the effect list, and its removal.
    ISFX* makeOverheadEffect(ACTORTYPE kind, int anim, int location);
    void dropEffect(ISFX*& effect);
    // The name label centred at `y` over the point, counted as placed.
    void placeNameLabel(float y);

private:
    enum class DrawPass { All, Bodies, Captions, HeroCaptions };
    static DrawPass s_drawPass;

    void updateLabelVisibility();
    void updateTail(float dt);
    void drawTails();
    void placeAnimationForFly();
    void freeTails();
    void allocTails();
    void placeLabel(bool withY);
    // The name label centred at `y` (it must exist).
    void centreLabelAt(float y);
    // The mount handlers' placement: by the box's height, or left to the per-frame one.
    void placeMountLabel();

    int m_animID = -1;
    int m_moveState = 0;
    int m_flyState = 0;
    eDirection m_dir = eDirection_Left;
    bool m_catchSlave = false;
    float m_wingScale = 1.f;
    int m_tempFaction = 0;
    int m_talismanID = 0;
    long long m_actorID = 0;
    ACTORTYPE m_actorType = ACTORTYPE_OBJECT;
    int m_dataID = 0;
    bool m_cleanFlag = true;
    bool m_canBeClicked = true;
    int m_grayParts = GrayPart_None;
    bool m_overheadPlaced = false;
    bool m_lookHeld = false;  // inside a HeldAnimationLook run
    Animation m_animation;
    // Kept in the actor, as every actor has them; the states go before the effect list.
    SFXModule m_sfx;
    AbnormalStateModule m_abnormal{this};
    ISFX* m_shadow = nullptr;
    int m_killCount = 0;
    ISFX* m_campEffect = nullptr;
    ISFX* m_unitsDigit = nullptr;
    ISFX* m_tensDigit = nullptr;
    int m_camp = 0;
    ISFX* m_loverEffect = nullptr;
    UI* m_nameLabel = nullptr;
    UI* m_pkIcon = nullptr;
    UI* m_bubble = nullptr;
    float m_bubbleTime = 0.f;
    // A bubble placed by a naming but not made yet: the label's height then and the arrival
    // order taken for it (0: none placed).
    float m_bubbleLabelY = 0.f;
    unsigned int m_bubbleArrival = 0;
    std::string m_name;
    std::string m_showName;
    bool m_labelPlaced = true;
    bool m_shield = false;
    bool m_tailOn = false;
    bool m_tailStopping = false;
    bool m_targetIconHidden = false;
    bool m_ladderFight = false;
    int m_tailCount = 5;
    Tail_t* m_tails = nullptr;
    int m_tailIndex = 0;
    float m_tailLastTime = 0.f;
    float m_tailClock = 0.f;
    unsigned int m_stateFlags = 0;
};

// An actor kind that adds nothing; the system makes none.
class CTransport : public Actor {
public:
    CTransport() = default;
    ~CTransport() override = default;
    static CTransport* node();
};
