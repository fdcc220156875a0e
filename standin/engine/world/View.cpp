/*
 * Turns a scene into a painted picture and its encoded bytes. CameraLook copies out of the scene
 * what affects the pixels, PaintView draws that from back to front, and ViewPictures keeps the
 * last look with its bytes, so that an equal look in the same encoding is not painted again.
 */
#include "standin/engine/world/View.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr uint32_t kWall = 0xFFF6E8;
constexpr uint32_t kTable = 0xC89B6D;
constexpr uint32_t kInk = 0x23204A;
constexpr uint32_t kCube = 0xECE8FA;
constexpr uint32_t kSkin = 0xE0A878;
constexpr uint32_t kFur = 0x9A9AA8;
constexpr uint32_t kUnlit = 0x9A96B8;

/// A cube glows in its first light that is on, as the tabletop draws it, and shows grey while all are off.
uint32_t GlowOf(const Item& cube) {
    const auto lit = std::ranges::find_if(cube.lights, [](LightColor color) { return color != 0; });
    // Dropping the last byte turns 0x00FFFFFF into 0x00FFFF, the form that Picture paints with.
    return lit != cube.lights.end() ? *lit >> 8 : kUnlit;
}

void PaintThing(Picture& picture, const CameraLook::Thing& thing) {
    const PlixRect& rect = thing.rect;
    const float size = rect.width();
    picture.FillRect(rect.x_topLeft(), rect.y_topLeft(), size, size, thing.isCube ? kCube : kInk);
    if (thing.isCube)
        picture.FillOval(rect.x_topLeft() + size / 5, rect.y_topLeft() + size / 5, size * 3 / 5, size * 3 / 5,
                         thing.glow);
}

void PaintFace(Picture& picture, const PlixRect& rect, uint32_t color) {
    const auto oval = [&](float left, float top, float width, float height, uint32_t fill) {
        picture.FillOval(rect.x_topLeft() + left * rect.width(), rect.y_topLeft() + top * rect.height(),
                         width * rect.width(), height * rect.height(), fill);
    };
    oval(0, 0, 1, 1, color);
    // The smile is what remains of this ink oval after the next one, in the face's colour, covers
    // its upper part. The eyes come last, since they reach down to 0.44 and that cover starts at
    // 0.4.
    oval(0.28f, 0.5f, 0.44f, 0.3f, kInk);
    oval(0.24f, 0.4f, 0.52f, 0.3f, color);
    oval(0.28f, 0.3f, 0.1f, 0.14f, kInk);
    oval(0.62f, 0.3f, 0.1f, 0.14f, kInk);
}

} // namespace

CameraLook::CameraLook(const Sight::Scene& scene)
    : horizon(scene.horizon), face(scene.face), pet(scene.pet), lit(scene.lit) {
    // The charger's glow stays 0, so a change of its lights does not make a new look.
    for (const auto& [item, rect] : scene.items)
        things.push_back({rect, item->IsCube(), item->IsCube() ? GlowOf(*item) : 0});
}

Picture PaintView(const CameraLook& look) {
    Picture picture(kFrameWidth, kFrameHeight);
    picture.FillRect(0, 0, kFrameWidth, look.horizon, kWall);
    // The double height reaches the bottom even when the horizon lies above the picture: from −100
    // it ends at 380.
    picture.FillRect(0, look.horizon, kFrameWidth, 2 * kFrameHeight, kTable);
    if (look.face)
        PaintFace(picture, *look.face, kSkin);
    if (look.pet)
        PaintFace(picture, *look.pet, kFur);
    for (const CameraLook::Thing& thing : look.things)
        PaintThing(picture, thing);
    if (look.lit)
        picture.Lighten(0.35f);
    return picture;
}

const std::vector<uint8_t>& ViewPictures::Of(const Sight::Scene& scene, ImageEncoding encoding) {
    CameraLook look(scene);
    // The first call finds no look and so paints. The returned reference shows new bytes after a
    // later call repaints.
    if (look != _look || encoding != _encoding) {
        _bytes = PaintView(look).Encode(encoding);
        _look = std::move(look);
        _encoding = encoding;
        ++_paints;
    }
    return _bytes;
}

} // namespace Quor::Tumbo::Standin
