/*
 * Binds console entries to the controls that show and change them. Each kind of line first runs
 * the base `Init`, which stores the entry and subscribes to its refreshes, then fills its control
 * and connects the control's own signal. A change goes one of two ways: an app variable is set
 * directly, while an engine variable is sent as text over the link and shows its outcome at the
 * next refresh.
 */
#include "devtools/console/ConsoleVarLine.h"

#include "engine/link/EngineLink.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {
namespace {

using Tag = ConsoleVarUnion::Tag;

// Without a link the change is dropped, and nothing is queued for later.
void SetEngineVariable(const QString& name, const QString& tryValue) {
    if (EngineLink* link = EngineLink::Find())
        link->SetDebugConsoleVar(name, tryValue);
}

/// The entry's value as the engine last told it.
double NumberOf(const DebugConsoleVarData& entry) {
    // The tag tells which of the value fields to read. A 64-bit integer beyond 2^53 is rounded
    // when it becomes a double.
    switch (entry.TagType) {
    case Tag::varUint:
        return double(entry.ValueAsUInt64);
    case Tag::varInt:
        return double(entry.ValueAsInt64);
    default:
        return entry.ValueAsDouble;
    }
}

} // namespace

// Must run before the rest of a subclass's `Init`, which relies on `_varData`. The handler is
// virtual, so a refresh reaches the subclass's override. The entry must not be null.
void ConsoleVarLine::Init(DebugConsoleData::Entry singleVar, QQuickItem* go) {
    _varData = std::move(singleVar);
    _statLabel = PlainLabel(_statLabelItem);
    _statLabel.SetText(_varData->VarName);
    _varData->UIAdded = go;
    _varData->ValueRefreshed += {this, &ConsoleVarLine::OnValueRefreshed};
}

void ConsoleVarLine::OnDestroy() {
    // Clears the mark only while it still names this line; if another line has taken over the
    // entry, its mark stays.
    if (_varData && _varData->UIAdded == this)
        _varData->UIAdded = nullptr;
}

QVariant ConsoleVarLine::GetAppValue() const {
    return _varData->AppObject.get();
}

void ConsoleVarLine::SetAppValue(const QVariant& value) {
    DebugConsoleData::Instance().SetAppValue(*_varData, value);
}

void VarUIButton::Init(DebugConsoleData::Entry singleVar, QQuickItem* go) {
    ConsoleVarLine::Init(std::move(singleVar), go);
    PlainButton button(_button);
    // The name comes from `_varData`, because `singleVar` was moved into the base call.
    button.SetText(_varData->VarName);
    button.OnClick({this, &VarUIButton::HandleClick});
}

// Reads the argument at the click, so the latest text counts. An app function runs here directly;
// any other goes to the engine, or nowhere without a link.
void VarUIButton::HandleClick() {
    const QString argument = PlainTextField(_statInputField).Text();
    if (_varData->IsAppFunction())
        _varData->AppVarHandler(argument);
    else if (EngineLink* link = EngineLink::Find())
        link->RunDebugConsoleFuncMessage(_varData->VarName, argument);
}

void VarUICheckbox::Init(DebugConsoleData::Entry singleVar, QQuickItem* go) {
    ConsoleVarLine::Init(std::move(singleVar), go);
    _checkbox = PlainToggle(_checkboxItem);
    // The box gets its first value before `HandleChanged` is connected, so filling it in is not
    // taken for a user's change.
    OnValueRefreshed();
    _checkbox.OnChanged({this, &VarUICheckbox::HandleChanged});
}

void VarUICheckbox::OnValueRefreshed() {
    // Quietly: a refresh that sent a change would toggle an engine variable for ever.
    _checkbox.SetIsOnWithoutNotify(IsAppVariable() ? GetAppValue().toBool() : _varData->ValueAsUInt64 != 0);
}

void VarUICheckbox::HandleChanged(bool isOn) {
    if (IsAppVariable())
        SetAppValue(isOn);
    else
        SetEngineVariable(_varData->VarName, ""); // the engine toggles it and tells what it has become
}

void VarUISlider::Init(DebugConsoleData::Entry singleVar, QQuickItem* go) {
    ConsoleVarLine::Init(std::move(singleVar), go);
    const PlainSlider slider(_sliderItem);
    // The range is set before the value, so that the value is placed within the entry's own
    // bounds.
    slider.SetRange(_varData->MinValue, _varData->MaxValue);
    OnValueRefreshed();
    // Moving the handle only redraws the label; one drag sends one value, at its end.
    slider.OnPointerUp({this, &VarUISlider::SendUpdateToEngine});
    slider.OnMoved({this, &VarUISlider::ShowValue});
}

void VarUISlider::OnValueRefreshed() {
    PlainSlider(_sliderItem).SetValue(IsAppVariable() ? GetAppValue().toDouble() : NumberOf(*_varData));
    ShowValue();
}

void VarUISlider::ShowValue() {
    PlainLabel(_sliderLabelItem).SetText(Format("{0:N2}", PlainSlider(_sliderItem).Value()));
}

void VarUISlider::SendUpdateToEngine() {
    const double value = PlainSlider(_sliderItem).Value();
    if (IsAppVariable())
        SetAppValue(float(value));
    else
        SetEngineVariable(_varData->VarName, QString::number(value, 'g', 17));
    ShowValue();
}

void VarUIText::Init(DebugConsoleData::Entry singleVar, QQuickItem* go) {
    ConsoleVarLine::Init(std::move(singleVar), go);
    OnValueRefreshed();
    PlainTextField(_statInputField).OnEndEdit({this, &VarUIText::HandleEndEdit});
}

// A tag that is none of the three leaves an engine variable's field empty. A double is shown with
// six significant digits, so 1234567 appears as 1.23457e+06.
void VarUIText::OnValueRefreshed() {
    QString text;
    if (IsAppVariable())
        text = GetAppValue().toString();
    else if (_varData->TagType == Tag::varInt)
        text = QString::number(_varData->ValueAsInt64);
    else if (_varData->TagType == Tag::varUint)
        text = QString::number(_varData->ValueAsUInt64);
    else if (_varData->TagType == Tag::varDouble)
        text = QString::number(_varData->ValueAsDouble);
    PlainTextField(_statInputField).SetText(text);
}

void VarUIText::HandleEndEdit(const QString& text) {
    // The engine gets the text as typed, with no check here.
    if (!IsAppVariable()) {
        SetEngineVariable(_varData->VarName, text);
        return;
    }
    bool parsed = false;
    // An app variable takes only text that parses as its own type: "1.5" for an integer changes
    // nothing, and the field keeps what was typed until the next refresh.
    if (_varData->TagType == Tag::varInt) {
        const int value = text.toInt(&parsed);
        if (parsed)
            SetAppValue(value);
    } else if (_varData->TagType == Tag::varDouble) {
        const float value = text.toFloat(&parsed);
        if (parsed)
            SetAppValue(value);
    }
}

} // namespace Quor::Tumbo
