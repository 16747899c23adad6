// The asset roots battlesim and its harnesses search: the built game's Resources, then the source
// tree's.
#pragma once

inline const char* builtResources() {
    return BRENMARCH_BUILD_RESOURCES "/";
}

inline const char* sourceResources() {
    return BRENMARCH_SOURCE_RESOURCES "/";
}
