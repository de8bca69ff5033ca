// libFuzzer target: the configuration server's answer (status line, headers, length, chunked
// body), read by HttpAnswer from bytes as they arrive. The first byte picks the size of the
// pieces the rest comes in; however it is cut, the answer must be read the same as in one piece,
// and a complete answer's body stays within the limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/net/HttpAnswer.h"

namespace {

struct Read {
    bool ok, done, headDone;
    int status;
    std::string failure, body;
    bool operator==(const Read&) const = default;
};

Read FeedAll(std::string_view bytes, std::size_t piece) {
    kg::HttpAnswer answer;
    kg::Status fed;
    for (std::size_t at = 0; fed.ok() && at < bytes.size(); at += piece) fed = answer.Feed(bytes.substr(at, piece), false);
    if (fed.ok()) fed = answer.Feed({}, true);
    return {fed.ok(), answer.Done(), answer.HeadDone(), answer.HeadDone() ? answer.StatusCode() : 0, fed.error(),
            answer.Body()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const Read whole = FeedAll(bytes, bytes.size() + 1);
    if (whole.body.size() > kg::HttpAnswer::kMaxBodyBytes) std::abort();
    if (whole.ok && !whole.done) std::abort();  // the end of the stream settles every answer
    if (FeedAll(bytes, piece) != whole) std::abort();
    return 0;
}
