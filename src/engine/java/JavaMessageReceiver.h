#pragma once

#include "platform/phone/JavaObject.h"
#include "platform/scene/SceneObject.h"

#include <map>

namespace Quor::Tumbo {

/// Fetches the Java side's queued messages once a frame and hands each one's parameters to the listeners of its tag.
class JavaMessageReceiver : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Its owner is the handle by which it is unregistered.
    using MessageListener = Callback<void(const QStringList& parameters)>;

    void RegisterListener(const QString& tag, MessageListener listener);
    void UnregisterListeners(const QObject* handle);
    void HandleMessage(const QString& tag, const QStringList& parameters);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    JavaObject _javaReceiver;
    std::map<QString, Event<const QStringList&>> _listeners;
};

/// A base for screens that listen to one JavaMessageReceiver, and stop when they are destroyed.
class JavaBehaviour : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Throws std::invalid_argument, and registers nothing, while it listens to another receiver.
    void RegisterJavaListener(JavaMessageReceiver* receiver, const QString& tag,
                              JavaMessageReceiver::MessageListener listener);
    virtual void ClearJavaListeners();

protected:
    void OnDestroy() override { ClearJavaListeners(); }

private:
    QPointer<JavaMessageReceiver> _receiver;
};

} // namespace Quor::Tumbo
