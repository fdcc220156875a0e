#pragma once

#include "hub/care/CareModal.h"
#include "hub/care/repair/RepairDemeanor.h"
#include "messages/shared/MotionEnums.h"

Q_MOC_INCLUDE("hub/care/repair/RepairParts.h")
Q_MOC_INCLUDE("hub/care/repair/TuneUp.h")
Q_MOC_INCLUDE("platform/animation/Animator.h")

namespace Quor::Tumbo {

class Animator;
class RepairParts;
class TuneUp;

/// Repairing: a scan shows the damaged parts, the player picks one and plays its `TuneUp`, and the robot is scanned
/// again. This has what each state does; the two repair modals differ in the ways between the states.
class RepairModalBase : public CareModal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quor::Tumbo::RepairParts* parts MEMBER _parts REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TuneUp* tuneUp MEMBER _tuneUp REQUIRED)
    /// It gets the integer "ModalState" and the trigger "StateChange".
    Q_PROPERTY(Quor::Tumbo::Animator* modalStateAnimator MEMBER _modalStateAnimator REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(float scanDuration_sec MEMBER _scanDuration_sec)
    Q_PROPERTY(bool tumboMovedReactionsInterrupt MEMBER _tumboMovedReactionsInterrupt)

public:
    enum class RepairModalState { OPENING, PRE_SCAN, SCAN, TUNE_UP, REPAIRED };

    RepairModalState ModalState() const { return _currentModalState; }
    const TuneUp& CurrentTuneUp() const { return *_tuneUp; }

protected:
    /// The state to go to in this frame, if any.
    virtual std::optional<RepairModalState> NextModalState() const = 0;
    virtual int AnimatorValue(RepairModalState state) const = 0;
    /// An override calls the base first.
    virtual void EnterModalState();
    virtual void ExitModalState();

    void StartRepairing(NeedsMetersWidget* metersWidget, RepairModalState firstState);
    /// Also from a state to itself.
    void ChangeModalState(RepairModalState next);
    void SetRepairMeterPaused(bool isPaused);

    bool IsScanOver() const { return _timeInModalState_sec >= _scanDuration_sec; }
    bool IsTuneUpOver() const;
    bool IsDisplayOutdated() const { return _numberOfBrokenParts != _numberOfBrokenPartsDisplayed; }

    void RaiseDialogOpenAnimationFinished() override;
    void RaiseDialogClosed() override;
    void CleanUp() override;
    void OnApplicationPause(bool isPaused) override;

    RepairParts* _parts = nullptr;
    float _timeInModalState_sec = 0;
    int _numberOfBrokenParts = 0;
    int _numberOfBrokenPartsDisplayed = 0;
    // Each of these two lasts until the next frame has looked at it.
    bool _openingTweenComplete = false;
    bool _repairRequested = false;

private:
    void Update() override;
    void UpdateModalState();
    void UpdateInterruption();
    void ShowDontMoveTumboAlert();
    void ShowState(RepairModalState state);

    void StartScan();
    void StopScan();
    void HandleScanSoundComplete();
    void HandlePartChosen(RepairablePartId part);
    void HandleLatestNeedsLevelChanged();
    void LogEvent(const char* name, const QString& data) const;

    TuneUp* _tuneUp = nullptr;
    Animator* _modalStateAnimator = nullptr;
    TumboButton* _continueButton = nullptr;
    float _scanDuration_sec = 3;
    bool _tumboMovedReactionsInterrupt = true;

    RepairDemeanor _demeanor;
    QPointer<NeedsMetersWidget> _metersWidget;
    RepairModalState _currentModalState = RepairModalState::OPENING;
    RepairablePartId _partToRepair = RepairablePartId::Head;
    OffTreadsState _robotOffTreadsState = OffTreadsState::OnTreads;
    QPointer<BaseModal> _interruptedAlert;
    std::uint16_t _scanSFXCallbackID = 0;
};

} // namespace Quor::Tumbo
