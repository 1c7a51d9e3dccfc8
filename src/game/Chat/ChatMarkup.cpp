// The markup of one chat line.
#include <cstdio>
#include <cstdlib>

#include "common/CText.h"
#include "common/TitleCfg.h"
#include "game/Actor/ActorManager.h"
#include "game/Chat/Chat.h"

namespace {

// Badge numbers with no icon.
constexpr int kNoBadge = 0;
constexpr int kNoBadgeToo = 99;
// A badge shows as the emoticon of its number plus this.
constexpr int kBadgeEmoticonBase = 59;

void appendEmoticon(std::string& out, int code) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "@%03d", code);
    out += buf;
}

void appendNumber(std::string& out, long long v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", v);
    out += buf;
}

// "<N=id=guild>name" + (guild form: "</G>") + "</N>", in square brackets, then " : ".
void appendHeader(std::string& out, const std::string& badges, const ChatText& line, bool guildEnd) {
    out += badges;
    out += "[<N=";
    appendNumber(out, line.senderId);
    out += '=';
    appendNumber(out, line.senderGuildId);
    out += '>';
    out += line.senderName;
    if (guildEnd) out += "</G>";
    out += "</N>] : ";
}

bool isLinkTag(const std::string& body) {
    if (body.empty()) return false;
    if (body[0] == 'N' || body[0] == 'G') return true;
    if (body == "/N" || body == "/G") return true;
    return body.find("voice") != std::string::npos;
}

}  // namespace

namespace {

// One pass over the text; true when a tag went.
bool stripLinkTagsOnce(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    bool changed = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '<') {
            out += c;
            ++i;
            continue;
        }
        const size_t gt = text.find('>', i + 1);
        // The rich text stops at an unclosed tag; so does the line.
        if (gt == std::string::npos) break;
        const std::string body = text.substr(i + 1, gt - i - 1);
        if (isLinkTag(body))
            changed = true;
        else
            out.append(text, i, gt - i + 1);
        i = gt + 1;
    }
    return changed;
}

}  // namespace

std::string CChat::stripLinkTags(const std::string& text) {
    // Taking a tag out can join what stood around it into a new one: repeat until none goes.
    std::string current = text, next;
    bool changed = true;
    while (changed) {
        changed = stripLinkTagsOnce(current, next);
        current.swap(next);
    }
    return current;
}

std::string CChat::ChatToString(const ChatText& line) const {
    ActorManager* actors = ActorManager::current();
    if (!actors || !actors->GetHero()) return std::string();

    std::string badges;
    if (line.badge != kNoBadge && line.badge != kNoBadgeToo)
        appendEmoticon(badges, line.badge + kBadgeEmoticonBase);
    for (int id : line.titleIds) {
        const TitleData* row = CTitleCfg::instance()->getTitleDataById(id);
        if (row && row->numberIcon == 0 && row->show_down != 0) appendEmoticon(badges, row->icon2);
    }

    // System lines and notices are the server's and the chat's own texts; every other line
    // carries what a player typed.
    const bool ownText = line.channel == ChatChannel_System || line.channel == ChatChannel_Notice;
    const std::string text = ownText ? line.text : stripLinkTags(line.text);
    std::string out;
    out.reserve(128 + line.senderName.size() + text.size());

    if (line.isVoice == 1 && line.voiceId > 0 && std::atoi(text.c_str()) > 0 &&
        (line.channel == ChatChannel_Team || line.channel == ChatChannel_Guild)) {
        const bool guild = line.channel == ChatChannel_Guild;
        out += guild ? "<O=33>" : "<O=32>";
        out += CText::GetText(guild ? 71 : 70);
        appendHeader(out, badges, line, guild);
        out += "<voice=";
        appendNumber(out, line.voiceId);
        out += '>';
        // Only the length in seconds stands inside the voice entry.
        appendNumber(out, std::atoi(text.c_str()));
        out += "</voice></O>";
        return out;
    }

    switch (line.channel) {
        case ChatChannel_World:
            out += "<O=30>" + CText::GetText(68);
            appendHeader(out, badges, line, false);
            out += "</O>" + text;
            break;
        case ChatChannel_Team:
            out += "<O=32>" + CText::GetText(70);
            appendHeader(out, badges, line, false);
            out += "</O>" + text;
            break;
        case ChatChannel_Guild:
            out += "<O=33>" + CText::GetText(71);
            appendHeader(out, badges, line, true);
            out += "</O>" + text;
            break;
        case ChatChannel_System:
            out += "<O=34>" + CText::GetText(72) + ": </O>" + text;
            break;
        case ChatChannel_Trumpet:
            out += "<O=7>" + CText::GetText(802);
            appendHeader(out, badges, line, true);
            out += "</O>" + text;
            break;
        case ChatChannel_CrossServer:
            out += "<O=33>" + CText::GetText(3285);
            appendHeader(out, badges, line, true);
            out += "</O>" + text;
            break;
        case ChatChannel_Notice:
            out += "<O=34>" + text + "</O>";
            break;
        default:
            break;
    }
    return out;
}
