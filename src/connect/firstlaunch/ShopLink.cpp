/*
 * Judges by host name lookups whether a web page can be reached, and opens it only while that
 * judgement holds. The constructor starts the first lookup, Poll() repeats it, and each answer
 * updates the flag that TryOpen() reads.
 */
#include "connect/firstlaunch/ShopLink.h"

#include "platform/net/Network.h"
#include "platform/phone/Phone.h"

#include <QUrl>

namespace Quor::Tumbo {
namespace {

constexpr float kConnectionCheckTimeSeconds = 1;

QString WebHostOf(const QUrl& url) {
    return url.isValid() && (url.scheme() == "https" || url.scheme() == "http") ? url.host() : QString();
}

} // namespace

// _url is declared before _hostName, so it is already filled when WebHostOf() reads it.
ShopLink::ShopLink(QString url) : _url(std::move(url)), _hostName(WebHostOf(_url)) {
    if (_hostName.isEmpty())
        return;
    // Assumed until the first answer, so that an early tap still opens the page.
    _hasInternetConnection = true;
    StartLookup();
}

void ShopLink::Poll() {
    if (!_hostName.isEmpty() && !_isLookupPending && _nextConnectionCheck.HasPassed())
        StartLookup();
}

bool ShopLink::TryOpen() const {
    if (_hasInternetConnection)
        Phone::Instance().OpenUrl(_url);
    return _hasInternetConnection;
}

void ShopLink::StartLookup() {
    _isLookupPending = true;
    _nextConnectionCheck = Deadline(kConnectionCheckTimeSeconds);
    const auto answered = [this](const QStringList& addresses) {
        _isLookupPending = false;
        _hasInternetConnection = !addresses.isEmpty();
    };
    Network::LookUpAsync(_hostName, {this, answered});
}

} // namespace Quor::Tumbo
