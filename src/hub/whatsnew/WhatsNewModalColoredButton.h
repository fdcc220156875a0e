/*
 * Declares the button object that a pop-up's QML fills with a label, a button and a background,
 * and that the pop-up's code then sets up through Initialize. Colouring can end after Initialize
 * has returned, because the background sprite is loaded asynchronously.
 */
#pragma once

#include "hub/whatsnew/WhatsNewData.h"
#include "platform/core/Callback.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The property types are only forward-declared below, so moc's generated code needs these includes
// to see them in full.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboButton;
class TumboImage;
class TumboText;

/// The main button of a news pop-up, which an entry may colour in its own way.
class WhatsNewModalColoredButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The button's own label unless another is given.
    Q_PROPERTY(Quor::Tumbo::TumboText* buttonText MEMBER _buttonText)
    Q_PROPERTY(Quor::Tumbo::TumboButton* button MEMBER _button)
    Q_PROPERTY(Quor::Tumbo::TumboImage* buttonBackground MEMBER _buttonBackground)

public:
    // Requested only when an entry switches its own colours on; it then replaces the template's
    // background sprite.
    static constexpr const char* _kColoredButtonIconAssetBundle = "common_button_sprites";
    static constexpr const char* _kColoredButtonIconAssetName = "btn_white_on";

    void Initialize(const std::optional<WhatsNewButtonColorData>& data, const QString& buttonText,
                    Callback<void()> buttonCallback, const QString& lumButtonName, const QString& lumExtraData);
    /// Keeps the template's text.
    void Initialize(const std::optional<WhatsNewButtonColorData>& data, Callback<void()> buttonCallback,
                    const QString& lumButtonName, const QString& lumExtraData);
    void SetButtonText(const QString& text);

private:
    TumboText* Label() const;
    void ApplyColors();
    void HandleSpriteLoaded(const QUrl& sprite);

    // QML may leave any of these three unset, so each is tested before use.
    TumboText* _buttonText = nullptr;
    TumboButton* _button = nullptr;
    TumboImage* _buttonBackground = nullptr;
    std::optional<WhatsNewButtonColorData> _data;
};

} // namespace Quor::Tumbo
