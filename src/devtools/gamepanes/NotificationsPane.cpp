/*
 * Fills two dropdowns with text and title keys that it requests from the engine, then builds a
 * notification from the chosen entries and the typed fields. Start wires the buttons and sends the
 * request, HandleTextKeys fills the lists when the answer comes, and HandleSchedule checks the
 * input and stores the result in _lastNotification. Until the answer arrives both lists are empty
 * and a press of the schedule button changes nothing.
 */
#include "devtools/gamepanes/NotificationsPane.h"

#include "data/features/FeatureGate.h"
#include "devtools/panes/PaneSupport.h"
#include "messages/commands/NeedsCommands.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

/// The longest text that a notification's field can carry.
constexpr qsizetype kMaxFieldBytes = 255;

QStringList ToTexts(const std::vector<std::string>& keys) {
    QStringList texts;
    for (const std::string& key : keys)
        texts.push_back(QString::fromStdString(key));
    return texts;
}

// An index outside the list, as in an empty dropdown, gives an empty string here, because
// QStringList::value checks its range.
QString Selected(QQuickItem* dropdown) {
    PlainDropdown options(dropdown);
    return options.Options().value(options.Value());
}

} // namespace

void NotificationsPane::Start() {
    PlainButton(_futureSecondsApplyButton).OnClick({this, &NotificationsPane::HandleSchedule});
    PlainButton(_deeplinkBlockyardDefaultValue)
        .OnClick({this, [this] { PlainTextField(_blockyardDeeplink).SetText(_kBlockyardDeeplinkDefaultValue); }});
    PlainTextField(_futureSecondsInput).SetText("2");
    PlainDropdown(_notificationTypeDropDown).ClearOptions();
    PlainDropdown(_notificationTitleDropDown).ClearOptions();
    if (auto* link = RobotEngineManager::Instance()) {
        // The callback is registered before the request goes out, so the answer finds its handler
        // in place.
        link->AddCallback<NotificationTextKeys>({this, &NotificationsPane::HandleTextKeys});
        link->Send(RequestNotificationTextKeys());
    }
    PlainButton(_futureSecondsApplyButton)
        .SetInteractable(FeatureGate::Instance().IsFeatureEnabled(FeatureType::LocalNotifications));
}

void NotificationsPane::HandleTextKeys(const NotificationTextKeys& message) {
    PlainDropdown(_notificationTypeDropDown).SetOptions(ToTexts(message.textKeys()));
    // The fixed first entry comes before the engine's titles, so after an answer the title list
    // has at least one choice, even when titleKeys is empty.
    PlainDropdown(_notificationTitleDropDown).SetOptions(QStringList{"Tumbo"} + ToTexts(message.titleKeys()));
}

// An empty list has nothing selected, and a field can hold no more than its limit: either leaves nothing to schedule.
void NotificationsPane::HandleSchedule() {
    const auto seconds = DebugPanes::ParseInt(PlainTextField(_futureSecondsInput).Text());
    const QString title = Selected(_notificationTitleDropDown);
    const QString text = Selected(_notificationTypeDropDown);
    const QString deeplink = PlainTextField(_blockyardDeeplink).Text();
    const QString webpage = PlainTextField(_webpageUrlInput).Text();
    // This tests whether the text parsed as a number, not its value: "0" goes on, while "abc" ends
    // the call and leaves the earlier notification in place.
    if (!seconds || PlainDropdown(_notificationTitleDropDown).Options().isEmpty() ||
        PlainDropdown(_notificationTypeDropDown).Options().isEmpty())
        return;
    for (const QString& field : {title, text, deeplink, webpage}) {
        // The limit counts UTF-8 bytes, not characters: 255 plain letters pass, but 128 letters
        // "é" take 256 bytes and are refused.
        if (field.toUtf8().size() > kMaxFieldBytes)
            return;
    }
    _lastNotification = CacheNotificationToSchedule(*seconds, title.toStdString(), text.toStdString(), true,
                                                    deeplink.toStdString(), webpage.toStdString());
}

} // namespace Quor::Tumbo
