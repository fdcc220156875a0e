#pragma once

#include "platform/net/Network.h"

#include <QObject>

class QNetworkAccessManager;

namespace Quor::Tumbo {

/// The computer's real network. It verifies the server's certificate, and follows a redirect only within the same
/// scheme, host and port, so that a token in a header never reaches anyone else.
class SystemNetwork final : public QObject, public INetworkBackend {
public:
    void Post(const HttpRequest& request, HttpCallback done) override;
    QStringList LookUp(const QString& host) override;
    void LookUpAsync(const QString& host, LookupCallback done) override;

private:
    QNetworkAccessManager* _http = nullptr; ///< Made on first use: most runs send nothing.
};

} // namespace Quor::Tumbo
