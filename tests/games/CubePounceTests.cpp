// Cube pounce: the game is explained, played to its winner, ended when nobody plays or a cube is lost, quit from
// any state, and shown in every look. Its points and its cube have files of their own.

#include "games/CubePounceTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(CubePounce, ExplainsTheGameAndKeepsTheSlimBoardsUpToDate) {
    Begin(1);
    EXPECT_TRUE(GameScreen().Shows("AnimationSlide: cubePounce.info.setupText cube_pounce_how_to_play "
                                   "minigame.text.howToPlayHeader"));
    EXPECT_TRUE(GameScreen().Shows("Continue: #button.continue how_to_play_continue_button"));
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Slim", "InfoSlide: cubePounce.info.setupText", "HideInfoSlide",
                                                "HideInstructionsVideoButton", "Tumbo: 0 of 2 rounds, 0 won"}));
    WaitForPounceOrFake();
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(shown.filter("Tumbo: ").back(), "Tumbo: 1 of 2 rounds, 0 won");
    EXPECT_EQ(shown.filter("Player: ").back(), "Player: 0 of 2 rounds, 0 won");
}

TEST_F(CubePounce, IsPlayedToTheWinnerAndLeavesNoIdleAndTheCliffSensorOn) {
    Begin(1);
    while (game && !game->ResultsViewReached()) {
        if (In<CubePounceStateResetPoint>())
            WaitForPounceOrFake();
        Step();
    }
    ASSERT_TRUE(game);
    EXPECT_EQ(game->TumboRoundsWon(), 2);
    EXPECT_TRUE(GameScreen().Shows("HideQuitButton"));
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"HideTumbo", "HidePlayer"}));
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: robot");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().endsWith("Score: You 0 – Tumbo 2")) << winner.front().toStdString();
    GameScreen().ConfirmQuit();
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    Step(3);

    std::map<std::string, int> idles;
    for (const auto& push : Sent<PushIdleAnimation>())
        ++idles[push.lockName()];
    for (const auto& remove : Sent<RemoveIdleAnimation>())
        idles[remove.lockName()] = 0;
    for (const auto& [lock, held] : idles)
        EXPECT_EQ(held, 0) << lock;
    EXPECT_TRUE(idles.contains("app_cube_pounce_satte_reset_point"));
    EXPECT_TRUE(idles.contains("app_cube_pounce_idle"));
    ASSERT_FALSE(Sent<EnableCliffSensor>().empty());
    EXPECT_TRUE(Sent<EnableCliffSensor>().back().enable());
}

// The robot takes the first round, the person the second, the robot the third: the end card counts rounds, as the
// stars do, and not the last round's points.
TEST_F(CubePounce, TheEndCardCountsTheRoundsThatEachSideWon) {
    Begin(1);
    const std::vector<bool> personWinsPoint{false, false, true, true, false, false};
    for (const bool personWins : personWinsPoint) {
        ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 20));
        WaitForPounceOrFake();
        ASSERT_TRUE(In<CubePounceStateAttempt>());
        if (personWins)
            PlaceCube(kFarAway);
        ASSERT_TRUE(PointScored());
    }
    ASSERT_TRUE(WaitUntil([this] { return game && game->ResultsViewReached(); }, 20));
    EXPECT_EQ(game->HumanRoundsWon(), 1);
    EXPECT_EQ(game->TumboRoundsWon(), 2);
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: robot");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().endsWith("Score: You 1 – Tumbo 2")) << winner.front().toStdString();
}

// Nobody touches the cube again: the robot takes two points in a row from it, and the game ends saying why rather than
// playing itself to its end while the child is away.
TEST_F(CubePounce, ACubeThatNobodyTouchesEndsTheGameAsNobodyPlayingIt) {
    Begin(1);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "game_timeout_alert"; }, 60));
    // The first round's two points, the second taken from a cube left alone, and the next one stops the game.
    EXPECT_EQ(game->TumboRoundsWon(), 1);
    EXPECT_EQ(game->TumboScore(), 0);
    EXPECT_FALSE(game->ResultsViewReached());
    Tap("okay_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
}

// The child pushes the cube up for the first round and then leaves it under the lift: the robot's two points from it
// win the game, which ends with its winner, as it would with the child there, rather than as nobody playing.
TEST_F(CubePounce, TwoPointsFromACubeLeftAloneThatWinTheGameEndItWithItsWinner) {
    Begin(1);
    for (int point = 0; point < 2; ++point) {
        WaitForPounceOrFake();
        ASSERT_TRUE(PointScored());
    }
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached() || TopModalName() == "game_timeout_alert"; }, 60));
    EXPECT_NE(TopModalName(), "game_timeout_alert");
    EXPECT_EQ(game->TumboRoundsWon(), 2);
    EXPECT_EQ(game->HumanRoundsWon(), 0);
    EXPECT_EQ(GameScreen().calls.filter("WinnerSlide: robot").size(), 1);
}

TEST_F(CubePounce, ACubeLostWhileTheRobotWaitsEndsTheGameThroughItsAlertWithNoHandlerLeft) {
    Begin(1);
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    engine.RemoveCube(cube);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "cube_lost_alert"; }, 10));
    EXPECT_TRUE(game->Machine().IsStopped());
    Tap("okay_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    EXPECT_EQ(LightCube::OnMovedAction.Count(), 0);
    EXPECT_EQ(LightCube::OnStoppedAction.Count(), 0);
}

/// A quit from any state ends the game at once; the robot's late completions change nothing.
TEST_F(CubePounce, AQuitFromEveryStateEndsTheGameCleanly) {
    using Reach = std::function<void(CubePounce&)>;
    const std::vector<std::pair<const char*, Reach>> states{
        {"InitialCubesState", [](CubePounce& t) { t.Start(1); }},
        {"CubePounceStateResetPoint", [](CubePounce& t) { t.Begin(1); }},
        {"CubePounceStateCreep",
         [](CubePounce& t) {
             t.Begin(1);
             t.PlaceCube(kInPlayOutsideZone);
             EXPECT_TRUE(t.Until([&] { return t.In<CubePounceStateCreep>(); }, 30));
         }},
        {"CubePounceStatePause",
         [](CubePounce& t) {
             t.Begin(1);
             t.PlaceCube(kInPounceZone);
             EXPECT_TRUE(t.Until([&] { return t.In<CubePounceStatePause>(); }, 20));
         }},
        {"CubePounceStateAttempt",
         [](CubePounce& t) {
             t.Begin(1);
             t.WaitForPounceOrFake();
         }},
        {"CubePounceStateFakeOut",
         [](CubePounce& t) {
             t.Begin(0);
             t.WaitForPounceOrFake();
         }},
        {"CubePounceStatePostPoint",
         [](CubePounce& t) {
             t.Begin(1);
             t.WaitForPounceOrFake();
             EXPECT_TRUE(t.PointScored());
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        reach(*this);
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Machine().GetCurrState()->Name(), name);
        GameScreen().ConfirmQuit();
        EXPECT_TRUE(game->Machine().IsStopped());
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(30);
        EXPECT_EQ(LightCube::OnMovedAction.Count(), 0);
        game = nullptr;
    }
}

/// The game on the shared minigame screen. One point wins the game.
class CubePounceGallery : public GameGallery<CubePounce> {
protected:
    void Picture(const QString& name) {
        Settle();
        Wait(1);
        CheckedScreenshot(ShotName("cubepounce", name));
    }
};

TEST_P(CubePounceGallery, ShowsThePushTheWaitThePointAndTheWinner) {
    game = Scene::Instantiate<CubePounceGame>(Bundled("minigame_data_prefabs", "KeepawayGame"));
    game->InitializeChallenge(Challenge(Record(1, 0, 1, 1)));
    WaitForStart();
    Picture("setup");
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("minigame.label.cubesFound.singular", {1})));
    Tap("cubes_are_ready_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateHowToPlay>(); }, 10));
    Picture("how-to-play");
    Tap("how_to_play_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStateResetPoint>(); }, 10));
    cube = game->CubeIdsForGame.front();
    Picture("push");
    PlaceCube(kInPounceZone);
    ASSERT_TRUE(WaitUntil([this] { return In<CubePounceStatePause>(); }, 20));
    Picture("wait");
    ASSERT_TRUE(PointScored());
    Picture("point");
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached(); }, 20));
    Picture("winner");
}

INSTANTIATE_TEST_SUITE_P(Locales, CubePounceGallery, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
