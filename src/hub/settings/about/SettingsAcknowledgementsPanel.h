/*
 * Declares a settings tab whose buttons, text locations and modal template are handed in from QML
 * as required properties. The open pop-ups are tracked apart from these, in pointers that QML does
 * not see.
 */
#pragma once

#include "hub/settings/TabPanel.h"

// The code that moc generates for the properties needs the complete button type, which is only
// forward declared below.
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class BaseModal;
class TumboButton;

/// Opens the acknowledgements, the privacy policy and the terms of use.
class SettingsAcknowledgementsPanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* acknowledgementsLinkButton MEMBER _acknowledgementsLinkButton REQUIRED)
    Q_PROPERTY(QUrl acknowledgementsModalPrefab MEMBER _acknowledgementsModalPrefab REQUIRED)
    /// Of the built-in resources.
    Q_PROPERTY(QString acknowledgementsTextFolder MEMBER _acknowledgementsTextFolder REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* privacyPolicyLinkButton MEMBER _privacyPolicyLinkButton REQUIRED)
    Q_PROPERTY(QString privacyPolicyTextFileName MEMBER _privacyPolicyTextFileName REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* termsOfUseButton MEMBER _termsOfUseButton REQUIRED)
    Q_PROPERTY(QString termsOfUseTextFileName MEMBER _termsOfUseTextFileName REQUIRED)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenAcknowledgements();
    void OpenPrivacyPolicy();
    void OpenTermsOfUse();
    // The instance must be a member of this panel, as the callback that fills the pop-up keeps a
    // reference to it.
    void OpenText(QPointer<BaseModal>& instance, const QString& dialogName, const QString& title,
                  const QString& fileName);

    TumboButton* _acknowledgementsLinkButton = nullptr;
    QUrl _acknowledgementsModalPrefab;
    QString _acknowledgementsTextFolder;
    TumboButton* _privacyPolicyLinkButton = nullptr;
    QString _privacyPolicyTextFileName;
    TumboButton* _termsOfUseButton = nullptr;
    QString _termsOfUseTextFileName;

    // A QPointer turns null when its modal is deleted, and that alone allows the link to open it
    // again.
    QPointer<BaseModal> _acknowledgementsModalInstance;
    QPointer<BaseModal> _privacyPolicyModalInstance;
    QPointer<BaseModal> _termsOfUseModalInstance;
};

} // namespace Quor::Tumbo
