/*
 * Opens, tracks and takes down the views of a connection flow, while the caller passes in what
 * happens next as callbacks. Most calls go through Background(), which decides whether there is a
 * usable background. Modals are stored once their creation callback runs, so the continuation can
 * rely on them.
 */
#include "connect/flow/ConnectionFlowScreens.h"

namespace Quor::Tumbo {

void ConnectionFlowScreens::HideStepScreens() {
    search.SetShown(false);
    connecting.SetShown(false);
    securing.SetShown(false);
}

ConnectionFlowBackgroundModal* ConnectionFlowScreens::Background() const {
    // The pointer turns null when the modal is deleted, but a closed modal can outlive its
    // closing, so that counts as none too.
    ConnectionFlowBackgroundModal* background = _connectionFlowBackgroundModalInstance;
    return background && !background->IsClosed() ? background : nullptr;
}

void ConnectionFlowScreens::WithBackground(const Callback<void()>& then) {
    if (Background())
        return then();
    const auto created = [this, then](ConnectionFlowBackgroundModal* background) {
        // Stored before going on, because the continuation uses Background() as the parent of its
        // screens.
        _connectionFlowBackgroundModalInstance = background;
        then();
    };
    ModalOptions options;
    options.creationCancelledCallback = {this, [this] { BackgroundRefused(); }};
    UIManager::OpenModal<ConnectionFlowBackgroundModal>(_connectionFlowBackgroundModalPrefab, {}, {this, created},
                                                        options);
}

void ConnectionFlowScreens::CloseBackground() {
    // The pointer is cleared before the close call, so anything that runs during closing already
    // finds no background.
    UIManager::CloseModal(std::exchange(_connectionFlowBackgroundModalInstance, nullptr));
}

void ConnectionFlowScreens::SetStepInProgress(int step) {
    if (Background())
        Background()->SetStateInProgress(step);
}

void ConnectionFlowScreens::SetStepComplete(int step) {
    if (Background())
        Background()->SetStateComplete(step);
}

void ConnectionFlowScreens::SetStepFailed(int step) {
    if (Background())
        Background()->SetStateFailed(step);
}

// Without a background, the default priority is the one to exceed.
ModalPriorityData ConnectionFlowScreens::AboveBackground() const {
    return ModalPriorityData::CreateSlightlyHigherData(Background() ? Background()->PriorityData()
                                                                    : ModalPriorityData());
}

void ConnectionFlowScreens::OpenUpdateAppModal(const Callback<void()>& dismissed) {
    const auto created = [this, dismissed](BaseModal* modal) {
        _updateAppModalInstance = modal;
        modal->ModalClosedWithCloseButtonOrOutside += dismissed;
    };
    UIManager::OpenModal(_updateAppModalPrefab, AboveBackground(), {this, created});
}

void ConnectionFlowScreens::OpenPullCubeTabModal(const Callback<void()>& closed) {
    // Taken before the background closes; afterwards Background() is null and the pop-up would be
    // ranked against the default priority.
    const ModalPriorityData priority = AboveBackground();
    CloseBackground();
    // Kept as a member so that Clear() can remove the very same callback.
    _pullCubeTabModalClosed = closed;
    const auto created = [this](BaseModal* modal) {
        _pullCubeTabModalInstance = modal;
        modal->DialogClosed += _pullCubeTabModalClosed;
    };
    UIManager::OpenModal(_pullCubeTabModalPrefab, priority, {this, created});
}

void ConnectionFlowScreens::Clear() {
    if (BaseModal* cubes = std::exchange(_pullCubeTabModalInstance, nullptr)) {
        // Detached before closing, or DialogClosed would carry the flow on to its next step in the
        // middle of the teardown.
        cubes->DialogClosed -= _pullCubeTabModalClosed;
        cubes->CloseDialogImmediately();
    }
    UIManager::CloseModalImmediately(std::exchange(_connectionFlowBackgroundModalInstance, nullptr));
    // Without a background these stand on the main canvas, where nothing else would remove them.
    [](auto&... screen) { (screen.Destroy(), ...); }(search, searchFailed, connecting, securing, rejected,
                                                     updateFirmware, wakingUp);
}

} // namespace Quor::Tumbo
