// Reading members of a server's JSON reply. A member of another type than expected is logged
// and counts as absent, like a missing one.
#pragma once

#include <optional>
#include <string>

#include <rapidjson/fwd.h>

namespace reply_member {

// `request` names the request in the log.
std::optional<int> integer(const rapidjson::Document& reply, const char* request, const char* name);
std::optional<std::string> text(const rapidjson::Document& reply, const char* request, const char* name);

}  // namespace reply_member
