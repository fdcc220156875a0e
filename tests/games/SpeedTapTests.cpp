#include "blocks/game/BlockyardGame.h"
#include "data/challenges/ChallengeDataList.h"
#include "data/metadata/GameMetadata.h"
#include "data/save/DataPersistenceManager.h"
#include "data/skills/GameSkillConfig.h"
#include "data/skills/SkillSystem.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/localization/Localization.h"
#include "games/ShippedGames.h"
#include "games/framework/InitialCubesState.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/screen/SharedMinigameScreen.h"
#include "games/screen/SharedMinigameView.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "messages/actions/ObjectActions.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/reports/AnimationReports.h"
#include "platform/core/Runtime.h"
#include "platform/scene/PhoneScreen.h"
#include "robot/IRobot.h"
#include "robot/world/LightCube.h"
#include "standin/control/ControlApi.h"
#include "standin/engine/robot/Geometry.h"
#include "support/games/GameGallery.h"
#include "support/games/GameTest.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

/// Speed tap as it ships, on the shared minigame screen, against the stand-in robot and its three cubes.
class SpeedTap : public GameTest {
public:
    void SetUpUi(const QString& locale) override {
        // The shipped list names every game's configuration.
        RegisterShippedGameConfigs();
        BlockyardGame::RegisterConfig();
        GameTest::SetUpUi(locale);
        Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
        ChallengeDataList::SetInstance(
            Bundled<std::shared_ptr<ChallengeDataList>>(kGameMetadataBundle, "ChallengeList"));
        DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.insert_or_assign("QuickTapGame",
                                                                                                   true);
    }

    static ChallengeDataPtr Shipped() {
        for (const auto& challenge : ChallengeDataList::Instance()->ChallengeData) {
            if (challenge->ChallengeID() == "QuickTapGame")
                return challenge;
        }
        throw std::runtime_error("No quick tap in the challenge list.");
    }

    bool Until(const std::function<bool()>& condition, double seconds = 20) { return WaitUntil(condition, seconds); }

    template <class S>
    bool In() const {
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }

    void Start() {
        _startsBefore = log.Count("game.start");
        game = Scene::Instantiate<SpeedTapGame>(Bundled("minigame_data_prefabs", "QuickTapGame"));
        game->InitializeChallenge(Shipped());
        if (!Until([this] { return log.Count("game.start") > _startsBefore; }))
            throw std::runtime_error("The game did not start.");
    }

    /// Through the cube set-up and the difficulty, to the choice of players.
    void ToPlayerChoice() {
        Start();
        Tap("cubes_are_ready_continue_button", 30);
        Tap("selected_difficulty_continue_button", 10);
        if (!Until([this] { return In<SpeedTapSelectNumPlayersState>(); }))
            throw std::runtime_error("The players are not asked for.");
        Settle();
    }

    /// One person against the robot, to the moment the person may tap a cube.
    void ToPersonsPick() {
        ToPlayerChoice();
        Tap("btn_speedtap_single_player");
        if (!Until([this] { return Person() && Person()->HasGoal(); }, 60))
            throw std::runtime_error("The robot did not reach its cube.");
    }

    /// With the person's cube, to the first dark phase.
    void ToFirstHand() {
        ToPersonsPick();
        engine.TapCube(FreeCube());
        if (!Until([this] { return In<SpeedTapHandCubesOff>(); }))
            throw std::runtime_error("The round did not begin.");
    }

    SpeedTapPlayerInfo* Robot() const { return game->SpeedTapPlayer(0); }
    SpeedTapPlayerInfo* Person() const { return game ? game->SpeedTapPlayer(1) : nullptr; }

    int FreeCube() const {
        for (int cube = 1; cube <= 3; ++cube) {
            if (cube != Robot()->CubeID)
                return cube;
        }
        return -1;
    }

    /// The next lit hand, made to match or not.
    void NextHand(bool match) {
        if (!Until([this] { return In<SpeedTapHandCubesOff>(); }, 30))
            throw std::runtime_error("No dark phase came.");
        game->CurrentMatchChance = match ? 2 : -1;
        if (!Until([this] { return In<SpeedTapHandCubesOn>(); }, 30))
            throw std::runtime_error("No hand came.");
    }

    void QuitGame() {
        Tap("open_quit_game_confirm_view_button");
        Tap("confirm_button");
        if (!Until([this] { return !game; }))
            throw std::runtime_error("The game did not end.");
    }

    /// With one of the three cubes gone, to the alert that asks for it.
    void ToMissingCubeAlert() {
        engine.RemoveCube(3);
        if (!Until([] { return GameBase::CurrentRobot()->LightCubes().size() == 2; }))
            throw std::runtime_error("The cube did not go.");
        ToPlayerChoice();
        Tap("btn_speedtap_multi_player");
        if (!Until([] { return TopModalName() == "speedtap_mp_not_enough_cubes_alert"; }))
            throw std::runtime_error("No cube was asked for.");
    }

    bool PointScored() {
        return Until([this] { return In<SpeedTapHandReactToPoint>() || In<SpeedTapReactToRoundEnd>(); }, 10);
    }

    int Queued(AnimationTrigger trigger) { return int(std::ranges::count(QueuedAnimations(), trigger)); }

    QPointer<SpeedTapGame> game;

private:
    int _startsBefore = 0;
};

TEST_F(SpeedTap, ItsScreenOpensOnItsFirstSlideWhileTheIntroVideoLoads) {
    DataPersistenceManager::Instance().Profile().GameInstructionalVideoPlayed.erase("QuickTapGame");
    game = Scene::Instantiate<SpeedTapGame>(Bundled("minigame_data_prefabs", "QuickTapGame"));
    game->InitializeChallenge(Shipped());
    SharedMinigameView* view = nullptr;
    ASSERT_TRUE(Until([&] { return (view = FindInChildren<SharedMinigameView>(PhoneScreen::Get().Canvas())); }));
    auto* video = FindInChildren<ShowTumboVideo>(view);
    ASSERT_TRUE(video) << "the intro video";
    QQuickItem* slide = view->CurrentSlide();
    ASSERT_TRUE(slide);
    const bool videoShown = video->opacity() == 1 && video->property("rawImage").value<QQuickItem*>()->isVisible();
    const bool slideShown = video->opacity() == 0 && slide->isVisible() && slide->opacity() == 1;
    EXPECT_TRUE(videoShown || slideShown) << "a blank screen";
    Screenshot("quick-tap-first-frame");
}

TEST_F(SpeedTap, TheShippedRulesPlayOddRoundsFromPalettesWithoutRedAndTheRobotPlaysByItsSkill) {
    ToPlayerChoice();
    const SpeedTapGameConfig& config = game->GameConfig();
    EXPECT_EQ(config.Rounds % 2, 1) << "an even count could end level";
    for (const DifficultySelectOptionData& option : game->DifficultyOptions()) {
        const auto settings =
            std::ranges::find(config.DifficultySettings, option.DifficultyId, &SpeedTapDifficultyData::DifficultyID);
        ASSERT_NE(settings, config.DifficultySettings.end()) << option.DifficultyId;
        EXPECT_FALSE(settings->SpeedTapRoundSettings.empty());
        if (!settings->Colors.empty()) {
            EXPECT_GE(settings->Colors.size(), 3u) << "three players each need a first colour of their own";
        }
        EXPECT_EQ(std::ranges::count(settings->Colors, Color::Red()), 0);
    }
    const GameSkillLevelConfig* level = SkillSystem::Instance().GetSkillLevelConfig();
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(game->TumboMistakeChance, level->SkillMap.at(SpeedTapGame::_kWrongTapChance));
    EXPECT_FLOAT_EQ(game->MinTapDelay_percent, level->SkillMap.at(SpeedTapGame::_kTapDelayMin));
    EXPECT_FLOAT_EQ(game->MaxTapDelay_percent, level->SkillMap.at(SpeedTapGame::_kTapDelayMax));
    EXPECT_GT(game->TumboMistakeChance, 0);
}

TEST_F(SpeedTap, TheRobotDrivesToTheFirstCubeAndThePersonTakesAnyOther) {
    ToPersonsPick();
    EXPECT_EQ(Robot()->CubeID, game->CubeIdsForGame.front());
    EXPECT_EQ(Queued(AnimationTrigger::OnSpeedtapTumboConfirm), 1);
    Wait(1);
    EXPECT_TRUE(Screen::Shows("#speedTap.tapBlock"));

    engine.TapCube(Robot()->CubeID);
    Step(3);
    EXPECT_EQ(Person()->CubeID, -1) << "the robot's cube is taken";
    const int mine = FreeCube();
    engine.TapCube(mine);
    ASSERT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
    EXPECT_EQ(Person()->CubeID, mine);
    EXPECT_THAT(game->CubeIdsForGame, ::testing::ElementsAre(Robot()->CubeID, mine));
    Wait(1);
    EXPECT_TRUE(Screen::Shows("Round 1"));
}

TEST_F(SpeedTap, TheFirstRoundIsAnnouncedAndItsHandsSayWhatToDo) {
    ToPersonsPick();
    engine.TapCube(FreeCube());
    ASSERT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
    Settle();
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("speedTap.roundsText", {1})));
    ASSERT_TRUE(Until([this] { return In<SpeedTapHandCubesOff>(); }));
    Settle();
    EXPECT_TRUE(Screen::Shows("#speedTap.prompt.hand"));
    NextHand(true);
    Settle();
    EXPECT_TRUE(Screen::Shows("#speedTap.prompt.hand"));
}

TEST_F(SpeedTap, TheFirstTapOnAMatchWinsAndATapOnAHandThatDiffersGivesTheOthersThePoint) {
    ToFirstHand();
    game->TumboMistakeChance = 0;
    game->TumboFakeoutChance = 0;

    NextHand(true);
    engine.TapCube(Person()->CubeID);
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->HumanScore(), 1);
    EXPECT_EQ(Person()->CorrectTapsTotal, 1);

    NextHand(false);
    engine.TapCube(Person()->CubeID);
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_EQ(Person()->MistakeTapsTotal, 1);

    // Nobody taps: the hand goes dark again and the next is likelier to match.
    NextHand(false);
    game->CurrentMatchChance = 0.4f;
    ASSERT_TRUE(Until([this] { return !In<SpeedTapHandCubesOn>(); }, 10));
    EXPECT_TRUE(In<SpeedTapHandCubesOff>());
    EXPECT_EQ(game->TumboScore() + game->HumanScore(), 2);
}

TEST_F(SpeedTap, AnEarlierStampThatArrivesLaterStillWins) {
    ToFirstHand();
    NextHand(true);
    engine.TapCube(Person()->CubeID);
    ASSERT_TRUE(Until([this] { return Person()->LastTapTimeStamp > 0; }, 2));
    const float personsStamp = Person()->LastTapTimeStamp;
    Deliver(AnimationEvent(uint32_t(personsStamp) - 50, AnimEvent::TAPPED_BLOCK));
    ASSERT_TRUE(PointScored());
    EXPECT_EQ(game->TumboScore(), 1);
    EXPECT_EQ(game->HumanScore(), 0);
}

/// The robot's move on a hand that does not match, by the odds of its skill level.
TEST_F(SpeedTap, TheRobotTapsWrongOrFakesAtItsOdds) {
    struct Odds {
        float mistake, fakeout;
        AnimationTrigger played;
        int personsPoints;
    };
    ToFirstHand();
    for (const Odds odds :
         {Odds{1, 0, AnimationTrigger::OnSpeedtapTap, 1}, Odds{0, 1, AnimationTrigger::OnSpeedtapFakeout, 1},
          Odds{0, 0, AnimationTrigger::Count, 1}}) {
        game->TumboMistakeChance = odds.mistake;
        game->TumboFakeoutChance = odds.fakeout;
        NextHand(false);
        ClearSent();
        ASSERT_TRUE(Until([this] { return !In<SpeedTapHandCubesOn>(); }, 10));
        EXPECT_EQ(Queued(AnimationTrigger::OnSpeedtapTap), odds.played == AnimationTrigger::OnSpeedtapTap);
        EXPECT_EQ(Queued(AnimationTrigger::OnSpeedtapFakeout), odds.played == AnimationTrigger::OnSpeedtapFakeout);
    }
    EXPECT_EQ(game->HumanScore(), 1) << "only the wrong tap gave the person a point";
}

TEST_F(SpeedTap, PatternsMatchOnEveryCubeOrStartWithColoursOfTheirOwn) {
    ToFirstHand();
    for (int difficulty : {0, 1, 3}) {
        game->SetCurrentDifficulty(difficulty);
        SpeedTapGame& rules = *game;
        rules.Rules->SetLights(true, rules);
        EXPECT_EQ(Robot()->PlayerWinColors, Person()->PlayerWinColors);
        const auto& lights = Robot()->PlayerWinColors;
        if (difficulty == 0) {
            EXPECT_EQ(std::ranges::count(lights, lights[0]), 4);
        } else if (difficulty == 1) {
            EXPECT_TRUE(lights[0] == lights[2] && lights[1] == lights[3] && lights[0] != lights[1]);
        }
        for (int hand = 0; hand < 20; ++hand) {
            rules.Rules->SetLights(false, rules);
            if (!rules.RedMatch)
                EXPECT_NE(Robot()->PlayerWinColors[0], Person()->PlayerWinColors[0]);
            else
                EXPECT_EQ(Robot()->PlayerWinColor(), Color::White());
        }
    }
    for (const Color color : game->GetCurrentRules()->Colors())
        EXPECT_NE(color, Color::Red()) << "red is the hand that must not be tapped";
}

TEST_F(SpeedTap, IsWonByTappingMatchesFirstAndUnlocksTheNextDifficulty) {
    ToFirstHand();
    game->TumboMistakeChance = 0;
    game->TumboFakeoutChance = 0;
    while (game && !game->ResultsViewReached()) {
        if (In<SpeedTapHandCubesOff>()) {
            NextHand(true);
            engine.TapCube(Person()->CubeID);
        }
        if (In<SpeedTapCubeSelectionState>() && Person()->HasGoal())
            engine.TapCube(Person()->CubeID);
        Step();
    }
    ASSERT_TRUE(game);
    EXPECT_EQ(game->HumanRoundsWon(), 2);
    Settle();
    Wait(1);
    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    EXPECT_EQ(profile.GameDifficulty.value("QuickTapGame"), 1);
    EXPECT_TRUE(profile.HighScores.contains("QuickTapGame0"));

    // The rewards name the difficulty that has opened.
    ASSERT_TRUE(Until([] { return Screen::Shows("#minigame.difficulty.medium"); }, 10));
    Tap("game_results_continue_button");
    ASSERT_TRUE(Until([this] { return !game; }));
    EXPECT_EQ(profile.TotalGamesPlayed.value("QuickTapGame"), 1);
}

TEST_F(SpeedTap, TheRobotRetriesEachStepFiveTimesThenTheGameEndsWithItsAlert) {
    struct Failure {
        const char* step;
        int tries;
    };
    for (const Failure failure :
         {Failure{"SearchForNearbyObject", 1}, Failure{"SpeedTapDrivingEnd", 6}, Failure{"AlignWithObject", 6}}) {
        SCOPED_TRACE(failure.step);
        engine.Fail(failure.step, 0, Standin::kAlways);
        ToPlayerChoice();
        ClearSent();
        Tap("btn_speedtap_single_player");
        ASSERT_TRUE(Until([] { return TopModalName() == "speed_tap_cube_lost_alert"; }, 60));
        EXPECT_TRUE(game->Machine().IsStopped());
        EXPECT_TRUE(Screen::Shows("#speedTap.driveToCubeFail.title"));
        if (std::string(failure.step) == "SpeedTapDrivingEnd") {
            EXPECT_EQ(Queued(AnimationTrigger::SpeedTapDrivingEnd), failure.tries);
        }
        Tap("okay_button");
        ASSERT_TRUE(Until([this] { return !game; }));
        engine.MendAll();
        Step(30);
    }
}

// The slide says what the robot does, as its bubble on the table does: first that it drives, then that it taps.
TEST_F(SpeedTap, TheWaitForTheRobotSaysWhenItTapsItsCube) {
    ToPlayerChoice();
    Tap("btn_speedtap_single_player");
    ASSERT_TRUE(Until([] { return Screen::Shows("#speedTap.waitForTumbo"); }));
    ASSERT_TRUE(Until([] { return Screen::Shows("#speedTap.tumboTaps"); }, 30));
    EXPECT_FALSE(Screen::Shows("#speedTap.waitForTumbo"));
}

TEST_F(SpeedTap, ARobotThatNeverReachesItsCubeEndsTheStartWithItsAlertInTime) {
    // A search that never answers would otherwise hold "driving to its cube" for good.
    engine.Swallow("SearchForNearbyObject", Standin::kAlways);
    ToPlayerChoice();
    Tap("btn_speedtap_single_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speed_tap_cube_lost_alert"; }, 60));
    EXPECT_TRUE(Screen::Shows("#speedTap.driveToCubeFail.description"));
    Tap("okay_button");
    ASSERT_TRUE(Until([this] { return !game; }));
}

// A cube that the robot cannot drive straight at, for another in the way, is reached from a side that is free, as
// the robot's planner chooses among the faces of a cube.
TEST_F(SpeedTap, TheRobotReachesItsCubeFromAFreeSideWhereAnotherStandsInItsWay) {
    struct Spot {
        float ahead, left; // in millimetres, from the robot's middle as it stands when it sets off
    };
    struct Layout {
        const char* name;
        Spot itsCube;
        std::vector<Spot> others;
    };
    const Layout layouts[] = {
        {"another just before it", {200, 0}, {{150, 0}}},
        {"another before it and to one side", {210, 0}, {{165, 25}}},
        {"the two others before it and beside it", {200, 40}, {{150, 40}, {200, -10}}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        // The child sets the robot down facing along the table, and the cubes before it.
        engine.PutOnTable(-120, 0);
        Step(2);
        GameBase::CurrentRobot()->GotoPose(-120, 0, 0);
        Wait(2);
        const Standin::TablePose robot = engine.ReadWorld().pose;
        const auto put = [&](int cube, Spot spot) {
            const Standin::TablePose ahead = Standin::Ahead(robot, spot.ahead);
            engine.MoveCube(cube, ahead.x - spot.left * std::sin(robot.angle),
                            ahead.y + spot.left * std::cos(robot.angle));
        };
        // In a row where the robot sees them, then as the layout has them once the game knows its cubes.
        for (int cube = 1; cube <= 3; ++cube)
            put(cube, {150, float(cube - 2) * 90});
        ToPlayerChoice();
        const int its = game->CubeIdsForGame.front();
        put(its, layout.itsCube);
        for (int cube = 1, other = 0; cube <= 3; ++cube) {
            if (cube != its)
                put(cube, other < int(layout.others.size()) ? layout.others[other++] : Spot{-150, 150});
        }
        Step(5);
        Tap("btn_speedtap_single_player");
        EXPECT_TRUE(Until([this] { return (Person() && Person()->HasGoal()) || !TopModalName().isEmpty(); }, 60));
        EXPECT_TRUE(Person() && Person()->HasGoal()) << "the robot gave up: " << TopModalName().toStdString();
        const Standin::World world = engine.ReadWorld();
        EXPECT_LT(Standin::Distance(world.pose, world.Cube(its).pose), 90) << "it stands at its cube";
        if (TopModalName() == "speed_tap_cube_lost_alert") {
            Tap("okay_button");
            ASSERT_TRUE(Until([this] { return !game; }));
        } else {
            QuitGame();
        }
    }
}

TEST_F(SpeedTap, TheAutomaticPlayerIsRefusedNoCubeWhenNoneIsLeft) {
    engine.RemoveCube(2);
    engine.RemoveCube(3);
    ToPlayerChoice();
    DebugConsoleData::Instance()
        .GetExistingLineUI(SpeedTapGame::kConsoleCategory, "StartAutomation")
        ->AppVarHandler("");
    ASSERT_TRUE(Until([this] { return Person() && Person()->HasGoal(); }, 60));
    Step(20);
    EXPECT_EQ(Person()->playerType, PlayerType::Automation);
    EXPECT_EQ(Person()->CubeID, -1);
    EXPECT_TRUE(In<SpeedTapCubeSelectionState>());
    EXPECT_EQ(std::ranges::count(game->CubeIdsForGame, -1), 0);
}

TEST_F(SpeedTap, AGameOfThreeOpensAfterAFinishedGameAndNeedsThreeCubes) {
    ToPlayerChoice();
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speedtap_mp_locked_alert"; }));
    Tap("text_close_button");
    Settle();
    QuitGame();

    DataPersistenceManager::Instance().Profile().HighScores.insert_or_assign("QuickTapGame0", 4);
    ToPlayerChoice();
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([this] { return In<SpeedTapCubeSelectionState>(); }));
    EXPECT_EQ(game->GetPlayerCount(), 3);
    EXPECT_FALSE(SkillSystem::Instance().LevelingEnabled());
    QuitGame();
    ToMissingCubeAlert();
    EXPECT_TRUE(In<SpeedTapSelectNumPlayersState>());
}

TEST_F(SpeedTap, ACubeLostMidGameEndsItThroughTheCubeLostAlertWithNoHandlerLeft) {
    ToFirstHand();
    NextHand(true);
    engine.RemoveCube(Person()->CubeID);
    ASSERT_TRUE(Until([] { return TopModalName() == "cube_lost_alert"; }));
    EXPECT_TRUE(game->Machine().IsStopped());
    Tap("okay_button");
    ASSERT_TRUE(Until([this] { return !game; }));
    EXPECT_EQ(LightCube::TappedAction.Count(), 0);
}

/// A quit ends the game from any state; nothing that the robot still finishes plays on.
TEST_F(SpeedTap, AQuitFromEveryStateEndsTheGameCleanly) {
    using Reach = std::function<void()>;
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
             game->MaxScorePerRound = 1;
             NextHand(true);
             engine.TapCube(Person()->CubeID);
             EXPECT_TRUE(Until([this] { return In<SpeedTapReactToRoundEnd>(); }));
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        reach();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->Machine().GetCurrState()->Name(), name);
        ClearSent();
        QuitGame();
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
    void Picture(const QString& name) {
        Settle();
        Wait(1);
        CheckedScreenshot(QString("speedtap-%1-%2-%3").arg(name, Locale(), GetParam().shape));
    }

    void TapPersonsCube() { engine.TapCube(Person()->CubeID); }
};

TEST_P(SpeedTapGallery, ShowsEverySlideOfAGameOfTwo) {
    Start();
    Tap("cubes_are_ready_continue_button", 30);
    Wait(2);
    Picture("difficulty");
    QQuickItem* stage = FindByName("QuickTapGameDifficulty0Animation(Clone)");
    ASSERT_TRUE(stage);
    EXPECT_TRUE(QRectF(0, 0, stage->width(), stage->height()).contains(stage->childrenRect()))
        << "the cubes of the how-to are cut at their edges";
    Tap("selected_difficulty_continue_button", 10);
    ASSERT_TRUE(Until([this] { return In<SpeedTapSelectNumPlayersState>(); }));
    Picture("players");
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speedtap_mp_locked_alert"; }));
    Picture("players-locked");
    Tap("text_close_button");
    Settle();
    Tap("btn_speedtap_single_player");
    Step(10);
    Picture("wait-for-robot");
    ASSERT_TRUE(Until([this] { return Person() && Person()->HasGoal(); }, 60));
    Picture("pick-a-cube");
    engine.TapCube(FreeCube());
    ASSERT_TRUE(Until([this] { return In<SpeedTapBeginRound>(); }));
    game->MaxScorePerRound = 1;
    Picture("round-begins");
    NextHand(true);
    Picture("hand");
    TapPersonsCube();
    ASSERT_TRUE(Until([this] { return In<SpeedTapReactToRoundEnd>(); }));
    Picture("round-won");
    // The title and the line below it are each whole: no sentence runs on from the big words into the small ones.
    EXPECT_TRUE(Screen::Shows(Localization::Get("speedTap.text.youAsWinner")));
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("speedTap.text.displayWinnerSubtitle", {1})));
    ASSERT_TRUE(Until([this] { return In<SpeedTapCubeSelectionState>() && Person()->HasGoal(); }, 60));
    Picture("tap-your-cube");
    TapPersonsCube();
    game->TumboMistakeChance = 0;
    NextHand(true);
    TapPersonsCube();
    ASSERT_TRUE(Until([this] { return game->ResultsViewReached(); }, 30));
    Picture("winner");
    ASSERT_TRUE(Until([] { return Screen::Shows("#button.continue"); }, 10));
    Picture("rewards");
}

TEST_P(SpeedTapGallery, ShowsTheSlidesOfAGameOfThreeAndItsAlerts) {
    DataPersistenceManager::Instance().Profile().HighScores.insert_or_assign("QuickTapGame0", 4);
    ToPlayerChoice();
    Tap("btn_speedtap_multi_player");
    ASSERT_TRUE(Until([this] { return game->SpeedTapPlayer(1) && game->SpeedTapPlayer(1)->HasGoal(); }, 60));
    Picture("player-one");
    engine.TapCube(FreeCube());
    ASSERT_TRUE(Until([this] { return game->SpeedTapPlayer(2) && game->SpeedTapPlayer(2)->HasGoal(); }));
    Picture("player-two");
    for (int cube = 1; cube <= 3; ++cube)
        engine.TapCube(cube);
    ASSERT_TRUE(Until([this] { return !game->SpeedTapPlayer(2)->HasGoal(); }));
    Picture("all-chosen");
    ASSERT_TRUE(Until([this] { return In<SpeedTapHandCubesOff>(); }, 30));
    Picture("three-boards");
    QuitGame();
    ToMissingCubeAlert();
    Picture("not-enough-cubes");
    Tap("text_close_button");
    Settle();
    engine.Fail("SearchForNearbyObject", 0, Standin::kAlways);
    Tap("btn_speedtap_single_player");
    ASSERT_TRUE(Until([] { return TopModalName() == "speed_tap_cube_lost_alert"; }, 30));
    Picture("cube-out-of-reach");
}

INSTANTIATE_TEST_SUITE_P(Locales, SpeedTapGallery, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
