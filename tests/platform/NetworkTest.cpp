/*
 * Checks web requests and name lookups, partly over real sockets to a local server and partly
 * against a fake network that records what it is asked. A test installs the network it wants
 * first, and the calls then go through that one. Requests run as routines and answers arrive in
 * later frames, so the tests wait or step before they look at results.
 */
#include "platform/net/SystemNetwork.h"
#include "support/platform/FakeNetwork.h"
#include "support/platform/LoopbackHttpServer.h"
#include "support/platform/PlatformTest.h"

namespace Quor::Tumbo::Testing {
namespace {

class NetworkTest : public PlatformTest {
protected:
    HttpResponse Post(const QString& url) {
        HttpResponse response;
        // The routine writes into a local variable, so the wait has to finish before this function
        // returns.
        const RoutineHandle routine = Routines::Start(&owner, Network::Post({url, headers, "{}"}, &response));
        EXPECT_TRUE(WaitForOutside([&] { return !routine.IsRunning(); }));
        return response;
    }

    // The lower-case name and the unsorted order are there to show that both reach the server
    // unchanged.
    const HttpHeaders headers{{"Content-Type", "application/json"}, {"Api-Token", "secret"}, {"accept", "text/plain"}};
    LoopbackHttpServer server;
};

TEST_F(NetworkTest, PostsTheHeadersInOrderAndReportsEachOutcome) {
    Network::Install(std::make_shared<SystemNetwork>());
    server.Answer("/sync", 201, "welcome");
    server.Answer("/broken", 500, "sorry");

    const HttpResponse created = Post(server.Url("/sync"));
    EXPECT_TRUE(created.Succeeded());
    EXPECT_EQ(created.body, "welcome");
    HttpHeaders sent = server.Requests().at(0).headers;
    // The client may add headers of its own; those are removed, and what remains must match in
    // content and order.
    std::erase_if(sent, [&](const auto& header) { return std::ranges::find(headers, header) == headers.end(); });
    EXPECT_EQ(sent, headers);
    EXPECT_EQ(server.Requests().at(0).body, "{}");

    const HttpResponse broken = Post(server.Url("/broken"));
    EXPECT_FALSE(broken.Succeeded());
    EXPECT_EQ(broken.status, 500);

    server.Close();
    const HttpResponse refused = Post(server.Url("/sync"));
    EXPECT_FALSE(refused.Succeeded());
    // No server answered, so there is no HTTP status and it stays 0, unlike the 500 above.
    EXPECT_EQ(refused.status, 0);
}

TEST_F(NetworkTest, FollowsARedirectOnlyOnTheSameServer) {
    Network::Install(std::make_shared<SystemNetwork>());
    LoopbackHttpServer other;
    server.Answer("/here", 200);
    server.Answer("/moved", 307, {}, {{"Location", "/here"}});
    // Following this redirect would carry the request headers, token included, to another server.
    server.Answer("/away", 307, {}, {{"Location", other.Url("/").toUtf8()}});

    EXPECT_TRUE(Post(server.Url("/moved")).Succeeded());
    EXPECT_FALSE(Post(server.Url("/away")).Succeeded());
    EXPECT_TRUE(other.Requests().empty());
}

TEST_F(NetworkTest, SendsNothingOfflineInTheClearOrToAnEmptyAddress) {
    // No network has been installed yet, so the request fails without reaching the server.
    EXPECT_FALSE(Post(server.Url("/")).Succeeded());
    EXPECT_TRUE(server.Requests().empty());

    const auto network = FakeNetwork::Install();
    // Plain HTTP, a path without a host and an empty name are refused before the network sees
    // them. The HTTPS request at the end shows that the fake itself does answer.
    EXPECT_FALSE(Post("http://example.com/").Succeeded());
    EXPECT_FALSE(Post("/api/1/subscribe").Succeeded());
    EXPECT_TRUE(Network::LookUp("").isEmpty());
    EXPECT_TRUE(network->requests.empty() && network->lookups.isEmpty());
    EXPECT_TRUE(Post("https://example.com/").Succeeded());
}

TEST_F(NetworkTest, AnswersInALaterFrameAndOnlyToALivingOwner) {
    FakeNetwork::Install();
    int answers = 0;
    auto leaver = std::make_unique<QObject>();
    for (QObject* asker : {&owner, leaver.get()})
        Network::LookUpAsync("example.com", {asker, [&] { ++answers; }});
    EXPECT_EQ(answers, 0);
    // One of the two askers is gone before the frame in which answers arrive, so its callback must
    // be dropped.
    leaver.reset();
    Step();
    EXPECT_EQ(answers, 1);
}

TEST_F(NetworkTest, LooksUpANameBothWays) {
    Network::Install(std::make_shared<SystemNetwork>());
    QStringList addresses;
    Network::LookUpAsync("localhost", {&owner, [&](const QStringList& found) { addresses = found; }});
    // The name may have further addresses, so the test asks whether this one is among them.
    EXPECT_TRUE(WaitForOutside([&] { return addresses.contains("127.0.0.1"); }));
    EXPECT_TRUE(Network::LookUp("localhost").contains("127.0.0.1"));
}

} // namespace
} // namespace Quor::Tumbo::Testing
