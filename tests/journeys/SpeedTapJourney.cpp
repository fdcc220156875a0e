#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "hub/sparks/games/GamesView.h"
#include "support/app/GameJourney.h"
#include "ui/manager/UIManager.h"

#include <QPointer>

#include <map>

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

    /// A returning player who has seen how to play, at the hub with the tabletop, opens the games page.
    void ToTheGamesPage() {
        options.showsTabletop = true;
        BeFreshInstall();
        BeReturningUser();
        ConnectToHub();
        HaveSeenTheVideo();
        Wait(8);
        OpenGamesPage();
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
        WaitFor("the round's start", [] { return In<SpeedTapBeginRound>(); });
        Wait(1);
        GameStep("speed-tap-round");
        WaitFor("the first hand", [] { return In<SpeedTapHandCubesOff>(); });
    }

    /// At every frame of a game, what its screen shows agrees with the table, but for the few frames that a light or
    /// a word takes to reach it.
    void FrameStepped() override {
        GameInEveryLanguage::FrameStepped();
        const QStringList unlike = Disagreements();
        if (!_madeAnew.isEmpty())
            Fail(_madeAnew.join("; "));
        _unlikeFrames = unlike.isEmpty() ? 0 : _unlikeFrames + 1;
        if (_unlikeFrames > kLinkFrames)
            Fail("The screen and the table disagree: " + unlike.join("; "));
    }

    static constexpr int kLinkFrames = 6;
    int cubesCompared = 0;
    int tapMeCubesCompared = 0;

private:
    QPointer<QQuickItem> _slideOfCubes;
    std::map<int, QPointer<QQuickItem>> _drawnCubes;
    QStringList _madeAnew;

    /// Each cube that the current slide draws is lit as the table's, a cube that waits for a tap runs a white light
    /// there too, and the wait for the robot says that it taps exactly while the robot does.
    QStringList Disagreements() {
        SpeedTapGame* game = Game();
        SharedMinigameView* view = game ? game->SharedMinigameView() : nullptr;
        QQuickItem* slide = view ? view->CurrentSlide() : nullptr;
        if (!slide || !slide->isVisible())
            return {};
        const Standin::World world = engine.ReadWorld();
        QStringList unlike;
        if (slide != _slideOfCubes)
            _drawnCubes.clear();
        _slideOfCubes = slide;
        ForEachItem(slide, [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            if (item->objectName() == "tableCube") {
                unlike += CompareCube(item, world);
                _madeAnew += CompareDrawing(item);
            } else if (item->objectName() == "tapMeCube")
                unlike += CompareTapMeCube(world);
        });
        if (const QVariant tapping = slide->property("tapping"); tapping.isValid()) {
            const bool robotTaps = world.caption == Standin::Caption::Acting &&
                                   std::string_view(world.speech.data()) == "#tabletop.act.Tap";
            if (tapping.toBool() != robotTaps)
                unlike += QString("the slide says that the robot %1 while it %2")
                              .arg(tapping.toBool() ? "taps" : "drives", robotTaps ? "taps" : "does not tap");
        }
        return unlike;
    }

    /// A slide draws each cube once and then changes its lights: a cube made anew at each change costs a frame of work.
    QStringList CompareDrawing(QQuickItem* cube) {
        const int id = cube->property("cubeId").toInt();
        const auto [drawn, isNew] = _drawnCubes.try_emplace(id, cube);
        if (isNew || drawn->second == cube)
            return {};
        drawn->second = cube;
        return {QString("cube %1 was drawn anew while its slide stayed").arg(id)};
    }

    /// A light that is off on the table is dark on the screen, and one that is on has its colour.
    QStringList CompareCube(QQuickItem* cube, const Standin::World& world) {
        ++cubesCompared;
        const int id = cube->property("cubeId").toInt();
        const auto drawnLights = cube->property("pattern").value<QList<QColor>>();
        QStringList unlike;
        for (qsizetype side = 0; side < drawnLights.size(); ++side) {
            const QColor drawn = drawnLights[side];
            const Standin::LightColor table = world.Cube(id).lights[std::size_t(side)];
            const QColor lit = QColor::fromRgba((table >> 8) | (table << 24));
            const bool alike = table == 0 ? drawn.lightnessF() < 0.25
                                          : std::abs(drawn.red() - lit.red()) + std::abs(drawn.green() - lit.green()) +
                                                    std::abs(drawn.blue() - lit.blue()) <
                                                24;
            if (!alike)
                unlike += QString("cube %1's light %2 is %3 on the screen, %4 on the table")
                              .arg(id)
                              .arg(side)
                              .arg(drawn.name(), table == 0 ? "off" : lit.name());
        }
        return unlike;
    }

    /// The cubes that the child may tap run one white light round an otherwise dark cube: their own, or before their
    /// first round every cube that nobody has.
    QStringList CompareTapMeCube(const Standin::World& world) {
        ++tapMeCubesCompared;
        const SpeedTapPlayerInfo* me = Player(1);
        const SpeedTapPlayerInfo* robot = Player(0);
        QStringList unlike;
        for (int id = 1; id <= 3; ++id) {
            const bool mayTap = me && (me->CubeID == -1 ? !(robot && robot->CubeID == id) : me->CubeID == id);
            if (!mayTap || !world.Cube(id).connected)
                continue;
            const auto& lights = world.Cube(id).lights;
            if (std::ranges::count(lights, 0xFFFFFFFFu) != 1 || std::ranges::count(lights, 0u) != 3)
                unlike += QString("cube %1 waits for a tap on the screen but not on the table").arg(id);
        }
        return unlike;
    }

    int _unlikeFrames = 0;
};

INSTANTIATE_TEST_SUITE_P(Languages, SpeedTapJourney, kGameLanguages, GameLanguageName);

TEST_P(SpeedTapJourney, ANewPlayerBeatsTheRobotAtQuickTapAndTheGamesPageOpensItsPlayCards) {
    ToTheGamesPage();
    EXPECT_EQ(GamesPage()->Cards().size(), 3u) << "the three classic games";
    EXPECT_TRUE(Screen::ButtonIds().contains("locked_minigames"));
    Picture("speed-tap-games-locked");
    Tap("QuickTapGame");
    WaitForText("#sparks.SparkTumbo");
    Tap("spark_specific_game_button");
    SetUpTheGame();

    // A hand whose patterns differ is tapped once: the point is the robot's.
    bool tappedAMismatch = false;
    bool shotTheRoundsEnd = false;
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
        } else if (In<SpeedTapReactToRoundEnd>() && !shotTheRoundsEnd) {
            Wait(1);
            GameStep("speed-tap-round-won");
            shotTheRoundsEnd = true;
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
    EXPECT_GT(cubesCompared, 0) << "the hands' cubes, on the screen as on the table";
    EXPECT_GT(tapMeCubesCompared, 0) << "the cube that waits for a tap";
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

// The robot's Wi-Fi drops in a round: the game goes with the hub, gives back its sparks, and the start screen says
// both. The robot keeps them too, whose count the app takes once it is connected again.
TEST_P(SpeedTapJourney, AConnectionLostInARoundIsToldOnTheStartScreenAndGivesTheSparksBack) {
    const auto sparks = [] { return DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount("spark"); };
    ToTheGamesPage();
    const int before = sparks();
    Tap("QuickTapGame");
    WaitForText("#sparks.SparkTumbo");
    Tap("spark_specific_game_button");
    SetUpTheGame();
    ASSERT_EQ(sparks(), before - 10);
    engine.DropLink();
    WaitForButton("connect_button");
    WaitForText("#start.gameLost.title");
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("start.gameLost.sparksBack", {10})));
    EXPECT_FALSE(Screen::Shows(Localization::Get("start.title")));
    EXPECT_EQ(sparks(), before);
    Picture("speed-tap-connection-lost");
    ConnectToHub();
    Wait(2);
    EXPECT_EQ(sparks(), before);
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
