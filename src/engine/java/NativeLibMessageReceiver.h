#pragma once

#include "platform/scene/SceneObject.h"

#include <QQueue>

namespace Quor::Tumbo {

class JsonValue;

/// The object that the Java side calls by name with notification messages. It only logs them.
class NativeLibMessageReceiver : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* kPermissionGrantedKey = "OnQuorNotificationsPermissionGranted";
    static constexpr const char* kReceivedBackgroundKey = "OnQuorNotificationReceivedBackground";
    static constexpr const char* kReceivedForegroundKey = "OnQuorNotificationReceivedForeground";
    static constexpr const char* kOpenedKey = "OnQuorNotificationOpened";

    static NativeLibMessageReceiver* Instance();

    Q_INVOKABLE void OnNativeMessageReceived(const QString& message);
    void DeliverStoredMessages();
    /// Whether the message counts as delivered. Nothing on this platform has to be held back.
    static bool DeliverOrStoreNotificationMessage(const QString&) { return true; }

    /// The JSON object that follows a notification's key; an empty one for any other text.
    static JsonValue MessageToJSON(QString message);

protected:
    void Awake() override;

private:
    QQueue<QString> _undeliveredMessages;
};

} // namespace Quor::Tumbo
