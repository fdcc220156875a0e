#include "data/save/DataPersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "support/app/Journey.h"

namespace Quor::Tumbo::Testing {
namespace {

using BootJourney = Journey;

TEST_F(BootJourney, FromTheLogoToTheMainSceneAndAgain) {
    BeFreshInstall();
    Launch();
    Wait(0.5);
    WaitForText("tumbo");
    Screenshot("boot-logo");
    WaitForText("VERSION: ");
    WaitForText("DEVICE ID: ");
    Screenshot("boot-loading");
    WaitFor("the main scene", IsMainSceneOpen);
    Wait(1);
    EXPECT_TRUE(DataPersistenceManager::Instance().Profile().FirstTimeUserFlow);

    Quit();
    BeReturningUser();
    Boot();
    Wait(1);
    EXPECT_FALSE(DataPersistenceManager::Instance().Profile().FirstTimeUserFlow);
}

// Where saves cannot be written from the start, the child sees it as soon as there is a screen, and once only until a
// save has gone through again.
TEST_F(BootJourney, SavesThatCannotBeWrittenAreToldOncePerRun) {
    isSwept = false; // no save goes through
    log.AllowError("Exception backing up save file: ");
    for (const char* locale : {"en-US", "de-DE", "fr-FR", "ja-JP"}) {
        SCOPED_TRACE(locale);
        options.locale = locale;
        BeReturningUser();
        Launch();
        Runtime::Install(std::make_shared<WriteFault>());
        DataPersistenceManager::Instance().Save(); // before there is a screen
        WaitForText("#saveFailed.title");
        Wait(0.5);
        Screenshot(QString("save-failed-") + locale);
        Tap("okay_button");
        WaitForButton("connect_button");
        DataPersistenceManager::Instance().Save();
        Wait(1);
        EXPECT_EQ(TopModalName(), "");

        Runtime::Remove<WriteFault>();
        DataPersistenceManager::Instance().Save();
        Runtime::Install(std::make_shared<WriteFault>());
        DataPersistenceManager::Instance().Save();
        WaitForText("#saveFailed.title");
        Quit();
    }
}

// A start of the engine that stops loading is asked for again; after the last try the app starts without waiting, and
// the connection goes on from there. The child reaches the hub either way, and never waits at a bar that stands still.
TEST_F(BootJourney, AnEngineStartThatFailsOnceOrForGoodStillReachesTheHub) {
    for (const int failures : {1, 5}) {
        SCOPED_TRACE(failures);
        BeReturningUser();
        WriteDataFile("standin/faults.json", QString(R"({"StartEngine":{"times":%1}})").arg(failures).toUtf8());
        if (failures > 3)
            log.ExpectError("StartupManager.FollowEngineLoading");
        Boot();
        ConnectToHub();
        Quit();
    }
}

} // namespace
} // namespace Quor::Tumbo::Testing
