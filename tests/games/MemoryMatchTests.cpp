#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/framework/GameBase.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchRoundStates.h"
#include "games/memorymatch/ScanForInitialCubeState.h"
#include "messages/reports/AnimationReports.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "robot/audio/AudioNames.h"
#include "robot/world/LightCube.h"
#include "standin/engine/robot/Geometry.h"
#include "support/games/GameGallery.h"
#include "support/games/GameTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using Standin::TablePose;
using Phase = ScanForInitialCubeState::ScanPhase;
using Setup = ScanForInitialCubeState::ScannedSetupCubeState;

/// Versus first, then alone. The robot never errs unless the accuracy curves say so; `skill` is the index of the curve
/// that its level names.
QString Record(const QString& accuracy = R"([{"time": 0, "value": 1}])", int skill = 0) {
    return QString(R"({"_ChallengeID": "MemoryMatchGame", "GetInAnimTrigger": {"Value": "GameSetupGetIn"},
        "DifficultyOptions": [
            {"DifficultyId": 0, "DifficultyName": {"Key": "memoryMatchGame.difficulty.vs"},
             "DifficultyDescription": {"Key": "challenge.MemoryMatchGame.difficulty.vs"},
             "_AnimationPrefabData": {"_AssetBundle": "minigame_data_prefabs",
                                      "_AssetDataName": "MemoryMatchGameDifficulty0Animation"}},
            {"DifficultyId": 1, "DifficultyName": {"Key": "memoryMatchGame.difficulty.solo"},
             "DifficultyDescription": {"Key": "challenge.MemoryMatchGame.difficulty.solo"},
             "_AnimationPrefabData": {"_AssetBundle": "minigame_data_prefabs",
                                      "_AssetDataName": "MemoryMatchGameDifficulty1Animation"}}],
        "ChallengeConfig": {"$type": "Quor.Tumbo.MemoryMatchGameConfig",
            "TimeBetweenBeat_Sec": [{"time": 1, "value": 0.6}],
            "TumboGuessCubeCorrectPercentagePerSkill": [%1],
            "_SkillConfig": {"_Levels": [{"SkillsArray": [{"name": "skillCurveIndex", "val": %2}]}]}}})")
        .arg(accuracy)
        .arg(skill);
}

/// Writes down what the game shows on its own part of the screen.
class RecordingMemoryMatchScreen : public IMemoryMatchScreen {
public:
    explicit RecordingMemoryMatchScreen(QStringList& calls) : _calls(calls) {}

    bool ShowTurnSlide() override { return !std::exchange(_turnSlide, true); }
    void PrepareTurnSlide(int, int, const QString&) override {}
    void PrepareBanner(const std::vector<QColor>&) override {}
    void PaintTurnSlideAhead() override {}
    void ShowHumanLives(int lives, int maxLives) override {
        _calls << QString("Human: %1/%2").arg(lives).arg(maxLives);
    }
    void ShowTumboLives(int lives, int maxLives) override {
        _calls << QString("Tumbo: %1/%2").arg(lives).arg(maxLives);
    }
    void ShowStatusText(const QString& text) override { _calls << "Status: " + text; }
    void ShowCenterText(const QString& text) override { _calls << "Center: " + text; }
    void ShowCenterImage(bool enabled, bool correct) override {
        _calls << QString("Image: %1").arg(!enabled ? "off" : correct ? "correct" : "wrong");
    }
    void ShowPlayPatternButton(const Callback<void()>& clicked) override {
        _calls << "PlayButton";
        playPattern = clicked;
    }
    void HidePlayPatternButton() override { playPattern = {}; }
    void ShowCubeBlink(int place, float) override { raisedPlace = place; }
    void RestCubes() override { raisedPlace = -1; }
    void ShowCubeRow(const std::vector<int>& placesLeftToRight) override { row = placesLeftToRight; }
    void PlayBanner(const QString& text, std::optional<QColor>, float, bool) override {
        _calls << "Banner: " + text;
        bannerGoneAt = Time::Now() + kBannerSeconds;
    }
    bool BannerShowing() const override { return Time::Now() < bannerGoneAt; }
    void ShowWaitForTumboSlide(const std::vector<int>& placesLeftToRight) override {
        _calls << "WaitSlide";
        waitingRow = placesLeftToRight;
    }
    void ShowSetupErrorSlide() override { _calls << "ErrorSlide"; }
    void HideInstructionsVideoButton() override {}
    void HoldCubeSlide(int, bool) override { _cubeSlide = true; }
    bool HoldsCubeSlide() const override { return _cubeSlide; }
    void ForgetCubeSlide() override { _cubeSlide = false; }
    void SetCubeSlideLabel(const QString&) override {}
    void SetCubeSlideSpacing(float) override {}
    void LightUpCubeIcons(const std::vector<int>& indices) override {
        QStringList lit;
        for (const int index : indices)
            lit << QString::number(index);
        _calls << "Icons: " + lit.join(',');
    }
    void RotateCubeSlideRobot(float degrees, float) override { _calls << QString("Picture: %1").arg(degrees); }

    /// Longer than the countdown, so that a pattern that does not wait for the banner starts under it.
    static constexpr float kBannerSeconds = 4;
    float bannerGoneAt = -1;
    Callback<void()> playPattern;
    int raisedPlace = -1;
    std::vector<int> row, waitingRow;

private:
    QStringList& _calls;
    bool _turnSlide = false;
    bool _cubeSlide = false;
};

class MemoryMatch : public GameTest {
public:
    void SetUpUi(const QString& locale) override {
        MemoryMatchGame::RegisterConfig();
        GameTest::SetUpUi(locale);
    }

    bool Until(const std::function<bool()>& condition, double seconds) { return WaitUntil(condition, seconds); }
    FakeGameScreen& Shell() const { return GameScreen(); }
    void Frames(int frames) { Step(frames); }

    void Start(const QString& record = Record()) {
        game = Scene::Instantiate<MemoryMatchGame>(Bundled("minigame_data_prefabs", "MemoryMatchGame"));
        screen = new RecordingMemoryMatchScreen(shown);
        game->UseMemoryMatchScreen(std::unique_ptr<IMemoryMatchScreen>(screen));
        const int startsBefore = log.Count("game.start");
        game->InitializeChallenge(Challenge(record));
        if (!WaitUntil([&] { return log.Count("game.start") > startsBefore; }, 20))
            throw std::runtime_error("The game did not start.");
        Step();
    }

    /// The three cubes in a row across the robot's way, 150 mm ahead, `spacing` apart; the third, if given, is
    /// dropped on the middle one.
    void PlaceRow(float spacing, bool stackThird = false) {
        const TablePose robot = engine.ReadWorld().pose;
        const TablePose ahead = Standin::Ahead(robot, 150);
        for (int cube = 1; cube <= 3; ++cube) {
            const float side = float(cube - 2) * spacing;
            const bool stacked = stackThird && cube == 3;
            engine.MoveCube(cube, ahead.x - (stacked ? 0 : side) * std::sin(robot.angle),
                            ahead.y + (stacked ? 0 : side) * std::cos(robot.angle));
        }
    }

    /// A row seen whole at once passes; a part of one needs the sweep, which the continue button starts.
    void PassScan() {
        if (!WaitUntil(
                [this] {
                    return In<SelectDifficultyState>() ||
                           (InPhase(Phase::WaitForContinue) && GameScreen().continueEnabled);
                },
                20))
            throw std::runtime_error(Describe("No cube was seen."));
        if (!In<SelectDifficultyState>())
            GameScreen().TapContinue();
        if (!WaitUntil([this] { return In<SelectDifficultyState>(); }, 40))
            throw std::runtime_error("The scan did not succeed.");
    }

    std::string Describe(const char* what) const {
        QString text = what;
        if (const ScanForInitialCubeState* scan = Scan()) {
            text += QString(" Phase %1, continue %2;").arg(int(scan->Phase())).arg(GameScreen().continueEnabled);
            for (const int id : game->CubeIdsForGame)
                text += QString(" %1:%2").arg(id).arg(int(scan->SetupStateOf(id).value_or(Setup::Unknown)));
        } else if (game && game->Machine().GetCurrState()) {
            text += " in " + game->Machine().GetCurrState()->Name();
        }
        return text.toStdString();
    }

    template <class S>
    bool In() const {
        return game && dynamic_cast<S*>(game->Machine().GetCurrState());
    }

    ScanForInitialCubeState* Scan() const {
        return game ? dynamic_cast<ScanForInitialCubeState*>(game->Machine().GetCurrState()) : nullptr;
    }

    bool InPhase(Phase phase) const { return Scan() && Scan()->Phase() == phase; }

    /// Through a good cube row and the versus choice, to the first turn.
    void Begin(int difficulty = 0, const QString& record = Record()) {
        Start(record);
        PlaceRow(90);
        PassScan();
        Step(2);
        if (difficulty != 0)
            GameScreen().difficultySelected(float(difficulty), true, &game->DifficultyOptions()[1]);
        GameScreen().TapContinue();
        if (!WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 30))
            throw std::runtime_error("The robot did not get to the cubes.");
    }

    /// Presses the play button and waits until the player may tap.
    void PlayPattern() {
        if (!WaitUntil([this] { return bool(screen->playPattern); }, 10))
            throw std::runtime_error(Describe("There is no play button."));
        screen->playPattern();
        WaitForTurn();
    }

    void WaitForTurn() {
        if (!WaitUntil([this] { return In<WaitForPlayerGuessMemoryMatchState>(); }, 30))
            throw std::runtime_error("The pattern did not end.");
    }

    /// Taps the pattern, or a wrong cube for its first beat.
    void Repeat(bool right) {
        const std::vector<int> pattern = game->CurrentSequence();
        for (const int id : pattern) {
            const int tapped = right ? id : id % 3 + 1;
            engine.TapCube(tapped);
            Wait(0.4);
            if (!right)
                break;
        }
    }

    bool TurnJudged() {
        return WaitUntil([this] { return !In<WaitForPlayerGuessMemoryMatchState>(); }, 15);
    }

    QPointer<MemoryMatchGame> game;
    RecordingMemoryMatchScreen* screen = nullptr;
    QStringList shown;
};

TEST_F(MemoryMatch, CubesTooCloseOrStackedShowTheLayoutErrorAndSpacedOutTheyPass) {
    // Three cubes in view with a fault are an error at once; fewer are found by the sweep.
    const auto reachError = [this] {
        EXPECT_TRUE(WaitUntil([this] { return InPhase(Phase::Error) || InPhase(Phase::WaitForContinue); }, 20));
        if (InPhase(Phase::WaitForContinue)) {
            EXPECT_TRUE(WaitUntil([this] { return GameScreen().continueEnabled; }, 10));
            GameScreen().TapContinue();
        }
        return WaitUntil([this] { return InPhase(Phase::Error); }, 30);
    };
    Start();
    PlaceRow(40);
    ASSERT_TRUE(reachError());
    EXPECT_TRUE(shown.contains("ErrorSlide"));
    EXPECT_TRUE(GameScreen().continueEnabled);
    EXPECT_EQ(Scan()->SetupStateOf(2), Setup::TooClose);

    // Continue starts the set-up over; a cube on another is no better.
    PlaceRow(90, true);
    Wait(1);
    GameScreen().TapContinue();
    ASSERT_TRUE(reachError());
    EXPECT_EQ(Scan()->SetupStateOf(3), Setup::TooClose);

    shown.clear();
    PlaceRow(90);
    Wait(1);
    GameScreen().TapContinue();
    PassScan();
    EXPECT_FALSE(shown.contains("ErrorSlide"));
    // From the robot's right to its left, whichever order the cubes were seen in.
    EXPECT_EQ(game->CubeIdsForGame, (std::vector<int>{1, 2, 3}));
}

TEST_F(MemoryMatch, TheSweepGivesUpAfterItsTimeWhenTheThirdCubeIsNeverSeen) {
    engine.RemoveCube(1);
    Start();
    PlaceRow(90);
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::WaitForContinue) && GameScreen().continueEnabled; }, 20))
        << Describe("");
    GameScreen().TapContinue();
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::ScanRight); }, 5));
    EXPECT_TRUE(shown.contains("Picture: 18"));
    EXPECT_FALSE(WaitUntil([this] { return InPhase(Phase::NoCubesSeen); }, 25));
    ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::NoCubesSeen) || InPhase(Phase::WaitForContinue); }, 10));
    EXPECT_EQ(shown.filter("Picture: 0").size(), 1);
}

TEST_F(MemoryMatch, TwoPatternsRightThreeMissesAndTheRobotsLastTurnEndWithTheWinnerByLives) {
    Begin();
    EXPECT_TRUE(shown.contains("WaitSlide"));
    EXPECT_THAT(shown, ::testing::IsSupersetOf({"Human: 3/3", "Tumbo: 3/3"}));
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
        ASSERT_TRUE(WaitUntil(
            [this] {
                return In<WaitForPlayerGuessMemoryMatchState>() || bool(screen->playPattern) ||
                       In<SetSequenceMemoryMatchState>();
            },
            60));
        EXPECT_EQ(game->TumboScore(), pattern);
        const QStringList points = PlayedAnimations().filter("MemoryMatchPoint");
        EXPECT_EQ(points.size(), pattern);
    }
    ASSERT_TRUE(WaitUntil([this] { return In<WaitForPlayerGuessMemoryMatchState>(); }, 30));
    EXPECT_EQ(game->GetCurrentSequenceLength(), 3);
    const std::vector<int> third = game->CurrentSequence();
    for (int miss = 1; miss <= 3; ++miss) {
        SCOPED_TRACE(miss);
        if (miss > 1)
            PlayPattern();
        EXPECT_EQ(game->CurrentSequence(), third);
        Repeat(false);
        ASSERT_TRUE(TurnJudged());
        EXPECT_EQ(game->GetLivesRemaining(PlayerType::Human), 3 - miss);
    }
    ASSERT_TRUE(WaitUntil([this] { return In<TumboGuessMemoryMatchState>() || game->Machine().GetParentState(); }, 30));
    ASSERT_TRUE(WaitUntil([this] { return game->ResultsViewReached(); }, 60));
    const QStringList winner = GameScreen().calls.filter("WinnerSlide: robot");
    ASSERT_EQ(winner.size(), 1);
    EXPECT_TRUE(winner.front().endsWith(Localization::GetWithArgs("memoryMatchGame.text.patternLength", {3})))
        << winner.front().toStdString();
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchTumboWinGame"));
}

// The child sits at the table's near edge: with the robot facing the child, the robot's right is the child's left.
TEST_F(MemoryMatch, TheRowStandsAsTheChildSeesTheTableAndRestsWhenTheChildsTurnBegins) {
    engine.PutOnTable(0, 0);
    Step(2);
    GameBase::CurrentRobot()->TurnInPlace(-std::numbers::pi_v<float> / 2, 3, 10);
    Wait(2);
    Begin();
    const Standin::World world = engine.ReadWorld();
    std::vector<int> fromTheLeft{0, 1, 2};
    std::ranges::sort(fromTheLeft, {}, [&](int place) { return world.Cube(game->CubeIdsForGame[place]).pose.x; });
    EXPECT_EQ(fromTheLeft, (std::vector<int>{0, 1, 2})) << "the robot faces the child";
    EXPECT_EQ(screen->row, fromTheLeft);
    EXPECT_EQ(screen->waitingRow, fromTheLeft) << "the slide before the turns draws the same row";

    PlayPattern();
    EXPECT_EQ(screen->raisedPlace, -1) << "no cube stands out as the child's turn begins";
}

TEST_F(MemoryMatch, ARowThatRunsAwayFromTheChildKeepsTheRobotsOrderWhateverItsSmallSway) {
    // The robot faces along the table's near edge, so the row runs from the child into the table. Put down by hand,
    // its cubes stand a millimetre or two off the line, which says nothing of left and right.
    engine.PutOnTable(0, 0);
    Step(2);
    Start(Record());
    PlaceRow(90);
    for (const auto& [cube, sway] : {std::pair{1, 1.5f}, std::pair{2, -2.0f}, std::pair{3, 0.5f}}) {
        const Standin::TablePose at = engine.ReadWorld().Cube(cube).pose;
        engine.MoveCube(cube, at.x + sway, at.y);
    }
    PassScan();
    Step(2);
    GameScreen().TapContinue();
    ASSERT_TRUE(WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 30));
    EXPECT_EQ(screen->row, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(screen->waitingRow, screen->row);
}

TEST_F(MemoryMatch, TapsTooSoonAfterTheLastAreIgnoredAndReported) {
    Begin();
    // The rightmost cube twice, and one more that the pattern grows by.
    game->DebugUpdateSequence("0,0");
    PlayPattern();
    const std::vector<int> pattern = game->CurrentSequence();
    ASSERT_EQ(pattern.size(), 3u);
    ASSERT_EQ(pattern[0], pattern[1]);
    engine.TapCube(pattern[0]);
    Wait(0.2);
    engine.TapCube(pattern[0]);
    Wait(0.4);
    EXPECT_EQ(log.Count("MemoryMatch.OnBlockTapped.TooSoonIgnore"), 1);
    engine.TapCube(pattern[1]);
    Wait(0.4);
    engine.TapCube(pattern[2]);
    ASSERT_TRUE(TurnJudged());
    EXPECT_EQ(game->GetLivesRemaining(PlayerType::Human), 3);
    EXPECT_EQ(game->HumanScore(), 4);
}

TEST_F(MemoryMatch, PatternsOfUpToThreeCubesNeverRepeatOneAndLongerOnesNeverThriceInARow) {
    Begin(1);
    Random::FixSeed(7);
    game->GenerateNewSequence(3);
    std::vector<int> first = game->CurrentSequence();
    std::ranges::sort(first);
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));
    game->GenerateNewSequence(20);
    const std::vector<int>& pattern = game->CurrentSequence();
    ASSERT_EQ(pattern.size(), 20u);
    for (std::size_t i = 2; i < pattern.size(); ++i)
        EXPECT_FALSE(pattern[i] == pattern[i - 1] && pattern[i] == pattern[i - 2]) << i;
    EXPECT_EQ(game->GetColorForBlock(99), Color::White());
    EXPECT_EQ(game->GetAudioForBlock(99), AudioEventParameter::UIEvent(UiSound::Tumbo_Connect));
    EXPECT_NE(game->GetColorForBlock(1), game->GetColorForBlock(2));
}

TEST_F(MemoryMatch, ARowWithOneCubeTooNearItsNeighbourIsAnError) {
    struct Row {
        float left, right; ///< of the middle cube
        bool ready;
    };
    for (const Row& row : {Row{59, 59, false}, Row{60, 60, true}, Row{90, 40, false}}) {
        SCOPED_TRACE(row.left);
        Start();
        const TablePose robot = engine.ReadWorld().pose;
        const TablePose ahead = Standin::Ahead(robot, 150);
        for (const auto& [cube, side] : {std::pair{1, -row.right}, {2, 0.0f}, {3, row.left}})
            engine.MoveCube(cube, ahead.x - side * std::sin(robot.angle), ahead.y + side * std::cos(robot.angle));
        if (row.ready) {
            PassScan();
        } else {
            ASSERT_TRUE(WaitUntil([this] { return InPhase(Phase::Error); }, 20));
            EXPECT_EQ(Scan()->SetupStateOf(2), Setup::TooClose);
        }
        GameScreen().ConfirmQuit();
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        // Behind the robot, so that the next game does not see the old row.
        const TablePose behind = Standin::Ahead(engine.ReadWorld().pose, -150);
        for (int cube = 1; cube <= 3; ++cube)
            engine.MoveCube(cube, behind.x + float(cube - 2) * 60, behind.y);
        Wait(1);
    }
}

TEST_F(MemoryMatch, TheSkillLevelChoosesTheAccuracyCurveWithinTheListOfThem) {
    for (const auto& [skill, accuracy] : {std::pair{5, 0.0f}, {-3, 1.0f}}) {
        SCOPED_TRACE(skill);
        Start(Record(R"([{"time": 0, "value": 1}], [{"time": 0, "value": 0}])", skill));
        EXPECT_FLOAT_EQ(game->TumboWinPercentage().Evaluate(0), accuracy);
        GameScreen().ConfirmQuit();
        ASSERT_TRUE(WaitUntil([this] { return !game; }, 10));
        Step(5);
    }
}

TEST_F(MemoryMatch, TheRobotErrsFromItsThirdTurnAndItsFirstErrorEndsItsAttempt) {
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
        EXPECT_EQ(PlayedAnimations().filter("MemoryMatchPoint").size(), pattern < 3 ? pattern : 1);
    }
    EXPECT_EQ(game->GetLivesRemaining(PlayerType::Tumbo), 2);
    EXPECT_EQ(game->TumboScore(), 2);
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchTumboLoseHand"));
    // The robot tries the same pattern again.
    ASSERT_TRUE(WaitUntil([this] { return In<TumboBlinkLightsMemoryMatchState>(); }, 30));
    EXPECT_EQ(game->GetCurrentSequenceLength(), 3);
}

TEST_F(MemoryMatch, VersusWithEqualLivesIsATie) {
    Begin();
    for (int miss = 0; miss < 3; ++miss) {
        game->DecrementLivesRemaining(PlayerType::Human);
        game->DecrementLivesRemaining(PlayerType::Tumbo);
    }
    ClearSent();
    game->FinalLifeComplete();
    EXPECT_EQ(game->EndStateIndex(), GameBase::ENDSTATE_TIE);
    Step(2);
    EXPECT_TRUE(PlayedAnimations().contains("MemoryMatchPlayerWinGame"));
}

TEST_F(MemoryMatch, AloneThePlayerGoesOnUntilOutOfLivesAndTheEndTellsTheLengthReached) {
    DataPersistenceManager::Instance().Profile().GameDifficulty.insert_or_assign("MemoryMatchGame", 1);
    Begin(1);
    EXPECT_TRUE(game->IsSoloMode());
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
    ASSERT_TRUE(WaitUntil([this] { return In<SetSequenceMemoryMatchState>(); }, 20));
    ASSERT_TRUE(shown.contains("Banner: " + Localization::Get("memoryMatchGame.label.nextRound")));
    screen->raisedPlace = -1;
    ASSERT_TRUE(WaitUntil([this] { return screen->raisedPlace != -1; }, 20));
    EXPECT_GE(Time::Now(), screen->bannerGoneAt);
}

TEST(MemoryMatchPointing, TheRobotPointsAsFarAsThePatternMoves) {
    using enum AnimationTrigger;
    const std::pair<int, AnimationTrigger> cases[] = {
        {0, MemoryMatchPointCenterFast},      {1, MemoryMatchPointLeftSmallFast}, {2, MemoryMatchPointLeftBigFast},
        {-1, MemoryMatchPointRightSmallFast}, {-2, MemoryMatchPointRightBigFast}, {3, MemoryMatchPointLeftBigFast}};
    for (const auto& [places, animation] : cases)
        EXPECT_EQ(TumboBlinkLightsMemoryMatchState::PointingAnimation(places), animation) << places;
}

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
