#pragma once

#include "platform/scene/Scene.h"
#include "ui/dialogs/ModalPriorityData.h"

#include <optional>

namespace Quor::Tumbo {

class BaseModal;
class BaseView;

/// Why a modal did not open: a more important one was open, or the queue that it waited in was emptied.
enum class CreationCancelledReason { CancelledSelf, QueueCleared };

/// What few openers of a modal need to say: `{.overrideCloseOnTouchOutside = false}`.
struct ModalOptions {
    Callback<void(CreationCancelledReason)> creationCancelledCallback;
    /// The request was ignored, because a modal of the same name is open or waiting.
    Callback<void()> ignoredCallback;
    std::optional<bool> overrideBackgroundDim;
    std::optional<bool> overrideCloseOnTouchOutside;
};

/// A dialog that has been asked for, with its class forgotten down to `Base`.
template <class Base>
struct DialogRequest {
    template <class T>
    static DialogRequest For(const Template& prefab, const Callback<void(T*)>& created) {
        DialogRequest request{prefab, &T::staticMetaObject};
        request.instantiate = [](const Template& source, QQuickItem* parent) -> Base* {
            return Scene::Instantiate<T>(source, parent);
        };
        if (created.IsSet())
            request.creationSuccessCallback = {created.Owner(),
                                               [created](Base* made) { created(static_cast<T*>(made)); }};
        return request;
    }

    Template prefab;
    const QMetaObject* type = nullptr;
    Base* (*instantiate)(const Template&, QQuickItem* parent) = nullptr;
    Callback<void(Base*)> creationSuccessCallback;
};

using ViewRequest = DialogRequest<BaseView>;

struct ModalQueueData : DialogRequest<BaseModal> {
    ModalPriorityData priorityData;
    ModalOptions options;
    /// Given for an alert, whose name is not its template's.
    std::optional<QString> lumEventDialogName;
};

} // namespace Quor::Tumbo
