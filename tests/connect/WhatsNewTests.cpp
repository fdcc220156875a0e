#include "connect/root/NeedsUnconnectedView.h"
#include "data/links/PendingLinks.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "hub/whatsnew/BaseWhatsNewModal.h"
#include "hub/whatsnew/EmailCollectionRequest.h"
#include "hub/whatsnew/VideoWhatsNewModal.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/files/Settings.h"
#include "platform/net/SystemNetwork.h"
#include "platform/scene/PhoneScreen.h"
#include "support/platform/LoopbackHttpServer.h"
#include "support/ui/Looks.h"
#include "support/ui/UiTest.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

/// One entry of a document; `extra` is the rest of its members.
QByteArray Entry(const char* type, const char* modalType, const char* featureId, const char* startDate,
                 const QByteArray& extra = {}) {
    return QString(R"({"$type": "Tumbo.WhatsNew.%1", "ModalType": "%2", "FeatureID": "%3", "StartDate": %4,
                       "TitleKey": "whatsNew.textOnly.title", "DescriptionKey": "whatsNew.textOnly.description"%5})")
        .arg(type, modalType, featureId, startDate, extra.isEmpty() ? "" : ", " + QString(extra))
        .toUtf8();
}

QByteArray Day(Date date) {
    return QString(R"({"Day": %1, "Month": %2, "Year": %3})")
        .arg(date.Day())
        .arg(date.Month())
        .arg(date.Year())
        .toUtf8();
}

QByteArray Document(const std::vector<QByteArray>& entries) {
    QByteArray text = "[";
    for (const QByteArray& entry : entries)
        text += (text.size() > 1 ? "," : "") + entry;
    return text + "]";
}

class WhatsNew : public UiTest {
protected:
    void SetUpUi(const QString& locale) override {
        UiTest::SetUpUi(locale);
        Open(TemplateFrom("import Tumbo.Data; UnlockablesManager {}"));
        manager = Open<WhatsNewModalManager>(ManagerTemplate());
    }

    Template ManagerTemplate() {
        QStringList types;
        for (const char* type : {"BlockyardFeature", "TextOnly", "Promotional", "Video", "EmailCollection"})
            types << QString(R"(WhatsNewModalPrefabData {
                                    type: WhatsNewModalPrefabData.%1
                                    prefabData { assetBundle: "whats_new_prefabs"; assetDataName: "%2" }
                                })")
                         .arg(type, kTemplates.at(type));
        return TemplateFrom(R"(import Tumbo.Hub
            WhatsNewModalManager {
                whatsNewDataFile { assetBundle: "minigame_metadata"; assetDataName: "WhatsNewData" }
                whatsNewModalPrefabDatas: [)" +
                            types.join(',') + "]}");
    }

    static Date Today() { return DataPersistenceManager::Today(); }
    static void LastPlayed(int daysAgo) {
        TimelineEntryData session;
        session.Date = Today().OffsetDays(-daysAgo);
        Profile().Sessions = {session};
    }

    NeedsUnconnectedView* OpenStartScreen() {
        auto* view = OpenView<NeedsUnconnectedView>(Bundled("home_view_prefabs", "NeedsUnconnectedView"));
        view->OnConnectButtonPressed += {&owner, [this] { ++connects; }};
        Wait(0.5); // the pop-up's bundle, its template and its pictures
        Settle();
        return view;
    }
    static BaseWhatsNewModal* PopUp() { return qobject_cast<BaseWhatsNewModal*>(Ui().CurrentModal()); }
    /// The feature of the pop-up that is open, or empty.
    static QString Shown() {
        const BaseWhatsNewModal* modal = PopUp();
        return modal && modal->Data() ? modal->Data()->FeatureID : QString();
    }
    void CloseView() {
        UIManager::CloseCurrentView();
        Settle();
    }

    static inline const std::map<QString, QString> kTemplates{{"BlockyardFeature", "BlockyardWhatsNewModal"},
                                                              {"TextOnly", "WhatsNewTextOnlyModal"},
                                                              {"Promotional", "PromotionalWhatsNewModal"},
                                                              {"Video", "VideoWhatsNewModal"},
                                                              {"EmailCollection", "EmailCollectionWhatsNewModal"}};
    WhatsNewModalManager* manager = nullptr;
    int connects = 0;
};

TEST_F(WhatsNew, ChoosesVideosThenPromotionsThenTheRestTheLatestFirstAndOnlyOnTheirDays) {
    const QByteArray yesterday = Day(Today().OffsetDays(-1)), today = Day(Today()),
                     tomorrow = Day(Today().OffsetDays(1)), longAgo = Day(Today().OffsetDays(-100));
    struct Case {
        std::vector<QByteArray> entries;
        QString chosen;
    };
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
        manager->LoadWhatsNewData(Document(each.entries));
        const WhatsNewEntry chosen = manager->CheckCurrentWhatsNewData(Today(), true, false);
        EXPECT_EQ(chosen ? chosen->FeatureID : QString(), each.chosen);
    }

    log.ExpectError("WhatsNewModalManager.LoadWhatsNewData.JsonFileCorrupt");
    manager->LoadWhatsNewData(R"([{"$type": "Tumbo.WhatsNew.SomethingElse"}])");
    EXPECT_FALSE(manager->CheckCurrentWhatsNewData(Today(), true, false));
}

TEST_F(WhatsNew, FeaturesTheNewestBlockProjectEvenWhenItHasBeenSeen) {
    const QByteArray guid =
        R"("BlockyardData": {"ShowButton": true, "ProjectGuid": "6d0f3c7e-4b61-4f0e-9a55-0c9c1d2f8a41"})";
    manager->LoadWhatsNewData(
        Document({Entry("BlockyardWhatsNewData", "BlockyardFeature", "old", Day(Today().OffsetDays(-9)), guid),
                  Entry("BlockyardWhatsNewData", "BlockyardFeature", "new", Day(Today().OffsetDays(-2)), guid),
                  Entry("PromotionalWhatsNewData", "Promotional", "promo", Day(Today()))}));
    Profile().WhatsNewFeaturesSeen = {"new"};
    OpenView(TemplateFrom("BaseView { lumEventDialogName: \"other_view\" }"));
    ASSERT_TRUE(WhatsNewModalManager::FeaturedProjectWhatsNewProject());
    EXPECT_EQ(WhatsNewModalManager::FeaturedProjectWhatsNewProject()->FeatureID, "new");
}

TEST_F(WhatsNew, OpensOnTheStartScreenOnceADayAfterAnEarlierDay) {
    OpenStartScreen();
    EXPECT_EQ(Shown(), "") << "a player who has never connected";
    CloseView();

    LastPlayed(0);
    OpenStartScreen();
    EXPECT_EQ(Shown(), "") << "a player who has connected today";
    CloseView();

    LastPlayed(1);
    OpenStartScreen();
    EXPECT_EQ(Shown(), "FistBumpTrick");
    Tap("default_close_view_button");
    Settle();
    EXPECT_EQ(Shown(), "");
    CloseView();
    OpenStartScreen();
    EXPECT_EQ(Shown(), "") << "a second pop-up on the same day";
    EXPECT_THAT(manager->GetWhatsNewModalsSeenInSession(), SizeIs(1));

    // The robot connects that day: the feature counts as seen from then on.
    DataPersistenceManager::Instance().CurrentSession();
    EXPECT_THAT(Profile().WhatsNewFeaturesSeen, ElementsAre("FistBumpTrick"));
}

TEST_F(WhatsNew, OpensNoneInEducationModeOrWhileTheTutorialNeedsTheScreen) {
    LastPlayed(1);
    QList<int> stages(int(OnboardingPhases::End) + 1, 0);
    stages[int(OnboardingPhases::PlayIntro)] = 2;
    OnboardingProgress::Instance().SetNumOnboardingStages(stages);
    OpenStartScreen();
    EXPECT_EQ(Shown(), "");
    CloseView();
    OnboardingProgress::Instance().SetNumOnboardingStages({});

    DataPersistenceManager::Instance().Data().DeviceSettings.ToggleEduMode();
    ASSERT_TRUE(OnboardingProgress::Instance().EduMode());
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
    CloseView();
    Wait(0.5);
    EXPECT_EQ(Shown(), "");

    // A pop-up of the same name is open already, so the queue ignores the request.
    OpenStartScreen();
    ASSERT_EQ(Shown(), "FistBumpTrick");
    manager->ShowWhatsNewModal(QString("FistBumpTrick"));
    Wait(0.5);
    // And one that a more important screen forces closed is forgotten with it.
    PopUp()->ForceCloseModal();
    Settle();
    EXPECT_EQ(Shown(), "");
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
    EXPECT_EQ(PendingLinks::Instance().DeepLink(), "TricksModal_FistBump");
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(Shown(), "");

    PendingLinks::Instance().ResetDeepLink();
    manager->LoadWhatsNewData(
        Document({Entry("PromotionalWhatsNewData", "Promotional", "web", Day(Today()),
                        R"("DeepLink": "example.com/tumbo", "ButtonTextKey": "whatsNew.fistBump.button")")}));
    manager->ShowWhatsNewModal(QString("web"));
    Wait(0.5);
    Tap("promotional_button");
    EXPECT_THAT(phone().OpenedUrls(), ElementsAre("https://example.com/tumbo"));
    EXPECT_FALSE(PendingLinks::Instance().HasDeepLink());
    EXPECT_EQ(connects, 1);
}

TEST_F(WhatsNew, ABlockProjectKeepsALinkThatWasThereFirst) {
    LastPlayed(1);
    Profile().WhatsNewFeaturesSeen = {"FistBumpTrick", "NewsLetter", "HelloAgain"};
    OpenStartScreen();
    ASSERT_EQ(Shown(), "BlockyardTinyOrchestra");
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
    Step();
    EXPECT_FALSE(video->Video());
    EXPECT_TRUE(Screen::Shows("#whatsNew.video.afterTitle"));
    EXPECT_EQ(connects, 0);

    Tap("promotional_video_button");
    Wait(0.5);
    Settle();
    EXPECT_EQ(Shown(), "HelloAgain");
}

TEST_F(WhatsNew, AnEntryOfAnotherClassKeepsOnlyTheCommonContent) {
    LastPlayed(0);
    OpenStartScreen();
    log.ExpectError("ImageBaseWhatsNewModal.InitializeWhatsNewModal");
    log.ExpectError("PromotionalWhatsNewModal.InitializeWhatsNewModal");
    manager->LoadWhatsNewData(Document({Entry("TextOnlyWhatsNewData", "Promotional", "mismatch", Day(Today()))}));
    manager->ShowWhatsNewModal(QString("mismatch"));
    Wait(0.5);
    EXPECT_EQ(Shown(), "mismatch");
    EXPECT_TRUE(Screen::Shows("#whatsNew.textOnly.title"));
}

using WhatsNewDeterminants = PlatformTest;

TEST_F(WhatsNewDeterminants, AskTheFactsAsTheDocumentSays) {
    const DateTime today(2030, 6, 15);
    DeterminantFacts facts{.birthdate = today - TimeSpan::FromDays(8 * 365.25),
                           .installDate = today - TimeSpan::FromDays(10),
                           .startOfToday = today,
                           .lastAppVersionLaunched = "1.2.0",
                           .numLaunchesOfCurrentVersion = 3,
                           .isEmailCollected = true,
                           .currentLocale = "en_us",
                           .androidSdkLevel = [] { return 29; }};
    struct Case {
        const char* json;
        bool holds;
    };
    const Case cases[] = {
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": "BiggerThan", "AgeToCompare": 8.9})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": 0, "AgeToCompare": 7})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": 5, "AgeToCompare": 7})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantNumLaunches", "ComparisonMethod": "BiggerThan", "NumLaunchesToCompare": 3})",
         true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantNumLaunches", "ComparisonMethod": "LowerThan", "NumLaunchesToCompare": 3})",
         false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantLanguage", "AcceptedLocals": ["de_de", "en_us"]})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantLanguage", "AcceptedLocals": ["en_US"]})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantLanguage", "AcceptedLocals": null})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantAppVersion", "AppVersionToCompare": "1.2.0"})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantTimeSinceFirstBoot", "ComparisonMethod": "LowerThan", "TimeSinceFirstBoot": 10})",
         true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantEmailCollection"})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantConnectivity"})", false},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "Platform": "Android", "OSVersion": "*"})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "Platform": 0, "OSVersion": "29"})", true},
        {R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "Platform": "iOS", "OSVersion": "*"})", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(FromJsonText<std::shared_ptr<Determinant>>(each.json)->Holds(facts), each.holds) << each.json;

    log.ExpectError("WhatsNewModalManager.DeterminantCheckOS.Error");
    EXPECT_FALSE(
        FromJsonText<std::shared_ptr<Determinant>>(R"({"$type": "Tumbo.WhatsNew.DeterminantOS", "OSVersion": "ten"})")
            ->Holds(facts));
}

TEST_F(WhatsNewDeterminants, AnAgeIsCountedInTheWholeDaysOfItsYears) {
    const DateTime today(2030, 6, 15);
    const auto holds = [&](double daysOld, const char* method, double years) {
        const DeterminantFacts facts{.birthdate = today - TimeSpan::FromDays(daysOld), .startOfToday = today};
        const QString json = QString(R"({"$type": "Tumbo.WhatsNew.DeterminantAge", "ComparisonMethod": "%1",
            "AgeToCompare": %2})")
                                 .arg(method)
                                 .arg(years);
        return FromJsonText<std::shared_ptr<Determinant>>(json.toUtf8())->Holds(facts);
    };
    // 13 years are 4748 days, not 4748.25.
    EXPECT_TRUE(holds(4748, "BiggerThan", 13));
    EXPECT_TRUE(holds(4748, "LowerThan", 13));
    EXPECT_TRUE(holds(4748, "BiggerThan", 13.9));
    EXPECT_FALSE(holds(4747.5, "BiggerThan", 13));
    EXPECT_FALSE(holds(4748.5, "LowerThan", 13));
}

/// The e-mail pop-up against a real server on this machine.
class EmailSignUp : public WhatsNew {
protected:
    static constexpr const char* kPath = "/api/1/subscribe";
    static constexpr const char* kAddress = "grown.up@example.org";

    EmailSignUp() {
        Network::Install(std::make_shared<SystemNetwork>());
        Settings::Instance().subscriptionEndpoint = server.Url();
        server.Answer(kPath, 200, "{}");
    }
    ~EmailSignUp() override { EXPECT_FALSE(log.Mentions("grown.up") || log.Mentions("example.org")); }

    InputField* OpenEmailPopUp() {
        LastPlayed(1);
        Profile().WhatsNewFeaturesSeen = {"FistBumpTrick"};
        OpenStartScreen();
        EXPECT_EQ(Shown(), "NewsLetter");
        return Named<InputField>("email_field");
    }
    void Enter(InputField* field, const QString& text) {
        Tap(field);
        Type(text);
        Step();
    }
    bool WaitForRequests(std::size_t count) {
        return WaitForOutside([&] { return server.Requests().size() >= count; });
    }

    LoopbackHttpServer server;
};

TEST_F(EmailSignUp, SignsAnAddressUpAndClosesAtOnce) {
    auto* field = OpenEmailPopUp();
    EXPECT_EQ(field->Text(), Localization::Get("whatsNew.email.field"));
    Enter(field, kAddress);
    Tap("promotional_email_button");
    Settle();
    EXPECT_EQ(Shown(), "");

    ASSERT_TRUE(WaitForRequests(1));
    const auto& sent = server.Requests().front();
    EXPECT_EQ(sent.path, kPath);
    EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
    const QString body = QString::fromUtf8(sent.body);
    EXPECT_TRUE(body.startsWith(R"({"email":"grown.up@example.org","dateOfBirth":")")) << body.toStdString();
    EXPECT_TRUE(body.endsWith(R"(","clientAppName":"TumboApp","clientAppLocale":"en_US",)"
                              R"("subscriptionMedium":"EmailCollectionWhatsNewModal",)"
                              R"("subscriptions":["SubscriberQuorEmails","SubscriberBramble","SubscriberTumbo"],)"
                              R"("firstName":"","lastName":""})"))
        << body.toStdString();
    EXPECT_TRUE(WaitUntil([] { return Profile().IsEmailCollected; }, 5));
}

TEST_F(EmailSignUp, ABadAddressIsMarkedAndSaysSo) {
    auto* field = OpenEmailPopUp();
    const QString tooLong = QString(72, 'a') + "@test.org"; // 81 characters
    field->SetText(tooLong.mid(1));
    const Color original = field->TextColor();
    EXPECT_EQ(original, Color(QColor("#23204A")));
    for (const QString& text : {QString("grown.up@"), tooLong}) {
        field->SetText(text);
        Step();
        EXPECT_NE(field->TextColor(), original);
        Tap("promotional_email_button");
        Settle();
        EXPECT_EQ(Shown(), "NewsLetter");
        EXPECT_EQ(field->TextColor(), Color::Red());
        EXPECT_TRUE(Screen::Shows("#whatsNew.email.invalid"));
    }
    Enter(field, "x");
    EXPECT_FALSE(Screen::Shows("#whatsNew.email.invalid"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(EmailSignUp, EachRequestAnswersItsOwnCallerOnceAndNeverLogsTheAddress) {
    QObject caller;
    std::vector<std::pair<int, bool>> heard;
    const auto handler = [&](int who) {
        return EmailCollectionRequest::EmailCollectedHandler{&caller,
                                                             [&heard, who](bool ok) { heard.emplace_back(who, ok); }};
    };
    EmailCollectionRequest request;
    log.ExpectError("EmailCollectionRequest.CollectEmail");
    request.CollectEmail(handler(0), "grown.up@", "test", {});
    EXPECT_THAT(heard, ElementsAre(std::pair(0, false)));
    EXPECT_TRUE(log.Mentions("Invalid Email Adress : <PII>"));

    request.CollectEmail(handler(1), kAddress, "test", {EmailCollectionSubscriptions::SubscriberTumbo});
    ASSERT_TRUE(WaitForOutside([&] { return heard.size() == 2; }));
    server.Answer(kPath, 503);
    log.ExpectError("EmailCollectionRequest.EmailCollectionCoroutine");
    request.CollectEmail(handler(2), kAddress, "test", {});
    ASSERT_TRUE(WaitForOutside([&] { return heard.size() == 3; }));
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre(std::pair(0, false), std::pair(1, true), std::pair(2, false)));

    Settings::Instance().subscriptionEndpoint.clear();
    request.CollectEmail(handler(3), kAddress, "test", {});
    EXPECT_EQ(heard.back(), std::pair(3, false));
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST(EmailPayload, WritesTheLocaleAsTheServiceReadsIt) {
    for (const auto& [locale, expected] : {std::pair("en_us", "en_US"), std::pair("ja_jp", "ja_JP"),
                                           std::pair("en-US", "en_US"), std::pair("a_b_c", "en_US")})
        EXPECT_EQ(EmailCollectionPayload::ClientAppLocale(locale), expected) << locale;
}

/// Every news pop-up in every language, at both ends of the shapes that a phone has.
class WhatsNewLook : public WhatsNew, public ::testing::WithParamInterface<Look> {
protected:
    QString Locale() const override { return GetParam().locale; }
};

TEST_P(WhatsNewLook, EveryPopUpFits) {
    PhoneScreen::Get().Resize(GetParam().size);
    LastPlayed(0);
    OpenStartScreen();
    const auto picture = [&](const QString& name) {
        Wait(0.6);
        Settle();
        CheckedScreenshot("whatsnew-" + name + '-' + Locale() + '-' + GetParam().shape);
    };
    for (const char* feature :
         {"FistBumpTrick", "NewsLetter", "BlockyardTinyOrchestra", "HelloAgain", "SayHelloVideo"}) {
        manager->ShowWhatsNewModal(QString(feature));
        picture(feature);
        if (QString(feature) == "NewsLetter") {
            Tap("promotional_email_button");
            picture("NewsLetter-refused");
        }
        if (QString(feature) == "SayHelloVideo") {
            Tap("promotional_video_button");
            Tap("skip_button");
            picture("SayHelloVideo-after");
        }
        ASSERT_TRUE(PopUp()) << feature;
        PopUp()->CloseDialogImmediately();
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, WhatsNewLook, EveryLook(), LookName);

} // namespace
} // namespace Quor::Tumbo::Testing
