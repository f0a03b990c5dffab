#pragma once
// std::bit_cast, or the compiler built-in it is made of where the standard library lacks it (older
// libc++, the WebAssembly toolchain's).
#include <bit>
#include <type_traits>

namespace tl {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>) {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace tl
