/*
 * Runs the update screen over CupdateProcess. EnterState prepares the widgets and startWorker runs
 * updateThreadFun on its own thread, while OnUpdate polls step and result each frame, shows them
 * and opens the boxes. The way to the login state needs both the done result and the scene's
 * finished flag, which the worker sets after the resource folder. Flags and values shared between
 * the threads are read and written under CupdateProcess::mutex, and m_worker_running tells when a
 * new thread may replace the old one. The worker can outlive a visit, so restarts may be postponed
 * and the threads are joined in the destructor or at process exit.
 */
#include "game/UpdateState/UpdateState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "BaseModule/ImageCenter/ImageCenter.h"
#include "CustomerCenter/CustomerCenter.h"
#include "Statistics/Statistics.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/PanelRoot.h"
#include "UI/UI/UI.h"
#include "UI/UI/UIEvent.h"
#include "UI/UI/UIManager.h"
#include "android/log.h"
#include "common/CText.h"
#include "common/ClientSetup.h"
#include "common/GameScene.h"
#include "common/HttpClient/XHttpClient/HttpResponse.h"
#include "common/JavaCalls.h"
#include "common/Net/Net.h"
#include "common/base/Language.h"
#include "common/base/Log.h"
#include "common/base/PlatformIds.h"
#include "common/base/SafeFormat.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "game/Login/LoginBack.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"

// Also the layout name used by NewUpdateState; EnterState here sets it back to "Update.ui".
std::string UpdateUIStr = "Update.ui";
std::string UpdateUIHeadStr = "Origin/GameName.png";
// Holds for the whole process and is not cleared here, so the Java copy is started once even if
// the screen is entered again.
bool beginInstall = false;
// Zero-based index of the next picture, 0 to 5; it carries over from one visit to the next.
int updateImageIndex = 0;

namespace {
void statBegin(int main, int sub) {
    CStatistics::instance()->begin(main, sub);
}

float s_startPause = 1.f;

// Screens whose worker may still need joining when the process ends: the scene keeps its
// update screen for the whole run and is not torn down at exit.
std::mutex g_workerOwnersMutex;
// The callers hold g_workerOwnersMutex while they use the returned list.
std::vector<CUpdateState*>& workerOwners() {
    static auto* owners = new std::vector<CUpdateState*>;  // outlives the exit handler
    return *owners;
}

UI* updateRoot() {
    return UIManager::Instance()->findUI(UpdateUIStr);
}

UI* showImage() {
    UI* root = updateRoot();
    return panelroot::child(root, "showimage");
}

float winWidth() {
    return eng::Director::getInstance()->getWinSize().width;
}

// A version line: text `text` with `value` in its "%s". The pool comes with downloads, so its
// text is never a printf format of its own; the line is made again only when the text or the
// value changes, so a text that does not fit is logged once, not every frame.
struct VersionLine {
    std::string format;
    std::string value;
    std::string line;
};
const std::string& versionLine(VersionLine& cache, int text, const std::string& value) {
    std::string format = CText::GetText(text);
    // The cache starts empty, so the first call always builds the line; an empty result is built
    // again on the next call.
    if (format != cache.format || value != cache.value || cache.line.empty()) {
        char buf[1024];
        // The buffer is zeroed and its last byte is kept out of the formatter's reach, so the text
        // is terminated even when it fills the space.
        std::memset(buf, 0, sizeof buf);
        SafeFormatTo(buf, sizeof buf - 1, format.c_str(), value);
        // The format is moved away only after its last use above.
        cache.format = std::move(format);
        cache.value = value;
        cache.line = buf;
    }
    return cache.line;
}
VersionLine g_verNowLine, g_verNewLine;

std::string percentText(int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d %%", value);
    return buf;
}

// Tolerates a missing widget, so a layout without this label does not stop the screen.
void setText(UI* widget, const std::string& text) {
    if (widget) widget->setText(text);
}

void setText(UI* widget, const std::string& text, int size) {
    if (widget) widget->setText(text, size);
}

}  // namespace

// Affects later calls of holdScreen only; a pause already running keeps its length.
void CUpdateState::setStartPause(float seconds) {
    s_startPause = seconds;
}

void CUpdateState::holdScreen() {
    m_hold_left = s_startPause;
}

CUpdateState::CUpdateState() = default;

// The object leaves the owners list before the join, so the exit handler no longer finds it there,
// and the lock is released before the wait. The stop request comes before the join, which would
// otherwise last until the update ends by itself. The bar's own reference is given up last.
CUpdateState::~CUpdateState() {
    OnDestroy();
    {
        std::lock_guard<std::mutex> lock(g_workerOwnersMutex);
        auto& owners = workerOwners();
        owners.erase(std::remove(owners.begin(), owners.end(), this), owners.end());
    }
    if (m_updater && m_worker.joinable()) m_updater->requestStop();
    joinWorker();
    eng::safeRelease(m_progress_bar);
}

// Takes the whole list under the lock and joins outside it, so the mutex is not held during a wait
// that may be long. Each worker is asked to stop before it is joined.
void CUpdateState::joinWorkersAtExit() {
    std::vector<CUpdateState*> owners;
    {
        std::lock_guard<std::mutex> lock(g_workerOwnersMutex);
        owners.swap(workerOwners());
    }
    for (CUpdateState* s : owners) {
        if (s->m_updater) s->m_updater->requestStop();
        s->joinWorker();
    }
}

// Clears up the layout and pictures only; the worker is not stopped here and may go on. The bar
// survives the removal of its parent through the reference the state holds.
void CUpdateState::OnDestroy() {
    Log::GetInstance()->info_out("CUpdateState::OnDestroy");
    if (GameScene::GetScene() && UIManager::Instance()) {
        if (updateRoot()) UIManager::Instance()->removeUI(UpdateUIStr);
        ImageCenter::instance()->UnLocalLoadResource("ImageCenter/Update.bui");
        // A done or error result of this visit must not be read by the next one.
        if (m_updater) m_updater->setUpdateResult(UPDATE_RESULT_RUNNING);
    }
    char name[64];
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "Origin/wen/updateImage%d.wen", i);
        ImageCenter::instance()->UnLoadResource(name);
    }
}

void CUpdateState::joinWorker() {
    // join throws on a thread that was never started or is already joined, hence the test.
    if (m_worker.joinable()) m_worker.join();
}

void CUpdateState::EnterState() {
    m_scene = GameScene::GetScene();
    // Without a scene the process-wide updater is used, but OnUpdate then returns at once, because
    // it needs the scene.
    m_updater = m_scene ? m_scene->getUpdater() : CupdateProcess::instance();
    UpdateUIStr = "Update.ui";
    if (m_updater) m_updater->setUpdateResult(UPDATE_RESULT_RUNNING);
    Log::GetInstance()->info_out("CUpdateState::EnterState begin");

    // Without the host's cover-image call there is no host to update for, and the screen stays
    // empty. With it, the scene's next frame asks once more.
    if (!javacall::callStaticVoid(javacall::kQuiet, javacall::kAppClass, "clearCoverImage")) return;
    updateGlobal* values = updateGlobal::getInstance();
    values->m_cover_image_pending = true;
    {
        // Measured before the lock is taken, so other users of the mutex do not wait for the
        // storage query.
        const int space = getUsedSdcardSpace();
        std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
        values->m_sdcard_space = space;
    }
    ImageCenter::instance()->LoadLocalResource("ImageCenter/Update.bui");
    eng::AudioEngine::getInstance()->playBackgroundMusic("Music/m_yewai.spd", true);
    LoginBack::instance()->Show(true);
    // The scene keeps this state between visits: each visit asks its own questions.
    m_finished = false;
    // -1 stands for no error logged yet, so the first error of the visit is written to the log.
    m_logged_error = -1;
    m_app_box_shown = false;
    m_download_box_shown = false;
    m_check_time = 0.f;

    // A layout left over from an earlier visit is used again; it is loaded only when the manager
    // does not know it. If that fails, no worker is started.
    UI* root = updateRoot();
    if (!root) root = UIManager::Instance()->loadUI(UpdateUIStr, false, 0);
    if (!root) return;
    if (UI* name = root->findUI("GameName1")) name->setImageByFullPath(UpdateUIHeadStr, true);
    root->setVisible(true);
    m_loading_ui = root->findUI("LoadingUI1");
    if (UI* quit = root->findUI("Quit")) {
        quit->setEvent(TEventType_TouchEnded, &onBtnQuit, this);
        // Quit stays hidden during a normal update; OnUpdate shows it when the result is an error.
        quit->setVisible(false);
    }
    if (UI* update = root->findUI("Update")) update->setVisible(false);
    panelroot::bindTouch(root, "skip", &onBtnSkip, this);
    m_ver_now = root->findUI("VerNow");
    m_ver_new = root->findUI("VerNew");
    m_text2 = root->findUI("Text2");
    m_text1 = root->findUI("Text1");

    // The bar is made once and held by the state: the kept screen keeps its widgets between
    // visits, and a layout loaded again (another screen removed it) takes the same bar.
    if (m_progress_bar && m_loading_ui && m_progress_bar->getParent() != m_loading_ui) {
        m_progress_bar->removeFromParent();
        m_loading_ui->addChild(m_progress_bar);
    }
    if (!m_progress_bar && m_loading_ui) {
        eng::Sprite* sprite = eng::Sprite::create(_fixPathByLanguage("Origin/LoadingUInow.pvr.ccz"));
        if (sprite) m_progress_bar = eng::ProgressTimer::create(sprite);
        if (m_progress_bar) {
            // The state's own reference, paired with safeRelease in the destructor.
            m_progress_bar->retain();
            m_progress_bar->setType(eng::kProgressTimerTypeBar);
            m_progress_bar->setMidpoint(eng::Point(0.f, 0.5f));
            m_progress_bar->setBarChangeRate(eng::Point(1.f, 0.f));
            const eng::Size& size = sprite->getContentSize();
            // Half the sprite's width plus 10: a sprite 400 wide puts the bar at x = 210.
            m_progress_bar->setPosition(size.width / 2 + 10, size.height / 2);
            m_progress_bar->setPercentage(0.f);
            m_loading_ui->addChild(m_progress_bar);
        }
    }

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    root->setPosition(win.width / 2, win.height / 2);
    // The picture appears only at the version-ok step; until then the slide show at the end of
    // OnUpdate does not run either.
    if (UI* image = root->findUI("showimage")) image->setVisible(false);

    CText::Instance()->Uninit();
    CText::Instance()->Init();
    // Handed over before the worker can start, so the update runs with the id already set.
    if (m_updater) m_updater->setMachineId(values->getimei());

    // Without Wi-Fi the worker waits for the player: startThread gets this state as user data and
    // starts it on Yes.
    if (!values->isEnableWifi()) {
        MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(981), MessageBoxUI::kYesNo,
                                   &startThread, this, nullptr, 34);
    } else {
        // The worker starts before the pause, so it already works while the screen holds still.
        startWorker();
        holdScreen();
    }
    ChangeImageShowState(IMAGE_SLIDE_IN);
    Log::GetInstance()->info_out("CUpdateState::EnterState end");
}

// Starts one worker at a time. While the thread of an earlier visit still runs, the request is
// only noted in m_start_pending and OnUpdate tries again each frame.
void CUpdateState::startWorker() {
    if (!m_updater) return;
    if (m_worker_running.load()) {
        m_start_pending = true;
        return;
    }
    // A thread that has finished but was not joined is still joinable, and assigning a new
    // std::thread over it would terminate the process.
    joinWorker();
    // Cleared only after the old thread is joined; earlier, that thread could miss its stop
    // request.
    m_updater->clearStop();
    m_start_pending = false;
    // The finish of an earlier run (a skipped visit's worker) does not count for this one.
    if (m_scene) m_scene->setUpdateFinished(false);
    // Set before the thread exists: a short run could otherwise clear the flag first and then have
    // it set again for good.
    m_worker_running = true;
    m_worker = std::thread([this] { updateThreadFun(this); });
    static std::once_flag atExit;
    // The exit handler is registered once per process, however many states or restarts there are.
    std::call_once(atExit, [] { std::atexit(&CUpdateState::joinWorkersAtExit); });
    std::lock_guard<std::mutex> lock(g_workerOwnersMutex);
    auto& owners = workerOwners();
    // The list holds this state at most once, although each restart comes through here.
    if (std::find(owners.begin(), owners.end(), this) == owners.end()) owners.push_back(this);
}

// Body of the worker thread. It stores a repair request, runs repairProgress and passes the result
// to the scene; widgets are left to OnUpdate on the main thread.
int CUpdateState::updateThreadFun(void* arg) {
    auto* self = static_cast<CUpdateState*>(arg);
    CupdateProcess* updater = self->m_updater;
    GameScene* scene = self->m_scene;
    statBegin(4, 42);
    statBegin(4, 43);
    updateGlobal* values = updateGlobal::getInstance();
    values->set_is_read_from_app(true);
    eng::UserDefault* defaults = eng::UserDefault::getInstance();
    bool repair;
    {
        std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
        repair = values->m_repair;
    }
    // The request is written to the user defaults and flushed before the work, so it is still
    // known if the process ends in the middle.
    if (repair) {
        defaults->setBoolForKey("repair", true);
        defaults->flush();
        __android_log_print(ANDROID_LOG_INFO, "update",
                            "--- sharedUserDefault()->setBoolForKey(repair, true);");
    }
    // Read back from the defaults, so a repair requested in an earlier run is picked up even when
    // m_repair was false.
    repair = defaults->getBoolForKey("repair", false);
    {
        std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
        values->m_repair = repair;
    }
    __android_log_print(ANDROID_LOG_INFO, "update", "--- repairprogress begin");
    // Only a return of 0 reports a finish; after other values the finished flag stays as
    // startWorker left it, false.
    if (updater->repairProgress() == 0 && scene) {
        scene->setUpdateResFolder(updater->getDestRelativePath());
        const bool fromApp = updater->getHasCopyRes() == "no";
        scene->setUpdateReadFromApp(fromApp);
        values->set_is_read_from_app(fromApp);
        // Set last: OnUpdate may change to the login state as soon as it sees the flag, and the
        // folder and read mode must be in place by then.
        scene->setUpdateFinished(true);
    }
    CStatistics::instance()->end(4, 42);
    // The last access to the state from this thread; from here on startWorker may join it and
    // start another.
    self->m_worker_running = false;
    return 0;
}

void CUpdateState::setBar(float percent) {
    if (m_progress_bar && m_loading_ui) m_progress_bar->setPercentage(percent);
}

// Splits the copy's running figure into a phase text and a percentage within that phase. The upper
// bound belongs to the lower phase: 100 gives text 2699 with 100, 101 gives 2700 with 1, 150 gives
// 2700 with 50. Above 400 the last phase is taken, so 450 gives 2703 with 50.
void CUpdateState::copyPhase(int p, int* text, int* shown) {
    if (p >= 0 && p <= 100) {
        *text = 2699;
        *shown = p;
    } else if (p >= 101 && p <= 200) {
        *text = 2700;
        *shown = p - 100;
    } else if (p >= 201 && p <= 300) {
        *text = 2701;
        *shown = p - 200;
    } else if (p >= 301 && p <= 400) {
        *text = 2702;
        *shown = p - 300;
    } else {
        *text = 2703;
        *shown = p - 400;
    }
}

// Gives a text number, and 0 for the read-only case, which has no entry in the pool; errorLine
// then uses the fixed kReadOnlyLine. Unlisted codes share text 1198.
int CUpdateState::errorText(int code) {
    switch (code) {
        case UPDATE_ERROR_NO_SDCARD:
            return 985;
        case UPDATE_ERROR_VERSION:
            return 987;
        case UPDATE_ERROR_COPY_VERSION:
            return 986;
        case UPDATE_ERROR_NO_SPACE:
            return 1106;
        case UPDATE_ERROR_READ_ONLY:
            return 0;
        default:
            return 1198;
    }
}

std::string CUpdateState::errorLine(int code) {
    const int text = errorText(code);
    return text ? CText::GetText(text) : std::string(kReadOnlyLine);
}

// One frame of the screen: the start pause, a postponed worker start, the version lines, the
// address lookup, the current step and then the overall result. The slide show comes last and is
// skipped by the earlier returns.
void CUpdateState::OnUpdate(float dt) {
    UI* image = showImage();
    // A state that is no longer the scene's current one does nothing, so a worker still running
    // from a left visit cannot change the screen.
    if (!m_scene || m_scene->GetState() != this || !m_updater) return;
    // The screen waits its start pause while the frames (drawing, network) go on.
    if (m_hold_left > 0.f) {
        m_hold_left -= dt;
        return;
    }
    CupdateProcess* up = m_updater;
    updateGlobal* values = updateGlobal::getInstance();

    if (m_start_pending && !m_worker_running.load()) startWorker();
    // Until its own worker runs, the visit takes no results of the skipped visit's worker.
    if (m_start_pending) return;

    // Taken as copies, so the emptiness test and the label use the same value.
    const std::string from = up->getFrom();
    const std::string to = up->getTo();
    if (m_ver_now && !from.empty()) m_ver_now->setText(versionLine(g_verNowLine, 566, from), 20);
    if (m_ver_new && !to.empty()) m_ver_new->setText(versionLine(g_verNewLine, 567, to), 20);

    if (!m_client_ip_lookup_done) {
        std::string ip;
        int port;
        {
            // Address and port are copied under one lock, so they belong together; the network
            // calls below run without it.
            std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
            ip = up->m_client_ip_server_ip;
            port = up->m_client_ip_server_port;
        }
        // Until both values are there, the lookup is tried again in each frame; after that it runs
        // no more for this state object.
        if (!ip.empty() && port > 0) {
            m_client_ip_lookup_done = true;
            // The word "no" in place of an address means that there is nothing to connect to, and
            // it is passed on as the client address.
            if (ip == "no") {
                m_scene->setClientIP("no");
                Log::GetInstance()->info_out(
                    "CUpdateState::OnUpdate isConnectedServer=true setClientIP no connect");
            } else {
                Net* net = GameScene::getNetInstance();
                // The old socket is closed before the new connection begins on the same Net
                // object.
                net->closeSocket();
                // The screen goes on while the system tries; the address comes with the
                // server's info message once connected.
                net->beginConnect(ip, port, nullptr);
                Log::GetInstance()->info_out(
                    "CUpdateState::OnUpdate isConnectedServer=true setClientIP connect IP:%s port:%d",
                    ip.c_str(), port);
            }
        }
    }
    // Passed on in every frame, because the scene may learn the address only some time after the
    // connection was begun.
    up->setClientIp(m_scene->getClientIP());

    const tag_UPDATE_PROGRESS step = up->getUpdateProgress();
    bool confirmed;
    {
        std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
        confirmed = up->m_download_confirmed;
    }
    // Platform 4 asks before downloading. The shown flag keeps the box from opening again each
    // frame while the answer is open; UpdateRes sets m_download_confirmed on Yes.
    if (!confirmed && m_scene->getPlatformID() == 4 && step == UPDATE_PROGRESS_DOWNLOAD &&
        !m_download_box_shown) {
        MessageBoxUI::UIMessageBox(CText::GetText(982), CText::GetText(983), MessageBoxUI::kYesNo, &UpdateRes,
                                   nullptr, nullptr, 34);
        m_download_box_shown = true;
    }

    // The general status comes first; steps with a text of their own overwrite it below in the
    // same frame.
    if (m_text2) m_text2->setText(CupdateProcess::getStatusText());

    switch (step) {
        case UPDATE_PROGRESS_CHECK:
            // This step has no figure of its own, so the bar follows the time: 3 seconds give 30,
            // and from 10 seconds on it stays at 100.
            m_check_time += dt;
            if (m_text2) {
                m_text2->setText(CText::GetText(563));
                setBar(std::min(100.f, m_check_time / 10.f * 100.f));
            }
            break;
        case UPDATE_PROGRESS_VERSION_OK:
            if (image) image->setVisible(true);
            break;
        case UPDATE_PROGRESS_DOWNLOAD: {
            if (m_loading_ui && !m_loading_ui->isVisible()) m_loading_ui->setVisible(true);
            setText(m_text2, CText::GetText(564));
            const int have = CupdateProcess::gethaveDownload() / 1024;
            const int all = CupdateProcess::getAllDownload() / 1024;
            char buf[64];
            // The two counters are read one after the other, so the first is capped: 5 and 4 are
            // shown as "4kB/4kB".
            std::snprintf(buf, sizeof buf, "%dkB/%dkB", std::min(have, all), all);
            setText(m_text1, buf, 20);
            setBar(static_cast<float>(CupdateProcess::getDownLoadPercentage()));
            break;
        }
        case UPDATE_PROGRESS_DOWNLOADED:
            setText(m_text2, CText::GetText(563));
            break;
        case UPDATE_PROGRESS_COPY_BASE: {
            {
                // The space is measured once, on the first frame that finds the ready flag unset,
                // and the lock is not held during the measurement.
                bool ready;
                {
                    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
                    ready = values->m_sdcard_space_ready;
                }
                if (!ready) {
                    const int space = getUsedSdcardSpace();
                    std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
                    values->m_sdcard_space = space;
                    values->m_sdcard_space_ready = true;
                }
            }
            // Started only when the updater reports that the resources are not copied yet, and
            // once per process. m_copy_started remembers that this screen began it, which decides
            // how the percentage is read below.
            if (!beginInstall && up->getHasCopyRes() == "no") {
                beginInstall = true;
                m_copy_started = true;
                // The one call of the screen whose missing method is logged.
                javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "startCopyFiles");
                statBegin(2, 22);
            }
            setText(m_text2, CText::GetText(565));
            const int p = up->getInstallPercentage();
            // A copy begun from this screen counts its phases in hundreds, so the figure goes
            // through copyPhase; otherwise it is shown as a plain percentage.
            if (m_copy_started) {
                int text = 0, shown = 0;
                copyPhase(p, &text, &shown);
                setText(m_text2, CText::GetText(text));
                setText(m_text1, percentText(shown));
                setBar(static_cast<float>(shown));
            } else {
                setText(m_text1, percentText(p));
                setBar(static_cast<float>(p));
            }
            break;
        }
        case UPDATE_PROGRESS_COPY_DOC: {
            setText(m_text2, CText::GetText(984));
            const int p = up->get_copy_file_percent();
            setText(m_text1, percentText(p));
            setBar(static_cast<float>(p));
            break;
        }
        case UPDATE_PROGRESS_REPAIR: {
            setText(m_text2, CText::GetText(563));
            const int p = up->getInstallPercentage();
            setText(m_text1, percentText(p));
            setBar(static_cast<float>(p));
            break;
        }
        default:
            break;
    }

    switch (up->getUpdateResult()) {
        case UPDATE_RESULT_APP:
            if (!m_app_box_shown) {
                // Cleared so that the done branch cannot lead to the login state while a new app
                // package is wanted. The box opens once per visit.
                m_scene->setUpdateFinished(false);
                MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(570), MessageBoxUI::kYesOnly,
                                           &callAndroidAppUpdate, nullptr, nullptr, 34);
                m_app_box_shown = true;
            }
            break;
        case UPDATE_RESULT_ERROR:
            // An error is the point where the player gets the Quit button that EnterState hid.
            if (UI* root = updateRoot())
                if (UI* quit = root->findUI("Quit")) quit->setVisible(true);
            {
                const int code = up->getUpdateErrorCode();
                const std::string line = errorLine(code);
                setText(m_text2, line);
                // A failed update has no progress: the bar and its figure keep nothing of the
                // step that ran before it (the copy's "100 %").
                setText(m_text1, "");
                setBar(0.f);
                // Said once: the screen shows it every frame.
                if (m_logged_error != code) {
                    m_logged_error = code;
                    Log::GetInstance()->info_out("update screen: error %d: %s", code, line.c_str());
                }
                break;
            }
        case UPDATE_RESULT_DONE:
            // The result alone is not enough: the finished flag shows that the worker has also
            // handed over the resource folder. m_finished keeps the change to login from running
            // twice.
            if (m_scene->isUpdateFinished() && !m_finished) {
                // A local test address, when there is one, takes the place of the server's login
                // address; port and address come from the same source.
                if (up->get_local_test_ip().empty()) {
                    g_ClientSetup.setLoginIP(up->get_login_ip());
                    g_ClientSetup.setLoginPort(up->get_login_port());
                } else {
                    g_ClientSetup.setLoginIP(up->get_local_test_ip());
                    g_ClientSetup.setLoginPort(up->get_local_test_port());
                }
                g_ClientSetup.saveToFile("ClientSetup.xml");
                m_finished = true;
                // Hidden, not removed, so a later visit finds the layout again and makes it
                // visible.
                if (UI* root = updateRoot()) root->setVisible(false);
                m_scene->ChangeState(GAME_STATE_LOGIN);
                return;  // no longer the current state
            }
            break;
        default:
            break;
    }

    if (!image || !image->isVisible()) return;
    // The first picture waits until 40 seconds of visible time have passed. EnterState does not
    // set the counter back, so a later visit goes on from where it stood.
    if (m_image_wait < 40.f) {
        m_image_wait += dt;
        return;
    }
    const int w = image->getWidth();
    switch (m_image_state) {
        case IMAGE_SLIDE_IN:
            image->setPositionX(image->getPositionX() - m_image_speed * dt, false);
            // The frame that reaches or passes the resting place switches to the hold, which sets
            // the exact position.
            if (image->getPositionX() <= static_cast<float>((-w) / 2)) ChangeImageShowState(IMAGE_HOLD);
            // The slide in loses 500 units of speed per second, while the slide out below gains
            // the same: after one second they move at about 500 and 1500.
            m_image_speed -= 500.f * dt;
            break;
        case IMAGE_HOLD:
            m_image_hold += dt;
            if (m_image_hold >= 10.f) ChangeImageShowState(IMAGE_SLIDE_OUT);
            break;
        case IMAGE_SLIDE_OUT:
            image->setPositionX(image->getPositionX() - m_image_speed * dt, false);
            // For a screen 1280 wide and a picture 600 wide the limit is -(640 + 600 + 100) =
            // -1340; the next picture then starts from the right.
            if (image->getPositionX() <= -(winWidth() / 2 + static_cast<float>(w) + 100.f))
                ChangeImageShowState(IMAGE_SLIDE_IN);
            m_image_speed += 500.f * dt;
            break;
        default:
            break;
    }
}

// Sets position, speed or timer for the start of a phase; OnUpdate does the moving. Without the
// widget the phase stays as it was.
void CUpdateState::ChangeImageShowState(char state) {
    UI* image = showImage();
    if (!image) return;
    const float w = static_cast<float>(image->getWidth());
    switch (state) {
        case IMAGE_SLIDE_IN: {
            image->setPositionX(winWidth() / 2, false);
            char name[64];
            std::snprintf(name, sizeof name, "Origin/wen/updateImage%d.wen", updateImageIndex + 1);
            ImageCenter* images = ImageCenter::instance();
            // Loaded when first needed instead of all six at once; OnDestroy unloads all six
            // names.
            if (!images->isLoaded(name)) images->LoadResource(name);
            image->setImageByFullPath(name, false);
            m_image_state = IMAGE_SLIDE_IN;
            m_image_speed = 1000.f;
            // After index 5, which shows updateImage6, the show begins again with updateImage1.
            if (++updateImageIndex > 5) updateImageIndex = 0;
            break;
        }
        case IMAGE_HOLD:
            image->setPositionX(-w / 2, false);
            m_image_state = IMAGE_HOLD;
            m_image_hold = 0.f;
            break;
        case IMAGE_SLIDE_OUT:
            image->setPositionX(-w / 2, false);
            m_image_state = IMAGE_SLIDE_OUT;
            m_image_speed = 1000.f;
            break;
        default:
            break;
    }
}

// Yes does what EnterState does when Wi-Fi is on, in the same order. No opens the Wi-Fi settings
// and ends the process; other answers change nothing.
void startThread(enMSG answer, void* state, void*) {
    if (answer == enMSG_Yes) {
        if (state) {
            static_cast<CUpdateState*>(state)->startWorker();
            static_cast<CUpdateState*>(state)->holdScreen();
        }
    } else if (answer == enMSG_No) {
        updateGlobal::getInstance()->openWiFiSettingActivity();
        eng::Director::getInstance()->end();
        std::exit(0);
    }
}

void UpdateRes(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) {
        if (CupdateProcess* up = CupdateProcess::instance()) {
            // OnUpdate reads the flag under the same mutex.
            std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
            up->m_download_confirmed = true;
        }
    } else if (answer == enMSG_No) {
        javacall::callStaticVoid(javacall::kQuiet, javacall::kC2JavaClass, "exitGame");
    }
}

// Reads the package from the process-wide updater, so the box needs no user data. An answer other
// than Yes or a missing updater ends it without effect.
void callAndroidAppUpdate(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CupdateProcess* up = CupdateProcess::instance();
    if (!up) return;
    const std::string path = up->getAppPackagePath();
    Log::GetInstance()->info_out("callAndroidAppUpdate %s", path.c_str());
    // The file may have changed since the worker checked it: only a package that still
    // matches the version file is handed to the installer.
    if (up->checkAppPackage() != 0) {
        Log::GetInstance()->info_out(
            "callAndroidAppUpdate refused: the app package does not match its version file");
        return;
    }
    updateGlobal::getInstance()->callSetupAPK(path);
}

void callAndroidAppUpdate_kor(enMSG answer, void*, void*) {
    if (answer != enMSG_Yes) return;
    CupdateProcess* up = CupdateProcess::instance();
    const std::string url = up ? up->get_last_app_version_url() : std::string();
    Log::GetInstance()->info_out("callAndroidAppUpdate_kor %s", url.c_str());
    CustomerCenter::instance()->open_url(url.c_str());
    // The same box is opened again after the page, so the player stays at this question and can
    // open the page once more.
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(570), MessageBoxUI::kYesOnly,
                               &callAndroidAppUpdate_kor, nullptr, nullptr, 34);
}

void quitGame(enMSG answer, void*, void*) {
    // Asked while the Java side copies the shipped resources: the answer ends its point.
    CupdateProcess* up = CupdateProcess::instance();
    if (up && up->getUpdateProgress() == UPDATE_PROGRESS_COPY_BASE) {
        // The two answers close different statistics points, 31 for Yes and 32 for No, and only
        // during the resource copy.
        if (answer == enMSG_Yes) CStatistics::instance()->end(3, 31);
        if (answer == enMSG_No) CStatistics::instance()->end(3, 32);
    }
    if (answer != enMSG_Yes) return;
    Log::GetInstance()->info_out("quitGame yes");
    // Flushed before the Java call, because the process may end there and unwritten lines would be
    // lost.
    Log::GetInstance()->flushLog();
    javacall::callStaticVoid(javacall::kQuiet, javacall::kC2JavaClass, "exitGame");
}

bool reportErrorPending = false;

void restartGame(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes)
        javacall::callVoid(javacall::kQuiet, javacall::kC2JavaClass, "restartGame", "()V");
}

void reportError(enMSG answer, void*, void*) {
    // Cleared for every answer, so a refused report does not stay pending.
    reportErrorPending = false;
    if (answer == enMSG_Yes)
        javacall::callVoid(javacall::kQuiet, javacall::kC2JavaClass, "httpPostFeedBack", "()V");
}

void CUpdateState::onChangeState(float) {
    if (UI* root = updateRoot()) root->setVisible(false);
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
    // The callback removes itself from the schedule, so it runs once.
    unschedule(schedule_selector(CUpdateState::onChangeState));
}

void CUpdateState::onHttpRequestCompleted(eng::Node*, net::HttpResponse* response) {
    if (!response) return;
    const std::vector<char>& body = response->getResponseData();
    // The response body is a plain range of bytes without a terminator, so a string is built from
    // it before it goes to "%s".
    const std::string text(body.begin(), body.end());
    Log::GetInstance()->info_out("--- firstRun() return %s", text.c_str());
}

void onBtnQuit(UI*, void*) {
    // Withdraws a finish already reported, so the done branch of OnUpdate does not change to login
    // behind the open question.
    if (GameScene* scene = GameScene::GetScene()) scene->setUpdateFinished(false);
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(603), MessageBoxUI::kYesNo, &quitGame,
                               nullptr, nullptr, 34);
}

// The worker is not stopped by a skip; it goes on in the background, and a later visit waits for
// its end through m_start_pending.
void onBtnSkip(UI*, void*) {
    if (UI* root = updateRoot()) root->setVisible(false);
    if (GameScene* scene = GameScene::GetScene()) scene->ChangeState(GAME_STATE_LOGIN);
}

void activeOrCreateRole(const std::string&, const std::string&) {}

// Gives the channel as text, empty when none is known. The build's platform id is tested first,
// then the scene's platform, which counts as 0 without a scene.
std::string getveskChannelID() {
    // The vesk editions take their channel from the Java side.
    const int build = updateGlobal::getInstance()->getPlatformId();
    if (build == 2 || build == PLATFORM_VESK_VAN) {
        std::string id;
        // A failed Java call gives an empty channel; it does not fall through to the table below.
        if (!javacall::callStaticString(javacall::kQuiet, javacall::kC2JavaClass, "getChannelID", &id))
            return std::string();
        return id;
    }
    GameScene* scene = GameScene::GetScene();
    const int platform = scene ? scene->getPlatformID() : 0;
    // Platform 123 has a fixed channel and must be tested before the general lookup.
    if (platform == 123) return "223018";
    const char* channel = platformChannelId(platform);
    // The lookup may give null, and a std::string must not be built from a null pointer.
    return channel ? channel : std::string();
}
