#pragma once
// The shared state of one run of the alternative updater: its folders and version-file paths,
// the downloaded and local version records, the test-client rule, and the progress, error,
// download-speed, confirmation and package values the screen polls. The flow's steps write it
// on the worker thread; the screen reads it on the main thread through the facade. Each group
// of values has a lock of its own (lock order: mMutex before mUserPurposeMutex,
// mConfirmCallbackMutex before mConfirmMutex).

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "common/AppUpdater/UpdateDefine.h"
#include "support/FastDelegate.h"
#include "support/TinyThread.h"

namespace UpdateTool {

using NeedConfirmDelegate = fastdelegate::FastDelegate1<void, ConfirmType>;

class Context {
public:
    Context(const std::string& appDir, const std::string& resDir, const std::string& docDir,
            const std::string& tempDir);

    // After the downloaded version file has been read into resVersionInfo(): reads the app
    // version, takes the login server and decides the test-client rule.
    bool init();
    void reset_LockFree();

    std::string getLoginIp();
    int getLoginPort();
    LocalResVersionInfo getLocalResVersionInfo();
    int getAppVersion();
    int getLatestAppVersion();
    int getLatestAppFileSize();
    std::string getLatestAppURL();
    bool needUpdateApp();
    bool needUpdateRes();
    std::list<VersionPatch>& getPatchList();
    VersionPatch* findPatch(const std::string& version);
    VersionPatch* findBase(const std::string& version);
    bool isLegalTestClientIp(const std::string& ip) const;
    bool isLegalTestUserName(const std::string& name) const;
    bool isLegalTestMac(const std::string& mac) const;

    bool hasCopiedResToDoc();
    bool markResHasCopiedToDoc(bool copied);
    bool updateLocalBaseVersion(const std::string& version);
    bool updateLocalResVersion(const std::string& version);

    void setCurProgress(int progress);
    int getCurProgress();
    void setCurProgressId(ProgressId id);
    ProgressId getCurProgressId();
    void setErrorCode(ErrorId id, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    ErrorId getErrorCode(std::string* text);
    void terminateDownloading();
    // Answers the stop request and clears it.
    bool downloadingTerminated();

    void setNeedConfirmCallback(NeedConfirmDelegate callback);
    // Worker: asks the question and waits for the answer (CONFIRM_VALUE_NONE without a callback).
    ConfirmValue waitConfirm(ConfirmType type);
    // Main thread: false when no question is open.
    bool setConfirmValue(ConfirmValue value);
    bool isWaitingConfirm();

    void setCurUpdatingPatch(VersionPatchType type, const VersionPatch* patch);
    VersionPatchType getCurUpdatingPatch(VersionPatch* out);

    // bytes < 0 starts a measurement of a download of `total` bytes.
    void updateDownloadSize(int bytes, int total);
    // KB per second (-1 right after a start); *bytes gets the kept byte figure.
    float getDownloadSpeed(int* bytes);

    void setUserPurpose(UserPurpose purpose);
    UserPurpose getUserPurpose();

    // The records, for the worker that reads the version files into them.
    ResourceVersionInfo& resVersionInfo() { return mResVersionInfo; }
    LocalResVersionInfo& localResVersionInfo() { return mLocalResVersionInfo; }
    int& appVersion() { return mAppVersion; }
    tthread::mutex& mutex() { return mMutex; }

    const std::string& appDir() const { return mAppDir; }
    const std::string& resDir() const { return mResDir; }
    const std::string& docDir() const { return mDocDir; }
    const std::string& tempDir() const { return mTempDir; }
    const std::string& tempResourceVersionXml() const { return mTempResourceVersionXml; }
    const std::string& docLocalVersionXml() const { return mDocLocalVersionXml; }
    const std::string& appLocalVersionXml() const { return mAppLocalVersionXml; }
    const std::string& docAppVersionXml() const { return mDocAppVersionXml; }
    const std::string& appAppVersionXml() const { return mAppAppVersionXml; }
    bool isTestAccount();

private:
    void resetRun();
    std::list<VersionPatch>& patchListLocked();
    std::list<VersionPatch>& baseListLocked();
    bool writeLocal(const std::map<std::string, std::string>& values);

    std::string mAppDir, mResDir, mDocDir, mTempDir;
    std::string mTempResourceVersionXml, mDocLocalVersionXml, mAppLocalVersionXml, mDocAppVersionXml,
        mAppAppVersionXml;
    std::string mMachineGUID;
    std::string mUserName;
    std::string mClientIp;
    std::string mLoginIp;
    int mLoginPort = -1;
    ResourceVersionInfo mResVersionInfo;
    LocalResVersionInfo mLocalResVersionInfo;
    int mAppVersion = 0;
    bool mIsTestAccount = false;
    tthread::mutex mMutex;

    tthread::mutex mSpeedMutex;
    int mSampleBytes = 0;
    int mDownloadSize = 0;
    int64_t mSampleTimeMs = 0;
    float mDownloadSpeed = 0.f;

    tthread::mutex mProgressMutex;
    int mCurProgress = 0;
    tthread::mutex mProgressIdMutex;
    ProgressId mCurProgressId = PROGRESS_NONE;
    tthread::mutex mErrorMutex;
    ErrorId mErrorCode = ERROR_NONE;
    std::string mErrorText;
    tthread::mutex mTerminateMutex;
    bool mDownloadingTerminated = false;
    tthread::mutex mConfirmCallbackMutex;
    NeedConfirmDelegate mNeedConfirmCallback;
    int mConfirmValue = 0;
    tthread::condition_variable mConfirmCond;
    tthread::mutex mConfirmMutex;
    VersionPatchType mCurUpdatingPatchType = PATCH_TYPE_NONE;
    VersionPatch mCurUpdatingPatch;
    tthread::mutex mPatchMutex;
    UserPurpose mUserPurpose = USER_PURPOSE_NONE;
    tthread::mutex mUserPurposeMutex;
};

}  // namespace UpdateTool
