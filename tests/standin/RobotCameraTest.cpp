// The stand-in robot's camera, and the developer's view of what it sees.

#include "standin/StandinRobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

// Joins the chunks of one picture for each encoding, rebuilds a full JPEG where the minimized form
// needs it, and compares the grey of one spot on the wall and one on the table.
TEST_F(StandinRobot, EveryJpegEncodingShowsTheWallAboveTheTable) {
    using enum ImageEncoding;
    for (ImageEncoding encoding : {JPEGGray, JPEGColor, JPEGColorHalfWidth, JPEGMinimizedGray, JPEGMinimizedColor}) {
        SCOPED_TRACE(Plix::EnumName(encoding));
        engine->SetCameraEncoding(encoding);
        // A single shot, so the chunks taken below belong to one picture and can be joined without
        // looking for its start.
        Send(ImageRequest(ImageSendMode::SingleShot));
        Run(0.5);
        std::vector<uint8_t> frame;
        const std::vector<ImageChunk> chunks = Take<ImageChunk>();
        for (const ImageChunk& chunk : chunks)
            frame.insert(frame.end(), chunk.data().begin(), chunk.data().end());
        ASSERT_EQ(chunks.at(0).imageChunkCount(), chunks.size());

        std::vector<uint8_t> jpeg = frame;
        // The minimized forms are not complete JPEG files, so a decoder cannot read them until
        // they are rebuilt. The sizes are given as rows, then columns.
        if (encoding == JPEGMinimizedGray)
            ImageUtil::MinimizedGreyToJpeg(frame, jpeg, 240, 320);
        if (encoding == JPEGMinimizedColor)
            ImageUtil::MinimizedColorToJpeg(frame, jpeg, 240, 160);
        const QImage image = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()));
        ASSERT_EQ(image.height(), 240);
        EXPECT_NEAR(qGray(image.pixel(5, 5)), 247, 8);
        // Column 150 also exists in the half-width pictures, which are 160 wide. The tolerance of
        // 8 leaves room for JPEG's losses.
        EXPECT_NEAR(qGray(image.pixel(150, 230)), 163, 8);
    }
}

/// The last whole picture among the chunks.
QImage LastPicture(const std::vector<ImageChunk>& chunks) {
    std::vector<uint8_t> jpeg;
    QImage last;
    for (const ImageChunk& chunk : chunks) {
        // Chunk 0 begins a new picture and drops whatever was left of an unfinished one.
        if (chunk.chunkId() == 0)
            jpeg.clear();
        jpeg.insert(jpeg.end(), chunk.data().begin(), chunk.data().end());
        // Only a finished picture replaces the last one, so a picture cut off at the end is
        // ignored. With none finished, the result is a null image.
        if (chunk.chunkId() + 1 == chunk.imageChunkCount())
            last = QImage::fromData(jpeg.data(), static_cast<int>(jpeg.size()));
    }
    return last;
}

TEST_F(StandinRobot, ItsCameraAndTheDevelopersViewShowACubeInTheLightThatItTurnsOn) {
    engine->PutOnTable(0, 0);
    const Standin::TablePose ahead = Standin::Ahead(engine->ReadWorld().pose, 150);
    engine->MoveCube(1, ahead.x, ahead.y);
    Send(ImageRequest(ImageSendMode::Stream));
    const auto glowOfCube = [&] {
        // Half a second in steps of one frame, with both the app's and the viewer's messages
        // pulled after each step.
        for (int frame = 0; frame < 15; ++frame) {
            now += 1.0 / 30;
            Pull();
            PullViz();
        }
        std::vector<ImageChunk> viewed;
        // Empties the viewer's inbox while reading it, so the second call sees only pictures made
        // after the lights changed.
        for (const VizInterface::MessageViz& message : std::exchange(vizInbox, {}))
            if (const ImageChunk* chunk = message.GetIf<ImageChunk>())
                viewed.push_back(*chunk);
        const PlixRect rect = Last<RobotObservedObject>().img_rect();
        // The middle of the rectangle that the robot reports for the cube. The same pixel is read
        // in both pictures, so they must agree on where the cube is.
        const QPoint middle(int(rect.x_topLeft() + rect.width() / 2), int(rect.y_topLeft() + rect.height() / 2));
        return std::pair(LastPicture(Take<ImageChunk>()).pixelColor(middle), LastPicture(viewed).pixelColor(middle));
    };
    const auto [own, ownInView] = glowOfCube();
    EXPECT_GT(own.blue(), own.red() + 100) << "in the cube's own blue";
    EXPECT_GT(ownInView.blue(), ownInView.red() + 100);

    // Red comes first and alpha last. Read as ARGB, as Qt does, the same number would be blue.
    constexpr uint32_t kRed = 0xFF0000FF;
    SetAllActiveObjectLEDs lights;
    lights.SetObjectID(1);
    lights.onColor() = {kRed, kRed, kRed, kRed};
    Send(lights);
    const auto [red, redInView] = glowOfCube();
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.blue(), 80);
    EXPECT_GT(redInView.red(), 200) << "the view's picture of the still scene is painted anew";
    EXPECT_LT(redInView.blue(), 80);
}

// The spare cube has no place on the tabletop, so the camera shows nothing where it lies: a child would see an unnamed
// cube in the picture with none on the table.
TEST_F(StandinRobot, ItsCameraShowsNothingWhereTheSpareCubeLies) {
    // Puts the three cubes at x = -100, 0 and 100, all at y = 230.
    for (int cube : {1, 2, 3})
        engine->MoveCube(cube, cube * 100 - 200, 230);
    const Standin::TablePose spare = engine->ReadWorld().Cube(Standin::kSpareCube).pose;
    engine->PutOnTable(spare.x - 100, spare.y);
    ASSERT_LT(std::abs(Standin::Bearing(engine->ReadWorld().pose, spare)), 0.1f) << "the robot faces the spare cube";
    Send(ImageRequest(ImageSendMode::Stream));
    // Drops the sightings from before the stream began, so that the check at the end covers only
    // what is seen from this place.
    Take<RobotObservedObject>();
    Run(1);
    const QImage picture = LastPicture(Take<ImageChunk>());
    ASSERT_FALSE(picture.isNull());
    // The middle column and a low row, where a cube straight ahead would show.
    const QColor ahead = picture.pixelColor(160, 200);
    EXPECT_GT(ahead.red(), ahead.blue() + 60) << "the table, not a cube";
    EXPECT_TRUE(Take<RobotObservedObject>().empty());
}

// The developer's view of the camera counts a face that it frames among the things in view, as it does a cube.
TEST_F(StandinRobot, TheDevelopersCameraCountsTheFaceThatItFramesAmongTheThingsInView) {
    Send(ImageRequest(ImageSendMode::Stream));
    // How many things the camera's words count, and whether a face is framed.
    const auto inView = [&] {
        for (int frame = 0; frame < 15; ++frame) {
            now += 1.0 / 30;
            Pull();
            PullViz();
        }
        bool isFramed = false;
        std::string words;
        for (const VizInterface::MessageViz& message : std::exchange(vizInbox, {})) {
            // One detection among the messages is enough, while the camera's text below is
            // replaced each time, so the latest count is used.
            isFramed = isFramed || message.GetIf<VizInterface::FaceDetection>();
            if (const auto* text = message.GetIf<VizInterface::CameraText>())
                words = text->text();
        }
        // The count is the number that opens the second line: "a\n3 b" would give 3. atoi stops at
        // the first character that is not a digit.
        return std::pair(std::atoi(words.substr(words.find('\n') + 1).c_str()), isFramed);
    };
    const auto [things, isFramed] = inView();
    ASSERT_FALSE(isFramed);
    engine->ShowFace(1);
    // Compared with the count from before the face appeared, so the test does not depend on how
    // many cubes are in view.
    EXPECT_EQ(inView(), std::pair(things + 1, true));
}

} // namespace
} // namespace Quor::Tumbo::Testing
