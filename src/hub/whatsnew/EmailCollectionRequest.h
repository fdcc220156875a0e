#pragma once

#include "platform/core/Callback.h"
#include "platform/net/Network.h"
#include "platform/text/EnumNames.h"

#include <QObject>

namespace Quor::Tumbo {

/// The maker's mailing lists.
enum class EmailCollectionSubscriptions : std::int32_t {
    SubscriberQuorEmails,
    SubscriberBramble,
    SubscriberKestrel,
    SubscriberMarlow,
    SubscriberTumbo,
};
TUMBO_ENUM_NAMES(EmailCollectionSubscriptions, SubscriberQuorEmails, SubscriberBramble, SubscriberKestrel,
                 SubscriberMarlow, SubscriberTumbo)

/// The body of a sign-up, in the member order that the service reads.
struct EmailCollectionPayload {
    static QByteArray GetPayload(const QString& emailAddress, const QString& subscriptionMedium,
                                 const std::vector<EmailCollectionSubscriptions>& subscriptions);
    /// "en_us" gives "en_US"; anything without exactly one "_" gives "en_US".
    static QString ClientAppLocale(const QString& locale);
};

/// Signs an e-mail address up to mailing lists with one request to the subscription service, whose address is a
/// setting; without one nothing is sent. Each call is a request of its own, which outlives this object.
class EmailCollectionRequest : public QObject {
public:
    static constexpr const char* _kEmailCollectionPath = "/api/1/subscribe";

    using EmailCollectedHandler = Callback<void(bool isSuccessful)>;

    /// The handler hears exactly once: false at once for an address that is not one, else when the request is done.
    /// The address is never logged.
    void CollectEmail(EmailCollectedHandler onEmailCollected, const QString& emailAddress,
                      const QString& subscriptionMedium,
                      const std::vector<EmailCollectionSubscriptions>& emailCollectionSubscriptions);

    static HttpHeaders GetEmailCollectionHeaders();

private:
    static Routine EmailCollectionCoroutine(QByteArray payload, EmailCollectedHandler handler);
};

} // namespace Quor::Tumbo
