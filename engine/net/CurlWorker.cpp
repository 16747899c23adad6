/*
 * Runs HTTP transfers on a private thread with one curl multi handle. start() puts a request into
 * a mutex-guarded queue and wakes the thread; run() takes over the queued requests, turns each
 * into a configured easy handle, drives them together and passes each outcome to the finished
 * handler. The map of active transfers is local to run(), so it needs no lock. The multi handle
 * must exist before the thread starts and may be cleaned up only after the thread has been joined.
 */
#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
namespace {

constexpr double kDefaultTimeoutSeconds = 10;
constexpr int kIdlePollMilliseconds = 1000;

// Must keep a fixed address while its transfer runs, because curl holds raw pointers to it, to its
// error buffer and to the request body; run() therefore owns it through a unique_ptr. The easy
// handle has to leave the multi handle before this is destroyed.
struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(headers);
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

// May run many times per transfer, each call adding one piece of the body. Returning a count other
// than the one received would make curl abort the transfer with a write error.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->response.body.append(data, size * count);
    return size * count;
}

// curl's global set-up must come before other curl use; the once flag lets any number of workers
// be constructed while it runs a single time.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Prepares the easy handle; false (with the reason in the response) when curl refuses an option.
bool configure(Transfer& t) {
    t.easy = curl_easy_init();
    if (t.easy == nullptr) {
        t.response.error = "cannot create a transfer";
        return false;
    }
    // Zero or a negative value selects the default of 10 s; 2.5 is passed on as 2500 ms.
    const double timeout = t.request.timeoutSeconds > 0 ? t.request.timeoutSeconds : kDefaultTimeoutSeconds;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    // Keeps curl from using signals for timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    // URLs may come from server replies: only ever speak HTTP, never file:// or other schemes.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str()) != CURLE_OK) {
        t.response.error = "invalid URL: " + t.request.url;
        return false;
    }
    if (t.request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. curl does not copy CURLOPT_POSTFIELDS
        // data, so request.body must stay unchanged until the transfer ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        // Large bodies are sent at once rather than after a round trip for "100 Continue".
        t.headers = curl_slist_append(t.headers, "Expect:");
    }
    for (const std::string& header : t.request.headers) {
        t.headers = curl_slist_append(t.headers, header.c_str());
    }
    if (t.headers != nullptr) {
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    }
    return true;
}

// Turns curl's result into the response fields, preferring the detailed text in the error buffer
// to the generic one. A 204 succeeds and a 404 becomes "HTTP 404". Redirects are not followed, as
// configure() leaves that curl option off, so a 302 is reported as "HTTP 302".
void complete(Transfer& t, CURLcode result) {
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    t.response.code = code;
    if (result != CURLE_OK) {
        t.response.error = t.error[0] != '\0' ? t.error : curl_easy_strerror(result);
    } else if (code < 200 || code > 299) {
        t.response.error = "HTTP " + std::to_string(code);
    } else {
        t.response.succeeded = true;
    }
}

}  // namespace

CurlWorker::CurlWorker(FinishedHandler onFinished) : onFinished_(std::move(onFinished)) {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
    // Set before the wake-up, so the thread sees the flag as soon as its poll returns and the join
    // need not sit out the idle timeout.
    stopping_ = true;
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWorker::start(uint64_t id, HttpRequest request) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        incoming_.push_back({id, std::move(request)});
    }
    // A wake-up sent while the thread is not polling makes its next poll return at once, so a
    // request queued at any point in the loop is picked up promptly.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWorker::run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::map<CURL*, std::unique_ptr<Transfer>> active;

    // Runs with mutex_ released, so the handler may itself call start().
    auto finish = [&](std::unique_ptr<Transfer> t) {
        t->response.tag = t->request.tag;
        onFinished_(t->id, std::move(t->response));
    };

    while (!stopping_) {
        std::deque<Incoming> arrived;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            arrived.swap(incoming_);
        }
        for (Incoming& in : arrived) {
            auto t = std::make_unique<Transfer>();
            t->id = in.id;
            t->request = std::move(in.request);
            // A request that cannot start still reaches the handler, with an error, so each
            // request taken from the queue here gets an outcome unless the worker stops first.
            if (!configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
                if (t->response.error.empty()) {
                    t->response.error = "cannot start the transfer";
                }
                finish(std::move(t));
                continue;
            }
            CURL* easy = t->easy;
            active.emplace(easy, std::move(t));
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            // Both values are copied out first because removing the handle invalidates the
            // message.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, easy);
            auto node = active.extract(easy);
            if (node.empty()) {
                continue;
            }
            complete(*node.mapped(), result);
            finish(std::move(node.mapped()));
        }
        // Returns early on socket activity, a curl timer or a wake-up; the 1000 ms is only the
        // upper limit on an idle wait.
        curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }

    // Handles are detached before the map's destructor cleans them up. Neither these transfers nor
    // requests still queued in incoming_ reach the handler.
    for (auto& [easy, t] : active) {
        curl_multi_remove_handle(multi, easy);
    }
}

}  // namespace engine
