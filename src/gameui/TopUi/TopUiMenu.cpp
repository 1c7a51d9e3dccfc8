// The ranking window's player menu: a row or a top-three place chosen twice opens it on that
// player; its entries inspect, chat, trade, team, mail and give flowers.
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "game/Actor/Hero.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/FlowersUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "gameui/TopUi/TopUi.h"

namespace {

// Common form of a ranked player, whichever list the record came from. It is filled by brace lists
// in targetOf and menuChat, so the field order must stay as it is.
struct Target {
    int64_t id = 0;
    std::string name;
    int sex = 0, camp = 0, level = 0;
};

// Records with an ownerSex field describe something a player owns, so the owner's sex, camp and
// level are taken: for ZORValueList, `level` would be the companion's. The branch is chosen at
// compile time because neither kind has all the fields of the other.
template <class Rec>
Target targetOf(const Rec& e) {
    if constexpr (requires { e.ownerSex; })
        return {e.playerId, e.name, e.ownerSex, e.ownerCamp, e.ownerLevel};
    else
        return {e.playerId, e.name, e.sex, e.camp, e.level};
}

// `out` is written only when the result is true; a negative index or one past the end gives false.
template <class Rec>
bool pick(const std::vector<Rec>& list, int index, Target* out) {
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    *out = targetOf(list[static_cast<size_t>(index)]);
    return true;
}

// The record at `index` of the tab's list (`three`: of its top three).
bool targetAt(const CTopUi& w, int tab, int index, bool three, Target* out) {
    // The friends tab has no case here, so it yields no target and the menu cannot open from it.
    switch (tab) {
        case CTopUi::type_Level:
            return pick(three ? w.levelTopThree : w.levelList, index, out);
        case CTopUi::type_Fight:
            return pick(three ? w.fightingTopThree : w.fightingList, index, out);
        case CTopUi::type_Money:
            return pick(three ? w.moneyTopThree : w.moneyList, index, out);
        case CTopUi::type_ZXT:
            return pick(three ? w.zxtTopThree : w.zxtList, index, out);
        case CTopUi::type_ZOR:
            return pick(three ? w.zorTopThree : w.zorList, index, out);
        case CTopUi::type_Mount:
            return pick(three ? w.mountTopThree : w.mountList, index, out);
        case CTopUi::type_MeiLi:
            return pick(three ? w.loveTopThree : w.loveList, index, out);
        default:
            return false;
    }
}

// False as well while there is no hero.
bool isHero(int64_t id) {
    CHero* hero = currentHero();
    return hero && hero->getActorID() == id;
}

constexpr auto tip = &showTextTip;

}  // namespace

// Opening takes SelectedActivity as the row index in the current tab's list. Closing is left to
// showPlayerMenu, so the target is cleared in one place.
void CTopUi::showRankMenu(bool open) {
    if (!open) {
        showPlayerMenu(false, 0);
        return;
    }
    openMenuOn(SelectedActivity, false);
}

// placeIndex counts from 0 and matters only when opening. After closing, id 0 and an empty name
// stand for "no target", which most menu entries test first.
void CTopUi::showPlayerMenu(bool open, int placeIndex) {
    if (!open) {
        selPlayerId = 0;
        selPlayerName.clear();
        selPlayerSex = 0;
        selPlayerCamp = 0;
        selPlayerLevel = 0;
        if (rankMenuUI) rankMenuUI->setVisible(false);
        return;
    }
    openMenuOn(placeIndex, true);
}

// If no record is found, the earlier target and the menu's visibility stay as they were.
void CTopUi::openMenuOn(int index, bool three) {
    Target t;
    if (!targetAt(*this, CurPanel, index, three, &t)) return;
    selPlayerId = t.id;
    selPlayerName = t.name;
    selPlayerSex = t.sex;
    // Camp and level are cut to 8 bits, so only values from -128 to 127 pass unchanged.
    selPlayerCamp = static_cast<int8_t>(t.camp);
    selPlayerLevel = static_cast<int8_t>(t.level);
    if (rankMenuUI) rankMenuUI->setVisible(true);
}

// Answers whether the place was already marked and, if not, moves the mark to it. For tag 2 the
// first call shows TargetLock2, hides 1 and 3 and returns false; the second returns true.
bool CTopUi::isSelectOrNot(int tag) {
    if (tag < 0 || tag > 3) return false;
    UI* mark = panelroot::child(rootUI, "TargetLock" + std::to_string(tag));
    if (mark && mark->isVisible()) return true;
    // Tag 0 equals no n, so it hides all three marks.
    for (int n = 1; n <= 3; ++n) panelroot::setShown(rootUI, "TargetLock" + std::to_string(n), n == tag);
    return false;
}

void CTopUi::showselectTopThreeOff() {
    for (int n = 1; n <= 3; ++n) panelroot::setShown(rootUI, "TargetLock" + std::to_string(n), false);
}

// The first press marks the place and closes the menu, the second opens it. Tags run from 1 and
// places from 0, so tag 2 opens on index 1 of the top three.
void CTopUi::pressTopThree(int tag) {
    if (tag == -1) return;
    if (isSelectOrNot(tag)) {
        showPlayerMenu(true, tag - 1);
        return;
    }
    showPlayerMenu(false, tag - 1);
    updateUI(CurPanel, false);
}

void CTopUi::menuCheck() {
    if (selPlayerId == 0 || selPlayerName.empty()) return;
    // The request must come before the menu closes, because closing resets selPlayerId to 0.
    askPlayerLook(selPlayerId);
    showRankMenu(false);
}

void CTopUi::menuChat() {
    if (selPlayerId == 0 || selPlayerName.empty()) return;
    // A full copy is taken first: showRankMenu(false) wipes the selPlayer fields that the chat
    // calls need.
    const Target t{selPlayerId, selPlayerName, selPlayerSex, selPlayerCamp, selPlayerLevel};
    showRankMenu(false);
    CChat::instance()->AddChatPlayerInfo(t.name, t.id, static_cast<signed char>(t.sex),
                                         static_cast<signed char>(t.camp), static_cast<signed char>(t.level));
    CChat::instance()->setChatToPlayer(t.name);
    show(false);
}

void CTopUi::menuTrade() {
    if (selPlayerId == 0 || selPlayerName.empty()) return;
    // Copied before the menu closes and clears both fields.
    const int64_t id = selPlayerId;
    const std::string name = selPlayerName;
    showRankMenu(false);
    CPlayerTrade::InviteTrade(id, name);
}

void CTopUi::menuTeam() {
    if (selPlayerId == 0 || selPlayerName.empty()) return;
    const int64_t id = selPlayerId;
    showRankMenu(false);
    // Tested after closing, so the menu also goes away when the target is the player's own hero.
    if (isHero(id)) {
        tip(854);
        return;
    }
    CTeam_logicCfg::Instance()->inviteCreateJoinTeam(id);
}

void CTopUi::menuMail() {
    if (selPlayerId == 0 || selPlayerName.empty()) return;
    // These copies keep the addressee after the menu has cleared its target.
    const int64_t id = selPlayerId;
    const std::string name = selPlayerName;
    showRankMenu(false);
    CMailWriteUI::object().Load();
    CMailWriteUI::object().initWithIDAndName(id, name);
}

void CTopUi::menuFlowers() {
    // Unlike in menuTeam, this test comes before closing, so the menu stays open behind the tip.
    if (isHero(selPlayerId)) {
        tip(1281);
        return;
    }
    const int64_t id = selPlayerId;
    const std::string name = selPlayerName;
    CFlowersUI::instance()->Open(id, name);
    showRankMenu(false);
}

// A missing widget becomes -1, which pressTopThree ignores.
void BtnOnEnterTopThree(UI* place, void*) {
    CTopUi::instance()->pressTopThree(place ? place->getTag() : -1);
}
void onRankMenuCheckPlayer(UI*, void*) {
    CTopUi::instance()->menuCheck();
}
void onRankMenuChatToPlayer(UI*, void*) {
    CTopUi::instance()->menuChat();
}
void onRankMenuTradeToPlayer(UI*, void*) {
    CTopUi::instance()->menuTrade();
}
void onRankMenuTeamToPlayer(UI*, void*) {
    CTopUi::instance()->menuTeam();
}
void onRankMenuMailToPlayer(UI*, void*) {
    CTopUi::instance()->menuMail();
}
void onRankMenuGiveFlowers(UI*, void*) {
    CTopUi::instance()->menuFlowers();
}
