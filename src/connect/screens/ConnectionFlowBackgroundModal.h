#pragma once

#include "ui/dialogs/BaseModal.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

/// The frame behind the connection flow's screens, which shows how far the three steps have come. Each of its lists
/// has one item for each step.
class ConnectionFlowBackgroundModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> stateImages READ StateImages)
    Q_PROPERTY(QQmlListProperty<QQuickItem> inProgressIndicators READ InProgressIndicators)
    Q_PROPERTY(QQmlListProperty<QQuickItem> successIndicators READ SuccessIndicators)
    Q_PROPERTY(QQmlListProperty<QQuickItem> failureIndicators READ FailureIndicators)
    Q_PROPERTY(QQmlListProperty<QQuickItem> inProgressSpinners READ InProgressSpinners)

public:
    enum Step { kSearch, kConnect, kSecure };

    /// Also shows the step before it as complete.
    void SetStateInProgress(int state);
    void SetStateComplete(int state);
    void SetStateFailed(int state);
    void ResetAllProgress();

protected:
    void Awake() override;
    void CleanUp() override;

private:
    using Items = QQmlListProperty<QQuickItem>;

    Items StateImages() { return {this, &_stateImages}; }
    Items InProgressIndicators() { return {this, &_inProgressIndicators}; }
    Items SuccessIndicators() { return {this, &_successIndicators}; }
    Items FailureIndicators() { return {this, &_failureIndicators}; }
    Items InProgressSpinners() { return {this, &_inProgressSpinners}; }

    void ShowSpinner();
    void ShowOutcome(int state, bool success);

    QList<QQuickItem*> _stateImages;
    QList<QQuickItem*> _inProgressIndicators;
    QList<QQuickItem*> _successIndicators;
    QList<QQuickItem*> _failureIndicators;
    QList<QQuickItem*> _inProgressSpinners;
    int _currentState = kSearch;
};

} // namespace Quor::Tumbo
