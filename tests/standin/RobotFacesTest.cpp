// The faces that the stand-in robot learns, knows again and greets.

#include "standin/StandinRobotTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace testing;

TEST_F(StandinRobot, RecognisesAnEnrolledFaceInTheNextRun) {
    engine->ShowFace(2);
    Send(SetFaceToEnroll("Mika", 0, 0, true, true, true));
    Run(4);
    const int32_t faceId = Last<FaceEnrollmentCompleted>().faceID();

    ComeBack();
    // `ComeBack` empties the inbox between shutting down and connecting, so this id was loaded by
    // the new run and is not left over from enrolling.
    EXPECT_THAT(FieldOf(&Vision::LoadedKnownFace::faceID), ElementsAre(faceId));
    engine->ShowFace(2);
    Run(0.2);
    const auto face = Last<RobotObservedFace>();
    EXPECT_EQ(face.name(), "Mika");
    EXPECT_EQ(face.timestamp(), Last<RobotProcessedImage>().timestamp());
}

TEST_F(StandinRobot, GreetsSomeoneItKnowsEachTimeTheyComeWhileItIsFreeToButNotAStranger) {
    // Counting takes the transitions out of the inbox, so each call tells only the greetings since
    // the call before.
    const auto greetings = [this] {
        return std::ranges::count(FieldOf(&BehaviorTransition::newBehaviorID), BehaviorID::AcknowledgeFace);
    };
    engine->ShowFace(2);
    Send(SetFaceToEnroll("Mika", 0, 0, true, true, true));
    Run(4);
    ASSERT_EQ(Last<FaceEnrollmentCompleted>().result(), FaceEnrollmentResult::Success);
    engine->HideFace();
    Send(ActivateHighLevelActivity(HighLevelActivity::Freeplay));
    Run(1);
    EXPECT_EQ(greetings(), 0) << "it greets nobody while it learns a face";

    engine->ShowFace(2);
    Run(0.5);
    EXPECT_EQ(engine->ReadWorld().caption, Standin::Caption::Greeting);
    Run(4); // Mika stays in view, past the greeting
    EXPECT_EQ(greetings(), 1);
    EXPECT_NE(engine->ReadWorld().caption, Standin::Caption::Greeting);

    engine->ShowFace(3); // a stranger steps up
    Run(1);
    engine->ShowFace(2);
    Run(4);
    EXPECT_EQ(greetings(), 1) << "only the stranger came, and Mika again";

    // The app has it wait, as in a game: it holds still.
    Send(ActivateHighLevelActivity(HighLevelActivity::Selection));
    Send(ExecuteBehaviorByID(BehaviorID::Wait, -1));
    // Hiding her first makes her come anew. Otherwise a missing greeting could mean only that she
    // had stayed in view.
    engine->HideFace();
    engine->ShowFace(2);
    Run(1);
    EXPECT_EQ(greetings(), 0);
}

TEST_F(StandinRobot, LearnsAFaceOnlyFromOnePersonAloneAndSaysWhomElseItSaw) {
    using enum FaceEnrollmentResult;
    // Gives the last answer that came within four seconds, or nothing while the request is still
    // open. A `saveId` of 0 asks for somebody new, another number for the person with that id.
    const auto enroll = [this](const char* name, int32_t saveId = 0) {
        Send(SetFaceToEnroll(name, 0, saveId, true, true, true));
        Run(4);
        const auto results = Take<FaceEnrollmentCompleted>();
        return results.empty() ? std::optional<FaceEnrollmentCompleted>() : std::optional(results.back());
    };
    EXPECT_FALSE(enroll("Mika")) << "it waits for somebody to look at it";
    engine->ShowFace(1, 1);
    // No new request goes out here: the one for Mika that is still open gets its answer now that
    // faces show.
    Run(4);
    EXPECT_EQ(Last<FaceEnrollmentCompleted>().result(), SawMultipleFaces);

    engine->ShowFace(1);
    const auto mika = enroll("Mika");
    ASSERT_TRUE(mika);
    EXPECT_EQ(mika->result(), Success);
    // The id goes back as `saveId` below, where 0 would ask for a new person.
    EXPECT_NE(mika->faceID(), 0);
    engine->ShowFace(2);
    const auto noor = enroll("Noor");
    ASSERT_EQ(noor->result(), Success);

    // Asked for Mika, it names the person that it saw.
    const auto wrong = enroll("Mika", mika->faceID());
    EXPECT_EQ(wrong->result(), SawWrongFace);
    EXPECT_EQ(wrong->name(), "Noor");

    // Asked to learn somebody new, it knows Noor again and says her name.
    const auto again = enroll("Lena");
    EXPECT_EQ(again->result(), Success);
    EXPECT_EQ(again->faceID(), noor->faceID());
    EXPECT_EQ(again->name(), "Noor");

    Send(SetFaceToEnroll("Ola", 0, 0, true, true, true));
    Send(CancelFaceEnrollment());
    Pull();
    // `Send` and `Pull` leave the clock where it is, so no time has passed since the request.
    EXPECT_THAT(Take<FaceEnrollmentCompleted>(), IsEmpty()) << "a cancel is answered a little later";
    Run(0.2);
    EXPECT_EQ(Last<FaceEnrollmentCompleted>().result(), Cancelled);

    // With Noor in view the request would succeed under her name, as it did for Lena.
    engine->HideFace();
    Send(SetFaceToEnroll("Ola", 0, 0, true, true, true));
    // Four seconds without a face brought no answer above, so the time limit lies between 4 and 21
    // seconds.
    Run(21);
    EXPECT_EQ(Last<FaceEnrollmentCompleted>().result(), TimedOut);
}

} // namespace
} // namespace Quor::Tumbo::Testing
