#pragma once

#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboText;

/// A short message that slides up from the bottom of the screen and goes by itself after a few seconds.
class ToastModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* text MEMBER _text REQUIRED)
    Q_PROPERTY(QQuickItem* anchor MEMBER _anchor REQUIRED)

public:
    /// Low enough to wait behind anything else.
    static const ModalPriorityData kPriority;

    void InitializeToastModal(const QString& localizationKey);

protected:
    void ConstructOpenAnimation(const Tween& sequence) override;
    void ConstructCloseAnimation(const Tween& sequence) override;
    void Update() override;

private:
    static constexpr float _kOffscreenAnchorPosition = 400;
    static constexpr float _kTweenTime = 0.35f;
    static constexpr float _kOpenTime = 5;

    TumboText* _text = nullptr;
    QQuickItem* _anchor = nullptr;
    float _timer = _kOpenTime;
};

} // namespace Quor::Tumbo
