#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "game/Actor/Hero.h"
#include "gameui/HorseGrowUI.h"
#include "gameui/PlayerEquipAtrUI.h"
#include "gameui/StrengthGrowUp.h"
#include "gameui/ZORUI/ZORUI.h"
#include "protocol/player.h"

namespace {

using panelroot::child;

// The detail type of each overview text, in the order the panel keeps them; equipment and
// mount texts add a second type.
struct Shown {
    int type;
    int extra;  // -1 none
};
constexpr Shown kShown[StrengthGrowUp::kValueTexts] = {
    {0, -1}, {1, 12}, {2, 16},  {3, -1},  {4, -1},  {5, -1},  {6, -1},  {7, -1},
    {8, -1}, {9, -1}, {10, -1}, {11, -1}, {13, -1}, {14, -1}, {17, -1}, {18, -1}};

bool isCompanion(int type) {
    return type >= 6 && type <= 9;
}

}  // namespace

void StrengthGrowUp::updateFightPointMap(const pk::GS2U_PlayerDetailedPonit* msg) {
    if (!msg) return;
    // The decoder already names each value by its detail type (the wire carries types 10 to 14
    // before 6 to 9): pointsN is type N.
    const int32_t byType[kDetailTypes] = {msg->points0,  msg->points1,  msg->points2,  msg->points3,
                                          msg->points4,  msg->points5,  msg->points6,  msg->points7,
                                          msg->points8,  msg->points9,  msg->points10, msg->points11,
                                          msg->points12, msg->points13, msg->points14, msg->points15,
                                          msg->points16, msg->points17, msg->points18};
    for (int type = 0; type < kDetailTypes; ++type) m_fightPoints[type] = byType[type];
    CaCulatePlayerFightPonit();
}

void StrengthGrowUp::updateDetailFightPoint(const pk::GS2U_UpdateOnePonit* msg) {
    if (!msg) return;
    auto it = m_fightPoints.find(msg->kind);
    if (it == m_fightPoints.end()) return;
    it->second = msg->points;
    CaCulatePlayerFightPonit();
}

void StrengthGrowUp::CaCulatePlayerFightPonit() {
    if (m_fightPoints.empty()) return;
    // The server's values are summed as they come, negative ones too (wrapping, not trapping).
    uint32_t hero = 0, companion = 0;
    for (const auto& [type, value] : m_fightPoints) {
        if (type < 0 || type >= kDetailTypes) continue;
        (isCompanion(type) ? companion : hero) += static_cast<uint32_t>(value);
    }
    const uint32_t mount = static_cast<uint32_t>(fightPoint(2)) + static_cast<uint32_t>(fightPoint(16));
    CHero* player = currentHero();
    if (player) {
        player->settotalFightPoint(static_cast<int32_t>(hero + companion));
        player->setnowFightPoint(static_cast<int32_t>(hero));
        player->setzorBattlePoint(static_cast<int32_t>(companion));
        player->setmountBattlePoint(static_cast<int32_t>(mount));
    }
    CHorseGrowUI::instance()->updateMountFightingCapacity();
    ZORUI::instance()->UpdatePage();
    // The character panel stays open while a piece is put on or taken off there: its figure
    // follows the report like the portrait's.
    CPlayerEquipAtrUI::object().SetFightingCapacity();
}

void StrengthGrowUp::updatePlayerFightPointShow() {
    for (int i = 0; i < kValueTexts; ++i) {
        int value = fightPoint(kShown[i].type);
        if (kShown[i].extra >= 0)
            value = static_cast<int>(static_cast<uint32_t>(value) +
                                     static_cast<uint32_t>(fightPoint(kShown[i].extra)));
        if (m_values[i]) m_values[i]->setText(SafeFormat("%d", value));
    }
}

void StrengthGrowUp::setTotalFightPointText() {
    bindHead();
    CHero* hero = currentHero();
    if (!hero) return;
    if (UI* score = m_values[kValueTexts])
        score->setText(SafeFormat("<C=255,215,0>%d</C>", hero->gettotalFightPoint()));
    if (UI* own = child(m_pPage, "JSzdl"))
        own->setText(SafeFormat("<C=255,215,0>%d</C>", hero->getnowFightPoint()));
    if (UI* zor = child(m_pPage, "LRzdl"))
        zor->setText(SafeFormat("<C=255,215,0>%d</C>", hero->getzorBattlePoint()));
}

void pk::OnGS2U_PlayerDetailedPonit(pk::GS2U_PlayerDetailedPonit* msg) {
    if (!msg) return;
    StrengthGrowUp* panel = StrengthGrowUp::instance();
    panel->updateFightPointMap(msg);
    panel->setTotalFightPointText();
    // What a script waits for before it pictures the figures the report changed.
    if (CHero* hero = currentHero())
        Log::GetInstance()->info_out("fight points: report, total %d", hero->gettotalFightPoint());
}

void pk::OnGS2U_UpdateOnePonit(pk::GS2U_UpdateOnePonit* msg) {
    if (!msg) return;
    StrengthGrowUp* panel = StrengthGrowUp::instance();
    panel->updateDetailFightPoint(msg);
    panel->setTotalFightPointText();
}
