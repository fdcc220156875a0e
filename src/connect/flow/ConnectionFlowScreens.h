#pragma once

#include "connect/flow/ScreenSlot.h"
#include "connect/screens/ConnectionFlowBackgroundModal.h"
#include "connect/screens/ConnectionRejectedScreen.h"
#include "connect/screens/SearchForTumboFailedScreen.h"
#include "connect/screens/StepScreens.h"
#include "connect/screens/UpdateFirmwareScreen.h"

namespace Quor::Tumbo {

/// Everything that one connection flow has on show: the background with its three steps, the screens in front of it,
/// and the two pop-ups. It decides nothing.
class ConnectionFlowScreens : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl connectionFlowBackgroundModalPrefab MEMBER _connectionFlowBackgroundModalPrefab REQUIRED)
    Q_PROPERTY(QUrl searchForTumboScreenPrefab MEMBER search REQUIRED)
    Q_PROPERTY(QUrl searchForTumboFailedScreenPrefab MEMBER searchFailed REQUIRED)
    Q_PROPERTY(QUrl connectingToTumboScreenPrefab MEMBER connecting REQUIRED)
    Q_PROPERTY(QUrl securingConnectionScreenPrefab MEMBER securing REQUIRED)
    Q_PROPERTY(QUrl connectionRejectedScreenPrefab MEMBER rejected REQUIRED)
    Q_PROPERTY(QUrl updateFirmwareScreenPrefab MEMBER updateFirmware REQUIRED)
    Q_PROPERTY(QUrl wakingUpTumboScreenPrefab MEMBER wakingUp REQUIRED)
    Q_PROPERTY(QUrl updateAppModalPrefab MEMBER _updateAppModalPrefab REQUIRED)
    Q_PROPERTY(QUrl pullCubeTabModalPrefab MEMBER _pullCubeTabModalPrefab REQUIRED)

public:
    ScreenSlot<SearchForTumboScreen> search;
    ScreenSlot<SearchForTumboFailedScreen> searchFailed;
    ScreenSlot<ConnectingToTumboScreen> connecting;
    ScreenSlot<SecuringConnectionScreen> securing;
    ScreenSlot<ConnectionRejectedScreen> rejected;
    ScreenSlot<UpdateFirmwareScreen> updateFirmware;
    ScreenSlot<QQuickItem> wakingUp;

    /// The search, connecting and securing screens.
    void HideStepScreens();

    /// Null during the Wi-Fi join and from the cube pop-up on.
    ConnectionFlowBackgroundModal* Background() const;
    /// Opens the background unless it is open, then goes on.
    void WithBackground(const Callback<void()>& then);
    /// With its animation; it is forgotten at once.
    void CloseBackground();
    /// Leaves it on show.
    void ForgetBackground() { _connectionFlowBackgroundModalInstance = nullptr; }
    /// A more important pop-up has kept the background from opening.
    Event<> BackgroundRefused;

    /// These do nothing without a background.
    void SetStepInProgress(int step);
    void SetStepComplete(int step);
    void SetStepFailed(int step);

    void OpenUpdateAppModal(const Callback<void()>& dismissed);
    bool IsUpdateAppModalOpen() const { return !_updateAppModalInstance.isNull(); }
    /// It takes the background's place.
    void OpenPullCubeTabModal(const Callback<void()>& closed);

    /// Takes everything down at once, without calling back.
    void Clear();

private:
    ModalPriorityData AboveBackground() const;

    QUrl _connectionFlowBackgroundModalPrefab;
    QUrl _updateAppModalPrefab;
    QUrl _pullCubeTabModalPrefab;
    QPointer<ConnectionFlowBackgroundModal> _connectionFlowBackgroundModalInstance;
    QPointer<BaseModal> _updateAppModalInstance;
    QPointer<BaseModal> _pullCubeTabModalInstance;
    Callback<void()> _pullCubeTabModalClosed;
};

} // namespace Quor::Tumbo
