// A generator failure: where (a plan line, a map, a file) and why.
#pragma once

#include <string>

namespace mapgen {

struct MapgenError {
    std::string where;
    std::string why;
};

[[noreturn]] inline void fail(const std::string& where, const std::string& why) {
    throw MapgenError{where, why};
}

}  // namespace mapgen
