// Shared functions of the contest, territory war and guard battle pages.
#include "gameui/ChampionUI/ContestParts.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"
#include "game/Contest/ContestState.h"

namespace contest {

// A null parent is accepted, so callers can pass a window that failed to load.
void setText(UI* parent, const char* name, const std::string& text) {
    if (parent) parent->SetSubValue(name, text);
}

// For text chosen by players: escaping keeps markup in a name from being read as rich text.
void setName(UI* parent, const char* name, const std::string& playerText) {
    setText(parent, name, StringUtil::escapeRichText(playerText));
}

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

std::string eventDate(long long startSeconds, int lengthMinutes) {
    const std::time_t start = static_cast<std::time_t>(startSeconds);
    std::tm tm{};
    // The time is split as UTC, not in the device's zone. A value that cannot be converted gives
    // an empty string.
    if (!gmtime_r(&start, &tm)) return std::string();
    // Wraps past midnight: 23:30 plus 60 minutes is 1470, which becomes 30, shown as 0 and 30.
    // Date and weekday remain those of the start.
    const int endMinutes = (tm.tm_hour * 60 + tm.tm_min + lengthMinutes) % (24 * 60);
    return SafeFormat(CText::GetText(1703).c_str(), tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                      endMinutes / 60, endMinutes % 60, CText::GetText(1709 + tm.tm_wday));
}

float arrowAngle(float dx, float dy) {
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d == 0.f) return 0.f;
    float c = dx / d;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    if (c > 1.f) c = 1.f;
    if (c < -1.f) c = -1.f;
    return dy > 0.f ? std::acos(c) : 6.2831855f - std::acos(c);
}

// Counts the minute in progress: 59 seconds give 1 and 60 give 2. Even 0 gives 1, so callers that
// want 0 must decide that themselves.
int minutesShown(float seconds) {
    return static_cast<int>(seconds) / 60 + 1;
}

// The first match wins, and 0 means no row, so 0 cannot serve as a text id in a table.
int textOfCode(const CodeText* table, int count, int code) {
    for (int i = 0; i < count; ++i)
        if (table[i].code == code) return table[i].text;
    return 0;
}

void tipOfCode(const CodeText* table, int count, int code) {
    if (const int text = textOfCode(table, count, code)) tip(text);
}

int guildFightStyle(const CPlayer& player, long long heroGuild, long long heroAlly) {
    return ContestState::guildFightStyle(player, heroGuild, heroAlly);
}

int ordinaryStyle(const CPlayer& player) {
    // Tested first, so it wins when both flags are set.
    if (player.isStateFlag(0x4000)) return 2;
    if (player.isStateFlag(0x8000)) return 1;
    return 3;
}

// Colours the other players on the map at the time of the call, the hero excepted; false restores
// the ordinary colours.
void recolourPlayers(bool fight) {
    CHero* hero = currentHero();
    ActorManager* actors = ActorManager::current();
    if (!hero || !actors) return;
    for (const auto& [id, actor] : actors->GetMapActors()) {
        if (!actor || actor == hero || actor->getActorType() != ACTORTYPE_PLAYER) continue;
        auto* player = dynamic_cast<CPlayer*>(actor);
        if (!player) continue;
        player->setNameColor(fight ? guildFightStyle(*player, hero->getGuildID(), hero->getParnterID())
                                   : ordinaryStyle(*player));
    }
}

}  // namespace contest
