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

    /// The handlers as they are now. Changes to the event never touch a list in place but make a new one, so the list
    /// stays as it was for as long as a raise on this thread lasts.
    const Handlers* Snapshot() const { return _handlers.get(); }
    /// What the handler would call, or null when its owner has gone.
    static Detail::CallbackTarget* LiveTarget(const UntypedCallback& handler) {
        return handler ? handler._target.get() : nullptr;
    }

    /// Marks a raise for as long as it lasts. Every message of a pull raises events, so this costs no more than a count
    /// of this thread, where holding a shared count of the list for each raise would cost two atomic operations.
    class RaiseScope {
    public:
        RaiseScope() { ++tRaiseDepth; }
        ~RaiseScope() {
            if (--tRaiseDepth == 0 && tHasRetired)
                FreeRetired();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

private:
    std::shared_ptr<Handlers> LiveHandlers() const;
    /// Lets go of the current list; one that a raise may still be going over is kept until the outermost raise ends.
    void Replace(std::shared_ptr<const Handlers> handlers);
    static void Retire(std::shared_ptr<const Handlers> handlers);
    static void FreeRetired();

    static inline thread_local int tRaiseDepth = 0;
    static inline thread_local bool tHasRetired = false;
    /// The lists that were let go of while a raise was going on.
    static thread_local std::vector<std::shared_ptr<const Handlers>> tRetired;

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
        if (const Handlers* snapshot = Snapshot()) {
            const RaiseScope scope;
            for (const UntypedCallback& handler : *snapshot) {
                if (Detail::CallbackTarget* target = LiveTarget(handler))
                    static_cast<Detail::TypedCallbackTarget<void, Args...>*>(target)->Call(args...);
            }
        }
    }

    /// Adds another event's handlers as they are now, in their order; later changes to it are not followed.
    void AddHandlersOf(const Event& other) {
        if (const Handlers* snapshot = other.Snapshot()) {
            const RaiseScope scope; // the other event may be this one, whose list each Add replaces
            for (const UntypedCallback& handler : *snapshot)
                Add(handler);
        }
    }

    bool Contains(const Handler& handler) const { return UntypedEvent::Contains(handler); }
    using UntypedEvent::Count;
    using UntypedEvent::IsEmpty;
};

} // namespace Quor::Tumbo
