#pragma once

#include "platform/core/Callback.h"

#include <algorithm>
#include <vector>

namespace Quor::Tumbo {

/// An ordered list of callbacks, raised synchronously over a snapshot: a handler may add or remove handlers, or destroy
/// the event. A handler added twice runs twice. Handlers go with their owners, so a static event needs no resetting.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler) {
        if (!handler)
            return;
        auto handlers = LiveHandlers();
        handlers->push_back(std::move(handler));
        _handlers = std::move(handlers);
    }

    /// Removes the last handler that equals this one.
    void operator-=(const Handler& handler) {
        auto handlers = LiveHandlers();
        if (const auto found = std::find(handlers->rbegin(), handlers->rend(), handler); found != handlers->rend())
            handlers->erase(std::next(found).base());
        _handlers = std::move(handlers);
    }

    void RemoveAll(const QObject* owner) {
        auto handlers = LiveHandlers();
        std::erase_if(*handlers, [owner](const Handler& handler) { return handler.Owner() == owner; });
        _handlers = std::move(handlers);
    }

    void Clear() { _handlers.reset(); }

    void operator()(Args... args) const {
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot)
                handler(args...);
        }
    }

    bool Contains(const Handler& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }
    int Count() const { return _handlers ? int(std::count_if(_handlers->begin(), _handlers->end(), IsLive)) : 0; }
    bool IsEmpty() const { return Count() == 0; }

private:
    using Handlers = std::vector<Handler>;

    static bool IsLive(const Handler& handler) { return bool(handler); }

    // Changes work on a copy, which makes the snapshot of a raise free.
    std::shared_ptr<Handlers> LiveHandlers() const {
        auto live = std::make_shared<Handlers>();
        if (_handlers)
            std::copy_if(_handlers->begin(), _handlers->end(), std::back_inserter(*live), IsLive);
        return live;
    }

    std::shared_ptr<const Handlers> _handlers;
};

} // namespace Quor::Tumbo
