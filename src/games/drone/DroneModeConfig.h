/*
 * Keeps drone mode's tuning as plain data: the fields carry defaults, Describe ties them to the
 * asset, and the getters give them to the game. Values are stored as they come, with no clamping
 * or conversion, so the units in the names matter to every reader. Speeds are in millimetres per
 * second and tilts in degrees, but head and lift motion is in radians.
 */
#pragma once

#include "data/challenges/ChallengeConfigBase.h"
#include "messages/shared/UnlockEnums.h"
#include "platform/util/SerializableEnum.h"

#include <QString>

namespace Quor::Tumbo {

/// One of drone mode's action buttons, as authored: its label and the unlock that it belongs to.
class DroneModeActionData {
public:
    const QString& ButtonTextLocKey() const { return _ButtonTextLocKey; }
    // Unwraps the serializable enum, so callers deal with the plain UnlockId. The result is
    // UnlockId::Invalid if the asset named none.
    UnlockId ActionUnlockId() const { return _ActionUnlockId.Value(); }
    void Describe(JsonFields& f);

    QString _ButtonTextLocKey;
    SerializableEnum<UnlockId> _ActionUnlockId = UnlockId::Invalid;
};

/// The authored speeds, tilts, turning arcs and head and lift motion of drone mode, and its six action buttons. A value
/// that the asset leaves out keeps its default.
class DroneModeConfig : public ChallengeConfigBase {
public:
    // Fixed in code rather than read from the asset: the mode asks for no cubes, even though four
    // of its buttons concern them.
    int NumCubesRequired() const override { return 0; }
    int NumPlayersRequired() const override { return 1; }
    void Describe(JsonFields& f) override;

    float MaxReverseSpeed_mmps() const { return _MaxReverseSpeed_mmps; }
    float MaxForwardSpeed_mmps() const { return _MaxForwardSpeed_mmps; }
    float PointTurnSpeed_mmps() const { return _PointTurnSpeed_mmps; }
    float TurboSpeed_mmps() const { return _TurboSpeed_mmps; }
    float NeutralTiltSizeDegrees() const { return _NeutralTiltSizeDegrees; }
    float MaxTiltSizeDegrees() const { return _MaxTiltSizeDegrees; }
    std::int16_t MaxTurnArcRadius_mm() const { return _MaxTurnArcRadius_mm; }
    float MinTurnArcRadiusAtMaxSpeed_mm() const { return _MinTurnArcRadiusAtMaxSpeed_mm; }
    std::int16_t MinTurnArcRadius_mm() const { return _MinTurnArcRadius_mm; }
    float HeadTurnSpeed_radPerSec() const { return _HeadTurnSpeed_radPerSec; }
    float HeadTurnAccel_radPerSec2() const { return _HeadTurnAccel_radPerSec2; }
    float LiftTurnSpeed_radPerSec() const { return _LiftTurnSpeed_radPerSec; }
    float LiftTurnAccel_radPerSec2() const { return _LiftTurnAccel_radPerSec2; }
    float StartingLiftHeight() const { return _StartingLiftHeight; }
    // The action data is returned by reference, so it must not be kept longer than this config.
    const DroneModeActionData& LiftCubeButtonData() const { return _LiftCubeButtonData; }
    const DroneModeActionData& RollCubeButtonData() const { return _RollCubeButtonData; }
    const DroneModeActionData& DropCubeButtonData() const { return _DropCubeButtonData; }
    const DroneModeActionData& StackCubeButtonData() const { return _StackCubeButtonData; }
    const DroneModeActionData& SayNameButtonData() const { return _SayNameButtonData; }
    const DroneModeActionData& ReactToPetButtonData() const { return _ReactToPetButtonData; }

    // Positive like the forward speed, so the default is a magnitude that carries no direction.
    float _MaxReverseSpeed_mmps = 90;
    float _MaxForwardSpeed_mmps = 120;
    float _PointTurnSpeed_mmps = 6;
    float _TurboSpeed_mmps = 160;
    // With the defaults, 40 degrees lie between the neutral tilt and the largest one.
    float _NeutralTiltSizeDegrees = 10;
    float _MaxTiltSizeDegrees = 50;
    // The defaults run from 5 through 60 to 255 mm. The two outer radii are 16-bit integers and
    // the middle one is a float, so only that one can hold a fraction.
    std::int16_t _MaxTurnArcRadius_mm = 255;
    float _MinTurnArcRadiusAtMaxSpeed_mm = 60;
    std::int16_t _MinTurnArcRadius_mm = 5;
    // At 20 rad/s² the head would need 15 / 20 = 0.75 s to reach this speed from rest; the lift,
    // with 3 / 20, needs 0.15 s.
    float _HeadTurnSpeed_radPerSec = 15;
    float _HeadTurnAccel_radPerSec2 = 20;
    float _LiftTurnSpeed_radPerSec = 3;
    float _LiftTurnAccel_radPerSec2 = 20;
    // Unlike its neighbours, this name states no unit.
    float _StartingLiftHeight = 0.25f;
    DroneModeActionData _LiftCubeButtonData;
    DroneModeActionData _RollCubeButtonData;
    DroneModeActionData _DropCubeButtonData;
    DroneModeActionData _StackCubeButtonData;
    DroneModeActionData _SayNameButtonData;
    DroneModeActionData _ReactToPetButtonData;
};

} // namespace Quor::Tumbo
