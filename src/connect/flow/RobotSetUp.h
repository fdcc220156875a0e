#pragma once

/// What the connection flow stores and tells the robot once it is connected, apart from anything on screen. Each leaves
/// the robot's share out when there is no robot.
namespace Quor::Tumbo::RobotSetUp {

/// Counts the day, and lets a returning player's robot look for its cubes.
void RecordConnection();

/// A demonstration has everything unlocked. In a classroom each robot keeps to its own cubes, and the hub opens on
/// block programming.
void ApplyDemoAndEduMode();

/// In a classroom there is no first connection and no question about notifications.
void SkipFirstTimeInEduMode();

/// In the profile and in the robot's own storage.
void SaveFirstTimeUserFlowComplete();

} // namespace Quor::Tumbo::RobotSetUp
