#include "data/save/DataPersistenceManager.h"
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

// A start of the engine that the fault list fails is asked for again; one that fails for good leaves the child at the
// start screen, whose connection says what went wrong and how to try again.
TEST_F(BootJourney, AnEngineThatFailsToStartIsAskedAgainOrTheChildIsToldWhatToDo) {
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
