#pragma once
// Base of everything a Ref can point at (nodes and components).
//
// Each live object owns a slot in a global table; the slot's generation changes when the object dies, so a
// Ref taken earlier reads as empty instead of dangling. Main thread only.
#include <cstddef>
#include <cstdint>

namespace tl {

struct ObjectHandle {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // Looks a handle up; nullptr once the object is gone.
    static Object* Resolve(ObjectHandle h);
    static size_t LiveCount();

private:
    ObjectHandle handle_;
};

}  // namespace tl
