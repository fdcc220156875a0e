/*
 * Keeps the set of unlocked ids in the robot memory and tells the app about it. Requests from the
 * app, deeds and completed star levels all change the set through one setter, which also reports
 * the result. The whole set is sent on each connection and when the app asks for the backup's
 * data. Fixed tables name the games and tricks, while songs are found by their enum names.
 */
#include "standin/engine/care/Unlocks.h"

#include "messages/commands/BackupCommands.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/reports/ProgressReports.h"
#include "standin/engine/link/Diagnostics.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr std::array kGames{UnlockId::QuickTapGame,  UnlockId::KeepawayGame,  UnlockId::MemoryMatchGame,
                            UnlockId::DroneModeGame, UnlockId::MeetTumboGame, UnlockId::TumboSaysGame,
                            UnlockId::BlockyardGame, UnlockId::TumboPerforms};

// The order counts: `Tricks` keeps it, and a completed star level gives the first trick that is
// still locked.
constexpr std::array kTricks{UnlockId::PickupCube,
                             UnlockId::RollCube,
                             UnlockId::FistBump,
                             UnlockId::StackTwoCubes,
                             UnlockId::PopAWheelieAction,
                             UnlockId::PeekABoo,
                             UnlockId::PounceOnMotionAction,
                             UnlockId::KnockOverThreeCubeStack,
                             UnlockId::Workout,
                             UnlockId::TumboSings,
                             UnlockId::TrackLaser,
                             UnlockId::BuildPyramid,
                             UnlockId::FireTruckAlarm};
/// A new robot knows the tutorial's trick alone: the tricks after it come in crates, which name them.
constexpr UnlockId kFirstTrick = UnlockId::RollCube;

std::set<UnlockId> Everything() {
    std::set<UnlockId> ids(kGames.begin(), kGames.end());
    ids.insert(kTricks.begin(), kTricks.end());
    // Songs have no table of their own, so the name prefix picks them out, as it does in `Songs`.
    for (const auto& [id, name] : EnumEntries(UnlockId{})) {
        if (name.starts_with("Singing_"))
            ids.insert(id);
    }
    return ids;
}

} // namespace

Unlocks::Unlocks(Bus& bus, RobotMemory& robot) : _bus(bus), _robot(robot) {
    bus.On(this, &Unlocks::Handle);
    bus.On<RequestUnlockDataFromBackup>([this] { SendStatus(true); });
    bus.On(Deed::Kind::Unlock, [this](const Deed& deed) { Set(static_cast<UnlockId>(deed.subject), true); });
    bus.OnConnected([this] {
        SendStatus(false);
        if (const std::set<UnlockId> defaults = Defaults(); _robot.isNew)
            _bus.Send(UnlockedDefaults(std::vector(defaults.begin(), defaults.end())));
    });
}

std::set<UnlockId> Unlocks::Defaults() {
    std::set<UnlockId> ids(kGames.begin(), kGames.end());
    ids.insert(kFirstTrick);
    ids.insert(UnlockId::Singing_Camptown); // a robot can sing from the start, and learns more songs from crates
    return ids;
}

std::vector<UnlockId> Unlocks::Tricks(bool unlocked) const {
    std::vector<UnlockId> tricks(kTricks.begin(), kTricks.end());
    // Drops each trick whose state differs from the one asked for: with `unlocked` false, those in
    // the memory go and the locked ones stay.
    std::erase_if(tricks, [&](UnlockId id) { return _robot.unlocks.contains(id) != unlocked; });
    return tricks;
}

std::vector<UnlockId> Unlocks::Songs(bool unlocked) const {
    std::vector<UnlockId> songs;
    for (const auto& [id, name] : EnumEntries(UnlockId{})) {
        if (name.starts_with("Singing_") && _robot.unlocks.contains(id) == unlocked)
            songs.push_back(id);
    }
    return songs;
}

// A result is sent even if the id was already in that state, so a request for a group brings one
// message for each id.
void Unlocks::Set(UnlockId id, bool unlocked) {
    if (unlocked)
        _robot.unlocks.insert(id);
    else
        _robot.unlocks.erase(id);
    _bus.Send(RequestSetUnlockResult(id, unlocked));
}

void Unlocks::Handle(const RequestSetUnlock& request) {
    Diagnostics::Log(_bus, "Info", (request.unlocked() ? "Unlock " : "Lock ") + Plix::EnumName(request.unlockID()));
    std::set<UnlockId> ids{request.unlockID()};
    // `All` is swapped for the ids it covers, so that it is not itself put into the set.
    if (request.unlockID() == UnlockId::All)
        ids = Everything();
    if (request.unlockID() == UnlockId::Defaults) {
        // Asking for the defaults is how the app resets a robot, so all else is locked again.
        ids = Defaults();
        // This walks a copy, because `Set` erases from the set in the memory. A request to lock
        // the defaults passes over this loop's effect and locks the default ids alone.
        for (UnlockId id : std::set(_robot.unlocks)) {
            if (request.unlocked() && !ids.contains(id))
                Set(id, false);
        }
    }
    for (UnlockId id : ids)
        Set(id, request.unlocked());
}

void Unlocks::SendStatus(bool fromBackup) {
    _bus.Send(UnlockStatus({_robot.unlocks.begin(), _robot.unlocks.end()}, fromBackup));
}

} // namespace Quor::Tumbo::Standin
