// Intrusive reference counting and the per-frame autorelease pool.
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Base of every engine object that is shared through pointers. A new object has a count of 1;
// `autorelease()` hands that reference to the pool, which releases it when the frame ends.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

private:
    unsigned referenceCount_ = 1;
};

// Objects handed over by `autorelease()`; `clear()` releases each of them once.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A new, autoreleased T: the shape every engine and game object's create() takes.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T(static_cast<Args&&>(args)...);
    object->autorelease();
    return object;
}

}  // namespace engine
