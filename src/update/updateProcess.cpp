// The updater object: its root, records, locked accessors, paths and small operations.
#include "update/updateProcess.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/CText.h"
#include "common/base/StringUtil.h"
#include "engine/FileUtils.h"
#include "update/updateGlobal.h"
#include "update/updateUtil.h"

// Keeps the state that an update run changes and a screen polls, with the path, size and copy
// helpers around it. The constructor picks the resource root, creates its folders and then
// registers the object, so that static code such as setUpdateError can reach it through
// instance(). Byte counters and the last error are class-wide, while step, outcome and install
// total belong to the object; one static mutex guards both groups in the accessors. Download and
// install percentages are worked out from raw counts when read, and the file copy reports through
// the same accessors.
std::string CupdateProcess::m_current_download_path;
int CupdateProcess::m_downLoadPercentage = 0;
int CupdateProcess::m_installPercentage = 0;
int CupdateProcess::m_downloadedUpdateFileSize = 0;
// Starts at -1, not 0, so getDownLoadPercentage computes even before a size is set: 0 / -1 still
// gives 0.
int CupdateProcess::m_updateFileSize = -1;
int CupdateProcess::m_unZipedSize = 0;
std::list<_tagFileInfo2*> CupdateProcess::m_need_download_file_list;
int CupdateProcess::m_update_error = UPDATE_ERROR_VERSION;
std::mutex CupdateProcess::mutex;
bool CupdateProcess::openSignal = false;
int CupdateProcess::m_test_size = 0;
// Guards m_need_download_file_list only. No method here holds it together with the other mutex, so
// there is no lock order to keep.
std::mutex CupdateProcess::mutex_download_file;
std::atomic<bool> CupdateProcess::is_need_download_file_list_ok{true};
std::atomic<long long> CupdateProcess::has_download_files_sum{0};

namespace {
std::atomic<CupdateProcess*> g_instance{nullptr};

// The list owns its records: each must come from plain new and stand in one list once, or it would
// be deleted twice. Clearing afterwards leaves the list usable and makes a second call harmless.
template <class T>
void freeList(std::list<T*>& list) {
    for (T* p : list) delete p;
    list.clear();
}
}  // namespace

// A URL that ends in '/' gives an empty name, and a query after the name stays part of it.
std::string updateFileNameOfUrl(const std::string& url) {
    size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

bool updateIsSafeFileName(const std::string& name) {
    // Names from a download are used as they are only when they are plain, bounded file names.
    return StringUtil::isSafeFileName(name);
}

bool updateIsSafeRelativePath(const std::string& path) {
    // C file calls stop at a zero byte, so they would open a shorter path than the one checked
    // here.
    if (path.find('\0') != std::string::npos) return false;
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return false;
    size_t start = 0;
    // The bound is <= because a path ending in a separator leaves start equal to size: for "a/"
    // the last pass compares an empty piece and then start becomes 3. In "a/../b" the second piece
    // spans 2 to 4 and is refused, while "a..b" is one piece and passes.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

CupdateProcess::CupdateProcess(const std::string&, const std::string&, const std::string&)
    : m_patch_list(new std::list<_tagUpdateInfo*>),
      m_base_list(new std::list<_tagUpdateInfo*>),
      m_unbound_file_list(new std::list<_tagFileInfo*>),
      m_test_patch_list(new std::list<_tagUpdateInfo*>),
      m_test_base_list(new std::list<_tagUpdateInfo*>),
      m_legal_ip_list(new std::list<std::string*>) {
    updateGlobal* values = updateGlobal::getInstance();
    // Without external storage m_res_root stays empty and only the log path is set.
    if (values->isScardExist_android()) {
        setResRoot(values->m_sdcard_path + "/zorawen" + values->m_platform_suffix + "/");
    } else {
        setLogPath("");
    }
    g_instance.store(this);
}

CupdateProcess::~CupdateProcess() {
    CupdateProcess* self = this;
    // Unregisters only if this object is still the current one; an updater made later stays
    // registered. The exchange overwrites its first argument on failure, hence the local copy of
    // this.
    g_instance.compare_exchange_strong(self, nullptr);
    // clearData empties the lists but keeps the list objects, and it does not touch the test and
    // address lists, so those are emptied separately before the deletes.
    clearData();
    freeList(*m_test_patch_list);
    freeList(*m_test_base_list);
    freeList(*m_legal_ip_list);
    delete m_patch_list;
    delete m_base_list;
    delete m_unbound_file_list;
    delete m_test_patch_list;
    delete m_test_base_list;
    delete m_legal_ip_list;
}

CupdateProcess* CupdateProcess::instance() {
    return g_instance.load();
}

void CupdateProcess::setResRoot(const std::string& root) {
    m_res_root = root;
    // Other methods append names straight to the root, so it must end in '/'. genPath needs that
    // slash too, or it would not create the last folder.
    if (!m_res_root.empty() && m_res_root.back() != '/') m_res_root += '/';
    if (!m_res_root.empty()) genPath(m_res_root);
    setLogPath(m_res_root.c_str());
}

// Pointers taken earlier from these lists dangle afterwards. Only the repair list is cleared under
// a lock, so no other thread may be using the rest.
void CupdateProcess::clearData() {
    freeList(*m_patch_list);
    freeList(*m_base_list);
    freeList(*m_unbound_file_list);
    freeList(m_thread_node_list);
    std::lock_guard<std::mutex> lock(mutex_download_file);
    freeList(m_need_download_file_list);
}

size_t CupdateProcess::needDownloadFileCount() {
    std::lock_guard<std::mutex> lock(mutex_download_file);
    return m_need_download_file_list.size();
}

// ---- paths

std::string CupdateProcess::splitPath(std::string p) const {
    if (p.empty()) return p;
    for (char& c : p)
        if (c == '\\') c = '/';
    // Drops everything up to and including each "../", so "a/../b/c.png" becomes "b/c.png". Every
    // pass shortens the text, so the loop ends.
    for (size_t pos; (pos = p.find("../")) != std::string::npos;) p = p.substr(pos + 3);
    // Cuts whatever stands before the local resource folder: with "res" set, "x/res/a.png" becomes
    // "res/a.png". A path without that folder stays as it is.
    if (!m_local_res_path.empty()) {
        size_t at = p.find(m_local_res_path + "/");
        if (at != std::string::npos) p = p.substr(at);
    }
    return p;
}

// Creates every folder that is followed by a '/': "/a/b/c" makes "/a" and "/a/b" but not "c". A
// folder path must therefore end in '/'. Results of mkdir are ignored, since existing parents fail
// too; a real failure shows when a file is opened there.
void CupdateProcess::genPath(const std::string& p) {
    struct stat st;
    if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
    for (size_t pos = p.find('/'); pos != std::string::npos; pos = p.find('/', pos + 1)) {
        if (pos == 0) continue;
        ::mkdir(p.substr(0, pos).c_str(), 0775);
    }
}

// Maps a file under the temporary root to its folder under the resource root. With roots "/t/" and
// "/r/", "/t/res/a/b.png" leaves "res/a/b.png" and gives "/r/res/a/". The answer is empty when the
// temporary root is not found or no '/' follows it.
std::string CupdateProcess::genABSResPath(const std::string& folder) const {
    if (folder.empty()) return std::string();
    size_t at = folder.find(m_tmp_root);
    if (at == std::string::npos) return std::string();
    std::string rest = folder.substr(at + m_tmp_root.size());
    size_t slash = rest.rfind('/');
    if (slash == std::string::npos) return std::string();
    return m_res_root + rest.substr(0, slash) + "/";
}

// ---- small operations

bool CupdateProcess::isUpdateApp() const {
    // atoi reads only the leading whole number, so "12" against "13" asks for an update, while
    // "1.2" against "1.3" compares 1 with 1 and does not. Empty text counts as 0.
    return std::atoi(m_local_app_version.c_str()) < std::atoi(m_last_app_version.c_str());
}

bool CupdateProcess::isUpdate() const {
    if (m_is_update_to_next_base_res || m_local_res_version.empty() || m_local_res_version == "no")
        return true;
    bool found = false;
    for (const _tagUpdateInfo* info : *m_patch_list) {
        // A patch counts only if it starts at the installed version; one leading to "Last" is
        // passed over.
        if (info->FromVersion == m_local_res_version && info->ToVersion != "Last") {
            found = true;
            break;
        }
    }
    // A matching patch is not an update when the target is already the local base version.
    if (found && m_update_to == m_local_base_res_version) return false;
    return found;
}

void CupdateProcess::replace_str(std::string& text, char from, char to) {
    // Zero is refused on either side, so a call cannot put a terminator into the text.
    if (text.empty() || from == 0 || to == 0) return;
    for (char& c : text)
        if (c == from) c = to;
}

// A missing file and an empty one both give 0. copyFile_apk_to_sdcard relies on this to treat a
// vanished file as short.
double CupdateProcess::getFileSize(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return static_cast<double>(st.st_size);
}

int CupdateProcess::getPathFreeSpace(const std::string& path) {
    struct statvfs vfs;
    if (::statvfs(path.c_str(), &vfs) != 0) return 0;
    // Widened before multiplying, since a 32-bit product would wrap at 4 GB.
    unsigned long long bytes = static_cast<unsigned long long>(vfs.f_bavail) * vfs.f_bsize;
    // The shift divides by 1048576 and rounds down: 1073741824 bytes give 1024 MB.
    return static_cast<int>(bytes >> 20);
}

bool CupdateProcess::isGetHost(const std::string& url) {
    if (url.empty()) return false;
    if (url.size() > 1275) {
        std::printf("bad url.\n");
        return false;
    }
    char port[256];
    char host[256];
    if (parse_url_1(url.c_str(), port, 4) != 0 || parse_url_1(url.c_str(), host, 2) != 0) {
        std::printf("bad url.\n");
        return false;
    }
    return connect_host_1(host, std::atoi(port)) >= 0;
}

namespace {
// What a failed write into the storage says: no room, a card that cannot be written, or the
// copy itself.
int storageError(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return UPDATE_ERROR_NO_SPACE;
        case EROFS:
        case EACCES:
        case EPERM:
            return UPDATE_ERROR_READ_ONLY;
        // Also taken for 0, which the copy passes when the file is short but no call reported an
        // error.
        default:
            return UPDATE_ERROR_COPY_VERSION;
    }
}
}  // namespace

int CupdateProcess::copyFile_apk_to_sdcard(const std::string& source, const std::string& destination) {
    unsigned long size = 0;
    // The whole source is held in memory, and the unique_ptr releases it on every return path.
    std::unique_ptr<unsigned char[]> data(eng::FileUtils::getInstance()->getFileData(source, "rb", &size));
    if (!data) {
        logUtil("--ERROR-2-  can't open ->%s", source.c_str());
        setUpdateError(UPDATE_ERROR_VERSION);
        return -1;
    }
    FILE* out = std::fopen(destination.c_str(), "wb");
    if (!out) {
        // errno is read before logging, because the log call may change it.
        setUpdateError(storageError(errno));
        logUtil("--ERROR-2-  can't open ->%s", destination.c_str());
        return -1;
    }
    // Only this source moves the shared copy percentage; other copies leave it alone.
    const bool publish = source == "base_res";
    unsigned long written = 0;
    int failure = 0;
    while (written < size) {
        // The last block takes what remains: 7000 bytes go out as 3072, 3072 and 856.
        unsigned long n = std::min<unsigned long>(3072, size - written);
        if (std::fwrite(data.get() + written, 1, n, out) != n) {
            failure = errno;
            break;
        }
        written += n;
        if (publish) set_copy_file_percent(static_cast<int>(static_cast<float>(written) * 100.0f / size));
    }
    // Buffered bytes may reach the disk only on flush or close, so a full card can first show
    // here. The earliest error is kept, as it decides the reported code.
    if (std::fflush(out) != 0 && !failure) failure = errno;
    if (std::fclose(out) != 0 && !failure) failure = errno;
    eng::FileUtils::noteFileWritten(destination);
    if (failure || getFileSize(destination) < static_cast<double>(size)) {
        setUpdateError(storageError(failure));
        logUtil("--ERROR-2-  can't write ->%s (%s)", destination.c_str(),
                failure ? std::strerror(failure) : "short");
        return -1;
    }
    return 0;
}

// ---- locked accessors

void CupdateProcess::setUpdateProgress(tag_UPDATE_PROGRESS p) {
    // std::mutex is not recursive: code holding this lock must not call another of these
    // accessors.
    std::lock_guard<std::mutex> lock(mutex);
    m_update_progress = p;
}

tag_UPDATE_PROGRESS CupdateProcess::getUpdateProgress() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_update_progress;
}

void CupdateProcess::setUpdateResult(tag_UPDATE_RESULT r) {
    std::lock_guard<std::mutex> lock(mutex);
    m_update_result = r;
}

tag_UPDATE_RESULT CupdateProcess::getUpdateResult() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_update_result;
}

void CupdateProcess::setFrom(const std::string& v) {
    std::lock_guard<std::mutex> lock(mutex);
    m_from = v;
}

// Returns a copy made under the lock, so a later setFrom cannot change the text while the caller
// reads it.
std::string CupdateProcess::getFrom() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_from;
}

void CupdateProcess::setTo(const std::string& v) {
    std::lock_guard<std::mutex> lock(mutex);
    m_to = v;
}

std::string CupdateProcess::getTo() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_to;
}

void CupdateProcess::setUpdateFileSize(int size) {
    std::lock_guard<std::mutex> lock(mutex);
    m_updateFileSize = size;
}

int CupdateProcess::getAllDownload() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_updateFileSize;
}

void CupdateProcess::setDownloadedUpdateFileSize(int size) {
    std::lock_guard<std::mutex> lock(mutex);
    m_downloadedUpdateFileSize = size;
}

int CupdateProcess::gethaveDownload() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_downloadedUpdateFileSize;
}

void CupdateProcess::setDownLoadPercentage(int p) {
    std::lock_guard<std::mutex> lock(mutex);
    m_downLoadPercentage = p;
}

int CupdateProcess::getDownLoadPercentage() {
    std::lock_guard<std::mutex> lock(mutex);
    // With a total of 0 the value from setDownLoadPercentage stands; otherwise it is overwritten.
    // 512 of 2048 gives 25, and the float casts keep the division from truncating to 0.
    if (m_updateFileSize != 0) {
        m_downLoadPercentage = static_cast<int>(static_cast<float>(m_downloadedUpdateFileSize) /
                                                static_cast<float>(m_updateFileSize) * 100.0f);
    }
    return m_downLoadPercentage;
}

void CupdateProcess::setInsatllPercentage(int p) {
    std::lock_guard<std::mutex> lock(mutex);
    m_installPercentage = p;
}

// Not static like its download counterpart, because the total belongs to the object while the
// unpacked count is class-wide. 30 of 120 gives 25.
int CupdateProcess::getInstallPercentage() {
    std::lock_guard<std::mutex> lock(mutex);
    if (m_install_total != 0) {
        m_installPercentage = static_cast<int>(static_cast<float>(m_unZipedSize) /
                                               static_cast<float>(m_install_total) * 100.0f);
    }
    return m_installPercentage;
}

void CupdateProcess::set_copy_file_percent(int p) {
    std::lock_guard<std::mutex> lock(mutex);
    // Only the upper end is capped: 130 is stored as 100.
    m_copy_file_percent = std::min(p, 100);
}

int CupdateProcess::get_copy_file_percent() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_copy_file_percent;
}

// Records the code class-wide and, if an updater is registered, in that object too. The two can
// differ later, because setUpdateErrorCode changes only the object's value.
void CupdateProcess::setUpdateError(int code) {
    CupdateProcess* self = instance();
    std::lock_guard<std::mutex> lock(mutex);
    m_update_error = code;
    if (self) self->m_update_error_code = code;
}

int CupdateProcess::getUpdateError() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_update_error;
}

int CupdateProcess::getUpdateErrorCode() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_update_error_code;
}

void CupdateProcess::setUpdateErrorCode(int code) {
    std::lock_guard<std::mutex> lock(mutex);
    m_update_error_code = code;
}

void CupdateProcess::setClientIp(const std::string& ip) {
    std::lock_guard<std::mutex> lock(mutex);
    m_client_ip = ip;
}

std::string CupdateProcess::getClientIp() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_client_ip;
}

void CupdateProcess::setMachineId(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex);
    m_machine_id = id;
}

std::string CupdateProcess::getMachineId() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_machine_id;
}

std::string CupdateProcess::getHasCopyRes() {
    std::lock_guard<std::mutex> lock(mutex);
    return m_has_copy_res;
}

void CupdateProcess::setStatusText(int n) {
    // The text is fetched before locking, so the lookup does not run with the mutex held.
    std::string text = CText::GetText(n);
    std::lock_guard<std::mutex> lock(mutex);
    updateGlobal::getInstance()->m_error_text = text;
}

std::string CupdateProcess::getStatusText() {
    std::lock_guard<std::mutex> lock(mutex);
    return updateGlobal::getInstance()->m_error_text;
}

// Adds to the running count, unlike the setters around it; getInstallPercentage divides that count
// by the total.
void CupdateProcess::addUnZiped(int n) {
    std::lock_guard<std::mutex> lock(mutex);
    m_unZipedSize += n;
}

void CupdateProcess::setInstallTotal(int n) {
    std::lock_guard<std::mutex> lock(mutex);
    m_install_total = n;
}

// Space checks compare the storage figure (MB) with factor times the whole megabytes of a size.
bool CupdateProcess::sdcardSpaceBelow(double factor, int bytes) {
    int space;
    {
        // The lock covers only the read of the shared figure; the comparison uses the local copy.
        std::lock_guard<std::mutex> lock(mutex);
        space = updateGlobal::getInstance()->m_sdcard_space;
    }
    // The integer division drops part megabytes, so a size under 1 MB counts as 0. With factor 2
    // and 10485760 bytes the limit is 20: a space of 19 is below it, 20 is not.
    return static_cast<double>(space) < factor * static_cast<double>(bytes / 1048576);
}
