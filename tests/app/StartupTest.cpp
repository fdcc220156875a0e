/*
 * Runs the app's boot from the logo to the main scene and checks what it shows, sends, logs and
 * looks up on the way, also when it is broken off or lacks an asset. Options, data files and
 * engine failures are set before the start that should meet them. Launch leaves the test to step
 * through the boot and to deliver engine messages by hand, while Boot carries it through. The last
 * tests cover the journey's hook, its early end and the boot strings.
 */
#include "app/BootTest.h"
#include "app/startup/LocBootStrings.h"
#include "app/startup/StartupAssets.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/EngineReports.h"

namespace Quor::Tumbo::Testing {
namespace {

using namespace ExternalInterface;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using StartupTest = BootTest;

TEST_F(StartupTest, LoadsAfterTheLogoAndFillsTheBarStageByStage) {
    // With the engine's own start failing, the loading statuses that move the bar are the ones
    // delivered below.
    engine.Fail("StartEngine");
    Launch();
    Wait(1.35);
    EXPECT_FALSE(StartupManager::Instance()->LogoAnimationFinished());
    EXPECT_EQ(Progress(), 0);

    std::vector<float> seen;
    WaitFor("the engine's turn", [&] {
        // Sampled at every check of the wait, so that a bar that slips back for a moment shows up
        // as an unsorted list.
        seen.push_back(Progress());
        return !Sent<StartEngine>().empty();
    });
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_THAT(seen, ::testing::IsSupersetOf({FloatEq(0.05f), FloatEq(0.55f), FloatEq(0.75f)}));
    EXPECT_EQ(phone().Requests().orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(LastSent<StartEngine>().locale(), "");

    Wait(5);
    Deliver(EngineLoadingDataStatus(0.8f));
    // The engine fills the last quarter of the bar: 0.75 + 0.8 * 0.25 = 0.95.
    EXPECT_FLOAT_EQ(Progress(), 0.95f);
    // The largest float below 1 is still not done, however long the boot waits.
    Deliver(EngineLoadingDataStatus(std::nextafter(1.f, 0.f)));
    Wait(5);
    EXPECT_FALSE(IsMainSceneOpen());

    // A status above 1 counts as done too, and the main scene must then open almost at once.
    Deliver(EngineLoadingDataStatus(1.5f));
    WaitFor("the main scene", IsMainSceneOpen, 0.1);
    EXPECT_TRUE(ItemDataConfig::Instance());
    EXPECT_EQ(log.Count("Random.StartSeed"), 1);
    EXPECT_EQ(DataPersistenceManager::Instance().Profile().PlayerId, Lum::GetGlobal("$player_id"));
}

TEST_F(StartupTest, ShowsShortenedDeviceDataAndCountsOneLaunch) {
    const DeviceDataMessage data({{DeviceDataType::DeviceID, "0123456789ABCDEFGHIJ"},
                                  {DeviceDataType::DeviceModel, "Phone"},
                                  {DeviceDataType::BuildVersion, "1.6.0.4123"}});
    // Keeps the request from being answered, so that the data delivered below is what the screen
    // shows.
    engine.Swallow("RequestDeviceData");
    Launch();
    WaitFor("the request", [&] { return std::ranges::count(SentNames(), "RequestDeviceData") > 0; });
    Deliver(data);
    // The version keeps three of its four parts, and the ID the first 13 of its 20 characters.
    EXPECT_THAT(Screen::Texts(), ElementsAre("VERSION: 1.6.0", "DEVICE ID: 0123456789ABC"));

    WaitFor("the main scene", IsMainSceneOpen);
    Step();
    // The same data arriving again must not count as another launch.
    Deliver(data);
    EXPECT_EQ(SegmentationService::Instance().Facts().LastAppVersionLaunched, "1.6.0");
    EXPECT_EQ(SegmentationService::Instance().Facts().NumLaunchesForCurrentAppVersion, 0);
}

TEST_F(StartupTest, ALanguageOverrideReachesStringsVariantsAndEngine) {
    WriteDataFile("SaveData.json",
                  R"({"DebugPrefs": {"OverrideLanguage": true, "LanguageSettingOverride": "Japanese"}})");
    Launch();
    WaitForText("バージョン：");
    EXPECT_EQ(LastSent<StartEngine>().locale(), "ja-jp");
    EXPECT_EQ(AssetBundleManager::Instance()->ActiveVariantsToString(),
              "Active variants: hd, android-hd, android, ja-jp, ja-jp-hd, android-ja-jp-hd, ja-JP, ");
}

TEST_F(StartupTest, TheConnectionOptionReachesTheLink) {
    options.connection = Options::Parse({"--connection", "sim"}).connection;
    Boot();
    EXPECT_EQ(Manager().RobotConnectionType(), EngineLink::ConnectionType::Sim);

    Quit();
    // Forgets what the first run sent, up to its quitting, so that the list below speaks for the
    // mock run alone.
    ClearSent();
    options.connection = Options::Parse({"--connection", "mock"}).connection;
    Boot();
    EXPECT_FALSE(Manager().IsConnectedToEngine());
    EXPECT_THAT(SentNames(), IsEmpty());
}

TEST_F(StartupTest, GoesOnWithoutItsConfigurationAssets) {
    ASSERT_TRUE(QFile::remove(Shipped("AssetBundles/minigame_metadata")));
    log.ExpectError("failed to load asset bundle with name=minigame_metadata");
    log.AllowError("");
    Boot();
    Wait(2);
    EXPECT_EQ(log.Count("UnhandledException"), 0);
}

TEST_F(StartupTest, MakesTheDebugTemplatesThatItFinds) {
    Boot();
    StartupManager* startup = StartupManager::Instance();
    auto* assets = FindInChildren<StartupAssets>(startup);
    assets->setProperty("debugBundleName", "basic_ui_prefabs");
    // The missing name comes first: the pane after it is made only if the loop survives the
    // failure.
    assets->setProperty("debugTemplateNames", QStringList{"NoSuchPane", "DimBackground"});
    log.ExpectError("NoSuchPane");

    const RoutineHandle load = assets->StartRoutine(assets->LoadDebugAssetBundle(startup));
    WaitFor("the templates", [&] { return !load.IsRunning(); });
    EXPECT_TRUE(FindByName("DimBackground(Clone)", startup));
}

/// A network on which no answer ever comes, and where waiting for one fails the test.
struct SilentNetwork final : INetworkBackend {
    void Post(const HttpRequest&, HttpCallback) override {}
    void LookUpAsync(const QString&, LookupCallback) override {}
    QStringList LookUp(const QString&) override {
        ADD_FAILURE() << "A frame waited for the network.";
        return {};
    }
};

TEST_F(StartupTest, ChecksForInternetOnlyWithAHostAndNeverWaitsForIt) {
    const QString event = "StartupManager.HasInternetConnectivity";
    Boot();
    EXPECT_THAT(network->lookups, IsEmpty());
    EXPECT_EQ(log.Count(event), 0);

    WriteDataFile("settings.json", R"({"internetCheckHost": "www.example.com"})");
    Boot();
    const auto framesWithNetwork = Time::FrameCount();
    EXPECT_THAT(network->lookups, ElementsAre("www.example.com"));
    ASSERT_EQ(log.Count(event), 1);
    EXPECT_EQ(log.Named(event)[0].value, "True");
    EXPECT_TRUE(SegmentationService::Instance().Facts().HadInternetOnLaunch);

    Launch();
    Network::Install(std::make_shared<SilentNetwork>());
    WaitFor("the main scene", IsMainSceneOpen);
    // The silent network never calls back, so a boot that waited for its answer would need more
    // frames than the one that was answered.
    EXPECT_EQ(Time::FrameCount(), framesWithNetwork);
}

TEST_F(StartupTest, CanBeQuitInAnyFrame) {
    Boot();
    const auto frames = Time::FrameCount();
    constexpr int kLogoFrames = 80;
    // Takes the frames from 80 to 103 one by one, then 104, 112, 120 and so on up to the length of
    // a full boot. No Quit stands between the rounds, so each Launch meets a boot stopped in that
    // frame.
    for (int frame = kLogoFrames; frame < frames; frame += frame < kLogoFrames + 24 ? 1 : 8) {
        Launch();
        Step(frame);
    }
    Boot();
}

TEST_F(StartupTest, TheHookHearsEveryStepAndFrameAndMayEndTheJourney) {
    const auto interfere = [frames = 0](Journey& journey, const Moment& moment) mutable {
        if (moment.kind == Moment::Kind::Frame) {
            EXPECT_EQ(moment.index, frames++);
        } else if (moment.step == "Tap nothing") {
            EXPECT_EQ(moment.index, 1);
            // Frames stepped from inside the hook are not told to it again, so the count stays at
            // the five that the body stepped.
            journey.Step(3);
            EXPECT_EQ(frames, 5);
            journey.Quit();
            Journey::End();
        }
    };
    MomentReached += {&owner, interfere};
    Launch();
    Step(5);
    Tap("nothing");
    ADD_FAILURE() << "The journey went on.";
}

// GoogleTest runs the body after a `SetUp` that ended without a failure.
class EndedInSetUp : public StartupTest {
protected:
    void SetUp() override {
        Launch();
        End();
    }
};

TEST_F(EndedInSetUp, LeavesTheBodyUntoldFromItsFirstFrame) {
    // The first frame must end the test here, since the journey was already ended in SetUp.
    Step();
    ADD_FAILURE() << "The body went on.";
}

TEST(LocBootStrings, FallsBackOnEnglishAndThenOnTheKey) {
    // French has its own text, with a no-break space before the colon, and the placeholder comes
    // back unfilled. A language without a table gets the English text, and an unknown key comes
    // back as it is.
    EXPECT_EQ(LocBootStrings::GetBootString("boot.appVersion", SystemLanguage::French), "VERSION\u00A0: {0}");
    EXPECT_EQ(LocBootStrings::GetBootString("boot.settings", SystemLanguage::Other), "Settings");
    EXPECT_EQ(LocBootStrings::GetBootString("boot.nothing", SystemLanguage::German), "boot.nothing");
}

} // namespace
} // namespace Quor::Tumbo::Testing
