#pragma once
// The resource and app updater. The game scene makes one and keeps it for the run; the update
// state runs repairProgress on a worker thread, which reads the version files, downloads the
// version file of the update service, then either downloads a new app package or applies base
// and patch packages, and finally checks the resources against their file maps.
//
// Operations answer an int: 0 for success, a negative number for each kind of failure. The
// worker publishes its step, outcome and error through the locked accessors below, which the
// update screen polls each frame; the status text is updateGlobal's m_error_text.
//
// Every file lives under the resource root: <external storage>/zorawen<suffix>/. Names that
// come from downloads (package records, file maps, URL file names) never leave that root:
// absolute names and ".." components are refused.

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <vector>

enum tag_UPDATE_PROGRESS {
    UPDATE_PROGRESS_CHECK = 1,
    UPDATE_PROGRESS_VERSION_OK = 2,
    UPDATE_PROGRESS_DOWNLOAD = 3,
    UPDATE_PROGRESS_DOWNLOADED = 4,
    UPDATE_PROGRESS_COPY_BASE = 5,
    UPDATE_PROGRESS_COPY_BASE_DONE = 6,
    UPDATE_PROGRESS_COPY_DOC = 7,
    UPDATE_PROGRESS_COPY_DOC_DONE = 8,
    UPDATE_PROGRESS_CHECK_MAP = 9,
    UPDATE_PROGRESS_REPAIR = 10,
};

enum tag_UPDATE_RESULT {
    UPDATE_RESULT_RUNNING = 1,
    UPDATE_RESULT_NOTHING = 2,
    UPDATE_RESULT_APP = 3,
    UPDATE_RESULT_ERROR = 4,
    UPDATE_RESULT_DONE = 5,
};

// Other values may arrive from the Java side's failure callback.
enum tag_UPDATE_ERROR {
    UPDATE_ERROR_APP_DOWNLOAD = 11,
    UPDATE_ERROR_COPY_VERSION = 12,
    UPDATE_ERROR_NO_SDCARD = 13,
    UPDATE_ERROR_VERSION = 15,
    // A copy into the storage failed for want of space (a full or quota-bound card).
    UPDATE_ERROR_NO_SPACE = 16,
    // The storage is there but takes no writes (mounted read-only, or not ours to write).
    UPDATE_ERROR_READ_ONLY = 17,
};

enum RESOURCE_KIND {
    RESOURCE_KIND_BASE = 1,
    RESOURCE_KIND_PATCH = 2,
};

// One base or patch package named by the version file.
struct _tagUpdateInfo {
    std::string FromVersion;
    std::string ToVersion;
    std::string PatchFileName;  // the package's file name in the root
    std::string mapFileName;    // the file map's name in the root (base packages)
    std::string PatchFile;      // package URL
    std::string mapFile;        // file map URL
    std::string PatchFileMD5;   // lower-case hex
    std::string mapFileMD5;
    int FileSize = 0;
    int mapFileSize = 0;
};

// One file written out of a package.
struct _tagFileInfo {
    std::string fileName;
    std::string filePath;  // folder, ending in "/"
    std::string md5;
    int dataLength = 0;
};

// One byte range of a multi-part or repair download.
struct tag_THREADNODEINFO {
    int begin = 0;
    int end = 0;
    std::string url;
    std::string part_name;
    std::string dir;
};

// One file to repair: its record's place in the base package that holds it.
struct _tagFileInfo2 {
    int begin = 0;
    int end = 0;
    std::string dir;
    std::string md5;
    std::string name;
    std::string url;
    std::string path;
};

// What the worker asks of the run's statistics (the timing points and values of the
// platform's report).
struct CupdateProcessHooks {
    // Ends timing point (main, sub); empty: nothing is timed.
    std::function<void(int, int)> endStatistic;  // owner: src/Statistics
    // Sets value (main, sub) to a text; empty: nothing is recorded.
    std::function<void(int, int, const std::string&)> setStatisticText;  // owner: src/Statistics
};

class CupdateProcess {
public:
    static void setHooks(const CupdateProcessHooks& hooks);
    static const CupdateProcessHooks& hooks();

    // The three texts are not used.
    CupdateProcess(const std::string& a = std::string(), const std::string& b = std::string(),
                   const std::string& c = std::string());
    virtual ~CupdateProcess();
    CupdateProcess(const CupdateProcess&) = delete;
    CupdateProcess& operator=(const CupdateProcess&) = delete;

    // The updater the game scene keeps (the one made last); null when there is none.
    static CupdateProcess* instance();

    // ---- worker flows (worker thread)
    int repairProgress();
    int updateProgress();

    // ---- version files
    int paraVersionXml(const std::string& path);
    int getLocalResVersion(const std::string& path);
    int getLocalAppVersion(const std::string& path);
    void updateLocalVersion(const std::string& name, const std::string& value);
    void updateLocalVersion2();
    void change_tag_update_to(const std::string& value);
    int copyLocalVersionToResource();
    int copyAppVersionToResource();
    bool isOldVersion0621();
    bool isFinishedUpdateFullResource() const;
    static int compareVersion(const std::string& a, const std::string& b);
    bool isLegalIp(const std::string& address) const;
    bool isTestUser(const std::string& user) const;
    bool isTestMachine(const std::string& id) const;

    std::string get_last_app_version();
    std::string get_last_app_version_url();
    std::string get_net_protocol_version();
    std::string get_login_ip();
    void set_login_ip(const std::string& ip);
    int get_login_port();
    void set_login_port(int port);
    std::string get_local_test_ip();
    int get_local_test_port();
    std::string get_test_last_app_version() const { return m_test_app_version; }
    std::string get_test_last_app_version_url() const { return m_test_app_update_url; }
    // The scene reads these on the main thread while a skipped worker may still set them.
    std::string get_local_app_version() const {
        std::lock_guard<std::mutex> lock(mutex);
        return m_local_app_version;
    }
    std::string get_local_res_version() const {
        std::lock_guard<std::mutex> lock(mutex);
        return m_local_res_version;
    }

    // Notices of the version file (braces already turned into angle brackets).
    std::string getNoticeTitle();
    std::string getNoticeMessage();
    std::vector<std::string> getNoticeList();

    // ---- packages
    _tagUpdateInfo* findUpdateInfo(const std::string& version);
    _tagUpdateInfo* findUpdateInfoFromBase(const std::string& version);
    int updateVersion(_tagUpdateInfo* info, int kind);
    int unbindRes(const std::string& path, int kind);
    bool checkResource(const std::string& path, const std::string& md5);
    static std::string FileDigest(const std::string& path);
    static bool isEqualMd5(const unsigned char* a, const unsigned char* b);
    int overWriteRes();
    int overWriteFile(const std::string& name, const std::string& folder);
    // The app package just downloaded, checked against the size (and MD5, when the version
    // file gives one) before anyone installs it: 0 when it may be installed.
    int checkAppPackage();
    std::string getAppPackagePath() const { return m_res_root + m_app_file_name; }

    // ---- downloads
    // maxBytes and seconds above 0 bound the transfer: a file that would grow past maxBytes,
    // or a transfer that lasts longer than seconds in all, fails (error 11) and its file is
    // removed.
    int downloadbycurl(const std::string& url, long long maxBytes = 0, int seconds = 0);
    int download(std::string url) { return downloadbycurl(url); }
    // The version file is a few kilobytes: its download is bounded far above any real one.
    static constexpr long long kVersionFileMaxBytes = 4LL * 1024 * 1024;
    static constexpr int kVersionFileSeconds = 60;
    int downloadVersionFile(const std::string& url);
    // The version file's bounds (tests shorten them); 0 or less restores the defaults.
    static void setVersionFileBounds(long long maxBytes, int seconds);
    static int downloadProgress_call(void* data, double dltotal, double dlnow, double ultotal, double ulnow);
    // A transfer that moves no byte for this many seconds is ended (0: never).
    static void setStallSeconds(int seconds);
    static int stallSeconds();

    // ---- multi-part download
    int downloadbycurlmutil(const std::string& url, int size, const std::string& destDir);
    static int downloadbycurlThread(tag_THREADNODEINFO* part);
    static int muti_downloadProgress_call(void* data, double dltotal, double dlnow, double ultotal,
                                          double ulnow);
    int isDownloadSuccessBythread(int size);
    int combineFile(const std::string& target, int size);

    // ---- file maps and repair
    int checkMap();
    int checkResourceByMaps(const std::list<_tagUpdateInfo*>& list);
    int checkResourceByMap(const std::string& mapPath, const std::string& packageUrl);
    int downloadfiles();
    static int downloadfileFromABigFile();
    // The repair's range fetch into dir + part_name: false on success, true on failure.
    static bool downloadRangeByCurl(const tag_THREADNODEINFO& range);
    std::string findMaxVersion(const std::list<_tagUpdateInfo*>* list) const;
    void clearData();
    // Counters, sizes and the result of a new worker run back to their start.
    void beginRun();
    // Waits for the Java side's copy of the shipped resources, then takes their version: 0
    // when done, -100 when the copy failed, -101 when the worker was asked to stop.
    int awaitShippedCopy(const std::string& root);
    // Both flows' steps between the version file and the update: the expected size of a version
    // file already in the root; dropping the parsed file and an app package left by an earlier
    // run; the client's address and, for a test client, the test section.
    void expectVersionFileSize(const std::string& root);
    void dropLeftFilesAndTakeTestSection(const std::string& root);
    static bool isNeedDownloadFileListOk() { return is_need_download_file_list_ok.load(); }
    static long long hasDownloadFilesSum() { return has_download_files_sum.load(); }
    static size_t needDownloadFileCount();

    // ---- packaged resources
    int copyFile(const std::string& source, const std::string& destination);
    int copyResToDoc();
    int copyDir(const std::string& dir, int count);
    void fileNumAtPath(const std::string& dir, int* counter);
    int copyAssest_apk_to_sdcard(const std::string& root);
    static int copyAssest_apk_to_sdcard_thread(const std::string& root);
    static std::string get_a_Assest_file_path();
    int copyFile_apk_to_sdcard(const std::string& source, const std::string& destination);

    // ---- paths
    std::string splitPath(std::string p) const;
    std::string genRealPath(const std::string& p) const { return m_res_root + splitPath(p); }
    std::string genTmpPath(const std::string& p) const { return m_tmp_root + splitPath(p); }
    static void genPath(const std::string& p);
    std::string genABSResPath(const std::string& folder) const;
    std::string getDestRelativePath() const { return m_local_res_path; }
    const std::string& getResRoot() const { return m_res_root; }
    void setResRoot(const std::string& root);

    bool isUpdateApp() const;
    bool isUpdate() const;
    void update_next_base_res() { m_is_update_to_next_base_res = true; }
    static void replace_str(std::string& text, char from, char to);

    // ---- utilities
    static double getFileSize(const std::string& path);
    static int getPathFreeSpace(const std::string& path);
    static bool isGetHost(const std::string& url);

    // Asked by the owner that must join the worker (the process is quitting): the wait for the
    // Java side's copy gives up instead of waiting for a report that will not come.
    void requestStop() { m_stopRequested.store(true); }
    void clearStop() { m_stopRequested.store(false); }
    bool stopRequested() const { return m_stopRequested.load(); }

    // ---- locked accessors
    void setUpdateProgress(tag_UPDATE_PROGRESS p);
    tag_UPDATE_PROGRESS getUpdateProgress();
    void setUpdateResult(tag_UPDATE_RESULT r);
    tag_UPDATE_RESULT getUpdateResult();
    void setFrom(const std::string& v);
    std::string getFrom();
    void setTo(const std::string& v);
    std::string getTo();
    static void setUpdateFileSize(int size);
    static int getAllDownload();
    static void setDownloadedUpdateFileSize(int size);
    static int gethaveDownload();
    static void setDownLoadPercentage(int p);
    static int getDownLoadPercentage();
    static void setInsatllPercentage(int p);
    int getInstallPercentage();
    void set_copy_file_percent(int p);
    int get_copy_file_percent();
    static void setUpdateError(int code);
    static int getUpdateError();
    int getUpdateErrorCode();
    void setUpdateErrorCode(int code);
    void setClientIp(const std::string& ip);
    std::string getClientIp();
    void setMachineId(const std::string& id);
    std::string getMachineId();
    std::string getHasCopyRes();

    // Status text N of the UI text pool into updateGlobal's m_error_text, under the mutex.
    static void setStatusText(int n);
    static std::string getStatusText();

    // ---- fields (declaration order of the original record)
    std::string m_patch_file_pos;
    std::string m_patch_file_path;
    std::string m_local_res_path;
    std::string m_version_url;
    std::string m_last_app_version;
    std::string m_last_app_version_url;
    bool m_is_update_to_next_base_res = false;
    int m_app_size = 0;
    std::string m_local_app_version;
    std::list<_tagUpdateInfo*>* m_patch_list;
    std::list<_tagUpdateInfo*>* m_base_list;
    std::list<_tagFileInfo*>* m_unbound_file_list;
    std::string m_local_res_version;
    std::string m_local_base_res_version;
    std::string m_update_to;
    std::string m_app_res_path;
    std::string m_has_copy_res = "no";
    std::string m_res_root;
    std::string m_app_file_name;
    std::string m_app_md5;  // optional MD5 of the app package from the version file
    std::string m_tmp_root;
    std::string m_login_ip;
    int m_login_port = -1;
    std::string m_net_protocol_version;
    std::string m_local_test_ip;
    int m_local_test_port = 0;
    int m_install_total = 0;
    std::string m_from;
    std::string m_to;
    tag_UPDATE_PROGRESS m_update_progress = UPDATE_PROGRESS_CHECK;
    tag_UPDATE_RESULT m_update_result = UPDATE_RESULT_RUNNING;
    int m_copy_file_percent = 0;
    int m_res_file_count = 0;
    std::list<tag_THREADNODEINFO*> m_thread_node_list;
    std::string m_test_big_app_version;
    std::string m_test_small_app_version;
    std::string m_test_app_update_url;
    std::list<_tagUpdateInfo*>* m_test_patch_list;
    std::list<_tagUpdateInfo*>* m_test_base_list;
    std::list<std::string*>* m_legal_ip_list;
    std::list<std::string> m_legal_machine_list;
    std::string m_test_app_version;
    std::list<std::string> m_legal_user_list;
    std::string m_client_ip;
    std::string m_client_ip_server_ip;
    int m_client_ip_server_port = -1;
    std::string m_test_login_ip;
    int m_test_login_port = -1;
    int m_update_error_code = UPDATE_ERROR_VERSION;
    std::string m_machine_id;
    bool m_download_confirmed = false;

    // ---- class-wide values
    static std::string m_current_download_path;
    static int m_downLoadPercentage;
    static int m_installPercentage;
    static int m_downloadedUpdateFileSize;
    static int m_updateFileSize;
    static int m_unZipedSize;
    static std::list<_tagFileInfo2*> m_need_download_file_list;
    static int m_update_error;
    static std::mutex mutex;
    static bool openSignal;
    static int m_test_size;
    static std::mutex mutex_download_file;
    static std::atomic<bool> is_need_download_file_list_ok;
    std::atomic<bool> m_stopRequested{false};
    static std::atomic<long long> has_download_files_sum;

private:
    void addUnZiped(int n);
    void setInstallTotal(int n);
    bool sdcardSpaceBelow(double factor, int bytes);

    std::string m_notice_title;
    std::string m_notice_message;
    std::vector<std::string> m_notice_list;
};

// The part of a URL after its last '/', the whole text when it has none.
std::string updateFileNameOfUrl(const std::string& url);
// A name taken from outside that may be used as one file name under the root: a plain file
// name of bounded length (StringUtil::isSafeFileName): no separator, no control byte, not "."
// or "..".
bool updateIsSafeFileName(const std::string& name);
// A relative folder path from outside (either separator) with no ".." component and not
// absolute.
bool updateIsSafeRelativePath(const std::string& path);

// The HTTP length of a URL by a header-only request; -1 when it fails.
int getDownloadFileLength(const std::string& url);
