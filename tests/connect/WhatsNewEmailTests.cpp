// The e-mail pop-up of the news, against a real server on this machine.

#include "connect/WhatsNewTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// The e-mail pop-up against a real server on this machine.
class EmailSignUp : public WhatsNew {
protected:
    static constexpr const char* kPath = "/api/1/subscribe";
    static constexpr const char* kAddress = "grown.up@example.org";

    // The real network code is used, pointed at the local server, which accepts the sign-up unless
    // a test changes its answer.
    EmailSignUp() {
        Network::Install(std::make_shared<SystemNetwork>());
        Settings::Instance().subscriptionEndpoint = server.Url();
        server.Answer(kPath, 200, "{}");
    }
    // Looks for both halves of the address, so that a log line with just the name or just the
    // domain is caught as well.
    ~EmailSignUp() override { EXPECT_FALSE(log.Mentions("grown.up") || log.Mentions("example.org")); }

    InputField* OpenEmailPopUp() {
        LastPlayed(1);
        // The profile is prepared before the start screen opens, since that is when the news is
        // chosen. With this feature already seen, the newsletter is what comes up.
        Profile().WhatsNewFeaturesSeen = {"FistBumpTrick"};
        OpenStartScreen();
        EXPECT_EQ(Shown(), "NewsLetter");
        return Named<InputField>("email_field");
    }
    // Types as a player would, with a tap first to give the field the focus. `SetText` in the
    // tests below skips that and replaces the whole text.
    void Enter(InputField* field, const QString& text) {
        Tap(field);
        Type(text);
        Step();
    }
    bool WaitForRequests(std::size_t count) {
        // Waits for at least this many requests, so a test that needs an exact number has to check
        // it separately.
        return WaitForOutside([&] { return server.Requests().size() >= count; });
    }

    LoopbackHttpServer server;
};

TEST_F(EmailSignUp, SignsAnAddressUpAndClosesAtOnce) {
    auto* field = OpenEmailPopUp();
    // The untouched field holds its hint as real text. The request below begins with the typed
    // address alone, so the hint is gone once the player types.
    EXPECT_EQ(field->Text(), Localization::Get("whatsNew.email.field"));
    Enter(field, kAddress);
    Tap("promotional_email_button");
    Settle();
    // The pop-up is gone before the test waits for the request, so the player does not wait for
    // the server.
    EXPECT_EQ(Shown(), "");

    ASSERT_TRUE(WaitForRequests(1));
    const auto& sent = server.Requests().front();
    EXPECT_EQ(sent.path, kPath);
    EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
    const QString body = QString::fromUtf8(sent.body);
    // The beginning and the end are compared, which leaves the date of birth between them open.
    EXPECT_TRUE(body.startsWith(R"({"email":"grown.up@example.org","dateOfBirth":")")) << body.toStdString();
    EXPECT_TRUE(body.endsWith(R"(","clientAppName":"TumboApp","clientAppLocale":"en_US",)"
                              R"("subscriptionMedium":"EmailCollectionWhatsNewModal",)"
                              R"("subscriptions":["SubscriberQuorEmails","SubscriberBramble","SubscriberTumbo"],)"
                              R"("firstName":"","lastName":""})"))
        << body.toStdString();
    // This follows the server's answer and not the tap, so it needs a wait of its own.
    EXPECT_TRUE(WaitUntil([] { return Profile().IsEmailCollected; }, 5));
}

TEST_F(EmailSignUp, ABadAddressIsMarkedAndSaysSo) {
    auto* field = OpenEmailPopUp();
    const QString tooLong = QString(72, 'a') + "@test.org"; // 81 characters
    // One character less, 80, is still accepted, so the colour read next is that of a valid
    // address. The limit lies between 80 and 81.
    field->SetText(tooLong.mid(1));
    const Color original = field->TextColor();
    EXPECT_EQ(original, Color(QColor("#23204A")));
    for (const QString& text : {QString("grown.up@"), tooLong}) {
        field->SetText(text);
        Step();
        // The colour changes as soon as the text is bad. The tap then turns it red, shows the
        // message and leaves the pop-up open.
        EXPECT_NE(field->TextColor(), original);
        Tap("promotional_email_button");
        Settle();
        EXPECT_EQ(Shown(), "NewsLetter");
        EXPECT_EQ(field->TextColor(), Color::Red());
        EXPECT_TRUE(Screen::Shows("#whatsNew.email.invalid"));
    }
    // Typing takes the message away, even though "x" is no address either.
    Enter(field, "x");
    EXPECT_FALSE(Screen::Shows("#whatsNew.email.invalid"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(EmailSignUp, EachRequestAnswersItsOwnCallerOnceAndNeverLogsTheAddress) {
    QObject caller;
    std::vector<std::pair<int, bool>> heard;
    // Each handler carries its own number, so `heard` shows who was answered, in what order and
    // how often.
    const auto handler = [&](int who) {
        return EmailCollectionRequest::EmailCollectedHandler{&caller,
                                                             [&heard, who](bool ok) { heard.emplace_back(who, ok); }};
    };
    EmailCollectionRequest request;
    log.ExpectError("EmailCollectionRequest.CollectEmail");
    // A bad address is refused before anything is sent, and its caller hears so within the call,
    // without a wait.
    request.CollectEmail(handler(0), "grown.up@", "test", {});
    EXPECT_THAT(heard, ElementsAre(std::pair(0, false)));
    EXPECT_TRUE(log.Mentions("Invalid Email Adress : <PII>"));

    request.CollectEmail(handler(1), kAddress, "test", {EmailCollectionSubscriptions::SubscriberTumbo});
    ASSERT_TRUE(WaitForOutside([&] { return heard.size() == 2; }));
    server.Answer(kPath, 503);
    log.ExpectError("EmailCollectionRequest.EmailCollectionCoroutine");
    request.CollectEmail(handler(2), kAddress, "test", {});
    ASSERT_TRUE(WaitForOutside([&] { return heard.size() == 3; }));
    // Gives a second answer to the same caller time to show up.
    Wait(0.5);
    EXPECT_THAT(heard, ElementsAre(std::pair(0, false), std::pair(1, true), std::pair(2, false)));

    Settings::Instance().subscriptionEndpoint.clear();
    request.CollectEmail(handler(3), kAddress, "test", {});
    // Without an endpoint the refusal is immediate again. Callers 1 and 2 are the ones who reached
    // the server, hence two requests.
    EXPECT_EQ(heard.back(), std::pair(3, false));
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST(EmailPayload, WritesTheLocaleAsTheServiceReadsIt) {
    // A hyphen is read like an underscore and the country is put in capitals. Three parts do not
    // make a locale, so "a_b_c" falls back to "en_US".
    for (const auto& [locale, expected] : {std::pair("en_us", "en_US"), std::pair("ja_jp", "ja_JP"),
                                           std::pair("en-US", "en_US"), std::pair("a_b_c", "en_US")})
        EXPECT_EQ(EmailCollectionPayload::ClientAppLocale(locale), expected) << locale;
}

} // namespace
} // namespace Quor::Tumbo::Testing
