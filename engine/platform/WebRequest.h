#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

typedef void CURL;
struct curl_slist;

namespace eng {

// Headers in the order they go on the wire.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
// Form fields in the order they go into the body.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// One web request made by the Http service. It advances once a frame and
// completes on the main thread, so a routine can wait for it:
//     co_await UntilDone(r);
class WebRequest {
public:
    WebRequest() = default;
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool isDone() const { return done_; }
    // The response code, 0 when no response arrived.
    long status() const { return status_; }
    // The response body as received.
    const std::string& text() const { return text_; }
    // "" when a whole response with the code 200 arrived; otherwise why not
    // ("HTTP 302" for any other code).
    const std::string& error() const { return error_; }
    // A reply its caller can use: complete, with the code 200. Every caller asks this.
    bool succeeded() const { return done_ && error_.empty() && status_ == 200; }
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // Stops the request now; it completes with the error "cancelled".
    void Abort();

private:
    friend class Http;
    void Finish(std::string error);

    std::string url_;
    std::string method_;
    std::string body_;  // curl reads it in place until the request ends
    std::string text_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;
    size_t maxBytes_ = 0;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    Ref<Object> owner_;
    bool hasOwner_ = false;
    char curlError_[256] = {};
};

// A wait that ends when the request is done: co_await UntilDone(request);
// Prefer it to writing the lambda inside the co_await: g++ 12 destroys a
// capturing lambda temporary of a co_await expression twice.
Wait UntilDone(std::shared_ptr<WebRequest> request);

}  // namespace eng
