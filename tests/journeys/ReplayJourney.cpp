#include "data/save/DataPersistenceManager.h"
#include "games/cubepounce/CubePounceGame.h"
#include "games/cubepounce/CubePounceStates.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchRoundStates.h"
#include "games/memorymatch/ScanForInitialCubeState.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "hub/world/NeedsHub_2018.h"
#include "standin/engine/robot/Geometry.h"
#include "support/app/GameJourney.h"

namespace Quor::Tumbo::Testing {
namespace {

/// A child plays a game again and again on one data folder, setting the cubes out in front of the robot wherever the
/// last play left it: every play ends, and the next one starts.
class ReplayJourney : public GameJourney<GameBase> {
protected:
    template <class G>
    static G* Running() {
        return qobject_cast<G*>(Game());
    }
    template <class S>
    static S* StateOf(GameBase* game) {
        return game ? dynamic_cast<S*>(game->Machine().GetCurrState()) : nullptr;
    }

    void SetUp() override {
        GameJourney::SetUp();
        options.showsTabletop = true;
        // One language tells it; the sweep has the single plays of each game to interrupt.
        isSwept = false;
        BeFreshInstall();
        BeReturningUser();
        ConnectToHub();
        PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
        for (const char* id : {"QuickTapGame", "KeepawayGame", "MemoryMatchGame"})
            profile.GameInstructionalVideoPlayed.insert_or_assign(id, true);
        DataPersistenceManager::Instance().Save();
        Wait(8);
    }

    /// What a play costs, and a robot that is happy to play again.
    void BeReadyForAPlay() {
        DataPersistenceManager::Instance().Profile().Inventory.SetItemAmount("spark", 100);
        for (const NeedId need : {NeedId::Repair, NeedId::Energy, NeedId::Play})
            engine.SetNeedLevel(need, 1);
        Wait(1);
    }

    /// As a child's hands set the cubes out, each where it is meant to go even where cubes overlap on the panel: those
    /// that the game uses in a row across the robot's way, 150 mm ahead, where it sees them.
    void PutCubesInARow(int count) {
        // Where the row would not fit on the table, the child first sets the robot back in the middle.
        const auto fits = [](const Standin::TablePose& at) {
            const float room = Standin::kTableHalfWidth - 100;
            return std::abs(at.x) < room && std::abs(at.y) < room;
        };
        if (const Standin::TablePose at = engine.ReadWorld().pose;
            !fits(Standin::Ahead(at, 150)) || !fits(Standin::Ahead(at, -150))) {
            engine.PutOnTable(0, 0);
            Wait(1);
        }
        const Standin::TablePose robot = engine.ReadWorld().pose;
        const Standin::TablePose ahead = Standin::Ahead(robot, 150);
        // Those that the game uses go behind the robot first, so that none lands on another on its way into the row.
        // The others stay where the last play left them, in the robot's way or not.
        const Standin::TablePose behind = Standin::Ahead(robot, -150);
        for (int cube = 1; cube <= count; ++cube)
            engine.MoveCube(cube, behind.x - float(cube - 2) * 90 * std::sin(robot.angle),
                            behind.y + float(cube - 2) * 90 * std::cos(robot.angle));
        for (int cube = 1; cube <= count; ++cube) {
            const float side_mm = (float(cube) - float(count + 1) / 2) * 90;
            engine.MoveCube(cube, ahead.x - side_mm * std::sin(robot.angle), ahead.y + side_mm * std::cos(robot.angle));
            Wait(0.5);
        }
    }

    /// The child sets the cubes out once the game is there, or where it must ready the robot first, once it asks.
    void Spark(
        const QString& game, int cubes, const std::function<bool()>& asksForCubes = [] { return true; }) {
        BeReadyForAPlay();
        OpenGameCard(game);
        Tap("spark_specific_game_button");
        WaitFor(
            "the game", [] { return Game() != nullptr; }, 30);
        WaitFor("the game's question", asksForCubes);
        PutCubesInARow(cubes);
    }

    /// Through the quit button and its question.
    void Leave() {
        Tap("open_quit_game_confirm_view_button", 30);
        Tap("confirm_button");
        WaitFor(
            "the end of the game", [] { return Game() == nullptr; }, 30);
    }

    void AcceptTheResults() {
        WaitFor(
            "the results", [] { return !Game() || Game()->ResultsViewReached(); }, 600);
        // The results close by themselves after a while, or at the child's tap.
        WaitFor("the results' button",
                [] { return !Game() || Screen::ButtonIds().contains("game_results_continue_button"); });
        if (Game())
            Tap("game_results_continue_button");
        WaitFor(
            "the end of the game", [] { return Game() == nullptr; }, 30);
    }

    /// Wherever the game left off, the child goes back to the hub for the next play.
    void BackToTheHub() {
        for (int pages = 0; pages < 3; ++pages) {
            WaitFor("a page", [] { return IsHubOpen() || Screen::ButtonIds().contains("back_button"); });
            if (IsHubOpen())
                break;
            Tap("back_button");
            Wait(1.5);
        }
        WaitForHub();
    }

    void PlayQuickTap() {
        Spark("QuickTapGame", 2);
        Tap("cubes_are_ready_continue_button", 60);
        Tap("selected_difficulty_continue_button");
        Tap("btn_speedtap_single_player");
        const auto player = [](int index) {
            SpeedTapGame* game = Running<SpeedTapGame>();
            return game ? game->SpeedTapPlayer(index) : nullptr;
        };
        WaitFor(
            "the robot at its cube", [&] { return player(1) && player(1)->HasGoal(); }, 60);
        Wait(1);
        Tap(CubeOnTabletop(player(0)->CubeID == 1 ? 2 : 1));
        WaitFor("the first hand", [] { return StateOf<SpeedTapHandCubesOff>(Running<SpeedTapGame>()); });
        Wait(2);
        Leave();
    }

    void PlayKeepaway() {
        Spark("KeepawayGame", 1);
        Tap("cubes_are_ready_continue_button", 30);
        Tap("how_to_play_continue_button", 30);
        // After every point the cube is drawn back and pushed under the pounce again: the robot wins.
        int points = 0;
        int drawnBack = 0;
        bool inPoint = false;
        for (int frame = 0; Game() && !Game()->ResultsViewReached(); ++frame) {
            if (frame > 60 * 600)
                Fail("Keepaway did not end.");
            CubePounceGame* game = Running<CubePounceGame>();
            const bool nowInPoint = StateOf<CubePounceStatePostPoint>(game) != nullptr;
            points += nowInPoint && !inPoint;
            inPoint = nowInPoint;
            if (StateOf<CubePounceStateResetPoint>(game) && frame % 30 == 0) {
                const Standin::World world = engine.ReadWorld();
                const int cube = game->CubeIdsForGame.front();
                const bool drawBack = drawnBack < points;
                drawnBack = points;
                const Standin::TablePose to = Standin::Ahead(world.pose, drawBack ? 110 : 68);
                if (Standin::Distance(world.Cube(cube).pose, to) >= 5)
                    PutCube(cube, OnPanel(to.x, to.y));
            }
            Step();
        }
        AcceptTheResults();
    }

    void PlayMemoryMatch() {
        using Phase = ScanForInitialCubeState::ScanPhase;
        Spark("MemoryMatchGame", 3, [] { return StateOf<ScanForInitialCubeState>(Running<MemoryMatchGame>()); });
        int frames = 0;
        const auto inPhase = [](Phase phase) {
            const auto* scan = StateOf<ScanForInitialCubeState>(Running<MemoryMatchGame>());
            return scan && scan->Phase() == phase;
        };
        // Three cubes seen at once pass without the child's Continue; otherwise the child taps it, as the set-up asks.
        WaitFor(
            "the difficulties",
            [&] {
                if ((inPhase(Phase::WaitForContinue) || inPhase(Phase::Error)) && frames++ % 60 == 0 &&
                    Screen::ButtonIds().contains("cubes_are_ready_continue_button"))
                    Tap("cubes_are_ready_continue_button");
                return Screen::ButtonIds().contains("selected_difficulty_continue_button");
            },
            120);
        Tap("selected_difficulty_continue_button");
        // Every pattern is missed, and the robot wins.
        for (int frame = 0; Game() && !Game()->ResultsViewReached(); ++frame) {
            if (frame > 60 * 600)
                Fail("Memory Match did not end.");
            MemoryMatchGame* game = Running<MemoryMatchGame>();
            const auto* guess = StateOf<WaitForPlayerGuessMemoryMatchState>(game);
            if (frame % 30 == 0 && Screen::ButtonIds().contains("MemoryMatch.PlayPattern"))
                Tap("MemoryMatch.PlayPattern");
            else if (frame % 30 == 0 && guess &&
                     guess->CurrentSubState() == WaitForPlayerGuessMemoryMatchState::SubState::WaitForInput &&
                     !game->CurrentSequence().empty())
                Tap(CubeOnTabletop(game->CurrentSequence().front() % 3 + 1));
            Step();
        }
        AcceptTheResults();
    }
};

TEST_F(ReplayJourney, EachGamePlaysFiveTimesInARowAndEveryPlayEnds) {
    const std::pair<const char*, std::function<void()>> games[] = {
        {"Quick Tap", [this] { PlayQuickTap(); }},
        {"Keepaway", [this] { PlayKeepaway(); }},
        {"Memory Match", [this] { PlayMemoryMatch(); }},
    };
    for (const auto& [name, play] : games) {
        for (int round = 1; round <= 5; ++round) {
            SCOPED_TRACE(QString("%1, play %2").arg(name).arg(round).toStdString());
            play();
            BackToTheHub();
            if (HasFatalFailure())
                return;
        }
    }
}

// The robot cannot find its cube: the child is told so, gets back what the game cost, and is on the hub again.
TEST_F(ReplayJourney, AStartThatFailsBeforeAnyRoundGivesItsSparksBackAndGoesBackToTheHub) {
    const auto sparks = [] { return DataPersistenceManager::Instance().Profile().Inventory.GetItemAmount("spark"); };
    Spark("QuickTapGame", 2);
    const int paid = 100 - sparks();
    EXPECT_GT(paid, 0);
    engine.Fail("SearchForNearbyObject", 0, Standin::kAlways);
    Tap("cubes_are_ready_continue_button", 60);
    Tap("selected_difficulty_continue_button");
    Tap("btn_speedtap_single_player");
    WaitFor("the alert", [] { return Screen::ButtonIds().contains("okay_button"); });
    EXPECT_TRUE(Screen::Shows("#speedTap.driveToCubeFail.description"));
    Tap("okay_button");
    WaitFor(
        "the end of the game", [] { return Game() == nullptr; }, 30);
    WaitForHub();
    EXPECT_EQ(sparks(), 100);
}

} // namespace
} // namespace Quor::Tumbo::Testing
