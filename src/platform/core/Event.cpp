/*
 * Keeps an event's handlers in a list that is replaced, not edited, so that a raise can walk it
 * through a plain pointer. Additions and removals copy the live handlers, change the copy and hand
 * it to `Replace`. During a raise the old list is parked in `tRetired` until the outermost raise
 * ends. This bookkeeping is per thread, so it does not cover a change made while another thread
 * raises the event.
 */
#include "platform/core/Event.h"

#include "platform/core/Guard.h"

#include <algorithm>

namespace Quor::Tumbo {
namespace {

bool IsLive(const UntypedCallback& handler) {
    return bool(handler);
}

} // namespace

thread_local std::vector<std::shared_ptr<const UntypedEvent::Handlers>> UntypedEvent::tRetired;

UntypedEvent::UntypedEvent() = default;
UntypedEvent::UntypedEvent(const UntypedEvent&) = default;
UntypedEvent::UntypedEvent(UntypedEvent&&) noexcept = default;

UntypedEvent& UntypedEvent::operator=(const UntypedEvent& other) {
    Replace(other._handlers);
    return *this;
}

UntypedEvent& UntypedEvent::operator=(UntypedEvent&& other) noexcept {
    if (&other != this)
        Replace(std::move(other._handlers));
    return *this;
}

UntypedEvent::~UntypedEvent() {
    // A handler may destroy the event that is calling it; going through `Replace` keeps the list
    // alive for the rest of that raise.
    Replace(nullptr);
}

void UntypedEvent::Add(UntypedCallback handler) {
    if (!handler)
        return;
    auto handlers = LiveHandlers();
    handlers->push_back(std::move(handler));
    Replace(std::move(handlers));
}

void UntypedEvent::Remove(const UntypedCallback& handler) {
    auto handlers = LiveHandlers();
    const auto same = [&handler](const UntypedCallback& each) { return each.IsSameAs(handler); };
    // The search runs from the back: removing A from A, B, A leaves A, B.
    // `std::next(found).base()` is the forward iterator to the element found.
    if (const auto found = std::find_if(handlers->rbegin(), handlers->rend(), same); found != handlers->rend())
        handlers->erase(std::next(found).base());
    Replace(std::move(handlers));
}

void UntypedEvent::RemoveAll(const QObject* owner) {
    auto handlers = LiveHandlers();
    std::erase_if(*handlers, [owner](const UntypedCallback& handler) { return handler.Owner() == owner; });
    Replace(std::move(handlers));
}

void UntypedEvent::Clear() {
    Replace(nullptr);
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

void UntypedEvent::Replace(std::shared_ptr<const Handlers> handlers) {
    // Afterwards `handlers` holds the old list. Outside a raise it is freed on return, when the
    // event already has its new one.
    std::swap(_handlers, handlers);
    if (tRaiseDepth > 0 && handlers)
        Retire(std::move(handlers));
}

void UntypedEvent::Retire(std::shared_ptr<const Handlers> handlers) {
    // Also from a destructor, which cannot throw.
    try {
        // Dropping the list when this fails would leave the running raise with a dangling pointer,
        // so the process ends instead.
        tRetired.push_back(std::move(handlers));
    } catch (const std::bad_alloc&) {
        EndForWantOfMemory();
    }
    tHasRetired = true;
}

void UntypedEvent::FreeRetired() {
    // Freeing a list may destroy handlers whose destructors raise events and so retire more.
    const auto retired = std::exchange(tRetired, {});
    // Cleared before `retired` is freed on return, so that lists retired by those destructors set
    // the flag again.
    tHasRetired = false;
}

} // namespace Quor::Tumbo
