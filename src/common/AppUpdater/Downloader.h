#pragma once
// Downloads files over HTTP one after another on a worker thread of its own, resuming an
// interrupted download from "<path>.temp". The owner posts files, calls tick() regularly on
// its own thread (every 16th call delivers the finished files to their completion delegates)
// and closes the downloader when done.
//
//   net::Downloader d;
//   long size = 0;
//   d.postDownloadFile(url, path, false, MakeDelegate(this, &Step::onDone),
//                      MakeDelegate(this, &Step::onProgress), &size);
//   while (!d.isIdle()) { d.tick(); Misc::sleep(100); }
//   d.close();
//
// Progress delegates run on the worker; completion delegates on the thread that ticks.

#include <cstdio>
#include <deque>
#include <string>

#include "support/FastDelegate.h"
#include "support/TinyThread.h"

namespace net {

// (URL, percent, bytes received in the current attempt).
using DownloadProgressDelegate = fastdelegate::FastDelegate3<void, const char*, int, int>;
// (URL, succeeded).
using DownloadDoneDelegate = fastdelegate::FastDelegate2<void, const char*, bool>;

class DownloadFile {
public:
    DownloadFile();
    // Flushes and closes the temporary file; an unfinished one stays on disk for a resume.
    ~DownloadFile();
    DownloadFile(const DownloadFile&) = delete;
    DownloadFile& operator=(const DownloadFile&) = delete;

    bool isInterrupted();
    void interrupt();
    long getProgress();
    void setProgress(long percent);
    bool isDownloading();
    void markDownloading(bool on);

    // The announced size; asked of the server when not known yet.
    long getTargetFileSize();
    // Writes a block to the temporary file (opened on the first block); the bytes taken.
    unsigned onReceiveData(const char* data, unsigned length);
    // Moves a complete temporary file into place (succeeded), keeps a short one, and deletes
    // one that came out too long. 0 when there was nothing to check.
    int flush();

    static size_t __writeData(char* data, size_t size, size_t count, void* file);
    static int __progressValue(void* file, long long total, long long now, long long, long long);

    std::string mURL;
    std::string mPath;
    long mTimeout = 2;         // seconds per transfer attempt
    long mConnectTimeout = 0;  // seconds; 0 is libcurl's default
    long mTargetSize = 0;
    long mResumeBase = 0;    // bytes in the temporary file when posted
    long mResumeOffset = 0;  // byte offset asked of the server by the current attempt
    long mReceived = 0;      // bytes written in this run
    long mAttemptBytes = 0;  // bytes written by the current attempt
    bool mSucceeded = false;
    FILE* mStream = nullptr;
    DownloadProgressDelegate mOnProgress;
    DownloadDoneDelegate mOnDone;

    // Set by the worker for the attempt in work.
    void* mCurl = nullptr;
    bool mAttemptStarted = false;
    // A completed file of the wrong length was thrown away by the last flush.
    bool mDiscardedWrongLength = false;

    // Forgets what arrived: the next data rewrites the temporary file from its first byte.
    void restartFromZero();

private:
    tthread::mutex mMutex;
    long mProgress = 0;
    bool mDownloading = false;
    bool mInterrupted = false;
};

class Downloader {
public:
    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Queues a download of `url` to `path` (a null path: the URL's file name in the working
    // directory). `restart` starts afresh; otherwise an existing target counts as done at once
    // and a shorter temporary file is resumed. `size` (optional) receives the announced size or
    // -1. False when nothing could be queued: no usable name, a path that climbs out with
    // "..", or a size request that failed.
    bool postDownloadFile(const char* url, const char* path, bool restart, DownloadDoneDelegate onDone,
                          DownloadProgressDelegate onProgress, long* size);
    // Every 16th call delivers the files finished since the last delivery.
    void tick();
    // Interrupts the file in work: true also when nothing is queued; false when the front
    // file has not started yet.
    bool interrupt();
    // Drops the queued files; one in work is interrupted and still delivered.
    void discardAll();
    // Stops the worker and drops everything without calling delegates.
    void close();

    bool isIdle();
    int getDownloadQueueSize();
    // The front file's progress in percent, -1 when nothing is pending.
    long getCurProgress();
    void notifyToWorker();

    // Size from a header-only request; -1 on failure or when the server answers anything but
    // success.
    static long getURLFileSize(const char* url);
    // The file name of an "http://" URL (after the last "/", or after a later "\"), pointing
    // into the URL; null when there is none or it is no plain, bounded file name
    // (StringUtil::isSafeFileName: no control byte or odd character, not "." or "..").
    static const char* getFileNameFromURL(const char* url);

    static void workerThread(void* downloader);

private:
    void doWork();
    void download(DownloadFile* file);
    int attempt(void* curl, DownloadFile* file);

    tthread::thread* mWorker = nullptr;
    std::deque<DownloadFile*> mPending;
    std::deque<DownloadFile*> mDone;
    tthread::mutex mPendingMutex;
    tthread::mutex mDoneMutex;
    tthread::condition_variable mWakeCond;
    tthread::mutex mWakeMutex;
    int mWakeCount = 0;
    long mConnectTimeout = 0;
    long mTimeout = 2;
    int mTickCount = 0;
};

}  // namespace net
