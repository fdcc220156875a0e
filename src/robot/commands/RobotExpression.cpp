/*
 * Turns requests for animations, faces, speech, volume and mood into engine messages. Things that
 * play and end, such as an animation trigger, a face image or a spoken text, go through
 * `SendQueueSingleAction` and return a tag, while settings such as idle animations, volume and
 * mood go out through `Send` and return nothing. Speech is the one request that can be refused
 * here, before it is queued. No state is kept in this code, so whoever pushes an idle or driving
 * animation must remember its lock name to remove it.
 */
#include "robot/commands/RobotExpression.h"

#include "engine/link/EngineLink.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/AnimationCommands.h"
#include "messages/commands/MoodCommands.h"
#include "messages/commands/MotorCommands.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/ObservableObject.h"

namespace Quor::Tumbo {

namespace {

// How long a procedural face is asked to last. Callers of `DisplayProceduralFace` cannot choose
// it, whereas `DisplayFaceImage` takes its duration from the caller.
constexpr std::uint32_t kProceduralFaceDuration_ms = 1000;

// Puts a prefix before the caller's name, so that "menu" becomes "app_menu". Pushing and removing
// must both go through here, or the removal would name a different lock from the one that was
// pushed.
std::string IdleLockName(const QString& lockName) {
    return "app_" + lockName.toStdString();
}

// A change of mood is wrapped twice, first in the union and then in the message that carries it.
// Both mood commands share this, and the type of the change selects the union's member.
template <class Change>
ExternalInterface::MoodMessage MoodMessageOf(const Change& change) {
    return ExternalInterface::MoodMessage(ExternalInterface::MoodMessageUnion(change));
}

} // namespace

IdTag RobotExpression::SendAnimationTrigger(AnimationTrigger animTriggerEvent, const RobotCallback& callback,
                                            QueueActionPosition queueActionPosition, bool useSafeLiftMotion,
                                            bool ignoreBodyTrack, bool ignoreHeadTrack, bool ignoreLiftTrack,
                                            std::uint32_t loops) {
    Lum::Debug("Robot", Format("Sending Trigger {0} with {1} loop {2}", animTriggerEvent, loops, useSafeLiftMotion));
    // The message takes the number of loops first, although it is the last parameter of this
    // method.
    return SendQueueSingleAction(ExternalInterface::PlayAnimationTrigger(loops, animTriggerEvent, useSafeLiftMotion,
                                                                         ignoreBodyTrack, ignoreHeadTrack,
                                                                         ignoreLiftTrack),
                                 callback, queueActionPosition);
}

IdTag RobotExpression::PlayNeedsGetOutAnimIfNeeded(const RobotCallback& callback) {
    return SendQueueSingleAction(ExternalInterface::PlayNeedsGetOutAnimIfNeeded(), callback);
}

IdTag RobotExpression::PlayCubeAnimationTrigger(const ObjectPtr& obj, CubeAnimationTrigger trigger,
                                                const RobotCallback& callback) {
    // The position is fixed rather than left to the default `kNow`, because the caller has no
    // parameter with which to ask for a parallel run.
    return SendQueueSingleAction(
        ExternalInterface::PlayCubeAnimationTrigger(ObservableObject::UnsignedIDOf(obj), trigger), callback,
        QueueActionPosition::IN_PARALLEL);
}

void RobotExpression::PushIdleAnimation(AnimationTrigger default_anim, const QString& lockName) {
    Lum::Debug("Robot.PushIdleAnimation", Format("Pushing idle animation to {0}", default_anim));
    Send(ExternalInterface::PushIdleAnimation(default_anim, IdleLockName(lockName)));
}

void RobotExpression::RemoveIdleAnimation(const QString& lockName) {
    Lum::Debug("Robot.PopIdleAnimation", "Popping idle animation");
    Send(ExternalInterface::RemoveIdleAnimation(IdleLockName(lockName)));
}

void RobotExpression::PushDrivingAnimations(AnimationTrigger drivingStartAnim, AnimationTrigger drivingLoopAnim,
                                            AnimationTrigger drivingEndAnim, const QString& lockName) {
    // The lock name goes out as it is, without the prefix that idle animations get. A name pushed
    // as "menu" must therefore be removed as "menu", and adding a prefix in one of the two driving
    // methods alone would break the pair.
    Send(ExternalInterface::PushDrivingAnimations(drivingStartAnim, drivingLoopAnim, drivingEndAnim,
                                                  lockName.toStdString()));
}

void RobotExpression::RemoveDrivingAnimations(const QString& lockName) {
    Send(ExternalInterface::RemoveDrivingAnimations(lockName.toStdString()));
}

void RobotExpression::SetLiveIdleAnimationParameters(const std::vector<LiveIdleAnimationParameter>& paramNames,
                                                     const std::vector<float>& paramValues,
                                                     bool setUnspecifiedToDefault) {
    Send(ExternalInterface::SetLiveIdleAnimationParameters(paramNames, paramValues, setUnspecifiedToDefault));
}

void RobotExpression::DisplayProceduralFace(float faceAngle, QVector2D faceCenter, QVector2D faceScale,
                                            std::span<const float> leftEyeParams,
                                            std::span<const float> rightEyeParams) {
    Send(ExternalInterface::DisplayProceduralFace(faceAngle, faceCenter.x(), faceCenter.y(), faceScale.x(),
                                                  faceScale.y(), {leftEyeParams.begin(), leftEyeParams.end()},
                                                  {rightEyeParams.begin(), rightEyeParams.end()},
                                                  kProceduralFaceDuration_ms));
}

IdTag RobotExpression::DisplayFaceImage(std::uint32_t duration_ms, const std::array<std::uint8_t, 1024>& faceData,
                                        const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    return SendQueueSingleAction(ExternalInterface::DisplayFaceImage(duration_ms, faceData), callback,
                                 queueActionPosition);
}

IdTag RobotExpression::SayTextWithEvent(const QString& text, AnimationTrigger playEvent, SayTextIntent intent,
                                        bool fitToDuration, const RobotCallback& callback,
                                        QueueActionPosition queueActionPosition) {
    constexpr auto kSource = "Robot.SayTextWithEvent";
    // Spoken text may contain somebody's name, so the log gets it only by way of the guard. The
    // action below is given the full text.
    Lum::Debug(kSource, "Saying text: " + PrivacyGuard::HidePersonallyIdentifiableInfo(text));
    // Declared outside the `try` block because it is queued after it. Only the filling can throw
    // the exception that is caught here, and then the method leaves before anything has reached
    // the queue.
    ExternalInterface::SayTextWithIntent action;
    try {
        action.Initialize(text.toStdString(), playEvent, intent, fitToDuration);
    } catch (const std::invalid_argument& tooLong) {
        Lum::Error(kSource, tooLong);
        return 0;
    }
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

void RobotExpression::SetRobotVolume(float volume) {
    Lum::Debug("Robot", Format("Set Robot Volume {0}", volume));
    // The volume goes out together with this robot's own id. Nothing is stored here, so this
    // method does not itself change what `GetRobotVolume` returns.
    Send(ExternalInterface::SetRobotVolume(ID(), volume));
}

float RobotExpression::GetRobotVolume() const {
    // Asks the audio client and not the engine, so it sends no message and works without a link.
    return GameAudioClient::GetVolume(VolumeType::Robot);
}

void RobotExpression::AddToEmotion(EmotionType type, float deltaValue, const QString& source) {
    // The source travels only with a relative change; `SetEmotion` replaces the value and names no
    // source.
    Send(MoodMessageOf(ExternalInterface::AddToEmotion(type, deltaValue, source.toStdString())));
}

void RobotExpression::SetEmotion(EmotionType type, float value) {
    Send(MoodMessageOf(ExternalInterface::SetEmotion(type, value)));
}

} // namespace Quor::Tumbo
