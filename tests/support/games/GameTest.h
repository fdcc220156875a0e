#pragma once

#include "support/games/FakeGameScreen.h"
#include "support/ui/UiTest.h"

namespace Quor::Tumbo::Testing {

/// A run with the services that a game needs, the robot connected, and games opening a `FakeGameScreen`.
///
///     auto* game = StartGame<MyGame>(Challenge(R"({"_ChallengeID": "MyGame"})"));
///     WaitForStart();
class GameTest : public UiTest {
protected:
    void SetUpUi(const QString& locale) override;

    /// A challenge of the test's own, from its JSON record.
    static ChallengeDataPtr Challenge(const QString& json);
    /// Made in the scene and initialized, as the challenge manager does.
    template <class Game>
    Game* StartGame(const ChallengeDataPtr& challenge) {
        _startsBefore = log.Count("game.start");
        auto* game = Scene::Create<Game>();
        game->InitializeChallenge(challenge);
        return game;
    }
    /// Steps until the game's own start has run.
    void WaitForStart();
    FakeGameScreen& GameScreen() const;
    /// The animations that the robot was asked to play since `ClearSent`, by name.
    QStringList PlayedAnimations();

    FakeScreenOpener* screens = nullptr;

private:
    int _startsBefore = 0;
};

} // namespace Quor::Tumbo::Testing
