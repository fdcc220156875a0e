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

} // namespace
} // namespace Quor::Tumbo::Testing
