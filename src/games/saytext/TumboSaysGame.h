#pragma once

#include "games/framework/GameBase.h"

namespace Quor::Tumbo {

class SayTextSlide;

/// The activity in which the child types a sentence and the robot says it, for sparks. It has no rounds and no score:
/// it shows its one slide until the child quits.
class TumboSaysGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl sayTextSlidePrefab MEMBER _sayTextSlidePrefab REQUIRED)

public:
    static constexpr const char* kIdleLockName = "TumboSaysGame";
    static constexpr const char* kSlideName = "say_text_slide";

    /// Makes the challenge list know this game's configuration.
    static void RegisterConfig();

    void TurnTowardsLastFaceDone();
    SayTextSlide* Slide() const;

protected:
    QString GetLoadingTextKey() const override { return "tumboSays.loading"; }
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void CleanUpOnDestroy() override;

private:
    void HandleSlideEntered();
    void AskBeforeQuittingIfASentenceIsHeld();

    QUrl _sayTextSlidePrefab;
    QPointer<SayTextSlide> _sayTextSlide;
};

} // namespace Quor::Tumbo
