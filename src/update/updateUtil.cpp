#include "update/updateUtil.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

constexpr size_t kMaxLogDir = 1023;
constexpr size_t kMaxLine = 2047;
constexpr size_t kMaxPart = 255;

std::mutex g_logDirMutex;
std::string g_logDir;

bool copyPart(char* out, const char* begin, size_t length) {
    if (length > kMaxPart) return false;
    std::memcpy(out, begin, length);
    out[length] = '\0';
    return true;
}

// The host part starts after any user part and the scheme.
const char* hostStart(const char* url) {
    const char* at = std::strrchr(url, '@');
    const char* p = at ? at + 1 : url;
    if (const char* s = std::strstr(p, "http://")) {
        p = s + 7;
    } else if (const char* f = std::strstr(p, "ftp://")) {
        p = f + 6;
    }
    return p;
}

int connectWithin10s(const char* host, int port, bool keepOpen) {
    if (!host || !*host || port < 0 || port > 65535) return -1;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &res) != 0 || !res) {
        std::printf("can't get host\n");
        return -1;
    }
    sockaddr_in addr = *reinterpret_cast<sockaddr_in*>(res->ai_addr);
    ::freeaddrinfo(res);
    addr.sin_port = htons(static_cast<uint16_t>(port));

    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        std::printf("can't create socket.\n");
        return -1;
    }
    timeval tv{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    if (rc != 0) {
        if (errno != EINPROGRESS && errno != EAGAIN) {
            ::close(fd);
            return -1;
        }
        fd_set wset;
        FD_ZERO(&wset);
        FD_SET(fd, &wset);
        timeval wait{10, 0};
        int n = ::select(fd + 1, nullptr, &wset, nullptr, &wait);
        int soError = 0;
        socklen_t len = sizeof soError;
        // A refused connection also makes the socket writable; its pending error tells.
        if (n <= 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len) != 0 || soError != 0) {
            std::printf("can't connect web.\n");
            ::close(fd);
            return -1;
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    if (!keepOpen) ::close(fd);
    return fd;
}

}  // namespace

void setLogPath(const char* dir) {
    std::lock_guard<std::mutex> lock(g_logDirMutex);
    g_logDir = dir ? dir : "";
    if (g_logDir.size() > kMaxLogDir) g_logDir.resize(kMaxLogDir);
}

std::string getLogPath() {
    std::lock_guard<std::mutex> lock(g_logDirMutex);
    return g_logDir;
}

void logUtil(const char* fmt, ...) {
    std::string path = getLogPath() + "updateReslog.txt";
    char line[kMaxLine + 2];
    size_t used = 0;
    std::time_t now = std::time(nullptr);
    if (now > 0) {
        std::tm local{};
        if (::localtime_r(&now, &local))
            used = std::strftime(line, kMaxLine, "%Y-%Om-%Od %OH:%OM:%S ", &local);
    }
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(line + used, kMaxLine + 1 - used, fmt, ap);
    va_end(ap);
    if (n > 0) used += std::min(static_cast<size_t>(n), kMaxLine - used);
    line[used++] = '\n';
    line[used] = '\0';
    FILE* f = std::fopen(path.c_str(), "a+");
    if (!f) {
        std::fwrite(line, 1, used, stderr);
        return;
    }
    std::fwrite(line, 1, used, f);
    std::fclose(f);
}

int parse_url_1(const char* url, char* out, int kind) {
    if (!url || !*url || !out) return -1;
    switch (kind) {
        case 1: {
            const char* slash = std::strrchr(url, '/');
            if (!slash) return -1;
            if ((slash > url && slash[-1] == '/') || slash[1] == '\0')
                return copyPart(out, "index.html", 10) ? 0 : -1;
            return copyPart(out, slash + 1, std::strlen(slash + 1)) ? 0 : -1;
        }
        case 2: {
            const char* p = hostStart(url);
            const char* end = std::strchr(p, ':');
            if (!end) end = std::strchr(p, '/');
            if (!end) end = p + std::strlen(p);
            return copyPart(out, p, static_cast<size_t>(end - p)) ? 0 : -1;
        }
        case 3: {
            const char* slash = std::strchr(hostStart(url), '/');
            if (!slash) return -1;
            return copyPart(out, slash, std::strlen(slash)) ? 0 : -1;
        }
        case 4: {
            const char* colon = std::strrchr(url, ':');
            if (colon && colon[1] != '\0' && colon[1] != '/') {
                const char* end = std::strchr(colon + 1, '/');
                if (!end) end = colon + 1 + std::strlen(colon + 1);
                return copyPart(out, colon + 1, static_cast<size_t>(end - colon - 1)) ? 0 : -1;
            }
            if (std::strstr(url, "http://")) return copyPart(out, "80", 2) ? 0 : -1;
            if (std::strstr(url, "ftp://")) return copyPart(out, "21", 2) ? 0 : -1;
            return -1;
        }
        default:
            return -1;
    }
}

int connect_host_1(const char* host, int port) {
    return connectWithin10s(host, port, false);
}

int connect_host(const char* host, int port) {
    return connectWithin10s(host, port, true);
}

int find_start(const char* buffer, int length) {
    if (!buffer || length < 4) return -1;
    for (int i = 0; i + 3 < length; ++i) {
        if (buffer[i] == '\r' && buffer[i + 1] == '\n' && buffer[i + 2] == '\r' && buffer[i + 3] == '\n') {
            int start = i + 4;
            return start < length ? start : -1;
        }
    }
    return -1;
}

void showhost(const hostent* entry) {
    if (!entry) {
        std::printf("never find host : ");
        return;
    }
    if (entry->h_name) std::printf("Official host name : %s\n", entry->h_name);
    std::printf("Name aliases : ");
    for (char** a = entry->h_aliases; a && *a; ++a) std::printf("%s \n", *a);
    std::printf("IP address:");
    if (entry->h_addrtype == AF_INET) {
        for (char** p = entry->h_addr_list; p && *p; ++p) {
            char text[INET_ADDRSTRLEN];
            if (::inet_ntop(AF_INET, *p, text, sizeof text)) std::printf("%s \n", text);
        }
    }
}

int fill_mission(DownloadMission* task, const char* url) {
    if (!task || !url) {
        std::printf("bad url.\n");
        return 0;
    }
    task->url = url;
    char part[kMaxPart + 1];
    if (parse_url_1(url, part, 4) != 0) {
        std::printf("bad url.\n");
        return 0;
    }
    task->port = static_cast<unsigned short>(std::atoi(part));
    if (parse_url_1(url, part, 2) != 0) {
        std::printf("bad url.\n");
        return 0;
    }
    task->host = part;
    if (parse_url_1(url, part, 3) != 0) {
        std::printf("bad url.\n");
        return 0;
    }
    task->path = part;
    if (parse_url_1(url, part, 1) != 0) {
        std::printf("bad url.\n");
        return 0;
    }
    task->fileName = part;
    if (task->localName.empty()) task->localName = url;
    return 1;
}
