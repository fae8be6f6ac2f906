/*
 * Turns Get, Post and PostForm calls into curl easy handles that share one multi handle. Start
 * checks the request and either finishes it at once with an error or configures a handle and puts
 * the request in active_. EarlyUpdate then drives the transfers, turns each curl result into an
 * error text (empty for a 200 reply) and hands it to Complete, which frees the curl resources and
 * finishes the request. Curl keeps raw pointers into the WebRequest, so active_ must hold it for
 * as long as its handle is in the multi handle.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Url.h"

namespace eng {
namespace {

// RFC 9110 token characters: method names and header names.
bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        // The character tests are undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) continue;
        if (std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

// A header value must not smuggle in a line break or a NUL.
bool IsFieldValue(std::string_view s) {
    for (char c : s)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}

// Header names are case-insensitive, so a caller's "content-type" must count as "Content-Type"
// when Start decides which defaults to suppress.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace

Http::Http() {
    // Curl's global setup belongs to the process, not to the object, so a second Http must not
    // repeat it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

Http::~Http() {
    for (auto& r : active_) {
        if (r->easy_) {
            // An easy handle has to leave the multi handle before either is cleaned up. Requests
            // still open are finished with an error, so their holders are not left waiting.
            curl_multi_remove_handle(multi_, r->easy_);
            curl_easy_cleanup(r->easy_);
            r->easy_ = nullptr;
        }
        if (!r->done_) r->Finish("the network service was shut down");
    }
    active_.clear();
    if (multi_) curl_multi_cleanup(multi_);
}

size_t Http::OnBody(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<WebRequest*>(user);
    const size_t bytes = size * n;
    // A body of exactly maxBytes_ is accepted. With a limit of 1000 and 900 bytes stored, a chunk
    // of 100 fits and one of 101 stops the transfer. The flag lets EarlyUpdate report the real
    // cause.
    if (r->text_.size() + bytes > r->maxBytes_) {
        r->tooLarge_ = true;
        return 0;  // makes curl stop with a write error
    }
    r->text_.append(data, bytes);
    return bytes;
}

bool Http::IsReachable() {
    return Settings::GetBool("reachable");
}

std::shared_ptr<WebRequest> Http::Get(const std::string& url, const HttpHeaders& headers, Ref<Object> owner) {
    auto r = std::make_shared<WebRequest>();
    r->url_ = url;
    r->method_ = "GET";
    r->owner_ = owner;
    // Remembered separately because an owner that has died and one never given both leave owner_
    // empty; only the first may cancel the request.
    r->hasOwner_ = owner.get() != nullptr;
    return Start(std::move(r), headers, false);
}

std::shared_ptr<WebRequest> Http::Post(const std::string& url, const std::string& method, std::string body,
                                       const HttpHeaders& headers, Ref<Object> owner) {
    auto r = std::make_shared<WebRequest>();
    r->url_ = url;
    r->method_ = method;
    r->body_ = std::move(body);
    r->owner_ = owner;
    r->hasOwner_ = owner.get() != nullptr;
    return Start(std::move(r), headers, true);
}

std::shared_ptr<WebRequest> Http::PostForm(const std::string& url, const FormFields& fields,
                                           Ref<Object> owner) {
    std::string body;
    for (const auto& [k, v] : fields) {
        // Fields a=1 and b=2 become "a=1&b=2", with no separator before the first.
        if (!body.empty()) body += '&';
        body += FormEncode(k) + "=" + FormEncode(v);
    }
    return Post(url, "POST", std::move(body), {{"Content-Type", "application/x-www-form-urlencoded"}}, owner);
}

// The returned handle is never null: a refused request comes back already finished with the reason
// as its error.
std::shared_ptr<WebRequest> Http::Start(std::shared_ptr<WebRequest> r, const HttpHeaders& headers,
                                        bool hasBody) {
    WebRequest& q = *r;
    auto refuse = [&](const std::string& why) {
        Log::Warning("web request to '" + q.url_ + "' refused: " + why);
        q.Finish(why);
        return r;
    };
    const auto url = ParseHttpUrl(q.url_);
    if (!url) return refuse("only well-formed http and https addresses are fetched");
    if (!IsToken(q.method_)) return refuse("the method is not a valid token");
    for (const auto& [name, value] : headers) {
        if (!IsToken(name) || !IsFieldValue(value)) return refuse("header '" + name + "' is malformed");
    }
    if (!IsReachable()) {
        q.Finish("network unreachable");
        return r;
    }

    CURL* e = curl_easy_init();
    if (!e) return refuse("out of resources");
    q.easy_ = e;
    // Copied here, so changing the limit later leaves running requests alone.
    q.maxBytes_ = maxResponseBytes_;
    curl_easy_setopt(e, CURLOPT_URL, q.url_.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);  // a plain, predictable wire form
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (IsLoopback(url->host)) curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    // The default 20 seconds gives 20000 ms overall and 10000 ms for connecting; a limit of 5
    // seconds gives 5000 ms for both.
    const long timeoutMs = static_cast<long>(timeoutSeconds_ * 1000);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &q);
    // Lets EarlyUpdate get from a finished easy handle back to its request.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &q);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, q.curlError_);

    bool hasAccept = false, hasType = false;
    for (const auto& [name, value] : headers) {
        hasAccept = hasAccept || SameName(name, "Accept");
        hasType = hasType || SameName(name, "Content-Type");
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // Curl copies the string into the list, so the local line may go out of scope.
        q.headers_ = curl_slist_append(q.headers_, line.c_str());
    }
    // Switch off what curl would add by itself.
    if (!hasAccept) q.headers_ = curl_slist_append(q.headers_, "Accept:");
    // A name with a colon and no value tells curl to leave that header out.
    q.headers_ = curl_slist_append(q.headers_, "Expect:");
    if (hasBody && !hasType) q.headers_ = curl_slist_append(q.headers_, "Content-Type:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, q.headers_);

    if (hasBody) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl keeps this pointer without copying, so body_ must stay unchanged until Complete.
        // The explicit size on the next line lets a body contain NUL bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, q.body_.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(q.body_.size()));
        // Replaces only the word in the request line; "Post" is therefore sent as written, while
        // the transfer still behaves as a POST.
        if (q.method_ != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, q.method_.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        if (q.method_ != "GET") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, q.method_.c_str());
    }

    if (curl_multi_add_handle(multi_, e) != CURLM_OK) return refuse("could not be queued");
    active_.push_back(r);
    return r;
}

// The easy handle goes first because it still refers to the header list and the body. Finish comes
// last and is skipped for a request already done, so calling this for one aborted by its holder
// only releases resources.
void Http::Complete(WebRequest& r, std::string error) {
    if (r.easy_) {
        curl_multi_remove_handle(multi_, r.easy_);
        curl_easy_cleanup(r.easy_);
        r.easy_ = nullptr;
    }
    if (r.headers_) {
        curl_slist_free_all(r.headers_);
        r.headers_ = nullptr;
    }
    // Swapping with an empty string gives the memory back, which clear() need not do; the holder
    // may keep the request long after the upload.
    std::string().swap(r.body_);
    if (!r.done_) r.Finish(std::move(error));
}

void Http::EarlyUpdate() {
    if (active_.empty()) return;
    // Owners that died since the last frame take their requests with them.
    for (auto& r : active_) {
        if (!r->done_ && r->hasOwner_ && !r->owner_) Complete(*r, "cancelled");
    }
    int running = 0;
    // Does whatever work is possible now without waiting, so a slow server does not stall the
    // frame.
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&r));
        if (!r || r->done_) continue;
        // Result and status are read before Complete, because removing the easy handle invalidates
        // msg.
        const CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        r->status_ = status;
        std::string error;
        // Tested before the curl code, since the refused chunk also shows up there as a general
        // write error.
        if (r->tooLarge_) {
            error = "the response is too large";
        } else if (code != CURLE_OK) {
            // Curl does not fill the buffer for every failure; the generic text for the code
            // stands in when it is empty.
            error = r->curlError_[0] ? r->curlError_ : curl_easy_strerror(code);
        } else if (status != 200) {
            // Our servers answer 200: a redirect, "created" or "no content" carries nothing to use.
            error = "HTTP " + std::to_string(status);
        }
        Complete(*r, std::move(error));
    }
    // Drop finished ones (also those aborted by their holder).
    for (auto& r : active_)
        if (r->done_ && r->easy_) Complete(*r, "");
    // Dropping the entry releases only this service's reference; a caller holding the handle can
    // still read the result.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [](const auto& r) { return r->done_; }),
                  active_.end());
}

}  // namespace eng
