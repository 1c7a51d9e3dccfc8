/*
 * Wraps the system's socket calls around one descriptor, where -1 means there is none. Connect()
 * resolves the name with domainname2addr() and leaves the rest to ConnectAddress(), which can also
 * watch a second descriptor for cancellation. Send() loops until the whole frame is written, while
 * Recv() takes what has arrived and returns. The descriptor stays open after an error until
 * Close() is called.
 */
#include "common/Net/NetSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/Net/NetEnv.h"

int domainname2addr(const char* host, int port, sockaddr_in* out) {
    addrinfo hints{};
    // Restricting the family to IPv4 is what allows the first result to be copied as a sockaddr_in
    // below.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    char service[16];
    snprintf(service, sizeof service, "%d", port);
    addrinfo* result = nullptr;
    int rc = getaddrinfo(host, service, &hints, &result);
    if (rc != 0) return rc;
    if (!result || result->ai_addrlen < sizeof(sockaddr_in)) {
        if (result) freeaddrinfo(result);
        return EAI_FAIL;
    }
    std::memcpy(out, result->ai_addr, sizeof(sockaddr_in));
    freeaddrinfo(result);
    return 0;
}

bool NetSocket::Create(int family, int type, int protocol) {
    // SOCK_CLOEXEC keeps the descriptor from leaking into a program started with exec.
    m_sock = ::socket(family, type | SOCK_CLOEXEC, protocol);
    if (m_sock == -1) {
        netenv::error("socket FALSE");
        return false;
    }
    netenv::info("socket m_sock:%d", m_sock);
    return true;
}

bool NetSocket::Connect(const char* host, unsigned short port, sockaddr_in* resolved) {
    if (m_sock == -1) Create(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    const bool known = domainname2addr(host, port, &address) == 0;
    // Filled before the connect starts, so the caller can tell a failed look-up from a failed
    // connect.
    if (resolved) {
        *resolved = address;
        resolved->sin_family = known ? AF_INET : AF_UNSPEC;
    }
    if (!known) return false;
    netenv::info("connect ip:%s port:%d begin", host, port);
    const bool ok = ConnectAddress(address);
    netenv::info(ok ? "connect ip:%s port:%d succ" : "connect ip:%s port:%d error", host, port);
    return ok;
}

bool NetSocket::ConnectAddress(const sockaddr_in& address, int cancelFd) {
    if (m_sock == -1) Create(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_sock == -1) return false;
    // -1 stands both for no cancel descriptor and for a failed fcntl; either way the connect stays
    // a plain blocking one.
    const int flags = cancelFd >= 0 ? ::fcntl(m_sock, F_GETFL) : -1;
    // Cancellable: the connect goes on in the background while both descriptors are watched.
    const bool watched = flags != -1 && ::fcntl(m_sock, F_SETFL, flags | O_NONBLOCK) == 0;
    bool ok = ::connect(m_sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!ok && (errno == EINTR || (watched && errno == EINPROGRESS))) {
        // A blocking connect cut short by a signal goes on in the background too: wait for its end.
        pollfd p[2] = {{m_sock, POLLOUT, 0}, {cancelFd, POLLIN, 0}};
        int rc;
        // Unwatched, poll() sees just the first entry, and p[1].revents keeps its initial 0, so
        // the cancel test below passes.
        do rc = ::poll(p, watched ? 2 : 1, -1);
        while (rc < 0 && errno == EINTR);
        int err = 0;
        socklen_t len = sizeof err;
        // Cancellation wins even if the connect ended at the same moment. A writable socket does
        // not prove success: a refused connect wakes the poll too, and SO_ERROR then holds the
        // refusal.
        ok = rc > 0 && !(p[1].revents & POLLIN) && (p[0].revents & (POLLOUT | POLLERR | POLLHUP)) &&
             getsockopt(m_sock, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
    }
    // Restores the blocking mode, because Send() treats EAGAIN as a failure.
    if (watched) ::fcntl(m_sock, F_SETFL, flags);
    return ok;
}

int NetSocket::Send(const char* frame, int size, int flags) {
    int sent = 0;
    // One send() may take part of the frame. With size 1000 and a first result of 600, the next
    // round sends the 400 bytes from offset 600.
    while (sent < size) {
        // MSG_NOSIGNAL: a peer that has gone must end in an error, not in SIGPIPE.
        ssize_t n = ::send(m_sock, frame + sent, static_cast<size_t>(size - sent), flags | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            netenv::error("send m_sock:%d len:%d bytes:%d", m_sock, size, static_cast<int>(n));
            return -1;
        }
        sent += static_cast<int>(n);
    }
    return size;
}

int NetSocket::Recv(char* buffer, int capacity, int flags) {
    if (m_sock == -1) return -1;
    // The descriptor may be in blocking mode, so recv() is reached only after a poll with zero
    // time-out reports data, a close or an error.
    pollfd p{m_sock, POLLIN, 0};
    int rc = ::poll(&p, 1, 0);
    if (rc < 0) return errno == EINTR ? 0 : -1;
    if (rc == 0) return 0;
    ssize_t n = ::recv(m_sock, buffer, static_cast<size_t>(capacity), 0);
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    if (n <= 0) return -1;  // 0 on a readable socket: the peer has closed
    return static_cast<int>(n);
}

int NetSocket::Close() {
    if (m_sock == -1) return -1;
    int rc = ::close(m_sock);
    // Forgotten whatever close() returned, so a second call cannot close a number the system has
    // since given to something else.
    m_sock = -1;
    return rc;
}

int NetSocket::DnsParse(const char* name, char* out) {
    hostent* h = gethostbyname(name);
    if (!h || h->h_addrtype != AF_INET || !h->h_addr_list || !h->h_addr_list[0]) {
        netenv::error("DnsParse domain:%s =NULL", name);
        return 0;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(h->h_addr_list[0]);
    snprintf(out, 16, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    return 1;
}

bool NetSocket::Bind(unsigned short port) {
    int one = 1;
    // Has to come before bind(), where it lets a restarted listener take a port whose old
    // connections are still in TIME_WAIT.
    if (setsockopt(m_sock, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) != 0) return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(port);
    return ::bind(m_sock, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
}

bool NetSocket::Listen(int backlog) {
    return ::listen(m_sock, backlog) == 0;
}

bool NetSocket::Accept(NetSocket& peer, char* ip) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    int fd = ::accept4(m_sock, reinterpret_cast<sockaddr*>(&a), &len, SOCK_CLOEXEC);
    if (fd == -1) return false;
    // The assignment does not close a descriptor peer already held. ip, when given, needs
    // INET_ADDRSTRLEN bytes.
    peer = fd;
    if (ip) inet_ntop(AF_INET, &a.sin_addr, ip, INET_ADDRSTRLEN);
    return true;
}

int NetSocket::GetError() const {
    // This is the calling thread's errno, so it has to be read before another call overwrites it.
    return errno;
}
