/*
 * Plays an animation made of up to six sprite parts that follow one clock, the body's. Loading
 * puts each sprite into its slot with one owned reference, setAnim picks the anim and loop count,
 * update advances the frame, and draw translates the body's anim for each part and paints them in
 * layer order. The two passes feed each other: update finds the wing anchors that draw needs, and
 * draw records the body marker that update reports when the frame is left. A body whose data is
 * not loaded yet stops both.
 */
#include "graphics/Animation.h"

#include "common/MountCfg.h"
#include "graphics/AspriteManager.h"
#include "graphics/DelayASpriteLoadManager.h"
#include "graphics/GLLibPlayer.h"

namespace {

constexpr int kMatchAnims = AP_PLAYER_MAX;  // 0 to 37

// The flying remap: mounted idle and move anims play the standing idle of their direction.
int flyRemap(int anim) {
    // Both runs of three fold onto the same targets, so 28 and 31 give 22; an anim outside 27 to
    // 32 passes unchanged.
    switch (anim) {
        case 27:
        case 30:
            return 21;
        case 28:
        case 31:
            return 22;
        case 29:
        case 32:
            return 23;
        default:
            return anim;
    }
}

// Translates the body's anim into the anim number inside each extra part's own sprite; -1 means
// that the part is not drawn.
struct MatchTables {
    int gear[kMatchAnims];  // weapon, wing and headwear
    int mount[kMatchAnims];
    int pet[kMatchAnims];
    MatchTables() {
        for (int a = 0; a < kMatchAnims; ++a) {
            // Gear sheets follow the body's numbering up to 34; later anims show their anim 0.
            gear[a] = a <= 34 ? a : 0;
            // Mount sheets number their six anims from 0, so body anim 30 plays mount anim 3. Up
            // to 26 there is no mount, and from 33 on its anim 0 is used.
            if (a <= 26)
                mount[a] = -1;
            else if (a <= 32)
                mount[a] = a - 27;
            else
                mount[a] = 0;
            // Pets rest in anim 0 during 9 to 17 and use 9 to 14 beside a mounted body, so 29
            // gives 11. The -1 ranges hide them.
            if (a <= 8)
                pet[a] = -1;
            else if (a <= 17)
                pet[a] = 0;
            else if (a <= 26)
                pet[a] = -1;
            else if (a <= 32)
                pet[a] = a - 18;
            else if (a <= 34)
                pet[a] = -1;
            else
                pet[a] = 0;
        }
    }
};

const MatchTables& tables() {
    // Built on the first call and constant from then on.
    static const MatchTables t;
    return t;
}

// Anims outside the tables are not drawn on the extra parts.
int lookup(const int* table, int anim) {
    return anim >= 0 && anim < kMatchAnims ? table[anim] : -1;
}

GrayPart grayBitFor(ACTORTYPE type) {
    switch (type) {
        case ACTORTYPE_MOUNT:
            return GrayPart_Mount;
        case ACTORTYPE_WEAPON:
            return GrayPart_Weapon;
        case ACTORTYPE_WING:
            return GrayPart_Wing;
        case ACTORTYPE_HEADWEAR:
            return GrayPart_Headwear;
        default:
            // Kinds without a bit of their own, pets included, share the body's.
            return GrayPart_Body;
    }
}

DelayASpriteLoadManager* delayLoader() {
    return Singleton<DelayASpriteLoadManager, Tag_Singleton_Auto>::instance();
}

}  // namespace

// ---- matchers ----

int Animation::GetBodyMatch(int anim, bool flying) {
    return flying ? flyRemap(anim) : anim;
}

int Animation::GetWeaponMatch(int anim, bool flying) {
    // Flying bypasses the table: anim 36 stays 36 here, while on the ground it becomes 0.
    return flying ? flyRemap(anim) : lookup(tables().gear, anim);
}

int Animation::GetWingMatch(int anim, bool flying) {
    return GetWeaponMatch(anim, flying);
}

int Animation::GetHeadMatch(int anim, bool flying) {
    return GetWeaponMatch(anim, flying);
}

int Animation::GetMountMatch(int anim, bool) {
    return lookup(tables().mount, anim);
}

int Animation::GetPetMatch(int anim, bool flying) {
    // On a flying mount the pet uses anims 6 to 8, one per direction, in place of the table's 9 to
    // 14.
    if (!flying) return lookup(tables().pet, anim);
    switch (anim) {
        case 27:
        case 30:
            return 6;
        case 28:
        case 31:
            return 7;
        case 29:
        case 32:
            return 8;
        default:
            return anim;
    }
}

const Animation::AnimMatcher& Animation::Matcher() {
    // draw indexes this array with the part number, so the order has to match the AnimPart values.
    static const AnimMatcher m{
        {&GetBodyMatch, &GetWeaponMatch, &GetMountMatch, &GetWingMatch, &GetPetMatch, &GetHeadMatch}};
    return m;
}

// ---- life ----

Animation::Animation() = default;

Animation::~Animation() {
    for (ASprite*& s : m_parts) {
        if (s) s->release();
        s = nullptr;
    }
    // The cache's pending entries refer to this object by pointer, so they must go before it does.
    spriteCache()->RemoveAnimationDelayLoad(this);
    delete m_wingPlayer;
}

int Animation::hostType() const {
    // Without a host the copied look does not count, and -1 matches none of the actor types.
    return m_host ? m_look.type : -1;
}

bool Animation::bodyLoaded() const {
    return m_parts[AnimPart_Body] && m_parts[AnimPart_Body]->IsDataLoaded();
}

void Animation::queueBody() {
    ASprite* body = m_parts[AnimPart_Body];
    // Only a hosted animation asks for a delayed body load; repeat calls stop asking once the data
    // is there.
    if (body && m_host && !body->IsDataLoaded()) delayLoader()->AddDelayASpriteAndCallBack(body, m_look.id);
}

bool Animation::flyingRider() const {
    const int type = hostType();
    if (type != ACTORTYPE_PLAYER && type != ACTORTYPE_HERO) return false;
    if (!m_look.isPlayer || !m_look.player.inMount) return false;
    const MountData* row = MountCfg::instance()->getMountCfgData(m_look.player.mountLevel);
    // A mount level without a configuration row counts as not flying.
    return row && row->isflymount;
}

// ---- parts ----

void Animation::LoadASprite(int id, ACTORTYPE type, int sex, int part, bool force, const AnimHostLook* host,
                            int alternativeId) {
    // Heroes are loaded with force set, whatever the caller passed.
    if (host && host->type == ACTORTYPE_HERO) force = true;
    SpriteInfo info;
    info.type = type;
    info.id = id;
    info.alternativeId = alternativeId;
    info.female = sex;
    info.part = part;
    AspriteManager* cache = spriteCache();
    ASprite* sprite = cache->LoadSprite(info, force, false, false);
    if (sprite && sprite->IsTextureDelayLoad() && m_host) {
        if (ASprite* replacement = cache->FindReplaceSpriteWhenMemoryLack(info)) {
            // Companions come counted from the cache; the other kinds are borrowed.
            if (type != ACTORTYPE_PET) replacement->retain();
            const GrayPart bit = grayBitFor(type);
            // The reference from LoadSprite goes with the pending entry; HandBackRealSprite later
            // passes it on to AddASprite, or releases it if the animation is gone.
            cache->AddAnimationDelayLoad(this, sprite, type, bit);
            m_host->SetAnimPartGray(bit, true);
            AddASprite(replacement, type);
            return;
        }
    }
    AddASprite(sprite, type);
}

// Takes over one reference to `sprite` and puts it in the slot for its type; null empties the
// slot. Types without a case go to the body, and so does a pet unless the host is a player,
// because then the pet is the actor itself. The host's look must therefore be set before a
// companion is added.
void Animation::AddASprite(ASprite* sprite, ACTORTYPE type) {
    int slot = AnimPart_Body;
    switch (type) {
        case ACTORTYPE_WEAPON:
            slot = AnimPart_Weapon;
            break;
        case ACTORTYPE_MOUNT:
            slot = AnimPart_Mount;
            break;
        case ACTORTYPE_HEADWEAR:
            slot = AnimPart_Head;
            break;
        case ACTORTYPE_WING:
            slot = AnimPart_Wing;
            break;
        case ACTORTYPE_PET:
            if (m_host && m_look.isPlayer) slot = AnimPart_Pet;
            break;
        default:
            break;
    }
    ASprite*& held = m_parts[slot];
    if (held == sprite) {
        // The same sprite again: the extra reference handed in is not kept twice.
        if (sprite) sprite->release();
    } else {
        if (held) held->release();
        held = sprite;
    }
    if (slot == AnimPart_Wing) {
        // Wings run on their own player because their anims need not have the body's frame count.
        if (!m_wingPlayer) m_wingPlayer = new GLLibPlayer();
        m_wingPlayer->SetSprite(sprite);
        m_layered = true;
    } else if (slot != AnimPart_Body) {
        m_layered = true;
    } else {
        queueBody();
    }
}

void Animation::ChangeToReplaceASprite(IAnimaEventHandler* host, ASprite* real, ASprite* replacement,
                                       ACTORTYPE type, GrayPart grayPart) {
    if (!real || !replacement || real == replacement) return;
    m_host = host;
    // The pending entry needs its own reference, taken before AddASprite releases the one in the
    // slot, which could otherwise be the last.
    real->retain();
    // As in LoadASprite: a companion's stand-in comes counted from the cache.
    if (type != ACTORTYPE_PET) replacement->retain();
    real->ReleaseTextureToDelayLoad();
    AspriteManager* cache = spriteCache();
    cache->AddAnimationDelayLoad(this, real, type, grayPart);
    if (m_host) m_host->SetAnimPartGray(grayPart, true);
    AddASprite(replacement, type);
}

void Animation::HandBackRealSprite(Animation* anim, ASprite* real, ACTORTYPE type, GrayPart gray) {
    // With the animation gone there is no slot to fill, so the reference held for it is dropped
    // here.
    if (!anim) {
        if (real) real->release();
        return;
    }
    anim->AddASprite(real, type);
    if (anim->m_host) anim->m_host->SetAnimPartGray(gray, false);
}

void Animation::setWingScale(float scale) {
    if (m_wingPlayer) m_wingPlayer->SetScale(scale);
}

// ---- playback ----

void Animation::setAnim(int anim, int flipFlags, int loops, int layerGroup) {
    ASprite* body = m_parts[AnimPart_Body];
    if (!body || anim < 0) return;
    // A body still loading accepts any anim from 0 up; update and draw check the range again once
    // the data is there.
    if (!body->IsDataLoaded()) queueBody();
    if (body->IsDataLoaded() && anim >= body->GetAnimNumber()) return;
    // Set before the early return below, so a looping anim can turn around without starting over.
    m_flip = flipFlags;
    if (loops == -1 && anim == m_anim) {
        // A looping anim that already plays carries on undisturbed.
        m_loops = -1;
        // The current frame stays, but its time starts again from zero.
        m_elapsed = 0.f;
        return;
    }
    m_anim = anim;
    m_frame = 0;
    m_elapsed = 0.f;
    // A negative count repeats without end, a positive one is counted down in update, and 0 holds
    // the current frame.
    m_loops = loops;
    m_layerGroup = layerGroup;
}

void Animation::EnterFlyAnim(float duration) {
    // State 4 is rest, so a bounce under way cannot be restarted. The duration acts as a factor on
    // the launch speed, and zero or less counts as 1.
    if (m_flyState != 4) return;
    m_flyFactor = duration <= 0.f ? 1.f : duration;
    m_flyState = 0;
}

// Runs a hop through its states: 0 launches, 1 rises, 2 falls, 3 makes a smaller second hop and 4
// rests. Heights change by whole units, with each step's fraction cut off.
void Animation::stepBounce(float dt) {
    const float g = -1500.f * dt;
    switch (m_flyState) {
        case 0:
            m_flyHeight = 0;
            m_flySpeed = m_flyFactor * 700.f;
            m_flyState = 1;
            break;
        case 1:
            // With a dt of 0.02 and factor 1, the first step adds 14 - 0.6, cut to 13, and the
            // speed drops by 54 from 700 to 646. The extra 1.8 makes the rise slow down faster
            // than the fall speeds up.
            m_flyHeight += static_cast<int>(m_flySpeed * dt + g * dt);
            m_flySpeed += g * 1.8f;
            if (m_flySpeed <= 0.f) m_flyState = 2;
            break;
        case 2:
        case 3:
            m_flyHeight += static_cast<int>(static_cast<double>(m_flySpeed) * dt - 750.0 * dt * dt);
            m_flySpeed += g;
            if (m_flyHeight <= 0) {
                m_flyHeight = 0;
                if (m_flyState == 2) {
                    m_flyState = 3;
                    // The second hop starts at a fifth of the launch speed, 140 for factor 1.
                    m_flySpeed = m_flyFactor * 700.f / 5.f;
                } else {
                    m_flyState = 4;
                }
            }
            break;
        default:
            m_flyHeight = 0;
            m_flySpeed = 0.f;
            break;
    }
}

void Animation::updateWingAnchors(bool flying) {
    // Cleared first, so a frame without markers cannot keep the anchors of an earlier one.
    m_wingAnchor[0].valid = false;
    m_wingAnchor[1].valid = false;
    ASprite* body = m_parts[AnimPart_Body];
    if (!body || !body->IsDataLoaded()) return;
    const int bodyAnim = GetBodyMatch(m_anim, flying);
    if (bodyAnim < 0 || bodyAnim >= body->GetAnimNumber()) return;
    const int frameIndex = body->GetAnimFrame(bodyAnim, m_frame);
    if (frameIndex < 0 || frameIndex >= body->GetFrameCount()) return;
    for (int id = 2; id <= 3; ++id) {
        int pos[2];
        if (!body->GetFrameMarkers(frameIndex, pos, 0, id, 1)) continue;
        mark_info& anchor = m_wingAnchor[id - 2];
        anchor.valid = true;
        anchor.id = id;
        anchor.x = pos[0];
        anchor.y = pos[1];
        // Marker 2 is where the wing attaches and needs the aframe's offset. Marker 3 stays as
        // stored, because drawing reads only the signs of its coordinates, for facing and depth.
        if (id == 2) {
            anchor.x += body->GetAFramesOX(bodyAnim, m_frame);
            anchor.y += body->GetAFramesOY(bodyAnim, m_frame);
        }
        MarkBeingCall(eng::Point(static_cast<float>(anchor.x), static_cast<float>(anchor.y)), id);
    }
}

void Animation::UpdateWingMaker() {
    updateWingAnchors(flyingRider());
}

void Animation::update(float dt) {
    ASprite* body = m_parts[AnimPart_Body];
    if (!body || !body->IsDataLoaded()) return;
    ASprite* wing = m_parts[AnimPart_Wing];
    // Wings, anchors and the bounce keep going even when the body's anim has finished or is held
    // on a forced frame.
    if (wing && wing->IsDataLoaded() && m_wingPlayer) m_wingPlayer->Update(dt);
    const bool flying = flyingRider();
    updateWingAnchors(flying);
    stepBounce(dt);

    if (m_loops == 0 || m_anim < 0 || m_anim >= body->GetAnimNumber()) return;
    // A forced frame replaces the clock; no time builds up while it is set.
    if (m_forcedFrame >= 0) {
        m_frame = m_forcedFrame;
        return;
    }
    m_elapsed += dt;
    const int a = flying ? GetBodyMatch(m_anim, true) : m_anim;
    const int count = body->GetAFrames(a);
    // Aframe times are stored in units of the base time: 3 units at 0.1 last 0.3 seconds.
    const float t = static_cast<float>(body->GetAFrameTime(a, m_frame)) * GetBaseFrameTime(a);
    if (!(m_elapsed > t)) return;
    ++m_frame;
    // The overshoot is carried into the next frame, so the average speed does not depend on the
    // step length.
    m_elapsed -= t;
    // draw recorded this marker for the frame now being left. Clearing it first makes each
    // recording report once, and an animation that is not drawn reports none.
    if (m_bodyMarker.valid) {
        m_bodyMarker.valid = false;
        MarkBeingCall(GetMarkLOC(), m_bodyMarker.id);
    }
    // At most one frame a step: a long stall drops its backlog.
    if (m_elapsed > 1.0f) m_elapsed = 0.f;
    if (m_frame >= count) {
        // With 2 loops, the first end leaves 1 and wraps to frame 0, and the second reaches 0 and
        // stays on the last frame. A negative count skips the countdown and wraps every time.
        if (m_loops > 0 && --m_loops == 0) {
            // An anim without aframes ends on aframe 0, not before its first.
            m_frame = count > 0 ? count - 1 : 0;
            return;
        }
        m_frame = 0;
    }
}

float Animation::GetBaseFrameTime(int anim) const {
    const ASprite* body = m_parts[AnimPart_Body];
    // The first match wins: a body named with a leading 'd' runs at 0.05 even when its camp or
    // host type would give another value.
    if (body && !body->getSpriteName().empty() && body->getSpriteName()[0] == 'd') return 0.05f;
    if (m_camp >= 0 && m_camp <= 3 && anim >= 0 && anim <= 17) return 0.07f;
    if (hostType() == ACTORTYPE_NPC) return 0.2f;
    return 0.1f;
}

float Animation::getAnimTime(int anim) {
    ASprite* body = m_parts[AnimPart_Body];
    if (!body) return 0.f;
    if (!body->IsDataLoaded()) {
        queueBody();
        // The real length is unknown until the data arrives, so callers get an estimate and the
        // load is requested.
        return 0.6f;
    }
    const int count = body->GetAFrames(anim);
    const float unit = GetBaseFrameTime(anim);
    float total = 0.f;
    for (int i = 0; i < count; ++i) total += static_cast<float>(body->GetAFrameTime(anim, i)) * unit;
    return total;
}

eng::Point Animation::GetMarkLOC() const {
    if (!bodyLoaded()) return eng::Point(0.f, 0.f);
    const float x = static_cast<float>(m_bodyMarker.x);
    // The marker is stored unmirrored, so x changes sign when the body is mirrored horizontally;
    // other flip values leave it alone.
    return eng::Point(m_flip == 1 ? -x : x, static_cast<float>(m_bodyMarker.y));
}

void Animation::MarkBeingCall(const eng::Point& p, int markerId) {
    if (!m_host) return;
    AnimaEvent event;
    event.type = AnimaEvent::kMarker;
    // The handler receives x, y and the marker id in this order, with the coordinates cut to whole
    // numbers.
    event.addInt(static_cast<int32_t>(p.x));
    event.addInt(static_cast<int32_t>(p.y));
    event.addInt(markerId);
    m_host->ProcessAnimaEvent(&event);
}

// ---- rectangles ----

bool Animation::GetAnimRect(eng::Rect& rect, int anim, AnimPart part) const {
    ASprite* s = GetSprite(part);
    if (!s || !s->IsDataLoaded() || anim < 0 || anim >= s->GetAnimNumber()) return false;
    const int count = s->GetAFrames(anim);
    if (count < 1) return false;
    for (int i = 0; i < count; ++i) {
        int r[4] = {0, 0, 0, 0};
        s->GetFrameRect(r, s->GetAnimFrame(anim, i), 0.f, 0.f, 0);
        const float w = static_cast<float>(r[2] - r[0]);
        const float h = static_cast<float>(r[3] - r[1]);
        // The size only grows, so the caller starts with an empty rect, or passes the same one
        // again to cover several anims. The origin is not touched.
        if (w > rect.size.width) rect.size.width = w;
        if (h > rect.size.height) rect.size.height = h;
    }
    return true;
}

bool Animation::GetAnimRectFast(eng::Rect& rect, int anim, AnimPart part) const {
    ASprite* s = GetSprite(part);
    if (!s || !s->IsDataLoaded() || anim < 0 || anim >= s->GetAnimNumber()) return false;
    const int count = s->GetAFrames(anim);
    if (count < 1) return false;
    int r[4] = {0, 0, 0, 0};
    // Measures just the middle aframe, number 2 of 5, and overwrites the size; cheaper than
    // GetAnimRect, but a wider aframe elsewhere is missed.
    s->GetFrameRect(r, s->GetAnimFrame(anim, count / 2), 0.f, 0.f, 0);
    rect.size.width = static_cast<float>(r[2] - r[0]);
    rect.size.height = static_cast<float>(r[3] - r[1]);
    return true;
}

// ---- painting ----

void Animation::draw() {
    draw(0, m_flyHeight, m_gray);
}

void Animation::paintPart(ASprite* sprite, int anim, float x, float y, float scale, bool gray) const {
    // Each part painted here uses the body's frame number, so draw first checks that the part's
    // anim has as many aframes.
    sprite->PaintAFrame(anim, m_frame, x, y, m_flip, 0.f, 0.f, scale, scale, paintAlpha(), 0, gray);
}

void Animation::DrawWing(int x, int y, int flipFlags, int anim) {
    ASprite* wing = m_parts[AnimPart_Wing];
    if (!m_wingAnchor[0].valid || !wing || !wing->IsDataLoaded() || !m_wingPlayer) return;
    if (anim == -1 && !m_wingAnchor[1].valid) return;
    bool mirror = false;
    if (anim == -1) {
        // An anim of -1 takes the facing from the second anchor: x 0 gives 21, anything else the
        // side view 22. Only 22 with a positive x is left unmirrored.
        anim = m_wingAnchor[1].x == 0 ? 21 : 22;
        mirror = !(anim == 22 && m_wingAnchor[1].x > 0);
    }
    const mark_info& a2 = m_wingAnchor[0];
    m_wingPlayer->SetAnim(anim, -1, false);
    // On a mirrored body the anchor lies on the other side: x 100 with an anchor of 12 puts the
    // wing at 88 instead of 112.
    m_wingPlayer->SetPos(static_cast<float>((flipFlags & 1) ? x - a2.x : x + a2.x),
                         static_cast<float>(y - a2.y));
    // Exclusive-or, so a mirrored wing on a mirrored body comes out plain.
    m_wingPlayer->SetTransform(flipFlags ^ (mirror ? 1 : 0));
    m_wingPlayer->SetAlpha(paintAlpha());
    m_wingPlayer->Render();
}

void Animation::draw(int x, int y, bool gray) {
    ASprite* body = m_parts[AnimPart_Body];
    if (!body || !body->IsDataLoaded() || m_anim < 0 || m_anim >= body->GetAnimNumber()) return;
    body->GetSelectRect();
    // These colours are state of the sprite, not of this animation, so they are cleared before use
    // and again on each way out; otherwise the tint would show the next time the sprite is
    // painted.
    body->ResetBlendColor();
    body->ResetMixColor();
    if (m_mixIntensity > 0.f) body->SetMixColor(m_mixColor, m_mixIntensity);

    const int type = hostType();
    // Only these kinds record a marker, so update has no body marker to report for other hosts.
    if (type == ACTORTYPE_MONSTER || type == ACTORTYPE_PLAYER || type == ACTORTYPE_PET ||
        type == ACTORTYPE_HERO)
        m_bodyMarker = body->CheckMarkExs(m_anim, m_frame);

    const float fx = static_cast<float>(x);
    const bool isPlayer = m_host && m_look.isPlayer;
    const PlayerAnimLook& look = m_look.player;
    // A player host gives the layer table's columns; a body drawn alone reads none.
    if (m_layered && isPlayer) {
        m_camp = look.camp;
        m_sex = look.sex;
    }
    // Without a camp the layer table has no column to read: the body is drawn alone.
    if (!m_layered || m_camp < 0 || m_camp > 3) {
        if (!m_layered && type == ACTORTYPE_PET && m_anim == 18) {
            if (m_host && m_look.hasPlayerMaster) {
                const PlayerAnimLook& master = m_look.master;
                // A sitting master decides which way the pet faces: in state 2 it is mirrored for
                // sex 0, in state 3 for the other.
                if (master.sitState == 2) m_flip = master.sex == 0 ? 1 : 0;
                if (master.sitState == 3) m_flip = master.sex == 0 ? 0 : 1;
            }
        }
        paintPart(body, m_anim, fx, static_cast<float>(y), 1.f, gray);
        body->ResetBlendColor();
        body->ResetMixColor();
        return;
    }

    int mountHeight = 0;
    bool flying = false;
    float mountScale = 1.f;
    bool showPet = true;
    if (isPlayer) {
        // Height, scale and flying stay at their neutral values for a player who neither rides nor
        // sits.
        if (look.inMount || look.sitState != 0) {
            mountHeight = look.mountHeight;
            if (const MountData* row = MountCfg::instance()->getMountCfgData(look.mountLevel)) {
                flying = row->isflymount != 0;
                mountScale = row->scale;
            }
        }
        // Bit 0x80 of the model value hides the pet whatever petHidden says.
        if (look.fightPetModel & 0x80) {
            showPet = false;
        } else if (look.petId != 0 && m_look.petHidden) {
            showPet = false;
        }
    }
    const int bodyCount = body->GetAFrames(GetBodyMatch(m_anim, flying));
    // Only the riding anims 27 to 32 move the rider: a mount height of 40 shifts the rider's parts
    // by 40 while the mount stays at y. A negative height counts as 0.
    const int rider = m_anim >= 27 && m_anim <= 32 && mountHeight >= 0 ? mountHeight : 0;
    const float ry = static_cast<float>(y + rider);
    const AnimMatcher& matcher = Matcher();
    const PlayerLayerCfg* layers = PlayerLayerCfg::instance();
    int order[6];
    // Entry 0 is painted first and so lies at the back.
    for (int i = 0; i < 6; ++i)
        order[i] =
            layers->GetAnimPartBySequence(m_camp, m_sex, static_cast<AnimPlayer>(m_anim), i, m_layerGroup);
    for (int i = 0; i < 6; ++i) {
        const int part = order[i];
        if (part < 0 || part >= AnimPart_Count) continue;
        // A table that names a part twice paints it once, at the front-most of its layers.
        bool later = false;
        // A part named at positions 1 and 4 is skipped at 1 and painted at 4.
        for (int j = i + 1; j < 6; ++j) later = later || order[j] == part;
        if (later) continue;
        ASprite* s = m_parts[part];
        if (!s || !s->IsDataLoaded()) continue;
        int partAnim = matcher.match[part](m_anim, flying);
        if (part == AnimPart_Pet && !showPet) partAnim = -1;
        if (partAnim < 0) continue;
        // The body's frame number would not fit an anim of another length, so such a part is left
        // out. Wings are exempt because their own player keeps their frame.
        if (part != AnimPart_Wing && s->GetAFrames(partAnim) != bodyCount) continue;
        // Anim 34 takes its mirroring from the sex instead of the flip given to setAnim.
        if (m_anim == 34) m_flip = m_sex;
        switch (part) {
            case AnimPart_Mount:
                // In 33 and 34 the mount stands beside the player, 50 units to a side chosen by
                // sex; for a host that is not a player, 34 shows no mount.
                if (m_anim == 33 || (m_anim == 34 && isPlayer))
                    paintPart(s, partAnim, m_sex != 0 ? fx + 50.f : fx - 50.f, static_cast<float>(y + 50),
                              mountScale, gray);
                else if (m_anim != 34)
                    paintPart(s, partAnim, fx, static_cast<float>(y), mountScale, gray);
                break;
            case AnimPart_Pet: {
                float px = fx;
                // In the two side-view riding anims the pet keeps 30 units away, on the side given
                // by the flip.
                if (m_anim == 28 || m_anim == 31) {
                    if (m_flip == 0) px = fx - 30.f;
                    if (m_flip == 1) px = fx + 30.f;
                }
                paintPart(s, partAnim, px, ry, 1.f, gray);
                break;
            }
            case AnimPart_Wing:
                // A negative y on the second anchor puts the wing at its place in the layer order.
                // Only wing anims such as 22, with remainder 1 on division by 3, take their facing
                // from the anchor; the rest use 21.
                if (m_wingAnchor[1].valid && m_wingAnchor[1].y < 0)
                    DrawWing(x, y + rider, m_flip, partAnim % 3 == 1 ? -1 : 21);
                break;
            default:
                paintPart(s, partAnim, fx, ry, 1.f, gray);
                break;
        }
    }
    // A positive y puts the wing in front of everything, so it waits until the loop has painted
    // the other parts.
    if (m_wingAnchor[1].valid && m_wingAnchor[1].y > 0) DrawWing(x, y + rider, m_flip, -1);
    body->ResetBlendColor();
    body->ResetMixColor();
}
