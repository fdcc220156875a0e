#pragma once

#include "platform/core/Event.h"

#include <QPointer>
#include <QQuickItem>

namespace Quor::Tumbo {

class SignalRelay;

/// The controls of a developer pane, Qt Quick Controls or the lean ones of long lists, driven from C++ through their
/// properties and signals. A wrapper holds its control weakly: once the control is gone every call does nothing. A
/// handler added with `On…` lives as long as the control and its callback's owner.
class PlainControl {
public:
    explicit PlainControl(QQuickItem* control = nullptr) : _control(control) {}

    QQuickItem* Item() const { return _control; }
    explicit operator bool() const { return !_control.isNull(); }
    bool Interactable() const;
    void SetInteractable(bool isInteractable);
    void SetActive(bool isActive);

protected:
    QVariant Get(const char* name) const;
    void Set(const char* name, const QVariant& value) const;
    /// Calls `callback` on each emission of `signal` (a `SIGNAL(…)` text) while the relay is not muted.
    SignalRelay* Listen(const char* signal, Callback<void()> callback) const;

    QPointer<QQuickItem> _control;
};

/// A `Button` or a `LeanButton`.
class PlainButton : public PlainControl {
public:
    using PlainControl::PlainControl;
    void OnClick(Callback<void()> callback) const;
    /// As the app's buttons do: the button's name becomes its automation id, and each click is an analytics event
    /// "ui.button" with both names before the callback runs.
    void Initialize(Callback<void()> clickCallback, const QString& lumEventButtonName,
                    const QString& lumEventViewController) const;
    void OnPress(Callback<void()> callback) const;
    void OnRelease(Callback<void()> callback) const;
    QString Text() const;
    void SetText(const QString& text) const;
};

/// A `Switch`, a `CheckBox` or a `LeanSwitch`. Setting it from code raises its change when the value differs, unless it
/// is set quietly.
class PlainToggle : public PlainControl {
public:
    using PlainControl::PlainControl;
    void OnChanged(Callback<void(bool)> callback) const;
    bool IsOn() const;
    void SetIsOn(bool isOn) const;
    /// For refreshing from the value that it stands for, which must not be sent back.
    void SetIsOnWithoutNotify(bool isOn) const;
};

/// A `Slider` or a `LeanSlider`: it clamps to its range, and tells of a drag and of the pointer's lifting apart.
class PlainSlider : public PlainControl {
public:
    using PlainControl::PlainControl;
    void SetRange(double from, double to) const;
    double Value() const;
    /// Clamped to the range. It raises no change.
    void SetValue(double value) const;
    /// Each move of the handle by the pointer.
    void OnMoved(Callback<void()> callback) const;
    /// The pointer has been lifted from the slider.
    void OnPointerUp(Callback<void()> callback) const;
};

/// A `ComboBox` of texts. Setting its value from code raises its change when the value differs.
class PlainDropdown : public PlainControl {
public:
    using PlainControl::PlainControl;
    void SetOptions(const QStringList& options) const;
    QStringList Options() const;
    void ClearOptions() const { SetOptions({}); }
    int Value() const;
    void SetValue(int index) const;
    /// The text that the closed drop-down shows.
    QString Caption() const;
    void OnValueChanged(Callback<void(int)> callback) const;
};

/// A `TextField` or a `LeanField`.
class PlainTextField : public PlainControl {
public:
    using PlainControl::PlainControl;
    QString Text() const;
    void SetText(const QString& text) const;
    /// Only an optional sign and digits can be typed.
    void SetIntegersOnly() const;
    void OnChanged(Callback<void(const QString&)> callback) const;
    /// Return, or the focus leaving it.
    void OnEndEdit(Callback<void(const QString&)> callback) const;
};

/// A `Label` or any other item with a `text` and a `color`.
class PlainLabel : public PlainControl {
public:
    using PlainControl::PlainControl;
    QString Text() const;
    void SetText(const QString& text) const;
    void SetColor(const QColor& color) const;
};

/// A `Flickable` that scrolls vertically. Its position is normalized: 0 is the bottom and 1 the top.
class PlainScrollView : public PlainControl {
public:
    using PlainControl::PlainControl;
    /// 1 when everything fits.
    double VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(double position) const;
    /// Where children go.
    QQuickItem* Content() const;
};

} // namespace Quor::Tumbo
