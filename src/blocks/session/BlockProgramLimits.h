#pragma once

namespace Quor::Tumbo {

/// The bounds that the blocks' numbers are held within, and the lift's speed for a block: the same for the page's
/// blocks and the scripted tricks.
struct BlockProgramLimits {
    static constexpr float kLiftSpeed_rps = 2.0f;
    static constexpr float kMaxAngleClamp = 3600.0f;
    static constexpr float kMinAngularSpeedClamp = 2.5f;
    static constexpr float kMaxAngularSpeedClamp = 1800.0f;
    static constexpr float kMaxDistanceClamp = 100000.0f;
    static constexpr float kMinSpeedClamp = 3.0f;
    static constexpr float kMaxSpeedClamp = 1000.0f;
};

} // namespace Quor::Tumbo
