/*
 * Holds the part of a callback that does not depend on its signature: copying, the owner and
 * comparison. Copies share one target, while the owner is only watched and reads as null once
 * destroyed.
 */
#include "platform/core/Callback.h"

namespace Quor::Tumbo {

Detail::CallbackTarget::~CallbackTarget() = default;

UntypedCallback::UntypedCallback() = default;
UntypedCallback::UntypedCallback(const UntypedCallback&) = default;
UntypedCallback::UntypedCallback(UntypedCallback&&) noexcept = default;
UntypedCallback& UntypedCallback::operator=(const UntypedCallback&) = default;
UntypedCallback& UntypedCallback::operator=(UntypedCallback&&) noexcept = default;
UntypedCallback::~UntypedCallback() = default;

UntypedCallback::UntypedCallback(const QObject* owner, Detail::CallbackTarget* target)
    : _target(target), _owner(owner) {}

const QObject* UntypedCallback::Owner() const {
    return _owner;
}

// The same target means copies, the only way for lambdas to match; methods wrapped separately have
// different targets and are compared by `IsSameMethod`.
bool UntypedCallback::IsSameAs(const UntypedCallback& other) const {
    return _owner == other._owner &&
           (_target == other._target || (_target && other._target && _target->IsSameMethod(*other._target)));
}

} // namespace Quor::Tumbo
