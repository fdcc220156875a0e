#pragma once

#include <QString>

namespace Quor::Tumbo {

class JsonFields;

/// The addresses and tokens of a deployment. The app ships with none, and sends nothing to an empty address;
/// settings.json in the data folder supplies them, under the members' names.
struct Settings {
    QString internetCheckHost;    ///< Looked up to tell whether there is internet: "www.example.com".
    QString shopUrl;              ///< The page that sells the robot.
    QString storeLinkBase;        ///< What the paths of the app-store links are appended to: "https://example.com".
    QString mailingListEndpoint;  ///< The base address of the marketing-list service.
    QString mailingListToken;     ///< A secret: never log it.
    QString subscriptionEndpoint; ///< The base address of the maker's subscription service.
    bool debugMenu = false;       ///< Shows the debug menu's button in a release build too.

    /// Those of the phone's persistent folder, read on first use. A test may change them.
    static Settings& Instance();

    /// A damaged file is reported and counts as missing; an address that is not of the web is reported and left out.
    static Settings Load(const QString& folder);

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
