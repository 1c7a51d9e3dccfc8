#pragma once
// The alternative updater's facade. The game runs the main updater (src/update) and
// isEnabled() answers false, so no facade object is made; its static readers of the local
// version files are used all the same (the update-reward feature reads the local resource
// versions through loadLocalResVersionInfo). The readers build SystemSupport on first use,
// which must happen on the main thread.

#include <string>

#include "common/AppUpdater/Context.h"
#include "common/AppUpdater/UpdateDefine.h"
#include "support/TinyThread.h"

namespace UpdateTool {

class AppUpdaterImp;

// The facade the alternative screen holds: start and stop the worker that drives the flow,
// tick() once a frame (it runs the worker's queued Java queries), poll the run values and answer
// confirmations. Member operations run on the main thread, which must be the one that made it.
class AppUpdater {
public:
    // The flow works in SystemSupport's folders.
    AppUpdater();
    // The flow works in the given folders (app, resources, documents, temporary).
    AppUpdater(const std::string& appDir, const std::string& resDir, const std::string& docDir,
               const std::string& tempDir);
    ~AppUpdater();
    AppUpdater(const AppUpdater&) = delete;
    AppUpdater& operator=(const AppUpdater&) = delete;

    void tick();
    void start();
    // Stops the worker (a pending confirmation is answered "no" so it can end) and empties
    // the machine; the context stays.
    void kill();
    void reStart();
    int getCurrentStateId() const;
    void setNeedConfirmCallback(NeedConfirmDelegate callback);
    bool setConfirmResult(ConfirmValue value);
    bool isWaitingConfirm() const;
    ProgressId getCurProgressId() const;
    int getCurProgress() const;
    float getDownloadSpeed(int* bytes) const;
    ErrorId getErrorCode(std::string* text) const;
    std::string getLoginIp() const;
    int getLoginPort() const;
    LocalResVersionInfo getLocalResVersionInfo() const;
    int getAppVersion() const;
    VersionPatchType getCurUpdatingPatch(VersionPatch* patch) const;
    void setUserPurpose(UserPurpose purpose);
    UserPurpose getUserPurpose() const;
    // True once a started worker has ended by itself (the flow reached Idle).
    bool isWorkerFinished() const;

    // The build switch between this flow and the main updater.
    static bool isEnabled() { return false; }

    // Whether the documents folder holds "localVersion.xml".
    static bool isNewInstallApp();
    // Copies the app's "appVersion.xml" over the documents copy and answers its version (0
    // when it cannot be read).
    static int loadAppVersion();
    // The documents copy of "localVersion.xml" (copied from the app first when missing); a
    // record as far as the read filled it when the read fails.
    static LocalResVersionInfo loadLocalResVersionInfo();

    static const char* const sResourceVersionXMLFileName;
    static const char* const sLocalVersionXMLFileName;
    static const char* const sAppVersionXMLFileName;
    static const char* const sAppResFileListFileName;
    static const char* const sDefaultResourceFolderName;

private:
    mutable tthread::mutex mMutex;
    AppUpdaterImp* mImp = nullptr;
};

}  // namespace UpdateTool
