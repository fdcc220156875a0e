/*
 * Declares a stage driven from outside: engine messages enter through two private handlers, Show
 * turns a step into what is on screen, and QML follows along through the state property. The
 * labels, pictures and button come from QML as required properties, while the remaining fields
 * remember the step, the behavior, the start time and the discoveries between messages.
 */
#pragma once

#include "hub/onboarding/OnboardingBaseStage.h"
#include "messages/shared/BehaviorEnums.h"
#include "messages/shared/UnlockEnums.h"

// The code moc generates for the properties needs the full types, while this header gets by with
// the forward declarations below.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

namespace ExternalInterface {
class BehaviorTransition;
class OnboardingState;
} // namespace ExternalInterface

class TumboButton;
class TumboImage;
class TumboText;

using ExternalInterface::OnboardingStateEnum;

/// The player shows the robot a cube. The engine leads: the stage shows what the engine's step asks for, and hands
/// the player's continue back to it.
class ShowCubeStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* showTumboCubesLabel MEMBER _showTumboCubesLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* fullScreenLabel MEMBER _fullScreenLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* showShelfTextLabel MEMBER _showShelfTextLabel REQUIRED)
    Q_PROPERTY(QQuickItem* tumboImageTransform MEMBER _tumboImageTransform REQUIRED)
    Q_PROPERTY(QQuickItem* tumboCubeRightSideUpTransform MEMBER _tumboCubeRightSideUpTransform REQUIRED)
    Q_PROPERTY(QQuickItem* tumboMovedErrorTransform MEMBER _tumboMovedErrorTransform REQUIRED)
    Q_PROPERTY(QQuickItem* imageCubeLights MEMBER _imageCubeLights REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButtonInstance MEMBER _continueButtonInstance REQUIRED)
    /// The engine's step, as `OnboardingStateEnum` names it.
    Q_PROPERTY(QString state READ StateName NOTIFY stateChanged)

public:
    OnboardingStateEnum State() const { return _state; }
    QString StateName() const;

signals:
    // Emitted at the end of each Show, even when the same step comes twice.
    void stateChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The one place that changes _state.
    void Show(OnboardingStateEnum state);
    void ShowError(const char* analyticsValue);
    void ShowCubeDiscovered();
    void HandleDiscoveryAnimationEnded(bool success);
    void HandleContinue();
    void HandleOnboardingState(const ExternalInterface::OnboardingState& message);
    void HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& message);
    void AimHead();
    void StopListening();

    // These items are set from QML; they are null until then, and the stage uses them without
    // checking.
    TumboText* _showTumboCubesLabel = nullptr;
    TumboText* _fullScreenLabel = nullptr;
    TumboText* _showShelfTextLabel = nullptr;
    QQuickItem* _tumboImageTransform = nullptr;
    QQuickItem* _tumboCubeRightSideUpTransform = nullptr;
    QQuickItem* _tumboMovedErrorTransform = nullptr;
    QQuickItem* _imageCubeLights = nullptr;
    TumboButton* _continueButtonInstance = nullptr;

    // Counts entries into WaitForOKCubeDiscovered; at 0 the time to the first discovery is still
    // to be reported.
    int _cubesFoundTimes = 0;
    float _startTime = 0;
    // Start replaces this through Show. An Inactive that comes from the engine ends the stage.
    OnboardingStateEnum _state = OnboardingStateEnum::Inactive;
    // The last behavior the engine reported. Until a report comes it is Wait, so a continue in
    // ErrorFinal would leave the stage directly.
    BehaviorClass _currBehavior = BehaviorClass::Wait;
};

} // namespace Quor::Tumbo
