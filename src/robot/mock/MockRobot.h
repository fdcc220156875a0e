#pragma once

#include "robot/mock/MockBody.h"
#include "robot/tracking/FaceAlbum.h"

namespace Quor::Tumbo {

/// A robot without an engine, for walking through the app's screens. It sends nothing: the commands of `MockBody` move
/// it, those below are played out, with the engine's answers made up, and all others do nothing and never call back.
///
/// Command it through `IRobot`, which has the default arguments.
class MockRobot final : public MockBody {
    Q_OBJECT

public:
    /// It knows three people, and every unlock is locked.
    explicit MockRobot(std::uint8_t id);

    /// For setting the scene: cubes, position, status and the like. Writing raises no event.
    RobotFacts& Facts() { return _facts; }

    void Dispose() override;
    /// No engine has told it anything that it could forget.
    void ClearData(bool) override {}
    void ResetRobotState(const Callback<void()>& onComplete, bool) override { onComplete(); }

    // It is always charged and at home, sees every cube, and finds none when it is asked to look one up.

    float BatteryPercent(float) const override { return 100; }
    bool IsLocalized() const override { return true; }
    bool IsOnOrVeryNearCharger() const override { return true; }
    const LightCubeMap& VisibleLightCubes() const override { return LightCubes(); }
    ActiveObjectPtr GetCharger() const override { return nullptr; }
    ActiveObjectPtr GetActiveObjectById(int) const override { return nullptr; }
    ActiveObjectPtr GetActiveObjectWithFactoryID(std::uint32_t) const override { return nullptr; }
    LightCubePtr GetLightCubeWithFactoryID(std::uint32_t) const override { return nullptr; }
    LightCubePtr GetLightCubeWithObjectType(ObjectType) const override { return nullptr; }
    LightCubePtr GetClosestLightCube() const override { return nullptr; }

    // Animations, voice and mood

    void SendQueueCompoundAction(const std::vector<ExternalInterface::RobotActionUnion>&, const RobotCallback& callback,
                                 QueueActionPosition, bool) override;
    IdTag SendAnimationTrigger(AnimationTrigger, const RobotCallback& callback, QueueActionPosition, bool, bool, bool,
                               bool, std::uint32_t) override;
    IdTag PlayNeedsGetOutAnimIfNeeded(const RobotCallback& callback) override;
    void SetRobotVolume(float volume) override { _robotVolume = volume; }
    float GetRobotVolume() const override { return _robotVolume; }
    void AddToEmotion(EmotionType type, float deltaValue, const QString&) override;
    void SetEmotion(EmotionType type, float value) override;

    // Faces

    void SetFaceToEnroll(int existingID, const QString& name, bool, bool, bool) override;
    void UpdateEnrolledFaceByID(int faceID, const QString&, const QString& newFaceName) override;
    void EraseEnrolledFaceByID(int faceID) override;

    // Sparks and unlocks

    void DoRandomSpark() override;
    void EnableSparkUnlock(UnlockId id) override;
    void RequestSetUnlock(UnlockId unlockID, bool unlocked) override;

protected:
    EngineLink* Link() const override { return nullptr; }
    IdTag QueueAction(const ExternalInterface::RobotActionUnion&, const RobotCallback&, QueueActionPosition,
                      std::uint8_t) override {
        return 0;
    }

private:
    void HandleEnrolledFace(const ExternalInterface::FaceEnrollmentCompleted& message);

    FaceAlbum _album{*this, _facts};
    int _faceIDAssignment = 1;
    float _robotVolume = 0;
};

} // namespace Quor::Tumbo
