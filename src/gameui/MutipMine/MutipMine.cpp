/*
 * Keeps the mining panel in step with the server's messages. The handlers at the end are the way
 * in: one switches the bonus period and redraws, one passes a mining report to updateMinInfo and
 * one turns error codes into tips. The number of mines and the rule for starting belong to
 * MineState, while the experience sum and the bonus flag are kept here. The panel is loaded
 * hidden, and a report with state 1 shows it.
 */
#include "gameui/MutipMine/MutipMine.h"

#include <algorithm>
#include <limits>

#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/ConvoyCfg.h"
#include "common/base/SafeFormat.h"
#include "common/base/Util.h"
#include "game/Actor/Hero.h"
#include "protocol/player.h"

namespace {

using panelroot::setText;

constexpr auto tip = &showTextTip;

}  // namespace

UI* CMutipMine::getRoot() {
    return panelroot::held(m_root, kLayout);
}

void CMutipMine::init() {
    loadTaskUI();
}

void CMutipMine::loadTaskUI() {
    // Returns if the panel is already there or no UI layer exists yet, so repeated calls do not
    // load it twice.
    if (getRoot() || !UIManager::uiLayer()) return;
    m_root = UIManager::Instance()->loadUIOrNull(kLayout, false, -3);
    if (m_root) m_root->setVisible(false);
}

void CMutipMine::uninit() {
    m_exp = 0;
    // The panel is hidden while it can still be reached, then the pointer is dropped.
    if (UI* root = getRoot()) root->setVisible(false);
    m_root = nullptr;
}

std::string CMutipMine::countText(int mines) {
    return SafeFormat(" %d/15", mines);
}

std::string CMutipMine::expText(int exp) {
    // From 10000 on the value is shown in ten-thousands with one decimal: 9999 stays 9999 and
    // 12345 becomes 1.2W.
    if (exp > 9999) return SafeFormat(" %.1fW", static_cast<float>(exp) / 10000.f);
    return SafeFormat(" %d", exp);
}

void CMutipMine::updateMainUI() {
    m_countText = countText(getMineNum());
    m_expText = expText(m_exp);
    UI* root = getRoot();
    setText(root, "null24", m_expText);
    setText(root, "null21", m_countText);
    CHero* hero = currentHero();
    const MineExpData* row = hero ? ConvoyCfg::Instance()->getMineExpBylevel(hero->getLevel()) : nullptr;
    // Without a hero or a row for his level, the four grade figures keep their former text, while
    // the count and the experience are already written.
    if (!row) return;
    // During the bonus period a grade worth 101 counts as 151, because 303 / 2 drops the half.
    setText(root, "null6", CUtil::bigNumberToSimple(gradeExp(row->bronze_exp, m_bonus)));
    setText(root, "null4", CUtil::bigNumberToSimple(gradeExp(row->silver_exp, m_bonus)));
    setText(root, "null5", CUtil::bigNumberToSimple(gradeExp(row->gold_exp, m_bonus)));
    setText(root, "null2", CUtil::bigNumberToSimple(gradeExp(row->diamond_exp, m_bonus)));
}

// mines is the new count and replaces the old one, while exp is a gain and is added. Reports of
// 500 and 300 with state 1 give 800; a report with any other state sets the sum back to 0 and
// leaves the count alone.
void CMutipMine::updateMinInfo(int mines, int exp, int state) {
    UI* root = getRoot();
    if (state == 1) {
        MineState::get().setMineNum(mines);
        // The server's gains are summed in 64 bits and held at the int range: many reports
        // of large gains must not wrap the sum into a negative one.
        const long long sum = static_cast<long long>(m_exp) + exp;
        m_exp = static_cast<int>(
            std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (root) root->setVisible(true);
        updateMainUI();
        return;
    }
    m_exp = 0;
    if (root) root->setVisible(false);
}

bool CMutipMine::canMine() {
    return MineState::get().canMine();
}

int CMutipMine::getMineNum() const {
    return MineState::get().getMineNum();
}

void pk::OnGS2U_canCollectedMine(pk::GS2U_canCollectedMine* msg) {
    if (!msg) return;
    CMutipMine* mine = &CMutipMine::object();
    mine->isMineTime(msg->open);
    // The grade figures depend on the bonus flag, so they are redrawn after it changes. This does
    // not make a hidden panel visible.
    mine->updateMainUI();
}

void pk::OnGS2U_UpdateMineInfo(pk::GS2U_UpdateMineInfo* msg) {
    if (!msg) return;
    // The count is an unsigned byte on the wire's 8-bit field.
    CMutipMine::object().updateMinInfo(static_cast<uint8_t>(msg->mineCount), msg->exp, msg->state);
}

void pk::OnGS2U_MineCollectedError(pk::GS2U_MineCollectedError* msg) {
    if (!msg) return;
    // The cast to an unsigned byte lets a value of -1 match case 255. Codes not listed here give
    // no tip.
    switch (static_cast<uint8_t>(msg->error)) {
        case 255:
            tip(1947);
            break;
        case 254:
        case 253:
            tip(1948);
            break;
        case 252:
            tip(2202);
            break;
        default:
            break;
    }
}
