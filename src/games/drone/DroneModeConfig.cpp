/*
 * Binds the JSON keys of the drone mode asset to the fields that hold them. The tuning numbers are
 * optional, while the six buttons and the label key within each are required.
 */
#include "games/drone/DroneModeConfig.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

// A button without an unlock id is accepted and keeps UnlockId::Invalid; one without a label key
// does not meet the requirement.
void DroneModeActionData::Describe(JsonFields& f) {
    f.Required("_ButtonTextLocKey", _ButtonTextLocKey);
    f("_ActionUnlockId", _ActionUnlockId);
}

void DroneModeConfig::Describe(JsonFields& f) {
    // The base class describes its own fields here; without this call the settings shared by all
    // challenges would be left out.
    ChallengeConfigBase::Describe(f);
    // The keys are spelled exactly as in the asset, leading underscore included, so renaming a
    // field must leave its string alone.
    f("_MaxReverseSpeed_mmps", _MaxReverseSpeed_mmps);
    f("_MaxForwardSpeed_mmps", _MaxForwardSpeed_mmps);
    f("_PointTurnSpeed_mmps", _PointTurnSpeed_mmps);
    f("_TurboSpeed_mmps", _TurboSpeed_mmps);
    f("_NeutralTiltSizeDegrees", _NeutralTiltSizeDegrees);
    f("_MaxTiltSizeDegrees", _MaxTiltSizeDegrees);
    f("_MaxTurnArcRadius_mm", _MaxTurnArcRadius_mm);
    f("_MinTurnArcRadiusAtMaxSpeed_mm", _MinTurnArcRadiusAtMaxSpeed_mm);
    f("_MinTurnArcRadius_mm", _MinTurnArcRadius_mm);
    f("_HeadTurnSpeed_radPerSec", _HeadTurnSpeed_radPerSec);
    f("_HeadTurnAccel_radPerSec2", _HeadTurnAccel_radPerSec2);
    f("_LiftTurnSpeed_radPerSec", _LiftTurnSpeed_radPerSec);
    f("_LiftTurnAccel_radPerSec2", _LiftTurnAccel_radPerSec2);
    f("_StartingLiftHeight", _StartingLiftHeight);
    f.Required("_LiftCubeButtonData", _LiftCubeButtonData);
    f.Required("_RollCubeButtonData", _RollCubeButtonData);
    f.Required("_DropCubeButtonData", _DropCubeButtonData);
    f.Required("_StackCubeButtonData", _StackCubeButtonData);
    f.Required("_SayNameButtonData", _SayNameButtonData);
    f.Required("_ReactToPetButtonData", _ReactToPetButtonData);
}

} // namespace Quor::Tumbo
