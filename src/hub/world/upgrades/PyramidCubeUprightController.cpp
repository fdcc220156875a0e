/*
 * Turns the engine's reports about the cubes into a pop-up that comes back after a cooldown. A
 * report that the cubes are no longer upright sets a start time, Update opens the pop-up once the
 * cooldown has passed since then, and the user's closing it starts the cooldown again. The value
 * kDontCheckModalTimestamp means that nothing is due, which is also the state while a pop-up is
 * open.
 */
#include "hub/world/upgrades/PyramidCubeUprightController.h"

#include "engine/link/EngineLink.h"
#include "hub/world/upgrades/UpgradeModals.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Time.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using namespace ExternalInterface;

constexpr ModalPriorityData kPriority{ModalPriorityLayer::High, 0, LowPriorityModalAction::CancelSelf,
                                      HighPriorityModalAction::Stack};

} // namespace

void PyramidCubeUprightController::Start() {
    EngineLink* link = EngineLink::Find();
    link->AddCallback<PyramidPreReqState>({this, &PyramidCubeUprightController::HandleReceivedPyramidPreReqState});
    link->AddCallback<HardSparkEndedByEngine>({this, &PyramidCubeUprightController::CloseCubeShouldBeUprightModal});
    _reopenModalCooldownStartTimestamp = kDontCheckModalTimestamp;
}

void PyramidCubeUprightController::OnDestroy() {
    CloseCubeShouldBeUprightModal();
    EngineLink::Instance().RemoveCallbacks(this);
}

// Since the cubes count as upright after a pause, Update opens nothing, and the next report of
// cubes not upright counts as a change and brings the pop-up back.
void PyramidCubeUprightController::OnApplicationPause(bool isPaused) {
    if (!isPaused)
        return;
    CloseCubeShouldBeUprightModal();
    _areCubesUpright = true; // until the engine says otherwise
}

void PyramidCubeUprightController::HandleReceivedPyramidPreReqState(const PyramidPreReqState& message) {
    const bool areCubesUpright = message.areCubesUpright();
    // Only changes go further. A repeated report of cubes not upright would otherwise move the
    // start time back and cut short the cooldown that the user began by closing the pop-up.
    if (areCubesUpright == _areCubesUpright)
        return;
    Lum::Debug("PyramidCubeUprightController.HandleBuildPyramidPreReqsChanged",
               QString("cubes upright: ") + (areCubesUpright ? "True" : "False"));
    if (areCubesUpright) {
        CloseCubeShouldBeUprightModal();
        _reopenModalCooldownStartTimestamp = kDontCheckModalTimestamp;
    } else {
        // With a cooldown of 10 s at time 100 the start becomes 90, so Update finds 100 - 90 >= 10
        // and need not wait.
        _reopenModalCooldownStartTimestamp = Time::Now() - _reopenModalCooldown_sec; // opens at the next frame
    }
    _areCubesUpright = areCubesUpright;
}

bool PyramidCubeUprightController::IsWaiting() const {
    // Compares with a tolerance instead of testing floats for equality. A start of -1 differs by
    // 0, below the tolerance of 0.000001, so nothing is due; a start of 90 differs by 91, far
    // above 0.00009, so the cooldown counts.
    const float difference = std::abs(_reopenModalCooldownStartTimestamp - kDontCheckModalTimestamp);
    const float tolerance = std::max(0.000001f * std::max(std::abs(_reopenModalCooldownStartTimestamp), 1.0f),
                                     8 * std::numeric_limits<float>::denorm_min());
    return difference >= tolerance;
}

void PyramidCubeUprightController::Update() {
    if (IsWaiting() && Time::Now() - _reopenModalCooldownStartTimestamp >= _reopenModalCooldown_sec &&
        !_areCubesUpright)
        OpenCubeShouldBeUprightModal();
}

void PyramidCubeUprightController::OpenCubeShouldBeUprightModal() {
    Lum::Debug("PyramidCubeUprightController.OpenCubeShouldBeUprightModal", "Opening modal");
    // Cleared before the pop-up is requested, or Update would ask for another one at every frame.
    _reopenModalCooldownStartTimestamp = kDontCheckModalTimestamp;
    UIManager::OpenModal<PyramidCubeUprightModal>(_pyramidCubeUprightModalPrefab, kPriority,
                                                  {this, &PyramidCubeUprightController::HandleModalCreated});
}

void PyramidCubeUprightController::HandleModalCreated(PyramidCubeUprightModal* modal) {
    _pyramidCubeUprightModalInstance = modal;
    modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished +=
        {this, &PyramidCubeUprightController::HandleCubeUprightModalClosedByUser};
}

void PyramidCubeUprightController::HandleCubeUprightModalClosedByUser() {
    // Closed at 200 with a cooldown of 10 s, the pop-up returns at the first frame from 210 on,
    // provided the cubes are still not upright.
    _reopenModalCooldownStartTimestamp = Time::Now();
}

void PyramidCubeUprightController::CloseCubeShouldBeUprightModal() {
    PyramidCubeUprightModal* modal = std::exchange(_pyramidCubeUprightModalInstance, nullptr);
    if (!modal)
        return;
    // The handler is removed before closing, so that a close made by the code is not taken for the
    // user's and starts no cooldown.
    modal->ModalClosedWithCloseButtonOrOutsideAnimationFinished.RemoveAll(this);
    UIManager::CloseModal(modal);
}

} // namespace Quor::Tumbo
