#pragma once

#include "blocks/session/BlockProgramLimits.h"
#include "blocks/session/SessionState.h"
#include "blocks/sounds/BlockyardSounds.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

/// What the scripted tricks share: the limits of the block programs, the sound table, and the face blocks' text
/// settings, which hold for every runner and are reset only by the next run.
struct BlockyardScriptUtil : BlockProgramLimits {
    struct FaceText {
        SessionState::AlignmentX alignmentX = SessionState::AlignmentX::Left;
        SessionState::AlignmentY alignmentY = SessionState::AlignmentY::Top;
        float scale = 1.0f;
    };

    static FaceText& DrawText() { return Runtime::Service<FaceText>(); }

    static float ClampAngleInput(float value) { return std::clamp(value, -kMaxAngleClamp, kMaxAngleClamp); }
    static float ClampHeadAngleInput(float value) { return std::clamp(value, -25.0f, 45.0f); }
    static float ClampAngularSpeedInput(float value) {
        return std::clamp(value, -kMaxAngularSpeedClamp, kMaxAngularSpeedClamp);
    }
    static float ClampPositiveAngularSpeedInput(float value) {
        return std::clamp(value, kMinAngularSpeedClamp, kMaxAngularSpeedClamp);
    }
    static float ClampDistanceInput(float value) { return std::clamp(value, -kMaxDistanceClamp, kMaxDistanceClamp); }
    static float ClampSpeedInput(float value) { return std::clamp(value, -kMaxSpeedClamp, kMaxSpeedClamp); }
    static float ClampPositiveSpeedInput(float value) { return std::clamp(value, kMinSpeedClamp, kMaxSpeedClamp); }
    static float ClampPercentageInput(float value, float max) { return std::clamp(value, 0.0f, max); }

    static BlockyardSound GetAudioEvent(int soundToPlay, bool isStartSound) {
        return BlockyardSounds::GetAudioEvent(soundToPlay, isStartSound);
    }
    static bool IsOrchestraPlayEvent(BlockyardSound event) { return BlockyardSounds::IsOrchestraPlayEvent(event); }

    /// x is always `Left`; y is `Center` when the second part says so, else `Top`.
    static void SetFaceAlignment(const QStringList& args) {
        DrawText().alignmentX = SessionState::AlignmentX::Left;
        DrawText().alignmentY =
            args.size() > 1 && args[1] == "Center" ? SessionState::AlignmentY::Center : SessionState::AlignmentY::Top;
    }
};

} // namespace Quor::Tumbo
