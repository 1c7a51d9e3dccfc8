// The resource file maps: every file of the installed base packages is checked against its
// map record, and failing files are fetched again as byte ranges of their base package.
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "android/log.h"
#include "engine/UserDefault.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

bool updateFetchRange(const std::string& url, int first, int last, FILE* file, bool withProgress);

namespace {

constexpr int kMaxText = 8191;

int field10(const char* p) {
    char text[11];
    std::memcpy(text, p, 10);
    text[10] = '\0';
    return std::atoi(text);
}

}  // namespace

std::string CupdateProcess::findMaxVersion(const std::list<_tagUpdateInfo*>* list) const {
    if (!list) return "no";
    std::string best;
    bool first = true;
    for (const _tagUpdateInfo* info : *list) {
        // a later entry wins ties
        if (first || compareVersion(best, info->ToVersion) == 2) best = info->ToVersion;
        first = false;
    }
    return best;
}

int CupdateProcess::checkMap() {
    setUpdateProgress(UPDATE_PROGRESS_CHECK_MAP);
    std::list<_tagUpdateInfo*> check;
    std::list<_tagUpdateInfo*> fetch;
    for (_tagUpdateInfo* info : *m_base_list) {
        if (compareVersion(info->ToVersion, m_local_base_res_version) != 2) continue;
        check.push_back(info);
        if (!checkResource(m_res_root + info->mapFileName, info->mapFileMD5)) fetch.push_back(info);
        __android_log_print(ANDROID_LOG_INFO, "update", "--- put mapFile_list_check %s",
                            info->mapFile.c_str());
    }
    if (check.empty()) {
        // The chain's start is checked and its map fetched again, whatever the map on disk.
        if (_tagUpdateInfo* start = findUpdateInfoFromBase("no")) {
            check.push_back(start);
            fetch.push_back(start);
        }
    }
    for (_tagUpdateInfo* info : fetch) {
        const std::string mapPath = m_res_root + info->mapFileName;
        if (!updateIsSafeFileName(info->mapFileName)) {
            logUtil("--ERROR-2 downloadbycurl : %s", info->mapFile.c_str());
            return -1;
        }
        ::remove(mapPath.c_str());
        setUpdateFileSize(info->mapFileSize);
        if (downloadbycurl(info->mapFile) != 0) {
            logUtil("--ERROR-2 downloadbycurl : %s", info->mapFile.c_str());
            return -1;
        }
        if (!checkResource(mapPath, info->mapFileMD5)) {
            logUtil("--ERROR-2 checkResource : %s =md5= %s", info->mapFileName.c_str(),
                    info->mapFileMD5.c_str());
            setUpdateError(UPDATE_ERROR_VERSION);
            ::remove(mapPath.c_str());
            return -1;
        }
    }
    setUpdateProgress(UPDATE_PROGRESS_REPAIR);
    if (checkResourceByMaps(check) != 0) {
        logUtil("--ERROR-2 checkResourceByMaps  error");
        return -1;
    }
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
    long long total = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_download_file);
        for (const _tagFileInfo2* f : m_need_download_file_list) {
            total +=
                f->end - f->begin - 128 - static_cast<int>(f->path.size() + f->name.size() + f->md5.size());
        }
    }
    setUpdateFileSize(static_cast<int>(total));
    is_need_download_file_list_ok = true;
    has_download_files_sum = 0;
    if (needDownloadFileCount() != 0) downloadfiles();
    int result = 0;
    if (!is_need_download_file_list_ok) {
        logUtil("--ERROR-2 downloadfiles  error");
        result = -1;
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        updateGlobal::getInstance()->m_repair = false;
    }
    eng::UserDefault::getInstance()->setBoolForKey("repair", false);
    eng::UserDefault::getInstance()->flush();
    __android_log_print(ANDROID_LOG_INFO, "update", "--- repair flag cleared");
    return result;
}

int CupdateProcess::checkResourceByMaps(const std::list<_tagUpdateInfo*>& list) {
    for (const _tagUpdateInfo* info : list) {
        if (checkResourceByMap(m_res_root + info->mapFileName, info->PatchFile) != 0) {
            logUtil("--ERROR-2 checkResourceByMaps : %s", info->mapFileName.c_str());
            return -1;
        }
    }
    return 0;
}

int CupdateProcess::checkResourceByMap(const std::string& mapPath, const std::string& packageUrl) {
    if (mapPath.empty()) return -1;
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_unZipedSize = 0;
    }
    FILE* in = std::fopen(mapPath.c_str(), "rb");
    if (!in) {
        logUtil("--ERROR-2- -file open:%s", mapPath.c_str());
        return -1;
    }
    const int length = static_cast<int>(getFileSize(mapPath));
    setInstallTotal(length);
    setUpdateFileSize(length);
    bool repair;
    {
        std::lock_guard<std::mutex> lock(mutex);
        repair = updateGlobal::getInstance()->m_repair;
    }
    int result = 0;
    static thread_local char text[3][kMaxText + 1];
    for (;;) {
        char head[60];
        size_t got = std::fread(head, 1, sizeof head, in);
        if (got == 0) break;
        if (got < sizeof head) {
            logUtil("--ERROR-2- :%s is bad, can't read head 60 bytes", mapPath.c_str());
            result = -2;
            break;
        }
        const int begin = field10(head), end = field10(head + 10);
        const int P = field10(head + 20), N = field10(head + 30), M = field10(head + 40);
        const int fileLength = field10(head + 50);
        if (P < 0 || P > kMaxText || N < 0 || N > kMaxText || M < 0 || M > kMaxText) {
            logUtil("--ERROR-2- :%s is bad, can't read head 60 bytes", mapPath.c_str());
            result = -2;
            break;
        }
        if (std::fread(text[0], 1, static_cast<size_t>(P), in) != static_cast<size_t>(P)) {
            logUtil("--ERROR-2- :%s is bad, can't read filePath", mapPath.c_str());
            __android_log_print(ANDROID_LOG_ERROR, "update", "--ERROR-222- :%s is bad, can't read filePath",
                                mapPath.c_str());
            result = -2;
            break;
        }
        if (std::fread(text[1], 1, static_cast<size_t>(N), in) != static_cast<size_t>(N)) {
            logUtil("--ERROR-2- :%s is bad, can't read fileName", mapPath.c_str());
            result = -2;
            break;
        }
        if (std::fread(text[2], 1, static_cast<size_t>(M), in) != static_cast<size_t>(M)) {
            logUtil("--ERROR-2- :%s is bad, can't read md5", mapPath.c_str());
            result = -2;
            break;
        }
        const std::string path(text[0], static_cast<size_t>(P));
        const std::string name(text[1], static_cast<size_t>(N));
        const std::string md5(text[2], static_cast<size_t>(M));
        const std::string relative = splitPath(path);
        // Map names come from the download: a repaired file must land inside the root, and
        // its range must lie inside its record.
        if (!updateIsSafeFileName(name) || !updateIsSafeRelativePath(relative) || begin < 0 ||
            static_cast<long long>(end) - begin < 128LL + P + N + M) {
            logUtil("--ERROR-2- :%s is bad, unsafe record %s%s", mapPath.c_str(), path.c_str(), name.c_str());
            result = -2;
            break;
        }
        const std::string dir = m_res_root + relative;
        genPath(dir);
        bool fails;
        if (repair) {
            fails = !checkResource(dir + name, md5);
        } else {
            fails = static_cast<long long>(getFileSize(dir + name)) != fileLength;
        }
        if (fails) {
            auto* f = new _tagFileInfo2;
            f->begin = begin;
            f->end = end;
            f->dir = dir;
            f->md5 = md5;
            f->name = name;
            f->url = packageUrl;
            f->path = path;
            {
                std::lock_guard<std::mutex> lock(mutex_download_file);
                m_need_download_file_list.push_back(f);
            }
            __android_log_print(ANDROID_LOG_INFO, "update", "--- add download file to list  == %s",
                                name.c_str());
        }
        int done;
        {
            std::lock_guard<std::mutex> lock(mutex);
            m_unZipedSize += P + N + M + 60;
            done = m_unZipedSize;
        }
        setDownloadedUpdateFileSize(done);
    }
    std::fclose(in);
    return result;
}

int CupdateProcess::downloadfiles() {
    curl_global_init(CURL_GLOBAL_ALL);
    std::vector<std::thread> threads;
    for (int i = 0; i < 5; ++i) {
        threads.emplace_back([] { downloadfileFromABigFile(); });
        __android_log_print(ANDROID_LOG_INFO, "update", "--- pthread_create  ++");
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    for (auto& t : threads) t.join();
    curl_global_cleanup();
    return 0;
}

int CupdateProcess::downloadfileFromABigFile() {
    for (;;) {
        _tagFileInfo2* f = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_download_file);
            if (m_need_download_file_list.empty()) return 0;
            f = m_need_download_file_list.back();
            m_need_download_file_list.pop_back();
        }
        tag_THREADNODEINFO range;
        range.begin = f->begin + 128 + static_cast<int>(f->path.size() + f->name.size() + f->md5.size());
        range.end = f->end - 1;
        range.url = f->url;
        range.dir = f->dir;
        range.part_name = f->name;
        ::remove((f->dir + f->name).c_str());
        if (downloadRangeByCurl(range)) {
            logUtil("ERROR-3, download %s %s faild", f->url.c_str(), f->name.c_str());
            is_need_download_file_list_ok = false;
        } else {
            long long sum = has_download_files_sum += range.end - range.begin + 1;
            setDownloadedUpdateFileSize(static_cast<int>(sum));
            __android_log_print(ANDROID_LOG_INFO, "update", "--- downloadbycurlThread  a file success  %s ",
                                f->name.c_str());
        }
        delete f;
    }
}

bool CupdateProcess::downloadRangeByCurl(const tag_THREADNODEINFO& range) {
    const std::string local = range.dir + range.part_name;
    FILE* file = std::fopen(local.c_str(), "ab+");
    if (!file) {
        setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
        return true;
    }
    bool ok = range.end < range.begin || updateFetchRange(range.url, range.begin, range.end, file, false);
    std::fclose(file);
    // A server that ignores the range sends the whole package: that is no repaired file.
    if (ok && range.end >= range.begin &&
        getFileSize(local) != static_cast<double>(range.end - range.begin + 1)) {
        ok = false;
        ::remove(local.c_str());
    }
    if (!ok) {
        setUpdateError(UPDATE_ERROR_APP_DOWNLOAD);
        return true;
    }
    return false;
}
