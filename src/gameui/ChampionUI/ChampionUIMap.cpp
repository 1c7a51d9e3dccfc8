// The contest on its maps: the open flag, the key carrier's banner and countdown, the arrow
// from the hero to the carrier, the friend and foe names and the key pick-up rule.
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/ActorWorld.h"
#include "game/Actor/Hero.h"
#include "gameui/ChampionUI/ChampionUI.h"
#include "gameui/ChampionUI/ContestParts.h"

namespace {

// Matches the widgets "arrow1" to "arrow8", which init() also walks with a literal 8.
constexpr int kArrows = 8;

}  // namespace

// The countdown runs on every map, while banner and arrows follow the contest state each frame, so
// leaving a contest hides them without a separate call.
void ChampionUI::update(float dt) {
    if (m_keyCountdown > 0.1f)
        m_keyCountdown -= dt;
    else
        m_keyCountdown = 0.f;
    if (m_keyCountdown < 0.f) m_keyCountdown = 0.f;
    if (isJoinWuLin()) {
        // Nobody holding the key gives 0. With a holder the count never falls below 1: 125 seconds
        // show 3, and 0 seconds show 1.
        const int minutes = m_keyHolder > 0 ? contest::minutesShown(m_keyCountdown) : 0;
        // Once a frame: the label is rewritten only when the minute changes.
        if (minutes != m_bannerMinutes) {
            m_bannerMinutes = minutes;
            contest::setText(m_banner, "null23", SafeFormat(CText::GetText(980).c_str(), minutes));
        }
        if (m_banner && !m_banner->isVisible()) m_banner->setVisible(true);
        return;
    }
    if (m_banner && m_banner->isVisible()) m_banner->setVisible(false);
    if (m_arrows && m_arrows->isVisible()) m_arrows->setVisible(false);
}

void ChampionUI::updateKeyInfo(const pk::GS2U_KungFuMasterTime* msg) {
    if (!msg) return;
    // A negative time counts as 0; update() takes it down from here.
    m_keyCountdown = static_cast<float>(msg->secondsLeft > 0 ? msg->secondsLeft : 0);
    m_keyHolder = msg->holderId;
    if (msg->holderName.empty())
        contest::setText(m_banner, "null21", CText::GetText(1705));
    else
        contest::setName(m_banner, "null21", msg->holderName);
    Log::GetInstance()->info_out("contest: key holder %lld, %d s", static_cast<long long>(msg->holderId),
                                 msg->secondsLeft);
    if (isJoinWuLin()) contest::recolourPlayers(true);
}

void ChampionUI::setArrowWay(const pk::GS2U_KungFuMasterFlagPos* msg) {
    CHero* hero = currentHero();
    // The hero needs no arrow to himself, so the arrows vanish while he carries the key, as they
    // do without a message or a hero.
    if (!msg || !hero || msg->holderId == hero->getActorID()) {
        if (m_arrows) m_arrows->setVisible(false);
        return;
    }
    const eng::Point at = hero->getPosition();
    const float angle =
        contest::arrowAngle(static_cast<float>(msg->x) - at.x, static_cast<float>(msg->y) - at.y);
    // Makes "arrow1" the one visible arrow before it is turned to the angle.
    hideArrow(1);
    if (UI* arrow = panelroot::child(m_arrows, "arrow1")) arrow->SetRaid(angle);
}

// Shows arrow n and hides the others, then makes their window visible. A number outside 1 to 8
// hides all eight.
void ChampionUI::hideArrow(int n) {
    if (!m_arrows) return;
    for (int k = 1; k <= kArrows; ++k) contest::setShown(m_arrows, SafeFormat("arrow%d", k).c_str(), k == n);
    m_arrows->setVisible(true);
}
