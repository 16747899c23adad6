/*
 * Looks up one named member of a JSON reply and returns it only when its type matches. Both
 * functions need `reply` to be a JSON object, as rapidjson's HasMember does.
 */
#include "net/ReplyMembers.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"

namespace reply_member {

std::optional<int> integer(const rapidjson::Document& reply, const char* request, const char* name) {
    if (!reply.HasMember(name)) {
        return std::nullopt;
    }
    // Indexing comes after the HasMember test because rapidjson's operator[] requires the member
    // to exist.
    const rapidjson::Value& v = reply[name];
    // A number outside the int range, such as 3000000000, or one written as 3.0 fails this test
    // too.
    if (!v.IsInt()) {
        engine::logWarning("server reply to %s: \"%s\" is not an integer, ignored", request, name);
        return std::nullopt;
    }
    return v.GetInt();
}

std::optional<std::string> text(const rapidjson::Document& reply, const char* request, const char* name) {
    if (!reply.HasMember(name)) {
        return std::nullopt;
    }
    const rapidjson::Value& v = reply[name];
    if (!v.IsString()) {
        engine::logWarning("server reply to %s: \"%s\" is not a text, ignored", request, name);
        return std::nullopt;
    }
    // Passing the length keeps text that contains a zero character whole.
    return std::string(v.GetString(), v.GetStringLength());
}

}  // namespace reply_member
