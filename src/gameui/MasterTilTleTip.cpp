#include "gameui/MasterTilTleTip.h"

#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace {

constexpr const char* kFile = "Chehao.ui";

}  // namespace

CMasterTilTleTip* CMasterTilTleTip::object() {
    static CMasterTilTleTip* tip = new CMasterTilTleTip();
    return tip;
}

CMasterTilTleTip* CMasterTilTleTip::instance() {
    CMasterTilTleTip* tip = object();
    if (!tip->m_bInit) tip->Init();
    return tip;
}

void CMasterTilTleTip::Init() {
    // Without the layout the tip stays unbuilt (no empty root is registered); the next access
    // tries again.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!files->isFileExist(files->fullPathForFilename(std::string("UI/") + kFile))) return;
    UI* root = UIManager::Instance()->loadUI(kFile, true, 0);
    if (!root) return;
    m_pRoot = root;
    root->setVisible(false);
    // The list scrolls vertically once scroll views exist.
    m_pList = root->findUI("null2");
    if (UI* close = root->findUI("CloseButton1"))
        close->setEvent(TEventType_TouchEnded, &gCloseMasterTiTleUI, nullptr);
    m_pName = root->findUI("null1");
    m_bInit = true;
}

void CMasterTilTleTip::UnInit() {
    CMasterTilTleTip* tip = object();
    tip->m_pRoot = tip->m_pName = tip->m_pList = nullptr;
    tip->m_iTitleId = 0;
    tip->m_bInit = false;
}

void CMasterTilTleTip::Show(UI* anchor, bool show, int titleId) {
    UI* root = UIManager::Instance()->findUI(kFile);
    if (show && titleId != 0) {
        if (!root) return;
        m_iTitleId = titleId;
        root->setVisible(true);
        if (anchor) {
            eng::Point p = anchor->getRealPos();
            root->setPosition(p.x + 40.f + 135.f, p.y - 140.f);
        } else {
            eng::Size win = eng::Director::getInstance()->getWinSize();
            root->setPosition(win.width / 2.f, win.height / 2.f);
        }
        // The title's name and bonus lines come with the title table.
        return;
    }
    if (root && root->isVisible()) root->setVisible(false);
}

void gCloseMasterTiTleUI(UI*, void*) {
    CMasterTilTleTip::instance()->Show(nullptr, false, 0);
}
