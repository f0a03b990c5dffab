#pragma once
// <coroutine> where the standard library has it; older libc++ (the WebAssembly toolchain's) only has
// the pre-standard <experimental/coroutine>, whose names are the same, so they are brought into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
