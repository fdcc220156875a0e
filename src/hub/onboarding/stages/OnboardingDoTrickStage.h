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
    /// Where the trick's card ends on the right, in the stage's own coordinates; 0 without a card. What the stage shows
    /// stands right of it, so that the card and its price stay in sight.
    Q_PROPERTY(qreal trickCardRight READ TrickCardRight NOTIFY trickCardRightChanged)

public:
    void SkipPressed() override;
    qreal TrickCardRight() const { return _trickCardRight; }

signals:
    void trickCardRightChanged();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void StartSparkIfAble();
    Routine AttemptSparkRestart();
    void HandlePauseStateChanged(bool isPaused);
    void HandleSparkEnded();
    Routine FindTrickCard();

    TumboText* _cubesRequiredLabel = nullptr;
    bool _wasSparked = false;
    RoutineHandle _attemptSparkRestart;
    RoutineHandle _findTrickCard;
    qreal _trickCardRight = 0;
};

} // namespace Quor::Tumbo
