#pragma once
// Small services of the updater: the update log "updateReslog.txt" and free URL and socket
// functions. Log lines carry a prefix of severity and level: "--ERROR-1- ", "--ERROR-2- ",
// "ERROR-3", "RIGHT-1- " (a finished step) and "--R-1- " (a path).

#include <netdb.h>

#include <string>

// The folder of updateReslog.txt (ending in "/"); set once, before any logging.
void setLogPath(const char* dir);
std::string getLogPath();
// Appends one time-stamped line to the update log (standard error when it cannot be opened).
void logUtil(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Parts of a URL into out (at least 256 bytes): kind 1 file name, 2 host, 3 path, 4 port.
// 0 on success, -1 when the part is missing.
int parse_url_1(const char* url, char* out, int kind);
// Opens and closes a TCP connection within 10 seconds; a non-negative number when the host
// accepted it, -1 otherwise.
int connect_host_1(const char* host, int port);
// The same, leaving the connected (blocking) socket open for the caller; -1 on failure.
int connect_host(const char* host, int port);
// Offset just past the first empty line (CR LF CR LF) of a buffer, or -1.
int find_start(const char* buffer, int length);
// Prints a resolver entry to standard output.
void showhost(const hostent* entry);

// One download task of the URL functions.
struct DownloadMission {
    std::string url;
    unsigned short port = 0;
    std::string host;
    std::string path;
    std::string fileName;
    std::string localName;
};
// Fills a task from a URL; 1, or 0 after printing "bad url.".
int fill_mission(DownloadMission* task, const char* url);
