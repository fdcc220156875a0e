#include "standin/engine/world/Sight.h"

#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kFocalLength = 280;
constexpr float kHalfFieldOfView = 0.55f;
constexpr float kCameraHeight = 35;
constexpr float kFaceDistance = 400;
constexpr float kFaceHeight = 200;

/// A person's face stands above the table. It keeps its place while the head looks level or up, and rises with the
/// table's far edge when the head looks down, until it leaves the picture: a cube on the table never hides it.
std::optional<PlixRect> FaceOver(float horizon) {
    constexpr float kLeft = 120, kTop = 15, kSize = 80, kAboveTheTable = 25;
    const float top = std::min(kTop, horizon - kAboveTheTable - kSize);
    // The robot tells of a face while it sees most of it.
    if (top + kSize / 2 < 0)
        return std::nullopt;
    return PlixRect(kLeft, top, kSize, kSize);
}

} // namespace

PlixRect InPicture(const PlixRect& rect) {
    const float left = std::clamp(rect.x_topLeft(), 0.f, float(kFrameWidth));
    const float top = std::clamp(rect.y_topLeft(), 0.f, float(kFrameHeight));
    const float right = std::clamp(rect.x_topLeft() + rect.width(), left, float(kFrameWidth));
    const float bottom = std::clamp(rect.y_topLeft() + rect.height(), top, float(kFrameHeight));
    return PlixRect(left, top, right - left, bottom - top);
}

Sight::Sight(Bus& bus, Body& body, Cubes& cubes, Faces& faces) : _bus(bus), _body(body), _cubes(cubes), _faces(faces) {
    bus.On(Deed::Kind::ShowPet, [this](const Deed& deed) { _petShown = deed.subject != 0; });
    bus.OnDisconnected([this] { _located.clear(); });
    bus.Every(kFrameSeconds, [this] { SendFrame(); });
}

Sight::Scene Sight::See() const {
    Scene scene;
    scene.lit = _body.HeadlightOn();
    scene.horizon = kFrameHeight / 2 + kFocalLength * std::tan(_body.HeadAngle());
    for (const Item& item : _cubes.All()) {
        // The cubes on the lift are held above the lens, out of the picture. The spare cube has no place on the
        // tabletop, so the child never sees it there, and the camera does not either.
        const float bearing = Bearing(_body.Pose(), item.pose);
        if (!item.present || item.IsSpare() || !_body.OnTreads() || _cubes.OnTheLift(item) ||
            std::abs(bearing) > kHalfFieldOfView)
            continue;
        const float scale = kFocalLength / std::max(Distance(_body.Pose(), item.pose), kCubeSize);
        const float size = kCubeSize * scale;
        const float middle = kFrameWidth / 2 - kFocalLength * std::tan(bearing);
        const float bottom = scene.horizon + (kCameraHeight - item.height) * scale;
        scene.items.emplace_back(&item, PlixRect(middle - size / 2, bottom - size, size, size));
    }
    std::ranges::stable_sort(scene.items, {}, [](const auto& seen) { return seen.second.width(); });
    // People and pets get into the robot's view by themselves.
    if (_faces.ShownPerson() != 0)
        scene.face = FaceOver(scene.horizon);
    if (_petShown)
        scene.pet = PlixRect(230, 50, 60, 60);
    return scene;
}

void Sight::SendFrame() {
    const Scene scene = See();
    const uint32_t timestamp = _bus.Timestamp();
    SendLosses(scene);
    for (const auto& [item, rect] : scene.items) {
        if (!item->connected)
            continue;
        _located[item] = item->pose;
        const ObjectFamily family = item->IsCube() ? ObjectFamily::LightCube : ObjectFamily::Charger;
        const PoseStruct3d pose = ToPose3d(item->pose, item->IsCube() ? item->height + kCubeSize / 2 : 0);
        _bus.Send(
            RobotObservedObject(timestamp, family, item->Type(), item->objectId, rect, pose, item->pose.angle, true));
    }
    if (scene.face)
        SendFace(*scene.face);
    if (scene.pet)
        _bus.Send(RobotObservedPet(1, timestamp, 1, 1, *scene.pet, Vision::PetType::Cat));
    _bus.Send(RobotProcessedImage(
        timestamp, {VisionMode::DetectingMarkers, VisionMode::DetectingFaces, VisionMode::DetectingPets}, 128));
}

void Sight::SendLosses(const Scene& scene) {
    std::erase_if(_located, [&](const auto& entry) {
        const auto& [item, lastSeenAt] = entry;
        if (!item->connected) {
            _bus.Send(RobotDeletedLocatedObject(item->objectId));
            return true;
        }
        const bool inView = std::ranges::count(scene.items, item, [](const auto& seen) { return seen.first; }) > 0;
        // The robot knows where the cubes that it carries are, unseen as they are.
        const bool lost = !inView && !_cubes.OnTheLift(*item) && Distance(item->pose, lastSeenAt) > 0;
        if (lost)
            _bus.Send(RobotMarkedObjectPoseUnknown(item->objectId));
        return lost;
    });
}

void Sight::SendFace(const PlixRect& rect) {
    constexpr auto kExpression = Vision::FacialExpression::Happiness;
    RobotObservedFace face;
    face.SetFaceID(_faces.FaceIdOf(_faces.ShownPerson()));
    face.SetName(_faces.NameOf(face.faceID()));
    face.SetTimestamp(_bus.Timestamp());
    face.SetPose(ToPose3d(Ahead(_body.Pose(), kFaceDistance), kFaceHeight));
    face.SetImg_rect(InPicture(rect));
    face.SetExpression(kExpression);
    face.expressionValues()[Plix::ToUnderlying(kExpression)] = 100;
    _bus.Send(face);
}

} // namespace Quor::Tumbo::Standin
