/*
 * Drives an update as a chain of states, from the storage check through the version files to the
 * app, base and patch packages. Each step works on the Updater's Context and leaves its outcome in
 * mResult, which checkTrans_impl turns into the next state. A failed step goes through
 * Translation, where the answer to a question decides between going on, repeating and stopping.
 * The later steps depend on the version records that the earlier ones load into the Context.
 * Package downloads block inside their step, while the version file arrives through a delegate.
 */
#include "common/AppUpdater/UpdateFlow.h"

#include <strings.h>

#include <cassert>
#include <cstdint>
#include <functional>

#include "common/AppUpdater/AppUpdater.h"
#include "common/AppUpdater/SystemSupport.h"
#include "common/AppUpdater/VersionXml.h"
#include "common/base/Misc.h"

namespace UpdateTool {

namespace {

uint64_t freeSpace() {
    return static_cast<uint64_t>(SystemSupport::instance()->getSDCardFreeSpace());
}

// temp dir + the URL's file name; empty when the URL names no file.
std::string localPathFor(Context* c, const std::string& url) {
    const char* name = net::Downloader::getFileNameFromURL(url.c_str());
    if (!name || !*name) return std::string();
    return c->tempDir() + name;
}

// Waits for a synchronous download, interrupting it on a stop request.
void waitForDownload(Context* c, net::Downloader& d) {
    while (!d.isIdle()) {
        if (c->downloadingTerminated()) d.interrupt();
        d.tick();
        Misc::sleep(100);
    }
    // Deliver what finished (completion delegates come with every 16th tick).
    for (int i = 0; i < 16; ++i) d.tick();
}

// Shows the package in the context for as long as the guard lives and clears it on whichever
// return ends the step. The package must be declared before the guard, so that it is still there
// when the guard is destroyed.
struct PatchGuard {
    PatchGuard(Context* c, VersionPatchType type, const VersionPatch* p) : mContext(c) {
        c->setCurUpdatingPatch(type, p);
    }
    ~PatchGuard() { mContext->setCurUpdatingPatch(PATCH_TYPE_NONE, nullptr); }
    Context* mContext;
};

// What differs between a base and a patch package in installPackage: the progress ids to show and
// the text for a wrong MD5.
struct PackageIds {
    ProgressId downloadBegin, downloadEnd, check, done;
    const char* md5Text;
};

// One package: fetched when the local copy's MD5 differs, checked, unpacked into the documents
// folder, and its version written by `writeVersion` before the done id is shown. True when
// every record was written and so was the version.
bool installPackage(Context* c, net::Downloader& d, const VersionPatch& p, const PackageIds& ids,
                    net::DownloadProgressDelegate progress, const std::function<bool()>& writeVersion) {
    const std::string local = localPathFor(c, p.PatchFile);
    if (local.empty()) {
        c->setErrorCode(ERROR_DOWNLOAD_FAILED, "download failed: %s", p.PatchFile.c_str());
        return false;
    }
    std::string digest = Misc::isFile(local.c_str()) ? fileDigest(local.c_str()) : std::string();
    // A matching file from an earlier run skips the download, together with its begin and end ids.
    if (digest != p.PatchFileMD5) {
        c->setCurProgressId(ids.downloadBegin);
        // Starts at -1 so that a request that never fills it in counts as failed in the test
        // below.
        long size = -1;
        d.postDownloadFile(p.PatchFile.c_str(), local.c_str(), false, net::DownloadDoneDelegate(), progress,
                           &size);
        if (size < 1) {
            c->setErrorCode(ERROR_DOWNLOAD_FAILED, "download failed: %s", p.PatchFile.c_str());
            return false;
        }
        c->updateDownloadSize(-1, static_cast<int>(size));
        // Can be tested only now, since the size is known once the request is posted. This return
        // leaves the download posted; the step's onExit closes the downloader.
        if (freeSpace() < static_cast<uint64_t>(size)) {
            c->setErrorCode(ERROR_DISK_SPACE, "Disk space is not enough!");
            return false;
        }
        waitForDownload(c, d);
        // Taken again from the new file. A broken or interrupted download has no result of its own
        // here and shows up as a different digest.
        digest = fileDigest(local.c_str());
        c->setCurProgressId(ids.downloadEnd);
    }
    c->setCurProgressId(ids.check);
    bool installed = false;
    if (digest == p.PatchFileMD5) {
        // Asks for a fifth more than the package size, because the unpacked files are written
        // while the package is still on disk: 10000000 bytes need about 12000000 free.
        const uint64_t needed =
            static_cast<uint64_t>(static_cast<float>(Misc::getFileLength(local.c_str())) * 1.2f);
        if (freeSpace() < needed) {
            c->setErrorCode(ERROR_DISK_SPACE, "Disk space is not enough!");
            return false;
        }
        PackageStepReporter reporter(c);
        int held = 0;
        const int written = unpackResPkg(local.c_str(), c->docDir().c_str(), true, &held, &reporter);
        // The order matters: the version is written after the files, and not at all if a record
        // failed. With 9 of 10 records written the old version stays, and a retry finds the
        // package by its MD5 and unpacks it without fetching it again.
        installed = written == held && writeVersion();
    } else {
        c->setErrorCode(ERROR_MD5_MISMATCH, "%s", ids.md5Text);
    }
    // Shown after a wrong MD5 as well, but not after the early returns above.
    c->setCurProgressId(ids.done);
    return installed;
}

// The format must take an int and then a string; a null URL is replaced because %s needs a valid
// pointer.
void traceProgress(const char* fmt, int percent, const char* url) {
    Misc::trace(fmt, percent, url ? url : "");
}

}  // namespace

// ---- machine

Updater::Updater()
    : FlowMachine(FLOW_NONE),
      mContext(SystemSupport::instance()->getAppDir(), SystemSupport::instance()->getResDir(),
               SystemSupport::instance()->getDocumentsDir(), SystemSupport::instance()->getTempDir()) {}

// Lets the caller choose the folders. The steps still go to SystemSupport for copying and for the
// free space.
Updater::Updater(const std::string& appDir, const std::string& resDir, const std::string& docDir,
                 const std::string& tempDir)
    : FlowMachine(FLOW_NONE), mContext(appDir, resDir, docDir, tempDir) {}

template <FlowId N>
Context* UpdateStep<N>::getContext() const {
    // Looked up on first use and then kept, since a step is constructed before addState hands it
    // to a machine. The cast means that steps work only inside an Updater.
    if (!mContext) {
        auto* p = dynamic_cast<Updater*>(machine());
        assert(p && "p");
        if (p) mContext = &p->context();
    }
    return mContext;
}

// Done leads to mNextId, and any result other than done or failed returns the step's own id, which
// keeps the machine here. A failure goes to Translation with both ends of the broken transition: N
// for a retry and mNextId for going on.
template <FlowId N>
FlowId UpdateStep<N>::checkTrans_impl() const {
    if (mResult == STEP_DONE) return mNextId;
    if (mResult == STEP_FAILED) {
        TranslationParams params;
        params.fromId = N;
        params.toId = mNextId;
        params.askConfirm = true;
        // Has to be stored before returning, because Translation fetches it in onEnter.
        machine()->setEnterStateData(params);
        return FLOW_TRANSLATION;
    }
    return N;
}

// ---- step 1

FlowId CheckSDCard::checkTrans_impl() const {
    Context* c = getContext();
    SystemSupport* sys = SystemSupport::instance();
    // Both failures here go straight to idle and not through Translation, so the user is not asked
    // to retry or skip. The card comes first, as free space has no meaning without one.
    if (!sys->hasSDCard()) {
        c->setErrorCode(ERROR_NO_SDCARD, "No SDCard found!");
        return FLOW_IDLE;
    }
    // At least 20480 bytes must be free: 0x4FFF is 20479.
    if (freeSpace() <= 0x4FFF) {
        c->setErrorCode(ERROR_DISK_SPACE, "Disk space is not enough!");
        return FLOW_IDLE;
    }
    return UpdateStep::checkTrans_impl();
}

// ---- step 2

void CopyAppVersionXmlToDoc::onEnter() {
    Context* c = getContext();
    // When both names are the same file it must be left alone, as the delete below would remove
    // the source of the copy.
    if (c->docAppVersionXml() != c->appAppVersionXml()) {
        c->setCurProgressId(PROGRESS_COPY_APP_VERSION_BEGIN);
        // Removing the old file first means that a failed copy cannot leave an earlier app's
        // version behind to be read.
        Misc::deleteFile(c->docAppVersionXml().c_str());
        if (SystemSupport::instance()->copyFile(c->appAppVersionXml().c_str(), c->docAppVersionXml().c_str(),
                                                true)) {
            mResult = STEP_DONE;
        } else {
            mResult = STEP_FAILED;
            c->setErrorCode(ERROR_COPY_FAILED, "copy app version to doc failed!");
        }
        c->setCurProgressId(PROGRESS_COPY_APP_VERSION_END);
    } else {
        mResult = STEP_DONE;
        c->setErrorCode(ERROR_NONE, "no need to copy app resource version file");
    }
    c->setCurProgressId(PROGRESS_READ_APP_VERSION_BEGIN);
    if (mResult == STEP_DONE) {
        bool ok;
        {
            // Covers just the parse, which fills a record shared through the context, and ends
            // before the next progress call.
            tthread::lock_guard<tthread::mutex> lock(c->mutex());
            ok = getAppVersionFromXML(c->docAppVersionXml().c_str(), &c->appVersion());
        }
        mResult = ok ? STEP_DONE : STEP_FAILED;
    }
    c->setCurProgressId(PROGRESS_READ_APP_VERSION_END);
}

// ---- step 3

void CopyLocalVersionXmlToDoc::onEnter() {
    Context* c = getContext();
    if (c->docLocalVersionXml() != c->appLocalVersionXml()) {
        // Unlike the app version, a readable local version is kept, since it records what has been
        // installed. Replacing it with the packaged one would lose that and make finished updates
        // look due again. This is a trial read into the step's own copy; the context is filled
        // further down.
        mDocRead = getResVersionFromXML(c->docLocalVersionXml().c_str(), &mDocInfo);
        if (mDocRead) {
            mResult = STEP_DONE;
            c->setErrorCode(ERROR_NONE, "there is already a version file.");
        } else {
            c->setCurProgressId(PROGRESS_COPY_LOCAL_VERSION_BEGIN);
            Misc::deleteFile(c->docLocalVersionXml().c_str());
            if (SystemSupport::instance()->copyFile(c->appLocalVersionXml().c_str(),
                                                    c->docLocalVersionXml().c_str(), true)) {
                mResult = STEP_DONE;
            } else {
                mResult = STEP_FAILED;
                c->setErrorCode(ERROR_COPY_FAILED, "copy local resource version to doc failed!");
            }
            c->setCurProgressId(PROGRESS_COPY_LOCAL_VERSION_END);
        }
    } else {
        mResult = STEP_DONE;
        c->setErrorCode(ERROR_NONE, "no need to copy local resource version file");
    }
    if (mResult == STEP_DONE) {
        c->setCurProgressId(PROGRESS_READ_LOCAL_VERSION_BEGIN);
        bool ok;
        {
            tthread::lock_guard<tthread::mutex> lock(c->mutex());
            // Read in either case, kept or freshly copied, so the context matches the file in the
            // documents folder.
            ok = getResVersionFromXML(c->docLocalVersionXml().c_str(), &c->localResVersionInfo());
        }
        mResult = ok ? STEP_DONE : STEP_FAILED;
        c->setCurProgressId(PROGRESS_READ_LOCAL_VERSION_END);
    }
}

// ---- step 4

void VersionCheckDownload::onEnter() {
    Context* c = getContext();
    c->setCurProgressId(PROGRESS_DOWNLOAD_VERSION_BEGIN);
    // Set before the request is posted, so that the result of an earlier try does not count and a
    // result set by _onFinal is not overwritten.
    mResult = STEP_RUNNING;
    // A leftover from an earlier run must not be parsed as the new version file.
    Misc::deleteFile(c->tempResourceVersionXml().c_str());
    const std::string url = c->getLocalResVersionInfo().version_url;
    // Returns without waiting. The outcome comes later through _onFinal; a request that is refused
    // fails the step here.
    if (!mDownloader.postDownloadFile(url.c_str(), c->tempResourceVersionXml().c_str(), true,
                                      net::DownloadDoneDelegate(this, &VersionCheckDownload::_onFinal),
                                      net::DownloadProgressDelegate(), nullptr)) {
        c->setErrorCode(ERROR_DOWNLOAD_FAILED, "download failed: %s", url.c_str());
        mResult = STEP_FAILED;
    }
}

void VersionCheckDownload::onUpdate(const float&) {
    // The completion delegate is delivered from tick, so without this call the step would stay
    // running.
    mDownloader.tick();
}

void VersionCheckDownload::_onFinal(const char*, bool ok) {
    Context* c = getContext();
    c->setCurProgressId(PROGRESS_DOWNLOAD_VERSION_END);
    // A failed download ends here; a finished one is only provisionally done, since the parse
    // below decides.
    mResult = ok ? STEP_DONE : STEP_FAILED;
    if (!ok) return;
    c->setCurProgressId(PROGRESS_PARSE_VERSION_BEGIN);
    bool read;
    {
        tthread::lock_guard<tthread::mutex> lock(c->mutex());
        read =
            loadResourceVersionInfoFromXML(c->tempResourceVersionXml().c_str(), &c->resVersionInfo(), true);
    }
    if (read) {
        mResult = STEP_DONE;
        // Runs after resVersionInfo has been filled and the lock released.
        c->init();
    } else {
        mResult = STEP_FAILED;
        c->setErrorCode(ERROR_NONE, "parse local res version xml failed!");
    }
    c->setCurProgressId(PROGRESS_PARSE_VERSION_END);
}

void VersionCheckDownload::onExit() {
    // Closed before the delete, so the downloader is no longer working on the file being removed.
    mDownloader.close();
    Misc::deleteFile(getContext()->tempResourceVersionXml().c_str());
}

// ---- step 5

namespace {

// Serves treeMoveWithList twice over: copyFile does the actual copying out of the app package, and
// the call operator counts successes and moves the progress.
class CopyReporter : public Misc::TreeMoveReporter {
public:
    CopyReporter(Context* c, int total) : mContext(c), mTotal(total) {}
    bool copyFile(const char* source, const char* destination, bool overwrite) override {
        // readFileAllFromApp takes a leading slash for an ordinary file, and joining to an empty
        // app folder can produce one. "/res/a.png" has to become "res/a.png" to be found as
        // "assets/res/a.png".
        if (source && *source == '/') ++source;
        return SystemSupport::instance()->copyFile(source, destination, overwrite);
    }
    void operator()(const char* path, bool ok) override {
        mContext->setErrorCode(ERROR_NONE, "copy file: %s %s\n", path ? path : "",
                               ok ? "succeeded" : "failed");
        // A failed file does not count, so progress stays below the end: 199 of 200 gives 99.
        if (!ok) return;
        ++mCopied;
        if (mTotal > 0) mContext->setCurProgress(static_cast<int>(mCopied * 100.0 / mTotal + 0.01));
        mBytes += path ? Misc::getFileLength(path) : 0;
    }
    int copied() const { return mCopied; }

private:
    Context* mContext;
    int mTotal;
    int mCopied = 0;
    int64_t mBytes = 0;
};

}  // namespace

void CopyResToDoc_Android::onEnter() {
    Context* c = getContext();
    // Without a pending update the game can go on with the packaged files, so the copy is left out
    // unless it is forced.
    if (!mForce && !c->needUpdateRes() && !c->needUpdateApp()) {
        mResult = STEP_DONE;
        return;
    }
    // Copying again would overwrite, and could put packaged files over ones that a later package
    // has replaced.
    if (c->hasCopiedResToDoc()) {
        mResult = STEP_DONE;
        c->setErrorCode(ERROR_NONE, "res has already copied to doc!");
        return;
    }
    c->setCurProgressId(PROGRESS_COPY_RES_BEGIN);
    std::vector<unsigned char> bytes;
    Misc::FileList list;
    bool loaded = false;
    // On Android the app folder is empty, so this is a relative name and the list is read from the
    // app package.
    const std::string listName = c->appDir() + AppUpdater::sAppResFileListFileName;
    if (!readFileAllFromApp(listName.c_str(), bytes)) {
        c->setErrorCode(ERROR_COPY_FAILED, "load filelist from APK failed!");
    } else if (Misc::readFileListFileFromMemory(bytes, &list)) {
        c->setErrorCode(ERROR_NONE, "load filelist succeeded.");
        loaded = true;
    } else {
        c->setErrorCode(ERROR_COPY_FAILED, "parse filelist failed! maybe this file has been collapsed.");
    }
    if (!loaded) {
        mResult = STEP_FAILED;
        return;
    }
    std::string folder = c->getLocalResVersionInfo().local_res_path;
    // The local version file may name its own resource folder; the default applies when it names
    // none.
    if (folder.empty()) folder = AppUpdater::sDefaultResourceFolderName;
    CopyReporter reporter(c, list.fileCount);
    const Misc::OpResult r = Misc::treeMoveWithList(list, c->appDir().c_str(), c->docDir().c_str(),
                                                    folder.c_str(), true, &reporter);
    if (!r) {
        c->setErrorCode(ERROR_COPY_FAILED, "copy res to doc failed: %d/%d", reporter.copied(),
                        list.fileCount);
    } else {
        mResult = STEP_DONE;
        c->setErrorCode(ERROR_NONE, "copy res to doc succeeded: %d/%d", reporter.copied(), list.fileCount);
    }
    if (c->markResHasCopiedToDoc(true)) {
        mResult = STEP_DONE;
    } else {
        mResult = STEP_FAILED;
        c->setErrorCode(ERROR_WRITE_VERSION_FAILED, "markResHasCopiedToDoc failed!");
    }
    c->setCurProgressId(PROGRESS_COPY_RES_END);
}

// ---- step 6

void StartUpdateConfirm::onEnter() {
    Context* c = getContext();
    if (c->needUpdateRes() || c->needUpdateApp()) {
        mResult = STEP_RUNNING;
    } else {
        // Changes where this step leads, so that the base and patch steps are passed over when
        // nothing is due.
        mNextId = FLOW_FINAL;
        mResult = STEP_DONE;
    }
}

void StartUpdateConfirm::onUpdate(const float&) {
    if (mResult != STEP_RUNNING) return;
    getContext()->waitConfirm(CONFIRM_START_UPDATE);
    mResult = STEP_DONE;
}

// ---- step 7

void UpdateApp_Android::progressCallback(const char* url, int percent, int bytes) {
    traceProgress("[%03d/100]: download %s\n", percent, url);
    getContext()->setCurProgress(percent);
    getContext()->updateDownloadSize(bytes, 0);
}

void UpdateApp_Android::onUpdate(const float&) {
    Context* c = getContext();
    if (!c->needUpdateApp()) {
        mResult = STEP_DONE;
        return;
    }
    const std::string url = c->getLatestAppURL();
    // The file name also decides whether there is anything to fetch: a URL without one fails the
    // step before a request is made.
    const std::string local = localPathFor(c, url);
    if (local.empty()) {
        c->setErrorCode(ERROR_DOWNLOAD_FAILED, "download failed: %s", url.c_str());
        mResult = STEP_FAILED;
        return;
    }
    if (c->getLatestAppFileSize() == -1) return;
    c->setCurProgressId(PROGRESS_DOWNLOAD_APP_BEGIN);
    long size = -1;
    mDownloader.postDownloadFile(url.c_str(), local.c_str(), true, net::DownloadDoneDelegate(),
                                 net::DownloadProgressDelegate(this, &UpdateApp_Android::progressCallback),
                                 &size);
    if (size < 1) {
        c->setErrorCode(ERROR_DOWNLOAD_FAILED, "download failed: %s", url.c_str());
        return;
    }
    c->updateDownloadSize(-1, static_cast<int>(size));
    if (freeSpace() < static_cast<uint64_t>(size)) {
        c->setErrorCode(ERROR_DISK_SPACE, "Disk space is not enough!");
    } else {
        waitForDownload(c, mDownloader);
        mResult = STEP_DONE;
    }
    c->setCurProgressId(PROGRESS_DOWNLOAD_APP_END);
    if (mResult != STEP_DONE) return;
    // A finished wait says only that the downloader is idle, so the step counts as failed until
    // the lengths agree.
    mResult = STEP_FAILED;
    const long length = Misc::getFileLength(local.c_str());
    // The file on disk must match both the size in the version file and the size given for the
    // download. With 5000000 listed and 4999999 on disk the step fails.
    if (length == c->getLatestAppFileSize() && length == size) {
        // Set before the question, so declining the installation still lets the flow continue.
        mResult = STEP_DONE;
        if (c->waitConfirm(CONFIRM_INSTALL_APP) == CONFIRM_VALUE_YES) {
            c->setCurProgressId(PROGRESS_DOWNLOAD_APP_BEGIN);
            SystemSupport::instance()->installApp(local);
            c->setCurProgressId(PROGRESS_INSTALL_APP_END);
        }
    } else {
        c->setErrorCode(ERROR_DOWNLOAD_FAILED, "download latest app failed! URL: %s", url.c_str());
    }
}

void UpdateApp_Android::onExit() {
    // Also drops a download that a failed space check left posted.
    mDownloader.close();
    getContext()->updateDownloadSize(-1, 0);
}

// ---- steps 8 and 9

void PackageStepReporter::curProgress(const char* name, int, int done, int total) {
    // Measured by position in the package, not by number of files: a record ending at byte 300 of
    // 400 shows 75, however many follow.
    const int progress = total > 0 ? static_cast<int>(done * 100.0 / total + 0.01) : 100;
    mContext->setCurProgress(progress);
    Misc::trace("[%03d/100] unpack %s succeeded", progress, name ? name : "");
}

void UpdateBaseRes::progressCallback(const char* url, int percent, int bytes) {
    traceProgress("[%03d/100]: download %s\n", percent, url);
    getContext()->setCurProgress(percent);
    getContext()->updateDownloadSize(bytes, 0);
}

void UpdateBaseRes::onUpdate(const float&) {
    Context* c = getContext();
    // A base is found by the version it starts from, so an installed base that no entry starts
    // from needs no update.
    const VersionPatch* base = c->findBase(c->getLocalResVersionInfo().local_base_res_version);
    if (!base) {
        mResult = STEP_DONE;
        c->setErrorCode(ERROR_NONE, "no need to update base version here.");
        return;
    }
    // A copy, so the work below does not depend on the context's list while the version is being
    // changed. It is declared before the guard and therefore outlives it.
    const VersionPatch package = *base;
    PatchGuard guard(c, PATCH_TYPE_BASE, &package);
    // Assumed until installPackage succeeds, so its failure returns need no handling here.
    mResult = STEP_FAILED;
    const PackageIds ids{PROGRESS_DOWNLOAD_BASE_BEGIN, PROGRESS_DOWNLOAD_BASE_END, PROGRESS_UNPACK_BASE_BEGIN,
                         PROGRESS_UNPACK_BASE_END, "download base pkg failed: error md5 code."};
    if (installPackage(c, mDownloader, package, ids,
                       net::DownloadProgressDelegate(this, &UpdateBaseRes::progressCallback),
                       [&] { return c->updateLocalBaseVersion(package.ToVersion); }))
        mResult = STEP_DONE;
}

void UpdateBaseRes::onExit() {
    mDownloader.close();
    getContext()->updateDownloadSize(-1, 0);
}

void UpdatePatchRes::progressCallback(const char* url, int percent, int bytes) {
    traceProgress("[%03d/100]: download %s", percent, url);
    getContext()->setCurProgress(percent);
    getContext()->updateDownloadSize(bytes, 0);
}

void UpdatePatchRes::onUpdate(const float&) {
    Context* c = getContext();
    const VersionPatch* found = c->findPatch(c->getLocalResVersionInfo().local_res_version);
    if (!found) {
        mResult = STEP_DONE;
        c->setErrorCode(ERROR_NONE, "no matched patch found.");
        return;
    }
    const PackageIds ids{PROGRESS_DOWNLOAD_PATCH_BEGIN, PROGRESS_DOWNLOAD_PATCH_END,
                         PROGRESS_UNPACK_PATCH_BEGIN, PROGRESS_UNPACK_PATCH_END,
                         "download patch pkg failed: error md5 code."};
    // A chain that comes back to a version it has left would never end: each version is left once.
    std::vector<std::string> left;
    // Follows a chain: from 1.0, the patches 1.0 to 1.1 and 1.1 to 1.2 are both installed, and the
    // search from 1.2 finds nothing and ends the loop. With 1.0 to 1.1 and 1.1 to 1.0, both are
    // installed once and the return to 1.0 stops it.
    while (found) {
        const VersionPatch package = *found;
        for (const std::string& v : left)
            if (v == package.FromVersion) return;  // mResult is STEP_DONE from the last package
        left.push_back(package.FromVersion);
        // Belongs to one turn of the loop, so the context is cleared after each package and then
        // shows the next.
        PatchGuard guard(c, PATCH_TYPE_PATCH, &package);
        mResult = STEP_FAILED;
        const auto writeVersion = [&] {
            // Written after each package and not once at the end, so a chain broken halfway
            // resumes from the last patch that was installed.
            if (c->updateLocalResVersion(package.ToVersion)) return true;
            c->setErrorCode(ERROR_WRITE_VERSION_FAILED, "update local res version xml failed!");
            return false;
        };
        if (!installPackage(c, mDownloader, package, ids,
                            net::DownloadProgressDelegate(this, &UpdatePatchRes::progressCallback),
                            writeVersion))
            return;
        mResult = STEP_DONE;
        // Tells onExit that the local version already comes from an installed patch.
        mPatched = true;
        found = c->findPatch(package.ToVersion);
    }
}

void UpdatePatchRes::onExit() {
    mDownloader.close();
    Context* c = getContext();
    c->updateDownloadSize(-1, 0);
    // When no patch was installed, the resource version from the app's own version file is written
    // as the local one. Setting mPatched keeps a second exit from doing so again.
    if (mPatched) return;
    mPatched = true;
    LocalResVersionInfo app;
    getResVersionFromXML(c->appLocalVersionXml().c_str(), &app);
    if (!c->updateLocalResVersion(app.local_res_version)) {
        mResult = STEP_FAILED;
        c->setErrorCode(ERROR_WRITE_VERSION_FAILED, "update local res version xml failed!");
    }
}

// ---- Translation, Final

void Translation::onEnter() {
    TranslationParams params;
    // Fetches what the failed step stored in checkTrans_impl. Without it mParams keeps its former
    // content, and the trace is the only sign.
    if (getParent() && getParent()->getEnterStateData(params))
        mParams = params;
    else
        Misc::trace("translation params not set");
}

FlowId Translation::checkTrans_impl() const {
    // Without a question the way is fixed: on to toId, or idle when no target was given. A jumpId
    // comes next and also goes ahead of the question.
    if (!mParams.askConfirm) return mParams.toId == FLOW_NONE ? FLOW_IDLE : mParams.toId;
    if (mParams.jumpId != FLOW_NONE) return mParams.jumpId;
    // The cast removes const because waitConfirm works on the context, while this test itself is
    // const.
    auto* updater = dynamic_cast<Updater*>(const_cast<FlowMachine*>(getParent()));
    if (!updater) return FLOW_IDLE;
    // If the base step failed on its way to the patch step, continue, yes and skip go to the
    // patches, and retry enters the base step again from its onEnter. No, no answer and other
    // values stop in idle.
    switch (updater->context().waitConfirm(CONFIRM_STEP_FAILED)) {
        case CONFIRM_VALUE_CONTINUE:
        case CONFIRM_VALUE_YES:
        case CONFIRM_VALUE_SKIP:
            return mParams.toId;
        case CONFIRM_VALUE_RETRY:
            return mParams.fromId;
        default:
            return FLOW_IDLE;
    }
}

void Final::onEnter() {
    auto* p = dynamic_cast<Updater*>(getParent());
    assert(p && "p");
    if (!p) return;
    // Reached after the patches and also directly from StartUpdateConfirm, so the end is shown
    // even when nothing was due.
    p->context().setCurProgressId(PROGRESS_FINISHED);
    p->context().setCurProgress(100);
}

// Builds the whole flow. Each constructor argument names the state that follows, so the running
// order comes from those ids and not from the order of these lines. The machine receives the new
// objects, and nothing here keeps or deletes them.
void addFlowStates(Updater& u) {
    u.addState(new Idle());
    u.addState(new Translation());
    u.addState(new CheckSDCard(CopyAppVersionXmlToDoc::ID));
    u.addState(new CopyAppVersionXmlToDoc(CopyLocalVersionXmlToDoc::ID));
    u.addState(new CopyLocalVersionXmlToDoc(VersionCheckDownload::ID));
    u.addState(new VersionCheckDownload(CopyResToDoc_Android::ID));
    u.addState(new CopyResToDoc_Android(FLOW_UPDATE_APP, false));
    // The app comes before the confirmation and the packages: copy, app, confirmation, base,
    // patches.
    u.addState(new UpdateApp_Android(StartUpdateConfirm::ID));
    u.addState(new StartUpdateConfirm(UpdateBaseRes::ID));
    u.addState(new UpdateBaseRes(UpdatePatchRes::ID));
    u.addState(new UpdatePatchRes(FLOW_FINAL));
    u.addState(new Final());
    u.setDefaultStateId(FLOW_CHECK_SDCARD);
    // Comes last, once the states and the starting id are in place.
    u.init();
}

}  // namespace UpdateTool
