#pragma once

#include "messages/shared/MotionEnums.h"
#include "standin/engine/core/Bus.h"
#include "standin/engine/robot/Geometry.h"

namespace Quor::Tumbo::Standin {

inline constexpr TablePose kChargerPose{-200, 0, 0};
/// Where the robot stands on its charger.
inline constexpr TablePose kDockPose{-185, 0, 0};

inline constexpr float kLowestHead = -0.436f;
inline constexpr float kHighestHead = 0.785f;
inline constexpr float kLowestLift = 32;
inline constexpr float kHighestLift = 92;
inline constexpr float kTopSpeed = 220;

/// The robot's wheels, head, lift and battery, and the regular report of their state. It starts on its charger.
class Body {
public:
    explicit Body(Bus& bus);

    const TablePose& Pose() const { return _pose; }
    float HeadAngle() const { return _headAngle; }
    float LiftHeight() const { return _liftHeight; }
    /// Nose down is positive.
    float Pitch() const { return _pitch; }
    OffTreadsState Treads() const { return _treads; }
    bool OnTreads() const { return _treads == OffTreadsState::OnTreads; }
    bool OnCharger() const;
    bool WheelsTurning() const { return _wheels.left != 0 || _wheels.right != 0; }
    /// Whether the app is driving the wheels itself.
    bool Steered() const { return _steering.left != 0 || _steering.right != 0; }
    bool HeadlightOn() const { return _headlight; }

    /// Drives and turns within the present step. False when the table's edge or a cube is in the way. A turn whose
    /// lift would sweep into a cube backs the robot up clear of it as it turns, and stops where it cannot back up.
    bool Move(float distance, float turn);
    /// Tells whether something stands in the way of driving that far, forward or back, from a pose, and how far a
    /// robot with a pose has to back up for its lift to be clear of every cube (0 where it is, infinite where no
    /// backing clears it).
    void SetObstacles(std::function<bool(const TablePose& from, float distance)> isBlocked,
                      std::function<float(const TablePose& at)> backingForTheLift) {
        _isBlocked = std::move(isBlocked);
        _backingForTheLift = std::move(backingForTheLift);
    }
    /// Whether a move has met the table's edge since the last call.
    bool TakeEdge() { return std::exchange(_metEdge, false); }
    /// Whether a cube has stopped a move since the last call.
    bool TakeCube() { return std::exchange(_metCube, false); }
    void SetHeadAngle(float angle) { _headAngle = Limited(angle, kLowestHead, kHighestHead); }
    void SetLiftHeight(float height) { _liftHeight = Limited(height, kLowestLift, kHighestLift); }
    void SetCarriedObject(int32_t objectId) { _carriedObject = objectId; }
    /// Where the robot is driving to, while it does.
    const std::optional<TablePose>& Course() const { return _course; }
    void SetCourse(std::optional<TablePose> course) { _course = course; }
    /// A task that picks up or puts down, or whose lift presses on something, says so at each step that it runs;
    /// the mark lasts that step.
    void MarkHandling() { _handling = true; }
    void MarkTipped(float pitch) { _pitch = Limited(pitch, -kPi / 4, kPi / 4); }
    void ClearMarks() {
        _handling = false;
        _pitch = 0;
    }

    void SendState();
    void Describe(World& world) const;

private:
    std::function<bool(const TablePose&, float)> _isBlocked;
    std::function<float(const TablePose&)> _backingForTheLift;
    struct Wheels {
        float left = 0;
        float right = 0;
    };

    void ListenToMotorCommands();
    void ListenToDeeds();
    void Steer(float left, float right);
    /// Moves `pose` back until the lift is clear of every cube; false where it cannot.
    bool ClearTheLift(TablePose& pose) const;
    void StopMotors();
    void SetTreads(OffTreadsState treads);
    void Step(float seconds);
    float BatteryVoltage() const;
    uint32_t Status() const;

    Bus& _bus;
    TablePose _pose = kDockPose;
    float _headAngle = 0;
    float _liftHeight = kLowestLift;
    float _pitch = 0;
    OffTreadsState _treads = OffTreadsState::OnTreads;
    int32_t _carriedObject = -1;
    int32_t _trackedObject = -1;
    std::optional<TablePose> _course;
    bool _handling = false;
    bool _metEdge = false;
    bool _metCube = false;
    bool _headlight = false;

    Wheels _steering; ///< the speeds that the app asked for
    Wheels _wheels;   ///< the speeds that there are
    float _headSpeed = 0;
    float _liftSpeed = 0;
    float _stepSeconds = 1;

    double _charge = 1;
    std::optional<float> _forcedVoltage;
};

} // namespace Quor::Tumbo::Standin
