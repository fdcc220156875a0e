#pragma once

#include "devtools/log/ConsoleLogPane.h"

#include <QMutex>

#include <deque>
#include <map>

namespace Quor::Tumbo {

namespace ExternalInterface {
class DebugAppendConsoleLogLine;
}

/// Keeps the engine's most recent log lines, sorted into kinds, and the app's own warnings and errors, and hands them
/// to the log pane while it is open. The labels that show them are pooled here and outlive the pane.
class ConsoleLogManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl consoleTextLabelTemplate MEMBER _consoleTextLabelTemplate REQUIRED)

public:
    static constexpr int kAppTextFieldCharLimit = 14000;
    static constexpr int numberCachedLogMaximum = 100;

    /// Null, with an error logged, before it has woken.
    static ConsoleLogManager* Instance();

    /// Safe from any thread.
    void SaveLogPacket(ELogKind kind, const QString& eventName, const QString& eventValue,
                       std::optional<LogPacket::Pairs> keyValues = {}, const QVariant& context = {});
    /// The shown recent lines, in chunks that each fit one label.
    QStringList CompileRecentLogs() const;
    bool IsShown(ELogKind kind) const { return _lastToggleValues.at(kind); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleAppendLine(const ExternalInterface::DebugAppendConsoleLogLine& message);
    void HandleAppEntry(const LumEntry& entry);
    void OnConsoleLogPaneOpened(ConsoleLogPane* pane);
    void OnConsoleToggleChanged(ELogKind kind, bool newValue);
    void OnConsoleLogPaneClosed();
    QQuickItem* CreateTextLabel();
    void ResetTextLabel(QQuickItem* label, bool spawned);

    QUrl _consoleTextLabelTemplate;
    QMutex _receivedLock;
    std::deque<LogPacket> _receivedPackets;
    std::deque<LogPacket> _mostRecentLogs;
    std::map<ELogKind, bool> _lastToggleValues;
    QPointer<ConsoleLogPane> _consoleLogPaneView;
    std::unique_ptr<ConsoleLogPane::LabelPool> _textLabelPool;
};

} // namespace Quor::Tumbo
