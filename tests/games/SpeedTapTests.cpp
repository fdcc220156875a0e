// Speed tap: its screen opens while the intro loads, a lost cube or a quit ends the game cleanly, and every slide
// is shown in every look. Its rounds and its cubes have files of their own.

#include "games/SpeedTapTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(SpeedTap, ItsScreenOpensOnItsFirstSlideWhileTheIntroVideoLoads) {
    // The fixture marks the video as already played, so the mark has to go for the intro to be
    // shown.
    DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.erase("QuickTapGame");
    game = Scene::Instantiate<SpeedTapGame>(Bundled("minigame_data_prefabs", "QuickTapGame"));
    // Start is not used here because it waits for the game to start, and this test looks at the
    // screen before that.
    game->InitializeChallenge(Shipped());
    SharedMinigameView* view = nullptr;
    // The condition assigns the view while it waits, so the pointer is set once the assertion has
    // passed.
    ASSERT_TRUE(Until([&] { return (view = FindInChildren<SharedMinigameView>(PhoneScreen::Get().Canvas())); }));
    auto* video = FindInChildren<ShowTumboVideo>(view);
    ASSERT_TRUE(video) << "the intro video";
    QQuickItem* slide = view->CurrentSlide();
    ASSERT_TRUE(slide);
    // Either the video is opaque with its image visible, or it is fully transparent over an opaque
    // slide. Anything in between counts as blank, such as an opaque video that has no picture yet.
    const bool videoShown = video->opacity() == 1 && video->property("rawImage").value<QQuickItem*>()->isVisible();
    const bool slideShown = video->opacity() == 0 && slide->isVisible() && slide->opacity() == 1;
    EXPECT_TRUE(videoShown || slideShown) << "a blank screen";
    Screenshot("quick-tap-first-frame");
}

TEST_F(SpeedTap, ACubeLostMidGameEndsItThroughTheCubeLostAlertWithNoHandlerLeft) {
    ToFirstHand();
    NextHand(true);
    engine.RemoveCube(Person()->CubeID);
    ASSERT_TRUE(Until([] { return TopModalName() == "cube_lost_alert"; }));
    // The machine stops as soon as the alert is up, while the game itself lives on until the alert
    // is confirmed.
    EXPECT_TRUE(game->Machine().IsStopped());
    Tap("okay_button");
    ASSERT_TRUE(Until([this] { return !game; }));
    // The action is static and outlives the game, so a handler left on it would still be called
    // for later taps.
    EXPECT_EQ(LightCube::TappedAction.Count(), 0);
}

/// A quit ends the game from any state; nothing that the robot still finishes plays on.
TEST_F(SpeedTap, AQuitFromEveryStateEndsTheGameCleanly) {
    using Reach = std::function<void()>;
    // Each entry pairs a state's class name with the steps that reach it. The name is compared
    // with what the state reports, so it must match the class exactly. Every entry starts a game
    // of its own, which is why the loop must end the previous one.
    const std::vector<std::pair<const char*, Reach>> states{
        {"InitialCubesState", [this] { Start(); }},
        {"SelectDifficultyState",
         [this] {
             Start();
             Tap("cubes_are_ready_continue_button", 30);
             EXPECT_TRUE(Until([this] { return In<SelectDifficultyState>(); }));
         }},
        {"SpeedTapSelectNumPlayersState", [this] { ToPlayerChoice(); }},
        {"SpeedTapCubeSelectionState",
         [this] {
             ToPlayerChoice();
             Tap("btn_speedtap_single_player");
             // Waits until an action has been sent to the robot, so that the quit comes while the
             // robot has something to finish.
             EXPECT_TRUE(Until([this] { return !Sent<QueueSingleAction>().empty(); }));
         }},
        {"SpeedTapBeginRound",
         [this] {
             ToPersonsPick();
             engine.TapCube(FreeCube());
             EXPECT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
         }},
        {"SpeedTapHandCubesOff", [this] { ToFirstHand(); }},
        {"SpeedTapHandCubesOn",
         [this] {
             ToFirstHand();
             NextHand(true);
         }},
        {"SpeedTapHandReactToPoint",
         [this] {
             ToFirstHand();
             NextHand(true);
             engine.TapCube(Person()->CubeID);
             EXPECT_TRUE(PointScored());
         }},
        {"SpeedTapReactToRoundEnd",
         [this] {
             ToFirstHand();
             // With one point enough for a round, the next point leads to the round's end. It has
             // to be set before that point is scored.
             game->MaxScorePerRound = 1;
             NextHand(true);
             engine.TapCube(Person()->CubeID);
             // PointScored would also accept the reaction to a single point, so this entry waits
             // for the one state it names.
             EXPECT_TRUE(Until([this] { return In<SpeedTapReactToRoundEnd>(); }));
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        reach();
        // A failed start leaves no game, and the next line would follow a null pointer.
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Machine().GetCurrState()->Name(), name);
        ClearSent();
        QuitGame();
        // Counted after the quit, not expected to be zero, since quitting may itself send actions.
        // Only what is sent during the 120 steps that follow would be a retry.
        const size_t actionsAfterQuit = Sent<QueueSingleAction>().size();
        Step(120);
        EXPECT_EQ(Sent<QueueSingleAction>().size(), actionsAfterQuit) << "nothing is retried after the quit";
        EXPECT_EQ(LightCube::TappedAction.Count(), 0);
        engine.MendAll();
    }
}

/// Every slide of the game, in every language and at both ends of the shapes that a phone has. A round is won with
/// one point.
class SpeedTapGallery : public GameGallery<SpeedTap> {
protected:
    // Lets the screen come to rest before the picture is taken. The locale and shape are part of
    // the file's name, because the same test runs once for each look and the pictures would
    // otherwise overwrite one another.
    void Picture(const QString& name) {
        Settle();
        Wait(1);
        CheckedScreenshot(QString("speedtap-%1-%2-%3").arg(name, Locale(), GetParam().shape));
    }

    // Looks up the cube at the moment of the tap, so the person must already have chosen one.
    void TapPersonsCube() { engine.TapCube(Person()->CubeID); }
};

TEST_P(SpeedTapGallery, ShowsEverySlideOfAGameOfTwo) {
    Start();
    Tap("cubes_are_ready_continue_button", 30);
    Wait(2);
    Picture("difficulty");
    QQuickItem* stage = FindByName("QuickTapGameDifficulty0Animation(Clone)");
    ASSERT_TRUE(stage);
    // The children's bounds are in the stage's own coordinates, so they are compared with a
    // rectangle that starts at 0, 0 and not with the stage's place on the screen.
    EXPECT_TRUE(QRectF(0, 0, stage->width(), stage->height()).contains(stage->childrenRect()))
        << "the cubes of the how-to are cut at their edges";
    Tap("selected_difficulty_continue_button", 10);
    ASSERT_TRUE(Until([this] { return In<SpeedTapSelectNumPlayersState>(); }));
    Picture("players");
    // No high score has been stored in this test, so the choice brings up the locked alert and the
    // game stays at the choice of players.
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speedtap_mp_locked_alert"; }));
    Picture("players-locked");
    Tap("text_close_button");
    Settle();
    Tap("btn_speedtap_single_player");
    // A few steps only, so that the slide is caught before the robot has reached its cube. The
    // wait for that comes after the picture.
    Step(10);
    Picture("wait-for-robot");
    ASSERT_TRUE(Until([this] { return Person() && Person()->HasGoal(); }, 60));
    Picture("pick-a-cube");
    engine.TapCube(FreeCube());
    ASSERT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
    // Set after the round has begun but before its first hand, so that one tap wins the round.
    game->MaxScorePerRound = 1;
    Picture("round-begins");
    NextHand(true);
    Picture("hand");
    TapPersonsCube();
    ASSERT_TRUE(Until([this] { return In<SpeedTapReactToRoundEnd>(); }));
    Picture("round-won");
    // The title and the line below it are each whole: no sentence runs on from the big words into the small ones.
    EXPECT_TRUE(Screen::Shows(Localization::Get("speedTap.text.youAsWinner")));
    // The argument is the number of rounds won so far, which is 1 after the first round.
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("speedTap.text.displayWinnerSubtitle", {1})));
    // The next round goes back to the choice of cubes, where the person has to tap the cube they
    // already have.
    ASSERT_TRUE(Until([this] { return In<SpeedTapCubeSelectionState>() && Person()->HasGoal(); }, 60));
    Picture("tap-your-cube");
    TapPersonsCube();
    game->TumboMistakeChance = 0;
    NextHand(true);
    TapPersonsCube();
    // One point is still enough, so this tap wins the second round and with it the game.
    ASSERT_TRUE(Until([this] { return game->ResultsViewReached(); }, 30));
    Picture("winner");
    ASSERT_TRUE(Until([] { return Screen::Shows("#button.continue"); }, 10));
    Picture("rewards");
}

TEST_P(SpeedTapGallery, ShowsTheSlidesOfAGameOfThreeAndItsAlerts) {
    // A stored score at difficulty 0 opens the game for more players. Without it the button brings
    // up the locked alert, as in the game of two.
    DataPersistenceManager::Instance().Profile().HighScores.insert_or_assign("QuickTapGame0", 4);
    ToPlayerChoice();
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([this] { return game->SpeedTapPlayer(1) && game->SpeedTapPlayer(1)->HasGoal(); }, 60));
    Picture("player-one");
    engine.TapCube(FreeCube());
    ASSERT_TRUE(Until([this] { return game->SpeedTapPlayer(2) && game->SpeedTapPlayer(2)->HasGoal(); }));
    Picture("player-two");
    // Tapping all three cubes reaches both persons' cubes without asking which cube belongs to
    // whom.
    for (int cube = 1; cube <= 3; ++cube)
        engine.TapCube(cube);
    // The last person's goal goes away once their cube is chosen, which marks the end of the
    // choosing.
    ASSERT_TRUE(Until([this] { return !game->SpeedTapPlayer(2)->HasGoal(); }));
    Picture("all-chosen");
    ASSERT_TRUE(Until([this] { return In<SpeedTapHandCubesOff>(); }, 30));
    Picture("three-boards");
    // The helper on the next line starts a game of its own, so the running one has to end first.
    QuitGame();
    ToMissingCubeAlert();
    Picture("not-enough-cubes");
    Tap("text_close_button");
    Settle();
    // Makes every search for a cube fail. It must be in place before the single player game is
    // chosen, since that choice sends the robot to its cube.
    engine.Fail("SearchForNearbyObject", 0, Standin::kAlways);
    Tap("btn_speedtap_single_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speed_tap_cube_lost_alert"; }, 30));
    Picture("cube-out-of-reach");
}

// Runs both gallery tests once for each look, and LookName tells the runs apart in the results.
INSTANTIATE_TEST_SUITE_P(Locales, SpeedTapGallery, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
