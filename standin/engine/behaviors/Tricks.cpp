/*
 * Carries out the tricks, songs and requests for a game that the app sends, and reports how they
 * end. Handle sorts the requests: a spark names its trick or asks for a song, while a request for
 * any trick takes the next known one. Perform and Sing start behaviours at trick rank, whose end
 * goes back to the app through End. Act puts together the movements of a trick, and Await lets it
 * wait for a gesture of the player, which arrives as a deed.
 */
#include "standin/engine/behaviors/Tricks.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"
#include "messages/reports/ProgressReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kPlayPerTrick = 0.15f;
constexpr float kSongSeconds = 8;
// AllSongs recognises a song by this start of its enum name, and Sing cuts it off to make the key
// of the title.
constexpr std::string_view kSongPrefix = "Singing_";

/// What the tabletop calls a trick: the key of its title.
std::string TitleKey(UnlockId trick) {
    // Holds the tricks whose title key differs from their enum name. StackTwoCubes becomes
    // "#unlockable.StackCubes.Title", while RollCube, which is not listed, goes by its enum name.
    static const std::map<UnlockId, std::string_view> kTitles{{UnlockId::PickupCube, "PickUpCube"},
                                                              {UnlockId::StackTwoCubes, "StackCubes"},
                                                              {UnlockId::PopAWheelieAction, "PopAWheelie"},
                                                              {UnlockId::PounceOnMotionAction, "Pounce"},
                                                              {UnlockId::KnockOverThreeCubeStack, "KnockOverStack"},
                                                              {UnlockId::FireTruckAlarm, "FireTruck"}};
    const auto title = kTitles.find(trick);
    return "#unlockable." + (title != kTitles.end() ? std::string(title->second) : Plix::EnumName(trick)) + ".Title";
}

/// Every song, in the order of `UnlockId`.
std::vector<UnlockId> AllSongs() {
    std::vector<UnlockId> songs;
    for (int32_t value = 0; value < static_cast<int32_t>(UnlockId::Count); ++value) {
        const auto id = static_cast<UnlockId>(value);
        if (Plix::EnumName(id).starts_with(kSongPrefix))
            songs.push_back(id);
    }
    return songs;
}

} // namespace

Tricks::Tricks(Bus& bus, Behaviors& behaviors, Moves& moves, Needs& needs, Unlocks& unlocks)
    : _bus(bus), _behaviors(behaviors), _moves(moves), _needs(needs), _unlocks(unlocks) {
    bus.On(this, &Tricks::Handle);
    bus.On<GetSongsList>([this] { SendSongs(); });
    bus.On(Deed::Kind::MakeGesture, [this](const Deed& deed) {
        // Only the gesture awaited at this moment counts. Once noticed it stays so, whatever
        // gestures follow, until the waiting task takes it at its next step.
        _gestured = _gestured || (AwaitedGesture() != Gesture::None && deed.subject == int32_t(AwaitedGesture()));
    });
}

constexpr float kGameRequestSeconds = 10;

void Tricks::Handle(const BehaviorManagerMessage& message) {
    const auto& request = message.BehaviorManagerMessageUnion();
    if (const auto* spark = request.GetIf<ActivateSpark>()) {
        _behaviors.Stop(Behavior::Rank::Trick); // a running one ends as a failure
        // A spark for UnlockId::Count starts nothing, so all it does is stop the trick that is
        // running.
        if (spark->behaviorSpark() == UnlockId::TumboSings)
            Sing();
        else if (spark->behaviorSpark() != UnlockId::Count)
            Perform(spark->behaviorSpark());
    } else if (request.GetIf<DoATrickRequest>()) {
        if (_bus.faults.Fails("DoATrickRequest"))
            return; // says nothing at all
        _behaviors.Stop(Behavior::Rank::Trick);
        const std::vector<UnlockId> known = _unlocks.Tricks(true);
        // Has to return before the choice below, whose modulo would divide by zero. The app hears
        // of an end without a start.
        if (known.empty())
            return _bus.Send(HardSparkEndedByEngine(false));
        // Takes the known tricks in turn: with three of them, four requests pick numbers 0, 1, 2
        // and 0. The list is read anew each time, so a newly learned trick can shift the order.
        const UnlockId trick = known[_surprises++ % known.size()];
        if (trick == UnlockId::FireTruckAlarm)
            return _bus.Send(ScriptTrickStarted()); // the app scripts this one on its side
        // Sent before the trick starts, so that the app hears of the start before any end. A spark
        // that names its trick gets no such message.
        _bus.Send(HardSparkStartedByEngine(trick));
        Perform(trick);
    } else if (request.GetIf<PlayAGameRequest>()) {
        // It asks for a game, looking at the player, until the app answers or it gives up.
        _behaviors.Start({BehaviorID::RequestSpeedTap, BehaviorClass::RequestGameSimple, Idle(kGameRequestSeconds),
                          Behavior::Rank::Trick});
        AskForGame();
    }
}

Task Tricks::Await(Gesture gesture, float seconds) {
    // Forgets a gesture left over from an earlier wait, which would otherwise fulfil this one at
    // its first step.
    _gestured = false;
    return [this, gesture, left = seconds](float step) mutable -> std::optional<ActionResult> {
        // Renewed at each step, so a wait that is stopped midway leaves a deadline that runs out
        // 0.1 seconds after its last step.
        _awaited = gesture;
        _awaitedUntil = _bus.Now() + 0.1;
        // A gesture skips the subtraction, so the time left stays above zero and the result is
        // SUCCESS even at the last moment. With 0.05 seconds left and a step of 0.1, a gesture
        // succeeds; without one the rest falls to -0.05 and the task aborts.
        if (std::exchange(_gestured, false) || (left -= step) <= 0) {
            _awaitedUntil = -1;
            return left > 0 ? ActionResult::SUCCESS : ActionResult::ABORT;
        }
        return std::nullopt;
    };
}

Task Tricks::Act(UnlockId trick) {
    constexpr float kHandSeconds = 20;
    constexpr float kHoldSeconds = 1.5f;
    const auto nearestCube = [this](std::function<Task(int64_t)> plan) { return _moves.WithNearestCube(plan); };
    switch (trick) {
    case UnlockId::PickupCube:
        return nearestCube([this](int64_t cube) {
            return InTurn({_moves.PickUp(cube), Idle(kHoldSeconds), _moves.PutDown()});
        });
    case UnlockId::RollCube:
        return nearestCube([this](int64_t cube) { return InTurn({_moves.Roll(cube), Regardless(_moves.Drive(-30))}); });
    case UnlockId::StackTwoCubes:
        return InTurn({nearestCube([this](int64_t cube) { return _moves.PickUp(cube); }),
                       nearestCube([this](int64_t cube) { return _moves.PutOnTop(cube); })});
    case UnlockId::FistBump:
        return InTurn({_moves.LiftTo(kHighestLift), Await(Gesture::FistBump, kHandSeconds), _moves.LiftTo(kLowestLift),
                       _moves.Wiggle()});
    case UnlockId::PounceOnMotionAction:
        return InTurn({Await(Gesture::Wiggle, kHandSeconds), _moves.Pounce()});
    // A trick without a case of its own is a full turn on the spot with the lift raised.
    default:
        return InTurn({_moves.LiftTo(kHighestLift), _moves.Turn(2 * kPi), _moves.LiftTo(kLowestLift)});
    }
}

void Tricks::Perform(UnlockId trick) {
    // A trick that goes wrong does so at once, before the robot has done anything of it.
    const Task act = _bus.faults.Fails("BehaviorManagerMessage")
                         ? InTurn({_moves.Show({Expression::Sad, Caption::Sulking}, 1), EndWith(ActionResult::ABORT)})
                         : InTurn({_moves.LeaveCharger(), Planned([this, trick] { return Act(trick); }),
                                   _moves.Show({Expression::Happy, Caption::Cheering}, 1)});
    // Only a finished trick counts as an objective and fills the play meter. The end is reported
    // in either case, and after those messages.
    const auto ended = [this](bool finished) {
        if (finished) {
            _bus.Send(BehaviorObjectiveAchieved(BehaviorObjective::AnimationPlayed));
            _needs.Amuse(kPlayPerTrick, 1);
        }
        End(finished);
    };
    const Look look{Expression::Happy, Caption::Performing, TitleKey(trick)};
    _behaviors.Start({BehaviorID::PlayArbitraryAnim, BehaviorClass::PlayArbitraryAnim, _moves.Showing(look, act),
                      Behavior::Rank::Trick, ended, "behavior.SparkedTrick", look});
}

// From the songs that it knows, which a crate of stars adds to; a robot that knows none hums its first.
void Tricks::Sing() {
    std::vector<UnlockId> songs = _unlocks.Songs(true);
    // Relies on UnlockId holding at least one song, as the first of an empty list cannot be taken.
    if (songs.empty())
        songs = {AllSongs().front()};
    const UnlockId song = songs[_songs++ % songs.size()];
    const std::string name = Plix::EnumName(song);
    // A song's behaviour is found by the song's own enum name; one without a namesake runs as
    // PlayArbitraryAnim.
    const auto id = Plix::ParseEnum<BehaviorID>(name).value_or(BehaviorID::PlayArbitraryAnim);
    const Look look{Expression::Happy, Caption::Singing, "#song." + name.substr(kSongPrefix.size()) + ".Title"};
    // Unlike a trick, a song reports no objective and adds nothing to the play meter.
    _behaviors.Start({id, BehaviorClass::Singing, _moves.Show(look, kSongSeconds), Behavior::Rank::Trick,
                      [this](bool finished) { End(finished); }, "behavior.Singing", look});
}

void Tricks::End(bool finished) {
    _bus.Send(HardSparkEndedByEngine(finished));
}

void Tricks::AskForGame() {
    const std::set<UnlockId> games = Unlocks::Defaults();
    // The order is the preference: the first game among the default unlocks is requested, and if
    // none is there, nothing is sent.
    for (const UnlockId game : {UnlockId::QuickTapGame, UnlockId::MemoryMatchGame, UnlockId::KeepawayGame}) {
        if (games.contains(game))
            return _bus.Send(RequestGameStart(game));
    }
}

void Tricks::SendSongs() {
    std::vector<SongUnlockStatus> statuses;
    const std::vector<UnlockId> known = _unlocks.Songs(true);
    // Lists known and unknown songs alike, each with a flag that tells them apart.
    for (const UnlockId song : AllSongs())
        statuses.emplace_back(std::ranges::find(known, song) != known.end(), Plix::EnumName(song));
    _bus.Send(SongsList(std::move(statuses)));
}

} // namespace Quor::Tumbo::Standin
