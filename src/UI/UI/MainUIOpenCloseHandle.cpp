/*
 * Animates panels in two independent ways. CMainUIOpenCloseHandle keeps one record per registered
 * window: OpenUI and CloseUI set the starting values, and Update then slides, fades and scales the
 * window until it rests or is hidden. CMainUIMove slides a group between two rest positions:
 * setNonceDis follows a drag, endMove chooses the side and update glides there. Both updates stand
 * still while a text input holds the keyboard. Panels are kept as plain pointers, so they must be
 * dropped with DelHandleUI or unInit before they are destroyed.
 */
#include "UI/UI/MainUIOpenCloseHandle.h"

#include <algorithm>

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/base/Log.h"

namespace {

// The soft keyboard is up while a text input holds it.
bool keyboardShown() {
    return UIManager::Instance()->getIMEEdit() != nullptr;
}

eng::Color4B white(int alpha) {
    return eng::Color4B(255, 255, 255, static_cast<uint8_t>(alpha));
}

}  // namespace

CMainUIOpenCloseHandle* CMainUIOpenCloseHandle::instance() {
    // Never destroyed: roots freed by other singletons at exit still report to it.
    static CMainUIOpenCloseHandle* handle = new CMainUIOpenCloseHandle;
    return handle;
}

// At most one side counts, tested in the order top, bottom, left, right. m_MoveDir points from the
// open to the closed position: FromTop with an open position of (100, 200) and a distance of 50
// gives a closed one of (100, 250) and direction (0, 1).
void CMainUIOpenCloseHandle::_UpdateMoveData(UIHandleData& d) {
    int s = d.m_iHandleState;
    if (s & UIHandle_FromTop) {
        d.m_ClosePos.y = d.m_OpenPos.y + d.m_fMoveDis;
        d.m_MoveDir = eng::Point(0.f, 1.f);
    } else if (s & UIHandle_FromBottom) {
        d.m_ClosePos.y = d.m_OpenPos.y - d.m_fMoveDis;
        d.m_MoveDir = eng::Point(0.f, -1.f);
    } else if (s & UIHandle_FromLeft) {
        d.m_ClosePos.x = d.m_OpenPos.x - d.m_fMoveDis;
        d.m_MoveDir = eng::Point(-1.f, 0.f);
    } else if (s & UIHandle_FromRight) {
        d.m_ClosePos.x = d.m_OpenPos.x + d.m_fMoveDis;
        d.m_MoveDir = eng::Point(1.f, 0.f);
    } else {
        d.m_MoveDir = eng::Point(0.f, 0.f);
    }
}

void CMainUIOpenCloseHandle::AddHandleUI(UI* ui, int style, bool exclusive) {
    if (!ui) return;
    UIHandleData d;
    d.m_iHandleState = style;
    d.m_pUI = ui;
    // The panel must stand at its open position when registered, since the record takes its
    // current place and visibility as the open position and state.
    d.m_bOpen = ui->isVisible();
    d.m_OpenPos = d.m_ClosePos = ui->getPosition();
    d.m_bExclusive = exclusive;
    _UpdateMoveData(d);
    // A panel registered again (on every entry of its screen) keeps one record: a second one
    // would outlive the panel when its root is removed.
    for (UIHandleData& old : m_HandleList) {
        if (old.m_pUI == ui) {
            // The whole record is replaced, so a distance or speed set earlier has to be set
            // again.
            old = d;
            return;
        }
    }
    m_HandleList.push_back(d);
}

// Must not run inside the loops of open or Update, which walk the same list.
void CMainUIOpenCloseHandle::DelHandleUI(UI* ui) {
    for (auto it = m_HandleList.begin(); it != m_HandleList.end(); ++it) {
        if (it->m_pUI == ui) {
            m_HandleList.erase(it);
            return;
        }
    }
}

// The pointer leads into m_HandleList; do not keep it across AddHandleUI or DelHandleUI.
UIHandleData* CMainUIOpenCloseHandle::getUIHandleData(UI* ui) {
    if (!ui) return nullptr;
    for (UIHandleData& d : m_HandleList)
        if (d.m_pUI == ui) return &d;
    return nullptr;
}

void CMainUIOpenCloseHandle::OpenUI(UI* ui) {
    open(ui, true);
}

void CMainUIOpenCloseHandle::OpenUI_Ex(UI* ui) {
    open(ui, false);
}

void CMainUIOpenCloseHandle::open(UI* ui, bool takeKeyboard) {
    // Comes before the early returns, so this runs even when the panel is unregistered or already
    // open.
    if (takeKeyboard) UIManager::Instance()->detachIME();
    UIHandleData* d = getUIHandleData(ui);
    if (!d) return;
    // Both are checked because a panel hidden directly with setVisible still has m_bOpen set and
    // must be able to open again.
    if (d->m_bOpen && ui->isVisible()) return;
    if (d->m_bExclusive) {
        // Closing never adds or erases records, so the walk stays valid.
        for (UIHandleData& other : m_HandleList)
            if (other.m_bOpen && other.m_bExclusive) CloseUI(other.m_pUI);
    }
    ui->setPosition(d->m_ClosePos);
    ui->setVisible(true);
    ui->Top();
    d->m_bOpen = true;
    d->m_fCurSpeed = d->m_fMoveSpeed;
    d->m_iAlpha = 0;
    d->m_fScale = 0.001f;
    ui->setColor(white(0));
}

void CMainUIOpenCloseHandle::CloseUI(UI* ui) {
    UIHandleData* d = getUIHandleData(ui);
    if (!d || !d->m_bOpen) return;
    // A window caught halfway through opening jumps to its open position first. It stays visible
    // until Update has moved it out.
    ui->setPosition(d->m_OpenPos);
    d->m_bOpen = false;
    d->m_fCurSpeed = d->m_fMoveSpeed;
    d->m_iAlpha = 254;
    d->m_fScale = 1.f;
    ui->setColor(white(254));
    UIManager::Instance()->onLoseTop(ui);
}

void CMainUIOpenCloseHandle::Update(float dt) {
    if (keyboardShown()) return;
    for (UIHandleData& d : m_HandleList) {
        UI* ui = d.m_pUI;
        if (!ui || !ui->isVisible()) continue;
        float reachSq = d.m_fMoveDis * d.m_fMoveDis;
        if (d.m_bOpen) {
            auto atRest = [&] {
                return d.m_iAlpha == 254 && d.m_fScale >= 1.f && ui->getPosition() == d.m_OpenPos;
            };
            // Compared before and after the step, so the log line comes only in the update that
            // completes the opening.
            const bool wasAtRest = atRest();
            // The step is cut to an int, so a kAlphaSpeed * dt below 1 would never raise alpha.
            // Colour and scale are written on each unpaused update, so a tint set elsewhere on an
            // open window does not last.
            d.m_iAlpha = std::min(254, d.m_iAlpha + static_cast<int>(kAlphaSpeed * dt));
            d.m_fScale = std::min(1.f, d.m_fScale + kScaleSpeed * dt);
            ui->setColor(white(d.m_iAlpha));
            ui->setScale(d.m_fScale);
            eng::Point pos = ui->getPosition();
            if (pos != d.m_OpenPos) {
                // The distance is tested before the move, so a window can overshoot for one
                // update: at 45 of 50 a step of 10 takes it to 55, and the next update puts it on
                // the open position.
                if ((pos - d.m_ClosePos).getLengthSq() >= reachSq) {
                    ui->setPosition(d.m_OpenPos);
                } else {
                    d.m_fCurSpeed += d.m_fMoveAddSpeed * dt;
                    ui->setPosition(pos - d.m_MoveDir * (d.m_fCurSpeed * dt));
                }
            }
            // What a script waits for before it shows the screen with the window at rest.
            if (!wasAtRest && atRest()) Log::GetInstance()->info_out("window %s open", ui->getName().c_str());
        } else {
            // Any visible window whose record says closed is moved out and hidden here, so
            // registered windows have to be shown through OpenUI or OpenUI_Ex.
            d.m_iAlpha = std::max(0, d.m_iAlpha - static_cast<int>(kAlphaSpeed * dt));
            d.m_fScale = std::max(0.1f, d.m_fScale - kScaleSpeed * dt);
            ui->setColor(white(d.m_iAlpha));
            ui->setScale(d.m_fScale);
            eng::Point pos = ui->getPosition();
            // Position alone ends the closing, whatever alpha and scale have reached. A window
            // registered without a side has equal positions and is hidden at once.
            if (pos == d.m_ClosePos || (pos - d.m_OpenPos).getLengthSq() >= reachSq) {
                ui->setPosition(d.m_ClosePos);
                // Hiding drops it from the top stack; no record is added or erased.
                ui->setVisible(false);
                // What a script waits for before it shows the screen without the window.
                Log::GetInstance()->info_out("window %s closed", ui->getName().c_str());
            } else {
                d.m_fCurSpeed += d.m_fMoveAddSpeed * dt;
                ui->setPosition(pos + d.m_MoveDir * (d.m_fCurSpeed * dt));
            }
        }
    }
}

void CMainUIOpenCloseHandle::SetHanleState(UI* ui, int style) {
    if (UIHandleData* d = getUIHandleData(ui)) {
        d->m_iHandleState = style;
        _UpdateMoveData(*d);
    }
}

void CMainUIOpenCloseHandle::SetMoveDis(UI* ui, float dis) {
    if (UIHandleData* d = getUIHandleData(ui)) {
        d->m_fMoveDis = dis;
        _UpdateMoveData(*d);
    }
}

void CMainUIOpenCloseHandle::SetMoveSpeed(UI* ui, float speed) {
    // Takes effect at the next open or close, which copy it to m_fCurSpeed.
    if (UIHandleData* d = getUIHandleData(ui)) d->m_fMoveSpeed = speed;
}

void CMainUIOpenCloseHandle::SetMoveAddSpeed(UI* ui, float accel) {
    if (UIHandleData* d = getUIHandleData(ui)) d->m_fMoveAddSpeed = accel;
}

// ---- drag-to-slide group ----

CMainUIMove::CMainUIMove() {
    for (UI*& ui : m_pUI) ui = nullptr;
}

void CMainUIMove::setNonceDis(float dis) {
    // The first nonzero value of a drag becomes its origin; 0 stands for no origin yet, which is
    // why endMove resets it.
    if (m_fStartDis == 0.f) m_fStartDis = dis;
    m_bMoving = true;
    m_fNonceDis = dis;
    float c = dis - m_fStartDis;
    for (int i = 0; i < kSlots; ++i) {
        UI* ui = m_pUI[i];
        if (!ui) continue;
        const UIMovePos& m = m_MovePos[i];
        // A drag of 400 covers the whole way, and m_Dir points from m_RestPos1 to m_RestPos0. In
        // state 0, c = -200 with m_fDis 100 puts the panel 50 short of m_RestPos0, halfway; a drag
        // the wrong way leaves it at rest.
        if (m_iState == 0) {
            if (c > 0.f)
                ui->setPosition(m.m_RestPos0);
            else if (c < -400.f)
                ui->setPosition(m.m_RestPos1);
            else
                ui->setPosition(m.m_RestPos0 + m.m_Dir * (c / 400.f * m.m_fDis));
        } else {
            if (c < 0.f)
                ui->setPosition(m.m_RestPos1);
            else if (c > 400.f)
                ui->setPosition(m.m_RestPos0);
            else
                ui->setPosition(m.m_RestPos1 + m.m_Dir * (c / 400.f * m.m_fDis));
        }
    }
}

void CMainUIMove::endMove(float) {
    if (!m_bMoving) return;
    m_bMoving = false;
    float delta = m_fNonceDis - m_fStartDis;
    m_fStartDis = 0.f;
    // The drag must pass 80, a fifth of the full way, to change sides: from state 0, -100 switches
    // and -80 does not.
    if (m_iState == 0 && delta < -80.f)
        m_iState = 1;
    else if (m_iState == 1 && delta > 80.f)
        m_iState = 0;
}

void CMainUIMove::update(float dt) {
    if (keyboardShown() || m_bMoving) return;
    float s = 300.f * dt;
    for (int i = 0; i < kSlots; ++i) {
        UI* ui = m_pUI[i];
        if (!ui) continue;
        const UIMovePos& m = m_MovePos[i];
        const eng::Point& target = m_iState == 0 ? m.m_RestPos0 : m.m_RestPos1;
        const eng::Point& other = m_iState == 0 ? m.m_RestPos1 : m.m_RestPos0;
        if (ui->getPosition() == target) continue;
        eng::Point next = ui->getPosition() + m.m_Dir * (m_iState == 0 ? s : -s);
        // Tested on the position after the step, so the panel never passes its target; setting the
        // exact target also lets the equality check above end the glide.
        if ((next - other).getLength() >= m.m_fDis)
            ui->setPosition(target);
        else
            ui->setPosition(next);
    }
}

void CMainUIMove::unInit() {
    for (UI*& ui : m_pUI) ui = nullptr;
}
