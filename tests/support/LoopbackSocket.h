#pragma once

namespace kg::test {

// A TCP socket bound to 127.0.0.1 on a free port, which it writes to `port`; listening with
// `backlog` when that is above 0 (a socket never listened on refuses connections). The caller
// closes it.
int BindLoopbackSocket(int& port, int backlog);

}  // namespace kg::test
