/*
 * Signs a player up for the mailing list, first as web requests and then through the pop-up that
 * asks for the address. The requests go through the real network code to a server on this machine:
 * one stores the contact, and the id in its answer is needed for the second, which enrols that
 * contact. The profile links the two halves, since the pop-up stores the address there and the
 * requests read the address and name from it. Its `IsPlayerSubscribed` flag is set once both
 * requests succeed, and it prevents a second enrolment. Neither the token nor the address may
 * reach the log.
 */
#include "connect/signup/SignupEmailModal.h"
#include "connect/signup/WebRequestInfo.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "platform/files/Files.h"
#include "platform/files/Settings.h"
#include "platform/net/SystemNetwork.h"
#include "support/platform/FakeNetwork.h"
#include "support/platform/LoopbackHttpServer.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/TumboButton.h"
#include "ui/inputs/InputField.h"

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

class MailingList : public PhoneTest {
protected:
    static constexpr const char* kContactPath = "/api/3/contact/sync";
    static constexpr const char* kEnrolPath = "/api/3/contactAutomations";
    static constexpr const char* kContact = R"({"contact":{"id":"7"}})";

    // Both paths answer with success unless a test replaces one. `token` and `server` are declared
    // further down, but members are ready before this body runs.
    MailingList() {
        Network::Install(std::make_shared<SystemNetwork>());
        Settings::Instance().mailingListEndpoint = server.Url();
        Settings::Instance().mailingListToken = token;
        server.Answer(kContactPath, 200, kContact);
        server.Answer(kEnrolPath, 201, "{}");
    }
    // Checked after each test of this fixture, so the failing sign-ups must keep the token out of
    // the log too.
    ~MailingList() override { EXPECT_FALSE(log.Mentions(token)); }

    /// Runs it to its end, and gives what the server has received of it.
    std::vector<LoopbackHttpServer::Received> SignUp() {
        // The server keeps the requests of earlier runs, so their number is noted first and just
        // the new ones are returned. A number stays valid when the list grows, where an iterator
        // might not.
        const auto before = std::ssize(server.Requests());
        auto* signUp = Scene::Create<WebRequestInfo>();
        const RoutineHandle run = signUp->StartRoutine(signUp->AddUserToEmailList());
        EXPECT_TRUE(WaitForOutside([&] { return !run.IsRunning(); }));
        return {server.Requests().begin() + before, server.Requests().end()};
    }

    const QByteArray token = QByteArray("5e").repeated(36);
    LoopbackHttpServer server;
};

TEST_F(MailingList, AddsTheContactAndEnrolsItOnce) {
    Profile().ProfileName = "Zoë \"Z\"  Lee";
    Profile().PlayerEmailId = "zoe@example.com";
    const auto sent = SignUp();

    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].path, kContactPath);
    // The name is split at its first space. All that follows is the last name, with its quotes and
    // both of its spaces kept.
    EXPECT_EQ(sent[0].body, R"({"contact":{"email":"zoe@example.com","firstName":"Zoë","lastName":"\"Z\"  Lee"}})");
    EXPECT_EQ(sent[1].path, kEnrolPath);
    EXPECT_EQ(sent[1].body, R"({"contactAutomation":{"contact":"7","automation":"12"}})");
    const QByteArray json = "application/json; charset=UTF-8";
    // A superset, because the network code adds headers of its own to a request.
    for (const auto& request : sent)
        EXPECT_THAT(request.headers,
                    IsSupersetOf(HttpHeaders{{"Content-Type", json}, {"Api-Token", token}, {"accept", json}}));
    // Read back from the file, which proves that the subscription was saved and not merely set in
    // memory.
    EXPECT_TRUE(
        JsonValue::Parse(ReadFile(Folder() + "/SaveData.json"))["DefaultProfile"]["IsPlayerSubscribed"].AsBool());
    EXPECT_FALSE(log.Mentions("Zoë") || log.Mentions("zoe@"));

    // A subscribed player's contact is sent again, but the enrolment is left out.
    EXPECT_THAT(SignUp(), SizeIs(1));
}

TEST_F(MailingList, TakesAProfileWithoutANameAndAnIdThatIsANumber) {
    // The id comes as a number here and must still go out as the string "41".
    server.Answer(kContactPath, 200, R"({"contact":{"id":41}})");
    const auto sent = SignUp();
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].body, R"({"contact":{"email":"","firstName":"","lastName":""}})");
    EXPECT_EQ(sent[1].body, R"({"contactAutomation":{"contact":"41","automation":"12"}})");
}

TEST_F(MailingList, NoFailureCountsAsASubscription) {
    // The first answer carries an id but a failing status; the others succeed without a usable id.
    // None of them may lead to an enrolment, so each run sends one request.
    const std::pair<int, QByteArray> withoutId[] = {
        {500, kContact}, {200, "<html>"}, {200, ""}, {200, "[7]"}, {200, R"({"contact":{"id":null}})"}};
    for (const auto& [status, body] : withoutId) {
        server.Answer(kContactPath, status, body);
        EXPECT_THAT(SignUp(), SizeIs(1)) << body.constData();
    }
    server.Answer(kContactPath, 200, kContact);
    server.Answer(kEnrolPath, 422);
    EXPECT_THAT(SignUp(), SizeIs(2));

    // With nobody listening there is no HTTP status at all, and the log shows 0 in its place.
    server.Close();
    EXPECT_THAT(SignUp(), IsEmpty());
    EXPECT_TRUE(log.Mentions("contact addition response - 0"));
    EXPECT_FALSE(Profile().IsPlayerSubscribed);
}

TEST_F(MailingList, TheTokenDoesNotFollowARedirectToAnotherHost) {
    LoopbackHttpServer elsewhere;
    elsewhere.Answer(kContactPath, 200, kContact);
    // After a 302 a client commonly repeats a POST as a GET, while a 307 keeps the method and the
    // body. Neither may reach the other server, which would have answered with a valid contact.
    for (const int status : {302, 307}) {
        server.Answer(kContactPath, status, {}, {{"Location", elsewhere.Url(kContactPath).toUtf8()}});
        EXPECT_THAT(SignUp(), SizeIs(1));
    }
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
    EXPECT_FALSE(Profile().IsPlayerSubscribed);
}

TEST_F(MailingList, SendsNothingWithoutAServiceOrAfterItsEnd) {
    const auto network = FakeNetwork::Install();
    network->response.body = kContact;
    auto* signUp = Scene::Create<WebRequestInfo>();
    signUp->HandleUserSubscription();
    // The contact request is already out. Destroying its owner stops the routine, so the answer is
    // not followed by an enrolment.
    Destroy(signUp);
    Wait(1);
    EXPECT_THAT(network->requests, SizeIs(1));

    // An endpoint without a token and a token without an endpoint are both too little. The fake
    // network took the place of the real one above, so its count would show any attempt.
    for (const Settings& partial :
         {Settings{.mailingListEndpoint = server.Url()}, Settings{.mailingListToken = token}}) {
        Settings::Instance() = partial;
        SignUp();
    }
    EXPECT_THAT(network->requests, SizeIs(1));
}

class EmailModal : public UiTest {
protected:
    SignupEmailModal* OpenAtAge(int years) {
        // 366 days a year make up for leap days, so the player has surely reached that age. For 12
        // years it is 4392 days, still well short of 13 years.
        SegmentationService::Instance().UpdatePlayerAge(DateTime::Today().AddDays(-366 * years));
        return OpenModal<SignupEmailModal>(Bundled("start_view_prefabs", "SignupEmailModal"));
    }
    static bool CanContinue() { return Screen::FindButton("continue_button")->Interactable(); }
};

TEST_F(EmailModal, StoresOnlyAValidAddressAndNeverLogsIt) {
    auto* field = FindInChildren<InputField>(OpenAtAge(30));
    for (const char* invalid : {"", "pat", "pat@example", "pat@@example.com", "p at@example.com", "pat.@example.com"}) {
        // A valid address first, so that the button has to switch off for the invalid one and is
        // not just still off from before.
        field->SetText("pat@example.com");
        field->SetText(invalid);
        EXPECT_FALSE(CanContinue()) << invalid;
    }
    field->SetText({});
    Type("Pat.O'Neil+1@mail.example.com");
    CheckedScreenshot("first-launch-email");
    Tap("continue_button");

    // The capitals, the apostrophe and the plus sign are stored as typed.
    EXPECT_EQ(Profile().PlayerEmailId, "Pat.O'Neil+1@mail.example.com");
    EXPECT_EQ(SegmentationService::Instance().Facts().PlayerEmailId, Profile().PlayerEmailId);
    EXPECT_TRUE(Profile().IsEmailCollected);
    EXPECT_FALSE(log.Mentions("Neil"));
}

TEST_F(EmailModal, CollectsNothingFromAChildOrFromSomebodyWhoDeclines) {
    OpenAtAge(12);
    EXPECT_EQ(TopModalName(), "");

    OpenAtAge(30);
    Tap("sign_up_choice");
    // Declining makes an address unnecessary, so the button works with the field empty. An address
    // typed after that is not stored.
    EXPECT_TRUE(CanContinue());
    Type("pat@example.com");
    Tap("continue_button");
    Settle();
    EXPECT_EQ(TopModalName(), "");
    EXPECT_FALSE(Profile().PlayerEmailId || Profile().IsEmailCollected);
}

} // namespace
} // namespace Quor::Tumbo::Testing
