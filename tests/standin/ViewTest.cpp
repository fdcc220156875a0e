/*
 * Checks that the camera's picture is painted again only when something it shows has changed. For
 * each change, a fresh scene is asked for twice, altered and asked for twice more, while a count
 * of paintings tells kept pictures from new ones. The pictures before and after the change are
 * also compared with ones painted without `ViewPictures`, so a stale one cannot pass.
 */
#include "standin/engine/world/View.h"

#include <gmock/gmock.h>

namespace Quor::Tumbo::Testing {
namespace {

using Standin::CameraLook;
using Standin::Item;
using Standin::Sight;
using Standin::ViewPictures;

/// A cube and the charger on the table, the cube alone in front of the camera.
struct Table {
    // The scene keeps the addresses of these items, so the scene in a copy of `Table` would still
    // show the original's cube.
    Item cube;
    Item charger;
    Sight::Scene scene;

    Table() {
        charger.objectType = int32_t(ObjectType::Charger_Basic);
        scene.horizon = 110;
        scene.items.emplace_back(&cube, PlixRect(140, 120, 40, 40));
    }
};

std::vector<uint8_t> Painted(const Sight::Scene& scene, ImageEncoding encoding) {
    return PaintView(CameraLook(scene)).Encode(encoding);
}

TEST(StandinView, AStillSceneIsPaintedOnceAndAnythingThatItShowsPaintsItAnew) {
    using Change = void (*)(Table&, ImageEncoding&);
    const std::pair<const char*, Change> changes[] = {
        {"the cube lights up", [](Table& table, ImageEncoding&) { table.cube.lights[2] = 0xFF3020FF; }},
        {"the cube comes nearer",
         [](Table& table, ImageEncoding&) { table.scene.items[0].second = PlixRect(130, 120, 60, 60); }},
        {"the charger comes into view",
         [](Table& table, ImageEncoding&) {
             table.scene.items.emplace(table.scene.items.begin(), &table.charger, PlixRect(40, 130, 30, 30));
         }},
        {"the head tilts", [](Table& table, ImageEncoding&) { table.scene.horizon = 90; }},
        {"a face shows", [](Table& table, ImageEncoding&) { table.scene.face = PlixRect(120, 15, 80, 80); }},
        {"a pet shows", [](Table& table, ImageEncoding&) { table.scene.pet = PlixRect(230, 50, 60, 60); }},
        {"the headlight comes on", [](Table& table, ImageEncoding&) { table.scene.lit = true; }},
        {"the app asks for grey", [](Table&, ImageEncoding& encoding) { encoding = ImageEncoding::JPEGGray; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // New for each change, so the count starts at 0 and no change adds to another.
        Table table;
        ImageEncoding encoding = ImageEncoding::JPEGColor;
        ViewPictures pictures;
        const std::vector<uint8_t> still = pictures.Of(table.scene, encoding);
        EXPECT_EQ(pictures.Of(table.scene, encoding), still);
        EXPECT_EQ(pictures.Paints(), 1);
        EXPECT_EQ(still, Painted(table.scene, encoding));

        change(table, encoding);
        const std::vector<uint8_t> changed = pictures.Of(table.scene, encoding);
        EXPECT_EQ(pictures.Paints(), 2);
        // This comparison proves that the change can be seen at all, the next one that the new
        // picture shows the scene as it now is.
        EXPECT_NE(changed, still);
        EXPECT_EQ(changed, Painted(table.scene, encoding));
        // The changed scene is now the still one: asking again paints nothing.
        pictures.Of(table.scene, encoding);
        EXPECT_EQ(pictures.Paints(), 2);
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
