/*
 * Downloads files one after another on a worker thread with libcurl and resumes from a ".temp"
 * file beside the target. postDownloadFile() asks the server for the size, settles the cases that
 * need no transfer and queues the rest in mPending. doWork() leaves the front file in that queue
 * while download() repeats attempts on it, which is how the progress and interrupt calls find it.
 * Afterwards the file moves to mDone, and tick() reports the result on its caller's thread and
 * deletes the file. mPendingMutex, mDoneMutex and mWakeMutex guard the two queues and the wake
 * count.
 */
#include "common/AppUpdater/Downloader.h"

#include <curl/curl.h>

#include <cstring>
#include <mutex>

#include "common/base/CurlOptions.h"
#include "common/base/Misc.h"
#include "common/base/StringUtil.h"

namespace net {

namespace {

void globalInit() {
    // Both the constructor and the static size query come through here, so libcurl is set up once,
    // before the first handle, whichever is called first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A path is refused when one of its parts is ".." (it would climb out of the folder meant).
bool climbsOut(const std::string& path) {
    size_t start = 0;
    // The bound includes the end of the path, so the last part is tested too. "a/../b" is refused,
    // while "a..b/c" passes because no whole part equals "..".
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

long responseCode(CURL* curl) {
    // Stays 0 when no response has arrived.
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

struct Deleter {
    void operator()(DownloadFile* f) const { delete f; }
};

}  // namespace

// --- DownloadFile ------------------------------------------------------------------------

DownloadFile::DownloadFile() = default;

// flush() comes first, so a complete file still gets its final name. A short file leaves the
// stream open, which is then closed here, and its temporary file remains for a later resume.
DownloadFile::~DownloadFile() {
    flush();
    if (mStream) std::fclose(mStream);
}

bool DownloadFile::isInterrupted() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    return mInterrupted;
}

// Only sets a flag. download() looks at it between attempts, so a transfer under way runs to its
// own end first.
void DownloadFile::interrupt() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mInterrupted = true;
}

long DownloadFile::getProgress() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    return mProgress;
}

void DownloadFile::setProgress(long percent) {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mProgress = percent;
}

bool DownloadFile::isDownloading() {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    return mDownloading;
}

void DownloadFile::markDownloading(bool on) {
    tthread::lock_guard<tthread::mutex> lock(mMutex);
    mDownloading = on;
}

long DownloadFile::getTargetFileSize() {
    // An unknown size costs a blocking request to the server. A known size is kept, but a failed
    // query is repeated on the next call.
    if (mTargetSize <= 0) mTargetSize = Downloader::getURLFileSize(mURL.c_str());
    return mTargetSize;
}

// The stream must be closed, as it may be open for appending. With mResumeBase at 0 the next data
// opens the temporary file with "wb", which empties it.
void DownloadFile::restartFromZero() {
    if (mStream) {
        std::fclose(mStream);
        mStream = nullptr;
    }
    mResumeBase = 0;
    mResumeOffset = 0;
    mReceived = 0;
}

// Runs inside the transfer. Returning less than the given length makes libcurl end the attempt
// with a write error.
unsigned DownloadFile::onReceiveData(const char* data, unsigned length) {
    if (!mStream) {
        // Each missing parent directory in turn.
        const size_t cut = mPath.find_last_of("/\\");
        if (cut != std::string::npos && cut > 0) Misc::createDirectories(mPath.substr(0, cut).c_str());
        const std::string temp = mPath + ".temp";
        mStream = std::fopen(temp.c_str(), mResumeBase != 0 ? "ab+" : "wb");
        if (!mStream) return 0;  // libcurl fails the attempt with a write error
    }
    const size_t written = std::fwrite(data, 1, length, mStream);
    // Flushed after each block, so that the length of the temporary file can serve as the resume
    // point if the program ends here.
    std::fflush(mStream);
    if (written != length) return 0;
    // mReceived adds up over the attempts of this file, while mAttemptBytes counts the current
    // attempt and tells download() whether there was progress.
    mReceived += static_cast<long>(length);
    mAttemptBytes += static_cast<long>(length);
    return length;
}

// Answers 0 when there was nothing to judge and 1 otherwise; the verdict is in mSucceeded. With a
// target of 1000 and a resume base of 400, receiving 500 leaves 100 to fetch, 600 completes the
// file, and 700 makes 1100 and throws it away.
int DownloadFile::flush() {
    mDiscardedWrongLength = false;
    if (!mStream) return 0;
    if (mTargetSize <= 0 && getTargetFileSize() <= 0) return 0;
    const long bytes = mResumeBase + mReceived;
    const std::string temp = mPath + ".temp";
    if (bytes < mTargetSize) {
        // The stream stays open here, so the next attempt appends where this one ended.
        mSucceeded = false;
        Misc::trace("Download not finished, %ld remained\n", mTargetSize - bytes);
        return 1;
    }
    // Closed before the move, so that buffered data is on disk when the length is checked.
    std::fclose(mStream);
    mStream = nullptr;
    if (bytes == mTargetSize) {
        Misc::deleteFile(mPath.c_str());
        Misc::renameFile(temp.c_str(), mPath.c_str());
        if (Misc::isFile(mPath.c_str()) &&
            Misc::getFileLength(mPath.c_str()) == static_cast<int32_t>(mTargetSize)) {
            Misc::trace("Download succeeded! total size: %ld\n", mTargetSize);
            mSucceeded = true;
            setProgress(100);
            return 1;
        }
    }
    // Too long, or not what was announced after the move: neither file can be trusted, and
    // the next attempt starts from the first byte.
    Misc::deleteFile(temp.c_str());
    Misc::deleteFile(mPath.c_str());
    restartFromZero();
    mSucceeded = false;
    mDiscardedWrongLength = true;
    return 1;
}

size_t DownloadFile::__writeData(char* data, size_t size, size_t count, void* p) {
    auto* file = static_cast<DownloadFile*>(p);
    const size_t length = size * count;
    if (file->mCurl) {
        const long code = responseCode(static_cast<CURL*>(file->mCurl));
        // An error page is not the file: let the transfer end, keep nothing of it.
        if (code != 200 && code != 206) return length;
        // Tested on the first block of an attempt only. With 400 bytes kept, an answer of 200
        // begins again at byte 0, and appending it would repeat those 400 bytes. A restart on a
        // later block would drop data of the same answer.
        if (!file->mAttemptStarted) {
            file->mAttemptStarted = true;
            // A server that ignores the range sends the whole file again.
            if (code == 200 && file->mResumeOffset > 0) {
                Misc::trace("download %s: range ignored, starting over\n", file->mURL.c_str());
                file->restartFromZero();
            }
        }
    }
    return file->onReceiveData(data, static_cast<unsigned>(length));
}

int DownloadFile::__progressValue(void* p, long long, long long now, long long, long long) {
    auto* file = static_cast<DownloadFile*>(p);
    const long target = file->getTargetFileSize();
    // libcurl counts from the start of this attempt, so the resumed part is added: offset 400 and
    // 100 new bytes of 1000 give 50 percent.
    const long long done = static_cast<long long>(file->mResumeOffset) + now;
    const int percent = target > 0 ? static_cast<int>(done * 100 / target) : 0;
    file->setProgress(percent);
    if (!file->mOnProgress.empty()) {
        // Called on the worker thread during the transfer. The last argument is the bytes of this
        // attempt, without the resumed part.
        file->mOnProgress(file->mURL.c_str(), percent, static_cast<int>(now));
    } else {
        Misc::trace("Download progress %02d / 100\n", percent);
    }
    return 0;
}

// --- Downloader --------------------------------------------------------------------------

Downloader::Downloader() {
    globalInit();
}

Downloader::~Downloader() {
    close();
}

const char* Downloader::getFileNameFromURL(const char* url) {
    if (!url || !std::strstr(url, "http://")) return nullptr;
    const char* slash = std::strrchr(url, '/');
    if (!slash || slash[1] == '\0') return nullptr;
    const char* name = slash + 1;
    const char* back = std::strrchr(name, '\\');
    if (back && back[1] != '\0') name = back + 1;
    // The name comes from outside: used only when it is a plain, bounded file name (which
    // also keeps out "." and "..").
    if (!StringUtil::isSafeFileName(name)) return nullptr;
    return name;
}

// Asks for the headers only and blocks until the answer is there. A failed request, a status
// outside 200 to 299 and a missing length all give -1.
long Downloader::getURLFileSize(const char* url) {
    if (!url) return -1;
    globalInit();
    curlopts::CurlOptions options;
    options.url = url;
    options.headerInBody = true;
    options.noBody = true;
    options.noSignal = true;
    CURL* curl = curlopts::makeCurlHandle(options);
    if (!curl) return -1;
    long size = -1;
    if (curl_easy_perform(curl) == CURLE_OK) {
        // The length of an error page is not the size of the file.
        const long code = responseCode(curl);
        curl_off_t length = -1;
        if (code >= 200 && code < 300 &&
            curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            size = length < 0 ? -1 : static_cast<long>(length);
    }
    curl_easy_cleanup(curl);
    return size;
}

// False means that nothing was queued and onDone will not be called. When the file is already
// complete, onDone runs before this call returns; otherwise it comes from a later tick().
bool Downloader::postDownloadFile(const char* url, const char* path, bool restart,
                                  DownloadDoneDelegate onDone, DownloadProgressDelegate onProgress,
                                  long* size) {
    if (!path) path = getFileNameFromURL(url);
    if (size) *size = -1;
    if (!path || !url || !*path) {
        Misc::trace("Error download file's URL\n");
        return false;
    }
    const std::string target = path;
    if (climbsOut(target)) {
        Misc::trace("Error download file's path: %s\n", path);
        return false;
    }
    const long announced = getURLFileSize(url);
    if (size) *size = announced;
    // Without a positive size flush() could not tell a whole file from a part, so the download is
    // refused.
    if (announced <= 0) return false;

    const std::string temp = target + ".temp";
    long resumeBase = 0;
    if (restart) {
        Misc::deleteFile(temp.c_str());
        Misc::deleteFile(target.c_str());
    } else {
        // A file under the final name is taken as complete, because unfinished transfers stay
        // under the ".temp" name.
        if (Misc::isFile(target.c_str())) {
            if (!onDone.empty()) onDone(url, true);
            return true;
        }
        const long existing =
            Misc::isFile(temp.c_str()) ? static_cast<long>(Misc::getFileLength(temp.c_str())) : 0;
        // With 1000 bytes announced, a temporary file of 400 is resumed at 400, one of 1200 is
        // deleted and fetched anew, and one of exactly 1000 lacks only its final name.
        if (existing != 0) {
            if (existing < announced) {
                resumeBase = existing;
            } else if (existing > announced) {
                Misc::deleteFile(temp.c_str());
            } else {
                Misc::renameFile(temp.c_str(), target.c_str());
                if (!onDone.empty()) onDone(url, true);
                return true;
            }
        }
    }

    auto* file = new DownloadFile();
    file->mURL = url;
    file->mPath = target;
    file->mResumeBase = resumeBase;
    file->mResumeOffset = resumeBase;
    file->mTargetSize = announced;
    file->mTimeout = mTimeout;
    file->mConnectTimeout = mConnectTimeout;
    file->mOnDone = onDone;
    file->mOnProgress = onProgress;
    {
        // All fields are filled in before this point, because the worker may take the file as soon
        // as it is queued.
        tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
        mPending.push_back(file);
    }
    notifyToWorker();
    return true;
}

// tick() calls this with mPendingMutex held, so code that holds mWakeMutex must not lock
// mPendingMutex. mWorker has no lock of its own, so posting, ticking and closing belong on one
// thread.
void Downloader::notifyToWorker() {
    if (!mWorker) mWorker = new tthread::thread(&Downloader::workerThread, this);
    tthread::lock_guard<tthread::mutex> lock(mWakeMutex);
    ++mWakeCount;
    mWakeCond.notify_one();
}

void Downloader::workerThread(void* downloader) {
    static_cast<Downloader*>(downloader)->doWork();
}

void Downloader::doWork() {
    for (;;) {
        {
            tthread::lock_guard<tthread::mutex> lock(mWakeMutex);
            // A negative count is the signal from close() to end.
            if (mWakeCount < 0) break;
            // A wake taken from the wait is not counted off: the file it announced is looked
            // for now, and the count is consumed by a later pass that may find nothing.
            if (mWakeCount == 0)
                mWakeCond.wait(mWakeMutex);
            else
                --mWakeCount;
        }
        DownloadFile* file = nullptr;
        {
            tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
            if (!mPending.empty()) {
                file = mPending.front();
                // Counts as in work from here, so that a discard keeps it.
                file->markDownloading(true);
            }
        }
        if (!file) continue;
        download(file);
        // Off the pending queue first: once the file is in the done queue a delivery may delete
        // it, and a discard must not find it at the front any more.
        {
            tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
            if (!mPending.empty() && mPending.front() == file) mPending.pop_front();
            file->markDownloading(false);
        }
        tthread::lock_guard<tthread::mutex> lock(mDoneMutex);
        // From here on the file belongs to tick() or close(), and the worker must not touch it.
        mDone.push_back(file);
    }
    // Files still queued stay for close(), which deletes them.
}

void Downloader::download(DownloadFile* file) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        file->mSucceeded = false;
        return;
    }
    file->mCurl = curl;
    int retries = 10;
    while (retries > 0) {
        if (file->isInterrupted()) break;
        // Each attempt goes on after the bytes already held: a base of 400 and 250 received ask
        // for the rest from 650.
        file->mResumeOffset = file->mResumeBase + file->mReceived;
        file->mAttemptBytes = 0;
        const int c = attempt(curl, file);
        if (c == CURLE_RANGE_ERROR && file->mResumeOffset > 0) {
            // The server cannot resume: the next attempt fetches the whole file anew (the
            // temporary file is rewritten from its first byte).
            Misc::trace("download %s: server cannot resume, starting over\n", file->mURL.c_str());
            file->restartFromZero();
        }
        file->flush();
        if (file->mSucceeded) break;
        // Data that arrived counts as progress, unless it made a whole file of the wrong
        // length (thrown away by flush); an answer that ends without data is no progress:
        // otherwise a server that announces one size and sends another would be asked forever.
        const bool progressed = file->mAttemptBytes > 0 && !file->mDiscardedWrongLength;
        bool failed = false;
        // Ten failures without progress between them end the download. An attempt that brought
        // data and then ended or timed out sets the count back to 10. A timeout without data
        // leaves the count as it is, so the loop asks again until interrupt() stops it.
        if (c == CURLE_OK || c == CURLE_PARTIAL_FILE) {
            if (progressed)
                retries = 10;
            else
                failed = true;
        } else if (c == CURLE_OPERATION_TIMEDOUT) {
            if (progressed)
                retries = 10;
            else if (file->mDiscardedWrongLength)
                failed = true;
        } else {
            // Other errors cost a retry even when data arrived, so a full disk cannot keep the
            // loop going.
            failed = true;
        }
        if (failed) {
            --retries;
            if (retries <= 0) {
                if (c == CURLE_WRITE_ERROR)
                    Misc::trace("download %s failed[%d]! maybe is the disk full!", file->mURL.c_str(), c);
                else
                    Misc::trace("download %s failed[%d]! please check network!", file->mURL.c_str(), c);
            } else {
                Misc::trace("download %s failed[%d]! retry", file->mURL.c_str(), c);
            }
        }
    }
    // Cleared before the handle is freed, so the file does not keep a pointer to it.
    file->mCurl = nullptr;
    curl_easy_cleanup(curl);
}

int Downloader::attempt(void* handle, DownloadFile* file) {
    CURL* curl = static_cast<CURL*>(handle);
    // Removes the options of the previous attempt but keeps the handle's open connections, so
    // everything has to be set again below.
    curl_easy_reset(curl);
    curlopts::CurlOptions options;
    options.noSignal = true;
    options.url = file->mURL.c_str();
    options.totalTimeout = file->mTimeout;
    options.connectTimeout = file->mConnectTimeout;
    options.writeFn = &DownloadFile::__writeData;
    options.writeData = file;
    options.progressFn = [](void* p, curl_off_t total, curl_off_t now, curl_off_t up, curl_off_t upNow) {
        return DownloadFile::__progressValue(p, total, now, up, upNow);
    };
    options.progressData = file;
    options.resumeFrom = file->mResumeOffset;
    CURLcode c = curlopts::applyCurlOptions(curl, options);
    if (c != CURLE_OK) return c;
    file->mAttemptStarted = false;
    c = curl_easy_perform(curl);
    if (c != CURLE_OK && c != CURLE_PARTIAL_FILE) return c;
    const long code = responseCode(curl);
    // libcurl reports an error page as a completed transfer. __writeData() has dropped its
    // content, and this turns it into a failure that costs a retry.
    if (code != 200 && code != 206) return CURLE_HTTP_RETURNED_ERROR;
    return c;
}

void Downloader::tick() {
    // Fifteen calls return at once and the sixteenth does the work. The count is put back only at
    // the end, so a callback that calls tick() again also returns here.
    if (mTickCount++ != 15) return;
    std::deque<DownloadFile*> finished;
    {
        tthread::lock_guard<tthread::mutex> lock(mDoneMutex);
        // The finished files are taken out in one step, so the callbacks run without mDoneMutex
        // and do not hold up the worker.
        finished.swap(mDone);
    }
    for (DownloadFile* f : finished) {
        // The file is deleted right after its callback, so the url passed in must be copied if it
        // is needed later.
        if (!f->mOnDone.empty()) f->mOnDone(f->mURL.c_str(), f->mSucceeded);
        delete f;
    }
    {
        tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
        // A file that waits at the front without being in work gets another wake, so the queue
        // goes on.
        if (!mPending.empty() && !mPending.front()->isDownloading()) notifyToWorker();
    }
    mTickCount = 0;
}

// False only when the front file has not been taken up yet. An interrupted file still passes
// through mDone, so its result is reported.
bool Downloader::interrupt() {
    tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
    if (mPending.empty()) return true;
    DownloadFile* front = mPending.front();
    if (!front->isDownloading()) return false;
    front->interrupt();
    return true;
}

void Downloader::discardAll() {
    tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
    if (mPending.empty()) return;
    DownloadFile* front = mPending.front();
    // The worker uses the front file without holding the lock, so it is flagged and kept, and the
    // worker hands it on itself. The deleted files get no done callback.
    if (front->isDownloading()) {
        front->interrupt();
        for (size_t i = 1; i < mPending.size(); ++i) delete mPending[i];
        mPending.resize(1);
    } else {
        for (DownloadFile* f : mPending) Deleter()(f);
        mPending.clear();
    }
}

// Queued files go first, so the worker has at most its current one left. The join waits until that
// attempt ends. After it no other thread uses the queues, and results not yet delivered are
// deleted without a callback.
void Downloader::close() {
    discardAll();
    if (mWorker) {
        {
            tthread::lock_guard<tthread::mutex> lock(mWakeMutex);
            // Replaces the count of wakes not yet used, so the worker does not work through them
            // before it ends.
            mWakeCount = -1;
            mWakeCond.notify_one();
        }
        mWorker->join();
        delete mWorker;
        mWorker = nullptr;
    }
    {
        tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
        for (DownloadFile* f : mPending) Deleter()(f);
        mPending.clear();
    }
    tthread::lock_guard<tthread::mutex> lock(mDoneMutex);
    for (DownloadFile* f : mDone) Deleter()(f);
    mDone.clear();
    // Back to 0, as a worker started by a later post would otherwise take the leftover -1 for an
    // order to end.
    mWakeCount = 0;
}

// Results that still wait in mDone for tick() do not count, so an idle downloader may have
// callbacks to deliver.
bool Downloader::isIdle() {
    tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
    return mPending.empty();
}

int Downloader::getDownloadQueueSize() {
    tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
    return static_cast<int>(mPending.size());
}

long Downloader::getCurProgress() {
    tthread::lock_guard<tthread::mutex> lock(mPendingMutex);
    // The answer -1 sets an empty queue apart from a file that stands at 0 percent.
    if (mPending.empty()) return -1;
    return mPending.front()->getProgress();
}

}  // namespace net
