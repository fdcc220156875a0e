#include "platform/core/Event.h"

#include <algorithm>

namespace Quor::Tumbo {
namespace {

bool IsLive(const UntypedCallback& handler) {
    return bool(handler);
}

} // namespace

UntypedEvent::UntypedEvent() = default;
UntypedEvent::UntypedEvent(const UntypedEvent&) = default;
UntypedEvent::UntypedEvent(UntypedEvent&&) noexcept = default;
UntypedEvent& UntypedEvent::operator=(const UntypedEvent&) = default;
UntypedEvent& UntypedEvent::operator=(UntypedEvent&&) noexcept = default;
UntypedEvent::~UntypedEvent() = default;

void UntypedEvent::Add(UntypedCallback handler) {
    if (!handler)
        return;
    auto handlers = LiveHandlers();
    handlers->push_back(std::move(handler));
    _handlers = std::move(handlers);
}

void UntypedEvent::Remove(const UntypedCallback& handler) {
    auto handlers = LiveHandlers();
    const auto same = [&handler](const UntypedCallback& each) { return each.IsSameAs(handler); };
    if (const auto found = std::find_if(handlers->rbegin(), handlers->rend(), same); found != handlers->rend())
        handlers->erase(std::next(found).base());
    _handlers = std::move(handlers);
}

void UntypedEvent::RemoveAll(const QObject* owner) {
    auto handlers = LiveHandlers();
    std::erase_if(*handlers, [owner](const UntypedCallback& handler) { return handler.Owner() == owner; });
    _handlers = std::move(handlers);
}

void UntypedEvent::Clear() {
    _handlers.reset();
}

bool UntypedEvent::Contains(const UntypedCallback& handler) const {
    return _handlers && std::any_of(_handlers->begin(), _handlers->end(),
                                    [&handler](const UntypedCallback& each) { return each.IsSameAs(handler); });
}

int UntypedEvent::Count() const {
    return _handlers ? int(std::count_if(_handlers->begin(), _handlers->end(), IsLive)) : 0;
}

// Changes work on a copy, which makes the snapshot of a raise free.
std::shared_ptr<UntypedEvent::Handlers> UntypedEvent::LiveHandlers() const {
    auto live = std::make_shared<Handlers>();
    if (_handlers)
        std::copy_if(_handlers->begin(), _handlers->end(), std::back_inserter(*live), IsLive);
    return live;
}

} // namespace Quor::Tumbo
