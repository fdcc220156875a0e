#pragma once

#include "standin/engine/world/Cubes.h"
#include "standin/engine/world/Faces.h"

namespace Quor::Tumbo::Standin {

inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 240;
inline constexpr double kFrameSeconds = 0.1;

/// The part of a rectangle that lies in the picture, as a detector frames what it sees of a thing at its edge.
PlixRect InPicture(const PlixRect& rect);

/// What lies before the robot's camera, and the reports of it that come with every frame.
class Sight {
public:
    /// Rectangles are in the pixels of a frame.
    struct Scene {
        float horizon = 0;
        std::vector<std::pair<const Item*, PlixRect>> items; ///< the farthest first
        std::optional<PlixRect> face;                        ///< whole, though it may reach beyond the picture's edge
        std::optional<PlixRect> pet;
        bool lit = false; ///< by the robot's headlight
    };

    Sight(Bus& bus, Body& body, Cubes& cubes, Faces& faces);

    Scene See() const;

private:
    void SendFrame();
    void SendLosses(const Scene& scene);
    void SendFace(const PlixRect& rect);

    Bus& _bus;
    Body& _body;
    Cubes& _cubes;
    Faces& _faces;
    bool _petShown = false;
    /// Where each item was when the app was last told of it.
    std::map<const Item*, TablePose> _located;
};

} // namespace Quor::Tumbo::Standin
