/*
 * Shows log text in pooled labels inside a scroll view, filling the newest label until another
 * line no longer fits. Start wires the toggles and then announces the pane through a shared event.
 * Initialize supplies the label pool, without which no label can be made, so it has to come before
 * SetText or AppendLog. Text changes note whether the view was at the bottom and follow the new
 * end only then.
 */
#include "devtools/log/ConsoleLogPane.h"

#include "data/save/DataPersistenceManager.h"
#include "devtools/menu/RunningGamePause.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/text/ColorMarkup.h"

namespace Quor::Tumbo {
namespace {

// Position 0 is the bottom of the view, so 0.005 still counts as being there and 0.02 does not.
constexpr double kBottom = 0.01;

// A type of its own, because the shared service is looked up by type.
struct PaneEvents {
    Event<ConsoleLogPane*> opened;
};

QString RawTextOf(const QQuickItem* label) {
    return label->property("rawText").toString();
}

// The raw markup is kept beside the styled text, since appending and the length limit both work on
// the raw form.
void SetRawText(QQuickItem* label, const QString& text) {
    label->setProperty("rawText", text);
    label->setProperty("text", ColorMarkup::ToStyledText(text));
}

} // namespace

Event<ConsoleLogPane*>& ConsoleLogPane::ConsoleLogPaneOpened() {
    return Runtime::Service<PaneEvents>().opened;
}

void ConsoleLogPane::Start() {
    for (const ConsoleLogToggle* pairing : std::as_const(_logToggles)) {
        // A toggle whose kind name does not parse gets no handler.
        if (const auto kind = ParseEnum<ELogKind>(pairing->logKind))
            PlainToggle(pairing->toggle).OnChanged({this, [this, kind](bool isOn) {
                                                        ConsoleLogToggleChanged(*kind, isOn);
                                                    }});
    }
    ConsoleLogPaneOpened()(this);
    PlainToggle pause(_pauseToggle);
    // The saved value is set before the handler is attached, so that restoring it neither pauses
    // the game nor saves again.
    pause.SetIsOn(DataPersistenceManager::Instance().Data().DebugPrefs.DebugPauseEnabled);
    pause.OnChanged({this, &ConsoleLogPane::HandleTogglePause});
}

void ConsoleLogPane::OnPaneDestroyed() {
    ReturnLabelsToPool();
    ConsoleLogPaneClosed();
}

void ConsoleLogPane::Initialize(const QStringList& textChunks, LabelPool* textLabelPool) {
    _textLabelPool = textLabelPool;
    CreateLabelsForText(textChunks);
    StartRoutine(ScrollToBottom());
}

// Lines that all fit count as at the bottom, though the view reads them from the top, so that the next line that
// overflows is followed.
bool ConsoleLogPane::IsAtBottom() const {
    return ScrollPosition() < kBottom || _scrollRectLayoutTextContainer->height() <= _textScrollRect->height();
}

void ConsoleLogPane::SetText(const QStringList& textChunks) {
    // Read before the labels change, because new content changes the height that the position is
    // relative to.
    const bool wasAtBottom = IsAtBottom();
    ReturnLabelsToPool();
    CreateLabelsForText(textChunks);
    if (wasAtBottom)
        StartRoutine(ScrollToBottom());
}

void ConsoleLogPane::AppendLog(const QString& line) {
    const bool wasAtBottom = IsAtBottom();
    // The 1 is the line break. With 13900 characters in the label, a line of 98 makes 13999 and
    // still fits; one of 99 starts a new label. A line too long for any label is not split.
    if (_newestTextLabel && line.size() + RawTextOf(_newestTextLabel).size() + 1 <= kLabelCharLimit)
        SetRawText(_newestTextLabel, RawTextOf(_newestTextLabel) + line + "\n");
    else
        CreateNewTextLabel(line + "\n");
    if (wasAtBottom)
        StartRoutine(ScrollToBottom());
}

void ConsoleLogPane::SetToggle(ELogKind kind, bool isOn) {
    for (const ConsoleLogToggle* pairing : std::as_const(_logToggles)) {
        // Set without notifying, so that the change does not come back as ConsoleLogToggleChanged.
        if (ParseEnum<ELogKind>(pairing->logKind) == kind)
            PlainToggle(pairing->toggle).SetIsOnWithoutNotify(isOn);
    }
}

void ConsoleLogPane::ReturnLabelsToPool() {
    for (QQuickItem* label : std::as_const(_textLabelsUsed)) {
        // A label is null here if it was destroyed in the meantime.
        if (label && _textLabelPool)
            _textLabelPool->ReturnToPool(label);
    }
    // Forgetting the labels makes a second call harmless, such as the one from OnPaneDestroyed
    // after an earlier return.
    _textLabelsUsed.clear();
    _newestTextLabel = nullptr;
}

void ConsoleLogPane::CreateLabelsForText(const QStringList& textChunks) {
    for (const QString& chunk : textChunks)
        CreateNewTextLabel(chunk);
}

void ConsoleLogPane::CreateNewTextLabel(const QString& text) {
    QQuickItem* label = _textLabelPool ? _textLabelPool->GetObjectFromPool() : nullptr;
    // Without a pool, or when it yields no label, the text is dropped and the newest label stays
    // as it was.
    if (!label)
        return;
    SetRawText(label, text);
    Scene::Reparent(label, _scrollRectLayoutTextContainer);
    label->setVisible(true);
    _textLabelsUsed << label;
    _newestTextLabel = label;
}

Routine ConsoleLogPane::ScrollToBottom() {
    co_await EndOfFrame(); // once the column has heard of its new height
    ForceLayout(_textScrollRect);
    PlainScrollView(_textScrollRect).SetVerticalNormalizedPosition(0);
}

void ConsoleLogPane::HandleTogglePause(bool enable) {
    if (enable)
        RunningGamePause::PauseIfRunning();
    else
        RunningGamePause::ResumeIfPaused();
    // The choice is stored even if no game was there to pause; the debug menu reads it the next
    // time it opens.
    DataPersistenceManager& data = DataPersistenceManager::Instance();
    data.Data().DebugPrefs.DebugPauseEnabled = enable;
    data.Save();
}

QStringList ConsoleLogPane::LabelTexts() const {
    QStringList texts;
    for (const QQuickItem* label : _textLabelsUsed) {
        if (label)
            texts << RawTextOf(label);
    }
    return texts;
}

} // namespace Quor::Tumbo
