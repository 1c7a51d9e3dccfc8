// libFuzzer target: the updater's readers of downloaded files. The first byte chooses the
// reader: 0 a resource package (unbindRes, as base or patch), 1 a resource file map
// (checkResourceByMap), 2 the update service's version file, 3 localVersion.xml. Nothing may
// be written outside the resource root, whatever the names in the input say.
//
//   cmake --build build-fuzz --target fuzz_update_files
//   build-fuzz/fuzz/fuzz_update_files -max_total_time=60 build-fuzz/fuzz/corpus-update_files

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "update/updateGlobal.h"
#include "update/updateProcess.h"

namespace {

std::string g_base;

void removeTree(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR* d = ::opendir(path.c_str())) {
            while (dirent* e = ::readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") removeTree(path + "/" + n);
            }
            ::closedir(d);
        }
        ::rmdir(path.c_str());
    } else {
        ::unlink(path.c_str());
    }
}

// Only the storage folder may exist beside nothing else in the base folder.
void checkNothingOutside() {
    DIR* d = ::opendir(g_base.c_str());
    if (!d) return;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != ".." && n != "sd") std::abort();
    }
    ::closedir(d);
    if (DIR* sd = ::opendir((g_base + "/sd").c_str())) {
        while (dirent* e = ::readdir(sd)) {
            std::string n = e->d_name;
            if (n != "." && n != ".." && n != "zorawen") std::abort();
        }
        ::closedir(sd);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char tmpl[] = "/tmp/update_fuzz_XXXXXX";
    const char* dir = ::mkdtemp(tmpl);
    if (!dir) std::abort();
    g_base = dir;
    updateGlobal* g = updateGlobal::getInstance();
    g->set_sdCardPath_android(g_base + "/sd");
    g->m_sdcard_space = 1 << 20;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    CupdateProcess updater;
    updater.m_local_res_path = "res";
    const std::string root = updater.getResRoot();
    const std::string file = root + "input";
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    switch (data[0] % 4) {
        case 0:
            updater.unbindRes(file, data[0] & 4 ? RESOURCE_KIND_BASE : RESOURCE_KIND_PATCH);
            break;
        case 1:
            updater.checkResourceByMap(file, "http://127.0.0.1:1/p");
            break;
        case 2:
            updater.paraVersionXml(file);
            break;
        default:
            updater.getLocalResVersion(file);
            break;
    }
    checkNothingOutside();
    removeTree(root);
    return 0;
}
