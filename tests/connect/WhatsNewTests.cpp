// The news pop-ups: which one is chosen, when it opens, what each kind leads to, and how each looks. The facts that
// a document asks about, and the e-mail sign-up, have files of their own.

#include "connect/WhatsNewTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST_F(WhatsNew, ChoosesVideosThenPromotionsThenTheRestTheLatestFirstAndOnlyOnTheirDays) {
    // Counted from today, so that the cases hold on whatever day the test runs.
    const QByteArray yesterday = Day(Today().OffsetDays(-1)), today = Day(Today()),
                     tomorrow = Day(Today().OffsetDays(1)), longAgo = Day(Today().OffsetDays(-100));
    struct Case {
        std::vector<QByteArray> entries;
        // Empty when none of the entries may be chosen.
        QString chosen;
    };
    // The first case sets kind against date: the video is 100 days old and still beats yesterday's
    // promotion. In the second, tomorrow's entry is the latest but has not begun. In the third,
    // the entry that ended yesterday has the later start and would win if its last day were
    // ignored, while an end date of today still counts as running.
    const Case cases[] = {
        {{Entry("TextOnlyWhatsNewData", "TextOnly", "text", longAgo),
          Entry("VideoWhatsNewData", "Video", "video", longAgo),
          Entry("PromotionalWhatsNewData", "Promotional", "promo", yesterday)},
         "video"},
        {{Entry("VideoWhatsNewData", "Video", "older", longAgo),
          Entry("VideoWhatsNewData", "Video", "newer", yesterday),
          Entry("VideoWhatsNewData", "Video", "later", tomorrow)},
         "newer"},
        {{Entry("TextOnlyWhatsNewData", "TextOnly", "ends today", longAgo, R"("EndDate": )" + today),
          Entry("TextOnlyWhatsNewData", "TextOnly", "ended", yesterday, R"("EndDate": )" + yesterday)},
         "ends today"},
        // An entry without a start date, null lists and a null member are passed over, not read as faults.
        {{Entry("TextOnlyWhatsNewData", "TextOnly", "has lists", longAgo,
                R"("ClosingActions": null, "determinants": null, "EndDate": null)"),
          R"({"$type": "Tumbo.WhatsNew.TextOnlyWhatsNewData", "ModalType": 1, "FeatureID": "dateless"})"},
         "has lists"},
        {{Entry("TextOnlyWhatsNewData", "TextOnly", "never", longAgo,
                R"("determinants": [{"$type": "Tumbo.WhatsNew.Determinant"}])")},
         ""},
    };
    for (const Case& each : cases) {
        // Loading replaces the entries of the case before, so one manager serves the whole table.
        manager->LoadWhatsNewData(Document(each.entries));
        const WhatsNewEntry chosen = manager->CheckCurrentWhatsNewData(Today(), true, false);
        // The choice is null when nothing fits, so it is tested before its feature is read.
        EXPECT_EQ(chosen ? chosen->FeatureID : QString(), each.chosen);
    }

    // The error is announced before the load that causes it. A `$type` that is not known makes the
    // whole document count as corrupt, and nothing is left to choose.
    log.ExpectError("WhatsNewModalManager.LoadWhatsNewData.JsonFileCorrupt");
    manager->LoadWhatsNewData(R"([{"$type": "Tumbo.WhatsNew.SomethingElse"}])");
    EXPECT_FALSE(manager->CheckCurrentWhatsNewData(Today(), true, false));
}

TEST_F(WhatsNew, FeaturesTheNewestBlockProjectEvenWhenItHasBeenSeen) {
    const QByteArray guid =
        R"("BlockyardData": {"ShowButton": true, "ProjectGuid": "6d0f3c7e-4b61-4f0e-9a55-0c9c1d2f8a41"})";
    // The promotion is the newest entry of the three but no block project, so the answer has to be
    // the newer of the other two, two days old against nine.
    manager->LoadWhatsNewData(
        Document({Entry("BlockyardWhatsNewData", "BlockyardFeature", "old", Day(Today().OffsetDays(-9)), guid),
                  Entry("BlockyardWhatsNewData", "BlockyardFeature", "new", Day(Today().OffsetDays(-2)), guid),
                  Entry("PromotionalWhatsNewData", "Promotional", "promo", Day(Today()))}));
    // If seen features were passed over here, as they are for pop-ups, "old" would be the answer.
    Profile().WhatsNewFeaturesSeen = {"new"};
    OpenView(TemplateFrom("BaseView { lumEventDialogName: \"other_view\" }"));
    // Asserted, because the next line reads through the result.
    ASSERT_TRUE(WhatsNewModalManager::FeaturedProjectWhatsNewProject());
    EXPECT_EQ(WhatsNewModalManager::FeaturedProjectWhatsNewProject()->FeatureID, "new");
}

TEST_F(WhatsNew, OpensOnTheStartScreenOnceADayAfterAnEarlierDay) {
    // The profile has no session yet, which is not the same as a last session long ago.
    OpenStartScreen();
    EXPECT_EQ(Shown(), "") << "a player who has never connected";
    CloseView();

    LastPlayed(0);
    OpenStartScreen();
    EXPECT_EQ(Shown(), "") << "a player who has connected today";
    CloseView();

    // A session yesterday and none today is the one history of the three that lets a pop-up open.
    // No document was loaded, so the feature comes from the one in the manager's template.
    LastPlayed(1);
    OpenStartScreen();
    EXPECT_EQ(Shown(), "FistBumpTrick");
    Tap("default_close_view_button");
    Settle();
    EXPECT_EQ(Shown(), "");
    CloseView();
    // The profile still says yesterday, so what holds the second pop-up back is that one was
    // already shown.
    OpenStartScreen();
    EXPECT_EQ(Shown(), "") << "a second pop-up on the same day";
    EXPECT_THAT(manager->GetWhatsNewModalsSeenInSession(), SizeIs(1));

    // The robot connects that day: the feature counts as seen from then on.
    DataPersistenceManager::Instance().CurrentSession();
    EXPECT_THAT(Profile().WhatsNewFeaturesSeen, ElementsAre("FistBumpTrick"));
}

TEST_F(WhatsNew, OpensNoneInEducationModeOrWhileTheTutorialNeedsTheScreen) {
    // A pop-up would be due with this history, so an empty screen below is the work of the
    // tutorial or of education mode.
    LastPlayed(1);
    // One count for each phase, found by the phase's number, hence the size of End plus one.
    // Stages left in PlayIntro keep the tutorial going.
    QList<int> stages(int(OnboardingPhases::End) + 1, 0);
    stages[int(OnboardingPhases::PlayIntro)] = 2;
    OnboardingProgress::Instance().SetNumOnboardingStages(stages);
    OpenStartScreen();
    EXPECT_EQ(Shown(), "");
    CloseView();
    // Takes the tutorial out of the way, so that the second half tests education mode alone.
    OnboardingProgress::Instance().SetNumOnboardingStages({});

    // This is a toggle, so the assertion after it makes sure that the mode went on and not off.
    DataPersistenceManager::Instance().Data().DeviceSettings.ToggleEduMode();
    ASSERT_TRUE(OnboardingProgress::Instance().EduMode());
    // The manager is made anew so that it starts with education mode already on. The old one gets
    // a step to go first.
    Destroy(manager);
    Step();
    manager = Open<WhatsNewModalManager>(ManagerTemplate());
    OpenStartScreen();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(WhatsNewModalManager::FeaturedProjectWhatsNewProject());
}

TEST_F(WhatsNew, ALoadingThatEndsWithoutAPopUpLetsTheNextOneOpen) {
    LastPlayed(1);
    // The start screen goes while the pop-up's template loads.
    OpenView<NeedsUnconnectedView>(Bundled("home_view_prefabs", "NeedsUnconnectedView"));
    // Closed without a wait. OpenStartScreen would not do above, because it returns after the time
    // that the pop-up needs to load.
    CloseView();
    Wait(0.5);
    EXPECT_EQ(Shown(), "");

    // A pop-up of the same name is open already, so the queue ignores the request.
    OpenStartScreen();
    // Proves the first part as well: if the abandoned loading still counted as under way, nothing
    // could open here.
    ASSERT_EQ(Shown(), "FistBumpTrick");
    manager->ShowWhatsNewModal(QString("FistBumpTrick"));
    Wait(0.5);
    // And one that a more important screen forces closed is forgotten with it.
    PopUp()->ForceCloseModal();
    Settle();
    EXPECT_EQ(Shown(), "");
    // Asking by name opens a pop-up even on a day that has had one, so nothing but a leftover of
    // the earlier requests could stop this.
    manager->ShowWhatsNewModal(QString("NewsLetter"));
    Wait(0.5);
    Settle();
    EXPECT_EQ(Shown(), "NewsLetter");
}

TEST_F(WhatsNew, APromotionLeadsIntoTheHubThroughTheConnectionOrOpensItsWebPage) {
    LastPlayed(1);
    OpenStartScreen();
    ASSERT_EQ(Shown(), "FistBumpTrick");
    Tap("promotional_button");
    Settle();
    // The press stores where to go, asks for the connection once and closes the pop-up; the hub
    // can follow the link after connecting.
    EXPECT_EQ(PendingLinks::Instance().DeepLink(), "TricksModal_FistBump");
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(Shown(), "");

    // Cleared so that the check for a link at the end speaks of the web promotion and not of the
    // one before.
    PendingLinks::Instance().ResetDeepLink();
    manager->LoadWhatsNewData(
        Document({Entry("PromotionalWhatsNewData", "Promotional", "web", Day(Today()),
                        R"("DeepLink": "example.com/tumbo", "ButtonTextKey": "whatsNew.fistBump.button")")}));
    manager->ShowWhatsNewModal(QString("web"));
    Wait(0.5);
    Tap("promotional_button");
    EXPECT_THAT(phone().OpenedUrls(), ElementsAre("https://example.com/tumbo"));
    EXPECT_FALSE(PendingLinks::Instance().HasDeepLink());
    // Still 1 from the first promotion: a web page needs no robot.
    EXPECT_EQ(connects, 1);
}

TEST_F(WhatsNew, ABlockProjectKeepsALinkThatWasThereFirst) {
    LastPlayed(1);
    // With these three features seen, the choice falls to the block project.
    Profile().WhatsNewFeaturesSeen = {"FistBumpTrick", "NewsLetter", "HelloAgain"};
    OpenStartScreen();
    ASSERT_EQ(Shown(), "BlockyardTinyOrchestra");
    // Set while the pop-up is open and before its button is pressed, so the press finds a link in
    // place and must not overwrite it.
    PendingLinks::Instance().SetDeepLink("GamesScreen");
    Tap("blockyard_link_button");
    Settle();
    EXPECT_EQ(PendingLinks::Instance().DeepLink(), "GamesScreen");
    EXPECT_EQ(connects, 1);
    // It closed without counting as closed by the player, yet another may open.
    manager->ShowWhatsNewModal(QString("HelloAgain"));
    Wait(0.5);
    EXPECT_EQ(Shown(), "HelloAgain");
}

TEST_F(WhatsNew, AVideoPlaysOnTheFirstPressAndChainsItsNextPopUpOnTheSecond) {
    // Having played today keeps the start screen from opening a pop-up of its own, so the video
    // can be asked for by name.
    LastPlayed(0);
    OpenStartScreen();
    manager->ShowWhatsNewModal(QString("SayHelloVideo"));
    Wait(0.5);
    auto* video = qobject_cast<VideoWhatsNewModal*>(PopUp());
    ASSERT_TRUE(video);
    EXPECT_TRUE(Screen::Shows("#whatsNew.video.title"));
    Tap("promotional_video_button");
    ASSERT_TRUE(video->Video());
    EXPECT_TRUE(video->VideoShown());
    Tap("skip_button");
    // The video is gone after a step, and the same pop-up stays open with its second set of texts.
    Step();
    EXPECT_FALSE(video->Video());
    EXPECT_TRUE(Screen::Shows("#whatsNew.video.afterTitle"));
    EXPECT_EQ(connects, 0);

    // The same button as before; now that the video has been seen, it leads to the next pop-up.
    Tap("promotional_video_button");
    Wait(0.5);
    Settle();
    EXPECT_EQ(Shown(), "HelloAgain");
}

TEST_F(WhatsNew, AnEntryOfAnotherClassKeepsOnlyTheCommonContent) {
    LastPlayed(0);
    OpenStartScreen();
    // The entry's `$type` is the text-only class while its ModalType picks the promotional
    // template. Two levels of that pop-up's class miss their data and report it, and the title is
    // still filled in.
    log.ExpectError("ImageBaseWhatsNewModal.InitializeWhatsNewModal");
    log.ExpectError("PromotionalWhatsNewModal.InitializeWhatsNewModal");
    manager->LoadWhatsNewData(Document({Entry("TextOnlyWhatsNewData", "Promotional", "mismatch", Day(Today()))}));
    manager->ShowWhatsNewModal(QString("mismatch"));
    Wait(0.5);
    EXPECT_EQ(Shown(), "mismatch");
    EXPECT_TRUE(Screen::Shows("#whatsNew.textOnly.title"));
}

/// Every news pop-up in every language, at both ends of the shapes that a phone has.
class WhatsNewLook : public WhatsNew, public ::testing::WithParamInterface<Look> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so the language is known from
    // the start of the set-up.
    QString Locale() const override { return GetParam().locale; }
};

TEST_P(WhatsNewLook, EveryPopUpFits) {
    // Resized before the start screen opens, so that the screen and its pop-ups are laid out for
    // this shape.
    PhoneScreen::Get().Resize(GetParam().size);
    LastPlayed(0);
    OpenStartScreen();
    const auto picture = [&](const QString& name) {
        Wait(0.6);
        Settle();
        // Feature, language and shape are all in the name, which keeps the pictures of different
        // looks apart.
        CheckedScreenshot("whatsnew-" + name + '-' + Locale() + '-' + GetParam().shape);
    };
    for (const char* feature :
         {"FistBumpTrick", "NewsLetter", "BlockyardTinyOrchestra", "HelloAgain", "SayHelloVideo"}) {
        manager->ShowWhatsNewModal(QString(feature));
        picture(feature);
        // The button is pressed with no address typed, to get a picture of the refusal too.
        if (QString(feature) == "NewsLetter") {
            Tap("promotional_email_button");
            picture("NewsLetter-refused");
        }
        // The first press starts the video and skipping ends it, which brings up the texts for
        // afterwards.
        if (QString(feature) == "SayHelloVideo") {
            Tap("promotional_video_button");
            Tap("skip_button");
            picture("SayHelloVideo-after");
        }
        // Checked before the pointer is used; the message says which feature failed to open.
        ASSERT_TRUE(PopUp()) << feature;
        PopUp()->CloseDialogImmediately();
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, WhatsNewLook, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
