#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Status.h"

namespace kg {

// An HTTP/1.1 answer read from its bytes as they arrive, in pieces of any size: the status line,
// the headers, and the body by Content-Length, by chunks, or up to the end of the stream. Bounded
// in every direction (header bytes and lines, chunk size lines, body bytes), and strict where a
// lenient reading could be fooled: two different Content-Length values, a length that is not a
// plain number, or a chunk not followed by its line end refuse the answer. No socket here, so the
// same code is what the client runs and what the fuzz target feeds.
class HttpAnswer {
public:
    static constexpr std::size_t kMaxHeaderBytes = 32 * 1024;
    static constexpr int kMaxHeaderLines = 100;
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    static constexpr std::size_t kMaxChunkLine = 1024;

    // Takes the next bytes; `closed`: the stream ended after them. A refusal is final (later
    // calls repeat it); ok while more is needed and once the answer is complete.
    Status Feed(std::string_view bytes, bool closed);

    bool HeadDone() const { return headDone_; }
    bool Done() const { return stage_ == Stage::Done; }
    int StatusCode() const { return status_; }  // once the head is done
    long long ContentLength() const { return contentLength_; }  // -1 when none was sent
    bool Chunked() const { return chunked_; }
    const std::string& Body() const { return body_; }  // whole once Done

private:
    enum class Stage { Head, Body, Done, Failed };
    Status ParseHead(std::string_view head);
    Status ReadHead(bool closed);
    Status ReadBody(bool closed);
    Status ReadChunks(bool closed);
    Status Fail(std::string reason);

    Stage stage_ = Stage::Head;
    std::string buffer_;  // bytes not used yet
    std::string body_;
    std::string failure_;
    int status_ = 0;
    long long contentLength_ = -1;
    bool chunked_ = false;
    bool headDone_ = false;
    bool inChunk_ = false;  // inside a chunk's bytes (a size line was read)
    std::size_t chunkLeft_ = 0;
};

}  // namespace kg
