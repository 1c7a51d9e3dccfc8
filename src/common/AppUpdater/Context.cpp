/*
 * Keeps the values that the flow's worker and the polling screen exchange, with separate locks, so
 * that reading the progress does not wait for version-file work done under mMutex. init() starts a
 * run: it clears the run values, reads the app version and decides from the records read
 * beforehand whether this is a test client. That decision then selects the public or the test
 * lists and app data in the getters. waitConfirm() and setConfirmValue() hand a question and its
 * answer between the threads through mConfirmValue. The version writers change the documents file
 * first and the record in memory second.
 */
#include "common/AppUpdater/Context.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>

#include "common/AppUpdater/SystemSupport.h"
#include "common/AppUpdater/VersionXml.h"
#include "common/base/Misc.h"
#include "common/base/StringUtil.h"

namespace UpdateTool {

namespace {

using Lock = tthread::lock_guard<tthread::mutex>;

// "no" in any case, empty, or exactly "0.0": nothing installed yet.
bool noVersion(const std::string& v) {
    return v.empty() || v == "0.0" || ::strcasecmp(v.c_str(), "no") == 0;
}

bool contains(const std::list<std::string>& list, const std::string& value) {
    for (const std::string& s : list)
        if (s == value) return true;
    return false;
}

}  // namespace

Context::Context(const std::string& appDir, const std::string& resDir, const std::string& docDir,
                 const std::string& tempDir) {
    {
        // The reset writes fields that belong to mMutex without locking it, so whoever calls it
        // must hold that lock.
        Lock lock(mMutex);
        reset_LockFree();
    }
    mAppDir = StringUtil::standardisePath(appDir);
    mResDir = StringUtil::standardisePath(resDir);
    mDocDir = StringUtil::standardisePath(docDir);
    mTempDir = StringUtil::standardisePath(tempDir);
    // Only the resource and temporary folders are created here; the app and documents folders are
    // taken as given.
    if (!mResDir.empty() && !Misc::isDirectory(mResDir.c_str())) Misc::createDirectories(mResDir.c_str());
    if (!mTempDir.empty() && !Misc::isDirectory(mTempDir.c_str())) Misc::createDirectories(mTempDir.c_str());
    // The paths are made by plain joining, so a folder must end in a separator for the file to
    // land inside it.
    mTempResourceVersionXml = mTempDir + "ResourceVersion.xml";
    mDocLocalVersionXml = mDocDir + "localVersion.xml";
    mAppLocalVersionXml = mAppDir + "localVersion.xml";
    mDocAppVersionXml = mDocDir + "appVersion.xml";
    mAppAppVersionXml = mAppDir + "appVersion.xml";
}

// Called with mMutex held. The version records, the callback and the user's purpose are kept,
// because they are set outside the run that begins here.
void Context::resetRun() {
    mAppVersion = 0;
    mIsTestAccount = false;
    mLoginPort = -1;
    {
        Lock l(mProgressMutex);
        mCurProgress = 0;
    }
    {
        Lock l(mProgressIdMutex);
        mCurProgressId = PROGRESS_NONE;
    }
    {
        Lock l(mErrorMutex);
        mErrorCode = ERROR_NONE;
        mErrorText.clear();
    }
    {
        Lock l(mConfirmMutex);
        // mConfirmValue is -1 while a question is open and 0 when none is.
        mConfirmValue = 0;
    }
    {
        Lock l(mTerminateMutex);
        mDownloadingTerminated = false;
    }
    {
        Lock l(mPatchMutex);
        mCurUpdatingPatchType = PATCH_TYPE_NONE;
    }
    {
        Lock l(mSpeedMutex);
        mSampleBytes = 0;
        mSampleTimeMs = 0;
        mDownloadSpeed = 0.f;
        mDownloadSize = 0;
    }
}

// The purpose is cleared here and not in resetRun(), so that a purpose chosen before init()
// survives into the run and findBase() can still act on it.
void Context::reset_LockFree() {
    resetRun();
    Lock l(mUserPurposeMutex);
    mUserPurpose = USER_PURPOSE_NONE;
}

// On failure the run values stay as reset: the login port is -1 and the test rule is off.
bool Context::init() {
    Lock lock(mMutex);
    resetRun();
    if (!getAppVersionFromXML(mDocAppVersionXml.c_str(), &mAppVersion)) {
        Misc::trace("error: unknown app version!");
        return false;
    }
    mLoginIp = mResVersionInfo.loginServer.login_Ip;
    mLoginPort = mResVersionInfo.loginServer.login_Port;
    SystemSupport* sys = SystemSupport::instance();
    mMachineGUID = sys->getMachineGUID();
    mClientIp = sys->getIp();
    const TestTag& test = mResVersionInfo.test;
    // Two conditions must meet: the app version equals one of the two test versions, and the
    // address, the machine or the user name is listed. With test versions 12 and 11, a listed
    // machine running 11 is a test client, but the same machine running 10 gets the public server.
    if ((mAppVersion == test.big_app_version || mAppVersion == test.small_app_version) &&
        (isLegalTestClientIp(mClientIp) || isLegalTestMac(mMachineGUID) || isLegalTestUserName(mUserName))) {
        mIsTestAccount = true;
        mLoginIp = test.loginServer.login_Ip;
        mLoginPort = test.loginServer.login_Port;
        Misc::trace("test accound found: %s:%d", mLoginIp.c_str(), mLoginPort);
    }
    return true;
}

bool Context::isTestAccount() {
    Lock lock(mMutex);
    return mIsTestAccount;
}

std::string Context::getLoginIp() {
    Lock lock(mMutex);
    return mLoginIp;
}

int Context::getLoginPort() {
    Lock lock(mMutex);
    return mLoginPort;
}

LocalResVersionInfo Context::getLocalResVersionInfo() {
    Lock lock(mMutex);
    return mLocalResVersionInfo;
}

int Context::getAppVersion() {
    Lock lock(mMutex);
    return mAppVersion;
}

int Context::getLatestAppVersion() {
    Lock lock(mMutex);
    return mIsTestAccount ? mResVersionInfo.test.app.Version : mResVersionInfo.latestApp.Version;
}

int Context::getLatestAppFileSize() {
    Lock lock(mMutex);
    return mIsTestAccount ? mResVersionInfo.test.app.size : mResVersionInfo.latestApp.size;
}

std::string Context::getLatestAppURL() {
    Lock lock(mMutex);
    return mIsTestAccount ? mResVersionInfo.test.app.url : mResVersionInfo.latestApp.url;
}

// The version is copied out and the lock released first, because getLatestAppVersion() takes
// mMutex itself and the mutex is not recursive.
bool Context::needUpdateApp() {
    int app;
    {
        Lock lock(mMutex);
        app = mAppVersion;
    }
    return app < getLatestAppVersion();
}

// The caller holds mMutex, as both the flag and the lists belong to it.
std::list<VersionPatch>& Context::patchListLocked() {
    return mIsTestAccount ? mResVersionInfo.test.patches : mResVersionInfo.patches;
}

std::list<VersionPatch>& Context::baseListLocked() {
    return mIsTestAccount ? mResVersionInfo.test.bases : mResVersionInfo.bases;
}

// The tests run in order: nothing installed needs an update, a version equal to update_to does
// not, and otherwise a patch must start at the local version. With local "1.2" and update_to
// "1.4", a patch from "1.2" to "1.3" answers true, while a lone patch from "1.2" to "Last" answers
// false.
bool Context::needUpdateRes() {
    Lock lock(mMutex);
    const std::string& local = mLocalResVersionInfo.local_res_version;
    if (noVersion(local)) return true;
    if (mLocalResVersionInfo.update_to == local) return false;
    for (const VersionPatch& p : patchListLocked())
        if (p.FromVersion == local && ::strcasecmp(p.ToVersion.c_str(), "Last") != 0) return true;
    return false;
}

// The lock covers only the choice of the list. The reference is used after it is released, so the
// records must not be read anew meanwhile.
std::list<VersionPatch>& Context::getPatchList() {
    Lock lock(mMutex);
    return patchListLocked();
}

// The pointer leads into the list and is valid only while that entry exists. With duplicates the
// first entry wins.
VersionPatch* Context::findPatch(const std::string& version) {
    Lock lock(mMutex);
    for (VersionPatch& p : patchListLocked())
        if (p.FromVersion == version) return &p;
    return nullptr;
}

// With nothing installed the first base is taken, whatever the purpose. An installed version gets
// a base only when the user asked for the next base resources and an entry starts at exactly that
// version.
VersionPatch* Context::findBase(const std::string& version) {
    Lock lock(mMutex);
    std::list<VersionPatch>& bases = baseListLocked();
    if (!bases.empty() && noVersion(version)) return &bases.front();
    {
        Lock l(mUserPurposeMutex);
        if (mUserPurpose != USER_PURPOSE_NEXT_BASE_RES) return nullptr;
    }
    for (VersionPatch& p : bases)
        if (p.FromVersion == version) return &p;
    return nullptr;
}

// These three look-ups take no lock, because init() calls them with mMutex already held.
bool Context::isLegalTestClientIp(const std::string& ip) const {
    return contains(mResVersionInfo.test.legalClientIps, ip);
}

bool Context::isLegalTestUserName(const std::string& name) const {
    return contains(mResVersionInfo.test.legalClientUsers, name);
}

bool Context::isLegalTestMac(const std::string& mac) const {
    return contains(mResVersionInfo.test.legalClientMachines, mac);
}

bool Context::hasCopiedResToDoc() {
    Lock lock(mMutex);
    LocalResVersionInfo info;
    if (!getResVersionFromXML(mDocLocalVersionXml.c_str(), &info)) {
        Misc::trace("read resource copied to doc flag failed!");
        return false;
    }
    return info.has_copy_res;
}

bool Context::writeLocal(const std::map<std::string, std::string>& values) {
    return updateToXML(mDocLocalVersionXml.c_str(), values, true);
}

// Only the file is changed; hasCopiedResToDoc() reads the flag from there and not from the record
// in memory.
bool Context::markResHasCopiedToDoc(bool copied) {
    std::map<std::string, std::string> values{{"has_copy_res", copied ? "yes" : "no"}};
    Lock lock(mMutex);
    return writeLocal(values);
}

// If the write fails the record in memory keeps the old version, so it does not run ahead of what
// the file says.
bool Context::updateLocalBaseVersion(const std::string& version) {
    std::map<std::string, std::string> values{{"local_base_res_version", version}};
    Lock lock(mMutex);
    if (!writeLocal(values)) return false;
    mLocalResVersionInfo.local_base_res_version = version;
    return true;
}

bool Context::updateLocalResVersion(const std::string& version) {
    // Both keys get the same version in one write, so they cannot differ after a step that failed
    // halfway.
    std::map<std::string, std::string> values{{"local_res_version", version},
                                              {"local_path_res_version", version}};
    Lock lock(mMutex);
    if (!writeLocal(values)) return false;
    mLocalResVersionInfo.local_res_version = version;
    return true;
}

void Context::setCurProgress(int progress) {
    Lock l(mProgressMutex);
    // Clamped to 0 to 100: -5 becomes 0 and 130 becomes 100.
    mCurProgress = progress < 0 ? 0 : (progress > 100 ? 100 : progress);
}

int Context::getCurProgress() {
    Lock l(mProgressMutex);
    return mCurProgress;
}

void Context::setCurProgressId(ProgressId id) {
    Lock l(mProgressIdMutex);
    mCurProgressId = id;
}

ProgressId Context::getCurProgressId() {
    Lock l(mProgressIdMutex);
    return mCurProgressId;
}

// Code and text change under one lock, so a reader gets a matching pair. A null format sets the
// code and empties the text.
void Context::setErrorCode(ErrorId id, const char* fmt, ...) {
    Lock l(mErrorMutex);
    mErrorCode = id;
    if (!fmt) {
        mErrorText.clear();
        return;
    }
    char buf[1024] = {};
    va_list args;
    va_start(args, fmt);
    // At most 1019 characters and the ending zero are stored; a longer text is cut.
    std::vsnprintf(buf, 1020, fmt, args);
    va_end(args);
    mErrorText = buf;
    if (!mErrorText.empty() && mErrorText.back() != '\n') mErrorText += '\n';
    Misc::error("%s", mErrorText.c_str());
}

ErrorId Context::getErrorCode(std::string* text) {
    Lock l(mErrorMutex);
    if (text) *text = mErrorText;
    return mErrorCode;
}

void Context::terminateDownloading() {
    Lock l(mTerminateMutex);
    mDownloadingTerminated = true;
}

// Taking the request clears it, so one request stops one download. A request made before anybody
// asks is kept until it is taken or a new run begins.
bool Context::downloadingTerminated() {
    Lock l(mTerminateMutex);
    const bool was = mDownloadingTerminated;
    mDownloadingTerminated = false;
    return was;
}

void Context::setNeedConfirmCallback(NeedConfirmDelegate callback) {
    Lock l(mConfirmCallbackMutex);
    mNeedConfirmCallback = callback;
}

ConfirmValue Context::waitConfirm(ConfirmType type) {
    {
        // The callback runs with its lock held, so it cannot be swapped or dropped mid-call; it
        // must only record the question (the screen answers from its next frame).
        Lock l(mConfirmCallbackMutex);
        if (mNeedConfirmCallback.empty()) return CONFIRM_VALUE_NONE;
        {
            // The question is opened before the callback runs, since setConfirmValue() refuses an
            // answer while the value is not -1.
            Lock c(mConfirmMutex);
            mConfirmValue = -1;
        }
        mNeedConfirmCallback(type);
    }
    Lock c(mConfirmMutex);
    // The condition is tested before sleeping, so an answer given between the callback and this
    // line is not missed.
    mConfirmCond.wait(mConfirmMutex, [this] { return mConfirmValue != -1; });
    const int value = mConfirmValue;
    mConfirmValue = 0;
    return static_cast<ConfirmValue>(value);
}

bool Context::setConfirmValue(ConfirmValue value) {
    Lock c(mConfirmMutex);
    // The first answer replaces -1, so a second answer to the same question is refused.
    if (mConfirmValue != -1) return false;
    mConfirmValue = value;
    mConfirmCond.notify_one();
    return true;
}

bool Context::isWaitingConfirm() {
    Lock c(mConfirmMutex);
    return mConfirmValue == -1;
}

void Context::setCurUpdatingPatch(VersionPatchType type, const VersionPatch* patch) {
    Lock l(mPatchMutex);
    mCurUpdatingPatchType = type;
    // The patch is copied, so the caller's list may change later. With PATCH_TYPE_NONE the last
    // patch stays in place, so the type must be checked before the patch is used.
    if (type != PATCH_TYPE_NONE && patch) mCurUpdatingPatch = *patch;
}

VersionPatchType Context::getCurUpdatingPatch(VersionPatch* out) {
    Lock l(mPatchMutex);
    if (out) *out = mCurUpdatingPatch;
    return mCurUpdatingPatchType;
}

void Context::updateDownloadSize(int bytes, int total) {
    Lock l(mSpeedMutex);
    if (bytes < 0) {
        mSampleBytes = 0;
        mSampleTimeMs = 0;
        mDownloadSpeed = -1.f;
        mDownloadSize = total;
        return;
    }
    const int64_t now = Misc::getGlobalTimeMS();
    // A time of 0 means that no sample has been taken yet, so the first report only starts the
    // clock.
    if (mSampleTimeMs == 0) {
        mSampleTimeMs = now;
    } else if (now - mSampleTimeMs > 100) {
        const double elapsed = static_cast<double>(now - mSampleTimeMs);
        // Bytes become KB and milliseconds become seconds: a difference of 20480 bytes over 200 ms
        // is 20 / 0.2 = 100 KB per second. The wait of more than 100 ms also keeps the divisor
        // above zero.
        mDownloadSpeed =
            static_cast<float>(static_cast<double>(bytes - mSampleBytes) / 1024.0 / (elapsed / 1000.0));
        mSampleTimeMs = now;
        mSampleBytes = 0;
    } else {
        mSampleBytes = bytes;
    }
}

float Context::getDownloadSpeed(int* bytes) {
    Lock l(mSpeedMutex);
    if (bytes) *bytes = mSampleBytes;
    return mDownloadSpeed;
}

void Context::setUserPurpose(UserPurpose purpose) {
    Lock l(mUserPurposeMutex);
    mUserPurpose = purpose;
}

UserPurpose Context::getUserPurpose() {
    Lock l(mUserPurposeMutex);
    return mUserPurpose;
}

}  // namespace UpdateTool
