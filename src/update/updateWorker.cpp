// The update worker's flows, run on the worker thread that the update state starts.
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <thread>

#include "android/log.h"
#include "common/Session/Session.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

namespace {

void sleepSeconds(int s) {
    std::this_thread::sleep_for(std::chrono::seconds(s));
}

// The client's public address as the update screen last copied it into the session.
std::string sceneClientIp() {
    return Session::get().clientIp();
}

// Returns a new record that the caller owns. The lists it goes into delete their entries, so
// pushing the source pointer itself would let two lists free the same record. Without withMap the
// four map fields are not copied.
_tagUpdateInfo* copyInfo(const _tagUpdateInfo& from, bool withMap) {
    auto* info = new _tagUpdateInfo;
    info->FromVersion = from.FromVersion;
    info->ToVersion = from.ToVersion;
    info->PatchFileName = from.PatchFileName;
    info->PatchFile = from.PatchFile;
    info->PatchFileMD5 = from.PatchFileMD5;
    info->FileSize = from.FileSize;
    if (withMap) {
        info->mapFileName = from.mapFileName;
        info->mapFile = from.mapFile;
        info->mapFileMD5 = from.mapFileMD5;
        info->mapFileSize = from.mapFileSize;
    }
    return info;
}

// One table for the whole process, created on the first call. It is handed out by reference, so
// setHooks replaces the content in place and later calls through the table see the new hooks.
CupdateProcessHooks& hookTable() {
    static auto* table = new CupdateProcessHooks();  // read by the worker thread until exit
    return *table;
}

// The hook is optional: with none installed the event is dropped and the flow goes on.
void endStatistic(int main, int sub) {
    if (hookTable().endStatistic) hookTable().endStatistic(main, sub);
}

}  // namespace

// Replaces the whole table, so a hook left empty in the argument is removed rather than kept. The
// assignment takes no lock, which means the hooks have to be in place before the worker thread
// starts reading them.
void CupdateProcess::setHooks(const CupdateProcessHooks& hooks) {
    hookTable() = hooks;
}

const CupdateProcessHooks& CupdateProcess::hooks() {
    return hookTable();
}

// Both flows call this first, so that no count or package name of an earlier run shows in the new
// one.
void CupdateProcess::beginRun() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_copy_file_percent = 0;
        m_unZipedSize = 0;
        m_install_total = 0;
        // The versions on screen are those of this run's packages: a repair after an update
        // that applies nothing named the update's "from" and "to" as if they were still due.
        m_from.clear();
        m_to.clear();
    }
    m_res_file_count = 0;
    m_app_size = 0;
    // This has to come before awaitShippedCopy, which gives up as soon as it sees the error
    // result: one left over from a failed run would end the new run at its first poll.
    setUpdateResult(UPDATE_RESULT_RUNNING);
    clearData();
}

// Polls until the copy is reported done and returns 0, -100 for a failed copy or -101 for a stop.
// The done mark is tested first, so a copy that has finished counts as finished even if a stop is
// requested at the same moment. The error result is already set on -100, while -101 leaves the
// result untouched.
int CupdateProcess::awaitShippedCopy(const std::string& root) {
    setUpdateProgress(UPDATE_PROGRESS_COPY_BASE);
    // The Java side reports 500 when its copy is done; its failure callback sets result 4.
    while (getInstallPercentage() != 500) {
        if (getUpdateResult() == UPDATE_RESULT_ERROR) {
            logUtil("--ERROR-1- copy of the shipped resources failed");
            return -100;
        }
        if (stopRequested()) {
            logUtil("--ERROR-1- stopped while the shipped resources were copied");
            return -101;
        }
        // Keeps the wait from using up a core; a stop or failure is noticed about a tenth of a
        // second later at worst.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Reached only after a finished copy. A failed or stopped one has returned above, so the local
    // version is not updated and base_res stays where it is.
    updateLocalVersion2();
    ::remove((root + m_local_res_path + "/" + "base_res").c_str());
    setUpdateProgress(UPDATE_PROGRESS_COPY_BASE_DONE);
    return 0;
}

// Must run before the version file is downloaded, as it measures the file that is there
// beforehand. If there is none, or the name belongs to a directory, the expected size stays as it
// was.
void CupdateProcess::expectVersionFileSize(const std::string& root) {
    // A file already there, even an empty one, gives the expected size.
    const std::string versionFile = root + updateFileNameOfUrl(m_version_url);
    struct stat st;
    if (::stat(versionFile.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        setUpdateFileSize(static_cast<int>(getFileSize(versionFile)));
}

// Both flows call this after paraVersionXml has read the version file, which is deleted here, and
// before they choose an app package or a patch. Called later, the test section's values would miss
// those choices.
void CupdateProcess::dropLeftFilesAndTakeTestSection(const std::string& root) {
    ::remove((root + "tolvane_android_ResourceVersion.xml").c_str());
    // The name is joined to the root and deleted as it stands, and a name such as ../x would point
    // outside that folder. One that updateIsSafeFileName refuses deletes nothing.
    if (updateIsSafeFileName(m_app_file_name)) {
        const std::string oldApp = root + m_app_file_name;
        ::remove(oldApp.c_str());
        __android_log_print(ANDROID_LOG_INFO, "update", "---- remove apk = %s", oldApp.c_str());
    }

    // The address matters here only for the test against the list, so an empty list skips the
    // wait. Otherwise the session is asked once a second, up to ten times, and the loop ends as
    // soon as an address is known. After about ten seconds the flow goes on without one.
    if (!m_legal_ip_list->empty()) {
        for (int i = 0; i < 10 && getClientIp().empty(); ++i) {
            sleepSeconds(1);
            std::string ip = sceneClientIp();
            if (!ip.empty()) setClientIp(ip);
        }
    }

    // Matching either of the two test versions is enough. The device must then also pass one of
    // the three tests below, which are tried in order until one succeeds.
    if (m_test_big_app_version == m_local_app_version || m_test_small_app_version == m_local_app_version) {
        const bool tester =
            isLegalIp(getClientIp()) || isTestUser(std::string()) || isTestMachine(getMachineId());
        if (tester) {
            set_login_ip(m_test_login_ip);
            set_login_port(m_test_login_port);
            {
                // The version and its url change under one lock, so a reader that takes the same
                // mutex can't get the new version with the old url.
                std::lock_guard<std::mutex> lock(mutex);
                m_last_app_version = m_test_app_version;
                m_last_app_version_url = m_test_app_update_url;
            }
            m_app_size = m_test_size;
            // Changed only now because the old package was deleted above under its former name.
            m_app_file_name = updateFileNameOfUrl(m_test_app_update_url);
            m_app_md5.clear();
            // The list holds raw pointers, so clear() alone would leak the records. The test
            // entries replace the regular ones rather than add to them: an empty test list leaves
            // no patches at all.
            for (_tagUpdateInfo* p : *m_patch_list) delete p;
            m_patch_list->clear();
            for (const _tagUpdateInfo* p : *m_test_patch_list) m_patch_list->push_back(copyInfo(*p, false));
            for (_tagUpdateInfo* p : *m_base_list) delete p;
            m_base_list->clear();
            // Base entries take their map fields along, unlike the patch entries above.
            for (const _tagUpdateInfo* p : *m_test_base_list) m_base_list->push_back(copyInfo(*p, true));
        }
    }
}

// Runs the repair from start to end on the calling thread. It returns 0 both when resources are
// done and when an app package is ready, so the caller must read the update result to tell them
// apart. Negative codes aren't unique either: -100 stands for missing storage as well as for a
// failed app download, and the error number or status text gives the detail.
int CupdateProcess::repairProgress() {
    beginRun();

    // Sets the result and passes the code through. Error number and status text are not touched,
    // so they have to be set before the call.
    auto fail = [this](int code) {
        setUpdateResult(UPDATE_RESULT_ERROR);
        return code;
    };

    if (!updateGlobal::getInstance()->isScardExist_android()) {
        setUpdateError(UPDATE_ERROR_NO_SDCARD);
        return fail(-100);
    }
    const std::string root = m_res_root;
    ::remove((root + "appVersion.xml").c_str());
    // Clears what an earlier run left, so that the error read back after a failed copy below can
    // only come from this run.
    setUpdateError(0);
    if (copyAppVersionToResource() != 0) {
        logUtil("--ERROR-1- copyAppVersionToResource error");
        // A full or unwritable storage keeps its own error: the screen says what went wrong.
        const int error = getUpdateError();
        if (error != UPDATE_ERROR_NO_SPACE && error != UPDATE_ERROR_READ_ONLY)
            setUpdateError(UPDATE_ERROR_COPY_VERSION);
        return fail(-100);
    }
    ::remove((root + "tolvane_android_ResourceVersion.xml").c_str());
    if (copyLocalVersionToResource() != 0) {
        logUtil("--ERROR-1- copyLocalVersionToResource error");
        setUpdateError(UPDATE_ERROR_VERSION);
        return fail(-7);
    }
    logUtil("--R-1- :%s", (root + "localVersion.xml").c_str());
    if (getLocalResVersion(root + "localVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalResVersion:%s", "localVersion.xml");
        setUpdateError(UPDATE_ERROR_VERSION);
        setStatusText(1107);
        return fail(-6);
    }
    logUtil("RIGHT-1- getLocalResVersion:%s", "localVersion.xml");
    genPath(root + m_local_res_path);

    if (getHasCopyRes() == "no") {
        // Returned without fail(): a failed copy has set the error result already, and a stop must
        // not be turned into an error.
        if (int rc = awaitShippedCopy(root); rc != 0) return rc;
    }

    // Has to read the file before the next step deletes it.
    if (getLocalAppVersion(root + "appVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalAppVersion:%s", "appVersion.xml");
        setStatusText(1108);
        return fail(-8);
    }
    ::remove((root + "appVersion.xml").c_str());

    setUpdateProgress(UPDATE_PROGRESS_CHECK);
    expectVersionFileSize(root);
    if (int rc = downloadVersionFile(m_version_url); rc != 0) {
        logUtil("--ERROR-1- download->%s faild and ret = %d", m_version_url.c_str(), rc);
        return fail(-1);
    }
    setUpdateProgress(UPDATE_PROGRESS_VERSION_OK);
    logUtil("RIGHT-1- download->%s success", m_version_url.c_str());
    const std::string versionPath = root + "tolvane_android_ResourceVersion.xml";
    if (int rc = paraVersionXml(versionPath); rc != 0) {
        logUtil("--ERROR-1- paraVersionXml %s and ret = %d", "tolvane_android_ResourceVersion.xml", rc);
        setUpdateError(UPDATE_ERROR_VERSION);
        setStatusText(1114);
        return fail(-2);
    }
    logUtil("RIGHT-1- paraVersionXml->%s success", "tolvane_android_ResourceVersion.xml");
    dropLeftFilesAndTakeTestSection(root);

    // A new app package ends the run: the function returns from this branch either way, so no
    // resource patch is applied in the same run.
    if (isUpdateApp()) {
        if (getHasCopyRes() == "no" && copyResToDoc() != 0) {
            logUtil("--ERROR-1- copyResToDoc:%s", "appVersion.xml");
            return fail(-9);
        }
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
        setUpdateFileSize(m_app_size);
        const std::string url = get_last_app_version_url();
        int rc = download(url);
        // The package is installed by the Java side; it must be whole and match what the
        // version file says before the screen is told to install it.
        if (rc == 0 && checkAppPackage() != 0) {
            ::remove(getAppPackagePath().c_str());
            // Makes a package that fails its check take the same path as a failed download.
            rc = 1;
        }
        if (rc != 0) {
            logUtil("--ERROR-1- download->%s faild and ret = %d", url.c_str(), rc);
            setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
            return fail(-100);
        }
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOADED);
        setUpdateResult(UPDATE_RESULT_APP);
        logUtil("RIGHT-1- update app !!!");
        return 0;
    }

    setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
    // The base package comes before the patches, because the loop below starts from the resource
    // version held once the base is in place. A missing entry for the local base version is an
    // error here, whereas a missing patch merely ends the loop.
    if (m_is_update_to_next_base_res) {
        _tagUpdateInfo* base = findUpdateInfoFromBase(m_local_base_res_version);
        if (!base) {
            setUpdateError(UPDATE_ERROR_VERSION);
            return fail(-1);
        }
        setFrom(base->FromVersion);
        setTo(base->ToVersion);
        setUpdateFileSize(base->FileSize);
        if (updateVersion(base, RESOURCE_KIND_BASE) != 0) {
            setUpdateResult(UPDATE_RESULT_ERROR);
            logUtil("--ERROR-1- update faild  from %s to %s, name=%s, path=%s, md5=%s",
                    base->FromVersion.c_str(), base->ToVersion.c_str(), base->PatchFileName.c_str(),
                    base->PatchFile.c_str(), base->PatchFileMD5.c_str());
            return -1;
        }
        // Cleared only after success, so a failed base update leaves the request standing.
        m_is_update_to_next_base_res = false;
    }
    std::set<std::string> applied;
    // Each round looks up the patch for the current m_local_res_version, so updateVersion has to
    // move that version on. With patches from 1.0 to 1.1 and from 1.1 to 1.2, a device at 1.0
    // applies both, finds nothing for 1.2 and leaves the loop. If the version stood still, the
    // second round would meet the same FromVersion and stop. Leaving the loop by a break is not a
    // failure: the flow goes on to the map check.
    for (;;) {
        _tagUpdateInfo* patch = findUpdateInfo(m_local_res_version);
        if (!patch) break;
        // A chain that comes back to a version it has left would be applied for ever.
        if (!applied.insert(patch->FromVersion).second) {
            logUtil("--ERROR-1- patch chain returns to %s", patch->FromVersion.c_str());
            break;
        }
        if (patch->ToVersion == m_update_to) {
            logUtil("RIGHT-1- no need to update");
            break;
        }
        setFrom(patch->FromVersion);
        setTo(patch->ToVersion);
        setUpdateFileSize(patch->FileSize);
        // Tested again for every patch, before updateVersion starts on it. A refusal ends the run
        // but leaves the patches applied in earlier rounds in place.
        if (sdcardSpaceBelow(1.2, patch->FileSize)) {
            setStatusText(1106);
            return fail(-10);
        }
        {
            // beginRun cleared this count for the run as a whole; without a reset per patch, the
            // second one would start from the first one's count.
            std::lock_guard<std::mutex> lock(mutex);
            m_unZipedSize = 0;
        }
        if (updateVersion(patch, RESOURCE_KIND_PATCH) != 0) {
            setUpdateResult(UPDATE_RESULT_ERROR);
            logUtil("--ERROR-1- update faild  from %s to %s, name=%s, path=%s, md5=%s",
                    patch->FromVersion.c_str(), patch->ToVersion.c_str(), patch->PatchFileName.c_str(),
                    patch->PatchFile.c_str(), patch->PatchFileMD5.c_str());
            return -1;
        }
        logUtil("RIGHT-1- update success  from %s to %s", patch->FromVersion.c_str(),
                patch->ToVersion.c_str());
    }
    // Comes after the patches so that it sees the files they leave behind. Protocol version "999"
    // skips the check, and the run then ends as done.
    if (get_net_protocol_version() != "999" && checkMap() != 0) {
        logUtil("--ERROR-1- checkMap error");
        setStatusText(1114);
        return fail(-1);
    }
    __android_log_print(ANDROID_LOG_INFO, "update", "--- repairprogress end--u_ret=%d", 0);
    setUpdateResult(UPDATE_RESULT_DONE);
    return 0;
}

// The older flow: status texts along the way, retries of the app package, no file-map check.
int CupdateProcess::updateProgress() {
    beginRun();
    auto fail = [this](int code) {
        setUpdateResult(UPDATE_RESULT_ERROR);
        return code;
    };
    if (!updateGlobal::getInstance()->isScardExist_android()) {
        setUpdateError(UPDATE_ERROR_NO_SDCARD);
        setStatusText(1109);
        return fail(-100);
    }
    const std::string root = m_res_root;
    ::remove((root + "appVersion.xml").c_str());
    if (copyAppVersionToResource() != 0) {
        logUtil("--ERROR-1- copyAppVersionToResource error");
        setUpdateError(UPDATE_ERROR_VERSION);
        return fail(-100);
    }
    ::remove((root + "tolvane_android_ResourceVersion.xml").c_str());
    if (copyLocalVersionToResource() != 0) {
        logUtil("--ERROR-1- copyLocalVersionToResource error");
        setUpdateError(UPDATE_ERROR_VERSION);
        return fail(-7);
    }
    // In this case the local version file is dropped and copied a second time, so that
    // getLocalResVersion below reads the fresh copy.
    if (isOldVersion0621()) {
        ::remove((root + "localVersion.xml").c_str());
        if (copyLocalVersionToResource() != 0) {
            logUtil("--ERROR-1- copyLocalVersionToResource error");
            setUpdateError(UPDATE_ERROR_VERSION);
            return fail(-7);
        }
    }
    logUtil("--R-1- :%s", (root + "localVersion.xml").c_str());
    if (getLocalResVersion(root + "localVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalResVersion:%s", "localVersion.xml");
        setStatusText(1107);
        return fail(-6);
    }
    logUtil("RIGHT-1- getLocalResVersion:%s", "localVersion.xml");
    genPath(root + m_local_res_path);
    if (getHasCopyRes() == "no") {
        setStatusText(1110);
        if (int rc = awaitShippedCopy(root); rc != 0) return rc;
        endStatistic(2, 22);
        // Sits after the wait because awaitShippedCopy updates the local version at its end. A
        // device whose resources were copied earlier does not pass through here.
        if (m_local_base_res_version == "no" || m_local_base_res_version == "0.5") update_next_base_res();
    }
    if (getLocalAppVersion(root + "appVersion.xml") != 0) {
        logUtil("--ERROR-1- getLocalAppVersion:%s", "appVersion.xml");
        setStatusText(1108);
        return fail(-8);
    }
    ::remove((root + "appVersion.xml").c_str());

    setUpdateProgress(UPDATE_PROGRESS_CHECK);
    setStatusText(1111);
    const std::string versionFile = root + updateFileNameOfUrl(m_version_url);
    expectVersionFileSize(root);
    if (int rc = downloadVersionFile(m_version_url); rc != 0) {
        logUtil("--ERROR-1- download->%s faild and ret = %d", m_version_url.c_str(), rc);
        setStatusText(1112);
        return fail(-1);
    }
    openSignal = true;
    {
        // A return code of 0 from the download is not taken as proof: the file must also open and
        // hold at least one byte. An empty file thus ends with text 1113 here instead of reaching
        // the parser, whose failure shows 1114.
        FILE* f = std::fopen(versionFile.c_str(), "rb");
        if (!f) {
            logUtil("--ERROR-1- download->%s faild and not exist!", m_version_url.c_str());
            setStatusText(1113);
            return fail(-1);
        }
        std::fclose(f);
        int size = static_cast<int>(getFileSize(versionFile));
        if (size <= 0) {
            logUtil("--ERROR-1- download->%s faild and size = %d", m_version_url.c_str(), size);
            setStatusText(1113);
            return fail(-1);
        }
    }
    setUpdateProgress(UPDATE_PROGRESS_VERSION_OK);
    logUtil("RIGHT-1- download->%s success", m_version_url.c_str());
    const std::string versionPath = root + "tolvane_android_ResourceVersion.xml";
    if (int rc = paraVersionXml(versionPath); rc != 0) {
        logUtil("--ERROR-1- paraVersionXml %s and ret = %d", "tolvane_android_ResourceVersion.xml", rc);
        setUpdateError(UPDATE_ERROR_VERSION);
        setStatusText(1114);
        return fail(-2);
    }
    dropLeftFilesAndTakeTestSection(root);

    if (isUpdateApp()) {
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
        setStatusText(1115);
        setUpdateFileSize(m_app_size);
        const std::string url = get_last_app_version_url();
        // Starts as a failure, so that only a download that also passes the package check can
        // clear it.
        int rc = 1;
        // One first try and up to three more, where the repair flow has a single one. A package
        // that fails its check counts as a failed try and is deleted before the next. The log line
        // at the top of a retry shows the code of the try before it.
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (attempt > 0) {
                logUtil("--ERROR-1- download->%s faild and ret = %d , try download again, %d time",
                        url.c_str(), rc, attempt);
            }
            rc = download(url);
            if (rc == 0 && checkAppPackage() != 0) {
                ::remove(getAppPackagePath().c_str());
                rc = 1;
            }
            if (rc == 0) break;
        }
        if (rc != 0) {
            logUtil("--ERROR-1- download->%s faild and ret = %d", url.c_str(), rc);
            setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
            setStatusText(1116);
            return fail(-100);
        }
        setStatusText(563);
        setUpdateProgress(UPDATE_PROGRESS_DOWNLOADED);
        setUpdateResult(UPDATE_RESULT_APP);
        logUtil("RIGHT-1- update app !!!");
        return 0;
    }
    // The repair flow has no such early end: it goes on to its map check even when no patch is
    // due.
    if (!isUpdate()) {
        setUpdateResult(UPDATE_RESULT_NOTHING);
        logUtil("RIGHT-1- can't need update!!!!");
        return 0;
    }
    // The text is handed over before endStatistic reports the same pair of numbers. This hook
    // needs its own test, as either of the two may be missing.
    if (hookTable().setStatisticText) hookTable().setStatisticText(4, 41, m_local_res_version);
    endStatistic(4, 41);
    logUtil("RIGHT-1- need update!!!!");
    if (getHasCopyRes() == "no" && copyResToDoc() != 0) {
        logUtil("--ERROR-1- copyResToDoc:%s", "appVersion.xml");
        return fail(-9);
    }
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
    if (m_is_update_to_next_base_res) {
        _tagUpdateInfo* base = findUpdateInfoFromBase(m_local_base_res_version);
        if (!base) {
            setUpdateError(UPDATE_ERROR_VERSION);
            return fail(-1);
        }
        setFrom(base->FromVersion);
        setTo(base->ToVersion);
        setUpdateFileSize(base->FileSize);
        if (updateVersion(base, RESOURCE_KIND_BASE) != 0) {
            logUtil("--ERROR-1- update faild  from %s to %s, name=%s, path=%s, md5=%s",
                    base->FromVersion.c_str(), base->ToVersion.c_str(), base->PatchFileName.c_str(),
                    base->PatchFile.c_str(), base->PatchFileMD5.c_str());
            return fail(-1);
        }
        m_is_update_to_next_base_res = false;
    }
    std::set<std::string> applied;
    for (;;) {
        _tagUpdateInfo* patch = findUpdateInfo(m_local_res_version);
        // The null test must stay first, since the insert reads the patch. As in the repair flow,
        // a version met twice ends the chain without an error, though here nothing is logged.
        if (!patch || !applied.insert(patch->FromVersion).second) break;
        if (patch->ToVersion == m_update_to) {
            logUtil("RIGHT-1- no need to update");
            break;
        }
        setFrom(patch->FromVersion);
        setTo(patch->ToVersion);
        setUpdateFileSize(patch->FileSize);
        if (sdcardSpaceBelow(1.2, patch->FileSize)) {
            setStatusText(1106);
            return fail(-10);
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            m_unZipedSize = 0;
        }
        if (updateVersion(patch, RESOURCE_KIND_PATCH) != 0) {
            logUtil("--ERROR-1- update faild  from %s to %s, name=%s, path=%s, md5=%s",
                    patch->FromVersion.c_str(), patch->ToVersion.c_str(), patch->PatchFileName.c_str(),
                    patch->PatchFile.c_str(), patch->PatchFileMD5.c_str());
            return fail(-1);
        }
        logUtil("RIGHT-1- update success  from %s to %s", patch->FromVersion.c_str(),
                patch->ToVersion.c_str());
    }
    // Reached however the loop was left. It says that no patch tried in this run failed; the files
    // themselves are not compared with a map in this flow.
    setUpdateResult(UPDATE_RESULT_DONE);
    return 0;
}
