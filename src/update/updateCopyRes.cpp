// Moving packaged resources to storage and marking the first-run step done.
#include <dirent.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "engine/FileUtils.h"
#include "update/updateProcess.h"
#include "update/updateUtil.h"

namespace {
std::vector<std::string> g_assetList;  // guarded by CupdateProcess::mutex
}

int CupdateProcess::copyFile(const std::string& source, const std::string& destination) {
    FILE* out = std::fopen(destination.c_str(), "wb");
    if (!out) {
        logUtil("--ERROR-2-  can't fout ->%s", destination.c_str());
        return -3;
    }
    FILE* in = std::fopen(source.c_str(), "rb");
    if (!in) {
        std::fclose(out);
        return 0;
    }
    char block[1024];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, in)) > 0) std::fwrite(block, 1, n, out);
    std::fclose(in);
    std::fclose(out);
    eng::FileUtils::noteFileWritten(destination);
    if (getFileSize(destination) < getFileSize(source)) {
        setUpdateError(UPDATE_ERROR_COPY_VERSION);
        return -1;
    }
    return 0;
}

int CupdateProcess::copyDir(const std::string&, int) {
    return 0;
}

void CupdateProcess::fileNumAtPath(const std::string& dir, int* counter) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        logUtil("--ERROR-2-  can't opendir %s", dir.c_str());
        return;
    }
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        const std::string path = dir + e->d_name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            fileNumAtPath(path + "/", counter);
        } else if (S_ISREG(st.st_mode)) {
            ++*counter;
        }
    }
    ::closedir(d);
}

int CupdateProcess::copyResToDoc() {
    setUpdateProgress(UPDATE_PROGRESS_COPY_DOC);
    genPath(m_res_root + m_local_res_path + "/");
    int counter = 1;
    fileNumAtPath(m_app_res_path, &counter);
    m_res_file_count = counter;
    if (copyDir(m_app_res_path, counter) != 0) {
        logUtil("--ERROR-1-  ccopyResToDoc faild");
        setUpdateError(UPDATE_ERROR_COPY_VERSION);
        return -1;
    }
    updateLocalVersion2();
    setUpdateProgress(UPDATE_PROGRESS_COPY_DOC_DONE);
    return 0;
}

std::string CupdateProcess::get_a_Assest_file_path() {
    std::lock_guard<std::mutex> lock(mutex);
    if (g_assetList.empty()) return std::string();
    std::string path = std::move(g_assetList.back());
    g_assetList.pop_back();
    ++m_unZipedSize;
    return path;
}

int CupdateProcess::copyAssest_apk_to_sdcard_thread(const std::string& root) {
    for (;;) {
        const std::string path = get_a_Assest_file_path();
        if (path.empty()) return 0;
        FILE* out = std::fopen((root + path).c_str(), "wb");
        if (!out) return 0;
        unsigned long size = 0;
        std::unique_ptr<unsigned char[]> data(eng::FileUtils::getInstance()->getFileData(path, "rb", &size));
        if (data && size) std::fwrite(data.get(), 1, size, out);
        std::fflush(out);
        std::fclose(out);
        eng::FileUtils::noteFileWritten(root + path);
    }
}

int CupdateProcess::copyAssest_apk_to_sdcard(const std::string& root) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(
        eng::FileUtils::getInstance()->getFileData("filemap.bin", "rb", &size));
    if (!data) return -1;
    {
        std::lock_guard<std::mutex> lock(mutex);
        m_unZipedSize = 0;  // counts the paths handed out by this copy
    }
    int count = 0;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] != ';') continue;
        std::string path(reinterpret_cast<const char*>(data.get()) + start, i - start);
        start = i + 1;
        // The list names files of our own package, yet a name must still stay under root.
        if (path.empty() || path.size() > 511 || !updateIsSafeRelativePath(path) || path.back() == '/')
            continue;
        size_t slash = path.rfind('/');
        if (slash != std::string::npos) genPath(root + path.substr(0, slash) + "/");
        {
            std::lock_guard<std::mutex> lock(mutex);
            g_assetList.push_back(path);
        }
        ++count;
    }
    setInstallTotal(count);
    if (count > 0) {
        std::vector<std::thread> threads;
        for (int i = 0; i < 20; ++i) {
            threads.emplace_back([root] { copyAssest_apk_to_sdcard_thread(root); });
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        for (auto& t : threads) t.join();
    }
    return 0;
}
