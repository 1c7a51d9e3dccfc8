// The multi-part download: one large file in up to five byte ranges on threads of their own,
// resumable through the part record file "<name>.mt".
#include <curl/curl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "common/base/CurlOptions.h"
#include "engine/FileUtils.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

curlopts::CurlOptions updateTransferOptions(const std::string& url, long connectTimeout);

namespace {

constexpr size_t kRecordSize = 832;
constexpr int kFivePartsFrom = 5242880;

long long sizeOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

void putField(char* record, size_t offset, size_t width, const std::string& text) {
    std::memcpy(record + offset, text.data(), std::min(text.size(), width - 1));
}

std::string getField(const char* record, size_t offset, size_t width) {
    const char* p = record + offset;
    return std::string(p, strnlen(p, width));
}

int xferProgress(void* data, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    return CupdateProcess::muti_downloadProgress_call(
        data, static_cast<double>(dltotal), static_cast<double>(dlnow), static_cast<double>(ultotal),
        static_cast<double>(ulnow));
}

// Sets the options shared by part and repair transfers; false when libcurl refuses one.
bool setRangeOptions(CURL* curl, char* errorBuffer, const std::string& url, const std::string& range,
                     FILE* file, bool withProgress) {
    curlopts::CurlOptions options = updateTransferOptions(url, 7);
    options.errorBuffer = errorBuffer;
    if (withProgress) options.progressFn = &xferProgress;
    options.range = range.c_str();
    options.writeData = file;
    options.noSignal = true;
    return curlopts::applyCurlOptions(curl, options) == CURLE_OK;
}

}  // namespace

// Shared with the repair fetch: one range into an opened file; true when it arrived with 200
// or 206.
bool updateFetchRange(const std::string& url, int first, int last, FILE* file, bool withProgress) {
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    char range[64];
    std::snprintf(range, sizeof range, "%d-%d", first, last);
    bool ok = setRangeOptions(curl, errorBuffer, url, range, file, withProgress) &&
              curl_easy_perform(curl) == CURLE_OK;
    if (ok) {
        long code = 0;
        ok = curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK &&
             (code == 200 || code == 206);
    }
    curl_easy_cleanup(curl);
    return ok;
}

int CupdateProcess::muti_downloadProgress_call(void*, double, double, double, double) {
    long long sum = 0;
    for (int i = 0; i < 5; ++i) {
        long long n = sizeOf(m_current_download_path + std::to_string(i));
        if (n > 0) sum += n;
    }
    setDownloadedUpdateFileSize(static_cast<int>(sum));
    return 0;
}

int CupdateProcess::downloadbycurlThread(tag_THREADNODEINFO* part) {
    const std::string local = part->dir + part->part_name;
    long long have = sizeOf(local);
    const long long next = part->begin + (have > 0 ? have : 0);
    const int total = getAllDownload();
    if (next == total && next != 0) return 0;
    if (part->end < next) return 0;
    FILE* file = std::fopen(local.c_str(), "ab+");
    if (!file) return 0;
    // A failed attempt shows later as a short part file.
    updateFetchRange(part->url, static_cast<int>(next), part->end, file, true);
    std::fclose(file);
    return 0;
}

int CupdateProcess::isDownloadSuccessBythread(int size) {
    for (const tag_THREADNODEINFO* part : m_thread_node_list) {
        const bool last = part->end == size;
        const long long expected = last ? part->end - part->begin : part->end - part->begin + 1;
        long long have = sizeOf(part->dir + part->part_name);
        if (have < 0) have = 0;
        if (have != expected) {
            if (last) {
                logUtil("---- isDownloadSuccessBythread error 1   %s, %d == %d - %d", part->part_name.c_str(),
                        static_cast<int>(have), part->end, part->begin);
            } else {
                logUtil("---- isDownloadSuccessBythread error  2  %s, %d == %d - %d + 1",
                        part->part_name.c_str(), static_cast<int>(have), part->end, part->begin);
            }
            return 0;
        }
    }
    return 1;
}

int CupdateProcess::combineFile(const std::string& target, int size) {
    ::remove(target.c_str());
    FILE* out = std::fopen(target.c_str(), "wb");
    if (!out) {
        logUtil("--ERROR-2-  can't fout ->%s", target.c_str());
        return -3;
    }
    char block[1024];
    for (const tag_THREADNODEINFO* part : m_thread_node_list) {
        logUtil("---- begin= %d   end=%d", part->begin, part->end);
        FILE* in = std::fopen((part->dir + part->part_name).c_str(), "rb");
        if (!in) continue;
        size_t n;
        while ((n = std::fread(block, 1, sizeof block, in)) > 0) std::fwrite(block, 1, n, out);
        std::fclose(in);
    }
    std::fflush(out);
    std::fclose(out);
    eng::FileUtils::noteFileWritten(target);
    long long length = sizeOf(target);
    if (length != size) {
        logUtil("---- combineFile error  filesize=%d  and downladsize= %d", size, static_cast<int>(length));
        return -1;
    }
    for (const tag_THREADNODEINFO* part : m_thread_node_list) ::remove((part->dir + part->part_name).c_str());
    return 0;
}

int CupdateProcess::downloadbycurlmutil(const std::string& url, int size, const std::string& destDir) {
    const std::string name = updateFileNameOfUrl(url);
    m_current_download_path = destDir + name;
    setDownloadedUpdateFileSize(0);
    if (name.empty()) return -1;
    if (!updateIsSafeFileName(name)) return -1;
    if (sizeOf(destDir + name) == size) return 0;

    for (tag_THREADNODEINFO* p : m_thread_node_list) delete p;
    m_thread_node_list.clear();

    const std::string recordPath = m_res_root + name + ".mt";
    if (sizeOf(recordPath) < 0) {
        FILE* rec = std::fopen(recordPath.c_str(), "wb");
        if (!rec) {
            logUtil("--ERROR-2-  can't open ->%s", recordPath.c_str());
            return -1;
        }
        const int parts = size > kFivePartsFrom - 1 ? 5 : 1;
        const int L = size / 5;
        int begin = 0;
        for (int i = 0; i < parts; ++i) {
            auto* part = new tag_THREADNODEINFO;
            part->begin = begin;
            part->end = parts == 1 ? size : std::min(begin + L, size);
            if (parts == 5 && i == 4) part->end = size;
            part->url = url;
            part->part_name = name + std::to_string(i);
            part->dir = m_res_root;
            begin = part->end + 1;
            m_thread_node_list.push_back(part);
            char record[kRecordSize] = {0};
            putField(record, 0, 32, std::to_string(part->begin));
            putField(record, 32, 32, std::to_string(part->end));
            putField(record, 64, 256, part->dir);
            putField(record, 320, 256, part->part_name);
            putField(record, 576, 256, part->url);
            std::fwrite(record, 1, kRecordSize, rec);
        }
        std::fflush(rec);
        std::fclose(rec);
    } else {
        FILE* rec = std::fopen(recordPath.c_str(), "rb");
        if (rec) {
            char record[kRecordSize];
            while (std::fread(record, 1, kRecordSize, rec) == kRecordSize) {
                auto* part = new tag_THREADNODEINFO;
                part->begin = std::atoi(getField(record, 0, 32).c_str());
                part->end = std::atoi(getField(record, 32, 32).c_str());
                part->dir = getField(record, 64, 256);
                part->part_name = getField(record, 320, 256);
                part->url = getField(record, 576, 256);
                // The record file lies in storage: its names must stay in the root as well.
                if (part->dir != m_res_root || !updateIsSafeFileName(part->part_name)) {
                    delete part;
                    continue;
                }
                m_thread_node_list.push_back(part);
            }
            std::fclose(rec);
        }
    }

    curl_global_init(CURL_GLOBAL_ALL);
    std::vector<std::thread> threads;
    for (tag_THREADNODEINFO* part : m_thread_node_list) {
        if (part->begin == part->end) continue;
        if (!threads.empty()) std::this_thread::sleep_for(std::chrono::seconds(1));
        threads.emplace_back([part] { downloadbycurlThread(part); });
    }
    for (auto& t : threads) t.join();

    if (!isDownloadSuccessBythread(size)) {
        curl_global_cleanup();
        return -1;
    }
    if (combineFile(m_res_root + name, size) != 0) {
        for (tag_THREADNODEINFO* part : m_thread_node_list) {
            ::remove((part->dir + part->part_name).c_str());
            delete part;
        }
        m_thread_node_list.clear();
        ::remove(recordPath.c_str());
        ::remove((m_res_root + name).c_str());
        curl_global_cleanup();
        return -1;
    }
    ::remove(recordPath.c_str());
    curl_global_cleanup();
    return 0;
}
