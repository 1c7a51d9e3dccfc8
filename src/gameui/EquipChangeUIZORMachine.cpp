/*
 * Runs the reel animation of the refine page and paces the requests of a one-key run. frame drives
 * both modes: in single mode ShowScroll stores the numbers of the reply and starts the closing
 * animation, while in one-key mode the pictures change at random until the state becomes
 * RefineState_Stopping. Both modes end in closingStep, which moves m_spinTime forward and lets the
 * face and the reels settle on the stored result at their own stop times. Past kAnimationEnd the
 * clock returns to zero and ShowMessage shows the result and unlocks the page.
 */
#include <cstdlib>

#include "UI/UI/UI.h"
#include "common/base/SafeFormat.h"
#include "gameui/EquipChangeUIZOR.h"
#include "gameui/EquipRefineText.h"
#include "protocol/player.h"

namespace {

constexpr float kFaceStep = 0.1f;
constexpr float kMachineStop = 0.7f;
constexpr float kAnimationEnd = 3.f;
// Reels settle one after another on the m_spinTime clock. The last stops at 2.5, so the full
// result stands for 0.5 before kAnimationEnd brings the message.
constexpr float kReelStop[5] = {1.f, 1.5f, 2.f, 2.2f, 2.5f};
constexpr float kOneKeyStep = 0.1f;

constexpr const char* kMachineFace = "Icon/laohujiicon/laohuji_%d.png";
constexpr const char* kReelFace = "Icon/laohujiicon/fruit%d.png";

}  // namespace

void EquipChangeUIZOR::showMachineFace(int face) {
    if (!m_machineUI) return;
    m_machineFace = face;
    m_machineUI->setImageByFullPath(SafeFormat(kMachineFace, face), false);
}

void EquipChangeUIZOR::showReelFace(int reel, int face) {
    if (reel < 1 || reel > 5 || !m_reelUI[reel - 1]) return;
    m_reelFace[reel - 1] = face;
    m_reelUI[reel - 1]->setImageByFullPath(SafeFormat(kReelFace, face), false);
}

void EquipChangeUIZOR::SetScrollShow() {
    if (!m_mainUI) return;
    if ((m_machineUI = m_mainUI->findUI("null100"))) showMachineFace(std::rand() % 6 + 1);
    for (int n = 1; n <= 5; ++n) {
        UI* reel = m_reelUI[n - 1] = m_mainUI->findUI(SafeFormat("null10%d", n));
        if (!reel) break;
        showReelFace(n, std::rand() % 4 + 1);
    }
}

// A null reply still starts the animation but keeps the stored results, so the reels settle on
// those.
void EquipChangeUIZOR::ShowScroll(const pk::EquipRefineBack* reply) {
    if (reply) {
        m_resultRefineType = reply->attrType;
        const int8_t rolls[5] = {reply->roll1, reply->roll2, reply->roll3, reply->roll4, reply->roll5};
        for (int i = 0; i < 5; ++i) m_reelResult[i] = rolls[i];
    }
    m_isInUpdate = true;
}

void EquipChangeUIZOR::setLaoHuJi(int reel, float dt) {
    if (reel < 1 || reel > 5 || !m_reelUI[reel - 1]) return;
    float& timer = m_reelSpinTimer[reel - 1];
    timer += dt;
    if (m_spinTime < kReelStop[reel - 1]) {
        if (timer >= kFaceStep) {
            showReelFace(reel, std::rand() % 4 + 1);
            // The timer goes back to zero instead of keeping the remainder: with steps of 0.04 it
            // reads 0.04, 0.08, 0.12, and the picture changes on every third step.
            timer = 0.f;
        }
    } else {
        showReelFace(reel, m_reelResult[reel - 1]);
        timer = 0.f;
    }
}

void EquipChangeUIZOR::setLaoHuJi1(int reel) {
    if (reel < 1 || reel > 5) return;
    showReelFace(reel, std::rand() % 4 + 1);
}

// Reads m_machineSpinTimer but leaves adding dt to closingStep, unlike setLaoHuJi, which advances
// its reel's timer itself.
void EquipChangeUIZOR::machineStep() {
    if (!m_machineUI) return;
    if (m_spinTime < kMachineStop) {
        if (m_machineSpinTimer >= kFaceStep) {
            showMachineFace(std::rand() % 6 + 1);
            m_machineSpinTimer = 0.f;
        }
    } else {
        showMachineFace(m_resultRefineType);
        m_machineSpinTimer = 0.f;
    }
}

void EquipChangeUIZOR::closingStep(float dt) {
    m_spinTime += dt;
    m_machineSpinTimer += dt;
    machineStep();
    for (int reel = 1; reel <= 5; ++reel)
        if (reelSpins(reel)) setLaoHuJi(reel, dt);
}

void EquipChangeUIZOR::frame(float dt) {
    Update(dt);
    OneKeyRefineUpdate(dt);
    // The send step runs last, so a run that has just gone idle in OneKeyRefineUpdate sends
    // nothing more in the same frame.
    OneKeySendRefineToServer(dt);
}

void EquipChangeUIZOR::Update(float dt) {
    if (!m_isInUpdate || m_nowRefineType != Refine_Single) return;
    closingStep(dt);
    if (m_spinTime > kAnimationEnd) {
        m_spinTime = 0.f;
        m_isInUpdate = false;
        ShowMessage();
    }
}

void EquipChangeUIZOR::OneKeyRefineUpdate(float dt) {
    // m_isSendTag is set once a request has gone out, so a run refused before its first request
    // shows no animation.
    if (m_nowRefineType != Refine_OneKey || !m_isSendTag) return;
    if (m_oneKeyState == RefineState_Sending || m_oneKeyState == RefineState_Spinning) {
        if (m_machineUI) showMachineFace(std::rand() % 6 + 1);
        for (int reel = 1; reel <= 5; ++reel)
            if (reelSpins(reel)) setLaoHuJi1(reel);
    } else if (m_oneKeyState == RefineState_Stopping) {
        closingStep(dt);
        if (m_spinTime > kAnimationEnd) {
            m_spinTime = 0.f;
            ShowMessage();
            m_oneKeyState = RefineState_Idle;
        }
    }
}

void EquipChangeUIZOR::OneKeySendRefineToServer(float dt) {
    if (m_nowRefineType != Refine_OneKey || m_oneKeyState == RefineState_Stopping ||
        m_oneKeyState == RefineState_Idle)
        return;
    // A request every step, whether or not the earlier ones have been answered; the run ends
    // at the first failed check.
    m_oneKeySendTimer += dt;
    if (m_oneKeySendTimer < kOneKeyStep) return;
    OnRequestEquipRefine(nullptr, nullptr);
    m_oneKeySendTimer = 0.f;
    float level = static_cast<float>(getEquipRefineLevel(&m_needChangeItem));
    if (level > 100.f) level = 100.f;
    showRefineProgress(m_mainUI, level);
}

void EquipChangeUIZOR::setUIEnable(bool enable) {
    if (!m_mainUI) return;
    // The tab number stands in the middle of the name: JL11, JL21, JL31, JL41.
    for (int n = 1; n <= 4; ++n)
        if (UI* tab = m_mainUI->findUI(SafeFormat("JL%d1", n))) tab->setEnable(enable);
    switch (m_curPage) {
        case ChangePage_Hero:
        case ChangePage_None:
            for (UI* c : m_heroCell)
                if (c) c->setEnable(enable);
            break;
        case ChangePage_ZOR:
            for (UI* c : m_zorCell)
                if (c) c->setEnable(enable);
            break;
        case ChangePage_Mount:
            for (UI* c : m_mountCell)
                if (c) c->setEnable(enable);
            break;
        default:
            break;
    }
}

void EquipChangeUIZOR::setYaoGanEnable(bool enable) {
    for (UI* lever : m_yaoGanBtn)
        if (lever) lever->setEnable(enable);
}

// Lifts the lock that requestRefine puts on the levers, the item cell and the tabs, without
// redrawing the page.
void EquipChangeUIZOR::stopTargetMachine() {
    setYaoGanEnable(true);
    if (m_cellUI) m_cellUI->setEnable(true);
    setUIEnable(true);
}
