#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// How one of a button's images looks in each state. A state without a sprite shows the enabled one.
class QuorButtonImage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* targetImage MEMBER targetImage NOTIFY changed)
    Q_PROPERTY(QUrl enabledSprite MEMBER enabledSprite NOTIFY changed)
    Q_PROPERTY(QColor enabledColor MEMBER enabledColor NOTIFY changed)
    Q_PROPERTY(QUrl pressedSprite MEMBER pressedSprite NOTIFY changed)
    Q_PROPERTY(QColor pressedColor MEMBER pressedColor NOTIFY changed)
    Q_PROPERTY(QUrl disabledSprite MEMBER disabledSprite NOTIFY changed)
    Q_PROPERTY(QColor disabledColor MEMBER disabledColor NOTIFY changed)

public:
    bool IsReady() const { return targetImage && (!enabledSprite.isEmpty() || targetImage->IsSolid()); }

    /// Skins the image and takes its sprite and colour as the enabled look. The button does so once; do it again after
    /// linking the image to another style, and then redraw the button.
    void CaptureEnabledLook() {
        targetImage->UpdateSkinnableElements();
        enabledSprite = targetImage->Sprite();
        enabledColor = targetImage->GetColor();
    }

    TumboImage* targetImage = nullptr;
    QUrl enabledSprite;
    Color enabledColor = Color::White();
    QUrl pressedSprite;
    Color pressedColor = Color::Gray();
    QUrl disabledSprite;
    Color disabledColor = Color::Gray();

signals:
    /// For changes by a template's bindings.
    void changed();
};

} // namespace Quor::Tumbo
