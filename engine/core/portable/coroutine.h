#pragma once
// The coroutine types under one name, engine::co, whichever standard library
// builds the game: recent ones have <coroutine>, the WebAssembly toolchain's
// older one only its earlier <experimental/coroutine> with the same types.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::co {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace engine::co
#else
#include <experimental/coroutine>
namespace engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace engine::co
#endif
