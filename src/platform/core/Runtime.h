#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

/// One run of the app. It owns everything that there is only one of, keyed by type, so that no state outlives the run:
/// a test ends one run and starts the next in the same process. There is one at a time, on the main thread.
class Runtime {
public:
    Runtime();
    /// Raises `Ending`, which destroys the scenes, then drops the services, the newest first.
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    static bool Exists();

    /// The run's `T`, default-constructed on first use. A class with a private constructor befriends `Runtime`.
    template <class T>
    static T& Service() {
        if (T* existing = Find<T>())
            return *existing;
        return Install(std::shared_ptr<T>(new T()));
    }

    /// The run's `T`, or null when none has been made or installed.
    template <class T>
    static T* Find() {
        return static_cast<T*>(FindSlot(SlotOf<T>()));
    }

    /// Makes `service` the run's `T`, in place of any other. Name `T` to install an implementation of an interface.
    template <class T>
    static T& Install(std::shared_ptr<T> service) {
        T& installed = *service;
        FillSlot(SlotOf<T>(), std::move(service));
        return installed;
    }

    template <class T>
    static void Remove() {
        FillSlot(SlotOf<T>(), nullptr);
    }

    /// Raised while every service still exists.
    static inline Event<> Ending;

private:
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    static std::size_t NewSlot();
    static void* FindSlot(std::size_t slot);
    static void FillSlot(std::size_t slot, std::shared_ptr<void> service);

    std::vector<std::shared_ptr<void>> _slots;
    std::vector<std::size_t> _fillOrder;
};

} // namespace Quor::Tumbo
