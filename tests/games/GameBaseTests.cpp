#include "data/save/DataPersistenceManager.h"
#include "games/TestGame.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/TurningActions.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "robot/world/LightCube.h"
#include "support/games/GameTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

// Three difficulties, so that a win at 0 has a next one to unlock.
constexpr const char* kMinigame = R"({"_ChallengeID": "TestGame", "_ChallengeTitleLocKey": "button.play",
    "GetInAnimTrigger": {"Value": "GameSetupGetIn"},
    "DifficultyOptions": [{"DifficultyId": 0}, {"DifficultyId": 1}, {"DifficultyId": 2}]})";
// Has a video and no difficulties, which the minigame record has the other way round.
constexpr const char* kActivity = R"({"_ChallengeID": "TestActivity", "_ChallengeType": "Activity",
    "GetInAnimTrigger": {"Value": "GameSetupGetIn"}, "InstructionVideoPath": "videos/how-to.mp4"})";

class Games : public GameTest {
protected:
    TestGame* Start(const char* record = kMinigame) {
        game = StartGame<TestGame>(Challenge(record));
        game->OnChallengeWin += {&owner, [this] { ends << "win"; }};
        game->OnChallengeLose += {&owner, [this] { ends << "lose"; }};
        game->OnChallengeQuit += {&owner, [this] { ends << "quit"; }};
        // Raised when play is over, ahead of the win, lose or quit that follows as the game
        // closes.
        game->OnShowEndGameDialog += {&owner, [this] { ends << "released"; }};
        return game;
    }

    // Two taps on continue give the person the round, as two calls of RobotScores give it to the
    // robot. Two rounds decide the game.
    void PersonWinsRound() {
        GameScreen().TapContinue();
        GameScreen().TapContinue();
        Step(2);
    }

    void RobotWinsRound() {
        game->RobotScores();
        game->RobotScores();
        Step(2);
    }

    /// And the engine has heard the last of it.
    bool GameGone() {
        // The pointer clears itself on deletion, so this watches the object itself and not a state
        // of the game.
        const bool gone = WaitUntil([this] { return !game; }, 10);
        Step(3);
        return gone;
    }

    static int Played(const QString& id) {
        return DataPersistenceManager::Instance().Profile().TotalGamesPlayed.value(id, 0);
    }

    // Asks the engine which locks it holds, so a release counts once its message has arrived
    // there.
    bool LockHeld() { return std::ranges::count(engine.HeldLocks(), std::string("app_minigame")) > 0; }

    QPointer<TestGame> game;
    QStringList ends;
};

TEST_F(Games, ReadyTheRobotAndTheScreenBeforeTheGameStarts) {
    Start();
    WaitForStart();

    const std::vector<std::string> sent = SentNames();
    // Gives the place of the first message of that name, or the list's size if there is none, so a
    // missing CancelAction cannot pass as the earlier one.
    const auto at = [&](const std::string& name) { return std::ranges::find(sent, name) - sent.begin(); };
    EXPECT_LT(at("CancelAction"), at("QueueSingleAction"));
    EXPECT_THAT(PlayedAnimations(), ElementsAre("GameSetupGetIn"));
    EXPECT_EQ(Queued<TurnTowardsLastFacePose>().size(), 1u);
    EXPECT_TRUE(LockHeld());
    // Neither the order nor further calls matter here, only that each of these was made.
    EXPECT_THAT(
        GameScreen().calls,
        IsSupersetOf({"Initialize: TestGame", "ShowQuitButton", "WideSlide: minigame.label.tumboPrep", "ShowShelf",
                      "ShowSpinnerWidget", "ShowMiddleBackground", "HideSpinnerWidget", "InfoTitle: Round 1"}));
    EXPECT_EQ(log.Named("game.launch").at(0).value, "test");
    EXPECT_EQ(log.Named("game.type").at(0).value, "test");
    EXPECT_FALSE(GameScreen().Shows("ShowInstructionsVideoButton"));
    EXPECT_EQ(game->SharedMinigameViewInstanceParent(), &GameScreen());
    EXPECT_EQ(game->GetPlayerByIndex(0)->playerType, PlayerType::Tumbo);
    EXPECT_EQ(game->GetPlayerByIndex(1)->playerType, PlayerType::Human);
}

TEST_F(Games, ACarriedCubeIsPutDownOnceBeforeTheGetIn) {
    engine.SetCarriedCube(1);
    ASSERT_TRUE(WaitUntil([this] { return CurrentRobot()->Status(RobotStatusFlag::IS_CARRYING_BLOCK); }));
    // Drops what went before, so that the messages below are the game's own.
    ClearSent();
    Start();
    WaitForStart();
    EXPECT_EQ(Queued<PlaceObjectOnGroundHere>().size(), 1u);
    // The very first queued action is the put-down, ahead of the turn and the get-in animation.
    EXPECT_NE(Sent<QueueSingleAction>().front().action().GetIf<PlaceObjectOnGroundHere>(), nullptr);
    EXPECT_THAT(PlayedAnimations(), ElementsAre("GameSetupGetIn"));
}

TEST_F(Games, ARobotStuckWithACubeHoldsTheStartForAtMostHalfAMinute) {
    // The engine never sees the pickup, so the robot stays in the middle of it and the game has to
    // stop waiting by itself.
    engine.Swallow("PickupObject");
    Start();
    Step();
    CurrentRobot()->PickupObject(Cube(1), true, false, false, 0, true, {}, QueueActionPosition::IN_PARALLEL);
    ASSERT_TRUE(WaitUntil([this] { return CurrentRobot()->Status(RobotStatusFlag::IS_PICKING_OR_PLACING); }));
    // 25 seconds are inside the half minute, and 25 + 7 = 32 are past it.
    Wait(25);
    EXPECT_EQ(log.Count("game.start"), 0);
    Wait(7);
    EXPECT_EQ(log.Count("game.start"), 1);
}

TEST_F(Games, AWinUnlocksTheNextDifficultyShowsTheResultsAndIsCountedOnce) {
    Start();
    WaitForStart();
    PersonWinsRound();
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: Round 2"));
    PersonWinsRound();

    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    EXPECT_TRUE(GameScreen().Shows("ScoreboardWinner: player"));
    // The result is shown but the win is not yet raised: that comes when the person leaves the
    // results slide.
    EXPECT_THAT(ends, ElementsAre("released"));
    EXPECT_FALSE(LockHeld());
    EXPECT_EQ(profile.GameDifficulty.value("TestGame"), 1);
    // The key is the game's id followed by the difficulty played, here 0.
    EXPECT_EQ(profile.HighScores.value("TestGame0"), 2);
    EXPECT_EQ(Played("TestGame"), 1);

    Wait(5.5);
    ASSERT_TRUE(GameScreen().Shows("ChallengeEndedSlide: TestGame"));
    GameScreen().TapContinue();
    GameScreen().TapContinue();
    ASSERT_TRUE(GameGone());
    EXPECT_THAT(ends, ElementsAre("released", "win"));
    EXPECT_EQ(log.Count("game.end"), 1);
    EXPECT_EQ(screens->releases, 1);
    // Already 1 before the slide was left, so closing must not count the game again.
    EXPECT_EQ(Played("TestGame"), 1);
}

TEST_F(Games, ALossAndATieCloseAfterTheWinnerShowsAndStillSaveAHighScoreEntry) {
    Start();
    WaitForStart();
    // Robot, person, robot: the robot wins by two rounds to one.
    RobotWinsRound();
    PersonWinsRound();
    RobotWinsRound();
    EXPECT_TRUE(GameScreen().Shows("ScoreboardWinner: robot"));
    // The default of -1 tells a saved score of 0 from no entry at all.
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().HighScores.value("TestGame0", -1), 0);
    Wait(5.5);
    ASSERT_TRUE(GameGone());
    EXPECT_THAT(ends, ElementsAre("released", "lose"));

    ends.clear();
    Start();
    WaitForStart();
    game->StartBaseGameEnd(GameBase::ENDSTATE_TIE);
    EXPECT_TRUE(GameScreen().Shows("InfoTitle: " + Localization::Get("minigame.text.Tie")));
    Wait(5.5);
    ASSERT_TRUE(GameGone());
    // A tie raises the same event as a loss.
    EXPECT_THAT(ends, ElementsAre("released", "lose"));
    EXPECT_EQ(Played("TestGame"), 2);
}

TEST_F(Games, NobodyWinningARoundEndsTheGameAsAQuit) {
    Start();
    WaitForStart();
    // Called before any round is won, so there is no winner to show; neither a release nor a loss
    // is raised.
    game->StartRoundBasedGameEnd();
    ASSERT_TRUE(GameGone());
    EXPECT_THAT(ends, ElementsAre("quit"));
    EXPECT_EQ(log.Count("game.quit"), 1);
}

TEST_F(Games, AnActivityPlaysItsVideoOnceAndAQuitCountsOnceAndReleasesTheNeeds) {
    Start(kActivity);
    // The screen does not exist until the get-in has run, so it is tested before its calls are
    // read.
    ASSERT_TRUE(WaitUntil([this] { return screens->screen && GameScreen().Shows("PlayVideo: videos/how-to.mp4"); }));
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), true);
    // This tap ends the video, which holds the start back until then.
    GameScreen().TapContinue();
    WaitForStart();
    EXPECT_TRUE(GameScreen().Shows("ShowInstructionsVideoButton"));
    EXPECT_TRUE(DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.value("TestActivity"));

    GameScreen().ConfirmQuit();
    // The second confirmation must change nothing: one quit event, one log entry and one game
    // counted.
    GameScreen().ConfirmQuit();
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), false);
    ASSERT_TRUE(GameGone());
    EXPECT_THAT(ends, ElementsAre("quit"));
    EXPECT_EQ(log.Count("game.quit"), 1);
    EXPECT_EQ(Played("TestActivity"), 1);

    // The profile remembers the video under the activity's id, so a second run starts straight
    // away.
    Start(kActivity);
    WaitForStart();
    EXPECT_FALSE(GameScreen().Shows("PlayVideo: videos/how-to.mp4"));
}

TEST_F(Games, ClosingAtOnceDuringTheGetInStopsTheStartAndCleansUpOnce) {
    Start(kActivity);
    Step();
    game->CloseChallengeImmediately();
    // Closing twice must be harmless, as the counts below show.
    game->CloseChallengeImmediately();
    EXPECT_EQ(Sent<SetNeedsPauseState>().back().pause(), false);
    ASSERT_TRUE(GameGone());
    // Leaves time for a start step that was still pending to give itself away.
    Wait(3);
    EXPECT_EQ(screens->opens, 0);
    EXPECT_TRUE(Queued<TurnTowardsLastFacePose>().empty());
    EXPECT_TRUE(Sent<DisableReactionsWithLock>().empty());
    EXPECT_EQ(log.Count("game.start"), 0);
    EXPECT_TRUE(ends.isEmpty());
}

TEST_F(Games, ClosingAtOnceInPlayRaisesNoEndAndLeavesNoHandler) {
    Start();
    WaitForStart();
    // Kept separately, because the screen is asked after the close and its pointer clears itself
    // if it is deleted.
    QPointer<FakeGameScreen> screen = &GameScreen();
    game->CloseChallengeImmediately();
    EXPECT_TRUE(screen->Shows("CloseImmediately"));
    ASSERT_TRUE(GameGone());
    EXPECT_TRUE(ends.isEmpty());
    EXPECT_FALSE(LockHeld());
    const int interrupts = log.Count("robot.interrupt");
    // With the game gone, a handler left behind would log one more interrupt.
    engine.LiftRobot();
    Wait(1);
    EXPECT_EQ(log.Count("robot.interrupt"), interrupts);
}

TEST_F(Games, LiftingTheRobotEndsTheGameThroughOneAlertAndOneCount) {
    Start();
    WaitForStart();
    // Makes cube 1 part of the game, so that losing it later is a second reason to end while the
    // first alert is up.
    game->CubeIdsForGame = {Cube(1)->ID()};
    engine.LiftRobot();
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "tumbo_moved_by_user_alert"; }));
    EXPECT_THAT(ends, ElementsAre("released"));
    engine.RemoveCube(1);
    Wait(1);
    EXPECT_EQ(TopModalName(), "tumbo_moved_by_user_alert");
    EXPECT_EQ(Played("TestGame"), 1);

    // Cleared here, so that the check for animations covers the closing alone.
    ClearSent();
    Tap("okay_button");
    ASSERT_TRUE(GameGone());
    EXPECT_THAT(ends, ElementsAre("released", "quit"));
    EXPECT_FALSE(LockHeld());
    EXPECT_TRUE(PlayedAnimations().isEmpty());
    EXPECT_EQ(Played("TestGame"), 1);
}

TEST_F(Games, ABlinkRestoresTheCubesColoursAndACycleTurnsThePattern) {
    Start();
    WaitForStart();
    const LightCubePtr cube = Cube(1);
    game->BlinkLight(cube->ID(), 1, Color::Red(), Color::Blue());
    EXPECT_EQ(cube->GetLEDs()[0], Color::Red());
    // The blink lasts 1 second: at 0.5 it is still running, at 1.5 it is over and the last colour
    // given stays.
    Wait(0.5);
    EXPECT_TRUE(game->IsBlinking(cube->ID()));
    Wait(1);
    EXPECT_FALSE(game->IsBlinking(cube->ID()));
    EXPECT_EQ(cube->GetLEDs()[0], Color::Blue());

    // Ten seconds long, so that it is surely still running when the cycle takes over.
    game->BlinkLight(cube->ID(), 10, Color::Red(), Color::Blue());
    game->StartCycleCube(cube->ID(), {Color::Red(), Color::Blue(), Color::Red(), Color::Blue()}, 0.5f);
    EXPECT_FALSE(game->IsBlinking(cube->ID())) << "a cycle ends a blink";
    Step(2);
    // Half a second per turn is sent as 500 milliseconds.
    EXPECT_EQ(Sent<SetAllActiveObjectLEDs>().back().rotationPeriod_ms(), 500u);
    EXPECT_EQ(GameBase::GetCycleDurationSeconds(2, 0.5f), 4);
}

TEST_F(Games, APlayerWhoDoesNothingTimesOut) {
    Start();
    WaitForStart();
    // The tap starts the count afresh: 38 seconds pass in all without an alert, which then comes
    // between 19 and 21 seconds after the tap.
    Wait(19);
    GameScreen().TapContinue();
    Wait(19);
    EXPECT_NE(TopModalName(), "game_timeout_alert");
    Wait(2);
    EXPECT_EQ(TopModalName(), "game_timeout_alert");
}

TEST_F(Games, AScreenThatCannotOpenDropsTheGame) {
    // Set before the start, since the screen is opened during it.
    screens->fail = true;
    log.ExpectError("Failed to load shared minigame view");
    int failures = 0;
    // Start returns before the screen is opened, so the handler is in place in time for the
    // failure.
    Start()->OnChallengeLoadFailed += {&owner, [&] { ++failures; }};
    ASSERT_TRUE(GameGone());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Count("game.start"), 0);
}

} // namespace
} // namespace Quor::Tumbo::Testing
