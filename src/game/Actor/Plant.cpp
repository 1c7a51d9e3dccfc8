/*
 * Shows a planted crop as an actor with an owner line, a fruit count, a countdown and, for better
 * quality, a glow. A look record fills the actor and registers it. Later server updates find it by
 * id and change its stage, sprite, labels and deadline. Stage and fruit count decide which object
 * row is drawn and whether labels stand high or low, so the type is set before any label is
 * placed. Each frame only the countdown text and a visible glow move on.
 */
#include "game/Actor/Plant.h"

#include <cstdio>

#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/ColorCfg.h"
#include "common/MonsterCfg.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/CharactorNode.h"
#include "game/Actor/OverheadText.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"

namespace {
constexpr int kOwnerLineText = 3245;
constexpr int kEmptyLookOffset = 3;
std::time_t (*g_clock)() = [] { return std::time(nullptr); };

int nowSeconds() {
    return static_cast<int>(g_clock());
}

// With fruit left the row is the crop's own id; with none it is three lower, so 5003 with 0 left
// looks up 5000. The result is null when the table has no such row, and both callers then give up.
const ObjectData* lookRow(int dataId, int fruitsLeft) {
    return ObjectCfg::instance()->findObjectDataByID(fruitsLeft > 0 ? dataId : dataId - kEmptyLookOffset);
}

// The quality colour; white for a quality the colour table does not list.
std::string qualityColour(int quality) {
    const ColorData* c = ColorCfg::instance()->getQualityColorCfgData(quality);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d,%d,%d", c ? c->red : 255, c ? c->green : 255, c ? c->blue : 255);
    return buf;
}

// Width as drawn: the labels are scaled to 0.8, so centring on the raw width would shift them
// left.
float labelWidth(UI* label) {
    return static_cast<float>(label->getWidth()) * label->getScaleX();
}
}  // namespace

// A null argument puts the real clock back.
void CPlant::setClock(std::time_t (*clock)()) {
    g_clock = clock ? clock : [] { return std::time(nullptr); };
}

CPlant* CPlant::node() {
    return newCharactor<CPlant>(ACTORTYPE_PLANT);
}

CPlant::~CPlant() {
    m_type = PlantType_Unshown;
    m_effectShown = 0;
    // The effect list deletes the glow with the actor.
}

bool CPlant::onLookInfoPlant(const pk::LookInfoPlant* r) {
    // The row is looked up before any member changes, so a record that fails leaves the plant as
    // it was and out of the registry.
    if (!r) return false;
    const int lookId = r->waterCount > 0 ? r->objectId : r->objectId - kEmptyLookOffset;
    const ObjectData* row = lookRow(r->objectId, r->waterCount);
    if (!row) {
        Log::GetInstance()->error_out("CPlant::onLookInfoPlant plant_data_id[%d] can not find ", lookId);
        return false;
    }
    // Stages count from 1 and the enum from 0: stage 1 is Growing, stage 2 is Ripe. Without fruit
    // the stage is ignored.
    m_type = r->waterCount > 0 ? static_cast<PlantType>(r->stage - 1) : PlantType_Empty;
    m_quality = r->quality - 1;
    m_owner = r->ownerId;
    m_guild = r->guildId;
    m_belongName = r->ownerName;
    m_receivedAt = nowSeconds();
    m_remaining = r->timeLeft;
    setActorID(r->plantId);
    setDataID(r->objectId);
    setActorType(ACTORTYPE_PLANT);
    handAnimationLook();
    addAnimationSprite(row->animation, ACTORTYPE_COLLECTION, 0, 1, false, -1);
    setTargetIconSheild(false);
    // Quality 1 has no glow. Quality 2 plays animation 8, taken from the record's own count and
    // not from m_quality, which is one lower.
    if (r->quality > 1) {
        auto* fx = new AnimSFX();
        fx->Initialize();
        Animation* a = fx->GetAnimation();
        a->LoadASprite(0, ACTORTYPE_OTHER_SFX3, 0, 1, false, nullptr, -1);
        const int anim = r->quality + 6;
        a->setAnim(anim, 0, -1, 0);
        a->setPosition(eng::Point(25.f, 115.f));
        fx->SetSFXLocation(SFXLocation_Front);
        // The glow lives as long as the plant: the plant's update never counts it down.
        fx->SetLifeStyle(LifeStyle_Timed);
        fx->SetLifeTime(a->getAnimTime(anim));
        m_qualityEffect = fx;
        GetSFXModule()->AddSFX(fx);
    }
    if (ActorManager* reg = ActorManager::current()) reg->AddActor(this);
    SetNewPos(eng::Point(r->x, r->y));
    SetName(SafeFormat(
        ("<C=" + qualityColour(m_quality) + ">" + CText::GetText(kOwnerLineText) + "\n</C>").c_str(),
        StringUtil::escapeRichText(r->ownerName), row->name));
    // Comes after the glow is made, because it also decides whether the glow is visible.
    setShowName(r->ownerName, row->name, r->waterCount, r->waterTotal);
    // The text is a placeholder: m_lastShownSecond starts at -1, so the first setTime writes the
    // real one.
    m_timer = overhead::addLabel(this, "00:00::00", kTagTimer, 0.8f);
    changeTimePosition();
    return true;
}

void CPlant::setShowName(const std::string& owner, const std::string& plantName, int fruits, int maxFruits) {
    if (plantName.empty()) return;
    m_fruits = fruits;
    char head[64];
    std::snprintf(head, sizeof head, "<C=0,255,0>%d/%d\n</C>", fruits, maxFruits);
    const std::string fmt =
        head + ("<C=" + qualityColour(m_quality) + ">" + CText::GetText(kOwnerLineText) + "\n</C>");
    UI* label = overhead::addLabel(
        this, SafeFormat(fmt.c_str(), StringUtil::escapeRichText(owner), plantName), kTagNameLabel, 0.8f);
    if (GetSprite()) {
        if (isHigh())
            label->setPosition(-labelWidth(label) / 2.f, 145.f, false);
        else
            label->setPosition(-labelWidth(label) / 2.f + 10.f, 105.f, false);
    }
    m_effectShown = isHigh() ? 1 : 0;
    if (m_qualityEffect) m_qualityEffect->setVisible(m_effectShown != 0);
}

void CPlant::changeTimePosition() {
    if (!m_timer || !GetSprite()) return;
    if (isHigh())
        m_timer->setPosition(-labelWidth(m_timer) / 2.f, 135.f, false);
    else
        m_timer->setPosition(-labelWidth(m_timer) / 2.f + 10.f, 95.f, false);
}

std::string CPlant::formatTime(int s) {
    if (s < 0) s = 0;
    const int h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%d:%s%d:%s%d", h < 10 ? "0" : "", h, m < 10 ? "0" : "", m,
                  sec < 10 ? "0" : "", sec);
    return buf;
}

void CPlant::setTime() {
    // Worked out from the arrival time, not by summing frames: received at 1000 with 90 left, at
    // 1030 it shows 60.
    int s = m_receivedAt + m_remaining - nowSeconds();
    if (s < 0) s = 0;
    // The text changes once a second: the label is not rebuilt in between.
    if (s == m_lastShownSecond) return;
    m_lastShownSecond = s;
    m_timeText = formatTime(s);
    if (m_timer) m_timer->setText(m_timeText);
}

void CPlant::update(float dt) {
    if (m_type == PlantType_Unshown) return;
    setTime();
    if (m_effectShown == 1 && m_qualityEffect) m_qualityEffect->GetAnimation()->update(dt);
}

// Owner, guild and quality stay as the look record set them; only stage, sprite, fruits and time
// change.
bool CPlant::UpdatePlantInfo(const pk::GS2U_UpdatePlantInfo* u) {
    if (!u) return false;
    const ObjectData* row = lookRow(u->objectId, u->waterCount);
    if (!row) {
        Log::GetInstance()->error_out("CPlant::onLookInfoPlant plant_data_id[%d] can not find ",
                                      u->waterCount > 0 ? u->objectId : u->objectId - kEmptyLookOffset);
        return false;
    }
    m_type = u->waterCount > 0 ? static_cast<PlantType>(u->stage - 1) : PlantType_Empty;
    handAnimationLook();
    addAnimationSprite(row->animation, ACTORTYPE_COLLECTION, 0, 1, false, -1);
    setTargetIconSheild(false);
    changeTimePosition();
    setShowName(m_belongName, row->name, u->waterCount, u->waterTotal);
    m_receivedAt = nowSeconds();
    m_remaining = u->timeLeft;
    // No real countdown value is -1, so the next setTime rewrites the label.
    m_lastShownSecond = -1;
    return true;
}

void pk::OnGS2U_UpdatePlantInfo(pk::GS2U_UpdatePlantInfo* msg) {
    ActorManager* reg = ActorManager::current();
    if (!reg || !msg) return;
    // An id that is unknown or belongs to another kind of actor gives a null cast and the message
    // is dropped.
    if (auto* plant = dynamic_cast<CPlant*>(reg->FindActor(msg->plantId))) plant->UpdatePlantInfo(msg);
}
