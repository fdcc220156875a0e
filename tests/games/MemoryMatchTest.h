/*
 * Plays a real MemoryMatchGame against a simulated engine while a fake of the game's own screen
 * notes down most of what it is told to show. Start loads the game, gives it the recorder and
 * waits for the logged start; Begin goes on from there through PlaceRow, PassScan and the
 * difficulty choice to the first turn. From then on PlayPattern, Repeat and TurnJudged carry one
 * turn of the player. The recorder writes by reference into the fixture's `shown` list, and the
 * fixture reads the recorder's fields through a raw pointer, although the game has been handed the
 * ownership. Most steps throw when the game misses its time limit, while Until and TurnJudged
 * return the outcome.
 */
#pragma once

// The fixture of the memory match tests: the game on a screen that writes down what it shows, with a record of
// the robot's skill.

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

using Standin::TablePose;
using Phase = ScanForInitialCubeState::ScanPhase;
using Setup = ScanForInitialCubeState::ScannedSetupCubeState;

/// Versus first, then alone. The robot never errs unless the accuracy curves say so; `skill` is the index of the curve
/// that its level names.
inline QString Record(const QString& accuracy = R"([{"time": 0, "value": 1}])", int skill = 0) {
    // `accuracy` lands inside the brackets of the curve list, so "[a], [b]" makes two curves for
    // `skill` to index. It must hold no %1 or %2 of its own, since the second arg() would fill
    // those in as well.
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
    // Keeps a reference, so the list must outlive the recorder.
    explicit RecordingMemoryMatchScreen(QStringList& calls) : _calls(calls) {}

    // True on the first call and false on each later one: exchange returns the old flag while
    // setting it.
    bool ShowTurnSlide() override { return !std::exchange(_turnSlide, true); }
    void PrepareTurnSlide(int, int, const QString&, const QString&) override {}
    void PrepareBanner(const std::vector<QColor>&) override {}
    void PaintTurnSlideAhead() override {}
    // Lives left come before the maximum, so one miss out of three reads "Human: 2/3".
    void ShowHumanLives(int lives, int maxLives) override {
        _calls << QString("Human: %1/%2").arg(lives).arg(maxLives);
    }
    void ShowTumboLives(int lives, int maxLives) override {
        _calls << QString("Tumbo: %1/%2").arg(lives).arg(maxLives);
    }
    void ShowStatusText(const QString& text) override { _calls << "Status: " + text; }
    void ShowCenterText(const QString& text) override { _calls << "Center: " + text; }
    // `correct` counts just while the image is enabled; switching it off records "off" whatever
    // the second flag says.
    void ShowCenterImage(bool enabled, bool correct) override {
        _calls << QString("Image: %1").arg(!enabled ? "off" : correct ? "correct" : "wrong");
    }
    // The stored callback doubles as the sign that the button is up: PlayPattern waits until it is
    // set and then calls it.
    void ShowPlayPatternButton(const Callback<void()>& clicked) override {
        _calls << "PlayButton";
        playPattern = clicked;
    }
    void HidePlayPatternButton() override { playPattern = {}; }
    // Blinks go to a field and not into the list of calls; -1 means that no cube stands out.
    void ShowCubeBlink(int place, float) override { raisedPlace = place; }
    void RestCubes() override { raisedPlace = -1; }
    void ShowCubeRow(const std::vector<int>& placesLeftToRight) override { row = placesLeftToRight; }
    void PlayBanner(const QString& text, std::optional<QColor>, float, bool) override {
        _calls << "Banner: " + text;
        // The end follows from kBannerSeconds and not from the duration passed in: a banner played
        // at second 10 counts as showing until second 14.
        bannerGoneAt = Time::Now() + kBannerSeconds;
    }
    bool BannerShowing() const override { return Time::Now() < bannerGoneAt; }
    void ShowWaitForTumboSlide(const std::vector<int>& placesLeftToRight) override {
        _calls << "WaitSlide";
        waitingRow = placesLeftToRight;
    }
    void ShowSetupErrorSlide() override { _calls << "ErrorSlide"; }
    void HideInstructionsVideoButton() override {}
    // Remembers just that a slide is held, not which one or how many cubes it has.
    void HoldCubeSlide(int, bool) override { _cubeSlide = true; }
    bool HoldsCubeSlide() const override { return _cubeSlide; }
    void ForgetCubeSlide() override { _cubeSlide = false; }
    void SetCubeSlideLabel(const QString&) override {}
    void SetCubeSlideSpacing(float) override {}
    // Indices 0 and 2 give "Icons: 0,2"; an empty list still records a line, "Icons: " with
    // nothing after it.
    void LightUpCubeIcons(const std::vector<int>& indices) override {
        QStringList lit;
        for (const int index : indices)
            lit << QString::number(index);
        _calls << "Icons: " + lit.join(',');
    }
    void RotateCubeSlideRobot(float degrees, float) override { _calls << QString("Picture: %1").arg(degrees); }

    /// Longer than the countdown, so that a pattern that does not wait for the banner starts under it.
    static constexpr float kBannerSeconds = 4;
    // Lies in the past from the start, so BannerShowing is false until the first PlayBanner.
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

    // These three forwards serve code that holds the fixture as a MemoryMatch reference, as the
    // table of states in the quit test does.
    bool Until(const std::function<bool()>& condition, double seconds) { return WaitUntil(condition, seconds); }
    FakeGameScreen& Shell() const { return GameScreen(); }
    void Frames(int frames) { Step(frames); }

    void Start(const QString& record = Record()) {
        game = Scene::Instantiate<MemoryMatchGame>(Bundled("minigame_data_prefabs", "MemoryMatchGame"));
        screen = new RecordingMemoryMatchScreen(shown);
        // Comes before InitializeChallenge, so that what the game shows from its start on reaches
        // the recorder.
        game->UseMemoryMatchScreen(std::unique_ptr<IMemoryMatchScreen>(screen));
        // The log keeps the starts of earlier games in the same test. Waiting for more than this
        // count, and not for more than zero, makes a second Start wait for its own game.
        const int startsBefore = log.Count("game.start");
        game->InitializeChallenge(Challenge(record));
        if (!WaitUntil([&] { return log.Count("game.start") > startsBefore; }, 20))
            throw std::runtime_error("The game did not start.");
        Step();
    }

    /// The three cubes in a row across the robot's way, 150 mm ahead, `spacing` apart; the third, if given, is
    /// dropped on the middle one.
    void PlaceRow(float spacing, bool stackThird = false) {
        // The pose is read at each call, so a row placed after the robot has moved lies ahead of
        // where it stands now.
        const TablePose robot = engine.ReadWorld().pose;
        const TablePose ahead = Standin::Ahead(robot, 150);
        for (int cube = 1; cube <= 3; ++cube) {
            // Cube 2 stays in the middle: a spacing of 90 gives -90, 0 and 90. The offset runs
            // along (-sin, cos) of the robot's angle, at right angles to its heading.
            const float side = float(cube - 2) * spacing;
            // A stacked cube 3 gets cube 2's spot. It must be moved after cube 2 to come down on
            // top of it, which the order of the loop ensures.
            const bool stacked = stackThird && cube == 3;
            engine.MoveCube(cube, ahead.x - (stacked ? 0 : side) * std::sin(robot.angle),
                            ahead.y + (stacked ? 0 : side) * std::cos(robot.angle));
        }
    }

    /// A row seen whole at once passes; a part of one needs the sweep, which the continue button starts.
    void PassScan() {
        // Ends on either outcome: the scan has already passed, or it waits for a continue button
        // that is enabled. Tapping before the button is enabled would not start the sweep.
        if (!WaitUntil(
                [this] {
                    return In<SelectDifficultyState>() ||
                           (InPhase(Phase::WaitForContinue) && GameScreen().continueEnabled);
                },
                20))
            throw std::runtime_error(Describe("No cube was seen."));
        // The state decides which of the two it was; a tap after the scan has passed would land on
        // the difficulty choice instead.
        if (!In<SelectDifficultyState>())
            GameScreen().TapContinue();
        if (!WaitUntil([this] { return In<SelectDifficultyState>(); }, 40))
            throw std::runtime_error("The scan did not succeed.");
    }

    std::string Describe(const char* what) const {
        QString text = what;
        // During the scan the text tells its phase and each cube's setup state, with Unknown for a
        // cube that has none; in another state it gives that state's name.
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
        // False also when the game has been destroyed, which clears the QPointer, or when the
        // machine has no current state, since a dynamic_cast of null gives null.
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
        // Whatever the number, the option passed is the one at index 1, so the values that fit
        // Record's list are 0 for versus, left as preselected, and 1 for alone.
        if (difficulty != 0)
            GameScreen().difficultySelected(float(difficulty), true, &game->DifficultyOptions()[1]);
        GameScreen().TapContinue();
        if (!WaitUntil([this] { return In<WaitForNextRoundMemoryMatchState>(); }, 30))
            throw std::runtime_error("The robot did not get to the cubes.");
    }

    /// Presses the play button and waits until the player may tap.
    void PlayPattern() {
        // The button may come some time after the state is entered, so being in
        // WaitForNextRoundMemoryMatchState is not enough to press it.
        if (!WaitUntil([this] { return bool(screen->playPattern); }, 10))
            throw std::runtime_error(Describe("There is no play button."));
        screen->playPattern();
        WaitForTurn();
    }

    // Used by itself where the next pattern starts without the button, as after a turn done right.
    void WaitForTurn() {
        if (!WaitUntil([this] { return In<WaitForPlayerGuessMemoryMatchState>(); }, 30))
            throw std::runtime_error("The pattern did not end.");
    }

    /// Taps the pattern, or a wrong cube for its first beat.
    void Repeat(bool right) {
        // A copy, so that the loop keeps to the pattern it began with if the game changes its own
        // during the waits.
        const std::vector<int> pattern = game->CurrentSequence();
        for (const int id : pattern) {
            // The next cube round: 1 becomes 2, 2 becomes 3 and 3 becomes 1, so the tapped cube
            // differs from the right one.
            const int tapped = right ? id : id % 3 + 1;
            engine.TapCube(tapped);
            // Taps 0.2 seconds apart are ignored as too soon; this gap lets each one count.
            Wait(0.4);
            if (!right)
                break;
        }
    }

    // Tells that the guessing state was left, not whether the taps were right; callers check
    // lives, scores or banners for that.
    bool TurnJudged() {
        return WaitUntil([this] { return !In<WaitForPlayerGuessMemoryMatchState>(); }, 15);
    }

    // Turns null by itself once the game is destroyed, which tests wait for after a quit.
    QPointer<MemoryMatchGame> game;
    // Borrowed from the game and valid just as long as the game keeps it. Stays null in tests that
    // create the game without Start.
    RecordingMemoryMatchScreen* screen = nullptr;
    // Grows over the whole test unless cleared, so a contains() check can also be met by an
    // earlier turn.
    QStringList shown;
};

} // namespace Quor::Tumbo::Testing
