/*
 * Opens loopback TCP sockets for tests, leaving the choice of port to the system so that parallel
 * runs do not collide.
 */
#include "support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace kg::test {

int BindLoopbackSocket(int& port, int backlog) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks for any free port; getsockname below reads back the chosen one.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    if (backlog > 0) ::listen(fd, backlog);
    return fd;
}

}  // namespace kg::test
