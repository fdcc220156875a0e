/*
 * Copies what the engine observed of a pet into its face.
 */
#include "robot/faces/PetFace.h"

#include "messages/reports/VisionReports.h"
#include "robot/world/WorldGeometry.h"

namespace Quor::Tumbo {

void PetFace::UpdateInfo(const ExternalInterface::RobotObservedPet& message) {
    const PetFacePtr self = Hold();
    _petID = message.petID();
    _petType = message.petType();
    // Comes last, so that handlers of the visibility event read the new ID and type.
    MarkSeen(message.timestamp(), WorldGeometry::ToRect(message.img_rect()));
}

} // namespace Quor::Tumbo
