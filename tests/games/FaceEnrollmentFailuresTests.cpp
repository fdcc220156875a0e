// Face enrollment when things go wrong: each failure, a time-out, an alert closed by another modal, the several
// faces screen's way out, and the tutorial's first face.

#include "games/FaceEnrollmentTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

TEST_F(FaceEnrollment, ShowsEveryFailureAndCompletesTheTutorialPhaseWithIt) {
    struct Case {
        FaceEnrollmentResult result;
        const char* alert;
    };
    using enum FaceEnrollmentResult;
    // Seeing the wrong face has an alert of its own. The other three share the time-out alert.
    const Case cases[] = {{SawWrongFace, "enroll_never_saw_valid_face_alert"},
                          {TimedOut, "enroll_time_out_alert"},
                          {SaveFailed, "enroll_time_out_alert"},
                          {Cancelled, "enroll_time_out_alert"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.result).toStdString());
        BeInTutorial(true);
        // Each case starts with an empty list, so the comparison below shows that this failure
        // alone completed the phase, and did so once.
        tutorial.completed.clear();
        Start();
        EnterName("Ada");
        // The name looks like a text key followed by markup. It has to reach the screen letter by
        // letter, neither looked up nor rendered.
        Deliver(FaceEnrollmentCompleted(c.result, 0, "#button.cancel <b>Bo</b>"));
        ASSERT_TRUE(WaitUntil([&] { return TopModalName() == c.alert; }, 5));
        EXPECT_EQ(tutorial.completed, QList{MeetTumbo});
        if (c.result == SawWrongFace) {
            EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("faceEnrollment.errors.neverSawValidFace.description",
                                                                {"#button.cancel <b>Bo</b>"})))
                << "the robot's name for the face, as it stands";
        }
        // Ends this game so that the next case can start one of its own.
        game->CloseChallengeImmediately();
        Settle();
        Step(3);
    }
}

TEST_F(FaceEnrollment, RetriesATimeOutWithoutReopeningThePopUpAndGivesUpToTheList) {
    Teach("Ben", 1);
    // Drops what teaching Ben sent, so that the requests counted below are only Cleo's.
    ClearSent();
    Start();
    Tap("add_new_person_button");
    EnterName("Cleo");
    // Kept to compare with the pop-up after the retry: the same object means it stayed open behind
    // the alert.
    const QPointer<FaceEnrollmentInstructionsModal> popUp = Scanning();
    engine.Fail("SetFaceToEnroll", int(FaceEnrollmentResult::TimedOut));
    engine.ShowFace(2);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_time_out_alert"; }, 10));
    Settle();
    Tap("retry_button");
    // The first request timed out and the retry sent the second. The face shown before is still
    // there, so the retry succeeds without showing it again.
    EXPECT_EQ(Requests().size(), 2u);
    EXPECT_EQ(Scanning(), popUp.data());

    // The second face goes straight to the list, without the first-time alert.
    ASSERT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 10));
    Settle();
    EXPECT_EQ(ListedNames(), (QStringList{"Ben", "Cleo"}));
}

TEST_F(FaceEnrollment, AnAlertThatAnotherModalClosesLeadsOnToTheListAsItsButtonWould) {
    using enum FaceEnrollmentResult;
    // Success is among them because it too ends in an alert for the first face, and that alert can
    // be closed from outside as well.
    for (const FaceEnrollmentResult result : {TimedOut, SawWrongFace, Success}) {
        SCOPED_TRACE(EnumName(result).toStdString());
        BeInTutorial(true); // where the scan's pop-up has no close button of its own
        Start();
        EnterName("Ada");
        Deliver(FaceEnrollmentCompleted(result, 1, "Bo"));
        ASSERT_TRUE(WaitUntil([] { return qobject_cast<AlertModal*>(UIManager::Instance()->CurrentModal()); }, 5));
        Settle();
        // Closes the alert without any of its buttons, so the way on has to hang on the closing
        // itself and not on a tap.
        UIManager::Instance()->CurrentModal()->ForceCloseModal();
        EXPECT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 5)) << "no way out";
        game->CloseChallengeImmediately();
        Settle();
        Step(3);
    }
}

TEST_F(FaceEnrollment, TheSeveralFacesScreenHasTheWayOutThatTheScanHad) {
    // Beside known faces it leads back to the list, as the pop-up's close button would.
    Teach("Ben", 1);
    ClearSent();
    Start();
    Tap("add_new_person_button");
    EnterName("Cleo");
    EXPECT_EQ(FindByName("open_quit_game_confirm_view_button"), nullptr)
        << "the pop-up's close button is its one way out";
    engine.ShowFace(2, 2);
    ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
    Settle();
    Tap("back_button");
    ASSERT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 5));
    Wait(1); // the several faces' screen goes
    EXPECT_TRUE(Screen::Shows("#unlockable.MeetTumbo.Title")) << "the list has its title again";
    // The scan had already ended when this screen came up, so going back must not cancel anything
    // at the robot.
    EXPECT_TRUE(Sent<CancelFaceEnrollment>().empty()) << "no request was outstanding";
    game->CloseChallengeImmediately();
    Settle();
    Step(3);

    // The tutorial's first face has none, on the pop-up or beside it.
    CurrentRobot()->EraseAllEnrolledFaces();
    // Lets the erasing take effect. With Ben still known, Ada would not be the first face and
    // there would be a way back.
    Step(3);
    BeInTutorial(true);
    Start();
    EnterName("Ada");
    engine.ShowFace(1, 1);
    ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
    Settle();
    EXPECT_EQ(FindByName("back_button"), nullptr);
    EXPECT_FALSE(View().HasQuitButton());
}

TEST_F(FaceEnrollment, InTheTutorialWaitsForTheSetUpAndOffersNoWayOutOfTheFirstFace) {
    // With false the set-up phase is still the running one, while the other tutorial tests pass
    // true to begin at this game's own phase.
    BeInTutorial(false);
    Start();
    EXPECT_FALSE(View().isVisible()) << "the set-up is still running";
    EXPECT_FALSE(In<FaceNameSlideState>());

    // Ending the set-up and moving on to the next phase is all that happens here. The waiting game
    // has to notice it and go on without being started again.
    tutorial.CompleteRunningPhase(true);
    tutorial.current = MeetTumbo;
    WaitFor<FaceNameSlideState>();
    Settle();
    EXPECT_TRUE(View().isVisible());
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.enterName.firstMeeting")) << "the hub gave way to it without a word";
    CheckedScreenshot("faces-name-tutorial");
    EXPECT_EQ(FindByName("back_button"), nullptr);
    EnterName("Eve");
    // The button is part of the pop-up even now and is only hidden, unlike the back button above,
    // which is not there at all.
    EXPECT_FALSE(Scanning()->property("optionalCloseDialogTumboButton").value<QQuickItem*>()->isVisible());

    engine.ShowFace(1);
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_first_time_finished_alert"; }, 10));
    // The whole list is compared, so the set-up has to come first and neither phase may be
    // completed twice.
    EXPECT_EQ(tutorial.completed, (QList{InitialSetup, MeetTumbo}));
}

} // namespace
} // namespace Quor::Tumbo::Testing
