// The game server's chat relay: text lines by channel (world, loudspeaker, team, guild,
// private), channel voice lines kept for fetching, and private voice. Sender fields come from
// the sender's character, never from the request.

#include "DevServer.h"
#include "protocol_server/Protocol.h"

namespace devserver {

namespace srv = pk::srv;

namespace {

// Takes the raw number of a request, so values outside the enum are possible and give "?".
const char* channelName(int channel) {
    switch (static_cast<ChatChannel>(channel)) {
        case ChatChannel::world:
            return "world";
        case ChatChannel::whisper:
            return "private";
        case ChatChannel::team:
            return "team";
        case ChatChannel::guild:
            return "guild";
        case ChatChannel::loudspeaker:
            return "loudspeaker";
    }
    return "?";
}

}  // namespace

// Only game connections with a character that are not being closed. The pointers belong to
// m_clients, so use the list at once and do not keep it.
std::vector<DevServer::Client*> DevServer::inWorld() {
    std::vector<Client*> out;
    for (auto& [fd, o] : m_clients)
        if (o->kind == Kind::game && o->playerId && !o->closing) out.push_back(o.get());
    return out;
}

// A null result means the request is already logged and marked as refused, so the caller only has
// to return.
DevServer::Client* DevServer::senderInWorld(const char* what) {
    Client& c = *m_current;
    if (c.playerId) return &c;
    m_refused = true;
    log("game: client %d: %s ignored (no character in the world)", c.serial, what);
    return nullptr;
}

// A real team goes before the oneTeam setting. Members who are not on line are left out, and a
// player without a team, when oneTeam is off, hears only itself.
std::vector<DevServer::Client*> DevServer::teamOf(Client& c) {
    // A player in a team hears its members on line.
    if (const TeamBook::Team* t = m_teams.teamOf(c.playerId)) {
        std::vector<Client*> out;
        for (int64_t id : t->members)
            if (Client* o = playerById(id)) out.push_back(o);
        return out;
    }
    if (m_world.chat.oneTeam) return inWorld();
    return {&c};
}

// The match is exact, including case, and may be the sender itself; callers that also echo to the
// sender have to allow for that.
DevServer::Client* DevServer::playerNamed(const std::string& name) {
    for (Client* o : inWorld())
        if (o->name == name) return o;
    return nullptr;
}

// The client gets only the code; the reason goes to the log. It returns nothing, so a handler can
// refuse and leave in one return statement.
void DevServer::refuseChat(Client& c, ChatRefusal code, const char* why) {
    log("game: client %d: \"%s\" chat refused (%d): %s", c.serial, c.name.c_str(), static_cast<int>(code),
        why);
    m_refused = true;
    send(c, srv::Chat_Error_Result{static_cast<int32_t>(code)});
}

void DevServer::setUpChat() {
    m_game.on<srv::Chat2Server>([this](srv::Chat2Server& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: chat outside the world ignored", c.serial);
        }
        // The chain stops at the first command that takes the line, so the order decides between
        // them, and a line taken as a command is never relayed to other players.
        if (petCommand(c, m.text) || shopCommand(c, m.text) || eventCommand(c, m.text) ||
            pushCommand(c, m.text) || dropCommand(c, m.text))
            return;
        relayChat(c, m);
    });

    m_game.on<srv::U2GS_get_VoiceMsg>([this](srv::U2GS_get_VoiceMsg& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: voice request outside the world ignored", c.serial);
        }
        srv::GS2U_result_VoiceMsg r;
        r.voiceId = m.voiceId;
        const std::string* bytes = m_voices.find(m.voiceId);
        // The client takes -1 (or no bytes) as a voice it cannot have.
        r.result = bytes ? 1 : -1;
        // The length and the bytes are filled in only for a recording that was found. An answer
        // goes out either way, so the client is not left waiting for a forgotten voice.
        if (bytes) {
            r.voiceDataLength = static_cast<int32_t>(bytes->size());
            r.voiceData = bytes->data();
        }
        log("game: client %d: \"%s\" fetches voice %lld: %s", c.serial, c.name.c_str(),
            static_cast<long long>(m.voiceId), bytes ? "found" : "missing");
        send(c, r);
    });

    m_game.on<srv::U2GS_superChatMsg>([this](srv::U2GS_superChatMsg& m) {
        Client& c = *m_current;
        if (!c.playerId) {
            m_refused = true;
            return log("game: client %d: private voice outside the world ignored", c.serial);
        }
        // Sizes from 1 to 61440 bytes and 1 to 15 seconds pass. The check stands before the search
        // for the receiver, so a bad voice gets the "refused" code even when nobody of that name
        // is on line.
        if (m.voiceDataLength <= 0 || m.voiceDataLength > kMaxVoiceBytes || m.duration < 1 ||
            m.duration > kMaxVoiceSeconds)
            return refuseChat(c, ChatRefusal::refused, "a private voice of a bad size or length");
        Client* to = playerNamed(m.receiverName);
        if (!to) return refuseChat(c, ChatRefusal::notOnLine, "the private voice's receiver is not on line");
        // A private voice carries its bytes along and is not put into m_voices, so it takes no
        // place from the channel recordings.
        srv::GS2U_superChatMsg out;
        out.chatType = m.chatType;
        out.senderId = c.playerId;
        out.receiverId = to->playerId;
        out.senderName = c.name;
        out.receiverName = to->name;
        out.voiceDataLength = m.voiceDataLength;
        out.voiceData = m.voiceData;
        out.duration = m.duration;
        out.senderSex = static_cast<int8_t>(c.sex);
        out.senderCamp = static_cast<int8_t>(c.camp);
        out.senderLevel = static_cast<int8_t>(c.level);
        log("game: client %d: \"%s\" sends a private voice to \"%s\" (%d s, %d bytes)", c.serial,
            c.name.c_str(), to->name.c_str(), m.duration, m.voiceDataLength);
        send(*to, out);
        // The sender's window shows its own voice from this copy.
        if (to != &c) send(c, out);
    });
}

// Builds one record from the sender's character, checks a voice line, picks the receivers by
// channel and sends the same record to each. Every refusal returns before the first send, so a
// line reaches all of its receivers or none.
void DevServer::relayChat(Client& c, const srv::Chat2Server& m) {
    const int channel = m.channel;
    if (m.text.empty() || m.text.size() > kMaxChatText)
        return refuseChat(c, ChatRefusal::refused, "an empty or over-long line");
    srv::Chat2Player line;
    line.channel = m.channel;
    line.senderId = c.playerId;
    line.senderName = c.name;
    line.text = m.text;
    line.titleIds = m_world.masterTitles;
    line.sex = static_cast<int8_t>(c.sex);
    line.camp = static_cast<int8_t>(c.camp);
    line.level = static_cast<int8_t>(c.level);

    if (m.voice) {
        const int seconds = voiceSeconds(m.text);
        const bool voiceChannel =
            channel == static_cast<int>(ChatChannel::world) || channel == static_cast<int>(ChatChannel::team);
        // Tested before the general check so that the guild channel answers with its own code.
        if (channel == static_cast<int>(ChatChannel::guild))
            return refuseChat(c, ChatRefusal::noGuild, "no voice lines on the guild channel");
        if (!voiceChannel || seconds < 0 || m.voiceLength <= 0 || m.voiceLength > kMaxVoiceBytes)
            return refuseChat(c, ChatRefusal::refused, "a voice line of a bad channel, size or length");
        line.voice = 1;
        // Stored only after all checks, because a new recording can push out the oldest one. World
        // and team, the two channels that get here, have no refusal further down, so no stored
        // voice is left without its line.
        line.voiceId = m_voices.store(std::string(m.voiceData, static_cast<size_t>(m.voiceLength)));
        // For a voice line the text is the length in seconds, written anew from the checked
        // number.
        line.text = std::to_string(seconds);
    }

    std::vector<Client*> to;
    switch (static_cast<ChatChannel>(channel)) {
        case ChatChannel::world:
            to = inWorld();
            break;
        case ChatChannel::loudspeaker: {
            const int item = m_world.chat.loudspeakerItem;
            // Item 0 means that none is configured, and then every loudspeaker line is refused
            // without looking into the bag.
            if (item <= 0 || m_items.count(c.playerId, item) < 1)
                return refuseChat(c, ChatRefusal::noLoudspeaker, "no loudspeaker in the bag");
            // The item is taken once nothing can refuse the line any more, and the sender's bag is
            // updated before the line goes out.
            sendBagChanges(c, m_items.take(c.playerId, item, 1));
            to = inWorld();
            break;
        }
        case ChatChannel::team:
            to = teamOf(c);
            break;
        case ChatChannel::guild: {
            const GuildRecord* g = m_guilds.guildOf(c.playerId);
            if (!g) return refuseChat(c, ChatRefusal::noGuild, "the sender is in no guild");
            // Set for guild lines only, the one channel where the guild is looked up.
            line.senderGuildId = g->id;
            to = guildOnLine(*g);
            break;
        }
        case ChatChannel::whisper: {
            // The receiver is named by the request or by the "/name " piece in front of the text.
            std::string name = m.receiverName, body = m.text;
            // A receiver named by the request wins, and the text then stays whole, even if it
            // starts with "/". Without one, "/Bob hi" gives the name "Bob" and the body "hi".
            if (name.empty() && !splitPrivateTarget(m.text, name, body))
                return refuseChat(c, ChatRefusal::notOnLine, "a private line without a receiver");
            // The check at the top saw the full text. "/Bob " passes there but leaves nothing once
            // the name is cut off.
            if (body.empty()) return refuseChat(c, ChatRefusal::refused, "an empty private line");
            Client* receiver = playerNamed(name);
            if (!receiver) return refuseChat(c, ChatRefusal::notOnLine, "the receiver is not on line");
            line.receiverId = receiver->playerId;
            line.receiverName = receiver->name;
            line.text = body;
            to = {receiver};
            // The sender sees its own line from the echo.
            if (receiver != &c) to.push_back(&c);
            break;
        }
        // Numbers such as 5 or 6, which the enum does not have, end here.
        default:
            return refuseChat(c, ChatRefusal::refused, "a channel players cannot send on");
    }
    if (line.voice)
        log("game: client %d: \"%s\" voice %lld on %s (%s s, %d bytes) to %zu player(s)", c.serial,
            c.name.c_str(), static_cast<long long>(line.voiceId), channelName(channel), line.text.c_str(),
            m.voiceLength, to.size());
    else if (!line.receiverName.empty())
        log("game: client %d: \"%s\" to \"%s\" on %s: \"%s\"", c.serial, c.name.c_str(),
            line.receiverName.c_str(), channelName(channel), logText(line.text).c_str());
    else
        log("game: client %d: \"%s\" on %s: \"%s\" to %zu player(s)", c.serial, c.name.c_str(),
            channelName(channel), logText(line.text).c_str(), to.size());
    // There is no separate echo: on the public channels the sender sees its line because it is
    // among the receivers.
    for (Client* o : to) send(*o, line);
}

void DevServer::makePreset(int64_t userId, const std::string& account) {
    for (const PresetCharacter& p : m_world.presets) {
        // Presets are only for accounts that have no character yet. The first one that matches
        // decides, as every path below returns: an account with two presets gets one.
        if (p.account != account || !m_store.characters(userId).empty()) continue;
        if (m_store.nameTaken(p.name)) {
            log("login: the preset character \"%s\" of account \"%s\" is taken by another", p.name.c_str(),
                account.c_str());
            return;
        }
        Character ch = newCharacter(userId, p.name, p.camp, p.sex);
        // A level of 0 or a negative x means not set and keeps what newCharacter chose. x alone
        // decides for both coordinates.
        if (p.level > 0) ch.level = p.level;
        if (p.x >= 0) {
            ch.x = p.x;
            ch.y = p.y;
        }
        const int64_t id = m_store.createCharacter(ch);
        // Without an id there is no character to put into a guild.
        if (!id) return;
        log("login: account \"%s\" gets its preset character \"%s\"", account.c_str(), p.name.c_str());
        if (p.guild.empty()) return;
        // The first preset of a guild founds it with its character, and later ones find it by name
        // and join.
        if (GuildRecord* g = m_guilds.named(p.guild)) {
            m_guilds.addMember(*g, id);
            log("login: \"%s\" joins the guild \"%s\"", p.name.c_str(), p.guild.c_str());
        } else {
            m_guilds.create(p.guild, id);
            log("login: \"%s\" founds the guild \"%s\"", p.name.c_str(), p.guild.c_str());
        }
        return;
    }
}

}  // namespace devserver
