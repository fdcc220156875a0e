#include "engine/localization/Localization.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchRoundStates.h"
#include "games/memorymatch/MemoryMatchTurnSlide.h"
#include "games/memorymatch/ScanForInitialCubeState.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"
#include "standin/engine/robot/Geometry.h"
#include "support/app/GameJourney.h"
#include "ui/images/IconProxy.h"

namespace Quor::Tumbo::Testing {
namespace {

using Phase = ScanForInitialCubeState::ScanPhase;

class MemoryMatchJourney : public GameInEveryLanguage<MemoryMatchGame> {
protected:
    static bool InPhase(Phase phase) {
        MemoryMatchGame* game = Game();
        const auto* scan = game ? dynamic_cast<ScanForInitialCubeState*>(game->Machine().GetCurrState()) : nullptr;
        return scan && scan->Phase() == phase;
    }

    /// Where a cube stands across the robot's way, 150 mm ahead: `side_mm` to its left, or to its right when negative.
    static Standin::TablePose InRow(const Standin::TablePose& robot, float side_mm) {
        const Standin::TablePose ahead = Standin::Ahead(robot, 150);
        return {ahead.x - side_mm * std::sin(robot.angle), ahead.y + side_mm * std::cos(robot.angle), 0};
    }

    /// How far apart the set-up's picture draws its cubes, middle to middle, in cube widths.
    static double PictureCubeSpacing() {
        MemoryMatchGame* game = Game();
        QQuickItem* view = game ? game->SharedMinigameView() : nullptr;
        const ShowTumboCubeSlide* slide = view ? FindInChildren<ShowTumboCubeSlide>(view) : nullptr;
        if (!slide || slide->CubeImages().size() < 2)
            return 0;
        const auto place = [](const QQuickItem* cube) { return cube->mapRectToScene(cube->boundingRect()); };
        const QRectF first = place(slide->CubeImages()[0]);
        return (place(slide->CubeImages()[1]).center().x() - first.center().x()) / first.width();
    }

    /// Drags a cube, which lies on top wherever cubes overlap on the panel.
    void DragCube(int cube, const Standin::TablePose& to) {
        PutCube(cube, OnPanel(to.x, to.y));
        Wait(0.5);
    }

    /// The cubes go to the table's corners farthest from the robot, out of its way.
    void ParkCubes() {
        const Standin::TablePose robot = engine.ReadWorld().pose;
        std::vector<Standin::TablePose> corners{{-220, -220, 0}, {-220, 220, 0}, {220, -220, 0}, {220, 220, 0}};
        std::ranges::sort(corners, std::greater{},
                          [&](const auto& corner) { return Standin::Distance(robot, corner); });
        for (int cube = 1; cube <= 3; ++cube)
            DragCube(cube, corners[std::size_t(cube - 1)]);
    }

    /// The robot looks at the cubes: at once when it sees all three, or else in a sweep that the player starts.
    void SeeCubes() {
        Wait(1);
        WaitFor("the cubes seen", [] { return !InPhase(Phase::NoCubesSeen); });
        Wait(3);
        if (InPhase(Phase::WaitForContinue))
            Tap("cubes_are_ready_continue_button", 30);
        WaitFor(
            "the cubes checked", [] { return !InPhase(Phase::WaitForContinue) && !InPhase(Phase::NoCubesSeen); }, 60);
    }

    /// Clicks the cubes of the pattern on the tabletop, or a wrong one for its first beat.
    void TapPattern(bool right) {
        for (const int id : Game()->CurrentSequence()) {
            Tap(CubeOnTabletop(right ? id : id % 3 + 1));
            Wait(0.5);
            if (!right)
                return;
        }
    }

    /// While a pattern plays, each cube on the screen is dark at every frame that its light on the table is, but for
    /// the few frames that a light takes to reach the table.
    void FrameStepped() override {
        GameInEveryLanguage::FrameStepped();
        if (drivingTo.isEmpty())
            drivingTo = CubeColoursOn("WaitForTumboSlide");
        MemoryMatchGame* game = Game();
        QQuickItem* view = game ? game->SharedMinigameView() : nullptr;
        const MemoryMatchTurnSlide* slide = view ? FindInChildren<MemoryMatchTurnSlide>(view) : nullptr;
        if (!slide || !In<SetSequenceMemoryMatchState>() || game->CubeIdsForGame.size() != _unlikeFrames.size()) {
            _unlikeFrames.fill(0);
            return;
        }
        const Standin::World world = engine.ReadWorld();
        for (std::size_t place = 0; place < _unlikeFrames.size(); ++place) {
            const auto& lights = world.Cube(game->CubeIdsForGame[place]).lights;
            const bool tableDark = std::ranges::all_of(lights, [](Standin::LightColor light) { return light == 0; });
            const bool screenDark = slide->DarkPlace() == int(place);
            _unlikeFrames[place] = tableDark == screenDark ? 0 : _unlikeFrames[place] + 1;
            blinksSeen += screenDark && tableDark && _unlikeFrames[place] == 0 && !_wasDark[place];
            _wasDark[place] = screenDark && tableDark;
            if (_unlikeFrames[place] > kLinkFrames)
                Fail(QString("The screen's cube %1 is %2 while the table's is %3.")
                         .arg(place)
                         .arg(screenDark ? "dark" : "lit")
                         .arg(tableDark ? "dark" : "lit"));
        }
    }

    static constexpr int kLinkFrames = 6;
    int blinksSeen = 0;
    QStringList drivingTo; // the cubes of the slide that shows the robot's drive to them

    /// The colours of the cubes that a slide draws, from left to right.
    static QStringList CubeColoursOn(const char* slideType) {
        MemoryMatchGame* game = Game();
        QList<QQuickItem*> cubes;
        if (QQuickItem* view = game ? game->SharedMinigameView() : nullptr)
            CollectCubes(view, slideType, false, cubes);
        std::ranges::sort(cubes, {}, [](QQuickItem* cube) { return cube->mapToScene({}).x(); });
        QStringList colours;
        for (QQuickItem* cube : cubes)
            colours << cube->property("color").value<QColor>().name();
        return colours;
    }

    static void CollectCubes(QQuickItem* item, const char* slideType, bool onSlide, QList<QQuickItem*>& cubes) {
        const QString type = item->metaObject()->className();
        onSlide = onSlide || type.startsWith(slideType);
        if (onSlide && type.startsWith("Cube_QMLTYPE") && item->isVisible())
            cubes << item;
        for (QQuickItem* child : item->childItems())
            CollectCubes(child, slideType, onSlide, cubes);
    }

    void WaitForPlayersTurn() {
        WaitFor("the player's turn", [] {
            MemoryMatchGame* game = Game();
            const auto* guess =
                game ? dynamic_cast<WaitForPlayerGuessMemoryMatchState*>(game->Machine().GetCurrState()) : nullptr;
            return guess && guess->CurrentSubState() == WaitForPlayerGuessMemoryMatchState::SubState::WaitForInput;
        });
    }

private:
    std::array<int, 3> _unlikeFrames{};
    std::array<bool, 3> _wasDark{};
};

INSTANTIATE_TEST_SUITE_P(Languages, MemoryMatchJourney, kGameLanguages, GameLanguageName);

TEST_P(MemoryMatchJourney, APlayerFixesTheCubeRowRepeatsTwoPatternsMissesThreeTimesAndWatchesTheRobotWin) {
    options.showsTabletop = true;
    BeFreshInstall();
    BeReturningUser();
    ConnectToHub();
    Wait(8);
    OpenGameCard("MemoryMatchGame");
    WatchThePlay();
    ParkCubes();
    Tap("spark_specific_game_button");
    WaitFor(
        "the game", [] { return Game() != nullptr; }, 30);
    WaitFor("the cube slide", [] { return InPhase(Phase::NoCubesSeen) || InPhase(Phase::WaitForContinue); });
    Wait(2);
    // A row laid as the picture shows it, its cubes as far apart for their size, is one that the scan accepts.
    EXPECT_GE(PictureCubeSpacing() * Standin::kCubeSize, Game()->Config().MinDistBetweenCubesMM);

    // A cube on another is not a row.
    const Standin::TablePose robot = engine.ReadWorld().pose;
    DragCube(2, InRow(robot, 0));
    DragCube(3, InRow(robot, 0));
    DragCube(1, InRow(robot, -90));
    SeeCubes();
    WaitFor("the layout error", [] { return InPhase(Phase::Error); });
    WaitForText("#memoryMatchGame.error.title");
    GameStep("memory-match-layout-error");

    // Side by side, they are too close.
    DragCube(3, InRow(robot, 40));
    Tap("cubes_are_ready_continue_button");
    SeeCubes();
    WaitFor("the layout error again", [] { return InPhase(Phase::Error); });

    // Spread out, they pass.
    DragCube(3, InRow(robot, 90));
    Tap("cubes_are_ready_continue_button");
    SeeCubes();
    WaitFor(
        "the difficulties", [] { return In<SelectDifficultyState>(); }, 60);
    Tap("selected_difficulty_continue_button");

    // Two patterns right; the robot repeats each.
    Tap("MemoryMatch.PlayPattern", 60);
    EXPECT_EQ(drivingTo.size(), 3) << "the slide of the robot's drive to the cubes draws them";
    EXPECT_EQ(CubeColoursOn("MemoryMatchTurnSlide"), drivingTo) << "in the order of the turns'";
    for (int pattern = 1; pattern <= 2; ++pattern) {
        WaitForPlayersTurn();
        TapPattern(true);
        WaitFor("the robot's turn", [] { return In<TumboBlinkLightsMemoryMatchState>(); });
        GameStep(QString("memory-match-robot-%1").arg(pattern));
    }

    // Three misses of the third pattern, then the robot's last turn.
    for (int miss = 1; miss <= 3; ++miss) {
        if (miss > 1)
            Tap("MemoryMatch.PlayPattern", 30);
        WaitForPlayersTurn();
        TapPattern(false);
        WaitFor("the miss", [] { return !In<WaitForPlayerGuessMemoryMatchState>(); });
    }
    WaitFor("the robot's last turn", [] { return In<TumboBlinkLightsMemoryMatchState>(); });
    EXPECT_GE(blinksSeen, 1 + 2 + 3 + 3 + 3) << "each beat of each pattern, on the screen as on the table";
    WaitFor(
        "the end", [] { return Game() && Game()->ResultsViewReached(); }, 60);
    WaitForText(Localization::GetWithArgs("memoryMatchGame.text.patternLength", {3}));
    EXPECT_EQ(Game()->GetLivesRemaining(PlayerType::Human), 0);
    Wait(3);
    GameStep("memory-match-winner");
    EXPECT_TRUE(HidQuitButtonInOrder());
}

} // namespace
} // namespace Quor::Tumbo::Testing
