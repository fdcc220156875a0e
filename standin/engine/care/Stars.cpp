/*
 * Turns a filled play need into a star at most once a day, and enough stars into a level with its
 * rewards. The progress lives in the shared robot memory, while the inventory and the unlocks
 * carry out what a level brings. A deed can also complete a level directly, whatever the star
 * count.
 */
#include "standin/engine/care/Stars.h"

#include "messages/commands/NeedsCommands.h"
#include "messages/reports/ProgressReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr int64_t kDaySeconds = 24 * 3600;
constexpr int32_t kSparksPerLevel = 30;

} // namespace

Stars::Stars(Bus& bus, RobotMemory& robot, Needs& needs, Inventory& inventory, Unlocks& unlocks)
    : _bus(bus), _robot(robot), _inventory(inventory), _unlocks(unlocks) {
    needs.onPlayFilled = [this] { Award(); };
    bus.On(Deed::Kind::CompleteStarLevel, [this](const Deed&) { CompleteLevel(); });
    bus.On<GetStarStatus>([this] {
        // One hour into day 10 this is 11 * 86400 - 867600 = 82800 seconds.
        const double untilTomorrow = static_cast<double>((Today() + 1) * kDaySeconds) - _bus.UnixNow();
        _bus.Send(StarStatus(static_cast<int32_t>(untilTomorrow), _robot.lastStarDay == Today()));
    });
}

int64_t Stars::Today() const {
    return static_cast<int64_t>(_bus.UnixNow()) / kDaySeconds;
}

void Stars::Award() {
    // The exchange stores today and yields the day stored before, so a second filling on the same
    // day compares equal and gives nothing.
    if (std::exchange(_robot.lastStarDay, Today()) != Today())
        GiveStar();
}

void Stars::GiveStar() {
    _bus.Send(StarUnlocked(_robot.starLevel, kStarsPerLevel, ++_robot.stars));
    if (_robot.stars >= kStarsPerLevel)
        CompleteLevel();
}

void Stars::CompleteLevel() {
    // Both lists are taken before anything is unlocked, so the rewards announced are the very ones
    // set at the end.
    const std::vector<UnlockId> tricks = _unlocks.Tricks(false);
    const std::vector<UnlockId> songs = _unlocks.Songs(false);
    const bool isFull = _inventory.Sparks() + kSparksPerLevel > Inventory::kMostSparks;
    std::vector<NeedsReward> rewards{{NeedsRewardType::Sparks, std::to_string(kSparksPerLevel), isFull}};
    if (!tricks.empty())
        rewards.emplace_back(NeedsRewardType::Unlock, Plix::EnumName(tricks.front()), false);
    if (!songs.empty())
        rewards.emplace_back(NeedsRewardType::Song, Plix::EnumName(songs.front()), false);
    _bus.Send(StarLevelCompleted(_robot.starLevel++, kStarsPerLevel, std::move(rewards)));

    _robot.stars = 0;
    _inventory.AddSparks(kSparksPerLevel);
    for (const std::vector<UnlockId>* locked : {&tricks, &songs}) {
        if (!locked->empty())
            _unlocks.Set(locked->front(), true);
    }
}

} // namespace Quor::Tumbo::Standin
