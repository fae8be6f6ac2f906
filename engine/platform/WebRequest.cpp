#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

namespace eng {

WebRequest::~WebRequest() {
    // The service detaches handles before it lets go of a request; this only
    // covers a request that never reached the multi handle.
    if (easy_) curl_easy_cleanup(easy_);
    if (headers_) curl_slist_free_all(headers_);
}

void WebRequest::Abort() {
    if (!done_) Finish("cancelled");
}

void WebRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
}

Wait UntilDone(std::shared_ptr<WebRequest> request) {
    return Wait::UntilFn([r = std::move(request)] { return !r || r->isDone(); });
}

}  // namespace eng
