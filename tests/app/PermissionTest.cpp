/*
 * Boots a fresh install on a simulated phone and follows the permission screen through a refusal,
 * a grant and an SDK level at which the boot does not stop for it. The fixture sets the phone's
 * state, which a test may adjust before it launches. Taps then drive the screen, and the phone's
 * call counts show what the app asked of it.
 */
#include "app/startup/StartupManager.h"
#include "app/startup/permission/AndroidPermissionBlocker.h"
#include "support/app/Journey.h"

namespace Quor::Tumbo::Testing {
namespace {

/// An older phone on which the app may not use the storage yet.
class PermissionTest : public Journey {
protected:
    PermissionTest() {
        BeFreshInstall();
        phone().State().sdkLevel = 29;
        phone().State().storage.granted = false;
    }
};

TEST_F(PermissionTest, ARefusalLeadsToTheSettings) {
    options.locale = "de-DE";
    phone().State().storage.userGrants = false;
    Launch();
    WaitForText("WEITER");
    Screenshot("boot-permission-de-DE");
    EXPECT_EQ(AndroidPermissionBlocker::kPermission(), "android.permission.READ_EXTERNAL_STORAGE");

    Tap("button");
    WaitForText("BERECHTIGUNGEN");
    Screenshot("boot-permission-settings-de-DE");
    EXPECT_FALSE(QFile::exists(Folder() + "/tumbo"));

    // The user gives in only now, before the second tap. That tap goes to the settings and does
    // not ask again: one request and one visit in all.
    phone().State().storage.userGrants = true;
    Tap("button");
    WaitFor("the main scene", IsMainSceneOpen);
    EXPECT_EQ(phone().CallCount("appRequestPermission"), 1);
    EXPECT_EQ(phone().CallCount("openAppSettings"), 1);
}

TEST_F(PermissionTest, AGrantLetsTheBootGoOn) {
    options.locale = "ja-JP";
    options.size = {1024, 768};
    Launch();
    WaitForText("続ける");
    Screenshot("boot-permission-ja-JP");

    log.ExpectError("perhaps");
    // An answer that is no result is refused with an error and leaves the screen open, so the tap
    // below still finds its button.
    EXPECT_FALSE(Phone::CallApp("PermissionScreen(Clone)", "OnPermissionResults", "perhaps"));
    Tap("button");
    WaitForText("バージョン");
    EXPECT_FALSE(Screen::Shows("続ける"));
}

TEST_F(PermissionTest, ANewerPhoneBootsWithoutItThoughTheScreenCanAskForAllFiles) {
    phone().State().sdkLevel = 30;
    engine.Fail("StartEngine");
    Launch();
    WaitForText("VERSION");
    EXPECT_EQ(AndroidPermissionBlocker::kPermission(), "android.permission.MANAGE_EXTERNAL_STORAGE");
    EXPECT_FALSE(Screen::FindButton("button"));

    // The pointer turns null once the screen is destroyed, which ends the wait below.
    const QPointer blocker =
        Scene::Instantiate<AndroidPermissionBlocker>(QUrl("qrc:/qml/Tumbo/App/PermissionScreen.qml"));
    blocker->SetStartupManager(StartupManager::Instance());
    Step();
    Tap("button");
    WaitFor("the screen to go", [&] { return !blocker; });
    EXPECT_EQ(phone().CallCount("startActivity"), 1);
}

} // namespace
} // namespace Quor::Tumbo::Testing
