/*
 * Polls a Java message queue and passes what it finds to the listeners registered under a
 * message's tag. Awake fetches the Java object, Update drains its queue, and OnDestroy unregisters
 * it. JavaBehaviour registers listeners with itself as the handle, so that one call can drop them
 * all.
 */
#include "engine/java/JavaMessageReceiver.h"

#include "platform/phone/Phone.h"

namespace Quor::Tumbo {

void JavaMessageReceiver::RegisterListener(const QString& tag, MessageListener listener) {
    _listeners[tag] += std::move(listener);
}

void JavaMessageReceiver::UnregisterListeners(const QObject* handle) {
    for (auto& [tag, listeners] : _listeners)
        listeners.RemoveAll(handle);
    // A tag whose last listener has gone loses its entry, so the map keeps no empty events.
    std::erase_if(_listeners, [](const auto& entry) { return entry.second.IsEmpty(); });
}

void JavaMessageReceiver::HandleMessage(const QString& tag, const QStringList& parameters) {
    if (const auto entry = _listeners.find(tag); entry != _listeners.end())
        entry->second(parameters);
}

void JavaMessageReceiver::Awake() {
    _javaReceiver = Phone::Instance().JavaClass("com.quor.util.MessageSender").Call<JavaObject>("getReceiver");
}

void JavaMessageReceiver::Update() {
    while (_javaReceiver) {
        const QStringList message = _javaReceiver.Call<QStringList>("pullMessage");
        // An empty list means that the queue is drained. Otherwise {"tag", "a", "b"} calls the
        // listeners of "tag" with {"a", "b"}.
        if (message.isEmpty())
            return;
        HandleMessage(message.first(), message.sliced(1));
    }
}

void JavaMessageReceiver::OnDestroy() {
    if (_javaReceiver)
        _javaReceiver.Call("unregister");
}

void JavaBehaviour::RegisterJavaListener(JavaMessageReceiver* receiver, const QString& tag,
                                         JavaMessageReceiver::MessageListener listener) {
    // Checked before registering, because ClearJavaListeners reaches a single receiver and would
    // leave listeners behind in another.
    if (_receiver && _receiver != receiver)
        throw std::invalid_argument("receiver already set");
    // Wrapped so that this object is the handle, whoever owns the listener.
    receiver->RegisterListener(tag, {this, std::move(listener)});
    _receiver = receiver;
}

void JavaBehaviour::ClearJavaListeners() {
    if (_receiver)
        _receiver->UnregisterListeners(this);
    _receiver.clear();
}

} // namespace Quor::Tumbo
