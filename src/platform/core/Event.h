#pragma once

#include "platform/core/Callback.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

/// What an event holds and does whatever its handlers' parameters: the template adds only the raise.
class UntypedEvent {
public:
    UntypedEvent();
    UntypedEvent(const UntypedEvent&);
    UntypedEvent(UntypedEvent&&) noexcept;
    UntypedEvent& operator=(const UntypedEvent&);
    UntypedEvent& operator=(UntypedEvent&&) noexcept;
    ~UntypedEvent();

    void RemoveAll(const QObject* owner);
    void Clear();
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    using Handlers = std::vector<UntypedCallback>;

    void Add(UntypedCallback handler);
    void Remove(const UntypedCallback& handler);
    bool Contains(const UntypedCallback& handler) const;

    std::shared_ptr<const Handlers> Snapshot() const { return _handlers; }
    /// What the handler would call, or null when its owner has gone.
    static Detail::CallbackTarget* LiveTarget(const UntypedCallback& handler) {
        return handler ? handler._target.get() : nullptr;
    }

private:
    std::shared_ptr<Handlers> LiveHandlers() const;

    std::shared_ptr<const Handlers> _handlers;
};

/// An ordered list of callbacks, raised synchronously over a snapshot: a handler may add or remove handlers, or destroy
/// the event. A handler added twice runs twice. Handlers go with their owners, so a static event needs no resetting.
template <class... Args>
class Event : private UntypedEvent {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler) { Add(std::move(handler)); }
    /// Removes the last handler that equals this one.
    void operator-=(const Handler& handler) { Remove(handler); }
    using UntypedEvent::Clear;
    using UntypedEvent::RemoveAll;

    void operator()(Args... args) const {
        if (const auto snapshot = Snapshot()) {
            for (const UntypedCallback& handler : *snapshot) {
                if (Detail::CallbackTarget* target = LiveTarget(handler))
                    static_cast<Detail::TypedCallbackTarget<void, Args...>*>(target)->Call(args...);
            }
        }
    }

    /// Adds another event's handlers as they are now, in their order; later changes to it are not followed.
    void AddHandlersOf(const Event& other) {
        if (const auto snapshot = other.Snapshot())
            for (const UntypedCallback& handler : *snapshot)
                Add(handler);
    }

    bool Contains(const Handler& handler) const { return UntypedEvent::Contains(handler); }
    using UntypedEvent::Count;
    using UntypedEvent::IsEmpty;
};

} // namespace Quor::Tumbo
