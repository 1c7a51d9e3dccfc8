/*
 * Keeps one waiting overlay, built from its layout on the first instance() call that finds the
 * file. Open shows it and restarts the timeout; the root's update function then drives Update,
 * which animates the dots and hides the overlay when time runs out.
 */
#include "UI/UI/WaitingUI.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/CText.h"
#include "common/base/Log.h"
#include "engine/FileUtils.h"

// Open leaves the dot clock and count alone, so a reopened overlay carries on from its last count;
// only the timeout puts it back to 1.
float CWaitingUI::s_fDotTime = 0.f;
int CWaitingUI::s_iDotCount = 1;

namespace {

constexpr const char* kFile = "WaitUI.ui";

}  // namespace

CWaitingUI* CWaitingUI::object() {
    static CWaitingUI* waiting = new CWaitingUI();
    return waiting;
}

CWaitingUI* CWaitingUI::instance() {
    CWaitingUI* waiting = object();
    if (!waiting->m_bInit) waiting->init();
    return waiting;
}

void CWaitingUI::init() {
    // A missing layout leaves the overlay unbuilt (and registers no empty root); the next
    // access tries again.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(std::string("UI/") + kFile))) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setMonopolizeTouch(true);
    root->setUpdateFunc(&WaittingUIUpdate);
    m_pText = root->findUI("Text");
    if (m_pText) m_pText->setText(CText::GetText(kText));
    m_bInit = true;
}

void CWaitingUI::Open() {
    if (m_pRoot && !m_pRoot->isVisible()) {
        m_pRoot->Top();
        m_pRoot->setVisible(true);
    }
    // Restarts even when the overlay is already visible, so repeated calls extend the wait.
    m_fElapsed = 0.f;
}

void CWaitingUI::Close() {
    if (m_pRoot && m_pRoot->isVisible()) m_pRoot->setVisible(false);
}

// Only forgets the pointers and does not remove the root. It uses object() because instance()
// could build the layout just to drop it.
void CWaitingUI::unInit() {
    CWaitingUI* waiting = object();
    waiting->m_bInit = false;
    waiting->m_pRoot = nullptr;
    waiting->m_pText = nullptr;
}

void CWaitingUI::Update(float dt) {
    m_fElapsed += dt;
    s_fDotTime += dt;
    if (m_fElapsed >= kTimeout) {
        if (m_pRoot && m_pRoot->isVisible())
            Log::GetInstance()->info_out("waiting overlay: closed at its timeout");
        Close();
        s_iDotCount = 1;
        return;
    }
    if (s_fDotTime >= kDotInterval) {
        // The remainder is dropped, so a long frame still adds a single dot.
        s_fDotTime = 0.f;
        ++s_iDotCount;
    }
    if (m_pText) m_pText->setText(CText::GetText(kText) + std::string(static_cast<size_t>(s_iDotCount), '.'));
    if (s_iDotCount > kMaxDots) s_iDotCount = 1;
}

bool WaittingUIUpdate(UI*, float dt) {
    // A frame never builds the overlay: an old root may tick after its release.
    CWaitingUI::object()->Update(dt);
    return false;
}
