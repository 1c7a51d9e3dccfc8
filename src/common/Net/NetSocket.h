#pragma once
// A thin wrapper over one BSD stream socket: create, resolve and connect (blocking, with the
// system's time-out), write whole frames, poll for incoming bytes without waiting, close. It keeps nothing
// but the descriptor; destroying it does not close the descriptor.

#include <netinet/in.h>

// Resolves host (name or dotted IPv4) and port to an IPv4 TCP address with getaddrinfo.
// 0 on success (out filled), else the getaddrinfo code with out untouched.
int domainname2addr(const char* host, int port, sockaddr_in* out);

class NetSocket {
public:
    explicit NetSocket(int fd = -1) : m_sock(fd) {}
    NetSocket& operator=(int fd) {
        m_sock = fd;
        return *this;
    }
    operator int() const { return m_sock; }

    bool Create(int family, int type, int protocol);
    // Connects, creating the socket first when there is none; blocks until the system's connect
    // ends. A name that does not resolve fails at once without a line. On failure the descriptor
    // stays open, and the next attempt goes on the same one unless it was closed meanwhile.
    // resolved, when given, receives the address the name resolved to (family AF_INET), or
    // family AF_UNSPEC when it did not resolve.
    bool Connect(const char* host, unsigned short port, sockaddr_in* resolved = nullptr);
    // The connect() of Connect alone, to an address already resolved, without a line: blocks
    // until the system's connect ends (creating the socket first when there is none). With a
    // cancel descriptor it also ends, failed, as soon as that one becomes readable.
    bool ConnectAddress(const sockaddr_in& address, int cancelFd = -1);
    // Writes all size bytes; size, or -1 when a write failed (what was written stays written).
    int Send(const char* frame, int size, int flags);
    // Never waits: bytes read, 0 when nothing is waiting, -1 on failure or when the peer closed.
    int Recv(char* buffer, int capacity, int flags);
    int Close();
    bool IsSocketInvalid() const { return m_sock == -1; }
    static int DnsParse(const char* name, char* out);

    // The listening side (not used by the client; the test servers use it).
    bool Bind(unsigned short port);
    bool Listen(int backlog);
    bool Accept(NetSocket& peer, char* ip);
    int GetError() const;

private:
    int m_sock;
};
