/*
 * Applies the server's player messages to the current hero and tells the rest of the game through
 * heroEvents(). Property batches go through applyProperty entry by entry, while money, experience
 * and variable messages each have their own handler. Gains are measured against the value the hero
 * still holds, so each is worked out before the setter runs. A level change leaves a count in
 * g_levelsGained, which the next experience message uses up, so the two handlers depend on the
 * level arriving first. Handlers that need the current hero drop the message when there is none,
 * whereas variables are stored even then.
 */
#include "game/Actor/HeroHandlers.h"

#include <algorithm>

#include "BaseModule/Guide/GuideModule.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/ItemCfg.h"
#include "common/PlayerClassCfg.h"
#include "common/Session/Session.h"
#include "common/Variant.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/HeroEvents.h"
#include "game/Task/TaskMgr.h"
#include "graphics/AnimSFX.h"
#include "graphics/SFXModule.h"
#include "protocol/battle.h"
#include "protocol/player.h"

namespace {
// Written by changeLevel and set back to 0 by OnPlayerEXPChanged. It carries the number of levels
// risen from the property message to the experience message that follows.
int g_levelsGained = 0;

constexpr int kServerTimeVariable = 22;
constexpr int kActivityVariable = 49;
constexpr int kActivityPointsVariable = 35;
constexpr int kRestDoneVariable = 39;
// The magic-experience limit; the magic-weapon window follows it.
constexpr int kMagicExpMaxVariable = 33;
constexpr const char* kLevelUpSound = "Music/Levelup.spd";
constexpr const char* kCheerSoundSex0 = "Music/zor_2.spd";
constexpr const char* kCheerSoundOther = "Music/zor_1.spd";
// The recharge box: its text (with the gain), its title, one YES button, centred.
constexpr int kRechargeText = 2870;
constexpr int kRechargeTitle = 36;
constexpr int kRechargeAlign = 34;

// Announces increases only: a loss or an unchanged value emits nothing, so callers can pass the
// plain difference of new and old.
void gain(int icon, int amount, int kind) {
    if (amount > 0) heroEvents().gained.emit(icon, amount, kind);
}

// The new level reaches the platform SDK with the area and the role.
void reportLevel(CHero* hero, int level) {
    const Session& session = Session::get();
    CPlatformInterface* sdk = CPlatformInterface::instance();
    sdk->SetAreaInfo(SafeFormat("%d", int{session.gameServerId()}), session.gameServerName());
    sdk->SetRoleInfo(hero->GetName(), SafeFormat("%lld", hero->getActorID()));
    sdk->DealMessage(PLATFORM_DEAL_LEVEL, SafeFormat("%d", level));
}

// A timed burst behind the hero that lasts as long as its animation.
void levelUpEffect(CHero* hero, int anim, float scaleX, float scaleY) {
    // The list is looked up before the effect is created, so a hero without one leaves no effect
    // behind that nothing holds.
    SFXModule* list = hero->GetSFXModule();
    if (!list) return;
    auto* fx = new AnimSFX();
    fx->Initialize();
    Animation* a = fx->GetAnimation();
    a->LoadASprite(0, ACTORTYPE_OTHER_SFX, 0, 1, false, nullptr, -1);
    a->setAnim(anim, 0, -1, 0);
    fx->SetSFXLocation(SFXLocation_Back);
    fx->SetLifeStyle(LifeStyle_Timed);
    fx->SetLifeTime(a->getAnimTime(anim));
    fx->setScaleX(scaleX);
    fx->setScaleY(scaleY);
    list->AddSFX(fx);
}

// Runs for property 0. The hero gets the new level before the SDK, the effects, the event and the
// guide, so whoever reads the hero from levelChanged already sees it.
void changeLevel(CHero* hero, int level) {
    // Must come before setLevel, which overwrites the level it compares with. From 10 to 12 the
    // count is 2; for the same or a lower level it is 0, so the next experience message adds no
    // level rows.
    g_levelsGained = std::max(0, level - hero->getLevel());
    hero->setLevel(level);
    reportLevel(hero, level);
    // The presentation runs for every level entry, also when the level did not rise.
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    audio->playEffect(kLevelUpSound);
    levelUpEffect(hero, 14, 1.5f, 1.5f);
    levelUpEffect(hero, 15, 2.f, 5.f);
    heroEvents().levelChanged.emit(level);
    GuideModule::instance()->trigger(GuideTrigger_LevelUp, level);
    if (ActorManager* reg = ActorManager::current()) reg->updateAllNpcIcon();
    // Past the first levels the hero's voice cheers too.
    if (level > 10) audio->playEffect(hero->getSex() == 0 ? kCheerSoundSex0 : kCheerSoundOther);
}

// Turns a property id into the matching setter. Most entries only store the value; the level,
// gold, experience, property 32 and the two cards have further effects. An id without a case
// changes nothing, so a new server property does no harm until a case is added.
void applyProperty(CHero* h, int id, int v) {
    switch (id) {
        case 0:
            changeLevel(h, v);
            break;
        case 1:
            h->setLife(v);
            break;
        case 2:
            h->setuseHonor(v);
            break;
        case 3:
            h->setPhysicAttack(v);
            break;
        case 4:
            h->setMagicAttack(v);
            break;
        case 5:
            h->setPhysicDefense(v);
            break;
        case 6:
            h->setHit(v);
            break;
        case 7:
            h->setCrit(v);
            break;
        case 8:
            h->setBlock(v);
            break;
        case 9:
            h->setTough(v);
            break;
        case 10:
            h->setDodge(v);
            break;
        case 11:
            h->setPierce(v);
            break;
        case 12:
            h->setmoney(v);
            break;
        case 13:
            h->setmoneyBinded(v);
            break;
        case 14:
            h->setgold(v);
            // The platform SDK keeps its own gold balance and is told with each gold property.
            CPlatformInterface::instance()->SetGameGoldBalance(v);
            break;
        case 15:
            h->setgoldBinded(v);
            break;
        case 16:
            h->setticket(v);
            break;
        case 17:
            h->setguildContribute(v);
            break;
        case 18:
            h->sethonor(v);
            break;
        case 19:
            h->setcredit(v);
            break;
        case 20:
            h->setMagicDefense(v);
            break;
        case 21:
            h->setusegoldBinded(v);
            break;
        case 22:
            h->setbloodpool(v);
            break;
        case 23:
            h->setAttackSpeed(v);
            break;
        case 24:
            h->setPetBloodPool(v);
            break;
        case 28:
            h->setLevelGiftStage(v);
            break;
        case 29:
            h->setLoveValue(v);
            break;
        case 30:
            // Compares with the old total, so it has to stand before setExperience: from 500 to
            // 620 announces 120, while after the setter the difference would be 0.
            gain(578, v - h->getExperience(), 578);
            h->setExperience(v);
            break;
        case 31:
            h->setBodyValue(v);
            break;
        case 32:
            h->setFightTianLaoCount(v);
            heroEvents().prisonBossCallsChanged.emit();
            break;
        case 33:
            h->setluoyangCamp(v);
            break;
        case 34:
            // Just the value 1 switches the card on; any other number reads as no card. The same
            // holds for property 35, and both share one event.
            h->setBuyMonthCard(v == 1);
            heroEvents().rechargeCardsChanged.emit();
            break;
        case 35:
            h->setBuyZhiZunCard(v == 1);
            heroEvents().rechargeCardsChanged.emit();
            break;
        case 36:
            h->setCrossToken(v);
            break;
        case 44:
            h->setuseguildContribute(v);
            break;
        default:
            break;  // 25 to 27, 37 to 43 and unknown ids
    }
}

// After a player batch the hero takes four variables that it keeps itself.
void copyVariablesToHero(CHero* hero) {
    // Works from the stored variables and not from the message, so it must run after the whole
    // batch has been written. Each value is compared first and set only when it differs.
    const Variant* v = Variant::instance();
    // Narrowed before the comparison so that both sides have the hero's type; otherwise a value
    // outside the signed char range would differ after every batch and rebuild the title each
    // time.
    const auto title = static_cast<signed char>(v->getPlayerVariant(38));
    if (title != hero->getMasterTitle()) {
        hero->setMasterTitle(title);
        hero->updateTheTitleOfMaster();
    }
    if (v->getPlayerVariant(2) != hero->getshengyuHonor()) hero->setshengyuHonor(v->getPlayerVariant(2));
    if (v->getPlayerVariant(21) != hero->getshengyugoldBinded())
        hero->setshengyugoldBinded(v->getPlayerVariant(21));
    if (v->getPlayerVariant(44) != hero->getuseshengyuContribute())
        hero->setuseshengyuContribute(v->getPlayerVariant(44));
}
}  // namespace

// Reading does not use up the count; it stays until an experience message clears it or another
// level change replaces it.
int hero::levelsGainedSinceExp() {
    return g_levelsGained;
}

// Entries take effect in message order, and some emit events on the way. A listener of
// levelChanged therefore sees the entries before the level as new and those after it as still old.
// Code that needs the finished batch should listen to currenciesChanged, which comes last.
void pk::OnPlayerPropertyChanged(pk::PlayerPropertyChanged* msg) {
    CHero* h = currentHero();
    if (!h) return;
    heroEvents().propertiesArrived.emit();
    // The shop, bag and gift panels redraw their labels on the events below.
    for (const pk::PlayerPropertyChangeValue& c : msg->changes) applyProperty(h, c.kind, c.value);
    // Looked up over the whole batch so that the stage event fires once, after all entries are
    // applied, even if property 28 occurs twice.
    const bool stage = std::any_of(msg->changes.begin(), msg->changes.end(),
                                   [](const pk::PlayerPropertyChangeValue& c) { return c.kind == 28; });
    if (stage) heroEvents().levelGiftStageChanged.emit();
    modelevents::moneyShown().emit();
    heroEvents().currenciesChanged.emit();
}

// Types 0 to 3 are the four currencies, types 4 and 5 both carry the recharge total. In each
// currency case the gain is taken before the setter, since the message brings the new balance and
// not the difference. The two closing events are sent for any type, also an unknown one.
void pk::OnPlayerMoneyChanged(pk::PlayerMoneyChanged* msg) {
    CHero* h = currentHero();
    if (!h) return;
    const int v = msg->value;
    switch (msg->moneyType) {
        case 0:
            gain(573, v - h->getmoney(), 0);
            h->setmoney(v);
            break;
        case 1:
            gain(574, v - h->getmoneyBinded(), 1);
            h->setmoneyBinded(v);
            break;
        case 2:
            gain(576, v - h->getgold(), 2);
            h->setgold(v);
            break;
        case 3:
            gain(575, v - h->getgoldBinded(), 3);
            h->setgoldBinded(v);
            break;
        case 4:
            // The box tells the gain even when it is 0.
            MessageBoxUI::UIMessageBox(
                CText::GetText(kRechargeTitle),
                SafeFormat(CText::GetText(kRechargeText).c_str(), v - h->getRechargeAmmount()),
                MessageBoxUI::kYesOnly, nullptr, nullptr, nullptr, kRechargeAlign);
            // Stored only after the box is built, because the box text subtracts the old total:
            // 300 held and 500 received shows 200.
            h->setRechargeAmmount(v);
            heroEvents().rechargeTotalChanged.emit();
            break;
        case 5:
            // Sets the total silently: unlike type 4 it opens no box and emits no
            // rechargeTotalChanged.
            h->setRechargeAmmount(v);
            break;
        default:
            break;
    }
    modelevents::moneyShown().emit();
    heroEvents().currenciesChanged.emit();
}

// Works out the real gain although the experience restarts with each level. The difference of new
// and old is corrected by the table row of each level passed. Example: from level 10 with 900 to
// level 12 with 50, and rows of 1000 for level 10 and 1200 for level 11, gives 50 - 900 + 1200 +
// 1000 = 1350.
void pk::OnPlayerEXPChanged(pk::PlayerEXPChanged* msg) {
    CHero* h = currentHero();
    if (!h) return;
    const int old = h->getexp(), level = h->getLevel();
    // Widened to 64 bits since the difference and the added rows together can pass the int range;
    // the result is clamped when it is handed on.
    long long amount = static_cast<long long>(msg->exp) - old;
    // The hero already has the new level here, so level - 1 down to level - g_levelsGained are the
    // levels passed. With no level gained the loop does not run.
    for (int i = 1; i <= g_levelsGained; ++i)
        amount += PlayerLevelEXPCfg::instance()->getPlayerLevelEXP(level - i);
    gain(577, static_cast<int>(std::clamp<long long>(amount, INT32_MIN, INT32_MAX)), 577);
    h->setexp(msg->exp);
    // Cleared once counted, or the next experience message would add the same rows again.
    // Listeners of the gain above still read the old count, those of expGained read 0.
    g_levelsGained = 0;
    // Unlike the gain notice, this is sent for zero and negative amounts too.
    heroEvents().expGained.emit(static_cast<int>(std::clamp<long long>(amount, INT32_MIN, INT32_MAX)));
}

void pk::OnPlayerAllShortcut(pk::PlayerAllShortcut*) {}

// Kind 1 carries player variables, kind 2 world variables; any other kind is ignored. Each entry
// is stored before its events go out, so a listener can read the new value from Variant, but later
// entries of the same batch are not in yet.
void pk::OnGS2U_VariantDataSet(pk::GS2U_VariantDataSet* msg) {
    Variant* v = Variant::instance();
    if (msg->kind == 1) {
        for (const pk::VariantData& d : msg->variants) {
            // Read before the write, since the gift event has to carry both the old and the new
            // value.
            const int previous = v->getPlayerVariant(d.index);
            v->setPlayerVariant(d.index, d.value);
            if (d.index == 1 || d.index == 3)
                heroEvents().rechargeGiftsChanged.emit(d.index, previous, d.value);
            if (d.index == kServerTimeVariable) Session::get().setServerTimeStamp(d.value);
            // Activity quests follow their variable.
            if (d.index == kActivityVariable) CTaskMgr::instance()->updateActivityTask(d.value);
            // This and the events below go by the index alone and are not compared with the
            // previous value, so they also fire when the server repeats a value.
            if (d.index == kMagicExpMaxVariable) heroEvents().trumpExpMaxChanged.emit();
            heroEvents().playerVariableChanged.emit(d.index);
            if (d.index == kActivityPointsVariable) heroEvents().activityPointsChanged.emit();
            if (d.index == kRestDoneVariable) heroEvents().restDoneChanged.emit();
            if (d.index == 47 || d.index == 48) heroEvents().prisonBossCountsChanged.emit();
        }
        // Done after the loop, so listeners of the single entries still find the hero's previous
        // copies, while those of currenciesChanged find the new ones.
        if (CHero* h = currentHero()) copyVariablesToHero(h);
        heroEvents().currenciesChanged.emit();
        // Tests the stored state and not a change: it fires after each player batch for as long as
        // both variables read 2, even if the batch touched neither.
        if (v->getPlayerVariant(4) == 2 && v->getPlayerVariant(5) == 2) heroEvents().escortCountsReset.emit();
    } else if (msg->kind == 2) {
        for (const pk::VariantData& d : msg->variants) {
            v->setWorldVariant(d.index, d.value);
            heroEvents().worldVariableChanged.emit(d.index);
        }
    }
}

void pk::OnGS2U_AddOrRemoveHatred(pk::GS2U_AddOrRemoveHatred* msg) {
    CHero* h = currentHero();
    if (!h) return;
    if (msg->add)
        h->addHatred(msg->actorId);
    else
        h->removeHatred(msg->actorId);
}

void pk::OnSkillcooldown(pk::Skillcooldown*) {}

void pk::OnGS2U_PlayerWeddingLook(pk::GS2U_PlayerWeddingLook* msg) {
    // The cast yields null both for an id that finds no actor and for an actor that is not a
    // player, and either way the message is dropped.
    if (auto* p = dynamic_cast<CPlayer*>(world::findActor(msg->playerId)))
        p->setPlayerAnimInfo(msg->lookType, msg->clothesItemId, msg->weaponItemId);
}

// Needs the player and the item's row. The row's detailed type picks the slot, 0 for the weapon
// and 2 for the coat; other items do not change the look.
void pk::OnGS2U_Player_ChangeEquipResult(pk::GS2U_Player_ChangeEquipResult* msg) {
    auto* p = dynamic_cast<CPlayer*>(world::findActor(msg->actorId));
    const ItemData* row = ItemCfg::instance()->findItemDataByID(msg->itemDataId);
    if (!p || !row) return;
    if (row->detailedType == 0)
        p->ChangeEquipment(EquipType_Weapon, msg->itemDataId);
    else if (row->detailedType == 2)
        p->ChangeEquipment(EquipType_Coat, msg->itemDataId);
}
