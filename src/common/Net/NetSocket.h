#pragma once
// A thin wrapper over one BSD stream socket: create, resolve and connect (with a time-out, or
// started and then looked at without waiting), write whole frames, poll for incoming bytes
// without waiting, close. It keeps nothing but the descriptor; destroying it does not close
// the descriptor.

#include <netinet/in.h>

// Resolves host (name or dotted IPv4) and port to an IPv4 TCP address with getaddrinfo.
// 0 on success (out filled), else the getaddrinfo code with out untouched.
int domainname2addr(const char* host, int port, sockaddr_in* out);

class NetSocket {
public:
    static constexpr int kConnectTimeoutMs = 10000;

    explicit NetSocket(int fd = -1) : m_sock(fd) {}
    NetSocket& operator=(int fd) {
        m_sock = fd;
        return *this;
    }
    operator int() const { return m_sock; }

    bool Create(int family, int type, int protocol);
    // Connects, creating the socket first when there is none. Waits at most timeoutMs; on any
    // failure the descriptor is closed, so the next attempt starts on a fresh socket.
    bool Connect(const char* host, unsigned short port, int timeoutMs = kConnectTimeoutMs);
    // The two halves of a connect that never waits. StartConnect creates the socket when there
    // is none and begins connecting: 1 connected at once, 0 under way, -1 failed. PollConnect
    // looks at a connect under way: 1 connected, 0 still under way, -1 failed. Once connected
    // the socket is blocking again (sends wait for the system), with TCP_NODELAY. On failure
    // the descriptor stays open; the caller closes it.
    int StartConnect(const sockaddr_in& address);
    int PollConnect();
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
