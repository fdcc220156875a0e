#include "engine/java/JavaMessageReceiver.h"
#include "engine/java/JavaUtils.h"
#include "platform/files/Files.h"
#include "standin/phone/PhoneSettings.h"
#include "support/engine/PhoneTest.h"

#include <sys/stat.h>

namespace Quor::Tumbo::Testing {

// The phone reaches this object through its object name and calls its methods by their names with
// one string. They must therefore stay invokable and keep a QString parameter.
class PermissionScreen : public SceneObject {
    Q_OBJECT

public:
    Q_INVOKABLE void OnPermissionResults(const QString& result) { results << result; }
    // Throws so that a test can see what becomes of an exception that app code raises during a
    // call from the phone.
    Q_INVOKABLE void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

    QStringList results;
};

namespace {

using Standin::WifiState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString kStorage = "android.permission.READ_EXTERNAL_STORAGE";

/// The stand-in phone, called as the app calls it.
class StandinPhoneTest : public PhoneTest {
protected:
    // The tag is captured by value because the loop variable is gone when a message arrives. A
    // message "permissionResult" with the value "true" becomes the line "permissionResult true",
    // and one without values is just its tag.
    StandinPhoneTest() {
        auto* receiver = Scene::Create<JavaMessageReceiver>();
        for (const QString tag :
             {"scanResults", "scanPermissionsIssue", "permissionResult", "locationResult", "connectionFinished"}) {
            receiver->RegisterListener(tag, {&owner, [this, tag](const QStringList& values) {
                                                 _answers << (QStringList{tag} + values).join(' ');
                                             }});
        }
    }

    // Lets a second pass so that delayed replies can arrive, then empties the list. The next call
    // therefore gives only what came after this one.
    QStringList Answers() {
        Wait(1);
        return std::exchange(_answers, {});
    }

    /// Starts the downloader as the app does and gives each state with its percentage, as it changes.
    QStringList Download() {
        const JavaObject service = phone().JavaClass("com.quor.tumbo.DownloaderService");
        const JavaObject activity = phone().CurrentActivity();
        activity.Call("startService", phone().JavaClass("android.content.Intent").New(activity, service));
        downloader = service.Call<JavaObject>("getInstance");
        QStringList steps;
        // Reads before it steps, so the state right after the start counts too.
        for (int frame = 0; frame < 300; ++frame, Step())
            steps << QString("%1@%2")
                         .arg(downloader.Call<int>("getState"))
                         .arg(downloader.Call<QString>("getPercentageText"));
        // Drops repeats anywhere in the list, not just neighbours: a state that came back with the
        // same percentage would show once.
        steps.removeDuplicates();
        return steps;
    }

    // A reference, so that writing to it, even assigning a whole part such as `state.downloader =
    // {}`, changes the phone itself and not a copy.
    Standin::PhoneState& state = phone().State();
    JavaObject downloader;

private:
    QStringList _answers;
};

TEST_F(StandinPhoneTest, StartsAsARecentPhoneOnTheRobotsNetwork) {
    EXPECT_GT(phone().JavaClass("android.os.Build$VERSION").Get<int>("SDK_INT"), 29);
    EXPECT_TRUE(PermissionUtil::HasPermission(kStorage));
    WifiUtil::BeginPingTest("172.31.1.1", 1000, 500);
    WifiUtil::EndPingTest();
    EXPECT_TRUE(WifiUtil::IsPingSuccessful() && WifiUtil::IsTumboSSID(WifiUtil::GetCurrentSSID()));

    WifiUtil::Disconnect();
    EXPECT_FALSE(WifiUtil::IsPingSuccessful() || WifiUtil::IsTumboSSID(WifiUtil::GetCurrentSSID()));
}

TEST_F(StandinPhoneTest, AWrongCallIsAJavaException) {
    const JavaObject activity = phone().CurrentActivity();
    EXPECT_THROW(phone().JavaClass("no.such.Class"), JavaException);
    EXPECT_THROW(activity.Call("noSuchMethod"), JavaException);
    // The method exists but gives an int, so asking for a bool is an error and not a conversion.
    EXPECT_THROW(activity.Call<bool>("getSDKVersion"), JavaException);
    EXPECT_THROW(activity.Call("getSystemService", 1), JavaException);
    EXPECT_THROW(activity.Call<JavaObject>("getSystemService", QString("other")).Call("any"), JavaException);
    // The handle outlives the run, but a call through it that would have been right before now
    // throws as well.
    EndRun();
    EXPECT_THROW(activity.Call<int>("getSDKVersion"), JavaException);
}

TEST_F(StandinPhoneTest, TheUserRefusesTheStoragePermissionAndThenGrantsItInTheSettings) {
    auto* screen = Scene::Create<PermissionScreen>();
    screen->setObjectName("Blocker(Clone)");
    state.storage = {.granted = false, .userGrants = false};
    EXPECT_FALSE(PermissionUtil::ShouldShowRationale(kStorage));

    PermissionUtil::RequestPermission(kStorage, "Blocker(Clone)", "OnPermissionResults");
    // The request returns before the user has answered; the result comes in a later frame.
    EXPECT_THAT(screen->results, IsEmpty());
    Wait(1);
    EXPECT_THAT(screen->results, ElementsAre("false"));
    EXPECT_TRUE(PermissionUtil::ShouldShowRationale(kStorage));

    // This sets what the user will do, not the permission itself. The grant follows some time
    // after the settings are opened, hence the wait.
    state.storage.userGrants = true;
    PermissionUtil::OpenAppSettings();
    EXPECT_TRUE(WaitUntil([] { return PermissionUtil::HasPermission(kStorage); }));

    // CallApp catches the exception from Fail(), logs its text as an error and returns false.
    log.ExpectError("not a boolean");
    EXPECT_FALSE(Phone::CallApp("Blocker(Clone)", "Fail", "not a boolean"));
}

TEST_F(StandinPhoneTest, AllFilesAccessIsGrantedThroughAnIntent) {
    state.storage.granted = false;
    const auto action =
        phone().JavaClass("android.provider.Settings").Get<QString>("ACTION_MANAGE_ALL_FILES_ACCESS_PERMISSION");
    phone().CurrentActivity().Call("startActivity", phone().JavaClass("android.content.Intent").New(action));
    EXPECT_TRUE(
        WaitUntil([] { return phone().JavaClass("android.os.Environment").Call<bool>("isExternalStorageManager"); }));
}

TEST_F(StandinPhoneTest, ScanningNeedsItsPermissions) {
    state.location = {.granted = false, .serviceOn = false, .userEnablesService = false};
    state.wifi.enabled = false;
    state.wifi.scanPermissionIssues = 1;
    // The scan refused here sends no answer and does not use up the one scripted permission issue,
    // which the first scan below still meets.
    EXPECT_FALSE(WifiUtil::IsWifiEnabled() || WifiUtil::RequestScan() || WifiUtil::HasLocationPermission());

    WifiUtil::EnableWifi();
    WifiUtil::RequestLocationPermission();
    LocationUtil::RequestEnableLocation();
    EXPECT_THAT(Answers(), ElementsAre("permissionResult true", "locationResult false"));
    EXPECT_TRUE(WifiUtil::NeedLocationService() && WifiUtil::IsPermissionIssue());

    EXPECT_THAT(WifiUtil::GetSSIDs(), IsEmpty());
    // Two requests in a row: the first uses up the single issue, the second brings the networks.
    WifiUtil::RequestScan();
    WifiUtil::RequestScan();
    EXPECT_THAT(Answers(), ElementsAre("scanPermissionsIssue", "scanResults Tumbo_4A7B21 Home"));
    EXPECT_THAT(WifiUtil::GetSSIDs(), ElementsAre("Tumbo_4A7B21", "Home"));
}

TEST_F(StandinPhoneTest, JoiningTakesTheRightPasswordAndMayNeedARetry) {
    const QString robot = WifiState::kRobotSsid;
    state.wifi.currentSsid = WifiState::kHomeSsid;
    EXPECT_FALSE(WifiUtil::ConnectExisting(robot, 10000));

    // True means only that the attempt has begun. Whether it worked comes with
    // "connectionFinished".
    EXPECT_TRUE(WifiUtil::Connect(robot, "WRONG", 10000));
    EXPECT_THAT(Answers(), ElementsAre("connectionFinished false"));
    EXPECT_TRUE(WifiUtil::DidPasswordFail());
    EXPECT_FALSE(WifiUtil::IsExistingConfigurationForNetwork(robot));

    // One join fails although the password is right, so the password must not get the blame.
    state.wifi.failingJoins = 1;
    WifiUtil::Connect(robot, WifiState::kRobotPassword, 10000);
    EXPECT_THAT(Answers(), ElementsAre("connectionFinished false"));
    EXPECT_FALSE(WifiUtil::DidPasswordFail());

    WifiUtil::Reconnect(10000);
    // Must be read before Answers(), which lets the time pass in which the join completes.
    EXPECT_EQ(WifiUtil::GetCurrentStatus(), "CONNECTING");
    EXPECT_FALSE(WifiUtil::IsPingSuccessful());
    EXPECT_THAT(Answers(), ElementsAre("connectionFinished true"));
    EXPECT_TRUE(WifiUtil::IsPingSuccessful() && WifiUtil::IsExistingConfigurationForNetwork(robot));
}

TEST_F(StandinPhoneTest, TheDownloaderFollowsItsScript) {
    // Each step reads as state@percentage, so "4@25" below is state 4 at 25 percent.
    state.downloader.states = {2, 9};
    EXPECT_THAT(Download(), ElementsAre("2@0", "9@0"));
    downloader.Call("terminate");

    state.downloader = {};
    EXPECT_THAT(Download(), ElementsAre("2@0", "3@0", "4@25", "4@50", "4@75", "5@100"));
    EXPECT_TRUE(state.downloader.filesPresent);
}

TEST_F(StandinPhoneTest, TheSettingsFileChangesOnlyWhatItNames) {
    const QString path = Folder() + "/standin/phone.json";
    EXPECT_EQ(WithSettingsFile(state).sdkLevel, state.sdkLevel);

    // The list of networks is replaced as a whole, not added to, so one remains. Fields that the
    // file leaves out, such as `wifi.enabled`, keep the values of the state passed in.
    WriteFileSafely(path, R"({"sdkLevel": 25, "wifi": {"currentSsid": "", "networks": [{"ssid": "Tumbo_1"}]}})");
    const Standin::PhoneState read = WithSettingsFile(state);
    EXPECT_EQ(read.sdkLevel, 25);
    EXPECT_EQ(read.wifi.currentSsid, "");
    ASSERT_EQ(read.wifi.networks.size(), 1);
    EXPECT_TRUE(read.wifi.enabled && read.device.persistentFolder == Folder());

    // A value of the wrong type is refused with the file's name and the path of the key.
    WriteFileSafely(path, R"({"storage": {"granted": []}})");
    EXPECT_THAT([&] { WithSettingsFile(state); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::ContainsRegex("phone.json.*storage/granted")));

    // Nothing in its place holds the start or fills the memory: the run stops at once and says why.
    QFile::remove(path);
    // Opening a FIFO for reading waits for a writer, and none comes here, so the kind of file has
    // to be checked before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
    EXPECT_THAT([&] { WithSettingsFile(state); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::EndsWith("phone.json: It is no plain file")));
    QFile::remove(path);
    // The check must look through the link at its target, a device whose data never ends.
    ASSERT_TRUE(QFile::link("/dev/zero", path));
    EXPECT_THAT([&] { WithSettingsFile(state); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::EndsWith("phone.json: It is no plain file")));
}

} // namespace
} // namespace Quor::Tumbo::Testing

#include "StandinPhoneTest.moc"
