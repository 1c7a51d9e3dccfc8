// Base and patch packages: choosing, downloading, checking and unpacking them.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "android/log.h"
#include "engine/FileUtils.h"
#include "update/MD5_2.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

namespace {

constexpr int kMaxText = 8191;

// A 32-byte ASCII decimal field, taken like atoi.
int fieldNumber(const char* field, size_t width) {
    char text[33];
    size_t n = std::min(width, sizeof text - 1);
    std::memcpy(text, field, n);
    text[n] = '\0';
    return std::atoi(text);
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

_tagUpdateInfo* CupdateProcess::findUpdateInfo(const std::string& version) {
    if (version != "no") {
        for (_tagUpdateInfo* info : *m_patch_list)
            if (info->FromVersion == version) return info;
        return nullptr;
    }
    for (_tagUpdateInfo* info : *m_patch_list) {
        bool endsAnother = false;
        for (const _tagUpdateInfo* other : *m_patch_list)
            if (other->ToVersion == info->FromVersion) endsAnother = true;
        if (!endsAnother) return info;
    }
    return nullptr;
}

_tagUpdateInfo* CupdateProcess::findUpdateInfoFromBase(const std::string& version) {
    if (version != "no") {
        for (_tagUpdateInfo* info : *m_base_list) {
            __android_log_print(ANDROID_LOG_INFO, "update", "--- from=%s, to=%s", info->FromVersion.c_str(),
                                info->ToVersion.c_str());
            if (info->FromVersion == version) return info;
        }
        return nullptr;
    }
    for (_tagUpdateInfo* info : *m_base_list) {
        bool endsAnother = false;
        for (const _tagUpdateInfo* other : *m_base_list)
            if (other->ToVersion == info->FromVersion) endsAnother = true;
        if (!endsAnother) return info;
    }
    return nullptr;
}

std::string CupdateProcess::FileDigest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return std::string();
    MD5_2 md5;
    md5.update(in);
    return md5.toString();
}

bool CupdateProcess::checkResource(const std::string& path, const std::string& md5) {
    return FileDigest(path) == md5;
}

bool CupdateProcess::isEqualMd5(const unsigned char* a, const unsigned char* b) {
    return std::memcmp(a, b, 16) == 0;
}

int CupdateProcess::updateVersion(_tagUpdateInfo* info, int kind) {
    setStatusText(1117);
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOAD);
    const std::string& url = info->PatchFile;
    const std::string local = m_res_root + info->PatchFileName;
    int got = -1;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        got = downloadbycurl(url);
        if (got == 0) break;
        if (attempt < 4) {
            // The comma of the log line is a full-width one in GBK after the first retry.
            if (attempt == 1) {
                logUtil("--ERROR-1- download:%s, try download again, 1 time", url.c_str());
            } else {
                logUtil("--ERROR-1- download:%s\xA3\xAC try download again, %d time", url.c_str(), attempt);
            }
        }
    }
    if (got != 0) {
        logUtil("--ERROR-1- download:%s", url.c_str());
        if (getFileSize(local) > static_cast<double>(info->FileSize)) ::remove(local.c_str());
        setStatusText(1116);
        setUpdateResult(UPDATE_RESULT_ERROR);
        return -1;
    }
    setUpdateProgress(UPDATE_PROGRESS_DOWNLOADED);
    logUtil("RIGHT-1- download:%s", url.c_str());

    if (!checkResource(local, info->PatchFileMD5)) {
        logUtil("--ERROR-1- checkResource:name:%s; mdr:%s", info->PatchFileName.c_str(),
                info->PatchFileMD5.c_str());
        setUpdateError(UPDATE_ERROR_VERSION);
        setUpdateResult(UPDATE_RESULT_ERROR);
        ::remove(local.c_str());
        return -2;
    }
    logUtil("RIGHT-1- checkResource:name:%s; mdr:%s", info->PatchFileName.c_str(),
            info->PatchFileMD5.c_str());

    setUpdateProgress(UPDATE_PROGRESS_COPY_BASE);
    setStatusText(1110);
    for (int i = 0; i < 3; ++i) {
        bool ready;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ready = updateGlobal::getInstance()->m_sdcard_space_ready;
        }
        if (ready) break;
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (sdcardSpaceBelow(1.1, info->FileSize)) {
        setStatusText(1106);
        setUpdateResult(UPDATE_RESULT_ERROR);
        return -10;
    }
    if (unbindRes(local, kind) != 0) {
        setStatusText(1118);
        logUtil("--ERROR-1- unbindRes:%s", local.c_str());
        setUpdateResult(UPDATE_RESULT_ERROR);
        ::remove(local.c_str());
        return -3;
    }
    setUpdateProgress(UPDATE_PROGRESS_COPY_BASE_DONE);
    logUtil("RIGHT-1- unbindRes:%s", local.c_str());
    ::remove(local.c_str());

    if (kind == RESOURCE_KIND_BASE) {
        m_local_base_res_version = info->ToVersion;
        updateLocalVersion("local_base_res_version", m_local_base_res_version);
    } else {
        {
            std::lock_guard<std::mutex> lock(mutex);
            m_local_res_version = info->ToVersion;
        }
        updateLocalVersion("local_path_res_version", m_local_res_version);
    }
    logUtil("RIGHT-1- updateLocalVersion");
    return 0;
}

int CupdateProcess::unbindRes(const std::string& path, int kind) {
    if (path.empty()) return -1;
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_unZipedSize = 0;
    }
    FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) {
        logUtil("--ERROR-2- -file open:%s", path.c_str());
        return -1;
    }
    setInstallTotal(static_cast<int>(getFileSize(path)));
    int answer = 0;
    static thread_local char buffer[8192];
    for (;;) {
        char head[128];
        size_t got = std::fread(head, 1, sizeof head, in);
        if (got == 0) break;
        if (got < sizeof head) {
            logUtil("--ERROR-2- :%s is bad, can't read head 128 bytes", path.c_str());
            answer = -2;
            break;
        }
        const int P = fieldNumber(head, 32), N = fieldNumber(head + 32, 32), M = fieldNumber(head + 64, 32);
        const int D = fieldNumber(head + 96, 32);
        if (P < 0 || P > kMaxText || N < 0 || N > kMaxText || M < 0 || M > kMaxText || D < 0) {
            logUtil("--ERROR-2- :%s is bad, can't read head 128 bytes", path.c_str());
            answer = -2;
            break;
        }
        if (std::fread(buffer, 1, static_cast<size_t>(P), in) != static_cast<size_t>(P)) {
            logUtil("--ERROR-2- :%s is bad, can't read filePath", path.c_str());
            __android_log_print(ANDROID_LOG_ERROR, "update", "--ERROR-2- :%s is bad, can't read filePath",
                                path.c_str());
            answer = -2;
            break;
        }
        const std::string folder(buffer, static_cast<size_t>(P));
        if (std::fread(buffer, 1, static_cast<size_t>(N), in) != static_cast<size_t>(N)) {
            logUtil("--ERROR-2- :%s is bad, can't read fileName", path.c_str());
            answer = -2;
            break;
        }
        const std::string name(buffer, static_cast<size_t>(N));
        if (std::fread(buffer, 1, static_cast<size_t>(M), in) != static_cast<size_t>(M)) {
            logUtil("--ERROR-2- :%s is bad, can't read md5", path.c_str());
            answer = -2;
            break;
        }
        const std::string md5(buffer, static_cast<size_t>(M));

        // Record names come from the download: a file must land inside the resource root.
        const std::string relative = splitPath(folder);
        if (!updateIsSafeFileName(name) || !updateIsSafeRelativePath(relative)) {
            logUtil("--ERROR-2- :%s is bad, unsafe name %s%s", path.c_str(), folder.c_str(), name.c_str());
            answer = -2;
            break;
        }
        const std::string dir = m_res_root + relative;
        const std::string target = dir + name;
        genPath(dir);
        ::remove(target.c_str());
        if (kind == RESOURCE_KIND_BASE && isRegularFile(target)) {
            if (std::fseek(in, D, SEEK_CUR) != 0) {
                answer = -5;
                break;
            }
            continue;
        }
        FILE* out = std::fopen(target.c_str(), "wb");
        if (!out) {
            logUtil("--ERROR-2- can't ofstream a file");
            answer = -3;
            break;
        }
        int left = D;
        while (left > 0) {
            size_t ask = static_cast<size_t>(std::min(left, 8192));
            size_t n = std::fread(buffer, 1, ask, in);
            if (n != ask) {
                logUtil("--ERROR-2- can't read %d, and fin return is %d", static_cast<int>(ask),
                        static_cast<int>(n));
                answer = -5;
                break;
            }
            std::fwrite(buffer, 1, n, out);
            left -= static_cast<int>(n);
        }
        if (answer != 0) {
            std::fclose(out);
            break;
        }
        auto* info = new _tagFileInfo;
        info->fileName = name;
        info->filePath = dir;
        info->md5 = md5;
        info->dataLength = D;
        m_unbound_file_list->push_back(info);
        addUnZiped(128 + P + N + M + D);
        std::fflush(out);
        std::fclose(out);
        eng::FileUtils::noteFileWritten(target);
        if (!checkResource(target, md5)) {
            logUtil("--ERROR-2- checkResource is faild.  name is %s, md5 is %s", name.c_str(), md5.c_str());
            answer = -4;
            ::remove(target.c_str());
            break;
        }
    }
    std::fclose(in);
    return answer;
}

int CupdateProcess::overWriteRes() {
    for (const _tagFileInfo* info : *m_unbound_file_list) {
        if (overWriteFile(info->fileName, info->filePath) != 0) return -2;
        logUtil("RIGHT-2- overWriteRes-file:%s", (info->filePath + info->fileName).c_str());
    }
    return 0;
}

int CupdateProcess::overWriteFile(const std::string& name, const std::string& folder) {
    if (name.empty() || folder.empty()) return -1;
    const std::string dest = genABSResPath(folder);
    if (dest.empty()) {
        logUtil("--ERROR-2-  can't genComparePath ->%s * %s", m_local_res_path.c_str(), folder.c_str());
        return -2;
    }
    genPath(dest);
    const std::string source = folder + name;
    const std::string target = dest + name;
    if (source == target) return 0;  // copying a file onto itself would truncate it
    FILE* out = std::fopen(target.c_str(), "wb");
    if (!out) {
        logUtil("--ERROR-2-  can't fout ->%s", target.c_str());
        return -3;
    }
    FILE* in = std::fopen(source.c_str(), "rb");
    if (in) {
        char block[1024];
        size_t n;
        while ((n = std::fread(block, 1, sizeof block, in)) > 0) std::fwrite(block, 1, n, out);
        std::fclose(in);
    }
    std::fclose(out);
    eng::FileUtils::noteFileWritten(target);
    ::remove(source.c_str());
    return 0;
}

int CupdateProcess::checkAppPackage() {
    const std::string path = getAppPackagePath();
    if (m_app_file_name.empty() || !updateIsSafeFileName(m_app_file_name)) return -1;
    const double size = getFileSize(path);
    if (size <= 0 || (m_app_size > 0 && size != static_cast<double>(m_app_size))) {
        logUtil("--ERROR-1- app package %s has %.0f bytes, %d expected", path.c_str(), size, m_app_size);
        return -1;
    }
    if (!m_app_md5.empty() && !checkResource(path, m_app_md5)) {
        logUtil("--ERROR-1- checkResource:name:%s; mdr:%s", m_app_file_name.c_str(), m_app_md5.c_str());
        return -2;
    }
    return 0;
}
