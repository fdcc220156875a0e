#pragma once

#include "robot/model/RobotModel.h"

namespace Quor::Tumbo {

class EngineLink;

namespace ExternalInterface {
class BehaviorTransition;
class MoodState;
class RobotState;
} // namespace ExternalInterface

/// Keeps the robot's own state in step with the engine's reports: its body, its mood and its behaviour.
class StateTracker : public QObject {
public:
    StateTracker(RobotModel& model, RobotFacts& facts) : _model(model), _facts(facts) {}

    void ListenTo(EngineLink& link);
    /// Back to what holds before the first report.
    void ClearData();

private:
    void UpdateInfo(const ExternalInterface::RobotState& state);
    void UpdateEmotionFromEngineRobotManager(const ExternalInterface::MoodState& mood);
    void SparkEnded();
    void HandleBehaviorTransition(const ExternalInterface::BehaviorTransition& transition);

    void SetLiftHeight(float height);
    void SetCarryingObjectID(int id);
    void SetHeadTrackingObjectID(int id);

    RobotModel& _model;
    RobotFacts& _facts;
};

} // namespace Quor::Tumbo
