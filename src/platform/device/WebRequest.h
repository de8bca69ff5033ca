#pragma once
#include <string>

namespace kg {

// One web request as the game sees it: it finishes on a later frame (or at once when it
// cannot be sent) and then tells whether it failed. Filled in by WebRequests on the main thread.
class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Why the request failed ("offline", "http 503", "network error: Connection"); empty on success.
    const std::string& error() const { return error_; }
    // The HTTP status of the answer; 0 when none came.
    int responseCode() const { return responseCode_; }

    // Ends the request (main thread only).
    void Finish(std::string error, int responseCode) {
        error_ = std::move(error);
        responseCode_ = responseCode;
        done_ = true;
    }

private:
    std::string url_;
    std::string error_;
    int responseCode_ = 0;
    bool done_ = false;
};

}  // namespace kg
