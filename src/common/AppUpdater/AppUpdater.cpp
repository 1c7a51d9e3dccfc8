/*
 * Drives the update flow on a worker thread while the main thread steers and polls it. Member
 * calls other than tick() take mMutex and pass to an AppUpdaterImp, which owns the state machine
 * and the thread. start() fills the machine with the flow's states and spawns workerThread(),
 * which updates it until the flow is idle or a stop is asked; kill() brings the worker to its end,
 * joins it and empties the machine. tick() has to keep running on the main thread, because the
 * worker's queued queries wait for it. The static readers at the end need no worker, only the
 * version files.
 */
#include "common/AppUpdater/AppUpdater.h"

#include <sys/stat.h>

#include <atomic>

#include "common/AppUpdater/JniAsyncExc.h"
#include "common/AppUpdater/ResPkgUnpack.h"
#include "common/AppUpdater/SystemSupport.h"
#include "common/AppUpdater/UpdateFlow.h"
#include "common/AppUpdater/VersionXml.h"
#include "common/base/Misc.h"

namespace UpdateTool {

// Context builds its paths from its own literals for the three XML names, so a change here must be
// made there too.
const char* const AppUpdater::sResourceVersionXMLFileName = "ResourceVersion.xml";
const char* const AppUpdater::sLocalVersionXMLFileName = "localVersion.xml";
const char* const AppUpdater::sAppVersionXMLFileName = "appVersion.xml";
const char* const AppUpdater::sAppResFileListFileName = "base_res";
const char* const AppUpdater::sDefaultResourceFolderName = "Release_Res";

namespace {

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

class AppUpdaterImp {
public:
    AppUpdaterImp() = default;
    AppUpdaterImp(const std::string& a, const std::string& r, const std::string& d, const std::string& t)
        : mUpdater(a, r, d, t) {}
    ~AppUpdaterImp() { kill(); }

    // mThread stays set after the worker has ended by itself, so a second start() does nothing
    // until kill() has joined and cleared it.
    void start() {
        if (mThread) return;
        // The states go in before the thread exists, so the machine is not filled while the worker
        // is updating it.
        addFlowStates(mUpdater);
        {
            tthread::lock_guard<tthread::mutex> lock(mStopMutex);
            mStop = false;
        }
        // Must be cleared before the thread is created: clearing it later could wipe out the mark
        // of a worker that ended quickly, and kill() would then loop forever.
        mFinished = false;
        mThread = new tthread::thread(&AppUpdaterImp::workerThread, this);
    }

    void kill() {
        if (mThread) {
            // The long operations are told to give up first, since the worker looks at mStop only
            // between two updates.
            mUpdater.context().terminateDownloading();
            Misc::terminateTreeMoving();
            terminateUnpacking();
            {
                tthread::lock_guard<tthread::mutex> lock(mStopMutex);
                mStop = true;
            }
            // A worker waiting for an answer or a main-thread query would never see the stop:
            // its question is answered "no" and the queue is run until it has ended.
            while (!mFinished.load()) {
                // Repeated on each pass, because the flow may open another question after the last
                // answer; with no question open the call changes nothing.
                mUpdater.context().setConfirmValue(CONFIRM_VALUE_NO);
                JniAsyncExc::instance()->tick();
                Misc::sleep(1);
            }
            mThread->join();
            delete mThread;
            mThread = nullptr;
        }
        mUpdater.destroy();
    }

    // The stop flag is read after an update, so a worker stopped at once still makes one pass. A
    // machine without a current state does not end the loop; only the stop flag or the idle state
    // does.
    static void workerThread(void* arg) {
        auto* self = static_cast<AppUpdaterImp*>(arg);
        Misc::trace("AppUpdate start...");
        for (;;) {
            self->mUpdater.update(0.f);
            Misc::sleep(10);
            bool stop;
            {
                tthread::lock_guard<tthread::mutex> lock(self->mStopMutex);
                stop = self->mStop;
            }
            FlowState* cur = self->mUpdater.getCurrentState();
            if (stop || (cur && cur->getId() == FLOW_IDLE)) break;
        }
        Misc::trace("AppUpdate end.");
        // Set as the last step, so that kill() stops serving the worker only when nothing it could
        // wait for is left, and the join is short.
        self->mFinished = true;
    }

    int currentStateId() {
        FlowState* cur = mUpdater.getCurrentState();
        return cur ? static_cast<int>(cur->getId()) : static_cast<int>(FLOW_NONE);
    }

    Updater mUpdater;
    tthread::thread* mThread = nullptr;
    tthread::mutex mStopMutex;
    bool mStop = false;
    std::atomic<bool> mFinished{false};
};

AppUpdater::AppUpdater() {
    JniAsyncExc::instance();
    mImp = new AppUpdaterImp();
}

AppUpdater::AppUpdater(const std::string& appDir, const std::string& resDir, const std::string& docDir,
                       const std::string& tempDir) {
    JniAsyncExc::instance();
    mImp = new AppUpdaterImp(appDir, resDir, docDir, tempDir);
}

// The order matters: deleting mImp joins the worker, and kill() runs the query queue while it
// waits, so the queue may be destroyed only afterwards.
AppUpdater::~AppUpdater() {
    {
        tthread::lock_guard<tthread::mutex> lock(mMutex);
        delete mImp;
        mImp = nullptr;
    }
    JniAsyncExc::destory();
}

void AppUpdater::tick() {
    JniAsyncExc::instance()->tick();
}

void AppUpdater::start() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mImp->start();
}

void AppUpdater::kill() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mImp->kill();
}

// Both steps run under one lock, so no other locked call sees the state between them. The inner
// object is called directly, as the facade's kill() and start() would lock mMutex again.
void AppUpdater::reStart() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mImp->kill();
    mImp->start();
}

#define UPDATER_LOCKED tthread::lock_guard<tthread::mutex> lock(mMutex)

int AppUpdater::getCurrentStateId() const {
    UPDATER_LOCKED;
    return mImp->currentStateId();
}
void AppUpdater::setNeedConfirmCallback(NeedConfirmDelegate callback) {
    UPDATER_LOCKED;
    mImp->mUpdater.context().setNeedConfirmCallback(callback);
}
// The worker waits for its answer on the context's own lock and not on mMutex, so this call can
// get through to it.
bool AppUpdater::setConfirmResult(ConfirmValue value) {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().setConfirmValue(value);
}
bool AppUpdater::isWaitingConfirm() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().isWaitingConfirm();
}
ProgressId AppUpdater::getCurProgressId() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getCurProgressId();
}
int AppUpdater::getCurProgress() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getCurProgress();
}
float AppUpdater::getDownloadSpeed(int* bytes) const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getDownloadSpeed(bytes);
}
ErrorId AppUpdater::getErrorCode(std::string* text) const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getErrorCode(text);
}
std::string AppUpdater::getLoginIp() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getLoginIp();
}
int AppUpdater::getLoginPort() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getLoginPort();
}
LocalResVersionInfo AppUpdater::getLocalResVersionInfo() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getLocalResVersionInfo();
}
int AppUpdater::getAppVersion() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getAppVersion();
}
VersionPatchType AppUpdater::getCurUpdatingPatch(VersionPatch* patch) const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getCurUpdatingPatch(patch);
}
void AppUpdater::setUserPurpose(UserPurpose purpose) {
    UPDATER_LOCKED;
    mImp->mUpdater.context().setUserPurpose(purpose);
}
UserPurpose AppUpdater::getUserPurpose() const {
    UPDATER_LOCKED;
    return mImp->mUpdater.context().getUserPurpose();
}
// False before the first start and after kill(), since both leave mThread null.
bool AppUpdater::isWorkerFinished() const {
    UPDATER_LOCKED;
    return mImp->mThread && mImp->mFinished.load();
}

#undef UPDATER_LOCKED

// Without external storage there is no documents folder, and a bare name would land in the
// working directory.
bool AppUpdater::isNewInstallApp() {
    if (SystemSupport::instance()->getDocumentsDir().empty()) return false;
    return isFile(SystemSupport::instance()->getDocumentsDir() + sLocalVersionXMLFileName);
}

// An answer of 0 covers both a missing documents folder and a version that cannot be read.
int AppUpdater::loadAppVersion() {
    SystemSupport* sys = SystemSupport::instance();
    const std::string app = sys->getAppDir() + sAppVersionXMLFileName;
    if (sys->getDocumentsDir().empty()) return 0;
    const std::string doc = sys->getDocumentsDir() + sAppVersionXMLFileName;
    copyAppFile(app.c_str(), doc.c_str(), true);
    int version = 0;
    if (!getAppVersionFromXML(doc.c_str(), &version)) return 0;
    return version;
}

// Unlike the app version, a documents copy already there is kept: Context writes the installed
// versions into that file, and copying over it would lose them.
LocalResVersionInfo AppUpdater::loadLocalResVersionInfo() {
    SystemSupport* sys = SystemSupport::instance();
    if (sys->getDocumentsDir().empty()) return LocalResVersionInfo();
    const std::string doc = sys->getDocumentsDir() + sLocalVersionXMLFileName;
    if (!isFile(doc)) {
        const std::string app = sys->getAppDir() + sLocalVersionXMLFileName;
        copyAppFile(app.c_str(), doc.c_str(), true);
    }
    LocalResVersionInfo info;
    getResVersionFromXML(doc.c_str(), &info);
    return info;
}

}  // namespace UpdateTool
