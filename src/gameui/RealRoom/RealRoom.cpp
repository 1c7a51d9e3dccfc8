/*
 * Carries one guess at a time from a button press to a shown outcome. guess() sends the choice and
 * marks it pending; the server's point reaches onPoint(), which settles m_won at once but shows
 * only the rolling effect. update() needs the frame time to end the roll, show the face and
 * outcome from the stored m_point and m_won, and later hide the face. The widget pointers are
 * borrowed from the layout, and any of them may be null.
 */
#include "gameui/RealRoom/RealRoom.h"

#include <cstdint>

#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/MessageTips.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIAnimation.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "common/base/SafeFormat.h"
#include "gameui/IconRemindPage.h"
#include "gameui/WorldMiniMap.h"
#include "protocol/player.h"

namespace {
constexpr const char* kLayout = "shaizi.ui";

constexpr auto tip = &showTextTip;

void onShowSelect(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) RealRoom::instance()->enterRoom(0);
}
}  // namespace

// True only for a root that was set and has since been dropped by the UI manager; a layout that
// never loaded does not count as gone.
bool RealRoom::rootGone() {
    return m_root && !panelroot::held(m_root, kLayout);
}

RealRoom::~RealRoom() {
    clearFields();
}

void RealRoom::clearFields() {
    m_initialised = false;
    m_small = m_big = m_face = m_result = m_root = nullptr;
    m_effect = nullptr;
    m_guess = 0;
    m_rollTime = m_faceTime = 0.f;
    m_rolling = m_guessPending = m_faceShown = m_won = false;
    m_point = 0;
}

void RealRoom::init() {
    clearFields();
    // Set even when the layout fails to load, so showShaiZi() tests m_root instead of this flag
    // and tries init() again on its next call.
    m_initialised = true;
    UIManager* ui = UIManager::Instance();
    m_root = ui->findUI(kLayout);
    if (!m_root) m_root = ui->loadUIOrNull(kLayout, true, 0);
    if (!m_root) return;
    m_root->setVisible(false);
    m_small = m_root->findUI("itembuttonz1");
    m_big = m_root->findUI("itembuttonz2");
    m_effect = dynamic_cast<UIAnimation*>(m_root->findUI("texiao"));
    m_face = m_root->findUI("daan");
    m_result = m_root->findUI("null4");
    if (m_small) m_small->setEvent(TEventType_TouchBegan, &onMinBtn, nullptr);
    if (m_big) m_big->setEvent(TEventType_TouchBegan, &onBigBtn, nullptr);
    m_root->setTop(false);
    panelroot::bindEvent(m_root, "huicheng1", TEventType_TouchBegan, &OnBtnBackCity, nullptr);
}

// Only forgets the pointers; the next init() picks the layout up again through findUI() if the UI
// manager still has it.
void RealRoom::uninit() {
    clearFields();
}

bool RealRoom::isShow() const {
    return m_root && m_root->isVisible();
}

void RealRoom::showShaiZi(bool show) {
    if (!m_root) init();
    if (m_root) m_root->setVisible(show);
    // Showing or hiding drops an unanswered guess, so the buttons are not left locked by it on the
    // next visit.
    m_guessPending = false;
}

void RealRoom::clearResult() {
    if (m_result) m_result->setText(" ");
}

void RealRoom::onMapChanged(int mapId) {
    if (mapId == kMap) {
        showShaiZi(true);
        clearResult();
    } else if (m_root) {
        // Reached only with a built layout, since showShaiZi() would otherwise load it just to
        // hide it.
        showShaiZi(false);
    }
}

void RealRoom::enterRoom(int param) {
    pk::U2GS_EnterDiceActiveMap ask;
    ask.param = static_cast<int8_t>(param);
    ask.Send();
}

void RealRoom::showSelect() {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(3296), MessageBoxUI::kYesNo, &onShowSelect,
                               nullptr, nullptr, 34);
}

void RealRoom::guess(int which) {
    // Pending covers the wait for the server, rolling the animation after it. onPoint() sets the
    // second before it clears the first, so no guess slips in between.
    if (m_guessPending || m_rolling) {
        tip(1330);
        return;
    }
    m_guess = which;
    m_guessPending = true;
    pk::U2GS_GuessBigSmall ask;
    ask.guess = static_cast<int8_t>(which);
    ask.Send();
}

void RealRoom::onPoint(int point) {
    if (point == 7) {
        tip(3294);
        disableAnim();
        return;
    }
    m_point = point;
    // Small wins on 1 to 3 and big on 4 to 6: point 4 wins with guess 1 and loses with guess 0. A
    // point outside 1 to 6 loses either way.
    m_won = (point >= 1 && point <= 3 && m_guess == 0) || (point >= 4 && point <= 6 && m_guess == 1);
    showAnim();
    m_guessPending = false;
    Log::GetInstance()->info_out("dice rolled point=%d won=%d", point, m_won ? 1 : 0);
}

void RealRoom::onEnterResult(int result) {
    // Negative codes are compared by their low byte: -1 reads as 255, -2 as 254 and -3 as 253.
    // Other values show no tip.
    switch (result & 0xff) {
        case 253:
            tip(3295);
            break;
        case 254:
            tip(3294);
            break;
        case 255:
            tip(3293);
            break;
        default:
            break;
    }
}

void RealRoom::showAnim() {
    if (m_effect) {
        m_effect->setAnimationInfo(0, static_cast<ACTORTYPE>(25), 23, 1.f, -1, 0, 1);
        m_effect->setVisible(true);
    }
    if (m_face) m_face->setVisible(false);
    m_rolling = true;
}

void RealRoom::disableAnim() {
    if (m_effect) m_effect->setVisible(false);
}

void RealRoom::showNum(int point) {
    if (m_face) {
        // The image number runs one ahead of the point: point 4 loads i1185.png.
        m_face->setImageByFullPath(SafeFormat("Icon/ItemIcon/i118%d.png", point + 1), false);
        m_face->setVisible(true);
    }
    disableAnim();
    m_faceShown = true;
}

void RealRoom::showTishi(bool won) {
    if (m_result) m_result->setText(CText::GetText(won ? 3281 : 3282));
}

void RealRoom::update(float dt) {
    if (m_rolling) {
        m_rollTime += dt;
        if (m_rollTime > kRollSeconds) {
            m_rollTime = 0.f;
            m_rolling = false;
            disableAnim();
            showNum(m_point);
            showTishi(m_won);
        }
    }
    if (m_faceShown) {
        m_faceTime += dt;
        if (m_faceTime > kFaceSeconds) {
            if (m_face) m_face->setVisible(false);
            m_faceTime = 0.f;
            m_faceShown = false;
        }
    }
}

void RealRoom::onMinBtn(UI*, void*) {
    instance()->guess(0);
}

void RealRoom::onBigBtn(UI*, void*) {
    instance()->guess(1);
}

void pk::OnGS2U_DiceActiveStart(pk::GS2U_DiceActiveStart*) {
    if (CIconRemindPage* strip = CIconRemindPage::existing()) strip->addIcon(Icon_Dice, nullptr);
}

void pk::OnGS2U_EnterActiveMapRespone(pk::GS2U_EnterActiveMapRespone* msg) {
    if (msg) RealRoom::instance()->onEnterResult(static_cast<uint8_t>(msg->result));
}

void pk::OnGS2U_PlayerGuessPoint(pk::GS2U_PlayerGuessPoint* msg) {
    if (msg) RealRoom::instance()->onPoint(msg->point);
}
