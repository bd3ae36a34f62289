#pragma once
// Handles: references that read as empty the moment their target is destroyed.
// Every object and component owns a Life token; destroying the target clears
// `alive` at once, and freeing its memory expires the token.
#include <memory>

namespace qv {

struct Life {
    bool alive = true;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Takes a handle to anything that exposes `life()` (objects and components).
    Handle(T* target) {
        if (target) { ptr_ = target; life_ = target->life(); }
    }
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    /// The target, or nullptr once it has been destroyed (or was never set).
    T* get() const {
        auto l = life_.lock();
        return (l && l->alive) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; life_.reset(); }

private:
    template <class U> friend class Handle;
    T* ptr_ = nullptr;
    std::weak_ptr<Life> life_;
};

} // namespace qv
