/*
 * Turns face sightings and cube events into hat blocks that start on the page through _protocol.
 * The listeners are added and removed as a set, with _VerticalHatBlocksStarted keeping the two
 * sides balanced. The cube handlers first translate an engine object id into a cube number through
 * GetLightCubeIndexFromId, where 0 means that the object is no light cube, and start no hat for 0.
 */
#include "blocks/game/BlockyardGame.h"

#include "blocks/protocol/BlockyardCubeNumbers.h"
#include "blocks/protocol/BlockyardPageProtocol.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

// Hat blocks.

void BlockyardGame::StartVerticalHatBlockListeners() {
    // A second start would subscribe the handlers again, so one tap could start its hats twice.
    if (_VerticalHatBlocksStarted)
        return;
    if (const RobotPtr robot = CurrentRobot())
        robot->SetVisionMode(VisionMode::EstimatingFacialExpression, true);
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        link->AddCallback<RobotObservedFace>({this, &BlockyardGame::HandleObservedFace});
        link->AddCallback<RobotObservedObject>({this, &BlockyardGame::HandleObservedObject});
    }
    LightCube::TappedAction += {this, &BlockyardGame::HandleCubeTapped};
    LightCube::OnMovedAction += {this, &BlockyardGame::HandleCubeMoved};
    _VerticalHatBlocksStarted = true;
}

void BlockyardGame::StopVerticalHatBlockListeners() {
    if (!_VerticalHatBlocksStarted)
        return;
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        link->RemoveCallback<RobotObservedFace>({this, &BlockyardGame::HandleObservedFace});
        link->RemoveCallback<RobotObservedObject>({this, &BlockyardGame::HandleObservedObject});
    }
    LightCube::TappedAction.RemoveAll(this);
    LightCube::OnMovedAction.RemoveAll(this);
    _VerticalHatBlocksStarted = false;
}

void BlockyardGame::HandleObservedFace(const RobotObservedFace& message) {
    const auto expression = message.expression();
    // Happiness counts at any strength, while anger and sadness share one hat and must score above
    // FaceIsSad; the expression's enum value is the index of its score.
    if (expression == Vision::FacialExpression::Happiness)
        _protocol->StartHats("tumbo_event_on_happy_face");
    else if ((expression == Vision::FacialExpression::Anger || expression == Vision::FacialExpression::Sadness) &&
             message.expressionValues()[std::size_t(expression)] > FaceIsSad)
        _protocol->StartHats("tumbo_event_on_sad_face");
    // Runs for every face, so a happy one starts both its own hat and this one.
    _protocol->StartHats("tumbo_event_on_face");
}

void BlockyardGame::HandleObservedObject(const RobotObservedObject& message) {
    if (const int cube = GetLightCubeIndexFromId(message.objectID(), false); cube != 0)
        _protocol->StartCubeHats("tumbo_event_on_see_cube", cube);
}

void BlockyardGame::HandleCubeTapped(int id, int /*tappedTimes*/, float /*timeStamp*/) {
    const int cube = GetLightCubeIndexFromId(id, false);
    // Keeps cube - 1 within 0 to 2 for the array below; the 0 of an unknown object ends here.
    if (cube < 1 || cube > 3) {
        Lum::Error("Blockyard.CubeTapped.BadCubeId", QString("cubeId %1").arg(id));
        return;
    }
    // The count goes to 0 before the world state is sent and the hats start, so both follow a tap
    // that is already recorded.
    _protocol->framesSinceTapped[std::size_t(cube - 1)] = 0;
    _protocol->SendWorldStateToWebView();
    _protocol->StartCubeHats("tumbo_event_on_cube_tap", cube);
}

void BlockyardGame::HandleCubeMoved(int id, float /*x*/, float /*y*/, float /*z*/) {
    if (const int cube = GetLightCubeIndexFromId(id, true); cube != 0)
        _protocol->StartCubeHats("tumbo_event_on_cube_moved", cube);
}

// The number is the position of the cube's type in kCubeTypes plus one: a match at i = 1 gives 2.
// Without a robot, for the charger or for an unknown object the result is 0.
int BlockyardGame::GetLightCubeIndexFromId(int objectID, bool warnIfCharger) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return 0;
    const auto& types = BlockyardCubeNumbers::kCubeTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const LightCubePtr cube = robot->GetLightCubeWithObjectType(types[i]);
        if (cube && cube->ID() == objectID)
            return int(i) + 1;
    }
    const auto charger = robot->GetCharger();
    if (charger && charger->ID() == objectID) {
        if (warnIfCharger)
            Lum::Error("Blockyard.ChargerCubeId", QString("objectID=%1").arg(objectID));
        return 0;
    }
    // Remembers just the last unknown id, so a run of messages about one object logs one warning;
    // ids 7, 7, 9, 7 log three.
    if (objectID != _LastBadCubeId) {
        const auto known = robot->KnownObjects().find(objectID);
        if (known != robot->KnownObjects().end())
            Lum::Warn("Blockyard.BadCubeId.ObjectInfo", QString("objectID=%1 family=%2 type=%3")
                                                            .arg(objectID)
                                                            .arg(EnumName(known->second->Family()))
                                                            .arg(EnumName(known->second->ObjectType())));
        else
            Lum::Warn("Blockyard.BadCubeId.NullObject", QString("objectID=%1").arg(objectID));
        _LastBadCubeId = objectID;
    }
    return 0;
}

} // namespace Quor::Tumbo
