/*
 * Answers the updater's questions about the device from updateGlobal, Session and Java, and reads
 * or copies files out of the app package. The constructor settles the platform id first, because
 * the folder suffix and then the documents and resource folders are built from it. A Java query is
 * a closure whose onCall leaves its answer in a field, which the caller reads once the call has
 * returned. copyAppFile gets its bytes through readFileAllFromApp, which asks the singleton for
 * the package path when a name is relative.
 */
#include "common/AppUpdater/SystemSupport.h"

#include <cstdio>
#include <fstream>
#include <mutex>

#include "android/JniHelper.h"
#include "common/JavaCalls.h"
#include "common/Session/Session.h"
#include "common/base/Misc.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "update/MD5_2.h"
#include "update/updateGlobal.h"

namespace UpdateTool {

namespace {

const char* const kSource = "common/AppUpdater/SystemSupportImp_Android";

// Both accessors of the flag take this, so it may be set on one thread and read on another.
std::mutex s_readFromAppMutex;
bool s_readFromApp = false;

// The line is a parameter so that the trace shows where the lookup failed and not this helper.
void traceMissing(int line) {
    Misc::trace("%s %d: error to get methodInfo", kSource, line);
}

}  // namespace

SystemSupport* SystemSupport::instance() {
    // Lives until the process ends.
    static SystemSupport_Android* one = new SystemSupport_Android();
    // Callers cannot delete the object through this pointer, as the base class keeps its
    // destructor protected.
    return one;
}

// Ids that share a suffix share a data folder: 1 and 1001 both use "_360". Changing a suffix makes
// the updater look in another folder, away from what is already installed. An unlisted id, such as
// the -1 of a failed Java lookup, gets the folder without a suffix.
std::string platformFolderSuffix(int id) {
    switch (id) {
        case 1:
        case 1001:
            return "_360";
        case 2:
            return "_vesk";
        case 3:
        case 1003:
            return "_uc";
        case 4:
            return "_91";
        case 5:
        case 1004:
            return "_dl";
        case 6:
        case 1006:
            return "_xm";
        case 7:
        case 112:
            return "_4399";
        case 8:
        case 1008:
            return "_dk";
        case 11:
        case 1002:
            return "_oppo";
        case 12:
            return "_wdj";
        case 13:
        case 1007:
            return "_Lenovo";
        case 101:
            return "_mz";
        case 102:
            return "_sogou";
        case 103:
            return "_vovi";
        case 104:
            return "_lotemi";
        case 105:
            return "_baofeng";
        case 106:
            return "_youmi";
        case 107:
            return "_wp";
        case 108:
            return "_mmy";
        case 109:
            return "_ayx";
        case 110:
            return "_xhb";
        case 111:
            return "_yk";
        case 123:
            return "_tencent";
        case 300:
            return "_kor";
        case 301:
            return "_kor_tstore";
        case 302:
            return "_kor_naver";
        case 303:
            return "_kor_kt";
        case 304:
            return "_kor_kakao_google";
        case 305:
            return "_kor_kakao_tstore";
        case 306:
            return "_kor_kakao_naver";
        case 307:
            return "_kor_kakao_gameshop";
        // These constants come from PlatformIds.h; giving one the value of another label in this
        // switch would not compile.
        case PLATFORM_ID_HARL:
        case PLATFORM_ID_HARL_ALT:
            return "_tw";
        case 338:
            return "_tw_brisk_fern";
        case 400:
            return "_yn";
        case 401:
            return "_yn_venmora";
        case 500:
            return "_xmt";
        case 501:
            return "_orb_kint";
        case 1000:
            return "_ky";
        case 1005:
            return "_hw";
        case 1009:
            return "_yyb";
        case PLATFORM_ID_VESK_VAN:
            return "_veskvan";
        default:
            return std::string();
    }
}

std::string platformGUIDOf(int id) {
    const char* channel = platformChannelId(id);
    // The null test matters because a std::string must not be built from a null pointer.
    return channel ? channel : "unknown";
}

SystemSupport_Android::SystemSupport_Android() {
    updateGlobal* values = updateGlobal::getInstance();
    mMachineGUID = values->getimei();
    // Without a card the folders and the package path stay empty and the platform id stays 0; the
    // machine id is already set by then.
    if (!values->isScardExist_android()) return;
    mPlatformId = values->m_platform_id;
    // Zero means updateGlobal holds no id yet, so Java is asked.
    if (mPlatformId == 0) {
        PlatformIdGeter q;
        // The closure lives on this stack frame and is read on the next line, so call must not
        // return before onCall has run.
        JniAsyncExc::instance()->call(&q);
        mPlatformId = q.mPlatformId;
    }
    const std::string suffix = platformFolderSuffix(mPlatformId);
    values->m_platform_suffix = suffix;
    mSDCardPath = StringUtil::standardisePath(values->get_sdCardPath_android());
    // Each path is joined by plain concatenation and so relies on the one before it ending in a
    // slash: "/sdcard/" with id 2 leads to "/sdcard/zorawen_vesk" and, below that, "Release_Res".
    mDocumentsDir = StringUtil::standardisePath(mSDCardPath + "zorawen" + suffix);
    mResDir = StringUtil::standardisePath(mDocumentsDir + "Release_Res");
    mTempDir = mDocumentsDir;
    // With an empty app folder, names built from it are relative, and readFileAllFromApp looks for
    // those inside the app package.
    mAppDir.clear();
    mBundleFilePath = eng::FileUtils::getInstance()->getAppPackage();
    Misc::createDirectories(mDocumentsDir.c_str());
    std::printf("docPath: %s\n", mDocumentsDir.c_str());
    std::printf("tmpPath: %s\n", mTempDir.c_str());
    std::printf("appPath: %s\n", mAppDir.c_str());
    std::printf("resPath: %s\n", mResDir.c_str());
    std::printf("bundleName: %s\n", mBundleFilePath.c_str());
}

bool SystemSupport_Android::wifiEnabled() const {
    return updateGlobal::getInstance()->isEnableWifi();
}

bool SystemSupport_Android::hasSDCard() const {
    return updateGlobal::getInstance()->isScardExist_android();
}

long long SystemSupport_Android::getSDCardFreeSpace() const {
    SDCardFreeSpaceGeter q;
    // Asked anew on each call, so the figure follows what downloads and unpacking have used up.
    JniAsyncExc::instance()->call(&q);
    return q.mFreeSpace;
}

std::string SystemSupport_Android::getIp() const {
    return Session::get().clientIp();
}

std::string SystemSupport_Android::getMachineGUID() const {
    return updateGlobal::getInstance()->getimei();
}

std::string SystemSupport_Android::getPlatformGUID() const {
    // Uses the session's id at the time of the call, not mPlatformId, which chose the folders.
    return platformGUIDOf(Session::get().platformId());
}

bool SystemSupport_Android::copyFile(const char* source, const char* destination, bool overwrite) {
    return copyAppFile(source, destination, overwrite);
}

bool SystemSupport_Android::installApp(const std::string& path) {
    updateGlobal::getInstance()->callSetupAPK(path);
    // True means the request was passed on; it does not tell whether the app was installed.
    return true;
}

void PlatformIdGeter::onCall() {
    eng::JniMethodInfo t;
    if (!eng::JniHelper::getStaticMethodInfo(t, javacall::kAppClass, "getPlatformID", "()I")) {
        traceMissing(__LINE__);
        return;
    }
    mPlatformId = t.env->CallStaticIntMethod(t.classID, t.methodID);
    // A pending Java exception would make most later JNI calls on this thread invalid.
    eng::JniHelper::clearException(t.env);
    // Local references are otherwise freed only on return to Java, so repeated queries would pile
    // them up.
    t.env->DeleteLocalRef(t.classID);
}

void SDCardFreeSpaceGeter::onCall() {
    eng::JniMethodInfo t;
    if (!eng::JniHelper::getStaticMethodInfo(t, javacall::kC2JavaClass, "getUsedSdcardSpace", "()I")) {
        traceMissing(__LINE__);
        // With no figure from Java, 1 GiB is assumed, so the updater can still go on with packages
        // smaller than that.
        mFreeSpace = 1073741824LL;
        return;
    }
    const int mb = t.env->CallStaticIntMethod(t.classID, t.methodID);
    eng::JniHelper::clearException(t.env);
    // Widened before multiplying: 4096 * 1048576 is 4294967296, which does not fit a 32-bit int.
    mFreeSpace = static_cast<long long>(mb) * 1048576LL;
    t.env->DeleteLocalRef(t.classID);
}

std::string fileDigest(const char* path) {
    if (!path) return std::string();
    std::ifstream in(path, std::ios::binary);
    // An empty file still has a digest, so an empty result means that the path was null or could
    // not be opened.
    if (!in.good()) return std::string();
    MD5_2 md5;
    md5.update(in);
    return md5.toString();
}

bool readFileAllFromApp(const char* path, std::vector<unsigned char>& bytes) {
    if (!path || !*path) return false;
    if (path[0] == '/') return Misc::readFileAll(path, bytes);
    // "localVersion.xml" becomes the entry "assets/localVersion.xml".
    const std::string entry = std::string("assets/") + path;
    const std::string package = SystemSupport::instance()->getBundleFilePath();
    return Misc::readFileAllFromZip(package.c_str(), entry.c_str(), bytes);
}

bool copyAppFile(const char* source, const char* destination, bool overwrite) {
    if (!source || !destination || source == destination) return false;
    std::vector<unsigned char> bytes;
    // The whole source is in memory before the destination is touched, so a failed read leaves an
    // existing destination as it was.
    if (!readFileAllFromApp(source, bytes)) return false;
    if (!overwrite) {
        if (std::FILE* existing = std::fopen(destination, "rb")) {
            std::fclose(existing);
            return false;
        }
    }
    std::FILE* out = std::fopen(destination, "wb");
    if (!out) {
        std::remove(destination);
        return false;
    }
    // An empty vector may have a null data pointer, so fwrite is skipped; the result is an empty
    // file and still a success.
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), out);
    // The error flag has to be read before fclose ends the stream. fclose is called on its own
    // line, so the file is closed whatever the flag says.
    const bool failed = std::ferror(out) != 0;
    const bool closed = std::fclose(out) == 0;
    if (failed || !closed || written != bytes.size()) {
        std::remove(destination);
        return false;
    }
    eng::FileUtils::noteFileWritten(destination);
    return true;
}

bool shouldReadFileFromApp() {
    std::lock_guard<std::mutex> lock(s_readFromAppMutex);
    return s_readFromApp;
}

void setReadFileFromAppFlag(bool flag) {
    std::lock_guard<std::mutex> lock(s_readFromAppMutex);
    s_readFromApp = flag;
}

}  // namespace UpdateTool
