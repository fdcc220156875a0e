#pragma once

#include "devtools/log/LogPacket.h"
#include "platform/util/SimpleObjectPool.h"
#include "ui/plain/DebugPane.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

/// A toggle of the log pane and the kind of line that it shows or hides.
class ConsoleLogToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The kind's name: "Warning".
    Q_PROPERTY(QString logKind MEMBER logKind)
    Q_PROPERTY(QQuickItem* toggle MEMBER toggle)

public:
    QString logKind;
    QQuickItem* toggle = nullptr;
};

/// The engine's log in the debug menu: the recent lines of the kinds that are shown, and the switch that holds the
/// running game while developer tools are in use.
class ConsoleLogPane : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textScrollRect MEMBER _textScrollRect REQUIRED)
    Q_PROPERTY(QQuickItem* scrollRectLayoutTextContainer MEMBER _scrollRectLayoutTextContainer REQUIRED)
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::ConsoleLogToggle> logToggles READ ToggleList)
    Q_PROPERTY(QQuickItem* pauseToggle MEMBER _pauseToggle REQUIRED)

public:
    using LabelPool = SimpleObjectPool<QQuickItem>;
    static constexpr int kLabelCharLimit = 13999;

    /// Raised by each pane when it starts.
    static Event<ConsoleLogPane*>& ConsoleLogPaneOpened();
    Event<> ConsoleLogPaneClosed;
    Event<ELogKind, bool> ConsoleLogToggleChanged;

    void Initialize(const QStringList& textChunks, LabelPool* textLabelPool);
    void SetText(const QStringList& textChunks);
    void AppendLog(const QString& line);
    void SetToggle(ELogKind kind, bool isOn);
    void ReturnLabelsToPool();
    void HandleTogglePause(bool enable);

    /// The raw text of each label, in display order.
    QStringList LabelTexts() const;
    double ScrollPosition() const { return PlainScrollView(_textScrollRect).VerticalNormalizedPosition(); }

protected:
    void Start() override;
    void OnPaneDestroyed() override;

private:
    QQmlListProperty<ConsoleLogToggle> ToggleList() { return {this, &_logToggles}; }
    bool IsAtBottom() const;
    void CreateLabelsForText(const QStringList& textChunks);
    void CreateNewTextLabel(const QString& text);
    Routine ScrollToBottom();

    QQuickItem* _textScrollRect = nullptr;
    QQuickItem* _scrollRectLayoutTextContainer = nullptr;
    QList<ConsoleLogToggle*> _logToggles;
    QQuickItem* _pauseToggle = nullptr;

    LabelPool* _textLabelPool = nullptr;
    QList<QPointer<QQuickItem>> _textLabelsUsed;
    QPointer<QQuickItem> _newestTextLabel;
};

} // namespace Quor::Tumbo
