/*
 * Gives Java messages a named, lasting scene object to arrive at, and turns notification text into
 * JSON.
 */
#include "engine/java/NativeLibMessageReceiver.h"

#include "platform/core/SceneInstance.h"
#include "platform/json/JsonValue.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

NativeLibMessageReceiver* NativeLibMessageReceiver::Instance() {
    return SceneInstance<NativeLibMessageReceiver>::Find();
}

void NativeLibMessageReceiver::Awake() {
    // The Java side addresses the object by this name, so the two have to match.
    setObjectName("NativeLibMessageReceiver");
    Scene::KeepAcrossLoads(this);
    SceneInstance<NativeLibMessageReceiver>::Set(this);
}

void NativeLibMessageReceiver::OnNativeMessageReceived(const QString& message) {
    Lum::Info("NativeLibMessageReceiver", "Message received: " + message);
}

void NativeLibMessageReceiver::DeliverStoredMessages() {
    while (!_undeliveredMessages.isEmpty())
        OnNativeMessageReceived(_undeliveredMessages.dequeue());
}

JsonValue NativeLibMessageReceiver::MessageToJSON(QString message) {
    for (const char* key : {kReceivedForegroundKey, kReceivedBackgroundKey, kOpenedKey}) {
        if (message.contains(key)) {
            // What is left without the key is parsed: OnQuorNotificationOpened{"id":7} leaves
            // {"id":7}. Text that parses to null gives an empty object.
            const JsonValue json = JsonValue::Parse(message.remove(key).toUtf8());
            return json.IsNull() ? JsonValue::Object() : json.Members();
        }
    }
    return JsonValue::Object();
}

} // namespace Quor::Tumbo
