/*
 * Downloads batches of files one after another on the resource thread. The main thread opens a
 * batch with addDownLoader, adds entries with AsyDownloadcurl and hands it over with postCommand;
 * the thread then runs downloadcurl once per entry. The batch's four lists run in parallel, and
 * m_next is the index of the entry whose turn it is.
 */
#include "update/DownLoadTool.h"

#include <curl/curl.h>

#include <cstdio>

#include "common/base/CurlOptions.h"
#include "engine/FileUtils.h"
#include "engine/ResourceThread.h"

namespace {
// Commands of the resource thread's callback worker must carry this name.
const char* const kCommandName = "skill";
}  // namespace

// libcurl expects the number of bytes taken and aborts the transfer on any other value. A null
// stream, left by a failed fopen, therefore stops the transfer at its first data.
size_t call_wirte_func(const char* data, size_t size, size_t count, void* stream) {
    if (!stream) return 0;
    return std::fwrite(data, size, count, static_cast<FILE*>(stream)) * size;
}

size_t header_callback(const char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

CSingleDownLoadTool::CSingleDownLoadTool() {
    clearData();
}

CSingleDownLoadTool::~CSingleDownLoadTool() = default;

void CSingleDownLoadTool::clearData() {
    m_urls.clear();
    m_files.clear();
    m_done_callbacks.clear();
    m_fail_callbacks.clear();
    // The index goes back together with the lists, so it cannot point past entries added later.
    m_next = 0;
}

void CSingleDownLoadTool::postCommand(const char*) {}

void CSingleDownLoadTool::downloadcurl(const char*) {
    const size_t i = static_cast<size_t>(m_next);
    if (m_urls.empty() || i >= m_urls.size()) return;
    const std::string url = m_urls[i];
    const std::string file = m_files[i];
    std::string headers;

    CURL* curl = curl_easy_init();
    // Stays in place when no handle could be made, so the entry takes the failure path below.
    CURLcode rc = CURLE_FAILED_INIT;
    if (curl) {
        ::remove(file.c_str());
        // Append mode would add to an existing file, hence the removal just before.
        FILE* out = std::fopen(file.c_str(), "ab+");
        curlopts::CurlOptions options;
        options.url = url.c_str();
        options.userAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:13.0) Gecko/20100101 Firefox/13.0.1";
        options.acceptEncoding = "gzip, deflate";
        options.cookieFile = "./cookie.txt";
        options.cookieJar = "./cookie.txt";
        options.maxRedirects = 5;
        options.followRedirects = true;
        options.noSignal = true;
        options.writeFn = [](char* d, size_t size, size_t count, void* stream) {
            return call_wirte_func(d, size, count, stream);
        };
        options.writeData = out;
        options.headerFn = [](char* d, size_t size, size_t count, void* text) {
            return header_callback(d, size, count, text);
        };
        options.headerData = &headers;
        rc = curlopts::applyCurlOptions(curl, options);
        if (rc == CURLE_OK) rc = curl_easy_perform(curl);
        if (rc == CURLE_OK) {
            curl_off_t size = 0, speed = 0;
            double seconds = 0;
            curl_easy_getinfo(curl, CURLINFO_SIZE_DOWNLOAD_T, &size);
            curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME, &seconds);
            curl_easy_getinfo(curl, CURLINFO_SPEED_DOWNLOAD_T, &speed);
        }
        // Closing flushes the buffered bytes, so the file is complete on disk before the callbacks
        // may open it.
        if (out) std::fclose(out);
        eng::FileUtils::noteFileWritten(file);
        curl_easy_cleanup(curl);
    }
    void (*done)() = m_done_callbacks[i];
    void (*fail)() = m_fail_callbacks[i];
    // Moves on after success and failure alike, before the callbacks run, so one failed entry does
    // not hold up the next command.
    ++m_next;
    // Without a transfer handle nothing was tried; the entry counts as failed.
    if (rc == CURLE_OK) {
        if (done) done();
    } else if (fail) {
        // An entry without a fail callback gets its done callback on failure too, so done alone
        // does not prove that the file arrived.
        fail();
    } else if (done) {
        done();
    }
}

void CSingleDownLoadTool::realse(const char*) {
    clearData();
}

CDownLoadTool* CDownLoadTool::instance() {
    static CDownLoadTool* tool = [] {
        // Once, on the main thread, before any of these transfers.
        curl_global_init(CURL_GLOBAL_ALL);
        return new CDownLoadTool();
    }();
    return tool;
}

CDownLoadTool::CDownLoadTool() = default;

CDownLoadTool::~CDownLoadTool() = default;

CSingleDownLoadTool* CDownLoadTool::addDownLoader() {
    m_current = new CSingleDownLoadTool();
    return m_current;
}

void CDownLoadTool::AsyDownloadcurl(const std::string& url, const std::string& file, void (*done)(),
                                    void (*fail)()) {
    // Entries need an open batch: before addDownLoader, or after postCommand, the request is
    // dropped and neither callback runs.
    if (!m_current) return;
    m_current->m_urls.push_back(url);
    m_current->m_files.push_back(file);
    m_current->m_done_callbacks.push_back(done);
    m_current->m_fail_callbacks.push_back(fail);
}

// The resource thread takes commands from the main thread only, so the whole batch is queued
// here: the start, one download per entry, then the end, which gives the batch's own
// reference back on the main thread once the thread is through with it.
void CDownLoadTool::postCommand() {
    CSingleDownLoadTool* batch = m_current;
    if (!batch) return;
    // Closing the batch first keeps later AsyDownloadcurl calls from changing lists that the
    // resource thread reads without a lock.
    m_current = nullptr;
    eng::ResourceThread* thread = eng::ResourceThread::getInstance();
    using Sel = eng::ResourceThread::SEL_TextCallback;
    thread->addCallbackCommand(kCommandName, batch, static_cast<Sel>(&CSingleDownLoadTool::postCommand));
    // One command per entry matches the single step m_next takes in each run; three entries make
    // five commands with the start and the end.
    for (size_t i = 0; i < batch->size(); ++i) {
        thread->addCallbackCommand(kCommandName, batch, static_cast<Sel>(&CSingleDownLoadTool::downloadcurl));
    }
    thread->addCallbackCommand(kCommandName, batch, static_cast<Sel>(&CSingleDownLoadTool::realse),
                               [](eng::Ref* target) { target->release(); });
}
