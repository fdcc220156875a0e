#pragma once

/// What the connection root prepares before it shows anything.
namespace Quor::Tumbo::StartSetUp {

/// The frame rate that the processor can bear, a screen that stays on, the motion sensors, and one touch at a time.
void ConfigurePhone();

/// Each visitor starts with an empty inventory, meets the robot, skips the rest of the tutorial and finds every
/// difficulty open.
void SetupForDemoMode();

} // namespace Quor::Tumbo::StartSetUp
