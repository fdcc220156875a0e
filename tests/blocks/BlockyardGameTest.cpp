// The block activity as the page uses it, on a recording web view that speaks for the page, against the stand-in
// robot.

#include "blocks/game/BlockyardGame.h"
#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/commands/InProgressScratchBlock.h"
#include "data/links/PendingLinks.h"
#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/PlatformUtil.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/actions/MotionActions.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/commands/TwoWayMessages.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/scene/Scene.h"
#include "support/blocks/RecordingWebView.h"
#include "support/engine/ShippedContent.h"
#include "support/games/GameTest.h"

#include <QDir>
#include <QFile>

#include <set>

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BlockyardActivity : public GameTest {
protected:
    BlockyardActivity() {
        ExtractResources();
        BlockyardGame::RegisterConfig();
        qmlRegisterType<RecordingWebView>("Tumbo.Fakes", 1, 0, "RecordingWebView");
    }

    void Open() {
        game =
            StartGame<BlockyardGame>(Challenge(R"({"_ChallengeID": "BlockyardGame", "_ChallengeType": "Activity",)"
                                               R"( "ChallengeConfig": {"$type": "Quor.Tumbo.BlockyardGameConfig"}})"));
        game->setProperty("webViewTemplate",
                          QVariant::fromValue(TemplateFrom("import Tumbo.Fakes; RecordingWebView {}").Component()));
        WaitForStart();
        page = qobject_cast<RecordingWebView*>(game->WebView());
        ASSERT_TRUE(page);
        page->FinishLoading();
    }

    /// The page posts its requests and waits a frame.
    void Post(const QString& requests) {
        page->Post(R"({"messages":[)" + requests + "]}");
        Step();
    }

    int Answers(int requestId) const {
        return int(page->scripts.filter(QString("window.resolveCommands[%1]();").arg(requestId)).size());
    }

    /// Opens a new project of that grammar, and has the page load.
    void CreateProject(bool vertical) {
        Post(QString(R"({"requestId":1,"command":"tumboRequestToCreateProject","argBool":%1})")
                 .arg(vertical ? "true" : "false"));
        page->FinishLoading();
        Step();
    }

    /// Starts a program and waits until the robot is home.
    void StartProgram() {
        Post(R"({"requestId":2,"command":"tumboGreenFlag"},{"requestId":3,"command":"tumboScriptStarted"})");
        ASSERT_TRUE(WaitUntil([&] { return !game->IsResettingToHomePose(); }, 10));
    }

    static RobotPtr Robot() { return RobotEngineManager::Instance()->CurrentRobot(); }
    BlockyardGame* game = nullptr;
    RecordingWebView* page = nullptr;
};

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

    page->scripts.clear();
    engine.TapCube(2);
    ASSERT_TRUE(WaitUntil([&] { return !page->scripts.filter("startHats('tumbo_event_on_cube_tap'").isEmpty(); }));
    EXPECT_THAT(page->scripts.filter("startHats('tumbo_event_on_cube_tap'"),
                ElementsAre(R"(window.Scratch.vm.runtime.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: "2"});)",
                            R"(window.Scratch.vm.runtime.startHats('tumbo_event_on_cube_tap', {CUBE_SELECT: "4"});)"));
    EXPECT_THAT(page->scripts.filter("setTumboState").back().toStdString(), HasSubstr(R"("lastTappedCube":2)"));

    ClearSent();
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
    EXPECT_EQ(LastSent<RegisterNeedsActionCompleted>().actionCompleted(), NeedsActionId::LightShow);
    EXPECT_EQ(Sent<ExitSdkMode>().size(), 1u);
}

TEST_F(BlockyardActivity, ProjectsAreSavedRenamedAndListedThroughThePage) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(false);
    Post(R"({"requestId":1,"command":"tumboSaveUserProject","argString":"{\"targets\":[]}"})");
    const QStringList created = page->scripts.filter("window.newProjectCreated(");
    ASSERT_EQ(created.size(), 1);
    const QString id = created[0].mid(QString("window.newProjectCreated('").size(), 36);
    EXPECT_THAT(page->scripts, Contains("window.saveProjectCompleted();"));

    Post(R"({"requestId":2,"command":"tumboRequestToRenameProject","argString":"window.cb","argString2":"Bob's\nbot",)"
         R"("argUUID":")" +
         id + R"("})");
    EXPECT_THAT(page->scripts, Contains("window.cb('Bob\\'sbot');"));
    log.ExpectError("Blockyard.BadCallbackName");
    Post(R"({"requestId":3,"command":"tumboRequestToRenameProject","argString":"alert(1);x","argString2":"Z",)"
         R"("argUUID":")" +
         id + R"("})");
    EXPECT_TRUE(page->scripts.filter("alert").isEmpty()) << "a callback that is no plain name is not called";

    Post(R"({"requestId":4,"command":"getTumboUserAndSampleProjectLists","argString":"cb","argBool":false})");
    ASSERT_FALSE(page->scripts.filter("cb('[{").isEmpty());
    EXPECT_THAT(page->scripts.filter("cb('[{").back().toStdString(), HasSubstr(R"(\"ProjectName\":\"Z\")"));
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

TEST_F(BlockyardActivity, ProjectsWithTheNullIdOrAnothersOpenAndAFailedRequestStillAnswersThePage) {
    engine.PutOnTable(0, 0);
    auto& projects = DataPersistenceManager::Instance().Profile().BlockyardProjects;
    BlockyardProject nullId("Nobody's", R"({"targets":[1]})", false);
    nullId.ProjectUUID = QUuid();
    BlockyardProject first("First", R"({"targets":[2]})", false);
    BlockyardProject twin = first;
    twin.ProjectName = "Twin";
    for (const BlockyardProject* project : {&nullId, &first}) {
        ASSERT_TRUE(BlockyardProjectStore::SaveSerializedUserProjectJSON(project->ProjectUUID, *project->ProjectJSON));
        projects.push_back(*project);
        projects.back().ProjectJSON.reset();
    }
    projects.push_back(twin);
    projects.back().ProjectJSON.reset();
    Open();
    std::set<QUuid> ids;
    for (const BlockyardProject& project : projects)
        ids.insert(project.ProjectUUID);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_FALSE(ids.contains(QUuid()));
    EXPECT_FALSE(QFile::exists(BlockyardProjectStore::GetSerializedUserProjectPath(QUuid())));
    for (const BlockyardProject& project : projects) {
        Post(R"({"requestId":1,"command":"tumboRequestToOpenUserProject","argString":")" +
             GuidText(project.ProjectUUID) + R"(","argBool":false})");
        page->FinishLoading();
        Step();
        EXPECT_THAT(page->scripts.filter("openTumboProjectJSON").join("").toStdString(),
                    HasSubstr(R"("projectName":")" + project.ProjectName->toStdString()));
    }

    // A tap on a project that the page names wrongly shows the page all the same.
    log.ExpectError("Blockyard.WebViewLoaded.Fail");
    Post(R"({"requestId":1,"command":"tumboRequestToOpenUserProject","argString":"Ada","argBool":false})");
    page->FinishLoading();
    Step(2);
    EXPECT_TRUE(page->IsShown());
    EXPECT_FALSE(log.Mentions("Ada"));

    log.ExpectError("BlockyardGame.WebViewCallback.Exception");
    page->scripts.clear();
    Post(R"({"requestId":2,"command":"tumboSaveUserProject","argUUID":")" + GuidText(first.ProjectUUID) +
         R"("},{"requestId":3,"command":"tumboGetChallengeBookmark","argString":"cb"})");
    EXPECT_EQ(page->scripts, QStringList{"window.saveProjectCompleted();"}) << "the rest of the message is not run";
}

TEST_F(BlockyardActivity, AProjectWithALongNameIsSharedAndAFailedShareIsToldToThePage) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(false);
    Post(R"({"requestId":1,"command":"tumboSaveUserProject","argString":"{\"targets\":[]}"})");
    const QString id = GuidText(DataPersistenceManager::Instance().Profile().BlockyardProjects.at(0).ProjectUUID);
    Post(R"({"requestId":2,"command":"tumboRequestToRenameProject","argString":"cb","argString2":")" +
         QString::fromUtf8("é").repeated(300) + R"(","argUUID":")" + id + R"("})");
    const QString share = R"({"requestId":3,"command":"tumboExportProject","argString":"user","argUUID":")" + id +
                          R"(","argString3":"shared"})";
    Post(share);
    Post(share);
    EXPECT_EQ(page->scripts.filter("shared('True');").size(), 2);
    const QDir exports(phone().Device().persistentFolder + "/Exports");
    const QStringList files = exports.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 2) << "each share is a file of its own";
    for (const QString& file : files) {
        EXPECT_LE(file.toUtf8().size(), kLongestFileName);
        EXPECT_TRUE(file.startsWith(QString::fromUtf8("é").repeated(100)));
    }

    log.ExpectError("Blockyard.OnTumboExportProject.Fail");
    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, {}}));
    Post(share);
    Runtime::Remove<WriteFault>();
    EXPECT_EQ(page->scripts.filter("shared('False');").size(), 1);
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

} // namespace
} // namespace Quor::Tumbo::Testing

namespace Quor::Tumbo::Testing {
namespace {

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
    for (int i = 0; i < 256; ++i)
        notes += QString(R"({"requestId":%1,"command":"tumboVertAddNote","argUInt":1,"argUInt2":1},)").arg(100 + i);
    Post(notes + R"({"requestId":31,"command":"tumboVertPlayAllNotes"})");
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
    Post(R"({"requestId":4,"command":"tumboScriptStopped"})");
    ASSERT_TRUE(game->IsResettingToHomePose());
    Post(R"({"requestId":40,"command":"tumboTurnLeft"},{"requestId":41,"command":"tumboTurnRight"})");
    EXPECT_EQ(game->QueuedRequestCount(), 2u);
    ASSERT_TRUE(WaitUntil([&] { return Answers(41) == 1; }, 20)) << "the home pose drains the queue";
    EXPECT_EQ(Answers(40), 1);
    EXPECT_EQ(log.Count("Blockyard.ResetRobotToHomePos.AlreadyHome"), 2) << "at the program's start, and after its end";
}

TEST_F(BlockyardActivity, AProjectWhoseBodyIsNoJsonNeverReachesThePageAsScriptAndTheListSaysItCannotOpen) {
    engine.PutOnTable(0, 0);
    Open();
    log.AllowError("BlockyardGame.SaveSerializedUserProjectJSON");
    const struct {
        const char* name;
        QString body;
    } kUnreadable[] = {
        {"script", "1); alert('x'); ("},
        {"nested deeper than the app reads", QString(513, '[') + QString(513, ']')},
        {"empty", "null"},
    };
    for (const auto& unreadable : kUnreadable) {
        SCOPED_TRACE(unreadable.name);
        BlockyardProject evil("Bob's", unreadable.body, false);
        ASSERT_TRUE(BlockyardProjectStore::SaveSerializedUserProjectJSON(evil.ProjectUUID, *evil.ProjectJSON));
        evil.ProjectJSON.reset();
        DataPersistenceManager::Instance().Profile().BlockyardProjects.push_back(evil);
        log.ExpectError("Blockyard.OpenTumboProjectJSON.BadJSON");
        Post(R"({"requestId":1,"command":"tumboRequestToOpenUserProject","argString":")" + GuidText(evil.ProjectUUID) +
             R"(","argBool":false})");
        page->scripts.clear();
        page->FinishLoading();
        Step();
        EXPECT_TRUE(page->scripts.filter("alert").isEmpty());
        EXPECT_THAT(page->urls.back().toStdString(), HasSubstr("extra/projects.html"));
        EXPECT_TRUE(page->scripts.filter("onProjectUnreadable").isEmpty()) << "the list's page is not ready yet";
        page->FinishLoading();
        Wait(0.1f);
        EXPECT_EQ(page->scripts.filter("onProjectUnreadable").size(), 1);
        EXPECT_TRUE(page->IsShown());
        EXPECT_EQ(BlockyardProjectStore::GetSerializedUserProjectJSON(evil.ProjectUUID), unreadable.body)
            << "the stored body stays as it was";
    }

    BlockyardProject named("Bob's \"bot\"", R"({"targets":[]})", false);
    ASSERT_TRUE(BlockyardProjectStore::SaveSerializedUserProjectJSON(named.ProjectUUID, *named.ProjectJSON));
    DataPersistenceManager::Instance().Profile().BlockyardProjects.push_back(named);
    Post(R"({"requestId":2,"command":"tumboRequestToOpenUserProject","argString":")" + GuidText(named.ProjectUUID) +
         R"(","argBool":false})");
    page->FinishLoading();
    Step();
    EXPECT_THAT(page->scripts.filter("openTumboProjectJSON").join("").toStdString(),
                HasSubstr(R"("projectName":"Bob's \"bot\"","projectJSON":{"targets":[]})"));
}

} // namespace
} // namespace Quor::Tumbo::Testing

namespace Quor::Tumbo::Testing {
namespace {

TEST_F(BlockyardActivity, ARefusedImportIsToldByThePageOnceItIsReady) {
    Open();
    CreateProject(false);
    page->scripts.clear();
    Post(R"({"requestId":4,"command":"tumboLoadProjectPage"})");
    BlockyardProjectStore::PushImportError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError", "size=9");
    EXPECT_TRUE(page->scripts.filter("onImportRefused").isEmpty()) << "the list's page is not ready yet";
    page->FinishLoading();
    Step();
    EXPECT_EQ(page->scripts.filter("onImportRefused").size(), 1);
    game->CleanUp();
    BlockyardProjectStore::PushImportError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError", "size=9");
    EXPECT_TRUE(BlockyardProjectStore::ImportRefused.IsEmpty()) << "with the activity gone, the app says it itself";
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

namespace Quor::Tumbo::Testing {
namespace {

TEST_F(BlockyardActivity, ASoundBlockThatWaitsIsAnsweredWhenTheSoundEnds) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(true);
    StartProgram();
    Post(R"({"requestId":50,"command":"tumboVertPlaySoundEffects","argInt":5,"argBool":true})");
    EXPECT_EQ(Answers(50), 0);
    ASSERT_TRUE(WaitUntil([&] { return Answers(50) == 1; }, 10));
    EXPECT_EQ(log.Count("robot.blockyard.vertical.scratch_block"), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
