#pragma once

#include "platform/core/Time.h"

#include <QObject>

namespace Quor::Tumbo {

/// The page that sells the robot. It keeps looking the page's host up, so that a tap never leads to a browser's error.
class ShopLink : public QObject {
public:
    /// Anything but a web address is never looked up and never opened.
    explicit ShopLink(QString url);

    /// Starts the next lookup when it is due: one at a time, and at most one a second.
    void Poll();
    /// False, with nothing opened, while the last lookup found no address.
    bool TryOpen() const;

private:
    void StartLookup();

    QString _url;
    QString _hostName;
    bool _hasInternetConnection = false;
    bool _isLookupPending = false;
    Deadline _nextConnectionCheck;
};

} // namespace Quor::Tumbo
