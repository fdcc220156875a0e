/*
 * Wraps QML controls for C++ code, which reaches them by property and signal name. Reads and
 * writes go through `Get` and `Set`, which do nothing harmful without a control; handlers go
 * through `Listen`, which hangs a `SignalRelay` on the control. The relay turns the named signal
 * into a callback and can be muted, which is how a toggle changes without telling its handlers.
 */
#include "ui/plain/PlainControls.h"

#include "platform/core/Guard.h"
#include "platform/core/Lum.h"
#include "platform/text/LumUtil.h"
#include "ui/plain/SignalRelay.h"

#include <QIntValidator>
#include <QQmlProperty>

#include <algorithm>

namespace Quor::Tumbo {

// The relay is a child of the control it listens to, so it is deleted along with it and nobody
// else has to own it. `SetIsOnWithoutNotify` also relies on this parentage to find the relays.
SignalRelay::SignalRelay(QObject* source, const char* signal, Callback<void()> callback)
    : QObject(source), _callback(std::move(callback)) {
    // The signal is known only by its text, hence the string form of `connect`. If the control has
    // no such signal, Qt prints a warning at run time and the callback is never called.
    connect(source, signal, this, SLOT(Relay()));
}

void SignalRelay::Relay() {
    // A signal that arrives while muted is dropped, not kept for later.
    if (!_isMuted)
        Guard([this] { _callback(); });
}

bool PlainControl::Interactable() const {
    return Get("enabled").toBool();
}

void PlainControl::SetInteractable(bool isInteractable) {
    Set("enabled", isInteractable);
}

void PlainControl::SetActive(bool isActive) {
    if (_control)
        _control->setVisible(isActive);
}

// Without a control, or for an unknown property, the result is an invalid `QVariant`, which the
// readers turn into false, 0 or an empty text.
QVariant PlainControl::Get(const char* name) const {
    return _control ? _control->property(name) : QVariant();
}

void PlainControl::Set(const char* name, const QVariant& value) const {
    if (_control)
        _control->setProperty(name, value);
}

// Each call adds a relay and leaves the earlier ones in place, so a handler registered twice runs
// twice.
SignalRelay* PlainControl::Listen(const char* signal, Callback<void()> callback) const {
    return _control ? new SignalRelay(_control, signal, std::move(callback)) : nullptr;
}

void PlainButton::OnClick(Callback<void()> callback) const {
    Listen(SIGNAL(clicked()), std::move(callback));
}

void PlainButton::Initialize(Callback<void()> clickCallback, const QString& lumEventButtonName,
                             const QString& lumEventViewController) const {
    if (!_control)
        return;
    _control->setObjectName(lumEventButtonName);
    // The event is sent before the callback, so it is recorded even when the click closes the
    // screen. The lambda copies what it needs because it outlives this call, and it keeps the
    // owner of the callback it wraps.
    Listen(SIGNAL(clicked()), {clickCallback.Owner(), [=] {
                                   Lum::Event("ui.button", lumEventButtonName,
                                              LumUtil::FormatExtraData(lumEventViewController));
                                   clickCallback();
                               }});
}

void PlainButton::OnPress(Callback<void()> callback) const {
    Listen(SIGNAL(pressed()), std::move(callback));
}

void PlainButton::OnRelease(Callback<void()> callback) const {
    Listen(SIGNAL(released()), std::move(callback));
}

QString PlainButton::Text() const {
    return Get("text").toString();
}

void PlainButton::SetText(const QString& text) const {
    Set("text", text);
}

void PlainToggle::OnChanged(Callback<void(bool)> callback) const {
    const QPointer<QQuickItem> toggle = _control;
    Listen(SIGNAL(checkedChanged()), {callback.Owner(), [toggle, callback] {
                                          if (toggle)
                                              callback(toggle->property("checked").toBool());
                                      }});
}

bool PlainToggle::IsOn() const {
    return Get("checked").toBool();
}

void PlainToggle::SetIsOn(bool isOn) const {
    Set("checked", isOn);
}

void PlainToggle::SetIsOnWithoutNotify(bool isOn) const {
    // Every handler of the control, whichever wrapper added it, must stay silent.
    const QList<SignalRelay*> relays =
        _control ? _control->findChildren<SignalRelay*>(QString(), Qt::FindDirectChildrenOnly) : QList<SignalRelay*>();
    for (SignalRelay* relay : relays)
        relay->SetMuted(true);
    // The relays are called directly while the property is being set, so muting around this one
    // line is enough. Bindings and other listeners still see the change.
    Set("checked", isOn);
    for (SignalRelay* relay : relays)
        relay->SetMuted(false);
}

void PlainSlider::SetRange(double from, double to) const {
    Set("from", from);
    Set("to", to);
    // Writes the old value again so that it is drawn into the new range: 8 becomes 5 when the
    // range shrinks to 0 to 5.
    SetValue(Value());
}

double PlainSlider::Value() const {
    return Get("value").toDouble();
}

void PlainSlider::SetValue(double value) const {
    // A `Slider` clamps by itself; a lean one is clamped here.
    const double from = Get("from").toDouble();
    const double to = Get("to").toDouble();
    // `std::clamp` needs its bounds in order, but a slider may run backwards: from 10 to 0, a
    // value of 12 becomes 10.
    Set("value", std::clamp(value, std::min(from, to), std::max(from, to)));
}

void PlainSlider::OnMoved(Callback<void()> callback) const {
    Listen(SIGNAL(moved()), std::move(callback));
}

void PlainSlider::OnPointerUp(Callback<void()> callback) const {
    const QPointer<QQuickItem> slider = _control;
    Listen(SIGNAL(pressedChanged()), {callback.Owner(), [slider, callback] {
                                          // The signal comes both when the press begins and when
                                          // it ends; only the end gets through.
                                          if (slider && !slider->property("pressed").toBool())
                                              callback();
                                      }});
}

void PlainDropdown::SetOptions(const QStringList& options) const {
    Set("model", options);
}

QStringList PlainDropdown::Options() const {
    return Get("model").toStringList();
}

int PlainDropdown::Value() const {
    return Get("currentIndex").toInt();
}

void PlainDropdown::SetValue(int index) const {
    Set("currentIndex", index);
}

QString PlainDropdown::Caption() const {
    // Read from the options: the control updates its own text only after it has told of the change.
    return Options().value(Value());
}

// Also called when `SetValue` changes the index, not just when the player picks an option.
void PlainDropdown::OnValueChanged(Callback<void(int)> callback) const {
    Listen(SIGNAL(currentIndexChanged()), {callback.Owner(), [callback, control = _control] {
                                               if (control)
                                                   callback(control->property("currentIndex").toInt());
                                           }});
}

QString PlainTextField::Text() const {
    return Get("text").toString();
}

void PlainTextField::SetText(const QString& text) const {
    Set("text", text);
}

void PlainTextField::SetIntegersOnly() const {
    // The validator is made a child of the field and is deleted with it. Without the check, a
    // missing control would leave it with no parent to delete it.
    if (_control)
        Set("validator", QVariant::fromValue<QObject*>(new QIntValidator(_control)));
}

void PlainTextField::OnChanged(Callback<void(const QString&)> callback) const {
    const QPointer<QQuickItem> field = _control;
    Listen(SIGNAL(textChanged()), {callback.Owner(), [field, callback] {
                                       if (field)
                                           callback(field->property("text").toString());
                                   }});
}

// Comes once an edit is finished, with Enter or by losing the focus, whereas `OnChanged` follows
// each change of the text, including one made by `SetText`.
void PlainTextField::OnEndEdit(Callback<void(const QString&)> callback) const {
    const QPointer<QQuickItem> field = _control;
    Listen(SIGNAL(editingFinished()), {callback.Owner(), [field, callback] {
                                           if (field)
                                               callback(field->property("text").toString());
                                       }});
}

QString PlainLabel::Text() const {
    return Get("text").toString();
}

void PlainLabel::SetText(const QString& text) const {
    Set("text", text);
}

void PlainLabel::SetColor(const QColor& color) const {
    Set("color", color);
}

// 1 is the top and 0 the bottom. With content 500 high in a view of 200 the range is 300, so a
// `contentY` of 75 gives 0.75. Content that fits counts as being at the top, and dragging past an
// end is clamped.
double PlainScrollView::VerticalNormalizedPosition() const {
    const double range = Get("contentHeight").toDouble() - (_control ? _control->height() : 0);
    if (range <= 0)
        return 1;
    return std::clamp(1 - Get("contentY").toDouble() / range, 0.0, 1.0);
}

void PlainScrollView::SetVerticalNormalizedPosition(double position) const {
    const double range = Get("contentHeight").toDouble() - (_control ? _control->height() : 0);
    // The reverse of the reading above: 0.75 of a range of 300 gives a `contentY` of 75. Content
    // shorter than the view has a negative range, which is raised to 0 and so stays at the top.
    Set("contentY", std::max(0.0, range) * (1 - std::clamp(position, 0.0, 1.0)));
}

QQuickItem* PlainScrollView::Content() const {
    return _control ? _control->property("contentItem").value<QQuickItem*>() : nullptr;
}

} // namespace Quor::Tumbo
