// Asynchronous HTTP: transfers run on one worker thread (libcurl); each completion is posted to
// the main-thread queue as its transfer finishes, so the director delivers them in the frame, in
// completion order. The client registers itself as pending work: fixed-step runs wait for its
// transfers between frames (each bounded by its timeout); nothing else blocks on the network.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "engine/net/HttpRequest.h"

namespace engine {

class CurlWorker;
class Ref;

class HttpClient {
public:
    using Completion = std::function<void(HttpClient& client, const HttpResponse& response)>;

    // The process-wide client; never destroyed.
    static HttpClient& instance();

    HttpClient();
    // Abandons transfers still running; their completions never run and their targets are released.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the transfer. `completion` runs on the main thread once it has finished; `target`
    // (optional) is retained until then, so the object the completion calls into stays alive.
    void send(HttpRequest request, Completion completion, Ref* target = nullptr);

    // Blocks until every transfer started so far has finished and posted its completion.
    void waitForInFlight();

    // Requests sent whose completion has not run yet.
    size_t pending() const;

private:
    struct Deliveries;

    std::shared_ptr<Deliveries> deliveries_;
    int pendingWorkHandle_ = 0;
    std::unique_ptr<CurlWorker> worker_;
};

}  // namespace engine
