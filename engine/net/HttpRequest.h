// One HTTP exchange: what is sent and what came back.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::string body;                  // sent with POST
    std::string tag;                   // handed back unchanged in the response
    double timeoutSeconds = 10;        // whole transfer, connection included
    std::vector<std::string> headers;  // "Name: value"; POST defaults to a form content type
};

struct HttpResponse {
    // The transfer completed and the server answered with a 2xx status.
    bool succeeded = false;
    // HTTP status, 0 when no answer arrived.
    long code = 0;
    std::string body;
    std::string tag;
    // Why the request failed ("" on success): a transfer error or "HTTP <code>".
    std::string error;
};

}  // namespace engine
