#include "platform/files/Settings.h"

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/phone/Phone.h"

#include <QFile>

namespace Quor::Tumbo {

Settings& Settings::Instance() {
    if (auto* existing = Runtime::Find<Settings>())
        return *existing;
    return Runtime::Install(std::make_shared<Settings>(Load(Phone::Instance().Device().persistentFolder)));
}

Settings Settings::Load(const QString& folder) {
    const QString path = folder + "/settings.json";
    try {
        if (QFile::exists(path))
            return FromJsonText<Settings>(ReadFile(path));
    } catch (const std::runtime_error& error) {
        Lum::Error("Settings.Load", error);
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
