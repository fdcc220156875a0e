/*
 * Checks requests and name lookups, forwards them to the backend held in Runtime, and wraps the
 * caller's callback so that refusals and real answers take the same delayed path. The routine form
 * of Post is built on the callback form and waits until its answer is filled in. The blocking
 * LookUp stands apart: it returns its result directly, without passing through the frame loop.
 */
#include "platform/net/Network.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Timers.h"

#include <QHostAddress>
#include <QUrl>

namespace Quor::Tumbo {
namespace {

/// Hands the result over inside the frame loop, wherever and whenever the backend produced it.
template <class Result>
Callback<void(const Result&)> InNextFrame(const Callback<void(const Result&)>& done) {
    return {done.Owner(), [done](const Result& result) {
                Timers::After(0, {done.Owner(), [done, result] { done(result); }});
            }};
}

/// Requests carry tokens and e-mail addresses, which must not cross a network in the clear.
bool IsPrivate(const QUrl& url) {
    // Over plain http the host must be a literal loopback address; the name localhost does not
    // parse as one and is refused.
    return url.scheme() == u"https" || (url.scheme() == u"http" && QHostAddress(url.host()).isLoopback());
}

} // namespace

void Network::Install(std::shared_ptr<INetworkBackend> backend) {
    Runtime::Install(std::move(backend));
}

void Network::Post(const HttpRequest& request, HttpCallback done) {
    const HttpCallback deliver = InNextFrame(done);
    auto* backend = Runtime::Find<INetworkBackend>();
    if (!IsPrivate(QUrl(request.url)))
        deliver({.error = "The address is not an https address"});
    else if (!backend)
        deliver({.error = "There is no network"});
    else
        backend->Post(request, deliver);
}

Routine Network::Post(HttpRequest request, HttpResponse* response) {
    // Owns the callback and lives in the routine's frame beside the answer, which the callback
    // writes by reference.
    QObject waiting;
    std::optional<HttpResponse> answer;
    Post(request, {&waiting, [&](const HttpResponse& received) { answer = received; }});
    co_await Until([&] { return answer.has_value(); });
    *response = std::move(*answer);
}

QStringList Network::LookUp(const QString& host) {
    auto* backend = Runtime::Find<INetworkBackend>();
    return backend && !host.isEmpty() ? backend->LookUp(host) : QStringList();
}

void Network::LookUpAsync(const QString& host, LookupCallback done) {
    const LookupCallback deliver = InNextFrame(done);
    if (auto* backend = Runtime::Find<INetworkBackend>(); backend && !host.isEmpty())
        backend->LookUpAsync(host, deliver);
    else
        deliver({});
}

} // namespace Quor::Tumbo
