#pragma once

#include "ui/manager/BackgroundDimmer.h"
#include "ui/manager/DialogRequests.h"

#include <deque>
#include <map>

namespace Quor::Tumbo {

/// The open modals, those that wait for their turn, and the rules of priority between them.
class ModalStack {
public:
    ModalStack(QQuickItem* canvas, Template dimmerPrefab);

    /// A request that bears the name of an open or waiting modal is dropped without a word.
    void Request(ModalQueueData request);
    /// Also empties the queue. A forced close spares the modals that prevent it.
    void CloseAllModals(bool forceCloseByModal);

    /// For a modal that has finished closing.
    void Remove(BaseModal* modal);
    /// Does nothing while a modal is open.
    void OpenNextModalInQueue();
    void EnsureModalsAreOnTop();

    /// The one opened last, even if it is closing.
    BaseModal* CurrentModal() const;

private:
    QString NameOf(const ModalQueueData& request);
    bool ModalOpenOrInQueue(const ModalQueueData& request);
    void ForceCloseOthersAndOpen(const ModalQueueData& request);
    void CreateModal(const ModalQueueData& request);
    void QueueModal(ModalQueueData request);
    void ClearModalQueue();
    /// Whether an open modal lies beneath it.
    bool CoversAnother(const BaseModal* modal) const;
    /// Lifts the veil of each modal that dims only for what lies beneath it, once nothing does.
    void UncoverLoneModals();
    /// A modal beneath another is not drawn, so that its frame and buttons never border the new one.
    void ShowOnlyTheTopModal();

    QQuickItem* _canvas;
    BackgroundDimmer _dimmer;
    std::vector<QPointer<BaseModal>> _openModals;
    /// Those that dim for the modal beneath them rather than for themselves.
    std::vector<BaseModal*> _coveringModals;
    std::deque<ModalQueueData> _waitingForOpenQueue;
    bool _isForceCloseAndOpenInProgress = false;
    std::map<QUrl, QString> _authoredNames;
};

} // namespace Quor::Tumbo
