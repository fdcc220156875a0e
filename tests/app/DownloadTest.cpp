/*
 * Boots the app without the shipped resource list, so that a load has to go through the phone's
 * downloader, and checks what the screen then shows. To let a later load succeed, a test puts the
 * files back first; a spell in the background or a returning network then makes the app start
 * over.
 */
#include "app/BootTest.h"

namespace Quor::Tumbo::Testing {
namespace {

const QString kAsksForWifi = "connect to a WiFi network";

/// A phone that lacks the app's expansion file.
class DownloadTest : public BootTest {
protected:
    // BootTest has already copied the shipped files into the test's own folder, so the built ones
    // stay whole.
    DownloadTest() {
        QFile::remove(Shipped("resources.txt"));
        WriteDataFile("settings.json", R"({"internetCheckHost": "www.example.com"})");
        log.AllowQtWarning("error loading resources.txt");
    }

    // The counts cover the whole run, so a replaced load that still ran to its end would add a
    // second entry.
    void ExpectOneOfEachEvent() {
        const auto entries = engine.Log();
        EXPECT_EQ(std::ranges::count(entries, "app.Random.StartSeed", &Standin::LogEntry::name), 1);
        EXPECT_EQ(log.Count("StartupManager.HandleConnectedToEngine"), 1);
    }
};

TEST_F(DownloadTest, ShowsItsProgressAndThenAsksForANewStart) {
    Launch();
    WaitForText("50%\n00:01\n50 MB/s\n50 MB / 100 MB");
    Wait(0.4);
    Screenshot("boot-download");
    WaitForText("Please close and re-open the app.");
    Wait(3);
    Screenshot("boot-download-complete");
    EXPECT_EQ(Progress(), 1);
    EXPECT_EQ(phone().CallCount("terminate"), 1);
    EXPECT_FALSE(IsMainSceneOpen());
}

TEST_F(DownloadTest, WithoutInternetItAsksForWifiAndStartsOverOnceThereIsSome) {
    network->hasInternet = false;
    Launch();
    WaitForText(kAsksForWifi);
    Screenshot("boot-wifi");
    Tap("wifi_panel_button");
    EXPECT_EQ(phone().CallCount("openWifiSettings"), 1);
    Wait(5);
    EXPECT_LT(network->lookups.size(), 10);

    // The files come back before the network does, so that the new load finds them and needs no
    // download.
    RestoreShipped();
    network->hasInternet = true;
    WaitFor("the main scene", IsMainSceneOpen);
    SpendInBackground(1);
    Wait(3);
    ExpectOneOfEachEvent();
}

TEST_F(DownloadTest, OnMobileDataItAsksForWifiUntilTheDownloadGoesOn) {
    phone().State().downloader.states = {2, 8, 9, 10, 11, 4, 4, 5};
    Launch();
    WaitForText(kAsksForWifi);
    // False means that the request for WiFi stayed up for the whole 1.9 seconds.
    EXPECT_FALSE(WaitUntil([] { return !Screen::Shows(kAsksForWifi); }, 1.9));
    WaitForText("50 MB/s");
    EXPECT_FALSE(Screen::Shows(kAsksForWifi));
    WaitForText("Please close and re-open the app.");
}

TEST_F(DownloadTest, ComingBackFromTheSettingsReplacesTheRunningLoad) {
    phone().State().downloader.states = {9, 9, 9, 9, 5};
    Launch();
    WaitForText(kAsksForWifi);
    RestoreShipped();
    // Keeps the new load short of the main scene, so that a text from the old download would still
    // show.
    engine.Fail("StartEngine");
    SpendInBackground(0.1);
    WaitForText("VERSION");
    Wait(3);
    EXPECT_EQ(Screen::Texts().size(), 2) << "The old download still reports.";
    EXPECT_LT(Progress(), 1);
}

TEST_F(DownloadTest, AFailureIsShownAndTriedAgainAfterTheBackground) {
    phone().State().downloader.externalStorage = false;
    log.AllowQtWarning("OBBDownloader");
    Launch();
    WaitForText("Download was unable to proceed");

    // Assigning the whole struct also puts externalStorage back to its default.
    phone().State().downloader = {.states = {2, 4, 19}};
    SpendInBackground(0.1);
    WaitForText("50 MB/s");
    WaitForText("Download was unable to proceed");
    Screenshot("boot-download-failed");

    RestoreShipped();
    SpendInBackground(0.1);
    WaitFor("the main scene", IsMainSceneOpen);
    ExpectOneOfEachEvent();
}

} // namespace
} // namespace Quor::Tumbo::Testing
