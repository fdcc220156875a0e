// The block activity as the page uses it: getting ready, the pages that it loads and the answers that reach
// them, the messages that it refuses, the relay and the world state that it sends.

#include "blocks/BlockyardActivityTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::HasSubstr;

TEST_F(BlockyardActivity, FromTheChargerItDrivesOffAndEachBlockIsAnsweredOnce) {
    engine.PutOnCharger();
    ASSERT_TRUE(WaitUntil([&] { return Robot()->Status(RobotStatusFlag::IS_ON_CHARGER); }));
    ClearSent();
    Open();
    ASSERT_TRUE(WaitUntil([&] { return log.Count("Blockyard.OnLoadedOnChargerStep3Complete") == 1; }, 20));
    EXPECT_EQ(Queued<DriveOffChargerContacts>().size(), 1u);
    EXPECT_FALSE(Robot()->Status(RobotStatusFlag::IS_ON_CHARGER));
    ASSERT_EQ(Queued<DriveStraight>().size(), 1u);
    EXPECT_FLOAT_EQ(Queued<DriveStraight>()[0].dist_mm(), 80);
    EXPECT_FLOAT_EQ(Queued<DriveStraight>()[0].speed_mmps(), 70);
    EXPECT_EQ(QueuedAnimations().back(), AnimationTrigger::BlockyardEnter);
    EXPECT_THAT(page->urls.back().toStdString(), HasSubstr("extra/projects.html?locale=en-US&projects=horizontal"));

    CreateProject(false);
    EXPECT_THAT(page->urls.back().toStdString(), HasSubstr("index.html?locale=en-US&isKindle=false&showTutorial=true"));
    EXPECT_THAT(page->scripts, Contains("window.ensureGreenFlagIsOnWorkspaceRequest();"));
    Wait(3);
    StartProgram();
    ClearSent();
    Post(R"({"requestId":10,"command":"tumboDriveForward","argFloat":2},)"
         R"({"requestId":11,"command":"tumboSays","argString":"hi"})");
    ASSERT_TRUE(WaitUntil([&] { return Answers(11) == 1; }, 20));
    EXPECT_EQ(Answers(10), 1);
    ASSERT_EQ(Queued<DriveStraight>().size(), 1u);
    EXPECT_FLOAT_EQ(Queued<DriveStraight>()[0].dist_mm(), 88);
    EXPECT_FLOAT_EQ(Queued<DriveStraight>()[0].speed_mmps(), 70);
    EXPECT_EQ(Queued<SayTextWithIntent>().at(0).text(), "hi");

    // A block that the stop button cancels is answered then, and once only.
    Post(R"({"requestId":12,"command":"tumboDriveForward","argFloat":20})");
    Post(R"({"requestId":13,"command":"tumboStopAll"},{"requestId":14,"command":"tumboScriptStopped"})");
    Wait(5);
    EXPECT_EQ(Answers(12), 1);
    EXPECT_EQ(InProgressScratchBlockPool::InUseCount(), 0u);
    EXPECT_EQ(log.Count("robot.blockyard.stop_all"), 0) << "the first stop after a green flag is not reported";
}

TEST_F(BlockyardActivity, AnAnswerReachesOnlyThePageLoadThatAskedAndNoScriptRunsBeforeThePageIsReady) {
    Open();
    const QString askForList =
        R"({"requestId":5,"command":"getTumboFeaturedProjectList","argString":"TumboCallbacks.f"})";
    const QString openNew = R"({"requestId":6,"command":"tumboRequestToCreateProject","argBool":false})";
    const auto listAnswers = [&] { return page->scripts.filter("TumboCallbacks.f(").size(); };

    // Asked, then left in the same message: the answer goes to the page that asked, which is still there.
    Post(askForList + "," + openNew);
    EXPECT_EQ(listAnswers(), 1);
    // Left, then asked: the answer would reach the next page.
    page->FinishLoading();
    Post(R"({"requestId":7,"command":"tumboLoadProjectPage"})");
    page->FinishLoading();
    Post(openNew + "," + askForList);
    EXPECT_EQ(listAnswers(), 1);
    EXPECT_EQ(log.Count("BlockPage.AnswerDropped"), 1);

    // The page that is going away asks once more; and the new one gets the app's scripts only once it is ready.
    const qsizetype scriptsBefore = page->scripts.size();
    Post(askForList);
    EXPECT_EQ(log.Count("BlockPage.AnswerDropped"), 2);
    EXPECT_EQ(page->scripts.size(), scriptsBefore);
    page->FinishLoading();
    Step();
    EXPECT_THAT(page->scripts.back().toStdString(), HasSubstr("window.ensureGreenFlagIsOnWorkspaceRequest();"));

    // Posted by a page that another page of the same address has replaced before the frame hands it on.
    page->Post(R"({"messages":[)" + askForList + "]}");
    page->FinishLoading();
    Step();
    EXPECT_EQ(listAnswers(), 1);
    EXPECT_EQ(log.Count("BlockPage.AnswerDropped"), 3);
    Post(askForList);
    EXPECT_EQ(listAnswers(), 2) << "the page that is there is answered";
}

TEST_F(BlockyardActivity, ThePageAsksForNoCommandThatTheAppLacksAndTheAppRunsNoneThatThePageNeverSends) {
    QFile catalog(PlatformUtil::GetResourcesBaseFolder() + "/Scratch/js/catalog.js");
    ASSERT_TRUE(catalog.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(catalog.readAll());
    QStringList sent;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(R"(request:\s*\([^)]*\)\s*=>\s*\['(\w+)')").globalMatch(text))
        sent << match.captured(1);
    sent.removeDuplicates();
    sent.sort();
    EXPECT_EQ(sent, BlockyardBlockCommands::CommandNames());
}

TEST_F(BlockyardActivity, APageThatDoesNotOpenItsProjectInTimeLeavesTheAppsQuitButtonOpenUntilItAnswers) {
    Open();
    const auto lastQuitButtonCall = [&] {
        const QStringList calls = GameScreen().calls.filter("QuitButton");
        return calls.isEmpty() ? QString() : calls.back();
    };
    // A page that opens its project in time: the getting-ready screen has no quit button, and the page shows.
    CreateProject(false);
    Post(R"({"requestId":2,"command":"tumboWorkspaceLoaded"})");
    Wait(game->kBusyPageSeconds + 1);
    EXPECT_FALSE(game->IsPageBusy());
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(lastQuitButtonCall(), "HideQuitButton");

    // One that stays busy: the app's quit button, and the page stays hidden past the fallback's minute.
    CreateProject(true);
    Wait(game->kBusyPageSeconds + 1);
    EXPECT_TRUE(game->IsPageBusy());
    EXPECT_EQ(lastQuitButtonCall(), "ShowQuitButtonWithoutAsking");
    Wait(61);
    EXPECT_FALSE(page->IsShown());

    // Once it answers, the page is the way out again.
    Post(R"({"requestId":3,"command":"tumboWorkspaceLoaded"})");
    Wait(1);
    EXPECT_FALSE(game->IsPageBusy());
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(lastQuitButtonCall(), "HideQuitButton");
}

TEST_F(BlockyardActivity, TheMoreGamesCardOpensTheFeaturedProjectsOnce) {
    PendingLinks::Instance().SetShouldAutoOpenFeaturedMenu(true);
    Open();
    EXPECT_THAT(page->urls.back().toStdString(), HasSubstr("projects=featured"));
    EXPECT_FALSE(PendingLinks::Instance().ShouldAutoOpenFeaturedMenu());
}

TEST_F(BlockyardActivity, ARejectedPageMessageIsLoggedByItsSizeAndReasonAlone) {
    engine.PutOnTable(0, 0);
    Open();
    log.ExpectError("BlockyardGame.WebViewCallback.Fail");
    const QStringList messages = {
        "not json: tumboSays Ada",
        // A name typed for a copy, cut inside a pair of surrogates.
        R"({"messages":[{"requestId":1,"command":"tumboRequestToRemixProject","argString":"Ada\ud83d",)"
        R"("argString2":"user"}]})",
        R"({"messages":[{"requestId":"Ada","command":"tumboVertTumboFaceDrawText","argString":"Ada"}]})"};
    for (const QString& message : messages)
        page->Post(message);
    Step();
    EXPECT_EQ(log.Count("BlockyardGame.WebViewCallback.Fail"), 3);
    EXPECT_TRUE(log.Mentions("JSON exception with text of 23 characters: "));
    EXPECT_FALSE(log.Mentions("Ada"));
}

TEST_F(BlockyardActivity, TheRelayInjectsPageMessagesAndGetsEveryScriptInParts) {
    engine.PutOnTable(0, 0);
    Open();
    page->FinishLoading();
    Deliver(GameToGame(0, 1, "EnableGameToGame", ""));
    ClearSent();
    Deliver(GameToGame(0, 2, "WebViewCallback", R"({"messages":[{"requestId":5,"command":"tumboGetChal)"));
    Deliver(GameToGame(1, 2, "WebViewCallback", R"(lengeBookmark","argString":"cb"}]})"));
    EXPECT_THAT(page->scripts, Contains("cb('1');"));
    const auto relayed = Sent<GameToGame>();
    ASSERT_FALSE(relayed.empty());
    EXPECT_EQ(relayed.back().messageType(), "EvaluateJS");
    EXPECT_EQ(relayed.back().payload(), "cb('1');");
}

TEST_F(BlockyardActivity, TheVerticalWorkspaceHearsThePhonesOrientationEveryFrame) {
    engine.PutOnTable(0, 0);
    MotionReading& motion = phone().State().motion;
    motion.hasAccelerometer = true;
    motion.acceleration = {0, 0, -1}; // Flat on its back, the screen up.
    Open();
    CreateProject(true);
    page->scripts.clear();
    Step(2);
    const QStringList states = page->scripts.filter("window.setTumboState('");
    ASSERT_EQ(states.size(), 2);
    EXPECT_THAT(states.back().toStdString(), HasSubstr(R"("device":{"pitch_d":90.0,"roll_d":0.0,"yaw_d":0.0})"));
    EXPECT_THAT(states.back().toStdString(), HasSubstr(R"("lastTappedCube":0)"));

    motion.acceleration = {0, -1, 0}; // Held upright.
    Step();
    EXPECT_THAT(page->scripts.filter("window.setTumboState('").back().toStdString(),
                HasSubstr(R"("device":{"pitch_d":0.0,"roll_d":0.0,"yaw_d":0.0})"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
