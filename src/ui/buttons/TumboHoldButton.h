#pragma once

#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

/// Wraps a button that confirms only once it has been held until its bar is full. It then does nothing more until it
/// is reset.
class TumboHoldButton : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* fillBarImage MEMBER _fillBarImage REQUIRED)
    Q_PROPERTY(float secondsToFillBar MEMBER _secondsToFillBar)

public:
    /// A time that is not above 0 means the authored one, or else one second.
    void Initialize(Callback<void()> fillFinishedCallback, const QString& lumEventButtonName,
                    const QString& lumEventViewController, float secondsToFillBar = 0);
    /// Also drops everyone else's handlers of the button's press and release.
    void ResetButton();

    QString Text() const { return _button->Text(); }
    void SetText(const QString& text) { _button->SetText(text); }
    bool Interactable() const { return _button->Interactable(); }
    void SetInteractable(bool isInteractable);

protected:
    void Start() override { _fillBarImage->SetFillAmount(0); }
    void OnDisable() override { Interrupt(); }

private:
    void Update() override;
    void Listen();
    void HandlePress() { _isPressed = true; }
    void HandleRelease();
    void Interrupt();

    TumboButton* _button = nullptr;
    TumboImage* _fillBarImage = nullptr;
    float _secondsToFillBar = 0;
    Callback<void()> _fillFinishedCallback;
    bool _isPressed = false;
};

} // namespace Quor::Tumbo
