#pragma once
// FastCast<T>(component): dynamic_cast with the answer remembered per concrete type. The canvas walk
// asks "is this a UI piece?" for every component of every node every frame, and a plain dynamic_cast
// across the component hierarchy (string compares of type names) was most of its cost.
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace tl {

template <class T>
T* FastCast(Component* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        // One concrete type always converts with the same pointer adjustment (no virtual bases here).
        std::ptrdiff_t off = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNone;
        it = offsets.emplace(type, off).first;
    }
    return it->second == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

// The first component of type T on a node (Node::GetComponent with FastCast).
template <class T, class N>
T* FastGet(const N* n) {
    for (auto& c : n->components())
        if (T* t = FastCast<T>(c.get())) return t;
    return nullptr;
}

}  // namespace tl
