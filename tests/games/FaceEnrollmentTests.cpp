// Face enrollment: the child teaches the robot a person's face and name, sees whom it knows, and erases a face.
// What goes wrong, and the look, have files of their own.

#include "games/FaceEnrollmentTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;

// Walks the whole first meeting by hand rather than through EnterName, because the name field is
// checked between typing and submitting.
TEST_F(FaceEnrollment, TeachesTheFirstFaceAfterTheSeveralFacesSlideAndListsIt) {
    Start();
    WaitFor<FaceNameSlideState>();
    EXPECT_FALSE(Screen::Shows("#faceEnrollment.enterName.firstMeeting")) << "the child came here on purpose";
    EXPECT_FALSE(Submit().Interactable()) << "nothing typed yet";
    Type("Mia7!");
    // The 7 and the exclamation mark are dropped while the letters before them stay, so the name
    // can still be submitted.
    EXPECT_EQ(FindInChildren<InputField>(Slide<EnterNameSlide>())->Text(), "Mia") << "a name has letters only";
    EXPECT_THAT(Screen::Texts(), ::testing::Contains("A name can have only letters, spaces and dashes."));
    CheckedScreenshot("faces-name-refused-key");
    EXPECT_TRUE(Submit().Interactable());
    Tap("enter_name_done");
    ASSERT_TRUE(WaitUntil([] { return Scanning() != nullptr; }, 5));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests().back().name(), "Mia");
    // Id 0 marks a new person.
    EXPECT_EQ(Requests().back().saveID(), 0);

    // Two people before the robot: it cannot tell whom to learn.
    engine.ShowFace(1, 1);
    ASSERT_TRUE(WaitUntil([this] { return Shelf<FaceMultipleFacesErrorShelfContent>() != nullptr; }, 10));
    Settle();
    // The error takes the place of the scan's pop-up, which is closed rather than covered.
    EXPECT_EQ(Scanning(), nullptr);
    EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("faceEnrollment.multipleFaces.onlyOnePerson", {"Mia"})));

    engine.ShowFace(1);
    Tap("retry_button");
    ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_first_time_finished_alert"; }, 10));
    // The retry sends a request of its own: one from the name slide and one from here.
    EXPECT_EQ(Requests().size(), 2u);
    Settle();
    Tap("continue_button");
    WaitFor<FaceSlideState>();
    EXPECT_EQ(ListedNames(), QStringList{"Mia"});
    // The list has ten places, so one face leaves nine empty.
    EXPECT_EQ(Slide<FaceEnrollmentListSlide>()->EmptyCellCount(), 9);
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.condition.allChangesSaved"));
    Tap("game_done_button");
    EXPECT_EQ(game->EndStateIndex(), GameBase::ENDSTATE_QUIT);
    EXPECT_FALSE(log.Mentions("Mia")) << "the child's name is never logged";
}

TEST_F(FaceEnrollment, ErasesAFaceOnlyOnceTheRobotHasConfirmedIt) {
    // With a face known beforehand the activity opens on the list and not on the name slide.
    Teach("Ben", 1);
    Start();
    WaitFor<FaceSlideState>();
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.faceEnrollmentList.description"));
    EXPECT_FALSE(Shelf<FaceSlidesShelfContent>()->property("doneButton").value<TumboButton*>()->isVisible())
        << "nothing has changed yet";

    Tap("face_cell_button");
    WaitFor<FaceEnrollmentDetailsSlideState>();
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.label.today"));

    // Without the robot's answer the face stays.
    engine.Swallow("EraseEnrolledFaceByID");
    Tap("erase_face_button");
    Settle();
    Tap("confirm_delete_button");
    // Gives a face that vanished too early the time to show itself.
    Wait(1);
    EXPECT_TRUE(In<FaceEnrollmentDetailsSlideState>());
    EXPECT_EQ(CurrentRobot()->EnrolledFaces().size(), 1u);

    // The second try is answered, and the activity goes back to the list by itself.
    Tap("erase_face_button");
    Settle();
    Tap("confirm_delete_button");
    WaitFor<FaceSlideState>();
    EXPECT_TRUE(ListedNames().isEmpty());
    EXPECT_EQ(Slide<FaceEnrollmentListSlide>()->EmptyCellCount(), 10);
    EXPECT_EQ(log.Named("robot.face_slots_used").back().value, "0");
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.condition.allChangesSaved"));
    Tap("add_new_person_button");
    WaitFor<FaceNameSlideState>();
    EXPECT_EQ(FindByName("back_button"), nullptr) << "with nobody known, there is no list to go back to";
}

TEST_F(FaceEnrollment, AFaceThatTheRobotRenamedShowsItsNameAsSentAndCountsAsLearntToday) {
    const QString name = "#button.cancel <b>Zed</b>"; // as the robot sends it, which is no key and no markup
    // No enrollment comes before this message: the rename by itself makes face 7 known, so the
    // activity opens on the list, and no time of learning exists for it.
    Deliver(Vision::RobotRenamedEnrolledFace(7, name.toStdString()));
    Start();
    WaitFor<FaceSlideState>();
    // A label that took the name for a key or for markup would show something other than the raw
    // text.
    EXPECT_EQ(ListedNames(), QStringList{name});
    Tap("face_cell_button");
    WaitFor<FaceEnrollmentDetailsSlideState>();
    EXPECT_TRUE(Screen::Shows("#faceEnrollment.label.today"));
    EXPECT_TRUE(Screen::Shows(name));
}

TEST_F(FaceEnrollment, StopsListeningToTheTutorialWhenClosedAtOnce) {
    // Must precede Start, so that the activity finds a running phase and subscribes to its end.
    BeInTutorial(false);
    Start();
    EXPECT_EQ(tutorial.OnOnboardingPhaseCompleted.Count(), 1);
    game->CloseChallengeImmediately();
    // The game object has to be alive here, or the count below would merely show that its
    // destructor unsubscribes, not that closing does.
    ASSERT_TRUE(game) << "still there until the frame's end";
    EXPECT_EQ(tutorial.OnOnboardingPhaseCompleted.Count(), 0);
}

TEST_F(FaceEnrollment, ClosingTheScanWithNobodyKnownCancelsTheRequestAndQuits) {
    Start();
    EnterName("Dev");
    Tap("default_close_view_button");
    // The game may be deleted between two polls, so a null pointer counts as closed and is tested
    // before the state is read.
    ASSERT_TRUE(WaitUntil([this] { return game.isNull() || game->EndStateIndex() == GameBase::ENDSTATE_QUIT; }, 5));
    EXPECT_EQ(Sent<CancelFaceEnrollment>().size(), 1u);
}

TEST_F(FaceEnrollment, ReEnrollingAFaceKeepsTheTutorialAndTheFirstTimeAlertOutOfIt) {
    Teach("Ben", 1);
    // MeetTumbo is made the running phase, so that an activity that wrongly ended it would show up
    // in the completed list.
    BeInTutorial(true);
    Start();
    Tap("face_cell_button");
    WaitFor<FaceEnrollmentDetailsSlideState>();
    Tap("re_enroll_face_button");
    ASSERT_TRUE(WaitUntil([] { return Scanning() != nullptr; }, 5));
    // The request carries the known face's id, so the robot refreshes that entry instead of adding
    // one.
    EXPECT_EQ(Requests().back().saveID(), CurrentRobot()->EnrolledFaces().begin()->first);
    engine.ShowFace(1);
    ASSERT_TRUE(WaitUntil([this] { return In<FaceSlideState>(); }, 10));
    EXPECT_TRUE(tutorial.completed.isEmpty());
}

TEST_F(FaceEnrollment, AFaceThatTheRobotKnowsAlreadyIsNamedAndTheChildChoosesWhichNameItKeeps) {
    Teach("Lena", 1);
    // One id serves both rounds, because a rename changes the name and keeps the id.
    const int lena = CurrentRobot()->EnrolledFaces().begin()->first;
    Start();
    // The rounds share one game and build on each other. First Max is typed for the face known as
    // Lena and Lena is kept; then Oma is typed, still against Lena, and replaces her.
    const struct {
        const char* given;
        const char* button;
        const char* kept;
    } answers[] = {{"Max", "keep_name_button", "Lena"}, {"Oma", "rename_face_button", "Oma"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.given);
        WaitFor<FaceSlideState>();
        Tap("add_new_person_button");
        EnterName(answer.given);
        engine.ShowFace(1);
        ASSERT_TRUE(WaitUntil([] { return TopModalName() == "enroll_known_face_alert"; }, 10));
        // Read before the tap, since the rename answer changes this name.
        const QString known = CurrentRobot()->EnrolledFaces().value(lena);
        EXPECT_TRUE(Screen::Shows(Localization::GetWithArgs("faceEnrollment.knownFaceAlert.title", {known})));
        EXPECT_TRUE(Screen::Shows(
            Localization::GetWithArgs("faceEnrollment.knownFaceAlert.description", {known, answer.given})));
        Tap(answer.button);
        // Hidden before the next round, so that its scan finds nobody until the test shows the
        // face again.
        engine.HideFace();
        WaitFor<FaceSlideState>();
        // The list may open before the new name has arrived, hence the wait.
        ASSERT_TRUE(WaitUntil([&] { return ListedNames() == QStringList{answer.kept}; }, 5))
            << ListedNames().join(',').toStdString();
        EXPECT_EQ(CurrentRobot()->EnrolledFaces().size(), 1);
    }
}

TEST_F(FaceEnrollment, CountsWholeDaysSinceAFaceWasLearntAndTakesAMissingTimeForToday) {
    // Ten days are 864000 seconds. A face learnt 23 hours ago is 0 whole days old, 36 hours give
    // 1, and 3 x 86400 seconds give exactly 3. A float holds all these whole numbers exactly, so
    // the third case cannot slip to 2.
    const float now = 10 * FaceEnrollmentDetailsSlide::kSecondsPerDay;
    const std::pair<std::optional<float>, QString> cases[] = {
        {now - 23 * 3600, "faceEnrollment.label.today"},
        {now - 36 * 3600, "faceEnrollment.label.dayCount.singular"},
        {now - 3 * 86400, "faceEnrollment.label.dayCount.plural"},
        {std::nullopt, "faceEnrollment.label.today"}};
    for (const auto& [enrolled, key] : cases)
        EXPECT_EQ(FaceEnrollmentDetailsSlide::LastEnrolledText(enrolled, now),
                  Localization::GetWithArgs(key, {key.endsWith("singular") ? 1 : 3}));
}

} // namespace
} // namespace Quor::Tumbo::Testing
