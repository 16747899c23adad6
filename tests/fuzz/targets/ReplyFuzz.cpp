// Game-server and wallet replies: the first byte picks the request, the rest is the body.
#include <string>

#include "FuzzTarget.h"
#include "PrepareGame.h"
#include "net/HttpHandler.h"

FUZZ_TARGET(reply) {
    // The game is prepared before the input is looked at, so even an empty input sets it up.
    fuzz::prepareGame();
    if (size == 0) {
        return 0;
    }
    HttpHandler* handler = HttpHandler::getIns();
    struct Route {
        const char* path;
        void (HttpHandler::*callback)(rapidjson::Document&);
    };
    static const Route routes[] = {
        {"firstLogin", &HttpHandler::loginCallback},
        {"duihuanma", &HttpHandler::useDuihuanmaCallback},
        {"/orderquery", &HttpHandler::queryOrderCallback},
        {"/finishorder", &HttpHandler::finishOrderCallback},
    };
    // The remainder makes each byte value a valid index: with four routes, 6 picks entry 2,
    // "/orderquery".
    const Route& route = routes[data[0] % (sizeof routes / sizeof routes[0])];
    // An input of one byte gives an empty body, which is still handed on.
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    HttpHandler::handleReplyBody(route.path, body, [&](rapidjson::Document& doc) { (handler->*route.callback)(doc); });
    return 0;
}
