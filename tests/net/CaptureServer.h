// A loopback HTTP server for one test: records every request as it arrived on the wire and
// answers each path with a canned status and body ("{}" by default).
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

struct CapturedRequest {
    std::string method;
    std::string target;  // path and query exactly as sent
    std::string body;
    std::string contentType;
};

class CaptureServer {
public:
    CaptureServer() {
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back({req.method, req.target, req.body, req.get_header_value("Content-Type")});
            auto answer = answers_.find(req.path);
            const Answer a = answer != answers_.end() ? answer->second : Answer{};
            res.status = a.status;
            res.set_content(a.body, "application/json");
        };
        // One request a connection: stopping never waits for an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        server_.Get(".*", record);
        server_.Post(".*", record);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~CaptureServer() {
        server_.stop();
        thread_.join();
    }

    // Base URL without a trailing slash.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void answer(const std::string& path, const std::string& body, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = {status, body};
    }

    std::vector<CapturedRequest> requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::vector<CapturedRequest> takeRequests() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<CapturedRequest> taken;
        taken.swap(requests_);
        return taken;
    }

private:
    struct Answer {
        int status = 200;
        std::string body = "{}";
    };

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<CapturedRequest> requests_;
    std::map<std::string, Answer> answers_;
};

}  // namespace net_test
