#pragma once

#include <QObject>

#include <cstdint>
#include <vector>

namespace Quor::Tumbo {

namespace ExternalInterface {
class NVStorageOpResult;
class RobotConnectionResponse;
} // namespace ExternalInterface

/// The highest level that the robot has reached in each game: the app's mirror of an entry in the robot's storage,
/// which has one byte for each challenge, in the order of the challenge list.
class RobotSkillTable : public QObject {
public:
    /// From now on the entry is read whenever a robot connects.
    void FollowRobot();

    int Size() const { return static_cast<int>(_highestLevels.size()); }
    bool Has(int challengeIndex) const { return challengeIndex >= 0 && challengeIndex < Size(); }
    int Level(int challengeIndex) const { return _highestLevels.at(challengeIndex); }

    /// Keeps the levels that it has.
    void GrowTo(std::size_t challengeCount);
    /// Also writes the whole table to the robot.
    void Store(int challengeIndex, int level);
    /// The app's table stays.
    void EraseFromRobot() const;

private:
    void HandleRobotConnected(const ExternalInterface::RobotConnectionResponse& response) const;
    void HandleStorageResult(const ExternalInterface::NVStorageOpResult& result);
    void WriteToRobot() const;

    std::vector<std::uint8_t> _highestLevels;
};

} // namespace Quor::Tumbo
