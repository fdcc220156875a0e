/*
 * Declares a pane whose buttons are handed in from QML and wired up in Start.
 */
#pragma once

#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo {

// Declared with its underlying type so that it can be passed by value here without the message
// header; the type must match the full definition.
enum class EngineErrorCode : std::uint8_t;

/// Forces a disconnection, disconnects every cube, and fakes the engine's reports of the camera's light.
class ConnectionPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* disconnectButton MEMBER _disconnectButton REQUIRED)
    Q_PROPERTY(QQuickItem* disconnectAllCubesButton MEMBER _disconnectAllCubesButton REQUIRED)
    Q_PROPERTY(QQuickItem* lowBatteryButton MEMBER _lowBatteryButton REQUIRED)
    Q_PROPERTY(QQuickItem* tooDarkButton MEMBER _tooDarkButton REQUIRED)
    Q_PROPERTY(QQuickItem* tooBrightButton MEMBER _tooBrightButton REQUIRED)
    Q_PROPERTY(QQuickItem* goodLightButton MEMBER _goodLightButton REQUIRED)

protected:
    void Start() override;

private:
    void HandleDisconnect();
    void HandleDisconnectAllCubes();
    // Static, so the button lambdas can call it without capturing the pane.
    static void FakeErrorCode(EngineErrorCode code);

    // These pointers are null until QML sets the required properties, and Start relies on them
    // being set.
    QQuickItem* _disconnectButton = nullptr;
    QQuickItem* _disconnectAllCubesButton = nullptr;
    QQuickItem* _lowBatteryButton = nullptr;
    QQuickItem* _tooDarkButton = nullptr;
    QQuickItem* _tooBrightButton = nullptr;
    QQuickItem* _goodLightButton = nullptr;
};

} // namespace Quor::Tumbo
