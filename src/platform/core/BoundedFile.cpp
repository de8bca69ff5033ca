/*
 * Loads a regular file into a string under a size limit. Type and size are checked on the open
 * descriptor, so the file examined is the one read. The size is only a first guess: reading goes
 * on until end of file, and every error leaves `out` empty.
 */
#include "platform/core/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kg {
namespace {

// Closes the descriptor on every return path; copying is deleted so it cannot be closed twice.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string Bytes(std::size_t n) { return std::to_string(n) + " bytes"; }

}  // namespace

Status BoundedFile::Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& out) {
    out.clear();
    // Non-blocking, so opening a FIFO without a writer returns at once instead of waiting.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) return Status::Error(std::string("cannot be read (") + std::strerror(errno) + ")");
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return Status::Error(std::string("cannot be read (") + std::strerror(errno) + ")");
    if (!S_ISREG(info.st_mode)) return Status::Error("is not a regular file");
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Status::Error("is " + Bytes(static_cast<std::size_t>(info.st_size)) + ", more than the " + Bytes(maxBytes) +
                             " allowed");
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // One byte more than the limit is asked for, so a file that grew since fstat is noticed.
    for (;;) {
        // The buffer is full but the end is not yet seen, so grow it. A 100-byte file with a limit
        // of 1000 grows to min(1001, 4096) = 1001; the next read returns 0 and the string is cut
        // back to 100.
        if (got == out.size()) {
            if (out.size() > maxBytes) break;
            out.resize(std::min(maxBytes + 1, std::max<std::size_t>(out.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd.get(), out.data() + got, out.size() - got);
        // A signal interrupted the read before any data came; try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return Status::Error(std::string("cannot be read (") + std::strerror(errno) + ")");
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    if (got > maxBytes) {
        out.clear();
        return Status::Error("is more than the " + Bytes(maxBytes) + " allowed");
    }
    return Status::Ok();
}

}  // namespace kg
