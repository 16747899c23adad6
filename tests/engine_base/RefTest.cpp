/*
 * Checks reference counting and the autorelease pool with small objects that make their own
 * destruction visible. A new object starts with a count of one, and autorelease hands that
 * reference to the shared pool, which gives it up in clear. Both pool tests leave the pool empty
 * for whatever runs next.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

struct Tracked : engine::Ref {
    explicit Tracked(int* destroyed) : destroyed(destroyed) {}
    ~Tracked() override { ++*destroyed; }
    int* destroyed;
};

// Releasing it autoreleases another object, as a node freeing its children may.
struct Chained : engine::Ref {
    explicit Chained(engine::Ref* next) : next(next) {}
    ~Chained() override { next->autorelease(); }
    engine::Ref* next;
};

TEST(Ref, CountsAndDestroysAtZero) {
    int destroyed = 0;
    auto* object = new Tracked(&destroyed);
    EXPECT_EQ(object->getReferenceCount(), 1u);
    object->retain();
    object->release();
    EXPECT_EQ(destroyed, 0);
    object->release();
    EXPECT_EQ(destroyed, 1);
}

TEST(AutoreleasePool, ClearReleasesOnceAndKeepsRetainedObjects) {
    int destroyed = 0;
    auto* kept = new Tracked(&destroyed);
    auto* dropped = new Tracked(&destroyed);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(kept));
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(destroyed, 1);
    // retain raised the count from 1 to 2 and the pool took one back, while the unretained object
    // fell to 0.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(engine::AutoreleasePool::instance().size(), 0u);
    kept->release();
    EXPECT_EQ(destroyed, 2);
}

TEST(AutoreleasePool, ObjectsAutoreleasedDuringClearAreReleasedToo) {
    int destroyed = 0;
    // The pool first receives this object while clear is destroying the Chained one, so a single
    // clear must also handle late additions.
    auto* last = new Tracked(&destroyed);
    (new Chained(last))->autorelease();
    engine::AutoreleasePool::instance().clear();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(engine::AutoreleasePool::instance().size(), 0u);
}

}  // namespace
