/*
 * Posts two JSON requests in turn to a mailing-list service, the second of which needs the contact
 * id from the answer to the first. `AddUserToEmailList` drives both and gets the id through
 * `_contactId`. The saved profile supplies the address and name, and takes the subscribed mark
 * once the second request succeeds. A failed request is logged and not repeated here.
 */
#include "connect/signup/WebRequestInfo.h"

#include "data/save/DataPersistenceManager.h"
#include "platform/core/Lum.h"
#include "platform/files/Settings.h"
#include "platform/json/JsonValue.h"
#include "platform/net/Network.h"

namespace Quor::Tumbo {
namespace {

constexpr const char* kAddContactPath = "/api/3/contact/sync";
constexpr const char* kEmailListPath = "/api/3/contactAutomations";
constexpr const char* kApiContentType = "application/json; charset=UTF-8";
constexpr const char* kTumboNewsAutomation = "12";

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

HttpRequest CreateRequest(const char* path, const char* recordName, JsonValue::Object record) {
    const Settings& settings = Settings::Instance();
    JsonValue body;
    // The fields are nested under the record's name, as in {"contact": {"email": ...}}.
    body.Set(recordName, std::move(record));
    return {.url = settings.mailingListEndpoint + path,
            .headers = {{"Content-Type", kApiContentType},
                        {"Api-Token", settings.mailingListToken.toUtf8()},
                        {"accept", kApiContentType}},
            .body = body.ToText()};
}

HttpRequest CreateContactRequest() {
    // The name is split at its first space: "Anna Maria Bell" gives "Anna" and "Maria Bell", while
    // a single word leaves the last name empty. An unset name or address is sent as an empty
    // string.
    const QString name = Profile().ProfileName.value_or(QString());
    return CreateRequest(kAddContactPath, "contact",
                         {{"email", Profile().PlayerEmailId.value_or(QString())},
                          {"firstName", name.section(' ', 0, 0)},
                          {"lastName", name.section(' ', 1)}});
}

HttpRequest CreateEmailListRequest(const QString& contactId) {
    return CreateRequest(kEmailListPath, "contactAutomation",
                         {{"contact", contactId}, {"automation", kTumboNewsAutomation}});
}

/// Empty when the answer has none.
QString ExtractId(const QByteArray& apiResponse) {
    try {
        const JsonValue answer = JsonValue::Parse(apiResponse);
        const JsonValue& id = answer["contact"]["id"];
        // The id may come as a JSON integer or as a string; both end up as text.
        return id.IsInteger() ? QString::fromUtf8(id.ToText()) : id.AsString();
    } catch (const JsonError&) {
        return {};
    }
}

void Log(const QString& text) {
    Lum::Debug(WebRequestInfo::staticMetaObject, "signup-email: " + text);
}

void LogAnswer(const QString& step, const HttpResponse& response) {
    Log(step + QString::number(response.status));
    if (!response.Succeeded())
        Log(response.error);
}

} // namespace

Routine WebRequestInfo::AddUserToEmailList() {
    if (Settings::Instance().mailingListEndpoint.isEmpty() || Settings::Instance().mailingListToken.isEmpty())
        co_return;
    co_await AddUserToContactList();
    // By now the contact has been sent even for a subscribed player; only the list request is held
    // back.
    if (Profile().IsPlayerSubscribed)
        co_return Log("user already added to email-list");
    if (_contactId.isEmpty())
        co_return Log("no contact id to add to email-list");

    HttpResponse response;
    co_await Network::Post(CreateEmailListRequest(_contactId), &response);
    LogAnswer("email-list addition reposnse - ", response);
    if (response.Succeeded()) {
        // Saved at once, so that a later call stops before the list request.
        Profile().IsPlayerSubscribed = true;
        DataPersistenceManager::Instance().Save();
    }
}

Routine WebRequestInfo::AddUserToContactList() {
    HttpResponse response;
    co_await Network::Post(CreateContactRequest(), &response);
    LogAnswer("contact addition response - ", response);
    if (response.Succeeded())
        _contactId = ExtractId(response.body);
}

} // namespace Quor::Tumbo
