#pragma once

#include "hub/whatsnew/EmailCollectionRequest.h"
#include "hub/whatsnew/ImageBaseWhatsNewModal.h"

Q_MOC_INCLUDE("ui/inputs/InputField.h")

Q_MOC_INCLUDE("hub/whatsnew/WhatsNewModalColoredButton.h")

namespace Quor::Tumbo {

class InputField;
class WhatsNewModalColoredButton;

/// Asks for an e-mail address for the mailing lists. The field's text is dim until it is an address; a press with
/// anything else marks it and says so, and a press with an address signs it up and closes at once.
class EmailCollectionWhatsNewModal : public ImageBaseWhatsNewModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* modalTitleText MEMBER _modalTitleText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::WhatsNewModalColoredButton* coloredButton MEMBER _coloredButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::InputField* inputField MEMBER _inputField REQUIRED)
    Q_PROPERTY(bool isAddressRefused READ IsAddressRefused NOTIFY addressRefusedChanged)

public:
    static constexpr int _kEmailCharacterLimit = 81;

    void InitializeWhatsNewModal(const WhatsNewEntry& data) override;
    /// The last press found no address in the field, and the field has not changed since.
    bool IsAddressRefused() const { return _isAddressRefused; }
    static bool IsValidAddress(const QString& text);

signals:
    void addressRefusedChanged();

private:
    void HandleTextChanged(const QString& text);
    void HandleColoredButtonPressed();
    void SetAddressRefused(bool isRefused);

    TumboText* _modalTitleText = nullptr;
    WhatsNewModalColoredButton* _coloredButton = nullptr;
    InputField* _inputField = nullptr;
    EmailCollectionRequest _emailCollectionRequest;
    std::shared_ptr<const EmailCollectionWhatsNewData> _data;
    Color _originalColor;
    Color _invalidEmailColor;
    bool _isAddressRefused = false;
};

} // namespace Quor::Tumbo
