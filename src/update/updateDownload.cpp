// The single-stream resumable download into the resource root.
#include <curl/curl.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdio>

#include "update/updateProcess.h"
#include "update/updateUtil.h"

namespace {
std::atomic<int> g_stallSeconds{30};
const char* const kUserAgent = "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.0)";

int xferProgress(void* data, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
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

int CupdateProcess::downloadbycurl(const std::string& url) {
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

    int outcome = CURLE_OK;
    auto set = [&](CURLoption opt, auto value) {
        if (outcome == CURLE_OK) outcome = curl_easy_setopt(curl, opt, value);
    };
    set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &xferProgress);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_AUTOREFERER, 1L);
    set(CURLOPT_MAXREDIRS, 20L);
    set(CURLOPT_USERAGENT, kUserAgent);
    set(CURLOPT_FILETIME, 1L);
    set(CURLOPT_CONNECTTIMEOUT, 10L);
    // An error page is not part of the file: it must not be appended to a partial download.
    set(CURLOPT_FAILONERROR, 1L);
    if (int stall = stallSeconds(); stall > 0) {
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(stall));
    }
    if (have != 0) set(CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(have));

    FILE* file = nullptr;
    if (outcome == CURLE_OK) {
        file = std::fopen(path.c_str(), "ab+");
        if (!file) outcome = CURLE_WRITE_ERROR;
    }
    set(CURLOPT_WRITEDATA, file);
    if (openSignal) set(CURLOPT_NOSIGNAL, 1L);

    if (outcome == CURLE_OK) {
        outcome = curl_easy_perform(curl);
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
    // The last progress call saw the file before its final flush.
    downloadProgress_call(nullptr, 0, 0, 0, 0);
    if (outcome != CURLE_OK) {
        setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
        return 1;
    }
    return 0;
}

int getDownloadFileLength(const std::string& url) {
    CURL* curl = curl_easy_init();
    if (!curl) return -1;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HEADER, 1L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
    int length = -1;
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_off_t size = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) == CURLE_OK)
            length = static_cast<int>(size);
    }
    curl_easy_cleanup(curl);
    return length;
}
