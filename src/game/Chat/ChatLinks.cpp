// Taps on the links of chat lines and the player-name menu.
#include <limits>
#include <string>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ItemCfg.h"
#include "common/MapSettingCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/PlayerLook.h"
#include "game/Chat/Chat.h"
#include "game/Friend/Friend.h"
#include "game/Map/Map.h"
#include "game/Map/Routing.h"
#include "game/Team/TeamLogicCfg.h"
#include "gameui/CrossServerSystem/CrossServerSystem.h"
#include "gameui/EquipmentTipsShowZOR.h"
#include "gameui/FlowersUI.h"
#include "gameui/Guild/Guild.h"
#include "gameui/Guild/GuildUI.h"
#include "gameui/ItemTipsUI.h"
#include "gameui/Mail/MailWriteUI.h"
#include "gameui/PlayerTrade/PlayerTrade.h"
#include "protocol/guild.h"
#include "protocol/player.h"

namespace {

constexpr const char* kNameMenu = "ChatPlayMenu.ui";
// The channel buttons of the middle and the full panel.
constexpr const char* kMiddlePanel = "Chat_MainUI.ui";
constexpr const char* kFullPanel = "ChatUI.ui";

// Shows a text by its id. It returns nothing, which lets the handlers write "return tip(...)" to
// report and leave in one statement.
void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// The hero, or null when no actor manager is current or its hero is of another class. Callers test
// it before use.
CHero* hero() {
    ActorManager* actors = ActorManager::current();
    return actors ? dynamic_cast<CHero*>(actors->GetHero()) : nullptr;
}

// Zero stands for no hero. It is also what an unloaded menu gives as player id, so a comparison of
// the two has to rule out zero first, as onInviteTeam does.
long long heroId() {
    const CHero* h = hero();
    return h ? h->getActorID() : 0;
}

// Cross-server maps keep the chat's player actions shut (CCrossServerSystem::isInCross).
bool inCrossServer() {
    return CCrossServerSystem::Instace()->isInCross();
}

// Looks without loading. getNameMenu is the one that creates the menu.
UI* nameMenuIfLoaded() {
    return UIManager::Instance()->findUI(kNameMenu);
}

// Hides the menu but keeps it, with its handlers and stored ids, for the next opening.
void hideNameMenu() {
    if (UI* menu = nameMenuIfLoaded()) menu->setVisible(false);
}

// The item tooltip of an item link whose rectangle starts at `at`.
void showItemLink(const TextLineEx::TextNode& link, const eng::Point& at) {
    // Item ids are 32-bit: a larger number in a received line names no item.
    if (link.mLinkId <= 0 || link.mLinkId > std::numeric_limits<int>::max()) return;
    const eng::Rect rect(at.x, at.y, link.mWidth, link.mHeight);
    // Nothing is lost in the conversion after the test above: 2147483647 still passes, 2147483648
    // has already returned.
    const int itemId = static_cast<int>(link.mLinkId);
    const ItemData* row = ItemCfg::instance()->findItemDataByID(itemId);
    // Equipment of the hero, a companion or a mount shows the equipment tooltip with the worn
    // piece of its slot beside it; every other row the item tooltip.
    if (!ShowEquipmentRowWithWorn(row, nullptr)) ItemTipsUI::instance()->setSelectedCell(itemId, rect, 0);
}

eng::Point linkPlace(const TextLineEx::TextNode& link) {
    return link.mWidget ? link.mWidget->getRealPos() : eng::Point();
}

// The one teleport offer waiting for its answer (the latest). A box that is never answered
// (the state ends first) leaves nothing to free.
struct TransOffer {
    // Zero means that no offer is waiting; onMsgBoxChatTrans tests for it.
    int mapId = 0;
    int x = 0;
    int y = 0;
};
// Lives as long as the program, so the address given to the message box stays valid however late
// the answer comes. A newer offer overwrites the older one.
TransOffer g_transOffer;

// Kind 0 invites the player into the hero's guild, kind 1 applies to the player's guild. guildId
// is the guild to be joined in both cases.
void sendGuildInviteOrApply(int kind, long long playerId, long long guildId) {
    pk::U2GS_GuildInviteAndApply ask;
    ask.kind = static_cast<signed char>(kind);
    ask.playerId = playerId;
    ask.guildId = guildId;
    ask.Send();
}

}  // namespace

// Returns the name menu, loading and wiring it when needed. A freshly loaded menu stays hidden
// until openNameMenu has filled it.
UI* CChat::getNameMenu() {
    UI* menu = nameMenuIfLoaded();
    const bool fresh = !menu;
    if (fresh) menu = UIManager::Instance()->loadUI(kNameMenu, true, 0);
    // Set on each call, so the member follows a menu that was unloaded and loaded again.
    m_pNameMenu = menu;
    if (!menu) return nullptr;
    if (fresh) menu->setVisible(false);
    // A root is wired once; a new root (even at the address of a gone one) is wired again.
    UI* close = menu->findUI("CloseButton1");
    // The close button's handler serves as the mark of a wired menu. Without that button the
    // handlers are simply bound again on each call.
    const EventFunData* wired = close ? close->getUIEvent(TEventType_TouchEnded) : nullptr;
    if (wired && wired->fun == &onPlayerNameMenuClose) return menu;
    menu->setMonopolizeTouch(true);
    struct Button {
        const char* name;
        UIEventFun handler;
    };
    static const Button kButtons[] = {
        {"CloseButton1", &onPlayerNameMenuClose},
        {"Check1b1", &onLookOver},
        {"Check1b2", &onPrivateChat},
        {"Check1b3", &onAddFriend},
        {"Check1b4", &onInviteTeam},
        {"Check1b5", &onInviteBusiness},
        {"Check1b6", &onSendMail},
        {"Button11", &onCheckConSale},
        {"Button12", &onGiveFlowers},
        {"Button111", &onInviteAndApply},
        {"Button112", &onAddBlack},
    };
    for (const Button& b : kButtons) panelroot::bindTouch(menu, b.name, b.handler);
    return menu;
}

// The label shows the name with rich text escaped, while friends, mail and trade need the plain
// one. If the label matches the escaped form of the stored name, the stored name is returned.
std::string CChat::getPlayerNameByNameMenu() const {
    UI* menu = nameMenuIfLoaded();
    UI* label = panelroot::child(menu, "PlayerName");
    if (!label) return std::string();
    // A label not written by setPlayerNameByNameMenu (a menu loaded afresh) holds its own text.
    if (label->getText() == StringUtil::escapeRichText(m_strNameMenuPlayer)) return m_strNameMenuPlayer;
    return label->getText();
}

// Zero when the menu is not loaded.
long long CChat::getPlayerIdByNameMenu() const {
    UI* menu = nameMenuIfLoaded();
    return menu ? menu->getParam64() : 0;
}

void CChat::setPlayerNameByNameMenu(std::string name) {
    UI* menu = getNameMenu();
    panelroot::setText(menu, "PlayerName", StringUtil::escapeRichText(name));
    // Moved last, because the label above still needs the name. The plain form is kept here and
    // the escaped one only in the label.
    m_strNameMenuPlayer = std::move(name);
}

// Fills the menu for one player and shows it. The button handlers get no player of their own; they
// read the ids and the name back from the menu, so these are set before it becomes visible.
void CChat::openNameMenu(long long playerId, long long guildId, const std::string& name) {
    UI* menu = getNameMenu();
    if (!menu) return;
    menu->setParam64(playerId);
    menu->setGuideID64(guildId);
    setPlayerNameByNameMenu(name);
    const CHero* h = hero();
    // The label follows the hero's own guild: text 2180 with one, 2179 without. onInviteAndApply
    // makes the same distinction when the button is tapped.
    if (UI* guild = menu->findUI("Button111"))
        guild->setText(CText::GetText(h && h->getGuildID() > 0 ? 2180 : 2179));
    for (const char* shown : {"FrameList1", "PanelType21", "Button111", "Check1b2"})
        panelroot::setShown(menu, shown, true);
    for (const char* hidden : {"FrameList2", "PanelType22"}) panelroot::setShown(menu, hidden, false);
    menu->setVisible(true);
    menu->Top();
}

// Puts the receiver into the input through setChatToPlayer, which does not touch the channel
// buttons, so both panels are relabelled here.
void CChat::startPrivateChatFromLink(const std::string& name) {
    setChatToPlayer(name);
    const std::string label = CText::GetText(99);
    if (UI* middle = UIManager::Instance()->findUI(kMiddlePanel))
        if (UI* b = middle->findUI("Chat_MainUI_Channel_Button1")) b->setText(label);
    if (UI* full = UIManager::Instance()->findUI(kFullPanel))
        if (UI* b = full->findUI("ChatUI_Button1")) b->setText(label);
    m_eEditChannel = ChatChannel_Private;
}

namespace {

// The links both tap handlers treat alike: items, positions and voices; false for the others.
bool runCommonLink(const TextLineEx::TextNode& link) {
    switch (link.mKind) {
        case TextNodeKind_Item:
            showItemLink(link, linkPlace(link));
            return true;
        case TextNodeKind_Position:
            ChatTransToPos(link.mMapId, link.mMapX, link.mMapY);
            return true;
        case TextNodeKind_Voice:
            playChatAudio(std::to_string(link.mLinkId));
            return true;
        default:
            return false;
    }
}

}  // namespace

// Handles links with the full menu: a name opens it for that player. A NameId link only stores its
// guild id in the menu and does not show it.
void onChatNodeUp(TextLineEx::TextNode* link, void*) {
    if (!link || runCommonLink(*link)) return;
    CChat* chat = CChat::instance();
    if (link->mKind == TextNodeKind_Name) {
        chat->openNameMenu(link->mLinkId, link->mLinkId2, link->mText);
    } else if (link->mKind == TextNodeKind_NameId) {
        if (UI* menu = chat->getNameMenu()) menu->setGuideID64(link->mLinkId2);
    }
}

// A name tapped here starts a private message at once, without the menu. The cross-server test
// comes first, so there item, position and voice links do nothing either.
void onMiddleChatNameUp(TextLineEx::TextNode* link, void*) {
    if (!link || inCrossServer() || runCommonLink(*link)) return;
    if (link->mKind == TextNodeKind_Name) CChat::instance()->startPrivateChatFromLink(link->mText);
}

// Offers a flight to a position link. The first condition that fails shows its own tip and ends
// the call; the offer is stored only after all of them have passed.
void ChatTransToPos(int mapId, int x, int y) {
    const CHero* h = hero();
    const MapSettingData* row = MapSettingCfg::instance()->getMapSettingCfgData(mapId);
    if (!h || !row) return;
    if (row->type == 2 || row->type == 6) return tip(823);
    // A faction of -1 leaves the map open to everyone.
    if (row->MapFaction != -1 && row->MapFaction != h->getFaction()) return tip(535);
    // Both limits are inclusive: for a map from 30 to 50, levels 30 and 50 pass, 51 gets tip 582
    // and 29 gets tip 581.
    if (row->PlayerEnter_MaxLevel < h->getLevel()) return tip(582);
    if (h->getLevel() < row->PlayerEnter_MinLevel) return tip(581);
    ActorManager* actors = ActorManager::current();
    const Map* map = actors ? actors->getMap() : nullptr;
    const MapSettingData* here = map ? map->getMapSettingData() : nullptr;
    // This one is about the map the hero stands on, not the target. Without a current map row it
    // is passed over.
    if (here && here->type == 2) return tip(559);
    // Stored before the box opens, so the answer finds it. The map, faction and level tests are
    // not repeated when the answer comes.
    g_transOffer = TransOffer{mapId, x, y};
    const std::string body =
        SafeFormat("%s<O=4>\n[%s,%d,%d]</O>?", CText::GetText(800).c_str(), row->name.c_str(), x, y);
    MessageBoxUI::UIMessageBox(CText::GetText(36), body, MessageBoxUI::kYesNo, &onMsgBoxChatTrans, nullptr,
                               &g_transOffer, 34);
}

void onMsgBoxChatTrans(enMSG answer, void*, void*) {
    // The offer is answered once, whatever the answer.
    const TransOffer offer = g_transOffer;
    // Cleared before the flight: a second answer finds map 0 and does nothing.
    g_transOffer = TransOffer{};
    if (answer == enMSG_Yes && offer.mapId != 0)
        CRouting::instance()->flyTo(offer.mapId, offer.x, offer.y, true);
}

// ---- the name menu's buttons ----

void onPlayerNameMenuClose(UI*, void*) {
    hideNameMenu();
}

void onLookOver(UI*, void*) {
    askPlayerLook(CChat::instance()->getPlayerIdByNameMenu());
    hideNameMenu();
}

// On a cross-server map nothing happens and the menu stays open.
void onPrivateChat(UI*, void*) {
    if (inCrossServer()) return;
    CChat* chat = CChat::instance();
    const std::string name = chat->getPlayerNameByNameMenu();
    hideNameMenu();
    chat->startPrivateChatFromLink(name);
}

void onAddFriend(UI*, void*) {
    CChat* chat = CChat::instance();
    CFriend::Instance()->AddFriend(chat->getPlayerIdByNameMenu(), chat->getPlayerNameByNameMenu(),
                                   EFriend_Friend);
    hideNameMenu();
}

void onInviteTeam(UI*, void*) {
    const long long id = CChat::instance()->getPlayerIdByNameMenu();
    // Both ids are zero without a hero and a player, and that must not count as inviting oneself.
    if (id != 0 && id == heroId()) {
        tip(854);
    } else if (id == 0) {
        MessageTips::instance()->showMessageTips("not player");
    } else {
        gTeamLogicCfg->inviteCreateJoinTeam(id);
    }
    hideNameMenu();
}

void onInviteBusiness(UI*, void*) {
    CChat* chat = CChat::instance();
    CPlayerTrade::InviteTrade(chat->getPlayerIdByNameMenu(), chat->getPlayerNameByNameMenu());
    hideNameMenu();
}

void onSendMail(UI*, void*) {
    CChat* chat = CChat::instance();
    const long long id = chat->getPlayerIdByNameMenu();
    const std::string name = chat->getPlayerNameByNameMenu();
    CMailWriteUI::object().Load();
    CMailWriteUI::object().initWithIDAndName(id, name);
    hideNameMenu();
}

// Asks the server about a master and apprentice relation with the player. The hero's level picks
// the kind: 29 sends 1, 30 sends 2. The menu stays open.
void onCheckConSale(UI*, void*) {
    const long long id = CChat::instance()->getPlayerIdByNameMenu();
    const CHero* h = hero();
    if (!h) return;
    if (id == h->getActorID()) return tip(2341);
    pk::U2GS_JustMasterApprentice ask;
    ask.targetId = id;
    ask.relation = h->getLevel() < 30 ? 1 : 2;
    ask.Send();
}

void onGiveFlowers(UI*, void*) {
    CChat* chat = CChat::instance();
    CFlowersUI::instance()->Open(chat->getPlayerIdByNameMenu(), chat->getPlayerNameByNameMenu());
    hideNameMenu();
}

// One button with two meanings: a hero with a guild invites the player, a hero without one applies
// to the player's guild. Once menu and hero are found, every outcome ends by hiding the menu.
void onInviteAndApply(UI*, void*) {
    UI* menu = nameMenuIfLoaded();
    const CHero* h = hero();
    if (!menu || !h) return;
    const long long guild = menu->getGuideID64();
    const long long player = menu->getParam64();
    CGuildUI* window = CGuildUI::instance();
    // The guild window receives both ids even when the tap ends in a tip.
    window->setGuid(guild);
    window->SetInvitePlayer(player);
    const bool self = player == h->getActorID();
    if (h->getGuildID() > 0) {
        // Only the leader invites; before the guild's details arrive the server decides.
        const Guild& model = Guild::object();
        // The guild model counts only if it describes the hero's present guild. Otherwise its
        // leader is not compared and the request is sent.
        const bool known = model.getGuildID() == h->getGuildID();
        if (self)
            tip(2187);
        else if (known && Guild::object().getGuildBaseInfo().leaderId != h->getActorID())
            tip(2197);
        else
            sendGuildInviteOrApply(0, player, h->getGuildID());
    } else if (self) {
        tip(2198);
    } else if (guild > 0) {
        sendGuildInviteOrApply(1, player, guild);
    } else {
        // Neither side has a guild, so there is nothing to invite to or apply for.
        tip(2199);
    }
    menu->setVisible(false);
}
