// Face enrollment's look: every slide, pop-up and alert of the activity.

#include "games/FaceEnrollmentTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// Every slide, pop-up and alert of the activity in each language, at 4:3 and at 20:9. Each slide's eight pictures are
// also drawn on one sheet, to be looked at together.
/// Each place of the list is in sight whole, or not at all.
void ExpectNoPlaceCut() {
    // ContentContainer is the item whose children are the places; the slide hands it out as a
    // property.
    const auto* slide = FindInChildren<FaceEnrollmentListSlide>(PhoneScreen::Get().Canvas());
    ASSERT_TRUE(slide);
    const QQuickItem* content = slide->property("contentContainer").value<QQuickItem*>();
    const QQuickItem* card = content->parentItem();
    // Climbs from the container to the slide's direct child and takes that item as the card whose
    // edges bound the list. The container must lie below the slide, since nothing else stops the
    // climb.
    while (card->parentItem() != slide)
        card = card->parentItem();
    const QRectF sight = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    for (const QQuickItem* place : content->childItems()) {
        const QRectF drawn = place->mapRectToScene(QRectF(0, 0, place->width(), place->height()));
        // Both rectangles are in scene coordinates, so scrolling and nesting are already counted
        // in. With a card from 0 to 300, a place from 200 to 300 passes as contained and one from
        // 300 to 360 passes as outside, but one from 290 to 350 fails.
        EXPECT_TRUE(sight.contains(drawn) || !sight.intersects(drawn)) << "a place is cut at the card's edge";
    }
}

TEST_F(FaceEnrollment, GalleryOfEverySlideInEachLanguageAndShape) {
    // Lives outside both loops, so each name gathers its pictures language by language, 4:3 before
    // 20:9. SaveSheet lays its rows out by that order.
    std::map<QString, std::vector<QImage>> sheets;
    // These names must match the ones given to shoot, because a name without pictures would still
    // get an entry, and an empty one.
    const QStringList order{"name",    "scanning", "several-faces", "first-time", "list",
                            "details", "erase",    "known-face",    "wrong-face", "time-out"};
    for (const QString& locale : kLocales) {
        // Both shapes are 1080 high, so on the sheet they shrink by the same factor, to 480 and
        // 800 pixels wide at a height of 360.
        for (const QSize size : {QSize(1440, 1080), QSize(2400, 1080)}) {
            Restart(locale);
            OnboardingProgress::Instance().SetDriver(&tutorial);
            PhoneScreen::Get().Resize(size);
            CurrentRobot()->EraseAllEnrolledFaces(); // the robot remembers the last pass's
            Step(5);
            const auto shoot = [&](const QString& name) {
                Settle();
                Wait(0.6);
                // The file name carries slide, language and size, as in
                // faces-list-fr-FR-2400x1080, so no pass writes over another's picture.
                sheets[name].push_back(CheckedScreenshot(
                    QString("faces-%1-%2-%3x%4").arg(name, locale).arg(size.width()).arg(size.height())));
            };
            Start();
            WaitFor<FaceNameSlideState>();
            Type("Mia");
            shoot("name");
            Tap("enter_name_done");
            shoot("scanning");
            // French sets a narrow no-break space before its colon, Japanese a wide colon.
            const QString colon = locale == "fr-FR"   ? QString(QChar(0x202F)) + ':'
                                  : locale == "ja-JP" ? QString(QChar(0xFF1A))
                                                      : QString(":");
            EXPECT_TRUE(Screen::Shows("Mia" + colon)) << "the name, followed by its colon, in " << locale.toStdString();
            engine.ShowFace(1, 1);
            ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
            shoot("several-faces");
            // The second person has to go before the retry, or the new scan would meet two faces
            // again.
            engine.ShowFace(1);
            Tap("retry_button");
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_first_time_finished_alert"; }, 10));
            shoot("first-time");
            Tap("continue_button");
            WaitFor<FaceSlideState>();
            shoot("list");
            ExpectNoPlaceCut();
            Tap("face_cell_button");
            WaitFor<FaceEnrollmentDetailsSlideState>();
            shoot("details");
            Tap("erase_face_button");
            shoot("erase");
            // Cancelled, so that Mia stays known: the known-face alert below depends on her.
            Tap("cancel_button");
            Tap("back_button");
            WaitFor<FaceSlideState>();
            Tap("add_new_person_button");
            // Person 1 has been in view since the retry and is known as Mia, so a scan for Noa
            // meets a known face.
            EnterName("Noa");
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_known_face_alert"; }, 10));
            shoot("known-face");
            Tap("keep_name_button");
            WaitFor<FaceSlideState>();
            Tap("add_new_person_button");
            EnterName("Noa");
            // The result is delivered by hand, since the engine would not end this scan so by
            // itself. It comes after EnterName, which returns once the scan is open.
            Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::SawWrongFace, 0, "Mia"));
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_never_saw_valid_face_alert"; }, 5));
            shoot("wrong-face");
            Tap("continue_button");
            WaitFor<FaceSlideState>();
            Tap("add_new_person_button");
            EnterName("Noa");
            Deliver(FaceEnrollmentCompleted(FaceEnrollmentResult::TimedOut, 0, "Noa"));
            ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_time_out_alert"; }, 5));
            shoot("time-out");
            game->CloseChallengeImmediately();
            Settle();
        }
    }
    // Reached once all passes are through: a failed ASSERT in the test's own body returns earlier
    // and leaves the sheets unwritten.
    for (const QString& name : order)
        SaveSheet("faces-sheet-" + name, sheets[name]);
}

} // namespace
} // namespace Quor::Tumbo::Testing
