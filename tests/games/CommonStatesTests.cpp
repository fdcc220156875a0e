/*
 * Puts the difficulty choice and the cube set-up into a small test game and checks what reaches
 * the screen, the profile and the log. A test starts the game, hands the state to the game's
 * machine through Enter, then acts through GameScreen or the engine and steps until the result
 * shows. Both states are given a RoundState to go on to, so finding that name in the machine
 * proves that the set-up let the player through.
 */
#include "data/save/DataPersistenceManager.h"
#include "games/TestGame.h"
#include "games/framework/InitialCubesState.h"
#include "games/framework/SelectDifficultyState.h"
#include "robot/world/LightCube.h"
#include "support/games/GameTest.h"
#include "ui/cubes/CubePalette.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr const char* kGame = R"({"_ChallengeID": "TestGame", "GetInAnimTrigger": {"Value": "GameSetupGetIn"},
    "DifficultyOptions": [{"DifficultyId": 0, "LockedDifficultyDescription": {"Key": "locked.0"}},
                          {"DifficultyId": 1, "LockedDifficultyDescription": {"Key": "locked.1"}},
                          {"DifficultyId": 2, "LockedDifficultyDescription": {"Key": "locked.2"}}]})";

class CommonStates : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        log.AllowError("LoadAsset"); // the options' example animations are not authored here
    }

    TestGame* Begin() {
        game = StartGame<TestGame>(Challenge(kGame));
        WaitForStart();
        return game;
    }

    void Enter(StatePtr state) {
        game->Machine().SetNextState(std::move(state));
        Step(2);
    }

    // Profile entries outlive the game that a call starts. A null lastPlayed or a false
    // playedHighest writes nothing and removes nothing, so a test that needs the highest level
    // unplayed must ask for that before any call that marks it played.
    void ChooseDifficulty(int highestUnlocked, std::optional<int> lastPlayed, bool playedHighest) {
        PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
        profile.GameDifficulty.insert_or_assign("TestGame", highestUnlocked);
        if (lastPlayed)
            profile.LastPlayedDifficulty.insert_or_assign("TestGame", *lastPlayed);
        // The key is the game's name with the level behind it, "TestGame2" for level 2. A score of
        // 0 is enough to count the level as played.
        if (playedHighest)
            profile.HighScores.insert_or_assign("TestGame" + QString::number(highestUnlocked), 0);
        Begin();
        Enter(std::make_shared<SelectDifficultyState>(std::make_shared<RoundState>(), game->DifficultyOptions(),
                                                      game->HighestLevelCompleted()));
    }

    QPointer<TestGame> game;
};

TEST_F(CommonStates, DifficultyIsPreSelectedNewestFirstThenAsLastPlayedWithinTheOptions) {
    // Level 2 is unlocked but has no score yet, so it is chosen over level 1, which was played
    // last.
    ChooseDifficulty(2, 1, false);
    EXPECT_TRUE(GameScreen().Shows("Difficulties: 3 up to 2, 2 chosen"));
    game->CloseChallengeImmediately();

    ChooseDifficulty(2, 1, true);
    EXPECT_TRUE(GameScreen().Shows("Difficulties: 3 up to 2, 1 chosen"));
    game->CloseChallengeImmediately();

    // Level 7 is not among the options 0 to 2, so the choice falls back to the highest unlocked
    // one, 2.
    ChooseDifficulty(2, 7, true);
    EXPECT_TRUE(GameScreen().Shows("Difficulties: 3 up to 2, 2 chosen"));
}

TEST_F(CommonStates, ALockedDifficultyCannotBeChosenAndAChosenOneIsStored) {
    ChooseDifficulty(1, std::nullopt, false);
    const std::vector<DifficultySelectOptionData>& options = game->DifficultyOptions();
    // With 1 as the highest unlocked level, option 2 is reported as locked: its own text is shown
    // and Continue stays off.
    GameScreen().difficultySelected(40, false, &options[2]);
    EXPECT_FALSE(GameScreen().continueEnabled);
    EXPECT_TRUE(GameScreen().Shows("WideSlide: locked.2"));

    GameScreen().difficultySelected(20, true, &options[1]);
    EXPECT_TRUE(GameScreen().continueEnabled);
    GameScreen().TapContinue();
    Step(2);
    EXPECT_EQ(game->CurrentDifficulty(), 1);
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().LastPlayedDifficulty.value("TestGame"), 1);
    EXPECT_EQ(log.Named("game.difficulty").at(0).value, "1");
    EXPECT_EQ(game->Machine().GetCurrState()->Name(), "RoundState");
}

TEST_F(CommonStates, TheCubeSetUpListsOnlyTheCubesNeededAndSurvivesAReaction) {
    Begin();
    Enter(std::make_shared<InitialCubesState>(std::make_shared<RoundState>(), 2));
    ASSERT_TRUE(WaitUntil([this] { return game->CubeIdsForGame.size() == 2 && GameScreen().continueEnabled; }));
    EXPECT_TRUE(GameScreen().Shows("CubesSlide: 2 +transparent"));
    EXPECT_THAT(GameScreen().calls, Contains("LightUpCubes: 2"));

    // Lifting the robot pauses the game, which must take Continue away without raising the
    // moved-by-user alert.
    engine.LiftRobot();
    ASSERT_TRUE(WaitUntil([this] { return game->Paused(); }));
    EXPECT_FALSE(GameScreen().continueEnabled);
    EXPECT_NE(TopModalName(), "tumbo_moved_by_user_alert");
    engine.PutRobotDown();
    ASSERT_TRUE(WaitUntil([this] { return !game->Paused() && GameScreen().continueEnabled; }));
    // The reaction may not leave the cubes in other colours: once the game resumes, each accepted
    // cube shows the in-view light again.
    for (const int id : game->CubeIdsForGame)
        EXPECT_EQ(CurrentRobot()->LightCubes().at(id)->GetLEDs()[0], CubePalette::Instance()->InViewColor().lightColor);

    GameScreen().TapContinue();
    Step(2);
    EXPECT_EQ(game->Machine().GetCurrState()->Name(), "RoundState");
    EXPECT_EQ(game->CubeIdsForGame.size(), 2u);
}

} // namespace
} // namespace Quor::Tumbo::Testing
