/*
 * Shows the player's place in the login queue with an estimated wait, and lets him give up. Server
 * messages reach reseveQueueMessage, which hides the panel at position 0 and otherwise stores the
 * place, opens the panel and refills both labels. init has to run first, since it finds the
 * widgets and subscribes to the kick-out event that closes the panel. unInit ends the subscription
 * and forgets the widgets without removing the layout, which is why init can meet one that is
 * still loaded.
 */
#include "gameui/LoginQueueUI.h"

#include "UI/UI/MainUIOpenCloseHandle.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "UI/UI/WaitingUI.h"
#include "common/CText.h"
#include "common/Events/ModelEvents.h"
#include "common/Session/SceneCommands.h"
#include "common/Session/Session.h"
#include "common/base/SafeFormat.h"
#include "protocol/player.h"

namespace {

constexpr const char* kFile = "LineUp.ui";

// What the built panel hears: a kick-out closes it.
ModelSubscriptions g_listening;

void onKickedOut() {
    ZORLoginQueue::close();
}

}  // namespace

void ZORLoginQueue::init() {
    UIManager* manager = UIManager::Instance();
    UI* root = manager->findUIByName(kFile);
    // A layout that is still loaded keeps its texts and event, so the setup below runs for a fresh
    // load only and the root isn't registered twice.
    if (!root) {
        root = manager->loadUI(kFile, true, 0);
        if (root) {
            root->setVisible(false);
            CMainUIOpenCloseHandle::instance()->AddHandleUI(root, 2, false);
            if (UI* cancel = root->findUI("NO")) {
                cancel->setEvent(TEventType_TouchEnded, &ZORLoginQueue::onBtnClick_QueueCancel, nullptr);
                cancel->setText(CText::GetText(1331));
            }
            if (UI* title = root->findUI("null5")) title->setText(CText::GetText(1328));
            if (UI* note = root->findUI("null3")) note->setText(CText::GetText(1330));
        }
    }
    // A panel still loaded from an earlier entry gives its labels again too.
    m_pRoot = root;
    m_pPlaceLabel = panelroot::child(root, "null1");
    m_pWaitLabel = panelroot::child(root, "null2");
    m_initialised = true;
    m_bShow = false;
    // Cleared before adding, so a second init without unInit in between doesn't leave two kick-out
    // handlers.
    g_listening.clear();
    g_listening.add(modelevents::kickedOut(), &onKickedOut);
}

void ZORLoginQueue::unInit() {
    g_listening.clear();
    m_bShow = false;
    m_pRoot = nullptr;
    m_pPlaceLabel = nullptr;
    m_pWaitLabel = nullptr;
    m_iPlace = 0;
    m_initialised = false;
}

void ZORLoginQueue::show(bool visible) {
    if (visible) {
        // Queue messages may arrive repeatedly while the panel is up; the flag keeps it from being
        // opened again for each one.
        if (!m_bShow && m_pRoot) CMainUIOpenCloseHandle::instance()->OpenUI(m_pRoot);
        m_bShow = true;
    } else {
        if (m_pRoot) CMainUIOpenCloseHandle::instance()->CloseUI(m_pRoot);
        m_bShow = false;
    }
}

void ZORLoginQueue::reseveQueueMessage(const pk::GS2U_LoginQueueResult* msg) {
    if (!msg) return;
    if (msg->position == 0) {
        show(false);
        return;
    }
    // The place is stored before updateUI, which reads it for both labels.
    m_iPlace = msg->position;
    show(true);
    updateUI();
}

std::string ZORLoginQueue::waitText(int place) {
    // Multiplied as long long so that a large place can't overflow an int.
    const long long seconds = static_cast<long long>(place) * kSecondsPerPlace;
    if (seconds <= 50) return SafeFormat(CText::GetText(1333).c_str(), seconds);
    // Whole minutes, rounded down: 150 seconds give 2. Up to and including 50 seconds the other
    // text is used, with the seconds themselves.
    return SafeFormat(CText::GetText(1332).c_str(), seconds / 60);
}

void ZORLoginQueue::updateUI() {
    if (m_pPlaceLabel) m_pPlaceLabel->setText(SafeFormat(CText::GetText(1329).c_str(), m_iPlace));
    if (m_pWaitLabel) m_pWaitLabel->setText(waitText(m_iPlace));
}

// Hides the queue and puts up the waiting window for the time until the scene returns to the
// login. Without a scene no return is requested.
void ZORLoginQueue::onBtnClick_QueueCancel(UI*, void*) {
    instance()->show(false);
    CWaitingUI::instance()->Open();
    // The state change tears this panel down: not inside its own click.
    if (SceneCommands* scene = Session::get().scene()) scene->returnToLoginNextFrame();
}

void pk::OnGS2U_LoginQueueResult(pk::GS2U_LoginQueueResult* msg) {
    ZORLoginQueue::instance()->reseveQueueMessage(msg);
}
