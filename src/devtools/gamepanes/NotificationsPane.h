/*
 * Declares the pane that collects a notification's title, text, delay and links from QML items and
 * keeps the finished message for others to read. The lists depend on a report from the engine,
 * which HandleTextKeys receives, and HandleSchedule is the step that fills the stored message.
 */
#pragma once

#include "messages/reports/NotificationReports.h"
#include "ui/plain/DebugPane.h"

#include <optional>

namespace Quor::Tumbo {

/// Picks a notification text and title from the engine's keys and puts a local notification together.
class NotificationsPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* notificationTypeDropDown MEMBER _notificationTypeDropDown REQUIRED)
    Q_PROPERTY(QQuickItem* notificationTitleDropDown MEMBER _notificationTitleDropDown REQUIRED)
    Q_PROPERTY(QQuickItem* futureSecondsInput MEMBER _futureSecondsInput REQUIRED)
    Q_PROPERTY(QQuickItem* blockyardDeeplink MEMBER _blockyardDeeplink REQUIRED)
    Q_PROPERTY(QQuickItem* webpageUrlInput MEMBER _webpageUrlInput REQUIRED)
    Q_PROPERTY(QQuickItem* futureSecondsApplyButton MEMBER _futureSecondsApplyButton REQUIRED)
    Q_PROPERTY(QQuickItem* deeplinkBlockyardDefaultValue MEMBER _deeplinkBlockyardDefaultValue REQUIRED)

public:
    // Written into the deeplink field when its default button is clicked; the field is not filled
    // with it at the start.
    static constexpr const char* _kBlockyardDeeplinkDefaultValue = "91a410f2-669e-447f-8681-e5dd06dce233";

    /// The notification that the schedule button put together last. Nothing in the app schedules it yet.
    const std::optional<ExternalInterface::CacheNotificationToSchedule>& LastNotification() const {
        return _lastNotification;
    }

protected:
    void Start() override;

private:
    void HandleTextKeys(const ExternalInterface::NotificationTextKeys& message);
    void HandleSchedule();

    // Despite its name, this dropdown holds the engine's text keys, and its selection becomes the
    // notification's text.
    QQuickItem* _notificationTypeDropDown = nullptr;
    QQuickItem* _notificationTitleDropDown = nullptr;
    QQuickItem* _futureSecondsInput = nullptr;
    QQuickItem* _blockyardDeeplink = nullptr;
    QQuickItem* _webpageUrlInput = nullptr;
    QQuickItem* _futureSecondsApplyButton = nullptr;
    QQuickItem* _deeplinkBlockyardDefaultValue = nullptr;
    // Empty until a press passes the checks in HandleSchedule. A refused press keeps the previous
    // value.
    std::optional<ExternalInterface::CacheNotificationToSchedule> _lastNotification;
};

} // namespace Quor::Tumbo
