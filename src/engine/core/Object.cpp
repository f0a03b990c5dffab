/*
 * Gives each object a slot in a reusable table on construction and takes it back on destruction,
 * so a handle of index and generation resolves to the object only while it lives.
 */
#include "engine/core/Object.h"

#include <vector>

namespace tl {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{1};  // slot 0 stays empty
    std::vector<uint32_t> free;
    size_t live = 0;
};

SlotTable& Table() {
    static SlotTable t;
    return t;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    uint32_t i;
    if (!t.free.empty()) {
        i = t.free.back();
        t.free.pop_back();
    } else {
        i = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[i].object = this;
    handle_ = {i, t.slots[i].generation};
    ++t.live;
}

Object::~Object() {
    auto& t = Table();
    Slot& s = t.slots[handle_.index];
    s.object = nullptr;
    // With slot 3 at generation 1, this makes the old handle {3, 1} fail to match, even once a new
    // object lives there as {3, 2}.
    ++s.generation;
    t.free.push_back(handle_.index);
    --t.live;
}

Object* Object::Resolve(ObjectHandle h) {
    auto& t = Table();
    if (h.index == 0 || h.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

size_t Object::LiveCount() { return Table().live; }

}  // namespace tl
