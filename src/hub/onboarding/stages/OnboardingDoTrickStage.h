#pragma once

#include "hub/onboarding/OnboardingBaseStage.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// The robot does its first trick, rolling a cube, once it stands on its treads; the stage ends when the engine ends
/// the trick, and only then are the sparks paid.
class OnboardingDoTrickStage : public OnboardingBaseStage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* cubesRequiredLabel MEMBER _cubesRequiredLabel)

public:
    void SkipPressed() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void StartSparkIfAble();
    Routine AttemptSparkRestart();
    void HandlePauseStateChanged(bool isPaused);
    void HandleSparkEnded();

    TumboText* _cubesRequiredLabel = nullptr;
    bool _wasSparked = false;
    RoutineHandle _attemptSparkRestart;
};

} // namespace Quor::Tumbo
