#pragma once

#include "messages/shared/AnimationEnums.h"
#include "messages/shared/MoodEnums.h"
#include "messages/shared/VoiceEnums.h"
#include "robot/commands/RobotCommands.h"

#include <QVector2D>

#include <span>

namespace Quor::Tumbo {

/// The commands for what the robot shows and says: animations, its face, speech and mood.
class RobotExpression : public virtual RobotCommands {
public:
    // Animations

    virtual IdTag SendAnimationTrigger(AnimationTrigger animTriggerEvent, const RobotCallback& callback = {},
                                       QueueActionPosition queueActionPosition = kNow, bool useSafeLiftMotion = true,
                                       bool ignoreBodyTrack = false, bool ignoreHeadTrack = false,
                                       bool ignoreLiftTrack = false, std::uint32_t loops = 1);
    virtual IdTag PlayNeedsGetOutAnimIfNeeded(const RobotCallback& callback = {});
    /// Runs beside whatever else the robot does.
    IdTag PlayCubeAnimationTrigger(const ObjectPtr& obj, CubeAnimationTrigger trigger,
                                   const RobotCallback& callback = {});

    /// Each of these holds until it is removed by the same lock name.
    void PushIdleAnimation(AnimationTrigger default_anim, const QString& lockName);
    void RemoveIdleAnimation(const QString& lockName);
    void PushDrivingAnimations(AnimationTrigger drivingStartAnim, AnimationTrigger drivingLoopAnim,
                               AnimationTrigger drivingEndAnim, const QString& lockName);
    void RemoveDrivingAnimations(const QString& lockName);
    void SetLiveIdleAnimationParameters(const std::vector<LiveIdleAnimationParameter>& paramNames,
                                        const std::vector<float>& paramValues, bool setUnspecifiedToDefault = false);

    // The face

    /// The angle is in degrees, and each eye is a `ProceduralEyeParameters`.
    void DisplayProceduralFace(float faceAngle, QVector2D faceCenter, QVector2D faceScale,
                               std::span<const float> leftEyeParams, std::span<const float> rightEyeParams);
    /// 128 by 64 pixels of one bit each.
    IdTag DisplayFaceImage(std::uint32_t duration_ms, const std::array<std::uint8_t, 1024>& faceData,
                           const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);

    // Speech

    /// A text that `TextToSpeech::Trim` would shorten is refused: the tag is 0 and the callback is never called.
    IdTag SayTextWithEvent(const QString& text, AnimationTrigger playEvent, SayTextIntent intent = SayTextIntent::Text,
                           bool fitToDuration = false, const RobotCallback& callback = {},
                           QueueActionPosition queueActionPosition = kNow);
    virtual void SetRobotVolume(float volume);
    /// The user's saved choice.
    virtual float GetRobotVolume() const;

    // Mood

    virtual void AddToEmotion(EmotionType type, float deltaValue, const QString& source);
    virtual void SetEmotion(EmotionType type, float value);
};

} // namespace Quor::Tumbo
