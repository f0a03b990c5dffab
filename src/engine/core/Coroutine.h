#pragma once
// <coroutine> where the standard library has it; older libc++ (the WebAssembly toolchain's) only has
// the pre-standard <experimental/coroutine>, whose names are the same, so they are brought into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// clang 14 warns at every co_await that the experimental names go away in LLVM 15; with this library
// they are the only ones. Left on for the rest of the file that includes this.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
