#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/WebRequest.h"

typedef void CURLM;

namespace eng {

// Web requests over libcurl's multi interface, advanced once a frame from
// EarlyUpdate, so every completion happens on the main thread between frames.
// Requests carry exactly the headers given: libcurl's own Accept, Expect and
// default Content-Type are removed; only Host and Content-Length, which HTTP
// itself needs, are added. Only http and https addresses are fetched.
//
// A request given an owner is cancelled when the owner is destroyed. Without
// an owner it runs to its end even if nobody keeps the handle (telemetry).
class Http : public Service {
public:
    Http();
    ~Http() override;

    std::shared_ptr<WebRequest> Get(const std::string& url, const HttpHeaders& headers = {},
                                    Ref<Object> owner = {});
    // Sends body as it is with the method string as written ("POST", "Post", "PUT").
    std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& method, std::string body,
                                     const HttpHeaders& headers = {}, Ref<Object> owner = {});
    // An application/x-www-form-urlencoded POST of the fields in order.
    std::shared_ptr<WebRequest> PostForm(const std::string& url, const FormFields& fields,
                                         Ref<Object> owner = {});

    // The setting "reachable". While it is false requests fail at once.
    static bool IsReachable();

    // Whole-request limit in real seconds for requests made from now on.
    void SetTimeoutSeconds(double s) { timeoutSeconds_ = s; }
    double timeoutSeconds() const { return timeoutSeconds_; }
    // Bodies longer than this fail instead of filling memory.
    void SetMaxResponseBytes(size_t n) { maxResponseBytes_ = n; }
    int pendingCount() const { return static_cast<int>(active_.size()); }

    void EarlyUpdate() override;

private:
    std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> r, const HttpHeaders& headers,
                                      bool hasBody);
    void Complete(WebRequest& r, std::string error);
    static size_t OnBody(char* data, size_t size, size_t n, void* user);

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;
    double timeoutSeconds_ = 20;
    size_t maxResponseBytes_ = 16u * 1024 * 1024;
};

}  // namespace eng
