// The marriage messages of the game server and the buttons of the marriage windows.
#include <cstdint>
#include <optional>

#include "BaseModule/Navigation/NavigationModule.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/CodeText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "game/Map/Routing.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/GameMainUI.h"
#include "gameui/Marriage/RingSystemUI.h"
#include "gameui/Marriage/WedingSystem.h"
#include "gameui/NewShortcutPage.h"
#include "graphics/AnimSFX.h"
#include "graphics/Animation.h"
#include "graphics/SFXModule.h"
#include "graphics/SceneInstance.h"
#include "protocol/player.h"

namespace {

constexpr int kTitleText = 36;
constexpr int kBodyAlign = 34;
constexpr const char* kHelpLayout = "jiehun_wf.ui";
// Wedding prices by type button, shown only (the server decides).
constexpr int kWeddingPrice[3] = {500, 1000, 5000};
// Sprite OnGS2U_MarryState puts on the hero, with the wedding state 1 to 3 as its part; the
// procession body later takes over in WedingSystem::update.
constexpr int kDressSprite = 10;
// State flags that decide a player's name colour; OnGS2U_UpdateMarryInfo tests this one first, so
// it wins when both are set.
constexpr unsigned int kNameStyleRed = 0x4000;
constexpr unsigned int kNameStyleGrey = 0x8000;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The tip a result code picks (base + offset); a code no text answers shows nothing.
void codeTip(int base, long long offset) {
    // Callers widen a code to 64 bits before negating it, because negating the lowest 32-bit int
    // would overflow.
    if (const std::optional<int> text = codeTextId(base, offset)) tip(*text);
}

// Yes/No question under the common title. The data pointer is handed on to the callback, which
// must itself check that the answer was Yes.
void ask(const std::string& text, MSGFun fn, void* data = nullptr) {
    MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), text, MessageBoxUI::kYesNo, fn, data, nullptr,
                               kBodyAlign);
}

// Builds the windows when they are not built, so any message or button that goes through here can
// trigger Init.
WedingSystem* wedding() {
    return WedingSystem::Instance();
}

// Kinds sent from this file: 1 and 4 come straight from main window buttons, 3 follows a confirmed
// question, and 2 and 5 accept or refuse in the divorce window.
void sendRemoveMarry(int kind) {
    pk::U2GS_RemoveMarry m;
    m.removeType = kind;
    m.Send();
}

// Operation 1 proposes to the target, 2 accepts the target's proposal and 3 refuses it.
void sendMarryOperate(long long target, int operation) {
    pk::U2GS_MarryOperate m;
    m.targetId = target;
    m.operation = static_cast<int16_t>(operation);
    m.Send();
}

// A null widget gives -1, which matches no case in the callbacks that switch on the tag.
int tagOf(UI* widget) {
    return widget ? widget->getTag() : -1;
}

void OnBtnToCompulsoryDivorce(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) sendRemoveMarry(3);
}

void OnBtnToDenaturation(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_ChangeSex m;
    m.Send();
}

void HoldWeding(enMSG answer, void* type, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_StartWedding m;
    // The pointer holds the number itself, put there by OnBtnToChoseWedingType, and must not be
    // dereferenced.
    m.weddingType = static_cast<int>(reinterpret_cast<intptr_t>(type));
    m.Send();
    // Both windows close as soon as the request is sent, without waiting for the server's answer.
    wedding()->ShowWedingTypeChoseUI(false);
    wedding()->ShowWedingMainUI(false);
}

void OnBtnToInvite(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_InviteOperate m;
    m.targetId = 0;
    m.inviteType = 1;
    m.Send();
}

// Leaving early takes the same path as a finished ceremony: endWeding tells the server and clears
// the local state.
void OnBtnToQiutWedding(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) WedingSystem::Instance()->endWeding();
}

void OnBtnToHelp(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    pk::U2GS_HelpByRing m;
    m.helpType = 2;
    m.Send();
}

void openHelpWindow() {
    UIManager* manager = UIManager::Instance();
    // Closing only hides this window, so a second opening finds the root still held and shows it
    // again without loading it or binding its button twice.
    if (UI* held = manager->findUI(kHelpLayout)) {
        held->setVisible(true);
        return;
    }
    UI* root = manager->loadUI(kHelpLayout, true, 0);
    if (!root) return;
    panelroot::bindTouch(root, "CloseButton1", &OnBtnCloseWedingHelpUI);
}

// The wedding fireworks: a timed effect over the interface, centred in the window.
void playFireworks(int type) {
    // Type 3 has a sound of its own; every other type shares the first one. The sound plays even
    // when no effect can be shown.
    eng::AudioEngine::getInstance()->playEffect(type == 3 ? "Music/jiehun_yh_2.spd"
                                                          : "Music/jiehun_yh_1.spd");
    SFXModule* effects = SceneInstance::instance()->getSFXModule();
    // Checked before the effect is created, so nothing is left without an owner when there is no
    // module.
    if (!effects) return;
    auto* sfx = new AnimSFX();
    sfx->Initialize();
    Animation* anim = sfx->GetAnimation();
    anim->LoadASprite(0, ACTORTYPE_OTHER_SFX3, 0, 1, false, nullptr, -1);
    anim->setAnim(type, 0, -1, 0);
    sfx->SetSFXLocation(SFXLocation_UIFront);
    sfx->SetLifeStyle(LifeStyle_Timed);
    // The effect lives exactly as long as the animation of this type, so it ends with it.
    sfx->SetLifeTime(anim->getAnimTime(type));
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Point centre(win.width / 2.f, win.height / 2.f);
    sfx->SetPosition(centre.x, centre.y);
    sfx->SetOriginPosition(centre);
    // The effect is handed over to the module here and is not deleted in this function.
    effects->AddSFX(sfx);
}

}  // namespace

// ---- window callbacks ----

void OnBtnToDoWedingAbout(UI* widget, void*) {
    const int tag = tagOf(widget);
    WedingSystem* system = wedding();
    // Done before the switch, so the button shows as pressed even when its action stops early. A
    // tag of -1 releases them all.
    system->setBtnSelect(tag);
    switch (tag) {
        case 0: {
            const auto& members = gTeamLogicCfg->getMemberDatas();
            // A proposal needs a team of exactly two, the hero and the one he proposes to; any
            // other size only shows a tip.
            if (members.size() != 2) {
                tip(2723);
                return;
            }
            CHero* hero = currentHero();
            const long long self = hero ? hero->getActorID() : 0;
            // Picks the member who is not the hero: with members 7 and 9 and hero 7, only 9
            // receives the proposal.
            for (const auto& m : members)
                if (m.playerID != self) sendMarryOperate(m.playerID, 1);
            return;
        }
        case 1:
            system->ShowWedingTypeChoseUI(true);
            return;
        // Sent at once without a question, as is tag 6, whereas tags 3 and 4 ask first and send
        // only after a Yes.
        case 2:
            sendRemoveMarry(1);
            return;
        case 3:
            ask(CText::GetText(2846), &OnBtnToCompulsoryDivorce);
            return;
        case 4:
            ask(CText::GetText(2732), &OnBtnToDenaturation);
            return;
        case 5:
            openHelpWindow();
            return;
        case 6:
            sendRemoveMarry(4);
            return;
        default:
            return;
    }
}

// Hides the window but keeps its root, which openHelpWindow relies on to show it again.
void OnBtnCloseWedingHelpUI(UI*, void*) {
    if (UI* root = UIManager::Instance()->findUI(kHelpLayout)) root->setVisible(false);
}

// Tags count from 0 and wedding types from 1: tag 1 shows the price 1000 and passes type 2 to
// HoldWeding. A tag outside the price table shows 0.
void OnBtnToChoseWedingType(UI* widget, void*) {
    const int tag = tagOf(widget);
    const int price = tag >= 0 && tag < 3 ? kWeddingPrice[tag] : 0;
    ask(SafeFormat(CText::GetText(2708).c_str(), price), &HoldWeding,
        reinterpret_cast<void*>(static_cast<intptr_t>(tag + 1)));
}

// One callback for several close buttons; the tag chooses the window, and tag 2 belongs to the
// ring window, which is a different class.
void OnBtnToCloseWedingUI(UI* widget, void*) {
    switch (tagOf(widget)) {
        case 0:
            wedding()->ShowWedingMainUI(false);
            break;
        case 1:
            wedding()->ShowWedingTypeChoseUI(false);
            break;
        case 2:
            CRingSyestemUI::Instance()->ShowRingUI(false);
            break;
        case 3:
            wedding()->ShowWedingAgreeUI(false);
            break;
        default:
            break;
    }
}

void OnBtnArgeeMarryOrDivorce(UI* widget, void*) {
    WedingSystem* system = wedding();
    // Tag 0 answers a proposal and needs the proposer's id, which OnGS2U_MarryAgree stored. Tag 1
    // answers a divorce, where no id is sent.
    if (tagOf(widget) == 0) {
        sendMarryOperate(system->getplayerId(), 2);
        system->ShowWedingAgreeUI(false);
    } else if (tagOf(widget) == 1) {
        sendRemoveMarry(2);
        system->ShowDivorceUI(false);
    }
}

// Mirror of the accept callback with the same tags: a proposal is refused with operation 3, a
// divorce with kind 5.
void OnBtnDisAgreeMarryOrDivorce(UI* widget, void*) {
    WedingSystem* system = wedding();
    if (tagOf(widget) == 0) {
        sendMarryOperate(system->getplayerId(), 3);
        system->ShowWedingAgreeUI(false);
    } else if (tagOf(widget) == 1) {
        sendRemoveMarry(5);
        system->ShowDivorceUI(false);
    }
}

void OnBtnInviteFriend(UI*, void*) {
    ask(CText::GetText(2848), &OnBtnToInvite);
    // The icon goes away as soon as the question is opened, whatever the answer, and comes back
    // with the next showInviteUI(true).
    wedding()->HideInviteUI();
}

void OnBtnWeddingOver(UI*, void*) {
    ask(CText::GetText(2847), &OnBtnToQiutWedding);
}

// ---- messages ----

void pk::OnGS2U_MarryTips(pk::GS2U_MarryTips* msg) {
    if (!msg) return;
    // Any positive code shows the same text. The others count upwards from 2709: 0 gives 2709 and
    // -3 gives 2712.
    tip(msg->tipsCode > 0 ? 2726 : 2709 - msg->tipsCode);
}

void pk::OnGS2U_MarryAgree(pk::GS2U_MarryAgree* msg) {
    if (!msg) return;
    WedingSystem* system = wedding();
    // Kept for the two answer buttons. A newer proposal overwrites it, so the buttons answer the
    // latest one.
    system->setplayerId(msg->proposerId);
    system->SetWedingAgreeInfo(msg->proposerName);
    system->ShowWedingAgreeUI(true);
    Log::GetInstance()->info_out("marriage proposal from %lld", static_cast<long long>(msg->proposerId));
}

void pk::OnGS2U_UpdateMarryInfo(pk::GS2U_UpdateMarryInfo* msg) {
    if (!msg) return;
    CHero* hero = currentHero();
    if (!hero) return;
    // Must be read before the hero's companion id is overwritten. A spouse id of 0 means there is
    // none any more, so the former one is refreshed: with 55 stored and 0 received, player 55 is
    // handled below.
    const long long affectedId = msg->spouseId != 0 ? msg->spouseId : hero->getComponionId();
    hero->setComponionId(msg->spouseId);
    hero->setRingId(msg->ringId);
    Log::GetInstance()->info_out("marriage info: spouse %lld, ring %d", static_cast<long long>(msg->spouseId),
                                 msg->ringId);
    ActorManager* actors = ActorManager::current();
    // The name colour changes only if that player can be found as an actor; the ring icon and ring
    // window further down are updated either way.
    if (auto* player =
            actors && affectedId != 0 ? dynamic_cast<CPlayer*>(actors->FindActor(affectedId)) : nullptr) {
        const int style = player->isStateFlag(kNameStyleRed)    ? 2
                          : player->isStateFlag(kNameStyleGrey) ? 1
                                                                : 3;
        player->setNameColor(style);
    }
    CNewShortcutPage::Instance()->createNewRingIcon(msg->ringId);
    CRingSyestemUI::Instance()->SetRingInfo();
}

void pk::OnGS2U_LightRingEffect(pk::GS2U_LightRingEffect* msg) {
    if (!msg) return;
    ActorManager* actors = ActorManager::current();
    if (Actor* actor = actors ? actors->FindActor(msg->actorId) : nullptr) actor->setLoverEffect(msg->effect);
}

void pk::OnGS2U_HelpByRing(pk::GS2U_HelpByRing* msg) {
    if (!msg) return;
    ask(CText::GetText(2733), &OnBtnToHelp);
}

// Only opens the window; its buttons then send kind 2 or 5.
void pk::OnGS2U_RemoveMarry(pk::GS2U_RemoveMarry* msg) {
    if (!msg) return;
    wedding()->ShowDivorceUI(true);
}

void pk::OnGS2U_InviteOperate(pk::GS2U_InviteOperate* msg) {
    if (!msg) return;
    // The name is stored as received; answerInvite escapes it before it goes into the question
    // box.
    wedding()->onInvite(msg->inviterName);
}

void pk::OnGS2U_WeddingTips(pk::GS2U_WeddingTips* msg) {
    if (!msg) return;
    // Two codes stand apart from the run of texts: -9 needs a value put into its text and -11 has
    // a text elsewhere. The rest count from 2735, so -1 picks 2736.
    if (msg->tipsCode == -9) {
        MessageTips::instance()->showMessageTips(SafeFormat(CText::GetText(2885).c_str(), msg->value));
    } else if (msg->tipsCode == -11) {
        tip(2876);
    } else {
        codeTip(2735, -static_cast<long long>(msg->tipsCode));
    }
}

void pk::OnGS2U_CompanionPos(pk::GS2U_CompanionPos* msg) {
    if (!msg) return;
    // The hero is not moved here. On its next frame update compares the two indexes and lets him
    // go on if he was waiting for the spouse.
    wedding()->setIndex(msg->routeIndex);
}

void pk::OnGS2U_OnlineWedPos(pk::GS2U_OnlineWedPos* msg) {
    if (!msg) return;
    WedingSystem* system = wedding();
    // Has to come first, as it sets both indexes back to -1 and would wipe the values stored
    // below.
    system->resetWedingParm();
    // The first value is the hero's own index, the second the spouse's.
    CHero* hero = currentHero();
    // The message is ordered own then spouse, the slots by sex, so the values are swapped for a
    // hero of sex 1. With 3 and 2 received, slot 1 gets 3 and slot 0 gets 2; the hero is then
    // ahead and reSatrtWedding leaves him waiting.
    if (hero && hero->getSex() == 1) {
        system->ResetRouteIndex(msg->indexSex1, msg->indexSex0);
    } else {
        system->ResetRouteIndex(msg->indexSex0, msg->indexSex1);
    }
    system->reSatrtWedding();
}

void pk::OnGS2U_UpdateMySex(pk::GS2U_UpdateMySex* msg) {
    if (!msg) return;
    // Results of 0 and below are only tips, counted from 2752: -2 picks 2754.
    if (msg->result <= 0) {
        codeTip(2752, -static_cast<long long>(msg->result));
        return;
    }
    // The box has a single button, and its callback is the one for quitting the game.
    MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), CText::GetText(2752), MessageBoxUI::kYesOnly,
                               &OnQuitGameBtnUP, nullptr, nullptr, kBodyAlign);
}

void pk::OnGS2U_RemoveMarryTips(pk::GS2U_RemoveMarryTips* msg) {
    if (!msg) return;
    if (msg->result > 0) {
        tip(2746);
    } else if (msg->result == -5) {
        MessageBoxUI::UIMessageBox(CText::GetText(kTitleText), CText::GetText(2731), MessageBoxUI::kYesOnly,
                                   nullptr, nullptr, nullptr, kBodyAlign);
    } else {
        codeTip(2747, -static_cast<long long>(msg->result));
    }
}

void pk::OnGS2U_CompanionInfo(pk::GS2U_CompanionInfo* msg) {
    if (!msg) return;
    CRingSyestemUI::Instance()->SetCompanionInfo(msg);
}

void pk::OnGS2U_MarryMapTips(pk::GS2U_MarryMapTips* msg) {
    if (!msg) return;
    codeTip(2758, -static_cast<long long>(msg->code));
}

void pk::OnGS2U_FireWorksEffect(pk::GS2U_FireWorksEffect* msg) {
    if (!msg) return;
    playFireworks(msg->effect);
}

void pk::OnGS2U_WeddingCeremony(pk::GS2U_WeddingCeremony* msg) {
    if (!msg) return;
    WedingSystem* system = wedding();
    // The id must be stored before the start, because startweding looks up the actor by it. A role
    // other than 0 or 1 is ignored by both calls.
    system->setWeddingPlayerAnim(msg->role, msg->playerId);
    system->startweding(msg->role);
}

void pk::OnGS2U_HelpRingTips(pk::GS2U_HelpRingTips* msg) {
    if (!msg) return;
    switch (msg->code) {
        // Code 1 is the only one that starts the ring's cooldown. Codes -6 and -5 have texts
        // outside the run that begins at 2795, where -2 would pick 2797.
        case 1:
            CNewShortcutPage::Instance()->startRingCD();
            break;
        case -6:
            tip(3321);
            break;
        case -5:
            tip(3099);
            break;
        default:
            codeTip(2795, -static_cast<long long>(msg->code));
            break;
    }
}

void pk::OnGS2U_RingValue(pk::GS2U_RingValue* msg) {
    if (!msg) return;
    // The value is refreshed whatever the result; a result of 0 then shows no tip at all.
    CRingSyestemUI::Instance()->SetBlessValue(msg->blessValue);
    if (msg->result > 0)
        tip(2755);
    else if (msg->result < 0)
        codeTip(2755, -static_cast<long long>(msg->result));
}

void pk::OnGS2U_MarryState(pk::GS2U_MarryState* msg) {
    if (!msg) return;
    CHero* hero = currentHero();
    if (!hero) return;
    WedingSystem* system = wedding();
    // States 1 to 3 dress the hero and start the procession; any other state ends it here.
    if (msg->state >= 1 && msg->state <= 3) {
        const int female = hero->getSex() != 0 ? 1 : 0;
        hero->addAnimationSprite(kDressSprite, ACTORTYPE_PLAYER, female, msg->state, false, -1);
        hero->addAnimationSprite(-1, ACTORTYPE_WEAPON, female, 1, false, -1);
        // Called after the sprites are set. It raises the wedding flag and asks for the procession
        // body, so update takes over from here.
        system->AfterDress();
        return;
    }
    // Clears the local state without calling endWeding, so no wedding-over message goes back for a
    // state the server itself has just sent.
    system->resetWedingParm();
    system->showInviteUI(false);
    if (NavigationModule* nav = NavigationModule::current()) nav->CancelNavigation();
    // Cancelling the navigation is followed by dropping the routed map path, so both parts of the
    // walk are ended.
    CRouting::instance()->ClearMapPath();
}
