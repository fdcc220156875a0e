#pragma once

#include "ui/alerts/AlertModalData.h"
#include "ui/dialogs/BaseModal.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboImage;
class TumboText;

/// A question or a notice, filled in from an `AlertModalData`. A template may leave out any of its parts.
class AlertModal : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboText* alertTitleText MEMBER _alertTitleText)
    Q_PROPERTY(Quor::Tumbo::TumboText* alertMessageText MEMBER _alertMessageText)
    Q_PROPERTY(Quor::Tumbo::TumboButton* primaryButton MEMBER _primaryButton)
    Q_PROPERTY(Quor::Tumbo::TumboButton* secondaryButton MEMBER _secondaryButton)
    /// A spacer that is shown together with the second button.
    Q_PROPERTY(QQuickItem* secondaryButtonLayoutElement MEMBER _secondaryButtonLayoutElement)
    Q_PROPERTY(Quor::Tumbo::TumboImage* icon MEMBER _icon)

public:
    /// Once, before it starts to open. `UIManager::OpenAlert` does this itself.
    void InitializeAlertData(const AlertModalData& data);
    void DisableAllButtons();

protected:
    void Awake() override;
    void CleanUp() override;
    void ConstructOpenAnimation(const Tween& sequence) override { ConstructDefaultPopupOpenAnimation(sequence); }
    void ConstructCloseAnimation(const Tween& sequence) override { ConstructDefaultPopupCloseAnimation(sequence); }

private:
    template <class Button>
    void InitializeCloseButton(Button* button, bool isShown);
    void SetupButton(TumboButton* button, const AlertModalButtonData& data, const FormatArgs& labelArgs = {});
    void SetupButtonTheme(TumboButton& button, AlertModalButtonData::ThemeType theme);
    void WarnOfMissingButton(const char* source) const;
    void HandleTimeoutComplete() { CloseDialog(); }

    TumboText* _alertTitleText = nullptr;
    TumboText* _alertMessageText = nullptr;
    TumboButton* _primaryButton = nullptr;
    TumboButton* _secondaryButton = nullptr;
    QQuickItem* _secondaryButtonLayoutElement = nullptr;
    TumboImage* _icon = nullptr;
};

} // namespace Quor::Tumbo
