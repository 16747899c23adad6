/*
 * Counts references inside each object and deletes it when the last one is released. The pool
 * takes over a reference without adding one, and gives it up in clear().
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    if (referenceCount_ == 0) {
        std::fprintf(stderr, "engine: release of an object whose count is already 0\n");
        std::abort();
    }
    if (--referenceCount_ == 0) {
        // The object must come from new, and nothing may touch it after this.
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    // Duplicates are kept: an object added twice is released twice.
    objects_.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing may destroy objects whose destructors autorelease others: drain until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Objects added during the releases land in the emptied list, not in the one being
        // iterated.
        batch.swap(objects_);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
