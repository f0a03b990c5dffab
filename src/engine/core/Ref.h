#pragma once
// Ref<T>: the only way to hold a node or component you do not own. It reads as empty once the target is
// destroyed, so routines, tweens and static Instance members never dangle.
#include <type_traits>

#include "engine/core/Object.h"

namespace tl {

class RefBase {
public:
    ObjectHandle handle;
    Object* object() const { return Object::Resolve(handle); }
    void SetObject(const Object* o) { handle = o ? o->handle() : ObjectHandle{}; }
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { SetObject(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        handle = other.handle;
    }

    // Static cast is safe: a handle only ever names an object of the type it was made from, and a
    // recycled slot has a new generation.
    T* get() const { return static_cast<T*>(object()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    Ref& operator=(T* target) {
        SetObject(target);
        return *this;
    }
    void Reset() { handle = {}; }
};

}  // namespace tl
