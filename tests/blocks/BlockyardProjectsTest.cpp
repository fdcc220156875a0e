// The block activity's projects: saved, renamed, listed, opened, shared and imported through the page.

#include "blocks/BlockyardActivityTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::Contains;
using ::testing::HasSubstr;

// The page learns a new project's id only from the script that answers its first save, so the test
// reads the id back out of that script and sends it with the later requests. That fixes the order:
// save, rename, then list.
TEST_F(BlockyardActivity, ProjectsAreSavedRenamedAndListedThroughThePage) {
    engine.PutOnTable(0, 0);
    Open();
    CreateProject(false);
    // The request carries no argUUID, which makes it a new project and not a save over an old one.
    // The body is JSON text inside a JSON string, hence the escaped quotes.
    Post(R"({"requestId":1,"command":"tumboSaveUserProject","argString":"{\"targets\":[]}"})");
    const QStringList created = page->scripts.filter("window.newProjectCreated(");
    ASSERT_EQ(created.size(), 1);
    // The id starts right behind the opening quote and is 36 characters long: 32 hex digits and 4
    // hyphens, without braces.
    const QString id = created[0].mid(QString("window.newProjectCreated('").size(), 36);
    EXPECT_THAT(page->scripts, Contains("window.saveProjectCompleted();"));

    // Within the raw string, \n is a JSON escape, so the name really holds a line break. The
    // answer drops the break and puts a backslash before the apostrophe, which would otherwise end
    // the script's string early.
    Post(R"({"requestId":2,"command":"tumboRequestToRenameProject","argString":"window.cb","argString2":"Bob's\nbot",)"
         R"("argUUID":")" +
         id + R"("})");
    EXPECT_THAT(page->scripts, Contains("window.cb('Bob\\'sbot');"));
    // The bad callback costs only the answer. The rename itself still happens, as the list below
    // shows with the name Z.
    log.ExpectError("Blockyard.BadCallbackName");
    Post(R"({"requestId":3,"command":"tumboRequestToRenameProject","argString":"alert(1);x","argString2":"Z",)"
         R"("argUUID":")" +
         id + R"("})");
    EXPECT_TRUE(page->scripts.filter("alert").isEmpty()) << "a callback that is no plain name is not called";

    Post(R"({"requestId":4,"command":"getTumboUserAndSampleProjectLists","argString":"cb","argBool":false})");
    // The assertion has to stop the test here, because back() on an empty list is undefined. The
    // list is JSON inside a script string, so its quotes arrive with a backslash before them.
    ASSERT_FALSE(page->scripts.filter("cb('[{").isEmpty());
    EXPECT_THAT(page->scripts.filter("cb('[{").back().toStdString(), HasSubstr(R"(\"ProjectName\":\"Z\")"));
}

// Three records start out with two ids between them: the null one, and one that First and Twin
// share. After Open() each must have an id of its own and still open with its body.
TEST_F(BlockyardActivity, ProjectsWithTheNullIdOrAnothersOpenAndAFailedRequestStillAnswersThePage) {
    engine.PutOnTable(0, 0);
    auto& projects = DataPersistenceManager::Instance().Profile().BlockyardProjects;
    BlockyardProject nullId("Nobody's", R"({"targets":[1]})", false);
    nullId.ProjectUUID = QUuid();
    BlockyardProject first("First", R"({"targets":[2]})", false);
    BlockyardProject twin = first;
    twin.ProjectName = "Twin";
    // The bodies go to their files and are then taken out of the records, so a project can open
    // only if its file is still found after its id has changed.
    for (const BlockyardProject* project : {&nullId, &first}) {
        ASSERT_TRUE(BlockyardProjectStore::SaveSerializedUserProjectJSON(project->ProjectUUID, *project->ProjectJSON));
        projects.push_back(*project);
        projects.back().ProjectJSON.reset();
    }
    // Twin gets no file of its own. Its body exists only in the file that it shares with First.
    projects.push_back(twin);
    projects.back().ProjectJSON.reset();
    Open();
    std::set<QUuid> ids;
    for (const BlockyardProject& project : projects)
        ids.insert(project.ProjectUUID);
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_FALSE(ids.contains(QUuid()));
    // The file under the null id must be gone as well, not just the id in the record.
    EXPECT_FALSE(QFile::exists(BlockyardProjectStore::GetSerializedUserProjectPath(QUuid())));
    // The scripts pile up over the rounds, so each round looks for its own project's name in all
    // of them joined.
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
    // The text that the page sent as an id must not be repeated in the log.
    EXPECT_FALSE(log.Mentions("Ada"));

    log.ExpectError("BlockyardGame.WebViewCallback.Exception");
    // Cleared because the check below compares the whole list of scripts, not a part of it.
    page->scripts.clear();
    // One message with two requests. The save names a project but brings no body; the page still
    // hears that the save is over, so it does not wait forever, and the bookmark request behind it
    // gets no answer.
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
    // 300 letters of two UTF-8 bytes each make 600 bytes. The file name's limit is therefore
    // checked in bytes below, while the prefix of 100 letters shows that the name is shortened and
    // not replaced.
    Post(R"({"requestId":2,"command":"tumboRequestToRenameProject","argString":"cb","argString2":")" +
         QString::fromUtf8("é").repeated(300) + R"(","argUUID":")" + id + R"("})");
    const QString share = R"({"requestId":3,"command":"tumboExportProject","argString":"user","argUUID":")" + id +
                          R"(","argString3":"shared"})";
    // The same request twice: the second file must neither overwrite the first nor fail because
    // that name is taken.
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
    // With the fault in place, the step that puts the finished file in its place fails. It is
    // removed right after the share so that later writes work again.
    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, {}}));
    Post(share);
    Runtime::Remove<WriteFault>();
    EXPECT_EQ(page->scripts.filter("shared('False');").size(), 1);
}

// Each body is stored as it is and then opened through the page. It must not end up in a script,
// and the user must land on the project list with a message there.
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
        // Without the copy in the record, the body can come only from the file.
        evil.ProjectJSON.reset();
        DataPersistenceManager::Instance().Profile().BlockyardProjects.push_back(evil);
        log.ExpectError("Blockyard.OpenTumboProjectJSON.BadJSON");
        Post(R"({"requestId":1,"command":"tumboRequestToOpenUserProject","argString":")" + GuidText(evil.ProjectUUID) +
             R"(","argBool":false})");
        // Cleared in every round, so the single onProjectUnreadable counted below belongs to this
        // project and not to an earlier one.
        page->scripts.clear();
        // Two loads follow each other: this one ends the load that the open request began, after
        // which the page is sent to the list. The message has to wait for the second load, since a
        // script run before it would find no list to speak to.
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

    // The counterpart with a sound body: the quotes in the name are escaped, and the body stands
    // in the script as an object, not as a quoted string.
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

TEST_F(BlockyardActivity, ARefusedImportIsToldByThePageOnceItIsReady) {
    Open();
    CreateProject(false);
    page->scripts.clear();
    Post(R"({"requestId":4,"command":"tumboLoadProjectPage"})");
    // The refusal arrives while the list is still loading. It has to be held until the load is
    // done and then told exactly once.
    BlockyardProjectStore::PushImportError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError", "size=9");
    EXPECT_TRUE(page->scripts.filter("onImportRefused").isEmpty()) << "the list's page is not ready yet";
    page->FinishLoading();
    Step();
    EXPECT_EQ(page->scripts.filter("onImportRefused").size(), 1);
    game->CleanUp();
    BlockyardProjectStore::PushImportError("Blockyard.OpenBlockyardFile.Error.ProjectCreationError", "size=9");
    EXPECT_TRUE(BlockyardProjectStore::ImportRefused.IsEmpty()) << "with the activity gone, the app says it itself";
}

} // namespace
} // namespace Quor::Tumbo::Testing
