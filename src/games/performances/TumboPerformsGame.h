#pragma once

#include "games/framework/GameBase.h"

namespace Quor::Tumbo {

class TumboPerformsUI;

/// The activity in which the child puts together a show of talents and sentences for the robot. It has no rounds and
/// no score: it shows its one slide until the child quits.
class TumboPerformsGame : public GameBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl tumboPerformsPrefab MEMBER _tumboPerformsPrefab REQUIRED)

public:
    static constexpr const char* kIdleLockName = "TumboPerformsGame";
    static constexpr const char* kSlideName = "say_text_slide";

    /// Makes the challenge list know this game's configuration.
    static void RegisterConfig();

    TumboPerformsUI* Screen() const;

protected:
    QString GetLoadingTextKey() const override { return "tumboPerforms.loading"; }
    void InitializeGame(const ChallengeConfigBase* challengeConfigData) override;
    void CleanUpOnDestroy() override;

private:
    void HandleTurnTowardsFaceDone();

    QUrl _tumboPerformsPrefab;
    QPointer<TumboPerformsUI> _screen;
};

} // namespace Quor::Tumbo
