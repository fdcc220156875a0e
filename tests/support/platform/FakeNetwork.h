#pragma once

#include "platform/net/Network.h"

namespace Quor::Tumbo::Testing {

/// A network that records what it is asked and answers as the test says: `auto network = FakeNetwork::Install();`
class FakeNetwork final : public INetworkBackend {
public:
    static std::shared_ptr<FakeNetwork> Install() {
        auto network = std::make_shared<FakeNetwork>();
        Network::Install(network);
        return network;
    }

    void Post(const HttpRequest& request, HttpCallback done) override {
        requests.push_back(request);
        done(response);
    }

    QStringList LookUp(const QString& host) override {
        lookups.push_back(host);
        return hasInternet ? QStringList{"192.0.2.1"} : QStringList();
    }

    void LookUpAsync(const QString& host, LookupCallback done) override { done(LookUp(host)); }

    bool hasInternet = true;
    HttpResponse response{.status = 200};
    std::vector<HttpRequest> requests;
    QStringList lookups;
};

} // namespace Quor::Tumbo::Testing
