#pragma once

#include "platform/input/PointerArea.h"

namespace Quor::Tumbo {

/// An on/off value that a click flips. `ToggleSwitch` is its usual look.
class Toggle : public PointerArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    /// Optional; shown exactly while it is on.
    Q_PROPERTY(QQuickItem* graphic MEMBER _graphic)

public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isInteractable);
    QQuickItem* Graphic() const { return _graphic; }

    /// For every real change, also one by code.
    Event<bool> onValueChanged;

signals:
    void isOnChanged();
    void interactableChanged();

protected:
    void Awake() override { ShowGraphic(); }
    void OnPointerClick() override;

private:
    void ShowGraphic();

    bool _isOn = false;
    bool _interactable = true;
    QQuickItem* _graphic = nullptr;
};

} // namespace Quor::Tumbo
