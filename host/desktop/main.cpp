// brenmarch: the desktop host of the game.
#include <cstdio>

#include "Options.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = parseHostOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "brenmarch: %s\n%s", error.c_str(), hostUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    return 0;
}
