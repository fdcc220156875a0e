#pragma once

#include "messages/shared/VisionEnums.h"
#include "standin/engine/world/Picture.h"
#include "standin/engine/world/Sight.h"

namespace Quor::Tumbo::Standin {

/// All that the camera's picture of a scene shows, and nothing else: scenes that look alike make the same picture.
struct CameraLook {
    /// A cube, or the charger, where it stands in the picture.
    struct Thing {
        PlixRect rect;
        bool isCube = false;
        uint32_t glow = 0; ///< a cube's, as 0xRRGGBB

        bool operator==(const Thing&) const = default;
    };

    explicit CameraLook(const Sight::Scene& scene);

    float horizon = 0;
    std::vector<Thing> things; ///< the farthest first
    std::optional<PlixRect> face;
    std::optional<PlixRect> pet;
    bool lit = false;

    bool operator==(const CameraLook&) const = default;
};

/// What the camera would take of what it sees.
Picture PaintView(const CameraLook& look);

/// The encoded pictures of one stream. A still robot's camera sees the same scene again, and its picture is painted
/// and encoded once: the stream sends the same bytes that a new painting would give.
class ViewPictures {
public:
    const std::vector<uint8_t>& Of(const Sight::Scene& scene, ImageEncoding encoding);
    /// How many pictures have been painted so far.
    int Paints() const { return _paints; }

private:
    std::optional<CameraLook> _look;
    ImageEncoding _encoding{};
    std::vector<uint8_t> _bytes;
    int _paints = 0;
};

} // namespace Quor::Tumbo::Standin
