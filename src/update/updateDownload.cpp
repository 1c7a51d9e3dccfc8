// The single-stream resumable download into the resource root.
#include <curl/curl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>

#include "common/base/CurlOptions.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

namespace {
std::atomic<int> g_stallSeconds{30};
std::atomic<long long> g_versionFileMaxBytes{CupdateProcess::kVersionFileMaxBytes};
std::atomic<int> g_versionFileSeconds{CupdateProcess::kVersionFileSeconds};
const char* const kUserAgent = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0)";

// The size bound of one transfer: the bytes already on disk and the most the file may hold.
struct SizeBound {
    long long have = 0;
    long long maxBytes = 0;
    bool exceeded = false;
};

int xferProgress(void* data, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    // An answer without a length is only known to be too large while it arrives.
    if (auto* bound = static_cast<SizeBound*>(data);
        bound && bound->maxBytes > 0 && bound->have + static_cast<long long>(dlnow) > bound->maxBytes) {
        bound->exceeded = true;
        return 1;
    }
    return CupdateProcess::downloadProgress_call(data, static_cast<double>(dltotal),
                                                 static_cast<double>(dlnow), static_cast<double>(ultotal),
                                                 static_cast<double>(ulnow));
}

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

long long localSize(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<long long>(st.st_size);
}
}  // namespace

// Shared with the multi-part download: what every updater transfer of a file is set up with.
// An error page is not part of the file: it must not be appended to a partial download.
curlopts::CurlOptions updateTransferOptions(const std::string& url, long connectTimeout) {
    curlopts::CurlOptions options;
    options.http11 = true;
    options.url = url.c_str();
    options.followRedirects = true;
    options.autoReferer = true;
    options.maxRedirects = 20;
    options.userAgent = kUserAgent;
    options.fileTime = true;
    options.connectTimeout = connectTimeout;
    options.failOnError = true;
    options.lowSpeedTime = CupdateProcess::stallSeconds();
    return options;
}

void CupdateProcess::setStallSeconds(int seconds) {
    g_stallSeconds.store(seconds < 0 ? 0 : seconds);
}

int CupdateProcess::stallSeconds() {
    return g_stallSeconds.load();
}

int CupdateProcess::downloadProgress_call(void*, double, double, double, double) {
    struct stat st;
    if (::stat(m_current_download_path.c_str(), &st) == 0)
        setDownloadedUpdateFileSize(static_cast<int>(st.st_size));
    return 0;
}

void CupdateProcess::setVersionFileBounds(long long maxBytes, int seconds) {
    g_versionFileMaxBytes.store(maxBytes > 0 ? maxBytes : kVersionFileMaxBytes);
    g_versionFileSeconds.store(seconds > 0 ? seconds : kVersionFileSeconds);
}

int CupdateProcess::downloadVersionFile(const std::string& url) {
    return downloadbycurl(url, g_versionFileMaxBytes.load(), g_versionFileSeconds.load());
}

int CupdateProcess::downloadbycurl(const std::string& url, long long maxBytes, int seconds) {
    if (url.empty()) {
        logUtil("ERROR-2  url length is 0");
        return -1;
    }
    const std::string name = updateFileNameOfUrl(url);
    // The name comes from the version file; it must stay one file in the root.
    if (!updateIsSafeFileName(name)) {
        logUtil("--ERROR-2- downloadbycurl bad file name in %s", url.c_str());
        return -1;
    }
    if (!isGetHost(url)) return -1;
    CURL* curl = curl_easy_init();
    if (!curl) {
        setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
        return 1;
    }
    const std::string path = m_res_root + name;
    m_current_download_path = path;

    const long long have = localSize(path);
    const int expected = getAllDownload();
    if (have != 0 && have == static_cast<long long>(expected)) {
        curl_easy_cleanup(curl);
        return 0;
    }
    if (sdcardSpaceBelow(1.2, expected)) {
        curl_easy_cleanup(curl);
        setStatusText(1106);
        setUpdateResult(UPDATE_RESULT_ERROR);
        return -10;
    }

    FILE* file = std::fopen(path.c_str(), "ab+");
    curlopts::CurlOptions options = updateTransferOptions(url, 10);
    SizeBound bound{have, maxBytes};
    options.progressFn = &xferProgress;
    options.progressData = maxBytes > 0 ? &bound : nullptr;
    options.resumeFrom = static_cast<curl_off_t>(have);
    options.writeData = file;
    options.noSignal = openSignal;
    options.totalTimeout = seconds > 0 ? seconds : 0;
    int outcome = file ? curlopts::applyCurlOptions(curl, options) : CURLE_WRITE_ERROR;
    // An answer whose length says it is too large is refused before its body; a file already
    // at the bound gets no transfer.
    if (outcome == CURLE_OK && maxBytes > 0)
        outcome = have >= maxBytes ? CURLE_FILESIZE_EXCEEDED
                                   : curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                                                      static_cast<curl_off_t>(maxBytes - have));

    if (outcome == CURLE_OK) {
        outcome = curl_easy_perform(curl);
        // A status other than 200 or 206 ends the transfer before its body is kept.
        if (outcome == CURLE_HTTP_RETURNED_ERROR) logUtil("--ERROR-2- downloadbycurl code=:%d", 22);
        if (outcome == CURLE_OK) {
            long code = 0;
            if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK ||
                (code != 200 && code != 206)) {
                outcome = 22;
                logUtil("--ERROR-2- downloadbycurl code=:%d", 22);
            }
        }
    }
    if (file) std::fclose(file);
    curl_easy_cleanup(curl);
    const bool tooLarge = bound.exceeded || outcome == CURLE_FILESIZE_EXCEEDED;
    const bool tooLong = seconds > 0 && outcome == CURLE_OPERATION_TIMEDOUT;
    if (tooLarge || tooLong) {
        // Nothing of a bounded transfer that broke its bound is kept for a later resume.
        if (tooLarge)
            logUtil("--ERROR-2- downloadbycurl %s is larger than %lld bytes", url.c_str(), maxBytes);
        else
            logUtil("--ERROR-2- downloadbycurl %s took longer than %d s", url.c_str(), seconds);
        ::remove(path.c_str());
    }
    // The last progress call saw the file before its final flush.
    downloadProgress_call(nullptr, 0, 0, 0, 0);
    if (outcome != CURLE_OK) {
        setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
        return 1;
    }
    return 0;
}

int getDownloadFileLength(const std::string& url) {
    curlopts::CurlOptions options;
    options.url = url.c_str();
    options.headerInBody = true;
    options.noBody = true;
    options.followRedirects = true;
    options.writeFn = &discard;
    CURL* curl = curlopts::makeCurlHandle(options);
    if (!curl) return -1;
    int length = -1;
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_off_t size = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) == CURLE_OK)
            length = static_cast<int>(size);
    }
    curl_easy_cleanup(curl);
    return length;
}
