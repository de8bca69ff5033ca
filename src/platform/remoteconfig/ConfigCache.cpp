/*
 * Keeps a configuration reply on disk as raw text and reads it back as a JSON object. Storing
 * writes a temp file, flushes it, renames it over the cache and then flushes the folder, so a
 * reader finds the old body or the new one, not half of one. Problems become lines in the caller's
 * log rather than exceptions from parsing, and an empty path turns both loading and storing off.
 */
#include "platform/remoteconfig/ConfigCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/BoundedFile.h"
#include "platform/core/Status.h"
#include "platform/net/HttpGet.h"

namespace kg {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// write may accept only part of the data: if 4096 of 10000 bytes go through, the next round starts
// at offset 4096.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A name no other writer uses at the same time, in the cache's own folder so rename stays atomic.
std::filesystem::path TempPathFor(const std::filesystem::path& file) {
    // The process id separates running games and the counter separates calls within one, giving
    // for example ".tmp.812.0" and then ".tmp.812.1".
    static std::atomic<unsigned> counter{0};
    auto temp = file;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temp;
}

// Makes the rename itself durable; failure here only weakens durability, so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Reads errno, so it must run before another call can overwrite it.
Status ErrnoError() { return Status::Error(ErrnoText()); }

// Writes, flushes and closes `temp`; a refusal carries the system's reason.
Status WriteTempFile(const std::filesystem::path& temp, const std::string& body) {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ErrnoError();
    // The reason is captured here because the close below may change errno.
    Status written = WriteAll(fd, body) && ::fsync(fd) == 0 ? Status::Ok() : ErrnoError();
    if (::close(fd) != 0 && written.ok()) written = ErrnoError();
    return written;
}

}  // namespace

ConfigCache::ConfigCache(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<nlohmann::json> ConfigCache::Load(std::vector<std::string>& log) const {
    if (file_.empty()) return std::nullopt;
    std::error_code ec;
    // No cache file yet is normal, so it is not logged.
    if (!std::filesystem::exists(file_, ec)) return std::nullopt;
    std::string text;
    if (const Status read = BoundedFile::Read(file_, HttpGet::kMaxBodyBytes, text); !read.ok()) {
        log.push_back("Remote configuration cache " + file_.string() + " could not be read (" + read.error() +
                      "); ignoring it");
        return std::nullopt;
    }
    auto values = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (values.is_discarded() || !values.is_object()) {
        log.push_back("Remote configuration cache " + file_.string() + " is damaged (" +
                      (values.is_discarded() ? "not json" : "not a json object") + "); ignoring it");
        return std::nullopt;
    }
    return values;
}

bool ConfigCache::Store(const std::string& body, std::vector<std::string>& log) const {
    if (file_.empty()) return true;
    const auto folder = file_.parent_path();
    std::error_code ec;
    // The error is ignored here: without the folder, opening the temp file fails and that reason
    // gets logged.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    const auto temp = TempPathFor(file_);
    Status stored = WriteTempFile(temp, body);
    if (stored.ok() && std::rename(temp.c_str(), file_.c_str()) != 0) stored = ErrnoError();
    if (!stored.ok()) {
        std::filesystem::remove(temp, ec);
        log.push_back("Remote configuration cache " + file_.string() + " could not be written (" + stored.error() +
                      ")");
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace kg
