#pragma once

#include <QObject>
#include <QPointer>

namespace Quor::Tumbo {

namespace ExternalInterface {
class VerifyDebugConsoleVarMessage;
}

/// What the developer tools switch for the rest of the app, which cannot see those tools.
class DevFlags : public QObject {
public:
    static constexpr const char* kDemoModeKey = "DemoMode";

    static DevFlags& Instance();

    /// Whether steps are shortened or skipped for a demonstration. False until the engine says otherwise.
    bool DemoMode() const { return _demoMode; }
    void SetDemoMode(bool demoMode) { _demoMode = demoMode; }
    /// Asks the engine for its console variable, and from then on follows every verification of it.
    void RequestDemoMode();

    /// Whether the debug menu can be opened: always in a debug build, and in a release build when the command line or
    /// the settings ask for it.
    bool ShowsDebugMenu() const;
    void SetShowsDebugMenu(bool shows) { _showsDebugMenu = shows; }

    /// Whether the tray of simulated cubes exists. It stops counting when it is deleted.
    bool HasCubeTray() const { return !_cubeTray.isNull(); }
    void SetCubeTray(const QObject* tray) { _cubeTray = tray; }

private:
    void HandleDemoModeVariable(const ExternalInterface::VerifyDebugConsoleVarMessage& message);

    bool _demoMode = false;
    bool _showsDebugMenu = false;
    QPointer<const QObject> _cubeTray;
};

} // namespace Quor::Tumbo
