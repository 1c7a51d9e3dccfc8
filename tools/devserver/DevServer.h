#pragma once
// The development servers in one process: the HTTP update server, the login server and a game
// server on 127.0.0.1, served by one poll loop. The login and game servers share the accounts
// (SQLite), the scrambling key and the identities handed out with the game server's address.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Chat.h"
#include "Combat.h"
#include "DevLog.h"
#include "Dungeon.h"
#include "Events.h"
#include "Growth.h"
#include "GuildBook.h"
#include "HangUp.h"
#include "Http.h"
#include "Items.h"
#include "Kin.h"
#include "MailBook.h"
#include "PetBook.h"
#include "Quests.h"
#include "Replies.h"
#include "Shop.h"
#include "Skills.h"
#include "SocialBook.h"
#include "Store.h"
#include "TeamBook.h"
#include "Upgrade.h"
#include "Weekly.h"
#include "Welfare.h"
#include "World.h"
#include "protocol_server/ServerDispatch.h"
#include "protocol_server/ServerFrame.h"
#include "protocol_server/player.h"

namespace pk::srv {
struct Chat2Server;
}

namespace devserver {

struct Options {
    std::string content;    // holds update/ (the files the update server serves)
    std::string data;       // devworld.sqlite lives here
    std::string replies;    // the scripted replies
    std::string config;     // devserver.json: world, servers, the development token
    std::string maps;       // the map sources whose NPCs, monsters and objects are shown; empty: none
    std::string quests;     // the quest source (content/data/quests/task.json); empty: no quests
    std::string tables;     // the content's table sources (item.json, compound.json); empty: none
    std::string portsFile;  // {"http":N,"login":N,"game":N}, empty for none
    std::string devToken;   // overrides the config's token when not empty
    int httpPort = -1;      // -1: from the ports file, else a free port
    int loginPort = -1;
    int gamePort = -1;
    int maxRequest = 65536;  // larger client frames are dropped
    bool check = false;      // only read the config and the replies, report mistakes, exit
    int respawnMs = 5000;    // a killed monster stands up again after this long
    // How fast the server takes a walk to go when it places a walker for a blow: at least the
    // hero's own pace (147 pixels a second on foot), so that a slow clock on either side never
    // leaves the hero behind where the client has it.
    int walkPixelsPerSecond = 200;
    int petCoolDownMs = PetBook::kCoolDownMs;  // between two changes of the fighting companion
    int petHuntSeconds = 10;                   // one exploration of a treasure hunt
    EventSettings events;                      // the quiz, ladder and battlefield clocks, the boss
    DungeonSettings dungeons;                  // the dungeons, the tower and the escort
};

// Fills options from the command line; false with a message for a bad one.
bool parseOptions(int argc, char** argv, Options& o, std::string& error);

struct GameServerEntry {
    std::string serverNo = "1";
    std::string serverId = "1";
    std::string name = "Tolvane";
    int state = 0;
};

// A character an account finds made when it first logs in without one, so that scripted runs
// of several clients know each other's names.
struct PresetCharacter {
    std::string account;
    std::string name;
    int camp = 0;
    int sex = 0;
    int level = 0;           // 0: the world's start level
    int money = -1;          // -1: the world's start money
    int gold = -1;           // -1: the world's start gold
    int recharged = 0;       // gold bought before the first login; the VIP level follows it
    int activePoints = 0;    // the daily activity points it holds when it first enters the world
    std::vector<int> items;  // pieces it finds in its bag besides its class's kit
    std::vector<int> pets;   // companions it owns instead of the world's (the first fights)
    // Whether the game's daily sign-in is offered: the calendar pops up after each login, so
    // only the characters whose runs sign in get it.
    bool signIn = false;
    // Whether the wheel is the lucky wheel of eighteen lamps whose prizes go into the wheel bag
    // (the others turn the companion wheel of ten cells).
    bool luckyWheel = false;
    // Seconds after midnight (UTC) of the clock sent on entering (player variable 22), so that
    // the day's timed events are on; -1: no clock is sent (the client's clock stands at 0).
    int clock = -1;
    // A system notice sent on entering as a marquee line (a system message of type 4), as a
    // server tells a player who comes in of the day's running event ("": none).
    std::string notice;
    // The guild it founds as chairman when it is made ("": none; the guild of that name when
    // one exists: it joins it).
    std::string guild;
    // Made when the server starts rather than at its account's first login, so that a lone
    // player finds it (in the mentor finder, say) without its account ever playing.
    bool atStart = false;
    // Where it arrives, in world pixels (the middle of its "cell"); -1: the world's start, so
    // that the two clients of a run do not arrive on one cell with their names over each other.
    int x = -1;
    int y = -1;
};

// A guild the server keeps without a chairman on line, so that a lone player finds another
// guild in the list (to ally with, say): the server answers for its absent chairman.
struct PresetGuild {
    std::string name;
    int level = 1;
    // A guild whose chairman, on entering, finds this guild's alliance proposal waiting ("":
    // none), as if its absent chairman had sent it.
    std::string proposesTo;
    // The absent chairman's name and the absent members the lists show ("" and 0: none).
    std::string leader;
    int members = 0;
};

struct WorldConfig {
    std::string devToken;
    std::vector<GameServerEntry> servers;
    int mapDataId = 1;
    int64_t mapId = 1;
    int startX = 0;  // world pixels
    int startY = 0;
    int mapCells = 64;
    int cellPixels = 32;
    int level = 1;
    int maxCharacters = 6;
    StartSkills startSkills;
    std::map<int, std::vector<int>> startItems;  // class -> one item id per piece a new character gets
    std::map<int, std::vector<int>> startWorn;   // class -> pieces a new character wears
    std::vector<int> masterTitles;               // the titles every character holds
    std::vector<int> startPets;                  // companions a new character owns; the first fights
    int startMoney = 1000;                       // a new character's money
    int startGold = 0;                           // a new character's gold
    std::vector<PayEntry> payList;               // what the payment stand-in sells
    std::vector<int> vipSteps;                   // gold recharged for VIP level 1, 2, ...
    int mailListLevel = 0;  // a character below it that lists its mail is raised to it; 0: none
    ChatConfig chat;
    std::vector<PresetCharacter> presets;
    std::vector<PresetGuild> presetGuilds;
};

// Reads devserver.json; false with "<file>:<line>: ..." lines in errors.
bool loadWorldConfig(const std::string& path, WorldConfig& out, std::vector<std::string>& errors);
// Reads the config and the replies file; every mistake goes into errors.
bool checkFiles(const Options& o, std::vector<std::string>& errors);

class DevServer {
public:
    // The combat ids of the monsters' blows back start here, and their skill is the bite of the
    // skill table.
    static constexpr int kMonsterCombatBase = 1000000;
    static constexpr int kMonsterSkill = 9001;

    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Loads the files, opens the store and starts listening; false with a log line.
    bool start();
    // Serves until stop() (any thread, or a signal handler).
    void run();
    void stop();
    const Ports& ports() const { return m_ports; }
    const WorldConfig& world() const { return m_world; }

private:
    enum class Kind { http, login, game };
    struct Client {
        int fd = -1;
        Kind kind = Kind::http;
        int serial = 0;
        std::string in;
        std::string out;
        bool closing = false;  // close once `out` has gone
        pk::srv::FrameReader reader;
        pk::srv::FrameWriter writer;
        int64_t userId = 0;    // logged in (login server: by its channel login; game: by its identity)
        int64_t playerId = 0;  // in the world with this character
        std::string name;
        int level = 0;
        int camp = 0;
        int sex = 0;
        int mapDataId = 0;
        int x = 0;  // the last position the client reported
        int y = 0;
        std::vector<std::pair<int, int>> path;            // the points of its last walk
        std::chrono::steady_clock::time_point walkStart;  // when that walk was reported
        int life = 0;  // the character's life in the scripted fight; 0 while dead
        int lifeMax = 0;
        explicit Client(int maxFrame) : reader(maxFrame) {}
    };

    bool listenOn(int wanted, int fallback, int& fd, int& port);
    void accept(int listenFd, Kind kind);
    void readFrom(Client& c);
    void writeTo(Client& c);
    void close(int fd);
    void handleHttp(Client& c);
    void handleFrames(Client& c);
    void handleMessage(Client& c, int id, std::string_view body);

    void setUpLogin();
    void setUpGame();
    // The map window's and the gameplay menu's asks (MenuRule.cpp): map lines, unsticking, the
    // prison-boss progress, the level gift, the month and enjoy cards.
    void setUpMenuAsks();
    bool loadLevelGifts(const std::string& path, std::vector<std::string>& errors);
    void channelLogin(int id, const std::string& account, const std::string& token);
    void sendPlayerList(Client& c);
    // A new character of the account at the world's start.
    Character newCharacter(int64_t userId, const std::string& name, int camp, int sex) const;
    // The skill rules (Skills.cpp): study requests, and the character's skills on entering.
    void setUpSkills();
    void sendSkills(Client& c);
    // The automatic-play rules (HangUp.cpp): the settings and state messages, and the kept
    // settings on entering.
    void setUpHangUp();
    void sendHangUp(Client& c);
    // The loot of a monster the client killed in automatic play, picked up by its settings.
    void hangUpLoot(Client& c);
    void enterWorld(Client& c, const Character& ch);
    // Sends the map change to c's map and position, then what is in view there; the players
    // there see c arrive.
    void arriveOnMap(Client& c);
    // Uses a transport next to the hero: away from the others, on to its destination.
    void useTransport(Client& c, int64_t objectId);
    // Keeps a reported position; false when it is not kept (no character, off the map: the
    // mover is then put back where the server has it).
    bool movedTo(int x, int y);
    bool onMap(const Client& c, int x, int y) const;
    // The other clients in the world on the same map as c.
    std::vector<Client*> neighbours(const Client& c);
    void leaveWorld(Client& c);
    // The scripted fight (CombatRule.cpp): a skill request's answers, and the monsters that
    // stand up again.
    void useSkill(Client& c, int skillId, const std::vector<int64_t>& targets, int combatId, int direction);
    void respawnMonsters();
    // The monsters that strike back and the revive request (ReviveRule.cpp).
    void setUpRevive();
    void strikeBack(Client& c, const std::vector<Combat::Hit>& hits);
    void revive(Client& c, int mode);
    // The quest rules (QuestRule.cpp): requests, the lists and the bag on entering, kill counts.
    void setUpQuests();
    void sendQuests(Client& c);
    void sendProgress(Client& c, int questId);
    // The bag rules (ItemRule.cpp): use, wear, destroy, sell, sort, storage, cells, crafting.
    void setUpItems();
    void sendBag(Client& c);
    void sendBagChanges(Client& c, const std::vector<BagChange>& changes);
    void sendMoney(Client& c);
    // The equipment upgrade, character and talisman rules (UpgradeRule.cpp): strengthen,
    // refine, quality up, unbinding, talismans; the strengthen state, properties, fight points
    // and talismans on entering.
    void setUpUpgrade();
    void sendUpgrade(Client& c);
    // The fight points by source, sent again whenever worn gear or its growth changes them.
    void sendFightPoints(Client& c);
    void sendGems(Client& c);
    void sendCauldron(Client& c);
    // The talisman of c fighting (0: none) as the players around see it.
    void broadcastTalisman(Client& c, int talismanId, int action);
    void questKill(Client& c, int64_t monsterId);
    // The data id of an NPC on c's map, -1 when there is none of that actor id.
    int npcData(const Client& c, int64_t npcActorId) const;
    // Whether c's last position or a point of its last walk lies within reach (x and y) of a.
    bool heroNear(const Client& c, const WorldActor& a, int reach) const;
    // The weekly loop tasks (Weekly.cpp): its two requests, the report, a handed-in ring.
    void setUpWeekly();
    // The sit rule (SitDown.cpp): sit down, sit beside a partner, stand up.
    void setUpSitDown();
    // The game settings (SettingsRule.cpp): kept as the client saves them, sent on entering.
    void setUpSettings();
    void sendSettings(Client& c);
    void sendWeekly(Client& c);
    // The chat relay (ChatRule.cpp): lines by channel, loudspeakers, channel and private voice.
    void setUpChat();
    void relayChat(Client& c, const pk::srv::Chat2Server& m);
    void refuseChat(Client& c, ChatRefusal code, const char* why);
    // The players in the world, the team of c, and the player of a name (null when not on line).
    std::vector<Client*> inWorld();
    // The client of the message being handled when its character is in the world; otherwise
    // the request is refused and logged as "<what> ignored" (null).
    Client* senderInWorld(const char* what);
    std::vector<Client*> teamOf(Client& c);
    Client* playerNamed(const std::string& name);
    // Makes the account's preset character when it has none yet.
    void makePreset(int64_t userId, const std::string& account);
    void weeklyHandedIn(Client& c, int questId);
    // ---- social rules: contacts (SocialRule.cpp), teams (TeamRule.cpp), mail (MailRule.cpp),
    // inspection (InspectRule.cpp) and guilds (GuildRule.cpp)
    void setUpSocial();
    void setUpTeam();
    void setUpMail();
    void setUpInspect();
    // A character's fight points as the character itself hears them (`fightPointDetails`):
    // inspection and the guild lists show the same figure as its own player head.
    int fightPointsOf(int64_t playerId, int level);
    void setUpGuild();
    // The player in the world with that character, null when it is not on line.
    Client* playerById(int64_t playerId);
    // c came into the world or leaves it: its lists, team and guild, and what the others see.
    void socialEnter(Client& c);
    void socialLeave(Client& c);
    // A deleted character leaves every list, its team and its guild (a chairman hands over).
    void socialForget(int64_t playerId);
    void sendContacts(Client& c, ContactList type);
    void sendTeam(const TeamBook::Team& t, Client* only = nullptr);
    void teamResult(Client& c, TeamResult r, int64_t playerId = 0);
    // c's position or map changed: its team sees it.
    void teamMoved(Client& c);
    void sendGuildInfo(Client& c);
    // The full information again to every member on line but `except`: after a member came or
    // went, whose count only it carries.
    void resendGuildInfo(GuildRecord& g, const Client* except);
    // Every member of the guild on line.
    std::vector<Client*> guildOnLine(const GuildRecord& g);
    void addGuildMember(Client& officer, GuildRecord& g, int64_t player);
    // ---- companions (PetRule.cpp): the roster on entering, the fighting companion beside the
    // hero, cards, draws, the wheel, teams, gifts, hunts and the expedition
    void setUpPets();
    void sendPets(Client& c);
    void sendLuckyDraw(Client& c);
    // The wheel's ten cells and the points (1317).
    void sendWheel(Client& c);
    // The fighting companion's actor, to c (and the others on its map).
    void sendPetActor(Client& c, bool toNeighbours);
    void takePetActor(Client& c, int64_t petId);
    // The fighting companions of the players on c's map, to c.
    void showNeighbourPets(Client& c);
    // Puts a card at a location (1: fighting, with the cool-down); false with the refusal.
    bool changeFighting(Client& c, PetCard& card, int location, int& result, bool outFight);
    // The companions' energy bought (1184 kind 1): 50 more up to 100.
    void buyPetEnergy(Client& c);
    // Hunts that ended since the last look reach their owners (1600), so the hunt page shows
    // the result without being asked.
    void finishHunts();
    // A development command in a chat line (the line is not relayed): "@expedition" opens the
    // expedition window as its own request would. False when the line is no command.
    bool petCommand(Client& c, const std::string& text);
    // The expedition's stage answer (1653) from the hero's cards and teams.
    void sendExpedition(Client& c);
    // c leaves the world: a fight map is left for where it stood before.
    void petsLeave(Client& c);
    // The other players in the world hear of c's wheel prize.
    void announceWheel(Client& c, int item, int count);
    // The others on c's map see c and its companion go.
    void leaveMapView(Client& c);
    // The matched fights' opponents of a player: other owners of companions and the wild pack,
    // each with its power.
    std::vector<std::pair<int64_t, int>> opponentsOf(int64_t playerId);
    // ---- growth: the mount (MountRule.cpp), wings and gems (WingRule.cpp), skill books,
    // spirits, the hidden weapon and studied skills (GrowthRule.cpp), the magic weapon
    // (MagicRule.cpp)
    void setUpMounts();
    void setUpWings();
    void setUpGrowth();
    void setUpMagic();
    // What an entry sends of them: the mount list, the wings (and the worn one's look), the magic
    // weapon, the hidden weapon's traits and the spirits.
    void sendGrowth(Client& c);
    void sendMounts(Client& c);
    void sendWings(Client& c);
    void sendMagic(Client& c);
    void sendArms(Client& c);
    void sendSpirits(Client& c);
    // The worn wing as the players around see it, to c and its map.
    void broadcastWing(Client& c);
    // The worn wing's part of the fight points (kind 15), 0 without one; sent anew as that kind
    // when the worn wing, its level or a gem of it changes.
    int wornWingPoints(int64_t playerId);
    void sendWingPoints(Client& c);
    // A character's fight points by kind: its level, what it wears and its strengthened slots.
    pk::srv::GS2U_PlayerDetailedPonit fightPointDetails(int64_t playerId, int level);
    pk::srv::BroadCast_Wings wingLook(int64_t playerId);
    // The model level a riding mount shows.
    int mountLook(const MountRecord& m) const;
    // The mount and wing a player shows in the look info others get.
    void growthLook(int64_t playerId, pk::srv::LookInfoPlayer& l);
    // How a player standing at x, y looks to the others there.
    pk::srv::LookInfoPlayer playerLook(int64_t playerId, const std::string& name, int level, int sex,
                                       int camp, int x, int y);
    // Studied skills kept over a restart: put back before the entry's list, kept when learned.
    void restoreSkills(Client& c);
    void skillStudied(Client& c, int skillId);
    // Takes money from c (760 to it); false, taking nothing, when it has too little.
    bool payMoney(Client& c, int money);
    // ---- shops (ShopRule.cpp), the market (MarketRule.cpp) and trades (TradeRule.cpp)
    void setUpShop();
    void setUpMarket();
    void setUpTrade();
    // The gold, bound gold, tokens, contribution and honour (760), and the recharged total, the
    // claimed gifts and the VIP record.
    void sendPurse(Client& c);
    void sendVip(Client& c, bool announce);
    // Pieces of an item the bag can still take.
    int bagRoom(int64_t playerId, int item);
    // Every item into the bag, or nothing (fits false) when one does not fit.
    std::vector<BagChange> giveItems(Client& c, const std::vector<std::pair<int, int>>& items, bool& fits);
    // A stack sold to a store joins the character's buy-back list.
    void soldToStore(Client& c, const Stack& s, int price);
    pk::srv::ConSalesItem orderRecord(const MarketOrder& o) const;
    void sendMarketPage(Client& c);
    void sendOwnOrders(Client& c);
    void endTrade(Trade& t, int endedBy, int reason);
    void unlockTrade(Trade& t);
    bool exchange(Trade& t);
    // c leaves the world: its invitation and trade end.
    void tradeLeave(Client& c);
    // A development command in a chat line (ShopCommands.cpp) plays a shop, market or trade
    // request for c; false when the line is no such command.
    bool shopCommand(Client& c, const std::string& text);
    // ---- timed events (EventRule.cpp: quiz, world boss, camp battlefield; LadderRule.cpp)
    void setUpEvents();
    void setUpLadder();
    // The events' clocks: quiz phases, duel results, battlefield states and scores.
    void tickEvents();
    void tickLadder();
    // c arrived on a map (the boss map's guard count) or leaves the world.
    void eventsArrive(Client& c);
    void eventsLeave(Client& c);
    // A hit of the scripted fight on c's map, for the boss's damage list and guard count.
    void eventsHit(Client& c, const Combat::Hit& h);
    // "@quiz", "@camp", "@ladder" and "@boss" chat commands; false when the line is none.
    bool eventCommand(Client& c, const std::string& text);
    void startQuiz(Client& by, int questions);  // questions 1..3, else all of them
    bool luckyWheel(const Client& c) const;
    // The server's clock (player variable 22) as today at that many seconds after midnight.
    void sendClock(Client& c, int secondsOfDay);
    // On entering: the preset's clock.
    void eventsEnter(Client& c);
    void sendLuckyWheel(Client& c);
    void spinLuckyWheel(Client& c);
    void sendCampResults(Client& c);
    void sendQuizQuestion();
    void sendQuizTop();
    void sendLadder(Client& c);
    // A ladder opponent by id: a character of the store or one of the sample heroes.
    std::optional<Character> ladderFoe(int64_t id);
    // ---- dungeons and the tower (DungeonRule.cpp), rank lists (RankRule.cpp), escorts
    // (ConvoyRule.cpp)
    void setUpDungeons();
    void setUpRanks();
    void setUpConvoy();
    void setUpCoolies();
    // ---- gem composition and medicine making (CraftRule.cpp); guild alliances, formations,
    // mentors and marriage (KinRule.cpp)
    void setUpCrafts();
    void setUpKin();
    // ---- the seven-day gift, daily liveness and the master contest (WelfareRule.cpp)
    void setUpWelfare();
    // On entering: the day's activity counts and worships.
    void welfareEnter(Client& c);
    void sendLivenessCounts(Client& c);
    void sendContestSeats(Client& c);
    void sendRegistrations(Client& c, int place);
    // On entering: the guild's ally, the mentor ties and the spouse.
    void kinEnter(Client& c);
    // The preset guilds and the preset characters made at the start, once when missing.
    void makeStandingPresets();
    void sendFormations(Client& c);
    void tickDungeons();
    void tickConvoy();
    // On entering (the counts, a running escort), on leaving the world, on arriving on a map.
    void dungeonsEnter(Client& c);
    void dungeonsLeave(Client& c);
    void convoyEnter(Client& c);
    void convoyLeave(Client& c);
    void convoyArrive(Client& c);
    // A hit of the scripted fight: a run's progress and its clearance.
    void dungeonHit(Client& c, const Combat::Hit& h);
    bool isDungeon(int map) const;    // the solo or the team dungeon
    bool inInstance(int map) const;   // a dungeon, the item dungeon or a tower floor
    int towerFloorOf(int map) const;  // 1.. for a tower floor's map, else 0
    bool clearedOnce(int64_t player, int map);
    void sendDungeonCounts(Client& c);
    void sendPassedMaps(Client& c);  // 1283: the dungeons cleared once
    void sendStamina(Client& c);
    // The item dungeon's list (1508), or its end (1510).
    void sendItemMaps(Client& c, bool ended);
    void sendActiveCount(Client& c);
    void sendTowerData(Client& c, bool passed);
    void startRun(Client& c, int map, bool tower);
    void leaveRun(Client& c);
    // The leave request on a companion expedition's stage (PetRule.cpp).
    void leaveExpedition(Client& c);
    void towerFloorPassed(Client& c, DungeonRun& run);
    void drawChest(Client& c, int64_t settlement);
    // Takes count entries of a dungeon and their stamina; false with the sweep result code.
    bool takeEntries(Client& c, int map, int count, int8_t& result);
    void finishSweep(Client& c);
    int escortMsLeft(const Escort& e) const;
    void sendConvoyInfo(Client& c, int8_t promptKind);
    void broadcastCarriage(Client& c, bool on, int quality);
    void finishEscort(Client& c);
    // "@push" (and "@push off"): the limited-time activity push; false for other lines.
    bool pushCommand(Client& c, const std::string& text);
    bool dropCommand(Client& c, const std::string& text);
    int pushProgress(Client& c, int activity);
    void sendPushData(Client& c);
    // Moves c to a map and position (the map change and what is there).
    void moveTo(Client& c, int mapDataId, int x, int y);
    int bossGuardsLeft();
    // Handles a record as if c had sent it.
    template <class R>
    void play(Client& c, const R& record);
    template <class R>
    void send(Client& c, const R& record) {
        if (!c.writer.addRecord(record, c.out))
            log("%s: record %d does not fit a frame", kindName(c.kind), R::kId);
    }
    static const char* kindName(Kind k);

    Options m_options;
    WorldConfig m_world;
    Replies m_replies;
    World m_maps;
    Combat m_combat;
    // The monsters' own attacks: ids far above the window the characters' attacks count in.
    int m_monsterCombatId = kMonsterCombatBase;
    ItemBook m_items;
    UpgradeBook m_upgrade;
    QuestBook m_quests;
    WeeklyBook m_weekly;
    Store m_store;
    SkillBook m_skills;
    HangUpBook m_hangUp;
    VoiceBook m_voices;
    std::map<int64_t, int> m_sitting;                            // player id -> sit state
    std::map<int64_t, pk::srv::GSWithU_GameSetMenu> m_settings;  // player id -> saved settings
    SocialBook m_social;
    TeamBook m_teams;
    MailBook m_mail;
    GuildBook m_guilds;
    PetBook m_pets;
    GrowthBook m_growth;
    ShopBook m_shop;
    EventBook m_events;
    DungeonBook m_dungeons;
    CraftBook m_crafts;
    KinBook m_kin;
    WelfareBook m_welfare;
    std::map<int, std::vector<std::pair<int, int>>> m_levelGifts;  // stage -> items and counts
    std::map<int64_t, int> m_levelGiftStages;                      // player id -> stages given
    std::map<int64_t, int> m_mapLines;                             // player id -> line chosen
    std::set<int64_t> m_signStateHeld;  // players whose first sign-in state waits for their page
    // player id -> the last market search and its page
    std::map<int64_t, std::pair<pk::srv::ConSales_FindItems, int>> m_marketSearch;
    Ports m_ports;
    std::string m_key;                            // the scrambling key of game-server traffic
    std::map<int64_t, std::string> m_identities;  // user id -> identity handed out with the address
    int m_listen[3] = {-1, -1, -1};
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::map<int, std::unique_ptr<Client>> m_clients;
    int m_serial = 0;
    Client* m_current = nullptr;  // the client whose message is being handled
    bool m_refused = false;       // the rule refused the message: no scripted records follow
    pk::srv::Dispatcher m_login;
    pk::srv::Dispatcher m_game;
};

}  // namespace devserver
