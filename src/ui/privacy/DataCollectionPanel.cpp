/*
 * Sends the profile's data collection choice to the engine at start and after each toggle, and
 * asks the engine for its locale to decide whether the panel appears. The choice lives in the
 * profile's DataCollectionEnabled: the indicator follows it and the button flips it.
 */
#include "ui/privacy/DataCollectionPanel.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/reports/EngineReports.h"

namespace Quor::Tumbo {
namespace {

constexpr QStringView kGdprLocales[] = {u"de", u"fr", u"gb"};

PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

} // namespace

void DataCollectionPanel::Awake() {
    _dataCollectionPanel->setVisible(false);
    // On a first run collection starts enabled; this must precede the SetDataCollection below,
    // which sends the value.
    if (Profile().FirstTimeUserFlow)
        Profile().DataCollectionEnabled = true;
    if (EngineLink* link = EngineLink::Find()) {
        // Added before the request goes out, so that the handler is in place for the answer.
        link->AddCallback<ExternalInterface::ResponseLocale>({this, &DataCollectionPanel::HandleLocaleResponse});
        link->Send(ExternalInterface::RequestLocale());
    }
    SetDataCollection(Profile().DataCollectionEnabled);
}

void DataCollectionPanel::SetDataCollection(bool isEnabled) {
    Profile().DataCollectionEnabled = isEnabled;
    if (EngineLink* link = EngineLink::Find())
        link->Send(ExternalInterface::RequestDataCollectionOption(isEnabled));
    _dataCollectionIndicator->setVisible(isEnabled);
}

void DataCollectionPanel::HandleLocaleResponse(const ExternalInterface::ResponseLocale& message) {
    // Takes the region out of the locale: "en_GB" becomes "en-GB" and then "gb", which is listed.
    // A bare "de" has no region and matches nothing.
    const QString region = QString::fromStdString(message.locale()).replace(u'_', u'-').section(u'-', 1, 1).toLower();
    if (std::ranges::count(kGdprLocales, QStringView(region)) > 0)
        ShowDataCollectionPanel();
}

void DataCollectionPanel::ShowDataCollectionPanel() {
    _dataCollectionPanel->setVisible(true);
    if (std::exchange(_isToggleBound, true)) // other screens ask for the locale too
        return;
    _dataCollectionToggleButton->Initialize({this, &DataCollectionPanel::HandleDataCollectionToggle},
                                            "data_collection_toggle", _lumEventViewName);
}

void DataCollectionPanel::HandleDataCollectionToggle() {
    SetDataCollection(!Profile().DataCollectionEnabled);
}

} // namespace Quor::Tumbo
