/*
 * Carries requests and lookups over Qt's network classes and turns what comes back into plain
 * results. One access manager, made by the first Post, serves the later ones too. Replies and
 * lookup results arrive with this object as their context, so none is delivered after it is gone,
 * and the callbacks run inside Guard.
 */
#include "platform/net/SystemNetwork.h"

#include "platform/core/Guard.h"

#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Quor::Tumbo {
namespace {

constexpr int kSilenceTimeoutMs = 30'000;

QStringList AddressesOf(const QHostInfo& info) {
    QStringList addresses;
    for (const QHostAddress& address : info.addresses())
        addresses.push_back(address.toString());
    return addresses;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.isOpen())
        response.body = reply.readAll();
    // Qt's own error text comes first; the status check catches what Qt lets through, such as 304,
    // where 304 / 100 is 3.
    if (reply.error() != QNetworkReply::NoError)
        response.error = reply.errorString();
    else if (response.status / 100 != 2)
        response.error = QString("HTTP status %1").arg(response.status);
    return response;
}

} // namespace

void SystemNetwork::Post(const HttpRequest& request, HttpCallback done) {
    if (!_http)
        _http = new QNetworkAccessManager(this);

    QNetworkRequest outgoing{QUrl(request.url)};
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Limits the time without progress, not the whole transfer: a slow answer that keeps sending
    // bytes goes on.
    outgoing.setTransferTimeout(kSilenceTimeoutMs);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);

    QNetworkReply* reply = _http->post(outgoing, request.body);
    connect(reply, &QNetworkReply::finished, this, [reply, done] {
        // The reply is still emitting its signal, so it is deleted later from the event loop,
        // after its body has been read.
        reply->deleteLater();
        Guard([&] { done(ResponseOf(*reply)); });
    });
}

QStringList SystemNetwork::LookUp(const QString& host) {
    return AddressesOf(QHostInfo::fromName(host));
}

void SystemNetwork::LookUpAsync(const QString& host, LookupCallback done) {
    QHostInfo::lookupHost(host, this, [done](const QHostInfo& info) { Guard([&] { done(AddressesOf(info)); }); });
}

} // namespace Quor::Tumbo
