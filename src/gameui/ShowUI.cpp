#include "gameui/ShowUI.h"

#include <cstdio>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIManager.h"
#include "common/JavaCalls.h"
#include "common/Singleton.h"
#include "engine/FileUtils.h"

namespace {

constexpr const char* kFile = "XY_xyfx.ui";
constexpr const char* kPack = "Origin/wen/XY.wen";
constexpr float kCaptureAfter = 1.5f;
constexpr float kButtonsAfter = 2.0f;

CShowUIHooks& showHooks() {
    static CShowUIHooks hooks;
    return hooks;
}

ImageCenter* images() {
    return Singleton<ImageCenter, Tag_Singleton_Auto>::instance();
}

void show(UI* ui, bool on) {
    if (ui) ui->setVisible(on);
}

}  // namespace

void CShowUI::setHooks(const CShowUIHooks& hooks) {
    showHooks() = hooks;
}
const CShowUIHooks& CShowUI::hooks() {
    return showHooks();
}

CShowUI* CShowUI::object() {
    static CShowUI* card = new CShowUI();
    return card;
}

CShowUI* CShowUI::Instance() {
    return object();
}

void CShowUI::Uninit() {
    *object() = CShowUI();
}

void CShowUI::Show() {
    images()->LoadResource(kPack);
    if (UI* found = UIManager::Instance()->findUI(kFile)) {
        m_root = found;
        // A layout that outlived Uninit gets its widgets looked up again, or the buttons
        // could never be shown.
        if (m_initialised) return;
    } else {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        if (!files->isFileExist(files->fullPathForFilename(std::string("UI/") + kFile))) return;
        m_root = UIManager::Instance()->loadUI(kFile, true, 1);
        if (!m_root) return;
        m_root->setVisible(false);
    }
    const char* names[2] = {"button_31", "button_32"};
    for (int i = 0; i < 2; ++i) {
        m_share[i] = m_root->findUI(names[i]);
        if (!m_share[i]) continue;
        m_share[i]->setVisible(false);
        m_share[i]->setEvent(TEventType_TouchEnded, &onBtnToShare, nullptr);
        m_share[i]->setTag(i);
    }
    m_cover = m_root->findUI("NPCCover11");
    show(m_cover, false);
    // The hero, companion and mount models ("PlayerShow" in "null5", "ZOREquipmentShow" in
    // "null4", "MountShow" in "null3") are added once the animation widget exists.
    m_close = m_root->findUI("CloseButton1");
    if (m_close) m_close->setEvent(TEventType_TouchEnded, &onBtnCloseShowUI, nullptr);
    m_initialised = true;
}

void CShowUI::ShowMainUI(bool open) {
    if (open) {
        Show();
        if (!m_root) return;
        m_root->setVisible(true);
        show(m_close, false);
        CreateHero();
        CreateMount();
        CreatePet();
        SetPlayerInfo();
        m_photoState = Photo_Wait;
        return;
    }
    if (!m_root) return;
    m_root->setVisible(false);
    show(m_share[0], false);
    show(m_share[1], false);
    show(m_cover, false);
    images()->UnLoadResource(kPack);
}

// The models need the actor, equipment, companion and mount modules; until they exist the
// places stay empty.
void CShowUI::CreateHero() {}
void CShowUI::CreatePet() {}
void CShowUI::CreateMount() {}

void CShowUI::SetPlayerInfo() {
    if (!m_root) return;
    const HeroInfo hero = showHooks().hero ? showHooks().hero() : HeroInfo{};
    if (hero.present) {
        char text[32];
        if (UI* fight = m_root->findUI("null2")) {
            std::snprintf(text, sizeof text, "%d", hero.fightPoints);
            fight->setText(
                text, 24,
                eng::Size(static_cast<float>(fight->getWidth()), static_cast<float>(fight->getHeight())), 20,
                "Font/1.fnt", false);
        }
        if (UI* name = m_root->findUI("null11")) name->setText(hero.name);
        if (UI* level = m_root->findUI("null12")) {
            std::snprintf(text, sizeof text, "LV.%d", hero.level);
            level->setText(text);
        }
    }
    if (UI* server = m_root->findUI("null13"))
        server->setText(showHooks().serverName ? showHooks().serverName() : std::string());
}

void CShowUI::TakePhotoUpate(float dt) {
    switch (m_photoState) {
        case Photo_Wait: {
            m_timer += dt;
            if (m_timer < kCaptureAfter) return;
            int ignored = 0;
            // Without the Java method the capture is tried again next frame.
            if (javacall::tryCallInt(JAVA_SITE, javacall::kC2JavaClass, "shareScreenCapture", "()I",
                                     &ignored)) {
                m_timer = 0.f;
                m_photoState = Photo_Taken;
            }
            return;
        }
        case Photo_Taken:
            m_timer += dt;
            if (m_timer >= kButtonsAfter) m_photoState = Photo_Restore;
            return;
        case Photo_Restore:
            show(m_close, true);
            show(m_share[0], true);
            show(m_share[1], true);
            show(m_cover, true);
            m_timer = 0.f;
            m_photoState = Photo_Idle;
            return;
        default:
            return;
    }
}

void CShowUI::onBtnToShare(UI* ui, void*) {
    if (!ui) return;
    const char* method = ui->getTag() == 0   ? "shareWGSendToQQWithPhoto_hide_qzone"
                         : ui->getTag() == 1 ? "shareWGSendToQQWithPhoto_auto_qzone"
                                             : nullptr;
    if (method) javacall::callVoid(JAVA_SITE, javacall::kThirdPartSdkClass, method, "()V");
}

void CShowUI::onBtnCloseShowUI(UI*, void*) {
    Instance()->ShowMainUI(false);
}
