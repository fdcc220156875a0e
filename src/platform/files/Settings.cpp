#include "platform/files/Settings.h"

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/phone/Phone.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace Quor::Tumbo {

Settings& Settings::Instance() {
    if (auto* existing = Runtime::Find<Settings>())
        return *existing;
    return Runtime::Install(std::make_shared<Settings>(Load(Phone::Instance().Device().persistentFolder)));
}

namespace {

/// A web address, of the web: a file, a script or another program's scheme could make the phone run something.
bool IsWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
}

bool IsHostName(const QString& text) {
    static const QRegularExpression hostName(R"(^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$)");
    return hostName.match(text).hasMatch();
}

/// Empties what cannot be what it names, and says so.
void DropWhatIsNoAddress(Settings& settings) {
    for (auto [name, address] : {std::pair{"shopUrl", &settings.shopUrl},
                                 {"storeLinkBase", &settings.storeLinkBase},
                                 {"mailingListEndpoint", &settings.mailingListEndpoint},
                                 {"subscriptionEndpoint", &settings.subscriptionEndpoint}}) {
        if (!address->isEmpty() && !IsWebAddress(*address)) {
            Lum::Error("Settings.Load", QString("settings.json: %1 is not a web address and is left out").arg(name));
            address->clear();
        }
    }
    if (!settings.internetCheckHost.isEmpty() && !IsHostName(settings.internetCheckHost)) {
        Lum::Error("Settings.Load", "settings.json: internetCheckHost is not a host name and is left out");
        settings.internetCheckHost.clear();
    }
}

} // namespace

Settings Settings::Load(const QString& folder) {
    const QString path = folder + "/settings.json";
    // The app never writes the file, so a damaged one stays where it is, for whoever deploys the app to mend.
    try {
        if (QFile::exists(path)) {
            auto settings = FromJsonText<Settings>(ReadDataFile(path));
            DropWhatIsNoAddress(settings);
            return settings;
        }
    } catch (const std::runtime_error& error) {
        Lum::Error("Settings.Load",
                   "settings.json is damaged and the app goes on without it: " + QString::fromUtf8(error.what()));
    }
    return {};
}

void Settings::Describe(JsonFields& f) {
    f("internetCheckHost", internetCheckHost);
    f("shopUrl", shopUrl);
    f("storeLinkBase", storeLinkBase);
    f("mailingListEndpoint", mailingListEndpoint);
    f("mailingListToken", mailingListToken);
    f("subscriptionEndpoint", subscriptionEndpoint);
    f("debugMenu", debugMenu);
}

} // namespace Quor::Tumbo
