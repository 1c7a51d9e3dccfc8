/*
 * Serves an HTTP port, a login port and a game port on the loopback address from one poll loop.
 * start() loads the files, opens the store, binds the ports and registers the message handlers,
 * and must succeed before run(). In run(), bytes from a socket become an HTTP request or message
 * frames, a dispatcher calls the handler, and the handler's answer collects in the client's out
 * buffer until writeTo() sends it. Handlers learn who is asking from m_current, which is set just
 * while a message is dispatched. The login side hands out the identity and scrambling key that the
 * game side then expects, so a client passes through login first. A connection to be ended is
 * marked closing and goes once its out buffer is empty.
 */
#include "DevServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "DevLog.h"
#include "JsonSource.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// F_SETFL replaces the whole set of status flags, so the present ones are read first and
// O_NONBLOCK is added to them. A failed read stops here, before a negative value could be written
// back as flags.
bool setNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Random printable text from the system's generator (identities and the scrambling key).
std::string randomText(size_t n) {
    // The array ends in a zero byte, which the "- 1" below leaves out of the draw: 26 + 26 + 10 =
    // 62 characters, picked by rd() % 62. Without it the text could hold a zero byte.
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device rd;
    std::string s(n, '\0');
    for (char& c : s) c = kChars[rd() % (sizeof kChars - 1)];
    return s;
}

// Compares without stopping at the first difference, so the time says nothing of the token.
bool sameSecret(const std::string& a, const std::string& b) {
    // Different lengths count as a difference from the start. With a = "ab" and b = "abc" the loop
    // finds two equal bytes, yet diff stays 1 and the answer is no. The loop runs over a, which
    // callers fill with the text the client sent, so its duration follows that text and not the
    // stored secret.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    // An empty stored secret matches nothing, not even an empty text. Callers therefore need no
    // check of their own for a secret that was never set.
    return diff == 0 && !b.empty();
}

// The characters a name may not hold (the client refuses them too) and its length in bytes.
int checkName(const std::string& name) {
    // Bytes above 0x7F pass, so names in UTF-8 are allowed. The limit of 36 counts bytes: twelve
    // characters of three bytes each fill it. The -2 returned here goes to the client unchanged as
    // the result of a character creation, so it must stay distinct from the other codes used
    // there.
    static const std::string kForbidden = "%?\n\t \\/#$^<>&*()!~;:\"',.@";
    if (name.empty() || name.size() > 36) return -2;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || kForbidden.find(static_cast<char>(c)) != std::string::npos) return -2;
    return 0;
}

// A missing key and a value of the wrong type both give the fallback, without an error: "level":
// "5" counts as no level. The isObject() test comes first because JsonCpp refuses a lookup by key
// on a value such as a number or a list.
int intOr(const Json::Value& v, const char* key, int fallback) {
    return v.isObject() && v[key].isInt() ? v[key].asInt() : fallback;
}

// The chat settings and the preset characters (both optional).
void readChat(const jsonsource::Document& file, const Json::Value& root, WorldConfig& w,
              std::vector<std::string>& errors) {
    // Mistakes are added to errors and reading goes on, so one run shows as many as possible. The
    // caller must have set w.mapCells and w.cellPixels already, because the presets' cells are
    // checked and converted with them.
    const Json::Value& chat = root["chat"];
    if (!chat.isNull() && !chat.isObject()) errors.push_back(file.where(root, "\"chat\" must be an object"));
    if (chat.isObject()) {
        // This is the value from the configuration; start() replaces it when the content's
        // globalSetup table names an item above 0.
        w.chat.loudspeakerItem = intOr(chat, "loudspeakerItem", 0);
        if (!chat["oneTeam"].isNull() && !chat["oneTeam"].isBool())
            errors.push_back(file.where(chat, "\"oneTeam\" must be true or false"));
        w.chat.oneTeam = chat["oneTeam"].isBool() ? chat["oneTeam"].asBool() : true;
    }
    const Json::Value& presets = root["presetCharacters"];
    if (!presets.isNull() && !presets.isArray())
        errors.push_back(file.where(root, "\"presetCharacters\" must be a list"));
    // A missing or mistyped list becomes an empty one, so the loop simply doesn't run. The
    // conditional yields a temporary copy, which the range-for keeps alive until the loop ends;
    // the same form is used for the other optional lists.
    for (const Json::Value& p : presets.isArray() ? presets : Json::Value(Json::arrayValue)) {
        PresetCharacter pc;
        if (!p.isObject() || !p["account"].isString() || !p["name"].isString()) {
            errors.push_back(file.where(p, "a preset character needs \"account\" and \"name\" strings"));
            continue;
        }
        pc.account = p["account"].asString();
        pc.name = p["name"].asString();
        pc.camp = intOr(p, "camp", 0);
        pc.sex = intOr(p, "sex", 0);
        pc.level = intOr(p, "level", 0);
        // -1 means "not given" for money and gold, so that 0 stays a real amount: a preset with
        // "money": 0 starts with nothing, one without the key keeps the world's start money.
        pc.money = intOr(p, "money", -1);
        pc.gold = intOr(p, "gold", -1);
        pc.recharged = intOr(p, "recharged", 0);
        pc.activePoints = intOr(p, "activePoints", 0);
        pc.signIn = p["signIn"].isBool() && p["signIn"].asBool();
        pc.luckyWheel = p["luckyWheel"].isBool() && p["luckyWheel"].asBool();
        // Again -1 stands for "not given", as 0 is a valid clock value, midnight. The range check
        // further down lets -1 through for that reason.
        pc.clock = intOr(p, "clock", -1);
        if (!p["notice"].isNull() && !p["notice"].isString())
            errors.push_back(file.where(p, "a preset character's \"notice\" must be a string"));
        if (p["notice"].isString()) pc.notice = p["notice"].asString();
        if (p["guild"].isString()) pc.guild = p["guild"].asString();
        pc.atStart = p["atStart"].isBool() && p["atStart"].asBool();
        // The cell is optional. A bad one skips the whole entry, so further mistakes in the same
        // character show up after this one has been corrected.
        const Json::Value& cell = p["cell"];
        if (!cell.isNull()) {
            if (!cell.isArray() || cell.size() != 2 || !cell[0].isInt() || !cell[1].isInt() ||
                cell[0].asInt() < 0 || cell[1].asInt() < 0 || cell[0].asInt() >= w.mapCells ||
                cell[1].asInt() >= w.mapCells) {
                errors.push_back(
                    file.where(p, "a preset character's \"cell\" must be [x, y] inside the map"));
                continue;
            }
            // Cells become world pixels at the middle of the cell. With 32-pixel cells, [3, 5]
            // gives x = 3 * 32 + 16 = 112 and y = 5 * 32 + 16 = 176.
            pc.x = cell[0].asInt() * w.cellPixels + w.cellPixels / 2;
            pc.y = cell[1].asInt() * w.cellPixels + w.cellPixels / 2;
        }
        // This check and the clock check add an error without skipping the entry, so it may still
        // land in w.presets. That has no effect, since loadWorldConfig() discards the whole of w
        // once there is an error.
        if (!pc.guild.empty() && checkGuildName(pc.guild) != GuildCreateResult::created)
            errors.push_back(file.where(p, "a preset character's guild needs a valid guild name"));
        if (pc.clock < -1 || pc.clock >= 86400)
            errors.push_back(
                file.where(p, "a preset character's clock must be 0..86399 seconds after midnight"));
        // Entries that are not positive integers are passed over in silence here and in the pets
        // list, unlike the world's startPets, where they are errors.
        for (const Json::Value& item : p["items"].isArray() ? p["items"] : Json::Value(Json::arrayValue))
            if (item.isInt() && item.asInt() > 0) pc.items.push_back(item.asInt());
        for (const Json::Value& pet : p["pets"].isArray() ? p["pets"] : Json::Value(Json::arrayValue))
            if (pet.isInt() && pet.asInt() > 0) pc.pets.push_back(pet.asInt());
        // An if/else chain: an entry yields at most one message from it and is kept when it passes
        // both tests. The lower bounds follow the defaults above, so money and gold may be -1
        // while the recharge and activity points may not go below 0.
        if (pc.level < 0 || pc.level > 200 || pc.money < -1 || pc.gold < -1 || pc.recharged < 0 ||
            pc.activePoints < 0)
            errors.push_back(file.where(
                p,
                "a preset character's level must be 0..200 and its money, recharge and activity points not "
                "negative"));
        else if (checkName(pc.name) != 0 || pc.camp < 0 || pc.camp > 3 || pc.sex < 0 || pc.sex > 1)
            errors.push_back(
                file.where(p, "a preset character needs a valid name, a class 0..3 and a sex 0..1"));
        else
            w.presets.push_back(pc);
    }
    const Json::Value& guilds = root["presetGuilds"];
    if (!guilds.isNull() && !guilds.isArray())
        errors.push_back(file.where(root, "\"presetGuilds\" must be a list"));
    // Same pattern as the preset characters: errors are collected, and an entry is kept when it
    // passes. Missing numbers default to level 1 and 0 members, which are valid, so a guild with
    // just a valid name is accepted.
    for (const Json::Value& g : guilds.isArray() ? guilds : Json::Value(Json::arrayValue)) {
        PresetGuild pg;
        if (!g.isObject()) {
            errors.push_back(file.where(g, "a preset guild is an object"));
            continue;
        }
        if (g["name"].isString()) pg.name = g["name"].asString();
        pg.level = intOr(g, "level", 1);
        if (g["proposesTo"].isString()) pg.proposesTo = g["proposesTo"].asString();
        if (g["leader"].isString()) pg.leader = g["leader"].asString();
        pg.members = intOr(g, "members", 0);
        if (pg.name.empty() || checkGuildName(pg.name) != GuildCreateResult::created || pg.level < 1 ||
            pg.level > 10)
            errors.push_back(file.where(g, "a preset guild needs a valid \"name\" and a level 1..10"));
        else if ((!pg.leader.empty() && checkName(pg.leader) != 0) || pg.members < 0 ||
                 pg.members > static_cast<int>(GuildBook::kMaxMembers))
            errors.push_back(file.where(g,
                                        "a preset guild's \"leader\" must be a valid name and its "
                                        "\"members\" 0..50"));
        else
            w.presetGuilds.push_back(pg);
    }
}

// What the payment stand-in sells and the VIP steps (optional): "recharge": {"payList": [{"item",
// "name", "price", "gold"}], "vipSteps": [gold for level 1, 2, ...]}.
void readRecharge(const jsonsource::Document& file, const Json::Value& root, WorldConfig& w,
                  std::vector<std::string>& errors) {
    const Json::Value& r = root["recharge"];
    if (r.isNull()) return;
    // push_back returns nothing, so a void function can return its call and report and leave in
    // one statement. The message handlers below use the same form with log() and send().
    if (!r.isObject()) return errors.push_back(file.where(root, "\"recharge\" must be an object"));
    for (const Json::Value& p : r["payList"].isArray() ? r["payList"] : Json::Value(Json::arrayValue)) {
        // An entry that isn't an object leaves the item empty and, through intOr, the numbers at
        // 0. It then fails the check below and is reported there, so it needs no test of its own.
        PayEntry e;
        if (p.isObject() && p["item"].isString()) e.item = p["item"].asString();
        if (p.isObject() && p["name"].isString()) e.name = p["name"].asString();
        e.price = intOr(p, "price", 0);
        e.gold = intOr(p, "gold", 0);
        // The item is part of a bill number: letters, digits and dots only.
        const bool plain =
            !e.item.empty() && e.item.size() <= 32 && std::all_of(e.item.begin(), e.item.end(), [](char ch) {
                return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.';
            });
        if (!plain || e.price <= 0 || e.gold <= 0)
            errors.push_back(file.where(p,
                                        "a pay-list entry needs an \"item\" of letters, digits and dots, a "
                                        "positive \"price\" and \"gold\""));
        else
            w.payList.push_back(e);
    }
    // Each step must be greater than the one before, and the first greater than 0. For [100, 500,
    // 500] the second 500 is reported. The loop stops at the first mistake, since the comparisons
    // after it would rest on a wrong base and repeat the complaint.
    int last = 0;
    for (const Json::Value& v : r["vipSteps"].isArray() ? r["vipSteps"] : Json::Value(Json::arrayValue)) {
        if (!v.isInt() || v.asInt() <= last) {
            errors.push_back(file.where(v, "\"vipSteps\" must rise"));
            break;
        }
        last = v.asInt();
        w.vipSteps.push_back(last);
    }
}

}  // namespace

// Goes through the arguments once and stops at the first one it can't use, with the reason in
// error. Options read before that point have already been written to o, so a caller should drop o
// when this returns false.
bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the option and moves i past it, so that the outer loop doesn't
        // read the value as an option. It works on the loop's own i, captured by reference.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto port = [&](int& out) {
            std::string v;
            if (!value(v)) return false;
            char* end = nullptr;
            const long p = std::strtol(v.c_str(), &end, 10);
            // The whole text must be a number: "8080x" leaves end at the "x" and is refused, and
            // an empty value is caught separately because end then points at the terminator. 0 is
            // accepted and lets the system choose a free port. Negative numbers are refused;
            // start() takes a value below 0 to mean that no port was named.
            if (v.empty() || *end || p < 0 || p > 65535) {
                error = a + ": not a port: " + v;
                return false;
            }
            out = static_cast<int>(p);
            return true;
        };
        bool ok;
        if (a == "--content")
            ok = value(o.content);
        else if (a == "--data")
            ok = value(o.data);
        else if (a == "--replies")
            ok = value(o.replies);
        else if (a == "--config")
            ok = value(o.config);
        else if (a == "--maps")
            ok = value(o.maps);
        else if (a == "--quests")
            ok = value(o.quests);
        else if (a == "--tables")
            ok = value(o.tables);
        else if (a == "--ports-file")
            ok = value(o.portsFile);
        else if (a == "--dev-token")
            ok = value(o.devToken);
        else if (a == "--check")
            ok = o.check = true;
        else if (a == "--http-port")
            ok = port(o.httpPort);
        else if (a == "--login-port")
            ok = port(o.loginPort);
        else if (a == "--game-port")
            ok = port(o.gamePort);
        else {
            error = "unknown option " + a;
            return false;
        }
        if (!ok) return false;
    }
    return true;
}

// Everything is read into a local w and copied to out at the very end, so out keeps its old
// contents when anything fails. The caller should pass an empty errors list: the final test looks
// at the whole list, and a message left there by an earlier load would make a good configuration
// fail. start() and checkFiles() call this before their other loads for that reason.
bool loadWorldConfig(const std::string& path, WorldConfig& out, std::vector<std::string>& errors) {
    jsonsource::Document file;
    std::string error;
    if (!file.load(path, error)) {
        errors.push_back(error);
        return false;
    }
    const Json::Value& root = file.root();
    if (!root.isObject()) {
        errors.push_back(file.where(root, "expected an object"));
        return false;
    }
    WorldConfig w;
    // The file must name a token even when one is given on the command line, because start() puts
    // the command line's token in place after this check has passed.
    w.devToken = root["devToken"].isString() ? root["devToken"].asString() : "";
    if (w.devToken.empty()) errors.push_back(file.where(root, "\"devToken\" must be a non-empty string"));
    const Json::Value& world = root["world"];
    if (!world.isObject()) {
        errors.push_back(file.where(root, "\"world\" must be an object"));
    } else {
        w.mapDataId = intOr(world, "mapDataId", 1);
        // Read after mapDataId, which is its fallback. The map id may need 64 bits, so it doesn't
        // go through intOr.
        w.mapId = world["mapId"].isInt64() ? world["mapId"].asInt64() : w.mapDataId;
        // The map's size in cells and the size of a cell come before the start cell, the presets
        // and the size check, all of which calculate with them.
        w.mapCells = intOr(world, "mapCells", 64);
        w.cellPixels = intOr(world, "cellPixels", 32);
        w.level = intOr(world, "level", 1);
        w.maxCharacters = intOr(world, "maxCharacters", 6);
        w.startMoney = intOr(world, "startMoney", 1000);
        w.mailListLevel = intOr(world, "mailListLevel", 0);
        w.startGold = intOr(world, "startGold", 0);
        const Json::Value& start = world["startCell"];
        if (!start.isArray() || start.size() != 2 || !start[0].isInt() || !start[1].isInt()) {
            errors.push_back(file.where(world, "\"startCell\" must be [x, y]"));
        } else {
            const int cx = start[0].asInt(), cy = start[1].asInt();
            // A start cell outside the map is reported, and the position is still calculated; the
            // error keeps it from ever being used. With the default 64 cells, valid numbers are 0
            // to 63.
            if (cx < 0 || cy < 0 || cx >= w.mapCells || cy >= w.mapCells)
                errors.push_back(file.where(start, "\"startCell\" lies outside the map"));
            // The middle of the cell, in world pixels.
            w.startX = cx * w.cellPixels + w.cellPixels / 2;
            w.startY = cy * w.cellPixels + w.cellPixels / 2;
        }
        readClassLists(file, world, "startSkills", "skill", w.startSkills, errors);
        readClassLists(file, world, "startItems", "item", w.startItems, errors);
        readClassLists(file, world, "startWorn", "item", w.startWorn, errors);
        const Json::Value& titles = world["masterTitles"];
        if (!titles.isNull() && !titles.isArray())
            errors.push_back(file.where(world, "\"masterTitles\" must be a list"));
        for (const Json::Value& t : titles.isArray() ? titles : Json::Value(Json::arrayValue)) {
            if (t.isInt())
                w.masterTitles.push_back(t.asInt());
            else
                errors.push_back(file.where(t, "a title must be a number"));
        }
        const Json::Value& pets = world["startPets"];
        if (!pets.isNull() && !pets.isArray())
            errors.push_back(file.where(world, "\"startPets\" must be a list"));
        for (const Json::Value& t : pets.isArray() ? pets : Json::Value(Json::arrayValue)) {
            if (t.isInt() && t.asInt() > 0)
                w.startPets.push_back(t.asInt());
            else
                errors.push_back(file.where(t, "a companion must be a positive number"));
        }
        // The chat, preset and recharge settings sit beside "world" in the file but are read here,
        // since the preset cells need the map's measures. When "world" is not an object they are
        // not looked at, and their mistakes show up later.
        readChat(file, root, w, errors);
        readRecharge(file, root, w, errors);
        // Positions travel as int16_t, so the largest pixel must fit. With 32-pixel cells, 1023
        // cells give 32736 and pass, while 1024 give 32768 and are refused. The defaults give 64 *
        // 32 = 2048.
        if (w.mapCells * w.cellPixels > 32767)
            errors.push_back(file.where(world, "the map is too big for 16-bit positions"));
    }
    const Json::Value& servers = root["servers"];
    if (!servers.isArray() || servers.empty()) {
        errors.push_back(file.where(root, "\"servers\" must list at least one game server"));
    } else {
        for (const Json::Value& s : servers) {
            GameServerEntry e;
            if (!s.isObject() || !s["serverId"].isString() || !s["serverNo"].isString() ||
                !s["name"].isString()) {
                errors.push_back(
                    file.where(s, "a server needs \"serverNo\", \"serverId\" and \"name\" strings"));
                continue;
            }
            e.serverNo = s["serverNo"].asString();
            e.serverId = s["serverId"].asString();
            e.name = s["name"].asString();
            e.state = intOr(s, "state", 0);
            w.servers.push_back(e);
        }
    }
    // One mistake anywhere is enough to reject the configuration; there is no partly loaded world.
    if (!errors.empty()) return false;
    out = w;
    return true;
}

// Loads the files into throwaway objects. Each result gets its own variable before they are
// combined, because joining the calls with && would stop at the first failure and hide the
// mistakes in the files after it. An empty maps, quests or tables option counts as success. The
// optional tables that start() also reads are not checked here.
bool checkFiles(const Options& o, std::vector<std::string>& errors) {
    WorldConfig w;
    Replies r;
    const bool config = loadWorldConfig(o.config, w, errors);
    const bool replies = r.load(o.replies, errors);
    World maps;
    const bool world = o.maps.empty() || maps.load(o.maps, errors);
    QuestBook quests;
    const bool questsOk = o.quests.empty() || quests.load(o.quests, errors);
    ItemBook items;
    const bool itemsOk = o.tables.empty() || items.loadItems(o.tables + "/item.json", errors);
    return config && replies && world && questsOk && itemsOk;
}

// The parameter has been moved from by the time m_combat is built, so its delay is taken from
// m_options. This needs m_options to be declared before m_combat in the class, as members are
// initialised in the order of declaration.
DevServer::DevServer(Options options)
    : m_options(std::move(options)), m_combat(std::chrono::milliseconds(m_options.respawnMs)) {}

// Closes the descriptors directly and not through the member close(), so no character is taken out
// of the world and nothing is sent to the others. A descriptor of -1 was never opened or has been
// given up by listenOn().
DevServer::~DevServer() {
    for (auto& [fd, c] : m_clients) ::close(fd);
    for (int fd : m_listen)
        if (fd >= 0) ::close(fd);
    for (int fd : m_wake)
        if (fd >= 0) ::close(fd);
}

const char* DevServer::kindName(Kind k) {
    return k == Kind::http ? "http" : k == Kind::login ? "login" : "game";
}

// Tries the wanted port, then the fallback; a negative number means "don't try", and a fallback
// equal to the wanted port isn't tried twice. For instance wanted 7001 with fallback 0 takes 7001,
// or any free port if 7001 is in use, while fallback -1 makes a busy 7001 a failure. On success fd
// is a non-blocking listener and port the number really bound.
bool DevServer::listenOn(int wanted, int fallback, int& fd, int& port) {
    const int tries[2] = {wanted, fallback};
    for (int t = 0; t < 2; ++t) {
        if (tries[t] < 0 || (t == 1 && tries[1] == tries[0])) continue;
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        const int one = 1;
        // Lets a restarted server bind its former port while connections from the last run are
        // still in TIME_WAIT. Without it a quick restart would lose the port that the ports file
        // is meant to keep.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // Binds to the loopback address, so programs on other machines cannot connect.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(tries[t]));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 16) == 0 &&
            setNonBlocking(fd)) {
            // Asks the socket for its port, because after a bind to port 0 only the system knows
            // the number.
            socklen_t len = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
            port = ntohs(a.sin_port);
            return true;
        }
        // Logged before the close, which could overwrite errno.
        log("cannot listen on 127.0.0.1:%d: %s", tries[t], std::strerror(errno));
        ::close(fd);
        // Marks the descriptor as given up, so that the destructor doesn't close a number that may
        // belong to something else by then.
        fd = -1;
    }
    return false;
}

// Returns false when a required file, the database or a port can't be had; trouble with optional
// tables is logged and the start goes on. The world configuration is loaded first, because a
// successful load assigns all of m_world and would wipe out the loudspeaker item and the token
// that are put into it further down.
bool DevServer::start() {
    std::vector<std::string> errors;
    // Both files are read, so every mistake is reported at once.
    const bool config = loadWorldConfig(m_options.config, m_world, errors);
    const bool replies = m_replies.load(m_options.replies, errors);
    const bool maps = m_options.maps.empty() || m_maps.load(m_options.maps, errors);
    const bool quests = m_options.quests.empty() || m_quests.load(m_options.quests, errors);
    const bool items = m_options.tables.empty() || m_items.loadItems(m_options.tables + "/item.json", errors);
    // Recipes are optional content.
    std::vector<std::string> noRecipes;
    if (!m_options.tables.empty() && std::filesystem::exists(m_options.tables + "/compound.json") &&
        !m_items.loadRecipes(m_options.tables + "/compound.json", noRecipes))
        for (const auto& e : noRecipes) log("%s", e.c_str());
    // The upgrade tables are optional content too.
    for (const auto& [file, load] :
         {std::pair<const char*, bool (UpgradeBook::*)(const std::string&, std::vector<std::string>&)>{
              "/equipmentenhance.json", &UpgradeBook::loadEnhance},
          {"/equipmentrefine.json", &UpgradeBook::loadRefine},
          {"/magic.json", &UpgradeBook::loadTalismanRows},
          {"/magic_up.json", &UpgradeBook::loadTalismanRefine},
          {"/toushi.json", &UpgradeBook::loadHeadwear},
          {"/liandan.json", &UpgradeBook::loadCauldron}}) {
        // Each pair holds a file name and the UpgradeBook member function that reads that file,
        // and the call below runs it on m_upgrade. The first pair spells out the type, which the
        // braces of the others then take on. A new table needs just another pair.
        std::vector<std::string> missing;
        const std::string path = m_options.tables + file;
        if (!m_options.tables.empty() && std::filesystem::exists(path) && !(m_upgrade.*load)(path, missing))
            for (const auto& e : missing) log("%s", e.c_str());
    }
    // The client's loudspeaker item, when the content's global setup names one.
    if (!m_options.tables.empty() && std::filesystem::exists(m_options.tables + "/globalSetup.json")) {
        // The first row alone is looked at. An item number above 0 replaces the one from the
        // configuration; otherwise the configured one stays.
        std::vector<std::map<std::string, Json::Value>> rows;
        std::vector<std::string> bad;
        if (readTable(m_options.tables + "/globalSetup.json", "globalSetup", rows, bad) && !rows.empty() &&
            intOf(rows[0], "Trumpet_Chat_Item") > 0)
            m_world.chat.loudspeakerItem = intOf(rows[0], "Trumpet_Chat_Item");
    }
    // Optional content tables: one missing leaves its rule at its defaults, one unreadable is logged.
    auto loadOptional = [this](const char* file, auto load) {
        const std::string path = m_options.tables + "/" + file;
        if (m_options.tables.empty() || !std::filesystem::exists(path)) return;
        std::vector<std::string> bad;
        if (!load(path, bad))
            for (const auto& e : bad) log("%s", e.c_str());
    };
    // The gem composition rules, the formations' training costs, the skills' study costs, the
    // companions' ambit steps and names.
    loadOptional("PointCompose.json",
                 [this](const std::string& p, auto& bad) { return m_crafts.loadGems(p, bad); });
    loadOptional("guild_zhenfa.json",
                 [this](const std::string& p, auto& bad) { return m_kin.loadFormationCosts(p, bad); });
    loadOptional("skill.json",
                 [this](const std::string& p, auto& bad) { return m_skills.loadCosts(p, bad); });
    loadOptional("petambit.json",
                 [this](const std::string& p, auto& bad) { return m_pets.loadAmbit(p, bad); });
    loadOptional("petinitial.json",
                 [this](const std::string& p, auto& bad) { return m_pets.loadNames(p, bad); });
    loadOptional("levelGift.json",
                 [this](const std::string& p, auto& bad) { return loadLevelGifts(p, bad); });
    if (!m_options.tables.empty()) {
        // The same item.json was read above for m_items, whose load reports its mistakes. What
        // this second reading collects is dropped, so the same file isn't complained about twice.
        std::vector<std::string> bad;
        m_pets.loadItemNames(m_options.tables + "/item.json", bad);
    }
    // The growth tables are optional content.
    {
        std::vector<std::string> bad;
        m_growth.loadTables(m_options.tables, bad);
        for (const auto& e : bad) log("%s", e.c_str());
    }
    // The shop, recharge gift and sign-in tables are optional content.
    {
        std::vector<std::string> bad;
        m_shop.loadTables(m_options.tables, bad);
        for (const auto& e : bad) log("%s", e.c_str());
    }
    // So are the seven-day, liveness and liveness box tables.
    {
        std::vector<std::string> bad;
        m_welfare.loadTables(m_options.tables, bad);
        for (const auto& e : bad) log("%s", e.c_str());
    }
    // The quest and upgrade books are given the address of the one item book, which like them is a
    // member of this server.
    m_quests.useItems(&m_items);
    m_upgrade.useItems(&m_items);
    m_items.setStartMoney(m_world.startMoney);
    // The verdict waits until everything has been read, so that the log shows all collected errors
    // together. Nothing has touched the data directory, the database or a port yet, so a failed
    // start leaves them as they were.
    if (!config || !replies || !maps || !quests || !items) {
        for (const auto& e : errors) log("%s", e.c_str());
        return false;
    }
    if (!m_options.devToken.empty()) m_world.devToken = m_options.devToken;
    // The error code is not looked at: a directory that already exists is normal, and for one that
    // can't be made the opening of the database is the test that counts. The events and dungeons
    // work on the store's own handle, so the store must be opened before them.
    std::error_code ec;
    std::filesystem::create_directories(m_options.data, ec);
    if (!m_store.open(m_options.data + "/devworld.sqlite")) return false;
    if (!m_events.open(m_store.handle())) return false;
    if (!m_dungeons.open(m_store.handle())) return false;

    // Ports kept from the last run are tried first, so the client's stored addresses still hold.
    Ports last{-1, -1, -1};
    // A missing or unreadable ports file is normal on a first run. Its message is dropped and the
    // -1 values stay, meaning "no port kept".
    if (!m_options.portsFile.empty()) {
        jsonsource::Document f;
        std::string ignored;
        if (f.load(m_options.portsFile, ignored)) {
            last.http = intOr(f.root(), "http", -1);
            last.login = intOr(f.root(), "login", -1);
            last.game = intOr(f.root(), "game", -1);
        }
    }
    // The command line wins over the kept port, and with neither the result is 0, a free port.
    // Option 8000 and kept 7001 give 8000; option -1 and kept 7001 give 7001; -1 and -1 give 0.
    auto pick = [](int option, int kept) { return option >= 0 ? option : kept >= 0 ? kept : 0; };
    const int wanted[3] = {pick(m_options.httpPort, last.http), pick(m_options.loginPort, last.login),
                           pick(m_options.gamePort, last.game)};
    // A port named on the command line must be had; a kept one may give way to a free one.
    const int fallback[3] = {m_options.httpPort >= 0 ? -1 : 0, m_options.loginPort >= 0 ? -1 : 0,
                             m_options.gamePort >= 0 ? -1 : 0};
    int* ports[3] = {&m_ports.http, &m_ports.login, &m_ports.game};
    for (int i = 0; i < 3; ++i)
        if (!listenOn(wanted[i], fallback[i], m_listen[i], *ports[i])) return false;
    // stop() writes to this pipe to wake the poll in run(). Neither end blocks: the reading loop
    // in run() needs that to end when the pipe is empty, and stop() can't hang on a full one.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) return false;

    // One key serves all connections of this run. It must exist before the first client is
    // accepted, because accept() sets it on game connections at once. A new start makes a new key,
    // so clients from an earlier run have to get it from the login server again.
    m_key = randomText(16);
    setUpLogin();
    setUpGame();

    if (!m_options.portsFile.empty()) {
        // The ports go to a temporary file beside the target, which is then renamed over it. A
        // reader thus finds the old file or the complete new one, never half of it. This happens
        // after the ports are bound, so the numbers read there are ones already listening.
        const std::string tmp = m_options.portsFile + ".tmp." + std::to_string(static_cast<long>(::getpid()));
        {
            // The inner block ends the stream's life, which flushes and closes the file before the
            // rename below.
            std::ofstream out(tmp, std::ios::trunc);
            out << "{\"http\":" << m_ports.http << ",\"login\":" << m_ports.login
                << ",\"game\":" << m_ports.game << "}\n";
        }
        if (std::rename(tmp.c_str(), m_options.portsFile.c_str()) != 0) {
            log("cannot write %s", m_options.portsFile.c_str());
            return false;
        }
    }
    log("%zu scripted requests from %s", m_replies.size(), m_options.replies.c_str());
    return true;
}

// The flag is set before the byte is written, so the loop finds it set when the byte wakes it.
// Without the byte, an idle run() would notice the flag when its wait of up to 250 ms ends. The
// result of the write may be ignored: if the pipe is full, what is in it wakes the loop just as
// well.
void DevServer::stop() {
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char b = 1;
        [[maybe_unused]] ssize_t n = ::write(m_wake[1], &b, 1);
    }
}

// The poll list is rebuilt on each turn because clients come and go. Its layout matters to the
// code below: entry 0 is the wake pipe, entries 1 to 3 are the listeners in the order http, login,
// game, and the clients start at 4.
void DevServer::run() {
    std::vector<pollfd> fds;
    while (!m_stop) {
        fds.clear();
        fds.push_back({m_wake[0], POLLIN, 0});
        for (int fd : m_listen) fds.push_back({fd, POLLIN, 0});
        // Writability is asked for only while output is waiting. An idle socket is nearly always
        // writable, so asking for it every time would make poll return at once and keep the loop
        // spinning.
        for (auto& [fd, c] : m_clients)
            fds.push_back({fd, static_cast<short>(POLLIN | (c->out.empty() ? 0 : POLLOUT)), 0});
        // The limit of 250 ms makes sure the timed work at the end of the loop gets its turn
        // without any traffic. With traffic it runs more often, so it must go by the clock and not
        // count turns. An interrupted poll starts over, which also checks m_stop again.
        if (::poll(fds.data(), fds.size(), 250) < 0) {
            if (errno == EINTR) continue;
            log("poll: %s", std::strerror(errno));
            return;
        }
        if (fds[0].revents) {
            char buf[64];
            while (::read(m_wake[0], buf, sizeof buf) > 0) {
            }
        }
        const Kind kinds[3] = {Kind::http, Kind::login, Kind::game};
        // New clients are accepted before the old ones are read. A descriptor closed in the loop
        // below therefore can't be given to a newcomer in the same turn and meet the events of its
        // former owner. Newcomers are polled from the next turn on.
        for (int i = 0; i < 3; ++i)
            if (fds[1 + static_cast<size_t>(i)].revents & POLLIN) accept(m_listen[i], kinds[i]);
        for (size_t i = 4; i < fds.size(); ++i) {
            // The client is looked up by its number again, since one that has been closed since
            // the poll must be skipped.
            auto it = m_clients.find(fds[i].fd);
            if (it == m_clients.end() || !fds[i].revents) continue;
            Client& c = *it->second;
            // A hang-up or an error also leads to readFrom(), where recv() reports it and the
            // client is closed. That may destroy c, so the next line asks the map whether the
            // client still exists before it uses c.
            if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) readFrom(c);
            if (m_clients.count(fds[i].fd) && (fds[i].revents & POLLOUT)) writeTo(c);
        }
        // Answers made while reading go out at once where the socket takes them.
        std::vector<int> done;
        // Clients to be closed are collected first, because close() erases from m_clients and
        // would break this loop. One marked closing stays until its output is gone, so a refusal
        // or a last message still reaches it. A failed send empties the output and marks the
        // client, which ends up in the list in the same turn.
        for (auto& [fd, c] : m_clients) {
            if (!c->out.empty()) writeTo(*c);
            if (m_clients.count(fd) && c->closing && c->out.empty()) done.push_back(fd);
        }
        for (int fd : done) close(fd);
        respawnMonsters();
        finishHunts();
        tickEvents();
        tickDungeons();
    }
}

// Takes every waiting connection, until accept4 fails because none is left; the listener doesn't
// block, so this ends. The new sockets are non-blocking from the start, which the loops in
// readFrom() and writeTo() depend on.
void DevServer::accept(int listenFd, Kind kind) {
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) return;
        auto c = std::make_unique<Client>(m_options.maxRequest);
        c->fd = fd;
        c->kind = kind;
        // Log lines name a client by this running number, as descriptors are used again after a
        // close and would mix up two clients.
        c->serial = ++m_serial;
        if (kind == Kind::game) {
            // The client scrambles game-server traffic with the key from the login server.
            c->reader.setKey(m_key);
            c->writer.setKey(m_key);
        }
        if (kind != Kind::http) log("%s: client %d connected", kindName(kind), c->serial);
        m_clients[fd] = std::move(c);
    }
}

// Destroys the Client, so any reference or pointer to it is invalid afterwards; callers that go on
// check m_clients by descriptor. A number that is not in the map is ignored. The character leaves
// the world first, while the client is still whole and in the map.
void DevServer::close(int fd) {
    auto it = m_clients.find(fd);
    if (it == m_clients.end()) return;
    if (it->second->kind != Kind::http)
        log("%s: client %d gone", kindName(it->second->kind), it->second->serial);
    leaveWorld(*it->second);
    ::close(fd);
    m_clients.erase(it);
}

// Reads until the socket has nothing more, handling the bytes after each piece. The client may be
// gone on return, so callers must not use c without asking m_clients first.
void DevServer::readFrom(Client& c) {
    char buf[65536];
    // Kept as a copy, because after a handler or close() has run, c.fd may belong to a destroyed
    // client.
    const int fd = c.fd;
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) {
            if (c.closing) continue;  // a refused client's further bytes are ignored
            if (c.kind == Kind::http) {
                c.in.append(buf, static_cast<size_t>(n));
                handleHttp(c);
            } else {
                c.reader.append(buf, static_cast<size_t>(n));
                handleFrames(c);
            }
            if (!m_clients.count(fd)) return;
            continue;
        }
        // Nothing more to read for now; the next poll reports new data. What follows are the other
        // outcomes: a signal means another try, and an end of stream (0) or a real error closes
        // the client.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n < 0 && errno == EINTR) continue;
        close(fd);  // the peer has gone
        return;
    }
}

// Sends as much as the socket takes and keeps the rest in c.out, which makes run() ask for
// writability. MSG_NOSIGNAL turns a send to a vanished peer into an ordinary error; without it
// SIGPIPE would end the whole server.
void DevServer::writeTo(Client& c) {
    while (!c.out.empty()) {
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n < 0 && errno == EINTR) continue;
        // The client is only marked here and not closed, because run() calls this while looping
        // over m_clients. With the output emptied, that same loop then picks it up for closing.
        c.out.clear();
        c.closing = true;
        return;
    }
}

// Called after each piece of input with all that has arrived in c.in. An incomplete request stays
// there until the next piece, while a complete or malformed one is answered and ends the
// connection. Bytes after the first request are thrown away.
void DevServer::handleHttp(Client& c) {
    HttpRequest req;
    size_t used = 0;
    switch (parseHttpRequest(c.in, req, used)) {
        case HttpParse::needMore:
            return;
        case HttpParse::bad:
            log("http: malformed request refused");
            c.out += httpStatus(400, "Bad Request");
            break;
        case HttpParse::complete:
            c.out += answerHttp(req, m_options.content + "/update", m_ports);
            break;
    }
    c.in.clear();
    c.closing = true;  // one request per connection
}

// One read may bring several frames or part of one, so frames are taken out until the reader needs
// more bytes. A frame over the limit is dropped and the next one still handled, while a corrupt
// one ends the connection.
void DevServer::handleFrames(Client& c) {
    srv::ClientFrame f;
    const int fd = c.fd;
    for (;;) {
        switch (c.reader.next(f)) {
            case srv::FrameReader::Status::needMore:
                return;
            case srv::FrameReader::Status::skipped:
                log("%s: client %d: frame of %lld bytes is over the limit of %d, dropped", kindName(c.kind),
                    c.serial, static_cast<long long>(c.reader.lastLength()), m_options.maxRequest);
                continue;
            case srv::FrameReader::Status::bad:
                log("%s: client %d: corrupt frame (length word %lld), connection closed", kindName(c.kind),
                    c.serial, static_cast<long long>(c.reader.lastLength()));
                c.closing = true;
                return;
            case srv::FrameReader::Status::frame:
                handleMessage(c, f.id, f.body);
                // The handler may have ended this client, as a refused login or a command can do
                // with the closing flag. Frames that came in behind that message are then left
                // unhandled.
                if (!m_clients.count(fd) || c.closing) return;
                break;
        }
    }
}

// Picks the dispatcher by the kind of connection and lends the client to the handlers through
// m_current. Handlers get just the message, so anything that reads m_current, such as movedTo() or
// channelLogin(), may run only within this call.
void DevServer::handleMessage(Client& c, int id, std::string_view body) {
    const srv::Dispatcher& d = c.kind == Kind::login ? m_login : m_game;
    m_current = &c;
    // Cleared for each message. A handler sets it when it turns the request down, which holds back
    // the scripted records below: a refused character creation, for example, isn't followed by the
    // records scripted for a successful one.
    m_refused = false;
    const srv::DispatchResult r = d.dispatch(id, body.data(), static_cast<int>(body.size()));
    m_current = nullptr;
    const srv::MessageInfo* info = srv::findMessage(id);
    switch (r) {
        case srv::DispatchResult::unknownId:
            log("%s: client %d: unknown message id %d (%zu bytes), dropped", kindName(c.kind), c.serial, id,
                body.size());
            return;
        case srv::DispatchResult::malformed:
            log("%s: client %d: message %d (%s) with a malformed body of %zu bytes, dropped",
                kindName(c.kind), c.serial, id, info ? info->name : "?", body.size());
            return;
        case srv::DispatchResult::notHandled:
        case srv::DispatchResult::handled:
            break;
    }
    // Scripted records go to logged-in clients and follow a rule's answer unless it refused.
    const auto& scripted = m_replies.lookup(id);
    if (c.kind == Kind::game && c.userId && !m_refused) {
        for (const ScriptedRecord& s : scripted) c.writer.add(s.id, s.body, c.out);
    }
    // Reports a known message that nothing has answered. Scripts are sent on the game side only,
    // so on the login side a message without a handler is reported even when a script exists for
    // its id.
    if (r == srv::DispatchResult::notHandled && (scripted.empty() || c.kind != Kind::game))
        log("%s: client %d: no reply for message %d (%s)", kindName(c.kind), c.serial, id, info->name);
}

// ---- login server ------------------------------------------------------------------------

void DevServer::setUpLogin() {
    // The channel logins that carry an account and an access token: the SDK login (543) puts
    // the token second; the whole-text channels (511, 513) send "<account>,<token>".
    m_login.on<srv::U2LS_Login_Newvesk>(
        [this](srv::U2LS_Login_Newvesk& m) { channelLogin(m.kId, m.account, m.credential2); });
    // This channel carries the token in the first credential field, unlike the one above.
    m_login.on<srv::U2LS_Login_Tencent>(
        [this](srv::U2LS_Login_Tencent& m) { channelLogin(m.kId, m.account, m.credential1); });
    // Splits at the last comma, so an account may itself hold commas: "a,b,tok" gives account
    // "a,b" and token "tok". Without a comma the token is empty, and channelLogin() refuses it
    // because the configured token never is.
    auto wholeText = [this](int id, const std::string& text) {
        const size_t comma = text.rfind(',');
        if (comma == std::string::npos) return channelLogin(id, text, std::string());
        channelLogin(id, text.substr(0, comma), text.substr(comma + 1));
    };
    // The handlers copy wholeText, because the local variable is gone by the time a message
    // arrives.
    m_login.on<srv::U2LS_Login_360>([wholeText](srv::U2LS_Login_360& m) { wholeText(m.kId, m.account); });
    m_login.on<srv::U2LS_Login_UC>([wholeText](srv::U2LS_Login_UC& m) { wholeText(m.kId, m.account); });

    m_login.on<srv::U2LS_RequestGameServerList>([this](srv::U2LS_RequestGameServerList&) {
        Client& c = *m_current;
        if (!c.userId) return log("login: client %d asked for the server list before logging in", c.serial);
        srv::LS2U_GameServerList list;
        for (const GameServerEntry& e : m_world.servers) {
            srv::GameServerInfo s;
            s.serverNo = e.serverNo;
            s.serverName = e.name;
            s.preselect = 1;
            s.serverState = static_cast<int8_t>(e.state);
            s.serverId = e.serverId;
            list.servers.push_back(s);
        }
        send(c, list);
    });

    m_login.on<srv::U2LS_RequestSelGameServer>([this](srv::U2LS_RequestSelGameServer& m) {
        Client& c = *m_current;
        srv::LS2U_SelGameServerResult r;
        r.userId = c.userId;
        bool known = false;
        // The choice is checked against the configured servers. All of them lead to this process's
        // own game port, so the choice affects the answer and the log but not where the client
        // connects.
        for (const GameServerEntry& e : m_world.servers) known = known || e.serverId == m.serverId;
        if (!c.userId || !known) {
            r.errorCode = -1;
            log("login: client %d: server choice refused", c.serial);
        } else {
            // One identity per account: the game server checks it, a reconnect shows it again.
            std::string& identity = m_identities[c.userId];
            // Made at the first server choice and kept under the user id. The game login looks it
            // up there, so a user who never chose a server can't enter the game side.
            if (identity.empty()) identity = randomText(24);
            r.host = "127.0.0.1";
            r.port = m_ports.game;
            r.randIdentity = identity;
            r.errorCode = 0;
            log("login: user %lld goes to game server %s", static_cast<long long>(c.userId),
                m.serverId.c_str());
        }
        send(c, r);
    });

    // A client that lost its connection logs in again with its identity in place of the account
    // and token. It gets the key before the result, as in a first login. The identity is looked up
    // with find(), so that an unknown user id doesn't create an empty entry.
    m_login.on<srv::U2LS_Disconnection_Login>([this](srv::U2LS_Disconnection_Login& m) {
        Client& c = *m_current;
        auto it = m_identities.find(m.userId);
        if (it == m_identities.end() || !sameSecret(m.randIdentity, it->second)) {
            log("login: client %d: re-login refused", c.serial);
            srv::U2LS_Disconnection_Login_Result r;
            r.result = -1;
            return send(c, r);
        }
        c.userId = m.userId;
        srv::LS2U_EncryptKey key;
        key.key = m_key;
        send(c, key);
        srv::LS2U_LoginResult ok;
        ok.userId = c.userId;
        send(c, ok);
    });
}

// The common end of the channel logins. Any non-empty account name is accepted with the right
// token. A success sends the server info, the key and then the result, so the client holds the key
// before it hears that it is logged in.
void DevServer::channelLogin(int id, const std::string& account, const std::string& token) {
    Client& c = *m_current;
    srv::LS2U_LoginResult result;
    if (account.empty() || !sameSecret(token, m_world.devToken)) {
        // Neither the token nor its length goes to the log.
        log("login: client %d: channel login %d for account \"%s\" refused (token does not match)", c.serial,
            id, account.c_str());
        // The client's "account or password is wrong" (-2 would say the account is logged in).
        result.result = -1;
        return send(c, result);
    }
    // An id of 0 means the store could give none. The presets are then skipped, the client gets
    // the same refusal as for a wrong token, and its userId stays 0, which the other handlers read
    // as "not logged in".
    c.userId = m_store.accountId(account);
    if (c.userId) makePreset(c.userId, account);
    if (!c.userId) {
        result.result = -1;
        return send(c, result);
    }
    log("login: client %d: account \"%s\" logged in (user %lld)", c.serial, account.c_str(),
        static_cast<long long>(c.userId));
    srv::LS2U_ServerInfo info;
    info.loginServerId = 1;
    info.clientIp = "127.0.0.1";
    send(c, info);
    srv::LS2U_EncryptKey key;
    key.key = m_key;
    send(c, key);
    if (id == srv::U2LS_Login_360::kId) {
        // The 360 channel's answer hands the client its account name and tokens.
        srv::LS2U_Login_360 r;
        r.account = account;
        r.accessToken = token;
        send(c, r);
    }
    result.result = 0;
    result.userId = c.userId;
    send(c, result);
}

// ---- game server -------------------------------------------------------------------------

void DevServer::setUpGame() {
    // start() calls this before run(), so the handlers are all in place before the first game
    // client is accepted.
    setUpSkills();
    setUpQuests();
    setUpItems();
    setUpUpgrade();
    setUpHangUp();
    setUpSitDown();
    setUpSettings();
    setUpRevive();
    setUpChat();
    setUpSocial();
    setUpTeam();
    setUpMail();
    setUpInspect();
    setUpGuild();
    setUpPets();
    setUpGrowth();
    setUpMounts();
    setUpWings();
    setUpMagic();
    setUpShop();
    setUpMarket();
    setUpTrade();
    setUpEvents();
    setUpLadder();
    setUpDungeons();
    setUpRanks();
    setUpConvoy();
    setUpCoolies();
    setUpCrafts();
    setUpKin();
    setUpWelfare();
    setUpMenuAsks();
    m_game.on<srv::U2GS_RequestLogin>([this](srv::U2GS_RequestLogin& m) {
        Client& c = *m_current;
        // The identity must be the one handed out with the server choice on the login side. It
        // proves that this connection belongs to the user it names, since the user id alone is
        // just a number sent by the client.
        auto it = m_identities.find(m.userId);
        srv::GS2U_LoginResult r;
        if (it == m_identities.end() || !sameSecret(m.identity, it->second)) {
            log("game: client %d: login of user %lld refused (unknown identity)", c.serial,
                static_cast<long long>(m.userId));
            m_refused = true;
            r.result = -1;
            return send(c, r);
        }
        c.userId = m.userId;
        log("game: client %d: user %lld logged in", c.serial, static_cast<long long>(c.userId));
        r.result = 0;
        send(c, r);
        // The character list follows a successful login without being asked for, and again after a
        // creation.
        sendPlayerList(c);
    });

    m_game.on<srv::U2GS_HeartBeat>(
        [this](srv::U2GS_HeartBeat&) { send(*m_current, srv::GS2U_HeartBeatAck{}); });

    m_game.on<srv::U2GS_RequestCreatePlayer>([this](srv::U2GS_RequestCreatePlayer& m) {
        Client& c = *m_current;
        if (!c.userId) {
            m_refused = true;
            return log("game: client %d: creation before login ignored", c.serial);
        }
        srv::GS2U_CreatePlayerResult r;
        // Each test runs only if the ones before it passed, so the first reason is the one
        // reported: -2 for a bad name, -1 for a taken one, -3 when the account is full and -4 when
        // the store can't save. With maxCharacters at 6, a seventh character gets -3.
        r.result = checkName(m.name);
        if (r.result == 0 && m_store.nameTaken(m.name)) r.result = -1;
        if (r.result == 0 && static_cast<int>(m_store.characters(c.userId).size()) >= m_world.maxCharacters)
            r.result = -3;
        if (r.result == 0 && !m_store.createCharacter(newCharacter(c.userId, m.name, m.camp, m.sex)))
            r.result = -4;
        log("game: client %d: creation of \"%s\": %d", c.serial, m.name.c_str(), r.result);
        m_refused = r.result != 0;
        send(c, r);
        if (r.result == 0) sendPlayerList(c);
    });

    m_game.on<srv::U2GS_RequestDeletePlayer>([this](srv::U2GS_RequestDeletePlayer& m) {
        Client& c = *m_current;
        srv::GS2U_DeletePlayerResult r;
        r.playerId = m.playerId;
        r.result = c.userId && m_store.deleteCharacter(m.playerId, c.userId) ? 0 : -1;
        m_refused = r.result != 0;
        // What the server keeps elsewhere under the character's id is dropped as well, and only
        // once the store has confirmed the deletion. A refused request changes nothing.
        if (r.result == 0) {
            socialForget(m.playerId);
            m_pets.forget(m.playerId);
            m_growth.forget(m.playerId);
        }
        send(c, r);
    });

    m_game.on<srv::U2GS_SelPlayerEnterGame>([this](srv::U2GS_SelPlayerEnterGame& m) {
        Client& c = *m_current;
        // The id comes from the client, so the character must exist and belong to the logged-in
        // user; otherwise anyone could enter with another account's character.
        const auto ch = m_store.character(m.playerId);
        srv::GS2U_SelPlayerResult r;
        if (!c.userId || !ch || ch->userId != c.userId) {
            log("game: client %d: entering with character %lld refused", c.serial,
                static_cast<long long>(m.playerId));
            m_refused = true;
            r.result = -1;
            return send(c, r);
        }
        r.result = 0;
        send(c, r);
        enterWorld(c, *ch);
    });

    // The hero walks by itself; the server keeps its position and shows the walk to the others.
    m_game.on<srv::PlayerMoveTo>([this](srv::PlayerMoveTo& m) {
        // movedTo() has the final say: outside the world or off the map it returns false, and the
        // others see nothing of the step. The handlers for the other kinds of movement begin the
        // same way.
        if (!movedTo(m.x, m.y)) return;
        m_current->path.clear();
        // The path is kept because the server hears of the hero's position only where a walk
        // begins or stops. useTransport() accepts a point of the path as a place the hero may have
        // reached by now.
        for (const srv::PosInfo& p : m.points) m_current->path.emplace_back(p.x, p.y);
        m_current->walkStart = std::chrono::steady_clock::now();
        log("game: client %d: \"%s\" walks from %d,%d along %zu points", m_current->serial,
            m_current->name.c_str(), m.x, m.y, m.points.size());
        srv::PlayerMoveInfo info;
        info.moves.resize(1);
        info.moves[0].actorId = m_current->playerId;
        info.moves[0].x = m.x;
        info.moves[0].y = m.y;
        info.moves[0].points = m.points;
        for (Client* o : neighbours(*m_current)) send(*o, info);
    });
    m_game.on<srv::PlayerStopMove>([this](srv::PlayerStopMove& m) {
        if (!movedTo(m.x, m.y)) return;
        // The walk is over, so its points must no longer count as places the hero may be.
        m_current->path.clear();
        // The mover gets the kept position too, as a server's word on where the hero stands.
        const srv::PlayerStopMove_S2C stopped{m_current->playerId, m.x, m.y};
        send(*m_current, stopped);
        for (Client* o : neighbours(*m_current)) send(*o, stopped);
        teamMoved(*m_current);
    });
    m_game.on<srv::PlayerDirMove>([this](srv::PlayerDirMove& m) {
        if (!movedTo(m.x, m.y)) return;
        for (Client* o : neighbours(*m_current))
            send(*o, srv::PlayerDirMove_S2C{m_current->playerId, m.x, m.y, m.direction});
    });
    m_game.on<srv::PlayerTeleportMove>([this](srv::PlayerTeleportMove& m) {
        if (!movedTo(m.x, m.y)) return;
        for (Client* o : neighbours(*m_current))
            send(*o, srv::PlayerTeleportMove_S2C{m_current->playerId, m.x, m.y});
    });

    m_game.on<srv::U2GS_UseSkillRequest>([this](srv::U2GS_UseSkillRequest& m) {
        useSkill(*m_current, m.skillId, std::vector<int64_t>(m.targetIds.begin(), m.targetIds.end()),
                 m.combatId, m.direction);
    });

    m_game.on<srv::U2GS_InteractObject>([this](srv::U2GS_InteractObject& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: object use outside the world ignored", c.serial);
        }
        useTransport(c, m.objectId);
    });
}

// The other characters on the same map, whatever the distance. Clients marked closing are left
// out, and for a client outside the world the list is empty. The pointers hold until a client is
// closed, so the list should be used at once and not kept.
std::vector<DevServer::Client*> DevServer::neighbours(const Client& c) {
    std::vector<Client*> out;
    if (!c.playerId) return out;
    for (auto& [fd, o] : m_clients)
        if (o.get() != &c && o->kind == Kind::game && o->playerId && !o->closing &&
            o->mapDataId == c.mapDataId)
            out.push_back(o.get());
    return out;
}

// Does nothing for a client that is not in the world, so it may be called twice: "@drop" calls it,
// and close() calls it again for the same client soon after.
void DevServer::leaveWorld(Client& c) {
    if (!c.playerId) return;
    tradeLeave(c);
    eventsLeave(c);
    dungeonsLeave(c);
    m_marketSearch.erase(c.playerId);
    socialLeave(c);
    leaveMapView(c);
    petsLeave(c);
    // Cleared last. The steps above still need the id to find what belongs to the character, and
    // with an id of 0 neighbours() would return nobody to tell.
    c.playerId = 0;
}

Character DevServer::newCharacter(int64_t userId, const std::string& name, int camp, int sex) const {
    Character ch;
    ch.userId = userId;
    ch.name = name;
    ch.level = m_world.level;
    ch.camp = camp;
    ch.sex = sex;
    ch.mapDataId = m_world.mapDataId;
    ch.x = m_world.startX;
    ch.y = m_world.startY;
    return ch;
}

// "@drop": the character leaves the world and the server lets the connection go, as a failing
// server does; the client counts its lost-connection box down and reconnects into the world.
bool DevServer::dropCommand(Client& c, const std::string& text) {
    // Anything but the exact text returns false and has no effect, so the caller can go on with
    // it.
    if (text != "@drop") return false;
    log("game: client %d: \"%s\" command: %s", c.serial, c.name.c_str(), text.c_str());
    log("game: \"%s\" leaves the world, the connection goes", c.name.c_str());
    leaveWorld(c);
    c.closing = true;
    return true;
}

void DevServer::sendPlayerList(Client& c) {
    srv::GS2U_UserPlayerList list;
    for (const Character& ch : m_store.characters(c.userId)) {
        srv::UserPlayerData d;
        d.playerId = ch.id;
        d.name = ch.name;
        d.level = ch.level;
        d.camp = static_cast<int8_t>(ch.camp);
        d.sex = static_cast<int8_t>(ch.sex);
        list.players.push_back(d);
    }
    send(c, list);
}

srv::LookInfoPlayer DevServer::playerLook(int64_t playerId, const std::string& name, int level, int sex,
                                          int camp, int x, int y) {
    // Built the same way for a newcomer and for those already there. The target equals the
    // position, so the character appears standing still. As an example of the look word, sex 1 and
    // class 2 give 1 << 1 | 2 << 2 = 2 + 8 = 10.
    srv::LookInfoPlayer p;
    p.playerId = playerId;
    p.name = name;
    p.lifePercent = 100;
    p.x = p.targetX = static_cast<int16_t>(x);
    p.y = p.targetY = static_cast<int16_t>(y);
    p.speed = 200;
    p.level = static_cast<int16_t>(level);
    // The look word: bit 1 the sex, bits 2-3 the class.
    p.lookFlags = (sex & 1) << 1 | (camp & 3) << 2;
    growthLook(playerId, p);
    // Every character holds the world's titles; the others show them over its head.
    p.masterTitles.assign(m_world.masterTitles.begin(), m_world.masterTitles.end());
    // Players show their guild's name beside their own.
    if (GuildRecord* g = m_guilds.guildOf(playerId)) {
        p.guildId = g->id;
        p.guildName = g->name;
        p.guildRank = static_cast<int8_t>(g->member(playerId)->rank);
    }
    return p;
}

// Puts the character into the client, gives a new one its first belongings, and sends the base
// info, the properties, the map change and then the rest. The order of those messages is part of
// the protocol. The client's fields are filled first because arriveOnMap() and neighbours() work
// from them.
void DevServer::enterWorld(Client& c, const Character& ch) {
    // One character, one connection: an older one in the world with it is sent away.
    for (auto& [fd, o] : m_clients) {
        if (o.get() == &c || o->kind != Kind::game || o->playerId != ch.id) continue;
        log("game: client %d: \"%s\" entered from client %d, sent away", o->serial, ch.name.c_str(),
            c.serial);
        // The older connection leaves before this one takes the character's id. Both share that
        // id, and leaving clears what is kept under it, so the reverse order would take away the
        // newcomer's state. The notice is queued before the client is marked closing and still
        // goes out.
        leaveWorld(*o);
        send(*o, srv::PlayerKickOuted{1});
        o->closing = true;
    }
    c.playerId = ch.id;
    c.name = ch.name;
    c.level = ch.level;
    c.camp = ch.camp;
    c.sex = ch.sex;
    c.mapDataId = ch.mapDataId;
    c.x = ch.x;
    c.y = ch.y;
    c.path.clear();
    log("game: client %d: \"%s\" enters map %d at %d,%d", c.serial, ch.name.c_str(), ch.mapDataId, ch.x,
        ch.y);
    // The client holds everything back until the map change and then handles it in order, so
    // the hero (base info) exists when its properties and the map change reach it.
    srv::PlayerBaseInfo base;
    base.playerId = ch.id;
    base.name = ch.name;
    base.sex = static_cast<int8_t>(ch.sex);
    base.level = static_cast<int16_t>(ch.level);
    base.camp = static_cast<int8_t>(ch.camp);
    base.levelGiftStage = static_cast<int8_t>(m_levelGiftStages[ch.id]);
    ItemBook::State& bag = m_items.of(ch.id);
    // Each entry asks for the storage password again.
    bag.unlocked = false;
    // The first belongings are given once: the flag is cleared here, so a later entry finds the
    // bag as the player left it. A class without a list of its own gets nothing from it.
    if (bag.fresh) {
        bag.fresh = false;
        auto kit = m_world.startItems.find(ch.camp);
        for (int item : kit == m_world.startItems.end() ? std::vector<int>{} : kit->second)
            m_items.add(ch.id, item, 1);
        // Pieces a new character wears from the start.
        auto worn = m_world.startWorn.find(ch.camp);
        for (int item : worn == m_world.startWorn.end() ? std::vector<int>{} : worn->second) {
            // add() returns the bag changes it made, and the id of each changed stack is what
            // wear() needs to put the piece on. The result is not looked at, so a piece that can't
            // be worn doesn't stop the entry.
            for (const BagChange& added : m_items.add(ch.id, item, 1)) {
                int result = 0;
                m_items.wear(ch.id, added.stack.id, true, result);
            }
        }
        // A preset character's own money and pieces.
        for (const PresetCharacter& p : m_world.presets) {
            // Presets are matched by character name. A preset's pieces come on top of the class's
            // start items, and its money replaces the start money unless it is -1.
            if (p.name != ch.name) continue;
            for (int item : p.items) m_items.add(ch.id, item, 1);
            if (p.money >= 0) m_items.setMoney(ch.id, p.money);
        }
    }
    base.bagCells = static_cast<int16_t>(bag.bagCells);
    base.storageCells = static_cast<int16_t>(bag.storageCells);
    // Only whether a storage password is set: the client never sees the password.
    base.storagePassWord = bag.passwordHash.empty() ? "" : "1";
    base.money = bag.money;
    // Calculated after the belongings are in place, so that pieces just put on count. Level 10
    // without a bonus from worn pieces gives 100 + 20 * 10 = 300. The character enters with full
    // life each time.
    base.life = base.lifeMax = 100 + 20 * ch.level + m_items.wornLife(ch.id);
    c.life = c.lifeMax = base.life;
    base.phyPower = m_upgrade.vigour(ch.id);
    base.talismanId = static_cast<int16_t>(m_upgrade.fighting(ch.id));
    base.masterTitles = m_world.masterTitles;
    if (GuildRecord* g = m_guilds.guildOf(ch.id)) {
        base.guildId = g->id;
        base.guildName = g->name;
        base.guildRank = static_cast<int8_t>(g->member(ch.id)->rank);
    }
    send(c, base);
    Purse& purse = m_shop.of(ch.id);
    // The same once-only rule as for the bag: a preset's gold and recharge are applied to a new
    // purse and saved, and later entries keep what has been earned or spent. The VIP level is
    // derived from the recharged sum.
    if (purse.fresh) {
        purse.fresh = false;
        for (const PresetCharacter& p : m_world.presets)
            if (p.name == ch.name) {
                if (p.gold >= 0) purse.gold = p.gold;
                purse.recharged = p.recharged;
                purse.vipLevel = m_shop.vipLevelOf(p.recharged);
            }
        m_shop.save(ch.id);
    }
    // try_emplace leaves existing points alone, so entering again doesn't set them back to the
    // preset's value.
    for (const PresetCharacter& p : m_world.presets)
        if (p.name == ch.name && p.activePoints > 0)
            m_dungeons.activePoints.try_emplace(ch.id, p.activePoints);
    srv::PlayerPropertyChanged props;
    // The formulas below count from level 1, even for a character stored with level 0. At level 10
    // both attacks are 10 + 4 * 10 = 50 and both defences 5 + 2 * 10 = 25.
    const int level = std::max(ch.level, 1);
    // life, physical and magic attack, physical defence, hit, money, gold, magic defence
    const std::pair<int, int> values[] = {
        {1, base.life}, {3, 10 + 4 * level}, {4, 10 + 4 * level}, {5, 5 + 2 * level},
        {6, 90},        {12, bag.money},     {14, purse.gold},    {20, 5 + 2 * level}};
    for (const auto& [kind, value] : values)
        props.changes.push_back(srv::PlayerPropertyChangeValue{static_cast<int8_t>(kind), value});
    send(c, props);
    arriveOnMap(c);
    restoreSkills(c);
    sendSkills(c);
    sendQuests(c);
    sendHangUp(c);
    sendUpgrade(c);
    sendSettings(c);
    socialEnter(c);
    sendPets(c);
    sendGrowth(c);
    sendPurse(c);
    sendVip(c, false);
    eventsEnter(c);
    dungeonsEnter(c);
    kinEnter(c);
    welfareEnter(c);
}

// Shared by the entry into the world and the transports. The caller must have set the map and
// position in c before, and have taken the client out of its former map's view. The map change
// goes out first, so that the actors after it belong to the new map.
void DevServer::arriveOnMap(Client& c) {
    srv::ChangeMap map;
    map.mapDataId = c.mapDataId;
    // The configured mapId belongs to the world's start map; on any other map the data id serves
    // as the map id too.
    map.mapId = c.mapDataId == m_world.mapDataId ? m_world.mapId : c.mapDataId;
    map.x = static_cast<int16_t>(c.x);
    map.y = static_cast<int16_t>(c.y);
    send(c, map);
    // What stands on the map, from its source.
    if (const WorldMap* m = m_maps.map(c.mapDataId)) {
        srv::LookInfoNpcList npcs;
        srv::LookInfoMonsterList monsters;
        srv::LookInfoObjectList objects;
        for (const WorldActor& a : m->actors) {
            const auto x = static_cast<int16_t>(a.x), y = static_cast<int16_t>(a.y);
            const auto data = static_cast<int16_t>(a.dataId);
            switch (a.kind) {
                case WorldActor::Kind::npc:
                    npcs.npcs.push_back(srv::LookInfoNpc{a.id, x, y, data, x, y});
                    break;
                case WorldActor::Kind::monster: {
                    srv::LookInfoMonster mo;
                    mo.monsterId = a.id;
                    // The target is the same as the position, so the monster appears standing.
                    mo.x = mo.targetX = x;
                    mo.y = mo.targetY = y;
                    mo.speed = 80;
                    mo.monsterDataId = data;
                    mo.lifePercent = 100;
                    monsters.monsters.push_back(mo);
                    break;
                }
                case WorldActor::Kind::object: {
                    srv::LookInfoObject ob;
                    ob.objectId = a.id;
                    ob.x = x;
                    ob.y = y;
                    ob.objectDataId = data;
                    ob.param = a.transport ? a.toMap : 0;  // a transport names its destination
                    objects.objects.push_back(ob);
                    break;
                }
            }
        }
        // Empty lists are not sent. A map without a loaded source has no actors at all, and the
        // arrival then shows just the players.
        if (!npcs.npcs.empty()) send(c, npcs);
        if (!monsters.monsters.empty()) send(c, monsters);
        if (!objects.objects.empty()) send(c, objects);
    }
    // The players already here see the newcomer, and it sees them.
    srv::LookInfoPlayerList theirs, mine;
    auto look = [this](const Client& p) {
        return playerLook(p.playerId, p.name, p.level, p.sex, p.camp, p.x, p.y);
    };
    // One list with the newcomer alone goes to each neighbour, while the neighbours are gathered
    // into a single list for the newcomer. neighbours() leaves out c itself, so nobody is sent
    // their own look.
    mine.players = {look(c)};
    for (Client* o : neighbours(c)) {
        theirs.players.push_back(look(*o));
        send(*o, mine);
    }
    if (!theirs.players.empty()) send(c, theirs);
    teamMoved(c);
    // A known roster's fighting companion comes along; the others' companions are seen.
    if (m_pets.has(c.playerId)) sendPetActor(c, true);
    showNeighbourPets(c);
    eventsArrive(c);
    convoyArrive(c);
}

void DevServer::useTransport(Client& c, int64_t objectId) {
    // The object is looked for on the hero's current map, so an id from another map finds nothing.
    // The result may be null, and near() reads through it, which is why each call to near() is
    // preceded by a test of a.
    const WorldActor* a = m_maps.actor(c.mapDataId, objectId);
    // The client asks within 64 pixels of a transport; allow for a walk it has not reported.
    auto near = [&](int x, int y) { return std::abs(x - a->x) <= 96 && std::abs(y - a->y) <= 96; };
    // Both distances must be within 96 pixels. For a transport at 500,500 a hero at 590,420 is
    // close (90 and 80), one at 600,500 is not (100). The points of the current walk are tried
    // next.
    bool close = a && near(c.x, c.y);
    for (const auto& [x, y] : c.path) close = close || (a && near(x, y));
    if (!a || !a->transport || !close) {
        log("game: client %d: \"%s\" cannot use object %lld on map %d", c.serial, c.name.c_str(),
            static_cast<long long>(objectId), c.mapDataId);
        m_refused = true;
        return send(c, srv::GS2U_EnterMapResult{-1});
    }
    log("game: client %d: \"%s\" takes the transport of map %d to map %d at %d,%d", c.serial, c.name.c_str(),
        c.mapDataId, a->toMap, a->toX, a->toY);
    // The old map's view is left before the map changes, because the players there are found by
    // the map still in c. The path is cleared as well, or points from the old map could count as
    // places on the new one.
    leaveMapView(c);
    c.mapDataId = a->toMap;
    c.x = a->toX;
    c.y = a->toY;
    c.path.clear();
    // Saved at once, so that a connection lost right after the change brings the character back at
    // the destination.
    m_store.savePosition(c.playerId, c.mapDataId, c.x, c.y);
    arriveOnMap(c);
}

// A map with a loaded source knows its own bounds. For one without, the configured square is used:
// 64 cells of 32 pixels give a limit of 2048, so 0 to 2047 are on the map in both directions.
bool DevServer::onMap(const Client& c, int x, int y) const {
    if (const WorldMap* m = m_maps.map(c.mapDataId)) return m->contains(x, y);
    const int limit = m_world.mapCells * m_world.cellPixels;
    return x >= 0 && y >= 0 && x < limit && y < limit;
}

// Takes a position reported by the current client and keeps it in the client and the store. The
// return value tells the handler whether to show the move to the others. A position off the map is
// not kept; the mover is sent the last good one, which puts its hero back there.
bool DevServer::movedTo(int x, int y) {
    Client& c = *m_current;
    if (!c.playerId) return false;
    if (!onMap(c, x, y)) {
        log("game: client %d: position %d,%d off the map, not kept", c.serial, x, y);
        send(c, srv::PlayerStopMove_S2C{c.playerId, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)});
        return false;
    }
    c.x = x;
    c.y = y;
    m_store.savePosition(c.playerId, c.mapDataId, x, y);
    return true;
}

}  // namespace devserver
