// The floor of a launch as a whole process: `save_floor DIR` opens the save of DIR, keys it and
// reads one row, with nothing but SQLCipher linked; exits 0 when the row was read.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "SaveFloor.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_floor DIR\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/" + DBUtil::kFileName;
    const char* fromEnvironment = std::getenv(DBUtil::kKeyEnvironment);
    const std::string key =
        fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : build_settings::kDbKeyDefault;
    if (save_floor::readLaunchCount(path, key) < 1) {
        std::fprintf(stderr, "save_floor: %s cannot be read with its key\n", path.c_str());
        return 1;
    }
    return 0;
}
