// The answer parser on its own: whatever pieces the bytes come in, the same answer or refusal.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/HttpAnswer.h"

namespace kg {
namespace {

// One byte stream and the result it must give. The name also becomes part of the gtest name, so it
// must be unique and hold nothing but letters and digits.
struct AnswerCase {
    const char* name;
    std::string bytes;  // the whole stream, closed after it
    std::string failure;  // empty: complete
    std::string body;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// What the parser ended with. An empty failure means a complete answer.
struct Outcome {
    std::string failure, body;
    int status = 0;
};

// Feeds the stream in pieces of `piece` bytes (0: all at once), then the end.
Outcome FeedInPieces(const std::string& bytes, std::size_t piece) {
    HttpAnswer answer;
    Status fed;
    // The last piece may be shorter: 7 bytes in pieces of 3 go in as 3, 3 and 1. With 0 the step
    // is the whole size, so there is one pass. Feeding stops at the first refusal, which keeps its
    // message as the result.
    for (std::size_t at = 0; fed.ok() && at < bytes.size(); at += piece ? piece : bytes.size())
        fed = answer.Feed(std::string_view(bytes).substr(at, piece ? piece : bytes.size()), false);
    // The end is told apart from the last bytes. It completes a body that has no length and turns
    // one that is shorter than announced into a failure.
    if (fed.ok()) fed = answer.Feed({}, true);
    // A parser that takes the end without an error and still is not done gets a text that no row
    // expects, so the case fails.
    if (fed.ok() && !answer.Done()) return {"not done", "", answer.StatusCode()};
    return {fed.ok() ? "" : fed.error(), answer.Body(), answer.StatusCode()};
}

class HttpAnswerCases : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(HttpAnswerCases, GiveTheSameResultWholeOrByteByByte) {
    // Single bytes split each line end between its two characters, and pieces of 3 make some
    // pieces straddle a line end or the start of the body.
    for (std::size_t piece : {0, 1, 3}) {
        SCOPED_TRACE(piece);
        const Outcome got = FeedInPieces(GetParam().bytes, piece);
        EXPECT_EQ(got.failure, GetParam().failure);
        EXPECT_EQ(got.body, GetParam().body);
    }
}

const std::string kOk = "HTTP/1.1 200 OK\r\n";

// In HeaderBytesAtTheCap the status line, the 3 bytes of "X: " and the filler add up to exactly
// kMaxHeaderBytes; the line end and the blank line after them come on top. ChunkedWinsOverALength
// announces 1 byte but gets both bytes of its chunk.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpAnswerCases,
    ::testing::Values(
        AnswerCase{"ByLength", kOk + "Content-Length: 2\r\n\r\n{}junk", "", "{}"},
        AnswerCase{"TheSameLengthTwice", kOk + "Content-Length: 2\r\ncontent-length:  2\r\n\r\n{}", "", "{}"},
        // Last one wins would read 20 bytes, first one wins 2: neither is safe.
        AnswerCase{"TwoDifferentLengths", kOk + "Content-Length: 2\r\nContent-Length: 20\r\n\r\n{\"Ads_Enable\": true}",
                   "network error: conflicting content lengths", ""},
        AnswerCase{"ALengthList", kOk + "Content-Length: 2, 20\r\n\r\n{}", "network error: bad content length", ""},
        AnswerCase{"ASignedLength", kOk + "Content-Length: +2\r\n\r\n{}", "network error: bad content length", ""},
        AnswerCase{"ToTheEnd", "HTTP/1.0 200 OK\r\n\r\n{\"B\": 1}", "", "{\"B\": 1}"},
        AnswerCase{"Chunked", kOk + "Transfer-Encoding: chunked\r\n\r\n2\r\n{\"\r\n9;ext\r\nA\": true}\r\n0\r\n\r\n", "",
                   "{\"A\": true}"},
        AnswerCase{"ChunkedWinsOverALength", kOk + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
                   "", "{}"},
        AnswerCase{"AChunkWithoutItsLineEnd", kOk + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}XX0\r\n\r\n",
                   "network error: bad chunk", ""},
        AnswerCase{"AChunkSizeTooLong", kOk + "Transfer-Encoding: chunked\r\n\r\n123456789\r\n", "network error: bad chunk", ""},
        AnswerCase{"AChunkCutShort", kOk + "Transfer-Encoding: chunked\r\n\r\n5\r\n{}", "network error: body cut short", ""},
        AnswerCase{"ALengthCutShort", kOk + "Content-Length: 10\r\n\r\n{}", "network error: body cut short", ""},
        AnswerCase{"AnnouncedTooLarge", kOk + "Content-Length: 1048577\r\n\r\n", "body too large", ""},
        // The caps hold whatever the pieces: 100 header lines pass, 101 do not; a head ending
        // right at the byte cap passes.
        AnswerCase{"HeaderLinesAtTheCap", [] {
                       std::string head = kOk;
                       // One short of the cap, because the Content-Length line added below counts
                       // too: 99 + 1 = 100.
                       for (int i = 0; i < HttpAnswer::kMaxHeaderLines - 1; ++i) head += "X: 1\r\n";
                       return head + "Content-Length: 2\r\n\r\n{}";
                   }(),
                   "", "{}"},
        AnswerCase{"HeaderLinesOverTheCap", [] {
                       std::string head = kOk;
                       // Here the Content-Length line is the one too many: 100 + 1 = 101.
                       for (int i = 0; i < HttpAnswer::kMaxHeaderLines; ++i) head += "X: 1\r\n";
                       return head + "Content-Length: 2\r\n\r\n{}";
                   }(),
                   "too many headers", ""},
        AnswerCase{"HeaderBytesAtTheCap", kOk + "X: " + std::string(HttpAnswer::kMaxHeaderBytes - kOk.size() - 3, 'a') +
                                              "\r\n\r\n{}",
                   "", "{}"},
        AnswerCase{"HeadersCutShort", kOk + "X: 1\r\n", "network error: connection closed before the headers ended", ""},
        AnswerCase{"NotHttp", "SSH-2.0-OpenSSH\r\n\r\n", "network error: not an http answer", ""},
        AnswerCase{"AShortStatusLine", "HTTP/1.1 20\r\n\r\n", "network error: not an http answer", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpAnswer, TheStatusIsKnownOnceTheHeadEndsAndARefusalIsFinal) {
    HttpAnswer answer;
    // Ends after a header line but before the blank line, so the head is still open.
    EXPECT_TRUE(answer.Feed("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n", false).ok());
    EXPECT_FALSE(answer.HeadDone());
    // The line end completes the blank line and closes the head; the two letters after it are 2 of
    // the 3 body bytes announced.
    EXPECT_TRUE(answer.Feed("\r\nno", false).ok());
    EXPECT_TRUE(answer.HeadDone());
    // An error status is no refusal for the parser: Feed stays ok, and judging the status is left
    // to the caller.
    EXPECT_EQ(answer.StatusCode(), 404);
    EXPECT_FALSE(answer.Done());
    EXPECT_EQ(answer.Feed({}, true).error(), "network error: body cut short");
    // This byte would have completed the 3, but after the end was refused the first error is given
    // again.
    EXPECT_EQ(answer.Feed("!", false).error(), "network error: body cut short");
}

}  // namespace
}  // namespace kg
