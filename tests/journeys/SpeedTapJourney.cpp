#include "data/save/DataPersistenceManager.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "hub/sparks/games/GamesView.h"
#include "support/app/GameJourney.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo::Testing {
namespace {

class SpeedTapJourney : public GameInEveryLanguage<SpeedTapGame> {
protected:
    static SpeedTapPlayerInfo* Player(int index) { return Game() ? Game()->SpeedTapPlayer(index) : nullptr; }

    /// A hand that a person at the table would tap: both cubes show the same pattern, and it is not all red.
    static bool HandMatches() {
        return In<SpeedTapHandCubesOn>() && !Game()->RedMatch &&
               Player(0)->PlayerWinColors == Player(1)->PlayerWinColors;
    }

    /// A click on the tabletop's cube is a tap on it.
    void ClickCube(int cube) {
        Press(CenterOf(CubeOnTabletop(cube)));
        Step(2);
        Release();
        Step();
    }

    void ClickOnTabletop(const QString& name) {
        Press(CenterOf(OnTabletop(name)));
        Step(2);
        Release();
        Step();
    }

    static GamesView* GamesPage() { return qobject_cast<GamesView*>(Ui().CurrentView()); }

    void OpenGamesPage() {
        Tap("open_games_button");
        WaitForText("#sparks.games.title");
        WaitFor("the games page's cards", [] { return GamesPage() && !GamesPage()->Cards().empty(); });
        Wait(1);
    }

    /// This player has watched how to play it before.
    static void HaveSeenTheVideo() {
        DataPersistenceManager& data = DataPersistenceManager::Instance();
        data.Profile().GameInstructionalVideoPlayed.insert_or_assign("QuickTapGame", true);
        data.Save();
    }

    /// From the spark to the first hand: the set-up, the difficulty, the robot's cube and then the player's.
    void SetUpTheGame() {
        WaitFor(
            "the game", [] { return Game() != nullptr; }, 30);
        WatchThePlay();
        Tap("cubes_are_ready_continue_button", 60);
        Tap("selected_difficulty_continue_button");
        Tap("btn_speedtap_single_player");
        WaitFor(
            "the robot at its cube", [] { return Player(1) && Player(1)->HasGoal(); }, 60);
        Wait(1);
        GameStep("speed-tap-pick");
        ClickCube(Player(0)->CubeID == 1 ? 2 : 1);
        WaitFor("the first hand", [] { return In<SpeedTapHandCubesOff>(); });
    }
};

INSTANTIATE_TEST_SUITE_P(Languages, SpeedTapJourney, kGameLanguages, GameLanguageName);

TEST_P(SpeedTapJourney, ANewPlayerBeatsTheRobotAtQuickTapAndTheGamesPageOpensItsPlayCards) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    HaveSeenTheVideo();
    Wait(8);
    OpenGamesPage();
    EXPECT_EQ(GamesPage()->Cards().size(), 3u) << "the three classic games";
    EXPECT_TRUE(Screen::ButtonIds().contains("locked_minigames"));
    Picture("speed-tap-games-locked");
    Tap("QuickTapGame");
    WaitForText("#sparks.SparkTumbo");
    Tap("spark_specific_game_button");
    SetUpTheGame();

    // A hand whose patterns differ is tapped once: the point is the robot's.
    bool tappedAMismatch = false;
    for (int frame = 0; Game() && !Game()->ResultsViewReached(); ++frame) {
        if (frame > 60 * 900)
            Fail("The game did not end.");
        SpeedTapPlayerInfo* me = Player(1);
        if (HandMatches() && me->LastTapTimeStamp < 0) {
            ClickCube(me->CubeID);
            if (!Game()->ResultsViewReached())
                WaitFor("the point", [] { return !In<SpeedTapHandCubesOn>(); });
            if (!tappedAMismatch)
                GameStep("speed-tap-point");
        } else if (!tappedAMismatch && In<SpeedTapHandCubesOn>() && !HandMatches()) {
            const int robotBefore = Game()->TumboScore();
            ClickCube(me->CubeID);
            WaitFor("the wrong tap's point", [] { return In<SpeedTapHandReactToPoint>(); });
            EXPECT_EQ(Game()->TumboScore(), robotBefore + 1);
            tappedAMismatch = true;
        } else if (In<SpeedTapCubeSelectionState>() && me->HasGoal()) {
            Wait(1);
            GameStep("speed-tap-next-round");
            ClickCube(me->CubeID);
            WaitFor("the next round", [] { return !In<SpeedTapCubeSelectionState>(); });
        }
        Step();
    }
    ASSERT_TRUE(Game());
    EXPECT_EQ(Game()->HumanRoundsWon(), 2);
    Wait(2);
    GameStep("speed-tap-winner");
    EXPECT_TRUE(HidQuitButtonInOrder());
    Tap("game_results_continue_button", 30);
    WaitForHub();

    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    EXPECT_EQ(profile.GameDifficulty.value("QuickTapGame"), 1);
    EXPECT_TRUE(profile.HighScores.contains("QuickTapGame0"));
    EXPECT_EQ(profile.TotalGamesPlayed.value("QuickTapGame"), 1);
    OpenGamesPage();
    EXPECT_GT(GamesPage()->Cards().size(), 3u) << "the play cards follow the classic games";
    EXPECT_FALSE(Screen::ButtonIds().contains("locked_minigames"));
    Picture("speed-tap-games-open");
}

TEST_P(SpeedTapJourney, TheRobotAsksToPlayANoTellsItOnceAndAYesToTheNextRequestStartsTheGame) {
    options.showsTabletop = true;
    ConnectToHub();
    HaveSeenTheVideo();
    Wait(8);
    ClickOnTabletop("tabletop_ask_game");
    WaitFor("the robot's request", [] { return Ui().CurrentModal() && TopModalName() == "request_game_alert"; });
    Wait(1);
    Picture("speed-tap-request");
    engine.ClearRecords();
    Tap("no_cancel_game_button");
    WaitFor("the answer", [] { return TopModalName() != "request_game_alert"; });
    Wait(1);
    const std::vector<std::string> received = engine.ReceivedNames();
    EXPECT_EQ(std::ranges::count(received, "DenyGameStart"), 1);

    ClickOnTabletop("tabletop_ask_game");
    WaitFor("the next request", [] { return TopModalName() == "request_game_alert"; });
    Tap("yes_play_game_button");
    WaitFor(
        "the game", [] { return Game() != nullptr; }, 60);
    WatchThePlay();
    Tap("cubes_are_ready_continue_button", 60);
    WaitFor("the difficulty", [] { return In<SelectDifficultyState>(); });
    Wait(1);
    GameStep("speed-tap-requested-game");
    Tap("open_quit_game_confirm_view_button");
    Tap("confirm_button");
    WaitForHub();
}

} // namespace
} // namespace Quor::Tumbo::Testing
