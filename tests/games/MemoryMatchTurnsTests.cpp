// Memory match's turns: the patterns, the child's taps, the robot's guesses and errors, and the end by lives.

#include "games/MemoryMatchTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(MemoryMatch, TwoPatternsRightThreeMissesAndTheRobotsLastTurnEndWithTheWinnerByLives) {
    Begin();
    EXPECT_TRUE(shown.contains("WaitSlide"));
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Human: 3/3", "Tumbo: 3/3"}));
    // The loop counter is also the pattern's length, as the game begins with one beat and adds one
    // after each round.
    for (int pattern = 1; pattern <= 2; ++pattern) {
        SCOPED_TRACE(pattern);
        // After the robot's turn the next pattern starts by itself.
        if (pattern == 1)
            PlayPattern();
        else
            WaitForTurn();
        EXPECT_EQ(game->GetCurrentSequenceLength(), pattern);
        Repeat(true);
        ASSERT_TRUE(TurnJudged());
        EXPECT_TRUE(shown.contains("Banner: " + Localization::Get("memoryMatchGame.label.correct")));
        // The robot repeats the same pattern, pointing once a beat; the cube blinks at the animation's cue.
        ClearSent();
        ASSERT_TRUE(WaitUntil([this] { return In<TumboBlinkLightsMemoryMatchState>(); }, 30));
        const int first = game->CurrentSequence().front();
        EXPECT_TRUE(WaitUntil([&] { return game->IsBlinking(first); }, 2));
        // The next round starts without a press, so the wait may catch it at the play button,
        // while the pattern is shown, or already at the player's turn. Any of them proves that the
        // robot's turn is over.
        ASSERT_TRUE(WaitUntil(
            [this] {
                return In<WaitForPlayerGuessMemoryMatchState>() || bool(screen->playPattern) ||
                       In<SetSequenceMemoryMatchState>();
            },
            60));
        // One point for each pattern the robot repeats: 1 after the first, 2 after the second.
        EXPECT_EQ(game->TumboScore(), pattern);
        // Counts from the ClearSent above, so earlier rounds don't add to it: one pointing for the
        // first pattern, two for the second.
        const QStringList points = PlayedAnimations().filter("MemoryMatchPoint");
        EXPECT_EQ(points.size(), pattern);
    }
    ASSERT_TRUE(WaitUntil([this] { return In<WaitForPlayerGuessMemoryMatchState>(); }, 30));
    EXPECT_EQ(game->GetCurrentSequenceLength(), 3);
    // Must be a copy: a reference would compare the game's pattern with itself below and could not
    // show that a missed one comes back unchanged.
    const std::vector<int> third = game->CurrentSequence();
    for (int miss = 1; miss <= 3; ++miss) {
        SCOPED_TRACE(miss);
        // The third pattern has already started by itself, but after a miss the game waits for the
        // button again.
        if (miss > 1)
            PlayPattern();
        EXPECT_EQ(game->CurrentSequence(), third);
        Repeat(false);
        ASSERT_TRUE(TurnJudged());
        // Goes 2, 1, 0; the miss that brings it to 0 ends the player's part and leaves the robot
        // one last turn.
        EXPECT_EQ(game->GetLivesRemaining(PlayerType::Human), 3 - miss);
    }
    ASSERT_TRUE(WaitUntil([this] { return In<TumboGuessMemoryMatchState>() || game->Machine().GetParentState(); }, 30));
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached(); }, 60));
    // The player is at 0 lives while the robot, which doesn't err with the default curve, keeps
    // its own. The slide tells the length of the last pattern, 3, although the player got no
    // further than 2.
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: robot");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().endsWith(Localization::GetWithArgs("memoryMatchGame.text.patternLength", {3})))
        << winner.front().toStdString();
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchTumboWinGame"));
}

TEST_F(MemoryMatch, TapsTooSoonAfterTheLastAreIgnoredAndReported) {
    Begin();
    // The rightmost cube twice, and one more that the pattern grows by.
    game->DebugUpdateSequence("0,0");
    PlayPattern();
    const std::vector<int> pattern = game->CurrentSequence();
    ASSERT_EQ(pattern.size(), 3u);
    // With the same cube on both beats, the second tap is right by its cube and can be turned down
    // just for its timing.
    ASSERT_EQ(pattern[0], pattern[1]);
    engine.TapCube(pattern[0]);
    Wait(0.2);
    // If this tap counted, it would fill the second beat, and the tap on pattern[1] below would be
    // taken for the third.
    engine.TapCube(pattern[0]);
    Wait(0.4);
    EXPECT_EQ(log.Count("MemoryMatch.OnBlockTapped.TooSoonIgnore"), 1);
    // Comes 0.6 seconds after the tap that counted and 0.4 after the ignored one.
    engine.TapCube(pattern[1]);
    Wait(0.4);
    engine.TapCube(pattern[2]);
    ASSERT_TRUE(TurnJudged());
    EXPECT_EQ(game->GetLivesRemaining(PlayerType::Human), 3);
    EXPECT_EQ(game->HumanScore(), 4);
}

TEST_F(MemoryMatch, PatternsOfUpToThreeCubesNeverRepeatOneAndLongerOnesNeverThriceInARow) {
    Begin(1);
    // Fixes the random patterns, so that a failure comes back on the next run.
    Random::FixSeed(7);
    game->GenerateNewSequence(3);
    std::vector<int> first = game->CurrentSequence();
    std::ranges::sort(first);
    // Sorted, a pattern of three must hold each cube exactly once, whatever order it was drawn in.
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    game->GenerateNewSequence(20);
    const std::vector<int>& pattern = game->CurrentSequence();
    ASSERT_EQ(pattern.size(), 20u);
    // Starts at the third beat, the first that can end a run of three: 1, 1, 2 passes and 2, 2, 2
    // fails.
    for (std::size_t i = 2; i < pattern.size(); ++i)
        EXPECT_FALSE(pattern[i] == pattern[i - 1] && pattern[i] == pattern[i - 2]) << i;
    // No cube has the id 99; the lookups answer with a fallback colour and sound instead of
    // failing.
    EXPECT_EQ(game->GetColorForBlock(99), Color::White());
    EXPECT_EQ(game->GetAudioForBlock(99), AudioEventParameter::UIEvent(UiSound::Tumbo_Connect));
    EXPECT_NE(game->GetColorForBlock(1), game->GetColorForBlock(2));
}

TEST_F(MemoryMatch, TheSkillLevelChoosesTheAccuracyCurveWithinTheListOfThem) {
    // The record holds two flat curves, 1 at index 0 and 0 at index 1. Skill 5 is held to the last
    // index and gives 0; skill -3 is held to the first and gives 1.
    for (const auto& [skill, accuracy] : {std::pair{5, 0.0f}, {-3, 1.0f}}) {
        SCOPED_TRACE(skill);
        Start(Record(R"([{"time": 0, "value": 1}], [{"time": 0, "value": 0}])", skill));
        EXPECT_FLOAT_EQ(game->TumboWinPercentage().Evaluate(0), accuracy);
        GameScreen().ConfirmQuit();
        // The old game must be gone before the next pass, where Start puts a new one into the same
        // pointer.
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(5);
    }
}

TEST_F(MemoryMatch, TheRobotErrsFromItsThirdTurnAndItsFirstErrorEndsItsAttempt) {
    // An accuracy of 0 throughout would make each guess wrong, so the two turns that still succeed
    // show that the curve has no say before the third.
    Begin(0, Record(R"([{"time": 0, "value": 0}])"));
    for (int pattern = 1; pattern <= 3; ++pattern) {
        SCOPED_TRACE(pattern);
        if (pattern == 1)
            PlayPattern();
        else
            WaitForTurn();
        ClearSent();
        Repeat(true);
        ASSERT_TRUE(TurnJudged());
        ASSERT_TRUE(
            WaitUntil([this] { return In<TumboGuessMemoryMatchState>() || game->Machine().GetParentState(); }, 30));
        ASSERT_TRUE(WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 60));
        // The first two turns point once a beat, 1 and 2 times. The third has three beats but
        // stops after one, because that guess is already wrong.
        EXPECT_EQ(PlayedAnimations().filter("MemoryMatchPoint").size(), pattern < 3 ? pattern : 1);
    }
    // One life for the whole failed attempt, not one for each beat left; the score stays at the
    // two patterns done before.
    EXPECT_EQ(game->GetLivesRemaining(PlayerType::Tumbo), 2);
    EXPECT_EQ(game->TumboScore(), 2);
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchTumboLoseHand"));
    // The robot tries the same pattern again.
    ASSERT_TRUE(WaitUntil([this] { return In<TumboBlinkLightsMemoryMatchState>(); }, 30));
    EXPECT_EQ(game->GetCurrentSequenceLength(), 3);
}

TEST_F(MemoryMatch, VersusWithEqualLivesIsATie) {
    Begin();
    // Takes both sides from 3 lives to 0 without playing a turn, so the end is decided on 0
    // against 0.
    for (int miss = 0; miss < 3; ++miss) {
        game->DecrementLivesRemaining(PlayerType::Human);
        game->DecrementLivesRemaining(PlayerType::Tumbo);
    }
    ClearSent();
    game->FinalLifeComplete();
    EXPECT_EQ(game->EndStateIndex(), GameBase::ENDSTATE_TIE);
    Step(2);
    // A tie is played with the animation of the player's win, not with one of its own.
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchPlayerWinGame"));
}

TEST_F(MemoryMatch, AloneThePlayerGoesOnUntilOutOfLivesAndTheEndTellsTheLengthReached) {
    DataPersistenceManager::Instance().Profile().GameDifficulty.insert_or_assign("MemoryMatchGame", 1);
    Begin(1);
    EXPECT_TRUE(game->IsSoloMode());
    // Alone, the robot has no lives to show, so its line must be missing from the record.
    EXPECT_FALSE(shown.contains("Tumbo: 3/3"));
    PlayPattern();
    Repeat(true);
    ASSERT_TRUE(TurnJudged());
    // No robot turn: the next, longer pattern starts by itself, and the robot squares up while the player taps.
    WaitForTurn();
    EXPECT_EQ(game->GetCurrentSequenceLength(), 2);
    EXPECT_TRUE(game->GetFirstPlayerByType(PlayerType::Tumbo)->HasGoal());
    for (int miss = 1; miss <= 3; ++miss) {
        if (miss > 1) {
            // Waits here and not just inside PlayPattern, so that the cubes are looked at before
            // the press starts the next blinking.
            ASSERT_TRUE(WaitUntil([this] { return bool(screen->playPattern); }, 10));
            EXPECT_EQ(screen->raisedPlace, -1) << "no cube stands out while the next pattern waits";
            PlayPattern();
        }
        Repeat(false);
        ASSERT_TRUE(TurnJudged());
    }
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached(); }, 30));
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: player");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().contains(Localization::Get("memoryMatchGame.solo.NewHighScore")));
    // The length told is that of the pattern last tried: 2, although just the one of length 1 was
    // repeated right.
    EXPECT_TRUE(winner.front().endsWith(Localization::GetWithArgs("memoryMatchGame.text.patternLength", {2})));
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchSoloGameOver"));
}

// "One more cube!" sweeps over the cubes and the pattern's length: the pattern starts only once it has gone.
TEST_F(MemoryMatch, TheNextPatternStartsOnlyOnceTheBannerHasGone) {
    DataPersistenceManager::Instance().Profile().GameDifficulty.insert_or_assign("MemoryMatchGame", 1);
    Begin(1);
    PlayPattern();
    Repeat(true);
    ASSERT_TRUE(TurnJudged());
    // The state is entered while the banner may still be up; what has to wait is the first blink
    // inside it.
    ASSERT_TRUE(WaitUntil([this] { return In<SetSequenceMemoryMatchState>(); }, 20));
    ASSERT_TRUE(shown.contains("Banner: " + Localization::Get("memoryMatchGame.label.nextRound")));
    // Wipes what earlier blinks left behind, so that the wait below ends on a cube raised from now
    // on.
    screen->raisedPlace = -1;
    ASSERT_TRUE(WaitUntil([this] { return screen->raisedPlace != -1; }, 20));
    EXPECT_GE(Time::Now(), screen->bannerGoneAt);
}

TEST(MemoryMatchPointing, TheRobotPointsAsFarAsThePatternMoves) {
    using enum AnimationTrigger;
    // The sign gives the side, positive for left, and the size gives the reach. A step of 3 is
    // past the widest animation and uses the big one.
    const std::pair<int, AnimationTrigger> cases[] = {
        {0, MemoryMatchPointCenterFast},      {1, MemoryMatchPointLeftSmallFast}, {2, MemoryMatchPointLeftBigFast},
        {-1, MemoryMatchPointRightSmallFast}, {-2, MemoryMatchPointRightBigFast}, {3, MemoryMatchPointLeftBigFast}};
    for (const auto& [places, animation] : cases)
        EXPECT_EQ(TumboBlinkLightsMemoryMatchState::PointingAnimation(places), animation) << places;
}

} // namespace
} // namespace Quor::Tumbo::Testing
