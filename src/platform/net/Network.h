#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Routine.h"

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

namespace Quor::Tumbo {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    QString url;
    HttpHeaders headers; ///< Sent in this order and spelling.
    QByteArray body;
};

struct HttpResponse {
    int status = 0; ///< 0 when no answer came.
    QByteArray body;
    QString error; ///< Why there was no answer, or what its error status means; empty on success.

    bool Succeeded() const { return error.isEmpty(); }
};

using HttpCallback = Callback<void(const HttpResponse&)>;

/// Given the host's addresses: none when the lookup failed.
using LookupCallback = Callback<void(const QStringList&)>;

/// What carries requests to the outside. It answers on the main thread, at once or later.
class INetworkBackend {
public:
    virtual ~INetworkBackend() = default;

    virtual void Post(const HttpRequest& request, HttpCallback done) = 0;
    virtual QStringList LookUp(const QString& host) = 0;
    virtual void LookUpAsync(const QString& host, LookupCallback done) = 0;
};

/// HTTP requests and name lookups. Every answer comes in a later frame. A run is offline until a backend has been
/// installed, so a test reaches no network by accident.
class Network {
public:
    static void Install(std::shared_ptr<INetworkBackend> backend);

    /// Only to an https address, or over plain http to this machine; anything else fails without being sent.
    static void Post(const HttpRequest& request, HttpCallback done);

    /// The same in a routine: `HttpResponse response; co_await Network::Post(request, &response);`
    static Routine Post(HttpRequest request, HttpResponse* response);

    /// Blocks until the name is resolved. An empty name has no addresses.
    static QStringList LookUp(const QString& host);
    static void LookUpAsync(const QString& host, LookupCallback done);
};

} // namespace Quor::Tumbo
