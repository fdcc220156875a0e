/*
 * Takes the start screen's news pop-up through two journeys, a new trick and an e-mail sign-up.
 * Each test writes its save file before Boot and then acts by text keys and button names. The end
 * is judged by what stays behind: the pop-up, the request sent, the profile and the log.
 */
#include "data/save/DataPersistenceManager.h"
#include "messages/shared/UnlockEnums.h"
#include "support/app/Journey.h"

namespace Quor::Tumbo::Testing {
namespace {

/// A player who went through the tutorial and last played with the robot yesterday.
constexpr const char* kPlayedYesterday = R"({"DefaultProfile": {
    "FirstTimeUserFlow": false, "ProfileCreated": true, "TotalSessions": 4,
    "Sessions": [{"Date": 20300614, "HasConnectedToTumbo": true}],
    "OnboardingStages": {"InitialSetup": 99, "MeetTumbo": 99, "PlayMeter_2018": 99, "Trick_2018": 99,
                         "RewardBox_2018": 99, "FeedRepair_2018": 99, "NotificationsPermission": 99,
                         "GameRequests": 99, "End": 1}%1}})";

class WhatsNewJourney : public Journey {
protected:
    // `more` lands inside DefaultProfile, right after the OnboardingStages object, so it must
    // begin with a comma; left empty, the JSON is still valid.
    void PlayedYesterday(const QString& more = {}) {
        WriteDataFile("SaveData.json", QString(kPlayedYesterday).arg(more).toUtf8());
    }
    bool IsPopUpOpen() const {
        return Ui().CurrentModal() && Ui().CurrentModal()->LumEventDialogName().startsWith("whats_new");
    }
};

TEST_F(WhatsNewJourney, ANewTrickLeadsFromTheStartScreenToItsDetailsAndStaysAwayForTheRestOfTheDay) {
    PlayedYesterday();
    Boot();
    engine.Unlock(int32_t(UnlockId::FistBump)); // what the news is about
    WaitForText("#whatsNew.fistBump.title");
    Screenshot("whatsnew-journey-promotion");
    Tap("promotional_button");
    WaitForText("#unlockable.FistBump.Title", 60);
    WaitForButton("spark_specific_trick_button");
    Wait(1);
    Screenshot("whatsnew-journey-trick");

    // The save file is not written anew here, so the second start depends on what the first one
    // left.
    Quit();
    Boot();
    WaitForButton("connect_button");
    // Gives a pop-up time to appear; checked at once, its absence would prove little.
    Wait(3);
    EXPECT_FALSE(IsPopUpOpen());
}

TEST_F(WhatsNewJourney, AGrownUpSignsUpWithoutTheAddressReachingTheLog) {
    // With the trick's news already seen, the e-mail news gets its turn.
    PlayedYesterday(R"(, "WhatsNewFeaturesSeen": ["FistBumpTrick"])");
    WriteDataFile("settings.json", R"({"subscriptionEndpoint": "https://news.example"})");
    Boot();
    WaitForText("#whatsNew.email.title");
    Tap("promotional_email_button");
    WaitForText("#whatsNew.email.invalid");
    Screenshot("whatsnew-journey-email-refused");
    Tap(Named("email_field")); // it starts with an example, which the touch selects
    Type("parent@example.org");
    Tap("promotional_email_button");
    WaitFor("the pop-up to close", [this] { return !IsPopUpOpen(); });
    // Also makes sure that front() below has a request to return.
    WaitFor("the sign-up", [this] { return !network->requests.empty(); });
    EXPECT_EQ(network->requests.front().url, "https://news.example/api/1/subscribe");
    WaitFor("the profile to note it", [] { return DataPersistenceManager::Instance().Profile().IsEmailCollected; });
    // Comes last, so that the log covers the refusal, the request and the saving.
    EXPECT_FALSE(log.Mentions("parent@"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
