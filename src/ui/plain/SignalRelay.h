#pragma once

#include "platform/core/Event.h"

#include <QObject>

namespace Quor::Tumbo {

/// Turns a signal of a QML control, found by its name, into a call of an owned callback. It is a child of the control
/// and goes with it.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* source, const char* signal, Callback<void()> callback);

    /// While muted, emissions are ignored.
    void SetMuted(bool isMuted) { _isMuted = isMuted; }

public slots:
    void Relay();

private:
    Callback<void()> _callback;
    bool _isMuted = false;
};

} // namespace Quor::Tumbo
