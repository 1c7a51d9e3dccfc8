/*
 * Keeps the contest and territory war state in one shared object and answers who may pick up the
 * key or the flag and how names are coloured. The pick-up checks run from the general condition to
 * the hero's own guild and rank, and stop at the first refusal, so at most one tip shows. The name
 * styles compare a player's guild with the hero's guild and its ally.
 */
#include "game/Contest/ContestState.h"

#include "UI/UI/MessageTips.h"
#include "common/CText.h"
#include "common/MapSettingCfg.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "game/Actor/Player.h"

namespace {

constexpr int kTextNotOpen = 2338;
constexpr int kTextNoGuild = 2339;
constexpr int kTextRank = 2337;
constexpr int kTextOwnFlag = 2340;

void tip(int text) {
    MessageTips::instance()->showMessageTips(CText::GetText(text));
}

// Guild ranks 2 to 4 may pick up the key and the flag.
bool pickRank(const CHero& hero) {
    const int rank = hero.getguildRank();
    return rank >= 2 && rank <= 4;
}

}  // namespace

ContestState& ContestState::get() {
    // Created on first use and never deleted, so it stays valid even while other statics are
    // destroyed at exit.
    static ContestState* state = new ContestState;
    return *state;
}

bool ContestState::isInWuLinMap() {
    if (!currentHero() || !world::hasMap()) return false;
    const int map = world::mapId();
    return MapSettingCfg::instance()->getMapSettingCfgData(map) && map >= kFirstContestMap &&
           map <= kLastContestMap;
}

bool ContestState::canCollectKey() const {
    // Off the contest maps the refusal is silent. Passing this check also means there is a hero,
    // which is why the pointer below is used without a test.
    if (!isInWuLinMap()) return false;
    if (!m_open) {
        tip(kTextNotOpen);
        return false;
    }
    CHero* hero = currentHero();
    if (hero->getGuildID() <= 0) {
        tip(kTextNoGuild);
        return false;
    }
    if (pickRank(*hero)) return true;
    tip(kTextRank);
    return false;
}

void ContestState::updateStatueInfo(const pk::GS2U_StatueResult& msg) {
    // A kind the message leaves out keeps its earlier statue; if a kind comes twice, the last one
    // stays.
    for (const pk::Statue& s : msg.statues) {
        if (s.kind == 1) m_champion = s;
        if (s.kind == 2) m_master = s;
    }
}

const pk::Statue* ContestState::statueOf(int kind) const {
    return kind == 1 ? &m_champion : kind == 2 ? &m_master : nullptr;
}

bool ContestState::canCollectFlag() const {
    CHero* hero = currentHero();
    if (!hero) return false;
    if (!m_inWar) {
        tip(kTextNotOpen);
        return false;
    }
    if (hero->getGuildID() <= 0) {
        tip(kTextNoGuild);
        return false;
    }
    if (!pickRank(*hero)) {
        tip(kTextRank);
        return false;
    }
    if (hero->getGuildID() == m_holderGuild) {
        tip(kTextOwnFlag);
        return false;
    }
    return true;
}

int ContestState::guildFightStyle(const CPlayer& player, long long heroGuild, long long heroAlly) {
    const long long guild = player.getGuildID();
    // With hero guild 7 and ally 9, a player of guild 9 gets 16 and one of guild 12 gets 10.
    return guild == heroGuild || guild == heroAlly ? 16 : 10;
}

int ContestState::battleNameStyle(const CPlayer& player) const {
    CHero* hero = currentHero();
    // The hero's own name never takes a fight colour.
    if (!hero || &player == hero) return 0;
    if (!isJoinWuLin() && !m_inWar) return 0;
    return guildFightStyle(player, hero->getGuildID(), hero->getParnterID());
}
