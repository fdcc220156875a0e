#pragma once

#include "messages/shared/Faces.h"
#include "robot/faces/TrackedFace.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class RobotObservedPet;
}

/// The face of a cat or a dog. The robot knows where it is in the camera image, but not where in the world.
class PetFace : public TrackedFace<PetFace> {
public:
    /// -1 for none.
    static std::int64_t IDOf(const PetFacePtr& pet) { return pet ? pet->PetID() : -1; }

    explicit PetFace(const ExternalInterface::RobotObservedPet& message) { UpdateInfo(message); }

    std::int64_t PetID() const { return _petID; }
    Vision::PetType PetType() const { return _petType; }

    std::optional<QVector3D> VizWorldPosition() const override { return {}; }
    QString ReticleLabelLocKey() const override { return "droneMode.petLabel"; }
    QString ReticleLabelStringArg() const override { return {}; }

    void UpdateInfo(const ExternalInterface::RobotObservedPet& message);

private:
    std::int64_t _petID = 0;
    Vision::PetType _petType = Vision::PetType::Unknown;
};

} // namespace Quor::Tumbo
