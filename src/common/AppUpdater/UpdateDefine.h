#pragma once
// The alternative updater's plain records and enumerations: package, app and login-server
// entries, the test section, the downloaded and the local version record, and the values of
// progress, error, confirmation, package kind and user purpose. The enumeration values are
// stored and compared as plain ints; the version-file readers fill the records.

#include <list>
#include <string>

namespace UpdateTool {

enum ProgressId {
    PROGRESS_NONE = 0,
    PROGRESS_COPY_RES_BEGIN = 1,
    PROGRESS_COPY_RES_END = 2,
    PROGRESS_COPY_APP_VERSION_BEGIN = 3,
    PROGRESS_COPY_APP_VERSION_END = 4,
    PROGRESS_COPY_LOCAL_VERSION_BEGIN = 5,
    PROGRESS_COPY_LOCAL_VERSION_END = 6,
    PROGRESS_DOWNLOAD_VERSION_BEGIN = 7,
    PROGRESS_DOWNLOAD_VERSION_END = 8,
    PROGRESS_PARSE_VERSION_BEGIN = 9,
    PROGRESS_PARSE_VERSION_END = 10,
    PROGRESS_READ_APP_VERSION_BEGIN = 11,
    PROGRESS_READ_APP_VERSION_END = 12,
    PROGRESS_READ_LOCAL_VERSION_BEGIN = 13,
    PROGRESS_READ_LOCAL_VERSION_END = 14,
    PROGRESS_DOWNLOAD_APP_BEGIN = 15,
    PROGRESS_DOWNLOAD_APP_END = 16,
    PROGRESS_INSTALL_APP_BEGIN = 17,  // reserved
    PROGRESS_INSTALL_APP_END = 18,
    PROGRESS_DOWNLOAD_BASE_BEGIN = 19,
    PROGRESS_DOWNLOAD_BASE_END = 20,
    PROGRESS_UNPACK_BASE_BEGIN = 21,
    PROGRESS_UNPACK_BASE_END = 22,
    PROGRESS_DOWNLOAD_PATCH_BEGIN = 23,
    PROGRESS_DOWNLOAD_PATCH_END = 24,
    PROGRESS_UNPACK_PATCH_BEGIN = 25,
    PROGRESS_UNPACK_PATCH_END = 26,
    PROGRESS_FINISHED = 27,
};

enum ErrorId {
    ERROR_NONE = 0,  // also used for informational texts
    ERROR_NO_SDCARD = 1,
    ERROR_COPY_FAILED = 2,
    ERROR_DISK_SPACE = 3,
    ERROR_DOWNLOAD_FAILED = 4,
    ERROR_MD5_MISMATCH = 5,
    ERROR_WRITE_VERSION_FAILED = 6,
};

enum ConfirmType {
    CONFIRM_INSTALL_APP = 1,
    CONFIRM_START_UPDATE = 2,
    CONFIRM_STEP_FAILED = 3,
};

// A stored value of -1 (no name) means a question is open and not answered yet.
enum ConfirmValue {
    CONFIRM_VALUE_NONE = 0,  // no answer; also what an unbound callback yields
    CONFIRM_VALUE_CONTINUE = 1,
    CONFIRM_VALUE_YES = 2,
    CONFIRM_VALUE_NO = 3,
    CONFIRM_VALUE_RETRY = 4,
    CONFIRM_VALUE_SKIP = 5,
};

enum VersionPatchType {
    PATCH_TYPE_NONE = 0,
    PATCH_TYPE_PATCH = 1,
    PATCH_TYPE_BASE = 2,
};

enum UserPurpose {
    USER_PURPOSE_NONE = 0,           // an ordinary start-up update
    USER_PURPOSE_NEXT_BASE_RES = 1,  // install the base package after the installed one
};

// One base or patch package of the version file.
struct VersionPatch {
    std::string FromVersion;
    std::string ToVersion;  // "Last" (any case) on a patch: not counted as an update
    std::string PatchFile;  // URL
    std::string PatchFileMD5;
    int FileSize = 0;

    // Compares FromVersion, exactly.
    bool operator==(const std::string& version) const { return FromVersion == version; }
    // Orders by FromVersion, byte-wise.
    bool operator<(const VersionPatch& o) const { return FromVersion < o.FromVersion; }
};

struct ExecutableInfo {
    int Version = 0;
    std::string url;
    int size = 0;
};

struct LoginSeverInfo {
    std::string login_Ip;
    int login_Port = 0;
};

// The version file's section for test clients.
struct TestTag {
    int big_app_version = 0;
    int small_app_version = 0;
    LoginSeverInfo loginServer;
    std::string get_client_ip_server_ip;
    std::string get_client_ip_server_port;
    ExecutableInfo app;
    std::list<VersionPatch> patches;  // sorted by FromVersion
    std::list<VersionPatch> bases;    // sorted by FromVersion
    std::list<std::string> legalClientIps;
    std::list<std::string> legalClientUsers;
    std::list<std::string> legalClientMachines;
};

// The downloaded version file.
struct ResourceVersionInfo {
    std::string PatchFilePos;         // kept, unused
    std::string PatchFilePath;        // kept, unused
    std::list<VersionPatch> bases;    // sorted by FromVersion
    std::list<VersionPatch> patches;  // sorted by FromVersion
    ExecutableInfo latestApp;
    LoginSeverInfo loginServer;
    int net_protocol_version = 0;
    TestTag test;
    std::string game_notice_title;
    std::string game_notice_message;
    std::list<std::string> notices;
};

// "localVersion.xml".
struct LocalResVersionInfo {
    std::string version_url;
    std::string local_res_version;
    std::string local_base_res_version;
    std::string local_res_path;
    std::string update_to;
    std::string language;
    bool has_copy_res = false;
    int platform_fid = 0;
    int net_protocol_version = 0;
    int channel_id = 0;
};

}  // namespace UpdateTool
