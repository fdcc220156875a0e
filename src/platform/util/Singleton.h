#pragma once

#include "platform/core/Runtime.h"

#include <span>

namespace Quor::Tumbo {

/// The run's one shared `T`, such as a message that is refilled and sent at once, again and again.
template <class T>
struct Singleton {
    static T& Instance() { return Runtime::Service<T>(); }
};

/// One `T` for each thread. It lasts as long as the thread, not just the run.
template <class T>
struct ThreadStaticSingleton {
    static T& Instance() {
        thread_local T instance{};
        return instance;
    }
};

/// The empty array of `T`.
template <class T>
struct Empty {
    static constexpr std::span<const T> Instance() { return {}; }
};

} // namespace Quor::Tumbo
