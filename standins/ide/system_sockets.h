// The few ways in which Windows Sockets and POSIX sockets differ for a listener. For source files only.
#pragma once

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vq::standin {

#ifdef _WIN32
using Socket = SOCKET;
using ReadSize = int;

inline void StartSockets() {
    WSADATA details;
    WSAStartup(MAKEWORD(2, 2), &details);
}
inline void StopSockets() {
    WSACleanup();
}
inline void CloseSocket(Socket socket) {
    closesocket(socket);
}
inline int PollSocket(pollfd& entry, int milliseconds) {
    return WSAPoll(&entry, 1, milliseconds);
}
#else
using Socket = int;
using ReadSize = size_t;

inline void StartSockets() {}
inline void StopSockets() {}
inline void CloseSocket(Socket socket) {
    close(socket);
}
inline int PollSocket(pollfd& entry, int milliseconds) {
    return poll(&entry, 1, milliseconds);
}
#endif

}  // namespace vq::standin
