/*
 * Drives an AppUpdater from the main thread and shows its state on the update layout. EnterState
 * builds the widgets, registers ConfirmCallback and starts the updater, or asks first when Wi-Fi
 * is off. Each OnUpdate then ticks the updater, copies progress and errors to the labels, takes at
 * most one recorded question and moves the picture show. The box callbacks at the end carry the
 * player's answer back to the updater. A finished run goes through OnUpdatingEnd to the login
 * state; OnDestroy kills the updater and removes the layout.
 */
#include "game/UpdateState/NewUpdateState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "UI/UI/UIManager.h"
#include "common/AppUpdater/SystemSupport.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/JavaCalls.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "common/base/Misc.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "game/Login/LoginBack.h"
#include "game/UpdateState/UpdateState.h"
#include "update/InstallReport.h"
#include "update/updateGlobal.h"

using namespace UpdateTool;

int NewUpdateState::CurUserPurpose = 0;

namespace {

// Index of the next picture, 0 to 5. It is not a member, so a later screen object goes on with the
// following picture.
int s_slideIndex = 0;
float s_lastRawSpeed = 0.f;

// Looked up by name on each call instead of being kept, so a layout that has been removed gives
// null and not a stale pointer.
UI* root() {
    return UIManager::Instance()->findUI(UpdateUIStr);
}

UI* slideImage() {
    UI* r = root();
    return panelroot::child(r, "showimage");
}

// The screen travels as the second user pointer of the box; onNewUpdateQuitBox reads it from
// there.
void onQuitButton(UI*, void* screen) {
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(603), MessageBoxUI::kYesNo,
                               &onNewUpdateQuitBox, nullptr, screen, 34);
}

// Does not touch the updater; it is killed when the state is destroyed.
void onSkipButton(UI*, void*) {
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
}

}  // namespace

NewUpdateState::NewUpdateState() {
    setUp();
}

NewUpdateState::NewUpdateState(const std::string& appDir, const std::string& resDir,
                               const std::string& docDir, const std::string& tempDir)
    : m_updater(appDir, resDir, docDir, tempDir) {
    setUp();
}

void NewUpdateState::setUp() {
    // The purpose is used once: it is set back to 0 here, so a state object made later does not
    // inherit it.
    if (CurUserPurpose != 0) {
        m_updater.setUserPurpose(static_cast<UserPurpose>(CurUserPurpose));
        CurUserPurpose = 0;
    }
}

// OnDestroy may already have run; m_destroyed turns this second call into a no-op.
NewUpdateState::~NewUpdateState() {
    OnDestroy();
}

void NewUpdateState::EnterState() {
    javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "clearCoverImage");
    Log::GetInstance()->info_out("NewUpdateState::EnterState begin");
    ImageCenter::instance()->LoadResource("Origin/GameName.bui");
    ImageCenter::instance()->LoadResource("Origin/Button1.bui");
    eng::AudioEngine::getInstance()->playBackgroundMusic("Music/m_yewai.spd", true);
    LoginBack::instance()->Show(true);
    UI* r = root();
    if (!r) r = UIManager::Instance()->loadUI(UpdateUIStr, false, 0);
    // Without a layout the function ends here, before the updater is given its callback or
    // started.
    if (!r) return;
    r->setVisible(true);
    if (UI* name = r->findUI("GameName1")) name->setImageByFullPath(UpdateUIHeadStr, true);
    panelroot::bindTouch(r, "Quit", &onQuitButton, this);
    if (UI* update = r->findUI("Update")) update->setVisible(false);
    panelroot::bindTouch(r, "skip", &onSkipButton, this);
    m_ver_now = r->findUI("VerNow");
    m_ver_new = r->findUI("VerNew");
    m_text2 = r->findUI("Text2");
    m_text1 = r->findUI("Text1");
    m_loading_ui = r->findUI("LoadingUI1");
    if (eng::Sprite* sprite = eng::Sprite::create(_fixPathByLanguage("Origin/LoadingUInow.pvr.ccz"))) {
        m_progress_bar = eng::ProgressTimer::create(sprite);
        if (m_progress_bar) {
            // Midpoint 0 on x with a change rate of 1 on x and 0 on y makes the bar grow from its
            // left end, in width only.
            m_progress_bar->setMidpoint(eng::Point(0.f, 0.5f));
            m_progress_bar->setBarChangeRate(eng::Point(1.f, 0.f));
            m_progress_bar->setType(eng::kProgressTimerTypeBar);
            const eng::Size& size = m_progress_bar->getContentSize();
            // Half the width plus 10: a bar 400 wide is placed at x = 210.
            m_progress_bar->setPosition(size.width / 2 + 10, size.height / 2);
            m_progress_bar->setPercentage(0.f);
            if (m_loading_ui) m_loading_ui->addChild(m_progress_bar);
        }
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    r->setPosition(win.width / 2, win.height / 2);
    // The text pool is loaded anew before the box below and the frame updates read their texts
    // from it.
    CText::Instance()->Uninit();
    CText::Instance()->Init();
    char name[64];
    // All six pictures are loaded up front, because ChangeImageShowState only names the one to
    // show and does not load it.
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "Origin/wen/updateImage%d.wen", i);
        ImageCenter::instance()->LoadResource(name);
    }
    ChangeImageShowState(0);
    SystemSupport* sys = SystemSupport::instance();
    // An install that is not new asks nothing of the device for the report.
    if (AppUpdater::isNewInstallApp()) sendInstallReport(true, sys->getPlatformGUID(), sys->getMachineGUID());
    Log::GetInstance()->info_out("NewUpdateState::EnterState end");

    {
        // Cleared before the callback is registered and the updater started, so the first frame
        // cannot act on an old question.
        std::lock_guard<std::mutex> lock(m_confirm_mutex);
        m_confirm_type = 0;
    }
    m_last_progress_id = 0;
    // Must be registered before start, since the worker may raise a question as soon as it runs.
    m_updater.setNeedConfirmCallback(NeedConfirmDelegate(this, &NewUpdateState::ConfirmCallback));
    // Stays on while the update runs; OnUpdatingEnd and OnDestroy both switch it off.
    setReadFileFromAppFlag(true);
    // Without Wi-Fi nothing is started yet: the updater goes along as user data and
    // onNewUpdateWifiBox starts it on Yes.
    if (!sys->wifiEnabled()) {
        if (GameScene* scene = GameScene::GetScene()) scene->setUpdateFinished(false);
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(981), MessageBoxUI::kYesNo,
                                   &onNewUpdateWifiBox, &m_updater, this, 34);
    } else {
        m_updater.start();
    }
    javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "clearCoverImage");
}

// The order matters: tick first, then the labels from the fresh values, then the question, the
// pictures and last a requested exit. The finish branch leaves early, because the object may not
// outlive it.
void NewUpdateState::OnUpdate(float dt) {
    m_updater.tick();
    const int id = m_updater.getCurProgressId();
    const int progress = m_updater.getCurProgress();
    char line[64];
    int bytes = 0;
    // A speed is asked for only in the three download steps; in the others the line shows the bare
    // percentage.
    const float raw = (id == PROGRESS_DOWNLOAD_APP_BEGIN || id == PROGRESS_DOWNLOAD_BASE_BEGIN ||
                       id == PROGRESS_DOWNLOAD_PATCH_BEGIN)
                          ? m_updater.getDownloadSpeed(&bytes)
                          : 0.f;
    if (raw > 0.f && bytes > 0) {
        // The stored value is the last raw reading, not the blend: after a reading of 100, a
        // reading of 200 shows 0.9 * 100 + 0.1 * 200 = 110, and a second 200 shows 200.
        const float smooth = 0.9f * s_lastRawSpeed + 0.1f * raw;
        s_lastRawSpeed = raw;
        std::snprintf(line, sizeof line, "%d %% - %.2fKB/sec", progress, smooth);
    } else {
        std::snprintf(line, sizeof line, "%d %%", progress);
    }
    if (m_text1) m_text1->setText(line, 20);
    if (m_progress_bar) m_progress_bar->setPercentage(static_cast<float>(progress));

    std::string errorText;
    const ErrorId error = m_updater.getErrorCode(&errorText);
    // The status text is written when the step changes, but in every frame while an error stands.
    // The step is stored before it is handled, so the finish is not handled again for the same id.
    if (id != m_last_progress_id || error != ERROR_NONE) {
        m_last_progress_id = id;
        if (error != ERROR_NONE) {
            if (m_text2) {
                if (error == ERROR_DISK_SPACE)
                    m_text2->setText(CText::GetText(986));
                else if (error == ERROR_DOWNLOAD_FAILED)
                    m_text2->setText(CText::GetText(569));
                else
                    m_text2->setText(errorText);
            }
        } else {
            VersionPatch patch;
            const VersionPatchType type = m_updater.getCurUpdatingPatch(&patch);
            // The versions are shown only when the patch in work is of the same kind as the step,
            // base with base and patch with patch; otherwise the labels keep their earlier text.
            if (((id == PROGRESS_DOWNLOAD_BASE_BEGIN || id == PROGRESS_UNPACK_BASE_BEGIN) &&
                 type == PATCH_TYPE_BASE) ||
                ((id == PROGRESS_DOWNLOAD_PATCH_BEGIN || id == PROGRESS_UNPACK_PATCH_BEGIN) &&
                 type == PATCH_TYPE_PATCH))
                UpdateVersionInfo(patch.FromVersion, patch.ToVersion);
            // Stays 0 for steps without a text of their own, and the label then keeps the previous
            // one.
            int text = 0;
            switch (id) {
                case 1:
                    text = 984;
                    break;
                case 3:
                case 5:
                case 7:
                    text = 563;
                    break;
                case 9:
                case 11:
                case 13:
                case 15:
                case 17:
                case 19:
                case 23:
                    text = 564;
                    break;
                case 21:
                case 25:
                    text = 565;
                    break;
                case PROGRESS_FINISHED:
                    OnUpdatingEnd();
                    // Nothing after this may touch a member: OnUpdatingEnd has changed the state,
                    // and this object may be gone.
                    return;
                default:
                    break;
            }
            if (text && m_text2) m_text2->setText(CText::GetText(text));
        }
    }

    // The request is taken under the lock and answered after it, so that the main thread never
    // holds the screen's lock while it calls into the updater.
    int confirm = 0;
    {
        std::lock_guard<std::mutex> lock(m_confirm_mutex);
        // Taking the question also clears it, so one question opens one box and not one per frame.
        confirm = m_confirm_type;
        m_confirm_type = 0;
    }
    switch (confirm) {
        case CONFIRM_START_UPDATE:
            m_updater.setConfirmResult(CONFIRM_VALUE_YES);
            break;
        // errorText was fetched earlier in this same frame, so the box shows the message that
        // belongs to the current error.
        case CONFIRM_STEP_FAILED:
            MessageBoxUI::UIMessageBox(CText::GetText(982), errorText, MessageBoxUI::kYesNo,
                                       &onNewUpdateStepFailedBox, &m_updater, this, 34);
            break;
        case CONFIRM_INSTALL_APP:
            MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(570), MessageBoxUI::kYesNo,
                                       &onNewUpdateInstallBox, &m_updater, this, 34);
            break;
        default:
            break;
    }
    UpdateImageShowing(dt);
    // Done last and on the main thread: the updater is killed and the log flushed before the Java
    // side ends the game.
    if (m_exit_requested) {
        m_exit_requested = false;
        TerminateUpdating();
        Log::GetInstance()->flushLog();
        javacall::callStaticVoid(JAVA_SITE, javacall::kC2JavaClass, "exitGame");
    }
}

// Only stores the type; widgets and boxes are left to OnUpdate. A second question before the next
// frame would replace the first.
void NewUpdateState::ConfirmCallback(ConfirmType type) {
    std::lock_guard<std::mutex> lock(m_confirm_mutex);
    m_confirm_type = type;
}

// Only raises a flag, so the calling box callback can still answer the updater before OnUpdate
// kills it. Repeated requests are ignored.
void NewUpdateState::postExitCommand() {
    if (m_exit_requested) return;
    Log::GetInstance()->info_out("NewUpdateState::postExitCommand");
    m_exit_requested = true;
}

void NewUpdateState::TerminateUpdating() {
    if (m_updater.getCurProgressId() != PROGRESS_FINISHED) Misc::trace("user terminate updating!");
    m_updater.kill();
}

void NewUpdateState::UpdateVersionInfo(const std::string& from, const std::string& to) {
    // The pool comes with downloads: its texts are never printf formats of their own.
    char buf[1024];
    // An empty version leaves its label as it was.
    if (m_ver_now && !from.empty()) {
        SafeFormatTo(buf, sizeof buf, CText::GetText(566).c_str(), from);
        m_ver_now->setText(buf, 20);
    }
    if (m_ver_new && !to.empty()) {
        SafeFormatTo(buf, sizeof buf, CText::GetText(567).c_str(), to);
        m_ver_new->setText(buf, 20);
    }
}

void NewUpdateState::OnUpdatingEnd() {
    // The login address is stored and saved before ChangeState, while m_updater surely still
    // exists.
    g_ClientSetup.setLoginIP(m_updater.getLoginIp());
    g_ClientSetup.setLoginPort(m_updater.getLoginPort());
    g_ClientSetup.saveToFile("ClientSetup.xml");
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
    // This object may be gone now: only process-wide work follows.
    const LocalResVersionInfo info = AppUpdater::loadLocalResVersionInfo();
    updateGlobal::getInstance()->set_is_read_from_app(!info.has_copy_res);
    setReadFileFromAppFlag(false);
}

// Puts the picture at the start of a phase: 0 slides in, 1 holds, 2 slides out. With a screen 1280
// wide and a picture 600 wide it starts at x = 640, rests at -300 and has left at -1340. When the
// widget is missing, the phase stays unchanged.
void NewUpdateState::ChangeImageShowState(int state) {
    UI* image = slideImage();
    if (!image) return;
    // The layout width is whole pixels; the held position is its half, truncated.
    const float half = static_cast<float>(image->getWidth() / 2);
    switch (state) {
        case 0: {
            image->setPositionX(eng::Director::getInstance()->getWinSize().width / 2, false);
            char name[64];
            // The index is zero-based and the file names start at 1: index 5 shows updateImage6,
            // then the index wraps to 0.
            std::snprintf(name, sizeof name, "Origin/wen/updateImage%d.wen", s_slideIndex + 1);
            image->setImageByFullPath(name, false);
            m_image_state = 0;
            m_image_speed = 1000.f;
            if (++s_slideIndex > 5) s_slideIndex = 0;
            break;
        }
        case 1:
            image->setPositionX(-half, false);
            m_image_state = 1;
            m_image_hold = 0.f;
            break;
        case 2:
            image->setPositionX(-half, false);
            m_image_state = 2;
            m_image_speed = 1000.f;
            break;
        default:
            break;
    }
}

void NewUpdateState::UpdateImageShowing(float dt) {
    UI* image = slideImage();
    if (!image) return;
    const int w = image->getWidth();
    switch (m_image_state) {
        case 0:
            image->setPositionX(image->getPositionX() - m_image_speed * dt, false);
            // A frame can overshoot the resting place; entering phase 1 sets the exact position.
            if (image->getPositionX() <= static_cast<float>(-(w / 2))) ChangeImageShowState(1);
            // The slide brakes by 500 per second: from 1000 it covers the 940 units of a 1280 wide
            // screen and a 600 wide picture in about 1.5 seconds.
            m_image_speed -= 500.f * dt;
            break;
        case 1:
            // The picture rests for ten seconds of summed frame time.
            m_image_hold += dt;
            if (m_image_hold >= 10.f) ChangeImageShowState(2);
            break;
        case 2:
            image->setPositionX(image->getPositionX() - m_image_speed * dt, false);
            if (image->getPositionX() <=
                -(eng::Director::getInstance()->getWinSize().width / 2 + static_cast<float>(w) + 100.f))
                ChangeImageShowState(0);
            m_image_speed += 500.f * dt;
            break;
        default:
            break;
    }
}

void NewUpdateState::OnDestroy() {
    // Reached both from the scene and from the destructor; the guard makes the clean-up run once.
    if (m_destroyed) return;
    m_destroyed = true;
    setReadFileFromAppFlag(false);
    m_updater.kill();
    Log::GetInstance()->info_out("NewUpdateState::OnDestroy");
    // At shutdown the scene or the UI manager may already be gone, so the layout is removed only
    // while both exist.
    if (GameScene::GetScene() && UIManager::Instance()) {
        if (root()) UIManager::Instance()->removeUI(UpdateUIStr);
        ImageCenter::instance()->UnLoadResource("Origin/LoadingUInow.bui");
        ImageCenter::instance()->UnLoadResource("Origin/Button1.bui");
    }
    char name[64];
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "Origin/wen/updateImage%d.wen", i);
        ImageCenter::instance()->UnLoadResource(name);
    }
}

void onNewUpdateWifiBox(enMSG answer, void* updater, void*) {
    if (!updater) return;
    if (answer == enMSG_Yes) {
        static_cast<AppUpdater*>(updater)->start();
    } else if (answer == enMSG_No) {
        updateGlobal::getInstance()->openWiFiSettingActivity();
        eng::Director::getInstance()->end();
        // Refusing to go on without Wi-Fi opens the settings and ends the process; the updater was
        // never started on this path.
        std::exit(0);
    }
}

void onNewUpdateInstallBox(enMSG answer, void* updater, void*) {
    if (!updater) return;
    // Every answer other than Yes counts as No, so the updater gets a result whichever way the box
    // is closed.
    static_cast<AppUpdater*>(updater)->setConfirmResult(answer == enMSG_Yes ? CONFIRM_VALUE_YES
                                                                            : CONFIRM_VALUE_NO);
}

void onNewUpdateStepFailedBox(enMSG answer, void* updater, void* screen) {
    if (!updater) return;
    if (answer == enMSG_Yes) {
        static_cast<AppUpdater*>(updater)->setConfirmResult(CONFIRM_VALUE_RETRY);
        return;
    }
    // The exit is requested first and the updater answered next; the kill follows in a later
    // OnUpdate, so the waiting question has its No by then.
    if (screen) static_cast<NewUpdateState*>(screen)->postExitCommand();
    static_cast<AppUpdater*>(updater)->setConfirmResult(CONFIRM_VALUE_NO);
}

void onNewUpdateQuitBox(enMSG answer, void*, void* screen) {
    if (!screen || answer != enMSG_Yes) return;
    static_cast<NewUpdateState*>(screen)->TerminateUpdating();
    Log::GetInstance()->info_out("quitGame yes");
    Log::GetInstance()->flushLog();
    javacall::callStaticVoid(JAVA_SITE, javacall::kC2JavaClass, "exitGame");
}
