// The user's block projects in the profile and their files, the shipped ones, and the export text form.

#include "blocks/projects/BlockyardProjectStore.h"
#include "blocks/protocol/ScratchRequest.h"
#include "blocks/session/SessionState.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/PlatformUtil.h"
#include "engine/localization/Localization.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/text/UrlEscape.h"
#include "support/engine/PhoneTest.h"
#include "support/engine/ShippedContent.h"
#include "support/platform/DamagedFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quor::Tumbo::Testing {
namespace {

using Store = BlockyardProjectStore;
using ::testing::ElementsAre;

// Two blocks chained by "next". The tests compare this text character by character, so a body must
// come back from its file unchanged and not merely equal as JSON.
const QString kProject = R"({"targets":[{"blocks":{"a":{"opcode":"when_green_flag","next":"b"},)"
                         R"("b":{"opcode":"tumbo_says","text":"hi"}}}]})";

class ProjectStore : public PhoneTest {
protected:
    ProjectStore() {
        ExtractResources();
        UseLocale();
    }

    static ScratchRequest Request(const QString& command) {
        ScratchRequest request;
        request.command = command;
        return request;
    }

    // Fetched afresh on each call, so that after Restart() the tests see the profile as loaded
    // again and not a list from the run before.
    static std::vector<BlockyardProject>& Projects() {
        return DataPersistenceManager::Instance().Profile().BlockyardProjects;
    }

    // Saves without an id, which creates a project. value() throws if the store reports none
    // created, so a failed creation cannot pass unnoticed.
    QUuid SaveNew(const QString& json = kProject) {
        ScratchRequest save = Request("tumboSaveUserProject");
        save.argString = json;
        return store.OnTumboSaveUserProject(save, false).created.value().first;
    }

    // What a test finds after this has come from the disk. The locale is set again as in the
    // constructor, but the resources are not extracted a second time.
    void Restart() {
        RestartRun();
        InstallPhone();
        UseLocale();
    }

    // Declared before the store, which is built from it: members are initialised in the order of
    // their declaration.
    SessionState session;
    Store store{session};
};

TEST_F(ProjectStore, SavedProjectsKeepTheirBodiesInFilesAcrossRuns) {
    const QUuid first = SaveNew();
    const QUuid second = SaveNew();
    EXPECT_EQ(Projects()[0].ProjectName, "My Project 1");
    EXPECT_EQ(Projects()[1].ProjectName, "My Project 2");
    EXPECT_FALSE(Projects()[0].ProjectJSON) << "the body lives in its file";

    ScratchRequest rename = Request("tumboRequestToRenameProject");
    rename.argUUID = GuidText(first);
    // The angle brackets and the slash are dropped while letters, digits and the exclamation mark
    // stay, so "<b>2</b>" turns into "b2b".
    rename.argString2 = "Zoom <b>2</b>!";
    EXPECT_EQ(store.OnTumboRenameBlockyardProject(rename), "Zoom b2b!");
    rename.argString2 = "   ";
    EXPECT_EQ(store.OnTumboRenameBlockyardProject(rename), "Zoom b2b!") << "a blank name keeps the old one";

    ScratchRequest remove = Request("tumboDeleteUserProject");
    remove.argString = GuidText(second);
    store.OnTumboDeleteUserProject(remove);

    Restart();
    // The fixture's own session and store belong to the run before, so the reopened projects are
    // read through new ones.
    SessionState newSession;
    Store reopened(newSession);
    ASSERT_EQ(Projects().size(), 1u) << "the deleted project stays gone";
    const BlockyardProject* project = reopened.FindUserProjectWithUUID(GuidText(first));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->ProjectName, "Zoom b2b!");
    // Reading the body goes to the file and leaves the record without a copy. Otherwise each
    // opened project would make the save grow.
    EXPECT_EQ(reopened.UserProjectJSON(*project), kProject);
    EXPECT_FALSE(project->ProjectJSON) << "an opened project's body came into the save";
    EXPECT_FALSE(QFile::exists(Store::GetSerializedUserProjectPath(second)));
}

TEST_F(ProjectStore, ANewProjectsNameIsTakenByNoProjectOfEitherGrammar) {
    const auto saveNew = [&](bool isVertical) {
        ScratchRequest save = Request("tumboSaveUserProject");
        save.argString = kProject;
        return store.OnTumboSaveUserProject(save, isVertical).created.value().second;
    };
    // The first vertical project takes number 1. The horizontal count also begins at 1, finds that
    // name taken and moves on to 2; later the vertical count has to pass over 2 and 3 in the same
    // way.
    EXPECT_EQ(saveNew(true), "My Project 1") << "each grammar counts on its own";
    EXPECT_EQ(saveNew(false), "My Project 2");
    EXPECT_EQ(saveNew(false), "My Project 3");
    EXPECT_EQ(saveNew(true), "My Project 4");
    // This record does not come through the store, so only a look at the names in the profile can
    // tell that 5 is taken.
    Projects().emplace_back("My Project 5", kProject, false);
    EXPECT_EQ(saveNew(false), "My Project 6");
}

TEST_F(ProjectStore, ARecordWhoseBodyFileIsMissingOrDamagedKeepsItsOwnCopy) {
    log.AllowError("Blockyard.UserProject.FileDoesNotExist");
    log.AllowError("Blockyard.GetUserProjectJSON.NullJSON");
    log.ExpectError("Files.KeepAside");
    BlockyardProject old("Old", kProject, true);
    // The record still carries its body and has no file. The copy must serve in that case, and
    // also below, where the file exists but breaks off in the middle.
    Projects().push_back(old);
    EXPECT_EQ(store.UserProjectJSON(*store.FindUserProjectWithUUID(GuidText(old.ProjectUUID))), kProject);

    WriteFileSafely(Store::GetSerializedUserProjectPath(old.ProjectUUID), "{\"ProjectJSON\": [");
    EXPECT_EQ(store.UserProjectJSON(*store.FindUserProjectWithUUID(GuidText(old.ProjectUUID))), kProject);
    // Text that is no UUID is answered with an exception, not with a null result, so it cannot be
    // mistaken for a project that was merely deleted.
    EXPECT_THROW(store.FindUserProjectWithUUID("../../etc"), BadProjectId);
}

TEST_F(ProjectStore, AHostileBodyFileIsKeptAsideWholeAndTheNextSaveWritesAnew) {
    log.ExpectError("Blockyard.GetUserProjectJSON.NullJSON");
    log.AllowError("Files.KeepAside");
    const QUuid id = SaveNew();
    const QString path = Store::GetSerializedUserProjectPath(id);
    std::vector<DamagedFile> files = DamagedJson(ReadFile(path));
    // Well-formed JSON whose members have the wrong types has to be treated like broken text.
    files.push_back({"wrong types", R"({"ProjectUUID":7,"ProjectJSON":{"targets":[]}})"});
    for (const DamagedFile& file : files) {
        SCOPED_TRACE(qPrintable(file.kind));
        file.WriteTo(path);
        EXPECT_EQ(Store::GetSerializedUserProjectJSON(id), std::nullopt);
        // The file kept aside must be as long as the damaged one, not cut at some reading limit.
        // The larger of the two sizes counts, as a file may be longer than the bytes listed for
        // it.
        EXPECT_EQ(QFileInfo(path + ".damaged").size(), std::max(file.size, file.bytes.size()));
        EXPECT_TRUE(Store::SaveSerializedUserProjectJSON(id, kProject));
        EXPECT_EQ(Store::GetSerializedUserProjectJSON(id), kProject);
        // Removed so that the next round's check cannot be met by the file that this round left.
        QFile::remove(path + ".damaged");
    }
    // The file names its project, but only the record's id says which file that is.
    WriteFileSafely(path, R"({"ProjectUUID":"../../../etc/passwd","ProjectJSON":"{\"targets\":[]}"})");
    // The odd id inside the file does no harm to reading: the body still comes back, and the
    // folder holds just the one file afterwards.
    EXPECT_EQ(Store::GetSerializedUserProjectJSON(id), R"({"targets":[]})");
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ProjectStore, AHostileImportAddsNothingAndAMarkedUpNameComesInAsTyped) {
    log.AllowError("Blockyard.OnAppLoadedFromData");
    log.AllowError("Blockyard.AddExternalProject.NullProject");
    const QByteArray sound = BlockyardProject("Dance", kProject, false).GetSerializedJson().toUtf8();
    std::vector<DamagedFile> texts = DamagedJson(sound);
    // An import comes as a text, not as a file, and its own limit is the one that matters.
    std::erase_if(texts, [](const DamagedFile& text) { return text.kind == "huge"; });
    // One character more than the limit allows.
    const QString body(Store::kMaximumBlockyardDataLength + 1, 'a');
    texts.push_back({"huge", BlockyardProject("Dance", body, false).GetSerializedJson().toUtf8()});
    texts.push_back({"wrong types", R"({"ProjectName":["Dance"],"ProjectJSON":7})"});
    texts.push_back({"a path for its id", R"({"ProjectUUID":"../../../etc/passwd","ProjectName":"Dance",)"
                                          R"("ProjectJSON":"{}"})"});
    texts.push_back({"no name but markup", R"({"ProjectName":"<>/\","ProjectJSON":"{}"})"});
    texts.push_back({"a member twice", R"({"ProjectName":"Dance","ProjectJSON":"{}","ProjectName":"Song"})"});
    texts.push_back({"a body with a member twice", R"({"ProjectName":"Dance","ProjectJSON":"{\"a\":{},\"a\":[]}"})"});
    for (const DamagedFile& text : texts) {
        SCOPED_TRACE(qPrintable(text.kind));
        const QString imported = Store::kBlockyardPrefix + UrlEscape(QString::fromUtf8(text.bytes));
        // A bad text may end in two ways: as no project, which AddExternalProject() turns down
        // with false, or as a JsonError. Neither may leave a record behind.
        try {
            EXPECT_FALSE(Store::AddExternalProject(Store::CreateProjectFromJsonString(imported)));
        } catch (const JsonError&) {
            // the caller reports it, as every exception of an import
        }
        EXPECT_TRUE(Projects().empty());
    }

    // The raw string needs its own delimiter, as the name contains a bracket followed by a quote,
    // which would end a plain one. Brackets, slashes and the equals sign are stripped; quotes,
    // spaces and dots stay.
    BlockyardProject marked(R"name(<img src="x" onerror="alert(1)"> Dance/../)name", kProject, false);
    const auto project =
        Store::CreateProjectFromJsonString(Store::kBlockyardPrefix + UrlEscape(marked.GetSerializedJson()));
    ASSERT_TRUE(project);
    EXPECT_EQ(project->ProjectName, R"(img src"x" onerror"alert1" Dance..)");
    EXPECT_TRUE(Store::AddExternalProject(project));
    EXPECT_TRUE(QFile::exists(Store::GetSerializedUserProjectPath(project->ProjectUUID)));
}

TEST_F(ProjectStore, ANewProjectWhoseFileCannotBeWrittenKeepsItsBodyInTheRecord) {
    log.ExpectError("Exception saving user file");
    log.ExpectError("OnTumboSaveUserProject.SaveNewUserProject.Error");
    log.AllowError("DataPersistenceManager.Save"); // The fault strikes every file.
    // The project's file cannot be put in place, so the body stays in the record, where it would
    // normally be cleared. Without that the new project would lose its blocks.
    Runtime::Install(std::make_shared<WriteFault>(WriteFault{WriteStep::Replace, {}}));
    SaveNew();
    Runtime::Remove<WriteFault>();
    ASSERT_EQ(Projects().size(), 1u);
    EXPECT_EQ(Projects()[0].ProjectJSON, kProject);
}

TEST_F(ProjectStore, AnExportedProjectComesBackAsASecondProjectWithANewId) {
    const QUuid id = SaveNew();
    ScratchRequest share = Request("tumboExportProject");
    share.argString = "user";
    share.argUUID = GuidText(id);
    const auto exported = store.OnTumboExportProject(share, false);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->fileName, "My Project 1");
    ASSERT_TRUE(Store::IsRawStringValidBlockyard(exported->text));

    // The exported text carries the id of a project that is still in the profile, so the import
    // must be given another. Otherwise both records would share one body file.
    const auto imported = Store::CreateProjectFromJsonString(exported->text);
    ASSERT_TRUE(imported);
    EXPECT_NE(imported->ProjectUUID, id);
    EXPECT_TRUE(Store::AddExternalProject(imported));
    Restart();
    ASSERT_EQ(Projects().size(), 2u);
    EXPECT_EQ(Store::GetSerializedUserProjectJSON(Projects()[1].ProjectUUID), kProject);
}

TEST_F(ProjectStore, TheListIsNewestFirstAndEachImportLandsAtItsTop) {
    const QUuid id = SaveNew();
    ScratchRequest share = Request("tumboExportProject");
    share.argString = "user";
    share.argUUID = GuidText(id);
    const QString exported = store.OnTumboExportProject(share, false).value().text;
    // One from a sharer whose clock runs a day ahead, which would otherwise stay on top.
    BlockyardProject ahead("Ahead", kProject, false);
    // If the sharer's date were kept, this project would sort above everything imported here for a
    // whole day.
    ahead.DateTimeLastModifiedUTC = DateTime::UtcNow().AddDays(1);
    // The order of import is the shared project, Ahead, and the shared project again. The two
    // copies become "My Project 1 2" and "My Project 1 3", so the list, newest first, reads in
    // reverse.
    for (const QString& text : {exported, Store::kBlockyardPrefix + UrlEscape(ahead.GetSerializedJson()), exported})
        ASSERT_TRUE(Store::AddExternalProject(Store::CreateProjectFromJsonString(text)));
    const auto names = [&] {
        QStringList names;
        for (const QJsonValue& entry :
             QJsonDocument::fromJson(store.OnGetTumboUserAndSampleProjectLists(false).first.toUtf8()).array())
            names << entry["ProjectName"].toString();
        return names.join(", ");
    };
    EXPECT_EQ(names(), "My Project 1 3, Ahead, My Project 1 2, My Project 1");
    // Asking must not change the order, as it would if each request turned the stored list round.
    EXPECT_EQ(names(), "My Project 1 3, Ahead, My Project 1 2, My Project 1") << "asked again";
}

TEST_F(ProjectStore, AnImportIsRefusedBeyondItsLimits) {
    log.AllowError("Blockyard.OnAppLoadedFromData");
    const auto text = [](const QString& name, std::uint32_t version) {
        BlockyardProject project(name, kProject, false);
        project.VersionNum = version;
        return Store::kBlockyardPrefix + UrlEscape(project.GetSerializedJson());
    };
    // The prefix with nothing behind it is no project.
    EXPECT_FALSE(Store::IsRawStringValidBlockyard("BLOCKYARD:"));
    // Each limit is tried on both sides: 1000 characters and version 5 pass, 1001 characters or
    // version 6 do not.
    EXPECT_TRUE(Store::CreateProjectFromJsonString(text(QString(1000, 'a'), 5)));
    EXPECT_FALSE(Store::CreateProjectFromJsonString(text(QString(1001, 'a'), 5)));
    EXPECT_FALSE(Store::CreateProjectFromJsonString(text("a", 6)));
    // The escapes stand for an opening brace and a quote, which is JSON that breaks off. That
    // throws, while a readable record beyond its limits gives an empty result.
    EXPECT_THROW(Store::CreateProjectFromJsonString("BLOCKYARD:%7B%22"), JsonError);
}

TEST_F(ProjectStore, AnImportWhoseBlocksWouldNotOpenIsRefusedAndTheProjectsBeforeItStay) {
    const QUuid kept = SaveNew();
    const auto text = [](const QString& body) {
        return Store::kBlockyardPrefix + UrlEscape(BlockyardProject("Dance", body, false).GetSerializedJson());
    };
    // The coordinates go in as bare text, so a case can place a number, a quoted string or an
    // object there.
    const auto placed = [](const QString& x, const QString& y) {
        return QString(R"({"targets":[{"blocks":{"a":{"opcode":"tumbo_turn_left","topLevel":true,"x":%1,"y":%2}}}]})")
            .arg(x, y);
    };
    const struct {
        const char* name;
        QString body;
    } kRefused[] = {
        {"no JSON", "1); alert('x'); ("},
        {"nested deeper than the app reads", QString(513, '[') + QString(513, ']')},
        {"no object", "[]"},
        {"a block at 1e308", placed("1e308", "0")},
        {"a block beyond the bounds", placed("0", "-100001")},
        {"a block placed by a text", placed("\"1e308\"", "0")},
        {"a block placed by an object", placed("{}", "0")},
    };
    for (const auto& refused : kRefused) {
        SCOPED_TRACE(refused.name);
        // Set in each round, so that every refused body has to log its own error.
        log.ExpectError("Blockyard.OnAppLoadedFromData.BadFileData.Blocks");
        EXPECT_FALSE(Store::CreateProjectFromJsonString(text(refused.body)));
    }
    EXPECT_TRUE(Store::AddExternalProject(Store::CreateProjectFromJsonString(text(placed("-100000", "100000.0")))));
    // Read back from the disk, to show that neither the refused imports nor the accepted one
    // disturbed the project saved before them.
    Restart();
    ASSERT_EQ(Projects().size(), 2u);
    EXPECT_EQ(Projects()[0].ProjectUUID, kept);
    EXPECT_EQ(Store::GetSerializedUserProjectJSON(kept), kProject);
}

TEST_F(ProjectStore, AnImportedNameIsMadeOneOfItsOwn) {
    // The name is read from what CreateProjectFromJsonString() returned, so it is chosen against
    // the projects present at that moment. Each import must be added before the next one is
    // created, or both would get the same name.
    const auto import = [](const QString& name) {
        const auto project = Store::CreateProjectFromJsonString(
            Store::kBlockyardPrefix + UrlEscape(BlockyardProject(name, kProject, false).GetSerializedJson()));
        EXPECT_TRUE(Store::AddExternalProject(project));
        return project.value().ProjectName.value();
    };
    EXPECT_EQ(import("Dance"), "Dance");
    EXPECT_EQ(import("Dance"), "Dance 2");
    EXPECT_EQ(import("Dance"), "Dance 3");
    // A number already at the end counts as part of the name: "Dance 2" gets a suffix of its own
    // and does not become "Dance 4".
    EXPECT_EQ(import("Dance 2"), "Dance 2 2");
    const QString longest(Store::kMaximumDescriptionLength, 'a');
    EXPECT_EQ(import(longest), longest);
    // The last two characters make way for the space and the digit, so the numbered name is as
    // long as the original.
    EXPECT_EQ(import(longest), longest.left(longest.size() - 2) + " 2") << "and it stays within the bound";
}

TEST_F(ProjectStore, AnImportGetsAFreshIdWhenItsOwnIsMissingNullOrTaken) {
    const QUuid taken = SaveNew();
    const QString body = JsonValue(kProject).ToText();
    for (const QString& id : {QString(), QString(R"("ProjectUUID":null,)"),
                              QString(R"("ProjectUUID":"00000000-0000-0000-0000-000000000000",)"),
                              QString(R"("ProjectUUID":"%1",)").arg(GuidText(taken))}) {
        SCOPED_TRACE(id.toStdString());
        // Put together by hand, because a serialized BlockyardProject would bring an id of its own
        // and these cases need to control that member.
        const QString json = "{" + id + R"("ProjectName":"Dance","ProjectJSON":)" + body + "}";
        const auto project = Store::CreateProjectFromJsonString(Store::kBlockyardPrefix + UrlEscape(json));
        ASSERT_TRUE(project);
        EXPECT_FALSE(project->ProjectUUID.isNull());
        EXPECT_NE(project->ProjectUUID, taken);
        ASSERT_TRUE(Store::AddExternalProject(project));
        // The body must be found under the id that was given out, not under the one in the text.
        EXPECT_EQ(store.UserProjectJSON(*store.FindUserProjectWithUUID(GuidText(project->ProjectUUID))), kProject);
    }
}

TEST_F(ProjectStore, AnImportedRecordKeepsNoFieldBeyondItsBoundAndTheSaveStaysSmall) {
    log.ExpectError("Blockyard.OnAppLoadedFromData.BadBaseName.Length");
    const auto text = [](const QString& baseName, const QString& xml) {
        BlockyardProject project("Dance", kProject, false);
        project.BaseLumProjectName = baseName;
        project.ProjectXML = xml;
        return Store::kBlockyardPrefix + UrlEscape(project.GetSerializedJson());
    };
    EXPECT_FALSE(Store::CreateProjectFromJsonString(text(QString(1001, 'a'), {})));
    // The base name is exactly at its limit and is kept, but the 11 million characters of XML are
    // dropped and the import still succeeds. If they stayed, they would be written into the
    // profile's save, which must remain below 100,000 bytes.
    const auto project = Store::CreateProjectFromJsonString(text(QString(1000, 'a'), QString(11'000'000, 'x')));
    ASSERT_TRUE(project);
    EXPECT_FALSE(project->ProjectXML) << "a project with a JSON body needs no other";
    ASSERT_TRUE(Store::AddExternalProject(project));
    EXPECT_LT(QFileInfo(phone().Device().persistentFolder + "/SaveData.json").size(), 100'000);
}

TEST_F(ProjectStore, FeaturedProjectsAreShownBetweenTheirDatesAndTheLanguagesOwnComeFirst) {
    const Date today = DataPersistenceManager::Today();
    const auto day = [](const Date& date) {
        return QString(R"({"Day":%1,"Month":%2,"Year":%3})").arg(date.Day()).arg(int(date.GetMonth())).arg(date.Year());
    };
    // A, which starts tomorrow, and B, which ended yesterday, drop out. C ends today and is still
    // shown, so the end date counts as part of the span.
    const QString entries =
        QString(R"([{"LumProjectName":"A","StartDate":%1,"IsInvisible":true},{"LumProjectName":"B","EndDate":%2},)"
                R"({"LumProjectName":"C","EndDate":%3},{"LumProjectName":"D","IsEduFrance":true},)"
                R"({"LumProjectName":"E"},{"LumProjectName":"F","IsEduFrance":true}])")
            .arg(day(today.OffsetDays(1)), day(today.OffsetDays(-1)), day(today));
    WriteFileSafely(PlatformUtil::GetResourcesBaseFolder() + "/Scratch/featured-projects.json", entries.toUtf8());

    // The file is loaded on each call, so the result follows the locale set at that time.
    const auto names = [] {
        std::vector<QString> list;
        for (const auto& project : Store::LoadFeaturedProjects())
            list.push_back(*project.LumProjectName);
        return list;
    };
    EXPECT_THAT(names(), ElementsAre("C", "D", "E", "F"));
    UseLocale("fr-FR");
    // D and F move to the front, but within both groups the order of the file is kept.
    EXPECT_THAT(names(), ElementsAre("D", "F", "C", "E"));
}

TEST_F(ProjectStore, TheShippedProjectsAreListedAndOpen) {
    store.LoadSampleProjects("sample-projects.json", false);
    store.ReloadFeaturedProjects();
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(store.FeaturedProjects().empty());
    for (const auto& featured : store.FeaturedProjects()) {
        const auto body = Store::GetSerializedFeaturedProjectJSON(*featured.ProjectJSONFile);
        ASSERT_TRUE(body) << featured.ProjectJSONFile->toStdString();
        EXPECT_TRUE(body->contains("targets"));
        // A result that still begins like a key would mean that the shipped name has no text.
        EXPECT_FALSE(Localization::Get(*featured.ProjectName).startsWith("blockyard."));
    }
    const auto [users, samples] = store.OnGetTumboUserAndSampleProjectLists(true);
    // With no user projects the answer is an empty JSON array, not an empty string, so the page
    // can always parse it.
    EXPECT_EQ(users, "[]");
    EXPECT_TRUE(samples.contains("FaceFinder.Name"));
    EXPECT_FALSE(samples.contains("targets")) << "the lists carry no bodies";
}

TEST_F(ProjectStore, AnExportFileIsNamedWithoutPunctuation) {
    // The comma, the exclamation mark and the brackets go, while letters, digits and spaces stay.
    EXPECT_EQ(Store::ExportFileName("Hello, World! (v2)"), "Hello World v2");
}

} // namespace
} // namespace Quor::Tumbo::Testing
