// Each game in play, and what fifty plays of it leave behind. A play is what a child does: open the game from its card,
// play it on the tabletop to its end where the stand-in can, else play a round and quit, and come back to the hub.

#include "Probe.h"

#include "data/save/DataPersistenceManager.h"
#include "games/cubepounce/CubePounceGame.h"
#include "games/cubepounce/CubePounceStates.h"
#include "games/framework/SelectDifficultyState.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchRoundStates.h"
#include "games/memorymatch/ScanForInitialCubeState.h"
#include "games/performances/TumboPerformsGame.h"
#include "games/performances/TumboPerformsUI.h"
#include "games/speedtap/SpeedTapGame.h"
#include "games/speedtap/SpeedTapHandStates.h"
#include "games/speedtap/SpeedTapSetupStates.h"
#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"
#include "platform/scene/Scene.h"
#include "standin/engine/robot/Geometry.h"
#include "standin/phone/StandinPhone.h"
#include "ui/inputs/InputField.h"
#include "ui/manager/UIManager.h"

#include <QRegularExpression>

#include <array>
#include <malloc.h>
#include <typeinfo>

namespace Quor::Tumbo::Testing {

/// A game, the cards that lead to it from the hub, and the player's part in it.
struct Game {
    const char* id;
    std::vector<const char*> taps;
    /// From its first slide into play.
    void (*setUp)(Probe&);
    /// What the player does between two frames of play; it must be quick.
    void (*act)(Probe&);
    /// False when a round is played and the player quits.
    bool isPlayedToTheEnd;
    void (*leave)(Probe&) = [](Probe&) {};
};

namespace {

constexpr double kRoundSeconds = 5;
constexpr float kChargedVolts = 4.1f;

/// Of the game being measured, for the report of a play that failed.
int playsBegun = 0;

template <class G>
G* Running() {
    return qobject_cast<G*>(RunningGame());
}

template <class S, class G>
S* StateOf(G* game) {
    return game ? dynamic_cast<S*>(game->Machine().GetCurrState()) : nullptr;
}

/// At most twice a second, so that an answer has come before the next deed.
bool IsTimeToAct() {
    static double lastAt = 0;
    if (Time::RealTime() - lastAt < 0.5)
        return false;
    lastAt = Time::RealTime();
    return true;
}

/// A tap on what is shown and can be tapped now, without waiting for it.
void TapIfShown(const char* id) {
    if (const QQuickItem* button = FindButton(id); button && Input::IsTouchEnabled())
        Probe::TapLaidOut(button);
}

// Cube pounce: the cube left under the pounce is the robot's, so the robot wins every point. The player sets it back
// there before each point, a finger's width to one side every other time: a cube that nobody touches between points
// ends the game as one that nobody plays.

/// As a person sets the cubes out before a game: those that it uses in a row across the robot's way, where it sees
/// them, and the others behind the robot, out of its way. (Left where the last play left them, a cube could lie between
/// the robot and its own, which it then cannot reach.)
void PutCubesInARow(Probe& probe, int count) {
    // Where the row would not fit on the table, the person first sets the robot back in the middle.
    const auto fits = [](const Standin::TablePose& at) {
        return std::abs(at.x) < Standin::kTableHalfWidth - 100 && std::abs(at.y) < Standin::kTableHalfDepth - 100;
    };
    if (const Standin::TablePose at = probe.Table().ReadWorld().pose;
        !fits(Standin::Ahead(at, 150)) || !fits(Standin::Ahead(at, -150))) {
        probe.Table().PutOnTable(0, 0);
        probe.Wait(1);
    }
    const Standin::TablePose robot = probe.Table().ReadWorld().pose;
    const auto put = [&](int cube, float ahead_mm) {
        const Standin::TablePose ahead = Standin::Ahead(robot, ahead_mm);
        const float side_mm = (float(cube) - float(count + 1) / 2) * 90;
        probe.Table().MoveCube(cube, ahead.x - side_mm * std::sin(robot.angle),
                               ahead.y + side_mm * std::cos(robot.angle));
    };
    // First all three behind the robot, so that none lands on another on its way into the row.
    for (int cube = 1; cube < Standin::kSpareCube; ++cube)
        put(cube, -150);
    for (int cube = 1; cube <= count; ++cube)
        put(cube, 150);
}

void SetUpCubePounce(Probe& probe) {
    PutCubesInARow(probe, 1);
    probe.TapUntil("cubes_are_ready_continue_button",
                   [] { return StateOf<CubePounceStateHowToPlay>(Running<CubePounceGame>()) != nullptr; });
    probe.TapUntil("how_to_play_continue_button",
                   [] { return StateOf<CubePounceStateResetPoint>(Running<CubePounceGame>()) != nullptr; });
}

/// More than the game takes for a cube that moved.
constexpr float kNudge_mm = 12;

void PushCubeUnderThePounce(Probe& probe) {
    static std::array<int, 4> setForScore{-1};
    static bool isNudged = false;
    CubePounceGame* game = Running<CubePounceGame>();
    if (!StateOf<CubePounceStateResetPoint>(game) || game->CubeIdsForGame.empty() || !IsTimeToAct())
        return;
    const std::array score{game->HumanRoundsWon(), game->TumboRoundsWon(), game->HumanScore(), game->TumboScore()};
    if (std::exchange(setForScore, score) != score)
        isNudged = !isNudged;
    const int cube = game->CubeIdsForGame.front();
    const Standin::World world = probe.Table().ReadWorld();
    const Standin::TablePose ahead = Standin::Ahead(world.pose, 68);
    const float side_mm = isNudged ? kNudge_mm : 0;
    const Standin::TablePose to{ahead.x - side_mm * std::sin(world.pose.angle),
                                ahead.y + side_mm * std::cos(world.pose.angle), ahead.angle};
    if (Standin::Distance(world.Cube(cube).pose, to) >= 5)
        probe.Table().MoveCube(cube, to.x, to.y);
}

// Speed tap: the player taps whenever both cubes match, and so wins.

SpeedTapPlayerInfo* Player(int index) {
    SpeedTapGame* game = Running<SpeedTapGame>();
    return game ? game->SpeedTapPlayer(index) : nullptr;
}

void SetUpSpeedTap(Probe& probe) {
    PutCubesInARow(probe, 2);
    probe.TapUntil("cubes_are_ready_continue_button",
                   [] { return StateOf<SelectDifficultyState>(Running<SpeedTapGame>()) != nullptr; });
    probe.TapUntil("selected_difficulty_continue_button",
                   [] { return !StateOf<SelectDifficultyState>(Running<SpeedTapGame>()); });
    probe.TapUntil("btn_speedtap_single_player", [] { return Player(1) && Player(1)->HasGoal(); });
    // The player taps a cube that nobody has yet, again until the game has taken it.
    probe.Await("the first hand", [&] {
        probe.Wait(1);
        if (StateOf<SpeedTapHandCubesOff>(Running<SpeedTapGame>()))
            return true;
        for (const int cube : {1, 2, 3}) {
            if (cube != Player(0)->CubeID && cube != Player(1)->CubeID) {
                probe.Table().TapCube(cube);
                break;
            }
        }
        return false;
    });
}

void TapMatchingHands(Probe& probe) {
    SpeedTapGame* game = Running<SpeedTapGame>();
    SpeedTapPlayerInfo* me = Player(1);
    if (!me || game->ResultsViewReached())
        return;
    const bool matches =
        StateOf<SpeedTapHandCubesOn>(game) && !game->RedMatch && Player(0)->PlayerWinColors == me->PlayerWinColors;
    if (matches && me->LastTapTimeStamp < 0)
        probe.Table().TapCube(me->CubeID);
    else if (StateOf<SpeedTapCubeSelectionState>(game) && me->HasGoal() && IsTimeToAct())
        probe.Table().TapCube(me->CubeID);
}

// Memory match: the cubes in a row before the robot; the player misses every pattern, and the robot wins.

using Phase = ScanForInitialCubeState::ScanPhase;

bool InPhase(Phase phase) {
    const auto* scan = StateOf<ScanForInitialCubeState>(Running<MemoryMatchGame>());
    return scan && scan->Phase() == phase;
}

void SetUpMemoryMatch(Probe& probe) {
    PutCubesInARow(probe, 3);
    probe.Await("the cubes seen", [] { return StateOf<ScanForInitialCubeState>(Running<MemoryMatchGame>()); });
    probe.Wait(1);
    probe.Await("the cubes seen", [] { return !InPhase(Phase::NoCubesSeen); });
    probe.Wait(3);
    probe.TapUntil("cubes_are_ready_continue_button",
                   [] { return StateOf<SelectDifficultyState>(Running<MemoryMatchGame>()) != nullptr; });
    probe.TapUntil("selected_difficulty_continue_button",
                   [] { return !StateOf<SelectDifficultyState>(Running<MemoryMatchGame>()); });
}

void MissEveryPattern(Probe& probe) {
    MemoryMatchGame* game = Running<MemoryMatchGame>();
    if (!game || game->ResultsViewReached() || !IsTimeToAct())
        return;
    TapIfShown("MemoryMatch.PlayPattern");
    const auto* guess = StateOf<WaitForPlayerGuessMemoryMatchState>(game);
    if (guess && guess->CurrentSubState() == WaitForPlayerGuessMemoryMatchState::SubState::WaitForInput &&
        !game->CurrentSequence().empty())
        probe.Table().TapCube(game->CurrentSequence().front() % 3 + 1);
}

// Say-text: one sentence, paid for in sparks.

void SaySentence(Probe& probe) {
    probe.Await("the sentence's field", [] { return FindInChildren<InputField>(PhoneScreen::Get().Canvas()); });
    probe.Wait(1);
    probe.TapLaidOut(FindInChildren<InputField>(PhoneScreen::Get().Canvas()));
    probe.Wait(0.5);
    probe.Type("hello table");
    probe.TapWhenShown("say_text_button");
}

// Drone mode: driving in a curve, with the phone tipped.

Standin::DesktopTilt& Tilt() {
    return dynamic_cast<Standin::StandinPhone&>(Phone::Instance()).Tilt();
}

void StartDriving(Probe& probe) {
    probe.TapUntil("drone_mode_instructions_continue_button",
                   [] { return FindButton("night_vision_toggle_button") != nullptr; });
    Tilt().SetPadTilt(QPointF(0.5, 0));
}

// Performances: the show of the last visit, or a first one of one talent.

TumboPerformsUI* Stage() {
    const auto* game = Running<TumboPerformsGame>();
    return game ? game->Screen() : nullptr;
}

void PutOnAShow(Probe& probe) {
    probe.Await("the toolbox", [] { return Stage() && Stage()->HasToolbox(); });
    probe.Wait(1.5);
    if (Stage()->Playlist().empty()) {
        probe.TapWhenShown("toolbox_button_excited");
        probe.TapWhenShown("add_to_list");
        probe.Wait(1);
    }
    probe.TapWhenShown("playlist_play");
}

const Game kGames[] = {
    {"KeepawayGame",
     {"open_games_button", "KeepawayGame", "spark_specific_game_button"},
     SetUpCubePounce,
     PushCubeUnderThePounce,
     true},
    // A game to two won rounds lasts minutes of hands, too long for fifty plays in the bench: a round, then the quit.
    {"QuickTapGame",
     {"open_games_button", "QuickTapGame", "spark_specific_game_button"},
     SetUpSpeedTap,
     TapMatchingHands,
     false},
    {"MemoryMatchGame",
     {"open_games_button", "MemoryMatchGame", "spark_specific_game_button"},
     SetUpMemoryMatch,
     MissEveryPattern,
     true},
    {"TumboSaysGame", {"large_start_activity_buttonunlockable.TumboSays.Title"}, SaySentence, [](Probe&) {}, false},
    {"DroneModeGame",
     {"large_start_activity_buttonunlockable.Explorer.Title"},
     StartDriving,
     [](Probe&) {},
     false,
     [](Probe&) { Tilt().SetPadTilt(std::nullopt); }},
    {"TumboPerforms", {"large_start_activity_buttonunlockable.TumboPerforms.Title"}, PutOnAShow, [](Probe&) {}, false},
};

/// What the app holds in memory. The allocator keeps the pages of what was freed among those still in use, and how
/// many depends on the order of frees: resident memory wanders by megabytes over plays that leave nothing behind. So
/// the heaps count by what is allocated in them, and the rest of anonymous memory (the script engine's heap, thread
/// stacks, mappings of libraries' own) by what is resident.
struct HeldMemory {
    double allocatedMegabytes;
    double heapMegabytes;
    double anonymousMegabytes;

    static HeldMemory Now() {
        const struct mallinfo2 heaps = mallinfo2();
        return {double(heaps.uordblks + heaps.hblkhd) / (1 << 20), double(heaps.arena + heaps.hblkhd) / (1 << 20),
                Megabytes("RssAnon:")};
    }

    /// Resident anonymous memory counts where the heaps did not grow by as much.
    double GrownSince(const HeldMemory& before) const {
        const double outsideHeaps =
            (anonymousMegabytes - before.anonymousMegabytes) - (heapMegabytes - before.heapMegabytes);
        return allocatedMegabytes - before.allocatedMegabytes + std::max(0.0, outsideHeaps);
    }
};

/// What a returning player has seen before: each game's video, and the first visits' instructions.
void HaveSeenTheInstructions() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    for (const Game& game : kGames)
        profile.GameInstructionalVideoPlayed.insert_or_assign(game.id, true);
    profile.DroneModeInstructionsSeen = true;
    profile.TumboPerformsInstructionsSeen = true;
    DataPersistenceManager::Instance().Save();
}

} // namespace

void Probe::MeasurePlays() {
    ConnectToHub();
    HaveSeenTheInstructions();
    Wait(8); // until the robot has driven off its charger
    const QRegularExpression chosen(qEnvironmentVariable("TUMBO_PROBE_GAMES"));
    const int plays =
        qEnvironmentVariableIsSet("TUMBO_PROBE_PLAYS") ? qEnvironmentVariableIntValue("TUMBO_PROBE_PLAYS") : 50;
    for (const Game& game : kGames) {
        if (!chosen.match(game.id).hasMatch())
            continue;
        try {
            playsBegun = 0;
            MeasurePlays(game, plays);
        } catch (const std::exception& error) {
            // The other games are still measured; this one's figures are missing from the bench.
            GameBase* running = RunningGame();
            const State* state = running ? running->Machine().GetCurrState() : nullptr;
            const QString modal = UIManager::GetTopModalName();
            std::fprintf(stderr, "%s could not be played: %s, in play %d, in %s, under %s\n", game.id, error.what(),
                         playsBegun, state ? typeid(*state).name() : "no state",
                         modal.isEmpty() ? "no modal" : qPrintable(modal));
            KeepPictureOfFailure();
            GoTo(Place::Hub);
        }
    }
}

void Probe::MeasurePlays(const Game& game, int plays) {
    const std::string id = game.id;
    ReportMilliseconds(id + "Frame", Play(game, true).value());
    for (int play = 2; play <= 5; ++play)
        Play(game, false);
    Wait(5); // until what the game drew has gone from the renderer too
    Settle();
    const auto pictures = PicturesByItem(); // before the memory, which its own count is no part of
    const double megabytes = Megabytes("VmRSS:");
    const HeldMemory held = HeldMemory::Now();
    const auto objects = LiveObjectsByClass();
    for (int play = 1; play <= plays; ++play)
        Play(game, false);
    Wait(5);
    Settle();
    const HeldMemory heldAfter = HeldMemory::Now();
    TellPictures(pictures, PicturesByItem());
    Report((id + "GrowthPercent").c_str(), 100 * heldAfter.GrownSince(held) / megabytes);
    std::fprintf(stderr, "%s: %+.2f MB allocated, %+.2f MB resident\n", game.id,
                 heldAfter.allocatedMegabytes - held.allocatedMegabytes, Megabytes("VmRSS:") - megabytes);
    Report((id + "ObjectsGained").c_str(), double(CompareCounts(objects, LiveObjectsByClass())));
}

std::optional<Cost> Probe::Play(const Game& game, bool measuresFrames) {
    ++playsBegun;
    GoTo(Place::Hub);
    // The robot roams the table between games; a person sets it in the middle, with room for the cubes before it. Its
    // battery stays charged, or the games' battery plates would change their pictures as the minutes pass.
    Table().PutOnTable(0, 0);
    Table().SetBatteryVoltage(kChargedVolts);
    Wait(2);
    for (const char* tap : game.taps) {
        TapWhenShown(tap);
        Wait(1);
    }
    Await(game.id, [] { return RunningGame() != nullptr; });
    game.setUp(*this);
    std::optional<Cost> frameCost;
    if (measuresFrames) {
        EngineTime::Install();
        frameCost = SlowFrameCost(true, [&] { game.act(*this); });
        EngineTime::Uninstall();
    }
    if (game.isPlayedToTheEnd) {
        Await(std::string("the end of ") + game.id, [&] {
            game.act(*this);
            return !RunningGame() || RunningGame()->ResultsViewReached();
        });
        TapUntil("game_results_continue_button", [] { return !RunningGame(); });
        AwaitPageAfterGame();
        BackToTheHub();
    } else {
        const double end = Time::RealTime() + kRoundSeconds;
        Await("the round", [&] {
            game.act(*this);
            return Time::RealTime() >= end;
        });
        game.leave(*this);
        QuitGame();
    }
    AwaitButton("energy_need_meter_button");
    Table().ClearRecords();
    return frameCost;
}

} // namespace Quor::Tumbo::Testing
