// The territory war on its maps: the flag result, the holder's countdown panel, the name
// colours and the flag collection rule.
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "common/base/StringUtil.h"
#include "game/Actor/Hero.h"
#include "gameui/ChampionUI/ChampionSituation.h"
#include "gameui/ChampionUI/ContestParts.h"

// Handles states 1, 0 and -1 of a flag result; another state changes nothing here beyond the
// stored holder and the log line. The holder is stored before the switch, so update() sees it
// whichever state came.
void CChampionSituation::updateFlagInfo(const pk::GS2U_OccupiedFlagResult* record) {
    if (!record) return;
    ContestState::get().setHolderGuild(record->guildId);
    Log::GetInstance()->info_out("territory: flag result %d guild %lld", record->state,
                                 static_cast<long long>(record->guildId));
    switch (record->state) {
        case 1:
            // The record counts in minutes and update() in seconds, so 10 minutes become 600. A
            // negative time counts as 0.
            m_countdown = static_cast<float>(record->minutesLeft) * 60.f;
            if (m_countdown < 0.f) m_countdown = 0.f;
            if (m_countdownPanel) m_countdownPanel->setVisible(true);
            if (!record->guildName.empty()) {
                contest::setText(
                    m_countdownPanel, "guild",
                    SafeFormat("<C=0,201,87>%s</C>", StringUtil::escapeRichText(record->guildName)));
            } else {
                // Without a guild name there is nobody to count down for, so the time just set is
                // dropped and text 1705 takes the name's place.
                m_countdown = 0.f;
                contest::setText(m_countdownPanel, "guild", CText::GetText(1705));
            }
            setTerriorWarState(true);
            contest::recolourPlayers(true);
            break;
        case 0:
            if (m_countdownPanel) m_countdownPanel->setVisible(false);
            m_countdown = 0.f;
            setTerriorWarState(false);
            contest::recolourPlayers(false);
            break;
        case -1:
            contest::tip(1789);
            break;
        default:
            break;
    }
}

void CChampionSituation::update(float dt) {
    if (!m_initialised) return;
    int minutes = 0;
    if (m_countdown > 0.f) {
        m_countdown -= dt;
        if (m_countdown < 0.f) m_countdown = 0.f;
        // On the frame that reaches 0 this still gives 1, the same figure the holder branch gives
        // on later frames, so the label stays steady while a guild holds the flag.
        minutes = contest::minutesShown(m_countdown);
    } else if (holderGuild() > 0) {
        minutes = 1;
    }
    // Once a frame: the label is rewritten only when what it shows changes.
    if (!m_countdownPanel || minutes == m_shownMinutes) return;
    // Stored after the panel test, so a value met while there is no panel is still written once
    // one exists.
    m_shownMinutes = minutes;
    contest::setText(
        m_countdownPanel, "time",
        minutes > 0 ? SafeFormat("<C=255,0,0>%d%s</C>", minutes, CText::GetText(116)) : std::string());
}
