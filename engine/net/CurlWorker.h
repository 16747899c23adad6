// The thread that runs HTTP transfers with libcurl's multi interface, several at a time.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/net/HttpRequest.h"

namespace engine {

class CurlWorker {
public:
    // Called on the worker thread once per started request, in the order transfers finish.
    using FinishedHandler = std::function<void(uint64_t id, HttpResponse response)>;

    explicit CurlWorker(FinishedHandler onFinished);
    // Stops the thread; transfers still running are abandoned without a call to the handler.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void start(uint64_t id, HttpRequest request);

private:
    struct Incoming {
        uint64_t id;
        HttpRequest request;
    };

    void run();

    FinishedHandler onFinished_;
    std::mutex mutex_;
    std::deque<Incoming> incoming_;
    std::atomic<bool> stopping_{false};
    void* multi_ = nullptr;  // CURLM*
    std::thread thread_;
};

}  // namespace engine
