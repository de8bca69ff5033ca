#include "platform/net/HttpAnswer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kg {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool AllOf(std::string_view s, int (*test)(int)) {
    return std::all_of(s.begin(), s.end(), [test](unsigned char c) { return test(c) != 0; });
}

}  // namespace

Status HttpAnswer::Fail(std::string reason) {
    stage_ = Stage::Failed;
    failure_ = std::move(reason);
    buffer_.clear();
    body_.clear();
    return Status::Error(failure_);
}

Status HttpAnswer::Feed(std::string_view bytes, bool closed) {
    if (stage_ == Stage::Failed) return Status::Error(failure_);
    if (stage_ == Stage::Done) return Status::Ok();  // bytes after the answer are not needed
    buffer_.append(bytes);
    if (stage_ == Stage::Head) {
        if (Status head = ReadHead(closed); !head.ok() || stage_ == Stage::Head) return head;
    }
    return ReadBody(closed);
}

Status HttpAnswer::ReadHead(bool closed) {
    const std::size_t end = buffer_.find("\r\n\r\n");
    if (end == std::string::npos) {
        // Capped before the end is even found: a server may send header lines for ever. The
        // caps are those of the whole head (the end may still be on its way: its first line end
        // belongs to the head, and it can start up to three bytes before the buffer's end), so
        // the verdict does not depend on how the bytes were cut.
        if (buffer_.size() > kMaxHeaderBytes + 3) return Fail("headers too large");
        if (std::count(buffer_.begin(), buffer_.end(), '\n') > kMaxHeaderLines + 1) return Fail("too many headers");
        if (closed) return Fail("network error: connection closed before the headers ended");
        return Status::Ok();
    }
    if (end > kMaxHeaderBytes) return Fail("headers too large");
    const std::string head = buffer_.substr(0, end + 2);
    buffer_.erase(0, end + 4);
    if (std::count(head.begin(), head.end(), '\n') > kMaxHeaderLines + 1) return Fail("too many headers");
    if (Status parsed = ParseHead(head); !parsed.ok()) return Fail(parsed.error());
    stage_ = Stage::Body;
    headDone_ = true;
    return Status::Ok();
}

Status HttpAnswer::ParseHead(std::string_view head) {
    std::size_t lineEnd = head.find("\r\n");
    const std::string_view statusLine = head.substr(0, lineEnd);
    if (statusLine.substr(0, 7) != "HTTP/1." || statusLine.size() < 12 || statusLine[8] != ' ' ||
        !AllOf(statusLine.substr(9, 3), ::isdigit))
        return Status::Error("network error: not an http answer");
    status_ = (statusLine[9] - '0') * 100 + (statusLine[10] - '0') * 10 + (statusLine[11] - '0');
    for (std::size_t pos = lineEnd + 2; pos < head.size(); pos = lineEnd + 2) {
        lineEnd = head.find("\r\n", pos);
        const std::string_view line = head.substr(pos, lineEnd - pos);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string_view value = Trim(line.substr(colon + 1));
        if (name == "content-length") {
            if (value.empty() || value.size() > 18 || !AllOf(value, ::isdigit))
                return Status::Error("network error: bad content length");
            long long length = 0;
            for (char c : value) length = length * 10 + (c - '0');
            // Two lengths that differ leave the body's end unknown: the answer is refused, not
            // read by whichever came last.
            if (contentLength_ >= 0 && length != contentLength_)
                return Status::Error("network error: conflicting content lengths");
            contentLength_ = length;
        } else if (name == "transfer-encoding") {
            chunked_ = Lower(value).find("chunked") != std::string::npos;
        }
    }
    return Status::Ok();
}

Status HttpAnswer::ReadBody(bool closed) {
    if (chunked_) return ReadChunks(closed);
    if (contentLength_ > static_cast<long long>(kMaxBodyBytes)) return Fail("body too large");
    if (contentLength_ >= 0 && buffer_.size() >= static_cast<std::size_t>(contentLength_)) {
        body_ = buffer_.substr(0, static_cast<std::size_t>(contentLength_));
        buffer_.clear();
        stage_ = Stage::Done;
        return Status::Ok();
    }
    if (buffer_.size() > kMaxBodyBytes) return Fail("body too large");
    if (!closed) return Status::Ok();
    if (contentLength_ >= 0) return Fail("network error: body cut short");
    body_ = std::move(buffer_);
    buffer_.clear();
    stage_ = Stage::Done;
    return Status::Ok();
}

Status HttpAnswer::ReadChunks(bool closed) {
    // Each chunk: a hexadecimal size line, the bytes, CRLF; a zero size ends the body.
    for (;;) {
        if (!inChunk_) {
            const std::size_t lineEnd = buffer_.find("\r\n");
            if (lineEnd == std::string::npos) {
                if (buffer_.size() > kMaxChunkLine + 1) return Fail("network error: bad chunk");  // its CR may be here
                return closed ? Fail("network error: body cut short") : Status::Ok();
            }
            const std::string_view line(buffer_.data(), lineEnd);
            const std::string_view sizeText = Trim(line.substr(0, line.find(';')));
            if (lineEnd > kMaxChunkLine || sizeText.empty() || sizeText.size() > 8 || !AllOf(sizeText, ::isxdigit))
                return Fail("network error: bad chunk");
            std::size_t size = 0;
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 16);  // at most 8 hex digits
            buffer_.erase(0, lineEnd + 2);
            if (size == 0) {  // trailers, if any, are not needed
                buffer_.clear();
                stage_ = Stage::Done;
                return Status::Ok();
            }
            if (body_.size() + size > kMaxBodyBytes) return Fail("body too large");
            inChunk_ = true;
            chunkLeft_ = size;
        }
        if (buffer_.size() < chunkLeft_ + 2) return closed ? Fail("network error: body cut short") : Status::Ok();
        if (buffer_.compare(chunkLeft_, 2, "\r\n") != 0) return Fail("network error: bad chunk");
        body_.append(buffer_, 0, chunkLeft_);
        buffer_.erase(0, chunkLeft_ + 2);
        inChunk_ = false;
    }
}

}  // namespace kg
