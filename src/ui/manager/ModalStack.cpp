/*
 * Decides whether a requested modal opens now, waits or is turned away, and keeps the open ones in
 * order. Request compares priorities with the current modal, the last in _openModals, and ends in
 * CreateModal, QueueModal, ForceCloseOthersAndOpen or a callback. Remove takes a modal off the
 * stack and updates the veil and the covering, but opens nothing: waiting requests open through
 * OpenNextModalInQueue, and only once the stack is empty.
 */
#include "ui/manager/ModalStack.h"

#include "ui/dialogs/BaseModal.h"
#include "ui/manager/DialogAnalytics.h"

#include <QScopedValueRollback>

namespace Quor::Tumbo {
namespace {

QString ReadAuthoredName(const Template& prefab) {
    QString name;
    Scene::Inspect(prefab, [&](const QQuickItem& copy) {
        if (const auto* dialog = qobject_cast<const BaseDialog*>(&copy))
            name = dialog->LumEventDialogName();
    });
    return name;
}

/// Nobody is left to fill such a modal in.
bool HasLostItsOpener(const ModalQueueData& request) {
    // A request made without a callback has no opener to lose, so it still opens. One that has
    // lost its opener is dropped from the queue without a cancellation callback.
    return request.creationSuccessCallback.IsSet() && !request.creationSuccessCallback;
}

} // namespace

ModalStack::ModalStack(QQuickItem* canvas, Template dimmerPrefab)
    : _canvas(canvas), _dimmer(canvas, std::move(dimmerPrefab)) {}

BaseModal* ModalStack::CurrentModal() const {
    return _openModals.empty() ? nullptr : _openModals.back();
}

void ModalStack::Request(ModalQueueData request) {
    if (ModalOpenOrInQueue(request))
        return request.options.ignoredCallback();
    // A modal that is asked for while the others are being closed must not slip in before the one
    // they are closed for.
    if (_isForceCloseAndOpenInProgress) {
        Lum::Warn("UIManager.OpenModalInternal.ForceCloseInProgress",
                  "Queueing Modal because a force close and open open is in progress " + NameOf(request));
        return QueueModal(std::move(request));
    }
    if (!CurrentModal())
        return CreateModal(request);

    const ModalPriorityData priority = request.priorityData;
    // Only a strictly lower priority counts as low; an equal one goes on to the high priority
    // action.
    if (priority.Priority() < CurrentModal()->PriorityData().Priority()) {
        if (priority.LowPriorityAction() == LowPriorityModalAction::Queue)
            return QueueModal(std::move(request));
        return request.options.creationCancelledCallback(CreationCancelledReason::CancelledSelf);
    }
    switch (priority.HighPriorityAction()) {
    case HighPriorityModalAction::Queue:
        return QueueModal(std::move(request));
    case HighPriorityModalAction::Stack:
        return CreateModal(request);
    case HighPriorityModalAction::ForceCloseOthersAndOpen:
        return ForceCloseOthersAndOpen(request);
    }
}

// Reading a template's name takes a whole copy of it, so it is done only when there is something to compare, and once.
QString ModalStack::NameOf(const ModalQueueData& request) {
    if (request.lumEventDialogName)
        return *request.lumEventDialogName;
    const auto [entry, isNew] = _authoredNames.try_emplace(request.prefab.File());
    // Templates without a file name would all share the entry of the empty key, so their names are
    // read afresh each time.
    if (isNew || request.prefab.File().isEmpty())
        entry->second = ReadAuthoredName(request.prefab);
    return entry->second;
}

bool ModalStack::ModalOpenOrInQueue(const ModalQueueData& request) {
    const auto isOpenNamesake = [&](const BaseModal* modal) {
        // A modal that is closed but still listed does not stop a new one of its name.
        return !modal->IsClosed() && modal->LumEventDialogName() == NameOf(request);
    };
    const auto isWaitingNamesake = [&](const ModalQueueData& waiting) { return NameOf(waiting) == NameOf(request); };
    return std::ranges::any_of(_openModals, isOpenNamesake) ||
           std::ranges::any_of(_waitingForOpenQueue, isWaitingNamesake);
}

void ModalStack::ForceCloseOthersAndOpen(const ModalQueueData& request) {
    // While this is set, Request queues and OpenNextModalInQueue does nothing. The rollback
    // restores it on leaving, after CreateModal.
    const QScopedValueRollback inProgress(_isForceCloseAndOpenInProgress, true);
    CloseAllModals(true);
    CreateModal(request);
}

void ModalStack::CreateModal(const ModalQueueData& request) {
    BaseModal* modal = request.instantiate(request.prefab, _canvas);
    // A template that yields no modal is reported with the same reason as a request that was
    // outranked.
    if (!modal)
        return request.options.creationCancelledCallback(CreationCancelledReason::CancelledSelf);

    // Listed before the callback runs, so that a request made from inside it already finds this
    // modal as the current one.
    _openModals.emplace_back(modal);
    modal->Initialize(request.priorityData, request.options.overrideCloseOnTouchOutside);
    // Comes before StartOpen, so the opener can fill the modal in first, and before the analytics
    // event, which reads the modal's extra data.
    request.creationSuccessCallback(modal);
    modal->StartOpen();
    LumUtil::SendDialogLumEvent(LumUtil::FormatViewTypeForOpen(modal), *modal);

    // If its opener has closed it already, nothing would ever lift the veil.
    const bool dims = request.options.overrideBackgroundDim.value_or(modal->DimBackground());
    // The request's override wins over the modal's own wish, and an override of false also rules
    // out the veil for covering below.
    if (dims && !modal->IsFullyClosed()) {
        modal->SetDimBackground(true);
        _dimmer.DimBackground(modal);
    } else if (!request.options.overrideBackgroundDim && !modal->IsFullyClosed() && CoversAnother(modal)) {
        // A modal on another dims the screen as the one beneath did, which is hidden meanwhile.
        _coveringModals.push_back(modal);
        _dimmer.DimBackground(modal);
    }
    // A veil may be newly made or still lie under an older modal, and DimBackground does not move
    // it.
    _dimmer.PlaceDimmer();
    ShowOnlyTheTopModal();
}

void ModalStack::QueueModal(ModalQueueData request) {
    const auto firstLower = std::ranges::find_if(_waitingForOpenQueue, [&](const ModalQueueData& waiting) {
        // Equal priorities keep their order of arrival: a new 3 in a queue of 5, 3, 1 goes between
        // 3 and 1. If none is lower, it goes to the end.
        return waiting.priorityData.Priority() < request.priorityData.Priority();
    });
    _waitingForOpenQueue.insert(firstLower, std::move(request));
}

void ModalStack::OpenNextModalInQueue() {
    // Tested anew each round: a request that is dropped or yields no modal leaves the stack empty,
    // and the next gets its turn.
    while (!_isForceCloseAndOpenInProgress && _openModals.empty() && !_waitingForOpenQueue.empty()) {
        // Taken out before CreateModal, whose callbacks may change the queue.
        const ModalQueueData next = std::move(_waitingForOpenQueue.front());
        _waitingForOpenQueue.pop_front();
        if (!HasLostItsOpener(next))
            CreateModal(next);
    }
}

void ModalStack::ClearModalQueue() {
    // The queue is emptied before the callbacks run, so a request that one of them makes lands in
    // the new queue and is not cancelled with the old.
    for (const ModalQueueData& waiting : std::exchange(_waitingForOpenQueue, {}))
        waiting.options.creationCancelledCallback(CreationCancelledReason::QueueCleared);
}

void ModalStack::CloseAllModals(bool forceCloseByModal) {
    ClearModalQueue();
    // Goes from the top down over a copy, because closing a modal may lead to Remove, which
    // changes _openModals.
    for (const auto snapshot = _openModals; BaseModal * modal : snapshot | std::views::reverse) {
        if (Scene::IsDestroyed(modal))
            continue;
        // Modals that prevent a forced close stay, so ForceCloseOthersAndOpen may put its modal on
        // top of them.
        if (!forceCloseByModal)
            modal->CloseDialog();
        else if (!modal->PreventForceClose())
            modal->ForceCloseModal();
    }
}

void ModalStack::Remove(BaseModal* modal) {
    std::erase(_openModals, modal);
    std::erase(_coveringModals, modal);
    _dimmer.TryUnDimBackground(modal);
    // Has to follow the erasing above: with this modal gone, one that covered it may be alone and
    // lose the veil it had only for covering.
    UncoverLoneModals();
    ShowOnlyTheTopModal();
}

void ModalStack::ShowOnlyTheTopModal() {
    for (BaseModal* modal : _openModals) {
        if (modal)
            modal->SetCovered(modal != CurrentModal() && !modal->DrawnWhenCovered());
    }
}

bool ModalStack::CoversAnother(const BaseModal* modal) const {
    const auto self = std::ranges::find(_openModals, modal);
    // Looks only at the modals beneath this one, and closed ones do not count.
    return std::any_of(_openModals.begin(), self, [](const BaseModal* open) { return open && !open->IsClosed(); });
}

void ModalStack::UncoverLoneModals() {
    // A copy, since the loop erases from _coveringModals.
    for (const auto snapshot = _coveringModals; BaseModal * modal : snapshot) {
        if (!CoversAnother(modal)) {
            std::erase(_coveringModals, modal);
            _dimmer.TryUnDimBackground(modal);
        }
    }
}

void ModalStack::EnsureModalsAreOnTop() {
    // From the bottom up, so the last one moved is the current modal and their order is kept.
    for (BaseModal* modal : _openModals)
        MoveToFront(modal);
    _dimmer.PlaceDimmer();
}

} // namespace Quor::Tumbo
