#include "engine/net/HttpClient.h"

#include <atomic>
#include <cstdlib>

#include "engine/base/Ref.h"
#include "engine/net/CurlWorker.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

// What posted completions need; they hold it weakly so a destroyed client drops them.
struct HttpClient::Deliveries {
    struct Waiting {
        Completion completion;
        Ref* target;
    };

    explicit Deliveries(HttpClient& owner) : client(owner) {}

    // Balances the retain in send() for requests that were never delivered; their completions are
    // destroyed uncalled.
    ~Deliveries() {
        for (auto& [id, waiting] : waiting) {
            if (waiting.target != nullptr) {
                waiting.target->release();
            }
        }
    }

    // Main thread.
    void deliver(uint64_t id, const HttpResponse& response) {
        // The entry leaves the map before its completion runs, so the completion can send another
        // request and pending() no longer counts this one. The target is released only after the
        // call, which keeps it alive throughout.
        auto node = waiting.extract(id);
        if (node.empty()) {
            return;
        }
        Waiting& w = node.mapped();
        if (w.completion) {
            w.completion(client, response);
        }
        if (w.target != nullptr) {
            w.target->release();
        }
    }

    HttpClient& client;
    std::map<uint64_t, Waiting> waiting;  // main thread only
    uint64_t nextId = 1;

    std::mutex mutex;
    std::condition_variable finished;
    // Changed under mutex; read without it by the per-frame check of waitForInFlight.
    std::atomic<size_t> running{0};
};

HttpClient& HttpClient::instance() {
    static HttpClient* client = [] {
        // The worker posts into the main-thread queue, so the queue is made first and the worker
        // stopped at exit before the queue goes away.
        MainThreadQueue::size();
        auto* made = new HttpClient();
        std::atexit([] { instance().worker_.reset(); });
        return made;
    }();
    return *client;
}

HttpClient::HttpClient() : deliveries_(std::make_shared<Deliveries>(*this)) {
    // Both callbacks point into this client, so the destructor has to take them out of the
    // registry.
    pendingWorkHandle_ = PendingWork::add([this] { waitForInFlight(); },
                                          [d = deliveries_.get()] {
                                              std::lock_guard<std::mutex> lock(d->mutex);
                                              return d->running > 0;
                                          });
}

HttpClient::~HttpClient() {
    PendingWork::remove(pendingWorkHandle_);
    // Joins the worker thread while Deliveries still exists, since the worker's callback uses a
    // raw pointer to it.
    worker_.reset();
}

void HttpClient::send(HttpRequest request, Completion completion, Ref* target) {
    if (target != nullptr) {
        target->retain();
    }
    Deliveries& d = *deliveries_;
    const uint64_t id = d.nextId++;
    d.waiting.emplace(id, Deliveries::Waiting{std::move(completion), target});
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        ++d.running;
    }
    if (!worker_) {
        worker_ = std::make_unique<CurlWorker>([weak = std::weak_ptr<Deliveries>(deliveries_), raw = deliveries_.get()](
                                                   uint64_t finishedId, HttpResponse response) {
            // Post first: once `running` drops, waitForInFlight() callers expect it queued.
            MainThreadQueue::post([weak, finishedId, response = std::move(response)] {
                if (auto deliveries = weak.lock()) {
                    deliveries->deliver(finishedId, response);
                }
            });
            {
                std::lock_guard<std::mutex> lock(raw->mutex);
                --raw->running;
            }
            raw->finished.notify_all();
        });
    }
    worker_->start(id, std::move(request));
}

void HttpClient::waitForInFlight() {
    Deliveries& d = *deliveries_;
    // Raised only on this thread, so nothing can be in flight once it reads 0.
    if (d.running.load() == 0) return;
    std::unique_lock<std::mutex> lock(d.mutex);
    d.finished.wait(lock, [&d] { return d.running == 0; });
}

size_t HttpClient::pending() const {
    return deliveries_->waiting.size();
}

}  // namespace engine
