// Memory match: a lost cube and a quit end the game cleanly, and the game's screens in every look. The cube row and
// the turns have files of their own.

#include "games/MemoryMatchTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(MemoryMatch, ACubeLostDuringTheRobotsTurnEndsTheGameThroughItsAlertWithNoHandlerLeft) {
    Begin();
    PlayPattern();
    Repeat(true);
    ASSERT_TRUE(WaitUntil([this] { return In<TumboBlinkLightsMemoryMatchState>(); }, 30));
    engine.RemoveCube(1);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "cube_lost_alert"; }, 10));
    EXPECT_TRUE(game->Machine().IsStopped());
    Tap("okay_button");
    ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
    EXPECT_EQ(LightCube::TappedAction.Count(), 0);
}

/// A quit from any state ends the game at once; the robot's late completions and events change nothing.
TEST_F(MemoryMatch, AQuitFromEveryStateEndsTheGameCleanly) {
    using Reach = std::function<void(MemoryMatch&)>;
    const std::vector<std::pair<const char*, Reach>> states{
        {"ScanForInitialCubeState", [](MemoryMatch& t) { t.Start(); }},
        {"SelectDifficultyState",
         [](MemoryMatch& t) {
             t.Start();
             t.PlaceRow(90);
             t.PassScan();
         }},
        {"TumboMoveCloserToCubesState",
         [](MemoryMatch& t) {
             t.Start();
             t.PlaceRow(90);
             t.PassScan();
             t.Frames(2);
             t.Shell().TapContinue();
             EXPECT_TRUE(t.Until([&] { return t.In<TumboMoveCloserToCubesState>(); }, 5));
         }},
        {"WaitForNextRoundMemoryMatchState", [](MemoryMatch& t) { t.Begin(); }},
        {"SetSequenceMemoryMatchState",
         [](MemoryMatch& t) {
             t.Begin();
             EXPECT_TRUE(t.Until([&] { return bool(t.screen->playPattern); }, 10));
             t.screen->playPattern();
             t.Frames(2);
         }},
        {"WaitForPlayerGuessMemoryMatchState",
         [](MemoryMatch& t) {
             t.Begin();
             t.PlayPattern();
         }},
        {"TumboBlinkLightsMemoryMatchState",
         [](MemoryMatch& t) {
             t.Begin();
             t.PlayPattern();
             t.Repeat(true);
             EXPECT_TRUE(t.Until([&] { return t.In<TumboBlinkLightsMemoryMatchState>(); }, 30));
         }},
        {"TumboGuessMemoryMatchState",
         [](MemoryMatch& t) {
             t.Begin();
             t.PlayPattern();
             t.Repeat(true);
             EXPECT_TRUE(t.Until([&] { return t.In<TumboBlinkLightsMemoryMatchState>(); }, 30));
             EXPECT_TRUE(t.Until([&] { return t.In<TumboGuessMemoryMatchState>(); }, 10));
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        reach(*this);
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->Machine().GetCurrState());
        EXPECT_EQ(game->Machine().GetCurrState()->Name(), name);
        GameScreen().ConfirmQuit();
        EXPECT_TRUE(game->Machine().IsStopped());
        EXPECT_EQ(LightCube::TappedAction.Count(), 0);
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(30);
        game = nullptr;
        shown.clear();
    }
}

/// The game on the shared minigame screen: the cube row, its error, the choice, the robot getting ready, the turns
/// and the end.
class MemoryMatchGallery : public GameGallery<MemoryMatch> {
protected:
    void Picture(const QString& name) {
        Settle();
        Wait(0.5);
        CheckedScreenshot(FileName(name));
    }

    /// While the banner sweeps across the screen, whose edges cut its moving label.
    void PictureWithBanner(const QString& name) {
        Wait(0.9);
        Screenshot(FileName(name));
    }

    QString FileName(const QString& name) const { return ShotName("memorymatch", name); }
};

TEST_P(MemoryMatchGallery, ShowsTheRowTheErrorTheChoiceTheTurnsAndTheEnd) {
    // Two cubes first, which the robot finds without a sweep; the third comes too close.
    engine.RemoveCube(3);
    game = Scene::Instantiate<MemoryMatchGame>(Bundled("minigame_data_prefabs", "MemoryMatchGame"));
    game->InitializeChallenge(Challenge(Record()));
    WaitForStart();
    PlaceRow(40);
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::WaitForContinue); }, 20));
    Wait(2);
    Picture("row");
    Tap("cubes_are_ready_continue_button");
    engine.ReturnCube(3);
    PlaceRow(40);
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::Error); }, 30));
    Picture("error");
    PlaceRow(90);
    Wait(1);
    Tap("cubes_are_ready_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return In<SelectDifficultyState>(); }, 40));
    Picture("choice");
    Tap("selected_difficulty_continue_button");
    ASSERT_TRUE(WaitUntil([this] { return In<TumboMoveCloserToCubesState>(); }, 10));
    Picture("ready");
    ASSERT_TRUE(WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 30));
    Picture("turn");
    Tap("MemoryMatch.PlayPattern");
    ASSERT_TRUE(WaitUntil([this] { return In<SetSequenceMemoryMatchState>(); }, 10));
    Wait(1.9);
    Picture("listen");
    WaitForTurn();
    Picture("repeat");
    Repeat(true);
    PictureWithBanner("right");
    ASSERT_TRUE(TurnJudged());
    ASSERT_TRUE(WaitUntil([this] { return In<WaitForPlayerGuessMemoryMatchState>(); }, 30));
    for (int miss = 0; miss < 3; ++miss) {
        if (miss > 0) {
            ASSERT_TRUE(WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 30));
            Tap("MemoryMatch.PlayPattern");
            WaitForTurn();
        }
        Repeat(false);
        if (miss == 0)
            PictureWithBanner("wrong");
        ASSERT_TRUE(TurnJudged());
    }
    // The robot's last turn, once the banner of the last miss has gone.
    ASSERT_TRUE(WaitUntil([this] { return In<TumboBlinkLightsMemoryMatchState>(); }, 30));
    Wait(1.6);
    ASSERT_TRUE(WaitUntil([this] { return In<TumboBlinkLightsMemoryMatchState>(); }, 5));
    Picture("robot");
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached(); }, 60));
    Picture("end");
}

INSTANTIATE_TEST_SUITE_P(Locales, MemoryMatchGallery, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
