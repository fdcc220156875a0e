/*
 * Turns an address and a choice of mailing lists into a JSON body and posts it to the subscription
 * service. CollectEmail checks the address and the endpoint setting first, then has GetPayload
 * build the whole body before the coroutine starts. The coroutine uses nothing of the request
 * object, and the handler carries the outcome back as a bool.
 */
#include "hub/whatsnew/EmailCollectionRequest.h"

#include "data/segmentation/SegmentationService.h"
#include "hub/whatsnew/WhatsNewModalManager.h"
#include "platform/core/Lum.h"
#include "platform/files/Settings.h"
#include "platform/json/Json.h"
#include "platform/text/Culture.h"
#include "platform/util/CoroutineProxy.h"
#include "platform/util/StringUtil.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kDefaultClientLocale = "en_US";

// Describe gives the members their JSON keys. Nothing here fills firstName and lastName, so they
// keep their defaults.
struct Body {
    QString email;
    QString dateOfBirth;
    QString clientAppName = "TumboApp";
    QString clientAppLocale;
    QString subscriptionMedium;
    QStringList subscriptions;
    QString firstName;
    QString lastName;

    void Describe(JsonFields& f) {
        f("email", email);
        f("dateOfBirth", dateOfBirth);
        f("clientAppName", clientAppName);
        f("clientAppLocale", clientAppLocale);
        f("subscriptionMedium", subscriptionMedium);
        f("subscriptions", subscriptions);
        f("firstName", firstName);
        f("lastName", lastName);
    }
};

} // namespace

QString EmailCollectionPayload::ClientAppLocale(const QString& locale) {
    // Exactly two parts are needed: "pt_br" becomes "pt_BR", while "fr" (one part) and
    // "zh_Hans_CN" (three) fall back to the default.
    const QStringList parts = locale.split('_');
    return parts.size() == 2 ? parts[0] + '_' + parts[1].toUpper() : kDefaultClientLocale;
}

QByteArray EmailCollectionPayload::GetPayload(const QString& emailAddress, const QString& subscriptionMedium,
                                              const std::vector<EmailCollectionSubscriptions>& subscriptions) {
    // The invariant culture keeps the date in one form whatever the phone's language, as in
    // "2015-03-07". clientAppName is left out of the initializer and so keeps its default.
    Body body{.email = emailAddress,
              .dateOfBirth =
                  SegmentationService::Instance().Facts().PlayerBirthdate.ToString("yyyy-MM-dd", Culture::Invariant()),
              .clientAppLocale = ClientAppLocale(WhatsNewModalManager::CurrentLocale()),
              .subscriptionMedium = subscriptionMedium};
    // The lists go out as enumerator names, so renaming an enumerator changes what the service
    // receives.
    for (const EmailCollectionSubscriptions list : subscriptions)
        body.subscriptions.append(EnumName(list));
    return ToJsonText(body);
}

HttpHeaders EmailCollectionRequest::GetEmailCollectionHeaders() {
    return {{"Content-Type", "application/json; charset=utf-8"}};
}

void EmailCollectionRequest::CollectEmail(
    EmailCollectedHandler onEmailCollected, const QString& emailAddress, const QString& subscriptionMedium,
    const std::vector<EmailCollectionSubscriptions>& emailCollectionSubscriptions) {
    if (!StringUtil::IsEmailAddress(emailAddress)) {
        Lum::Error("EmailCollectionRequest.CollectEmail", "Invalid Email Adress : <PII>");
        onEmailCollected(false);
        return;
    }
    // A missing endpoint counts as a failure: the handler hears false before this call returns,
    // just as for a bad address.
    if (Settings::Instance().subscriptionEndpoint.isEmpty()) {
        Lum::Debug("EmailCollectionRequest.CollectEmail", "No subscription service is set, so nothing is sent");
        onEmailCollected(false);
        return;
    }
    CoroutineProxy::StartCoroutineProxy(EmailCollectionCoroutine(
        EmailCollectionPayload::GetPayload(emailAddress, subscriptionMedium, emailCollectionSubscriptions),
        std::move(onEmailCollected)));
}

// Payload and handler are taken by value because the coroutine can outlive the call that starts
// it, and references could dangle across co_await.
Routine EmailCollectionRequest::EmailCollectionCoroutine(QByteArray payload, EmailCollectedHandler handler) {
    const HttpRequest request{.url = Settings::Instance().subscriptionEndpoint + _kEmailCollectionPath,
                              .headers = GetEmailCollectionHeaders(),
                              .body = std::move(payload)};
    HttpResponse response;
    co_await Network::Post(request, &response);
    if (!response.Succeeded()) {
        Lum::Error("EmailCollectionRequest.EmailCollectionCoroutine", "Request error : " + response.error);
        handler(false);
        co_return;
    }
    handler(true);
}

} // namespace Quor::Tumbo
