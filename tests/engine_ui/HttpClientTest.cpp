/*
 * Runs HttpClient against an HTTP server inside the test process and checks results, delivery and
 * lifetimes. A request passes through two stages: waitForInFlight() or PendingWork::waitAll() lets
 * the transfer finish, and MainThreadQueue::drain() then runs its completion on the test's thread.
 * Most tests hide both stages behind exchange(); the later ones take them apart to check pending
 * counts, target references and the frame of delivery. The server is declared before the client,
 * so it is still there when the client is destroyed.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// An HTTP server on a loopback port for the length of one test.
class LoopbackServer {
public:
    LoopbackServer() {
        server_.Get("/hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
        });
        server_.Post("/contenttype", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type"), "text/plain");
        });
        server_.Get("/large", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(largeBody(), "application/octet-stream");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(stallMutex_);
            // Keeps the request open until the server is destroyed. The predicate covers spurious
            // wake-ups and a release that happens before the wait begins.
            stallReleased_.wait(lock, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Binding comes first so that the port is known before the thread starts listening.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Without this wait a test could send before the server accepts, or stop it before it
        // runs, when httplib's stop() has no effect.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    // Stalled handlers have to be let go first: the listening thread finishes only when its
    // handlers have returned, so otherwise join() would hang.
    ~LoopbackServer() {
        {
            // Set under the mutex so that a handler between its check and its wait cannot miss the
            // change. The block ends before the notify, so a woken handler finds the mutex free.
            std::lock_guard<std::mutex> lock(stallMutex_);
            released_ = true;
        }
        stallReleased_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    static const std::string& largeBody() {
        // Built once on first use, with the thread-safe initialisation of a local static, as
        // server threads and the test both read it.
        static const std::string body = [] {
            std::string b(8 * 1024 * 1024, '\0');
            for (size_t i = 0; i < b.size(); ++i) {
                // 7919 leaves 15 when divided by 26, so the text runs a, p, e, t and so on and
                // repeats after 26 bytes. Lost or shifted data then changes the content, not just
                // the length.
                b[i] = static_cast<char>('a' + (i * 7919) % 26);
            }
            return b;
        }();
        return body;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex stallMutex_;
    std::condition_variable stallReleased_;
    // Guarded by stallMutex_ and never reset, so a request that arrives late does not stall.
    bool released_ = false;
};

HttpRequest get(const std::string& url, const std::string& tag = "") {
    // The method stays at its default, which get() relies on being GET; post() builds on this and
    // changes it.
    HttpRequest r;
    r.url = url;
    r.tag = tag;
    return r;
}

HttpRequest post(const std::string& url, const std::string& body, const std::string& tag = "") {
    HttpRequest r = get(url, tag);
    r.method = HttpRequest::Method::Post;
    r.body = body;
    return r;
}

// Sends one request and returns its response as the frame loop would see it.
HttpResponse exchange(HttpClient& client, HttpRequest request) {
    HttpResponse out;
    bool delivered = false;
    // The lambda refers to locals of this function, so its completion has to run before the
    // return; the drain below sees to that.
    client.send(std::move(request), [&](HttpClient&, const HttpResponse& r) {
        out = r;
        delivered = true;
    });
    // Finishes the transfer without running the callback, which is what the next check confirms.
    client.waitForInFlight();
    EXPECT_FALSE(delivered) << "completions wait for the main thread";
    engine::MainThreadQueue::drain();
    EXPECT_TRUE(delivered);
    return out;
}

// A loopback port nothing listens on: bound, read back and closed again.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, which asks the system for any free one; getsockname then reads back
    // which it chose. Nothing reserves it after the close, so it is meant for immediate use.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Adds nothing to Ref; it is there to have its references counted.
class Target : public engine::Ref {};

TEST(HttpClient, GetAndPostCarryBodyCodeAndTag) {
    LoopbackServer server;
    HttpClient client;

    HttpResponse r = exchange(client, get(server.url("/hello"), "7"));
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.code, 200);
    EXPECT_EQ(r.body, "hello");
    EXPECT_EQ(r.tag, "7");
    EXPECT_EQ(r.error, "");

    r = exchange(client, post(server.url("/echo"), "id=3&deviceid=abc", "12"));
    EXPECT_TRUE(r.succeeded);
    EXPECT_EQ(r.body, "id=3&deviceid=abc");
    EXPECT_EQ(r.tag, "12");
}

TEST(HttpClient, PostSendsAFormContentTypeUnlessTold) {
    LoopbackServer server;
    HttpClient client;
    EXPECT_EQ(exchange(client, post(server.url("/contenttype"), "a=1")).body, "application/x-www-form-urlencoded");

    HttpRequest json = post(server.url("/contenttype"), "{}");
    // A content type given by the caller replaces the default rather than being sent beside it:
    // the server sees just this value.
    json.headers.push_back("Content-Type: application/json");
    EXPECT_EQ(exchange(client, json).body, "application/json");
}

TEST(HttpClient, FailuresAreReportedNeverAsSuccess) {
    LoopbackServer server;
    HttpClient client;

    // An error status still carries its code and tag. A connection that never opened, as below,
    // has code 0 and a non-empty error, so the two kinds of failure can be told apart.
    HttpResponse notFound = exchange(client, get(server.url("/missing"), "404"));
    EXPECT_FALSE(notFound.succeeded);
    EXPECT_EQ(notFound.code, 404);
    EXPECT_EQ(notFound.error, "HTTP 404");
    EXPECT_EQ(notFound.tag, "404");

    HttpResponse refused = exchange(client, get("http://127.0.0.1:" + std::to_string(closedPort()) + "/x", "r"));
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.code, 0);
    EXPECT_FALSE(refused.error.empty());
    EXPECT_EQ(refused.tag, "r");

    HttpRequest slow = get(server.url("/stall"), "t");
    // The handler answers only when the server is destroyed, so the client's own limit of 0.2 s
    // must end the request.
    slow.timeoutSeconds = 0.2;
    HttpResponse timedOut = exchange(client, slow);
    EXPECT_FALSE(timedOut.succeeded);
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(timedOut.error.find("imed out"), std::string::npos) << timedOut.error;

    // URLs can come from server replies; anything but HTTP is refused.
    HttpResponse file = exchange(client, get("file:///etc/hostname", "f"));
    EXPECT_FALSE(file.succeeded);
    EXPECT_TRUE(file.body.empty());
}

TEST(HttpClient, LargeBodiesTravelWholeBothWays) {
    LoopbackServer server;
    HttpClient client;
    const std::string& large = LoopbackServer::largeBody();

    HttpResponse down = exchange(client, get(server.url("/large")));
    EXPECT_TRUE(down.succeeded);
    // Compared with == inside EXPECT_TRUE, since EXPECT_EQ would print both 8 MiB strings on
    // failure.
    EXPECT_TRUE(down.body == large) << "received " << down.body.size() << " bytes";

    // The test server caps form bodies at 8 KiB, so the large upload is sent as plain bytes.
    HttpRequest upload = post(server.url("/echo"), large);
    upload.headers.push_back("Content-Type: application/octet-stream");
    HttpResponse up = exchange(client, upload);
    EXPECT_TRUE(up.succeeded) << up.code << " " << up.error;
    EXPECT_TRUE(up.body == large) << "echoed " << up.body.size() << " bytes";
}

TEST(HttpClient, TargetsLiveUntilTheirCompletionRuns) {
    LoopbackServer server;
    HttpClient client;
    auto* target = new Target();

    std::vector<std::string> tags;
    for (int i = 0; i < 5; ++i) {
        client.send(
            get(server.url("/hello"), std::to_string(i)),
            [&](HttpClient&, const HttpResponse& r) { tags.push_back(r.tag); }, target);
    }
    // One reference belongs to the test and five to the requests. The count holds even if some
    // transfers are already done, because a request gives up its reference only when its
    // completion runs in drain().
    EXPECT_EQ(target->getReferenceCount(), 6u);
    EXPECT_EQ(client.pending(), 5u);

    client.waitForInFlight();
    EXPECT_TRUE(tags.empty()) << "completions wait for the main thread";
    engine::MainThreadQueue::drain();
    EXPECT_EQ(tags.size(), 5u);
    EXPECT_EQ(client.pending(), 0u);
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

// The fixed-step frame loop: wait for pending work, then drain the main-thread queue.
void fixedStepFrame() {
    // Waiting comes first so that the completions of finished requests are in the queue when it is
    // drained in the same frame.
    engine::PendingWork::waitAll();
    engine::MainThreadQueue::drain();
}

TEST(HttpClient, FixedStepFramesDeliverEachRequestInTheFrameAfterItWasSent) {
    LoopbackServer server;
    HttpClient client;
    std::vector<std::string> order;

    client.send(get(server.url("/hello"), "first"), [&](HttpClient& c, const HttpResponse& r) {
        order.push_back(r.tag);
        // Sent from inside the drain, after this frame's wait, so its completion belongs to the
        // next frame. The client comes in as the callback's parameter, and the inner lambda refers
        // to locals of the test, which outlive both frames.
        c.send(get(server.url("/hello"), "second"),
               [&](HttpClient&, const HttpResponse& again) { order.push_back(again.tag); });
    });
    EXPECT_TRUE(engine::PendingWork::busy());
    fixedStepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));

    fixedStepFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(engine::PendingWork::busy());
    EXPECT_EQ(client.pending(), 0u);
}

TEST(HttpClient, DestroyingTheClientReleasesTargetsOfUnfinishedRequests) {
    LoopbackServer server;
    auto* target = new Target();
    bool ran = false;
    {
        // The inner scope destroys the client while /stall still holds the request; the 30 s limit
        // is long enough not to end it first.
        HttpClient client;
        HttpRequest slow = get(server.url("/stall"));
        slow.timeoutSeconds = 30;
        client.send(
            slow, [&](HttpClient&, const HttpResponse&) { ran = true; }, target);
        EXPECT_EQ(target->getReferenceCount(), 2u);
    }
    // Draining after the client is gone shows that no completion was left in the queue. The
    // callback is dropped without running, yet the request's reference to the target is given
    // back.
    engine::MainThreadQueue::drain();
    EXPECT_FALSE(ran);
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
}

}  // namespace
