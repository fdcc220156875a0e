// The block activity's blocks: what a program's blocks have the robot do, and when each is answered.

#include "blocks/BlockyardActivityTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Follows one featured project from opening to leaving. The project's JSON is handed over only
// after the page has finished loading, and the run is credited when the game cleans up, not when
// the program starts.
TEST_F(BlockyardActivity, AFeaturedProjectsCubeTapHatDrawsOnTheFaceAndItsRunIsCredited) {
    engine.PutOnTable(0, 0);
    Open();
    const QString featured = "91a410f2-669e-447f-8681-e5dd06dce233";
    Post(R"({"requestId":1,"command":"tumboRequestToOpenFeaturedProject","argString":")" + featured + R"("})");
    EXPECT_THAT(page->urls.back().toStdString(), HasSubstr("index_vertical.html"));
    EXPECT_THAT(page->urls.back().toStdString(), HasSubstr("projectID=" + featured.toStdString()));
    page->FinishLoading();
    Step();
    EXPECT_THAT(page->scripts.filter("window.openTumboProjectJSON(").join("").toStdString(),
                HasSubstr(R"("projectName":"Light show","projectJSON":{"targets")"));
    StartProgram();

    // Drops the scripts of the start, so that the ones found below come from the tap.
    page->scripts.clear();
    engine.TapCube(2);
    ASSERT_TRUE(WaitUntil([&] { return !page->scripts.filter("startHats('tumbo_event_on_cube_tap'").isEmpty(); }));
    // One tap starts the hats twice, in this order: with 2, the cube that was tapped, and then
    // with 4.
    EXPECT_THAT(page->scripts.filter("startHats('tumbo_event_on_cube_tap'"),
                ElementsAre(R"(window.Scratch.vm.runtime.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: "2"});)",
                            R"(window.Scratch.vm.runtime.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: "4"});)"));
    EXPECT_THAT(page->scripts.filter("setTumboState").back().toStdString(), HasSubstr(R"("lastTappedCube":2)"));

    ClearSent();
    // Both blocks are answered, but filling the circle only changes the drawing. One image goes
    // out, for the display block.
    Post(R"({"requestId":20,"command":"tumboVertTumboFaceFillCircle","argFloat":64,"argFloat2":32,"argFloat3":20},)"
         R"({"requestId":21,"command":"tumboVertTumboFaceDisplay"})");
    EXPECT_EQ(Answers(20), 1);
    EXPECT_EQ(Answers(21), 1);
    ASSERT_EQ(Queued<DisplayFaceImage>().size(), 1u);
    EXPECT_EQ(Queued<DisplayFaceImage>()[0].faceData().size(), 1024u);

    ClearSent();
    game->CleanUp();
    Step(2);
    ASSERT_EQ(Queued<DisplayFaceImage>().size(), 1u) << "the drawing is taken off the face on leaving";
    EXPECT_LE(Queued<DisplayFaceImage>()[0].duration_ms(), 1u);
    // Matches the opened project, "Light show". The record was cleared before the clean-up, so
    // this message was sent on leaving.
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::LightShow);
    EXPECT_EQ(Sent<ExitSdkMode>().size(), 1u);
}

// A refused block must still be answered, or the page's program would wait on it for good. Each
// request here breaks a limit, and what counts is one answer apiece, no message to the robot and
// no block left in use.
TEST_F(BlockyardActivity, BlocksBeyondTheMessagesLimitsAreAnsweredAndSendNothing) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(true);
    StartProgram();
    ClearSent();
    log.ExpectError("Blockyard.PlayNamedAnim.TooLong");
    log.ExpectError("Blockyard.PlayAllNotes.TooMany");
    log.AllowError("Blockyard.NullCube");
    Post(R"({"requestId":30,"command":"tumboVertPlayNamedAnim","argString":")" + QString(300, 'a') + R"("})");
    QString notes;
    // The notes take the request IDs 100 to 355, clear of the four that are checked below.
    for (int i = 0; i < 256; ++i)
        notes += QString(R"({"requestId":%1,"command":"tumboVertAddNote","argUInt":1,"argUInt2":1},)").arg(100 + i);
    Post(notes + R"({"requestId":31,"command":"tumboVertPlayAllNotes"})");
    // Each request has one number out of range: 9 as the third argument of the first, 7 as the
    // second of the other.
    Post(R"({"requestId":32,"command":"tumboVertSetCubeLightCorner","argUInt":4278190335,"argUInt2":1,"argUInt3":9},)"
         R"({"requestId":33,"command":"tumboVertSetCubeLightCorner","argUInt":4278190335,"argUInt2":7,"argUInt3":1})");
    for (const int id : {30, 31, 32, 33})
        EXPECT_EQ(Answers(id), 1) << id;
    EXPECT_TRUE(Sent<ReplaceNotesInSong>().empty());
    EXPECT_TRUE(Queued<PlayAnimation>().empty());
    EXPECT_EQ(InProgressScratchBlockPool::InUseCount(), 0u);
}

TEST_F(BlockyardActivity, RequestsThatWaitForTheHomePoseRunInOrderEvenWhenTheRobotIsHomeAlready) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(false);
    StartProgram();
    // The end of the script sends the robot home again, and requests posted during that reset are
    // held back instead of run.
    Post(R"({"requestId":4,"command":"tumboScriptStopped"})");
    ASSERT_TRUE(game->IsResettingToHomePose());
    Post(R"({"requestId":40,"command":"tumboTurnLeft"},{"requestId":41,"command":"tumboTurnRight"})");
    EXPECT_EQ(game->QueuedRequestCount(), 2u);
    // Waits for the later request alone: the earlier one must have been answered by then, which
    // the next line checks.
    ASSERT_TRUE(WaitUntil([&] { return Answers(41) == 1; }, 20)) << "the home pose drains the queue";
    EXPECT_EQ(Answers(40), 1);
    EXPECT_EQ(log.Count("Blockyard.ResetRobotToHomePos.AlreadyHome"), 2) << "at the program's start, and after its end";
}

TEST_F(BlockyardActivity, ASoundBlockThatWaitsIsAnsweredWhenTheSoundEnds) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(true);
    StartProgram();
    Post(R"({"requestId":50,"command":"tumboVertPlaySoundEffects","argInt":5,"argBool":true})");
    // With the flag set, the block stays open after its frame. An answer now would let the program
    // run on while the sound still plays.
    EXPECT_EQ(Answers(50), 0);
    ASSERT_TRUE(WaitUntil([&] { return Answers(50) == 1; }, 10));
    EXPECT_EQ(log.Count("robot.blockyard.vertical.scratch_block"), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
