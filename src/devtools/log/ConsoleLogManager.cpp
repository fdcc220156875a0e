/*
 * Collects log lines from the engine and warnings and errors from the app, keeps the most recent
 * ones and feeds them to the console pane while it is open. Incoming entries are only queued under
 * a lock; Update later moves them to the history and, if their kind is switched on, to the pane.
 * The manager outlives single panes, so it also keeps the toggle values and the pool of text
 * labels, and hands both to each pane that opens.
 */
#include "devtools/log/ConsoleLogManager.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/DebugConsoleReports.h"
#include "platform/core/Lum.h"
#include "platform/core/SceneInstance.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

/// Searched in this order: a line that holds two tags takes the first of them here.
constexpr std::pair<const char*, ELogKind> kTags[] = {
    {"[Warn]", ELogKind::Warning}, {"[Error]", ELogKind::Error}, {"[Debug]", ELogKind::Debug},
    {"[Info]", ELogKind::Info},    {"[Event]", ELogKind::Event}, {"[Global]", ELogKind::Global},
};

/// The order in which an opening pane's toggles are set.
constexpr ELogKind kFilterOrder[] = {ELogKind::Info,  ELogKind::Warning, ELogKind::Error,
                                     ELogKind::Event, ELogKind::Debug,   ELogKind::Global};

/// The app's own entries that the pane shows: those that tell of something wrong.
constexpr std::pair<LumLevel, ELogKind> kAppKinds[] = {{LumLevel::Warn, ELogKind::Warning},
                                                       {LumLevel::Error, ELogKind::Error}};

} // namespace

// Returns null, after logging an error, when no manager has been set yet, so callers have to check
// the result.
ConsoleLogManager* ConsoleLogManager::Instance() {
    ConsoleLogManager* manager = SceneInstance<ConsoleLogManager>::Find();
    if (!manager)
        Lum::Error("ConsoleLogManager.NullInstance", "Don't access ConsoleLogManager until Start!");
    return manager;
}

void ConsoleLogManager::Awake() {
    if (SceneInstance<ConsoleLogManager>::Find())
        Lum::Error("ConsoleLogManager.DuplicateInstance", "ConsoleLogManager already exists");
    SceneInstance<ConsoleLogManager>::Set(this);
    // Built before the subscription to the opened event, because OnConsoleLogPaneOpened passes
    // this pool to the pane.
    _textLabelPool = std::make_unique<ConsoleLogPane::LabelPool>(
        ConsoleLogPane::LabelPool::CreateFunction{this, &ConsoleLogManager::CreateTextLabel},
        ConsoleLogPane::LabelPool::ResetFunction{this, &ConsoleLogManager::ResetTextLabel}, 3);
    for (ELogKind kind : kFilterOrder)
        _lastToggleValues[kind] = true;
    ConsoleLogPane::ConsoleLogPaneOpened() += {this, &ConsoleLogManager::OnConsoleLogPaneOpened};
    Lum::Logged += {this, &ConsoleLogManager::HandleAppEntry};
    if (EngineLink* link = EngineLink::Find())
        link->AddCallback<ExternalInterface::DebugAppendConsoleLogLine>({this, &ConsoleLogManager::HandleAppendLine});
}

// Takes back what Awake and an open pane have attached, because those events and the engine link
// can outlast the manager and would still call into it.
void ConsoleLogManager::OnDestroy() {
    ConsoleLogPane::ConsoleLogPaneOpened() -= {this, &ConsoleLogManager::OnConsoleLogPaneOpened};
    Lum::Logged -= {this, &ConsoleLogManager::HandleAppEntry};
    if (_consoleLogPaneView) {
        _consoleLogPaneView->ConsoleLogToggleChanged -= {this, &ConsoleLogManager::OnConsoleToggleChanged};
        _consoleLogPaneView->ConsoleLogPaneClosed -= {this, &ConsoleLogManager::OnConsoleLogPaneClosed};
    }
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(this);
}

void ConsoleLogManager::HandleAppendLine(const ExternalInterface::DebugAppendConsoleLogLine& message) {
    const QString line = QString::fromStdString(message.line());
    // The tag may stand anywhere in the line, and table order decides, not position: "[Info] got
    // [Error]" is filed as an error.
    const auto* tag = std::ranges::find_if(kTags, [&](const auto& entry) { return line.contains(entry.first); });
    if (tag == std::end(kTags))
        qInfo("Malformed Log Detected"); // the engine's fault, and the line is still shown
    SaveLogPacket(tag == std::end(kTags) ? ELogKind::Debug : tag->second, "", line);
}

void ConsoleLogManager::HandleAppEntry(const LumEntry& entry) {
    const auto* kind = std::ranges::find(kAppKinds, entry.level, &std::pair<LumLevel, ELogKind>::first);
    // Entries at levels missing from kAppKinds are dropped here and do not reach the history.
    if (kind != std::end(kAppKinds))
        SaveLogPacket(kind->second, entry.name, entry.value, entry.keyValues);
}

// Does no more than queue the packet, so logging does not touch the pane or the history.
// _receivedPackets may be used only with the lock held.
void ConsoleLogManager::SaveLogPacket(ELogKind kind, const QString& eventName, const QString& eventValue,
                                      std::optional<LogPacket::Pairs> keyValues, const QVariant& context) {
    const QMutexLocker lock(&_receivedLock);
    _receivedPackets.push_back({kind, eventName, eventValue, context, std::move(keyValues)});
}

// Empties the whole queue in arrival order on each call.
void ConsoleLogManager::Update() {
    const QMutexLocker lock(&_receivedLock);
    while (!_receivedPackets.empty()) {
        LogPacket packet = std::move(_receivedPackets.front());
        _receivedPackets.pop_front();
        if (_consoleLogPaneView && IsShown(packet.LogKind))
            _consoleLogPaneView->AppendLog(packet.ToString());
        // Stored even when its kind is switched off, so switching the kind on later brings the
        // line back. The move comes last because the pane needs the packet's text first.
        _mostRecentLogs.push_back(std::move(packet));
        // Drops the oldest packets, so the history never stays above its maximum.
        while (_mostRecentLogs.size() > numberCachedLogMaximum)
            _mostRecentLogs.pop_front();
    }
}

// Joins the visible history into chunks that fit a text field, breaking only between packets and
// never inside one.
QStringList ConsoleLogManager::CompileRecentLogs() const {
    QStringList chunks;
    QString gathered;
    for (const LogPacket& packet : _mostRecentLogs) {
        if (!IsShown(packet.LogKind))
            continue;
        const QString text = packet.ToString();
        // The extra 1 is the line break added below. If the limit were 100, a chunk of 60 could
        // take a text of 39 but not one of 40, which would start the next chunk.
        if (gathered.size() + text.size() + 1 > kAppTextFieldCharLimit) {
            chunks << gathered;
            gathered.clear();
        }
        gathered += text + "\n";
    }
    if (!gathered.isEmpty())
        chunks << gathered;
    return chunks;
}

// The toggles are set before the change event is attached. OnConsoleToggleChanged inverts the
// stored value, so listening earlier could flip the values that are being restored.
void ConsoleLogManager::OnConsoleLogPaneOpened(ConsoleLogPane* pane) {
    _consoleLogPaneView = pane;
    pane->Initialize(CompileRecentLogs(), _textLabelPool.get());
    for (ELogKind kind : kFilterOrder)
        pane->SetToggle(kind, _lastToggleValues[kind]);
    pane->ConsoleLogToggleChanged += {this, &ConsoleLogManager::OnConsoleToggleChanged};
    pane->ConsoleLogPaneClosed += {this, &ConsoleLogManager::OnConsoleLogPaneClosed};
}

void ConsoleLogManager::OnConsoleToggleChanged(ELogKind kind, bool /*newValue*/) {
    // Flips the stored value and ignores the one passed in, so it relies on one event for each
    // real change.
    _lastToggleValues[kind] = !_lastToggleValues[kind];
    // Rebuilds the whole text from the history, since a toggle affects lines already shown as well
    // as new ones.
    if (_consoleLogPaneView)
        _consoleLogPaneView->SetText(CompileRecentLogs());
}

// After this Update only fills the history, and the toggle values stay for the next pane.
void ConsoleLogManager::OnConsoleLogPaneClosed() {
    if (_consoleLogPaneView)
        _consoleLogPaneView->ConsoleLogToggleChanged -= {this, &ConsoleLogManager::OnConsoleToggleChanged};
    _consoleLogPaneView = nullptr;
}

// New labels start hidden under the manager; the result is null if the template cannot be
// instantiated.
QQuickItem* ConsoleLogManager::CreateTextLabel() {
    QQuickItem* label = Scene::Instantiate(_consoleTextLabelTemplate, this);
    if (label)
        label->setVisible(false);
    return label;
}

void ConsoleLogManager::ResetTextLabel(QQuickItem* label, bool spawned) {
    // A label being handed out needs no work, because it was cleaned when it came back.
    if (spawned)
        return;
    // Moves the label from the pane back under the manager, then empties both text properties so
    // that its next user does not start with old lines.
    Scene::Reparent(label, this);
    label->setProperty("rawText", QString());
    label->setProperty("text", QString());
    label->setVisible(false);
}

} // namespace Quor::Tumbo
